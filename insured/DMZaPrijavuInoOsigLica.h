#pragma once
// The data module of the foreign-insured registration window: the domestic registration module
// over rows of kind "INO OSIGURANO LICE" whose payer is a foreign insurance institution (kind
// "IOS"). A holder's hours count over his registrations of every kind, persons of status 6 are
// not shown as holders, and a member's row is found by person, holder, payer and date received.
// Created at start-up.

#include "insured/DMZaPrijavuOsigLica.h"

class TDMZaPrijavuInoOsiguranja : public TDMZaPrijavuOsiguranja {
public:
    explicit TDMZaPrijavuInoOsiguranja(TComponent *AOwner);

    // The names this module's picked registration and its payer completion go by.
    TOCIQuery *const InoPrijavaQuery;
    TOCIQuery *const NadjiPrvuKKasu;

    void ObveznikOsiguranjaQueryNewRecord(TDataSet *DataSet) override;
    void AktivnePrijaveQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
};

extern const TOpisModulaPrijave OpisInoPrijave;

extern TDMZaPrijavuInoOsiguranja *DMZaPrijavuInoOsiguranja;
