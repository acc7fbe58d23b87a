#pragma once
// "Promet Ziro Računa" typed in from the bank's paper statement ("Unos izvoda"): any movement
// on one of the fund's accounts (ras_izvod '0'). An item's kind ("E…") tells the class of its
// client: a payer, a health institution, an organisational unit, an insured person or a client
// of the fund's books; the client's name and accounts come from that class, and the account
// editor of that class adds an account. The header shows the account's balance before the
// statement and after it.

#include "payers/Izvod.h"

class TProZRForm : public TIzvodForm {
public:
    explicit TProZRForm(TComponent *AOwner);
    static const TOpisIzvoda &OpisIzvoda();

    // The client's class by the first two letters of the item's kind: 1 payer ("ED"), 2 health
    // institution ("EA"), 3 organisational unit ("EC", "EF"), 4 insured person ("EE"), 5 client
    // ("EB"); 0 for any other kind.
    static int Provjera(const String &vrsta);

    void FormCreate(TObject *Sender) override;
    void DSStavkeDataChange(TObject *Sender, TField *Field) override;
    // The name and the account list of the client's class for the code; a code or a class that
    // changes while the item is edited clears its chosen account.
    void DBSifObvChange(TObject *Sender) override;
    void DBESifOpcinaChange(TObject *Sender) override;
    bool CheckFields2() override;
    // The header list is read again whether or not the statement could be liquidated.
    void Button2Click(TObject *Sender) override;

    // The client's pick of the item's class.
    void SpdBtnKomitentClick(TObject *Sender);
    // "Dodavanje transakcionog računa komitenta": the account editor of the item's class.
    void SpeedButton1Click(TObject *Sender);
    // "Novo stanje" = "Prethodno stanje" + "U korist" − "Na teret", while the header is edited.
    void DBEIznDugExit(TObject *Sender);

protected:
    void PripremiZaglavlje() override { DBEIznDugExit(this); }

private:
    // The name and accounts of the class and code shown.
    void procitajKomitenta();

    // The class and code whose name and accounts show; -1 before any.
    int prikazanaKlasa_ = -1;
    String prikazaniKomitent_;
};
