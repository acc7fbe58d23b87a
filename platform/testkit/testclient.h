#pragma once
// Points the data-access layer at the build's client library and the fixture's cluster: a private
// Oracle home (registered in a private registry and first on PATH) and, when an alias is given, a
// tnsnames.ora that maps it to the service.

#include <string>

namespace testkit {

// Returns the scratch folder that holds the home and the registry.
std::string installTestClient(const std::string &prefix, const std::string &ociLibrary, const std::string &alias = {},
                              const std::string &service = {});

// The program's own set-up on top of that: a fresh copy of the bootstrapped database (the demo
// operators have their passwords from the fixture), reached as `alias` when one is given (else through the service
// name of the login's descriptor), and the program's data folder, log folder included, in the
// client's scratch folder. Returns the database's name.
std::string installProgramDatabase(const std::string &prefix, const std::string &ociLibrary,
                                   const std::string &database, const std::string &alias = {});

}  // namespace testkit
