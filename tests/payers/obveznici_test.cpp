// The payer half of the payer register window: names of codes, the checks before a save, the
// save with its field journal, the duplicate number, the picks and the accounts editor.

#include "prozor.h"

#include "../codelists/modal.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/BrowseOsiguranici.h"
#include "codelists/DMObv.h"
#include "finance/TransRacuni.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/FSDBNav.h"
#include "shell/kalendar.h"

using platioci::baza;
using platioci::jedno;
using platioci::kolona;

namespace {

// Plays the clerk at the payer window and checks both what the window shows and what the database
// then holds. A payer is brought up with nadji or begun with noviObveznik, fields are filled with
// upisi, and klik presses a navigator button; the state of obveznici() then tells whether the
// record was saved or stays in entry. Messages are answered by a DialogScript, which has to exist
// before the click that raises them and keeps their texts for the checks. Dialogs are handled by a
// WhenModal set up before the button that opens them. Stored values are read back by SQL through
// jedno.
const char *const Pekara = "4200000000999";

using ObvezniciTest = ObvezniciProzor;

// One payer is looked at in both modes because the activity's lookup depends on the mode. Browsing
// names the inactive activity, entry leaves the name empty, and so the post is refused although
// nothing was typed.
TEST_F(ObvezniciTest, BrowsedPayerShowsNamesAndAccountsAndAnInactiveActivityIsRefusedInEntry)
{
    nadji(Pekara);
    EXPECT_EQ(f->dbeNazivDjelatnosti->Text(), String("Ugašena djelatnost")) << "browsing finds inactive rows too";
    EXPECT_FALSE(f->dbeVrstaObveznika->Text().IsEmpty());
    EXPECT_FALSE(f->dbeNazivDrzave->Text().IsEmpty());
    EXPECT_EQ(f->editZIPkod->Text(), String("71000"));
    EXPECT_EQ(f->dbeNaselje->Text(), String("Sarajevo"));
    // The expected count comes from the table, so the fixture may gain or lose accounts of this
    // payer without a change here.
    EXPECT_EQ(f->cmboTransRacun->Items()->Count(),
              std::stoi(jedno("select count(*) from obvtransracuni where obveznici_obv_id = '4200000000999'")));
    EXPECT_TRUE(f->SpeedButton4->Enabled() && f->SpeedButton16->Enabled());
    EXPECT_FALSE(f->SpeedButton6->Enabled()) << "code picks act while entering only";

    klik(nbEdit);
    EXPECT_TRUE(f->dbeNazivDjelatnosti->Text().IsEmpty()) << "entry finds active rows only";
    EXPECT_TRUE(f->dbeMaticniBroj->ReadOnly()) << "the number of an existing payer never changes";
    // Negating the "or" demands that both buttons are disabled; with "and" one enabled button
    // would slip through.
    EXPECT_FALSE(f->SpeedButton4->Enabled() || f->SpeedButton16->Enabled());
    EXPECT_TRUE(f->SpeedButton6->Enabled());
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    klik(nbPost);
    ASSERT_EQ(poruke.requests().size(), 1u);
    EXPECT_EQ(poruke.requests()[0].text, String("Vrijednost u polju DJELATNOST nije ispravna !!"));
    // A refused save keeps the record in edit, which is why the entry has to be cancelled before
    // the test ends.
    EXPECT_EQ(obveznici()->State(), dsEdit);
    klik(nbCancel);
}

TEST_F(ObvezniciTest, ChecksOfANewPayerInTheirOrder)
{
    struct Slucaj {
        const char *polje;  // the field typed into, nullptr for none: the new record as it is
        const char *vrijednost;
        const char *poruka;  // nullptr: saved
    };
    // Each refused case spoils one field of an otherwise good record, so the message can be traced
    // to that field. An empty code and an unknown one give the same text, as with ORGANIZACIONA
    // JEDINICA. The postal code differs: 99999 is refused, while none at all is accepted. The
    // saved case has to stay last, because all cases use the same number and a later one would
    // meet the saved payer as a duplicate.
    const Slucaj slucajevi[] = {
        {"dbeOrgJedinica", "", "Vrijednost u polju ORGANIZACIONA JEDINICA nije ispravna !!"},
        {"dbeOrgJedinica", "99999", "Vrijednost u polju ORGANIZACIONA JEDINICA nije ispravna !!"},
        {"dbeSifraVrstobv", "XYZ", "Vrijednost u polju VRSTA OBVEZNIKA nije ispravna !!"},
        {"dbeMaticniBroj", "", "Polje MATIČNI BROJ morate unijeti !!"},
        {"dbeNazivObveznika", "", "Polje NAZIV OBVEZNIKA morate unijeti !!"},
        {"dbeKraciNaziv", "", "Polje KRAĆI NAZIV morate unijeti !!"},
        {"editZIPkod", "99999", "Vrijednost u polju MJESTO nije ispravna !!"},
        {"dbeDrzava", "", "Vrijednost u polju DRŽAVA nije ispravna !!"},
        {"dbeSifraDjelatnosti", "", "Vrijednost u polju DJELATNOST nije ispravna !!"},
        {nullptr, "", nullptr},  // no postal code is no fault
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.poruka ? s.poruka : "saved");
        noviObveznik("4299999999001");
        // The country is filled in before anything is typed, so the dbeDrzava case really empties
        // a value.
        EXPECT_EQ(obveznici()->FieldByName("DRZAVE_DRZ_ID")->AsString(), String("070"));
        // The field is found by its component name; a name in the table that is not an edit of the
        // window would give a null pointer here.
        if (s.polje)
            upisi(dynamic_cast<TCustomEdit *>(f->FindComponent(s.polje)), s.vrijednost);
        testkit::DialogScript poruke;
        poruke.answer(mrOk);
        klik(nbPost);
        if (s.poruka) {
            // This is an ASSERT and not an EXPECT because the next line reads the first message,
            // which must exist.
            ASSERT_EQ(poruke.requests().size(), 1u);
            EXPECT_EQ(poruke.requests()[0].text, String(s.poruka));
            EXPECT_EQ(obveznici()->State(), dsInsert);
            // The refused record is still being inserted; cancelling it lets the next case start
            // afresh.
            klik(nbCancel);
        } else {
            EXPECT_TRUE(poruke.requests().empty());
            EXPECT_EQ(obveznici()->State(), dsBrowse);
            EXPECT_EQ(f->PrihvaceniBroj, String("4299999999001"));
            // Three columns are read as one string: short name, postal code and operator. A null
            // joined with || would make the whole string null, so coalesce puts a dash for the
            // missing postal code.
            EXPECT_EQ(jedno("select obv_skrn || '/' || coalesce(zip_zip_id::text, '-') || '/' || korisnik"
                            " from obveznici where obv_id = '4299999999001'"),
                      "HRAST/-/OPERATER");
            EXPECT_EQ(jedno("select count(*) from obveznici_promjene where obv_novi_id = '4299999999001'"), "0")
                << "a new payer is not journalled";
            EXPECT_TRUE(f->lblNijePrijavljen->Visible() && f->bitbtnPrijava->Enabled());
        }
    }
    // Nine cases are refused and one is saved, so exactly one row may exist.
    EXPECT_EQ(jedno("select count(*) from obveznici where obv_id = '4299999999001'"), "1");
}

