// "Ljekarske komisije" and "Ljekari i komisije" as an operator works them: a commission's code
// composed from its unit and kind, its duplicate and its checks, today's members on demand; a
// membership entered from the commission, the member named from the persons or the active
// doctors, the current membership that blocks a second one, the dates, and the field filter.
#include "prozor.h"

#include "codelists/DMLijecnici.h"
#include "dataaccess/OciQuery.h"
#include "healthcare/LijecTim.h"
#include "healthcare/LijecnikKomisija.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/FilterPoPolju.h"
#include "shell/ZajednickeFje.h"

#include <set>

namespace {

using prozor::klik;
using prozor::poruke;
using Stupac = std::vector<std::string>;

TDataSet *komisije() { return DMLijecnici->KomisijeQuery; }
TDataSet *clanstva() { return DMLijecnici->LijecnikKomisijaQuery; }

// The key column of the rows the data set shows, in order.
Stupac stupac(TDataSet *d, const char *polje)
{
    Stupac r;
    for (d->First(); !d->Eof(); d->Next())
        r.push_back(d->FieldByName(polje)->AsString().toUtf8());
    return r;
}

class Komisije : public MaticniProzor {
protected:
    void TearDown() override
    {
        if (TLijtim *f = NadjiFormu<TLijtim>()) {
            if (komisije()->State() != dsBrowse)
                klik(f->DBNavigator, nbCancel);
            f->Close();
            testkit::pump();
        }
        EXPECT_EQ(NadjiFormu<TLijtim>(), nullptr);
        EXPECT_EQ(NadjiFormu<TLijecnikKomisijaForm>(), nullptr) << "the membership window is freed when it closes";
        EXPECT_FALSE(komisije()->Active());
        EXPECT_FALSE(clanstva()->Active());
    }

    static TLijtim *otvori(const char *sifra = "1090201")
    {
        auto *f = PrikaziFormu<TLijtim>("", true);
        testkit::pump();
        EXPECT_TRUE(komisije()->Locate("LTIM_ID", sifra, {}));
        return f;
    }

    // The membership window the step opens, worked by `korak` and then closed.
    static void uClanstvima(const std::function<void()> &otvaranje,
                            const std::function<void(TLijecnikKomisijaForm *)> &korak)
    {
        bool otvoren = false;
        WhenModal<TLijecnikKomisijaForm> kada([&](TLijecnikKomisijaForm *c) {
            otvoren = true;
            korak(c);
            c->Close();
        });
        otvaranje();
        EXPECT_TRUE(otvoren);
    }

    // A new membership of the person in the commission, from the window's presets.
    static void clanstvo(const char *jmbg, const std::function<void(TLijecnikKomisijaForm *)> &korak)
    {
        uClanstvima([jmbg] { PrikaziClanoveKomisija(jmbg, ""); }, korak);
    }
};

// Unit 101 and kind 7 give 10107, kind 12 gives 10112; a second commission of one kind in one unit
// is a duplicate. The kind is fixed once the commission exists.
TEST_F(Komisije, ACommissionsCodeIsItsUnitAndKind)
{
    SifraOrgJedinice = "101";
    TLijtim *f = otvori();
    EXPECT_EQ(f->Caption(), "Ljekarske komisije");
    klik(f->DBNavigator, nbInsert);
    ASSERT_EQ(komisije()->State(), dsInsert);
    EXPECT_EQ(f->dbeOrgJed->Text(), "101");
    EXPECT_EQ(f->editNazivOrgJed->Text(), "Jedinica 101");
    EXPECT_TRUE(f->dbeSifra->ReadOnly());
    EXPECT_FALSE(f->btnClanovi->Enabled());
    EXPECT_EQ(f->ActiveControl(), f->dbeVrsta);
    f->dbeVrsta->SetText("7");
    EXPECT_EQ(f->dbeSifra->Text(), "10107");
    f->dbeVrsta->SetText("12");
    EXPECT_EQ(f->dbeSifra->Text(), "10112");
    EXPECT_EQ(f->editNazivVrste->Text(), "Komisija za rehabilitaciju");
    f->dbeOpis->SetText("Komisija za rehabilitaciju 101");
    testkit::screenshot(f, "ljekarske_komisije_nova");
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator, nbPost); }), std::vector<String>{});
    EXPECT_EQ(
        zdrdb::baza().rows("select ltim_opis, specijalnosti_spe_id::text, orgjedinice_orgjed_id, ltim_status, "
                           "korisnik, (sysdatum is not null)::text from developer.lijtim where ltim_id = '10112'"),
        (dbtest::Rows{{"Komisija za rehabilitaciju 101", "12", "101", "1", "OPERATER", "true"}}));

    klik(f->DBNavigator, nbEdit);
    EXPECT_TRUE(f->dbeVrsta->ReadOnly());
    EXPECT_FALSE(f->spbtnVrsta->Enabled());
    EXPECT_EQ(f->ActiveControl(), f->dbeOpis);
    klik(f->DBNavigator, nbCancel);

    klik(f->DBNavigator, nbInsert);
    f->dbeVrsta->SetText("12");
    f->dbeOpis->SetText("Druga komisija iste vrste");
    EXPECT_EQ(poruke([&] { klik(f->DBNavigator, nbPost); }),
              std::vector<String>{"Ljekarska komisija 10112 već postoji u bazi !!"});
    EXPECT_EQ(komisije()->State(), dsInsert);
    EXPECT_NE(zdrdb::tekstLoga().find("Forma TLijtim je kreirana."), std::string::npos);
}

