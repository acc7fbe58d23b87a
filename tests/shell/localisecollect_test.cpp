/*
 * Checks how TFormList gathers texts from open forms and writes them back, without language files
 * or the Localisation window. A case opens a form, collects it into a model, changes texts in the
 * records, applies them and looks at the live components. Changes made with SetText or LoadText
 * stay in the record until they are applied or a form is bound, whereas ChangeText on a shared
 * string reaches the components at once.
 */
#include "localisefixture.h"

#include "shell/LocaliseModel.h"

#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"

#include <gtest/gtest.h>

namespace {

class LocaliseCollectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        PublishTestClasses();
        CreateComponent(form, Application);
    }
    void TearDown() override { delete form; }

    // The returned record belongs to the model, so it must not be deleted by the test. It is null
    // if no open form of that class was recorded.
    TFormInfo *collect()
    {
        model.CollectOpenForms();
        return model.FindForm("TFormGlavna");
    }

    TFormGlavna *form = nullptr;
    TFormList model;
};

// The hint "Kraj|Kraj rada programa" is split at the bar into a short and a long part; btnKraj has
// no bar and so no long hint. Tag -1 drops just the caption of lista, while Tag -7 drops the whole
// component. That leaves three records: btnIzlaz, btnKraj and lista.
TEST_F(LocaliseCollectTest, CollectsCaptionsHintsAndListsAsTheTagAllows)
{
    TFormInfo *f = collect();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Name, String("FormGlavna"));
    EXPECT_EQ(f->GetText(slotCaption), String("Glavni prozor"));

    TCompInfo *izlaz = f->FindComponent("btnIzlaz");
    ASSERT_NE(izlaz, nullptr);
    EXPECT_EQ(izlaz->ClassName, String("TTekst"));
    EXPECT_EQ(izlaz->GetText(slotCaption), String("&Izlaz"));
    EXPECT_EQ(izlaz->GetText(slotShortHint), String("Kraj"));
    EXPECT_EQ(izlaz->GetText(slotLongHint), String("Kraj rada programa"));
    EXPECT_TRUE(izlaz->IsNew(slotCaption));

    // The same text is one string for both buttons.
    TCompInfo *kraj = f->FindComponent("btnKraj");
    // The items are compared as pointers: "&Izlaz" and "Izlaz" share one string because the
    // accelerator is kept with the user of the text, not in the text.
    EXPECT_EQ(kraj->Item(slotCaption), izlaz->Item(slotCaption));
    EXPECT_EQ(kraj->Item(slotShortHint), izlaz->Item(slotShortHint));
    EXPECT_EQ(kraj->Item(slotLongHint), nullptr);

    EXPECT_EQ(f->FindComponent("lblBroj"), nullptr);  // a number
    EXPECT_EQ(f->FindComponent("N1"), nullptr);       // a separator
    EXPECT_EQ(f->FindComponent("znak"), nullptr);     // a sign the file would keep as "?"
    EXPECT_EQ(f->FindComponent("skriven"), nullptr);  // Tag -7
    TCompInfo *lista = f->FindComponent("lista");     // Tag -1: no caption
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Item(slotCaption), nullptr);
    EXPECT_EQ(lista->GetText(slotShortHint), String("Izbor"));
    ASSERT_EQ(lista->ItemCount(), 3);
    EXPECT_EQ(lista->GetText(2), String("tri"));
    EXPECT_EQ(f->Components().size(), 3u);  // the unnamed one neither
}

