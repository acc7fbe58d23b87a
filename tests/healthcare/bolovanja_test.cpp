// "Evidencija bolovanja" as a clerk works it: a new sick leave saved on leaving its first day and
// its notes one after another, the checks of both, a duplicate sick leave, closing, the jump to an
// entered note and the way to the refund.
#include "bolovanja.h"

#include "dataaccess/OciQuery.h"
#include "healthcare/Bolovanje.h"
#include "healthcare/DMBolovanje.h"
#include "healthcare/PregledBolovanja.h"
#include "healthcare/Refundacija.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/kalendar.h"

#include "../programdb/programdb.h"

namespace {

using prozor::poruke;
using namespace bolovanja;

// Drives the sick leave window through its controls and compares three things: the messages shown,
// the state of the two data sets and the rows stored. The data sets belong to the data module, not
// to the window, so they can still be asked after it has closed. The cases share the suite's rows:
// most remove what they store, but the first leaves its sick leave for the case of the jump.
class Bolovanja : public BolovanjaTest {
protected:
    void TearDown() override
    {
        // A case may have closed the window itself, as the one on languages does; then there is
        // nothing to cancel and just the checks below remain.
        if (TBolovanjeForm *f = NadjiFormu<TBolovanjeForm>()) {
            // The note is given up before the sick leave it belongs to, and both before Close, so
            // that closing meets no half-entered row. Cases rely on this when they end with a row
            // still being entered, and so does one that an ASSERT broke off.
            if (doznaka()->State() != dsBrowse && doznaka()->Active())
                doznaka()->Cancel();
            if (bolovanje()->State() != dsBrowse && bolovanje()->Active())
                bolovanje()->Cancel();
            f->Close();
            // Pending events are run first, as the check below wants the window gone, not merely
            // closed.
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TBolovanjeForm>(), nullptr) << "closing frees the window";
        EXPECT_FALSE(bolovanje()->Active()) << "and closes its data sets";
        BolovanjaTest::TearDown();
    }

    // Both are looked up at each call and belong to the module the window works on. The notes
    // follow the current sick leave: moving bolovanje() changes what doznaka() holds.
    static TDataSet *bolovanje() { return DMBolovanja->QueryBolovanja; }
    static TDataSet *doznaka() { return DMBolovanja->QueryBolStav; }

    static TBolovanjeForm *otvori()
    {
        auto *f = PrikaziFormu<TBolovanjeForm>("", true);
        // Run before the window is handed back, so that a case can read its fields at once.
        testkit::pump();
        return f;
    }

    // The window on the sick leave of the person and first day.
    static TBolovanjeForm *otvori(const char *jmbg, TDateTime prviDan)
    {
        TBolovanjeForm *f = otvori();
        // An ASSERT cannot stand in a function that returns a value, so a sick leave not found
        // marks the case as failed but lets it run on, on whatever row is current. Person and
        // first day together name a sick leave.
        EXPECT_TRUE(bolovanje()->Locate("OSIGURANICI_OSIG_ID;BOLOV_PRVIDAN", VarArrayOf({jmbg, prviDan}), {}));
        return f;
    }

    // A new sick leave of the payer's person, typed up to its first day.
    static void novo(TBolovanjeForm *f, const char *jmbg, TDateTime prviDan, const char *obveznik = Obveznik)
    {
        prozor::klik(f->DBNavigator1, nbInsert);
        f->DBEdit1->SetText(obveznik);
        f->DBEMaticnibroj->SetText(jmbg);
        // Written to the field and not typed into the edit, so no leaving of the first day takes
        // place and nothing is saved yet. The case then chooses the way: it calls
        // DBEPrviDanDozExit or clicks Post.
        bolovanje()->FieldByName("BOLOV_PRVIDAN")->SetAsDateTime(prviDan);
    }

