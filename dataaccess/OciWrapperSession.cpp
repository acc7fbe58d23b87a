/*
 * Wraps the OCI calls that open, use and close one Oracle connection; failures are reported
 * through Check. The service context comes first, then a server attached to it, a session begun on
 * it, and transactions. Attach, BeginSession and BindToService store their handles in the service
 * context, through which later calls reach them. A global transaction needs its identifier,
 * written by TOCIXid::ApplyTo, before StartGlobal. The destructors of server and session close
 * what is still open and swallow errors.
 */
#include "dataaccess/OciWrapperSession.h"

#include "dataaccess/OciMessages.h"
#include "dataaccess/OciText.h"

#include <cstring>

namespace {

constexpr int maxXidPart = 64;

OCISvcCtx *serviceHandle(TOCIService *service) { return static_cast<OCISvcCtx *>(service->Handle()); }

}  // namespace

// ---- TOCIService ----------------------------------------------------------------------------

TOCIService::TOCIService(TOCIEnvironment *environment) : TOCIHandle(environment)
{
    AllocHandle(environment, OCI_HTYPE_SVCCTX);
}

void TOCIService::Break(bool raiseErrors)
{
    // The status is dropped when raiseErrors is false, so a caller already handling an error does
    // not have it replaced by a failed break.
    const sword status = OCI().OCIBreak(FHandle, ErrorHandlePtr());
    Check("OCIBreak", raiseErrors ? status : OCI_SUCCESS);
}

void TOCIService::Reset()
{
    if (OCIClient().ClientVersion < OCIVersion810)
        return;
    Check("OCIReset", OCI().OCIReset(FHandle, ErrorHandlePtr()));
}

void TOCIService::SetNonBlocking(bool value)
{
    // OCI flips the mode each time this attribute is set and ignores the value passed, so a call
    // with the current value must stop here or it would switch to the opposite mode.
    if (value == FNonBlocking)
        return;
    FNonBlocking = value;
    ToggleNonBlocking();
}

void TOCIService::ToggleNonBlocking()
{
    if (OCIClient().ClientVersion < OCIVersion805)
        return;
    Check("OCIAttrSet none",
          OCI().OCIAttrSet(FHandle, OCI_HTYPE_SVCCTX, nullptr, 0, OCI_ATTR_NONBLOCKING_MODE, ErrorHandlePtr()));
}

void TOCIService::RefreshNonBlocking()
{
    // Two toggles cancel out, so the connection ends in the mode it had; with FNonBlocking false
    // OCI is not called.
    if (FNonBlocking) {
        ToggleNonBlocking();
        ToggleNonBlocking();
    }
}

void TOCIService::Yield()
{
    if (YieldHandler)
        YieldHandler(this);
}

// ---- TOCIServer -----------------------------------------------------------------------------

TOCIServer::TOCIServer(TOCIService *service) : TOCIHandle(service), FService(service)
{
    AllocHandle(service->Environment(), OCI_HTYPE_SERVER);
}

TOCIServer::~TOCIServer()
{
    try {
        Detach();
    } catch (...) {
        // a connection that went away cannot be detached; freeing the handle is enough
    }
}

void TOCIServer::Attach(const String &name)
{
    const std::string bytes = ToOCIText(name);
    Check([&] { return "OCIServerAttach(" + name + ")"; },
          OCI().OCIServerAttach(static_cast<OCIServer *>(FHandle), ErrorHandlePtr(),
                                reinterpret_cast<const OraText *>(bytes.c_str()), sb4(bytes.size()), OCI_DEFAULT));
    Attached = true;
    FService->SetHandleAttr(OCI_ATTR_SERVER, FHandle);
}

void TOCIServer::Detach()
{
    if (!FHandle || !Attached)
        return;
    // Cleared before the call, so a detach that raises is not tried a second time by the
    // destructor.
    Attached = false;
    Check("OCIServerDetach", OCI().OCIServerDetach(static_cast<OCIServer *>(FHandle), ErrorHandlePtr(), OCI_DEFAULT));
}

String TOCIServer::ServerVersionText()
{
    char buffer[1024] = {};
    // The status is not checked: the buffer starts zeroed, so a call that writes nothing yields an
    // empty string.
    OCI().OCIServerVersion(FHandle, ErrorHandlePtr(), reinterpret_cast<OraText *>(buffer), sizeof buffer,
                           OCI_HTYPE_SERVER);
    return FromOCIText(buffer, strnlen(buffer, sizeof buffer));
}

// ---- TOCISession ----------------------------------------------------------------------------

TOCISession::TOCISession(TOCIService *service) : TOCIHandle(service), FService(service)
{
    AllocHandle(service->Environment(), OCI_HTYPE_SESSION);
}

TOCISession::~TOCISession()
{
    try {
        EndSession();
    } catch (...) {
        // the session may be gone with its server; freeing the handle is enough
    }
}

