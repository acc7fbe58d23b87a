/*
 * Runs the global Localisation window against real language files and live forms, and checks the
 * texts, marks and questions that result. A case writes its files through writeForm or
 * writeEnglish, calls start() to create the window, then switches language, edits, searches or
 * saves. The default file has to exist before start(), which reads it; other files must exist
 * before the SetLanguage call that uses them. Questions are answered by a DialogScript filled in
 * advance.
 */
#include "localisefixture.h"

#include "shell/Localise.h"

#include "platform/core/files.h"
#include "platform/core/system.h"
#include "platform/core/text.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app_p.h"
#include "platform/ui/form_p.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <QWidget>

namespace {

// Language files live beside the test program: test_shell_<code>.lng.
class LocaliseTest : public ::testing::Test {
protected:
    // The application comes first because forms are created under it, and the classes are
    // published before their texts are read. Files left by an interrupted run are removed here as
    // well as in TearDown, since a stray default file would change what start() finds.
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
        // The pointer is a global that outlives the fixture, so it must not carry the address of a
        // deleted window into the next test.
        Localisation = nullptr;
        delete form;
        delete second;
        removeFiles();
    }

    static void removeFiles()
    {
        const std::filesystem::path dir = ExtractFilePath(ParamStr(0)).toUtf8();
        // The language files and their backups, not the other programs of this folder.
        for (const auto &entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            const std::string extension = entry.path().extension().string();
            // rfind from position 0 can match nowhere but at the beginning, so it is a prefix
            // test: test_shell_hr.lng and test_shell_hr.~ln qualify, test_shell_hr.txt does not.
            const bool languageFile = name.rfind("test_shell_", 0) == 0 && (extension == ".lng" || extension == ".~ln");
            if (languageFile || (name.rfind("test_shell.", 0) == 0 && name != "test_shell.dir"))
                std::filesystem::remove(entry.path());
        }
    }

    static String file(const char *code) { return ExtractFilePath(ParamStr(0)) + "test_shell_" + code + ".lng"; }

    // A language file with one form record: its caption and, per component, the texts of
    // its caption (slot -1) and entries (0 and up).
    struct Component {
        const char *name, *className;
        std::vector<const char *> texts;  // caption first, then the entries
    };
    // Builds the records in a local model, with null in place of live forms and components. The
    // model is gone on return, so the tests depend on the saved file alone.
    void writeForm(const char *code, std::uint16_t id, const char *name, const char *className, const char *caption,
                   const std::vector<Component> &components)
    {
        TFormList model;
        model.LanguageId = id;
        TFormInfo *f = model.AddForm(nullptr);
        f->Name = name;
        f->ClassName = className;
        f->LoadText(slotCaption, caption, false, false);
        for (const Component &component : components) {
            TCompInfo *c = f->AddComponent(nullptr);
            c->Name = component.name;
            c->ClassName = component.className;
            // Index 0 lands on slotCaption (-1) and the rest follow, so {"", "Insured persons",
            // "&Registration"} has an empty caption and puts its other texts in entries 0 and 1.
            for (size_t i = 0; i < component.texts.size(); ++i)
                c->LoadText(int(i) + slotCaption, component.texts[i], true, false);
        }
        // A failed ASSERT returns from this helper alone: the test is marked as failed, but its
        // body carries on.
        ASSERT_TRUE(model.SaveToFile(file(code)));
    }

    // A language file holding the main form's texts in English.
    void writeEnglish(const char *code, std::uint16_t id)
    {
        writeForm(code, id, "FormGlavna", "TFormGlavna", "Main window", {{"btnIzlaz", "TTekst", {"E&xit"}}});
    }

    void start() { CreateComponent(Localisation, Application); }

    TFormGlavna *form = nullptr;
    TFormGlavna *second = nullptr;
};

// Without a language the index is -1 and Save refuses, yet the open form is already in the main
// model: collecting texts does not depend on a file.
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

// The identifier 0x0809 resolves to index 1, whose file has the code "hr". The index, not the
// identifier, is what reaches StoreLanguage and the combo box.
TEST_F(LocaliseTest, SetLanguageLoadsAndAppliesItsFile)
{
    writeEnglish("hr", 0x0809);
    start();
    int stored = -1;
    Localisation->StoreLanguage = [&](int index) {
        stored = index;
        return true;
    };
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

// The identifier 0x041D leads to two different entries: start-up settles on index 6, while
// SetLanguage takes index 0. Using one lookup for both would break one of the checks.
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

// TFormPrazna has a label but no caption, so it gets no record and the model stays unmodified.
// TFormDruga has a caption and is recorded, and Save must bring the default file up to date with
// it.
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
    // The record outlives its form, so Save still writes TFormDruga after this delete.
    delete druga;

    ASSERT_TRUE(Localisation->Save());
    EXPECT_FALSE(Localisation->Modified());
    EXPECT_TRUE(FileExists(ChangeFileExt(file("hr"), ".~ln")));
    TFormList saved;
    ASSERT_TRUE(saved.LoadFromFile(file("def")));  // kept up to date
    EXPECT_NE(saved.FindForm("TFormDruga"), nullptr);
}

