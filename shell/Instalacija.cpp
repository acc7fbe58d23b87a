/*
 * Lets a user set the parameters of the program: the code of the organisational unit with the two
 * units above it, and the folders on the server, all kept in the registry of the current Windows
 * user. UnesiParametreInstalacije is the way in: it fills in the server, shows the form modally
 * and, once accepted, has it write its values before deleting it. Inside the form, a changed unit
 * code passes on to the codes above it, the names and the level label. Each change handler ends in
 * AzurirajStanjeDugmetaPrihvati, which decides whether the form can be accepted.
 */
#include "shell/Instalacija.h"

#include "shell/NoviUpit.h"

#include "platform/core/files.h"
#include "platform/db/fields.h"
#include "platform/core/registry.h"
#include "platform/core/system.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"
#include "shell/pergledorgjed.h"

#include <array>

// Filled when UnesiParametreInstalacije creates the form and set back to null once that form is
// deleted.
TInstalForm *InstalForm = nullptr;

namespace {

// The two fixed numbers of the password derivation; nothing reads the value back.
constexpr int LozinkaOsnova = 73519;
// Being a five-digit number itself, it gives every group exactly five digits: a word of 0 becomes
// 20483 and the largest word, 65535, becomes 86018.
constexpr int PomakGrupe = 20483;

}  // namespace

// Reads the text as a length-prefixed byte string (a length byte, then the characters), padded
// by repeating the text to at least ten characters, and writes each 16-bit little-endian word
// from the length byte on, plus a fixed offset, as a decimal group of at least five digits.
void TekstUCifre(const String &text, String &result)
{
    // Byte 0 holds the length and up to 255 characters follow. The rest stays zero, so a last word
    // that reaches past the text reads a defined byte.
    std::array<unsigned char, 256> buffer{};
    const String cut = Copy(text, 1, 255);
    const int length = cut.Length();
    std::string chars;
    if (length == 0) {
        // An empty text takes the tick count as its characters, so its result changes from call to
        // call, while its length byte stays 0.
        chars = IntToStr(Int64(GetTickCount())).toUtf8();
    } else {
        // Keeps the low byte of each UTF-16 unit: U+0041 gives 0x41 and U+010D gives 0x0D.
        for (char16_t c : cut.utf16())
            chars += char(c & 0xFF);
        // Doubles the text until it is long enough: "12" grows to 4, 8 and then 16 characters.
        // That fills the nine bytes after the length byte which the minimum of five groups reads.
        while (chars.size() < 10)
            chars += chars;
        chars.resize(std::min<size_t>(chars.size(), 255));
    }
    for (size_t i = 0; i < chars.size(); ++i)
        buffer[i + 1] = static_cast<unsigned char>(chars[i]);
    // This is the length before padding, so "12" and "1212", which are padded to the same
    // characters, still differ in their first group.
    buffer[0] = static_cast<unsigned char>(length);

    // Rounds the length byte and the characters up to whole words, with five as the minimum: 2
    // characters give max(10, 4) / 2 = 5 groups, 12 give 14 / 2 = 7, and 255 give 128, which ends
    // exactly at the last byte of the buffer.
    int groups = std::max(10, length % 2 == 0 ? length + 2 : length + 1) / 2;
    result = String();
    for (int g = 0; g < groups; ++g) {
        // For "12" the first word is 2 + 49 * 256 = 12546, which gives the group 33029; the second
        // is 50 + 49 * 256 = 12594, which gives 33077.
        const int word = buffer[size_t(2 * g)] | (buffer[size_t(2 * g + 1)] << 8);
        String group;
        DopuniTekst(IntToStr(word + PomakGrupe), u'0', 5, group, false);
        result += group;
    }
}

TEdit *TInstalForm::edit(TWinControl *parent, const char *name, int left, int top, int width, bool readOnly)
{
    auto *e = new TEdit(this);
    e->SetName(name);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 24);
    e->SetReadOnly(readOnly);
    if (readOnly) {
        e->SetColor(clBtnFace);
        e->Tag = 99;
    }
    return e;
}

