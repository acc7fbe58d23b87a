#pragma once
// The card's tabs that list what the rest of the fund records about the person: the payments for
// him, his medical documents, his change journal and his sick leaves. Every list is read-only
// and read again at every entry of its tab, for the person shown (nobody, which finds nothing,
// when none is). From the tabs of aids and of general certificates the clerk issues a new
// approval or certificate for him in the window of health care that keeps them.

#include "insured/Karton.h"
#include "insured/UpitiDokumenata.h"

#include <vector>

class TCheckBox;
class TDBGrid;

// One list of a tab: a query of the card's data module in a grid of these columns.
struct TListaDokumenata {
    TOCIQuery *TUpitiDokumenata::*Upit;
    const char *Tabela;  // the grid's name
    std::vector<TKolonaKartona> Kolone;
    // The rows are drawn in the colours of this amount (ObojiPoIznosu); none: the grid's own.
    const char *Iznos = nullptr;
};

using TDohvatDokumenata = TUpitiDokumenata (*)();

// Closes the query, binds the person's number to its parameters (the operator's language to
// :parJEZIK, where it names one) and opens it again.
void OtvoriZaOsobu(TOCIQuery *upit, const String &JMBG);

// Shows the window of the class (restored when minimised), presses insert on its navigator
// DBNavigator1 and, when the data set of its DSPotvrde is then inserting, writes the person's
// number into the field of its edit DBEOsigid. The window refusing the insert shows it as it is.
void NovaPotvrdaZaOsobu(const char *klasa, const String &JMBG);

// A tab of lists, each opened for the person in its order.
class TListeDokumenata : public TDioKartona {
public:
    void Popuni(const String &JMBG) override;
    std::vector<TDataSet *> Upiti() const override;

protected:
    TListeDokumenata(TKartonForm &karton, const TUpitiDokumenata &upiti) : TDioKartona(karton), upiti_(upiti) {}

    TOCIQuery *upit(const TListaDokumenata &lista) const { return upiti_.*lista.Upit; }
    // The grid of the list on `parent`, filling what its siblings leave; opened by Popuni when
    // `uzOsobu`, otherwise by the tab itself.
    TDBGrid *lista(TWinControl *parent, const TListaDokumenata &opis, bool uzOsobu = true);
    // A captioned box over the page: on top `visina` high, or filling the rest when 0.
    TWinControl *odjeljak(TWinControl *stranica, const char *naslov, int visina);
    // A strip at the top of a page for a button or a check box.
    TWinControl *traka(TWinControl *stranica);

    TUpitiDokumenata upiti_;
    std::vector<TOCIQuery *> liste_;  // those opened for the person
};

// A tab of one list.
TGradnjaDijela Dokumenti(TDohvatDokumenata upiti, TListaDokumenata lista);

// The payments of the payer of the registration in force (or of none, "a" matching no payer):
// of every payer whose number begins with its first 13 characters, or 9 while the check box is
// ticked. Statement items take the prefix alone (QueryUplateAktivni), contributions per insured
// person the prefix and the person (Uplate_PU_Akt).
class TUplateVazecihObveznika : public TListeDokumenata {
public:
    TUplateVazecihObveznika(TKartonForm &karton, TTabSheet *stranica, const TUpitiDokumenata &upiti,
                            const TListaDokumenata &opis, const char *imeKvacice);

    TCheckBox *Kvacica;  // chboxPrvih9cifara on the tab of items, chboxPrvih9cifaraJS on the other
    TDBGrid *Tabela;

    void Popuni(const String &JMBG) override;
    std::vector<TDataSet *> Upiti() const override;
    // Ticking or clearing the box reloads the list at once.
    void chboxPrvih9cifaraClick(TObject *Sender);
    // The payer prefix the list is read for.
    String Prefiks() const;

private:
    TOCIQuery *upit_;
};

TGradnjaDijela UplateVazecihObveznika(TDohvatDokumenata upiti, TListaDokumenata lista, const char *imeKvacice);

// "&E - Ortopedska pomagala": the approvals for aids above, the aids issued below, and a new
// approval for the person while a registration of his is in force and the clerk may issue.
class TPomagalaKartona : public TListeDokumenata {
public:
    TPomagalaKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiDokumenata &upiti,
                     const TListaDokumenata &potvrde, const TListaDokumenata &pomagala);

    TSpeedButton *spbtnUnosPotvrde;
    TDBGrid *TabelaPotvrda;
    TDBGrid *TabelaPomagala;

    void PrijavaPromijenjena() override;
    // "Izdaj novu potvrdu": "Izdata odobrenja" inserting for him.
    void spbtnUnosPotvrdeClick(TObject *Sender);
};

TGradnjaDijela Pomagala(TDohvatDokumenata upiti, TListaDokumenata potvrde, TListaDokumenata pomagala);

// "&F - Opšte potvrde": his general certificates, and a new one while a registration of his is in
// force.
class TOpstePotvrdeKartona : public TListeDokumenata {
public:
    TOpstePotvrdeKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiDokumenata &upiti,
                         const TListaDokumenata &potvrde);

    TSpeedButton *SpeedButtMarkice;
    TDBGrid *Tabela;

    // "Izdaj novu potvrdu": "Opšte potvrde" inserting for him.
    void SpeedButtMarkiceClick(TObject *Sender);
};

TGradnjaDijela OpstePotvrde(TDohvatDokumenata upiti, TListaDokumenata potvrde);

// "&H- Bolovanja": his sick leaves, and below the income refunds of the one chosen, read again
// whenever the clerk moves to another. A card that lists no refunds leaves their grid empty.
class TBolovanjaKartona : public TListeDokumenata {
public:
    TBolovanjaKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiDokumenata &upiti,
                      const TListaDokumenata &bolovanja, const TListaDokumenata &refundacije, bool saRefundacijama);

    TDataSource *DSBolovanja;
    TDBGrid *TabelaBolovanja;
    TDBGrid *TabelaRefundacija;

    // The sick leaves are opened with their controls still, so the refunds are read once, for the
    // sick leave shown, when the controls come back.
    void Popuni(const String &JMBG) override;
    // The sick leaves, then the refunds where they are read.
    std::vector<TDataSet *> Upiti() const override;
    void DSBolovanjaDataChange(TObject *Sender, TField *Field);

private:
    bool saRefundacijama_;
};

TGradnjaDijela Bolovanja(TDohvatDokumenata upiti, TListaDokumenata bolovanja, TListaDokumenata refundacije);
// The tab of a card that reads the sick leaves only: the refunds' grid is there, and stays empty.
TGradnjaDijela BolovanjaBezRefundacija(TDohvatDokumenata upiti, TListaDokumenata bolovanja,
                                       TListaDokumenata refundacije);
