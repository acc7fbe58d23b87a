/*
 * Checks the language file from both ends: models saved and loaded again, and files put together
 * byte by byte for old, wrong or truncated formats. A model holds forms, their components and the
 * texts of both, while the file keeps the texts in one table that records refer to by number. The
 * fixture gives every file test the same path in a temporary directory, so a second save replaces
 * the first file.
 */
#include "shell/LanguageFile.h"

#include "shell/LocaliseModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(LanguageFile, ScramblesShortStringsOnly)
{
    std::string abc = "abc";
    EncodeString(abc);
    EXPECT_EQ(abc, std::string("\x42\x20\x21"));
    DecodeString(abc);
    EXPECT_EQ(abc, "abc");

    // Length decides: 127 bytes are scrambled and 200 pass through EncodeString unchanged. The
    // limit itself lies somewhere between and is not pinned here.
    std::string s127(127, 'q'), s200(200, 'q');
    EncodeString(s127);
    EncodeString(s200);
    EXPECT_NE(s127, std::string(127, 'q'));
    EXPECT_EQ(s200, std::string(200, 'q'));
    DecodeString(s127);
    EXPECT_EQ(s127, std::string(127, 'q'));
}

class LanguageFileTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's directory.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zepik_lng_" + std::to_string(::getpid()));
    // Built from dir, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    String path = String((dir / "zepik_ba.lng").string());

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void writeBytes(const std::string &bytes) { std::ofstream(path.toUtf8(), std::ios::binary) << bytes; }
};

TEST_F(LanguageFileTest, RoundTripKeepsTextsAcceleratorsAndMarks)
{
    TFormList model;
    model.LanguageId = 0x0809;
    TFormInfo *form = model.AddForm(nullptr);
    form->Name = "GlavnaForma";
    form->ClassName = "TGlavnaForma";
    form->LoadText(slotCaption, "Glavni prozor", false, false);
    TCompInfo *button = form->AddComponent(nullptr);
    button->Name = "btnIzlaz";
    button->ClassName = "TButton";
    // The slots filled with SetText come back marked new and those filled with LoadText do not, so
    // the file has to carry the mark for each slot.
    button->SetText(slotCaption, "&Izlaz", true);
    button->LoadText(slotShortHint, "Kraj rada", false, false);
    button->SetText(slotLongHint, "Završava rad programa", false);
    TCompInfo *combo = form->AddComponent(nullptr);
    combo->Name = "cbJezik";
    combo->ClassName = "TComboBox";
    combo->LoadText(0, "Bosanski", false, false);
    combo->SetText(1, "&Hrvatski", true);
    form->AddComponent(nullptr)->Name = "BezTeksta";  // never written
    ASSERT_TRUE(model.SaveToFile(path));

    TFormList loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.LanguageId, 0x0809);
    ASSERT_EQ(loaded.Count(), 1);
    TFormInfo *f = loaded.Forms()[0];
    EXPECT_EQ(f->ClassName, String("TGlavnaForma"));
    EXPECT_EQ(f->GetText(slotCaption), String("Glavni prozor"));
    EXPECT_FALSE(f->IsNew(slotCaption));
    ASSERT_EQ(f->Components().size(), 2u);
    TCompInfo *b = f->FindComponent("btnIzlaz");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ClassName, String("TButton"));
    EXPECT_EQ(b->GetText(slotCaption), String("&Izlaz"));
    EXPECT_TRUE(b->IsNew(slotCaption));
    EXPECT_FALSE(b->IsNew(slotShortHint));
    EXPECT_EQ(b->GetText(slotLongHint), String("Završava rad programa"));
    TCompInfo *c = f->FindComponent("cbJezik");
    ASSERT_EQ(c->ItemCount(), 2);
    EXPECT_EQ(c->GetText(1), String("&Hrvatski"));
    EXPECT_FALSE(c->IsNew(0));
    EXPECT_TRUE(c->IsNew(1));
}

