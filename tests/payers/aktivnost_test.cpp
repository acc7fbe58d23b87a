// The activity panel of the payer window on the fixture's payers: registration (and the offer to
// register the insured of an ended period again), deregistration, re-registration under the same
// and a new number, and the weekly hours; each one transaction.

#include "prozor.h"

#include "../codelists/modal.h"

#include "codelists/DMObv.h"
#include "payers/PreregOsig.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/dbui/db_edits.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/listview.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"

using platioci::baza;
using platioci::jedno;

namespace {

using AktivnostTest = ObvezniciProzor;

// The server refuses the statements the trigger's timing names, until the trigger is dropped.
void odbij(const std::string &kada)
{
    // Callers pass the timing, event, table and level, such as "before update on
    // trajanje_osiguranja for each statement", with an optional when clause last, because the
    // execute part is appended after it. The function can be replaced on each call, but the
    // trigger is created under a fixed name, so a test drops it itself. The raised text, odbijeno,
    // is what tests search for in the message shown to the clerk.
    baza().rows("create or replace function developer.test_odbij() returns trigger language plpgsql as $$ begin "
                "raise exception 'odbijeno'; end $$;"
                "create trigger odbij " +
                kada + " execute function developer.test_odbij()");
}

// The fixture's period columns as text.
std::string periodi(const char *obveznik)
{
    // Each period reads registration-start-deregistration-end, oldest start first, and a missing
    // date leaves its place empty. An open period therefore ends in two dashes, as in
    // "15.01.2024-10.01.2024--", and a payer with no period gives an empty string instead of null.
    return jedno(
        "select coalesce(string_agg(to_char(tra_obv_prijavadatum, 'DD.MM.YYYY') || '-' || to_char(tra_obv_pocdatum, "
        "'DD.MM.YYYY') || '-' || coalesce(to_char(tra_obv_odjavadatum, 'DD.MM.YYYY'), '') || '-' || "
        "coalesce(to_char(tra_obv_krajdatum, 'DD.MM.YYYY'), ''), ' | ' order by tra_obv_pocdatum), '') "
        "from trajanja_obveznika where obveznici_obv_id = '" +
        std::string(obveznik) + "'");
}

// The day comes from the database server, in the same format periodi uses, so the two texts can be
// joined and compared directly. danas(10) is ten days ahead.
std::string danas(int dana = 0)
{
    // PostgreSQL adds a whole number to a date as days, so the offset needs no interval.
    return jedno("select to_char(current_date + " + std::to_string(dana) + ", 'DD.MM.YYYY')");
}

// Adds to the window fixture the one step that registration, deregistration and re-registration
// share: filling the same pair of date fields.
class Aktivnost : public AktivnostTest {
protected:
    // The two date fields as the clerk fills them.
    void datumi(TDateTime prvi, TDateTime drugi)
    {
        // Both values go in through the data fields behind the controls, so each test first clicks
        // the button that opens the entry. The first date is that of the registration,
        // deregistration or re-registration; the second is the start of work, or its end when
        // deregistering.
        f->dbeDatumPrijave->GetField()->SetAsDateTime(prvi);
        f->dbePocRada->GetField()->SetAsDateTime(drugi);
        // Lets the window handle what the new values set off before the test clicks on.
        testkit::pump();
    }
};

TEST_F(Aktivnost, OnlyAPayerWithoutAnActivePeriodCanBeRegistered)
{
    // This payer has no period at all, which the next test confirms through periodi.
    nadji("4299000000001");
    EXPECT_TRUE(f->lblNijePrijavljen->Visible());
    EXPECT_TRUE(f->bitbtnPrijava->Enabled());
    // These three act on a period in force, so without one they must be disabled.
    for (TBitBtn *b : {f->bitbtnOdjava, f->bitbtnPreregistracija, f->bitbtnPromRadVr})
        EXPECT_FALSE(b->Enabled()) << b->Caption().toUtf8();
    EXPECT_FALSE(f->PrijavaPanel->Visible());

    // The opposite case: this payer's period began on 02.01.2020 and has no end.
    nadji("4299000000003");
    EXPECT_FALSE(f->lblNijePrijavljen->Visible());
    EXPECT_FALSE(f->bitbtnPrijava->Enabled());
    for (TBitBtn *b : {f->bitbtnOdjava, f->bitbtnPreregistracija, f->bitbtnPromRadVr})
        EXPECT_TRUE(b->Enabled()) << b->Caption().toUtf8();
    EXPECT_TRUE(f->PrijavaPanel->Visible());
    // The same label reads differently during a deregistration or a re-registration, so its
    // resting text is checked here.
    EXPECT_EQ(f->lblDatumPrijave->Caption(), String("Datum prijave *"));
}

TEST_F(Aktivnost, RegistrationRefusesAStartAfterItsDateAndSavesThePeriod)
{
    nadji("4299000000001");
    testkit::DialogScript poruke;
    // Answers are queued in the order the dialogs will appear, and every dialog is logged in
    // requests(), whose indexes run for the life of the script object.
    poruke.answer(mrOk);
    f->bitbtnPrijava->Click();
    EXPECT_TRUE(f->PrihvatPrijavePanel->Visible());
    EXPECT_FALSE(f->bitbtnPrijava->Enabled()) << "the buttons wait while the period is edited";
    // The start of 15 January falls after the registration date of 10 January, which is the order
    // the window refuses.
    datumi(EncodeDate(2024, 1, 10), EncodeDate(2024, 1, 15));
    f->spbtnOK->Click();
    testkit::pump();
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(poruke.requests()[0].text, String("Datum prijave mora biti veći ili jednak datumu početka rada."));
    EXPECT_EQ(periodi("4299000000001"), "");
    // A refusal closes the entry and does not keep it open for correction, so the button has to be
    // clicked again before the second attempt.
    EXPECT_FALSE(f->PrihvatPrijavePanel->Visible()) << "the panel is reset";

    f->bitbtnPrijava->Click();
    // The same two days swapped: work begins on the 10th and is registered on the 15th, which is
    // accepted.
    datumi(EncodeDate(2024, 1, 15), EncodeDate(2024, 1, 10));
    // the key comes from the periods' sequence, never the largest key plus one
    baza().rows("select setval('s_trajanje_obveznika', 7000000)");
    f->spbtnOK->Click();
    testkit::pump();
    // The count is still the one from the refused attempt, so saving brought up neither a message
    // nor the window that offers holders again.
    EXPECT_EQ(poruke.requests().size(), 1u) << "a payer that never had a period is offered nothing";
    EXPECT_EQ(periodi("4299000000001"), "15.01.2024-10.01.2024--");
    // The sequence was set to 7000000, so the next value it hands out, and thus the key of the new
    // row, is 7000001.
    EXPECT_EQ(jedno("select tra_obv_rb || '/' || korisnik || '/' || tra_obv_id from trajanja_obveznika"
                    " where obveznici_obv_id = '4299000000001'"),
              "4299000001/OPERATER/7000001");
    EXPECT_EQ(jedno("select obv_mzzo from obveznici where obv_id = '4299000000001'"), "0");
    // The buttons follow the new period without the payer being looked up again.
    EXPECT_TRUE(f->bitbtnOdjava->Enabled());
    EXPECT_FALSE(f->lblNijePrijavljen->Visible());
}

// The payer navigator stays usable while a registration or deregistration is open: any of its
// buttons closes the entry and does nothing else.
TEST_F(Aktivnost, ThePayerNavigatorClosesAnOpenEntry)
{
    // Both payers' periods are recorded first, so that one comparison at the end covers the two
    // passes.
    const std::string prije = periodi("4299000000001") + " / " + periodi("4299000000003");
    // The first element spells out std::pair and so fixes the element type, which the second,
    // written in bare braces, then takes on.
    for (const auto &[broj, dugme] :
         {std::pair{"4299000000001", f->bitbtnPrijava}, {"4299000000003", f->bitbtnOdjava}}) {
        nadji(broj);
        dugme->Click();
        testkit::pump();
        EXPECT_TRUE(f->DBNavigator1->Enabled()) << broj;
        EXPECT_TRUE(f->dbeSifraVrstobv->ReadOnly()) << "the payer's own fields wait";
        // Next would normally move to another payer; with an entry open, the click is spent on
        // closing it.
        klik(nbNext);
        EXPECT_FALSE(f->PrihvatPrijavePanel->Visible() || f->PrihvatOdjavePanel->Visible()) << broj;
        EXPECT_EQ(obveznici()->FieldByName("OBV_ID")->AsString(), String(broj)) << "the entry closed, no move";
    }
    EXPECT_EQ(periodi("4299000000001") + " / " + periodi("4299000000003"), prije) << "nothing written";
}

TEST_F(Aktivnost, RegisteringAPayerWhoseLastPeriodEndedOffersItsHoldersAgain)
{
    {
        // no holder ended with a period of that end and deregistration: nothing is shown
        bool pokazano = false;
        // The handler closes the window as well as noting it, so an unexpected window fails the
        // check below instead of waiting for input. The block ends this handler before another is
        // set for the same form.
        WhenModal<TPreregOsigForm> kad([&](TPreregOsigForm *d) {
            pokazano = true;
            d->Close();
        });
        // The arguments are the old payer, the new payer, the end of the old period and its
        // deregistration date. The insured ended on 31.03.2005, so asking for 30.03.2005 misses
        // them by one day.
        PrikaziPonovnuPrijavu("4299000000002", "4299000000002", EncodeDate(2005, 3, 30), EncodeDate(2005, 4, 4));
        testkit::pump();
        EXPECT_FALSE(pokazano);
    }
    nadji("4299000000002");
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    f->bitbtnPrijava->Click();
    // The existing period was registered on 05.01.2004, and a second registration on that date is
    // refused whatever became of the first.
    datumi(EncodeDate(2004, 1, 5), EncodeDate(2004, 1, 5));  // the ended period's own date
    f->spbtnOK->Click();
    testkit::pump();
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(poruke.requests()[0].text, String("Obveznik ima prijavu od istog datuma !!"));
    EXPECT_EQ(periodi("4299000000002"), "05.01.2004-05.01.2004-04.04.2005-31.03.2005");

    // The script goes on from the earlier refusal, so these answers meet requests 1 and 2: the
    // start refused inside the window, then the message that the holders were registered.
    poruke.answer(mrOk).answer(mrYes);
    bool ponudjeno = false;
    WhenModal<TPreregOsigForm> kad([&](TPreregOsigForm *d) {
        ponudjeno = true;
        EXPECT_EQ(d->Caption(), String("Ponovna prijava osiguranika"));
        EXPECT_EQ(d->editMBObveznika->Text(), String("4299000000002"));
        // The proposed start is the day after the old period's end, 31.03.2005 plus one, and not
        // the date of the payer's new registration, which is today.
        EXPECT_EQ(d->editDatumPrijave->GetDate(), EncodeDate(2005, 4, 1));
        // An ASSERT leaves just this lambda, not the test, so a wrong count would also show up
        // later as missing messages and rows.
        ASSERT_EQ(d->Prikaz->ItemCount(), 2);
        EXPECT_EQ(d->Prikaz->Item(0)->Caption(), String("9902000000001"));
        EXPECT_EQ(d->Prikaz->Item(0)->SubItem(0), String("Hodžić Amir"));
        EXPECT_EQ(d->Prikaz->Item(0)->SubItem(3), String("31.03.2005"));
        EXPECT_FALSE(d->bitbtnPrijavi->Enabled());
        // The register button depends on at least one holder being marked, so marking all,
        // clearing all and marking one are tried in turn.
        d->spbtnMarkirajsve->Click();
        EXPECT_TRUE(d->bitbtnPrijavi->Enabled());
        d->spbtnDemarksve->Click();
        EXPECT_FALSE(d->bitbtnPrijavi->Enabled());
        // The mark is set from code, so the list's click handler is called by hand to bring the
        // button up to date. The second holder stays unmarked, and the rows checked at the end
        // belong to the first holder's family alone.
        d->Prikaz->Item(0)->SetChecked(true);
        d->PrikazClick(d->Prikaz);
        EXPECT_TRUE(d->bitbtnPrijavi->Enabled());
        // A start equal to the old end would overlap it by a day. The refusal leaves the window
        // open, so the date can be corrected to 01.04.2005 and sent again.
        d->editDatumPrijave->SetDate(EncodeDate(2005, 3, 31));  // not after the end: refused
        d->bitbtnPrijavi->Click();
        d->editDatumPrijave->SetDate(EncodeDate(2005, 4, 1));
        d->bitbtnPrijavi->Click();
    });
    f->bitbtnPrijava->Click();
    // Today serves as both dates, since a start on the registration date itself is allowed. The
    // holders still get the earlier start chosen in the window.
    datumi(Date(), Date());
    f->spbtnOK->Click();
    testkit::pump();
    EXPECT_TRUE(ponudjeno);
    ASSERT_EQ(poruke.requests().size(), 3u);
    EXPECT_EQ(poruke.requests()[1].text,
              String("Početak novog perioda osiguranja mora\nbiti veći od kraja posljednjeg perioda ?"));
    EXPECT_EQ(poruke.requests()[2].text, String("Prijava osiguranika i članova porodice je izvršena."));
    // the holder and both members, with the holder's registration number, unit and hours
    EXPECT_EQ(
        jedno("select string_agg(osiguranici_osig_lice || ':' || osiguranici_nosiocosig || ':' || "
              "to_char(tra_osig_pocosigdatum, 'DD.MM.YYYY') || ':' || coalesce(to_char(tra_osig_krajosigdatum,"
              " 'DD.MM.YYYY'), '-') || ':' || tra_osig_brojprijave || ':' || orgjedinice_orgjed_id || ':' || "
              "tra_osig_brojradsati || ':' || coalesce(srodstva_sro_id::text, '-') || ':' || statusosig_sta_id || "
              "':' || osnovezdro_osn_id || ':' || atribut2 || ':' || atribut1, ' | ' order by osiguranici_osig_lice)"
              " from trajanje_osiguranja where obveznici_obv_id = '4299000000002' and tra_osig_krajosigdatum is null"),
        "9902000000001:9902000000001:01.04.2005:-:P-17:10900:37.500:-:1:A:NE:BH OSIGURANO LICE | "
        "9902000000002:9902000000001:01.04.2005:-:P-17:10900:37.500:1:2:AO:DA:BH OSIGURANO LICE | "
        "9902000000003:9902000000001:01.04.2005:-:P-17:10900:37.500:3:2:AO:NE:BH OSIGURANO LICE");
}

TEST_F(Aktivnost, ARefusedRowRollsTheWholeReRegistrationOfHoldersBack)
{
    // a period of a new payer for Stara radnja's second holder; the server refuses his member
    odbij("before insert on trajanje_osiguranja for each row when (new.osiguranici_osig_lice = '9902000000004'"
          " and new.obveznici_obv_id = '4299000000001')");
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    {
        // Both holders are marked, so the refusal of the second one's member comes when the first
        // family has already been sent. This is what makes the final count of zero prove a
        // rollback.
        WhenModal<TPreregOsigForm> kad([](TPreregOsigForm *d) {
            d->spbtnMarkirajsve->Click();
            d->bitbtnPrijavi->Click();
            EXPECT_TRUE(d->Visible()) << "the window stays for another try";
            d->Close();
        });
        // Here the old and new payers differ: the holders are looked up under the first number and
        // registered under the second, which has no insured rows before this.
        PrikaziPonovnuPrijavu("4299000000002", "4299000000001", EncodeDate(2005, 3, 31), EncodeDate(2005, 4, 4));
        testkit::pump();
    }
    // Dropped ahead of the assertions, because a failed ASSERT ends the test at once and would
    // leave the trigger in place.
    baza().rows("drop trigger odbij on trajanje_osiguranja");
    ASSERT_EQ(poruke.requests().size(), 1u);
    // The server's own text reaches the clerk, so it is searched for inside the message and not
    // compared whole.
    EXPECT_NE(poruke.requests()[0].text.toUtf8().find("odbijeno"), std::string::npos);
    EXPECT_EQ(jedno("select count(*) from trajanje_osiguranja where obveznici_obv_id = '4299000000001'"), "0")
        << "the first holder's rows went back too";
}

TEST_F(Aktivnost, DeregistrationAsksAndEndsEveryRegistrationInForce)
{
    nadji("4299000000004");
    {
        // a payer navigator button closes the open deregistration, saves nothing and does not move
        f->bitbtnOdjava->Click();
        // Valid dates are filled in so that what the navigator discards is an entry ready to be
        // saved.
        datumi(Date(), Date());
        klik(nbNext);
        EXPECT_FALSE(f->PanelSeUredjuje());
        EXPECT_FALSE(f->PrihvatOdjavePanel->Visible());
        EXPECT_EQ(obveznici()->FieldByName("OBV_ID")->AsString(), String("4299000000004"));
        EXPECT_EQ(periodi("4299000000004"), "02.01.2020-02.01.2020--");

        // an end of work before the start of work: told, and nothing asked or saved
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        f->bitbtnOdjava->Click();
        // The period began on 02.01.2020, so an end of work on 01.01.2020 is one day too early.
        datumi(Date(), EncodeDate(2020, 1, 1));
        f->spbtnOK2->Click();
        testkit::pump();
        // A single request means that the date was rejected before the confirmation question was
        // reached.
        ASSERT_EQ(poruke.requests().size(), 1u);
        EXPECT_EQ(poruke.requests()[0].text, String("Datum početka rada ne smije biti veći od datuma kraja rada."));
        EXPECT_FALSE(f->PrihvatOdjavePanel->Visible()) << "the panel is reset";
        EXPECT_EQ(periodi("4299000000004"), "02.01.2020-02.01.2020--");
    }
    testkit::DialogScript poruke;
    poruke.answer(mrNo);
    f->bitbtnOdjava->Click();
    EXPECT_EQ(f->lblDatumPrijave->Caption(), String("Datum odjave *"));
    EXPECT_EQ(f->lblPocRada->Caption(), String("Kraj rada *"));
    EXPECT_TRUE(f->PrihvatOdjavePanel->Visible());
    // No dates are typed before this click. The entry starts with today in both fields, as the
    // saved period of the next payer shows.
    f->spbtnOK2->Click();
    testkit::pump();
    ASSERT_EQ(poruke.requests().size(), 1u);
    // This payer has no insured and no payment, so the question carries the short text. The other
    // form, with the last payment's details, is checked further down.
    EXPECT_EQ(poruke.requests()[0].text, String("Broj prijavljenih osiguranika  : 0\r\n"
                                                "Nema podataka o uplatama doprinosa za obveznika.\r\n\r\n"
                                                "Želite li nastaviti?"));
    EXPECT_EQ(periodi("4299000000004"), "02.01.2020-02.01.2020--") << "No leaves the period open";

    // the server refuses to end the insured: the period stays open
    odbij("before update on trajanje_osiguranja for each statement");
    // The refusing trigger works per statement because this payer has no insured: a row trigger
    // would not fire on an update that touches no row. The period must stay open even then, so
    // both updates have to stand or fall together.
    poruke.answer(mrYes).answer(mrOk);
    f->bitbtnOdjava->Click();
    f->spbtnOK2->Click();
    testkit::pump();
    baza().rows("drop trigger odbij on trajanje_osiguranja");
    EXPECT_EQ(periodi("4299000000004"), "02.01.2020-02.01.2020--");
    // One question answered No, one answered Yes and the server's refusal make three.
    ASSERT_EQ(poruke.requests().size(), 3u);
    EXPECT_NE(poruke.requests()[2].text.toUtf8().find("odbijeno"), std::string::npos);

    nadji("4299000000003");
    poruke.answer(mrYes);
    // The same script keeps collecting, so new requests are counted from here.
    const size_t prije = poruke.requests().size();
    f->bitbtnOdjava->Click();
    f->spbtnOK2->Click();
    testkit::pump();
    ASSERT_EQ(poruke.requests().size(), prije + 1);
    // The question counts 2 insured, while three registrations are ended below, so the number is
    // not that of the rows to be updated. The amount is written with a dot for thousands and a
    // comma for decimals.
    EXPECT_EQ(poruke.requests()[prije].text, String("Broj prijavljenih osiguranika  : 2\r\n"
                                                    "Datum zadnje uplate doprinosa\t: 15.10.2025\r\n"
                                                    "Period zadnje uplate doprinosa\t: od 01.09.2025 do 30.09.2025\r\n"
                                                    "Iznos zadnje uplate doprinosa\t: 1.234,50\r\n\r\n"
                                                    "Želite li nastaviti?"));
    // Deregistration date and end of work are both today, the dates the entry proposed.
    EXPECT_EQ(periodi("4299000000003"), "02.01.2020-02.01.2020-" + danas() + "-" + danas());
    EXPECT_EQ(
        jedno("select string_agg(osiguranici_osig_lice || ':' || coalesce(to_char(tra_osig_krajosigdatum, "
              "'DD.MM.YYYY'), '-') || ':' || coalesce(korisnik_odjava, '-'), ' | ' order by osiguranici_osig_lice)"
              " from trajanje_osiguranja where obveznici_obv_id = '4299000000003'"),
        "9902000000011:" + danas() + ":OPERATER | 9902000000012:" + danas() + ":OPERATER | 9902000000013:" + danas() +
            ":OPERATER | 9902000000014:-:-")
        << "every kind in force ends; a registration not yet begun stays open";
    EXPECT_TRUE(f->lblNijePrijavljen->Visible()) << "ended today: unregistered at once";

    // an end of work still to come keeps the payer registered until that day begins
    nadji("4299000000004");
    poruke.answer(mrYes);
    f->bitbtnOdjava->Click();
    // The earlier attempts on this payer left its period open, so it can still be deregistered,
    // this time with an end ten days ahead.
    datumi(Date(), Date() + 10);
    f->spbtnOK2->Click();
    testkit::pump();
    EXPECT_EQ(periodi("4299000000004"), "02.01.2020-02.01.2020-" + danas() + "-" + danas(10));
    // Being registered depends on whether the end of work has come, not on whether a
    // deregistration date is filled in.
    EXPECT_TRUE(f->bitbtnOdjava->Enabled());
    EXPECT_FALSE(f->lblNijePrijavljen->Visible());
}

TEST_F(Aktivnost, ReRegistrationUnderTheSameNumberChangesThePayerAndMovesItsPeriod)
{
    nadji("4299000000005");
    const std::string preregistracija = danas();
    f->bitbtnPreregistracija->Click();
    // Re-registration opens a new record that starts with the current payer's values, its number
    // included, so the clerk can change any field along with the dates.
    EXPECT_EQ(obveznici()->State(), dsInsert);
    EXPECT_EQ(obveznici()->FieldByName("OBV_ID")->AsString(), String("4299000000005"));
    EXPECT_EQ(f->lblDatumPrijave->Caption(), String("Datum prereg. *"));
    EXPECT_EQ(f->lblPocRada->Caption(), String("Početak rada *"));
    // A new start on 01.06.2024 makes 31.05.2024 the last day of the old period, so the two
    // neither overlap nor leave a gap.
    datumi(Date(), EncodeDate(2024, 6, 1));
    upisi(f->dbeNazivObveznika, "Krojačnica Igla i sin");
    testkit::DialogScript poruke;
    // Re-registration is saved by the payer navigator's Post, unlike the other two entries, which
    // have their own confirming buttons.
    klik(nbPost);
    EXPECT_TRUE(poruke.requests().empty());
    EXPECT_EQ(obveznici()->State(), dsBrowse);
    // The dataset was inserting, yet a kept number must change the existing row: a count of 1
    // shows that no second payer was added.
    EXPECT_EQ(jedno("select count(*) || '/' || max(obv_naziv) || '/' || max(obv_status) from obveznici"
                    " where obv_id = '4299000000005'"),
              "1/Krojačnica Igla i sin/1");
    // The chosen date is written twice, as the deregistration of the old period and as the
    // registration of the new one.
    EXPECT_EQ(periodi("4299000000005"),
              "01.03.2021-01.03.2021-" + preregistracija + "-31.05.2024 | " + preregistracija + "-01.06.2024--");
    // Two journal rows are expected: kind 02 for the changed name, dated today, and kind 11 for
    // the re-registration, dated 31.05.2024. A current date is turned into the word danas, and the
    // time of writing is accepted within ten minutes of the server's clock.
    EXPECT_EQ(jedno("select string_agg(obv_vrstapromjene || ':' || obv_stari_id || ':' || obv_opispromjene || ':' ||"
                    " case when sysdatum >= current_date then 'danas' else to_char(sysdatum, 'DD.MM.YYYY') end ||"
                    " ':' || korisnik || ':' || (upisano between zepik_oci.server_time() - interval '10 minutes'"
                    " and zepik_oci.server_time()), ' | ' order by obv_vrstapromjene)"
                    " from obveznici_promjene where obv_novi_id = '4299000000005'"),
              "02:4299000000005:OBV_NAZIV: Krojačnica Igla -> Krojačnica Igla i sin:danas:OPERATER:true | "
              "11:4299000000005:PREREGISTRACIJA   : 4299000000005 -> 4299000000005:31.05.2024:OPERATER:true")
        << "the re-registration is journaled on the old period's last day; the server records when it was written";
    EXPECT_FALSE(f->lblNijePrijavljen->Visible());
}

TEST_F(Aktivnost, ReRegistrationUnderANewNumberLeavesTheOldPayerInactive)
{
    nadji("4299000000006");
    const std::string preregistracija = danas();
    f->bitbtnPreregistracija->Click();
    // Changing the number in the open record is what sets this case apart: the save then adds a
    // payer instead of changing the old one.
    upisi(f->dbeMaticniBroj, "4299000000016");
    datumi(Date(), EncodeDate(2024, 6, 1));
    testkit::DialogScript poruke;
    poruke.answer(mrYes);
    bool ponudjeno = false;
    // Set before the save, because the window opens modally while Post is still running, already
    // carrying the new number.
    WhenModal<TPreregOsigForm> kad([&](TPreregOsigForm *d) {
        ponudjeno = true;
        EXPECT_EQ(d->editMBObveznika->Text(), String("4299000000016"));
        ASSERT_EQ(d->Prikaz->ItemCount(), 1);
        d->spbtnMarkirajsve->Click();
        d->bitbtnPrijavi->Click();
    });
    klik(nbPost);
    EXPECT_TRUE(ponudjeno);
    // After the save the window stands on the new payer, not on the one it started from.
    EXPECT_EQ(obveznici()->FieldByName("OBV_ID")->AsString(), String("4299000000016"));
    // Status 1 passes to the new number and the old one drops to 0, while the name, which was not
    // edited, is the same in both.
    EXPECT_EQ(jedno("select string_agg(obv_id || ':' || obv_status || ':' || obv_imapromjene || ':' || obv_naziv, ' | '"
                    " order by obv_id) from obveznici where obv_id in ('4299000000006', '4299000000016')"),
              "4299000000006:0:0:Štamparija Slovo | 4299000000016:1:1:Štamparija Slovo");
    // The old period is closed under the old number and the new one opens under the new number,
    // where a kept number would have had both.
    EXPECT_EQ(periodi("4299000000006"), "01.03.2021-01.03.2021-" + preregistracija + "-31.05.2024");
    EXPECT_EQ(periodi("4299000000016"), preregistracija + "-01.06.2024--");
    EXPECT_EQ(jedno("select obv_stari_id || ':' || obv_opispromjene from obveznici_promjene"
                    " where obv_novi_id = '4299000000016' and obv_vrstapromjene = '11'"),
              "4299000000006:PREREGISTRACIJA   : 4299000000006 -> 4299000000016");
    // The holder's insurance splits on the same days as the payer's periods: until 31.05.2024 with
    // the old number, from 01.06.2024 with the new.
    EXPECT_EQ(
        jedno("select string_agg(obveznici_obv_id || ':' || to_char(tra_osig_pocosigdatum, 'DD.MM.YYYY') || ':' ||"
              " coalesce(to_char(tra_osig_krajosigdatum, 'DD.MM.YYYY'), '-'), ' | ' order by obveznici_obv_id)"
              " from trajanje_osiguranja where osiguranici_osig_lice = '9902000000031'"),
        "4299000000006:01.03.2021:31.05.2024 | 4299000000016:01.06.2024:-")
        << "the holder ended with the old payer and registered again with the new one";
}

TEST_F(Aktivnost, AReRegistrationRefusedPartWayLeavesEverythingAsItWas)
{
    // the new period under the new number, written after everything else, is refused (fixture.sql)
    nadji("4299000000009");
    f->bitbtnPreregistracija->Click();
    upisi(f->dbeMaticniBroj, "4299000000019");
    datumi(Date(), EncodeDate(2024, 6, 1));
    testkit::DialogScript poruke;
    // Two answers are queued, but the assertion below allows one message: the refusal must be
    // reported once.
    poruke.answer(mrOk).answer(mrOk);
    klik(nbPost);
    ASSERT_EQ(poruke.requests().size(), 1u);
    // Finding the server's text proves that the save failed at the database and was not stopped
    // earlier by a check in the window.
    EXPECT_NE(poruke.requests()[0].text.toUtf8().find("odbijeno"), std::string::npos);
    // neither the new payer, nor the old one's status, period, insured or journal changed
    EXPECT_EQ(jedno("select string_agg(obv_id || ':' || obv_status || ':' || obv_imapromjene, ' | ' order by obv_id)"
                    " from obveznici where obv_id in ('4299000000009', '4299000000019')"),
              "4299000000009:1:0");
    EXPECT_EQ(periodi("4299000000009"), "01.03.2021-01.03.2021--");
    EXPECT_EQ(periodi("4299000000019"), "");
    EXPECT_EQ(jedno("select coalesce(to_char(tra_osig_krajosigdatum, 'DD.MM.YYYY'), '-') from trajanje_osiguranja"
                    " where osiguranici_osig_lice = '9902000000032'"),
              "-");
    // The journal is searched by the old number and by the new one, so a row written from either
    // side would be found.
    EXPECT_EQ(jedno("select count(*) from obveznici_promjene where obv_stari_id = '4299000000009'"
                    " or obv_novi_id = '4299000000019'"),
              "0");
    // the window shows the payer as the database holds it, ready for another try
    EXPECT_EQ(obveznici()->State(), dsBrowse);
    EXPECT_EQ(f->Rezim, rrNista);
    // The typed number 4299000000019 is gone from the window and the old payer is current again.
    EXPECT_EQ(obveznici()->FieldByName("OBV_ID")->AsString(), String("4299000000009"));
    EXPECT_TRUE(f->bitbtnPreregistracija->Enabled());
}

TEST_F(Aktivnost, ReRegistrationDatesAreCheckedBeforeAnythingIsWritten)
{
    // The first case has a start of tomorrow. The second has both dates tomorrow and is told about
    // the re-registration date, so that one is checked first. In the third, 28.02.2021 is the day
    // before the old period began on 01.03.2021.
    const struct {
        std::string prereg, pocetak;
        const char *poruka;
    } slucajevi[] = {
        {danas(), danas(1), "Datum koji se unijeli u polju POČETAK RADA nije validan!"},
        {danas(1), danas(1), "Datum koji se unijeli u polju DATUM PREREG. nije validan!"},
        {danas(), "28.02.2021", "Datum kraja rada mora biti veći od datuma početka rada."},
    };
    for (const auto &s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        nadji("4299000000008");
        f->bitbtnPreregistracija->Click();
        // The cases are kept as text because two of them depend on the server's day, and the
        // conversion relies on the day.month.year format.
        datumi(StrToDate(s.prereg.c_str()), StrToDate(s.pocetak.c_str()));
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        klik(nbPost);
        ASSERT_EQ(poruke.requests().size(), 1u);
        EXPECT_EQ(poruke.requests()[0].text, String(s.poruka));
        // Unlike a refused registration, this refusal leaves the record open with what was typed.
        EXPECT_EQ(obveznici()->State(), dsInsert);
        // The open record must be cancelled here, or the next pass would begin in the middle of
        // it.
        klik(nbCancel);
        EXPECT_EQ(f->Rezim, rrNista);
        EXPECT_FALSE(f->PanelSeUredjuje());
        EXPECT_EQ(periodi("4299000000008"), "01.03.2021-01.03.2021--");
        EXPECT_EQ(jedno("select count(*) from obveznici_promjene where obv_stari_id = '4299000000008'"), "0");
    }
}

// A new start on the old period's own start leaves the old period no day: the payer's change is
// saved, the clerk is told, and the periods and the payer journal stay as they were.
TEST_F(Aktivnost, AReRegistrationOnTheOldStartSavesThePayerAndLeavesItsPeriods)
{
    // This payer is made by the test itself, with a single open period registered and begun on
    // 01.03.2021.
    baza().rows("insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
                " drzave_drz_id, orgjedinice_orgjed_id, obv_status, obv_mzzo, obv_imapromjene, korisnik, sysdatum)"
                " values ('4299000000018', '4299000018', 'Cvjećara Lala', 'LALA', 'PRL', '41200', '070', '10900',"
                " '1', '0', '0', 'DEVELOPER', timestamp '2021-03-01 08:00:00');"
                "insert into trajanja_obveznika (obveznici_obv_id, tra_obv_rb, tra_obv_prijavadatum, tra_obv_pocdatum,"
                " korisnik, sysdatum) values ('4299000000018', '4299000018', date '2021-03-01', date '2021-03-01',"
                " 'DEVELOPER', date '2021-03-01')");
    // The rows were inserted behind the window's open dataset, so it is refreshed before the payer
    // is looked up.
    klik(nbRefresh);
    nadji("4299000000018");
    f->bitbtnPreregistracija->Click();
    // The old period would have to end on 28.02.2021, a day before its own start. A start equal to
    // the old one passes the check made before saving, so the problem is met after the payer has
    // been written.
    datumi(Date(), EncodeDate(2021, 3, 1));
    upisi(f->dbeNazivObveznika, "Cvjećara Lala i kći");
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    klik(nbPost);
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(poruke.requests()[0].text, String("Datum početka rada ne smije biti veći od datuma kraja rada."));
    EXPECT_EQ(obveznici()->State(), dsBrowse);
    EXPECT_EQ(f->Rezim, rrNista);
    EXPECT_FALSE(f->PanelSeUredjuje());
    // The new name is stored in spite of the message, which sets this case apart from a refusal by
    // the server, where the payer is restored as well.
    EXPECT_EQ(jedno("select count(*) || '/' || max(obv_naziv) || '/' || max(obv_status) from obveznici"
                    " where obv_id = '4299000000018'"),
              "1/Cvjećara Lala i kći/1");
    EXPECT_EQ(periodi("4299000000018"), "01.03.2021-01.03.2021--");
    // Just kind 11 is counted, the kind a completed re-registration writes.
    EXPECT_EQ(jedno("select count(*) from obveznici_promjene where obv_novi_id = '4299000000018'"
                    " and obv_vrstapromjene = '11'"),
              "0");
    EXPECT_TRUE(f->bitbtnPreregistracija->Enabled());
}

// The clerk types the weekly hours with a decimal point or the locale's comma; a number below 0
// or above 40 is refused. "Da" writes them on every registration of the payer in force now,
// holders and members of every kind, and leaves those ended or not yet begun.
TEST_F(Aktivnost, WeeklyHoursReachEveryRegistrationOfThePayerInForce)
{
    const std::string sati = "select string_agg(osiguranici_osig_lice || ':' || coalesce(tra_osig_brojradsati::text,"
                             " '-'), ' | ' order by osiguranici_osig_lice) from trajanje_osiguranja"
                             " where obveznici_obv_id = '4299000000007'";
    // A dash stands for hours never entered. Registrations 9902000000023 and 9902000000026 are
    // those that must keep their values throughout; the others take each new number, including the
    // two that start empty.
    const std::string prije = "9902000000021:20.000 | 9902000000022:- | 9902000000023:20.000 | 9902000000024:- | "
                              "9902000000025:10.000 | 9902000000026:40.000";
    nadji("4299000000007");
    ASSERT_EQ(jedno(sati), prije);
    // The limits are probed from just outside, 40.01 and -0,5, with either decimal sign. Then come
    // text, a number with two points and an empty entry, and all get the same message.
    for (const char *pogresno : {"41", "40.01", "-5", "-0,5", "abc", "37.5.1", ""}) {
        SCOPED_TRACE(pogresno);
        testkit::DialogScript poruke;
        // The prompt takes the typed text and the message takes the answer; both are logged, which
        // gives two requests.
        poruke.input(pogresno).answer(mrOk);
        testkit::click(f->bitbtnPromRadVr);
        ASSERT_EQ(poruke.requests().size(), 2u);
        EXPECT_EQ(poruke.requests()[0].caption, String("Promjena radnog vremena"));
        EXPECT_EQ(poruke.requests()[0].text, String("Novi broj radnih sati"));
        EXPECT_EQ(poruke.requests()[1].text, String("Unijeli ste vrijednost koja nije ispravna!"));
    }
    EXPECT_EQ(jedno(sati), prije);

    // From this value the four accepted changes below get keys 8000001 to 8000004, so ordering by
    // key is also the order of entry.
    baza().rows("select setval('s_obveznici_promjene', 8000000)");  // journal keys come from it
    struct Slucaj {
        const char *upisano, *upisani;
    } const slucajevi[] = {{"40", "40.000"}, {"37,5", "37.500"}, {"0", "0.000"}, {"37.5", "37.500"}};
    // Both limits, 0 and 40, are accepted. Since 9902000000026 already holds 40.000, the first
    // pass cannot show that it is left alone; the following ones do.
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.upisano);
        testkit::DialogScript poruke;
        // Three dialogs in turn: the prompt, the question and the closing message.
        poruke.input(s.upisano).answer(mrYes).answer(mrOk);
        testkit::click(f->bitbtnPromRadVr);
        ASSERT_EQ(poruke.requests().size(), 3u);
        EXPECT_EQ(poruke.requests()[1].text,
                  String("Ovim će broj radnih sati biti promijenjen\nna svim prijavama "
                         "osiguranja za obveznika.\nJeste li sigurni da to želite uraditi?"));
        EXPECT_EQ(poruke.requests()[2].text, String("Promjena je izvršena."));
        const std::string h = s.upisani;
        // Ended or future registrations are written out as fixed values, the rest with the new
        // number, so a change that reaches too far or not far enough fails.
        EXPECT_EQ(jedno(sati), "9902000000021:" + h + " | 9902000000022:" + h + " | 9902000000023:20.000 | " +
                                   "9902000000024:" + h + " | 9902000000025:" + h + " | 9902000000026:40.000");
    }
    // Each change leaves one journal row for the payer, however many registrations it touched. The
    // number is written with a comma and three decimals even when typed with a point: 37.5 becomes
    // 37,500.
    EXPECT_EQ(jedno("select string_agg(obv_promid || ' ' || obv_opispromjene, ' | ' order by obv_promid)"
                    " from obveznici_promjene where obv_novi_id = '4299000000007' and obv_vrstapromjene = '40'"),
              "8000001 PR. BR. RAD. SATI : NOVI BROJ = 40,000 | 8000002 PR. BR. RAD. SATI : NOVI BROJ = 37,500 | "
              "8000003 PR. BR. RAD. SATI : NOVI BROJ = 0,000 | 8000004 PR. BR. RAD. SATI : NOVI BROJ = 37,500");

    // "Ne" changes nothing
    testkit::DialogScript poruke;
    // After No there is no closing message, so the prompt and the question are the two requests.
    // The hours stay at 37.500 from the last accepted pass.
    poruke.input("12").answer(mrNo);
    testkit::click(f->bitbtnPromRadVr);
    EXPECT_EQ(poruke.requests().size(), 2u);
    EXPECT_EQ(jedno(sati), "9902000000021:37.500 | 9902000000022:37.500 | 9902000000023:20.000 | "
                           "9902000000024:37.500 | 9902000000025:37.500 | 9902000000026:40.000");
}

