// The template dialogs: picking a template by name to open or to save, and the question put when
// a template holds what the report cannot take. Both are entered in the dialog registry.
#include "platform/core/text.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/listview.h"
#include "platform/ui/std_controls.h"
#include "reportengine/PpTmDlg.h"
#include "reportengine/repTmEDlg.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The name looked up and the class it yields differ: the entry carries "Custom", the class does
// not. Each null check is an ASSERT because the next line reads ClassName through the pointer, so
// a missing entry ends the test instead of crashing it.
TEST(TemplateDialogs, AreEnteredInTheDialogRegistry)
{
    testkit::uiApplication();
    ASSERT_NE(GetFormClass("TRepCustomTemplateDialog"), nullptr);
    EXPECT_EQ(GetFormClass("TRepCustomTemplateDialog")->ClassName, "TRepTemplateDialog");
    ASSERT_NE(GetFormClass("TRepCustomTemplateErrorDialog"), nullptr);
    EXPECT_EQ(GetFormClass("TRepCustomTemplateErrorDialog")->ClassName, "TRepTemplateErrorDialog");
}

TEST(TemplateDialogs, TheTemplateDialogOpensOrSavesAPickedName)
{
    testkit::uiApplication();
    std::unique_ptr<TRepTemplateDialog> dialog(Construct<TRepTemplateDialog>(nullptr));
    TStringList templates;
    // An entry reads "name=description": the part before the equals sign becomes the row's caption
    // and the part after it the first sub-item. "Odjava" has no description and still gets a row.
    templates.Add("Zahtjev=Zahtjev za povrat");
    templates.Add("Prijava=Prijava osiguranika");
    templates.Add("Odjava");
    // Twelve more names, Obrazac 101 to Obrazac 112, bring the list to 15. They are added last but
    // sort first.
    for (int i = 1; i <= 12; ++i)
        templates.Add("Obrazac " + IntToStr(100 + i) + "=Obrazac broj " + IntToStr(i));
    dialog->SetTemplateList(&templates);
    // Rows stand in alphabetical order, not in the order added: the twelve Obrazac rows take 0 to
    // 11, then Odjava 12, Prijava 13 and Zahtjev 14. The count is asserted first because the next
    // lines index into the rows.
    ASSERT_EQ(dialog->TemplateList->ItemCount(), 15);
    EXPECT_EQ(dialog->TemplateList->Item(0)->Caption(), "Obrazac 101");
    EXPECT_EQ(dialog->TemplateList->Item(12)->Caption(), "Odjava");
    EXPECT_EQ(dialog->TemplateList->Item(13)->Caption(), "Prijava");
    EXPECT_EQ(dialog->TemplateList->Item(13)->SubItem(0), "Prijava osiguranika");
    EXPECT_EQ(dialog->GetTemplateList()->Count(), 15);

    dialog->Show();
    testkit::pump();
    EXPECT_EQ(dialog->Caption(), "Open");
    EXPECT_EQ(dialog->OKButton->Caption(), "&Open...");
    EXPECT_EQ(dialog->CancelButton->Caption(), "Cancel");
    EXPECT_EQ(dialog->ActiveControl(), dialog->NameEdit);
    // The edit offers "Template Name", selected, so that the name typed replaces it.
    EXPECT_EQ(dialog->NameEdit->SelText(), "Template Name");
    // The keys go to the focused control, which the check above showed to be NameEdit. Getting
    // "Uputnica" alone proves that the selected offer was replaced and not added to.
    testkit::typeText("Uputnica");
    EXPECT_EQ(dialog->GetTemplateName(), "Uputnica");
    // A click on a row takes its name; a double click takes it and answers OK.
    EXPECT_EQ(dialog->TemplateList->Selected(), nullptr);
    dialog->TemplateList->SetFocus();
    // Which row two presses reach is left open. The checks below compare with whatever row is
    // selected, so they hold if the first press merely enters the list.
    testkit::pressKey(VK_DOWN);
    testkit::pressKey(VK_DOWN);
    ASSERT_NE(dialog->TemplateList->Selected(), nullptr);
    // The handler is called directly, with the list as sender, so the test needs no mouse
    // position. It must run after a row is selected, since the name comes from that row.
    dialog->TemplateList->OnClick(dialog->TemplateList);
    EXPECT_EQ(dialog->GetTemplateName(), dialog->TemplateList->Selected()->Caption());
    EXPECT_NE(dialog->GetTemplateName(), "");
    testkit::screenshot(dialog.get(), "template-dialog-open");
    dialog->TemplateList->OnDblClick(dialog->TemplateList);
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    // Destroys the first dialog while the list it was given is still alive. At the end of the
    // scope the list, declared later, would be destroyed before the dialog.
    dialog.reset();

    std::unique_ptr<TRepTemplateDialog> saving(Construct<TRepTemplateDialog>(nullptr));
    // Mode and name are set before Show, and the caption is read after it: "Prijava" ends up
    // inside "Save Prijava As", and the OK button changes from "&Open..." to "&Save".
    saving->SaveMode = true;
    saving->TemplateName = "Prijava";
    saving->Show();
    testkit::pump();
    EXPECT_EQ(saving->Caption(), "Save Prijava As");
    EXPECT_EQ(saving->OKButton->Caption(), "&Save");
    testkit::screenshot(saving.get(), "template-dialog-save");
}

TEST(TemplateDialogs, TheErrorDialogAsksToIgnoreToCancelOrToIgnoreAll)
{
    testkit::uiApplication();
    std::unique_ptr<TRepTemplateErrorDialog> dialog(Construct<TRepTemplateErrorDialog>(nullptr));
    // The message holds a line break, and reading it back must return the same text with its \r\n
    // intact.
    dialog->SetErrorMessage(
        "Error reading Oznaka.Boja: Property Boja does not exist\r\nIgnore the error and continue?");
    EXPECT_EQ(dialog->GetErrorMessage(),
              "Error reading Oznaka.Boja: Property Boja does not exist\r\nIgnore the error and continue?");
    EXPECT_EQ(dialog->Caption(), "Error Reading Template");
    EXPECT_EQ(dialog->IgnoreButton->Caption(), "&Ignore");
    EXPECT_EQ(dialog->CancelButton->Caption(), "Cancel");
    EXPECT_EQ(dialog->IgnoreAllButton->Caption(), "Ignore &All");
    // The answer is carried by the buttons themselves, so each one's ModalResult is checked
    // without pressing it. Ignore and Ignore All must differ, or a caller could not tell one error
    // passed over from all of them.
    EXPECT_EQ(dialog->IgnoreButton->ModalResult(), mrIgnore);
    EXPECT_EQ(dialog->CancelButton->ModalResult(), mrCancel);
    EXPECT_EQ(dialog->IgnoreAllButton->ModalResult(), mrAll);
    dialog->Show();
    testkit::pump();
    testkit::screenshot(dialog.get(), "template-error-dialog");
}

}  // namespace
