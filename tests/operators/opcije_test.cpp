// The menu rights as a tree of the main menu: what the tree holds, the marks read from the
// mask, clicks that switch them, and the mask saved back.
#include "operdb.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/ui/views_p.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/menus.h"
#include "platform/ui/views.h"
#include "shell/DMKorisnik.h"
#include "shell/Korisnici.h"
#include "shell/Main.h"
#include "shell/StabloOpcija.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include <set>

namespace {

using operdb::vrijednost;

// The positions of the operator's mask that hold "0".
const std::string Zabranjene = "select string_agg(i::text, ',' order by i) from korisnici, generate_series(1, 200) i "
                               "where kor_username = 'OPT_OPCIJE' and substr(kor_opcije1, i, 1) = '0'";

class Opcije : public ::testing::Test {
protected:
    void SetUp() override
    {
        operdb::spoji();
        operdb::pocisti();
        operdb::napraviOperatera("OPT_OPCIJE", "STARA");
        // only the first menu and the items with Tags 9 and 112 allowed
        operdb::baza().rows("update korisnici set kor_opcije1 = '1' || repeat('0', 7) || '1' || repeat('0', 102) || '1'"
                            " where kor_username = 'OPT_OPCIJE'");
        forma = PrikaziFormu<TKorisniciForm>("", true);
        testkit::pump();
        DMKorisnici->QueryUser->Locate("USERNAME", String("OPT_OPCIJE"), {});
        forma->PageControl1->SetActivePage(forma->TabSheet3);
        forma->PageControl1Change(forma->PageControl1);
        testkit::pump();
    }
    void TearDown() override
    {
        forma->Close();
        testkit::pump();
        EXPECT_EQ(dijalozi.unexpected(), 0);
    }

    TTreeNode *cvor(const char *tekst) const
    {
        for (TTreeNode *n = forma->tvOpcije->Items()->GetFirstNode(); n; n = n->GetNext())
            if (n->Text() == String(tekst))
                return n;
        ADD_FAILURE() << tekst;
        return nullptr;
    }

    // A left click on the node as the operator's mouse makes it.
    void klikni(TTreeNode *n)
    {
        QTreeWidget *tree = treeWidgetOf(forma->tvOpcije);
        tree->scrollToItem(TTreeNodeItem::of(n));
        const QPointF tacka = tree->visualItemRect(TTreeNodeItem::of(n)).center();
        const QPointF globalna = tree->viewport()->mapToGlobal(tacka);
        QMouseEvent press(QEvent::MouseButtonPress, tacka, globalna, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, tacka, globalna, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &release);
        testkit::pump(10);
    }

    void sacuvaj()
    {
        dijalozi.answer(mrYes).answer(mrOk);
        forma->btnSave->Click();
        testkit::pump();
    }

