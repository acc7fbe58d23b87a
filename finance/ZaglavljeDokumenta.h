#pragma once
// The header windows of business documents: one class for every kind, driven by the kind's
// description. A header window edits the headers of one kind under the navigator (the
// operator's rights on DOKUMENTI), with the document's unit, number, dates and state, its other
// party with that party's account, and its amount; it lists the current document's items with
// their total, approves the document for payment ("Likvidacija") and cancels it ("Storno"),
// and opens the kind's item window. Saving, approval, cancellation and deletion go through the
// business-document model (PoslovniDokumenti.h), each one transaction.
//
// The rules every header keeps live here once: the focus highlight, the navigator by rights,
// approved documents read-only, saving with `provjera` (any other button pressed while editing
// saves first and then does nothing), deleting with the items, the amount's keys, approval and
// cancellation. A kind that differs only in words, names and party is a description
// (UlazneFakture.cpp); a kind with behaviour of its own is a subclass that overrides the
// protected hooks below and adds its controls to the panels.
//
// The members carry the names of the institution invoice's window, the fullest of the family;
// where a kind names a component otherwise, its description gives the name.

#include "finance/OpisUpita.h"
#include "platform/core/ansistring.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"
#include "shell/IzborForm.h"

#include <functional>
#include <vector>

class TBitBtn;
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TEdit;
class TField;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TOCIQuery;
class TOciParam;
class TPanel;
class TSpeedButton;
struct TVrstaDokumenta;

// The other party of a document: how it is picked, named and paid.
struct TStrankaDokumenta {
    // The pick; true with the chosen code.
    bool (*Izaberi)(String &sifra);
    // The name, and the registration number where the party has one, by the lookup mode.
    void (*Naziv)(const String &sifra, int mod, String &naziv, String &maticniBroj);
    bool MaticniBroj;
    // The party's accounts (DMFakture), bound to the code, and their account column; a party
    // without accounts (a contract's institution) has no list.
    TOCIQuery *(*Racuni)();
    const char *PoljeRacuna;
    // The account editor, started on a new account of the party; true when it closes.
    bool (*NoviRacun)(const String &sifra);
};

struct TOpisZaglavlja {
    const char *Ime;     // the form's name
    const char *Naslov;  // its caption
    const char *Vrsta;   // the kind of document
    const char *IzvorZaglavlja;

    // --- the items: the item data set of DMFinance, its grid (every column when none is
    // named), the item window's class, and the window's own query of their total ---
    TOCIQuery *(*Stavke)();
    const char *IzvorStavki;
    const char *ImeTabele;
    std::vector<TKolonaPregleda> Kolone;
    const char *ProzorStavki;
    TOpisUpita Ukupno;  // its one parameter takes the key
    // A data module's total of the items in place of the window's own; none by default.
    TOCIQuery *(*UkupnoModula)() = nullptr;
    const char *PoljeUkupno;
    const char *ImePoljaUkupno;
    const char *ImePoljaKljuca;  // the hidden key edit

    // --- the other party ---
    TStrankaDokumenta Stranka;
    const char *NaslovStranke;
    const char *ImePoljaStranke;
    const char *HintIzboraStranke;
    const char *ImeDugmetaRacuna;
    const char *HintNovogRacuna;
    const char *ImeDugmetaOrgJed;
    const char *HintIzboraOrgJed;
    // Leaving the party's code reads its accounts again.
    bool RacuniNaIzlazu;
    // The booking date's button (disabled; F9 reaches it) offers the calendar while editing.
    bool KalendarKnjizenja;
    // The dates' calendars open only while the header is edited; otherwise in any state, the
    // date picked written only while editing.
    bool KalendarUUnosu = false;
    // The account check looks at the account box's text rather than at dok_transracun.
    bool RacunPoTekstu;

    // --- words ---
    const char *PorukaDuplikat;
    const char *PorukaIznos;
    const char *PorukaNeispravno;  // with %s for the field's word
    const char *RijecStranke;
    const char *RijecRacuna;
    const char *NaslovLikvidiran;

    // --- what a kind names or edits otherwise ---
    const char *ImeOrgJedinice = "DBEOrgJedSif";
    const char *ImeBrojaDokumenta = "DBEdit3";
    const char *ImeIzboraDokumenta = "SpeedButton1";  // the pick of an entered document
    const char *ImeKalendaraDospijeca = "SpeedButton11";
    const char *ImeNazivaStranke = "Edit2";
    const char *ImeMaticnogBroja = "Edit3";
    const char *ImeRacuna = "DBLookTransRasun";
    const char *ImeBanke = "Edit4";          // of the account's bank
    const char *KolonaIznosa = "dok_iznos";  // the amount the header edits
    const char *NaslovIznosa = "Iznos ";
    const char *ImePoljaIznosa = "DBEdit15";
    const char *HintBanke = "Naziv banke u kojoj je otvoren račun";  // of the account's bank
};

