#include "oci/describe.h"

namespace oci {

std::unique_ptr<OCIParam> describeObject(Connection &, const std::string &name) {
    raise(4043, "object " + name + " does not exist");
}

}  // namespace oci
