// The agreement forms printed over the real print queries of the fixture: what lands on each
// page of each form, where it stands in the PDF, how the holders' forms break and number their
// pages, the members' lines, and the fixed texts and institution block they read.
#include "obrasci_stampa.h"

#include "../reportengine/pdfwords.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/codepage.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/registry.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/testkit/temproots.h"
#include "platform/testkit/testdb.h"
#include "reportengine/repDBDS.h"
#include "reportengine/repDevice.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repExport.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repReport.h"
#include "reports/UpitiZaPrint.h"
#include "reports/obrasci/Obrasci.h"
#include "reports/obrasci/UstanovaObrasca.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace obrascitest;
namespace fs = std::filesystem;

// A band that keeps its height and is taller than what the page header leaves would never print.
TEST(Obrasci, EveryBandThatKeepsItsHeightFitsBelowThePageHeader)
{
    // The form lists are walked country by country, so a form added to a list is checked here
    // without being named.
    for (const TClanica clanica : SveClanice)
        for (const TOpisObrasca &o : ObrasciClanice(clanica)) {
            // The room left is in the forms' own units: a page header of 20 leaves 257. A negative
            // header height is clamped to zero, or it would enlarge the room beyond 277.
            const int mjesto = 277 - std::max(o.ZaglavljeStrane, 0);
            EXPECT_LE(o.Glava.Visina, mjesto) << o.Oznaka;
            EXPECT_LE(o.Kraj.Visina, mjesto) << o.Oznaka;
            // The members' band is held to the limit only where each row is a page of its own.
            if (o.Vrsta == TVrstaObrasca::StranaPoRedu) {
                EXPECT_LE(o.Clanovi.Visina, mjesto) << o.Oznaka;
            }
        }
}

