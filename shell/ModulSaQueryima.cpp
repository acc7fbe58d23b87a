/*
 * Holds the program's database session and what is read through it: the operator, table rights,
 * server time and the start-up parameters. DataModule1Create asks for the login, storeOperator
 * writes the outcome to the registry, and UcitajParametre reads the registry back into
 * program-wide variables, so that order has to stay. KonekcijaZiva and PonovoSePovezi later test
 * and reopen the same session with the login kept in DBZozizoviv. The free functions work through
 * the global DataModule1 and share its queries, which they close before each use.
 */
#include "shell/ModulSaQueryima.h"

#include "shell/NoviUpit.h"

#include "dataaccess/OciErrors.h"
#include "platform/core/files.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/gfx/pen_brush.h"
#include "platform/db/fields.h"
#include "platform/core/formatsettings.h"
#include "platform/core/registry.h"
#include "platform/core/system.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "shell/DMOrgJedinice.h"
#include "shell/Instalacija.h"
#include "shell/ZajednickeFje.h"
#include "shell/konekcija.h"

#include <chrono>
#include <initializer_list>
#include <cmath>
#include <thread>

TDataModule1 *DataModule1 = nullptr;

namespace {

const String Unit = "ModulSaQueryima";
const String CreateProc = "TDataModule1.DataModule1Create";

// Opens a key under the program's base key.
bool openKey(TRegistry &registry, const char *key, bool create)
{
    // Closing first lets one TRegistry object go from key to key, as storeOperator does.
    registry.CloseKey();
    registry.SetRootKey(HKEY_CURRENT_USER);
    return registry.OpenKey(RegistryPutanja + "\\" + key, create);
}

struct TSlika {
    const char *word;
    TColor color;
};

// Coloured plates with a word each, added to the list in their order.
void drawPictures(TImageList *list, std::initializer_list<TSlika> pictures)
{
    // The position in the list becomes the picture's index, so reordering the entries changes
    // which plate a state shows.
    for (const TSlika &p : pictures) {
        TBitmap picture;
        picture.SetSize(list->Width(), list->Height());
        TCanvas *canvas = picture.Canvas();
        canvas->Brush()->SetColor(p.color);
        canvas->Pen()->SetColor(clGray);
        canvas->Rectangle(0, 0, list->Width(), list->Height());
        canvas->Font()->SetColor(clNavy);
        canvas->TextOut((list->Width() - canvas->TextWidth(p.word)) / 2, 6, p.word);
        list->Add(&picture);
    }
}

TDateTime serverTime(const char *procedure)
{
    // DataModule1 has to exist here. If the query fails, the error is logged under the given
    // procedure name and this computer's clock answers instead; the caller cannot tell the two
    // apart from the result.
    TOCIQuery *q = DataModule1->DatumIVrijemeQuery;
    try {
        q->Close();
        q->Open();
        const TDateTime result = q->Fields(0)->AsDateTime();
        q->Close();
        return result;
    } catch (const Exception &e) {
        ZapisiGreskuULog(Unit, procedure, e.Message, "");
        return Now();
    }
}

}  // namespace

