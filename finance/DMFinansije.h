#pragma once
// The data module of the business documents; created at start-up, it opens nothing itself.
// It holds the header data set of every kind of document, with the defaults and stamps of
// VrsteDokumenata.h, and the sequence of their keys. Windows bind its data sets by name and
// open, post and commit them themselves.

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
    // --- key sequences ---
    TOCISequence *SeqDokument;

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
