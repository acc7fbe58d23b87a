#pragma once
// What the master-data windows of health care share (institutions, doctors, commissions and the
// commissions' members): the navigator over the window's row with the picture of its state, the
// save (SnimanjeMaticnihPodataka) run for the navigator's buttons, the focus highlight that rests
// while a pick is open, the controls switched between read-only and editable with the row, a
// button that Alt+T presses, and the pieces their forms are built of: labelled edits, codes with
// their pick button and name box. Each window adds its fields and its own handlers.

#include "healthcare/SnimanjeMaticnihPodataka.h"
#include "platform/core/variant.h"
#include "platform/ui/form.h"
#include "shell/DBFje.h"

#include <functional>
#include <initializer_list>

class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDataSet;
class TDataSource;
class TEdit;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TOCIQuery;
class TPanel;
class TSpeedButton;

class TMaticniProzor : public TForm {
public:
    // `izvor` names the row's data source (which starts no edit when typed into).
    TMaticniProzor(TComponent *AOwner, TDataSet *slog, const char *izvor);
    ~TMaticniProzor() override;

    TDataSource *Izvor;
    TFSDBNavigator *DBNavigator;
    TImage *ImageStanje;
    TPanel *PodaciPanel;

    TDataSet *Slog() const { return slog_; }

    virtual void FormCreate(TObject *Sender) = 0;
    virtual void FormClose(TObject *Sender, TCloseAction &Action);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void DBNavigatorBeforeAction(TObject *Sender, TNavigateBtn Button);

protected:
    // The row's data set opened afresh when the session is connected, and the navigator's
    // buttons by the operator's rights on the table.
    void OtvoriSlog(const String &tabelaPrava);
    // The state's picture, and every control bound to the row editable or read-only with it.
    void PrebaciUredjivanje();
    // The focus highlight follows what the state change made of the controls.
    void OsvjeziIsticanje();
    // The name lookups' mode: 1 while browsing (inactive codes are named), 0 while editing.
    int ModNaziva() const { return uUnosu(Slog()) ? 0 : 1; }
    // Runs a pick (or a dialog) with the focus highlight resting meanwhile; its result.
    bool Izbor(const std::function<bool()> &izbor);
    // The lookup's column for the values, into the name box (empty when nothing is found).
    static void PrikaziNaziv(TEdit *naziv, TOCIQuery *lookup, std::initializer_list<Variant> vrijednosti,
                             const char *kolona);

    // A label in the labels' column and the row's field at that place.
    TDBEdit *Polje(TWinControl *parent, const char *labela, const char *ime, const char *kolona, int top, int width);
    // A code with its pick button right of it, sharing its Tag (F9 in the code presses it).
    TDBEdit *Sifra(TWinControl *parent, const char *labela, const char *ime, const char *kolona, int top, int width,
                   int tag, const char *hint, TSpeedButton *&dugme);
    // The row's active ("1") or inactive ("0") status, a check box at the top line.
    TDBCheckBox *Status(TWinControl *parent, const char *naslov, const char *kolona, int left);
    // A grey box that only shows, and one right of a pick button to its parent's right margin.
    TEdit *Prikaz(TWinControl *parent, int left, int top, int width);
    TEdit *NazivDesno(TSpeedButton *dugme);
    // The rows another window keeps for this row (accounts, memberships) in a drop-down bound to
    // no column, with the button that opens that window (sharing the list's Tag; Alt+T too).
    TDBLookupComboBox *Popis(TWinControl *parent, const char *labela, const char *ime, TDataSource *izvor,
                             const char *kljuc, const char *lista, int top, int tag, const char *hint,
                             TSpeedButton *&dugme);
    // The drop-down's query read afresh for the value, its first row shown.
    static void PrikaziPrvi(TDBLookupComboBox *popis, TOCIQuery *upit, const String &vrijednost);
    // A grey grid that only shows the source's rows, filling the parent: its columns' fields,
    // titles and widths.
    struct TKolona {
        const char *Polje;
        const char *Naslov;
        int Sirina;
    };
    TDBGrid *Tabela(TWinControl *parent, TDataSource *izvor, std::initializer_list<TKolona> kolone);

    // Where the input column starts.
    int LijeviRub = 136;
    TOpisSnimanja Snimanje;
    // Pressed by Alt+T while it shows and is enabled.
    TSpeedButton *DugmeAltT = nullptr;

private:
    TDataSet *slog_;
    TIsticanjeFokusa *isticanje_;
};