// The form's first page: its bands, where each starts below the top margin, and the query's first row.
TEST(Obrasci, OnPageOneEveryDataTextAndLabelStandsWhereItsFormPlacesIt)
{
    // Counts the forms actually visited, because the loops below would pass without a single check
    // if the lists were empty.
    int obrazaca = 0;
    for (const TClanica clanica : SveClanice)
        for (const TOpisObrasca &o : ObrasciClanice(clanica)) {
            SCOPED_TRACE(o.Oznaka);
            ++obrazaca;
            Stampa s(clanica, o, Obveznik);
            // The file name comes from ime(), which turns "BH/HR 4" into "BH-HR-4". With the slash
            // it would point into a subfolder, and with the space it would split into two
            // arguments of the unquoted command below.
            const std::string pdf = s.pdf(ime(o.Oznaka));
            const CommandResult bbox = runCommand("pdftotext -bbox " + pdf + " -");
            ASSERT_EQ(bbox.code, 0) << "pdftotext (poppler-utils) is needed";
            const auto stranice = pagesOf(bbox.output);
            ASSERT_FALSE(stranice.empty());
            const std::vector<PdfWord> &prva = stranice[0];
            // Printing has walked the query through its rows, so it goes back to the first one,
            // whose values page one shows and the field checks below read.
            s.upit->First();

            // The print job is named after the window's report; only BH-6d and the Italian forms
            // print on one side of the sheet.
            const std::string info = runCommand("pdfinfo " + pdf).output;
            // The value starts after the six characters of "Title:" and the padding spaces. One
            // character more than the name is compared, the line end, so a longer title that
            // merely begins with the name fails.
            const size_t naslov = info.find("Title:");
            ASSERT_NE(naslov, std::string::npos);
            EXPECT_EQ(info.substr(info.find_first_not_of(' ', naslov + 6), std::strlen(o.Izvjestaj) + 1),
                      std::string(o.Izvjestaj) + "\n");
            const std::set<std::string> jednostrani{"BH-6d", "It 7", "It 1"};
            EXPECT_EQ(s.report->PrinterSetup()->Duplex(), jednostrani.count(o.Oznaka) ? dpNone : dpHorizontal);

            // Whether the first word of the text starts within 1 mm of the place.
            const auto stoji = [&](std::string tekst, double lijevo, double gore) {
                // The PDF is read word by word, so only the first word is looked for, without
                // leading spaces. The text is taken by value because it is trimmed here. A text of
                // nothing but spaces leaves an empty word.
                tekst.erase(0, tekst.find_first_not_of(' '));
                const std::string rijec = tekst.substr(0, tekst.find(' '));
                for (const PdfWord &w : prva)
                    if (w.text == rijec && std::abs(w.xMin - points(lijevo)) < points(1) &&
                        std::abs(w.yMin - points(gore)) < points(1))
                        return true;
                return false;
            };
            // The first band starts under the 10 mm top margin and the page header: a header of 20
            // puts it at 30, none or a negative one at 10.
            const double vrhStrane = 10 + std::max(o.ZaglavljeStrane, 0);
            for (const TNatpis &n : o.NaZaglavljuStrane)
                EXPECT_TRUE(stoji(n.Tekst, 10 + n.Lijevo, 10 + n.Gore)) << n.Tekst;
            // A form with a page per row opens with the members' band; the other kinds open with
            // the head band.
            const TTraka &prvaTraka = o.Vrsta == TVrstaObrasca::StranaPoRedu ? o.Clanovi : o.Glava;
            for (const TNatpis &n : prvaTraka.Natpisi)
                EXPECT_TRUE(stoji(n.Tekst, 10 + n.Lijevo, vrhStrane + n.Gore)) << n.Tekst;
            for (const TPolje &p : prvaTraka.Polja) {
                const std::string vrijednost = s.upit->FieldByName(p.Kolona)->AsString().toUtf8();
                // An empty value would leave no word to look for, so the fixture's first row must
                // fill every column the opening band prints.
                ASSERT_FALSE(vrijednost.empty()) << p.Kolona;
                // A centred field is compared by its middle: left 20 and width 50 give 10 + 20 +
                // 25 = 55. The word's middle matches that only if the value is a single word,
                // since the first of several lies left of the centre.
                const double lijevo = p.Poravnanje == taCenter ? 10 + p.Lijevo + p.Sirina / 2.0 : 10 + p.Lijevo;
                bool nadjeno = false;
                for (const PdfWord &w : prva) {
                    const double x = p.Poravnanje == taCenter ? (w.xMin + w.xMax) / 2 : w.xMin;
                    nadjeno = nadjeno || (w.text == vrijednost.substr(0, vrijednost.find(' ')) &&
                                          std::abs(x - points(lijevo)) < points(1) &&
                                          std::abs(w.yMin - points(vrhStrane + p.Gore)) < points(1));
                }
                EXPECT_TRUE(nadjeno) << p.Kolona << " " << vrijednost;
            }
        }
    // A form added to or dropped from a country's list changes this total, so the number has to be
    // changed with the lists.
    EXPECT_EQ(obrazaca, 28);
}

