// The forms of Austria, Montenegro, Serbia, the Netherlands and Turkey over the real print
// queries: a form per holder where a form of one group used to hold them all, the members'
// lines and pages, the Dutch birth date in three places, the Turkish relationship, and the
// Cyrillic and Turkish letters of the wording.
#include "obrasci_stampa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace obrascitest;

const char *const ObveznikSedmaka = "4209500000001";

// A country's number and letter in the fixtures.
struct ClanicaUFiksturi {
    TClanica clanica;
    int kk;
    const char *slovo;
};
const ClanicaUFiksturi NoveClanice[] = {{TClanica::Austrija, 6, "A"},
                                        {TClanica::CrnaGora, 7, "G"},
                                        {TClanica::Srbija, 8, "J"},
                                        {TClanica::Holandija, 9, "O"},
                                        {TClanica::Turska, 10, "T"}};

std::string sedmak(int kk) { return "95" + std::string(kk < 10 ? "0" : "") + std::to_string(kk) + "100000000"; }

// The texts printed at the left of the form's member surname.
int redovaClanova(const Strana &strana, const TOpisObrasca &o, const std::string &prezime)
{
    int n = 0;
    for (const std::string &t : clanovi(strana, o))
        n += t == prezime;
    return n;
}

// The member lines of a form's first page: below its group header.
std::vector<std::string> clanoviPrveStrane(const Strana &strana, const TOpisObrasca &o)
{
    const int ispodGlave = (10 + std::max(o.ZaglavljeStrane, 0) + o.Glava.Visina) * 1000;
    const int lijevo = (10 + o.Clanovi.Polja.at(0).Lijevo) * 1000;
    std::vector<std::string> c;
    for (const Tekst &t : strana.tekstovi)
        if (t.lijevo == lijevo && t.gore >= ispodGlave)
            c.push_back(t.tekst);
    return c;
}

// The text on the line of `uz` (same top) at the detail band's `lijevo`.
std::string naRedu(const Strana &strana, const std::string &uz, int lijevo)
{
    for (const Tekst &red : strana.tekstovi)
        if (red.tekst == uz)
            for (const Tekst &t : strana.tekstovi)
                if (t.gore == red.gore && t.lijevo == (10 + lijevo) * 1000)
                    return t.tekst;
    return "<none>";
}

TEST(Obrasci2, SevenMembersGoOnOnTheNextPageAndAHolderAloneHasOneEmptyLine)
{
    for (const ClanicaUFiksturi &c : NoveClanice)
        for (const TOpisObrasca &o : ObrasciClanice(c.clanica)) {
            if (o.Clanovi.Polja.empty())
                continue;
            SCOPED_TRACE(o.Oznaka);
            const std::string prezime = std::string("Sedmak") + c.slovo;
            Stampa s(c.clanica, o, ObveznikSedmaka, sedmak(c.kk));
            s.stampaj();
            ASSERT_GE(s.strane.size(), 2u);
            EXPECT_EQ(redovaClanova(s.strane[0], o, prezime), o.ClanovaNaStrani);
            EXPECT_EQ(redovaClanova(s.strane[1], o, prezime), 7 - o.ClanovaNaStrani);
            EXPECT_EQ(s.straneSa("Haris"), (std::vector<int>{1}));

            // The fixture's lone Montenegrin holder is not self-employed: the diplomats' form has
            // no row of his.
            if (std::string(o.Oznaka) == "BIH/SCG 111B")
                continue;
            Stampa sam(c.clanica, o, Obveznik, samac(c.kk));
            sam.stampaj();
            ASSERT_GE(sam.strane.size(), 2u);
            EXPECT_EQ(clanoviPrveStrane(sam.strane[0], o), (std::vector<std::string>{""}));
        }
}