    // The note being entered, filled as the clerk fills it.
    static void popuniDoznaku(const char *broj, TDateTime od, TDateTime do_)
    {
        // The codes are those written for the suite, so the note passes the checks as long as its
        // days do and the case spoils nothing afterwards. The first day the window proposed is
        // overwritten here; a case that wants to see the proposal must read it before this call.
        TDataSet *d = doznaka();
        d->FieldByName("BOLST_BROJDOZNAKE")->SetAsString(broj);
        d->FieldByName("BOLST_DATUMDOZNAKE")->SetAsDateTime(od);
        d->FieldByName("LIJECNICI_LIJEC_ID")->SetAsString(Lijecnik);
        d->FieldByName("BOLESTI_BOL_ID")->SetAsString(Dijagnoza);
        d->FieldByName("UZROKNESPOSOB_UZR_ID")->SetAsString(Uzrok);
        d->FieldByName("BOLST_PRVIDAN")->SetAsDateTime(od);
        d->FieldByName("BOLST_ZADNJIDAN")->SetAsDateTime(do_);
    }
};

// The new sick leave is saved, stamped, when the clerk leaves its first day, and its first note
// starts on that day; the next one on the day after the last stored note.
TEST_F(Bolovanja, ANewSickLeaveIsSavedOnLeavingItsFirstDayAndItsNotesFollowOneAnother)
{
    TBolovanjeForm *f = otvori();
    EXPECT_EQ(f->Caption(), String("Evidencija bolovanja"));
    const TButtonSet sve{nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh};
    EXPECT_EQ(f->DBNavigator1->VisibleButtons(), sve);
    EXPECT_EQ(f->DBNavigator2->VisibleButtons(), sve);

    novo(f, Radnica, EncodeDate(2004, 5, 3));
    // Nobody typed the unit: it is the one stored with the person, filled in once the JMBG is
    // known.
    EXPECT_EQ(f->DBESifOrgJed->Text(), String("10902"));
    EXPECT_EQ(bolovanje()->FieldByName("BOLOV_ZAKLJUCENO")->AsString(), String("0"));
    EXPECT_EQ(f->DBENazivObv->Text(), String("Tvornica Bolovanje d.o.o."));
    // Two blanks stand between the names, as the window joins them.
    EXPECT_EQ(f->DBEImePrezime->Text(), String("Adna  Kadić"));
    EXPECT_FALSE(f->DBNavigator2->Enabled()) << "the notes wait for the sick leave";
    EXPECT_FALSE(f->BtnZakljuci->Enabled());
    testkit::screenshot(f, "bolovanje-novo");

    // The handler is called directly in place of moving the focus. An empty list means that it
    // saved without a message.
    EXPECT_EQ(poruke([&] { f->DBEPrviDanDozExit(f->DBEPrviDanDoz); }), std::vector<String>{});
    // The columns are joined into one string so that a single comparison covers them. The status 1
    // and the user OPERATER were not entered by the case; they are the stamp put on at saving.
    EXPECT_EQ(zdrdb::vrijednost("select obveznici_obv_id || ' ' || orgjedinice_orgjed_id || ' ' || bolov_zakljuceno || "
                                "' ' || bolov_status || ' ' || korisnik from developer.bolovanja where "
                                "osiguranici_osig_id = '7200000000011' and bolov_prvidan = date '2004-05-03'"),
              "4290000000721 10902 0 1 OPERATER");
    // An ASSERT, since the lines below read and fill this note and mean nothing without it.
    ASSERT_EQ(doznaka()->State(), dsInsert) << "its first note is started";
    EXPECT_EQ(doznaka()->FieldByName("BOLST_PRVIDAN")->AsDateTime(), EncodeDate(2004, 5, 3));
    EXPECT_EQ(doznaka()->FieldByName("BOLST_IMAREF")->AsString(), String("N"));
    EXPECT_EQ(f->ActiveControl(), f->DBEBrDoznake);

    popuniDoznaku("D-72-1", EncodeDate(2004, 5, 3), EncodeDate(2004, 5, 20));
    EXPECT_EQ(f->DBEImeLijec->Text(), String("Dr. Bolovanje"));
    EXPECT_EQ(f->DBENazUzroka->Text(), String("Bolest (B)"));
    EXPECT_EQ(poruke([&] { prozor::klik(f->DBNavigator2, nbPost); }), std::vector<String>{});
    // The time 00:00 shows that the stamp holds a date without a time of day.
    EXPECT_EQ(zdrdb::vrijednost("select bolst_brojdoznake || ' ' || bolst_imaref || ' ' || korisnik || ' ' || "
                                "to_char(sysdatum, 'HH24:MI') from developer.bolovanja_stavke where "
                                "osiguranici_osig_id = '7200000000011'"),
              "D-72-1 N OPERATER 00:00");
    EXPECT_TRUE(f->BtnZakljuci->Enabled());
    EXPECT_TRUE(f->BtnRef->Enabled());

    prozor::klik(f->DBNavigator2, nbInsert);
    // The stored note ends on 20.05.2004, so the next is proposed from 21.05.2004.
    EXPECT_EQ(doznaka()->FieldByName("BOLST_PRVIDAN")->AsDateTime(), EncodeDate(2004, 5, 21));
    // The button was on for the stored note and goes off for one not yet saved, which no refund
    // can refer to. This note is never posted; TearDown cancels it.
    EXPECT_FALSE(f->BtnRef->Enabled());
    testkit::screenshot(f, "bolovanje-nova-doznaka");
}

// Saved with the focus still in its first day, a new sick leave is saved as the navigator's Post
// saves it, once: only leaving the first day also starts its first note.
TEST_F(Bolovanja, SavedWithTheFocusInItsFirstDayASickLeaveStartsNoNote)
{
    TBolovanjeForm *f = otvori();
    novo(f, Radnica, EncodeDate(2004, 6, 7));
    // Puts the focus where a click on Post could also set off the saving done on leaving the
    // field. Were both to run, a message, a started note or a second row would show it below.
    f->DBEPrviDanDoz->SetFocus();
    testkit::pump();
    EXPECT_EQ(poruke([&] { prozor::klik(f->DBNavigator1, nbPost); }), std::vector<String>{});
    EXPECT_EQ(bolovanje()->State(), dsBrowse);
    EXPECT_EQ(doznaka()->State(), dsBrowse) << "no note started";
    // The count and the delete share this condition, so the row removed at the end is the very one
    // that was counted.
    const char *const ovo = " from developer.bolovanja where osiguranici_osig_id = '7200000000011' and bolov_prvidan = "
                            "date '2004-06-07'";
    EXPECT_EQ(zdrdb::vrijednost(std::string("select count(*)") + ovo), "1");
    zdrdb::baza().rows(std::string("delete") + ovo);
}

// The person of the sick leave shown is named, born and addressed from the moment the window
// opens, and again on every move: a lookup by JMBG and payer.
TEST_F(Bolovanja, TheSickLeaveShownNamesItsPerson)
{
    TBolovanjeForm *f = otvori();
    ASSERT_FALSE(bolovanje()->IsEmpty());
    // The window may open on a sick leave that is not one of the suite's, so the expected name is
    // asked of the database for whatever row is current. A person can have several insurance
    // periods with one payer; distinct folds them into one name.
    const auto osoba = [&] {
        const std::string jmbg = bolovanje()->FieldByName("OSIGURANICI_OSIG_ID")->AsString().toUtf8();
        const std::string obveznik = bolovanje()->FieldByName("OBVEZNICI_OBV_ID")->AsString().toUtf8();
        return zdrdb::vrijednost("select distinct osig_ime || '  ' || osig_prezime from developer.osiguranici o "
                                 "join developer.trajanje_osiguranja t on t.osiguranici_osig_lice = o.osig_id "
                                 "where osig_id = '" +
                                 jmbg + "' and t.obveznici_obv_id = '" + obveznik + "'");
    };
    const std::string prvi = osoba();
    // Without such a registration the expected name would be empty, and an empty field in the
    // window would pass as right.
    ASSERT_FALSE(prvi.empty()) << "the first sick leave's person is registered with its payer";
    EXPECT_EQ(f->DBEImePrezime->Text(), String(prvi)) << "on opening";

    // The one person whose birth date and address the suite's rows set, so these two fields can be
    // checked against known values.
    ASSERT_TRUE(bolovanje()->Locate("OSIGURANICI_OSIG_ID;BOLOV_PRVIDAN", VarArrayOf({Radnik, PostojeceBolovanje}), {}));
    EXPECT_EQ(f->DBEImePrezime->Text(), String("Ime22  Prezime22"));
    EXPECT_EQ(f->DBEDatRodjenja->Text(), String("17.05.1980"));
    EXPECT_EQ(f->DBEAdresa->Text(), String("Titova 7"));
}

// Leaving the first day checks the sick leave before it is saved: a person not registered with
// the payer is refused and nothing is stored; Post checks alike.
TEST_F(Bolovanja, TheSickLeaveIsCheckedBeforeItIsSaved)
{
    // Each case breaks one rule and leaves the others kept. A first day of value 0 marks the case
    // without a day.
    const struct {
        const char *slucaj, *jmbg;
        TDateTime prviDan;
        String poruka;
    } slucajevi[] = {
        {"no JMBG", "", EncodeDate(2004, 6, 1), "Polje JMBG mora imati vrijednost!"},
        {"no first day", Radnica, TDateTime(), "Polje PRVI DAN BOLOVANJA mora imati vrijednost!"},
        {"not the payer's", Strankinja, EncodeDate(2004, 6, 1), "Greska - vrijednost u polju JMBG nije validna!"},
    };
    TBolovanjeForm *f = otvori();
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        novo(f, s.jmbg, s.prviDan);
        // A zero TDateTime written to the field is still a value, so it is cleared to leave the
        // field truly empty.
        if (s.prviDan.Value == 0)
            bolovanje()->FieldByName("BOLOV_PRVIDAN")->Clear();
        EXPECT_EQ(poruke([&] { prozor::klik(f->DBNavigator1, nbPost); }), std::vector<String>{s.poruka});
        EXPECT_EQ(bolovanje()->State(), dsInsert);
        // Post has refused and the row is still being entered, so the same row can be tried the
        // second way. The case without a first day is tried with Post alone.
        if (s.prviDan.Value != 0) {
            EXPECT_EQ(poruke([&] { f->DBEPrviDanDozExit(f->DBEPrviDanDoz); }), std::vector<String>{s.poruka});
            EXPECT_EQ(doznaka()->State(), dsBrowse) << "no note is started";
        }
        // Gives up the refused row, so that the next case begins with a new one.
        prozor::klik(f->DBNavigator1, nbCancel);
    }
    // Both cases that have a first day use 01.06.2004, so one count covers them.
    EXPECT_EQ(zdrdb::vrijednost("select count(*) from developer.bolovanja where bolov_prvidan = date '2004-06-01'"),
              "0");
}

