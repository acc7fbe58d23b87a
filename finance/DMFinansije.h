#pragma once
// The data module of the business documents; created at start-up, it opens nothing itself.
// It holds the header data set of every kind of document (VrsteDokumenata.h), the item data
// sets of the invoices and refunds, the bank statements, disputed payments and RAS file records
// of the payment area, the medical approvals, general certificates, cash benefits and other
// compensations, the clients with their accounts, the chart of accounts with its pairing and
// automatic-posting tables, the browses, and the sequences of their keys. Windows bind its data
// sets by name and open, parameterise, post and commit them themselves; what the data sets do
// by themselves (defaults, stamps, amount display, accepted characters) is in their
// descriptions (DMFinansijeUpiti.cpp).

#include "finance/OpisUpita.h"
#include "platform/ui/datamodule.h"

class TForm;
class TOCIQuery;
class TOCISequence;
struct TVrstaDokumenta;

class TDMFinance : public TDataModule, public TIzvorVrijednosti {
public:
    explicit TDMFinance(TComponent *AOwner);

    // --- document headers ---
    TOCIQuery *QueryFaktApoteka, *QueryFaktZdrU, *QueryFaktPomagalo, *QueryFZdru, *QueryFaktDev, *QueryFaktOstalo,
        *QueryFaktDev_Detas, *QueryFaktDev_Djeca, *QueryIzlFakt, *QueryMedRef, *QueryUgovori;
    // --- items of invoices and refunds ---
    TOCIQuery *QueryRecepti, *QueryUputnice, *QueryUput1, *QueryPomagala, *QueryInoUputnice, *QueryRefRecepti,
        *QueryRefUsluge, *QueryRefPom;
    // --- payment area ---
    TOCIQuery *QueryIzvodHead, *QueryUplataDoprinosa, *QueryPZrHead, *QueryPZrItem, *QueryRasIzvod, *QueryRasStavke,
        *QueryPregledZR, *QueryTTip, *QuerySTip, *QueryPTip;
    // --- health care ---
    TOCIQuery *QueryPotvrde, *QueryPregledPotvrde, *QueryOpstePot, *QueryPregledOpsPot, *QueryNovcanePomoci,
        *QueryPregledRecepti, *QueryUputPregled, *QueryOstTrosk;
    // --- clients and bookkeeping ---
    TOCIQuery *QueryKomitent, *QueryTrKomitenta, *QueryKontSint, *QueryKontAnalitik, *QuerySpajKonta, *QueryAutoKnj;
    // --- key sequences ---
    TOCISequence *SeqDokument, *SeqRecepti, *Sequputnice, *SeqIzdataPom, *SeqInoUput, *SeqPotvrde, *SeqIzvodHead,
        *SeqIzvodstavke, *SeqTrKomitenta, *SequenceUpa, *SeqAutoKnjizenja;

    // The side the account-pairing window has chosen for its new rows: 1 "Upis na potraznu
    // stranu", 0 "Upis na dugovnu stranu", -1 neither (upa_upis then stays empty).
    int StranaUpisa = -1;

    // The header data set of the kind.
    TOCIQuery *Zaglavlje(const TVrstaDokumenta &vrsta) const;

    void DMFinanceCreate(TObject *Sender);

    Variant Vrijednost(const TUpis &upis) override;
    String ZnakoviIznosa() const override { return FZnakoviIznosa; }

private:
    // The characters of amount fields of foreign-currency items: the comma and the digits.
    String FZnakoviIznosa;
};

extern TDMFinance *DMFinance;

// The caption of the label whose focus control has the focus (the last such label of the
// form's components), in upper case; empty when no label qualifies.
void NazivFokusiranogPolja(TForm *Form, String &Naziv);
