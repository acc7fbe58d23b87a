#pragma once
// The expression engine's built-in functions: string, numeric, date, conversion and
// conditional functions shaped after the server's SQL functions, plus row, sequence and
// aggregate names. The table is built once, on first use, and lives as long as the program.

#include "dataaccess/OciExpr.h"

#include "platform/core/lists.h"

#include <climits>
#include <vector>

using TOCIFuncRoutine = void (*)(const std::vector<Variant> &args, TOCIExpression *expression, Variant &result);

class TOCIFuncDesc : public TObject {
public:
    static constexpr int AnyCount = INT_MAX;

    // 0: the scope of argument ScopeArg; otherwise fixed (skField, skAgg, skConst).
    TOCIExprScope Scope = skUnknown;
    int ScopeArg = -1;
    // ftUnknown: the type of argument DataTypeArg; otherwise fixed.
    TFieldType DataType = ftUnknown;
    int DataTypeArg = -1;
    int MinArgs = 0;
    int MaxArgs = 0;
    TOCIFuncRoutine Routine = nullptr;
    // How many leading arguments give a Null result when blank (AnyCount: every argument).
    int NullArgs = 0;
};

// The sorted table of upper-case names, each holding its TOCIFuncDesc.
const TStringList &OCIFunctionTable();
// The position of a name (any case) in the table; -1 when it is no function.
int OCIFindFunction(const String &name);
const TOCIFuncDesc &OCIFunction(int index);
// Calls the function at index: Null when a required argument is blank, and an empty text
// result becomes Null.
Variant OCICallFunction(int index, const std::vector<Variant> &args, TOCIExpression *expression);
