#pragma once
// "Pregled svih obveznika": every payer with its activity periods, searched by number,
// registration number, name, short name, kind, organisational unit and the dates of
// registration and deregistration, read-only and sorted by any column. Hidden, the search part
// keeps the two numbers, which then show the current row's.

#include "shell/PretragaZaIzbor.h"

class TOCIQuery;

class TSviObvForm : public TPretragaZaIzborForm {
public:
    explicit TSviObvForm(TComponent *AOwner);
    static const TOpisPretrage &OpisPretrage();

    TOCIQuery *SviObvQuery;
    TDataSource *DSSviObv;

    void PretraziTabelu(int kolona) override;
};
