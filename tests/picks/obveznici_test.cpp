// The payer pick as the registration and payer windows use it: the payers or the foreign
// sickness funds of one kind, the search over the list with its null-switched conditions,
// sorting by a title, the hidden search part, the names of the codes, and what OK and Cancel
// give back; without a connection it shows an empty list and picks nothing.
#include "../codelists/modal.h"
#include "picksdb.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/DMObv.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/ModulSaQueryima.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using picksdb::Kafana;
using picksdb::Pekara;
using picksdb::zadnjiRed;

using Strings = std::vector<std::string>;

class ObvezniciIzborTest : public ::testing::Test {
protected:
    void SetUp() override { picksdb::spoji(); }
    void TearDown() override
    {
        EXPECT_EQ(dialogs_.requests().size(), 0u);
        EXPECT_EQ(PregledobvForm, nullptr);
        EXPECT_EQ(NadjiFormu<TPregledobvForm>(), nullptr);
        EXPECT_FALSE(DMObv->ZaPregledObvQuery->Active());
        EXPECT_FALSE(DMObv->ZaPregledKrankKasa->Active());
    }

    testkit::DialogScript dialogs_;
};

struct IzborObveznika {
    bool ok;
    String obv_id, obv_rb, obv_naziv, obv_skrn, vrsta;
};

IzborObveznika izaberi(const String &vrsta, const std::function<void(TPregledobvForm *)> &korak)
{
    WhenModal<TPregledobvForm> when(korak);
    IzborObveznika r{false, "id", "rb", "naziv", "skrn", vrsta};
    r.ok = ObvezniciIzbor(r.obv_id, r.obv_rb, r.obv_naziv, r.obv_skrn, r.vrsta);
    return r;
}

void upisi(TPregledobvForm *dialog, const std::map<std::string, std::string> &polja)
{
    for (const auto &[ime, tekst] : polja)
        dialog->Polje(ime.c_str())->SetText(String(tekst.c_str()));
}

// The rows the grid shows, one field of each, in order.
Strings prikazano(TPregledobvForm *dialog, const char *field = "OBV_ID")
{
    Strings values;
    TDataSet *rows = dialog->Prikazano();
    for (rows->First(); !rows->Eof(); rows->Next())
        values.push_back(rows->FieldByName(field)->AsString().toUtf8());
    return values;
}

Strings sortirano(Strings values)
{
    std::sort(values.begin(), values.end());
    return values;
}

TColumn *kolona(TPregledobvForm *dialog, const char *field)
{
    for (int i = 0; i < dialog->DBGrid1->Columns()->Count(); ++i)
        if (dialog->DBGrid1->Columns()->Items(i)->FieldName() == String(field))
            return dialog->DBGrid1->Columns()->Items(i);
    return nullptr;
}

TEST_F(ObvezniciIzborTest, KindChoosesTheListAndItsCaption)
{
    const struct {
        const char *vrsta;
        const char *naslov;
        const char *uslov;
    } cases[] = {
        {"", "Izbor obveznika", "vrsteobv_vob_id <> 'IOS'"},
        {"IOS", "Izbor krank kase", "vrsteobv_vob_id = 'IOS'"},
        {"PRL", "Izbor krank kase", "vrsteobv_vob_id = 'PRL'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vrsta);
        const Strings expected =
            picksdb::stupac(std::string("select obv_id from developer.obveznici where ") + c.uslov + " order by 1");
        Strings listed, searched;
        const IzborObveznika r = izaberi(c.vrsta, [&](TPregledobvForm *dialog) {
            EXPECT_EQ(dialog->Caption(), String(c.naslov));
            EXPECT_EQ(dialog->Prikazano(), c.vrsta[0] ? DMObv->ZaPregledKrankKasa : DMObv->ZaPregledObvQuery);
            listed = sortirano(prikazano(dialog));
            // Every box empty: every row of the list, in no particular order.
            dialog->bitbtnTrazi->Click();
            EXPECT_EQ(dialog->Prikazano(), dialog->SearchQuery);
            EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String(""));
            searched = sortirano(prikazano(dialog));
            dialog->btnCancel->Click();
        });
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(searched, expected);
        EXPECT_FALSE(r.ok);
        // The four texts are emptied on entry; the kind stays.
        EXPECT_EQ(r.obv_id, String(""));
        EXPECT_EQ(r.obv_rb, String(""));
        EXPECT_EQ(r.obv_naziv, String(""));
        EXPECT_EQ(r.obv_skrn, String(""));
        EXPECT_EQ(r.vrsta, String(c.vrsta));
    }
}

