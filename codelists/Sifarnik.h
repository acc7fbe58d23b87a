#pragma once
// The code-list window: one class for every plain code list. It opens in MAINTAIN (an MDI child
// that edits the table as far as the operator's rights allow) or in PICK (a modal dialog that
// returns a row).
//
// A list is written in two parts, each in the list's own unit:
//  - its description, TOpisSifarnika: table, captions, fields in their order, checks. Data only.
//  - its window class, derived from TSifarnikForm, with the list's global, its mode flag and its
//    two operations, which call AzuriranjeSifarnika and IzborSifarnika.
// The window runs one fixed flow. Where a list behaves in its own way, its class overrides the
// hook below that covers the difference, and nothing else; each hook's default is what the
// family does. A list whose editing hides the grid but keeps the record counter in sight:
//     TControl *SkrivenoPriUredjivanju() override { return DBGrid1; }
// Hooks run once the window exists, never while it is built: what a list shows differently
// from its creation on is description, or a line of its constructor after the family's.

#include "codelists/DMNomenklature.h"
#include "codelists/NivoiSifarnika.h"
#include "codelists/Pretrazivanje.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TBevel;
class TBitBtn;
class TColumn;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBText;
class TDataSet;
class TDataSource;
class TImage;
class TLabel;
class TPanel;
class TRadioButton;
class TSpeedButton;

// What a field is to the window: the code (read-only once the row exists), the Bosnian name
// (focused when a row is edited), the Croatian name (hidden with the Bosnian one in PICK by the
// operator's language) or another field.
enum TUlogaPolja { upDodatno, upSifra, upNazivBosanski, upNazivHrvatski };
// How a field shows: an edit in the input panel, a check box there, a grid column only, or an
// edit without a grid column.
enum TVrstaKontrole { vkUnos, vkKvacica, vkSamoTabela, vkSamoUnos };

// One field of a list: its edit (or check box) in the input panel and its grid column.
struct TPoljeSifarnika {
    TUlogaPolja Uloga = upDodatno;
    String Polje;
    String ImeKontrole;  // the component's name
    String Labela;
    String NaslovKolone;
    String Poruka;  // the check's message when the edit is empty; empty: not checked
    int MaxDuzina = 0;
    TVrstaKontrole Vrsta = vkUnos;
    // A longer text is refused with PorukaPredugo (0: any length).
    int NajvecaDuzinaTeksta = 0;
    String PorukaPredugo;
    // The value a new row starts with; empty: none.
    String NaUnosu;
    // Its place in an input panel laid out in rows: the row (from 0), where its label starts,
    // the label's width and the control's. Red -1: one field a line, the labels in one column;
    // Sirina there 0: a short edit for at most 10 characters, else a long one.
    int Red = -1;
    int Lijevo = 8;
    int SirinaLabele = 0;
    int Sirina = 0;
};

struct TOpisSifarnika {
    String Naslov;
    String Tabela;
    String StatusPolje;  // empty: the rows have no status and are all active
    TOCIQuery *TDMNomenkl::*Upit = nullptr;
    TOCIQuery *TDMNomenkl::*Brojac = nullptr;
    String TabelaPrava;  // the table whose rights decide the navigator's buttons
    int MinSirina = 550;
    int MinVisina = 356;
    // In the order of the input panel and of the grid's columns: the code, one or two names and
    // the other fields.
    std::vector<TPoljeSifarnika> Polja;
    // The counter's texts; empty: built from the table and the status column.
    String BrojacAktivni;
    String BrojacSvi;
    String NaslovDatuma = "Ažurirano";  // of the grid's last column, the row's date
    // Refresh discards a pending edit before re-reading.
    bool OsvjeziOdbacuje = true;
    // PICK makes the edits read-only instead of disabling them.
    bool IzborSamoCitanje = false;
    // Insert makes "Slog aktivan" read-only: a new row is always active.
    bool NoviSlogUvijekAktivan = true;
    // Every state change ends with the focus highlighting.
    bool StanjeIstice = true;
    // The field filter beside "Aktivni podaci" / "Svi podaci", if any.
    TVrstaPretrage Pretraga = vpBezPretrage;
    // The contains variant offers the row's date too unless told not to (the prefix variant
    // never does).
    bool PretragaBezDatuma = false;
    // What the field list shows while no field is chosen.
    String TekstIzboraPolja = "- Izaberi polje -";
    // Typing into a browsed row's controls starts an edit; off, only the navigator does.
    bool AutoEdit = true;
    // PICK lists the rows by this SQL, which the list's query keeps from then on, so a later
    // MAINTAIN shows that order too; empty: the data module's SQL.
    String UpitIzbora;
    // PICK tells the operator why an inactive row can not be chosen; empty: it says nothing.
    String PorukaNeaktivan;
    // The check also runs whenever the data source writes the controls into the row, so no
    // post gets past it (a navigator move of an edited row included).
    bool ProvjeraPriUpisu = false;
    // The level boxes above the grid of a hierarchical list, if any.
    TOpisNivoa Nivoi;
    // Tab in the grid moves the focus on (Shift+Tab back) instead of through the grid.
    bool TabIzTabele = false;
    // Closing also sets the screen cursor back to the default.
    bool KursorPriZatvaranju = false;

