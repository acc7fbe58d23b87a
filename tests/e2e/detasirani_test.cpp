// The detached workers' registration on the X server. Its menu item is hidden, as the main menu
// is designed, so no clerk's keys reach it: the item's own action runs on the real main window,
// and from there the clerk works the window with the keyboard: a new registration of a worker
// sent to Germany with his daughter, accepted with F8, and the next registration starting with
// the employer abroad typed before.
#include "ownwindows.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMNomenklature.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMPromjeneOsig_Detas.h"
#include "insured/DMZaPrijavuInoOsigLica.h"
#include "insured/DMZaPrijavuOsigLica_Detas.h"
#include "insured/EntryPoints.h"
#include "insured/PrijavaDetasiranihLica.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/menus.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/Localise.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"
#include "tests/programdb/programdb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace e2e;

TEST(DetachedWorkers, TheHiddenItemOpensTheWindowAndTheClerkRegistersAWorkerSentAbroad)
{
    display();
    // a message the path does not expect fails it instead of waiting for a clerk
    testkit::DialogScript poruke;
    const std::string baza = programdb::spoji("e2e_detas");
    makeOnce(Localisation);
    makeOnce(DMNomenkl);
    makeOnce(DMNaziviSifri);
    makeOnce(DMPromjeneOsigLica);
    makeOnce(DMPromjeneOsigLica_Detas);
    makeOnce(DMZaPrijavuInoOsiguranja);
    makeOnce(DMZaPrijavuOsiguranja_Detas);
    RegisterInsuredEntryPoints();
    testkit::execSql(baza,
                     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id,"
                     " djelatnosti_dje_id, orgjedinice_orgjed_id, obv_status) values"
                     " ('4299000000011', '4299000001', 'Hidrogradnja d.d.', 'Hidrogradnja', 'PRL', '01110',"
                     " '10101', '1'),"
                     " ('DE0000000077', 'DE0000000077', 'AOK Bayern', 'AOK Bayern', 'IOS', '66030', '10101', '1')");

    const Window w = showOwnMainWindow();
    ASSERT_TRUE(w);

    auto *stavka = dynamic_cast<TMenuItem *>(GlavnaApForm->FindComponent("PrijavaDetasiranih1"));
    ASSERT_TRUE(stavka);
    EXPECT_FALSE(stavka->Visible()) << "the item stays hidden";
    stavka->Click();
    TPrijavaDetasiranihLicaForm *d = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (d = NadjiFormu<TPrijavaDetasiranihLicaForm>()) != nullptr; }));
    testkit::pump(300);
    screenshot("prijava-detasiranih-lica", w);

    const std::string nosilac = "1203987170036", kcerka = "2009016175050";
    keys({"space"});  // "&Prijava", where the window starts
    ASSERT_TRUE(pumpUntil([&] { return d->ModRada() == TPrijavaOsigLicaForm::mrNovaPrijava; }));
    EXPECT_EQ(d->INO_POSLODAVAC->Text(), String()) << "nothing remembered yet";
    EXPECT_EQ(d->dbeBrsati->Text(), String("40"));
    type("ZIN-1/26");
    keys({"alt+m"});  // "&Matični broj obveznika"
    type("4299000000011");
    keys({"alt+j"});  // "&JMBG": a new person
    type(nosilac);
    keys({"Return"});
    type("Begic");
    keys({"Return"});
    type("Senad");
    keys({"Return"});  // past the parent's and the maiden name, which a detached worker's form lacks
    EXPECT_TRUE(pumpUntil([&] { return d->ActiveControl() == d->dbeUlica; }));
    // the window takes the keys it is given before the focus is moved for it
    const auto upisi = [](TCustomEdit *polje, const std::string &tekst) {
        type(tekst);
        EXPECT_TRUE(pumpUntil([&] { return polje->Text() == String(tekst.c_str()); })) << tekst;
    };
    upisi(d->dbeUlica, "Titova 5");
    d->dbeOsnov->SetFocus();
    upisi(d->dbeOsnov, "ZN");
    d->dbeMBObveznika1->SetFocus();
    type("DE");  // completes to the institution
    EXPECT_TRUE(pumpUntil([&] { return d->dbeInoUstanova->Text() == String("AOK Bayern"); }));
    keys({"Return"});
    upisi(d->INO_POSLODAVAC, "Bauunternehmen Huber GmbH");
    keys({"Return"});
    upisi(d->INO_ADRESA, "Leopoldstr. 4, Muenchen");
    testkit::pump(300);
    screenshot("prijava-detasiranih-lica-nosilac", w);
    keys({"alt+2"});
    EXPECT_TRUE(pumpUntil([&] { return d->PageControl1->ActivePage() == d->TabSheet2; }));
    keys({"shift+F6"});  // "Novi član": the number's column takes the keyboard
    EXPECT_TRUE(pumpUntil([&] { return d->DSUnosClanova->DataSet()->State() == dsInsert; }));
    type(kcerka);
    keys({"Tab", "Tab"});  // the surname is the holder's
    type("Amra");
    keys({"Tab"});
    type("3");
    keys({"Tab"});
    keys({"shift+F8"});
    EXPECT_TRUE(pumpUntil([&] { return d->DSUnosClanova->DataSet()->State() == dsBrowse; }));
    testkit::pump(300);
    screenshot("prijava-detasiranih-lica-clanovi", w);
    keys({"F8"});  // "Prihvati"
    EXPECT_TRUE(pumpUntil([&] { return d->ModRada() == TPrijavaOsigLicaForm::mrMiruje; }));
    EXPECT_EQ(
        testkit::scalarSql(
            baza,
            "select string_agg(osiguranici_osig_lice || ':' || osnovezdro_osn_id || ':' ||"
            " case when atribut3 is null then '-' else atribut3 || '/' || atribut4 end, ' ' order by srodstva_sro_id"
            " nulls first) from developer.trajanje_osiguranja"
            " where osiguranici_nosiocosig = '" +
                nosilac + "'"),
        nosilac + ":ZN:DE0000000077/Bauunternehmen Huber GmbH " + kcerka + ":ZNO:-");
    testkit::pump(300);
    screenshot("prijava-detasiranih-lica-prihvacena", w);

    keys({"alt+p"});  // the next registration
    ASSERT_TRUE(pumpUntil([&] { return d->ModRada() == TPrijavaOsigLicaForm::mrNovaPrijava; }));
    EXPECT_EQ(d->INO_POSLODAVAC->Text(), String("Bauunternehmen Huber GmbH"));
    EXPECT_EQ(d->INO_ADRESA->Text(), String("Leopoldstr. 4, Muenchen"));
    Application->SafeCall(d->DBNavigator1, [&] { d->DBNavigator1->BtnClick(nbCancel); });
    d->Close();
    testkit::pump();
    delete GlavnaApForm;
    GlavnaApForm = nullptr;
    testkit::pump();
    EXPECT_TRUE(poruke.requests().empty()) << poruke.requests().front().text.toUtf8();
}
