#pragma once
// The bank-statement windows ("Promet Ziro Računa"): one class over a description. A window
// keeps the statements of its kind (izvod_head) under the header navigator and the current
// statement's items (izvod_stavke) under the item navigator, with the names beside the codes,
// the picks and the account editors; it liquidates a statement whose items add up to its header
// ("Likvidacija"), cancels an automatic item by a counter-entry and corrects an item of a
// liquidated statement by a counter-entry and a corrected copy.
//
// A statement is open (IZV_ZAKLJUCEN 0), liquidated (1, every item STAV_ZAKLJUCEN "1") or
// corrected after liquidation (2); only an open one is edited, deleted or given items. An item
// is active (ATRIBUT1 "NE") or cancelled ("DA", and so is its counter-entry).
//
// Every save is one transaction of DataModule1's TMZozizoviv: a header with its key, an item
// with its key, a deletion with the items and what hangs on the statement, a liquidation, a
// counter-entry with the mark of the item it cancels (and, in a correction, the statement's
// state). A failure rolls all of it back and is told once the rollback is done. Keys are bound
// to the statements, never written into their text.
//
// The statements made from RAS files are a subclass (PrometZr.h) that adds the import; the
// statements typed in from paper (ProZr.h) one that adds the items' kinds and their clients of
// five classes, and the account's balance.

#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <functional>
#include <initializer_list>

class Exception;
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
class TGroupBox;
class TImage;
class TIsticanjeFokusa;
class TLabel;
class TOCIQuery;
class TPanel;
class TSpeedButton;

struct TOpisIzvoda {
    const char *Ime;     // the form's name
    const char *Naslov;  // its caption
    // The headers and the items of the kind (DMFinance), the sums of a statement's items and
    // the fund's accounts of a unit (DMZrRacun).
    TOCIQuery *(*Zaglavlja)();
    TOCIQuery *(*Stavke)();
    TOCIQuery *(*Ukupno)();
    TOCIQuery *(*UplatniRacuni)();
    // What a new header's RAS_IZVOD becomes.
    const char *RasIzvod;
    // A duplicate key at a header's save, an item's save, and an item's save in fast entry
    // (none: the window has no fast entry).
    const char *DupliKljucZaglavlja, *DupliKljucStavke, *DupliKljucBrzogUnosa;
    // "Izbor već unesenog izvoda": the statement of the row chosen in a browse.
    bool (*IzborIzvoda)(double &izv_id);
    // Typed in from paper: the header shows and requires the debit and shows the account's
    // balances; an item has a kind, a debit and the client's reference number. No item is made
    // automatically, so none is marked as cancelled: a correction's counter-entry and copy carry
    // the corrected item's key, and a new item has no STAV_ID_KOREKCIJE.
    bool Rucni;
    // The hint of the pick of a statement.
    const char *HintIzboraIzvoda = "Izbor već unesenog izvoda";
};

// The saved copy of one item that a counter-entry or a correction is built from; texts are cut
// to these widths when copied, and an empty date stays empty.
struct TRasStavkaKopija {
    double STAV_ID = 0, IZVOD_HEAD_IZV_ID = 0;
    String VRSTEDOK_DOKV_ID;    // 3
    String STAV_OPIS;           // 32
    String STAV_TRANSRACUNKOM;  // 16
    String KOMITENTI_KOM_ID;    // 13
    double STAV_IZNOSDUG = 0, STAV_IZNOSPOT = 0;
    Variant STAV_PERIODOD, STAV_PERIODDO;
    String STAV_POZIVNABROJR;    // 16
    String STAV_POZIVNABROJ;     // 16
    String OPCINE_OPC_ID;        // 3
    String BUDZORG_BUDZ_ID;      // 7
    String STAV_ZAKLJUCEN;       // 1
    String STAV_IZRAS;           // 1
    String VRSTEPRIHODA_PRV_ID;  // 6

    // The current row of the item data set.
    void Spremi(TDataSet *stavke);
    // Into the item data set's row being inserted, the amounts negated when asked.
    void Upisi(TDataSet *stavke, bool negirano) const;
};

class TIzvodForm : public TForm {
public:
    TIzvodForm(TComponent *AOwner, const TOpisIzvoda &opis);
    ~TIzvodForm() override;

    const TOpisIzvoda &Opis() const { return opis_; }
    TOCIQuery *Zaglavlje() const;
    TOCIQuery *Stavke() const;
    TOCIQuery *Ukupno() const;

    TDataSource *DSZaglavlje, *DSStavke, *DSUplatniRacun, *DSTrobv, *DSUkupno;
    // The closing balance of the last statement of an account (:racun).
    TOCIQuery *QueryPretStanje;
    // A statement's items (:izv_id), deleted with it.
    TOCIQuery *QueryDelete;
    // The statements of a liquidation, a counter-entry and a correction.
    TOCIQuery *QueryZakljuciIzvod, *QueryZakljuciStavke, *QueryOznaciStavku, *QueryObrisiStavku;

