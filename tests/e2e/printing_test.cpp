// Printing as a clerk meets it: a report in the preview, moved to its last page, printed from
// the preview's print button through the print dialog and the progress dialog, and found whole
// on the workstation's printer (the test scheduler's queue). The program is repdemo, whose
// report is the demo page and two numbered pages.
#include "desktop.h"
#include "printout.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <sstream>

using namespace e2e;

namespace {

// The words of each page of a PDF's text.
std::vector<std::string> pageTexts(const std::string &pdfText)
{
    std::vector<std::string> pages;
    std::istringstream text(pdfText);
    for (std::string page; std::getline(text, page, '\f');) {
        std::istringstream words(page);
        std::string joined;
        for (std::string word; words >> word;)
            joined += (joined.empty() ? "" : " ") + word;
        pages.push_back(joined);
    }
    return pages;
}

}  // namespace

TEST(Printing, AReportInThePreviewPrintsWholeOnTheWorkstationsPrinter)
{
    const testkit::PrintQueue &queue = testkit::printQueue();
    const testkit::PrintQueue::Hold hold(queue);
    const Printout printed(queue);
    QProcess repdemo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(display()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    repdemo.setProcessEnvironment(env);
    repdemo.setChildProcessModifier(endWithParent);
    repdemo.setProcessChannelMode(QProcess::ForwardedChannels);
    repdemo.start(ZEPIK_REPDEMO, {"preview", "--pages", "3"});
    ASSERT_TRUE(repdemo.waitForStarted(int(ToolLimit.count())));
    const long pid = long(repdemo.processId());

    const Window preview = waitForWindow(pid, "^Print Preview$");
    ASSERT_TRUE(preview);
    settle();
    screenshot("print-preview");
    focus(preview);
    keys({"ctrl+End"});
    settle();
    screenshot("print-preview-last-page");

    click(preview, 15, 15);  // the print button, first on the toolbar
    const Window dialog = waitForWindow(pid, "^Print$");
    ASSERT_TRUE(dialog);
    settle();
    screenshot("print-dialog");
    keys({"Return"});  // OK: every page, one copy, on the default printer

    const std::optional<std::string> text = printed.read("-layout");
    ASSERT_TRUE(text);
    const std::vector<std::string> pages = pageTexts(*text);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_NE(pages[0].find("ZEPIK report engine"), std::string::npos);
    EXPECT_EQ(pages[2], "Page 3 of 3");
    EXPECT_TRUE(waitForNoWindow(pid, "^Printing$"));

    // Back in the preview, on its last page; Close ends it.
    settle();
    screenshot("print-preview-after-printing");
    click(preview, 380, 15);
    EXPECT_TRUE(repdemo.waitForFinished(int(WaitLimit.count()))) << "the preview's Close ends it";
    EXPECT_EQ(repdemo.exitCode(), 0);
}
