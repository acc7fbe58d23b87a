#pragma once
// The windows of health care and benefits that are not built yet.

#include "shell/StandInForm.h"

