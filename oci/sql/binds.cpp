#include "oci/sql/binds.h"

namespace ocisql {

std::string bindName(std::string_view placeholder)
{
    std::string_view name = placeholder.substr(1);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        return std::string(name.substr(1, name.size() - 2));
    return upper(name);
}

}  // namespace ocisql