TInstalForm::TInstalForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("InstalForm");
    SetCaption("Podešavanje parametara aplikacije");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    // as wide as the longest unit names need
    SetMinTrackSize(716, 352);
    SetClientWidth(710);
    SetClientHeight(326);

    OKCancelPanel = new TPanel(this);
    OKCancelPanel->SetParent(this);
    OKCancelPanel->SetAlign(alBottom);
    OKCancelPanel->SetHeight(44);
    OKCancelPanel->SetBevelOuter(bvNone);
    btnOK = new TButton(this);
    btnOK->SetName("btnOK");
    btnOK->SetParent(OKCancelPanel);
    btnOK->SetCaption("Prihvati");
    // Closes the modal form with the result that UnesiParametreInstalacije tests before it writes
    // anything.
    btnOK->SetModalResult(mrOk);
    btnOK->SetEnabled(false);
    btnOK->SetBounds(262, 8, 88, 28);
    btnCancel = new TButton(this);
    btnCancel->SetName("btnCancel");
    btnCancel->SetParent(OKCancelPanel);
    btnCancel->SetCaption("Poništi");
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetCancel(true);
    btnCancel->SetBounds(360, 8, 88, 28);

    PageControl1 = new TPageControl(this);
    PageControl1->SetParent(this);
    PageControl1->SetAlign(alClient);
    auto page = [this](const char *caption) {
        auto *sheet = new TTabSheet(this);
        sheet->SetPageControl(PageControl1);
        sheet->SetCaption(caption);
        return sheet;
    };
    tsInfo = page("&Info");
    tsOrgJedinice = page("&Organizacione jedinice VOZ");
    tsServer = page("Oracle &server");

    memoInfo = new TMemo(this);
    memoInfo->SetParent(tsInfo);
    memoInfo->SetAlign(alClient);
    memoInfo->SetReadOnly(true);
    memoInfo->SetWordWrap(true);
    memoInfo->Lines()->Add("Parametri aplikacije zavise od organizacione jedinice i lokalne mreže. "
                           "Čuvaju se u registry-ju i unose se samo jednom.");

    // The first three members are references to the form's own pointers, so the loop below fills
    // the form's members through the table.
    const struct {
        TEdit *&code;
        TEdit *&name;
        TSpeedButton *&pick;
        const char *codeName, *nameName, *caption;
    } units[] = {
        {editOpcSifra, editOpcNaziv, spbtnOpcina, "editOpcSifra", "editOpcNaziv", "Vaša organizaciona jedinica"},
        {editKanSifra, editKanNaziv, spbtnKanton, "editKanSifra", "editKanNaziv", "Kantonalna jedinica"},
        {editFedSifra, editFedNaziv, spbtnFederacija, "editFedSifra", "editFedNaziv", "Federalna jedinica"},
    };
    int top = 16, tag = 1;
    for (const auto &u : units) {
        auto *label = new TLabel(this);
        label->SetParent(tsOrgJedinice);
        label->SetCaption(u.caption);
        label->SetBounds(12, top + 4, 170, 16);
        u.code = edit(tsOrgJedinice, u.codeName, 186, top, 70, false);
        u.pick = NovoBrzoDugme(this, tsOrgJedinice, "", "...", "", 258, top, 24, 24);
        // The tags run 1, 2, 3 in the order of the table, and spbtnOpcinaClick uses them to pick
        // the code box. A changed row order must be changed there too.
        u.pick->Tag = tag++;
        u.name = edit(tsOrgJedinice, u.nameName, 288, top, 404, true);
        top += 40;
    }
    spbtnOpcina->SetName("spbtnOpcina");
    for (TSpeedButton *pick : {spbtnOpcina, spbtnKanton, spbtnFederacija})
        pick->OnClick = [this](TObject *s) { spbtnOpcinaClick(s); };
    lblNivo = new TLabel(this);
    lblNivo->SetName("lblNivo");
    lblNivo->SetParent(tsOrgJedinice);
    // The three rows of 40 pixels leave top at 136, so the label starts at 144.
    lblNivo->SetBounds(12, top + 8, 680, 32);
    lblNivo->SetWordWrap(true);

    const struct {
        TEdit *&e;
        const char *name, *caption, *text;
        bool readOnly;
    } folders[] = {
        {editServer, "editServer", "Server", "", true},
        {editBazniDir, "editBazniDir", "Bazni direktorij", "C:\\", false},
        {editIzvjestajiHome, "editIzvjestajiHome", "Izvještaji", "Izvjestaji", true},
        {editEksportiHome, "editEksportiHome", "Eksporti", "Exporti", false},
        {editImportiHome, "editImportiHome", "Importi", "Importi", false},
    };
    top = 16;
    for (const auto &f : folders) {
        auto *label = new TLabel(this);
        label->SetParent(tsServer);
        label->SetCaption(f.caption);
        label->SetBounds(12, top + 4, 120, 16);
        f.e = edit(tsServer, f.name, 136, top, 120, f.readOnly);
        f.e->SetText(f.text);
        top += 36;
    }
    editBazniDir->SetCharCase(ecUpperCase);
    // These tops repeat rows three to five of the loop above (16 + 2 * 36 = 88, then 124 and 160),
    // so each full path stands beside its folder. Changing the row height or order means changing
    // them as well.
    editIzvjestajiHomePuniNaziv = edit(tsServer, "editIzvjestajiHomePuniNaziv", 264, 88, 424, true);
    editEksportiHomePuniNaziv = edit(tsServer, "editEksportiHomePuniNaziv", 264, 124, 424, true);
    editImportiHomePuniNaziv = edit(tsServer, "editImportiHomePuniNaziv", 264, 160, 424, true);

    // Only units with status '1' are found. Any other code gets an empty name, which keeps the
    // accept button disabled.
    OrgJedNazivQuery =
        NoviUpit(this, "OrgJedNazivQuery",
                 {"select orgjed_naziv", "from orgjedinice", "where orgjed_id = :ORGJED", "and orgjed_status = '1'"});

    // The handlers are attached after the starting texts are set and the query exists, so filling
    // the boxes above does not run them on a half-built form.
    editOpcSifra->OnChange = [this](TObject *s) { editOpcSifraChange(s); };
    editKanSifra->OnChange = [this](TObject *s) { editKanSifraChange(s); };
    editFedSifra->OnChange = [this](TObject *s) { editFedSifraChange(s); };
    for (TEdit *e : {editIzvjestajiHome, editEksportiHome, editImportiHome, editBazniDir, editServer})
        e->OnChange = [this](TObject *s) { editHomeChange(s); };
    Isticanje = new TIsticanjeFokusa(this);
    OnShow = [this](TObject *s) { FormShow(s); };
    // The highlight works through the screen's single active-control event, so it is installed
    // while this form is active and removed when it is deactivated or closed.
    OnActivate = [this](TObject *) { Isticanje->Instaliraj(); };
    OnDeactivate = [this](TObject *) { Isticanje->Ukloni(); };
    OnClose = [this](TObject *, TCloseAction &) {
        Isticanje->Ukloni();
        Screen->SetCursor(crDefault);
    };
    PageControl1->SetActivePageIndex(0);
}