TEST_F(ObvezniciIzborTest, SearchBoxesNarrowTheList)
{
    const struct {
        const char *vrsta;
        std::map<std::string, std::string> polja;
        Strings obveznici;
    } cases[] = {
        {"", {{"Edit3", "kafana d'"}}, {Kafana}},  // the name in any case, a quote like any letter
        {"", {{"Edit3", "PEKARA LIPA"}}, {Pekara}},
        {"", {{"Edit1", "42990100"}}, {Kafana}},  // the number from its beginning
        {"", {{"Edit1", "4299010000001"}}, {Kafana}},
        {"", {{"Edit1", "'"}}, {}},
        {"", {{"Edit2", "9901RB"}}, {Kafana}},  // the registration number as typed
        {"", {{"Edit2", "9901rb"}}, {}},
        {"", {{"Edit6", "BAŠČARŠIJA"}}, {Kafana}},
        {"",
         {{"Edit3", "kafana"}, {"Edit4", "10900"}, {"Edit5", "PRL"}, {"Edit9", "070"}, {"Edit10", "10710"}},
         {Kafana}},
        {"", {{"Edit3", "kafana"}, {"Edit5", "BUD"}}, {}},
        {"", {{"Edit3", "kafana"}, {"Edit7", "71000"}, {"Edit8", "065"}}, {Kafana}},
        {"", {{"Edit3", "kafana"}, {"Edit8", "069"}}, {}},
        {"", {{"Edit3", "aok"}}, {}},  // a foreign institution is no payer here
        {"IOS", {{"Edit3", "aok"}}, {"DE0000000001"}},
        {"IOS", {{"Edit3", "kafana"}}, {}},
    };
    for (const auto &c : cases) {
        Strings shown;
        izaberi(c.vrsta, [&](TPregledobvForm *dialog) {
            upisi(dialog, c.polja);
            dialog->bitbtnTrazi->Click();
            shown = sortirano(prikazano(dialog));
            dialog->btnCancel->Click();
        });
        EXPECT_EQ(shown, c.obveznici) << c.vrsta << " " << c.polja.begin()->first << " = " << c.polja.begin()->second;
    }
}

TEST_F(ObvezniciIzborTest, TitlesSortTheSearchAndTraziReturnsToTheListOrder)
{
    izaberi("", [](TPregledobvForm *dialog) {
        upisi(dialog, {{"Edit5", "PRL"}});
        const Strings nazivi =
            picksdb::stupac("select obv_naziv from developer.obveznici where vrsteobv_vob_id = 'PRL' "
                            "order by obv_naziv desc");
        TColumn *naziv = kolona(dialog, "OBV_NAZIV");
        dialog->DBGrid1->OnTitleClick(naziv);
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String("order by OBV_NAZIV desc"));
        EXPECT_EQ(prikazano(dialog, "OBV_NAZIV"), nazivi);
        EXPECT_EQ(naziv->Title()->Color(), clWhite);
        dialog->DBGrid1->OnTitleClick(naziv);
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String("order by OBV_NAZIV asc"));
        Strings uzlazno = nazivi;
        std::reverse(uzlazno.begin(), uzlazno.end());
        EXPECT_EQ(prikazano(dialog, "OBV_NAZIV"), uzlazno);

        // The payer's own columns that the joined tables also have sort by the payer's.
        dialog->DBGrid1->OnTitleClick(kolona(dialog, "SYSDATUM"));
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String("order by O.SYSDATUM desc"));
        dialog->DBGrid1->OnTitleClick(kolona(dialog, "OPC_ID"));
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String("order by O.OPC_ID asc"));
        EXPECT_TRUE(dialog->SearchQuery->Active());
        EXPECT_EQ(naziv->Title()->Color(), clBtnFace);

        // "Traži": no ordering, ascending again, and the first title white.
        dialog->bitbtnTrazi->Click();
        EXPECT_EQ(zadnjiRed(dialog->SearchQuery), String(""));
        EXPECT_TRUE(dialog->Uzlazno());
        EXPECT_EQ(kolona(dialog, "OPC_ID")->Title()->Color(), clBtnFace);
        EXPECT_EQ(dialog->DBGrid1->Columns()->Items(0)->Title()->Color(), clWhite);
        EXPECT_EQ(sortirano(prikazano(dialog, "OBV_NAZIV")), sortirano(nazivi));
        dialog->btnCancel->Click();
    });
}

TEST_F(ObvezniciIzborTest, HiddenSearchPartShowsTheCurrentPayer)
{
    izaberi("", [](TPregledobvForm *dialog) {
        dialog->Prikazano()->Locate("OBV_ID", Pekara, {});
        testkit::pressKey(VK_UP, {ssCtrl});
        EXPECT_EQ(dialog->pnlSearch->Height(), 37);
        EXPECT_TRUE(dialog->Polje("Edit1")->ReadOnly());
        EXPECT_FALSE(dialog->Polje("Edit3")->ReadOnly());
        EXPECT_EQ(dialog->Polje("Edit1")->Text(), String(Pekara));  // of the list

        upisi(dialog, {{"Edit3", "kafana"}});
        dialog->bitbtnTrazi->Click();  // the number shown narrows nothing
        EXPECT_EQ(prikazano(dialog), Strings{Kafana});
        EXPECT_EQ(dialog->Polje("Edit1")->Text(), String(Kafana));  // of the search

        testkit::pressKey(VK_DOWN, {ssCtrl});
        EXPECT_EQ(dialog->pnlSearch->Height(), 257);
        EXPECT_FALSE(dialog->Polje("Edit1")->ReadOnly());
        EXPECT_EQ(dialog->Polje("Edit1")->Text(), String(""));
        dialog->btnCancel->Click();
    });
}