TEST_F(ObvezniciTest, DuplicateNumberIsToldOnLeavingTheFieldAndAtThePost)
{
    noviObveznik(Pekara);
    testkit::DialogScript poruke;
    // Three answers are scripted for three messages: one from the exit handler called directly,
    // one when the post makes the number lose the focus, and one from the post itself.
    poruke.answer(mrOk).answer(mrOk).answer(mrOk);
    f->dbeMaticniBrojExit(f->dbeMaticniBroj);  // the focus comes back to the number
    klik(nbPost);                              // which the save leaves first
    ASSERT_EQ(poruke.requests().size(), 3u);
    EXPECT_EQ(poruke.requests()[0].text, String("Obveznik sa unesenim matičnim brojem već postoji !"));
    EXPECT_EQ(poruke.requests()[1].text, String("Obveznik sa unesenim matičnim brojem već postoji !"));
    EXPECT_EQ(poruke.requests()[2].text, String("Podatak već postoji u bazi !!"));
    EXPECT_EQ(obveznici()->State(), dsInsert);
    klik(nbCancel);
    // The one row counted is the payer that was there before; the refused insert added none.
    EXPECT_EQ(jedno("select count(*) from obveznici where obv_id = '4200000000999'"), "1");
}

TEST_F(ObvezniciTest, SaveJournalsEachChangedFieldAndAnUnchangedSaveNone)
{
    nadji("1311111111111");
    // The whole journal is counted, not just this payer's rows, so an entry written under another
    // number would be noticed too.
    const std::string prije = jedno("select count(*) from obveznici_promjene");
    klik(nbEdit);
    klik(nbPost);
    EXPECT_EQ(obveznici()->State(), dsBrowse);
    EXPECT_EQ(jedno("select count(*) from obveznici_promjene"), prije) << "an unchanged save writes no journal";

    klik(nbEdit);
    upisi(f->dbeKraciNaziv, "FBIH");
    upisi(f->DBEdit1, "033 111 222");
    // No post is clicked, so the two changes reach the table only if the move saves them. The
    // window then stands on another payer, and the checks below ask the database by number instead
    // of reading the current record.
    klik(nbNext);  // saves first, then moves on
    EXPECT_EQ(obveznici()->State(), dsBrowse);
    // Sorting by the description makes the result independent of the order in which the rows were
    // written. Two changed fields give two rows. The phone was empty before, which is why two
    // spaces stand between its colon and the arrow.
    EXPECT_EQ(jedno("select string_agg(obv_opispromjene, ' | ' order by obv_opispromjene) from obveznici_promjene"
                    " where obv_novi_id = '1311111111111' and obv_vrstapromjene = '02'"),
              "OBV_SKRN: BUDŽET FBIH -> FBIH | TELEFON:  -> 033 111 222");
    EXPECT_EQ(jedno("select obv_skrn || '/' || korisnik from obveznici where obv_id = '1311111111111'"),
              "FBIH/OPERATER");
}