// Looks up the name of a unit. The query is closed first so that it runs again with the new code,
// and closed afterwards so that no cursor stays open; a code without a row gives an empty name.
String TInstalForm::nazivJedinice(const String &code)
{
    OrgJedNazivQuery->Close();
    OrgJedNazivQuery->ParamByName("ORGJED")->SetAsString(code);
    OrgJedNazivQuery->Open();
    const String name = OrgJedNazivQuery->IsEmpty() ? String() : OrgJedNazivQuery->Fields(0)->AsString();
    OrgJedNazivQuery->Close();
    return name;
}

// Builds the full folder paths from the server name, so the server must be set before the form is
// shown: server "srv1" and folder "Importi" give \\srv1\Importi. The button is checked last
// because it depends on these paths.
void TInstalForm::FormShow(TObject *)
{
    Isticanje->Instaliraj();
    const String root = "\\\\" + editServer->Text() + "\\";
    editIzvjestajiHomePuniNaziv->SetText(root + editIzvjestajiHome->Text());
    editEksportiHomePuniNaziv->SetText(root + editEksportiHome->Text());
    editImportiHomePuniNaziv->SetText(root + editImportiHome->Text());
    AzurirajStanjeDugmetaPrihvati();
}

// Derives both higher codes from the first digits of the unit code: "12345" gives "12300" and
// "10000". Their names are looked up in the change handlers of their own boxes, not here.
void TInstalForm::editOpcSifraChange(TObject *)
{
    const String code = editOpcSifra->Text();
    editOpcNaziv->SetText(nazivJedinice(code));
    editKanSifra->SetText(Copy(code, 1, 3) + "00");
    editFedSifra->SetText(Copy(code, 1, 1) + "0000");
    AzurirajLabeluNivoa();
}

