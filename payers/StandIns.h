#pragma once
// The windows of contribution payers and payments that are not built yet, and their openers.

#include "shell/StandInForm.h"

