/*
 * Folds names and passwords to upper case, while a double-quoted name loses its quotes and keeps
 * its letters.
 */
#include "oci/credentials.h"

#include "oci/sql/token.h"

namespace oci {

std::string userNameCase(std::string_view name)
{
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        return std::string(name.substr(1, name.size() - 2));
    return ocisql::upper(name);
}

std::string passwordCase(std::string_view password) { return ocisql::upper(password); }

}  // namespace oci
