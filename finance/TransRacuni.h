#pragma once
// The transaction-account windows: one modal window over the accounts of health institutions,
// clients, payers or organisational units, driven by the table's description. As an editor it
// shows the entry panels and may start a new row for a given owner; as a picker it hides them
// and returns the account of the chosen row.

#include "platform/core/ansistring.h"
#include "platform/db/dbcommon.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <functional>
#include <vector>

class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TComboBox;
class TEdit;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TOCIQuery;
class TOCISequence;
class TOCITransactionManager;
class TPanel;
class TSpeedButton;

struct TOpisTransRacuna {
    const char *Klasa;
    const char *Naslov;
    TOCIQuery *(*Redovi)();
    TOCIQuery *(*Brojac)();
    TOCISequence *(*Sekvenca)();
    TOCITransactionManager *(*Transakcija)();
    // The columns: owner code, key, account, kind, description.
    const char *PoljeVlasnika, *Kljuc, *Racun, *Vrsta, *Opis;
    const char *ImeVlasnika;  // the owner code box's name, "dbeZdrUst"
    const char *LabelaVlasnika, *HintIzboraVlasnika, *LabelaOpisa;
    // The owner's name: a lookup bound with the code and the mode, and its column.
    TOCIQuery *(*NazivVlasnika)();
    const char *KolonaNazivaVlasnika;
    TOCIQuery *(*NazivBanke)();
    // Picks an owner code.
    bool (*IzborVlasnika)(String &sifra);
    const char *NazivVlasnikaUPoruci;  // "ZDRAVSTVENA USTANOVA"
    const char *PorukaNedostaje, *PorukaNeispravno;
    // Shown when the server refuses a duplicate; none: the server's own text.
    const char *PorukaDuplikat;
    const char *PorukaGreske;
    std::vector<std::pair<const char *, const char *>> Kolone;  // field, title
    const char *TabelaPrava;
    // Clients: stamped by the data set, the server's refusal told in its own words.
    bool KaoKomitenti;
    // The unit of the error lines; none: nothing is logged.
    const char *JedinicaLoga;
    int MinSirina, MinVisina;
    // The search's condition on the chosen column for the value typed (or picked in the
    // calendar, "dd.mm.yyyy").
    String (*UvjetPretrage)(const String &polje, TFieldType tip, const String &vrijednost);
    // Creating and closing the window write trace lines.
    bool TragoviForme = false;
    // A failed name lookup or a failed opening of the rows is logged before it is raised, the
    // owner's lookup under this procedure.
    bool ZapisujeGreskeCitanja = false;
    const char *ProceduraVlasnika = "";
    // The error line of a refused save names the rows' data set.
    bool PodaciGreskeSnimanja = true;
    // A double click in the list is "Prihvati".
    bool DvoklikPrihvata = true;
    // The search toggle is pressed by F2 (its Tag 999) and puts the focus on the field list.
    bool FilterNaF2 = true;
    // The calendar of a date column starts on today's date rather than on the current moment.
    bool KalendarOdDanas = false;
};

const TOpisTransRacuna &TransRacuniZdrUstanova();
const TOpisTransRacuna &TransRacuniKomitenata();
const TOpisTransRacuna &TransRacuniObveznika();
const TOpisTransRacuna &TransRacuniOrgJedinica();

class TTransRacuniForm : public TForm {
public:
    TTransRacuniForm(TComponent *AOwner, const TOpisTransRacuna &opis);
    ~TTransRacuniForm() override;

    TDataSource *DSRacuni, *DSBrojac;
    TFSDBNavigator *DBNavigator;
    TImage *ImageStanje;
    TPanel *pnlVlasnik, *pnlBankairacun, *pnlOpisracuna, *pnlPretraga, *OKCancelPanel;
    TDBEdit *dbeVlasnik, *dbeBanka, *dbeTrRacun, *dbeOpis;
    TEdit *editNazivVlasnika, *editNazivBanke;
    TSpeedButton *spbtnVlasnik, *spbtnBanka;
    TDBRadioGroup *rgVrsta;
    TComboBox *cmboPolje;
    TEdit *editVrijednost;
    TSpeedButton *spbtnDatum;  // "Kalendar", shown while a date column is chosen
    TSpeedButton *spbtnFilter;
    TDBGrid *DBGrid1;

    // A picker: no entry panels, "Prihvati"/"Poništi", never a new row.
    void PostaviIzbor();

    // What the opener hands over; a new row is started for a given owner when shown.
    String SifraVlasnika, Racun;

    TDataSet *Redovi() const;
    const TOpisTransRacuna &Opis() const { return opis_; }
    bool CheckFields();
    void DBNavigatorBeforeAction(TObject *Sender, TNavigateBtn Button);
    void StateChange(TObject *Sender);
    void PromjenaFiltera();
    // The chosen column's type, the value's length, and for a date column the calendar in place
    // of typing.
    void cmboPoljeChange();
    void spbtnDatumClick();

private:
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void vlasnikChange();
    void bankaChange();
    void izaberi(TSpeedButton *dugme);
    void snimi();
    bool greska(TDBEdit *polje, const char *poruka, const char *naziv);
    // Runs a read; its failure is logged under the procedure where the window logs them, and
    // raised.
    void zabiljeziGresku(const char *procedura, const std::function<void()> &korak);

    const TOpisTransRacuna &opis_;
    bool izbor_ = false;
    TIsticanjeFokusa *isticanje_;
    std::vector<String> poljaPretrage_;
    TFieldType tipPretrage_ = ftUnknown;  // of the column chosen last
};

// The windows of the four tables.
#define TRANS_RACUNI(klasa, opis)                                                                                      \
    class klasa : public TTransRacuniForm {                                                                            \
    public:                                                                                                            \
        explicit klasa(TComponent *AOwner) : TTransRacuniForm(AOwner, opis()) {}                                       \
    };
TRANS_RACUNI(TTRZdrUstForm, TransRacuniZdrUstanova)
TRANS_RACUNI(TTRKomitForm, TransRacuniKomitenata)
TRANS_RACUNI(TTrRacObvForm, TransRacuniObveznika)
TRANS_RACUNI(TTROrgJedForm, TransRacuniOrgJedinica)
#undef TRANS_RACUNI

// The editors: a new row for the owner (and the account) when a code is given; always true.
bool PrikaziTransRacuneZdrUstanove(const String &sifra, const String &racun);
bool PrikaziTransRacuneKomitenta(const String &sifra);
bool PrikaziTransRacuneObveznika(const String &sifra, const String &racun);
bool PrikaziTransRacuneOrgJedinice(const String &sifra, const String &racun);
// The pickers: on the first account of the owner; true with the chosen row's account.
bool TransRacunZdrUstanoveIzbor(String &racun, const String &sifra);
bool TransRacunKomitentaIzbor(String &racun, const String &sifra);
