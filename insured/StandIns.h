#pragma once
// The windows of insured persons that are not built yet.

#include "shell/StandInForm.h"