// The checks in their order, each on its field.
TEST_F(Komisije, ChecksBeforeTheSave)
{
    SifraOrgJedinice = "999";  // a unit the fund does not have
    TLijtim *f = otvori();
    klik(f->DBNavigator, nbInsert);
    struct Slucaj {
        std::function<void()> upisi;
        const char *poruka;
        TWinControl *fokus;
    };
    const Slucaj slucajevi[] = {
        {[] {}, "Polje VRSTA KOMISIJE morate unijeti !!", f->dbeVrsta},
        {[&] { f->dbeVrsta->SetText("99"); }, "Vrijednost u polju VRSTA KOMISIJE nije ispravna !!", f->dbeVrsta},
        {[&] { f->dbeVrsta->SetText("3"); }, "Polje OPIS KOMISIJE morate unijeti !!", f->dbeOpis},
        {[&] { f->dbeOpis->SetText("Komisija"); }, "Vrijednost u polju ORGANIZACIONA JEDINICA nije ispravna !!",
         f->dbeOrgJed},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        s.upisi();
        EXPECT_EQ(poruke([&] { klik(f->DBNavigator, nbPost); }), std::vector<String>{s.poruka});
        EXPECT_EQ(f->ActiveControl(), s.fokus);
        EXPECT_EQ(komisije()->State(), dsInsert);
    }
}

// The members panel shows who is a member today; its button enters a new member of this
// commission, whom the panel then shows.
TEST_F(Komisije, TodaysMembersAndANewOne)
{
    TLijtim *f = otvori("1090201");
    f->btnClanovi->Click();
    EXPECT_TRUE(f->ClanoviPanel->Visible());
    EXPECT_FALSE(f->PodaciPanel->Visible());
    EXPECT_EQ(f->btnClanovi->Caption(), "&Komisija");
    EXPECT_EQ(stupac(DMLijecnici->ClanoviKomisijeQuery, "LTIM_JMBGCLANA"), Stupac{"1505980170011"})
        << "not the member who left yesterday";
    testkit::screenshot(f, "ljekarske_komisije_clanovi");

    uClanstvima([&] { f->spbtnDodajClana->Click(); },
                [](TLijecnikKomisijaForm *c) {
                    ASSERT_EQ(clanstva()->State(), dsInsert);
                    EXPECT_EQ(c->dbeKomisija->Text(), "1090201");
                    EXPECT_EQ(c->editOpisKomisije->Text(), "Prvostepena komisija Novi Grad");
                    EXPECT_EQ(c->ActiveControl(), c->dbeJMBG);
                    c->dbeJMBG->SetText("0101990170000");  // a person of any status
                    EXPECT_EQ(c->dbeNazivClana->Text(), "Babić Ana");
                    EXPECT_TRUE(c->dbeNazivClana->ReadOnly());
                    testkit::screenshot(c, "ljekari_i_komisije");
                    EXPECT_EQ(poruke([&] { klik(c->DBNavigator, nbPost); }), std::vector<String>{});
                    EXPECT_EQ(clanstva()->State(), dsBrowse);
                });
    EXPECT_EQ(stupac(DMLijecnici->ClanoviKomisijeQuery, "LTIM_JMBGCLANA"), (Stupac{"1505980170011", "0101990170000"}));
    ASSERT_TRUE(komisije()->Locate("LTIM_ID", "1090202", {}));
    EXPECT_EQ(stupac(DMLijecnici->ClanoviKomisijeQuery, "LTIM_JMBGCLANA"), Stupac{"2811980175003"})
        << "the panel follows the commission";

    f->btnClanovi->Click();
    EXPECT_TRUE(f->PodaciPanel->Visible());
    EXPECT_EQ(f->btnClanovi->Caption(), "Članovi &komisije");
    EXPECT_FALSE(DMLijecnici->ClanoviKomisijeQuery->Active());
    zdrdb::baza().rows("delete from developer.lijecnici_lijtim where ltim_jmbgclana = '0101990170000'");
}

