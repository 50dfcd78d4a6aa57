#pragma once
// A bottom layer reaching up: the check must refuse this.
#include "shell/High.h"
