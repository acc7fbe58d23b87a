// The diagnosis window: the code's form and the group's existence checked, the list narrowed to
// a group through either language's chooser, the group named and picked in the entry panel,
// the field filter, and a pick that refuses an inactive diagnosis with a message.

#include "modal.h"
#include "okvir.h"
#include "prozor.h"
#include "sifdb.h"

#include "codelists/GrupeBol.h"
#include "codelists/Pretrazivanje.h"
#include "codelists/dijagnoze.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/ModulSaQueryima.h"

#include <gtest/gtest.h>

namespace {

class DijagnozeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        glavniProzor();
        sifdb::spoji();
        sifdb::exec(
            "insert into developer.grupebol (gbol_id, gbol_naziv_b, gbol_naziv_h, gbol_opseg, gbol_status) values "
            "('ZQ1', 'Grupa za provjeru', 'Skupina za provjeru', 'Q00-Q01', '1'), "
            "('ZZ9', 'Ukinuta grupa', 'Ukinuta skupina', 'Z90-Z99', '0') on conflict do nothing");
    }
    void SetUp() override
    {
        KorisnickoIme = "DEVELOPER";
        JezikKorisnika = 0;
    }
    void TearDown() override
    {
        JezikKorisnika = 0;
        if (DijagnozeForm) {
            DijagnozeForm->Close();
            testkit::pump();
        }
    }
    static TDijagnozeForm *otvori()
    {
        EXPECT_TRUE(DijagnozeAzuriranje());
        testkit::pump();
        return DijagnozeForm;
    }
};

// What the check says of a diagnosis typed in: nothing, or its message with the focus on the
// field. Codes of 3 or 5 characters; a group given must begin an active group's code, in any
// case.
TEST_F(DijagnozeTest, CodeGroupAndNamesAreChecked)
{
    TDijagnozeForm *f = otvori();
    ASSERT_NE(f, nullptr);
    const char *sifra = "Šifra bolesti nije ispravno unešena!";
    const char *grupa = "Unešena grupa bolesti ne postoji!";
    struct Slucaj {
        const char *bol_id, *grupa, *b, *h;
        const char *poruka;  // "" passes
        const char *fokus;
    };
    const Slucaj slucajevi[] = {
        {"Q99", "ZQ1", "Bolest", "Bolest", "", nullptr},
        {"Q99.1", "ZQ1", "Bolest", "Bolest", "", nullptr},
        {"Q99", "", "Bolest", "Bolest", "", nullptr},
        {"Q99", "zq1", "Bolest", "Bolest", "", nullptr},
        {"Q99", "zq", "Bolest", "Bolest", "", nullptr},
        {"Q9", "ZQ1", "Bolest", "Bolest", sifra, "SifraEdBox"},
        {"Q99.", "ZQ1", "Bolest", "Bolest", sifra, "SifraEdBox"},
        {"Q99.12", "ZQ1", "Bolest", "Bolest", "", nullptr},  // the box takes the column's five characters
        {"", "ZQ1", "Bolest", "Bolest", sifra, "SifraEdBox"},
        {"Q99", "ZZ9", "Bolest", "Bolest", grupa, "GrupaEdBox"},
        {"Q99", "QQ", "Bolest", "Bolest", grupa, "GrupaEdBox"},
        {"Q99", "ZQ1", "", "Bolest", "Morate unijeti naziv bolesti na bosanskom jeziku !", "NazivEdBoxBos"},
        {"Q99", "ZQ1", "Bolest", "", "Morate unijeti naziv bolesti na hrvatskom jeziku !", "NazivEdBoxHrv"},
    };
    Application->MainForm()->BringToFront();
    f->BringToFront();
    klik(f, nbInsert);
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(std::string(s.bol_id) + " " + s.grupa + " '" + s.b + "' '" + s.h + "'");
        // typed, as the box limits typing to the column's five characters
        f->SifraEdBox->SetText("");
        f->SifraEdBox->SetFocus();
        testkit::typeText(s.bol_id);
        f->GrupaEdBox->SetText(s.grupa);
        f->NazivBosanskiEdBox->SetText(s.b);
        f->NAzivHrvatskiEdBox->SetText(s.h);
        testkit::DialogScript dialogs;
        dialogs.answer(mrOk);
        EXPECT_EQ(f->provjera(), String(s.poruka).IsEmpty());
        EXPECT_EQ(dialogs.requests().empty() ? String() : dialogs.requests()[0].text, s.poruka);
        if (s.fokus) {
            EXPECT_EQ(f->ActiveControl(), f->FindComponent(s.fokus));
        }
    }
    // an inactive group is not named either
    f->GrupaEdBox->SetText("ZZ9");
    EXPECT_EQ(f->GrupaEdit->Text(), "");
    f->GrupaEdBox->SetText("ZQ1");
    EXPECT_EQ(f->GrupaEdit->Text(), "Grupa za provjeru");
    EXPECT_EQ(f->OpsegEdit->Text(), "Q00-Q01");
    f->GrupaEdBox->SetText("zq");
    f->NAzivHrvatskiEdBox->SetText("Bolest");
    testkit::DialogScript dialogs;
    EXPECT_TRUE(f->provjera());
    EXPECT_EQ(f->DBLookupComboBox1->KeyValue(), Variant("ZQ1")) << "the choosers show the group found";
    EXPECT_EQ(f->DBLookupComboBox2->KeyValue(), Variant("ZQ1"));
    klik(f, nbCancel);
}

