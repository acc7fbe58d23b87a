#pragma once
// The commands of repdemo. Each takes its own arguments (after the command's name), writes
// its result to standard output and returns the program's exit code.

#include <string>
#include <vector>

using DemoArgs = std::vector<std::string>;

int DemoUnits(const DemoArgs &args);
int DemoWrap(const DemoArgs &args);
int DemoPage(const DemoArgs &args);
int DemoPreview(const DemoArgs &args);
int DemoReport(const DemoArgs &args);

// Writes the message and the command's usage to standard error; returns the exit code 2.
int DemoUsageError(const std::string &message);