// Changes only the level above, so a cantonal code can be corrected without touching the unit
// code.
void TInstalForm::editKanSifraChange(TObject *)
{
    editKanNaziv->SetText(nazivJedinice(editKanSifra->Text()));
    editFedSifra->SetText(Copy(editKanSifra->Text(), 1, 1) + "0000");
    AzurirajLabeluNivoa();
}

void TInstalForm::editFedSifraChange(TObject *)
{
    editFedNaziv->SetText(nazivJedinice(editFedSifra->Text()));
    AzurirajLabeluNivoa();
}

void TInstalForm::editHomeChange(TObject *) { AzurirajStanjeDugmetaPrihvati(); }

void TInstalForm::spbtnOpcinaClick(TObject *Sender)
{
    TEdit *const codes[] = {editOpcSifra, editKanSifra, editFedSifra};
    const auto tag = dynamic_cast<TComponent *>(Sender)->Tag;
    // Guards the array index below: tags 1 to 3 map to elements 0 to 2.
    if (tag < 1 || tag > 3)
        return;
    Screen->OnActiveControlChange = nullptr;  // activation installs it again
    TEdit *edit = codes[tag - 1];
    String code = edit->Text(), name, shortName;
    // Only a confirmed, non-empty choice is taken over. The picked names are not used here, as the
    // change handler of the box looks the name up from the code.
    if (IzaberiOrgJedinicu(code, name, shortName) && !code.IsEmpty())
        edit->SetText(code);
}

// Derives the level by comparing codes: 12345 with 12300 above it is "OPC"; 12300, equal to its
// cantonal code but not to 10000, is "KAN"; 10000 for all three is "FED".
String TInstalForm::Nivo() const
{
    if (editOpcSifra->Text() != editKanSifra->Text())
        return "OPC";
    return editKanSifra->Text() != editFedSifra->Text() ? "KAN" : "FED";
}

void TInstalForm::AzurirajLabeluNivoa()
{
    const String level = Nivo();
    const char *word = level == String("OPC") ? "OPĆINSKOM" : level == String("KAN") ? "KANTONALNOM" : "FEDERALNOM";
    lblNivo->SetCaption(
        Format("Vaša organizaciona jedinica nalazi se na %s nivou organizacije VOZ Dolmark.", {String(word)}));
    AzurirajStanjeDugmetaPrihvati();
}