TDataModule1::TDataModule1(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DataModule1");
    TMZozizoviv = new TOCITransactionManager(this);
    TMZozizoviv->SetName("TMZozizoviv");
    TMZozizoviv->SetDatabaseName(BazaZozizoviv);
    DBZozizoviv = new TOCIDatabase(this);
    DBZozizoviv->SetName("DBZozizoviv");
    DBZozizoviv->SetDatabaseName(BazaZozizoviv);
    // The login comes from KonekcijaForm, so the database component must not open a prompt of its
    // own.
    DBZozizoviv->LoginPrompt = false;
    DBZozizoviv->SetTransactionManager(TMZozizoviv);
    DBZozizoviv->AfterDisConnect = [this](TObject *sender) { DBZozizovivAfterDisConnect(sender); };

    KorisniciQuery = NoviUpit(this, "KorisniciQuery", {"select *", "from korisnici", "where kor_username = :parUser"},
                              {{"PARUSER"}});
    QueryPriv = NoviUpit(
        this, "QueryPriv",
        {"select privilege ", "from privilegije ", "where grantee = :PARUSER and ", "table_name = :PARDOKUMENT"},
        {{"PARUSER"}, {"PARDOKUMENT"}});
    DatumIVrijemeQuery = NoviUpit(this, "DatumIVrijemeQuery", {"select SYSDATE", "from DUAL"});

    SlikeZaStanjeDS = new TImageList(this);
    SlikeZaStanjeDS->SetName("SlikeZaStanjeDS");
    SlikeZaIndikacijuPrijava = new TImageList(this);
    SlikeZaIndikacijuPrijava->SetName("SlikeZaIndikacijuPrijava");
    // The size is set before drawPictures, which takes the plates' width and height from the list.
    for (TImageList *list : {SlikeZaStanjeDS, SlikeZaIndikacijuPrijava}) {
        list->SetWidth(64);
        list->SetHeight(28);
    }
    // a data set's state, in the order of IndeksSlikeStanja
    drawPictures(SlikeZaStanjeDS, {{"Pregled", RGB(206, 226, 206)},
                                   {"Izmjena", RGB(244, 245, 194)},
                                   {"Unos", RGB(250, 214, 170)},
                                   {"Zatvoreno", RGB(210, 210, 210)},
                                   {"Ostalo", RGB(226, 210, 236)}});
    // the modes of the registration windows: new registration, deregistration, change, idle
    drawPictures(SlikeZaIndikacijuPrijava, {{"Prijava", RGB(250, 214, 170)},
                                            {"Odjava", RGB(240, 190, 190)},
                                            {"Promjena", RGB(244, 245, 194)},
                                            {"Pregled", RGB(206, 226, 206)}});

    OnCreate = [this](TObject *sender) { DataModule1Create(sender); };
    OnDestroy = [this](TObject *sender) { DataModule1Destroy(sender); };
}

// Anything but exactly "1" or "2" means level 3: a missing parameter, "7" and "01" alike.
int NivoLogaIzParametra(const String &parameter)
{
    if (parameter == String("1"))
        return 1;
    if (parameter == String("2"))
        return 2;
    return 3;
}

void TDataModule1::DataModule1Create(TObject *)
{
    // The log is set up first, since the steps below report their failures to it.
    PostaviDatotekuLoga(DatotekaLogaPrograma());
    PostaviNivoLoga(NivoLogaIzParametra(ParamCount() >= 1 ? ParamStr(1) : String()));

    // The login dialog and a units' module for the first-run form's unit picks live until the
    // end of this handler, whatever happens in between.
    struct DialogGuard {
        ~DialogGuard()
        {
            delete KonekcijaForm;
            KonekcijaForm = nullptr;
            delete DMOrgJed;
            DMOrgJed = nullptr;
        }
    } guard;
    CreateComponent(DMOrgJed, Application);
    CreateComponent(KonekcijaForm, Application);

    {
        TRegistry registry;
        try {
            openKey(registry, "Korisnik", true);
            KonekcijaForm->UserName->SetText(registry.ReadString("UserName"));
        } catch (const Exception &e) {
            ZapisiGreskuULog(Unit, CreateProc, e.Message,
                             "Čitanje \"UserName\" vrijednosti iz registry-ja nije izvršeno!");
        }
        // A try block of its own, so that a failed read of the user name does not keep the server
        // name from being filled in.
        try {
            openKey(registry, "OrgJedinica", true);
            KonekcijaForm->DBServer->SetText(registry.ReadString("Server"));
        } catch (const Exception &e) {
            ZapisiGreskuULog(Unit, CreateProc, e.Message,
                             "Čitanje \"Server\" vrijednosti iz registry-ja nije uspjelo !");
        }
    }

    // Cancelling the dialog leaves the handler at once, without parameters or the temporary
    // folder; the guard still frees both objects. The result of connect() is not needed, as the
    // loop asks the database itself. After three failed attempts the handler goes on without a
    // session.
    for (int attempt = 0; attempt < 3 && !DBZozizoviv->GetConnected(); ++attempt) {
        if (KonekcijaForm->ShowModal() != mrOk)
            return;
        connect();
    }

    if (DBZozizoviv->GetConnected()) {
        logConnected();
        storeOperator();
    }

    // UcitajParametre stands first in the condition so that it runs without a session too. Only
    // with a session does a false result lead to the installation entry, after which the
    // parameters are read again to fill the variables from what was just stored.
    if (!UcitajParametre() && DBZozizoviv->GetConnected()) {
        if (UnesiParametreInstalacije(KonekcijaForm->DBServer->Text())) {
            UcitajParametre();
        } else {
            UpisULogNivo3("**** Upis parametara kod instalacije nije uspio. *************************");
            // The session is ended here, before Terminate, so DataModule1Destroy finds it closed
            // and has nothing left to end.
            DBZozizoviv->DisConnect();
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            Application->Terminate();
        }
    }

    const String temp = "C:\\TEMP";
    if (!DirectoryExists(MapPath(temp))) {
        ForceDirectories(MapPath(temp));
        UpisULogNivo2("***** Direktorij C:\\TEMP je kreiran ***************");
    }
    // Both names are set because programs differ in which one they read. The change holds for this
    // process and those it starts.
    SetEnvironmentVariable("TEMP", MapPath(temp));
    SetEnvironmentVariable("TMP", MapPath(temp));
}

