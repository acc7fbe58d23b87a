#pragma once
// The item windows of invoices: one class for every kind, driven by the description of the
// kind's items. An item window edits, under the navigator (the operator's rights on the item
// table), the items of the document its header window has current, one row per realised
// service, medicine or aid, each code with its name beside it, and shows the stored items'
// total that the header's approval compares with the invoice amount.
//
// What every item window does lives here once: the focus highlight, the navigator by rights,
// no change to an approved document, saving on Post (any other button pressed while editing
// saves first and is then not carried out), the fast entry (leaving the last amount of a new
// item saves it and starts the next), "&Završi unos", the "Usluga/lijek" switch, the question
// on closing while editing, pickers only while editing, the numeric keys of the amounts, the
// approval lookup. A kind that differs in data is a description; a kind with behaviour of its
// own (a price formula, a carry-over) is a subclass overriding the hooks below.

#include "finance/OpisUpita.h"
#include "platform/core/ansistring.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"
#include "shell/IzborForm.h"
#include "shell/PromjeneVrijednosti.h"

#include <functional>
#include <utility>
#include <vector>

class TComboBox;
class TBitBtn;
class TCustomEdit;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TEdit;
class TField;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TOCIQuery;
class TOCISequence;
class TPageControl;
class TSpeedButton;
class TStavkeFaktureForm;
class TTabSheet;
class TWinControl;
class TZaglavljeDokumentaForm;

enum class TVrstaPolja {
    Sifra,     // a code with its name beside it and its pick
    Datum,     // a date with its calendar
    Tekst,     // plain text, with a pick when one is given
    Iznos,     // an amount: numeric keys, the limit
    Prekidac,  // the "Usluga/lijek" switch
};

// The keys an edit takes: all, an amount's (with or without "-"), or only the digits.
enum class TTipke { Sve, Iznos, IznosBezMinusa, Cifre };

// The name of a code (and of the second code beside it) by the lookup mode; empty when none.
using TNazivPolja = String (*)(const String &sifra, const String &druga, int mod);
// A pick: true with the chosen code (and second code).
using TIzborPolja = bool (*)(TStavkeFaktureForm &prozor, String &sifra, String &druga);

// One line of the entry page, from the top.
struct TPoljeStavke {
    TVrstaPolja Vrsta;
    const char *Labela;
    const char *Ime;
    const char *Kolona;
    int Tag = 0;
    int Sirina = 90;
    // a second code beside the first, under the same pick and name (a medicine's ATC code and
    // its supplementary code)
    const char *DrugoIme = nullptr;
    const char *DrugaKolona = nullptr;
    const char *ImeNaziva = nullptr;
    const char *HintNaziva = nullptr;
    const char *ImeDugmeta = nullptr;  // the pick or calendar
    const char *HintDugmeta = nullptr;
    // What the checks call the field; a code without it is not checked.
    const char *Rijec = nullptr;
    TNazivPolja Naziv = nullptr;
    TIzborPolja Izbor = nullptr;
    bool VelikaSlova = false;
    bool SamoCitanje = false;
    bool BezTabulatora = false;
    bool DugmeOnemoguceno = false;  // reached only through F9
    bool KalendarOdNule = false;    // an empty date is not converted: the calendar starts at the zero date
    bool IzZaglavlja = false;       // a field of the header's current document
    bool NakonPotvrde = false;      // a code checked after the approval
    int MaxDuzina = 0;
    TTipke Tipke = TTipke::Sve;
    // An amount's own limit in place of the description's, and the edit its check focuses in
    // place of its own.
    double Granica = 0;
    const char *FokusGranice = nullptr;
};

// The "Usluga/lijek" switch between a service row and a medicine row.
struct TPrekidacVrste {
    const char *Kolona;  // 0 service, 1 medicine
    const char *Usluga;  // the service's code edit
    const char *Lijek;   // the medicine's code edit
};