// An empty stored text means different things by slot: an empty long hint is dropped together with
// its bar, leaving "Kraj", while an empty list entry leaves the live "dva" alone. That entry still
// counts, so three stored entries match three live ones and "one" is applied.
TEST_F(LocaliseCollectTest, AppliesTextsOnlyWhereTheyFit)
{
    TFormInfo *f = collect();
    f->LoadText(slotCaption, "Main window", false, false);
    f->FindComponent("btnIzlaz")->SetText(slotCaption, "E&xit", true);
    f->FindComponent("btnIzlaz")->SetText(slotLongHint, "", false);
    TCompInfo *lista = f->FindComponent("lista");
    lista->SetText(0, "one", false);
    lista->SetText(1, "", false);
    model.ApplyToOpenForms();
    EXPECT_EQ(form->Caption(), String("Main window"));
    EXPECT_EQ(form->btnIzlaz->Caption, String("E&xit"));
    EXPECT_EQ(form->btnIzlaz->Hint, String("Kraj"));
    EXPECT_EQ(form->lista->Items.Text(), String("one\r\ndva\r\ntri\r\n"));

    form->lista->Items.Add("četiri");  // four live entries, three stored: left alone
    lista->SetText(0, "uno", false);
    model.ApplyToOpenForms();
    EXPECT_EQ(form->lista->Items.Strings(0), String("one"));
}

// SetText gives one user a different string and leaves the others with the old one. ChangeText
// alters the shared string itself, so both hints change without a call to ApplyToOpenForms;
// btnIzlaz keeps its own long part after the bar. The ampersand in "&Završi" is dropped on the
// way.
TEST_F(LocaliseCollectTest, ChangingASharedTextChangesEveryUser)
{
    TFormInfo *f = collect();
    TCompInfo *izlaz = f->FindComponent("btnIzlaz");
    TCompInfo *kraj = f->FindComponent("btnKraj");
    izlaz->SetText(slotCaption, "Zatvori", true);  // only this one
    model.ApplyToOpenForms();
    EXPECT_EQ(form->btnIzlaz->Caption, String("Zatvori"));
    EXPECT_EQ(form->btnKraj->Caption, String("Izlaz"));

    kraj->Item(slotShortHint)->ChangeText("&Završi");
    EXPECT_EQ(izlaz->GetText(slotShortHint), String("Završi"));
    EXPECT_EQ(form->btnIzlaz->Hint, String("Završi|Kraj rada programa"));
    EXPECT_EQ(form->btnKraj->Hint, String("Završi"));
}

// A Tag can hold the address of another component in place of a small number. Applying the record
// of N1 then writes the caption to btnKraj as well, replacing the "Exit" set just before with
// "Quit".
TEST_F(LocaliseCollectTest, ATagHoldingAnotherComponentSharesItsTexts)
{
    form->N1->Tag = reinterpret_cast<intptr_t>(form->btnKraj);
    form->N1->Caption = "Kraj";
    TFormInfo *f = collect();
    ASSERT_NE(f->FindComponent("N1"), nullptr);
    f->FindComponent("btnKraj")->SetText(slotCaption, "Exit", true);
    f->FindComponent("btnKraj")->ApplyTo(form->btnKraj);
    EXPECT_EQ(form->btnKraj->Caption, String("Exit"));

    f->FindComponent("N1")->SetText(slotCaption, "Quit", true);
    f->FindComponent("N1")->ApplyTo(form->N1);
    EXPECT_EQ(form->N1->Caption, String("Quit"));
    EXPECT_EQ(form->btnKraj->Caption, String("Quit"));
}