// A host name or an alias, nothing that could close a descriptor's clause and add clauses of
// its own.
bool spojeno() { return DataModule1 && DataModule1->DBZozizoviv->GetConnected(); }

bool IspravnoImeServera(const String &server)
{
    // For example "srv-01.lan" passes, while "srv 1" fails at the space and "srv)" at the bracket.
    // Letters outside ASCII fail as well.
    for (char16_t c : server.utf16())
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' ||
              c == u'-' || c == u'_'))
            return false;
    return true;
}

bool TDataModule1::connect()
{
    const String user = KonekcijaForm->UserName->Text();
    const String server = KonekcijaForm->DBServer->Text();
    // A full descriptor makes the connection independent of a tnsnames.ora entry on the computer.
    const String descriptor = "(DESCRIPTION=(ADDRESS_LIST=(ADDRESS=(PROTOCOL=TCP)(HOST=" + server +
                              ")(PORT=1521)))(CONNECT_DATA=(SERVICE_NAME=ZEPIK)))";
    try {
        // Thrown inside the try, so that a bad name takes the same path as a failed connection: a
        // message, a log entry and false.
        if (!IspravnoImeServera(server))
            throw Exception("Neispravno ime servera");
        // Each part on its own: a password with "@" or " AS SYSDBA" in it stays a password.
        DBZozizoviv->SetAuthentMode(amDefault);
        // The user, password and descriptor stay in DBZozizoviv after the dialog is freed;
        // PonovoSePovezi depends on them.
        DBZozizoviv->SetUserName(user);
        DBZozizoviv->SetPassword(KonekcijaForm->Password->Text());
        DBZozizoviv->SetServerName(descriptor);
        DBZozizoviv->SetConnected(true);
        return true;
    } catch (const Exception &e) {
        // ORA-01017 is Oracle's refusal of a user name or password; other failures get the general
        // message. The log entry names the user and the server but leaves the password out.
        MessageDlg(Pos("ORA-01017", e.Message) > 0 ? "Korisničko ime i/ili lozinka su pogrešni !"
                                                   : "Uspostavljanje konekcije nije moguće !",
                   mtError, {mbOK});
        ZapisiGreskuULog(Unit, CreateProc, e.Message, "Ime korisnika: " + user + ", Ime servera: " + server);
        return false;
    }
}

