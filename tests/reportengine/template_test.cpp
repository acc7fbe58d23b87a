// Report templates: a report's layout saved to a file or a blob field and loaded back, in binary
// and text form, behind a header; old text layouts; errors inside the stream put to the user;
// a template that cannot be read leaving the report as it was; every property layouts of older
// and current versions store, and the export order a layout keeps.
#include "commandlog.h"
#include "layout.h"

#include "platform/core/files.h"
#include "platform/core/lists.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/memdataset.h"
#include "platform/stream/componentreader.h"
#include "platform/stream/componentwriter.h"
#include "platform/stream/objecttext.h"
#include "platform/testkit/temproots.h"
#include "platform/ui/form.h"
#include "platform/ui/formdesigner.h"
#include "reportengine/repCalc.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repDBDS.h"
#include "reportengine/repDevice.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repMemo.h"
#include "reportengine/repPage.h"
#include "reportengine/repTextFileDevice.h"
#include "reportengine/repTmEDlg.h"
#include "reportengine/repTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// A report of several kinds of component over two pages: a title, a page header with "Page x
// of y", a memo that runs over the pages, a group with a total that restarts at its breaks, a
// footer with a box and a rule.
struct Sample : Layout {
    // Bounds and heights here are in thousandths of a millimetre, so 190000 is 190 mm. Components
    // other than the shared label text get names, because the tests look them up by name and
    // structureOf compares them after a load.
    Sample()
    {
        auto *title = band<TRepTitleBand>();
        title->SetmmHeight(20000);
        component<TRepLabel>(title, "Naslov")->SetCaption("Pregled osiguranika");
        auto *header = band<TRepHeaderBand>();
        header->SetmmHeight(8000);
        auto *pageNo = component<TRepCalc>(header, "BrojStranice");
        pageNo->SetCalcType(ctPageSetDesc);
        pageNo->SetBounds(120000, 0, 60000, 5000);
        auto *detail = band<TRepDetailBand>();
        detail->SetmmHeight(10000);
        auto *memo = component<TRepMemo>(detail, "Tekst");
        memo->SetStretch(true);
        memo->SetBounds(5000, 0, 150000, 10000);
        // The memo stretches, so 150 lines overflow one page and force the page break that the
        // round trip test insists on with at least two pages. The text also holds a letter outside
        // ASCII, which has to survive both the binary and the text form.
        for (int i = 1; i <= 150; ++i)
            memo->Lines()->Add("Red " + IntToStr(i) + ": Šifra, naziv i opis");
        TRepGroup *grupa = group(String());
        grupa->SetName("Grupa");
        // The reset group is a reference from one component to another, not a plain value. A
        // layout can only store it by name, so loading has to find the group again, and the round
        // trip test checks that it does.
        total = component<TRepDBCalc>(grupa->FooterBand(), "Ukupno");
        total->SetResetGroup(grupa);
        auto *footer = band<TRepFooterBand>();
        footer->SetmmHeight(12000);
        component<TRepShape>(footer, "Okvir")->SetBounds(0, 0, 190000, 10000);
        component<TRepLine>(footer, "Linija")->SetBounds(0, 5000, 190000, 1000);
    }
    TRepDBCalc *total;
};

// The pages the report prints, every command of each.
std::vector<std::vector<std::string>> printed(TRepReport *report)
{
    // The log is attached to the report's publisher as an output device and collects what Produce
    // sends. Asking for all pages matters, since the comparison is made page by page over the
    // whole report.
    CommandLog log(nullptr);
    log.SetPublisher(report->Publisher());
    log.SetPageSetting(psAllPages);
    report->Produce();
    // The publisher belongs to the report and outlives this call, while the log is a local. It is
    // detached here, before the log is destroyed on return.
    log.SetPublisher(nullptr);
    return log.pages;
}

// The layout as the classes of the bands with the names of their components, in band order.
String structureOf(TRepCustomReport *report)
{
    // A detail band with one label Oznaka and no groups gives "TRepDetailBand(Oznaka ) 0": each
    // name is followed by a space, and the group count stands last. Positions, captions and
    // components outside a band do not show, so equal strings mean equal structure and not equal
    // content.
    String text;
    for (int b = 0; b < report->BandCount(); ++b) {
        TRepBand *band = report->GetBandByIndex(b);
        text += band->ClassName() + "(";
        for (int c = 0; c < band->ComponentCount(); ++c)
            text += band->GetComponent(c)->Name() + " ";
        text += ") ";
    }
    return text + IntToStr(report->GroupCount());
}