    // --- "Zaglavlje izvoda " ---
    TPanel *KomandePanel;
    TFSDBNavigator *DBNavigator3;
    TImage *ImageZaglavlje;
    TGroupBox *GBZaglavlje;
    TDBEdit *DBSifOrgJed;
    TEdit *EditOrgJed;
    TSpeedButton *SpdBtnOrgJed, *SpdBtnRacunOrgJed;
    TDBEdit *DBEBrIzvoda;
    TSpeedButton *SpeedButton9;  // the pick of a statement
    TDBDateEdit *DBEDatumIzvoda;
    TSpeedButton *SpdBtnDatumIzvoda;
    TDBLookupComboBox *DBLUplatniRacun;
    TEdit *EditBanka;
    TDBCheckBox *DBCBLikvidiran;
    TDBEdit *DBEUKorist, *DBENaTeret;
    TDBEdit *DBEPrethodnoStanje = nullptr, *DBENovoStanje = nullptr;  // "Stanje racuna" (typed-in statements)
    TDBEdit *DBEStavUkupno, *DBEStavUplate, *DBEStavIsplate;
    TBitBtn *Button1, *Button2;  // "Import iz RasFilea", "Likvidacija"
    TDBEdit *DBEdit1;            // izv_id, hidden: the items follow it

    // --- "Stavke izvoda" ---
    TPanel *StavkeKomandePanel;
    TFSDBNavigator *DBNStavke2;
    TImage *ImageStavke;
    TGroupBox *GBStavke;
    TDataSource *DSVrstaProm = nullptr;         // typed-in statements: the kinds
    TDBLookupComboBox *DBLVrstaProm = nullptr;  // "Vrsta promjene"
    TDBEdit *DBSifObv;
    TEdit *EditObveznik;
    TSpeedButton *SpdBtnObveznik, *SpdBtnRacunObv;
    TDBLookupComboBox *DBLRacunObv;
    TDBEdit *DBEOpis, *DBEPotrazuje;
    TDBEdit *DBEDuguje = nullptr;  // typed-in statements
    TDBEdit *DBEVrstaPrihoda;
    TEdit *EditVrstaPrihoda;
    TSpeedButton *SpdBtnVrstaPrihoda;
    TDBDateEdit *DBDateEdit1, *DBDateEdit2;  // period from, to
    TSpeedButton *SpdBtnPeriodOd, *SpdBtnPeriodDo;
    TDBEdit *DBESifOpcina;
    TEdit *EditOpcina;
    TSpeedButton *SpdBtnOpcina;
    TDBEdit *DBEBudzOrgan;
    TEdit *EditBudzOrgan;
    TSpeedButton *SpdBtnBudzOrgan;
    TDBEdit *DBEPozNaBroj;  // "Poziv na broj (javni prihodi)", or "(komitenta)" when typed in
    TDBCheckBox *DBCBRucno = nullptr, *DBCBStorniran = nullptr;  // statements from RAS files
    TLabel *LabelBrojStavki;
    TBitBtn *KorBtn, *OkBtn, *CanBtn;  // "Korekcija zapisa", "Potvrdi upis", "Otkaži upis"
    TDBGrid *DBGrid1;
    TPanel *UkupnoPanel;
    TDBEdit *DBEUkupnoUplate, *DBEUkupnoIsplate = nullptr;  // "Ukupno isplate" when typed in

    // From a started correction to "Potvrdi upis" or "Otkaži upis".
    bool Korekcija = false;
    TRasStavkaKopija RasStavkaKopija;

    virtual void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);

    // --- data changes and names (Izvod.cpp) ---
    void DBEdit1Change(TObject *Sender);
    virtual void DSStavkeDataChange(TObject *Sender, TField *Field);
    void DSZaglavljeDataChange(TObject *Sender, TField *Field);
    void DSZaglavljeStateChange(TObject *Sender);
    void DSStavkeStateChange(TObject *Sender);
    void DBSifOrgJedChange(TObject *Sender);
    void DSUplatniRacunDataChange(TObject *Sender, TField *Field);
    virtual void DBSifObvChange(TObject *Sender);
    void DBEVrstaPrihodaChange(TObject *Sender);
    void DBEBudzOrganChange(TObject *Sender);
    virtual void DBESifOpcinaChange(TObject *Sender);
    void DBDateEdit2Exit(TObject *Sender);
    // "Izbor već unesenog izvoda": the statement picked in the browse of the description.
    void SpeedButton9Click(TObject *Sender);

    // --- the header (IzvodZaglavlje.cpp) ---
    // A key typed into a box (or an arrow in a list) of a browsed statement or item begins its
    // edit as "Izmjene" of its navigator does, through the same checks; a key they refuse
    // changes nothing.
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void FormKeyPress(TObject *Sender, char16_t &Key);
    void DBNavigator3BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DBNavigator3Click(TObject *Sender, TNavigateBtn Button);
    // Leaving "Uplate" on a new header saves it and starts its first item.
    void DBEStavUplateExit(TObject *Sender);
    // Whether the header may be saved; the first failure is told and focused.
    bool CheckFields1();
    // True exactly when the items' debit and credit sums equal the header's; with messages,
    // the sum that is too large is told.
    bool MozeSeLikvidirati(bool sPorukama);
    // "Likvidacija".
    virtual void Button2Click(TObject *Sender);

    // --- the items (IzvodStavke.cpp) ---
    void DBNStavke2BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DBNStavke2Click(TObject *Sender, TNavigateBtn Button);
    // Leaving "Poziv na broj (javni prihodi)" on a new item that passes its check saves it and
    // starts the next one.
    void DBEPozNaBrojExit(TObject *Sender);
    virtual bool CheckFields2();
    // Cancels the item `stavka` by a counter-entry made from the current item; with correction
    // the statement becomes corrected (2). False when it was not written (and told).
    bool NapraviKontraUnos(double stavka, bool sKorekcijom, double &kontraId);
    void KorBtnClick(TObject *Sender);
    void OkBtnClick(TObject *Sender);
    void CanBtnClick(TObject *Sender);

