#pragma once
// "Izvještaji": the operators' own reports by category. A category is a folder under the reports
// folder (DirektorijIzvjestaja) whose name does not begin with "."; its reports are the ".izv"
// files in it. The window runs the chosen report, opens the layout designer on it or on a new
// report (for operators with the insert right on "izvjestaji"), and opens the form that makes a
// new category. One instance, a child of the main window, freed when closed.

#include "platform/core/cursors.h"
#include "platform/ui/form.h"

#include <vector>

class TBitBtn;
class TComboBox;
class TFileListBox;
class TSpeedButton;

class TGlavnaIzvjForm : public TForm {
public:
    explicit TGlavnaIzvjForm(TComponent *AOwner);

    TComboBox *cboxKategorije;
    TFileListBox *FLB1;
    TBitBtn *btnPokreni;
    TBitBtn *btnEdit;
    TBitBtn *btnNovi;
    TSpeedButton *SpeedButton7;

    // Points the file list at the category's folder; its first report is chosen.
    void PrikaziKategoriju(const String &kategorija);

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void cboxKategorijeChange(TObject *Sender);
    void FLB1Change(TObject *Sender);
    void btnPokreniClick(TObject *Sender);
    void btnEditClick(TObject *Sender);
    void btnNoviClick(TObject *Sender);
    void SpeedButton7Click(TObject *Sender);

private:
    void izaberiIzvjestaj(const String &naziv);

    TCursor kursor_ = crDefault;
};

// The category folders, in the order the file system gives them; none without a reports folder.
std::vector<String> KategorijeIzvjestaja();
// The folder of a category (levels separated by "\" or "/").
String DirektorijKategorije(const String &kategorija);

// Finds the open chooser or creates it, selects the category (letter case ignored; the first
// one for an empty name; none, the file list staying where it was, for a name no folder has),
// shows it; true.
bool PrikaziIzvjestaje(const String &Kategorija);
