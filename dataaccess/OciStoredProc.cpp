/*
 * Calls a stored procedure or function through a block of text generated from the server's
 * description of it. Setting a name or overload only records it and drops the old block; the work
 * happens in InternalPrepare, which describes the object, rebuilds the parameters, writes the
 * block into SQL and lets the base class prepare it. Unpreparing clears the text but leaves the
 * parameters, so their values carry over to the next preparation.
 */
#include "dataaccess/OciStoredProc.h"

#include "dataaccess/OciDataMessages.h"
#include "dataaccess/OciStoredProcBlock.h"
#include "dataaccess/OciWrapperDescribe.h"
#include "platform/core/text.h"

#include <vector>

namespace {

// The arguments of the described object's or argument's list, from position `first` (a
// function's result is 0, the arguments are numbered from 1), with a record's fields and a
// table's element, each from the list of its own.
std::vector<TOCIProcArgument> describedArguments(TOCIDescribe &describe, const TOCITypeSwitches &switches,
                                                 int first = 1)
{
    std::vector<TOCIProcArgument> arguments;
    const int count = describe.OpenParamList(OCI_ATTR_LIST_ARGUMENTS);
    // With three entries a function is read at positions 0, 1, 2 and a procedure at 1, 2, 3.
    for (int i = first; i < first + count; ++i) {
        std::unique_ptr<TOCISelectItem> item(describe.GetParamItem(i));
        item->Switches = switches;
        TOCIProcArgument argument;
        argument.Name = describe.GetStrAttr(OCI_ATTR_NAME);
        argument.Mode = ParamModeToVarType(describe.Param());
        argument.OCIType = ub2(item->GetUB4Attr(OCI_ATTR_DATA_TYPE));
        if (argument.OCIType == SQLT_REC || argument.OCIType == SQLT_TAB) {
            if (argument.OCIType == SQLT_REC)
                argument.TypeName =
                    describe.GetStrAttr(OCI_ATTR_TYPE_NAME) + "." + describe.GetStrAttr(OCI_ATTR_SUB_NAME);
            // The nested call opens the list of the record or table and leaves it open; closing it
            // here brings the loop back to its own list. The outermost list stays open when the
            // function returns.
            argument.Items = describedArguments(describe, switches);
            describe.CloseParamList();
        } else if (argument.OCIType != SQLT_BOL) {
            argument.DataType = item->ColumnDataType();
            argument.DataSize = item->ColumnDataSize();
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace

TOCIStoredProc::TOCIStoredProc(TComponent *AOwner) : TOCICustomQuery(AOwner)
{
    // The parameters come from the description, not from scanning the text.
    ParamCheck = false;
    MacroCheck = false;
}

void TOCIStoredProc::SetStoredProcName(const String &value)
{
    if (value == FStoredProcName)
        return;
    // While loading, the name is taken as it stands, without splitting, checks or a disconnect.
    if (IsLoading()) {
        FStoredProcName = value;
        return;
    }
    CheckInactive();
    // All checks come before the first assignment, so a rejected name leaves the old one in force.
    // Quotes stay in the parts: "x.y".p gives package "x.y" and procedure p, while a.b.c gives
    // package a.b and procedure c.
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
    // A package without a procedure is no full name yet; setNamePart has emptied FStoredProcName,
    // and it stays empty until the procedure name arrives.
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
    // The generator fills an emptied list, so the values set so far are held in a copy and put
    // back once the new parameters exist.
    TOciParams kept;
    kept.TCollection::Assign(&Params());
    Params().Clear();
    try {
        generateBlock();
        Params().AssignValues(&kept);
        TOCICustomQuery::InternalPrepare();
    } catch (...) {
        // A half-written block or parameter list must not pass for a described one: ReplaceParams
        // skips the description as soon as any parameter exists.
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

void TOCIStoredProc::ReplaceParams(TOciParams *value)
{
    if (Prepared() || Params().Count() > 0) {
        TOCICustomQuery::ReplaceParams(value);
        return;
    }
    // described first: a procedure that cannot be called fails here, not at its first call
    Prepare();
    try {
        TOCICustomQuery::ReplaceParams(value);
    } catch (...) {
        Unprepare();
        throw;
    }
    // The description was needed only for the parameter list, so the query returns to the
    // unprepared state it was in.
    Unprepare();
}

void TOCIStoredProc::generateBlock()
{
    if (FStoredProcName.IsEmpty())
        RaiseDBError(SNOE131, this);
    if (Database()->GetSQLMonitor())
        Database()->ConnectionTrace(tfPrepare, "Describe " + FStoredProcName);
    TOCIDescribe describe(Database()->Service());
    // A packaged procedure is found through its package, a standalone one directly by name.
    describe.DescribeObject(FPackageName.IsEmpty() ? FProcedureName : FPackageName);
    const ub1 kind = describe.GetUB1Attr(OCI_ATTR_PTYPE);
    const bool package = kind == OCI_PTYPE_PKG;
    if ((kind != OCI_PTYPE_PROC && kind != OCI_PTYPE_FUNC && !package) ||
        (package && (FPackageName.IsEmpty() || FProcedureName.IsEmpty())))
        RaiseDBErrorFmt(SNOE130, {FStoredProcName}, this);
    if (package) {
        const int count = describe.OpenParamList(OCI_ATTR_LIST_SUBPROGRAMS);
        bool found = false;
        // The loop stops with the matching subprogram still selected, and the type and argument
        // reads below depend on that selection. Name and overload both have to match.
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
    const std::vector<TOCIProcArgument> arguments =
        describedArguments(describe, DataFormat().Switches(), function ? 0 : 1);
    TOCIProcBlock block(Params(), DataFormat(), this);
    String result, list;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (function && i == 0) {
            // Changed in a copy: the result gets a name if the description has none, is forced to
            // be an output, and becomes the left side of the assignment.
            TOCIProcArgument returned = arguments[0];
            if (returned.Name.IsEmpty())
                returned.Name = "RESULT";
            returned.Mode = odOut;
            result = block.Argument(returned) + " := ";
        } else {
            list += (list.IsEmpty() ? String() : String(", ")) + block.Argument(arguments[i]);
        }
    }
    // The update bracket makes clearing and writing count as one change of the text.
    SQL().BeginUpdate();
    SQL().Clear();
    // Without arguments the parentheses are left out: a procedure p taking none is called as p,
    // not p().
    block.Write(SQL(), result + FStoredProcName + (list.IsEmpty() ? String() : "(" + list + ")"));
    SQL().EndUpdate();
}
