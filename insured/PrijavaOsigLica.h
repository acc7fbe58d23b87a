#pragma once
// "Prijava osiguranih lica": the domestic registration window (forms ZO-1, ZO-2, ZO-3). The clerk
// registers a holder with a payer and the holder's family (M1ZO), changes a registration (M3ZO)
// or deregisters it (M2ZO); idle, the window shows the holder rows written today. A new payer,
// a new holder and new members are created on the way. Each accept is one transaction: what it
// writes, the window's rows and the registration service's alike, commits together or not at
// all, and a failed accept leaves the window as the clerk left it, to correct and accept again.
//
// The registration windows are one family: this class over a description of the kind
// (OpisPrijave.h). The domestic window is its plain instance; another kind is a thin subclass
// that gives its description, adds its own fields and overrides the hooks below where its rules
// are behaviour. The family's windows are told apart by their own class (EntryPoints.cpp).
//
// The window's parts: PrijavaOsigLica.cpp (lifecycle, modes, states), PrijavaOsigLicaIzgled.cpp
// (controls), PrijavaOsigLicaPolja.cpp (holder and payer fields, code names, picks),
// PrijavaOsigLicaClanovi.cpp (family members), PrijavaOsigLicaProvjere.cpp (input checks),
// PrijavaOsigLicaPrihvat.cpp (the navigator and the three accepts).

#include "insured/Dopunjavanje.h"
#include "insured/OpisPrijave.h"
#include "platform/core/datetime.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <functional>

#include <memory>
#include <tuple>
#include <vector>

class Exception;
class TBitBtn;
class TDataSet;
class TDataSource;
class TDMPromjeneOsigLica;
class TDMZaPrijavuOsiguranja;
class TDBDateEdit;
class TDBEdit;
class TDBRadioGroup;
class TEdit;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TLabel;
class TOCIQuery;
class TPageControl;
class TPanel;
class TSpeedButton;
class TTabSheet;
class TTimer;

// A foreign institution's city and country, as the family-abroad and the sick-list windows name
// their controls.
struct TSjedisteInoUstanove {
    TDBEdit *dbeMjesto = nullptr;
    TDBEdit *dbeSifraDrzave = nullptr;
    TEdit *dbeNazivDrzave = nullptr;
    TSpeedButton *spbtnDrzavaKrankKase = nullptr;
};

class TPrijavaOsigLicaForm : public TForm {
public:
    // The domestic window (forms ZO-1, ZO-2, ZO-3).
    explicit TPrijavaOsigLicaForm(TComponent *AOwner);
    ~TPrijavaOsigLicaForm() override;

    // The working modes; the pictures of DataModule1->SlikeZaIndikacijuPrijava in this order.
    enum TModRada { mrNovaPrijava = 0, mrOdjava = 1, mrPromjena = 2, mrMiruje = 3 };

    TDataSource *DSUnosPrijave;
    TDataSource *DSPrivOsigLice;
    TDataSource *DSPrivObveznik;
    TDataSource *DSPrikazClanova;
    TDataSource *DSUnosClanova;

    TPanel *KomandePanel;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TBitBtn *bitbtnPrijava;
    TBitBtn *bitbtnPromjena;
    TBitBtn *bitbtnOdjava;

    TPanel *GlavaPanel;
    TDBEdit *dbeSifraorgjedinice;
    TEdit *editNazivOrgJedinice;
    TSpeedButton *spbtnSifraorgjedinice;
    TPanel *pnlBrojPrijave;
    TDBEdit *dbeBrojPrijave;
    TPanel *pnlBrojOdjave;
    TDBEdit *dbeBrojOdjave;
    TDBEdit *dbeMBObveznika;
    TSpeedButton *spbbtnRegbrobveznika;
    // The payer's registration number and seat, where the kind shows them.
    TDBEdit *dbeRegBrObveznika = nullptr;
    TDBEdit *dbeNazivObveznika;
    TDBEdit *dbeUlicaSjedista;
    TEdit *editZIPkodSjedista = nullptr;
    TDBEdit *dbeZIPIDSjedista = nullptr;
    TEdit *editMjestoSjedista = nullptr;
    TSpeedButton *spbtnMjestoSjedista = nullptr;
    TDBEdit *dbeSifraDjelatnosti;
    TEdit *editNazivDjelatnosti;
    TSpeedButton *SpeedButton6;
    TDBEdit *dbeJMBG;
    TSpeedButton *spbtnJMBG;
    TSpeedButton *spbtnGoTo;
    TDBEdit *dbePrezime;
    TDBEdit *dbeIme;
    TDBEdit *dbeImeRoditelja;

