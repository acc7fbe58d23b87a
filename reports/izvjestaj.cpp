/*
 * Lets the operator pick a category and a report in it, then passes the report's file name to the
 * runner or the designer. PrikaziIzvjestaje finds or creates the window; the constructor builds
 * the controls and connects the events, and FormCreate fills the categories and applies the insert
 * right. A change of category goes through PrikaziKategoriju to izaberiIzvjestaj, which settles
 * the current report and has FLB1Change enable the buttons to match. The selection in the file
 * list is the state that the run and edit actions depend on.
 */
#include "reports/izvjestaj.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "reports/KatIzvj.h"
#include "reports/LayoutDizajn.h"
#include "reports/stampanje.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

namespace {

const char *const Jedinica = "izvjestaj";

}  // namespace

std::vector<String> KategorijeIzvjestaja()
{
    std::vector<String> kategorije;
    // With an empty setting the pattern below would become "\*" and list the root of the current
    // drive.
    if (DirektorijIzvjestaja.IsEmpty())
        return kategorije;
    TSearchRec rec;
    // FindFirst and FindNext return 0 while there is an entry. faAnyFile brings plain files too,
    // hence the test for a directory. Strings count from 1, so Name[1] is the first character,
    // read only once the name is known not to be empty; the test on it also drops "." and "..".
    for (int r = FindFirst(DirektorijIzvjestaja + "\\*", faAnyFile, rec); r == 0; r = FindNext(rec))
        if ((rec.Attr & faDirectory) && !rec.Name.IsEmpty() && rec.Name[1] != u'.')
            kategorije.push_back(rec.Name);
    FindClose(rec);
    return kategorije;
}

String DirektorijKategorije(const String &kategorija) { return DirektorijIzvjestaja + "\\" + kategorija; }

TGlavnaIzvjForm::TGlavnaIzvjForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("GlavnaIzvjForm");
    SetCaption("Izvještaji");
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(500);
    SetClientHeight(300);
    // The form gets keys before the focused control does; without this FormKeyDown would not see
    // Enter in the list or Alt+T.
    KeyPreview = true;

    TPanel *vrh = NoviPanel(this, this, alTop, 36);
    cboxKategorije = new TComboBox(this);
    cboxKategorije->SetName("cboxKategorije");
    cboxKategorije->SetParent(vrh);
    cboxKategorije->SetBounds(8, 8, 400, 21);
    cboxKategorije->SetStyle(csDropDownList);
    cboxKategorije->SetHint("Kategorije izvještaja");
    cboxKategorije->SetShowHint(true);
    SpeedButton7 = NovoBrzoDugme(this, vrh, "SpeedButton7", "+", "Nova kategorija izvještaja", 414, 7, 23, 23);

    // After the categories in the tab order.
    FLB1 = new TFileListBox(this);
    FLB1->SetName("FLB1");
    FLB1->SetParent(this);
    FLB1->SetAlign(alClient);
    FLB1->SetMask("*.izv");
    FLB1->SetHint("Izvještaji");
    FLB1->SetShowHint(true);
    TPanel *dno = NoviPanel(this, this, alBottom, 37);
    btnPokreni = NovoDugmeNa(this, dno, "btnPokreni", "&Pokreni izvještaj", nullptr, 8, 6, 130);
    btnEdit = NovoDugmeNa(this, dno, "btnEdit", "Promjeni &izgled", nullptr, 146, 6, 130);
    btnNovi = NovoDugmeNa(this, dno, "btnNovi", "&Novi izvještaj", nullptr, 284, 6, 130);

    cboxKategorije->OnChange = [this](TObject *s) { cboxKategorijeChange(s); };
    // A file is chosen when it is selected, by the mouse or the keys.
    FLB1->OnChange = [this](TObject *s) { FLB1Change(s); };
    FLB1->OnClick = [this](TObject *s) { FLB1Change(s); };
    FLB1->OnDblClick = [this](TObject *s) { btnPokreniClick(s); };
    btnPokreni->OnClick = [this](TObject *s) { btnPokreniClick(s); };
    btnEdit->OnClick = [this](TObject *s) { btnEditClick(s); };
    btnNovi->OnClick = [this](TObject *s) { btnNoviClick(s); };
    SpeedButton7->OnClick = [this](TObject *s) { SpeedButton7Click(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

void TGlavnaIzvjForm::PrikaziKategoriju(const String &kategorija)
{
    FLB1->SetDirectory(MapPath(DirektorijKategorije(kategorija)));
    // An empty name asks for the first report, and the folder must be set before it because the
    // choice is made from the items now listed.
    izaberiIzvjestaj(String());
}

// The report of that name stays chosen, else the first one is: Enter and the buttons act on the
// report the list shows as current.
void TGlavnaIzvjForm::izaberiIzvjestaj(const String &naziv)
{
    // In a list of three, a name found at index 2 gives 2, and a name no longer there gives -1 and
    // so falls back to 0. An empty list gives -1, which means no report.
    const int i = naziv.IsEmpty() ? -1 : FLB1->Items()->IndexOf(naziv);
    FLB1->SetItemIndex(i >= 0 ? i : FLB1->Items()->Count() > 0 ? 0 : -1);
    // Called directly, so the buttons match the new selection whether or not setting the index
    // raises an event.
    FLB1Change(FLB1);
}

void TGlavnaIzvjForm::FormCreate(TObject *)
{
    SetMinTrackSize(486, 278);
    for (const String &kategorija : KategorijeIzvjestaja())
        cboxKategorije->Items()->Add(kategorija);
    if (cboxKategorije->Items()->Count() > 0) {
        cboxKategorije->SetItemIndex(0);
        PrikaziKategoriju(cboxKategorije->Items()->Strings(0));
    }
    // Without categories PrikaziKategoriju has not run, and this call is what disables the run and
    // edit buttons.
    FLB1Change(FLB1);
    // The rights start as false, and only the insert right is used, for the button that makes a
    // new report.
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, "izvjestaji", unos, izmjena, brisanje);
    btnNovi->SetEnabled(unos);
    ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TGlavnaIzvjForm je kreirana.");
}

void TGlavnaIzvjForm::FormShow(TObject *)
{
    // Kept for FormClose, which puts the same cursor back.
    kursor_ = Screen->Cursor();
    Screen->SetCursor(crDefault);
}

void TGlavnaIzvjForm::FormActivate(TObject *)
{
    // The focus highlight of other forms does not run here.
    Screen->OnActiveControlChange = nullptr;
    // Reports the designer saved meanwhile appear.
    const String izabran = FLB1->ItemIndex() >= 0 ? FLB1->Items()->Strings(FLB1->ItemIndex()) : String();
    // Rereading the folder can shift the positions, so the selection is carried over by name: a
    // report at index 0 is found again at 1 if a new file is listed before it.
    FLB1->Update();
    izaberiIzvjestaj(izabran);
}

void TGlavnaIzvjForm::FormClose(TObject *, TCloseAction &Action)
{
    Screen->SetCursor(kursor_);
    ZatvoriDataSetove(this);
    ZapisiPodatkeULog(Jedinica, "FormClose", "Forma TGlavnaIzvjForm je zatvorena.");
    // The window is destroyed, not hidden, so the next PrikaziIzvjestaje builds a new one and
    // reads the categories again.
    Action = caFree;
}

void TGlavnaIzvjForm::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    // Enter runs a report only while the file list has the focus. Setting Key to 0 uses the key
    // up, so the focused control does not handle it as well. Shift must be exactly Alt: Ctrl+Alt+T
    // does not match.
    if (Key == VK_RETURN && ActiveControl() == FLB1) {
        Key = 0;
        btnPokreniClick(btnPokreni);
    } else if (Key == WORD('T') && Shift == TShiftState{ssAlt} && SpeedButton7->Enabled()) {
        Key = 0;
        SpeedButton7Click(SpeedButton7);
    }
}

