// The file devices: the text export (separators, fixed lengths, line ends, the save hook, the code
// page, only the pages asked for) and the archive (its directory, page records as component
// streams with their commands, a cancelled job, no temporary file left), and files that cannot be
// made.
#include "publishing.h"
#include "streamed.h"

#include "platform/core/errors.h"
#include "platform/gfx/graphic.h"
#include "reportengine/repArchiveDevice.h"
#include "reportengine/repTextFileDevice.h"
#include "reportengine/repUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The process id in the folder name keeps test processes that run side by side out of each other's
// files. The report lives in this base class, so it outlives the device that each derived fixture
// declares.
class FileDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("zepik-filedevice-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Publishes the report to the device and answers the file's bytes.
    std::string print(TRepFileDevice &device, const String &file = "out")
    {
        // Repeated calls in one test write to the same name unless another is given, so each
        // answer shows only the latest job. The bytes come back as written, line ends and code
        // page included.
        device.SetFileName(String((folder / file.toUtf8()).string()));
        device.SetPublisher(&report.publisher);
        report.publisher.Publish();
        return fileBytes(device.FileName().toUtf8());
    }

    fs::path folder;
    MiniReport report;
};

// --- text export ------------------------------------------------------------------------------------

class TextExport : public FileDevice {
protected:
    // Page 1: A (band 1, component 2), B (1, 1), C (2, 1); page 2: D (3, 1).
    void abc()
    {
        // A is added before B although its component number is higher, so an output that starts
        // with B proves that the numbers decide the order, not the order of adding. A change of
        // band number starts a new line.
        report.adjust = [](TRepPage &page) {
            if (page.AbsolutePageNo == 1) {
                savedText(page, "A", 1, 2);
                savedText(page, "B", 1, 1);
                savedText(page, "C", 2, 1);
            } else {
                savedText(page, "D", 3, 1);
            }
        };
    }
    TRepTextFileDevice device{nullptr};
};

TEST_F(TextExport, OneLinePerBandInTheOrderOfTheComponents)
{
    abc();
    // The line end stands between lines, not after the report's last one: one page ends in "C",
    // and with two pages C gets its line end because D follows. The custom type writes neither
    // separators nor line ends.
    const struct {
        TRepFileType type;
        int pages;
        const char *expected;
    } cases[] = {
        {ftComma, 1, "B,A\r\nC"},
        {ftComma, 2, "B,A\r\nC\r\nD"},
        {ftTab, 2, "B\tA\r\nC\r\nD"},
        {ftCustom, 2, "BACD"},
    };
    for (const auto &c : cases) {
        report.pages = c.pages;
        device.SetFileType(c.type);
        EXPECT_EQ(print(device), c.expected) << c.type << " " << c.pages;
    }
}

TEST_F(TextExport, FixedLengthCutsAndPadsEachTextByItsAlignment)
{
    report.pages = 1;
    report.adjust = [](TRepPage &page) {
        const struct {
            const char *text;
            TAlignment alignment;
        } texts[] = {{"ab", taLeftJustify}, {"abcdefg", taLeftJustify}, {"cd", taRightJustify}, {"ef", taCenter}};
        int component = 0;
        for (const auto &t : texts) {
            TRepDrawText *text = savedText(page, t.text, 1, ++component);
            text->SaveLength = 5;
            text->Alignment = t.alignment;
        }
    };
    device.SetFileType(ftFixedLength);
    // Each text takes exactly 5 characters with no separator: "ab" gets three spaces after it,
    // "abcdefg" loses its last two letters, "cd" gets three spaces before it, and "ef" gets one
    // before and two after.
    EXPECT_EQ(print(device), "ab   abcde   cd ef  ");
}

TEST_F(TextExport, WritesNothingWithoutTextsMarkedForSaving)
{
    // The texts are on the pages, but none is marked for saving. The file is still created and
    // stays empty, so a reader finds an empty file and not a missing one.
    report.adjust = [](TRepPage &page) { savedText(page, "half", 1, 1)->ComponentSave = false; };
    EXPECT_EQ(print(device), "");
    EXPECT_TRUE(fs::exists(folder / "out"));
}

TEST_F(TextExport, WritesInCodePage1250)
{
    report.pages = 1;
    report.adjust = [](TRepPage &page) { savedText(page, "Šifra š", 1, 1); };
    // In code page 1250 each of these letters is the single byte 8A or 9A, where UTF-8 would take
    // two bytes.
    EXPECT_EQ(print(device), "\x8A"
                             "ifra \x9A");
}

