/*
 * Builds the category window in code and turns the typed name into a folder. The constructor
 * creates the controls, fills the list from KategorijeIzvjestaja and then connects the handlers.
 * The accept handler first checks that the path stays inside the reports folder, then that the
 * category is new, and only then touches the disk. The list gets the name last, once the folder is
 * known to exist.
 */
#include "reports/KatIzvj.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "reports/izvjestaj.h"
#include "shell/GradnjaFormi.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>

namespace {

// Whether the name stays within the reports folder: relative, no ".." level.
bool uDirektorijuIzvjestaja(const String &naziv)
{
    // One kind of separator is enough for the checks below once "/" has become "\".
    const String putanja = StringReplace(naziv, "/", "\\", rfReplaceAll);
    // Strings count from 1, so this reads the first character; the caller has already turned away
    // an empty name. Both "\x" and "C:x" are refused here.
    if (putanja[1] == u'\\' || (Length(putanja) >= 2 && putanja[2] == u':'))
        return false;
    // The added "\" closes the last level too, so Pos finds a separator on every pass and the loop
    // ends when nothing is left. "a/../b" is split into "a" and then "..", which refuses it, while
    // "a..b" is one ordinary level.
    for (String ostatak = putanja + "\\"; !ostatak.IsEmpty();) {
        const int kraj = Pos("\\", ostatak);
        if (Trim(Copy(ostatak, 1, kraj - 1)) == "..")
            return false;
        ostatak = Copy(ostatak, kraj + 1, Length(ostatak));
    }
    return true;
}

}  // namespace

TKatIzvjForm::TKatIzvjForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("KatIzvjForm");
    SetCaption("Nova kategorija izvještaja");
    SetFormStyle(fsMDIChild);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(360);
    SetClientHeight(260);

    TPanel *dugmad = NoviPanel(this, this, alBottom, 37);
    PanelDugmad = NoviPanel(this, dugmad, alNone, 0);
    PanelDugmad->SetBounds(0, 0, 200, 37);
    btnPrihvati = NovoDugmeNa(this, PanelDugmad, "btnPrihvati", "Prihvati", nullptr, 4, 6, 92);
    btnPonisti = NovoDugmeNa(this, PanelDugmad, "btnPonisti", "Poništi", nullptr, 104, 6, 92);
    // The buttons stay in the middle of their bar.
    dugmad->OnResize = [this, dugmad](TObject *) {
        PanelDugmad->SetLeft((dugmad->Width() - PanelDugmad->Width()) / 2);
    };
    // Called once by hand to centre the buttons before any resize; a bar 360 wide puts the 200
    // wide panel at 80.
    dugmad->OnResize(dugmad);
    // Above the buttons, and the first to take the keyboard, then the buttons.
    TPanel *unos = NoviPanel(this, this, alBottom, 34);
    editKategorija = new TEdit(this);
    editKategorija->SetName("editKategorija");
    editKategorija->SetParent(unos);
    editKategorija->SetBounds(8, 6, 344, 21);
    editKategorija->SetText("Nova kategorija izvještaja");
    unos->SetTabOrder(0);
    NoviPanel(this, this, alTop, 20)->SetCaption("Postojeće kategorije izvještaja");
    LB = new TListBox(this);
    LB->SetName("LB");
    LB->SetParent(this);
    LB->SetAlign(alClient);
    LB->SetHint("Postojeće kategorije izvještaja");
    LB->SetShowHint(true);
    for (const String &kategorija : KategorijeIzvjestaja())
        LB->Items()->Add(kategorija);

    btnPrihvati->OnClick = [this](TObject *s) { btnPrihvatiClick(s); };
    btnPonisti->OnClick = [this](TObject *s) { btnPonistiClick(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    SetMinTrackSize(360, 274);
    SetActiveControl(editKategorija);
}

// The focus highlight of other forms does not run here.
void TKatIzvjForm::FormActivate(TObject *) { Screen->OnActiveControlChange = nullptr; }

// The form is freed after closing, so a pointer to it must not be used afterwards.
void TKatIzvjForm::FormClose(TObject *, TCloseAction &Action) { Action = caFree; }

void TKatIzvjForm::btnPrihvatiClick(TObject *)
{
    const String naziv = editKategorija->Text();
    // An empty name closes the window like "Poništi". Since a successful creation clears the edit,
    // pressing "Prihvati" again then closes the form.
    if (naziv.IsEmpty()) {
        Close();
        return;
    }
    // Without a reports folder there is nothing to place the category under, so the name is
    // refused as well.
    if (DirektorijIzvjestaja.IsEmpty() || !uDirektorijuIzvjestaja(naziv)) {
        MessageDlg("Kategorija izvještaja mora biti u direktoriju izvještaja. Unesite neko drugo ime.", mtError,
                   {mbOK});
        return;
    }
    const String direktorij = DirektorijKategorije(naziv);
    // Names are told apart without regard to case, as the chooser finds them.
    const std::vector<String> postojece = KategorijeIzvjestaja();
    // The disk is asked as well as the category list, so a folder that the list does not show
    // still blocks the name.
    if (DirectoryExists(direktorij) ||
        std::any_of(postojece.begin(), postojece.end(), [&](const String &k) { return AnsiSameText(k, naziv); })) {
        MessageDlg("Kategorija sa tim imenom već postoji. Unesite neko drugo ime.", mtError, {mbOK});
        return;
    }
    ForceDirectories(direktorij);
    // Success is judged by the folder being there and not by the result of ForceDirectories.
    if (!DirectoryExists(direktorij)) {
        MessageDlg("Kategoriju izvještaja nije moguće kreirati.", mtError, {mbOK});
        return;
    }
    LB->Items()->Add(naziv);
    MessageDlg("Nova kategorija izvještaja je kreirana.", mtInformation, {mbOK});
    editKategorija->SetText("");
}

void TKatIzvjForm::btnPonistiClick(TObject *) { Close(); }
