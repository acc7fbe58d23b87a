#pragma once
// Errors the layer shows instead of raising (a missing entry point, a wrong password while the
// login prompt retries) go to the application's exception handler. The program block installs
// it; until then the message goes to standard error.

#include "platform/core/errors.h"

#include <functional>

using TOCIExceptionHandler = std::function<void(const Exception &error)>;

// Returns the handler it replaces.
TOCIExceptionHandler SetOCIExceptionHandler(TOCIExceptionHandler handler);
void ShowOCIException(const Exception &error);