// Acceptance needs every code, name, server and folder box filled and the three full paths to
// exist.
void TInstalForm::AzurirajStanjeDugmetaPrihvati()
{
    bool ok = true;
    for (TEdit *e : {editOpcSifra, editKanSifra, editFedSifra, editOpcNaziv, editKanNaziv, editFedNaziv, editServer,
                     editBazniDir, editIzvjestajiHome, editEksportiHome, editImportiHome})
        ok = ok && !e->Text().IsEmpty();
    // The && stops the checks at the first failure, so the folders are not looked up while a box
    // is still empty.
    for (TEdit *e : {editIzvjestajiHomePuniNaziv, editEksportiHomePuniNaziv, editImportiHomePuniNaziv})
        ok = ok && DirectoryExists(MapPath(e->Text()));
    btnOK->SetEnabled(ok);
}

// Writes the folder names first and the unit's values after them, and returns true only when all
// of it has succeeded. An exception is logged and shown to the user, and the result is then false.
bool TInstalForm::ZapisiVrijednostiURegistry()
{
    try {
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        // Opening with true creates the key when it does not exist. Each key is closed before the
        // next is opened, so that each path is given in full.
        registry.OpenKey(RegistryPutanja, true);
        registry.CloseKey();
        const struct {
            const char *key;
            TEdit *value;
        } homes[] = {{"Export", editEksportiHome}, {"Import", editImportiHome}, {"Izvjestaji", editIzvjestajiHome}};
        for (const auto &h : homes) {
            registry.OpenKey(RegistryPutanja + "\\" + h.key, true);
            registry.WriteString("Home", h.value->Text());
            registry.CloseKey();
        }
        registry.OpenKey(RegistryPutanja + "\\Korisnik", true);
        registry.CloseKey();
        registry.OpenKey(RegistryPutanja + "\\OrgJedinica", true);
        registry.WriteString("Server", editServer->Text());
        registry.WriteString("BazniDir", editBazniDir->Text());
        registry.WriteString("Sifra", editOpcSifra->Text());
        registry.WriteString("Sifra_kan", editKanSifra->Text());
        registry.WriteString("Sifra_fed", editFedSifra->Text());
        registry.WriteString("Naziv", editOpcNaziv->Text());
        registry.WriteString("Naziv_kan", editKanNaziv->Text());
        registry.WriteString("Naziv_fed", editFedNaziv->Text());
        registry.WriteString("Nivo", Nivo());
        registry.WriteString("UserName", "korisnik" + editOpcSifra->Text());
        String password;
        // StrToInt raises an exception when the unit code is not a number, which leads to the
        // error branch below.
        TekstUCifre(IntToStr(LozinkaOsnova - StrToInt(editOpcSifra->Text())), password);
        registry.WriteString("Password", password);
        registry.CloseKey();
        UpisULogNivo3("***** Upis u Registry parametara pri instalaciji je uspješno završen ***************");
        return true;
    } catch (const Exception &e) {
        UpisULogNivo3("***** Prilikom upisa u Registry parametara pri instalaciji došlo je do greške. ***************");
        UpisULogNivo3("***** Greška: " + e.Message + " ***************");
        MessageDlg("Greška prilikom upisa parametara u registry.\n" + e.Message, mtError, {mbYes});
        return false;
    }
}

// Returns true only when the user accepted the form and the registry was written; cancelling gives
// false.
bool UnesiParametreInstalacije(const String &server)
{
    // The form looks up unit names in the database, so it is not opened without a connection.
    if (!DataModule1 || !DataModule1->DBZozizoviv->GetConnected())
        return false;
    TInstalForm *form = NadjiFormu<TInstalForm>();
    if (!form)
        form = CreateComponent(InstalForm, Application);
    // Must come before ShowModal, as FormShow builds the full paths from this text.
    form->editServer->SetText(server);
    bool result = false;
    // The values are read straight from the edit boxes, so they are written while the form still
    // exists.
    if (form->ShowModal() == mrOk)
        result = form->ZapisiVrijednostiURegistry();
    // Detaches the focus event before the form and the highlight object it owns are deleted, so
    // that no later focus change calls into them.
    Screen->OnActiveControlChange = nullptr;
    delete form;
    InstalForm = nullptr;
    return result;
}
