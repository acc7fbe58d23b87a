#pragma once
// Describes a named object from the catalog for OCIDescribeAny.

#include "oci/handles.h"

namespace oci {

// Throws ORA-04043 when there is no such object.
std::unique_ptr<OCIParam> describeObject(Connection &connection, const std::string &name);

}  // namespace oci
