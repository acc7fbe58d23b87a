#include "dataaccess/OciStoredProc.h"

#include "dataaccess/OciDataMessages.h"
#include "platform/core/text.h"

#include <vector>

TOCIStoredProc::TOCIStoredProc(TComponent *AOwner) : TOCICustomQuery(AOwner)
{
    ParamCheck = false;
    MacroCheck = false;
}

void TOCIStoredProc::SetStoredProcName(const String &value)
{
    if (value == FStoredProcName)
        return;
    if (IsLoading()) {
        FStoredProcName = value;
        return;
    }
    CheckInactive();
    std::vector<String> parts;
    if (!value.IsEmpty()) {
        // the parts split at dots outside double quotes
        String part;
        bool quoted = false;
        for (char16_t c : value.utf16()) {
            if (c == u'"')
                quoted = !quoted;
            if (!quoted && c == u'@')
                RaiseDBError(SNOE132, this);
            if (!quoted && c == u'.') {
                parts.push_back(Trim(part));
                part = String();
            } else {
                part += c;
            }
        }
        parts.push_back(Trim(part));
        if (parts.size() > 3)
            RaiseDBError(SNOE133, this);
    }
    FStoredProcName = value;
    switch (parts.size()) {
    case 0:
        FPackageName = FProcedureName = String();
        break;
    case 1:
        FPackageName = String();
        FProcedureName = parts[0];
        break;
    case 2:
        FPackageName = parts[0];
        FProcedureName = parts[1];
        break;
    default:
        FPackageName = parts[0] + "." + parts[1];
        FProcedureName = parts[2];
        break;
    }
    resetBlock();
}

void TOCIStoredProc::joinName()
{
    if (!FProcedureName.IsEmpty())
        FStoredProcName = FPackageName.IsEmpty() ? FProcedureName : FPackageName + "." + FProcedureName;
}

void TOCIStoredProc::setNamePart(String &part, const String &value)
{
    if (value == part)
        return;
    if (!IsLoading()) {
        CheckInactive();
        FStoredProcName = String();
    }
    part = value;
    joinName();
    resetBlock();
}

void TOCIStoredProc::SetOverload(unsigned short value)
{
    if (value == FOverload)
        return;
    if (!IsLoading())
        CheckInactive();
    FOverload = value;
    resetBlock();
}

void TOCIStoredProc::resetBlock()
{
    if (!IsLoading()) {
        Disconnect();
        SQL().Clear();
    }
}

void TOCIStoredProc::InternalPrepare()
{
    if (FStoredProcName.IsEmpty())
        RaiseDBError(SNOE131, this);
    // The block from the described arguments comes with the describe of procedures.
    TOCICustomQuery::InternalPrepare();
}

void TOCIStoredProc::InternalUnprepare()
{
    TOCICustomQuery::InternalUnprepare();
}
