/*
 * Runs the import window for RAS payment files and its second use as a modal pick of an imported
 * file. FormCreate reads the share, on which both folder paths depend, and fills the file list and
 * the list of imports. Either import button ends in UcitajDatoteku, which has TUvozRas read the
 * file, shows its messages, refreshes the list, shows the records and lastly archives the file.
 * For the pick, IzaberiRasDatoteku creates the form, calls PostaviIzbor before ShowModal, and
 * reads the chosen row before the closed form is freed.
 */
#include "payers/ImportRas.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciShowException.h"
#include "payers/PregledRas.h"
#include "payers/RasUvoz.h"
#include "platform/core/files.h"
#include "platform/core/registry.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

namespace {

TButton *dugmeUvoza(TComponent *owner, TWinControl *parent, const char *ime, const char *natpis, int left, int top)
{
    auto *b = new TButton(owner);
    b->SetName(ime);
    b->SetParent(parent);
    b->SetBounds(left, top, 210, 26);
    b->SetCaption(natpis);
    return b;
}

// Makes a bold label with no text; the click and data change handlers fill in its caption later,
// so it stays blank until a file or row is chosen.
TLabel *vrijednost(TComponent *owner, TWinControl *parent, const char *ime, int left, int top)
{
    TLabel *l = NovaLabela(owner, parent, "", left, top, 200);
    l->SetName(ime);
    l->Font()->SetStyle({fsBold});
    return l;
}

// "\\" + the server + "\" + the Home value of the program's Import key. A value that cannot be
// read is told, and leaves the home empty.
String procitajShare()
{
    String home;
    try {
        TRegistry registry;
        // The false keeps OpenKey from creating a missing key; home then stays empty without a
        // message. With server srv and Home imports the result is \\srv\imports.
        if (registry.OpenKey(RegistryPutanja + "\\Import", false))
            home = registry.ReadString("Home");
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
    return "\\\\" + ServerBaze + "\\" + home;
}

TMsgDlgType vrstaBoksa(TVrstaPoruke vrsta)
{
    switch (vrsta) {
    case TVrstaPoruke::Informacija: return mtInformation;
    case TVrstaPoruke::Upozorenje: return mtWarning;
    case TVrstaPoruke::Greska: return mtError;
    }
    // Reached only by a value outside the enumeration, which is then shown as an error.
    return mtError;
}

}  // namespace

// Passes today to DatumDatoteke just as IzaberiRasDatoteku does, so the date shown in the window
// and the date handed to the pick's caller are worked out alike.
String TekstDatumaDatoteke(const String &kljuc)
{
    const std::optional<TDateTime> datum = DatumDatoteke(kljuc, Date());
    return datum ? DateToStr(*datum) : String("         ");
}

TImportRASFileForm::TImportRASFileForm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Import RAS datoteka");
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(620);
    SetHeight(420);

    Uvoz = new TUvozRas(this);
    // Newest import first, so the cursor stands on the latest file after each opening.
    QueryPregRas =
        NoviUpit(this, "QueryPregRas",
                 {"select rast_datotekaime, sysdatum, rast_komentar from ras_file_t order by sysdatum desc"});
    DSPregledRas = new TDataSource(this);
    DSPregledRas->SetName("DSPregledRas");
    DSPregledRas->SetDataSet(QueryPregRas);
    OtvoriDatoteku = new TOpenDialog(this);
    OtvoriDatoteku->Filter = "Ras Datoteke(*.ras)|*.RAS";
    OtvoriDatoteku->DefaultExt = ".ras";
    OtvoriDatoteku->InitialDir = "d:\\imports";

    // The two button panels overlap: PanelOK covers 210 to 406 and PanelIzlaz 260 to 360. Only one
    // may be visible at a time: FormCreate hides PanelOK, and PostaviIzbor swaps them.
    TPanel *dno = NoviPanel(this, this, alBottom, 38);
    PanelOK = NoviPanel(this, dno, alNone, 34);
    PanelOK->SetBevelOuter(bvNone);
    PanelOK->SetBounds(210, 2, 196, 34);
    btnOK = NovoDugme(this, PanelOK, "Prihvati", 4);
    btnCancel = NovoDugme(this, PanelOK, "Poništi", 100);
    // The modal result closes the dialog without a click handler, and IzaberiRasDatoteku then
    // returns false because it is not mrOk.
    btnCancel->SetModalResult(mrCancel);
    PanelIzlaz = NoviPanel(this, dno, alNone, 34);
    PanelIzlaz->SetBevelOuter(bvNone);
    PanelIzlaz->SetBounds(260, 2, 100, 34);
    BtnIzlaz = NovoDugme(this, PanelIzlaz, "Izlaz", 4);

