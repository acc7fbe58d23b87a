#pragma once
// The windows of invoices and bookkeeping that are not built yet.

#include "shell/StandInForm.h"