TEST_F(ObvezniciIzborTest, OkReturnsTheRowTheGridShows)
{
    IzborObveznika r = izaberi("", [](TPregledobvForm *dialog) {
        dialog->Prikazano()->Locate("OBV_ID", Kafana, {});
        dialog->btnOK->Click();
    });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.obv_id, String(Kafana));
    EXPECT_EQ(r.obv_rb, String("9901RB00001"));
    EXPECT_EQ(r.obv_naziv, String("Kafana D'Oro"));
    EXPECT_EQ(r.obv_skrn, String("D'ORO"));
    EXPECT_EQ(r.vrsta, String("PRL"));

    r = izaberi("IOS", [](TPregledobvForm *dialog) {
        upisi(dialog, {{"Edit1", "AT"}});
        dialog->bitbtnTrazi->Click();
        dialog->DBGrid1->OnDblClick(dialog->DBGrid1);
    });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.obv_id, String("AT0000000001"));
    EXPECT_EQ(r.obv_skrn, String("ÖGK"));
    EXPECT_EQ(r.vrsta, String("IOS"));

    // A search that found nothing returns nothing.
    r = izaberi("", [](TPregledobvForm *dialog) {
        upisi(dialog, {{"Edit1", "X"}});
        dialog->bitbtnTrazi->Click();
        dialog->btnOK->Click();
    });
    EXPECT_FALSE(r.ok);
}

TEST_F(ObvezniciIzborTest, CodeBoxesShowTheirNamesInTheOperatorsLanguage)
{
    const int jezik = JezikKorisnika;
    for (const int language : {1, 2}) {
        JezikKorisnika = language;
        izaberi("", [language](TPregledobvForm *dialog) {
            const struct {
                const char *box, *code, *name;
            } names[] = {
                {"Edit4", "10900", "Zavod zdravstvenog osiguranja Kantona Sarajevo"},
                {"Edit5", "prl", language == 2 ? "Pravna osoba" : "Pravno lice"},
                {"Edit7", "71210", "Ilidža"},
                {"Edit8", "069", "Novi Grad Sarajevo"},
                {"Edit9", "bih", ""},
                {"Edit9", "070", "Bosna i Hercegovina"},
                {"Edit10", "10710",
                 language == 2 ? "Proizvodnja kruha i svježih peciva" : "Proizvodnja hljeba i svježih peciva"},
            };
            for (const auto &n : names) {
                dialog->Polje(n.box)->SetText(n.code);
                EXPECT_EQ(dialog->NazivPolja(n.box)->Text(), String(n.name)) << n.box << " " << n.code;
            }
            EXPECT_EQ(dialog->Polje("Edit5")->Text(), String("PRL"));  // typed in upper case
            for (const TPoljePretrage &p : TPregledobvForm::OpisPretrage().Polja)
                if (TSpeedButton *button = dialog->DugmePolja(p.Ime)) {
                    EXPECT_EQ(NadjiDugmePoTagu(dialog, dialog->Polje(p.Ime)->Tag), button) << p.Ime;
                }
            dialog->btnCancel->Click();
        });
    }
    JezikKorisnika = jezik;
}

TEST_F(ObvezniciIzborTest, WindowLogAndLook)
{
    izaberi("", [](TPregledobvForm *dialog) {
        EXPECT_EQ(dialog->DBGrid1->Columns()->Count(), 10);
        EXPECT_TRUE(dialog->bitbtnTrazi->Default());
        upisi(dialog, {{"Edit5", "PRL"}, {"Edit4", "10900"}});
        dialog->bitbtnTrazi->Click();
        dialog->Polje("Edit3")->SetFocus();
        testkit::screenshot(dialog, "izbor_obveznika");
        dialog->btnCancel->Click();
    });
    izaberi("IOS", [](TPregledobvForm *dialog) {
        testkit::screenshot(dialog, "izbor_krank_kase");
        dialog->btnCancel->Click();
    });
    const std::string log = picksdb::tekstLoga();
    EXPECT_NE(log.find("Forma TPregledobvForm je kreirana."), std::string::npos);
    EXPECT_NE(log.find("Forma TPregledobvForm je zatvorena."), std::string::npos);
}

TEST_F(ObvezniciIzborTest, WithoutAConnectionTheListStaysEmptyAndNothingIsPicked)
{
    TOCIDatabase *db = DataModule1->DBZozizoviv;
    db->DisConnect();
    bool opened = true;
    const IzborObveznika r = izaberi("", [&](TPregledobvForm *dialog) {
        opened = dialog->Prikazano()->Active();
        dialog->btnOK->Click();
    });
    db->Connect();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(r.ok);
}

}  // namespace