    // The field with that part; null when the list has none.
    const TPoljeSifarnika *PoljeUloge(TUlogaPolja uloga) const;
};

class TSifarnikForm : public TForm {
public:
    // modIzbora: the list unit's mode flag, 1 while open for PICK, 0 after MAINTAIN.
    TSifarnikForm(TComponent *AOwner, const TOpisSifarnika &opis, int &modIzbora);
    ~TSifarnikForm() override;

    const TOpisSifarnika &Opis() const { return opis_; }
    TDataSet *Upit() const;
    TDataSet *Brojac() const;

    TPanel *KomandePanel;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TPanel *PrikazPanel;
    TRadioButton *RadioButton1;
    TRadioButton *RadioButton2;
    TPanel *UnosPanel;
    TBevel *OkvirAktivan;
    TDBEdit *SifraEdBox = nullptr;
    TDBEdit *NazivBosanskiEdBox = nullptr;
    TDBEdit *NAzivHrvatskiEdBox = nullptr;  // none in a list with one name
    TDBCheckBox *DBCheckSlogAktivan;
    TPanel *TabelaPanel;
    TDBGrid *DBGrid1;
    TLabel *BrojSlogovaNaslov;
    TDBText *BrojSlogovaLbl;
    TPanel *OKCancelPanel;
    TPanel *LeteciPanel;
    TBitBtn *btnOK;
    TBitBtn *btnCancel;
    TPanel *PanelIzlaz;
    TBitBtn *ButtonIzlaz;
    TDataSource *DataSource1;
    TDataSource *DataSource3;
    std::unique_ptr<TPretrazivanje> Pretrazivanje;  // none in a list without a field filter
    std::unique_ptr<TNivoiSifarnika> Nivoi;         // none in a list without levels

    TCloseAction AkcijaZatvaranja = caFree;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    void FormResize(TObject *Sender);
    void DataSource1StateChange(TObject *Sender);
    void DataSource1UpdateData(TObject *Sender);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    bool provjera();
    void RadioButton1Click(TObject *Sender);
    void RadioButton2Click(TObject *Sender);
    void DBGrid1DblClick(TObject *Sender);
    void btnCancelClick(TObject *Sender);
    void ButtonIzlazClick(TObject *Sender);
    void DoActiveControl(TObject *Sender);
    void GridKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);

    // Open for PICK (rather than for maintenance).
    bool UIzboru() const { return modIzbora_ == 1; }
    // Runs a dialog of the window (a pick, the calendar) with the focus highlighting resting
    // meanwhile.
    void BezIsticanja(const std::function<void()> &korak);

    // The steps of the two openings after the window was created.
    void PripremiIzbor();
    void PripremiAzuriranje();

    // Before a MAINTAIN or a PICK window is made: the list's table and its counter are read
    // afresh (PICK in its own order, if any). Static, since no window exists yet; a list hides
    // them with its own.
    static void OtvoriZaAzuriranje(const TOpisSifarnika &opis);
    static void OtvoriZaIzbor(const TOpisSifarnika &opis);

