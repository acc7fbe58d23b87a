/*
 * Prepares one test database and one set of data modules for the whole test program, and drives
 * the payer window on top of them. The first suite to call pripremi loads the data and makes the
 * modules; later calls return at once, so rows a test stores stay for the tests after it. Tests
 * act through the window and its shared query, then read the stored result back over the separate
 * session of baza.
 */
#include "prozor.h"

#include "../codelists/okvir.h"
#include "../programdb/programdb.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMNomenklature.h"
#include "codelists/DMObv.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciShowException.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "insured/DMPromjeneOsig.h"
#include "payers/DMZiroRacun.h"
#include "platform/db/dataset.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/testdb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DMOrgJedinice.h"
#include "shell/FSDBNav.h"
#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

namespace platioci {

namespace {
const char *const Baza = "payers";
}

dbtest::Session &baza()
{
    // Opened on the first call and kept until the program ends. The search path lets the tests
    // name tables without their schema.
    static dbtest::Session session = [] {
        dbtest::Session s = dbtest::superuser(programdb::spoji(Baza));
        // a statement of the fixture waiting on a transaction the program left open fails
        // rather than hangs
        s.rows("set search_path = developer, oracle, pg_catalog, public; set lock_timeout = '10s'");
        return s;
    }();
    return session;
}

std::string jedno(const std::string &sql) { return baza().value(sql); }

void pripremi()
{
    static bool pripremljeno = false;
    if (pripremljeno)
        return;
    // Set before the work, so a setup that throws half way is not repeated over data already
    // loaded.
    pripremljeno = true;
    glavniProzor();
    if (!Localisation)
        CreateComponent(Localisation, Application);
    const std::string &b = programdb::spoji(Baza);
    testkit::execSql(b, programdb::izvornaDatoteka("db/demo/data.sql"));
    // Comes after the demo data, and before the statements below, whose update needs payer
    // 4200000000999 to exist already.
    testkit::execSql(b, programdb::izvornaDatoteka("tests/payers/fixture.sql"));
    // an activity no longer in use
    baza().rows("insert into djelatnosti (dje_id, dje_naziv_b, dje_naziv_h, dje_status) values"
                " ('99990', 'Ugašena djelatnost', 'Ugašena djelatnost', '0');"
                "update obveznici set djelatnosti_dje_id = '99990' where obv_id = '4200000000999'");
    SifraOrgJedinice = "10900";
    JezikKorisnika = 1;
    // The modules get no owner and are not deleted here: every suite that calls pripremi shares
    // them.
    DMNaziviSifri = new TDMNaziviSifri(nullptr);
    DMObv = new TDMObv(nullptr);
    DMPromjeneOsigLica = new TDMPromjeneOsigLica(nullptr);
    DMFinance = new TDMFinance(nullptr);
    DMFakture = new TDMFakture(nullptr);
    DMZrRacun = new TDMZrRacun(nullptr);
    // the code lists the statements' picks show, and the fund's accounts their account editor keeps
    DMNomenkl = new TDMNomenkl(nullptr);
    DMOrgJed = new TDMOrgJed(nullptr);
    // an Oracle error the windows show goes to a message box the tests can read
    SetOCIExceptionHandler([](const Exception &e) { MessageDlg(e.Message, mtError, {mbOK}); });
}

std::string kolona(TDataSet *d, const char *polje)
{
    std::string s;
    d->DisableControls();
    for (d->First(); !d->Eof(); d->Next())
        s += (s.empty() ? "" : " ") + d->FieldByName(polje)->AsString().toUtf8();
    // Back to the first row before the controls are released, so they do not show the end of the
    // data set.
    d->First();
    d->EnableControls();
    return s;
}

}  // namespace platioci

void ObvezniciProzor::SetUpTestSuite() { platioci::pripremi(); }

void ObvezniciProzor::SetUp()
{
    KorisnickoIme = "OPERATER";
    f = PrikaziFormu<TObvezniciForm>("", false);
    testkit::pump();
    ASSERT_TRUE(f);
}

void ObvezniciProzor::TearDown()
{
    f->Close();
    testkit::pump();
}

TDataSet *ObvezniciProzor::obveznici() const { return DMObv->ObvezniciQuery; }

// A failed ASSERT leaves only this helper; the calling test runs on, with the cursor not on the
// wanted row.
void ObvezniciProzor::nadji(const char *broj)
{
    ASSERT_TRUE(obveznici()->Locate("OBV_ID", Variant(String(broj)), {}));
    testkit::pump();
}

void ObvezniciProzor::klik(TNavigateBtn dugme)
{
    // The press runs inside SafeCall because a handler may end with an abort, which would
    // otherwise unwind into the test.
    Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(dugme); });
    testkit::pump();
}

void ObvezniciProzor::upisi(TCustomEdit *edit, const String &tekst)
{
    edit->SetText(tekst);
    testkit::pump();
}

// Starts a new row and fills five fields but does not post it: the test saves or cancels. The
// state is checked first, since without an insert the typing would land in the payer shown.
void ObvezniciProzor::noviObveznik(const String &broj)
{
    klik(nbInsert);
    ASSERT_EQ(obveznici()->State(), dsInsert);
    upisi(f->dbeSifraVrstobv, "PRL");
    upisi(f->dbeMaticniBroj, broj);
    upisi(f->dbeNazivObveznika, "Stolarija Hrast d.o.o.");
    upisi(f->dbeKraciNaziv, "HRAST");
    upisi(f->dbeSifraDjelatnosti, "41200");
}