TEST_F(ObvezniciTest, ASaveTheServerRefusesLeavesNoJournalRow)
{
    nadji("0211111111111");
    const std::string prije = jedno("select count(*) from obveznici_promjene where obv_novi_id = '0211111111111'");
    klik(nbEdit);
    upisi(f->dbeKraciNaziv, "NOVI NAZIV");
    // The value is nine digits long and is set in the dataset directly, not typed, so that the
    // server is the one to refuse it.
    obveznici()->FieldByName("BROJ_ZAPOSLENIH")->SetAsInteger(100000000);  // the column holds seven digits
    testkit::DialogScript poruke;
    poruke.answer(mrOk);
    klik(nbPost);
    ASSERT_EQ(poruke.requests().size(), 1u);
    // Only the error code is looked for, as the rest of the server's text is not the concern here.
    EXPECT_NE(poruke.requests()[0].text.toUtf8().find("ORA-01438"), std::string::npos)
        << "the server's refusal is told";
    EXPECT_EQ(obveznici()->State(), dsEdit) << "the record stays in entry";
    // The short name was changed as well, so a journal row was due. The unchanged count shows that
    // the journal does not outlive a failed save.
    EXPECT_EQ(jedno("select count(*) from obveznici_promjene where obv_novi_id = '0211111111111'"), prije);
    klik(nbCancel);
    EXPECT_NE(jedno("select obv_skrn from obveznici where obv_id = '0211111111111'"), "NOVI NAZIV");
}

