#pragma once
// "Karton za lica sa bolesničkim listom": the card of the holder of a sick list of a foreign
// institution, or of a family member on one. The sick lists take the place of registrations: the
// one in force shown on the second tab with the person's own member row (its number and dates,
// kinship, basis and operator; empty for the holder), all of them on the third, the other persons
// of the sick list on the fourth. The person's status follows his member row in force, which
// alone lets him be issued an approval; the holder has none. The card registers nothing: sick
// lists are kept in the registration window.

#include "insured/KartonPrijava.h"

class TKartonLicaSaBolListomForm : public TKartonSaPrijavom {
public:
    explicit TKartonLicaSaBolListomForm(TComponent *AOwner);
    ~TKartonLicaSaBolListomForm() override;

    // --- the sick list in force, beside the fields of the member's row ---
    TDBEdit *dbeBrojBolListe;
    TDBEdit *dbePocBolListe;
    TDBEdit *dbeKrajBolListe;
    TDBEdit *dbeBrojPotvrde;
    TDBEdit *dbeDatumPotvrde;
    TDBEdit *dbeKorisnik;

    // The institution shows its name.
    void dbeMatbrobveznikaChange(TObject *Sender) override;

    // His member row under the sick list shown is read again whenever that sick list moves.
    void DSAktTrajOsigDataChange(TObject *Sender, TField *Field) override;
    bool OsiguranPrijavom() const override;
    // The sick list shown, its date received read from its text; or else his latest sick list
    // with members.
    bool Registracija(String &Obveznik, String &Nosioc, TDateTime &DatumPrijave) override;

private:
    void gradiBolListu();
    void otvoriRedClana();
};

extern TKartonLicaSaBolListomForm *KartonLicaSaBolListomForm;
