#pragma once
// The anonymous block through which TOCIStoredProc calls a procedure. A plain argument is one
// bind parameter (a PL/SQL table's elements one array parameter). A BOOLEAN, which no bind can
// carry, is a local variable converted from and to the data format's true and false values; a
// RECORD is a local variable filled from, and read back into, one bind per field.

#include "dataaccess/OciParams.h"

#include <vector>

// One described argument of a procedure, or a field of a record, or the element of a table.
struct TOCIProcArgument {
    String Name;
    TOCIVarType Mode = odUnknown;
    ub2 OCIType = 0;                       // SQLT_*; SQLT_REC, SQLT_TAB and SQLT_BOL for PL/SQL's own
    TOCIVarDataType DataType = otUnknown;  // of a plain one, by the select-item mapping
    int DataSize = 0;
    String TypeName;                      // of a record: "type.subname"
    std::vector<TOCIProcArgument> Items;  // a record's fields, a table's element
};

class TOCIProcBlock {
public:
    // The parameters are created in `params`, the Boolean conversions written by `format`;
    // `owner` names the errors.
    TOCIProcBlock(TOciParams &params, const TOCIDataFormat &format, const TComponent *owner)
        : FParams(params), FFormat(format), FOwner(owner)
    {
    }

    // Adds the argument's parameters and variables; returns what stands for it in the call.
    // NOE135 for a table of BOOLEANs or of RECORDs.
    String Argument(const TOCIProcArgument &argument);
    // The block around the call text, line by line.
    void Write(TStrings &sql, const String &call) const;

private:
    // `prefix` begins the bind names inside a record; `record` is its variable there.
    String item(const TOCIProcArgument &argument, const String &prefix, const String &record, bool element);
    String local(const String &type);

    TOciParams &FParams;
    const TOCIDataFormat &FFormat;
    const TComponent *FOwner;
    int FLocals = 0;
    std::vector<String> FDeclarations, FBefore, FAfter;
};
