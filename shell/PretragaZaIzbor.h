#pragma once
// The pick windows that search (insured persons, payers): a search part of typed boxes above
// the grid, "&Traži" to run the search and "&Obriši polja" to empty the boxes. A box of a code
// list shows the code's name beside it and picks the code with its button (F9 in the box clicks
// the button: the two share the Tag). A column title sorts the rows by that column, descending
// on the first click and then alternating. The search part can be hidden (Ctrl+Up) to leave
// only its first row, whose first box then shows the key of the current row, and shown again
// (Ctrl+Down). While the grid has the focus Enter accepts the row, elsewhere it searches.
//
// The members say how a search is built: PretraziTabelu runs one, ending with ZavrsiPretragu.

#include "shell/IzborForm.h"

class TBitBtn;
class TColumn;
class TCustomEdit;
class TEdit;
class TField;
class TLabel;
class TOCIQuery;
class TSpeedButton;

// The lookup that names a code: the query is opened with the code in `Parametar`, modrada 1
// (inactive rows too) and, when `Jezik` is not 0, parJEZIK (-1: the operator's language).
struct TNazivSifre {
    TOCIQuery *(*Upit)() = nullptr;
    const char *Parametar = "";
    const char *Polje = "";
    int Jezik = 0;
};

struct TPoljePretrage {
    const char *Ime;
    const char *Naslov;
    // The box's maximum length; 0 makes it a date box with the calendar as its pick.
    int Duzina;
    int Kolona, Red;
    // The search's condition on the box's value, bound as the parameter.
    const char *Uslov;
    const char *Parametar;
    bool VelikaSlova = false;
    // An amount typed in the system's format, bound as a number.
    bool Iznos = false;
    // Read-only while the search part is hidden; such a box then narrows nothing.
    bool SamoZaCitanjeSkriveno = false;
    // Shared with the pick button; 0 when the box has none.
    int Tag = 0;
    const char *Dugme = "";
    const char *HintDugmeta = "";  // none: the button shows no hint
    // The pick: gets the box's text, returns true with the code to put there.
    bool (*Izaberi)(String &sifra) = nullptr;
    TNazivSifre Naziv = {};
};

struct TOpisPretrage {
    TOpisIzbora Prozor;
    std::vector<TPoljePretrage> Polja;
    int VisinaPretrage;
    int VisinaSkrivenePretrage;
    // The field of the current row that the first box shows while the search part is hidden;
    // null when the first box keeps what was typed.
    const char *KljucReda;
    // Fields of the current row that further boxes show while the search part is hidden, in
    // the order of the boxes after the first.
    std::vector<const char *> DaljiKljuceviReda = {};
    // "&Poništi" beside "&Obriši polja": empties the boxes and leaves the grid empty.
    bool Ponisti = false;
    // The names of the buttons that hide and show the search part.
    const char *ImeSakrij = "spbtnSakrijSearch";
    const char *ImePrikazi = "spbtnPrikaziSearch";
};

class TPretragaZaIzborForm : public TIzborForm {
public:
    TPretragaZaIzborForm(TComponent *AOwner, const TOpisPretrage &opis);

    TPanel *pnlSearch;
    TBitBtn *bitbtnTrazi;
    TBitBtn *bitbtnObrisi;
    TSpeedButton *spbtnSakrijSearch;
    TSpeedButton *spbtnPrikaziSearch;
    TBitBtn *bitbtnPonisti = nullptr;

    const TOpisPretrage &OpisPretrage() const { return opis_; }
    // The search box of that name, its name box and its pick button (null when it has none).
    TCustomEdit *Polje(const String &ime) const;
    TEdit *NazivPolja(const String &ime) const;
    TSpeedButton *DugmePolja(const String &ime) const;
    // The text the box adds to the search: empty while it is read-only because the search
    // part is hidden, and for a date box that shows only its mask.
    String VrijednostPolja(const TPoljePretrage &polje) const;
    // A date box's date; valid only when its value is not empty.
    TDateTime DatumPolja(const TPoljePretrage &polje) const;
    bool PretragaSkrivena() const;
    // Shows or hides the box with its title, pick button and name box: boxes that take turns in
    // one place.
    void PrikaziPolje(const String &ime, bool vidljivo);
    int KolonaSortiranja() const { return kolona_; }
    bool Uzlazno() const { return uzlazno_; }

    // Runs one search; the rows are sorted by the column when a title asked for it.
    virtual void PretraziTabelu(int kolona) = 0;

    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void DBGrid1TitleClick(TColumn *Column);
    void DBGrid1Enter(TObject *Sender);
    void DBGrid1Exit(TObject *Sender);
    virtual void bitbtnTraziClick(TObject *Sender);
    virtual void bitbtnObrisiClick(TObject *Sender);
    void bitbtnPonistiClick(TObject *Sender);
    virtual void spbtnSakrijSearchClick(TObject *Sender);
    void spbtnPrikaziSearchClick(TObject *Sender);

protected:
    // Whether the search is to sort; "order by " + the column's field with the member's prefix
    // and the direction.
    bool TrebaSortirati() const { return sortiraj_; }
    String Poredak(int kolona, const String &prefiks) const;
    // Adds the condition of every box holding a value to the query's statement, then `poredak`
    // when not empty, and binds each value (a date box's as a date, an amount's as a number; an
    // amount that is not a number raises EConvertError).
    void DodajUslove(TOCIQuery *upit, const String &poredak) const;
    // The search's statement is planned for the first rows the grid shows, not for every row it
    // may match: a few letters of a surname match a hundred thousand of a country's persons, of
    // which the clerk reads a page. A search whose every row is read (a count, totals) is not.
    static void ZaPrvePrikazane(TOCIQuery *upit);
    // A search over every column of the view `pogled`, aliased O, sorted by the column: the
    // query is built afresh, a failure to open it is logged under the window's unit and raised
    // again, and the grid then shows `izvor` with the column's title white.
    void PretraziPogled(TOCIQuery *upit, const char *pogled, int kolona, TDataSource *izvor);
    // The column's title turns white (the one before gets the button face back); the column is
    // remembered, the sort request cleared, and the grid and navigator show `izvor`.
    void ZavrsiPretragu(int kolona, bool bijeliNaslov, TDataSource *izvor);
    // While the search part is hidden the first box follows the current row of `izvor`.
    void PratiTekuciRed(TDataSource *izvor);
    // Fills the box's name box from its lookup.
    virtual void PopuniNaziv(const TPoljePretrage &polje);
    void IsprazniPolja();
    void PostaviKolonu(int kolona) { kolona_ = kolona; }

private:
    void gradiPretragu();
    void gradiPolje(const TPoljePretrage &polje);
    void izaberiZaPolje(const TPoljePretrage &polje);
    void prikaziKljucReda(TDataSet *red);

    const TOpisPretrage &opis_;
    std::vector<TCustomEdit *> polja_;
    std::vector<TLabel *> naslovi_;
    int kolona_ = 0;
    bool sortiraj_ = false;
    bool uzlazno_ = true;
};