// Each entry reads as text, line and column counted from 0, then the flags that are set.
// FirstLineOfPage holds for B only, while FirstPageLine holds for A as well, which stands on the
// same line.
TEST_F(TextExport, TheSaveHandlerSeesWhereEachTextStandsAndMayChangeIt)
{
    abc();
    report.pages = 1;
    std::vector<std::string> seen;
    device.OnSaveText = [&](TObject *Sender, TComponent *, String &Text) {
        auto *d = static_cast<TRepTextFileDevice *>(Sender);
        // Noted before the text is changed below, so the list shows what the handler was given and
        // the file shows what it handed back.
        seen.push_back(Text.toUtf8() + ":" + std::to_string(d->LineNo()) + std::to_string(d->ColumnNo()) +
                       (d->FirstColumn() ? " first" : "") + (d->LastColumn() ? " last" : "") +
                       (d->FirstLineOfPage() ? " pagestart" : "") + (d->LastLineOfPage() ? " pageend" : "") +
                       (d->FirstPageLine() ? " reportstart" : "") + (d->LastLineOfReport() ? " reportend" : ""));
        if (Text == "A")
            Text = "\"A\"";
        if (Text == "C")
            Text = "";  // an empty line: not even its line end is written
    };
    // The line end belongs to the first line and is there because C's line follows, even though C
    // was emptied and adds nothing itself.
    EXPECT_EQ(print(device), "B,\"A\"\r\n");
    EXPECT_EQ(seen, (std::vector<std::string>{"B:00 first pagestart reportstart", "A:01 last reportstart",
                                              "C:10 first last pageend reportend"}));
}

TEST_F(TextExport, TakesOnlyThePagesAskedFor)
{
    // Each page carries its own number as text and as band. Page 2 is not the last of the report's
    // three pages, so its line keeps its line end although nothing after it is written.
    report.adjust = [](TRepPage &page) { savedText(page, IntToStr(page.AbsolutePageNo), page.AbsolutePageNo, 1); };
    device.SetPageSetting(psPageList);
    device.PageList()->Add("2");
    EXPECT_EQ(print(device), "2\r\n");
}

TEST_F(TextExport, AFileThatCannotBeMadeStopsThePrint)
{
    // The folder "missing" is not created, so the file cannot be opened. The error has to name the
    // full path that was asked for.
    const String file = String((folder / "missing" / "out.txt").string());
    device.SetFileName(file);
    device.SetPublisher(&report.publisher);
    try {
        report.publisher.Publish();
        FAIL() << "no error";
    } catch (const EPrintError &e) {
        EXPECT_EQ(e.Message, "File Error: " + file);
    }
}

// --- archive -----------------------------------------------------------------------------------------

std::set<fs::path> temporaryArchives()
{
    // Collects files in the temporary folder whose names begin with "arc"; rfind with position 0
    // looks at the start of the name only.
    std::set<fs::path> found;
    for (const auto &entry : fs::directory_iterator(TempFolder().toUtf8()))
        if (entry.path().filename().string().rfind("arc", 0) == 0)
            found.insert(entry.path());
    return found;
}

// Compares the temporary files before and after each test, so every test here also checks the
// clean-up, the cancelled and the failing job included.
class ArchiveFile : public FileDevice {
protected:
    void SetUp() override
    {
        FileDevice::SetUp();
        before = temporaryArchives();
    }
    // Runs while the device still exists, since members are destroyed only after TearDown. The
    // temporary file must therefore be gone when the job ends, not when the device is destroyed.
    void TearDown() override
    {
        EXPECT_EQ(temporaryArchives(), before) << "a temporary page file was left";
        FileDevice::TearDown();
    }

    std::set<fs::path> before;
    TRepArchiveDevice device{nullptr};
};

TEST_F(ArchiveFile, ADirectoryOfThePagesThenTheirRecords)
{
    const Archive archive = readArchive(print(device));
    // The start of the data moves by eight bytes with each page in the directory: 28 for the three
    // pages here, 20 for the two of the cancelled job.
    EXPECT_EQ(archive.dataStart, 28);
    ASSERT_EQ(archive.directory.size(), 3u);
    EXPECT_EQ(archive.directory[0].first, 0);
    // Page numbers count from 1 and the lists from 0, hence the n - 1. LastPage is written out on
    // every page, also where it is False.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(archive.directory[size_t(n - 1)].second, n);
        const StreamedComponent &page = archive.pages[size_t(n - 1)];
        EXPECT_EQ(page.className, "TRepPage");
        EXPECT_EQ(page.name, "");
        EXPECT_EQ(page["AbsolutePageNo"], std::to_string(n));
        EXPECT_EQ(page["LastPage"], n == 3 ? "True" : "False");
    }
}