// SpeedButton4 opens a different dialog by the state of the record: the list of payers while
// browsing, the list of insured persons while entering. The first moves the window, the second
// fills fields of the new record.
TEST_F(ObvezniciTest, PicksOfAPayerAndOfAnInsuredPerson)
{
    EXPECT_EQ(f->dbeMaticniBroj->Tag, f->SpeedButton4->Tag) << "F9 in the number clicks the pick";
    // browsing: the payer pick moves the window to the chosen payer
    {
        // The handler is set up before the click, because a modal dialog holds the click until it
        // is closed. The braces end its life before the next dialog's handler is made.
        WhenModal<TPregledobvForm> kad([](TPregledobvForm *dialog) {
            dialog->Prikazano()->Locate("OBV_ID", Variant(String("4299000000004")), {});
            dialog->btnOK->Click();
        });
        f->SpeedButton4->Click();
        testkit::pump();
    }
    EXPECT_EQ(obveznici()->FieldByName("OBV_ID")->AsString(), String("4299000000004"));

    // entering: an insured person fills the number, the name and the short name
    klik(nbInsert);
    {
        WhenModal<TPregledosigForm> kad([](TPregledosigForm *dialog) {
            dialog->Polje("Edit1")->SetText("9902000000011");
            dialog->bitbtnTrazi->Click();
            dialog->btnOK->Click();
        });
        f->SpeedButton4->Click();
        testkit::pump();
    }
    EXPECT_EQ(obveznici()->FieldByName("OBV_ID")->AsString(), String("9902000000011"));
    EXPECT_EQ(obveznici()->FieldByName("OBV_NAZIV")->AsString(), String("Begić Emina"));
    // The short name receives the person's full name, the same text as the name.
    EXPECT_EQ(obveznici()->FieldByName("OBV_SKRN")->AsString(), String("Begić Emina"));
    klik(nbCancel);
}

TEST_F(ObvezniciTest, TheAccountsButtonOpensTheEditorOnANewAccountAndShowsItAfterwards)
{
    nadji("4299000000005");
    // Starting from no accounts makes the single item found at the end the one entered here.
    EXPECT_EQ(f->cmboTransRacun->Items()->Count(), 0);
    {
        WhenModal<TTransRacuniForm> kad([](TTransRacuniForm *editor) {
            EXPECT_EQ(editor->Redovi()->State(), dsInsert);
            EXPECT_EQ(editor->Redovi()->FieldByName("OBVEZNICI_OBV_ID")->AsString(), String("4299000000005"));
            editor->dbeBanka->SetText("102");
            editor->dbeTrRacun->SetText("1020500000012345");
            Application->SafeCall(editor, [editor] { editor->DBNavigator->BtnClick(nbPost); });
            // The post has to come before this line, which ends the dialog.
            editor->SetModalResult(mrOk);
        });
        f->SpeedButton16->Click();
        testkit::pump();
    }
    ASSERT_EQ(f->cmboTransRacun->Items()->Count(), 1);
    EXPECT_EQ(f->cmboTransRacun->ItemIndex(), 0);
    // Only the 16 characters of the account number are compared; whatever follows them in the item
    // is left open.
    EXPECT_EQ(f->cmboTransRacun->Items()->Get(0).toUtf8().substr(0, 16), "1020500000012345");
}

