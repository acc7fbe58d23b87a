#pragma once
// Where a server name points: a connect descriptor "(DESCRIPTION=(ADDRESS_LIST=(ADDRESS=
// (PROTOCOL=TCP)(HOST=h)(PORT=p)))(CONNECT_DATA=(SERVICE_NAME=s)))", an alias of the TNSNames.ora
// file, or empty for the local database.
//
// The service is the PostgreSQL database (in lower case). A local host (localhost, this machine's
// name) is reached through the Unix-socket folder when it exists. Port 1521, Oracle's own, and a
// missing port mean the configured local port. The configuration comes from the settings file
// "zepik-oci.conf" beside the library (or the file named by ZEPIK_OCI_CONFIG), lines of
// key = value: socket_dir, port, database (the default service), tnsnames (the alias file),
// port.N = M (descriptor port N is server port M) and service.S = D (service S is database D, so
// that a workstation's fixed descriptor can reach a database of another name). Without tnsnames, the alias file is
// tnsnames.ora (or TNSNames.ora) in $TNS_ADMIN, else in network/admin (or Network/Admin) of the
// library's folder or of $ORACLE_HOME, else in those folders themselves. The environment variables ZEPIK_DB_SOCKET_DIR
// and ZEPIK_DB_PORT override the file. With no settings at all the local cluster of scripts/db
// is used: socket folder $XDG_DATA_HOME/zepik/run, port 54329, database zepik.

#include <string>
#include <string_view>

namespace oci {

struct ServerAddress {
    std::string host;  // host name or Unix-socket folder, as libpq takes it
    std::string port;
    std::string database;
    std::string display;  // what the caller gave, for messages
};

// Throws OraError ORA-12154 when the name cannot be resolved.
ServerAddress resolveServer(std::string_view name);

}  // namespace oci