    PageControl1 = new TPageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetAlign(alClient);
    TabSheet1 = new TTabSheet(this);
    TabSheet1->SetPageControl(PageControl1);
    TabSheet1->SetCaption("Import RAS datoteka");
    TabSheet2 = new TTabSheet(this);
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption("Pregled privremenih tabela");

    NovaLabela(this, TabSheet1, "Datoteke u folderu za import", 8, 8, 260);
    FileList = new TFileListBox(this);
    FileList->SetName("FileList");
    FileList->SetParent(TabSheet1);
    FileList->SetBounds(8, 26, 260, 280);
    FileList->SetMask("*.ras");
    FileList->Tag = -4;  // its items are files: no texts for the language file
    NovaLabela(this, TabSheet1, "Datoteka primljena", 290, 26, 200);
    lblDatotekaPrimljena = vrijednost(this, TabSheet1, "lblDatotekaPrimljena", 290, 44);
    NovaLabela(this, TabSheet1, "Datoteka za dan", 290, 72, 200);
    lblDatotekaZaDan = vrijednost(this, TabSheet1, "lblDatotekaZaDan", 290, 90);
    Button3 = dugmeUvoza(this, TabSheet1, "Button3", "Import iz selektovane datoteke", 290, 140);
    Button1 = dugmeUvoza(this, TabSheet1, "Button1", "Import iz datoteke", 290, 174);

    TPanel *datum = NoviPanel(this, TabSheet2, alBottom, 40);
    NovaLabela(this, datum, "Datum datoteke", 8, 13, 90);
    lblDatumDatoteke = vrijednost(this, datum, "lblDatumDatoteke", 100, 13);
    Button2 = dugmeUvoza(this, datum, "Button2", "Pregled zapisa datoteke", 360, 7);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(TabSheet2);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(
        {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgAlwaysShowSelection});
    DBGrid1->SetDataSource(DSPregledRas);
    for (auto [polje, naslov, sirina] : {std::tuple{"RAST_DATOTEKAIME", "Naziv Datoteke", 110},
                                         {"SYSDATUM", "Datum importa", 130},
                                         {"RAST_KOMENTAR", "Komentar", 260}}) {
        TColumn *kolona = DBGrid1->Columns()->Add();
        kolona->SetFieldName(polje);
        kolona->Title()->SetCaption(naslov);
        kolona->SetWidth(sirina);
    }

    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    Button3->OnClick = [this](TObject *s) { Button3Click(s); };
    Button2->OnClick = [this](TObject *s) { Button2Click(s); };
    FileList->OnClick = [this](TObject *s) { FileListClick(s); };
    // Fires on a move to another row and also when the query opens or closes, which keeps the date
    // label in step with the grid.
    DSPregledRas->OnDataChange = [this](TObject *s, TField *) { DSPregledRasDataChange(s); };
    btnOK->OnClick = [this](TObject *s) { btnOKClick(s); };
    BtnIzlaz->OnClick = [this](TObject *) { Close(); };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
}

// No backslash at the end, because arhiviraj compares this path with the result of ExtractFileDir,
// which has none either.
String TImportRASFileForm::UvozniFolder() const { return Share + "\\ras"; }

// Ends in a backslash so that a file's key can be appended directly.
String TImportRASFileForm::ArhivskiFolder() const { return Share + "\\ras_importovano\\"; }

// Tests the pointer first, so the connection is not asked for while the data module does not
// exist.
bool TImportRASFileForm::povezan() { return DataModule1 && DataModule1->DBZozizoviv->GetConnected(); }

void TImportRASFileForm::FormCreate(TObject *)
{
    SetMinTrackSize(512, 342);
    PanelOK->SetVisible(false);
    // Must come before the first call of UvozniFolder or ArhivskiFolder, which both build on
    // Share.
    Share = procitajShare();
    // Without a connection the list stays closed and the rights are not looked up, so the import
    // buttons keep their initial state. Their click handlers test the connection again for that
    // reason.
    if (povezan()) {
        QueryPregRas->Open();
        bool unos = false, izmjena = false, brisanje = false;
        ProvjeriPrava(KorisnickoIme, "RAS_FILE_T", unos, izmjena, brisanje);
        Button1->SetEnabled(unos);
        Button3->SetEnabled(unos);
    }
    const String folder = MapPath(UvozniFolder());
    // CreateDir makes only the last level of the path, so the share's home folder has to exist
    // already.
    if (!DirectoryExists(folder))
        CreateDir(folder);
    FileList->SetDirectory(folder);
    ZapisiPodatkeULog(JedinicaRas, "FormCreate", "Forma TImportRASFileForm je kreirana.");
}

