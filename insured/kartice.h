#pragma once
// "Lični karton za osigurano lice": the card of a person registered as a domestic insured person
// or family member. Beside the family's header and tabs it shows the age, the registration in
// force in full (payer, holder, basis, the tax office's decision), and opens the assessments
// against payments of that registration's payer.

#include "insured/KartonPrijava.h"

class TBitBtn;

class Tlickart : public TKartonSaPrijavom {
public:
    explicit Tlickart(TComponent *AOwner);
    ~Tlickart() override;

    TBitBtn *Uplate;

    // --- the registration in force ---
    TEdit *editRegBrObveznika;
    TEdit *editSifraDjelatnosti;
    TDBEdit *dbeOPCID;
    TEdit *editNazivOpcine;
    TDBEdit *dbeDatumRjesenja;
    TDBEdit *dbeBrojRjesenja;
    TDBEdit *dbeBrutoPlaca;
    TDBEdit *dbeStrucnaSprema1;
    TEdit *editSifraSS1;
    TEdit *editNazivSS1;
    TDBEdit *dbeSifraanimanja1;
    TEdit *editNazivZanimanja1;

    void dbeMatbrobveznikaChange(TObject *Sender) override;
    void dbeSifraanimanjaChange1(TObject *Sender);
    void dbeStrucnaSpremaChange1(TObject *Sender);
    void dbeOPCIDChange(TObject *Sender);
    // "STANJE UPLATA I DUGA": the assessments against payments of the payer shown.
    void UplateClick(TObject *Sender);

private:
    void gradiPrijavu(TTabSheet *p);
};

extern Tlickart *lickart;

// Shows the card on the person (the payer card does so from its lists).
void PrikaziKartonOsiguranika(const String &JMBG);
