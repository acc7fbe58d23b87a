#pragma once
// The spooler of the workstation's own printers (CUPS through Qt's print support).

#include "platform/print/spooler.h"

#include <memory>

std::unique_ptr<TPrintSpooler> CreateSystemSpooler();
