#pragma once
// TOCIStoredProc calls one PL/SQL procedure or function through an anonymous block. Its name
// is kept in parts: an optional package (or schema) and the procedure.

#include "dataaccess/OciQuery.h"

class TOCIStoredProc : public TOCICustomQuery {
public:
    explicit TOCIStoredProc(TComponent *AOwner = nullptr);

    const String &StoredProcName() const { return FStoredProcName; }
    void SetStoredProcName(const String &value);
    const String &OPackageName() const { return FPackageName; }
    void SetOPackageName(const String &value) { setNamePart(FPackageName, value); }
    const String &OProcedureName() const { return FProcedureName; }
    void SetOProcedureName(const String &value) { setNamePart(FProcedureName, value); }
    unsigned short Overload() const { return FOverload; }
    void SetOverload(unsigned short value);

    void ExecProc() { ExecSQL(); }

protected:
    void InternalPrepare() override;
    void InternalUnprepare() override;
    // An unprepared procedure without parameters is prepared for the assignment.
    void ReplaceParams(TOciParams *value) override;

private:
    void resetBlock();
    // Describes the procedure and writes the block that calls it, with its parameters.
    void generateBlock();
    void joinName();
    void setNamePart(String &part, const String &value);

    String FStoredProcName;
    String FPackageName;
    String FProcedureName;
    unsigned short FOverload = 0;
};
