// The institution invoices' items with the windows they call: the quick registration of the
// person on a double click of his name, the approvals window for a new approval, and the pick
// of an approval's number. The approvals window calls the quick registration as the items do.
#include "stavke.h"

#include "../codelists/modal.h"

#include "finance/EntryPoints.h"
#include "finance/IzdataPomRef.h"
#include "finance/MedRefu.h"
#include "finance/UlazneFakture.h"
#include "finance/Uputnice.h"
#include "healthcare/EntryPoints.h"
#include "healthcare/Potvrde.h"
#include "healthcare/PotvrdePregled.h"
#include "insured/EntryPoints.h"
#include "insured/FormPrijava.h"
#include "platform/core/registry.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_navigator.h"
#include "platform/ui/containers.h"
#include "platform/testkit/testdb.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The canton's payer of the second database's person 0505970170000, and an approval of the
// other canton's kind for the insured person of the fixture.
const char *const Podaci = R"(
    insert into developer.obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, orgjedinice_orgjed_id)
    values ('0511111111111', '0511111111', 'Budžet - Bosansko-podrinjski kanton', 'BUD', '10000');
    insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,
      bolesti_bol_id, pot_status)
    values (9951, 'AB-77', '2024-02-20', 'AB', '1505980170011', 'A09', 1);)";

class UputniceVeze : public StavkeTest {
protected:
    static void SetUpTestSuite()
    {
        findb::spoji();
        findb::prozori();
        RegisterFinanceEntryPoints();
        RegisterInsuredEntryPoints();
        RegisterHealthcareEntryPoints();
        findb::baza().rows(Podaci);
        const std::string js = testkit::freshJsDatabase("finance_veze_js");
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey(RegistryPutanja + "\\PrijaveJS", true);
        registry.WriteString("Servis", String(js));
    }

    // A double click on the name beside the JMBG; `korak` works in the registration window,
    // which is then left with "IZLAZ". The mode and the JMBG the window was opened for.
    static std::string prijava(TEdit *ime, const std::function<void(TFormPrijava *)> &korak)
    {
        std::string otvorena;
        WhenModal<TFormPrijava> kad([&](TFormPrijava *d) {
            testkit::pump();
            otvorena = (ModPrijave + " " + JMBGPrijave).toUtf8();
            korak(d);
            d->Button1->Click();
        });
        ime->OnDblClick(ime);
        return otvorena;
    }
    // "Prihvati" in the registration window.
    static void prihvati(TFormPrijava *d)
    {
        try {
            d->DBNavigator1->BtnClick(nbPost);
        } catch (const EAbort &) {
            // the window posts the person itself
        }
    }
};

// A person of the second database typed on the item is registered from his empty name and is
// then named; the name filled, the double click changes that person. Outside editing nothing
// opens.
TEST_F(UputniceVeze, TheItemRegistersThePersonTypedAndNamesHim)
{
    faktura(9801, "BB", "100", "0691201");
    TUputniceForm *f = stavke<TFaktZdrUstaForm, TUputniceForm>(9801);
    ASSERT_TRUE(f);
    TEdit *ime = f->Naziv("Edit4");
    JMBGPrijave = "1505980170011";  // a registration before, of another person
    ime->OnDblClick(ime);
    EXPECT_EQ(NadjiFormu<TFormPrijava>(), nullptr);

    pritisni(f, nbInsert);
    upisi(f, "osiguranici_osig_id", "0505970170000");
    EXPECT_EQ(naziv(f, "Edit4"), "");
    EXPECT_EQ(prijava(ime,
                      [](TFormPrijava *d) {
                          EXPECT_EQ(d->Prezime->Text(), String("Softić"));
                          prihvati(d);
                      }),
              "NOVI 0505970170000");
    EXPECT_EQ(f->Stavke()->State(), dsInsert);
    EXPECT_EQ(polje(f, "DBESifOsig"), "0505970170000");
    EXPECT_EQ(naziv(f, "Edit4"), "Softić  Senad");
    EXPECT_EQ(f->ActiveControl(), f->Polje("DBEdit9"));
    EXPECT_EQ(findb::vrijednost("select osig_prezime from developer.osiguranici where osig_id = '0505970170000'"),
              "Softić");

    EXPECT_EQ(prijava(ime, [](TFormPrijava *d) { EXPECT_EQ(d->Prezime->Text(), String("Softić")); }),
              "PROMIJENI 0505970170000");
}

