#include "dataaccess/OciStoredProc.h"

#include "dataaccess/OciDataMessages.h"
#include "platform/core/text.h"
#include "dataaccess/OciWrapperDescribe.h"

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
    case 0: FPackageName = FProcedureName = String(); break;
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
    setGenerating(true);
    TOciParams kept;
    kept.TCollection::Assign(&Params());
    Params().Clear();
    try {
        generateBlock();
        Params().AssignValues(&kept);
        TOCICustomQuery::InternalPrepare();
    } catch (...) {
        SQL().Clear();
        Params().Clear();
        setGenerating(false);
        throw;
    }
    setGenerating(false);
}

void TOCIStoredProc::InternalUnprepare()
{
    TOCICustomQuery::InternalUnprepare();
    setGenerating(true);
    SQL().Clear();
    setGenerating(false);
}

void TOCIStoredProc::generateBlock()
{
    if (FStoredProcName.IsEmpty())
        RaiseDBError(SNOE131, this);
    if (Database()->GetSQLMonitor())
        Database()->ConnectionTrace(tfPrepare, "Describe " + FStoredProcName);
    TOCIDescribe describe(Database()->Service());
    describe.DescribeObject(FPackageName.IsEmpty() ? FProcedureName : FPackageName);
    const ub1 kind = describe.GetUB1Attr(OCI_ATTR_PTYPE);
    const bool package = kind == OCI_PTYPE_PKG;
    if ((kind != OCI_PTYPE_PROC && kind != OCI_PTYPE_FUNC && !package) ||
        (package && (FPackageName.IsEmpty() || FProcedureName.IsEmpty())))
        RaiseDBErrorFmt(SNOE130, {FStoredProcName}, this);
    if (package) {
        const int count = describe.OpenParamList(OCI_ATTR_LIST_SUBPROGRAMS);
        bool found = false;
        for (int i = 0; i < count && !found; ++i) {
            describe.SelectParam(i);
            found = describe.GetStrAttr(OCI_ATTR_NAME) == FProcedureName &&
                    describe.GetUB2Attr(OCI_ATTR_OVERLOAD_ID) == FOverload;
        }
        if (!found)
            RaiseDBErrorFmt(SNOE134, {FProcedureName, FPackageName}, this);
    }
    // A function's return value comes first, as argument 0.
    const bool function = describe.GetUB1Attr(OCI_ATTR_PTYPE) == OCI_PTYPE_FUNC;
    const int count = describe.OpenParamList(OCI_ATTR_LIST_ARGUMENTS);
    String arguments, result;
    for (int i = function ? 0 : 1, last = function ? count - 1 : count; i <= last; ++i) {
        std::unique_ptr<TOCISelectItem> item(describe.GetParamItem(i));
        item->Switches = DataFormat().Switches();
        const bool isResult = function && i == 0;
        String name = describe.GetStrAttr(OCI_ATTR_NAME);
        if (isResult && name.IsEmpty())
            name = "RESULT";
        const TOCIVarType direction = isResult ? odOut : ParamModeToVarType(describe.Param());
        Params().CreateParam(item->ColumnDataType(), item->ColumnDataSize(), direction, ":" + name);
        if (isResult)
            result = ":" + name + " := ";
        else
            arguments += (arguments.IsEmpty() ? String() : String(", ")) + ":" + name;
    }
    const String call = result + FStoredProcName + (arguments.IsEmpty() ? String() : "(" + arguments + ")");
    SQL().BeginUpdate();
    SQL().Clear();
    SQL().Add("begin");
    SQL().Add(call + ";");
    SQL().Add("end;");
    SQL().EndUpdate();
}