// What is saved reads back to a model that saves the same bytes: no text of a record the file
// leaves out, no accelerator or mark of a slot without a text, the table in the order the
// records refer to it (not the order the texts were made in), and texts the code page writes
// alike kept once.
TEST_F(LanguageFileTest, SavingWhatWasReadGivesTheSameFile)
{
    TFormList model;
    TFormInfo *form = model.AddForm(nullptr);
    form->Name = "Forma";
    form->ClassName = "TForma";
    TCompInfo *button = form->AddComponent(nullptr);
    button->Name = "btnOK";
    button->ClassName = "TButton";
    button->LoadText(slotLongHint, "Prihvata unos", false, false);
    button->LoadText(slotShortHint, "Prihvati", false, false);
    TCompInfo *list = form->AddComponent(nullptr);
    list->Name = "lbStavke";
    list->ClassName = "TListBox";
    // Two different characters that both end up as "?" must share one table entry. With "Prihvati"
    // and "Prihvata unos" that makes the 3 strings expected at the end.
    list->LoadText(0, u"\u4E00", false, false);
    list->LoadText(1, u"\u4E8C", false, false);  // the code page has neither: both are written "?"
    button->LoadText(slotCaption, "", false, false);
    // An empty caption with an accelerator: if the first save wrote the accelerator, loading could
    // lose it and the second save would differ.
    button->SetAccelerator(slotCaption, 1);
    button->SetNew(slotCaption, false);
    form->AddComponent(nullptr)->LoadText(slotShortHint, "Bez imena", false, false);  // never written
    ASSERT_TRUE(SaveLanguageFile(model, path));
    auto bytes = [](const String &file) {
        std::ifstream in(file.toUtf8(), std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    // Read now, because the second save goes to the same path.
    const std::string first = bytes(path);

    TFormList loaded;
    ASSERT_TRUE(LoadLanguageFile(loaded, path));
    ASSERT_TRUE(SaveLanguageFile(loaded, path));
    EXPECT_EQ(bytes(path), first);
    EXPECT_EQ(loaded.Strings().size(), 3u) << "the nameless record's text is not in the file";
}

TEST_F(LanguageFileTest, LoadingMarksEverythingNewFirst)
{
    TFormList model;
    TFormInfo *form = model.AddForm(nullptr);
    form->ClassName = "TStara";
    form->LoadText(slotCaption, "Stara", false, false);
    ASSERT_TRUE(model.SaveToFile(path));
    // Added after the save, so the file knows nothing of this form. Its text was loaded as not
    // new, hence the mark found afterwards comes from LoadFromFile, which keeps the form and its
    // text.
    TFormInfo *extra = model.AddForm(nullptr);
    extra->ClassName = "TNova";
    extra->LoadText(slotCaption, "Nova", false, false);
    ASSERT_TRUE(model.LoadFromFile(path));
    EXPECT_FALSE(form->IsNew(slotCaption));
    EXPECT_TRUE(extra->IsNew(slotCaption));
    EXPECT_EQ(extra->GetText(slotCaption), String("Nova"));
}

TEST_F(LanguageFileTest, RefusesTooManyStringsOrForms)
{
    // Saves a model of the given size and returns whether it loads again; saving itself succeeds
    // even beyond the limits. forms must be at least 1, since the last form made takes the
    // components. Every text is different because equal ones would share a table entry and lower
    // the count.
    auto build = [&](int strings, int forms) {
        TFormList model;
        TFormInfo *form = nullptr;
        for (int i = 0; i < forms; ++i) {
            form = model.AddForm(nullptr);
            form->ClassName = "TF" + std::to_string(i);
        }
        TCompInfo *c = nullptr;
        for (int i = 0; i < strings; ++i) {
            // Starts a new component every 500 items, so 4999 strings need 10 of them. i = 0 makes
            // the first, before c is used.
            if (i % 500 == 0) {
                c = form->AddComponent(nullptr);
                c->Name = "lista" + std::to_string(i);
            }
            c->SetText(i % 500, "tekst " + std::to_string(i), false);
        }
        EXPECT_TRUE(model.SaveToFile(path));
        TFormList loaded;
        return loaded.LoadFromFile(path);
    };
    // The largest sizes shown to load; one more string or one more form is refused.
    EXPECT_TRUE(build(4999, 500));
    EXPECT_FALSE(build(5000, 1));
    EXPECT_FALSE(build(10, 501));
}

std::string u32(std::uint32_t v)
{
    // Lowest byte first: 0x0809 gives 09 08 00 00. The braces build the string from single
    // characters, so zero bytes are kept.
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

std::string scrambled(std::string s)
{
    // The length goes in front as one unscrambled byte, so this suits short texts only.
    EncodeString(s);
    return char(s.size()) + s;
}

TEST_F(LanguageFileTest, OldVersionsKeepTheAmpersandInTheirTexts)
{
    // Version 01.1: a long hint reference, no accelerator bits, no new marks.
    writeBytes(std::string("\x07LFv01.1") + "\x1D\x04" + "\x03x.l" + u32(2) + scrambled("&Izlaz") +
               scrambled("Pomo\xe6") + u32(1) + scrambled("F") + scrambled("TF") + u32(0) + u32(1) + scrambled("btn") +
               scrambled("TButton") + u32(1) + u32(2) + u32(0) + u32(0));
    TFormList model;
    ASSERT_TRUE(model.LoadFromFile(path));
    EXPECT_EQ(model.LanguageId, 0x041D);
    TCompInfo *b = model.Forms()[0]->FindComponent("btn");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetText(slotCaption), String("&Izlaz"));
    // This version stores no accelerator, so the 1 has to come from the ampersand in the text.
    EXPECT_EQ(b->GetAccelerator(slotCaption), 1);
    EXPECT_EQ(b->GetText(slotShortHint), String("Pomoć"));
    EXPECT_FALSE(b->IsNew(slotCaption));
}

TEST_F(LanguageFileTest, RefusesBadSignaturesAndMissingFiles)
{
    TFormList model;
    // SetUp makes the directory only, so there is no file at this path yet.
    EXPECT_FALSE(model.LoadFromFile(path));
    // In turn: wrong letters, a version that is not digits, and a wrong length byte. The zeros
    // appended below keep the file from being refused merely for ending after the signature.
    for (const char *signature : {"\x07XFv01.3", "\x07LFvab.3", "\xffLFv01.3"}) {
        writeBytes(std::string(signature) + std::string(20, '\0'));
        EXPECT_FALSE(model.LoadFromFile(path)) << signature;
    }
    // The component announces 2 items: the first reference is a whole zero, the second has 2 of
    // its 4 bytes. The empty file name is written as std::string(1, '\0') because a literal would
    // end at the zero.
    writeBytes(std::string("\x07LFv01.3") + "\x1D\x04" + std::string(1, '\0') + u32(0) + u32(1) + scrambled("F") +
               scrambled("TF") + u32(0) + u32(1) + scrambled("c") + scrambled("TLabel") + u32(0) + u32(0) + u32(0) +
               u32(2) + u32(0) + "\x01\x02");
    EXPECT_FALSE(model.LoadFromFile(path));  // an item reference cut short
    // The same model went through the refused signatures, so a count of 1 also shows that they
    // added no form.
    EXPECT_EQ(model.Count(), 1);             // what was read stays
}

}  // namespace
