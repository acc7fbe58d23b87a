// "Dizajner izvještaja": the query text its lists make and read back, the pieces it lists
// (aliases, joins, conditions, labels), and the wizard over the data dictionary of the test
// database: its pages' refusals, the rows of its query and the hand-over to and from the designer.
#include "stampdb.h"

#include "../programdb/programdb.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "reports/DDUpiti.h"
#include "reports/LayoutDizajn.h"
#include "reports/Reportwizard.h"
#include "reports/ReportwizardUpit.h"
#include "reports/SQLUpit.h"
#include "shell/Localise.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two uses of the persons' table joined on the key, two conditions, grouping and sorting.
TUpitCarobnjaka carobnjakUpit()
{
    // The lists go in pairs by position: Tabele with Aliasi, Izrazi with Labele. The second use of
    // the table is told apart by its alias alone, so expressions and joins name OSIGURANICI2, not
    // the table.
    TUpitCarobnjaka u;
    u.Tabele = {"OSIGURANICI", "OSIGURANICI"};
    u.Aliasi = {"OSIGURANICI", "OSIGURANICI2"};
    u.Izrazi = {"OSIGURANICI.OSIG_ID", "OSIGURANICI.OSIG_PREZIME"};
    u.Labele = {"OSIG_ID", "OSIG_PREZIME"};
    u.Veze = {TekstVeze("OSIGURANICI.OSIG_ID", VrsteVeze[0], "OSIGURANICI2.OSIG_ID")};
    // The last flag marks the first condition, which carries no operator. The second carries its
    // own OR.
    u.Uslovi = {TekstUslova("OSIGURANICI.OSIG_PREZIME = 'Čarobnjak'", false, false, true),
                TekstUslova("OSIGURANICI2.OSIG_IME = 'Izraz'", true, false, false)};
    u.Sortiranje = {StavkaSortiranja(true, "OSIG_ID")};
    return u;
}

TEST(CarobnjakUpit, ATableUsedAgainGetsANumberedAlias)
{
    TUpitCarobnjaka u;
    for (const char *t : {"OSIGURANICI", "OSIGURANICI", "RADNA JEDINICA"}) {
        // The alias is asked for before the table joins the list, because AliasTabele compares
        // with the tables already there. The second OSIGURANICI finds one and becomes
        // OSIGURANICI2; were the push first, even the first use would meet itself.
        u.Aliasi.push_back(AliasTabele(u.Tabele, t));
        u.Tabele.push_back(t);
    }
    const std::vector<String> sql = KreirajSQLUpit(u);
    // With no expressions chosen the query selects *, and the space in a table's name becomes an
    // underscore in its alias.
    const std::vector<String> ocekivano = {"SELECT",
                                           "      *",
                                           "FROM",
                                           "      OSIGURANICI OSIGURANICI,",
                                           "      OSIGURANICI OSIGURANICI2,",
                                           "      RADNA JEDINICA RADNA_JEDINICA"};
    EXPECT_EQ(sql, ocekivano);
    // With no tables there is no text at all, not even a bare SELECT.
    EXPECT_TRUE(KreirajSQLUpit(TUpitCarobnjaka{}).empty());
}

TEST(CarobnjakUpit, AJoinTakesTheTextOfItsComparison)
{
    // Each veza is an index into VrsteVeze. Numbers 6 and 7 are the outer joins, with (+) after
    // the left or the right column; the two spaces in number 7 belong to the exact text.
    const struct {
        int veza;
        const char *tekst;
    } slucajevi[] = {
        {0, "(A.X = B.Y)"}, {1, "(A.X <> B.Y)"}, {5, "(A.X >= B.Y)"}, {6, "(A.X (+) = B.Y)"}, {7, "(A.X  = B.Y (+))"}};
    for (const auto &s : slucajevi)
        EXPECT_EQ(TekstVeze("A.X", VrsteVeze[s.veza], "B.Y"), s.tekst) << VrsteVeze[s.veza];
}

TEST(CarobnjakUpit, TheFirstConditionDropsItsOperator)
{
    // The flags are OR, NOT and first condition, in that order. Here OR is set but dropped since
    // the condition is the first, while NOT stays and wraps the condition in a second pair of
    // brackets.
    EXPECT_EQ(TekstUslova("A.X = 1", true, true, true), "(NOT (A.X = 1))");
    EXPECT_EQ(TekstUslova("A.X = 1", false, false, true), "(A.X = 1)");
    EXPECT_EQ(TekstUslova("A.X = 1", true, false, false), "OR (A.X = 1)");
    EXPECT_EQ(TekstUslova("A.X = 1", false, true, false), "AND (NOT (A.X = 1))");
}