void TImportRASFileForm::FormActivate(TObject *)
{
    // Picks up imports made since the window was last active. A closed query cannot be refreshed,
    // hence the test.
    if (QueryPregRas->Active())
        QueryPregRas->Refresh();
}

void TImportRASFileForm::FormClose(TObject *, TCloseAction &Action)
{
    ZapisiPodatkeULog(JedinicaRas, "FormClose", "Forma TImportRASFileForm je zatvorena.");
    // The form destroys itself after closing, in both of its uses, so nobody may delete it or keep
    // a pointer to it.
    Action = caFree;
}

void TImportRASFileForm::FormDestroy(TObject *)
{
    QueryPregRas->Close();
    ZatvoriDataSetove(this);
}

void TImportRASFileForm::PageControl1Change(TObject *)
{
    // Reopens instead of refreshing, so the list also appears when it could not be opened at
    // creation for lack of a connection. The cursor returns to the newest import.
    if (povezan()) {
        QueryPregRas->Close();
        QueryPregRas->Open();
    }
}

void TImportRASFileForm::Button1Click(TObject *)
{
    if (!povezan()) {
        MessageDlg("Konekcija s bazom podataka je raskinuta, molimo vas da se konektujete ili restartujete aplikaciju.",
                   mtInformation, {mbOK});
        return;
    }
    if (OtvoriDatoteku->Execute())
        UcitajDatoteku(OtvoriDatoteku->FileName);
}

void TImportRASFileForm::Button3Click(TObject *)
{
    if (!povezan()) {
        MessageDlg("Konekcija s bazom podataka je raskinuta, molimo vas da se konektujete ili restartujete aplikaciju.",
                   mtInformation, {mbOK});
        return;
    }
    // The right is read again at the click, because FormCreate skips the check without a
    // connection and the right may have changed since. The flags start as false, and without the
    // right the click does nothing.
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, "RAS_FILE_T", unos, izmjena, brisanje);
    if (!unos)
        return;
    // The index is -1 while no file is selected.
    if (FileList->ItemIndex() < 0) {
        MessageDlg("Izaberite datoteku koju zelite importovati", mtInformation, {mbOK});
        return;
    }
    UcitajDatoteku(FileList->FileName());
}

void TImportRASFileForm::FileListClick(TObject *)
{
    if (FileList->ItemIndex() < 0)
        return;
    const String putanja = FileList->FileName();
    // The two dates have different sources: the first is the time stamp of the file on disk, the
    // second is worked out from its name.
    lblDatotekaPrimljena->SetCaption(DateTimeToStr(FileDateTime(putanja)));
    lblDatotekaZaDan->SetCaption(TekstDatumaDatoteke(putanja));
}

void TImportRASFileForm::DSPregledRasDataChange(TObject *)
{
    TDataSet *d = QueryPregRas;
    // The event also comes for a closed or empty query, where there is no row to read; the label
    // is then blanked so that no earlier date remains.
    lblDatumDatoteke->SetCaption(d->Active() && !d->IsEmpty()
                                     ? TekstDatumaDatoteke(d->FieldByName("RAST_DATOTEKAIME")->AsString())
                                     : String("         "));
}

void TImportRASFileForm::Button2Click(TObject *)
{
    if (QueryPregRas->Active() && !QueryPregRas->IsEmpty())
        PrikaziRasDatoteku(QueryPregRas->FieldByName("RAST_DATOTEKAIME")->AsString());
}

void TImportRASFileForm::btnOKClick(TObject *)
{
    // In the pick the modal result ends ShowModal and tells the caller that a row was accepted.
    // Outside it there is no modal loop to end, so the window is simply closed.
    if (izbor_)
        SetModalResult(mrOk);
    else
        Close();
}

