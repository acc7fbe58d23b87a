#pragma once
// "Pregled svih osiguranih lica": every insured person with each of his registrations, searched
// by personal number, name, payer, holder, organisational unit, insurance period, relationship,
// status and basis, read-only and sorted by any column. Hidden, the search part keeps the
// personal number, which then shows the current row's.

#include "shell/PretragaZaIzbor.h"

class TOCIQuery;

class Tsviosig : public TPretragaZaIzborForm {
public:
    explicit Tsviosig(TComponent *AOwner);
    static const TOpisPretrage &OpisPretrage();

    TOCIQuery *SviOsigQuery;
    TDataSource *DSSviOsig;

    void PretraziTabelu(int kolona) override;
};
