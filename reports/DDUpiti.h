#pragma once
// The data module of the dictionary of the query wizard; created at start-up.

#include "platform/ui/datamodule.h"

class TDDUpitModul : public TDataModule {
public:
    explicit TDDUpitModul(TComponent *AOwner);
};

extern TDDUpitModul *DDUpitModul;
