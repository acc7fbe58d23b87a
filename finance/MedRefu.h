#pragma once
// The refunds of treatment costs to insured persons (kind DD): a header window of the document
// family whose other party is the insured person, optional and with no account. Its items stand
// in three tables at once, each on a page of its own with its own item window: services and
// referral medicines, prescriptions, and bought medical aids. "Stavke ukupno" is what the fund
// pays over all three, and approval, cancellation and deletion take all three (the DD kind of
// VrsteDokumenata.cpp).

#include "finance/ZaglavljeDokumenta.h"

class TPageControl;
class TTabSheet;

const TOpisZaglavlja &Refundacije();

class TMedRefuForm : public TZaglavljeDokumentaForm {
public:
    explicit TMedRefuForm(TComponent *AOwner);

    // DSUputnice of the family shows the services ("DSUsluge"); QueryStavUkup is
    // QueryUkupRecepti, the prescriptions' total.
    TDataSource *DSRecepti, *DSPomagala;
    TOCIQuery *QueryUkupUput, *QueryukupPom, *QueryUkupRecepti;
    TPageControl *PageControl1;
    TTabSheet *TabSheet1, *Lijekovi, *TabSheet3;
    TDBGrid *DBGrid2, *DBGrid3;
    TBitBtn *Button3, *Button2, *Button4;  // "Unos stavki" of services, prescriptions, aids
    TEdit *EdStavkeUkupno;                 // "Stavke ukupno", the component Edit2

    // The items of the page shown are read for the current document.
    void DBEdit1Change(TObject *Sender) override;
    void PageControl1Change(TObject *Sender);
    // Any item data set changed: the total of the three is read again.
    void DSUslugeDataChange(TObject *Sender, TField *Field);
    void ProcitajUkupno() override;
    void DSFaktZaglavljeStateChange(TObject *Sender) override;
    // The person's name beside the JMBG.
    void DBESifZdruChange(TObject *Sender) override;
    bool provjera() override;
    // Approval when the document has items of any kind; the stored state is shown again when
    // the amounts differ.
    void Button1Click(TObject *Sender) override;

private:
    TTabSheet *stranica(const char *ime, const char *naslov, TDBGrid *tabela, const char *dugme, TBitBtn *&unos);
    void sakrijRacun();
    TOCIQuery *stavkeStranice() const;
};
