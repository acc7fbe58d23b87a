#pragma once
// The descriptions of the finance data module's data sets other than the document headers, and
// of its sequences; the module builds its components from them.

#include "finance/DMFinansije.h"

#include <vector>

struct TUpitFinansija {
    TOCIQuery *TDMFinance::*Clan;
    TOpisUpita Opis;
};

struct TSekvencaFinansija {
    TOCISequence *TDMFinance::*Clan;
    const char *Ime;
    const char *Sekvenca;
};

const std::vector<TUpitFinansija> &UpitiFinansija();
const std::vector<TSekvencaFinansija> &SekvenceFinansija();