TEST_F(Bolovanja, AnExistingSickLeaveIsNotEnteredAgainButShown)
{
    TBolovanjeForm *f = otvori();
    // Person and first day repeat a stored sick leave, so the saving on leaving the day meets a
    // duplicate.
    novo(f, Radnik, PostojeceBolovanje);
    EXPECT_EQ(poruke([&] { f->DBEPrviDanDozExit(f->DBEPrviDanDoz); }),
              std::vector<String>{"Bolovanje koje ste unijeli vec postoji!"});
    // The new row is dropped and the window moves to the stored one: no insert is pending, and the
    // two notes counted below are D-72-A and D-72-B.
    EXPECT_EQ(bolovanje()->State(), dsBrowse);
    EXPECT_EQ(bolovanje()->FieldByName("OSIGURANICI_OSIG_ID")->AsString(), String(Radnik));
    EXPECT_EQ(bolovanje()->FieldByName("BOLOV_PRVIDAN")->AsDateTime(), PostojeceBolovanje);
    EXPECT_EQ(doznaka()->RecordCount(), 2) << "its notes shown";
    EXPECT_EQ(zdrdb::vrijednost("select count(*) from developer.bolovanja where osiguranici_osig_id = '7200000000022'"),
              "1");
}

// The note's checks in their order; a duplicate is told; equal days pass.
TEST_F(Bolovanja, TheNoteIsCheckedBeforeItIsSaved)
{
    const TDateTime od = EncodeDate(2004, 3, 11), do_ = EncodeDate(2004, 3, 20);
    // Each case starts from a valid note and spoils one field, so the message can come from that
    // check alone. In "days" the last day becomes 10.03.2004, one before the first. In "duplicate"
    // the first day becomes 01.03.2004, which D-72-A of the same sick leave already has. A null
    // fokus means that the focus is not checked.
    const struct {
        const char *polje;
        std::function<void(TDataSet *)> pokvari;
        String poruka;
        const char *fokus;
    } slucajevi[] = {
        {"number", [](TDataSet *d) { d->FieldByName("BOLST_BROJDOZNAKE")->Clear(); },
         "Polje BROJ DOZNAKE mora imati vrijednost!", "DBEBrDoznake"},
        {"first day", [](TDataSet *d) { d->FieldByName("BOLST_PRVIDAN")->Clear(); },
         "Polje PRVI DAN PO DOZNACI mora imati vrijednost!", "DBEDatPoc"},
        {"last day", [](TDataSet *d) { d->FieldByName("BOLST_ZADNJIDAN")->Clear(); },
         "Polje ZADNJI DAN PO DOZNACI mora imati vrijednost!", "DBEDatKraja"},
        {"doctor", [](TDataSet *d) { d->FieldByName("LIJECNICI_LIJEC_ID")->SetAsString("T00000001"); },
         "Greska - vrijednost u polju ŠIFRA LIJEČNIKA nije validna!", "DBESifLijecnika"},
        {"diagnosis", [](TDataSet *d) { d->FieldByName("BOLESTI_BOL_ID")->SetAsString("NEMA"); },
         "Greska - vrijednost u polju ŠIFRA BOLESTI nije validna!", "DBESifBol"},
        {"cause", [](TDataSet *d) { d->FieldByName("UZROKNESPOSOB_UZR_ID")->Clear(); },
         "Greska - vrijednost u polju ŠIFRA UZROKA PRIVREMENE NESPOSOBNOSTI nije validna!", "DBESifUzroka"},
        {"days", [&](TDataSet *d) { d->FieldByName("BOLST_ZADNJIDAN")->SetAsDateTime(od - 1); },
         "Zadnji dan bolovanja ne smije biti manji od prvog dana bolovanja!", "DBEDatKraja"},
        {"duplicate", [](TDataSet *d) { d->FieldByName("BOLST_PRVIDAN")->SetAsDateTime(PostojeceBolovanje); },
         "Dupli ključ kod unosa doznaka bolovanja !! ", nullptr},
    };
    TBolovanjeForm *f = otvori(Radnik, PostojeceBolovanje);
    f->Show();
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.polje);
        prozor::klik(f->DBNavigator2, nbInsert);
        // The last stored note ends on 10.03.2004, so 11.03.2004 is proposed. That it holds in
        // each round also shows that no refused note was stored.
        EXPECT_EQ(doznaka()->FieldByName("BOLST_PRVIDAN")->AsDateTime(), od) << "the day after the last stored note";
        popuniDoznaku("D-72-N", od, do_);
        // Must follow the filling, which would otherwise put the spoiled field right again.
        s.pokvari(doznaka());
        EXPECT_EQ(poruke([&] { prozor::klik(f->DBNavigator2, nbPost); }), std::vector<String>{s.poruka});
        EXPECT_EQ(doznaka()->State(), dsInsert);
        if (s.fokus) {
            EXPECT_EQ(f->ActiveControl()->Name(), String(s.fokus));
        }
        prozor::klik(f->DBNavigator2, nbCancel);
    }
    prozor::klik(f->DBNavigator2, nbInsert);
    // A note of a single day, 11.03.2004 to 11.03.2004: the check on days refuses an earlier last
    // day, not an equal one.
    popuniDoznaku("D-72-3", od, od);
    EXPECT_EQ(poruke([&] { prozor::klik(f->DBNavigator2, nbPost); }), std::vector<String>{});
    EXPECT_EQ(zdrdb::vrijednost("select count(*) from developer.bolovanja_stavke where bolst_brojdoznake = 'D-72-3'"),
              "1");
    // Removed so that 10.03.2004 stays the last day noted for this person, who serves in later
    // cases too.
    zdrdb::baza().rows("delete from developer.bolovanja_stavke where bolst_brojdoznake = 'D-72-3'");
}