// SetLanguage asks before unsaved changes are dropped. Cancel has to leave both the index and the
// combo box at 1, or the window would name a language that is not loaded.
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

// The first Close meets Cancel and changes nothing; the second meets No and hides the window,
// editor and tree. The object stays alive, so its state can still be read afterwards.
TEST_F(LocaliseTest, ClosingAsksAboutUnsavedChangesAndOnlyHides)
{
    writeEnglish("hr", 0x0809);
    start();
    Localisation->SetLanguage(0x0809);
    Localisation->Show();
    Localisation->OpenEditor();
    Localisation->ToggleMark(0);
    testkit::DialogScript dialogs;
    dialogs.answer(mrCancel).answer(mrNo);
    Localisation->Close();
    EXPECT_TRUE(Localisation->Visible());
    EXPECT_TRUE(Localisation->EditorOpen());
    Localisation->Close();
    EXPECT_FALSE(Localisation->Visible());
    EXPECT_FALSE(Localisation->EditorOpen());
    EXPECT_FALSE(Localisation->TreeView->Visible());
    EXPECT_EQ(dialogs.requests().size(), 2u);
}

// Three components hold "Isto", so editing it at btnKraj raises one question, and Yes carries
// "Same" to the other two. The number shown includes the edited component: btnKraj, lista and
// btnIzlaz give (3).
TEST_F(LocaliseTest, EditingASharedTextAsksForEveryOccurrence)
{
    writeEnglish("hr", 0x0809);
    start();
    Localisation->SetLanguage(0x0809);
    form->btnKraj->Caption = "Isto";
    form->lista->Caption = "Isto";
    // The fixture sets this Tag to -1, which keeps the caption out of the records; with 0 it is
    // collected and counts as an occurrence.
    form->lista->Tag = 0;
    form->btnIzlaz->Caption = "Isto";
    // The captions were set directly on the components, so the live texts have to be collected
    // again before the editor lists them.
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

// Search continues from the current hit: "izlaz" stops first at btnIzlaz, then at btnKraj. A
// lower-case query ignores case and the accelerator sign, so it matches "&Izlaz"; one with
// capitals has to match exactly.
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
    // This query goes by the state of a record, not by its text: it finds btnKraj, whose component
    // has just been deleted.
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
    // A line is a mark column, a tab and the text, and btnIzlaz lists its long hint, short hint
    // and caption in that order. Pos counts from 1 and gives 0 for no match.
    EXPECT_GT(Pos("\r\n>\tGlavni prozor\r\n \tKraj rada programa\r\n \tKraj\r\n \t&Izlaz\r\n", listing), 0);
}

// A form with a two-level tree. Depth-first its nodes count as 0 "Osiguranici", 1 "&Prijava", 2
// "Odjava" and 3 "Obveznici", and the entries of its record use the same numbers.
class TFormStablo : public TForm {
public:
    explicit TFormStablo(TComponent *owner) : TForm(owner)
    {
        SetName("FormStablo");
        SetCaption("Meni");
        tvMeni = new TTreeView(this);
        tvMeni->SetName("tvMeni");
        tvMeni->SetParent(this);
        TTreeNode *osiguranici = tvMeni->Items()->Add(nullptr, "Osiguranici");
        tvMeni->Items()->AddChild(osiguranici, "&Prijava");
        tvMeni->Items()->AddChild(osiguranici, "Odjava");
        tvMeni->Items()->Add(nullptr, "Obveznici");
    }
    std::vector<String> texts() const
    {
        std::vector<String> result;
        for (TTreeNode *n = tvMeni->Items()->GetFirstNode(); n; n = n->GetNext())
            result.push_back(n->Text());
        return result;
    }
    TTreeView *tvMeni;
};

// Entries are matched to nodes by position, so the counts must agree: once a fifth node is added,
// the four entries of the second file are not applied. The form caption still changes, so the
// mismatch holds back just the tree.
TEST_F(LocaliseTest, TreeNodesAreCollectedAndTranslated)
{
    TFormStablo *stablo = nullptr;
    CreateComponent(stablo, Application);
    start();
    TCompInfo *tree = Localisation->MainModel().FindForm("TFormStablo")->FindComponent("tvMeni");
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->ItemCount(), 4);  // depth-first, as the tree counts its nodes
    EXPECT_EQ(tree->GetText(1), String("&Prijava"));
    EXPECT_EQ(tree->GetText(3), String("Obveznici"));

    writeForm("hr", 0x0809, "FormStablo", "TFormStablo", "Menu",
              {{"tvMeni", "TTreeView", {"", "Insured persons", "&Registration", "Deregistration", "Payers"}}});
    Localisation->SetLanguage(0x0809);
    EXPECT_EQ(stablo->texts(), (std::vector<String>{"Insured persons", "&Registration", "Deregistration", "Payers"}));
    EXPECT_EQ(stablo->Caption(), String("Menu"));

    // A tree whose nodes no longer match the record in number is left alone.
    stablo->tvMeni->Items()->Add(nullptr, "Uplate");
    writeForm("sr", 0x0409, "FormStablo", "TFormStablo", "Meni",
              {{"tvMeni", "TTreeView", {"", "Osigurana lica", "Prijava", "Odjava", "Obveznici"}}});
    Localisation->SetLanguage(0x0409);
    EXPECT_EQ(stablo->Caption(), String("Meni"));
    EXPECT_EQ(stablo->tvMeni->Items()->Item(0)->Text(), String("Insured persons"));
    delete stablo;
}

