#pragma once
// The client set-up every database test of this program shares: a private registry with an
// Oracle home whose client library is the build's liboci.so, the cluster's address in the
// client's environment, a fresh database and the test users.

#include "platform/core/ansistring.h"

#include <string>

namespace ocitest {

struct Setup {
    std::string database;  // also the service name
    std::string folder;    // temporary folder of this run
    std::string home;      // the Oracle home registered in the private registry
};

// Runs once per process.
const Setup &setup();

// The tnsnames alias of the test database.
inline constexpr const char *alias = "DA_TEST";
inline constexpr const char *user = "DA_T_USER";
inline constexpr const char *password = "secret";
// A user whose password the tests change.
inline constexpr const char *changingUser = "DA_T_CHANGING";
inline constexpr const char *changingPassword = "first";
// A user whose password holds every character the connect string splits at.
inline constexpr const char *trickyUser = "DA_T_TRICKY";
inline constexpr const char *trickyPassword = "p@ss/w AS x";

String connectString();

// Creates (afresh) a table in the schema DEVELOPER that the test user may use.
void createTable(const std::string &name, const std::string &columns);
// SQL as the cluster's superuser on the test database.
void exec(const std::string &sql);
// The first column of the first row, as text ("" for NULL), read as the superuser.
std::string scalar(const std::string &sql);

}  // namespace ocitest