// Any other refusal of the server, of a sick leave or of a note, is shown and logged; the row
// stays entered as typed and nothing is stored.
TEST_F(Bolovanja, AnotherRefusalOfTheServerIsShownAndTheRowKeptAsTyped)
{
    TBolovanjeForm *f = otvori();
    const TDateTime prviDan = EncodeDate(2004, 7, 1);
    novo(f, Radnica, prviDan);
    // The entry itself is valid, so it gets past the window's own checks and the refusal comes
    // from the write to the table named here.
    prozor::odbijeno("developer.bolovanja", [f] { prozor::klik(f->DBNavigator1, nbPost); });
    EXPECT_EQ(bolovanje()->State(), dsInsert);
    EXPECT_EQ(f->DBEMaticnibroj->Text(), Radnica);
    EXPECT_EQ(bolovanje()->FieldByName("BOLOV_PRVIDAN")->AsDateTime(), prviDan);
    EXPECT_EQ(zdrdb::vrijednost("select count(*) from developer.bolovanja where bolov_prvidan = date '2004-07-01'"),
              "0");
    // The sick leave is given up before the second half moves to a stored one, whose notes can be
    // entered.
    prozor::klik(f->DBNavigator1, nbCancel);

    ASSERT_TRUE(bolovanje()->Locate("OSIGURANICI_OSIG_ID;BOLOV_PRVIDAN", VarArrayOf({Radnik, PostojeceBolovanje}), {}));
    prozor::klik(f->DBNavigator2, nbInsert);
    popuniDoznaku("D-72-O", EncodeDate(2004, 3, 11), EncodeDate(2004, 3, 20));
    prozor::odbijeno("developer.bolovanja_stavke", [f] { prozor::klik(f->DBNavigator2, nbPost); });
    // The refused note is left in entry and is cancelled by TearDown.
    EXPECT_EQ(doznaka()->State(), dsInsert);
    EXPECT_EQ(f->DBEBrDoznake->Text(), "D-72-O");
    EXPECT_EQ(zdrdb::vrijednost("select count(*) from developer.bolovanja_stavke where bolst_brojdoznake = 'D-72-O'"),
              "0");
}

