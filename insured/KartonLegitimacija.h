#pragma once
// "&4 - Legitimacija": the person's health insurance cards. The clerk issues a card (its number
// typed, its issue date no later than today, its end of validity not before it), changes it,
// deletes it with its validations, and validates it ("Ovjera") until a date the validation
// dialog allows: not before the card's issue date nor on a day its latest validation still
// covers. The days to the expiry of the latest validation of the card shown are told below the
// list.
//
// Cards are issued and kept only for a person with a registration in force; on entering the
// tab the clerk may do so whenever the rights allow, and once a card changed state only for a
// family member on the registration, not for its holder.

#include "insured/KartonZapisi.h"

class Exception;
class TBitBtn;

// Where the cards differ in who may issue and keep cards and how the navigator looks.
struct TPravilaLegitimacija {
    // The navigator shows the same buttons in every state.
    bool StalniGumbi = false;
    // Once a card changed state (and outside entry), the holder of the registration may not
    // keep cards; he never may once the registration in force moved.
    bool NosilacPoslijeUnosa = true;
    // Nor on entering the tab.
    bool NosilacNaUlazu = false;
    // A card saved may be validated at once.
    bool OvjeraPoslijeUnosa = true;
    // The issue date's calendar gives no date after the server's.
    bool IzdavanjeDoDanas = true;
    // A failed validation is written to the first log channel in these words, a failed write of
    // it and any other failure, instead of an error line; none: an error line.
    const char *GreskaUpisaOvjere = nullptr;
    const char *GreskaOvjere = nullptr;
};

class TLegitimacijeKartona : public TZapisiKartona {
public:
    TLegitimacijeKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiLegitimacija &upiti,
                         const TPravilaLegitimacija &pravila = {});

    TDBEdit *dbeBrojLegitimacije;
    TDBDateEdit *dbeDatumizdavanja;
    TSpeedButton *spbtnDatumizdavanja;
    TDBDateEdit *dbePrestanakLegitimacije;
    TSpeedButton *spbtnPrestanakLegitimacije;
    TDBLookupComboBox *dblcbIstekOvjere;
    TDBEdit *dbeOperaterLeg;
    TFSDBNavigator *DBNavigatorLeg;
    TBitBtn *btnOvjeralegitimacije;
    TDBGrid *dbgridLegitimacije;
    TLabel *lblDanaDoIsteka;

    void Popuni(const String &JMBG) override;
    void PrijavaPromijenjena() override;
    // The cards, the validations of the one shown, the days to its expiry.
    std::vector<TDataSet *> Upiti() const override;

    void DBNavigatorLegBeforeAction(TObject *Sender, TNavigateBtn Button);
    // "Nova leg.": a new card before the first.
    void btnPromjenalegitimacijeClick(TObject *Sender);
    // "Prihvati": the card checked and saved.
    virtual void btnUreduClick(TObject *Sender);
    void btnOdustaniClick(TObject *Sender);
    void btnOvjeralegitimacijeClick(TObject *Sender);
    // The latest validation of the card shown and the days to its expiry.
    void OsvjeziDatumeOvjera();
    void spbtnDatumizdavanjaClick(TObject *Sender);
    void spbtnPrestanakLegitimacijeClick(TObject *Sender);

protected:
    bool SmijeUnos() const override;
    TButtonSet Gumbi(bool uUnosu) const override;

private:
    // Cards may be kept; `nosilac`: not by the registration's holder.
    bool smije(bool nosilac) const;
    // "Brisanje": the card and its validations, together.
    void obrisi();
    // A failed validation's line in the log: of its write (`upis`) or of another step.
    void zapisiGreskuOvjere(bool upis, const Exception &e);

    TUpitiLegitimacija upiti_;
    TPravilaLegitimacija pravila_;
    // The latest validation of the card the days were told for (zero: none), and that card.
    TDateTime zadnjaOvjera_;
    String ovjereZa_;
};

// The tab over the card's components of cards and validations.
TGradnjaDijela Legitimacije(TUpitiLegitimacija (*upiti)(), TPravilaLegitimacija pravila = {});