// These forms were one group without a break: every holder's members under the first holder.
TEST(Obrasci2, FormsThatHeldAllHoldersGiveEachHolderHisOwnFormFromANewPage)
{
    for (const auto &[clanica, oznaka, kk, slovo] :
         {std::tuple{TClanica::CrnaGora, "BIH/SCG 108A", 7, "G"}, std::tuple{TClanica::Holandija, "YN 101", 9, "O"},
          std::tuple{TClanica::Holandija, "YN 111", 9, "O"}}) {
        SCOPED_TRACE(oznaka);
        const TOpisObrasca &o = opis(clanica, oznaka);
        Stampa svi(clanica, o, Obveznik);
        svi.stampaj();
        const std::vector<int> porodice = svi.straneSa(std::string("Porodica") + slovo),
                               samci = svi.straneSa(std::string("Sam") + slovo);
        ASSERT_EQ(porodice.size(), 1u);
        ASSERT_EQ(samci.size(), 1u);
        EXPECT_GT(samci[0], porodice[0] + 1);  // the family's form has its rest on a page of its own
        EXPECT_TRUE(svi.strane[size_t(samci[0]) - 1].ima("Samir"));
        if (o.NovaNumeracija) {
            EXPECT_EQ(svi.strane[size_t(samci[0]) - 1].broj, 1);
        }

        Stampa jedan(clanica, o, Obveznik, porodica(kk));
        jedan.stampaj();
        EXPECT_EQ(jedan.straneSa(std::string("Porodica") + slovo).size(), 1u);
        EXPECT_TRUE(jedan.straneSa("Samir").empty());
        EXPECT_FALSE(jedan.strane.empty());
    }

    // BIH/A 1 broke on the family name, so two workers of one name shared a form.
    Stampa a1(TClanica::Austrija, opis(TClanica::Austrija, "BIH/A 1"), ObveznikSedmaka);
    a1.stampaj();
    const std::vector<int> edin = a1.straneSa("Edin"), fikret = a1.straneSa("Fikret");
    ASSERT_EQ(edin.size(), 1u);
    ASSERT_EQ(fikret.size(), 1u);
    EXPECT_GT(fikret[0], edin[0] + 1);
}

TEST(Obrasci2, TheDutchBirthDateInThreePlacesAndTheTurkishRelationship)
{
    const TOpisObrasca &yn = opis(TClanica::Holandija, "YN 101");
    Stampa nl(TClanica::Holandija, yn, Obveznik, porodica(9));
    nl.stampaj();
    ASSERT_FALSE(nl.strane.empty());
    // Ana was born on 14.07.1990.
    EXPECT_EQ(naRedu(nl.strane[0], "Ana", 91), "1990");
    EXPECT_EQ(naRedu(nl.strane[0], "Ana", 106), "07");
    EXPECT_EQ(naRedu(nl.strane[0], "Ana", 116), "14");

    Stampa tr(TClanica::Turska, opis(TClanica::Turska, "BH/TR 4"), Obveznik, porodica(10));
    tr.stampaj();
    ASSERT_FALSE(tr.strane.empty());
    EXPECT_EQ(naRedu(tr.strane[0], "Ana", 140), "Bračni drug");
    EXPECT_EQ(naRedu(tr.strane[0], "Berin", 140), "Dijete rođeno u braku ili van braka");
    EXPECT_NE(naRedu(tr.strane[0], "Ana", 99), "<none>");
}

TEST(Obrasci2, TheCyrillicAndTurkishLettersReadBackFromThePdf)
{
    std::string tekst;
    for (const auto &[clanica, oznaka] :
         {std::pair{TClanica::Srbija, "BiH/SRB 111A"}, std::pair{TClanica::Turska, "BH/TR 4"},
          std::pair{TClanica::Austrija, "BIH/A 3"}}) {
        Stampa s(clanica, opis(clanica, oznaka), Obveznik);
        tekst += runCommand("pdftotext " + s.pdf("slova-" + ime(oznaka)) + " -").output;
    }
    for (const char *slovo : {"Матични број",
                              "рођења",
                              "ђ",
                              "ј",
                              "њ",
                              "ћ",
                              "ч",
                              "Ч",  // Serbian
                              "ş",
                              "ğ",
                              "ı",
                              "İ",
                              "Ş",
                              "Ü",  // Turkish
                              "č",
                              "ć",
                              "đ",
                              "ä",
                              "ö",
                              "ü"})
        EXPECT_NE(tekst.find(slovo), std::string::npos) << slovo;
}

TEST(Obrasci2, OnlyTheAustrianConfirmationPrintsWithoutHoldingTheProgram)
{
    TRepDSPipeline pipeline(nullptr);
    for (const ClanicaUFiksturi &c : NoveClanice)
        for (const TOpisObrasca &o : ObrasciClanice(c.clanica)) {
            const std::unique_ptr<TRepReport> report(NapraviObrazac(nullptr, o, &pipeline, Ustanova, folderTekstova()));
            EXPECT_EQ(report->ModalCancelDialog(), std::string(o.Oznaka) != "BIH/A 3") << o.Oznaka;
        }
}

}  // namespace