// No holder is passed to Stampa here, which makes it bind the query for all holders. The fixture
// gives each country two, the family holder first, so their order on paper is known.
TEST(Obrasci, EveryHolderOfTheDateGetsAFormFromANewPageNumberedFromOneWhereTheFormSaysSo)
{
    // BH/HR 4: the family's form, then the lone holder's, each from a page of its own.
    Stampa hr4(TClanica::Hrvatska, opis(TClanica::Hrvatska, "BH/HR 4"), Obveznik);
    hr4.stampaj();
    const std::vector<int> prvi = hr4.straneSa(porodica(1)), drugi = hr4.straneSa(samac(1));
    ASSERT_EQ(prvi.size(), 1u);
    ASSERT_EQ(drugi.size(), 1u);
    EXPECT_GT(drugi[0], prvi[0]);
    // straneSa() answers page numbers from 1 while strane is indexed from 0, hence the
    // subtraction. The lone holder's page must carry nothing of the family before it.
    EXPECT_FALSE(hr4.strane[size_t(drugi[0]) - 1].ima("PorodicaH"));
    EXPECT_TRUE(hr4.strane[1].ima("BH/HR 4"));  // the page header on every page but the last
    EXPECT_FALSE(hr4.strane.back().ima("BH/HR 4"));

    // BH/HR 1 and BIH-BE 108 start their page numbers again with each holder.
    for (const auto &[clanica, oznaka, kk, prezime] :
         {std::tuple{TClanica::Hrvatska, "BH/HR 1", 1, "H"}, std::tuple{TClanica::Belgija, "BIH-BE 108", 4, "B"}}) {
        SCOPED_TRACE(oznaka);
        Stampa s(clanica, opis(clanica, oznaka), Obveznik);
        s.stampaj();
        const std::vector<int> porodice = s.straneSa(std::string("Porodica") + prezime),
                               samci = s.straneSa(std::string("Sam") + prezime);
        ASSERT_EQ(porodice.size(), 1u);
        ASSERT_EQ(samci.size(), 1u);
        // The family's form takes at least two pages: if it starts on page 1, the lone holder's
        // can start on page 3 at the earliest.
        EXPECT_GT(samci[0], porodice[0] + 1);
        EXPECT_EQ(s.strane[size_t(porodice[0]) - 1].broj, 1);
        // The number counted from 1, used as an index from 0, is the page after: for a form
        // starting on page 1 this reads strane[1], its second page.
        EXPECT_EQ(s.strane[size_t(porodice[0])].broj, 2);
        EXPECT_EQ(s.strane[size_t(samci[0]) - 1].broj, 1);
        // A holder-only form prints no member.
        EXPECT_TRUE(s.straneSa("Ana").empty());
    }

    // A form of one group without a break holds every holder's rows under the first one's data.
    TOpisObrasca jedna = opis(TClanica::Belgija, "BIH-BE 108");
    // The description is a copy, so changing its kind leaves the shared list as the other tests
    // expect it.
    jedna.Vrsta = TVrstaObrasca::JednaGrupa;
    Stampa s(TClanica::Belgija, jedna, Obveznik);
    s.stampaj();
    EXPECT_EQ(s.strane.size(), 2u);
    EXPECT_EQ(s.straneSa("PorodicaB").size(), 1u);
    EXPECT_TRUE(s.straneSa("SamB").empty());
}

TEST(Obrasci, SevenMembersGoOnOnTheNextPageWithoutTheHoldersPageAgain)
{
    const TOpisObrasca &o = opis(TClanica::Hrvatska, "BH/HR 4");
    Stampa s(TClanica::Hrvatska, o, DrugiObveznik);
    s.stampaj();
    ASSERT_GE(s.strane.size(), 3u);
    // The member lines are recognised by their left edge alone, (10 + Lijevo) * 1000, so a first
    // member field at 5 is found at 15000. Another text at the same left edge would be counted
    // too.
    EXPECT_EQ(clanovi(s.strane[0], o).size(), 5u);
    EXPECT_EQ(clanovi(s.strane[1], o).size(), 2u);
    EXPECT_EQ(s.straneSa("Hamza"), (std::vector<int>{1}));
    std::set<std::string> svi;
    for (const Strana &strana : s.strane)
        for (const std::string &c : clanovi(strana, o))
            svi.insert(c);
    EXPECT_EQ(svi.size(), 1u);  // all of one family name
    EXPECT_EQ(s.straneSa("Član7").size(), 1u);
}