void TImportRASFileForm::UcitajDatoteku(const String &putanja)
{
    TRezultatUvoza rezultat;
    try {
        // The guard lives only inside the try block, so the normal cursor is back before any
        // message box, including those of the catch branch.
        TCursorGuard sat(crHourGlass);
        rezultat = Uvoz->Ucitaj(putanja);
    } catch (const Exception &e) {
        // nothing of the file stays: it may be imported again
        ZapisiGreskuULog(JedinicaRas, "UcitajDatoteku", e.Message, putanja);
        // Errors from the database go to the routine made for them; others show their own text.
        if (dynamic_cast<const EOCINativeError *>(&e))
            ShowOCIException(e);
        else
            MessageDlg(e.Message, mtError, {mbOK});
        return;
    }
    // The messages come before the outcome is tested, so the clerk also learns why a file was not
    // imported. Each one needs its own confirmation.
    for (const TPorukaRas &poruka : rezultat.Poruke)
        MessageDlg(poruka.Tekst, vrstaBoksa(poruka.Vrsta), {mbOK});
    if (rezultat.Ishod != TIshodUvoza::Uvezena)
        return;
    if (QueryPregRas->Active())
        QueryPregRas->Refresh();
    PrikaziRasDatoteku(putanja);
    // Comes last because the file at putanja may be gone afterwards.
    arhiviraj(putanja, rezultat.Kljuc);
}

// The file read goes to the archive folder under its key; it leaves the import folder, and only
// that folder: a file imported from elsewhere stays where it was, and one imported again from the
// archive is archived already.
void TImportRASFileForm::arhiviraj(const String &putanja, const String &kljuc)
{
    const String arhiva = ArhivskiFolder();
    // Without this test a file imported from the archive would be copied onto itself. Both sides
    // go through MapPath so that two spellings of one place compare as equal.
    if (MapPath(putanja) == MapPath(arhiva + kljuc))
        return;
    if (!DirectoryExists(arhiva))
        CreateDir(arhiva);
    // The false lets the copy replace an archived file with the same key. If copying fails, the
    // import stands and the source file stays in place; only a warning is given.
    if (!CopyFile(putanja, arhiva + kljuc, false)) {
        ZapisiGreskuULog(JedinicaRas, "UcitajDatoteku", "Datoteka nije kopirana u arhivu", putanja);
        MessageDlg("Datoteka " + putanja + " nije kopirana u folder " + arhiva + " !", mtWarning, {mbOK});
        return;
    }
    // Reached only after a successful copy, so the file exists in the archive before it is deleted
    // here. The folder must match exactly: a file in ras is removed, one in a subfolder of ras is
    // kept.
    if (ExtractFileDir(MapPath(putanja)) == MapPath(UvozniFolder()))
        DeleteFile(putanja);
    // Rereads the folder so that a file just removed is no longer offered.
    FileList->Update();
}

// Turns the window, created as an MDI child, into a dialog. An MDI child cannot be shown modally
// and ShowModal expects a hidden form, so the style and the visibility are changed before the
// caller gets to ShowModal.
void TImportRASFileForm::PostaviIzbor()
{
    izbor_ = true;
    SetFormStyle(fsNormal);
    SetVisible(false);
    PanelIzlaz->SetVisible(false);
    PanelOK->SetVisible(true);
    PageControl1->SetActivePage(TabSheet2);
    // Setting the page from code does not raise OnChange, so the handler is called by hand to load
    // the list.
    PageControl1Change(this);
}

// Returns true only when the dialog was accepted with a row under the cursor; accepting an empty
// list counts as no choice. Otherwise kljuc and datum keep the values the caller gave them.
bool IzaberiRasDatoteku(String &kljuc, TDateTime &datum)
{
    TImportRASFileForm *forma = nullptr;
    Localisation->CreateLocalisedForm(forma);
    forma->PostaviIzbor();
    // closing frees the dialog once the events are processed again
    const bool izabrana =
        forma->ShowModal() == mrOk && forma->QueryPregRas->Active() && !forma->QueryPregRas->IsEmpty();
    if (izabrana) {
        kljuc = forma->QueryPregRas->FieldByName("RAST_DATOTEKAIME")->AsString();
        const std::optional<TDateTime> d = DatumDatoteke(kljuc, Date());
        // A key that gives no date still counts as chosen: datum is then a default TDateTime and
        // the result stays true, so a caller that needs the date has to check it.
        datum = d.value_or(TDateTime());
    }
    return izabrana;  // the dialog frees itself, once its caller has read it
}