void TOCISession::BeginSession(const String &userName, const String &password, TOCIAuthentMode mode)
{
    // Both strings empty means external credentials, where the user is authenticated outside the
    // database. One non-empty string is enough to select login by name and password, and then both
    // attributes are set.
    ub4 credentials = OCI_CRED_EXT;
    if (!userName.IsEmpty() || !password.IsEmpty()) {
        SetStrAttr(OCI_ATTR_USERNAME, userName);
        SetStrAttr(OCI_ATTR_PASSWORD, password);
        credentials = OCI_CRED_RDBMS;
    }
    const ub4 ociMode = mode == amSysDba ? OCI_SYSDBA : mode == amSysOper ? OCI_SYSOPER : OCI_DEFAULT;
    Check([&] { return "OCISessionBegin(" + userName + ")"; },
          OCI().OCISessionBegin(serviceHandle(FService), ErrorHandlePtr(), static_cast<OCISession *>(FHandle),
                                credentials, ociMode));
    Began = true;
    SetIntoService();
}

void TOCISession::SetIntoService() { FService->SetHandleAttr(OCI_ATTR_SESSION, FHandle); }

void TOCISession::ChangePassword(const String &userName, const String &oldPassword, const String &newPassword)
{
    const std::string user = ToOCIText(userName), oldPw = ToOCIText(oldPassword), newPw = ToOCIText(newPassword);
    auto text = [](const std::string &s) { return reinterpret_cast<const OraText *>(s.c_str()); };
    Check("OCIPasswordChange",
          OCI().OCIPasswordChange(serviceHandle(FService), ErrorHandlePtr(), text(user), ub4(user.size()), text(oldPw),
                                  ub4(oldPw.size()), text(newPw), ub4(newPw.size()), OCI_DEFAULT));
    // Marks the session as begun, so EndSession and the destructor will make their call for it.
    Began = true;
}

void TOCISession::EndSession()
{
    if (!FHandle || !Began)
        return;
    Began = false;
    Check("OCISessionEnd", OCI().OCISessionEnd(serviceHandle(FService), ErrorHandlePtr(),
                                               static_cast<OCISession *>(FHandle), OCI_DEFAULT));
}

// ---- TOCIXid --------------------------------------------------------------------------------

TOCIXid::TOCIXid() { Clear(); }

void TOCIXid::Clear()
{
    // A fresh record has FormatID -1, so the constructor's call returns here and fires no events.
    if (IsNull())
        return;
    changing();
    FRecord = TOCIXidRecord();
    FName = String();
    changed();
}

String TOCIXid::GetGTRID() const { return String(std::string(FRecord.Data, size_t(FRecord.GTRIDLength))); }

String TOCIXid::GetBQUAL() const
{
    // The two parts lie back to back: with GTRID "abc" and BQUAL "01", Data holds abc01 and BQUAL
    // starts at offset 3.
    return String(std::string(FRecord.Data + FRecord.GTRIDLength, size_t(FRecord.BQUALLength)));
}

void TOCIXid::SetGTRID(const String &value)
{
    if (value != GetGTRID())
        SetParts(value, GetBQUAL());
}

void TOCIXid::SetBQUAL(const String &value)
{
    if (value != GetBQUAL())
        SetParts(GetGTRID(), value);
}

void TOCIXid::SetParts(const String &gtrid, const String &bqual)
{
    // Lengths are counted in UTF-8 bytes, not characters; two parts of 64 bytes fill the 128 of
    // Data exactly. Both checks come before changing(), so a value that is too long leaves the
    // record as it was and fires no event.
    const std::string g = gtrid.toUtf8(), b = bqual.toUtf8();
    if (int(g.size()) > maxXidPart)
        RaiseDBErrorFmt(SNOE18, {maxXidPart, int(g.size())});
    if (int(b.size()) > maxXidPart)
        RaiseDBErrorFmt(SNOE19, {maxXidPart, int(b.size())});
    changing();
    FRecord.GTRIDLength = std::int32_t(g.size());
    FRecord.BQUALLength = std::int32_t(b.size());
    // With one part still empty a new identifier keeps FormatID -1, so IsNull stays true and
    // ApplyTo does nothing until the other part is set.
    if (!g.empty() && !b.empty())
        FRecord.FormatID = 123456;
    // Clearing first removes the tail of a longer earlier value: going from abc01 to x1 would
    // otherwise leave c01 behind.
    std::memset(FRecord.Data, 0, sizeof FRecord.Data);
    std::memcpy(FRecord.Data, g.data(), g.size());
    std::memcpy(FRecord.Data + g.size(), b.data(), b.size());
    changed();
}

void TOCIXid::SetName(const String &value)
{
    if (value == FName)
        return;
    if (value.Length() > maxXidPart)
        RaiseDBErrorFmt(SNOE20, {maxXidPart, value.Length()});
    changing();
    FName = value;
    changed();
}

