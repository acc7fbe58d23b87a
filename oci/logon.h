#pragma once
// A logon: a server connection with the session's settings that the program and this library
// rely on, and none that the login stored for its own role.

#include "oci/address.h"

#include <libpq-fe.h>

#include <string>

namespace oci {

// Connects `user` to the server at `address`; throws the OraError of a refused logon.
PGconn *openSession(const ServerAddress &address, const std::string &user, const std::string &password);

}  // namespace oci
