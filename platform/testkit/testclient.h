#pragma once
// Points the data-access layer at the build's client library and the fixture's cluster: a private
// Oracle home (registered in a private registry and first on PATH) and, when an alias is given, a
// tnsnames.ora that maps it to the service.

#include <string>

namespace testkit {

// Returns the scratch folder that holds the home and the registry.
std::string installTestClient(const std::string &prefix, const std::string &ociLibrary,
                              const std::string &alias = {}, const std::string &service = {});

}  // namespace testkit
