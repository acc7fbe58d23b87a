#pragma once
// What every modal pick window shares: the rows in a read-only grid, a navigator below it and
// the OK/Cancel pair kept centred at the bottom (or "Izlaz" over it, in a window the menu opens
// too). A double click accepts the row; Tab can leave the grid; while the window is active the
// focused box is highlighted; creation and closing may be traced in the log. The members add
// how they fill the grid: a list narrowed by the field filter bar (TPregledZaIzborForm,
// TPregledSFilteromForm) or a search over typed boxes (TPretragaZaIzborForm).

#include "platform/core/ansistring.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "shell/DBFje.h"
#include "shell/ZajednickeFje.h"

#include <functional>
#include <vector>

class TBitBtn;
class TDataSet;
class TDataSource;
class TDBGrid;
class TFSDBNavigator;
class TIsticanjeFokusa;
class TPanel;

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

struct TOpisIzbora {
    const char *Ime;
    const char *Naslov;
    std::vector<TKolonaPregleda> Kolone;
    int Sirina, Visina;
    int MinSirina, MinVisina;
    TPosition Pozicija = poScreenCenter;
    TFormBorderStyle Okvir = bsSizeable;
    // Tab and Shift+Tab in the grid move to the next or previous control.
    bool TabIzTabele = false;
    // While the window is active, the focused box with a Tag below 90 is highlighted.
    TIsticanjePolja Isticanje = ipBez;
    // The unit of the trace lines written on creation and closing; none when empty.
    const char *JedinicaLoga = "";
    // The trace lines themselves where a window words them otherwise than "Forma <class> je
    // kreirana." and "... je zatvorena.".
    const char *Kreirana = nullptr;
    const char *Zatvorena = nullptr;
    // "Izlaz" on Panel1 over "Prihvati" and "Poništi": the window is also opened from the menu,
    // and a pick hides the panel.
    bool Izlaz = false;
    // Closing frees a window that is not shown modally; otherwise closing hides it, and a pick
    // frees it.
    bool OslobodiPriZatvaranju = false;
    // A double click in the grid is "Prihvati".
    bool DvoklikPrihvata = true;
    // The hints of "Prihvati" and "Poništi".
    const char *HintPrihvati = "Prihvati izabrani podatak";
    const char *HintPonisti = "Odustani od izbora podatka";
};

class TIzborForm : public TForm {
public:
    TIzborForm(TComponent *AOwner, const TOpisIzbora &opis);

    TDBGrid *DBGrid1;
    TPanel *NavigatorPanel;
    TFSDBNavigator *DBNavigator1;
    TPanel *OKCancelPanel;
    TPanel *LeteciPanel;
    TBitBtn *btnOK;
    TBitBtn *btnCancel;
    TPanel *Panel1 = nullptr;
    TBitBtn *Button1 = nullptr;  // "Izlaz"

    const TOpisIzbora &OpisIzbora() const { return opis_; }
    // The grid and the navigator show the data set of `izvor`.
    void Prikazi(TDataSource *izvor);
    // The data set the grid shows; null before the member attached one.
    TDataSet *Prikazano() const;
    // The data set whose current row "Prihvati" takes; null when the grid shows no row.
    virtual TDataSet *Izabrano() const;
    // "Prihvati" and "Poništi" in place of "Izlaz".
    void SakrijIzlaz();

    virtual void FormCreate(TObject *Sender);
    virtual void FormShow(TObject *Sender);
    virtual void FormActivate(TObject *Sender);
    virtual void FormDeactivate(TObject *Sender);
    virtual void FormClose(TObject *Sender, TCloseAction &Action);
    void FormResize(TObject *Sender);
    void DBGrid1DblClick(TObject *Sender);
    void DBGrid1KeyDown(TObject *Sender, WORD &Key, TShiftState Shift);

protected:
    // Installs or removes the focus highlight, when the window has one.
    void istici(bool ukljuci);

private:
    void gradiDno();
    void gradiTabelu();
    void zapisiULog(const char *procedure, const char *event, const char *tekst);

    const TOpisIzbora &opis_;
    TIsticanjeFokusa *isticanje_ = nullptr;
};

namespace pregled {

// The steps of a pick once its window exists: "Izlaz" gives way to "Prihvati" and "Poništi", the
// member's preparation fills the grid, the grid's rows go to the first one whose key begins with
// `sifra` (case ignored; nothing when empty), the window is shown modally, and on OK with a row
// `prihvati` copies it and says whether it may be returned.
bool izaberi(TIzborForm *forma, const std::function<void()> &pripremi, const char *kljuc, const String &sifra,
             const std::function<bool(TDataSet *red)> &prihvati);

// A pick on the hidden window of class T (one the menu opened and the operator closed), or on
// a new one: a window the operator has on screen is left to him. Whatever happens, the window's
// data sets are closed and the window is freed.
template <typename T>
bool izaberi(T *&forma, const std::function<void(T *)> &pripremi, const char *kljuc, const String &sifra,
             const std::function<bool(TDataSet *red)> &prihvati)
{
    T *dialog = NadjiFormu<T>();
    if (!dialog || dialog->Visible())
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
