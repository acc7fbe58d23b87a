#pragma once
// The program's client set-up for the tests that start it: private registry and data folders, an Oracle home that
// loads the build's liboci.so, the cluster's address, and the database "zepik" that the login's
// service name selects, with the demo operators' passwords.

#include <string>

namespace programclient {

// Once per process; returns the database name.
const std::string &client();
// Complete settings in the registry, so that the first-run form stays away.
void writeCompleteSettings();
// Removes the program's registry key.
void clearSettings();

}  // namespace programclient