// The caption of the Title sub-object fills the caption slot of the component that holds it, and
// the two columns become entries 0 and 1. Changing entry 1 therefore has to reach the second
// column, "Prezime".
TEST_F(LocaliseCollectTest, SubObjectCaptionsAndCollectionsAreFound)
{
    auto *kolone = new TKolone(form, "grid");
    kolone->Title.Caption = "Naslov";
    static_cast<TKolona *>(kolone->Columns.Add())->HeaderText = "Ime";
    static_cast<TKolona *>(kolone->Columns.Add())->HeaderText = "Prezime";
    TCompInfo *grid = collect()->FindComponent("grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetText(slotCaption), String("Naslov"));
    ASSERT_EQ(grid->ItemCount(), 2);
    grid->SetText(1, "Surname", false);
    model.ApplyToOpenForms();
    EXPECT_EQ(static_cast<TKolona *>(kolone->Columns.Items(1))->HeaderText, String("Surname"));
}

// Records survive their form with a null Control, and Bind attaches them to the next instance and
// applies the stored texts. A component unknown to the record, here btnNovi, is added and marked
// as new, while btnIzlaz keeps its loaded state.
TEST_F(LocaliseCollectTest, ANewInstanceTakesTheStoredTexts)
{
    TFormInfo *f = collect();
    f->LoadText(slotCaption, "Main window", false, false);
    f->FindComponent("btnIzlaz")->LoadText(slotCaption, "&Exit", true, false);
    delete form;
    form = nullptr;
    EXPECT_EQ(f->Control(), nullptr);
    EXPECT_EQ(f->FindComponent("btnIzlaz")->Control(), nullptr);

    CreateComponent(form, Application);
    // Created before Bind, because it is Bind that has to discover it.
    new TTekst(form, "btnNovi", "Novi");
    f->Bind(form);
    EXPECT_EQ(form->Caption(), String("Main window"));
    EXPECT_EQ(form->btnIzlaz->Caption, String("&Exit"));
    EXPECT_EQ(f->FindComponent("btnIzlaz")->Control(), form->btnIzlaz);
    TCompInfo *novi = f->FindComponent("btnNovi");
    ASSERT_NE(novi, nullptr);
    EXPECT_TRUE(novi->IsNew(slotCaption));
    EXPECT_FALSE(f->FindComponent("btnIzlaz")->IsNew(slotCaption));
}

// Two combo boxes with different states to preserve: cbVrsta is a fixed list with entry 1 chosen,
// cbOdabir is editable and shows a text that is none of its entries, so its index is -1.
class TFormVrsta : public TForm {
public:
    explicit TFormVrsta(TComponent *owner) : TForm(owner)
    {
        SetCaption("Vrste");
        btnOK = new TButton(this);
        btnOK->SetName("btnOK");
        btnOK->SetParent(this);
        btnOK->SetCaption("&U redu");
        cbVrsta = new TComboBox(this);
        cbVrsta->SetName("cbVrsta");
        cbVrsta->SetParent(this);
        cbVrsta->SetStyle(csDropDownList);
        cbVrsta->Items()->SetText("Prva\nDruga\nTreća");
        cbVrsta->SetItemIndex(1);
        // an edit box that offers entries but shows a prompt of its own until one is chosen
        cbOdabir = new TComboBox(this);
        cbOdabir->SetName("cbOdabir");
        cbOdabir->SetParent(this);
        cbOdabir->Items()->SetText("Obveznik\nKomitent");
        cbOdabir->SetText("Izaberi vrstu");
    }
    TButton *btnOK;
    TComboBox *cbVrsta, *cbOdabir;
};

TEST(LocaliseControls, PlatformControlsKeepTheirSelection)
{
    testkit::uiApplication();
    TFormVrsta *form = nullptr;
    CreateComponent(form, Application);
    int changes = 0;
    // Attached after the constructor has made its selection, so the counter sees nothing but what
    // applying texts triggers. Replacing the chosen entry "Druga" with "Second" must neither move
    // the selection nor fire the event, or a change of language would look like a choice by the
    // user.
    form->cbVrsta->OnChange = [&](TObject *) { ++changes; };
    TFormList model;
    model.CollectOpenForms();
    TFormInfo *f = model.FindForm("TFormVrsta");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FindComponent("btnOK")->GetText(slotCaption), String("&U redu"));
    TCompInfo *combo = f->FindComponent("cbVrsta");
    ASSERT_EQ(combo->ItemCount(), 3);
    combo->SetText(0, "First", false);
    combo->SetText(1, "Second", false);
    f->FindComponent("cbOdabir")->SetText(1, "Client", false);
    f->FindComponent("btnOK")->SetText(slotCaption, "&OK", true);
    model.ApplyToOpenForms();
    EXPECT_EQ(form->btnOK->Caption(), String("&OK"));
    EXPECT_EQ(form->cbVrsta->Items()->Strings(1), String("Second"));
    EXPECT_EQ(form->cbVrsta->ItemIndex(), 1);
    EXPECT_EQ(form->cbOdabir->Items()->Strings(1), String("Client"));
    EXPECT_EQ(form->cbOdabir->ItemIndex(), -1);
    EXPECT_EQ(form->cbOdabir->Text(), String("Izaberi vrstu"));
    EXPECT_EQ(changes, 0);
    delete form;
}

}  // namespace
