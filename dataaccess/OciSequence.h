#pragma once
// TOCISequence hands out values of an Oracle sequence: GetNextValue gives the same value until
// Refresh or Invalidate asks for a new one.

#include "dataaccess/OciExpr.h"
#include "dataaccess/OciQuery.h"

class TOCISequence : public TComponent, public IOCIExprSequence {
public:
    explicit TOCISequence(TComponent *AOwner = nullptr);
    ~TOCISequence() override;

    String DatabaseName;
    String SequenceName;

    double GetNextValue() override;
    double GetCurrentValue() override;
    void Refresh();
    void Invalidate() override { FFetchAnew = true; }

private:
    void PrepareValueQuery(const char *kind);
    // Opens the inner query and keeps its value; closed again also on errors.
    void readValue();

    TOCIQuery FQuery;
    double FValue = 0;
    bool FFetchAnew = true;
};