protected:
    // Whether the box with the focus may take a key: true but for a box of a browsed statement
    // or item whose edit the navigator's checks refuse.
    bool tipkaZapocinjeIzmjenu();
    // What goes with a deleted statement besides its items, in the deletion's transaction.
    virtual void ObrisiPrateceIzvoda(const String &izv_broj);
    // What a header's save does before its check.
    virtual void PripremiZaglavlje() {}
    // Liquidates the current statement when its items add up to it; true when it was.
    bool likvidiraj();
    // Whether each code typed has its name; the first one without is told and focused. The
    // client's code is named by `sifraKomitenta`.
    bool provjeriSifre(const char *sifraKomitenta);
    // Takes what is typed into the record; what cannot be read is told by the checks.
    static void preuzmiUnos(TDataSet *dataSet);
    bool spojeno() const;
    // Runs the statement with the values bound to its parameters in their order.
    static void izvrsi(TOCIQuery *naredba, std::initializer_list<Variant> vrijednosti);
    // Logs a failed operation and tells it: the word of a duplicate key, the data-access dialog
    // for another database error, the message of any other; an abort stays silent.
    void pokaziGresku(const Exception &e, const char *dupliKljuc, const char *procedura);
    // Tells the message as an error, focuses the control, and gives false.
    // Runs a pick with the focus highlight resting meanwhile.
    bool uzIzbor(const std::function<bool()> &izbor);
    // The key of the current statement; 0 without one.
    double kljucIzvoda() const;
    // The current statement's IZV_ZAKLJUCEN: 0 open (also without a state), 1, 2.
    int stanjeIzvoda() const;
    // Whether the operator may insert items, which an import does.
    bool pravoUnosaStavki_ = false;

private:
    // --- building (IzvodGradnja.cpp) ---
    void gradiZaglavlje();
    void gradiStavke();
    void povezi();
    TDBEdit *polje(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime, const char *kolona,
                   int left, int top, int width, int tag = 0);
    TEdit *naziv(TWinControl *parent, const char *ime, int left, int top, int width);
    // A code's box with its pick button and the grey box of its name beside it.
    TDBEdit *sifra(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime, const char *kolona,
                   int left, int top, int width, int tag, const char *hint, const char *imeDugmeta,
                   TSpeedButton *&dugme, const char *imeNaziva, int sirinaNaziva, TEdit *&nazivPolje);
    TDBDateEdit *datum(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime, const char *kolona,
                       int left, int top, int tag, TSpeedButton *&kalendar);
    TDBLookupComboBox *lista(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime,
                             const char *kolona, TDataSource *racuni, const char *kljuc, int top);

    // --- the header ---
    bool snimiZaglavlje();
    void obrisiIzvod();
    void procitajOrgJedinicu();
    void procitajObveznika();
    void prikaziBanku();
    void otvoriStavke();
    // --- the items ---
    bool snimiStavku(const char *dupliKljuc);
    void obrisiStavku();
    void noviUnosStavke();
    void stanjeKorekcije(bool uToku);
    void zavrsiKorekciju();
    bool greskaSifre(TDBEdit *sifra, TEdit *naziv, const char *rijec);
    void kalendar(TDBDateEdit *polje);
    void izaberiSifru(TSpeedButton *dugme);

    const TOpisIzvoda &opis_;
    TIsticanjeFokusa *isticanje_;
    // The counter-entry of the correction in course, and the item it corrects.
    double kontraId_ = 0, ispravljenaStavka_ = 0;
    // The codes whose names and accounts the boxes beside them show.
    String prikazanaOrgJedinica_, prikazaniObveznik_;
};

// The words of the checks of both statement windows.
inline const char *const PorukaNeispravno = "Greška - vrijednost u polju %s nije validna!";
inline const char *const PorukaPrevelik = "Vrijednost u polju %s je veća od dozvoljene";
inline const char *const PorukaLikvidiranIzvod = "Ne mozete mijenjati odnosno brisati sadrzaj likvidiranog dokumenta!";
inline const char *const PorukaAutomatski = "Unos je izvršen automatski! Da li zaista želite promijeniti podatke?";
// The largest amount of a statement or an item; an amount equal to it passes.
inline constexpr double NajveciIznosIzvoda = 1e12;