TEST(CarobnjakUpit, ConditionsFollowTheJoinsAsOneGroupAndReadBack)
{
    const TUpitCarobnjaka u = carobnjakUpit();
    const std::vector<String> sql = KreirajSQLUpit(u);
    // The brackets around the conditions matter because AND binds tighter than OR. Without them
    // the query would mean (join AND first) OR second, and every row with OSIG_IME 'Izraz' would
    // come paired with all rows of the other use, joined or not.
    const std::vector<String> ocekivano = {"SELECT",
                                           "      OSIGURANICI.OSIG_ID AS \"OSIG_ID\",",
                                           "      OSIGURANICI.OSIG_PREZIME AS \"OSIG_PREZIME\"",
                                           "FROM",
                                           "      OSIGURANICI OSIGURANICI,",
                                           "      OSIGURANICI OSIGURANICI2",
                                           "WHERE",
                                           "      (OSIGURANICI.OSIG_ID = OSIGURANICI2.OSIG_ID)",
                                           "AND",
                                           "      (",
                                           "      (OSIGURANICI.OSIG_PREZIME = 'Čarobnjak')",
                                           "      OR (OSIGURANICI2.OSIG_IME = 'Izraz')",
                                           "      )",
                                           "ORDER BY",
                                           "      \"OSIG_ID\" DESC"};
    EXPECT_EQ(sql, ocekivano);
    EXPECT_EQ(ProcitajSQLUpit(sql), u);

    // A file written before the group reads back into the same lists.
    std::vector<String> stari = sql;
    stari.erase(stari.begin() + 12);
    stari.erase(stari.begin() + 9);
    EXPECT_EQ(ProcitajSQLUpit(stari), u);
}

TEST(CarobnjakUpit, AWhereWithoutJoinsReadsBackAsItsConditionsUnchanged)
{
    TUpitCarobnjaka u = carobnjakUpit();
    // With no joins, the reader must not take the first line after WHERE for one. Both directions
    // are checked: text to lists, and those lists back to the same text.
    u.Veze.clear();
    u.BezDuplikata = true;
    u.Grupe = {"OSIGURANICI.OSIG_ID", "OSIGURANICI.OSIG_PREZIME"};
    const std::vector<String> sql = KreirajSQLUpit(u);
    EXPECT_EQ(sql[0], "SELECT DISTINCT");
    EXPECT_EQ(ProcitajSQLUpit(sql), u);
    EXPECT_EQ(KreirajSQLUpit(ProcitajSQLUpit(sql)), sql);

    // Joins alone stay joins.
    u = carobnjakUpit();
    // The opposite case: with no conditions, both lines after WHERE, one of them an outer join,
    // must come back in Veze and not in Uslovi.
    u.Uslovi.clear();
    u.Veze.push_back(TekstVeze("OSIGURANICI.ZIP_ZIP_ID", VrsteVeze[6], "OSIGURANICI2.ZIP_ZIP_ID"));
    EXPECT_EQ(ProcitajSQLUpit(KreirajSQLUpit(u)), u);

    // Conditions that each look like a join, written without " AND" between them, stay
    // conditions.
    u = carobnjakUpit();
    u.Veze.clear();
    // Both texts have exactly the form TekstVeze gives for comparison 7, double space included, so
    // their shape alone cannot tell them from joins.
    u.Uslovi = {"(A.X  = B.W (+))", "(A.Z  = B.W (+))"};
    const std::vector<String> nalik = KreirajSQLUpit(u);
    EXPECT_EQ(ProcitajSQLUpit(nalik), u);
    EXPECT_EQ(KreirajSQLUpit(ProcitajSQLUpit(nalik)), nalik);
}

