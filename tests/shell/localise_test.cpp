#include "localisefixture.h"

#include "shell/Localise.h"

#include "platform/core/files.h"
#include "platform/core/system.h"
#include "platform/core/text.h"
#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Language files live beside the test program: test_shell_<code>.lng.
class LocaliseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        PublishTestClasses();
        removeFiles();
        CreateComponent(form, Application);
    }
    void TearDown() override
    {
        delete Localisation;
        Localisation = nullptr;
        delete form;
        delete second;
        removeFiles();
    }

    static void removeFiles()
    {
        const std::filesystem::path dir = ExtractFilePath(ParamStr(0)).toUtf8();
        for (const auto &entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("test_shell_", 0) == 0 || name.rfind("test_shell.", 0) == 0)
                if (name != "test_shell.dir")
                    std::filesystem::remove(entry.path());
        }
    }

    static String file(const char *code)
    {
        return ExtractFilePath(ParamStr(0)) + "test_shell_" + code + ".lng";
    }

    // A language file holding the main form's texts in English.
    void writeEnglish(const char *code, std::uint16_t id)
    {
        TFormList model;
        model.LanguageId = id;
        TFormInfo *f = model.AddForm(nullptr);
        f->Name = "FormGlavna";
        f->ClassName = "TFormGlavna";
        f->LoadText(slotCaption, "Main window", false, false);
        TCompInfo *c = f->AddComponent(nullptr);
        c->Name = "btnIzlaz";
        c->ClassName = "TTekst";
        c->LoadText(slotCaption, "E&xit", true, false);
        ASSERT_TRUE(model.SaveToFile(file(code)));
    }

    void start() { CreateComponent(Localisation, Application); }

    TFormGlavna *form = nullptr;
    TFormGlavna *second = nullptr;
};

TEST_F(LocaliseTest, WithoutADefaultFileNothingIsAppliedOrSaved)
{
    start();
    EXPECT_EQ(Localisation->CurrentLanguage(), -1);
    EXPECT_FALSE(Localisation->ButtonSave->Enabled());
    EXPECT_FALSE(Localisation->DefaultLoaded());
    EXPECT_FALSE(Localisation->Save());
    EXPECT_EQ(form->Caption(), String("Glavni prozor"));
    EXPECT_NE(Localisation->MainModel().FindForm("TFormGlavna"), nullptr);

    Localisation->SetLanguage(0x0809);  // no file: nothing changes
    EXPECT_EQ(Localisation->CurrentLanguage(), -1);
    EXPECT_EQ(form->Caption(), String("Glavni prozor"));
}

TEST_F(LocaliseTest, SetLanguageLoadsAndAppliesItsFile)
{
    writeEnglish("hr", 0x0809);
    start();
    int stored = -1;
    Localisation->StoreLanguage = [&](int index) { stored = index; return true; };
    Localisation->SetLanguage(0x0809);
    EXPECT_EQ(Localisation->CurrentLanguage(), 1);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(Localisation->LanguageId(), 0x0809);
    EXPECT_EQ(Localisation->ComboBoxLanguage->ItemIndex(), 1);
    EXPECT_EQ(form->Caption(), String("Main window"));
    EXPECT_EQ(form->btnIzlaz->Caption, String("E&xit"));
    EXPECT_EQ(form->btnKraj->Caption, String("Izlaz"));  // not in the file
    EXPECT_FALSE(Localisation->Modified());

    // A form created later shows the current language too.
    Localisation->CreateLocalisedForm(second);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Caption(), String("Main window"));
    EXPECT_EQ(second->btnIzlaz->Caption, String("E&xit"));
}

TEST_F(LocaliseTest, TheDefaultFilePicksTheLastLanguageWithItsIdentifier)
{
    writeEnglish("def", 0x041D);
    writeEnglish("ba", 0x041D);
    start();
    EXPECT_EQ(Localisation->CurrentLanguage(), 6);
    EXPECT_TRUE(Localisation->DefaultLoaded());
    EXPECT_EQ(form->Caption(), String("Main window"));
    Localisation->SetLanguage(0x041D);
    EXPECT_EQ(Localisation->CurrentLanguage(), 0);
}

TEST_F(LocaliseTest, NewFormsAreOfferedForSavingAndSavingKeepsABackup)
{
    writeEnglish("def", 0x0809);
    writeEnglish("hr", 0x0809);
    start();
    ASSERT_EQ(Localisation->CurrentLanguage(), 1);
    TFormPrazna *prazna = nullptr;
    Localisation->CreateLocalisedForm(prazna);
    EXPECT_FALSE(Localisation->Modified());
    EXPECT_EQ(Localisation->MainModel().FindForm("TFormPrazna"), nullptr);
    delete prazna;
    TFormDruga *druga = nullptr;
    Localisation->CreateLocalisedForm(druga);
    EXPECT_TRUE(Localisation->Modified());
    EXPECT_NE(Localisation->MainModel().FindForm("TFormDruga"), nullptr);
    delete druga;

    ASSERT_TRUE(Localisation->Save());
    EXPECT_FALSE(Localisation->Modified());
    EXPECT_TRUE(FileExists(ChangeFileExt(file("hr"), ".~ln")));
    TFormList saved;
    ASSERT_TRUE(saved.LoadFromFile(file("def")));  // kept up to date
    EXPECT_NE(saved.FindForm("TFormDruga"), nullptr);
}