TEST_F(ArchiveFile, APageRecordHoldsThePageAndItsCommandsWithoutTheirDefaults)
{
    report.pages = 1;
    report.adjust = [](TRepPage &page) {
        page.DocumentName = "Fakture";
        page.PrinterSetup()->SetCopies(2);
        TRepDrawText *text = savedText(page, "Ukupno", 4, 2);
        text->Alignment = taRightJustify;
        text->Font()->SetSize(12);
        // The order of the SetPage calls is the order of the children read back below: text,
        // image, rich text at 2, 3 and 4.
        auto *image = new TRepDrawImage(&page);
        TBitmap picture;
        picture.SetSize(2, 2);
        image->Picture()->SetGraphic(&picture);
        image->SetPage(&page);
        auto *rich = new TRepDrawRichText(&page);
        rich->RichTextStream()->WriteBuffer("{\\rtf1 x}", 9);
        rich->SetPage(&page);
    };
    const Archive archive = readArchive(print(device));
    ASSERT_EQ(archive.pages.size(), 1u);
    const StreamedComponent &page = archive.pages[0];
    EXPECT_EQ(page["DocumentName"], "'Fakture'");
    EXPECT_EQ(page["PassSetting"], "psOnePass");
    // Copies was changed to 2 and is therefore in the record, while Collation and MarginTop were
    // left alone and are not. The paper width is there although nothing here sets it.
    EXPECT_EQ(page["PrinterSetup.Copies"], "2");
    EXPECT_FALSE(page.has("PrinterSetup.Collation"));
    EXPECT_FALSE(page.has("PrinterSetup.MarginTop"));
    EXPECT_TRUE(page.has("PrinterSetup.mmPaperWidth"));
    EXPECT_FALSE(page.has("PageDef.mmWidth"));

    ASSERT_EQ(page.children.size(), 5u);  // the page count, the text beyond the page, and these three
    const StreamedComponent &counter = page.children[0];
    EXPECT_EQ(counter.className, "TRepDrawCalc");
    EXPECT_EQ(counter["CalcType"], "ctPageSetDesc");
    EXPECT_EQ(counter["Text"], "'Page 1 of 1'");
    EXPECT_EQ(counter["Left"], "1000");
    const StreamedComponent &text = page.children[2];
    EXPECT_EQ(text["Text"], "'Ukupno'");
    EXPECT_EQ(text["Alignment"], "taRightJustify");
    EXPECT_EQ(text["BandSaveNo"], "4");
    EXPECT_EQ(text["Font.Size"], "12");
    // The font's size is stored without its height, so the record does not state the same measure
    // twice.
    EXPECT_FALSE(text.has("Font.Height"));
    EXPECT_FALSE(text.has("AutoSize"));
    EXPECT_FALSE(text.has("SaveLength"));
    EXPECT_TRUE(page.children[3].has("Picture.Data"));
    const StreamedComponent &rich = page.children[4];
    EXPECT_EQ(rich.className, "TRepDrawRichText");
    EXPECT_EQ(rich["RTFStream"], "binary 13");  // its byte count, then its 9 bytes
    EXPECT_FALSE(rich.has("RichTextStream"));
}

TEST_F(ArchiveFile, ACancelledJobLeavesTheRecordsWrittenWithTheirDirectory)
{
    // The cancel comes while page 3 is being prepared, when pages 1 and 2 are already recorded.
    // The file must still be a readable archive, with a directory that lists just those two.
    report.adjust = [this](TRepPage &page) {
        if (page.AbsolutePageNo == 3)
            report.publisher.CancelJobs();
    };
    const Archive archive = readArchive(print(device));
    EXPECT_EQ(archive.dataStart, 20);
    ASSERT_EQ(archive.pages.size(), 2u);
    EXPECT_EQ(archive.directory[1].second, 2);
}

TEST_F(ArchiveFile, AFileThatCannotBeMadeStopsThePrint)
{
    // The job fails at the target file, and the check in TearDown then also requires that no
    // temporary page file stays behind.
    const String file = String((folder / "missing" / "out.raf").string());
    device.SetFileName(file);
    device.SetPublisher(&report.publisher);
    EXPECT_THROW(report.publisher.Publish(), EPrintError);
}

}  // namespace
