#pragma once
// The pick dialogs over a data module's list (organisational units, health institutions,
// doctors' commissions, doctors): one window with the list in a read-only grid, a navigator,
// the list's record counter, optionally a check box that widens or narrows the list, and a
// filter bar that narrows it on the client by one chosen column. The members differ in their
// description and in small handlers of their own; each pick routine positions the list on the
// caller's code, shows the window modally and frees it.

#include "platform/db/dbcommon.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "shell/DBFje.h"
#include "shell/ZajednickeFje.h"

#include <functional>
#include <vector>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TDataSource;
class TDBGrid;
class TDBText;
class TEdit;
class TFSDBNavigator;
class TIsticanjeFokusa;
class TLabel;
class TOCIQuery;
class TPanel;
class TSpeedButton;

struct TKolonaPregleda {
    const char *Polje;
    const char *Naslov;
    int Sirina;
};

enum TIsticanjePolja {
    ipBez,        // the window highlights nothing
    ipObicno,     // read-only boxes in the read-only colours
    ipKaoZaUnos,  // every box in the colours for typing
};

struct TOpisPregleda {
    const char *Ime;
    const char *Naslov;
    TOCIQuery *(*Lista)();
    TOCIQuery *(*Brojac)();
    // SYSDATUM and KORISNIK, the last two, are not offered to the filter.
    std::vector<TKolonaPregleda> Kolone;
    const char *NaslovBrojaca;
    // No check box when empty.
    const char *NaslovKvacice;
    const char *HintKvacice;
    int Sirina, Visina;
    int MinSirina, MinVisina;
    TPosition Pozicija;
    TFormBorderStyle Okvir;
    // Tab and Shift+Tab in the grid move to the next or previous control.
    bool TabIzTabele;
    // While the window is active, the focused box with a Tag below 90 is highlighted.
    TIsticanjePolja Isticanje;
    // Showing focuses the field list; the list's data source follows the window's activation.
    bool FokusNaPoljeIzvorDokJeAktivan;
    // The unit of the trace lines written on creation and closing; none when empty.
    const char *JedinicaLoga;
};

class TPregledZaIzborForm : public TForm {
public:
    TPregledZaIzborForm(TComponent *AOwner, const TOpisPregleda &opis);

    TDataSource *DSPregled;
    TDataSource *DSBrojSlogova;
    TPanel *FilterPanel;
    TLabel *lblPolje;
    TComboBox *cmboPolje;
    TLabel *lblVrijednost;
    TEdit *editVrijednost;
    TSpeedButton *spbtnFilter;
    TSpeedButton *spbtnDatum;
    TDBGrid *DBGrid1;
    TPanel *NavigatorPanel;
    TFSDBNavigator *DBNavigator1;
    TCheckBox *CheckBox1 = nullptr;
    TPanel *BrojSlogovaPanel;
    TLabel *BrojSlogovaNaslov;
    TDBText *BrojSlogovaLbl;
    TPanel *OKCancelPanel;
    TPanel *LeteciPanel;
    TBitBtn *btnOK;
    TBitBtn *btnCancel;

    const TOpisPregleda &Opis() const { return opis_; }
    TDataSet *Lista() const;

    virtual void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    virtual void FormClose(TObject *Sender, TCloseAction &Action);
    void FormResize(TObject *Sender);
    void DBGrid1DblClick(TObject *Sender);
    void DBGrid1KeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void cmboPoljeChange(TObject *Sender);
    void editVrijednostChange(TObject *Sender);
    void spbtnFilterClick(TObject *Sender);
    void spbtnDatumClick(TObject *Sender);
    void PromjenaFiltera();
    // Widens or narrows the list, each member with a check box its own way.
    virtual void CheckBox1Click(TObject *) {}

private:
    void gradiFilter();
    void gradiDno();
    void gradiTabelu();
    // Installs or removes the focus highlight, when the window has one.
    void istici(bool ukljuci);
    void zapisiULog(const char *procedure, const char *event);

    const TOpisPregleda &opis_;
    TIsticanjeFokusa *isticanje_ = nullptr;
    // The field behind each entry of cmboPolje, and the data type of the chosen one.
    std::vector<String> poljaFiltera_;
    TFieldType tipPolja_ = ftUnknown;
};

namespace pregled {

// Runs the step on the list, then on its counter: the two take the same restrictions.
void uListuIBrojac(const TOpisPregleda &opis, const std::function<void(TOCIQuery *upit)> &step);

// The steps of a pick once its window exists: the member's preparation opens the list, the
// list goes to the first row whose key begins with `sifra` (case ignored), the window is shown
// modally, and on OK with a row `prihvati` copies it and says whether it may be returned.
bool izaberi(TPregledZaIzborForm *forma, const std::function<void()> &pripremi, const char *kljuc,
             const String &sifra, const std::function<bool(TDataSet *red)> &prihvati);

// A pick on the open window of class T, or on a new one; whatever happens, the window's data
// sets are closed and the window is freed.
template <typename T>
bool izaberi(T *&forma, const std::function<void(T *)> &pripremi, const char *kljuc, const String &sifra,
             const std::function<bool(TDataSet *red)> &prihvati)
{
    T *dialog = NadjiFormu<T>();
    if (!dialog)
        dialog = CreateComponent(forma, Application);
    struct Zatvori {
        T *dialog;
        T *&forma;
        ~Zatvori()
        {
            ZatvoriDataSetove(dialog);
            delete dialog;
            forma = nullptr;
        }
    } zatvori{dialog, forma};
    return izaberi(
        dialog, [&] { pripremi(dialog); }, kljuc, sifra, prihvati);
}

}  // namespace pregled