TEST_F(LocaliseTest, CancellingTheSaveQuestionKeepsTheLanguage)
{
    writeEnglish("hr", 0x0809);
    writeEnglish("sr", 0x0409);
    start();
    Localisation->SetLanguage(0x0809);
    Localisation->OpenEditor();
    Localisation->ToggleMark(0);
    ASSERT_TRUE(Localisation->Modified());
    testkit::DialogScript dialogs;
    dialogs.answer(mrCancel);
    Localisation->SetLanguage(0x0409);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, String("Voulez-vous sauvegarder les changements ?"));
    EXPECT_EQ(Localisation->CurrentLanguage(), 1);
    EXPECT_EQ(Localisation->ComboBoxLanguage->ItemIndex(), 1);
}

TEST_F(LocaliseTest, EditingASharedTextAsksForEveryOccurrence)
{
    writeEnglish("hr", 0x0809);
    start();
    Localisation->SetLanguage(0x0809);
    form->btnKraj->Caption = "Isto";
    form->lista->Caption = "Isto";
    form->lista->Tag = 0;
    form->btnIzlaz->Caption = "Isto";
    Localisation->Rebuild();
    Localisation->OpenEditor();
    const auto &nodes = Localisation->Nodes();
    int index = -1;
    for (int i = 0; i < int(nodes.size()); ++i)
        if (nodes[size_t(i)].Record->Name == String("btnKraj") && nodes[size_t(i)].Slot == slotCaption)
            index = i;
    ASSERT_GE(index, 0);

    testkit::DialogScript dialogs;
    dialogs.answer(mrYes);
    Localisation->NodeEdited(index, "Same");
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, String("Changer toutes les occurrences ?\r\n(3)"));
    EXPECT_EQ(form->btnIzlaz->Caption, String("Same"));
    EXPECT_EQ(form->lista->Caption, String("Same"));
    EXPECT_TRUE(Localisation->Modified());
}

TEST_F(LocaliseTest, SearchFindsTextsMarksAndLostComponents)
{
    start();
    Localisation->OpenEditor();
    const auto &nodes = Localisation->Nodes();
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(Localisation->TreeView->Items()->Count(), int(nodes.size()));
    Localisation->EditText->SetText("izlaz");
    Localisation->Search();
    ASSERT_GE(Localisation->Selected(), 0);
    EXPECT_EQ(nodes[size_t(Localisation->Selected())].Record->Name, String("btnIzlaz"));
    EXPECT_EQ(Localisation->TreeHint(), String("TTekst : btnIzlaz.Caption"));
    EXPECT_EQ(Localisation->TreeView->Selected()->Text(), String("&Izlaz"));
    Localisation->Search();
    EXPECT_EQ(nodes[size_t(Localisation->Selected())].Record->Name, String("btnKraj"));

    Localisation->EditText->SetText("Kraj rada");  // capitals: exact case
    Localisation->Search();
    EXPECT_EQ(Localisation->TreeHint(), String("TTekst : btnIzlaz.LongHint"));
    Localisation->EditText->SetText("KRAJ RADA");
    const int before = Localisation->Selected();
    Localisation->Search();
    EXPECT_EQ(Localisation->Selected(), before);

    delete form->btnKraj;  // its records stay, unbound
    Localisation->EditText->SetText("^x");
    Localisation->Search();
    EXPECT_EQ(nodes[size_t(Localisation->Selected())].Record->Name, String("btnKraj"));
    Localisation->Purge(false);
    EXPECT_EQ(Localisation->MainModel().FindForm("TFormGlavna")->FindComponent("btnKraj"), nullptr);
}

TEST_F(LocaliseTest, TheListingShowsMarksAndTexts)
{
    start();
    Localisation->Show();
    Localisation->OpenEditor();
    testkit::pump();
    testkit::screenshot(Localisation, "localisation");
    Localisation->ClearMarks();
    Localisation->ToggleMark(0);
    const String listing = Localisation->Listing();
    EXPECT_EQ(Copy(listing, 1, 3), String(" \t\r"));
    EXPECT_GT(Pos("\r\n>\tGlavni prozor\r\n \tKraj rada programa\r\n \tKraj\r\n \t&Izlaz\r\n", listing), 0);
}

}  // namespace