// The hours and their journal row are one change: a journal row the server refuses leaves the
// hours as they were.
TEST_F(Aktivnost, ARefusedHoursJournalLeavesTheHoursAsTheyWere)
{
    nadji("4299000000007");
    const std::string sati = "select string_agg(coalesce(tra_osig_brojradsati::text, '-'), ' ' order by "
                             "osiguranici_osig_lice) from trajanje_osiguranja where obveznici_obv_id = '4299000000007'";
    const std::string dnevnik = "select count(*) from obveznici_promjene where obv_vrstapromjene = '40'";
    // Both values are read before the trigger exists, so the comparison does not depend on the
    // numbers in the fixture.
    const std::string prije = jedno(sati), redovaPrije = jedno(dnevnik);
    // Just the journal insert is refused; nothing stands in the way of the hours themselves, so
    // they can stay unchanged only if the two writes are tied together.
    odbij("before insert on developer.obveznici_promjene for each row");
    testkit::DialogScript poruke;
    poruke.input("30").answer(mrYes).answer(mrOk);
    f->bitbtnPromRadVr->Click();
    // Removed before the first assertion, so that a failure cannot leave the journal refusing
    // rows.
    baza().rows("drop trigger odbij on developer.obveznici_promjene");
    ASSERT_EQ(poruke.requests().size(), 3u);
    // Here the clerk gets a fixed sentence, whereas a refused deregistration or re-registration
    // shows the server's text.
    EXPECT_EQ(poruke.requests()[2].text, String("Promjena nije izvršena zbog nepoznate greške."));
    EXPECT_EQ(jedno(sati), prije);
    EXPECT_EQ(jedno(dnevnik), redovaPrije);
}

TEST_F(Aktivnost, Screenshots)
{
    nadji("4299000000008");
    f->bitbtnOdjava->Click();
    testkit::screenshot(f, "obveznici_odjava");
    // The button's handler is called directly to close the deregistration, so no entry is open
    // when the second picture is taken.
    f->spbtnCancelClick(f->BitBtn2);
    // The handler must be in place before the call below, which shows the form modally. One holder
    // is marked so that the picture has the register button enabled, and closing the form
    // registers nobody.
    WhenModal<TPreregOsigForm> kad([](TPreregOsigForm *d) {
        d->Prikaz->Item(0)->SetChecked(true);
        d->PrikazClick(d->Prikaz);
        testkit::screenshot(d, "ponovna_prijava");
        d->Close();
    });
    // These are the end and deregistration dates of the payer's old period, the pair for which the
    // window finds holders to list.
    PrikaziPonovnuPrijavu("4299000000002", "4299000000002", EncodeDate(2005, 3, 31), EncodeDate(2005, 4, 4));
}

}  // namespace