    TPageControl *PageControl1;
    TTabSheet *TabSheet1;
    TDBEdit *dbeDjevPrezime;
    TDBEdit *dbeUlica;
    TEdit *editZIPkod;
    TDBEdit *dbeZIPid;
    TEdit *editMjesto;
    TSpeedButton *spbtnMjesto;
    TDBEdit *dbeSifraanimanja;
    TEdit *editNazivZanimanja;
    TSpeedButton *spbtnZanimanja;
    TDBDateEdit *dbeDatumRodjenja;
    TSpeedButton *spbtnDatumRodjenja;
    TDBRadioGroup *rgSpol;
    TDBEdit *dbeDrzava;
    TEdit *editNazivDrzave;
    TSpeedButton *spbtnDrzava;
    TDBEdit *dbeBrsati;
    TDBEdit *dbeOsnov;
    TEdit *editNazivOsnova;
    TSpeedButton *spbtnOsnovosiguranja;
    TDBDateEdit *dbeDatumStupanjaNaRad;
    TSpeedButton *spbtnDatumStupanjaNaRad;
    TDBDateEdit *dbeDatumPrestankaRada;
    TSpeedButton *spbtnDatumPrestankaRada;

    TTabSheet *TabSheet2;
    TDBGrid *DBGrid1;
    TFSDBNavigator *FSDBNavigator2;
    TFSDBNavigator *FSDBNavigator3;
    TFSDBNavigator *FSDBNavigator4;
    TImage *ImageStanjeClanova;

    TPanel *DnoPanel;
    TDBEdit *dbeNapomena;
    TLabel *Label21;
    TDBDateEdit *dbeDatumPrijave;
    TSpeedButton *spbtnDatumPrijave;
    TLabel *LabelPotpis;
    TDBEdit *dbePotpis;
    TPanel *pnlOdjava;
    TDBDateEdit *dbeDatumOdjave;
    TSpeedButton *spbtnDatumOdjave;
    TCustomEdit *editPotpisOdjave;  // bound to the operator's column where the kind keeps it

    // --- lifecycle and modes ---
    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    virtual void NovaPrijava(TObject *Sender);
    virtual void PromjenaPodataka(TObject *Sender);
    virtual void Odjava(TObject *Sender);
    void PonistiUnos();
    void PronadjiPrijavu(const String &Obveznik, const String &Nosioc, TDateTime DatumPrijave);
    void spbtnGoToClick(TObject *Sender);
    void PokaziModRada(int Mod);
    void DSUnosPrijaveStateChange(TObject *Sender);
    void DSUnosPrijaveDataChange(TObject *Sender, TField *Field);
    void DSPrivOsigLiceStateChange(TObject *Sender);
    void DSPrivObveznikStateChange(TObject *Sender);
    void DSPrivObveznikUpdateData(TObject *Sender);
    TModRada ModRada() const { return mod_; }
    // The holder's weekly hours still free; 40 at most.
    double PreostaloSati() const { return preostaloSati_; }

