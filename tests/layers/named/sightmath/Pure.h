#pragma once
// It names the almanac, not the platform below it: the check must refuse the
// second include.
#include "starup/Middle.h"
#include "platform/Low.h"
