#pragma once
// The insured-person card: one person at a time, found by his personal number, with his data
// over a page control of tabs. The header and the person's tab (with the person's correction
// and its field journal), the type-ahead of the personal number, the registrations in force, the
// tab frame that fills a tab only when it is entered, the keys and the operator's rights are the
// same on every card; a card is this class over its description, TOpisKartona, and a thin
// subclass where it shows more (Tlickart, kartice.h, is the domestic card).
//
// How a card plugs in:
//  - its data module has the components of TUpitiKartona under their names, with the statements
//    of its kind of registration, and the description's Upiti hands them over;
//  - the description gives the caption, the log unit, the minimum size, the person pick's mode,
//    the header's third field, the banner, and the tabs in their order: caption, Alt key and
//    what fills the tab (a TDioKartona); the family's lists of all registrations and of the
//    registration's other persons are SvePrijave and ClanoviPorodice (KartonListe.h);
//  - its class derives from TKartonForm, names its global, and builds in its constructor what
//    its tabs show beyond the family's (the domestic card: the registration in force's fields);
//  - a tab's TDioKartona is built with the card, gets the person at every entry (Popuni) and
//    hears of every move of the registration in force (PrijavaPromijenjena), which decides
//    what may be issued or kept on it; it reads the card's rights, the person, the
//    registration and the shared calendar through the card.
//
// The card's parts: Karton.cpp (lifecycle, keys, rights, tabs, registrations in force),
// KartonIzgled.cpp (controls), KartonOsoba.cpp (finding and loading a person, names of codes,
// picks, the person's correction).

#include "insured/Dopunjavanje.h"
#include "insured/UpitiKartona.h"
#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class TDataSet;
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBRadioGroup;
class TEdit;
class TField;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TKartonForm;
class TLabel;
class TOCIQuery;
class TPageControl;
class TPanel;
class TSpeedButton;
class TTabSheet;

// What fills one tab. Built on its page with the card; the card calls it at every entry of the
// page and at every move of the registration in force.
class TDioKartona {
public:
    explicit TDioKartona(TKartonForm &karton) : karton_(karton) {}
    virtual ~TDioKartona() = default;
    TDioKartona(const TDioKartona &) = delete;
    TDioKartona &operator=(const TDioKartona &) = delete;

    // Closes the tab's queries, binds them for the person `JMBG` (empty: nobody is shown, which
    // finds nothing) and opens them again. A failure goes on to the card, which logs it.
    virtual void Popuni(const String &JMBG) = 0;
    // The registration in force moved, or there is none.
    virtual void PrijavaPromijenjena() {}
    // The data of the error line the card writes when filling the page fails.
    virtual String PodaciGreske(int stranica) const;
    // The tab's queries in the order it opens them: when filling it fails, the first of them not
    // open is the one that failed.
    virtual std::vector<TDataSet *> Upiti() const { return {}; }

protected:
    TKartonForm &karton_;
};

using TGradnjaDijela = std::function<std::unique_ptr<TDioKartona>(TKartonForm &karton, TTabSheet *stranica)>;

// How a failure to fill a page is written down before it goes on to the clerk: an error line
// with the tab's data (TDioKartona::PodaciGreske, or the page's own), an error line with the name
// of the query that failed, or only the level-1 line "Greška u upitu " and that name.
enum class TZapisGreske { Podaci, ImeUpita, NivoJedan };

struct TStranicaKartona {
    const char *Naslov;
    // With the card's modifier (TOpisKartona::UzTipku) selects the page and fills it; 0: no key.
    char Tipka = 0;
    // Empty: the page shows the person (filled with him) or is not built yet.
    TGradnjaDijela Dio;
    TZapisGreske Greska = TZapisGreske::Podaci;
    // The data of its error line in place of the tab's; none: the tab's.
    const char *PodaciGreske = nullptr;
    // The page shown when the card opens; without one, the first.
    bool Pocetna = false;
    // The page is shown but not entered from this card: it stays disabled.
    bool Onemogucena = false;
};

// A grid's column: its title and field.
struct TKolonaKartona {
    const char *Naslov;
    const char *Polje;
};

struct TOpisKartona {
    const char *Ime;       // the form's component name
    const char *Naslov;    // its caption
    const char *Jedinica;  // the unit of its error log lines
    int MinSirina = 0;
    int MinVisina = 0;
    // The person pick's list (OsiguraniciIzbor).
    const char *ModIzbora;
    TUpitiKartona (*Upiti)();
    // The field beside the names in the header: its caption and column; none: no field.
    const char *NaslovBroja;
    const char *KolonaBroja;
    // The age that the personal number tells is shown beside the names.
    bool Starost = false;
    // What of the person the card keeps beyond the family's fields: his qualification (shown
    // only), his contact data and the second remark.
    bool StrucnaSprema = false;
    bool Kontakt = true;
    bool Napomena2 = true;
    // The banner over a registration row that needs certificates; none: no row needs them.
    const char *PorukaPotvrde;
    std::vector<TStranicaKartona> Stranice;
    // The registrations in force follow the person's state (loaded, saved, cancelled) rather
    // than every change of his data: a value typed while he is corrected reloads nothing.
    bool PrijaveSaStanjem = false;
    // Shift+Ctrl+I starts the person's correction from his personal number as well.
    bool IspravkaIzJMBG = false;
    // The basis label shows what the look-up of the registration's basis field found; the
    // registration in force only clears it when there is none.
    bool OsnovIzPolja = false;
    // Trace lines of creating and closing the card (closing on the level-2 channel too); none
    // where null.
    const char *Kreirana = nullptr;
    const char *Zatvorena = nullptr;
    // The modifier held with a page's key.
    TShiftState UzTipku{ssAlt};
};