// A new diagnosis is active, on its code; an existing one keeps its code and opens on its group.
// A saved one reaches the table.
TEST_F(DijagnozeTest, InsertEditAndSave)
{
    TDijagnozeForm *f = otvori();
    Application->MainForm()->BringToFront();
    f->BringToFront();
    klik(f, nbInsert);
    EXPECT_EQ(f->Upit()->FieldByName("bol_status")->AsString(), "1");
    EXPECT_FALSE(f->Upit()->FieldByName("sysdatum")->IsNull());
    EXPECT_EQ(f->ActiveControl(), f->SifraEdBox);
    EXPECT_TRUE(f->SpeedButton1->Enabled());
    f->SifraEdBox->SetText("Q98");
    WhenModal<TGrupeBolForm> izaberi([](TGrupeBolForm *g) {
        ASSERT_TRUE(g->Upit()->Locate("gbol_id", "ZQ1", {}));
        g->btnOK->Click();
    });
    f->SpeedButton1->Click();
    EXPECT_EQ(f->GrupaEdBox->Text(), "ZQ1");
    EXPECT_EQ(f->GrupaEdit->Text(), "Grupa za provjeru");
    f->NazivBosanskiEdBox->SetText("Bolest za provjeru");
    f->NAzivHrvatskiEdBox->SetText("Bolest za provjeru (hr)");
    static_cast<TDBEdit *>(f->FindComponent("DomenEdBox"))->SetText("Opća medicina");
    testkit::DialogScript dialogs;
    klik(f, nbPost);
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_EQ(sifdb::scalar("select grupebol_gbol_id || '/' || bol_domen || '/' || bol_status || '/' || korisnik "
                            "from developer.bolesti where bol_id = 'Q98'"),
              "ZQ1/Opća medicina/1/DEVELOPER");
    ASSERT_TRUE(f->Upit()->Locate("bol_id", "Q98", {}));
    Application->MainForm()->BringToFront();
    f->BringToFront();
    testkit::pump();
    klik(f, nbEdit);
    EXPECT_TRUE(f->SifraEdBox->ReadOnly());
    EXPECT_EQ(f->ActiveControl(), f->GrupaEdBox);
    klik(f, nbCancel);
    EXPECT_FALSE(f->SpeedButton1->Enabled()) << "browsing";
    sifdb::exec("delete from developer.bolesti where bol_id = 'Q98'");
}

// Choosing a group in one chooser sets the other and shows all that group's diagnoses, the
// inactive ones too, with the counter as it was; a radio button lifts the narrowing again.
TEST_F(DijagnozeTest, ChoosingAGroupShowsAllItsDiagnoses)
{
    TDijagnozeForm *f = otvori();
    const String brojac = f->BrojSlogovaLbl->Caption();
    const int aktivne = vidljivi(f->Upit());
    EXPECT_EQ(f->DBLookupComboBox1->KeyValue(), f->DBLookupComboBox2->KeyValue()) << "both on the first group";
    EXPECT_FALSE(VarIsNullOrEmpty(f->DBLookupComboBox1->KeyValue()));
    f->DBLookupComboBox1->SetKeyValue("I");
    f->DBLookupComboBox1Click(f->DBLookupComboBox1);
    EXPECT_EQ(f->DBLookupComboBox2->KeyValue(), Variant("I"));
    EXPECT_EQ(vidljivi(f->Upit()), std::stoi(sifdb::scalar("select count(*) from developer.bolesti "
                                                           "where grupebol_gbol_id = 'I'")));
    EXPECT_TRUE(f->Upit()->Locate("bol_id", "A15", {})) << "inactive, shown all the same";
    EXPECT_EQ(f->BrojSlogovaLbl->Caption(), brojac);
    f->DBLookupComboBox2->SetKeyValue("IX");
    f->DBLookupComboBox2Click(f->DBLookupComboBox2);
    EXPECT_EQ(f->DBLookupComboBox1->KeyValue(), Variant("IX"));
    EXPECT_EQ(f->GrupaSearchEdBox->Text(), "IX");
    EXPECT_EQ(f->OpsegBosEdBox->Text(), "I00-I99");
    f->RadioButton1->SetChecked(false);
    f->RadioButton1->SetChecked(true);
    EXPECT_EQ(vidljivi(f->Upit()), aktivne);
}

