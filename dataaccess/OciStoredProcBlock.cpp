/*
 * Turns described arguments into the text of an anonymous PL/SQL block and its bind parameters.
 * Argument hands each one to item, which creates the parameters, may add a local variable with
 * assignments for before and after the call, and returns the text that stands for the argument.
 * The call text is made from those results, so Write comes last and puts the collected lines in
 * order. The lists and the counter of locals only grow, so one object describes one call.
 */
#include "dataaccess/OciStoredProcBlock.h"

#include "dataaccess/OciDataMessages.h"
#include "dataaccess/OciErrors.h"

namespace {

bool passesIn(TOCIVarType mode) { return mode == odIn || mode == odInOut; }
bool passesOut(TOCIVarType mode) { return mode == odOut || mode == odInOut; }

}  // namespace

String TOCIProcBlock::Argument(const TOCIProcArgument &argument) { return item(argument, String(), String(), false); }

String TOCIProcBlock::local(const String &type)
{
    // The counter gives v0, v1 and so on, so two arguments cannot share a variable.
    const String name = "v" + IntToStr(FLocals++);
    FDeclarations.push_back(name + " " + type + ";");
    return name;
}

String TOCIProcBlock::item(const TOCIProcArgument &argument, const String &prefix, const String &record, bool element)
{
    const String bind = ":" + prefix + argument.Name;
    switch (argument.OCIType) {
    case SQLT_TAB: {
        // the table's elements stand in its place, as one array parameter
        TOCIProcArgument elements = argument.Items.empty() ? TOCIProcArgument() : argument.Items.front();
        // The element is bound under the table's own name and mode, and the last argument of item
        // marks the parameter as a PL/SQL table.
        elements.Name = argument.Name;
        elements.Mode = argument.Mode;
        return item(elements, prefix, record, true);
    }
    case SQLT_BOL: {
        if (element)
            RaiseDBError(SNOE135, FOwner);
        // inside a record the record's own field is converted
        const String variable = record.IsEmpty() ? local("boolean") : record + "." + argument.Name;
        if (passesIn(argument.Mode))
            FBefore.push_back(FFormat.BoolInCode(variable, bind));
        if (passesOut(argument.Mode))
            FAfter.push_back(FFormat.BoolOutCode(bind, variable));
        FParams.CreateParam(FFormat.OBoolType(), FFormat.OBoolSize(), argument.Mode, bind);
        return variable;
    }
    case SQLT_REC: {
        if (element)
            RaiseDBError(SNOE135, FOwner);
        // a record inside a record is the outer one's field, as a BOOLEAN there is
        const String variable = record.IsEmpty() ? local(argument.TypeName) : record + "." + argument.Name;
        // Nested records lengthen the prefix: field CITY of record ADDR in argument P binds as
        // :P$ADDR$CITY.
        const String fieldPrefix = prefix + argument.Name + "$";
        // The field is a copy, because one without a mode of its own takes the record's.
        for (TOCIProcArgument field : argument.Items) {
            if (field.Mode == odUnknown)
                field.Mode = argument.Mode;
            const String value = item(field, fieldPrefix, variable, false);
            if (field.OCIType == SQLT_BOL || field.OCIType == SQLT_REC)
                continue;  // converted or filled field by field above
            const String target = variable + "." + field.Name;
            if (passesIn(field.Mode))
                FBefore.push_back(target + " := " + value + ";");
            if (passesOut(field.Mode))
                FAfter.push_back(value + " := " + target + ";");
        }
        return variable;
    }
    default:
        FParams.CreateParam(argument.DataType, argument.DataSize, argument.Mode, bind)->SetIsPLSQLTable(element);
        return bind;
    }
}

void TOCIProcBlock::Write(TStrings &sql, const String &call) const
{
    if (!FDeclarations.empty()) {
        sql.Add("declare");
        for (const String &line : FDeclarations)
            sql.Add(line);
    }
    sql.Add("begin");
    for (const String &line : FBefore)
        sql.Add(line);
    sql.Add(call + ";");
    for (const String &line : FAfter)
        sql.Add(line);
    sql.Add("end;");
}