TEST(CarobnjakUpit, ADesignersQueryReadsIntoTheLists)
{
    // A query with a short alias and lower-case names, which are kept as written. Labels lose
    // their quotes, and a sort without a direction counts as ascending: "OPCINA" reads as U -
    // OPCINA, "IZNOS" DESC as S - IZNOS.
    const TUpitCarobnjaka u =
        ProcitajSQLUpit({"SELECT", "      T.opcina AS \"OPCINA\",", "      T.iznos AS \"IZNOS\"", "FROM",
                         "      izvtest T", "ORDER BY", "      \"OPCINA\",", "      \"IZNOS\" DESC"});
    EXPECT_EQ(u.Tabele, std::vector<String>{"izvtest"});
    EXPECT_EQ(u.Aliasi, std::vector<String>{"T"});
    EXPECT_EQ(u.Izrazi, (std::vector<String>{"T.opcina", "T.iznos"}));
    EXPECT_EQ(u.Labele, (std::vector<String>{"OPCINA", "IZNOS"}));
    EXPECT_EQ(u.Sortiranje, (std::vector<String>{"U - OPCINA", "S - IZNOS"}));
    // KoloneUpita takes the column names from the query's text, and they must match the labels in
    // the same order.
    EXPECT_EQ(KoloneUpita(KreirajSQLUpit(u)), u.Labele);
}

TEST(CarobnjakUpit, ASortTakesItsDirectionFromTheLineEndOnly)
{
    // A label may itself end in or hold a direction word.
    const struct {
        // True sorts descending, the S - prefix; false ascending, the U - prefix.
        bool silazno;
        const char *labela;
    } slucajevi[] = {{false, "IZNOS DESC"}, {false, "OSIG_ID DESC_PREZIME"},
                     {true, "IZNOS ASC"},   {true, "IZNOS DESC"},
                     {false, "DESC"},       {true, "ASC"},
                     {false, ""},           {true, ""}};
    for (const auto &s : slucajevi) {
        TUpitCarobnjaka u;
        u.Tabele = {"izvtest"};
        u.Aliasi = {"T"};
        // The second item sorts the opposite way, so each query holds both directions and a mix-up
        // between lines would show. For the label IZNOS ASC sorted descending, the line ends in
        // DESC after the closing quote, and only that ending may decide.
        u.Sortiranje = {StavkaSortiranja(s.silazno, s.labela), StavkaSortiranja(!s.silazno, "OPCINA")};
        const std::vector<String> sql = KreirajSQLUpit(u);
        EXPECT_EQ(ProcitajSQLUpit(sql), u) << s.labela;
        EXPECT_EQ(KreirajSQLUpit(ProcitajSQLUpit(sql)), sql) << s.labela;
    }
    // Hand-written lines: a quoted label that ends in DESC but sorts ascending, and a bare name
    // with a lower-case direction.
    EXPECT_EQ(ProcitajSQLUpit(
                  {"SELECT", "      *", "FROM", "      izvtest T", "ORDER BY", "      \"A DESC\" ASC,", "      B desc"})
                  .Sortiranje,
              (std::vector<String>{"U - A DESC", "S - B"}));
}