void TOCIXid::Assign(TPersistent *source)
{
    if (auto *other = dynamic_cast<TOCIXid *>(source)) {
        // The setters skip equal values, so events fire only for the parts that differ, one pair
        // for each.
        SetGTRID(other->GetGTRID());
        SetBQUAL(other->GetBQUAL());
        SetName(other->GetName());
        return;
    }
    TPersistent::Assign(source);
}

void TOCIXid::ApplyTo(TOCITransaction *transaction) const
{
    if (IsNull())
        return;
    transaction->SetXid(FRecord);
    if (!FName.IsEmpty())
        transaction->SetStrAttr(OCI_ATTR_TRANS_NAME, FName);
}

// ---- TOCITransaction ------------------------------------------------------------------------

ub4 IsolationFlags(TOCITransactionMode mode)
{
    // The result is the complete flag word for StartLocal and one term of the sum in StartGlobal;
    // tmDefault gives 0 and so asks for no particular isolation.
    switch (mode) {
    case tmReadWrite:
    case tmDiscrete:  // the discrete transaction itself is begun by a PL/SQL block
        return OCI_TRANS_READWRITE;
    case tmSerializable: return OCI_TRANS_SERIALIZABLE;
    case tmReadOnly: return OCI_TRANS_READONLY;
    case tmDefault: break;
    }
    return 0;
}

TOCITransaction::TOCITransaction(TOCIService *service) : TOCIHandle(service), FService(service)
{
    AllocHandle(service->Environment(), OCI_HTYPE_TRANS);
    BindToService();
}

OCISvcCtx *TOCITransaction::service() const { return serviceHandle(FService); }

void TOCITransaction::BindToService()
{
    // OCI's transaction calls act on the handle stored in the service context, so when several
    // transactions share a service this must run before switching to another one. The write is
    // skipped if the handle is already there.
    if (FService->GetHandleAttr(OCI_ATTR_TRANS) != FHandle)
        FService->SetHandleAttr(OCI_ATTR_TRANS, FHandle);
}

void TOCITransaction::StartLocal(TOCITransactionMode isolation)
{
    Check("OCITransStart", OCI().OCITransStart(service(), ErrorHandlePtr(), 0, IsolationFlags(isolation)));
}

void TOCITransaction::StartGlobal(TOCITransactionMode isolation, int timeout, bool newBranch, TOCICoupleMode coupleMode)
{
    ub4 coupling = 0;
    if (coupleMode == omTightly)
        coupling = OCI_TRANS_TIGHT;
    else if (coupleMode == omLoosely)
        coupling = OCI_TRANS_LOOSE;
    // The three groups use separate bits, so adding them equals combining them: tmSerializable, a
    // new branch and omTightly give OCI_TRANS_SERIALIZABLE + OCI_TRANS_NEW + OCI_TRANS_TIGHT.
    // Without newBranch the existing branch named by the XID on the handle is resumed.
    const ub4 flags = IsolationFlags(isolation) + (newBranch ? OCI_TRANS_NEW : OCI_TRANS_RESUME) + coupling;
    Check("OCITransStart", OCI().OCITransStart(service(), ErrorHandlePtr(), uword(timeout), flags));
}

void TOCITransaction::Detach()
{
    // The branch stays alive on the server without a session and can be taken up again by
    // StartGlobal with newBranch false.
    Check("OCITransDetach", OCI().OCITransDetach(service(), ErrorHandlePtr(), OCI_DEFAULT));
}

void TOCITransaction::Commit()
{
    Check("OCITransCommit", OCI().OCITransCommit(service(), ErrorHandlePtr(), OCI_DEFAULT));
}

void TOCITransaction::CommitTwoPhase()
{
    Check("OCITransCommit", OCI().OCITransCommit(service(), ErrorHandlePtr(), OCI_TRANS_TWOPHASE));
}

void TOCITransaction::Rollback()
{
    Check("OCITransRollback", OCI().OCITransRollback(service(), ErrorHandlePtr(), OCI_DEFAULT));
}

void TOCITransaction::Prepare()
{
    sword status = OCI().OCITransPrepare(service(), ErrorHandlePtr(), OCI_DEFAULT);
    if (status == OCI_SUCCESS_WITH_INFO)  // nothing to prepare
        status = OCI_SUCCESS;
    Check("OCITransPrepare", status);
}

void TOCITransaction::Forget()
{
    // Makes the server drop its record of a branch that was completed heuristically.
    Check("OCITransForget", OCI().OCITransForget(service(), ErrorHandlePtr(), OCI_DEFAULT));
}

void TOCITransaction::SetXid(const TOCIXidRecord &record)
{
    Check("OCIAttrSet XID", OCI().OCIAttrSet(FHandle, OCI_HTYPE_TRANS, const_cast<TOCIXidRecord *>(&record),
                                             sizeof(TOCIXidRecord), OCI_ATTR_XID, ErrorHandlePtr()));
}