// The approval an item names by its number: looked up on every change of the number, its
// columns copied into the item while editing, and required at the check.
struct TPotvrdaStavke {
    const char *Polje;  // the number's edit
    std::vector<String> Sql;
    const char *Vrsta;                                          // bound to :vrstaPotvrde
    std::vector<std::pair<const char *, const char *>> Kopija;  // item column, approval column
    std::vector<TUpis> Postavi;                                 // what an item takes when its approval is found
    const char *Poruka;                                         // with %s for the number
    // The approvals window with a new approval.
    const char *ImeUnosa;
    const char *HintUnosa;
};

struct TOpisStavki {
    const char *Ime;     // the form's name
    const char *Naslov;  // its caption
    int MinSirina, MinVisina;

    // --- the items, their key and rights, and the header ---
    TOCIQuery *(*Stavke)();
    const char *IzvorStavki;
    const char *PoljeKljuca;
    TOCISequence *(*Sekvenca)();
    const char *Tabela;          // the rights
    const char *VrstaZaglavlja;  // whose header data set shows the invoice
    const char *PoljeStranke;    // a new item's institution or client, from the header
    std::vector<TUpis> NoviRed;  // a new item's defaults after Insert

    // --- the entry page and the grid ---
    std::vector<TPoljeStavke> Polja;
    TPrekidacVrste Prekidac;  // no switch when Kolona is null
    // The approval number's edit, whose pick only the switch 1 offers.
    const char *BrojPotvrde;
    TPotvrdaStavke Potvrda;  // no approval lookup when Polje is null
    std::vector<TKolonaPregleda> Kolone;
    const char *FokusNakonUnosa;  // the edit that a new item starts in
    const char *BrzoSnimanje;     // leaving it saves a new item
    double Granica;               // the largest amount; one equal to it passes
    // The checks run all and tell the last failure, or stop at the first.
    bool ZadnjaGreska;

    // --- words ---
    const char *PorukaDuplikat;
    const char *PorukaNeispravno;  // a code without a name, %s the field
    const char *PorukaGranica;     // an amount over the limit, %s the field
    const char *PorukaUkupno;      // the items' total over the invoice amount

    // --- the foot of the entry page ---
    const char *ImeUkupno = "DBEdit11";  // "Stavke ukupno"; none when null
    bool ZavrsiUnos = true;              // "&Završi unos"
    const char *NaslovBroja = nullptr;   // a line with the number of items, when given

    // A column that must hold a value, checked after the approval ("Polje %s mora imati
    // vrijednost!" with its word; the focus stays where it is).
    const char *ObaveznaKolona = nullptr;
    const char *ObaveznaRijec = nullptr;
};

// The keys an edit takes of its kind: an amount the digits, "-" (unless it is refused) and one
// decimal separator, the digits only the digits; every kind the control keys (Backspace, Tab,
// Return, Ctrl+A). Any other key becomes 0.
char16_t KljucPolja(TTipke tipke, const String &tekst, char16_t Key);

class TStavkeFaktureForm : public TForm {
public:
    TStavkeFaktureForm(TComponent *AOwner, const TOpisStavki &opis);
    ~TStavkeFaktureForm() override;

    const TOpisStavki &Opis() const { return opis_; }
    TOCIQuery *Stavke() const { return opis_.Stavke(); }
    TDataSet *Faktura() const;

    // Handed over by the header (published): the document's key, its institution or client,
    // and the approval-pick switch (1 offers the pick of the approval number).
    int Dokument = 0;
    String Komitent;
    int Mod = 0;
    void SetMod(int mod);

    TDataSource *DSUputnice, *DSFaktura, *DSUkupno;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TPageControl *PageControl1;
    TTabSheet *TSPojedinacno, *TSTabelarno;
    TComboBox *CBUslLij;
    TBitBtn *Button1;   // "&Završi unos", when the kind has it
    TDBEdit *DBEdit11;  // "Stavke ukupno", named by the description, when the kind has it
    TEdit *BrSlogova;   // the number of items, when the kind shows it
    TDBGrid *DBGrid1;
    TOCIQuery *QueryPotvrda;
    TSpeedButton *SpeedButton10;  // a new approval