TEST(CarobnjakUpit, LabelsAreNumberedPrefixedCutAndMustNameAControl)
{
    const TUpitCarobnjaka u = carobnjakUpit();
    // The query already holds the labels OSIG_ID and OSIG_PREZIME. OSIG_IME is free and just loses
    // its quotes; OSIG_ID asked for again gets the number 2; OSIG_PREZIME from the other use gets
    // its alias in front.
    EXPECT_EQ(LabelaPolja(u, "OSIGURANICI.OSIG_IME", "\"OSIG_IME\"", "OSIGURANICI"), "OSIG_IME");
    EXPECT_EQ(LabelaPolja(u, "OSIGURANICI.OSIG_ID", "OSIG_ID", "OSIGURANICI"), "OSIG_ID_2");
    EXPECT_EQ(LabelaPolja(u, "OSIGURANICI2.OSIG_PREZIME", "OSIG_PREZIME", "OSIGURANICI2"), "OSIGURANICI2_OSIG_PREZIME");
    // The 36 characters are cut to 30: the 26 letters and the digits 0 to 3.
    EXPECT_EQ(LabelaPolja(u, "1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "X"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    // Letters without diacritics, digits and the underscore pass, even with a digit first. A
    // space, Č, a hyphen or brackets make the label unfit.
    for (const char *dobra : {"OSIG_ID", "_1", "9A"})
        EXPECT_TRUE(LabelaImenujeKontrolu(dobra)) << dobra;
    for (const char *losa : {"Ime i prezime", "Čarobnjak", "A-B", "(SUMA)"})
        EXPECT_FALSE(LabelaImenujeKontrolu(losa)) << losa;
}

// --- the wizard on the test database -----------------------------------------------------------

// Runs poziv, which shows the wizard modally; korak runs in the wizard, which then ends with the
// result.
void uCarobnjaku(const std::function<void(TReportwizardForm *)> &korak, TModalResult rezultat,
                 const std::function<void()> &poziv)
{
    // poziv does not return while the wizard is modal, so korak has to run from a timer that ticks
    // inside the modal loop.
    TTimer timer(nullptr);
    timer.SetInterval(20);
    timer.OnTimer = [&](TObject *) {
        auto *w = dynamic_cast<TReportwizardForm *>(Screen->ActiveForm());
        // Until the wizard is the active modal form, the tick does nothing and the next one looks
        // again.
        if (!w || !w->Modal())
            return;
        // Stopped before korak runs: if korak handles messages, another tick would otherwise start
        // it a second time in the same wizard.
        timer.SetEnabled(false);
        korak(w);
        // Setting the result ends the modal loop, which lets poziv return to the test.
        w->SetModalResult(rezultat);
    };
    timer.SetEnabled(true);
    poziv();
}

// Gives each test a freshly created and shown wizard, while the database rows and DDUpitModul are
// shared by the whole suite. The helpers choose a table, find a column in the tree and collect the
// messages a step shows.
class CarobnjakForma : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        stampdb::spoji();
        testkit::execSql(programdb::spoji("reports"), programdb::izvornaDatoteka("tests/reports/carobnjak.sql"));
        // The module is global and its query serves the wizard, so it is made once and kept for
        // the tests that follow.
        if (!DDUpitModul)
            DDUpitModul = new TDDUpitModul(nullptr);
    }
    void SetUp() override
    {
        stampdb::postaviJedinicu();
        Localisation->CreateLocalisedForm(w);
        w->Show();
        testkit::pump();
    }
    void TearDown() override
    {
        // Null when the test has already deleted the wizard itself.
        if (w) {
            w->Close();
            delete w;
        }
        testkit::pump();
    }
    void izaberi(const char *tabela)
    {
        const int i = w->FLB1->Items()->IndexOf(tabela);
        // A failed ASSERT leaves this helper only, not the calling test, which goes on without the
        // table.
        ASSERT_GE(i, 0) << tabela;
        // Every other row is deselected, because DodajTabele works on the selection and a row left
        // from an earlier call would be added again.
        for (int k = 0; k < w->FLB1->Items()->Count(); ++k)
            w->FLB1->SetSelected(k, k == i);
        w->DodajTabele();
    }
    TTreeNode *kolona(int tabela, const char *ime)
    {
        // The tree's top nodes are the chosen tables in their order, and the columns are their
        // children. With a table used twice, tabela 1 means its second use.
        TTreeNode *t = w->TV1->Items()->GetFirstNode();
        for (int i = 0; i < tabela; ++i)
            t = t->GetNextSibling();
        for (int i = 0; i < t->Count(); ++i)
            if (t->Item(i)->Text() == ime)
                return t->Item(i);
        ADD_FAILURE() << ime;
        // The failure is already recorded; returning the table's node spares the caller a null
        // pointer.
        return t;
    }
    std::vector<String> poruke(const std::function<void()> &korak)
    {
        testkit::DialogScript dialogs;
        // The answers must be queued before korak runs, since a message box would otherwise wait
        // for a user. Two are ready, and the texts come back in the order in which the boxes
        // appeared.
        dialogs.answer(mrOk).answer(mrOk);
        korak();
        std::vector<String> rekle;
        for (const auto &r : dialogs.requests())
            rekle.push_back(r.text);
        return rekle;
    }
    TReportwizardForm *w = nullptr;
};

