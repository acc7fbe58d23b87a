/*
 * Sets up what the operators' tests share and gives them two separate ways to the database: a
 * superuser session for preparing and checking rows, and the program's own DataModule1 connection,
 * whose statements are recorded. A test calls spoji first; it builds the connection, modules and
 * main window once per process, and later calls change nothing. Tests therefore share this state,
 * and one that logs in as someone else has to bring ADMIN back itself.
 */
#include "operdb.h"

#include "../programdb/programclient.h"
#include "../programdb/programdb.h"
#include "dataaccess/OciDB.h"
#include "finance/DMFaktura.h"
#include "finance/EntryPoints.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/testdb.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/app.h"
#include "platform/ui/misc.h"
#include "shell/DMKorisnik.h"
#include "shell/Korisnici.h"
#include "shell/Localise.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <memory>

namespace operdb {

namespace {

const char *const Baza = "zepik";

TOciSQLMonitorClient &klijentMonitora()
{
    // The recording server first: statics go in the reverse order, so it outlives the client,
    // which lets it go when the program ends.
    monitor();
    static TOciSQLMonitorClient client(nullptr);
    return client;
}

}  // namespace

RecordingMonitor &monitor()
{
    static RecordingMonitor recording;
    return recording;
}

// Tests compare a reading taken before an action with one taken after it; an equal count means
// that no statement was prepared.
int naredbeUTragu() { return monitor().count("OCIStmtPrepare("); }

dbtest::Session &baza()
{
    // The initialiser runs on the first call only. The search path it sets lets the tests write
    // korisnici without its schema.
    static dbtest::Session session = [] {
        dbtest::Session s = dbtest::superuser(programdb::spoji(Baza, "ADMIN"));
        s.rows("set search_path = developer, oracle, sys, pg_catalog, public");
        return s;
    }();
    return session;
}

std::string vrijednost(const std::string &sql) { return baza().value(sql); }

bool mozeSePrijaviti(const std::string &korisnik, const std::string &lozinka)
{
    auto info = testkit::cluster();
    info.user = korisnik;
    info.password = lozinka;
    return dbtest::Session(info.conninfo(Baza)).ok();
}

void pocisti()
{
    // The backslash makes the underscore literal; unescaped it would match any character, so a
    // role such as OPTIKA would go too. DROP OWNED comes first because PostgreSQL refuses to drop
    // a role that still owns objects or holds rights.
    baza().rows("set client_min_messages = warning;"
                "delete from korisnici where kor_username like 'OPT\\_%';"
                "do $$ declare r record; begin"
                "  for r in select rolname from pg_roles where rolname like 'OPT\\_%' loop"
                "    execute format('drop owned by %I', r.rolname);"
                "    execute format('drop role %I', r.rolname);"
                "  end loop; end $$");
}

std::string brojRola(const std::vector<std::string> &imena)
{
    std::string lista;
    for (std::string ime : imena) {
        // Doubles each quote for the SQL literal and steps past the pair: in A'B the quote at 1
        // becomes two and the search resumes at 3.
        for (size_t at = ime.find('\''); at != std::string::npos; at = ime.find('\'', at + 2))
            ime.insert(at, 1, '\'');
        lista += (lista.empty() ? "'" : ", '") + ime + "'";
    }
    return vrijednost("select count(*) from pg_roles where upper(rolname) in (select upper(unnest(array[" + lista +
                      "]::text[])))");
}

void napraviOperatera(const std::string &korisnik, const std::string &lozinka)
{
    // The name goes into the text as given and is quoted in the grant, so its letter case counts:
    // pocisti finds only names that begin with upper-case OPT_.
    baza().rows("call sys.ora_create_user('" + korisnik + "', '" + lozinka +
                "', 'USERS', null, false);"
                "grant \"OSNOVNA\" to \"" +
                korisnik +
                "\";"
                "insert into korisnici (kor_username, kor_prezimeime, orgjedinice_orgjed_id, kor_jezik, kor_opcije1,"
                " sysdatum) values ('" +
                korisnik + "', 'Operater " + korisnik +
                "', '10902', 0, repeat('1', 200),"
                " timestamp '2024-03-04 10:00:00')");
}

void upisiNovogOperatera(TKorisniciForm *forma, const char *korisnik, const char *lozinka, const char *ime)
{
    forma->BtnNewUser->Click();
    forma->EKorisnici->SetText(korisnik);
    forma->EPassword->SetText(lozinka);
    forma->EConPassword->SetText(lozinka);
    forma->DBEdit2->SetText(ime);
    forma->BtnPrihvati->Click();
    testkit::pump();
}

void prijavi(const std::string &korisnik, const std::string &lozinka)
{
    TOCIDatabase *db = DataModule1->DBZozizoviv;
    db->DisConnect();
    db->SetConnectString(String(korisnik + "/" + lozinka + "@ZEPIK"));
    db->Connect();
    // Set only after Connect has returned, so a connection that throws leaves the former name in
    // place.
    KorisnickoIme = String(korisnik);
}

void prijaviAdmina() { prijavi("ADMIN", "ADMIN"); }

void spoji()
{
    // If a step throws, the static stays uninitialised and the next call runs the whole sequence
    // again.
    static const bool spojeno = [] {
        baza();
        pocisti();
        programclient::writeCompleteSettings();
        SifraOrgJedinice = "10902";
        SetSQLMonitorServer([] { return &monitor(); });
        DataModule1->DBZozizoviv->SetSQLMonitor(&klijentMonitora());
        prijaviAdmina();
        monitor().switchOn(0x7FF);  // every category
        CreateComponent(Localisation, Application);
        CreateComponent(DMKorisnici, Application);
        CreateComponent(DMFakture, Application);
        RegisterFinanceEntryPoints();
        ServerBaze = "localhost";
        JezikKorisnika = 0;
        // One mark for each of the 200 mask positions, all allowed, as napraviOperatera writes
        // them.
        OpcijeMenija = String(200, u'1');
        CreateComponent(GlavnaApForm, Application);
        GlavnaApForm->SetWindowState(wsNormal);
        GlavnaApForm->SetBounds(0, 0, 1000, 700);
        GlavnaApForm->Show();
        testkit::pump();
        return true;
    }();
    (void)spojeno;
}

struct UModalnom::Impl {
    TTimer timer{nullptr};
    bool done = false;
};

UModalnom::UModalnom(std::function<void(TCustomForm *)> action) : impl_(new Impl)
{
    impl_->timer.SetInterval(10);
    impl_->timer.OnTimer = [this, action](TObject *) {
        TCustomForm *dialog = Screen->ActiveForm();
        if (impl_->done || !dialog || !dialog->Modal())
            return;
        // Marked before the action runs, because the action may pump events itself and a further
        // tick must not start it twice.
        impl_->done = true;
        impl_->timer.SetEnabled(false);
        action(dialog);
    };
}

UModalnom::~UModalnom() { delete impl_; }

}  // namespace operdb