class TZaglavljeDokumentaForm : public TForm {
public:
    TZaglavljeDokumentaForm(TComponent *AOwner, const TOpisZaglavlja &opis);
    ~TZaglavljeDokumentaForm() override;

    const TOpisZaglavlja &Opis() const { return opis_; }
    const TVrstaDokumenta &Vrsta() const;
    TDataSet *Zaglavlje() const;
    TOCIQuery *Stavke() const;

    TDataSource *DSFaktZaglavlje, *DSUputnice, *DSUkupno, *DSTransRacun;
    // The total of the current document's stored items; the item windows reread it.
    TOCIQuery *QueryStavUkup;

    TPanel *KomandePanel, *OrgJedPanel, *ZaglavljePanel, *StrankaPanel, *IznosPanel, *UkupnoPanel;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TDBEdit *DBEOrgJedSif;
    TSpeedButton *SpeedButton5;
    TEdit *Edit1;
    TDBEdit *DBEdit3;
    TSpeedButton *SpeedButton1;
    TDBDateEdit *DBEDatDok, *DBEDatPro, *DBEDatDospijeca;
    TSpeedButton *SpeedButton2, *SpeedButton3, *SpeedButton11;
    TDBCheckBox *DBCBLikvidiran, *DBCheckBox1;
    TBitBtn *Button1, *BBStorno;
    TDBEdit *DBESifZdru;
    TSpeedButton *SpeedButton4;
    TEdit *Edit2, *Edit3;
    TDBEdit *DBEdit13;
    TDBLookupComboBox *DBLookTransRasun;
    TSpeedButton *SpeedButton6;
    TEdit *Edit4;
    TDBEdit *DBEdit15;
    TBitBtn *Button5;
    TDBEdit *DBEdit1;
    TDBGrid *DBGrid1;
    TDBEdit *DBEdit6;

    // The approval-pick switch the opener sets (published as "Mod") and hands to the items.
    int Mod = 0;

    // Reads the current document's stored total again; the item windows call it as they save.
    virtual void ProcitajUkupno();

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DBEOrgJedSifChange(TObject *Sender);
    void DSTransRacunDataChange(TObject *Sender, TField *Field);
    void DBEdit15KeyPress(TObject *Sender, char16_t &Key);
    void SpeedButton1Click(TObject *Sender);
    void SpeedButton4Click(TObject *Sender);
    void SpeedButton5Click(TObject *Sender);
    void SpeedButton6Click(TObject *Sender);

    // --- hooks: what a kind with behaviour of its own does otherwise ---
    // Rule of the state pictures and buttons, on every state change of the header.
    virtual void DSFaktZaglavljeStateChange(TObject *Sender);
    // Another document became current: its items and their total are read.
    virtual void DBEdit1Change(TObject *Sender);
    // The party's code changed: its name and accounts; a new party loses the old account.
    virtual void DBESifZdruChange(TObject *Sender);
    // Whether the row may be saved; the first failing check is told and focused.
    virtual bool provjera();
    // "Likvidacija", "Storno" and "&Unos stavki".
    virtual void Button1Click(TObject *Sender);
    virtual void BBStornoClick(TObject *Sender);
    virtual void Button5Click(TObject *Sender);

protected:
    // The item window of the class for the current document, once the header is not being
    // edited; a kind may open its own.
    virtual void OtvoriStavke(const char *prozor);
    // Saves the header being edited or inserted, its checks passed (SnimiZaglavlje).
    virtual void SnimiDokument();
    // Writes what the boxes hold into the row; a value refused is left to the checks.
    void UpisiPolja();
    // The key of the current document bound to the parameter by its type; null without one.
    void veziKljuc(TOciParam *parametar) const;
    // Runs a pick with the focus highlight resting meanwhile.
    bool uzIzbor(const std::function<bool()> &izbor);
    // The checks every header starts with: the unit, the number and the date given.
    bool provjeriObavezna();
    // "Unos stavki": the item window of the class, unless the header is being edited.
    void unosStavki(const char *prozor);

private:
    void gradiKomande();
    void gradiOrgJedinicu();
    void gradiZaglavlje();
    void gradiStranku();
    void gradiIznos();
    void gradiStavke();
    void povezi();
    TDBEdit *polje(TPanel *panel, const char *labela, const char *ime, const char *kolona, int left, int top, int width,
                   int tag = 0);
    TEdit *naziv(TPanel *panel, const char *ime, int left, int top, int width, const char *hint = nullptr);
    TDBDateEdit *datum(TPanel *panel, const char *labela, const char *ime, const char *kolona, int left, int top,
                       int tag, const char *dugme, TSpeedButton *&kalendar);
    void kalendar(TDBDateEdit *datum);
    void snimi();
    void obrisi();
    void procitajStranku();
    void prikaziBanku();
    void zatvoriStavke();

    const TOpisZaglavlja &opis_;
    TIsticanjeFokusa *isticanje_;
    // The codes whose names the boxes beside them show.
    String prikazanaOrgJedinica_, prikazanaStranka_;
};
