#pragma once
// "&6 - Potvrde": the certificates that keep a person insured (a pupil's, an unemployed
// person's). The clerk enters a certificate (its number typed, its kind, its start, its end
// when it has one) or changes one; saving it also sets the end of insurance of the person's row
// that needs certificates, on the registration in force or else the one received last: the
// certificate's end, or no end when it has none. The certificate and that end commit together.

#include "insured/KartonZapisi.h"

// Where the cards differ in keeping certificates.
struct TPravilaPotvrda {
    // What a certificate saved without its start is refused with.
    const char *PorukaPocetka = "Greška - vrijednost u polju POČETAK TRAJANJA OSIGURANJA nije validna!";
    // A start changed while the certificate is entered sets its end a year later (the server's
    // date when the start is no date); the clerk may change the end afterwards.
    bool KrajZaGodinu = false;
    // The branch office of the workstation is written with the certificate.
    bool Poslovnica = true;
    // The certificate is stamped with the workstation's time, not the server's.
    bool VrijemeRadneStanice = false;
    // The holder of the registration in force may not keep certificates.
    bool NosilacNeUnosi = false;
};

class TPotvrdeKartona : public TZapisiKartona {
public:
    TPotvrdeKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiPotvrda &upiti,
                    const TPravilaPotvrda &pravila = {});

    TDBEdit *dbeBrojPotvrde;
    TDBLookupComboBox *dblcbVrstaPotvrde;
    TDBDateEdit *dbePocpotvrde;
    TSpeedButton *spbtnPocpotvrde;
    TDBDateEdit *dbeKrajpotvrde;
    TSpeedButton *spbtnKrajpotvrde;
    TDBEdit *dbeOperaterPot;
    TFSDBNavigator *DBNavigatorPot;
    TDBGrid *dbgridPotvrde;

    void Popuni(const String &JMBG) override;
    void PrijavaPromijenjena() override;
    // The kinds of certificate failing to open tell "tab 6".
    String PodaciGreske(int stranica) const override;
    // The certificates, then their kinds.
    std::vector<TDataSet *> Upiti() const override;

    void DBNavigatorPotBeforeAction(TObject *Sender, TNavigateBtn Button);
    // "Nova pot.": a new certificate at the current one.
    void btnNovapotvrdaClick(TObject *Sender);
    // "Prihvati": the certificate checked, given a new key and saved with the end of insurance.
    virtual void btnOKPotvrdaClick(TObject *Sender);
    void btnCancelPotvrdaClick(TObject *Sender);
    // The end of insurance `KrajOsiguranja` (none when zero) of the person's row that needs
    // certificates, unless a deregistration ended it. A failure is logged and goes on.
    void UpdateZadnjePrijave(TDateTime KrajOsiguranja);
    void spbtnPocpotvrdeClick(TObject *Sender);
    void spbtnKrajpotvrdeClick(TObject *Sender);

protected:
    bool SmijeUnos() const override;
    // The same buttons in every state.
    TButtonSet Gumbi(bool uUnosu) const override;

    TUpitiPotvrda upiti_;
    TPravilaPotvrda pravila_;

private:
    void pocetakPromijenjen();
    bool vrste_ = false;  // the kinds are being read
};

// The tab over the card's components of certificates.
TGradnjaDijela Potvrde(TUpitiPotvrda (*upiti)(), TPravilaPotvrda pravila = {});
