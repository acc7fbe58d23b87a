#pragma once
// Errors the layer shows instead of raising (a missing entry point, a wrong password while the
// login prompt retries) go to the application's exception handler: the layer's dialogs route
// them there (InstallOCIDialogs). A program without those dialogs, such as a command-line tool,
// gets the message on standard error.

#include "platform/core/errors.h"

#include <functional>

using TOCIExceptionHandler = std::function<void(const Exception &error)>;

// Returns the handler it replaces.
TOCIExceptionHandler SetOCIExceptionHandler(TOCIExceptionHandler handler);
void ShowOCIException(const Exception &error);
