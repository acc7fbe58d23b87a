// The About box: its texts, its links to the product's web page and support mail, and its
// button.

#include "program.h"

#include "platform/core/text.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/misc.h"
#include "shell/About.h"

#include <vector>

using namespace menutest;

// Builds the About box directly, without the main window, and checks its texts, size and default
// button. Both link labels are then clicked while a recording launcher stands in for the desktop,
// and the recorded targets are compared with the labels' own captions.
TEST(AboutBox, ShowsTheProductAndOpensItsLinks)
{
    program();
    TAboutBox *box = Construct<TAboutBox>(Application);
    EXPECT_EQ(box->Caption(), String("O programu"));
    EXPECT_EQ(box->ClientWidth(), 493);
    EXPECT_EQ(box->ClientHeight(), 177);
    EXPECT_EQ(box->ProductName->Caption(), String("Zdravstveno osiguranje Dolmark"));
    EXPECT_EQ(box->Version->Caption(), String("Verzija : 1.8.2"));
    EXPECT_EQ(box->Firma->Caption(), String("VESK Sistem doo"));
    EXPECT_EQ(box->Institucija->Caption(), String("Dedov Ozizidododid Ezedirodir Dolmark"));
    EXPECT_TRUE(box->OKButton->Default());
    EXPECT_EQ(box->OKButton->ModalResult(), mrOk);

    std::vector<String> opened;
    Shell::SetLauncher([&opened](const String &, const std::vector<String> &args) {
        opened.push_back(args.at(0));
        return false;  // the desktop could not open it: nothing is said
    });
    box->Show();
    testkit::pump();
    testkit::click(box->Label4);
    testkit::click(box->Label5);
    // Removed before the assertions: the lambda refers to the local vector, and a failing ASSERT
    // leaves the test at once.
    Shell::SetLauncher(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], box->Label4->Caption());
    EXPECT_EQ(Copy(opened[0], 1, 8), String("https://"));
    EXPECT_EQ(opened[1], "mailto:" + box->Label5->Caption());
    // Pos counts from 1 and gives 0 when nothing is found, so any position passes.
    EXPECT_NE(Pos("@", box->Label5->Caption()), 0);

    testkit::screenshot(box, "menu-about");
    delete box;
}