// In the accounts window the clerk searches as its own rule says: a date column takes its day
// from the calendar and finds the rows of that day, whatever their time; text matches from its
// start with the letter case as typed. The toggle has no F2, and a double click closes nothing.
TEST_F(ObvezniciTest, TheAccountsWindowSearchesADayFromTheCalendarAndTextAsTyped)
{
    // The rows are removed by a destructor so that they go even when an ASSERT leaves the test
    // early. It is declared before the insert for the same reason.
    struct Obrisi {
        ~Obrisi() { baza().rows("delete from obvtransracuni where obvtr_id between 990701 and 990704"); }
    } obrisi;
    // The times sit on the edges of the day searched, 6 May 2031: midnight and 10:15 belong to it,
    // midnight of the 7th is just outside. Only 990702 has the operator in capitals, which
    // separates a search that heeds the case from one that does not.
    baza().rows("insert into obvtransracuni (obvtr_id, obvtr_racun, obvtr_vrsta, banke_ban_id, obveznici_obv_id,"
                " korisnik, sysdatum) values"
                " (990701, '1610000000990701', '0', '161', '4299000000005', 'Operater', timestamp '2031-05-06 00:00'),"
                " (990702, '1610000000990702', '0', '161', '4299000000005', 'OPERATER', timestamp '2031-05-06 10:15'),"
                " (990703, '1610000000990703', '0', '161', '4299000000005', 'Operater', timestamp '2031-05-07 00:00'),"
                " (990704, '1610000000990704', '0', '161', '4299000000005', 'Operater', timestamp '2031-05-08 08:00')");
    nadji("4299000000005");
    // Results are carried out of the handler and compared after the window has closed. If the
    // ASSERT inside returns early, these keep their starting values and the checks below fail.
    std::string dan, tekst;
    bool otvoren = false;
    {
        WhenModal<TTransRacuniForm> kad([&](TTransRacuniForm *d) {
            // The editor opens on a new account, which has to be dropped before the rows can be
            // searched.
            Application->SafeCall(d, [d] { d->DBNavigator->BtnClick(nbCancel); });
            TDataSet *redovi = d->Redovi();
            ASSERT_EQ(redovi->State(), dsBrowse);
            EXPECT_EQ(d->spbtnFilter->Tag, 0);
            // The handler of the field list is called by hand after the index is set, since
            // choosing an item from code does not count as the user's change.
            const auto polje = [d](const char *naslov) {
                d->cmboPolje->SetItemIndex(d->cmboPolje->Items()->IndexOf(naslov));
                d->cmboPolje->OnChange(d->cmboPolje);
            };
            polje("Ažurirano");
            EXPECT_TRUE(d->spbtnDatum->Visible());
            EXPECT_TRUE(d->editVrijednost->ReadOnly());
            // The toggle is put down before the click, so that its handler runs with the filter
            // already on.
            d->spbtnFilter->SetDown(true);
            d->spbtnFilter->Click();
            {
                WhenModal<TKalendarForm> kalendar([](TKalendarForm *k) {
                    k->Cal1->SetDate(EncodeDate(2031, 5, 6));
                    k->btnOK->Click();
                });
                d->spbtnDatum->Click();
                testkit::pump();
            }
            EXPECT_EQ(d->editVrijednost->Text(), String("06.05.2031"));
            testkit::screenshot(d, "transracuni_obveznika_pretraga");
            dan = kolona(redovi, "OBVTR_ID");

            polje("Operater");
            EXPECT_FALSE(d->spbtnDatum->Visible());
            EXPECT_FALSE(d->editVrijednost->ReadOnly());
            EXPECT_EQ(d->editVrijednost->MaxLength(), redovi->FieldByName("korisnik")->DisplayWidth());
            // Of the four added rows this prefix fits three; 990702 has "OPERATER" and stays out.
            d->editVrijednost->SetText("Oper");
            tekst = kolona(redovi, "OBVTR_ID");

            if (d->DBGrid1->OnDblClick)
                d->DBGrid1->OnDblClick(d->DBGrid1);
            // Read before the result is set below, which would otherwise hide whether the double
            // click had closed the window.
            otvoren = d->ModalResult() == mrNone;
            d->SetModalResult(mrCancel);
        });
        f->SpeedButton16->Click();
        testkit::pump();
    }
    EXPECT_EQ(dan, "990701 990702");
    EXPECT_EQ(tekst, jedno("select string_agg(obvtr_id::text, ' ' order by obvtr_id) from obvtransracuni"
                           " where korisnik like 'Oper%'"));
    EXPECT_TRUE(otvoren) << "a double click does not close the window";
}

TEST_F(ObvezniciTest, ClosingTheWindowCancelsAnOpenEntry)
{
    nadji("0311111111111");
    const std::string prije = jedno("select obv_skrn from obveznici where obv_id = '0311111111111'");
    klik(nbEdit);
    upisi(f->dbeKraciNaziv, "ZATVORENO");
    // The window is closed with the new short name typed but not posted; if closing saved the
    // entry, ZATVORENO would be in the table.
    f->Close();
    testkit::pump();
    // The closed form must not be used again, so f is pointed at a new one, which also shows that
    // a fresh window starts in browse.
    f = PrikaziFormu<TObvezniciForm>("", false);  // TearDown closes this one
    testkit::pump();
    EXPECT_EQ(jedno("select obv_skrn from obveznici where obv_id = '0311111111111'"), prije);
    EXPECT_EQ(obveznici()->State(), dsBrowse);
}

// Nothing is compared here; the pictures show the window in browse and in entry, and the entry is
// cancelled at the end.
TEST_F(ObvezniciTest, Screenshot)
{
    nadji(Pekara);
    testkit::screenshot(f, "obveznici");
    klik(nbEdit);
    testkit::screenshot(f, "obveznici_izmjena");
    klik(nbCancel);
}

}  // namespace