    // The controls of the entry page by their names.
    TCustomEdit *Polje(const char *ime) const;
    TEdit *Naziv(const char *ime) const;
    TSpeedButton *Dugme(const char *ime) const;

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    void DSUputniceStateChange(TObject *Sender);
    void DSUputniceDataChange(TObject *Sender, TField *Field);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DBNavigator1Click(TObject *Sender, TNavigateBtn Button);
    void CBUslLijChange(TObject *Sender);
    void Button1Click(TObject *Sender);

    // The field check; the failure told is focused.
    bool CheckFields();

protected:
    // --- hooks ---
    // A name follows every change its code's box tells of; what a value brings follows only a
    // value that did change (shell/PromjeneVrijednosti.h), so that a saved item put into edit and
    // saved keeps what it holds.
    //
    // A code's box changed: its name is shown, by the lookup mode of the rows.
    virtual void SifraPromijenjena(const TPoljeStavke &polje);
    // A code the item was given while it is edited or inserted: what it brings (a price).
    virtual void SifraUnesena(const TPoljeStavke &) {}
    // An amount's value changed, also while browsing (another item shown).
    virtual void IznosPromijenjen(const TPoljeStavke &) {}
    // The fast entry remembers what the next item takes over: before the check (provjerena
    // false) and once it passed (true).
    virtual void ZapamtiPrijenos(bool) {}
    // A new item takes over what was remembered.
    virtual void Prenesi() {}
    // A save on Post, before the check: what the item computes; false stops the save (the kind
    // has told why). The fast entry runs none of it.
    virtual bool PrijeSnimanja() { return true; }
    // What a save stores of the amounts, once the check passed: on Post and in the fast entry
    // alike.
    virtual void ZaokruziIznose() {}

    TField *Kolona(const char *ime) const;
    const TPoljeStavke &OpisPolja(const char *ime) const;
    // The switch on a service (0) or a medicine (1) item, its controls following it.
    void PostaviVrstu(int vrsta);
    // The name of the code of the line, by the lookup mode of its data set.
    String NazivSifre(const TPoljeStavke &polje);
    // Writes what the edits hold into the row; a value refused is left to the check.
    void UpisiPolja();
    // Runs a pick or the calendar with the focus highlight resting meanwhile.
    bool uzIzbor(const std::function<bool()> &izbor);
    // The medicine of the ATC and supplementary codes' edits, by the lookup mode of the items.
    struct TLijek {
        String Naziv;
        double Cijena = 0, Participacija = 0, Marza = 0, Porez = 0, Udio = 0;
        int MaxKolicina = 0;
    };
    TLijek Lijek(const char *atc, const char *id);

private:
    void gradi();
    void gradiPolje(TWinControl *stranica, const TPoljeStavke &p, int top);
    void povezi();
    void primijeniVrstu(int vrsta, bool ocisti);
    // The current item's kind: 0 service, 1 medicine, -1 none.
    int vrstaStavke() const;
    void snimi();
    void brzoSnimi();
    // Whether the line's value (its code with the second code beside it) changed.
    bool promijenjena(const TPoljeStavke &p);
    // The approval of the number shown looked up; with `kopiraj`, the item takes its columns.
    void potvrda(bool kopiraj);
    void noviSlog();
    void usporediUkupno();
    void procitajUkupno();
    void izaberi(const TPoljeStavke &p);
    TZaglavljeDokumentaForm *zaglavlje() const;

    const TOpisStavki &opis_;
    int lijevo_;  // where the boxes begin, right of the widest label
    TIsticanjeFokusa *isticanje_;
    TPromjeneVrijednosti promjene_;
};
