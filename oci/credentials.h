#pragma once
// Oracle 8 user names and passwords do not depend on letter case. A user name is taken in upper
// case unless it is double-quoted (then as written, without the quotes); a password is always
// taken in upper case. The upper-casing is the SQL translator's, the one its CREATE USER and
// ALTER USER apply, so that logon and password change meet the passwords those set.

#include <string>
#include <string_view>

namespace oci {

std::string userNameCase(std::string_view name);
std::string passwordCase(std::string_view password);

}  // namespace oci