// A note reaching more than a year past the sick leave's first day is told, and saved.
TEST_F(Bolovanja, ANoteOfMoreThanAYearIsToldOnceSaved)
{
    TBolovanjeForm *f = otvori(Radnik, PostojeceBolovanje);
    prozor::klik(f->DBNavigator2, nbInsert);
    // A year on from 01.03.2004 is 365 days, as 29.02.2004 lies before it; 366 days give
    // 02.03.2005, one day past the year.
    popuniDoznaku("D-72-G", EncodeDate(2004, 3, 11), PostojeceBolovanje + 366);
    EXPECT_EQ(poruke([&] { prozor::klik(f->DBNavigator2, nbPost); }),
              std::vector<String>{"Bolovanje koje ste unijeli traje duže od 12 mjeseci!"});
    // Back in browsing means the note was stored, so the message informs and does not refuse.
    EXPECT_EQ(doznaka()->State(), dsBrowse);
    zdrdb::baza().rows("delete from developer.bolovanja_stavke where bolst_brojdoznake = 'D-72-G'");
}

// Closing stamps the last note's last day; afterwards nothing of the sick leave changes.
TEST_F(Bolovanja, ClosingStampsTheLastDayAndFreezesTheSickLeave)
{
    TBolovanjeForm *f = otvori(Prazni, PraznoBolovanje);
    // There is no note to take a last day from, so the click must leave the flag at 0.
    f->BtnZakljuci->Click();
    EXPECT_EQ(zdrdb::vrijednost("select bolov_zakljuceno from developer.bolovanja where osiguranici_osig_id = "
                                "'7200000000077'"),
              "0")
        << "a sick leave without notes stays open";

    // An ASSERT, because the next click would otherwise close whichever sick leave is current.
    ASSERT_TRUE(
        bolovanje()->Locate("OSIGURANICI_OSIG_ID;BOLOV_PRVIDAN", VarArrayOf({Zatvoreni, PostojeceBolovanje}), {}));
    f->BtnZakljuci->Click();
    // The day comes from the later of the two notes, D-72-Z2, which runs from 06.03. to
    // 10.03.2004; D-72-Z1 ends on 05.03.
    EXPECT_EQ(zdrdb::vrijednost("select to_char(bolov_zadnjidan, 'DD.MM.YYYY') || ' ' || bolov_zakljuceno from "
                                "developer.bolovanja where osiguranici_osig_id = '7200000000088'"),
              "10.03.2004 1");
    EXPECT_TRUE(f->DBCheckBox1->Checked());
    EXPECT_EQ(f->DBEZadDanDoz->GetDate(), EncodeDate(2004, 3, 10));
    testkit::screenshot(f, "bolovanje-zakljuceno");

    const std::vector<String> zabranjeno{"Nemate pravo mijenjati zaključena bolovanja!"};
    // Insert is missing here but not from the notes below: on this navigator it would begin
    // another sick leave, while a new note would change the closed one.
    for (TNavigateBtn b : {nbEdit, nbDelete})
        EXPECT_EQ(poruke([&] { prozor::klik(f->DBNavigator1, b); }), zabranjeno);
    for (TNavigateBtn b : {nbInsert, nbEdit, nbDelete})
        EXPECT_EQ(poruke([&] { prozor::klik(f->DBNavigator2, b); }), zabranjeno);
    // The refused clicks must not leave either data set in editing or entry.
    EXPECT_EQ(bolovanje()->State(), dsBrowse);
    EXPECT_EQ(doznaka()->State(), dsBrowse);
}

