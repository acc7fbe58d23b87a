#pragma once
// Oracle 8 user names and passwords do not depend on letter case: an unquoted name or password
// is taken in upper case, a double-quoted one as written (without its quotes). Used for logon
// and for password changes, so that both agree with the roles the server keeps in upper case.

#include <string>
#include <string_view>

namespace oci {

std::string credentialCase(std::string_view text);

}  // namespace oci