    // --- holder and payer ---
    void dbeJMBGChange(TObject *Sender);
    void dbeJMBGExit(TObject *Sender);
    void dbeJMBGKeyPress(TObject *Sender, char16_t &Key);
    void dbeMBObveznikaChange(TObject *Sender);
    void dbeMBObveznikaExit(TObject *Sender);
    void dbeMBObveznikaKeyPress(TObject *Sender, char16_t &Key);
    void dbeBrsatiKeyPress(TObject *Sender, char16_t &Key);
    // Existence check and the 40-hour rule of a holder (or, not for the holder, of a member).
    bool ProvjeraPostojanjaPrijava(const String &JMBG, bool zaNosioca = true);
    int BrojKaoNosioca() const { return brojKaoNosioca_; }
    int BrojKaoClana() const { return brojKaoClana_; }
    // The person's registrations in force, from this window; shown after a holder was refused.
    void PrikazPostojecihPrijava(const String &JMBG, const String &Prezime, const String &Ime);
    void dbeZIPidChange(TObject *Sender);
    void dbeZIPIDSjedistaChange(TObject *Sender);
    void editZIPkodChange(TObject *Sender);
    void editZIPkodSjedistaChange(TObject *Sender);
    void spbtnJMBGClick(TObject *Sender);
    void spbbtnRegbrobveznikaClick(TObject *Sender);
    void spbtnMjestoSjedistaClick(TObject *Sender);
    void SpeedButton6Click(TObject *Sender);
    void spbtnMjestoClick(TObject *Sender);
    void spbtnZanimanjaClick(TObject *Sender);
    void spbtnDrzavaClick(TObject *Sender);
    void spbtnOsnovosiguranjaClick(TObject *Sender);
    void spbtnSifraorgjediniceClick(TObject *Sender);

    // --- family members ---
    void FSDBNavigator2BeforeAction(TObject *Sender, TNavigateBtn Button);
    void FSDBNavigator3BeforeAction(TObject *Sender, TNavigateBtn Button);
    void FSDBNavigator4BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DBGrid1ColExit(TObject *Sender);
    void DBGrid1EditButtonClick(TObject *Sender);
    void DBGrid1KeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void DBGrid1DrawColumnCell(TObject *Sender, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State);
    void DSUnosClanovaStateChange(TObject *Sender);

    // --- checks ---
    virtual bool CheckFieldsPrijave();
    bool CheckFieldsOsiguranika();
    virtual bool CheckFieldsObveznika();
    bool CheckFieldsClanovi();
    void NadjiOsnovZaClana(const String &OsnovNosioca, String &OsnovClana);

    // --- accepts ---
    virtual void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    virtual void PrihvatiUnosPrijave();
    void PrihvatiUnosPromjene();
    virtual void PrihvatiUnosOdjave();

    const TOpisPrijave &Opis() const { return opis_; }

protected:
    TPrijavaOsigLicaForm(TComponent *AOwner, const TOpisPrijave &Opis);

    // --- the hooks of a kind ---
    // Whether a person the existence check found registered (as holder `BrojKaoNosioca`, as
    // member `BrojKaoClana`), with `sati` weekly hours in force, may be registered here.
    virtual bool PostojecaPrijavaDozvoljena(const String &JMBG, double sati);
    // Whether a person who already has 40 weekly hours in force may be registered here.
    virtual bool PunaSatnicaDozvoljena(const String &JMBG);
    // Whether the weekly hours typed are held against the hours left, in a new registration or
    // in a change.
    virtual bool SatiOgranicena(bool promjena) const;
    // The row of a new registration just inserted, before the clerk types into it.
    virtual void PopuniNovuPrijavu(TDataSet *red);
    // Whether a new holder's number is taken, and the birth date and sex it gives (a zero date,
    // an empty sex: none).
    virtual bool JMBGNovogNosioca(const String &JMBG, TDateTime &rodjen, String &spol);
    // Whether a new member's number is taken, and the birth date it tells (zero: none).
    virtual bool JMBGNovogClana(const String &JMBG, TDateTime &rodjen);
    // "Odjavi člana" on the pending member `clan`.
    virtual void OdjaviClana(TDataSet *clan);
    // A member's number for a kind that takes numbers given abroad: one of thirteen characters
    // or more that tells a sex and a birth date in the past, another only when the clerk says so
    // (asked in an error box, `greska`, or a warning). The birth date it tells, zero when none.
    bool clanSaInoJMBG(const String &JMBG, TDateTime &rodjen, bool greska);
    // The payer's own fields set before it is written, new or changed.
    virtual void PopuniObveznika(TDataSet *obveznik, bool nov);
    // The row that stands for a new registration written at the accept's time `t`, and the
    // statuses it gives.
    virtual void ZapisiNovuPrijavu(TDataSet *red, TDateTime t);