// The operator's rights on the card's tables, read when the card is created.
struct TPravaKartona {
    bool Osiguranici = false;   // insert and update: the person may be corrected
    bool Legitimacije = false;  // insert and update
    bool BrisanjeLegitimacija = false;
    bool Obiteljska = false;  // insert and update
    bool BrisanjeObiteljske = false;
    bool Ovjere = false;       // insert and update on ovjerelegitimacija
    bool Studpotvrde = false;  // insert and update
    bool BrisanjeStudpotvrda = false;
    bool Potvrde = false;  // insert or update: new approvals
};

class TKartonForm : public TForm {
public:
    TKartonForm(TComponent *AOwner, const TOpisKartona &opis);
    ~TKartonForm() override;

    const TOpisKartona &Opis() const { return opis_; }
    const TUpitiKartona &Upiti() const { return upiti_; }
    const TPravaKartona &Prava() const { return prava_; }

    TDataSource *DSOsigLica;
    TDataSource *DSAktTrajOsig;

    // --- header ---
    TPanel *GlavaPanel;
    TEdit *dbeJMBG;
    TSpeedButton *spbtnJMBG;
    TDBEdit *dbePrezimeosiglica;
    TDBEdit *dbeImeosiglica;
    TDBEdit *dbeBroj = nullptr;
    TLabel *LabelStarost;
    TImage *ImageStanje;
    TLabel *lblOsnov;
    TLabel *lblTrebaPotvrdu;
    TFSDBNavigator *DBNavigator1;

    TPageControl *PageControl1;
    // The two pages the card builds itself: the person's and his registrations'.
    TTabSheet *StranicaOsobe() const;
    TTabSheet *StranicaPrijava() const;

    // --- the person's tab ---
    TDBEdit *dbeSifraorgjedinice;
    TSpeedButton *spbtnSifraorgjedinice;
    TEdit *editNazivOrgJedinice;
    TDBEdit *dbeImeroditelja;
    TDBDateEdit *dbeDatumRodjenja;
    TSpeedButton *spbtnDatRodjenja;
    TDBEdit *dbeDjevPrezime;
    TDBEdit *dbeUlica;
    TEdit *editZIPkod;
    TSpeedButton *spbtnMjesto;
    TEdit *editMjesto;
    TDBEdit *dbeZIPid;
    TDBEdit *dbeDrzava;
    TSpeedButton *spbtnDrzava;
    TEdit *editNazivDrzave;
    TDBEdit *dbeSifraanimanja;
    TSpeedButton *spbtnZanimanja;
    TEdit *editNazivZanimanja;
    TDBEdit *dbeStrucnaSprema;
    TEdit *editSifraSS;
    TEdit *editNazivSS;
    TDBRadioGroup *rgSpol;
    TDBEdit *dbeStatus;
    TSpeedButton *spbtnStatus;
    TEdit *editNazivStatusa;
    TDBEdit *dbeNapomena;
    TDBEdit *dbeNapomena2;
    TDBEdit *dbeKontaktUlica;
    TDBEdit *dbeKontaktBroj;
    TDBEdit *dbeKontaktMjesto;
    TDBEdit *dbeEmail;
    TDBEdit *dbeOperater;

    // --- the registrations in force (the card builds the registration's fields) ---
    TLabel *stxtBrojPrijava;
    TFSDBNavigator *DBNavigator2;
    TLabel *lblUkupnoSati;