// The calendars of a note keep its days within the sick leave.
TEST_F(Bolovanja, TheNotesCalendarsKeepItsDaysWithinTheSickLeave)
{
    TBolovanjeForm *f = otvori(Radnik, PostojeceBolovanje);
    // Returns an answer that waits for the calendar, picks the day and confirms it. It has to be
    // in place before the click that opens the calendar, so each use keeps it in a block of its
    // own around that click.
    const auto izaberi = [](TDateTime dan) {
        return WhenModal<TKalendarForm>([dan](TKalendarForm *k) {
            k->Cal1->SetDate(dan);
            k->btnOK->Click();
        });
    };
    // No answer is waiting for this click, so a calendar opened here would find nobody to close
    // it.
    f->SpeedButton6->Click();  // browsing: no calendar
    prozor::klik(f->DBNavigator2, nbInsert);
    {
        // The day picked is 25.02.2004, before the sick leave began. The note was proposed from
        // 11.03.2004; after the message its first day is the sick leave's own, 01.03.2004.
        auto kalendar = izaberi(PostojeceBolovanje - 5);
        EXPECT_EQ(poruke([&] { f->SpeedButton6->Click(); }),
                  std::vector<String>{"Datum u tekućem bolovanju ne može biti manji nego datum početka bolovanja!"});
    }
    EXPECT_EQ(doznaka()->FieldByName("BOLST_PRVIDAN")->AsDateTime(), PostojeceBolovanje);
    {
        // The last day is treated otherwise: 29.02.2004 brings one message too, but the field
        // stays empty and is not moved to a permitted day.
        auto kalendar = izaberi(PostojeceBolovanje - 1);
        EXPECT_EQ(poruke([&] { f->SpeedButton7->Click(); }).size(), 1u);
    }
    EXPECT_TRUE(doznaka()->FieldByName("BOLST_ZADNJIDAN")->IsNull());
    {
        // 05.03.2004 lies within the sick leave and is taken over as picked.
        auto kalendar = izaberi(PostojeceBolovanje + 4);
        f->SpeedButton7->Click();
    }
    EXPECT_EQ(doznaka()->FieldByName("BOLST_ZADNJIDAN")->AsDateTime(), PostojeceBolovanje + 4);
}