TEST(Obrasci, AHolderAloneHasOneEmptyMemberLineAndItalyPrintsAPagePerRow)
{
    const TOpisObrasca &hr4 = opis(TClanica::Hrvatska, "BH/HR 4");
    Stampa sam(TClanica::Hrvatska, hr4, Obveznik, samac(1));
    sam.stampaj();
    ASSERT_EQ(sam.strane.size(), 2u);
    // One empty string is expected, not an empty list: the surname of the missing member is still
    // drawn, with no text.
    EXPECT_EQ(clanovi(sam.strane[0], hr4), (std::vector<std::string>{""}));

    Stampa it(TClanica::Italija, opis(TClanica::Italija, "It 7"), Obveznik, porodica(3));
    it.stampaj();
    ASSERT_EQ(it.strane.size(), 3u);
    // Each text is joined with its place, as in "10000/20000 Ana", so equal lists mean the same
    // wording at the same places in the same drawing order.
    const auto tekstovi = [](const Strana &s) {
        std::vector<std::string> t;
        for (const Tekst &x : s.tekstovi)
            t.push_back(std::to_string(x.lijevo) + "/" + std::to_string(x.gore) + " " + x.tekst);
        return t;
    };
    EXPECT_TRUE(it.strane[0].ima("PorodicaI"));
    EXPECT_EQ(tekstovi(it.strane[1]), tekstovi(it.strane[0]));
    EXPECT_EQ(tekstovi(it.strane[2]), tekstovi(it.strane[0]));
}

TEST(Obrasci, HoldersOfOneFamilyNameGetFormsOfTheirOwn)
{
    // A break on the surname would run these two holders together. Their first names tell the
    // forms apart, each on exactly one page.
    Stampa de(TClanica::Njemacka, opis(TClanica::Njemacka, "BH-6c"), DrugiObveznik);
    de.stampaj();
    const std::vector<int> emir = de.straneSa("Emir"), jasmin = de.straneSa("Jasmin");
    ASSERT_EQ(emir.size(), 1u);
    ASSERT_EQ(jasmin.size(), 1u);
    EXPECT_GT(jasmin[0], emir[0]);
}

TEST(Obrasci, ALongerPublishedWordingGoesOnOnTheNextPageInsteadOfBeingCutOff)
{
    // BIH-BE 101's first page with forty paragraphs more than the page holds.
    const fs::path folder = izlaz() / "duzi-tekst";
    fs::create_directories(folder);
    const fs::path tekstovi(folderTekstova().toUtf8());
    // The folder stays from one run to the next, and without this option the copy would throw on
    // the file already there. Both texts must be in it, as the form reads them from one folder.
    fs::copy_file(tekstovi / "BIH-BE-101-kraj.rtf", folder / "BIH-BE-101-kraj.rtf",
                  fs::copy_options::overwrite_existing);
    std::ifstream in(tekstovi / "BIH-BE-101-glava.rtf", std::ios::binary);
    // The extra parentheses keep the line from being parsed as the declaration of a function.
    std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string dodatak;
    for (int i = 1; i <= 40; ++i)
        dodatak += "\\pard\\sb200\\plain\\fs20 Dodatak " + std::to_string(i) + "\\par\n";
    // The last brace closes the RTF document, so the added paragraphs go in before it; behind it
    // they would be outside the text.
    rtf.insert(rtf.rfind('}'), dodatak);
    // The stream is a temporary, closed at the end of this check, so the file is complete before
    // the form reads it.
    ASSERT_TRUE(std::ofstream(folder / "BIH-BE-101-glava.rtf", std::ios::binary) << rtf);

    Stampa s(TClanica::Belgija, opis(TClanica::Belgija, "BIH-BE 101"), Obveznik, porodica(4),
             String(folder.string()) + "/");
    // pdf() prints the report once, and that same run fills s.strane, which the checks at the end
    // use.
    const auto stranice = pagesOf(runCommand("pdftotext -bbox " + s.pdf("duzi-tekst") + " -").output);
    std::vector<int> dodaci(stranice.size());
    for (size_t i = 0; i < stranice.size(); ++i)
        for (const PdfWord &w : stranice[i])
            dodaci[i] += w.text == "Dodatak";
    ASSERT_GE(stranice.size(), 3u);
    // Each added paragraph has the word once, so a sum of 40 means that none was cut off at a page
    // end and none printed twice.
    EXPECT_EQ(std::accumulate(dodaci.begin(), dodaci.end(), 0), 40);
    EXPECT_GT(dodaci[1], 0);
    EXPECT_TRUE(s.strane[0].ima("PorodicaB"));
    // The rest of the form follows the whole wording.
    EXPECT_FALSE(s.straneSa("Titova 1, 71000 Sarajevo").empty());
    EXPECT_GT(s.straneSa("Titova 1, 71000 Sarajevo").front(), 1);
}