// "Unos nove potvrde" opens the approvals window beside the items, once however often it is
// pressed; there the quick registration opens for the person typed on the new approval.
TEST_F(UputniceVeze, ANewApprovalIsEnteredInTheApprovalsWindow)
{
    faktura(9802, "BD", "100", "0691201");
    auto *f = stavke<TFaktDrKZDruForm, TUputDrKantForm>(9802);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->SpeedButton10);
    EXPECT_EQ(f->SpeedButton10->Hint(), String("Unos nove potvrde"));
    testkit::click(f->SpeedButton10);
    testkit::pump();
    auto *potvrde = NadjiFormu<TIzdPotvrdeForm>();
    ASSERT_TRUE(potvrde);
    EXPECT_TRUE(potvrde->Visible());
    EXPECT_EQ(potvrde->FormStyle(), fsMDIChild);
    testkit::click(f->SpeedButton10);
    testkit::pump();
    int otvorenih = 0;
    for (int i = 0; i < Screen->FormCount(); ++i)
        otvorenih += dynamic_cast<TIzdPotvrdeForm *>(Screen->Forms(i)) != nullptr;
    EXPECT_EQ(otvorenih, 1);

    pritisni(potvrde, nbInsert);
    ASSERT_EQ(potvrde->DSPotvrde->DataSet()->State(), dsInsert);
    potvrde->DBEOsigid->Field()->SetAsString("1111983170005");
    EXPECT_EQ(prijava(potvrde->EImeOsig, [](TFormPrijava *d) { EXPECT_EQ(d->Prezime->Text(), String("Halilović")); }),
              "NOVI 1111983170005");
    potvrde->DSPotvrde->DataSet()->Cancel();
    potvrde->Close();
    testkit::pump();
}

// With the switch 1 the BD header hands over, the pick offers the active approvals; the one
// chosen gives the item its number, and the lookup its person, diagnosis and date of issue.
// Outside editing the pick does not open.
TEST_F(UputniceVeze, TheApprovalPickedFillsTheItem)
{
    faktura(9803, "BD", "100", "0691201");
    auto *f = stavke<TFaktDrKZDruForm, TUputDrKantForm>(9803, 1);
    ASSERT_TRUE(f);
    TSpeedButton *izbor = f->Dugme("SpdBtnBrPot");
    EXPECT_TRUE(izbor->Visible());
    bool otvoren = false;
    {
        WhenModal<TPotvrdePregledForm> kad([&](TPotvrdePregledForm *d) {
            otvoren = true;
            d->btnCancel->Click();
        });
        testkit::click(izbor);
        testkit::pump();
    }
    EXPECT_FALSE(otvoren);

    pritisni(f, nbInsert);
    WhenModal<TPotvrdePregledForm> kad([](TPotvrdePregledForm *d) {
        d->EditJMBG->SetText("1505980170011");
        d->BtnTrazi->Click();
        EXPECT_TRUE(d->Prikazano()->Locate("pot_broj", String("AB-77"), {}));
        d->btnOK->Click();
    });
    testkit::click(izbor);
    EXPECT_EQ(polje(f, "DBEBrojPotvrde"), "AB-77");
    EXPECT_EQ(polje(f, "DBESifOsig") + " " + polje(f, "DBEdit9") + " " + polje(f, "DBEDatIzda"),
              "1505980170011 A09 20.02.2024");
}

// A refund's aid starts a new approval of kind AC for the refund's person in the approvals
// window.
TEST_F(UputniceVeze, TheRefundsAidStartsAnACApprovalOfItsPerson)
{
    faktura(9804, "DD", "100", "1505980170011");
    auto *z = PrikaziFormu<TMedRefuForm>("", false);
    testkit::pump();
    ASSERT_TRUE(z->Zaglavlje()->Locate("dok_id", 9804, {}));
    z->PageControl1->SetActivePage(z->TabSheet3);
    z->PageControl1Change(z->PageControl1);
    testkit::click(z->Button4);
    testkit::pump();
    auto *f = NadjiFormu<TIzdataPomForm>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->SpeedButton10->Name(), String("SpeedButton1"));
    testkit::click(f->SpeedButton10);
    testkit::pump();
    auto *potvrde = NadjiFormu<TIzdPotvrdeForm>();
    ASSERT_TRUE(potvrde);
    TDataSet *p = potvrde->DSPotvrde->DataSet();
    EXPECT_EQ(p->State(), dsInsert);
    EXPECT_EQ(p->FieldByName("osiguranici_osig_id")->AsString() + " " + p->FieldByName("vrstepot_potv_id")->AsString(),
              String("1505980170011 AC"));
    p->Cancel();
    potvrde->Close();
    testkit::pump();
}

}  // namespace
