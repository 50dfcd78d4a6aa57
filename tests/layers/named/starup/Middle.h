#pragma once
// It links the platform: it may include it.
#include "platform/Low.h"