    // --- lifecycle ---
    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);

    // --- finding and loading a person ---
    void dbeJMBGChange(TObject *Sender);
    void dbeJMBGKeyPress(TObject *Sender, char16_t &Key);
    void dbeJMBGEnter(TObject *Sender);
    void dbeJMBGExit(TObject *Sender);
    void spbtnJMBGClick(TObject *Sender);
    // Shows the person: his number into the personal number, then on to the surname, which
    // loads him. The pick, the list of the registration's others and the payer card use it.
    void PrikaziOsobu(const String &JMBG);

    // --- the person and his registrations ---
    void DSOsigLicaDataChange(TObject *Sender, TField *Field);
    void DSOsigLicaStateChange(TObject *Sender);
    virtual void DSAktTrajOsigDataChange(TObject *Sender, TField *Field);
    void PageControl1Change(TObject *Sender);

    // --- names of codes ---
    void dbeSifraorgjediniceChange(TObject *Sender);
    void dbeDrzavaChange(TObject *Sender);
    void dbeSifraanimanjaChange(TObject *Sender);
    void dbeStrucnaSpremaChange(TObject *Sender);
    void dbeStatusChange(TObject *Sender);
    void dbeZIPidChange(TObject *Sender);
    void editZIPkodChange(TObject *Sender);

    // --- picks and the calendar ---
    void spbtnSifraorgjediniceClick(TObject *Sender);
    void spbtnDrzavaClick(TObject *Sender);
    void spbtnZanimanjaClick(TObject *Sender);
    void spbtnStatusClick(TObject *Sender);
    void spbtnMjestoClick(TObject *Sender);
    void spbtnDatRodjenjaClick(TObject *Sender);
    // The calendar for a date edit while its record is entered: it starts at the edit's date,
    // or at the server's date when the edit is empty. True when a date was written.
    bool spbtnDatumClick(TDBDateEdit *Edit);
    // The same for a date that cannot lie ahead: a later date chosen becomes the server's.
    bool DatumDoDanasClick(TDBDateEdit *Edit);
    // Entering an empty date edit (the Sender) while its record is entered presets the server's
    // date. Only dates of the day something is done get it: an empty birth date does not, as a
    // correction passing through it would give the person a birth date he does not have.
    void dbeDatumizdavanjaEnter(TObject *Sender);

    // --- the person's correction ---
    bool CheckFieldsOsiguranika();
    // "Prihvati" saves the correction with its field journal; "Osvježi" (shown where another
    // desk's change refuses the save) gives it up and reads the person as he is stored.
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);

    // --- for the tabs ---
    TDataSet *Osoba() const;
    TDataSet *VazecePrijave() const;
    // The personal number of the person shown while his row is browsed or edited, else empty.
    String JMBGOsobe() const;
    bool ImaVazecuPrijavu() const;
    // The basis label, in black, with the name of the basis of the registration in force.
    void PrikaziOsnov(const String &naziv);
    // The person himself is registered by the row in force: his status follows it and he may be
    // issued approvals.
    virtual bool OsiguranPrijavom() const { return ImaVazecuPrijavu(); }
    // The registration of the row in force shown, or else his registration received last; false
    // when he has none.
    virtual bool Registracija(String &Obveznik, String &Nosioc, TDateTime &DatumPrijave);
    // A pick over the card: the focus highlight rests while it is open.
    bool UzIzbor(const std::function<bool()> &izbor);
    // The focused control's highlight again, after the controls changed between read-only and
    // editable.
    void PonoviIsticanje();
    // What fills the page `stranica`; null where nothing does.
    TDioKartona *Dio(int stranica) const;
    // The page the part of class T fills; -1 when none does.
    template <typename T>
    int StranicaDijela() const
    {
        for (size_t i = 0; i < dijelovi_.size(); ++i)
            if (dynamic_cast<T *>(dijelovi_[i].get()))
                return int(i);
        return -1;
    }
    // The part of class T; a card whose description gives it none raises.
    template <typename T>
    T &Dio() const
    {
        const int stranica = StranicaDijela<T>();
        if (stranica < 0)
            throw Exception("Karton nema dio " + ClassNameOf(typeid(T)));
        return static_cast<T &>(*dijelovi_[size_t(stranica)]);
    }
    // An error line under the card's unit.
    void ZapisiGresku(const String &procedura, const String &greska, const String &podaci);

protected:
    // The names of a code: the look-up closed, bound with `vrijednosti` and opened; the named
    // columns go into their boxes (all empty for an empty code). A failure is logged under
    // `procedura` and goes on.
    void prikaziNaziv(const char *procedura, TCustomEdit *sifra, TOCIQuery *upit,
                      std::initializer_list<Variant> vrijednosti,
                      std::initializer_list<std::pair<const char *, TEdit *>> nazivi);

private:
    // --- construction (KartonIzgled.cpp) ---
    void gradiGlavu();
    void gradiStranice();
    void gradiOsobu(TTabSheet *stranica);
    void gradiPrijave(TTabSheet *stranica);
    void poveziDogadjaje();

    // --- Karton.cpp ---
    // PgUp or PgDn on the tab shown; false when it has nothing they move.
    bool listaj(WORD Key);
    // The registrations in force read again for the personal number, their count and the tab
    // shown filled.
    void ucitajVazecePrijave();
    void otvoriVazecePrijave();

    // --- KartonOsoba.cpp ---
    void prikaziStarost(const String &JMBG);
    void prihvatiOsobu();
    // The person's tab shown, the focus on the field, then the warning; false.
    bool pogresno(TWinControl *kontrola, const String &poruka);
    void izaberiSifru(const char *polje, const std::function<bool(String &)> &izbor);

    const TOpisKartona &opis_;
    TUpitiKartona upiti_;
    TPravaKartona prava_;
    TDopunjavanje dopunaJMBG_;
    TIsticanjeFokusa *isticanje_ = nullptr;
    std::vector<std::unique_ptr<TDioKartona>> dijelovi_;  // one per page; null where none
};
