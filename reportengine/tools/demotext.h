#pragma once
// A text in a band for repdemo and the tests, until the engine has its labels and data texts:
// it shows its pipeline's field, or its own text without field, and prints whole where its
// band puts it. Where the band goes on from the page before, it prints again only with
// ReprintOnOverFlow.

#include "reportengine/repComponent.h"

class TDemoText : public TRepComponent {
public:
    explicit TDemoText(TComponent *AOwner);

    bool IsDataAware() override { return true; }
    String GetText() override;
    void ComputeSize() override;
    void FillDrawCommand(TRepDrawCommand *Command) override;
};
