#pragma once
// The client set-up of these tests: private registry and data folders, an Oracle home that
// loads the build's liboci.so, the cluster's address, and the database "zepik" that the login's
// service name selects, with the demo operators' passwords.

#include <string>

namespace shell2test {

// Once per process; returns the database name.
const std::string &client();
// Complete settings in the registry, so that the first-run form stays away.
void writeCompleteSettings();
// Removes the program's registry key.
void clearSettings();

}  // namespace shell2test