TEST_F(CarobnjakForma, TheTablesPageListsTheOwnersTablesWithTheirComments)
{
    testkit::screenshot(w, "carobnjak-tabele");
    const int i = w->FLB1->Items()->IndexOf("OSIGURANICI");
    ASSERT_GE(i, 0);
    // KomentariTabela runs parallel to the rows of FLB1, so a row's index also finds its comment.
    EXPECT_EQ(w->KomentariTabela[size_t(i)], "Osigurana lica");
    for (int k = 0; k < w->FLB1->Items()->Count(); ++k) {
        const String t = w->FLB1->Items()->Strings(k);
        // Pos counts from 1 and gives 0 when nothing is found: T_ is barred at the start of a
        // name, _IMPORT anywhere in it.
        EXPECT_FALSE(Pos("T_", t) == 1 || Pos("_IMPORT", t) > 0) << t.toUtf8();
    }
    w->KomentarZaTabelu("OSIGURANICI");
    EXPECT_EQ(w->Memo1->Lines()->Strings(1), "Opis tabele :Osigurana lica");
    w->KomentarZaKolonu("OSIGURANICI", "DRZAVE_DRZ_ID");
    ASSERT_EQ(w->Memo1->Lines()->Count(), 8);
    EXPECT_EQ(w->Memo1->Lines()->Strings(1), "Polje         :DRZAVE_DRZ_ID");
    EXPECT_EQ(w->Memo1->Lines()->Strings(4), "Ref.na tabelu :DRZAVE");
    EXPECT_EQ(w->Memo1->Lines()->Strings(5), "Ograničenje   :OSIG_DRZ_FK");

    // No leaving the page without a table.
    bool dozvoljeno = true;
    // The handler refuses through its second argument. It starts as true, so the false below can
    // only come from the handler.
    EXPECT_EQ(poruke([&] { w->PC1Changing(w->PC1, dozvoljeno); }),
              std::vector<String>{"Prvo morate odabrati tabele sa podacima !"});
    EXPECT_FALSE(dozvoljeno);
}

TEST_F(CarobnjakForma, AQueryMadeOnThePagesGivesOnlyJoinedRows)
{
    // Choosing the table twice makes the self-join possible; its second use is addressed as
    // OSIGURANICI2 below.
    izaberi("OSIGURANICI");
    izaberi("OSIGURANICI");
    EXPECT_EQ(w->Tabele, (std::vector<String>{"OSIGURANICI", "OSIGURANICI"}));

    w->PC1->SetActivePage(w->TabVeze);
    w->UdjiNaStranicu(w->TabVeze);
    w->TabelaLijevi->SetItemIndex(1);
    // Called after each table is picked, true for the left side and false for the right, before
    // the column lists are searched for OSIG_ID.
    w->TabelaVezeChange(true);
    w->TabelaDesni->SetItemIndex(2);
    w->TabelaVezeChange(false);
    w->KolonaLijevi->SetItemIndex(w->KolonaLijevi->Items()->IndexOf("OSIG_ID"));
    w->KolonaDesni->SetItemIndex(w->KolonaDesni->Items()->IndexOf("OSIG_ID"));
    w->KolonaVezeChange(false);
    EXPECT_TRUE(w->Veza->Enabled());
    w->Veza->SetItemIndex(1);
    w->DodajVezu();
    testkit::screenshot(w, "carobnjak-veze");

    w->PC1->SetActivePage(w->TabPolja);
    w->UdjiNaStranicu(w->TabPolja);
    w->TV1->SetSelected(kolona(0, "OSIG_ID"));
    w->DodajPolje();
    w->TV1->SetSelected(kolona(1, "OSIG_PREZIME"));
    w->DodajPolje();
    w->editSelekcija->SetText("OSIGURANICI.OSIG_IME");
    w->editNazivkolone->SetText("Ime osobe");
    // The label Ime osobe holds spaces, so it cannot name a control. One message appears and the
    // field is not added, which is why Izrazi still has two entries.
    EXPECT_EQ(poruke([&] { w->DodajPolje(); }).size(), 1u);
    testkit::screenshot(w, "carobnjak-polja");
    EXPECT_EQ(w->Izrazi, (std::vector<String>{"OSIGURANICI.OSIG_ID", "OSIGURANICI2.OSIG_PREZIME"}));

    w->PC1->SetActivePage(w->TabUslovi);
    w->editUslov->SetText("OSIGURANICI.OSIG_PREZIME = 'Čarobnjak'");
    w->DodajUslov();
    // The button is pressed after the first condition is stored, so OR applies to the second.
    w->spbtnOR->SetDown(true);
    w->editUslov->SetText("OSIGURANICI2.OSIG_IME = 'Izraz'");
    w->DodajUslov();
    testkit::screenshot(w, "carobnjak-uslovi");

    w->PC1->SetActivePage(w->TabSortiranje);
    w->UdjiNaStranicu(w->TabSortiranje);
    w->lboxPolja2->SetSelected(0, true);
    w->DodajSort();
    testkit::screenshot(w, "carobnjak-sortiranje");

    w->KreirajSQLUpit();
    EXPECT_EQ(w->SQLTekst[8], "AND");
    TOCIQuery *q = DDUpitModul->UpitZaIzvjestaj;
    // The module's query is shared and may still be open with another text, so it is closed before
    // its SQL changes.
    q->Close();
    q->SQL().Clear();
    for (const String &l : w->SQLTekst)
        q->SQL().Add(l);
    q->Open();
    // Each row is matched with itself on OSIG_ID and must meet one of the two conditions. If the
    // OR escaped its brackets, unjoined pairs would raise the count.
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("OSIG_ID")->AsString(), "9000000000001");
    q->Close();

    // Read back into the same lists.
    const std::vector<String> sql = w->SQLTekst;
    // A copy of the text is held above because KreirajSQLUpit writes SQLTekst anew. ReadSQLQuery
    // fills the lists from the text, and making it again must change nothing.
    w->ReadSQLQuery();
    w->KreirajSQLUpit();
    EXPECT_EQ(w->SQLTekst, sql);
}