void TDataModule1::storeOperator()
{
    // Reads the dialog's fields, so it has to run while KonekcijaForm still exists. The three
    // blocks fail separately, and the second writes into the "Korisnik" key that the first one
    // opened.
    const String user = KonekcijaForm->UserName->Text();
    TRegistry registry;
    try {
        openKey(registry, "Korisnik", true);
        registry.WriteString("UserName", user);
    } catch (const Exception &e) {
        ZapisiGreskuULog(Unit, CreateProc, e.Message, "Upisivanje \"UserName\" vrijednosti u registry nije uspjelo !");
    }
    try {
        KorisniciQuery->Close();
        KorisniciQuery->ParamByName("PARUSER")->SetAsString(AnsiUpperCase(user));
        KorisniciQuery->Open();
        const bool found = !KorisniciQuery->IsEmpty();
        // A missing record or a NULL column gives 0. The values are written even then, so those of
        // the operator who logged in before do not stay in the registry.
        auto integer = [&](const char *column) {
            TField *field = KorisniciQuery->FieldByName(column);
            return found && !field->IsNull() ? field->AsInteger() : 0;
        };
        registry.WriteInteger("Pismo", integer("KOR_PISMO"));
        registry.WriteInteger("Jezik", integer("KOR_JEZIK"));
        registry.WriteString("ImeiPrezime",
                             found ? KorisniciQuery->FieldByName("KOR_PREZIMEIME")->AsString() : String());
        OpcijeMenija = found ? KorisniciQuery->FieldByName("KOR_OPCIJE1")->AsString() : String();
        KorisniciQuery->Close();
    } catch (const Exception &e) {
        MessageDlg("Greška - Problem sa upisom u registry!", mtError, {mbOK});
        ZapisiGreskuULog(Unit, CreateProc, e.Message,
                         "Upisivanje vrijednosti \"Korisnik\", \"jezik\" i \"pismo\"  u registry nije uspjelo!");
    }
    try {
        openKey(registry, "OrgJedinica", true);
        registry.WriteString("Server", KonekcijaForm->DBServer->Text());
    } catch (const Exception &e) {
        ZapisiGreskuULog(Unit, CreateProc, e.Message, "Upisivanje \"Server\" vrijednosti u registry nije uspjelo !");
    }
}

void TDataModule1::logConnected()
{
    UpisULogNivo3("");
    UpisULogNivo3(String(79, u'*'));
    UpisULogNivo3("***** Konekcija sa bazom je uspostavljena *************** ");
}

void TDataModule1::DataModule1Destroy(TObject *)
{
    if (DBZozizoviv->GetConnected())
        endSession();
}

void TDataModule1::endSession()
{
    try {
        DBZozizoviv->DisConnect();
    } catch (const Exception &e) {
        // the handles are freed all the same; only the log learns why the end was not clean
        ZapisiGreskuULog(Unit, "TDataModule1.DataModule1Destroy", e.Message, "");
        // Called by hand so that the log gets its closing line after a failed DisConnect too.
        DBZozizovivAfterDisConnect(DBZozizoviv);
    }
}

bool TDataModule1::KonekcijaZiva()
{
    if (!DBZozizoviv->GetConnected())
        return false;
    try {
        // Open does nothing on a data set that is already open, so it is closed first to make the
        // query really travel to the server.
        DatumIVrijemeQuery->Close();
        DatumIVrijemeQuery->Open();
        DatumIVrijemeQuery->Close();
        return true;
    } catch (const Exception &e) {
        ZapisiGreskuULog(Unit, "TDataModule1.KonekcijaZiva", e.Message, "");
        // The errors of a session the server no longer has; any other leaves the session be.
        for (const char *lost : {"ORA-03113", "ORA-03114", "ORA-03135", "ORA-01012", "ORA-00028"})
            if (Pos(lost, e.Message) > 0) {
                // Ending the session here makes GetConnected false, so that SetConnected(true) in
                // PonovoSePovezi opens a new one.
                endSession();
                return false;
            }
        return true;
    }
}

bool TDataModule1::PonovoSePovezi()
{
    // Needs an earlier connect(), whose login is used again without a dialog. A failure is neither
    // shown nor logged, as this is repeated each minute while the server is away.
    try {
        DBZozizoviv->SetConnected(true);
    } catch (const Exception &) {
        return false;  // still away: the next minute tries again
    }
    logConnected();
    return true;
}

void TDataModule1::DBZozizovivAfterDisConnect(TObject *)
{
    UpisULogNivo3("**** Konekcija sa bazom je raskinuta *************************");
}