// The operator's language leaves one chooser, and the group's description in that language;
// the pick hides the other language's name column.
TEST_F(DijagnozeTest, OneLanguagesChooser)
{
    struct Slucaj {
        int jezik;
        bool bosanski, hrvatski;
        const char *opis;
    };
    for (const Slucaj &s : {Slucaj{1, true, false, "gbol_naziv_b"}, Slucaj{2, false, true, "gbol_naziv_h"},
                            Slucaj{3, true, true, "gbol_naziv_b"}}) {
        SCOPED_TRACE(s.jezik);
        JezikKorisnika = s.jezik;
        TDijagnozeForm *f = otvori();
        EXPECT_EQ(f->DBLookupComboBox1->Visible(), s.bosanski);
        EXPECT_EQ(f->LabelGrupaBosanski->Visible(), s.bosanski);
        EXPECT_EQ(f->DBLookupComboBox2->Visible(), s.hrvatski);
        EXPECT_EQ(f->LabelGrupaHrvatski->Visible(), s.hrvatski);
        EXPECT_EQ(f->GrupaEdit->DataField(), s.opis);
        f->Close();
        testkit::pump();
    }
    JezikKorisnika = 2;
    int bosanski = -1;
    WhenModal<TDijagnozeForm> korak([&](TDijagnozeForm *f) {
        bosanski = f->DBGrid1->Columns()->Items(2)->Width();
        EXPECT_TRUE(f->GrupaPanel->Visible()) << "the group bar stays in the pick";
        f->btnCancel->Click();
    });
    String id, b, h;
    TDateTime datum;
    EXPECT_FALSE(DijagnozeIzbor(id, b, h, datum));
    EXPECT_EQ(bosanski, 0);
}

// The pick returns an active diagnosis; an inactive one accepted is refused with a message and
// the caller's values stay.
TEST_F(DijagnozeTest, PickRefusesAnInactiveDiagnosisWithAMessage)
{
    WhenModal<TDijagnozeForm> aktivna([](TDijagnozeForm *f) {
        ASSERT_TRUE(f->Upit()->Locate("bol_id", "I10", {}));
        f->DBGrid1DblClick(f->DBGrid1);
    });
    String id, b, h;
    TDateTime datum;
    ASSERT_TRUE(DijagnozeIzbor(id, b, h, datum));
    EXPECT_EQ(id + "/" + b, "I10/Esencijalna (primarna) hipertenzija");

    WhenModal<TDijagnozeForm> neaktivna([](TDijagnozeForm *f) {
        f->RadioButton2->SetChecked(true);
        ASSERT_TRUE(f->Upit()->Locate("bol_id", "A15", {}));
        f->btnOK->Click();
    });
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    id = "staro";
    EXPECT_FALSE(DijagnozeIzbor(id, b, h, datum));
    EXPECT_EQ(id, "staro");
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, "Izabrani slog je proglašen neaktivnim i ne može se odabrati !");
    EXPECT_EQ(dialogs.requests()[0].type, mtInformation);
}

// A second opening, and an opening without a session, are refused with the warning.
TEST_F(DijagnozeTest, MaintainSaysWhyItOpensNothing)
{
    const String upozorenje = "Morate prethodno zatvoriti traženi šifarnik, koji je otvoren za ažuriranje !";
    testkit::DialogScript dialogs;
    dialogs.answer(mrOk);
    dialogs.answer(mrOk);
    ASSERT_TRUE(DijagnozeAzuriranje());
    EXPECT_FALSE(DijagnozeAzuriranje());
    DijagnozeForm->Close();
    testkit::pump();
    TDataModule1 *sesija = DataModule1;
    DataModule1 = nullptr;
    EXPECT_FALSE(DijagnozeAzuriranje());
    DataModule1 = sesija;
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.requests()[0].text, upozorenje);
    EXPECT_EQ(dialogs.requests()[1].text, upozorenje);
}

// The contains variant on the diagnoses: every column but the date is offered; a text condition
// keeps to the active rows.
TEST_F(DijagnozeTest, FieldFilterFindsTheTextAnywhere)
{
    TDijagnozeForm *f = otvori();
    TPretrazivanje &p = *f->Pretrazivanje;
    EXPECT_EQ(p.cmboPolje->Name(), "CmboPolje");
    EXPECT_EQ(p.cmboPolje->Items()->Count(), f->DBGrid1->Columns()->Count() - 1);
    EXPECT_EQ(p.cmboPolje->Items()->IndexOf("Zadnja izmjena"), -1);
    p.spbtnFilter->SetDown(true);
    p.spbtnFilter->Click();
    p.cmboPolje->SetItemIndex(p.cmboPolje->Items()->IndexOf("Naziv bolesti (bosanski)"));
    p.CmboPoljeChange();
    p.editVrijednost->SetText("melitus");
    EXPECT_EQ(vidljivi(f->Upit()), std::stoi(sifdb::scalar("select count(*) from developer.bolesti where "
                                                           "bol_naziv_b ilike '%melitus%' and bol_status = '1'")));
    f->Upit()->First();
    testkit::screenshot(f, "dijagnoze-filtrirano");
    // a group chosen switches the search off
    f->DBLookupComboBox1->SetKeyValue("X");
    f->DBLookupComboBox1Click(f->DBLookupComboBox1);
    EXPECT_FALSE(p.spbtnFilter->Down());
    EXPECT_EQ(p.editVrijednost->Text(), "");
}

}  // namespace