    TDataSet *prijava() const;
    TDataSet *clanovi() const;
    bool prijavaSeUnosi() const;
    // A pick dialog over the window: the focus highlight is off while it is open.
    bool uzIzbor(const std::function<bool()> &izbor);
    TDMPromjeneOsigLica *servis() const { return servis_; }
    // The checks, then every write in one transaction at the server's time; confirmed, the
    // window goes idle, failed, it stands as the clerk left it and tells why (`poruka` last).
    void prihvatiJednom(const char *procedura, const std::function<bool()> &provjere,
                        const std::function<void(TDateTime t)> &upisi, const String &poruka = String());
    // False, told, when the start of insurance lies after its end (an empty end the earliest
    // of all).
    bool pocetakNijePoslijeKraja();
    // The checks of a registration whose payer is a foreign institution (`broj` the caption of
    // a number it must have, or none), and of such an institution (its country, where shown).
    bool provjeriInoPrijavu(const char *broj);
    bool provjeriKrankKasu(TDBEdit *drzava, TEdit *nazivDrzave);

    // A row of the payer's column below those the family lays out; its top.
    int sljedeciRedObveznika();
    // A foreign institution's city and country, in the payer's rows below its street, under the
    // names the kind gives their controls; the country's name follows its code and the button
    // picks it.
    struct TSjedisteKrankKase {
        TDBEdit *Grad;
        TDBEdit *Drzava;
        TEdit *NazivDrzave;
        TSpeedButton *Dugme;
    };
    TSjedisteKrankKase dodajSjedisteKrankKase(const char *grad, const char *drzava, const char *nazivDrzave,
                                              const char *dugme);
    // The same under the names the family-abroad and the sick-list windows give them.
    void dodajSjedisteInoUstanove(TSjedisteInoUstanove &sjediste);
    // A code field with the name beside it: the name follows the code.
    void dodajSifru(TDBEdit *sifra, TEdit *naziv, TOCIQuery *(*upit)(), const char *kolona, bool jezik);
    // The calendar of a date field of `izvor`, behind `dugme`.
    void kalendar(TSpeedButton *dugme, TDataSource *izvor, const char *polje);
    // A pick button beside a field, paired with it by `tag` (F9 in the field clicks it).
    TSpeedButton *dugmeIzbora(TWinControl *parent, const char *ime, int left, int top, int tag);
    // The button's pick, which acts only while the button is enabled.
    static void naKlik(TSpeedButton *dugme, const std::function<void()> &izbor);
    // Each date's calendar enabled exactly while its date may be typed into.
    void kalendariPrateDatume();
    // A country picked into DRZAVE_DRZ_ID of `izvor` while that data set is entered.
    void izaberiDrzavu(TDataSource *izvor);
    // A code picked into a field of `izvor` while that data set is entered.
    void izaberiSifru(TDataSource *izvor, const char *polje, const std::function<bool(String &)> &izbor);
    // The warning of a failed check, with the focus on the field (and its tab shown).
    bool pogresno(TWinControl *kontrola, const String &poruka);
    TDMZaPrijavuOsiguranja *dm() const { return dm_; }

private:
    class TSnimakProzora;

    // --- construction (PrijavaOsigLicaIzgled.cpp) ---
    void gradiKomande();
    void gradiGlavu();
    void gradiNosioca();
    void gradiClanove();
    void gradiDno();
    void poveziDogadjaje();

    // A code field with the name beside it, and how the name is found.
    struct TSifraINaziv {
        TDBEdit *Sifra;
        TEdit *Naziv;
        TOCIQuery *(*Upit)();
        const char *Kolona;
        bool Jezik;
    };
    // A postal code typed into `Kod` sets the hidden postal id of `Izvor` and shows the place.
    struct TZip {
        TDataSource *Izvor;
        TEdit *Kod;
        TEdit *Mjesto;
    };
    int modRadaNaziva(TDataSource *izvor) const;
    void prikaziNaziv(const TSifraINaziv &s);
    void prikaziNaziveIzvora(TDataSource *izvor);

    // --- modes and states (PrijavaOsigLica.cpp) ---
    void otvoriAktivnePrijave();
    void prikaziClanovePrijave();
    void prikaziUnosClanova();
    bool izaberiZaPromjenu(TModRada mod);
    void kopirajClanove();
    void pokaziPanelOdjave(bool odjava);