protected:
    // Showing the window installs the focus highlighting (activating it always does).
    virtual void IsticanjePriPrikazu();
    // PICK opens on the "Aktivni podaci" view.
    virtual void PrikazZaIzbor();
    // Editing or inserting a row hides the whole table panel, record counter included.
    virtual TControl *SkrivenoPriUredjivanju();
    // Browsing makes the input controls read-only.
    virtual void UnosPriPregledu();
    // Editing a row focuses the Bosnian name.
    virtual TDBEdit *FokusPriIzmjeni() { return NazivBosanskiEdBox; }
    // The message for a code that is taken already.
    virtual String PorukaDuplikata() const;
    // The list's own checks, after the family's have passed; false abandons the post.
    virtual bool ProvjeraListe() { return true; }
    // A code that is not empty is a valid one; false refuses it with the code's own message.
    virtual bool SifraIspravna(const String &) const { return true; }
    // The mode's settings need nothing beyond the family's; runs before the window shows.
    virtual void PriOtvaranju() {}
    // A state change of the list needs nothing beyond the family's; runs before the highlighting.
    virtual void PriPromjeniStanja(TDataSetState) {}

    // The input panel's edit of the field (by its column); null when it has none.
    TDBEdit *EdBoxPolja(const String &polje) const;

    // A code that names a row of another list: the "..." button beside its edit (sharing the
    // edit's Tag, so it is enabled with the edit and F9 in the edit clicks it) and the grey,
    // read-only name right of the button (or of another display), shown from a lookup's field.
    TSpeedButton *NovoDugmeIzbora(TDBEdit *sifra, int tag, const String &ime, const String &hint);
    TDBEdit *NoviPrikazNaziva(TControl *lijevo, TDataSource *izvor, const String &ime, const String &polje, int sirina);
    // The lookup read afresh for the code (its first parameter, as text); its errors are not
    // caught.
    static void OsvjeziNaziv(TOCIQuery *lookup, const String &sifra);
    // The pick of another list for the code field, while the row is inserted or edited: on a
    // choice its code goes into the field. The focus highlighting rests while the pick is open.
    void VezaniIzbor(const String &polje, const std::function<bool(String &sifra)> &izbor);
    // The step (a pick or a dialog that fills the row) runs only while the row is inserted or
    // edited, the focus highlighting resting meanwhile.
    void ZaUredjivaniRed(const std::function<void()> &korak);

private:
    // An edit of the input panel with the field it shows.
    struct TUnos {
        TDBEdit *EdBox;
        const TPoljeSifarnika *Polje;
    };

    void novoPolje(const TPoljeSifarnika &polje, int &top);
    TColumn *kolonaPolja(const String &polje) const;
    void rasporediNazive();
    // Shows the active rows or all rows, with the counter to match.
    void prikazi(bool aktivni);
    // The end of either opening: the list's own settings, then the levels from the top.
    void pripremiPrikaz();

    const TOpisSifarnika &opis_;
    std::vector<TUnos> unosi_;  // in the panel's order
    int &modIzbora_;
    TWinControl *istaknuta_ = nullptr;
    TColor sacuvanaBoja_ = clWindow;
    TColor sacuvanaBojaSlova_ = clWindowText;
};

using TKopirajRed = std::function<void(TDataSet *red)>;

namespace sifarnik {
bool sesijaPovezana();
void ponovoOtvori(const TOpisSifarnika &opis, bool brojac);
bool izbor(TSifarnikForm *forma, const TKopirajRed &kopiraj);
template <typename T>
void napravi(T *&forma)
{
    if (Localisation)
        Localisation->CreateLocalisedForm(forma);
    else
        CreateComponent(forma, Application);
}
}  // namespace sifarnik

// The maintain operation of a list: false, showing nothing, when a window of the list is open
// or the session is not connected.
template <typename T>
bool AzuriranjeSifarnika(T *&forma)
{
    if (NadjiFormu<T>() || !sifarnik::sesijaPovezana())
        return false;
    T::OtvoriZaAzuriranje(T::OpisListe());
    sifarnik::napravi(forma);
    forma->PripremiAzuriranje();
    return true;
}

// The pick operation of a list: true when an active row was accepted; `kopiraj` then copies
// it into the caller's parameters.
template <typename T>
bool IzborSifarnika(T *&forma, const TKopirajRed &kopiraj)
{
    if (NadjiFormu<T>()) {
        MessageDlg("Morate prethodno zatvoriti traženi šifarnik, koji je otvoren za ažuriranje !", mtWarning, {mbOK});
        return false;
    }
    T::OtvoriZaIzbor(T::OpisListe());
    sifarnik::napravi(forma);
    const bool izabran = sifarnik::izbor(forma, kopiraj);
    forma = nullptr;
    return izabran;
}
