#pragma once
// What the windows of the chart of accounts share. The account and pairing windows are child
// windows of the main window that also open as modal pickers: the platform's plain navigator
// above, the rows in a grid, and at the bottom the fixed record caption, three buttons without
// an action and "Prihvati"/"Poništi" in the middle. The pairing and the scheme windows draw a
// new row's key from a sequence and commit as they save.

#include "platform/core/ansistring.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "shell/Localise.h"

#include <functional>
#include <memory>

class TBitBtn;
class TDataSet;
class TDataSource;
class TDBGrid;
class TDBLookupComboBox;
class TDBNavigator;
class TOCISequence;
class TPanel;
class TWinControl;

class TKontniPlanForm : public TForm {
public:
    // `poljeIzbora`: the column a pick hands back.
    TKontniPlanForm(TComponent *AOwner, const char *ime, const String &naslov, int sirina, int visina,
                    const char *poljeIzbora);

    TDataSource *DSRedovi;
    TPanel *UnosPanel, *DnoPanel;
    TDBNavigator *DBNavigator1;
    TDBGrid *DBGrid1;
    TBitBtn *btnExport, *btnImport, *btnIzvjestaji, *btnPrihvati, *btnPonisti;

    TDataSet *Redovi() const;
    // Turns the new window into a normal, hidden form for ShowModal.
    void PostaviIzbor();
    bool UIzboru() const { return FormStyle() != fsMDIChild; }
    // The current row's value of the picked column; false when the list has no row.
    bool Izabrano(String &vrijednost) const;

protected:
    // A grid column of the field; none makes an empty column.
    void NovaKolona(const char *polje, const String &naslov, int sirina);

private:
    void btnPrihvatiClick(TObject *Sender);

    const char *poljeIzbora_;
};

// Shows a new window of the class as a modal dialog, set up by `pripremi`; on "Prihvati" with a
// row under it, `vrijednost` gets the row's value, otherwise it keeps its own.
template <typename T>
void IzborKontnogPlana(String &vrijednost, const std::function<void(T *)> &pripremi = {})
{
    T *forma = nullptr;
    if (Localisation)
        Localisation->CreateLocalisedForm(forma);
    else
        CreateComponent(forma, Application);
    const std::unique_ptr<T> vlasnik(forma);
    forma->PostaviIzbor();
    if (pripremi)
        pripremi(forma);
    if (forma->ShowModal() == mrOk)
        forma->Izabrano(vrijednost);
}

// Names a window that may be open many times: the name, else the first free "name_N", as the
// platform's reader names a second instance of a form.
void ImenujProzor(TForm *forma, const String &ime);
// The platform's plain navigator of the rows, in a panel at the top.
TDBNavigator *NoviNavigator(TComponent *owner, TWinControl *parent, TDataSource *redovi);
// "Vrsta dokumenta": the row's kind chosen by its name from the list `vrste`.
TDBLookupComboBox *NovaVrstaDokumenta(TComponent *owner, TWinControl *parent, TDataSource *redovi, TDataSource *vrste);

// The pairing's and the scheme's start: with a session, the rows and the kind list open; both
// data sources are enabled.
void OtvoriSaVrstama(TDataSource *redovi, TDataSource *vrste);

// After the navigator's own action of one of `dugmad`: the change is committed at once. The
// session keeps a transaction open from its connection on, so a row saved or deleted with no
// commit of its own would stay unseen by every other workstation until some later commit.
void PotvrdiNakon(TNavigateBtn Button, TButtonSet dugmad);

// The navigator of the pairing and the scheme windows, before a button: from the grid the focus
// first moves to `fokus`. Post of a new row gives it the sequence's next key, marks the key used,
// saves, commits and stops the navigator's own post; post of an edited row commits what is
// pending before the navigator saves the row, which the automatic commit then commits.
// Every other button keeps its own action.
void PrijeAkcijeSKljucem(TNavigateBtn Button, TDataSet *redovi, TOCISequence *sekvenca, const char *kljuc,
                         TDBGrid *tabela, TWinControl *fokus);
