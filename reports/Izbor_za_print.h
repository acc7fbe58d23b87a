#pragma once
// The print selection of the agreement forms, one window per partner country: the clerk finds a
// payer (its ID completed as typed), picks a registration or deregistration date and one holder
// of it or all of them, and the kind of form; "Štampa" binds the print query of the scope and
// kind and shows the form's report in a maximised preview, from which it is printed. The ten
// windows differ only in their description (Izbor_za_printClanice.cpp).
//
// The payer, holder and dates the window prints are its country's own, kept between two
// openings; they are the ones on screen: a payer ID that finds no payer forgets them, and
// "Štampa" is enabled only while a payer and a date (and, for one holder, the holder) are chosen.

#include "platform/core/datetime.h"
#include "platform/ui/form.h"
#include "reports/UpitiZaPrint.h"

#include <map>
#include <vector>

class TBitBtn;
class TButton;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TEdit;
class TIsticanjeFokusa;
class TOCIQuery;
class TPanel;
class TRadioGroup;
class TRepDSPipeline;
class TRepReport;
class TSpeedButton;

// What a form kind's date list and date are.
enum class TDatumVrste {
    Prijava,  // registration dates
    Odjava,   // deregistration dates
    Nista,    // a separator: it selects, binds and prints nothing
};

// A kind of form: an item of "Vrsta dokumenta".
struct TVrstaZaPrint {
    const char *Stavka;   // the radio item
    const char *Obrazac;  // shown in "Obrazac"
    TDatumVrste Datum;
    const char *Izvjestaj;         // the window's report of the form; none: nothing is printed
    int Pojedinacni = 0, Svi = 0;  // the print queries; 0: those of the date kind
    // A refresh shows the newest registration date in "Datum odjave za štampu".
    bool PrijavaUOdjavi = false;
};

// The values the window prints, shared by all windows of its country while the program runs.
struct TStanjeIzbora {
    String IzabraniObveznik;
    String IzabraniNosilac;
    TDateTime DatumPrijave = 0;
    TDateTime DatumOdjave = 0;
};

struct TOpisIzboraZaPrint {
    TClanica Clanica;
    const char *Ime;     // the form's component name
    const char *Naslov;  // the title panel's text
    const char *Caption;
    char Slovo;  // the country's letter of the insurance bases
    std::vector<TVrstaZaPrint> Vrste;
    // Fixed border, centred on the screen; otherwise sizeable at the designed position.
    bool Fiksan = true;
    // The deregistration persons list reads no deregistration number ("nvl(..., 'NN')" unnamed).
    bool OdjavaBezBroja = false;
    // Re-activating the window installs the focus colouring again.
    bool AktivacijaBoji = true;
};

// The descriptions of the ten countries.
const TOpisIzboraZaPrint &OpisIzboraZaPrint(TClanica clanica);

class TStampa_izbor : public TForm {
public:
    TStampa_izbor(TComponent *AOwner, const TOpisIzboraZaPrint &Opis);
    ~TStampa_izbor() override;

    const TOpisIzboraZaPrint &Opis() const { return opis_; }
    // The country's values: what "Štampa" binds.
    static TStanjeIzbora &Stanje(TClanica clanica);

    TPanel *Panel1;
    TButton *Button3;
    TEdit *Edit1;  // "Jed.IDbr."
    TSpeedButton *spbtnObveznik;
    TDBEdit *DBEdit2;  // "Reg. broj"
    TEdit *EdIzabraniObrazac;
    TDBEdit *DBEdit3;  // "Obveznik-naziv"
    TEdit *EDNosioc;
    TEdit *EDPrijava_datum;
    TEdit *EDOdjava_datum;
    TRadioGroup *RadioGroup2;  // "Vrsta dokumenta"
    TRadioGroup *RadioGroup1;  // "Opseg štampanja"
    TDBGrid *DBGrid1;          // dates
    TDBGrid *DBGrid2;          // persons
    TBitBtn *Button1;          // "Štampa"
    TBitBtn *Button2;          // "Izlaz"

