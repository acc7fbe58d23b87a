// OCIDescribeAny: tables, views, sequences, procedures, functions, and schemas presented as
// packages (a call of DEVELOPER.ZADUZENJE describes DEVELOPER as a package holding ZADUZENJE).
#include "oci/describe.h"
#include "oci/entry.h"
#include "oci/statement.h"

using namespace oci;

OCI_EXPORT sword OCIDescribeAny(OCISvcCtx *svchp, OCIError *errhp, dvoid *objptr, ub4 objnm_len, ub1 objptr_typ, ub1,
                                ub1, OCIDescribe *dschp)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_HANDLE(OCIDescribe, d, dschp, OCI_HTYPE_DESCRIBE);
    return guarded(error, [&] {
        if (objptr_typ != OCI_OTYPE_NAME || !objptr)
            raise(Ora::Unimplemented, {"describing by reference"});
        d->object = describeObject(connectionOf(*svc), std::string(static_cast<const char *>(objptr), objnm_len));
        return OCI_SUCCESS;
    });
}