class TFormOkvir : public TForm {
public:
    explicit TFormOkvir(TComponent *owner) : TForm(owner)
    {
        SetFormStyle(fsMDIForm);
        SetCaption("ZEPIK");
        SetBounds(0, 0, 800, 600);
    }
};

// An MDI child whose icons leave out biSystemMenu, so a system menu seen later must have come from
// the refresh. It sets no Name, and the test's records leave the form name empty, so the class
// name has to match them.
class TFormDijete : public TForm {
public:
    explicit TFormDijete(TComponent *owner) : TForm(owner)
    {
        SetFormStyle(fsMDIChild);
        SetCaption("Osiguranici");
        SetBorderIcons({biMinimize, biMaximize});
        SetBounds(10, 10, 300, 200);
        lblPrezime = new TLabel(this);
        lblPrezime->SetName("lblPrezime");
        lblPrezime->SetParent(this);
        lblPrezime->SetCaption("Prezime");
        if (startMaximised)
            SetWindowState(wsMaximized);
    }
    TLabel *lblPrezime;
    // Has the child maximised inside its constructor, before CreateLocalisedForm binds it to the
    // texts. Being static it affects later instances too, so it is reset right after use.
    static inline bool startMaximised = false;
};

// Texts reach a maximised child only after it is refreshed: it keeps its maximised state and
// gets its system menu again, which a child shown in its normal size does not.
TEST_F(LocaliseTest, AMaximisedMdiChildIsRefreshedAfterALanguageChange)
{
    TFormOkvir *frame = nullptr;
    CreateComponent(frame, Application);
    frame->Show();
    // The frame is registered as main form before a child is created, and forgotten again before
    // it is deleted, so that no registration outlives it.
    TApplicationPrivate::registerMainForm(frame);
    TFormDijete *maximised = nullptr;
    CreateComponent(maximised, Application);
    maximised->SetWindowState(wsMaximized);
    testkit::pump();
    ASSERT_EQ(maximised->WindowState(), wsMaximized);
    start();

    writeForm("hr", 0x0809, "", "TFormDijete", "Insured persons", {{"lblPrezime", "TLabel", {"Surname"}}});
    Localisation->SetLanguage(0x0809);
    testkit::pump();
    EXPECT_EQ(maximised->Caption(), String("Insured persons"));
    EXPECT_EQ(TCustomFormPrivate::get(maximised)->window()->windowTitle().toStdString(), "Insured persons");
    EXPECT_EQ(maximised->lblPrezime->Caption(), String("Surname"));
    EXPECT_EQ(maximised->WindowState(), wsMaximized);
    EXPECT_TRUE(maximised->BorderIcons().Contains(biSystemMenu));
    EXPECT_TRUE(TCustomFormPrivate::get(maximised)->window()->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(TCustomFormPrivate::get(maximised)->window()->size(),
              TCustomFormPrivate::get(maximised)->window()->parentWidget()->size());
    testkit::screenshot(frame, "localise-mdi-maximised");

    // In its normal size the child only takes the texts.
    maximised->SetWindowState(wsNormal);
    // Takes the system menu away again, so that the check below would notice a refresh that should
    // not happen at normal size.
    maximised->SetBorderIcons({biMinimize, biMaximize});
    writeForm("sr", 0x0409, "", "TFormDijete", "Osigurana lica", {{"lblPrezime", "TLabel", {"Prezime"}}});
    Localisation->SetLanguage(0x0409);
    testkit::pump();
    EXPECT_EQ(maximised->Caption(), String("Osigurana lica"));
    EXPECT_EQ(maximised->WindowState(), wsNormal);
    EXPECT_FALSE(maximised->BorderIcons().Contains(biSystemMenu));

    // A child created maximised later is refreshed as it is bound to the stored texts.
    TFormDijete *later = nullptr;
    TFormDijete::startMaximised = true;
    Localisation->CreateLocalisedForm(later);
    TFormDijete::startMaximised = false;
    testkit::pump();
    EXPECT_EQ(later->Caption(), String("Osigurana lica"));
    EXPECT_EQ(later->WindowState(), wsMaximized);
    EXPECT_TRUE(later->BorderIcons().Contains(biSystemMenu));
    delete later;
    delete maximised;
    TApplicationPrivate::forgetForm(frame);
    delete frame;
}

}  // namespace