void TGlavnaIzvjForm::cboxKategorijeChange(TObject *)
{
    if (cboxKategorije->ItemIndex() >= 0)
        PrikaziKategoriju(cboxKategorije->Items()->Strings(cboxKategorije->ItemIndex()));
}

void TGlavnaIzvjForm::FLB1Change(TObject *)
{
    const bool izabran = FLB1->ItemIndex() >= 0;
    btnEdit->SetEnabled(izabran);
    btnPokreni->SetEnabled(izabran);
}

void TGlavnaIzvjForm::btnPokreniClick(TObject *)
{
    // A double click and Enter come here without going through the button, so its state is checked
    // again; with no report selected there is no file to run.
    if (btnPokreni->Enabled())
        PokreniIzvjestaj(FLB1->FileName());
}

void TGlavnaIzvjForm::btnEditClick(TObject *)
{
    if (btnEdit->Enabled())
        OtvoriIzvjestaj(FLB1->FileName());
}

void TGlavnaIzvjForm::btnNoviClick(TObject *) { NoviIzvjestaj(); }

void TGlavnaIzvjForm::SpeedButton7Click(TObject *) { PrikaziFormu<TKatIzvjForm>("", true)->Show(); }

bool PrikaziIzvjestaje(const String &Kategorija)
{
    TGlavnaIzvjForm *chooser = NadjiFormu<TGlavnaIzvjForm>();
    if (!chooser)
        Localisation->CreateLocalisedForm(chooser);
    TStrings *kategorije = chooser->cboxKategorije->Items();
    // An empty name starts at 0 and skips the loop. Any other name starts at -1, and the loop
    // stops at the first match or leaves -1.
    int izabrana = Kategorija.IsEmpty() && kategorije->Count() > 0 ? 0 : -1;
    for (int i = 0; izabrana < 0 && i < kategorije->Count(); ++i)
        if (AnsiSameText(kategorije->Strings(i), Kategorija))
            izabrana = i;
    chooser->cboxKategorije->SetItemIndex(izabrana);
    // Setting the index of a combo box from code does not raise OnChange, so the file list has to
    // be moved here.
    if (izabrana >= 0)
        chooser->PrikaziKategoriju(kategorije->Strings(izabrana));
    chooser->Show();
    return true;
}