TEST_F(CarobnjakForma, DraggingAFieldTakesItsExpressionAlongAndReordersGroupsAndSorts)
{
    izaberi("OSIGURANICI");
    w->PC1->SetActivePage(w->TabPolja);
    w->UdjiNaStranicu(w->TabPolja);
    for (const char *k : {"OSIG_ID", "OSIG_PREZIME", "OSIG_IME"}) {
        w->TV1->SetSelected(kolona(0, k));
        w->DodajPolje();
    }
    testkit::pump();
    // Row 2 is dropped on row 0: ID, PREZIME, IME becomes IME, ID, PREZIME. Izrazi must move
    // together with the visible labels, or a field would print under another's name.
    testkit::drag(w->LB3, testkit::listRowCentre(w->LB3, 2), testkit::listRowCentre(w->LB3, 0));
    EXPECT_EQ(w->Izrazi,
              (std::vector<String>{"OSIGURANICI.OSIG_IME", "OSIGURANICI.OSIG_ID", "OSIGURANICI.OSIG_PREZIME"}));
    EXPECT_EQ(w->LB3->Items()->Strings(0), "OSIG_IME");
    EXPECT_EQ(w->editSelekcija->Text(), "OSIGURANICI.OSIG_IME") << "the press chose the dragged field";

    w->PC1->SetActivePage(w->TabGrupe);
    w->UdjiNaStranicu(w->TabGrupe);
    for (int i = 0; i < 3; ++i)
        w->lboxPolja3->SetSelected(i, true);
    w->DodajGrupe();
    // The groups were added from the last selected row up, so PREZIME stands first, then ID and
    // IME.
    ASSERT_EQ(w->lboxPoljagroup->Items()->Strings(0), "OSIGURANICI.OSIG_PREZIME");
    w->PC1->SetActivePage(w->TabSortiranje);
    w->UdjiNaStranicu(w->TabSortiranje);
    w->lboxPolja2->SetSelected(0, true);
    w->lboxPolja2->SetSelected(2, true);
    w->DodajSort();
    testkit::pump();
    // There are two sorts, so row 2 lies below the last one and the drop moves the first to the
    // end: IME, PREZIME becomes PREZIME, IME.
    testkit::drag(w->lboxPoljasort, testkit::listRowCentre(w->lboxPoljasort, 0),
                  testkit::listRowCentre(w->lboxPoljasort, 2));
    // The groups' list must be on the visible page again before the mouse can drag in it.
    w->PC1->SetActivePage(w->TabGrupe);
    testkit::pump();
    // Row 3 is likewise past the three groups: PREZIME, ID, IME becomes ID, IME, PREZIME.
    testkit::drag(w->lboxPoljagroup, testkit::listRowCentre(w->lboxPoljagroup, 0),
                  testkit::listRowCentre(w->lboxPoljagroup, 3));

    w->KreirajSQLUpit();
    const std::vector<String> ocekivano = {"SELECT",
                                           "      OSIGURANICI.OSIG_IME AS \"OSIG_IME\",",
                                           "      OSIGURANICI.OSIG_ID AS \"OSIG_ID\",",
                                           "      OSIGURANICI.OSIG_PREZIME AS \"OSIG_PREZIME\"",
                                           "FROM",
                                           "      OSIGURANICI OSIGURANICI",
                                           "GROUP BY",
                                           "      OSIGURANICI.OSIG_ID,",
                                           "      OSIGURANICI.OSIG_IME,",
                                           "      OSIGURANICI.OSIG_PREZIME",
                                           "ORDER BY",
                                           "      \"OSIG_PREZIME\" ASC,",
                                           "      \"OSIG_IME\" ASC"};
    EXPECT_EQ(w->SQLTekst, ocekivano);
}