    // --- fields (PrijavaOsigLicaPolja.cpp) ---
    void brojPromijenjen(TDBEdit *polje, TDopunjavanje &dopuna, String &zadnji, TDataSource *izvor,
                         const char *parametar, bool &poznat);
    bool noviNosilac(const String &jmbg);
    bool upisiNovogNosioca(const String &jmbg, TDateTime rodjen, const String &spol);
    void isprazniZip(TEdit *kod, TEdit *mjesto);
    // The postal code and place of the record's hidden postal id; `uUnosu` also while entered.
    void zipPoId(TDataSource *izvor, TEdit *kod, TEdit *mjesto, bool uUnosu = false);
    void zipPoKodu(TDataSource *izvor, TEdit *kod, TEdit *mjesto);
    void pratiStanje(TDataSource *izvor, TEdit *kod, TEdit *mjesto);
    void prikaziOdbijenogNosioca();
    void prekiniUnos();
    void prikaziPrijavuOsobe(const String &Obveznik, const String &Nosioc, TDateTime DatumPrijave, bool Nosilac);
    void izaberiZip(TDataSource *izvor, TEdit *kod, bool samoNovi);
    // The calendar for a date field of `izvor`, while that data set is entered (or only
    // inserted, `samoNovi`).
    void izaberiDatum(TDataSource *izvor, const char *polje, bool samoNovi = false);

    // --- members (PrijavaOsigLicaClanovi.cpp) ---
    void naKolonu(int kolona);
    bool clanPoJMBG(TDataSet *clan);
    void izaberiClana(int kolona);
    void posaljiClanove();

    // --- accepts (PrijavaOsigLicaPrihvat.cpp) ---
    bool satiUGranicama(const char *poruka);
    void clanoviUPrijavu(TDateTime t, const String &osnov, bool promjena);
    void azurirajRedClana(TDataSet *clan, TDateTime t, const String &osnov);
    void posaljiSlog(TDataSet *d, TDateTime t, const std::function<void(bool nov)> &popuni,
                     const std::function<void(const std::vector<String> &)> &izmjene);
    void neuspjeh(TSnimakProzora &snimak, const Exception &e, const char *procedura);
    void vratiNaPocetak();
    // The date the kind gives a journal row of the accept at the server's time `t`.
    TDateTime datumDnevnika(TDatumDnevnika datum, TDateTime t) const;

    const TOpisPrijave &opis_;
    TDMZaPrijavuOsiguranja *dm_;
    TDMPromjeneOsigLica *servis_;
    TModRada mod_ = mrMiruje;
    bool nosiocPoznat_ = false;
    bool obveznikPoznat_ = false;
    double preostaloSati_ = 40;
    int brojKaoNosioca_ = 0;
    int brojKaoClana_ = 0;
    // The registration loaded for a change or a deregistration.
    String ucitanNosioc_, ucitanObveznik_;
    TDateTime ucitanDatum_;
    // The member last looked up.
    String clanJMBG_, clanIme_, clanPrezime_;
    // The numbers typed last while a registration is entered.
    String zadnjiJMBG_, zadnjiObveznik_;
    // Set while a postal box is written from its hidden id, and the other way round.
    bool zip_ = false;
    // Set while the window itself writes into fields and data sets, so that their handlers
    // do not take it for the clerk's typing.
    bool sam_ = false;
    TDopunjavanje dopunaJMBG_;
    TDopunjavanje dopunaObveznika_;
    std::vector<TSifraINaziv> sifre_;
    std::vector<TZip> zipovi_;
    int redObveznika_ = 0;
    // What a confirmed accept still has to tell: the members a change went on without.
    std::vector<String> porukePoslije_;
    TIsticanjeFokusa *isticanje_ = nullptr;
    // The holder refused last (number, surname, name), whose registrations are shown next.
    std::tuple<String, String, String> odbijeniNosilac_;
    TTimer *prikazPrijava_ = nullptr;
};

extern TPrijavaOsigLicaForm *PrijavaOsigLicaForm;

// A holder's insurance basis the domestic window takes: none that contains "O" (a members'
// basis) but "NO", none that begins with "L".
bool OsnovDozvoljen(const String &osnov);

extern const TOpisPrijave OpisDomacePrijaveForme;