    TOCIQuery *QueryObveznik;
    TOCIQuery *OCIQueryDatum;
    TOCIQuery *OCIQueryDatumiOdjave;
    TOCIQuery *OCIQueryOsoba;
    TOCIQuery *OCIQueryOsobaOdjava;
    TDataSource *DataSourceObveznik;
    TDataSource *DataSourceDatum;
    TDataSource *DataSourceOsoba;
    TDataSource *DSNadjiPrvogObveznika;
    TDataSource *DataSource1;
    TRepDSPipeline *repDSPipeline1;
    // The print queries by number ("OCIQuery1" ...).
    std::map<int, TOCIQuery *> UpitiZaPrint;

    // The prefix the operator typed into Edit1.
    String UkucaniTekst;
    TCloseAction AkcijaZatvaranja = caFree;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void Edit1Change(TObject *Sender);
    void Edit1KeyPress(TObject *Sender, char16_t &Key);
    void spbtnObveznikClick(TObject *Sender);
    void DBGrid1CellClick(TObject *Sender);
    void DBGrid2CellClick(TObject *Sender);
    void RadioGroup1Click(TObject *Sender);
    void RadioGroup2Click(TObject *Sender);
    void Button1Click(TObject *Sender);
    void Button2Click(TObject *Sender);

    // The payer of Edit1's text, its dates and persons.
    void OsvjeziPodatkeObveznika();
    // The persons list's current holder; "grid" (a person was clicked) chooses one holder first.
    void PreuzmiNosioca(const String &Izvor);

    // The kind chosen, none while nothing is.
    const TVrstaZaPrint *Vrsta() const;
    // The report of the kind's form, made on its first print; none when the kind prints nothing
    // or its country's form is not described.
    TRepReport *Izvjestaj(const TVrstaZaPrint &vrsta);

private:
    TStanjeIzbora &stanje() const { return Stanje(opis_.Clanica); }
    bool odjava() const;
    // Binds the date list and persons list of the kind.
    void poveziListe();
    // The persons of the date list's current date.
    void otvoriOsobe();
    void prikaziDatum(TDateTime datum, bool uOdjavi);
    void omoguciStampu();
    int upitZaPrint() const;

    const TOpisIzboraZaPrint &opis_;
    TIsticanjeFokusa *isticanje_;
    std::map<String, TRepReport *> izvjestaji_;
};

// The ten windows, each with its country's description.
#define IZBOR_ZA_PRINT(Class, Clanica)                                                                                 \
    class Class : public TStampa_izbor {                                                                               \
    public:                                                                                                            \
        explicit Class(TComponent *AOwner) : TStampa_izbor(AOwner, OpisIzboraZaPrint(Clanica)) {}                      \
    }

IZBOR_ZA_PRINT(TStampa_izborFORM, TClanica::Hrvatska);
IZBOR_ZA_PRINT(TStampa_izbor_njemFORM, TClanica::Njemacka);
IZBOR_ZA_PRINT(TStampa_izborItFORM, TClanica::Italija);
IZBOR_ZA_PRINT(TStampa_izborBeFORM, TClanica::Belgija);
IZBOR_ZA_PRINT(TStampa_izborSlFORM, TClanica::Slovenija);
IZBOR_ZA_PRINT(TStampa_IzborAuForm, TClanica::Austrija);
IZBOR_ZA_PRINT(TStampa_izborCGFORM, TClanica::CrnaGora);
IZBOR_ZA_PRINT(TStampa_izborSrFORM, TClanica::Srbija);
IZBOR_ZA_PRINT(TStampa_izborHolaFORM, TClanica::Holandija);
IZBOR_ZA_PRINT(TStampa_izborTURform, TClanica::Turska);

// The menu's openers: a new window of the country, shown modally; it frees itself when it closes.
void PrikaziIzborZaPrint();
void PrikaziIzborZaPrintN();
void PrikaziIzborZaPrintIt();
void PrikaziIzborZaPrintBE();
void PrikaziIzborZaPrintSl();
void PrikaziIzborZaPrintAU();
void PrikaziIzborZaPrintCG();
void PrikaziIzborZaPrintSB();
void PrikaziIzborZaPrintHOL();
void PrikaziIzborZaPrintTUR();