void ProvjeriPrava(const String &user, const String &table, bool &insert, bool &update, bool &del)
{
    // Cleared first, so no right is left over from the caller's variables if the query fails or
    // finds nothing.
    insert = update = del = false;
    if (AnsiUpperCase(user) == String("DEVELOPER")) {
        insert = update = del = true;
        return;
    }
    if (!DataModule1)
        return;  // no session, no rights
    TOCIQuery *q = DataModule1->QueryPriv;
    try {
        q->Close();
        q->ParamByName("PARUSER")->SetAsString(AnsiUpperCase(user));
        q->ParamByName("PARDOKUMENT")->SetAsString(AnsiUpperCase(table));
        q->Open();
        // There is one row for each privilege, and the flags add up over them: SELECT, INSERT and
        // DELETE give insert and del but not update.
        for (; !q->Eof(); q->Next()) {
            const String privilege = q->Fields(0)->AsString();
            insert = insert || privilege == String("INSERT");
            update = update || privilege == String("UPDATE");
            del = del || privilege == String("DELETE");
        }
    } catch (const Exception &) {
        // no rights beyond those read so far
    }
}

// The whole part of a TDateTime is the day and the fraction the time, so 45000.75, which is 18:00,
// becomes 45000, midnight of the same day.
TDateTime DatumServera() { return std::trunc(double(serverTime("Datum"))); }

TDateTime DatumIVrijemeServera() { return serverTime("VrijemeiDatum"); }

bool UcitajParametre()
{
    bool result = true;
    // A reference to the shared settings, so the changes hold for the whole program whatever the
    // regional settings of Windows are: 1234.5 is shown as 1.234,50.
    TFormatSettings &format = FormatSettings();
    format.CurrencyString = "KM";
    format.ThousandSeparator = u'.';
    format.DecimalSeparator = u',';
    format.CurrencyDecimals = 2;
    format.DateSeparator = u'.';
    format.ShortDateFormat = "dd.mm.yyyy";
    format.LongDateFormat = "dd.mm.yyyy";
    format.TimeSeparator = u':';

    // The variable counts languages from 1, as the frame expects when it indexes its language
    // tables with one less.
    JezikKorisnika = UcitajJezik() + 1;
    PostaviJezikDijaloga(JezikKorisnika);

    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (registry.OpenKey(RegistryPutanja + "\\Orgjedinica", false)) {
        // Each entry pairs a registry name with a reference to the variable it fills, so a new
        // parameter needs only a new line here. It is then required as well, since an empty value
        // makes the result false.
        const struct {
            const char *name;
            String &value;
        } values[] = {
            {"Server", ServerBaze},
            {"Baznidir", BazniDirektorij},
            {"Naziv", NazivOrgJedinice},
            {"Sifra", SifraOrgJedinice},
            {"Naziv_kan", NazivKantonalneJedinice},
            {"Sifra_kan", SifraKantonalneJedinice},
            {"Naziv_fed", NazivFederalneJedinice},
            {"Sifra_fed", SifraFederalneJedinice},
            {"Nivo", NivoOrgJedinice},
        };
        try {
            for (const auto &v : values) {
                v.value = registry.ReadString(v.name);
                // An empty value does not stop the loop; the remaining variables are still filled.
                // A failed read does end it.
                result = result && !v.value.IsEmpty();
            }
        } catch (const Exception &) {
            result = false;
        }
        registry.CloseKey();
    }
    if (registry.OpenKey(RegistryPutanja + "\\Korisnik", false)) {
        try {
            KorisnickoIme = AnsiUpperCase(registry.ReadString("UserName"));
            result = result && !KorisnickoIme.IsEmpty();
            // The full name may be empty without changing the result, unlike the user name above.
            ImeIPrezimeKorisnika = registry.ReadString("ImeiPrezime");
        } catch (const Exception &) {
            result = false;
        }
        registry.CloseKey();
    }
    if (registry.OpenKey(RegistryPutanja + "\\Izvjestaji", false)) {
        try {
            // Needs ServerBaze and BazniDirektorij from the first block. With server SRV1 and Home
            // "Rep", another computer gets \\SRV1\Rep, while the server itself joins
            // BazniDirektorij and "Rep" with no separator added.
            const String home = registry.ReadString("Home");
            if (home.IsEmpty())
                result = false;
            else if (ServerBaze != ImeRacunara())
                DirektorijIzvjestaja = "\\\\" + ServerBaze + "\\" + home;
            else
                DirektorijIzvjestaja = BazniDirektorij + home;
        } catch (const Exception &) {
            result = false;
        }
        registry.CloseKey();
    }
    return result;
}