TEST(Obrasci, TheLettersOfBothLanguagesReadBackFromThePdf)
{
    std::string tekst;
    for (const auto &[clanica, oznaka] :
         {std::pair{TClanica::Hrvatska, "BH/HR 4"}, std::pair{TClanica::Njemacka, "BH-6c"},
          std::pair{TClanica::Italija, "It 7"}, std::pair{TClanica::Belgija, "BIH-BE 128"}}) {
        Stampa s(clanica, opis(clanica, oznaka), Obveznik);
        // The prefix keeps these files apart from those the page one test writes under the plain
        // form names. The texts are added up, so a letter has to appear in at least one of the
        // four forms, not in each.
        tekst += runCommand("pdftotext " + s.pdf("slova-" + ime(oznaka)) + " -").output;
    }
    for (const char *slovo : {"č", "ć", "š", "ž", "đ", "Đ", "ä", "ö", "ü", "ß", "à", "é", "è"})
        EXPECT_NE(tekst.find(slovo), std::string::npos) << slovo;
}

TEST(Obrasci, TheInstitutionBlockComesFromTheSettingsAndAMissingTextIsNamed)
{
    const testkit::TempRoots roots;
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\VESK Sistem\\ZEPIK\\Obrasci", true));
        registry.WriteString("Adresa", "Maršala Tita 1, 71000 Sarajevo");
        registry.WriteString("Telefon", "033 250 300");
        registry.WriteString("EMail", "detasman@zavod.ba");
    }
    const TUstanova u = UstanovaIzPostavki();
    // No name was written above, so this one is the built-in default. The fax was not written
    // either and stays empty.
    EXPECT_EQ(u.Naziv, "ROROV ORIRODAZADUD OZUDEZIVOD I DEVOVEROZOVO DOLMARK");
    EXPECT_EQ(u.Adresa, "Maršala Tita 1, 71000 Sarajevo");
    EXPECT_EQ(u.Fax, "");

    // The Belgian block adds the contacts, the others only the address.
    Stampa be(TClanica::Belgija, opis(TClanica::Belgija, "BIH-BE 128"), Obveznik, porodica(4));
    be.stampaj();
    EXPECT_EQ(be.straneSa("Titova 1, 71000 Sarajevo").size(), 1u);
    EXPECT_EQ(be.straneSa("Tel.: 033 111 222   Fax: 033 111 223   E-mail: obrasci@zavod.ba").size(), 1u);
    Stampa hr(TClanica::Hrvatska, opis(TClanica::Hrvatska, "BH/HR 4"), Obveznik, porodica(1));
    hr.stampaj();
    EXPECT_EQ(hr.straneSa("Titova 1, 71000 Sarajevo").size(), 1u);
    EXPECT_TRUE(hr.straneSa("Tel.: 033 111 222   Fax: 033 111 223   E-mail: obrasci@zavod.ba").empty());

    TOpisObrasca bezTeksta = opis(TClanica::Hrvatska, "BH/HR 4");
    bezTeksta.Kraj.Tekstovi[0].Datoteka = "nema.rtf";
    TRepDSPipeline pipeline(nullptr);
    try {
        // The call is expected to throw before there is anything to delete; the delete only frees
        // the form should it return one.
        delete NapraviObrazac(nullptr, bezTeksta, &pipeline, Ustanova, folderTekstova());
        ADD_FAILURE() << "no error";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message, "Nema teksta obrasca: " + folderTekstova() + "nema.rtf");
    }
}

}  // namespace