// A current membership blocks a second one in the same commission; one that ended yesterday
// does not. A new membership takes its number from the sequence and starts today.
TEST_F(Komisije, ACurrentMembershipBlocksTheSameCommission)
{
    clanstvo("1505980170011", [](TLijecnikKomisijaForm *c) {
        EXPECT_EQ(c->ActiveControl(), c->dbeKomisija);
        EXPECT_EQ(c->dbeNazivClana->Text(), "Hadžić Emir");
        c->dbeKomisija->SetText("1090201");
        EXPECT_EQ(poruke([&] { klik(c->DBNavigator, nbPost); }),
                  std::vector<String>{"Osoba je odranije član iste komisije !"});
        EXPECT_EQ(c->ActiveControl(), c->dbeJMBG);
        EXPECT_EQ(clanstva()->State(), dsInsert);
    });
    EXPECT_EQ(zdrdb::vrijednost("select count(*) from developer.lijecnici_lijtim where ltim_jmbgclana = "
                                "'1505980170011'"),
              "1")
        << "closing dropped the refused membership";

    clanstvo("1203975175001", [](TLijecnikKomisijaForm *c) {
        EXPECT_EQ(c->dbeNazivClana->Text(), "Hadžić Amra") << "an active doctor";
        c->dbeKomisija->SetText("1090201");
        EXPECT_EQ(poruke([&] { klik(c->DBNavigator, nbPost); }), std::vector<String>{});
    });
    EXPECT_EQ(zdrdb::baza().rows("select ltim_nazivclana, (lij_tim_id > 0 and lij_tim_id < 9000)::text, "
                                 "(lij_tim_pocdatum = current_date)::text, korisnik, (sysdatum is not null)::text "
                                 "from developer.lijecnici_lijtim where ltim_jmbgclana = '1203975175001' "
                                 "and lij_tim_krajdatum is null"),
              (dbtest::Rows{{"Hadžić Amra", "true", "true", "OPERATER", "true"}}));
    zdrdb::baza().rows("delete from developer.lijecnici_lijtim where ltim_jmbgclana = '1203975175001' "
                       "and lij_tim_krajdatum is null");
}