// "Izbor već unesenog bolovanja" moves both lists to the note picked.
TEST_F(Bolovanja, TheJumpMovesToTheNotePicked)
{
    // Starts on the sick leave stored by the first case, so that case must have run before in the
    // same suite. The start differs from the goal in person as well as in note, so both lists have
    // to move.
    TBolovanjeForm *f = otvori(Radnica, EncodeDate(2004, 5, 3));
    // Set up before the click further down, which does not return until the picking window is
    // closed.
    WhenModal<TPregledBolForm> kada([](TPregledBolForm *d) {
        d->Filter().editVrijednost->SetText(Radnik);
        d->Button2->Click();
        // Inside the lambda a failed ASSERT leaves just the lambda, so OK is not pressed on a
        // wrong note.
        ASSERT_TRUE(d->Upit->Locate("BOLST_BROJDOZNAKE", "D-72-B", {}));
        d->btnOK->Click();
    });
    f->SpdBtnDoznaka->Click();
    EXPECT_EQ(bolovanje()->FieldByName("OSIGURANICI_OSIG_ID")->AsString(), String(Radnik));
    EXPECT_EQ(doznaka()->FieldByName("BOLST_BROJDOZNAKE")->AsString(), String("D-72-B"));
}

// A note without a refund starts one; a note with one only shows the refunds.
TEST_F(Bolovanja, UnosRefundacijeStartsARefundOnlyForANoteWithout)
{
    TBolovanjeForm *f = otvori(Radnik, PostojeceBolovanje);
    // The one note flagged 'D', and the one with a refund row.
    ASSERT_TRUE(doznaka()->Locate("BOLST_BROJDOZNAKE", "D-72-B", {}));
    ASSERT_EQ(doznaka()->FieldByName("BOLST_IMAREF")->AsString(), String("D"));
    f->BtnRefClick(f->BtnRef);
    TRefundacijaForm *r = NadjiFormu<TRefundacijaForm>();
    ASSERT_NE(r, nullptr);
    // Browsing, not inserting: the window opened without starting a second refund.
    EXPECT_EQ(DMBolovanja->QueryRefundacija->State(), dsBrowse);
    r->Close();
    testkit::pump();

    ASSERT_TRUE(doznaka()->Locate("BOLST_BROJDOZNAKE", "D-72-A", {}));
    f->BtnRefClick(f->BtnRef);
    // Looked up anew, as the window found before has been closed and its pointer must not be used
    // again.
    r = NadjiFormu<TRefundacijaForm>();
    ASSERT_NE(r, nullptr);
    TDataSet *ref = DMBolovanja->QueryRefundacija;
    EXPECT_EQ(ref->State(), dsInsert);
    // The new refund already carries the number of the note it was started from, and its window
    // the payer of the sick leave.
    EXPECT_EQ(ref->FieldByName("BOLST_BROJDOZNAKE")->AsString(), String("D-72-A"));
    EXPECT_EQ(r->EObveznik->Text(), String(Obveznik));
    // Dropped before the window closes, so that D-72-A stays a note without a refund.
    ref->Cancel();
    r->Close();
    testkit::pump();
}

// The diagnosis and the cause are named in the operator's language.
TEST_F(Bolovanja, TheNotesNamesFollowTheOperatorsLanguage)
{
    // Language 1 takes the names ending in (H); 0 and -1 both take those ending in (B).
    const struct {
        int jezik;
        const char *bolest, *uzrok;
    } slucajevi[] = {{1, "Gripa (H)", "Bolest (H)"}, {0, "Gripa (B)", "Bolest (B)"}, {-1, "Gripa (B)", "Bolest (B)"}};
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.jezik);
        // Set before the window opens. Each round closes its window again, so the names are read
        // anew under the next language.
        programdb::postaviJezik(s.jezik);
        TBolovanjeForm *f = otvori(Radnik, PostojeceBolovanje);
        EXPECT_EQ(f->DBENazBol->Text(), String(s.bolest));
        EXPECT_EQ(f->DBENazUzroka->Text(), String(s.uzrok));
        f->Close();
        testkit::pump();
    }
    // The setting outlives the case. Others expect the (B) names, as the first does with "Bolest
    // (B)", so it is put back to -1.
    programdb::postaviJezik(-1);
}

}  // namespace