// Opened in binary mode so that the line ends and zero bytes of a template come through unchanged.
// A file that cannot be opened yields an empty string rather than an error, so a caller that needs
// the file must check the size or content.
std::string fileBytes(const String &file)
{
    std::ifstream in(file.toUtf8(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The four bytes of the value as they lie in memory, in the byte order of the machine. It builds
// the start of a file whose first four bytes tell where the template stream begins.
std::string int32(std::int32_t value) { return std::string(reinterpret_cast<const char *>(&value), 4); }

// The error dialog as the program registers it, answering from a queue and noting what it asked.
class AnsweringErrorDialog : public TRepTemplateErrorDialog {
public:
    // The answer is given as soon as the dialog is activated, so a load under test does not wait
    // for a person. With the queue empty the answer is Cancel, which makes an unexpected question
    // stop the load instead of passing unnoticed.
    explicit AnsweringErrorDialog(TComponent *owner) : TRepTemplateErrorDialog(owner)
    {
        OnActivation = [this](TObject *) {
            questions.push_back(GetErrorMessage());
            SetModalResult(answers.empty() ? mrCancel : answers.front());
            if (!answers.empty())
                answers.pop_front();
        };
    }
    // Static because the loading code creates the dialog itself through the form registration, so
    // a test has no instance to hand answers to or to read questions from. The state is shared by
    // all instances and is reset by AnsweredErrors.
    static inline std::deque<TModalResult> answers;
    static inline std::vector<String> questions;
};

// Puts the answering dialog in place for one scope. Two of these alive at once would share the
// same queue and question list, and the first to end would put the standard dialog back for both.
struct AnsweredErrors {
    explicit AnsweredErrors(std::deque<TModalResult> answers)
    {
        // Both statics are set before the dialog is registered, so answers left over or questions
        // noted in an earlier scope cannot leak into this one.
        AnsweringErrorDialog::answers = std::move(answers);
        AnsweringErrorDialog::questions.clear();
        RegisterForm<TRepCustomTemplateErrorDialog, AnsweringErrorDialog>();
    }
    // Registers the standard dialog again under the custom dialog's class. Without this, later
    // tests would go on getting automatic answers.
    ~AnsweredErrors() { RegisterForm<TRepCustomTemplateErrorDialog, TRepTemplateErrorDialog>(); }
    const std::vector<String> &questions() const { return AnsweringErrorDialog::questions; }
};

class Template : public ::testing::Test {
protected:
    void SetUp() override { ForceDirectories(folder); }
    String file(const char *name) const { return folder + name; }

    // Declared before folder on purpose: members are initialised in order of declaration, so the
    // roots are in place when folder's initialiser asks for the temporary path, and they are
    // released only after folder is gone.
    testkit::TempRoots roots;
    // Ends with a slash, so file() can simply append a name. The directory itself is made in
    // SetUp, since saving a template expects its folder to exist.
    String folder = IncludeTrailingBackslash(GetTempPath()) + "predlosci/";
};

// Runs each form with and without an offset, four round trips in all. The first report is printed
// before it is saved, the second after it has loaded the file, and the two sets of drawing
// commands must match one by one.
TEST_F(Template, ASavedReportLoadsBackAndPrintsTheSamePagesInEitherForm)
{
    for (const TRepFormatType format : {ftBinary, ftASCII}) {
        for (const int offset : {0, 32}) {
            SCOPED_TRACE(std::to_string(int(format)) + " " + std::to_string(offset));
            Sample original;
            const auto pages = printed(original.report);
            ASSERT_GE(pages.size(), 2u);
            const String name = file("izvjestaj.rtm");
            TRepReportTemplate *saved = original.report->Template();
            saved->SetFileName(name);
            saved->Format = format;
            saved->Offset = offset;
            saved->SaveToFile();
            const std::string bytes = fileBytes(name);
            ASSERT_GT(bytes.size(), size_t(offset));
            // The stream's own opening bytes must stand exactly at the offset: the word object for
            // the text form, the signature TPF0 for the binary one. With offset 32 that leaves 32
            // bytes in front for a header.
            EXPECT_EQ(bytes.substr(size_t(offset), format == ftASCII ? 6 : 4), format == ftASCII ? "object" : "TPF0");

            // Into a report with another layout on another form.
            Layout other;
            // This band is not in the saved layout, so it must be gone after the load. If loading
            // merged instead of replacing, structureOf would show it.
            other.band<TRepSummaryBand>();
            TRepReportTemplate *loaded = other.report->Template();
            loaded->SetFileName(name);
            // Set to the wrong form deliberately. The load has to recognise the form from the
            // bytes it finds and correct the property, which the check on Format after the load
            // confirms.
            loaded->Format = format == ftASCII ? ftBinary : ftASCII;
            loaded->Offset = offset;
            loaded->LoadFromFile();
            EXPECT_EQ(loaded->Format, format);
            EXPECT_EQ(loaded->Offset, offset);
            EXPECT_EQ(other.report->Name(), "repReport1");
            EXPECT_EQ(structureOf(other.report), structureOf(original.report));
            // The total still restarts with its group.
            auto *total = dynamic_cast<TRepDBCalc *>(other.form.FindComponent("Ukupno"));
            ASSERT_NE(total, nullptr);
            // Comparing with the loading report's own group shows that the reference was resolved
            // inside the new form and does not lead back to the report that saved it.
            EXPECT_EQ(total->ResetGroup(), other.report->GetGroup(0));
            const auto again = printed(other.report);
            EXPECT_EQ(again.size(), pages.size());
            // The page and command counts are checked without stopping the test, so the loops run
            // only to the smaller count. This reports a difference in length and still compares
            // what both sides have, without reading past either end.
            for (size_t p = 0; p < std::min(again.size(), pages.size()); ++p) {
                EXPECT_EQ(again[p].size(), pages[p].size()) << "page " << p;
                for (size_t c = 0; c < std::min(again[p].size(), pages[p].size()); ++c)
                    EXPECT_EQ(again[p][c], pages[p][c]) << "page " << p << " command " << c;
            }
        }
    }
}

// Each case puts the same valid stream at another place in the file. The load tries the offset it
// was given and otherwise looks at the start and where the first four bytes point, and it writes
// the place it found back to Offset.
TEST_F(Template, TheStreamIsFoundAtTheOffsetAtTheStartOrWhereTheFirstFourBytesPoint)
{
    Sample original;
    const String name = file("izvjestaj.rtm");
    original.report->Template()->SetFileName(name);
    original.report->Template()->SaveToFile();
    const std::string stream = fileBytes(name);
    // In the second case offset 7 lands inside the stream, so the start at 0 is taken. In the
    // third, the number 20 and 16 zero bytes make a header of exactly 20 bytes, so the stream
    // begins where that number points.
    const struct {
        const char *what;
        std::string bytes;
        int expectedOffset;  // the one given first, then the one found
        int foundOffset;
    } cases[] = {
        {"at the offset", std::string(10, 'x') + stream, 10, 10},
        {"at the start", stream, 7, 0},
        {"where the header points", int32(20) + std::string(16, '\0') + stream, 0, 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceFileContents(name, c.bytes);
        Layout other;
        other.report->Template()->SetFileName(name);
        other.report->Template()->Offset = c.expectedOffset;
        other.report->Template()->LoadFromFile();
        EXPECT_EQ(other.report->Template()->Offset, c.foundOffset);
        EXPECT_EQ(structureOf(other.report), structureOf(original.report));
    }

    // Nowhere: the report keeps what it had.
    ReplaceFileContents(name, int32(99) + "not a template at all");
    Layout other;
    auto *summary = other.band<TRepSummaryBand>();
    other.report->Template()->SetFileName(name);
    try {
        other.report->Template()->LoadFromFile();
        ADD_FAILURE() << "loaded";
    } catch (const EInvalidTemplateError &error) {
        EXPECT_EQ(error.Message, "Invalid Template Format");
    }
    EXPECT_EQ(other.report->BandCount(), 1);
    // The same pointer, not just a band of the same class: the refusal must come without the old
    // band having been deleted and built again.
    EXPECT_EQ(other.report->GetBandByIndex(0), summary);
}

// Works on the text alone, without loading it into the report. ConvertLegacy rewrites the given
// stream in place, so the result is read from that stream's memory and its new size.
TEST_F(Template, AnOldTextLayoutHasItsWholeNumbersFixedBeforeItIsRead)
{
    const std::string text = "object repReport1: TRepReport\r\n"
                             "  ColumnWidth = 100\r\n"
                             "  PaperHeight = 297\r\n"
                             "  PaperWidth = 210\r\n"
                             "  RowSpacing = 5\r\n"
                             "  Version = '%s'\r\n"
                             "  object Oznaka: TRepLabel\r\n"
                             "    Left = 12\r\n"
                             "  end\r\n"
                             "end\r\n";
    // For version 2.0 the whole number 12 becomes 12.0, for 3.0 it stays. The carriage return in
    // the second pattern ends the number, so a converted 12.0 would not match it.
    const struct {
        const char *version;
        const char *left;
    } cases[] = {{"2.0", "Left = 12.0"}, {"3.0", "Left = 12\r"}};
    for (const auto &c : cases) {
        std::string versioned = text;
        // Puts the version in place of the two characters of the marker. The rest of the text is
        // the same for both cases, so only the version decides whether the number is changed.
        versioned.replace(versioned.find("%s"), 2, c.version);
        TMemoryStream stream;
        stream.WriteBuffer(versioned.data(), Int64(versioned.size()));
        Layout layout;
        layout.report->Template()->ConvertLegacy(&stream);
        const std::string converted(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
        EXPECT_NE(converted.find(c.left), std::string::npos) << c.version << ": " << converted;
    }
}

TEST_F(Template, ErrorsInTheStreamAreIgnoredOrStopTheLoadAsTheUserAnswers)
{
    // Three properties the report's components do not know.
    const String name = file("stari.rtm");
    // The unknown properties come in the order Boja on the band, then Boja and Sjena on the label.
    // Caption follows them and is known, which shows whether reading picks up again at the right
    // place after a skipped value.
    const std::string text = "object repReport1: TRepReport\r\n"
                             "  object Detalji: TRepDetailBand\r\n"
                             "    Boja = 1\r\n"
                             "    object Oznaka: TRepLabel\r\n"
                             "      Boja = 2\r\n"
                             "      Sjena = True\r\n"
                             "      Caption = 'Ime'\r\n"
                             "    end\r\n"
                             "  end\r\n"
                             "end\r\n";
    ReplaceFileContents(name, text);
    {
        // Ignore, then Ignore All: the third is not asked.
        const AnsweredErrors errors({mrIgnore, mrAll});
        Layout layout;
        layout.report->Template()->SetFileName(name);
        layout.report->Template()->LoadFromFile();
        ASSERT_EQ(errors.questions().size(), 2u);
        EXPECT_NE(Pos("Boja", errors.questions()[0]), 0);
        EXPECT_NE(Pos("\r\nIgnore the error and continue?", errors.questions()[0]), 0);
        auto *label = dynamic_cast<TRepLabel *>(layout.form.FindComponent("Oznaka"));
        ASSERT_NE(label, nullptr);
        // Skipping a property must also consume its value. If it did not, the reader would lose
        // its place and the caption after the skipped lines would be wrong or missing.
        EXPECT_EQ(label->Caption(), "Ime");
        EXPECT_EQ(structureOf(layout.report), "TRepDetailBand(Oznaka ) 0");
    }
    {
        // Cancel: the report keeps its bands and components.
        const AnsweredErrors errors({mrCancel});
        // Starts from a full report rather than an empty one, so that there is a layout to lose.
        // By the time Cancel stops the load, the band Detalji and the label Oznaka are already
        // being read, and neither may remain.
        Sample layout;
        const String before = structureOf(layout.report);
        TRepBand *firstBand = layout.report->GetBandByIndex(0);
        layout.report->Template()->SetFileName(name);
        EXPECT_THROW(layout.report->Template()->LoadFromFile(), EReadError);
        EXPECT_EQ(errors.questions().size(), 1u);
        EXPECT_EQ(structureOf(layout.report), before);
        EXPECT_EQ(layout.report->GetBandByIndex(0), firstBand);
        EXPECT_EQ(layout.form.FindComponent("Oznaka"), nullptr);
        // The loading state has to be cleared on the way out through the exception too. Left set,
        // it would make the report look as if it were still loading.
        EXPECT_FALSE(layout.report->States() & rsTemplateLoading);
    }
}

TEST_F(Template, ALayoutThatFailsOnceReadLeavesNoneOfItsComponentsBehind)
{
    // An old layout whose region is too high to convert to millimetres fails after it was read;
    // its other region lies outside any band, where deleting the report read does not reach it.
    // Its label takes the name of the report's title label, free while the layout is read.
    const String name = file("preveliki.rtm");
    ReplaceFileContents(name, "object repReport1: TRepReport\r\n"
                              "  Version = '2.0'\r\n"
                              "  object Detalji: TRepDetailBand\r\n"
                              "    object Naslov: TRepLabel\r\n"
                              "    end\r\n"
                              "    object Visoka: TRepRegion\r\n"
                              "      mmHeight = 100000000\r\n"
                              "    end\r\n"
                              "  end\r\n"
                              "  object Izvan: TRepRegion\r\n"
                              "  end\r\n"
                              "end\r\n");
    Sample layout;
    const String before = structureOf(layout.report);
    // Counted on the form because structureOf sees only what lies in bands. A leftover region
    // outside any band would pass that comparison but raise this count.
    const int components = layout.form.ComponentCount();
    layout.report->Template()->SetFileName(name);
    EXPECT_THROW(layout.report->Template()->LoadFromFile(), EInvalidOp);
    // The comparison includes component names, so it also proves that the title label is called
    // Naslov again although the failed layout had a label of that name.
    EXPECT_EQ(structureOf(layout.report), before);
    EXPECT_EQ(layout.form.ComponentCount(), components);
    EXPECT_EQ(layout.form.FindComponent("Izvan"), nullptr);
}

// Both refusals are checked by their exact message, since that text is what the user gets to see.
// The second part also checks that a refused save touches neither the file nor the modified mark.
TEST_F(Template, FilesThatAreMissingOrReadOnlyAreRefused)
{
    Sample layout;
    TRepReportTemplate *templ = layout.report->Template();
    templ->SetFileName(file("nema.rtm"));
    try {
        templ->LoadFromFile();
        ADD_FAILURE() << "loaded";
    } catch (const ETemplateLoadError &error) {
        EXPECT_EQ(error.Message, "File not found: " + file("nema.rtm"));
    }

    const String name = file("zakljucan.rtm");
    ReplaceFileContents(name, "staro");
    ASSERT_EQ(chmod(name.toUtf8().c_str(), 0444), 0);
    templ->SetFileName(name);
    // Set before the attempt so that the check after it means something: a save that cleared the
    // mark too early would leave the report looking saved when the file still holds the old text.
    layout.report->SetModified(true);
    try {
        templ->SaveToFile();
        ADD_FAILURE() << "saved";
    } catch (const ETemplateSaveError &error) {
        EXPECT_EQ(error.Message, "File is read-only.");
    }
    EXPECT_EQ(fileBytes(name), "staro");
    // Not saved, the report still has changes to save.
    EXPECT_TRUE(layout.report->Modified());
    EXPECT_FALSE(layout.report->States() & rsTemplateSaving);
}

// A table of templates in memory: a name and a blob per record.
struct TemplateTable {
    // Wires data set, source and pipeline in the order in which they are declared. Destruction
    // runs the other way, so the pipeline goes before the source it reads from and the source
    // before its data set. OPIS is a plain text field, there to be refused as a place for a
    // template.
    TemplateTable()
    {
        data.FieldDefs().Add("NAZIV", ftString, 30);
        data.FieldDefs().Add("PREDLOZAK", ftBlob, 0);
        data.FieldDefs().Add("OPIS", ftString, 30);
        data.Open();
        source.SetDataSet(&data);
        pipeline.SetDataSource(&source);
    }
    // Points a template at this table. The name set last is the value looked up in NAZIV to find
    // the record, not the name of a component. Passing another field lets a test aim at one that
    // cannot hold a template.
    void settle(TRepReportTemplate *templ, const String &field = "PREDLOZAK")
    {
        templ->SaveTo = stDatabase;
        templ->DatabaseSettings()->SetDataPipeline(&pipeline);
        templ->DatabaseSettings()->NameField = "NAZIV";
        templ->DatabaseSettings()->TemplateField = field;
        templ->DatabaseSettings()->SetName("Obrazac");
    }
    TMemDataSet data;
    TDataSource source;
    TRepDSPipeline pipeline{nullptr};
};

// The record is found by its name field: the first save finds none and inserts it, the second
// finds it and overwrites the blob. The count of one after both saves shows that no second record
// was added.
TEST_F(Template, SavingToATableInsertsTheRecordOnceAndEditsItAfter)
{
    TemplateTable table;
    Sample layout;
    TRepReportTemplate *templ = layout.report->Template();
    table.settle(templ);
    templ->SaveToSaveTo();
    ASSERT_EQ(table.data.RecordCount(), 1);
    EXPECT_EQ(table.data.FieldByName("NAZIV")->AsString(), "Obrazac");
    const String first = table.data.FieldByName("PREDLOZAK")->AsString();
    EXPECT_EQ(Copy(first, 1, 4), "TPF0");

    // A change of form between the saves makes the overwrite visible, because the blob must now
    // begin with object instead of TPF0.
    templ->Format = ftASCII;
    templ->SaveToDatabase();
    ASSERT_EQ(table.data.RecordCount(), 1);
    EXPECT_EQ(Copy(table.data.FieldByName("PREDLOZAK")->AsString(), 1, 6), "object");

    // Loaded by name, whatever its case.
    Layout other;
    table.settle(other.report->Template());
    other.report->Template()->DatabaseSettings()->SetName("OBRAZAC");
    other.report->Template()->LoadFromSaveTo();
    EXPECT_EQ(structureOf(other.report), structureOf(layout.report));
    // This template was never told the form. Like a load from a file, a load from a field
    // recognises it from the content and sets the property.
    EXPECT_EQ(other.report->Template()->Format, ftASCII);

    // Without a pipeline the settings are incomplete: saving does nothing, loading finds nothing.
    Layout unsettled;
    // Only the kind of storage is chosen here, with no pipeline, fields or name. The error message
    // therefore ends after the colon, where the record's name would stand.
    unsettled.report->Template()->SaveTo = stDatabase;
    unsettled.report->Template()->SaveToSaveTo();
    EXPECT_EQ(table.data.RecordCount(), 1);
    try {
        unsettled.report->Template()->LoadFromSaveTo();
        ADD_FAILURE() << "loaded";
    } catch (const ETemplateLoadError &error) {
        EXPECT_EQ(error.Message, "Record not found: ");
    }
}

TEST_F(Template, AFieldThatHoldsNoBlobIsRefused)
{
    TemplateTable table;
    Sample layout;
    TRepReportTemplate *templ = layout.report->Template();
    table.settle(templ, "OPIS");
    try {
        templ->SaveToDatabase();
        ADD_FAILURE() << "saved";
    } catch (const ETemplateSaveError &error) {
        EXPECT_EQ(error.Message, "Cannot store a template to a field this type.");
    }
    // The refusal must leave no half-made record behind, so the table is still empty after the
    // failed save.
    EXPECT_EQ(table.data.RecordCount(), 0);

    // A record with the right name is needed here. Without it the load would stop at the missing
    // record and never reach the check on the field's type.
    table.data.AppendRecord({Variant("Obrazac"), Variant(), Variant("opis")});
    const String before = structureOf(layout.report);
    try {
        templ->LoadFromDatabase();
        ADD_FAILURE() << "loaded";
    } catch (const ETemplateLoadError &error) {
        EXPECT_EQ(error.Message, "Field is not a blob field: OPIS");
    }
    EXPECT_EQ(structureOf(layout.report), before);
}

// Goes through the form's own stream instead of calling a load: reading the report back is what
// must trigger loading its layout from the file. The stream is read twice, once with the template
// file present and once after it was deleted.
TEST_F(Template, AReportWhoseLayoutLivesInItsTemplateLoadsItWhenItIsRead)
{
    // Saved by a report that keeps its layout in its template: the layout goes there.
    Sample original;
    const String name = file("obrazac.rtm");
    original.report->SaveAsTemplate = true;
    original.report->Template()->SetFileName(name);
    original.report->Template()->SaveToFile();

    // The form keeps the report and where its layout lies, not the layout.
    Layout stored;
    // A marker that must not come back. If the form stream held the layout itself, this lone title
    // band would show up once the template file is gone; instead the three default bands are
    // expected.
    stored.band<TRepTitleBand>();
    stored.report->SaveAsTemplate = true;
    stored.report->Template()->SetFileName(name);
    TMemoryStream form;
    form.WriteBuffer(FilerSignature, 4);
    TComponentWriter(&form).WriteComponent(stored.report, &stored.form);
    // Writes one zero byte, the terminator of the empty literal. ReadComponents reads components
    // until it meets this end mark, and WriteComponent writes only the component, so the mark has
    // to be added by hand.
    form.WriteBuffer("", 1);
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "template kept" : "template gone");
        if (!kept)
            DeleteFile(name);
        TComponent opened(nullptr);
        // Rewound for each pass, since the reading of the pass before left the stream at its end.
        form.SetPosition(0);
        TComponentReader(&form).ReadComponents(&opened, nullptr, {});
        auto *report = dynamic_cast<TRepReport *>(opened.FindComponent("repReport1"));
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->SaveAsTemplate);
        // Without its template the report opens with the bands every new report has.
        EXPECT_EQ(structureOf(report),
                  kept ? structureOf(original.report) : "TRepHeaderBand() TRepDetailBand() TRepFooterBand() 0");
        EXPECT_FALSE(report->States() & rsTemplateLoading);
    }
}

// The file holds only the pipeline's name. Both forms own a pipeline of that same name, so
// comparing pointers after the load shows that the report, the group and the data text each found
// the one on their own form.
TEST_F(Template, ReferencesToPipelinesFindThePipelinesOfTheFormThatLoadsTheLayout)
{
    struct Data {
        explicit Data(TComponent *form) : pipeline(new TRepDSPipeline(form))
        {
            pipeline->SetName("plOsiguranici");
            pipeline->SetDataSource(&source);
        }
        TDataSource source;
        TRepDSPipeline *pipeline;
    };
    Layout saved;
    Data savedData(&saved.form);
    saved.report->SetDataPipeline(savedData.pipeline);
    TRepGroup *grupa = saved.group("PREZIME");
    grupa->SetName("Grupa");
    grupa->SetDataPipeline(savedData.pipeline);
    auto *ime = saved.component<TRepDBText>(saved.band<TRepDetailBand>(), "Ime");
    ime->SetDataField("IME");
    ime->SetDataPipeline(savedData.pipeline);
    // Whoever listens to the report's sub-reports loading theirs is still told after a load.
    int told = 0;
    // Adds one only when the sender is this report. The total of 1 after the load comes from the
    // explicit notification below, so the hook survived the load and the load itself did not count
    // as a call from this report.
    saved.report->TemplateLoadHook = [&](TObject *Sender, TRepCustomReport *) { told += Sender == saved.report; };
    const String name = file("podaci.rtm");
    saved.report->Template()->SetFileName(name);
    saved.report->Template()->Format = ftASCII;
    saved.report->Template()->SaveToFile();
    EXPECT_NE(fileBytes(name).find("DataPipeline = plOsiguranici"), std::string::npos);
    saved.report->Template()->LoadFromFile();
    saved.report->NotifyTemplateLoad(saved.report);
    EXPECT_EQ(told, 1);

    Layout loaded;
    Data loadedData(&loaded.form);
    loaded.report->Template()->SetFileName(name);
    loaded.report->Template()->LoadFromFile();
    EXPECT_EQ(loaded.report->DataPipeline(), loadedData.pipeline);
    ASSERT_EQ(loaded.report->GroupCount(), 1);
    EXPECT_EQ(loaded.report->GetGroup(0)->DataPipeline(), loadedData.pipeline);
    auto *loadedIme = dynamic_cast<TRepDBText *>(loaded.form.FindComponent("Ime"));
    ASSERT_NE(loadedIme, nullptr);
    EXPECT_EQ(loadedIme->DataPipeline(), loadedData.pipeline);
}

// A form that handles its report's events with methods it publishes, as a layout names them.
class HandlingForm : public TForm {
public:
    using TForm::TForm;
    void DetaljiBeforePrint(TObject *) { ++prints; }
    void KrajStranice(TObject *) { ++pages; }
    int prints = 0;
    int pages = 0;
};

// The designer of that form, which has a handler the form does not publish yet.
class HandlerDesigner : public TFormDesigner {
public:
    using Handler = rtti::Method<void(TObject *)>::Stored;
    // The designer offers a single handler, matched without regard to case. The published form
    // methods are not known here, so the form itself has to supply those.
    bool MethodExists(const String &Name) override { return SameText(Name, "NoviAfterPrint"); }
    std::vector<String> GetMethods(const std::type_info &MethodType) override
    {
        if (MethodType == typeid(Handler))
            return {"NoviAfterPrint"};
        return {};
    }
    // Ignores the name and gives the one handler there is. The handler captures this designer, so
    // a band that took it must not fire the event after the designer is destroyed.
    std::any MethodAddress(const String &, const std::type_info &) override
    {
        return Handler([this](TObject *, TObject *) { ++calls; });
    }
    int calls = 0;
};

TEST_F(Template, EventsALayoutNamesTakeTheHandlersOfTheFormOrOfItsDesigner)
{
    testkit::uiApplication();
    // Publishing ties the name used in a layout to the method. It must happen before the load,
    // because names are turned into handlers while the layout is read.
    PublishMethod<HandlingForm>("DetaljiBeforePrint", &HandlingForm::DetaljiBeforePrint);
    PublishMethod<HandlingForm>("KrajStranice", &HandlingForm::KrajStranice);
    const String name = file("dogadjaji.rtm");
    ReplaceFileContents(name, "object repReport1: TRepReport\r\n"
                              "  OnEndPage = KrajStranice\r\n"
                              "  object Detalji: TRepDetailBand\r\n"
                              "    AfterPrint = NoviAfterPrint\r\n"
                              "    BeforePrint = DetaljiBeforePrint\r\n"
                              "  end\r\n"
                              "end\r\n");
    const std::unique_ptr<HandlingForm> form(Construct<HandlingForm>(nullptr));
    auto *report = new TRepReport(form.get());
    report->SetName("repReport1");
    report->Template()->SetFileName(name);
    // Looks the band up again at each use. The second load replaces the components of the first,
    // so a pointer kept from before it would no longer be valid.
    const auto detalji = [&] {
        auto *band = dynamic_cast<TRepBand *>(form->FindComponent("Detalji"));
        EXPECT_NE(band, nullptr);
        return band;
    };
    {
        // A handler the form does not have is put to the user.
        const AnsweredErrors errors({mrIgnore});
        report->Template()->LoadFromFile();
        ASSERT_EQ(errors.questions().size(), 1u);
        EXPECT_NE(Pos("NoviAfterPrint", errors.questions()[0]), 0);
    }
    ASSERT_TRUE(detalji() && report->OnEndPage);
    detalji()->FireBeforePrint();
    report->OnEndPage(report);
    EXPECT_EQ(form->prints, 1);
    EXPECT_EQ(form->pages, 1);
    // Ignoring the unknown handler leaves the event empty, while the band and its other event are
    // loaded as usual.
    EXPECT_FALSE(detalji()->AfterPrint);

    // While the form is designed, its designer gives the handler it has.
    HandlerDesigner designer;
    // The same file is loaded again, now with a designer and in design mode. Both are set before
    // the load, and the answer queue below is empty, so any question would cancel the load and
    // fail the test.
    form->Designer = &designer;
    form->SetDesigning(true);
    {
        const AnsweredErrors errors({});
        report->Template()->LoadFromFile();
        EXPECT_TRUE(errors.questions().empty());
    }
    form->SetDesigning(false);
    // The designer is a local and is destroyed before the form, so the form must let go of it
    // first.
    form->Designer = nullptr;
    ASSERT_TRUE(detalji());
    detalji()->FireAfterPrint();
    detalji()->FireBeforePrint();
    EXPECT_EQ(designer.calls, 1);
    // One call came from the band of the first load and one from the band of the second, which
    // shows that the form's own handler was found in design mode as well.
    EXPECT_EQ(form->prints, 2);
}

// The layout and the file name go, but Offset stays at 8: it tells how a template is laid out in a
// file, not where this one was kept. The last check looks at the form, since the components must
// be deleted and not just taken out of the bands.
TEST_F(Template, ANewTemplateEmptiesTheLayoutAndForgetsWhereItWasKept)
{
    Sample layout;
    TRepReportTemplate *templ = layout.report->Template();
    templ->SetFileName(file("izvjestaj.rtm"));
    templ->Offset = 8;
    templ->NewTemplate();
    EXPECT_EQ(layout.report->BandCount(), 0);
    EXPECT_EQ(layout.report->GroupCount(), 0);
    EXPECT_EQ(templ->FileName(), "");
    EXPECT_EQ(templ->Offset, 8);
    EXPECT_EQ(layout.form.FindComponent("Naslov"), nullptr);
}

// --- what layouts of older and current versions store -------------------------------------------

// The form a stored layout is read into: its published methods handle the events the layout
// names, and it has the pipeline the layout refers to.
class LayoutForm : public TComponent {
public:
    using TComponent::TComponent;
    void Dogadjaj(TObject *) { ++events; }
    void DetaljiPrint(TObject *) { ++detailPrints; }
    void Stranice(TObject *, TRepPageSettingType, int, TStrings *) {}
    void Naredba(TObject *, TRepDrawCommand *) {}
    // The two text handlers add different words, so the resulting string tells which of them the
    // event was given after a conversion.
    void SnimiTekst(TObject *, String &Text) { Text += " snimi"; }
    void DrugiTekst(TObject *, String &Text) { Text += " drugi"; }
    int events = 0;
    int detailPrints = 0;
};

struct StoredLayout {
    // The methods are published and the pipeline is named before the load, because the layout
    // refers to both by name. The file is read in the constructor, so an error in the load
    // surfaces where the object is created.
    explicit StoredLayout(const String &file)
    {
        PublishMethod<LayoutForm>("Dogadjaj", &LayoutForm::Dogadjaj);
        PublishMethod<LayoutForm>("DetaljiPrint", &LayoutForm::DetaljiPrint);
        PublishMethod<LayoutForm>("Stranice", &LayoutForm::Stranice);
        PublishMethod<LayoutForm>("Naredba", &LayoutForm::Naredba);
        PublishMethod<LayoutForm>("SnimiTekst", &LayoutForm::SnimiTekst);
        PublishMethod<LayoutForm>("DrugiTekst", &LayoutForm::DrugiTekst);
        pipeline->SetName("plOsiguranici");
        pipeline->SetDataSource(&source);
        report->SetName("repReport1");
        report->Template()->SetFileName(file);
        report->Template()->LoadFromFile();
    }
    // Marks the test as failed and returns null when the component is missing or of another class,
    // but does not stop the test. Callers must check the pointer before using it.
    template <typename T>
    T *find(const char *name)
    {
        auto *found = dynamic_cast<T *>(form.FindComponent(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TApplication *application = testkit::uiApplication();
    // Declared before the form, which owns the pipeline and the report. Destruction runs in
    // reverse, so the form and its components go first, while the source they use still exists.
    TDataSource source;
    LayoutForm form{nullptr};
    TRepDSPipeline *pipeline = new TRepDSPipeline(&form);
    TRepReport *report = new TRepReport(&form);
};

// Every property a layout of the given version stores, old and current, with events for the
// form's handlers; the old ones are read and converted or dropped, never written.
std::string layoutOfVersion(const std::string &version)
{
    // Names stand in alphabetical order, so Version follows Orientation and RowSpacing, whose
    // treatment depends on it. KrajReda and PocetakReda are not methods of the form, yet no
    // question is expected: those events are dropped without looking for a handler. BreakType
    // appears once by name and once as the number 1, and both must read as the same value.
    return "object repReport1: TRepReport\r\n"
           "  AfterPrint = Dogadjaj\r\n"
           "  AllowPrintCancel = True\r\n"
           "  AllowPrintToArchive = True\r\n"
           "  AllowPrintToFile = True\r\n"
           "  ArchiveFileName = 'arhiva.raf'\r\n"
           "  BeforePrint = Dogadjaj\r\n"
           "  CachePages = True\r\n"
           "  DataSource = dsOsiguranici\r\n"
           "  Device = dvFile\r\n"
           "  Language = lgGerman\r\n"
           "  ModalCancelDialog = False\r\n"
           "  ModalPreview = False\r\n"
           "  NoDataPages = 3\r\n"
           "  OnCancel = Dogadjaj\r\n"
           "  OnCancelDialogClose = Dogadjaj\r\n"
           "  OnCancelDialogCreate = Dogadjaj\r\n"
           "  OnPageRequest = Stranice\r\n"
           "  OnPreviewFormClose = Dogadjaj\r\n"
           "  OnPreviewFormCreate = Dogadjaj\r\n"
           "  OnPrintDialogClose = Dogadjaj\r\n"
           "  OnPrintDialogCreate = Dogadjaj\r\n"
           "  OnPrintingComplete = Dogadjaj\r\n"
           "  OnSaveText = DrugiTekst\r\n"
           "  Orientation = poLandscape\r\n"
           "  PreviewPages = 2\r\n"
           "  RowSpacing = 1.5\r\n"
           "  SavePrinterSetup = True\r\n"
           "  ShowCancelDialog = False\r\n"
           "  ShowPrintDialog = False\r\n"
           "  SuppressFormFeed = True\r\n"
           "  TextFileName = 'izvoz.txt'\r\n"
           "  TextFileType = ftTab\r\n"
           "  Units = utMillimeters\r\n"
           "  Version = '" +
           version +
           "'\r\n"
           "  Viewer = Pregled\r\n"
           "  object Detalji: TRepDetailBand\r\n"
           "    DataPipeline = plOsiguranici\r\n"
           "    DataSource = dsOsiguranici\r\n"
           "    Left = 0\r\n"
           "    NoRecordsAction = naSkip\r\n"
           "    OnPrint = DetaljiPrint\r\n"
           "    OnSaveLineEnd = KrajReda\r\n"
           "    OnSaveLineStart = PocetakReda\r\n"
           "    Save = True\r\n"
           "    SkipWhenNoRecords = True\r\n"
           "    Top = 12\r\n"
           "    object Ime: TRepLabel\r\n"
           "      BandType = 4\r\n"
           "      Caption = 'Ime'\r\n"
           "      OnDrawCommandClick = Naredba\r\n"
           "      OnDrawCommandCreate = Naredba\r\n"
           "      OnPrint = Dogadjaj\r\n"
           "      OnSave = SnimiTekst\r\n"
           "      Save = True\r\n"
           "      SaveOrder = 1\r\n"
           "    end\r\n"
           "    object Prezime: TRepDBText\r\n"
           "      DataField = 'IME_PREZIME'\r\n"
           "      DataSource = dsOsiguranici\r\n"
           "      ReportField = 'PREZIME'\r\n"
           "      Save = True\r\n"
           "      SaveOrder = 0\r\n"
           "    end\r\n"
           "    object Tekst: TRepMemo\r\n"
           "      OnDrawCommandClick = Naredba\r\n"
           "      OnDrawCommandCreate = Naredba\r\n"
           "      Position = 3\r\n"
           "      Stretch = True\r\n"
           "    end\r\n"
           "    object Ispod: TRepMemo\r\n"
           "      ShiftRelativeTo = Tekst\r\n"
           "    end\r\n"
           "  end\r\n"
           "  object Grupa: TRepGroup\r\n"
           "    AfterGroupBreak = Dogadjaj\r\n"
           "    BeforeGroupBreak = Dogadjaj\r\n"
           "    BreakName = 'Ime'\r\n"
           "    BreakType = btCustomField\r\n"
           "    OnGetBreakValue = SnimiTekst\r\n"
           "    Tag = 7\r\n"
           "    object ZaglavljeGrupe: TRepGroupHeaderBand\r\n"
           "      object UGrupi: TRepLabel\r\n"
           "        BandType = 3\r\n"
           "        Caption = 'U grupi'\r\n"
           "        GroupNo = 0\r\n"
           "      end\r\n"
           "    end\r\n"
           "    object PodnozjeGrupe: TRepGroupFooterBand\r\n"
           "    end\r\n"
           "  end\r\n"
           "  object Kanton: TRepGroup\r\n"
           "    BreakType = 1\r\n"
           "    FieldName = 'KANTON'\r\n"
           "    Left = 10\r\n"
           "    ReprintOnSubsequent = False\r\n"
           "    Top = 4\r\n"
           "  end\r\n"
           "end\r\n";
}

// What the layout read holds of the properties that are written again: first what every version
// gives alike, then, after "||", what a conversion may give.
std::string current(StoredLayout &l)
{
    // Two streams, so that values which must not depend on the version can be compared with one
    // constant, and only the converted ones need an expectation per version. Flags print as 0 or 1
    // and enumerations as their numbers.
    std::ostringstream alike, converted;
    TRepReport *r = l.report;
    alike << "archive " << r->AllowPrintToArchive() << " file " << r->AllowPrintToFile() << " "
          << r->ArchiveFileName().toUtf8() << " cache " << r->CachePages() << " device " << r->Device() << " language "
          << r->Language() << " modal " << r->ModalCancelDialog() << r->ModalPreview() << " limit " << r->PageLimit()
          << " keep setup " << r->SavePrinterSetup << " show " << r->ShowCancelDialog() << r->ShowPrintDialog()
          << " text " << r->TextFileName().toUtf8() << " " << r->TextFileType() << " units " << int(r->Units());
    converted << "landscape " << r->PrinterSetup()->Orientation();
    auto *detail = l.find<TRepDetailBand>("Detalji");
    auto *ime = l.find<TRepLabel>("Ime");
    auto *prezime = l.find<TRepDBText>("Prezime");
    auto *tekst = l.find<TRepMemo>("Tekst");
    auto *ispod = l.find<TRepMemo>("Ispod");
    auto *grupa = l.find<TRepGroup>("Grupa");
    auto *uGrupi = l.find<TRepLabel>("UGrupi");
    auto *kanton = l.find<TRepGroup>("Kanton");
    // Avoids using a null pointer below. The word cannot equal any expected text, so the
    // comparison fails as well, next to the failure find has already noted.
    if (!detail || !ime || !prezime || !tekst || !ispod || !grupa || !uGrupi || !kanton)
        return "incomplete";
    alike << " | detail " << (detail->DataPipeline() == l.pipeline) << detail->Save() << " | Ime " << ime->BandType()
          << " " << ime->SaveOrder() << " | Prezime " << prezime->SaveOrder() << " | memos " << tekst->Stretch()
          << (ispod->ShiftRelativeTo() == tekst) << " | Grupa " << grupa->BreakType() << " " << grupa->Tag
          << " | UGrupi " << uGrupi->BandType() << " " << uGrupi->GroupNo() << " | Kanton " << kanton->BreakType();
    converted << " offset " << detail->mmBottomOffset() << " field " << prezime->DataField().toUtf8() << " breaks '"
              << grupa->BreakName().toUtf8() << "' '" << kanton->BreakName().toUtf8() << "' reprint "
              << kanton->ReprintOnSubsequentPage() << kanton->ReprintOnSubsequentColumn();
    return alike.str() + " || " + converted.str();
}

TEST_F(Template, ALayoutOfAnyVersionLoadsWithAllItStoredAndSavesWhatIsCurrent)
{
    // Below 1270 the band's handler, the group's field, the data text's field and the page's
    // orientation came under other names; below 2097 one flag reprinted a group on pages and
    // columns; below 3000 the report spaced its records; below 3100 a text named the save handler.
    const struct {
        // Set against the limits above, 1.0 counts as 1000, 3.0 as 3000 and 3.1 as 3100. So 1.0
        // takes all the conversions, 3.0 only that of the save handler, and 3.1 none.
        const char *version;
        // For 1.0 a RowSpacing of 1.5 mm becomes a bottom offset of 1500 thousandths, Kanton takes
        // its break from FieldName, and Grupa, which stores no FieldName, ends with an empty one.
        // The single False flag turns off reprinting on both pages and columns; later versions
        // ignore it and keep both on.
        const char *converted;
        bool beforePrint;
        // Below 3.1 the label's OnSave name, SnimiTekst, replaces the report's own OnSaveText.
        // From 3.1 on the report keeps DrugiTekst and the label's old name is only remembered.
        const char *saveHandler;
    } cases[] = {
        {"1.0", "landscape 1 offset 1500 field PREZIME breaks '' 'KANTON' reprint 00", true, " snimi"},
        {"3.0", "landscape 0 offset 0 field IME_PREZIME breaks 'Ime' '' reprint 11", false, " snimi"},
        {"3.1", "landscape 0 offset 0 field IME_PREZIME breaks 'Ime' '' reprint 11", false, " drugi"},
    };
    // Old names feed some of these values: limit 3 comes from NoDataPages, while PreviewPages
    // leaves no trace. Device 2, language 5 and units 2 are the stored dvFile, lgGerman and
    // utMillimeters.
    const std::string alike = "archive 1 file 1 arhiva.raf cache 1 device 2 language 5 modal 00 limit 3 keep setup 1 "
                              "show 00 text izvoz.txt 1 units 2 | detail 11 | Ime 4 1 | Prezime 0 | memos 11 | "
                              "Grupa 1 7 | UGrupi 3 0 | Kanton 1";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        const String stored = file("sve.rtm");
        ReplaceFileContents(stored, layoutOfVersion(c.version));
        const AnsweredErrors errors({});
        StoredLayout first(stored);
        EXPECT_EQ(errors.questions().size(), 0u);
        EXPECT_EQ(current(first), alike + " || " + c.converted);

        // The old values were read where they are kept.
        EXPECT_EQ(first.report->LegacyDataSource, "dsOsiguranici");
        auto *detail = first.find<TRepDetailBand>("Detalji");
        auto *ime = first.find<TRepLabel>("Ime");
        auto *prezime = first.find<TRepDBText>("Prezime");
        auto *kanton = first.find<TRepGroup>("Kanton");
        ASSERT_TRUE(detail && ime && prezime && kanton);
        EXPECT_EQ(detail->LegacyDataSource, "dsOsiguranici");
        EXPECT_EQ(detail->LegacyOnPrint, "DetaljiPrint");
        EXPECT_EQ(ime->OnSaveIdent, "SnimiTekst");
        EXPECT_EQ(prezime->LegacyDataSource, "dsOsiguranici");
        EXPECT_EQ(prezime->LegacyReportField, "PREZIME");
        EXPECT_EQ(kanton->LegacyFieldName, "KANTON");

        // The events took the form's handlers.
        auto *tekst = first.find<TRepMemo>("Tekst");
        auto *grupa = first.find<TRepGroup>("Grupa");
        ASSERT_TRUE(tekst && grupa);
        TRepReport *r = first.report;
        // Ten events of the report, one of the label and two of the group lead to the same
        // counter, which gives 13. An empty event is skipped, so a lost handler shows as a lower
        // count.
        for (TNotifyEvent *event :
             {&r->AfterPrint, &r->BeforePrint, &r->OnCancel, &r->OnCancelDialogClose, &r->OnCancelDialogCreate,
              &r->OnPreviewFormClose, &r->OnPreviewFormCreate, &r->OnPrintDialogClose, &r->OnPrintDialogCreate,
              &r->OnPrintingComplete, &ime->OnPrint, &grupa->AfterGroupBreak, &grupa->BeforeGroupBreak})
            if (*event)
                (*event)(r);
        EXPECT_EQ(first.form.events, 13);
        EXPECT_TRUE(ime->OnDrawCommandClick && ime->OnDrawCommandCreate && tekst->OnDrawCommandClick &&
                    tekst->OnDrawCommandCreate);
        String value = "x";
        if (grupa->OnGetBreakValue)
            grupa->OnGetBreakValue(grupa, value);
        EXPECT_EQ(value, "x snimi");
        String saved = "y";
        if (r->OnSaveText)
            r->OnSaveText(r, saved);
        EXPECT_EQ(saved, String("y") + c.saveHandler);
        // Only a layout of 1.0 has its band's OnPrint turned into the event before printing. In
        // the later cases the same name is read but must not run.
        detail->FireBeforePrint();
        EXPECT_EQ(first.form.detailPrints, c.beforePrint ? 1 : 0);

        // Saved, the layout holds what is current, with the version of today, and reads back the same.
        first.report->Icon()->SetSize(4, 3);
        const String again = file("opet.rtm");
        first.report->Template()->SetFileName(again);
        first.report->Template()->Format = ftASCII;
        first.report->Template()->SaveToFile();
        const std::string text = fileBytes(again);
        for (const char *written :
             {"Version = '3.1'", "Language = lgGerman", "BreakType = btCustomField", "ShiftRelativeTo = Tekst",
              "Tag = 7", "BandType = 3", "GroupNo = 0", "Icon.Data = {"})
            EXPECT_NE(text.find(written), std::string::npos) << written;
        // Spaces and equals signs keep the patterns narrow. The leading blanks let a nested
        // property ending in Orientation pass, and "ReprintOnSubsequent =" does not match the page
        // and column flags that replaced it, nor "OnSave =" the report's OnSaveText.
        for (const char *dropped :
             {"AllowPrintCancel", "PreviewPages", "SuppressFormFeed", "Viewer", "DataSource", "  Orientation",
              "RowSpacing", "NoDataPages", "OnSaveLine", "NoRecordsAction", "SkipWhenNoRecords", "ReportField",
              "FieldName", "ReprintOnSubsequent =", "OnSave =", " Position ="})
            EXPECT_EQ(text.find(dropped), std::string::npos) << dropped;
        StoredLayout second(again);
        EXPECT_EQ(errors.questions().size(), 0u);
        // The saved file bears today's version, so no conversion runs on it. Equal results
        // therefore mean that the converted values were written under their current names.
        EXPECT_EQ(current(second), current(first));
        EXPECT_EQ(second.report->Icon()->Width(), 4);
        EXPECT_EQ(second.report->Icon()->Height(), 3);
    }
}

// The labels stand as A, B, C, D, E with orders 2, 0, 1, none and not saved. Sorted by order that
// gives B, C, A, then D, and E is left out.
TEST_F(Template, TheTextExportFollowsTheSaveOrderTheLayoutStored)
{
    // A text with Save and no order of its own comes after those with one; one without Save
    // is not exported.
    const auto label = [](const char *name, const char *order) {
        return std::string("    object ") + name + ": TRepLabel\r\n      Caption = '" + name + "'\r\n" +
               (order ? std::string("      Save = True\r\n") +
                            (*order ? "      SaveOrder = " + std::string(order) + "\r\n" : "")
                      : "") +
               "    end\r\n";
    };
    const String name = file("izvoz.rtm");
    ReplaceFileContents(name, "object repReport1: TRepReport\r\n"
                              "  Version = '3.1'\r\n"
                              "  object Naslov: TRepTitleBand\r\n"
                              "    Save = True\r\n" +
                                  label("A", "2") + label("B", "0") + label("C", "1") + label("D", "") +
                                  label("E", nullptr) +
                                  "  end\r\n"
                                  "end\r\n");
    Layout layout;
    layout.report->Template()->SetFileName(name);
    layout.report->Template()->LoadFromFile();
    const String exported = file("izvoz.txt");
    TRepTextFileDevice device(nullptr);
    device.SetFileName(exported);
    device.SetPublisher(layout.report->Publisher());
    layout.report->Produce();
    // The device is detached once the report is produced and before the file is read, so the
    // comparison below sees the finished export.
    device.SetPublisher(nullptr);
    EXPECT_EQ(fileBytes(exported), "B,C,A,D");
}

TEST_F(Template, AComponentReadWithoutItsBandKeepsTheBandKindAndGroupStored)
{
    const std::string text = "object Samo: TRepLabel\r\n"
                             "  BandType = 5\r\n"
                             "  GroupNo = 1\r\n"
                             "end\r\n";
    TMemoryStream source, binary;
    source.WriteBuffer(text.data(), Int64(text.size()));
    // Writing left the position at the end, and the conversion reads from the current position, so
    // the text has to be rewound first. The binary stream is rewound below for the same reason.
    source.SetPosition(0);
    ObjectTextToBinary(&source, &binary);
    // The conversion yields one component without the zero byte that closes a list of components.
    // ReadComponents reads until that mark, so it is added here.
    const char end = 0;
    binary.WriteBuffer(&end, 1);
    binary.SetPosition(0);
    TComponent form(nullptr);
    TComponentReader(&binary).ReadComponents(&form, nullptr, nullptr);
    auto *samo = dynamic_cast<TRepLabel *>(form.FindComponent("Samo"));
    ASSERT_NE(samo, nullptr);
    // The stored 5 is the group footer kind. There is no band or group to derive it from here, so
    // both numbers must be held as read.
    EXPECT_EQ(samo->BandType(), bkGroupFooter);
    EXPECT_EQ(samo->GroupNo(), 1);

    // Placed in a band, the component takes the band's.
    Layout layout;
    samo->SetBand(layout.band<TRepTitleBand>());
    EXPECT_EQ(samo->BandType(), bkTitle);
    // A title band belongs to no group, which is expressed as -1. The stored group number 1 must
    // not outlast the move into a band.
    EXPECT_EQ(samo->GroupNo(), -1);
}
}  // namespace