TEST_F(CarobnjakForma, ASumFieldTakesItsFunctionsNameAndNoCondition)
{
    izaberi("OSIGURANICI");
    w->PC1->SetActivePage(w->TabPolja);
    w->UdjiNaStranicu(w->TabPolja);
    w->TV1->SetSelected(kolona(0, "OSIG_ID"));
    w->DodajPolje();
    w->PC1->SetActivePage(w->TabSumarna);
    w->UdjiNaStranicu(w->TabSumarna);
    EXPECT_FALSE(w->gboxUslov->Visible());
    EXPECT_EQ(w->gboxUslov->Caption(), "Uslov");
    // The condition's box is hidden for this function page, and the text typed here must not turn
    // up in the sum field made below.
    w->editUslovsum->SetText("OSIG_ID > 0");
    w->editPoljesum->SetText("BROJ");
    // Item 0 is OSIG_ID, the one field added so far.
    w->cboxPoljasum->SetItemIndex(0);
    w->cboxSumfunkcija->SetItemIndex(w->cboxSumfunkcija->Items()->IndexOf("AVERAGE"));
    w->DodajSumarno();
    testkit::screenshot(w, "carobnjak-sumarna");
    ASSERT_EQ(w->SumPolja.size(), 1u);
    const TSumPolje &p = w->SumPolja[0];
    // Comparing the five texts as one list shows them all when one differs. Opis and Format were
    // never typed and stay empty.
    EXPECT_EQ(std::vector<String>({p.Naziv, p.Opis, p.Polje, p.Funkcija, p.Format}),
              std::vector<String>({"BROJ", "", "OSIG_ID", "AVERAGE", ""}));
}

TEST_F(CarobnjakForma, RemovingTablesEmptiesTheListsBuiltOnThem)
{
    izaberi("OSIGURANICI");
    izaberi("DRZAVE");
    // A parameter's name may not start with a digit. The refusal leaves the list empty, and the
    // same date type then goes in under the name OD.
    w->editImeparam->SetText("9OD");
    w->cmboxTipparametra->SetItemIndex(tpDatum);
    EXPECT_EQ(poruke([&] { w->DodajParametar(); }), std::vector<String>{"Prvi znak u imenu ne smije biti cifra !"});
    EXPECT_EQ(w->lboxParametri->Items()->Count(), 0);
    w->editImeparam->SetText("OD");
    w->DodajParametar();
    ASSERT_EQ(w->Parametri.size(), 1u);
    EXPECT_EQ(w->Parametri[0].Tip, tpDatum);

    // Removing all tables at once keeps the parameter in its list; removing a single chosen table,
    // further down, empties the parameters too.
    w->IzbaciSveTabele();
    EXPECT_EQ(w->lboxParametri->Items()->Count(), 1);
    EXPECT_TRUE(w->Tabele.empty());
    izaberi("OSIGURANICI");
    izaberi("DRZAVE");
    // Row 1 is DRZAVE, the second table chosen, so OSIGURANICI is the one that remains.
    w->LB2->SetItemIndex(1);
    w->IzbaciTabele();
    EXPECT_EQ(w->Tabele, std::vector<String>{"OSIGURANICI"});
    EXPECT_EQ(w->lboxParametri->Items()->Count(), 0);
    EXPECT_TRUE(w->Parametri.empty());
}

TEST_F(CarobnjakForma, AFailingQueryIsSaidSoInThePreview)
{
    izaberi("OSIGURANICI");
    // Put straight into the list, past the conditions page. The column does not exist, so the
    // query fails when it is run, and the preview must answer with its message.
    w->LB6->Items()->Add("NEPOSTOJECA_KOLONA = 1");
    EXPECT_EQ(poruke([&] { w->PrikaziRezultat(); }), std::vector<String>{"Generisani SQL upit nije korektan!"});
}