// The checks of a membership in their order: the commission (a closed one is no commission for
// a new membership), the member's number and name, and the dates, of which an end before the
// start is refused and an end on the start day taken. An unknown number leaves the name to the
// operator; a retired doctor is not found by his number.
TEST_F(Komisije, MembershipChecksAndTheMembersName)
{
    clanstvo("0705968175002", [](TLijecnikKomisijaForm *c) {
        EXPECT_EQ(c->dbeNazivClana->Text(), "") << "a retired doctor";
        EXPECT_FALSE(c->dbeNazivClana->ReadOnly());
        TDataSet *d = clanstva();
        struct Slucaj {
            std::function<void()> upisi;
            const char *poruka;
            TWinControl *fokus;
        };
        const Slucaj slucajevi[] = {
            {[] {}, "Polje ŠIFRA KOMISIJA morate unijeti !!", c->dbeKomisija},
            {[&] { c->dbeKomisija->SetText("1090202"); }, "Vrijednost u polju ŠIFRA KOMISIJA nije ispravna !!",
             c->dbeKomisija},
            {[&] {
                 c->dbeKomisija->SetText("1090201");
                 c->dbeJMBG->SetText("");
             },
             "Polje JMBG ČLANA morate unijeti !!", c->dbeJMBG},
            {[&] { c->dbeJMBG->SetText("0705968175002"); }, "Vrijednost u polju JMBG ČLANA nije ispravna !!",
             c->dbeJMBG},
            {[&] {
                 c->dbeNazivClana->SetText("Kovač Senad");
                 d->FieldByName("LIJ_TIM_KRAJDATUM")->SetAsDateTime(Date() - 1);
             },
             "Datum kraja rada u komisiji mora biti\r\nveći od datuma početka rada u komisiji !!", c->dbdeKraj},
        };
        for (const Slucaj &s : slucajevi) {
            SCOPED_TRACE(s.poruka);
            s.upisi();
            EXPECT_EQ(poruke([&] { klik(c->DBNavigator, nbPost); }), std::vector<String>{s.poruka});
            EXPECT_EQ(c->ActiveControl(), s.fokus);
            EXPECT_EQ(d->State(), dsInsert);
        }
        d->FieldByName("LIJ_TIM_KRAJDATUM")->SetAsDateTime(Date());
        EXPECT_EQ(poruke([&] { klik(c->DBNavigator, nbPost); }), std::vector<String>{});
        EXPECT_EQ(d->State(), dsBrowse);
    });
    EXPECT_EQ(zdrdb::vrijednost("select ltim_nazivclana || ' / ' || lijtim_ltim_id from developer.lijecnici_lijtim "
                                "where ltim_jmbgclana = '0705968175002'"),
              "Kovač Senad / 1090201");
    zdrdb::baza().rows("delete from developer.lijecnici_lijtim where ltim_jmbgclana = '0705968175002'");
}

// While browsing a membership of a closed commission shows the commission's description; the
// filter narrows the list by a field's beginning, any letter case, a quote in the value being
// a letter of it, and by a date later than the one chosen; F8 in the value switches it.
TEST_F(Komisije, BrowsingAndTheFilter)
{
    uClanstvima([] { PrikaziClanoveKomisija("", ""); },
                [](TLijecnikKomisijaForm *c) {
                    TDataSet *d = clanstva();
                    EXPECT_EQ(d->State(), dsBrowse) << "no preset, no new membership";
                    ASSERT_TRUE(d->Locate("LIJ_TIM_ID", 9003, {}));
                    EXPECT_EQ(c->editOpisKomisije->Text(), "Drugostepena komisija Novi Grad");
                    TFilterPoPolju &filter = c->Filter();
                    std::vector<String> polja;
                    for (int i = 0; i < filter.cmboPolje->Items()->Count(); ++i)
                        polja.push_back(filter.cmboPolje->Items()->Strings(i));
                    EXPECT_EQ(polja, (std::vector<String>{"Broj", "Komisija", "Član", "Početak", "Kraj"}));

                    auto trazi = [&](const char *polje, const char *vrijednost) {
                        filter.cmboPolje->SetItemIndex(filter.cmboPolje->Items()->IndexOf(polje));
                        filter.cmboPolje->OnChange(filter.cmboPolje);
                        filter.editVrijednost->SetText(vrijednost);
                        std::set<std::string> nadjeno;
                        for (const std::string &r : stupac(d, "LIJ_TIM_ID"))
                            nadjeno.insert(r);
                        return nadjeno;
                    };
                    WORD f8 = VK_F8;
                    c->editVrijednostKeyDown(filter.editVrijednost, f8, {});
                    EXPECT_TRUE(filter.spbtnFilter->Down());
                    EXPECT_EQ(trazi("Član", "hadŽ"), (std::set<std::string>{"9001", "9002"}));
                    EXPECT_EQ(trazi("Član", "o'b"), std::set<std::string>{"9003"});
                    EXPECT_EQ(trazi("Član", "brien"), std::set<std::string>{}) << "from its beginning";
                    EXPECT_EQ(trazi("Komisija", "1090202"), std::set<std::string>{"9003"});
                    trazi("Početak", "");
                    EXPECT_TRUE(filter.spbtnDatum->Visible());
                    EXPECT_TRUE(filter.editVrijednost->ReadOnly());
                    EXPECT_EQ(trazi("Početak", "15.01.2024"), std::set<std::string>{"9003"});
                    f8 = VK_F8;
                    c->editVrijednostKeyDown(filter.editVrijednost, f8, {});
                    EXPECT_FALSE(filter.spbtnFilter->Down());
                    EXPECT_EQ(trazi("Član", "x"), (std::set<std::string>{"9001", "9002", "9003"}));
                });
}

}  // namespace