    testkit::DialogScript dijalozi;
    TKorisniciForm *forma = nullptr;
};

// The items the tree must show: every item but separators, and none with Tag -1 or below one.
void stavkeZaStablo(TMenuItem *stavka, std::multiset<std::string> &tekstovi)
{
    for (int i = 0; i < stavka->Count(); ++i) {
        TMenuItem *s = stavka->Items(i);
        if (s->Tag == -1 || s->IsLine())
            continue;
        String tekst = s->Caption();
        tekst = StringReplace(tekst, "&", "", rfReplaceAll);
        tekstovi.insert(tekst.toUtf8());
        stavkeZaStablo(s, tekstovi);
    }
}

TEST_F(Opcije, TreeIsTheMenuMarkedFromTheMask)
{
    std::multiset<std::string> ocekivano, stablo;
    stavkeZaStablo(GlavnaApForm->MainMenu1->Items(), ocekivano);
    for (TTreeNode *n = forma->tvOpcije->Items()->GetFirstNode(); n; n = n->GetNext()) {
        stablo.insert(n->Text().toUtf8());
        EXPECT_TRUE(n->Expanded() || !n->HasChildren()) << n->Text();
        const auto *stavka = static_cast<TMenuItem *>(n->Data);
        ASSERT_NE(stavka, nullptr);
        EXPECT_EQ(n->ImageIndex(), OznakaOpcije(forma->RadnaMaska, int(stavka->Tag))) << n->Text();
    }
    EXPECT_EQ(stablo, ocekivano);
    for (const char *nema : {"Prozori", "Help", "Promjena lozinke", "Promjena pozadine", "Izlaz", "-"})
        EXPECT_EQ(stablo.count(nema), 0u) << nema;
    EXPECT_EQ(cvor("Sistemski poslovi")->ImageIndex(), 1);
    EXPECT_EQ(cvor("Kalkulator")->ImageIndex(), 1);
    EXPECT_EQ(cvor("Notepad")->ImageIndex(), 0);
    EXPECT_EQ(cvor("Države")->ImageIndex(), 1);
    EXPECT_EQ(cvor("Stručne spreme")->ImageIndex(), 1);  // Tag 0 reads position 1
    EXPECT_EQ(cvor("Matične evidencije")->ImageIndex(), 0);
    EXPECT_EQ(forma->tvOpcije->Selected(), nullptr);
    testkit::screenshot(forma, "korisnici-opcije");

    EXPECT_EQ(OznakaOpcije("101", 3), 1);
    EXPECT_EQ(OznakaOpcije("101", 4), 0);  // beyond the mask
    EXPECT_EQ(OznakaOpcije("", 0), 0);
}

TEST_F(Opcije, ClicksSwitchMarksAndTheMaskIsSavedWhereNodesAre)
{
    klikni(cvor("Notepad"));
    EXPECT_EQ(cvor("Notepad")->ImageIndex(), 1);
    EXPECT_EQ(forma->tvOpcije->Selected(), nullptr);
    klikni(cvor("Notepad"));  // the same node again counts again
    EXPECT_EQ(cvor("Notepad")->ImageIndex(), 0);
    klikni(cvor("Notepad"));
    klikni(cvor("Stručne spreme"));  // Tag 0: its mark changes, the mask does not
    EXPECT_EQ(cvor("Stručne spreme")->ImageIndex(), 0);
    TTreeNode *alati = cvor("Alati");
    alati->Collapse(false);
    klikni(alati);  // a collapsed branch keeps its mark
    EXPECT_EQ(alati->ImageIndex(), 0);

    sacuvaj();
    EXPECT_EQ(dijalozi.requests()[0].text,
              String("Jeste li sigurni da želite promijeniti pridružene opcije za korisnika?"));
    EXPECT_EQ(dijalozi.requests()[1].text, String("Prava korisnika su promijenjena !"));
    const std::string maska = vrijednost("select kor_opcije1 from korisnici where kor_username = 'OPT_OPCIJE'");
    ASSERT_EQ(maska.size(), 200u);
    EXPECT_EQ(maska.substr(0, 11), "10000000110");  // Tags 1, 9 and 10
    EXPECT_EQ(maska[111], '1');                     // Tag 112
    EXPECT_EQ(std::count(maska.begin(), maska.end(), '1'), 4);

    // "Početno stanje" draws the saved mask again, unsaved marks are gone
    klikni(cvor("Države"));
    forma->btnLoad->Click();
    EXPECT_EQ(cvor("Države")->ImageIndex(), 1);
    EXPECT_EQ(cvor("Notepad")->ImageIndex(), 1);
}

// No item bears the Tags 5, 12 and 21 (the detached workers' registration has Tag 0), none is
// above 151.
TEST_F(Opcije, EverythingAllowedSavesZeroWhereNoItemIs)
{
    operdb::baza().rows("update korisnici set kor_opcije1 = repeat('1', 200) where kor_username = 'OPT_OPCIJE'");
    DMKorisnici->QueryPodaci->Refresh();
    forma->btnLoad->Click();
    sacuvaj();
    EXPECT_EQ(vrijednost(Zabranjene),
              "5,12,21,152,153,154,155,156,157,158,159,160,161,162,163,164,165,166,167,168,169,170,171,172,173,174,175,"
              "176,177,178,179,180,181,182,183,184,185,186,187,188,189,190,191,192,193,194,195,196,197,198,199,200");
    EXPECT_EQ(forma->RadnaMaska,
              String(vrijednost("select kor_opcije1 from korisnici where kor_username = 'OPT_OPCIJE'")));
}

}  // namespace