// The generated SQL and its rows each close from "Izlaz" with Escape; a window that stays is
// closed by the test, failing it.
TEST(SQLUpit, TheGeneratedQueryAndItsRowsCloseOnEscape)
{
    stampdb::spoji();
    const struct {
        const char *Naslov;
        std::function<void()> Prikazi;
    } prozori[] = {{"Generisani SQL upit",
                    [] {
                        PrikaziSQLUpit({"SELECT", "      *", "FROM", "      DUAL"});
                    }},
                   {"Rezultati generisanog SQL upita", [] { PrikaziRezultatUpita(nullptr); }}};
    // Each window gets its own timer and counter. The caption tells the tick which window to wait
    // for, since Prikazi does not return until that window closes.
    for (const auto &p : prozori) {
        SCOPED_TRACE(p.Naslov);
        TTimer timer(nullptr);
        timer.SetInterval(20);
        int pokusaja = 0;
        timer.OnTimer = [&](TObject *) {
            TCustomForm *f = Screen->ActiveForm();
            if (!f || !f->Modal() || f->Caption() != p.Naslov)
                return;
            // The first tick that finds the window presses Escape. If a later tick still finds it,
            // Escape did not work; the test fails and closes the window itself, as Prikazi would
            // otherwise never return.
            if (pokusaja++ == 0) {
                EXPECT_NE(dynamic_cast<TButton *>(f->FindComponent("btnIzlaz")), nullptr);
                testkit::screenshot(f, "sqlupit");
                testkit::pressKey(VK_ESCAPE);
                return;
            }
            ADD_FAILURE() << "still open after Escape";
            f->SetModalResult(mrCancel);
        };
        timer.SetEnabled(true);
        p.Prikazi();
    }
}

TEST_F(CarobnjakForma, TheDesignerHandsItsQueryOverAndTakesTheAcceptedOneBack)
{
    // The fixture's wizard goes first, so that the one met later is the one the designer opens.
    // Setting w to null keeps TearDown from deleting it again.
    w->Close();
    delete w;
    w = nullptr;
    TLayoutForm *dizajner = NoviIzvjestaj();
    testkit::pump();
    TParametar od;
    od.Naziv = "OD";
    od.Tip = tpDatum;
    dizajner->PrimijeniUpit({"SELECT", "      D.DRZ_ID AS \"DRZ_ID\"", "FROM", "      DRZAVE D"}, {}, {od});

    std::vector<String> primljeno;
    uCarobnjaku(
        [&](TReportwizardForm *c) {
            // Copied while the wizard is open, to be compared after it has closed. The three texts
            // show that the table, the field's label and the parameter all came over from the
            // designer.
            primljeno = {c->Tabele.front(), c->LB3->Items()->Strings(0), c->lboxParametri->Items()->Strings(0)};
            c->PC1->SetActivePage(c->TabPolja);
            c->UdjiNaStranicu(c->TabPolja);
            // The second column of the only table. Added to DRZ_ID, it makes the two fields the
            // designer must show after mrYes.
            c->TV1->SetSelected(c->TV1->Items()->GetFirstNode()->Item(1));
            c->DodajPolje();
            testkit::screenshot(c, "carobnjak-iz-dizajnera");
        },
        mrYes, [&] { dizajner->UpitMaster(); });
    EXPECT_EQ(primljeno, (std::vector<String>{"DRZAVE", "DRZ_ID", "OD"}));
    ASSERT_EQ(dizajner->lboxPoljaizvjestaja->Items()->Count(), 2);
    EXPECT_EQ(dizajner->lboxParametri->Items()->Strings(0), "OD");

    // "Poništi" leaves the designer's query alone.
    const std::vector<String> upit = dizajner->Upit;
    // The wizard's fields are emptied before it is cancelled, so a designer that took the lists
    // back regardless of the result would show a changed query.
    uCarobnjaku([](TReportwizardForm *c) { c->IzbrisiPolja(); }, mrCancel, [&] { dizajner->UpitMaster(); });
    EXPECT_EQ(dizajner->Upit, upit);
    dizajner->Close();
    testkit::pump();
}

}  // namespace
