// Forms: the creation protocol (load state, OnCreate), the order of form events, modal results, close actions and
// exceptions that escape event handlers.
#include "platform/testkit/uiapp.h"
#include "platform/ui/menus_p.h"
#include "platform/ui/app_p.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/std_controls.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Log shared by the form handlers and probes in these tests. SetUp empties it, so an expected list
// states the whole sequence since the test began, unless the test clears the log again after its
// own preparation.
std::vector<std::string> events;

class TLogForm : public TForm {
public:
    explicit TLogForm(TComponent *owner);
    TEdit *Edit1;
    TButton *btnOK;
    TButton *btnCancel;
    // Becomes true only if the variable LogForm already points to this object while the
    // constructor is still running, so it has to be sampled there and not after creation.
    bool referenceSetInConstructor = false;
};

// A global, because the constructor itself compares it with this. TearDown deletes the form
// without resetting the pointer, so a test must call CreateForm before using it.
TLogForm *LogForm = nullptr;

TLogForm::TLogForm(TComponent *owner) : TForm(owner)
{
    referenceSetInConstructor = LogForm == this;
    SetCaption("Test");
    SetBounds(10, 10, 300, 200);
    Edit1 = new TEdit(this);
    Edit1->SetParent(this);
    Edit1->SetBounds(8, 8, 120, 21);
    btnOK = new TButton(this);
    btnOK->SetParent(this);
    btnOK->SetBounds(8, 40, 75, 25);
    btnOK->SetCaption("OK");
    // Clicking the button hands this value to the form as its modal result, which is what ends
    // ShowModal with mrOk.
    btnOK->SetModalResult(mrOk);
    btnOK->SetDefault(true);
    btnCancel = new TButton(this);
    btnCancel->SetParent(this);
    btnCancel->SetBounds(90, 40, 75, 25);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetCancel(true);
    // The handlers are assigned inside the constructor so that OnCreate is already in place when
    // it fires, after the constructor has finished.
    OnCreate = [](TObject *) { events.push_back("create"); };
    OnShow = [](TObject *) { events.push_back("show"); };
    OnActivate = [](TObject *) { events.push_back("activate"); };
    OnDeactivate = [](TObject *) { events.push_back("deactivate"); };
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        events.clear();
    }
    // Pending events run before anything is deleted. The loop then takes entry 0 and asks for the
    // count again each time, because a deleted form leaves the Screen list and the remaining ones
    // move up.
    void TearDown() override
    {
        testkit::pump();
        // Forms left by a test go with it.
        while (Screen->FormCount() > 0)
            delete Screen->Forms(0);
        // The application outlives a single test, while tests install handlers that capture their
        // local variables by reference. Clearing them keeps a later test from calling into a
        // finished one.
        Application->OnException = nullptr;
        Application->OnMessage = nullptr;
    }
};

TEST_F(FormTest, CreationSetsTheReferenceFirstAndFiresCreateShowActivateInOrder)
{
    Application->CreateForm(LogForm);
    EXPECT_TRUE(LogForm->referenceSetInConstructor);
    // Creation alone must not show the form: "show" and "activate" may join the log only after
    // Show and a run of the event loop.
    EXPECT_EQ(events, std::vector<std::string>{"create"});
    LogForm->Show();
    testkit::pump();
    EXPECT_EQ(events, (std::vector<std::string>{"create", "show", "activate"}));
    EXPECT_EQ(Screen->ActiveForm(), LogForm);
    EXPECT_EQ(Application->MainForm(), LogForm);
}

// A component that tells whether it was loading when a property was set and when it was loaded.
class TLoadProbe : public TComponent {
public:
    using TComponent::TComponent;
    // The entry starts with the component's name, so an unnamed probe logs just " set" with its
    // leading space.
    void SetValue(int) { events.push_back(Name().toUtf8() + (IsLoading() ? " set loading" : " set")); }

protected:
    // The base call comes first and the state is read after it, so the entry tells whether loading
    // is over once the base class has done its part.
    void Loaded() override
    {
        TComponent::Loaded();
        events.push_back(Name().toUtf8() + (IsLoading() ? " loaded, still loading" : " loaded"));
    }
};

class TLoadingForm : public TForm {
public:
    explicit TLoadingForm(TComponent *owner) : TForm(owner)
    {
        events.push_back(IsLoading() ? "form loading" : "form not loading");
        auto *probe = new TLoadProbe(this);
        probe->SetName("Probe");
        // This probe is owned by the form and takes part in its load, so it logs "Probe set
        // loading" here and "Probe loaded" once the constructor is done.
        probe->SetValue(1);
        // What a component makes for itself is not loaded with the form.
        auto *part = new TLoadProbe(probe);
        // Owned by the probe and not by the form, this one logs "Part set" and never gets a loaded
        // entry.
        part->SetName("Part");
        part->SetValue(1);
        OnCreate = [this, probe](TObject *) {
            events.push_back(IsLoading() || probe->IsLoading() ? "create while loading" : "create");
            if (failCreate)
                throw Exception("Neuspjelo otvaranje");
        };
    }
    // Static because the choice must be made before the form exists. It keeps its value between
    // tests, so whoever sets it must put it back.
    static inline bool failCreate = false;
};

TEST_F(FormTest, ConstructorSetsPropertiesWhileLoadingAndLoadEndsBeforeCreate)
{
    // By the time Construct returns, the load has ended and OnCreate has run, so the log is
    // already complete without showing the form or pumping events.
    auto *form = Construct<TLoadingForm>(Application);
    EXPECT_EQ(events,
              (std::vector<std::string>{"form loading", "Probe set loading", "Part set", "Probe loaded", "create"}));
    EXPECT_FALSE(form->IsLoading());
    // Made after the load, a component is not loading.
    events.clear();
    // A local object owned by the form: it goes out of scope before TearDown deletes its owner,
    // which matters because it was not allocated with new.
    TLoadProbe late(form);
    late.SetValue(1);
    EXPECT_EQ(events, std::vector<std::string>{" set"});
}

TEST_F(FormTest, ExceptionInOnCreateGoesToTheApplicationHandlerAndTheFormStays)
{
    std::vector<std::string> shown;
    Application->OnException = [&](TObject *, Exception &e) { shown.push_back(e.Message.toUtf8()); };
    TLoadingForm::failCreate = true;
    TLoadingForm *form = nullptr;
    // The exception thrown in OnCreate must not come out of this call. It goes to OnException, and
    // the variable passed in still receives the finished form.
    CreateComponent(form, Application);
    // Reset before the checks, because a failing ASSERT leaves the test at once and would let the
    // flag reach later tests.
    TLoadingForm::failCreate = false;
    EXPECT_EQ(shown, std::vector<std::string>{"Neuspjelo otvaranje"});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(Screen->FormCount(), 1);
    EXPECT_EQ(Screen->Forms(0), form);
}

TEST_F(FormTest, OuterSizeIncludesFrameCaptionAndMenu)
{
    // The default sizeable frame takes 8 pixels in each direction and the caption 19 in height:
    // 551 by 434 outside leaves 543 by 407 inside. The dialog frame takes 6, so with the client
    // width kept at 543 the outer width becomes 549, and a client height of 100 gives 125 outside.
    auto *form = Construct<TForm>(Application);
    form->SetBounds(0, 0, 551, 434);
    EXPECT_EQ(form->ClientWidth(), 551 - 8);
    EXPECT_EQ(form->ClientHeight(), 434 - 8 - 19);
    form->SetBorderStyle(bsDialog);
    EXPECT_EQ(form->ClientWidth(), 551 - 8);  // the client area keeps its size
    EXPECT_EQ(form->Width(), 551 - 8 + 6);
    form->SetClientHeight(100);
    EXPECT_EQ(form->Height(), 100 + 6 + 19);
}

TEST_F(FormTest, ButtonModalResultEndsShowModal)
{
    auto *dialog = Construct<TLogForm>(Application);
    // ShowModal does not return until the dialog ends, so the click is queued beforehand and runs
    // inside the modal loop.
    QTimer::singleShot(0, [dialog] { dialog->btnOK->Click(); });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(dialog->Visible());
    // Ending the modal dialog adds no "deactivate" to the log.
    EXPECT_EQ(events, (std::vector<std::string>{"create", "show", "activate"}));
}

TEST_F(FormTest, CloseQueryVetoKeepsTheModalLoopRunning)
{
    auto *dialog = Construct<TLogForm>(Application);
    int asked = 0;
    // The first request is refused (asked becomes 1, and 1 > 1 is false) and the second is
    // accepted (2 > 1).
    dialog->OnCloseQuery = [&](TObject *, bool &canClose) { canClose = ++asked > 1; };
    // The close follows the refused OK from within it, so a loaded machine cannot reorder them.
    QTimer::singleShot(0, [dialog] {
        dialog->btnOK->Click();
        QTimer::singleShot(0, [dialog] {
            EXPECT_TRUE(dialog->Visible());
            // A refused close has to set the result back to mrNone; a leftover mrOk would still
            // stand for an answer the form did not accept.
            EXPECT_EQ(dialog->ModalResult(), mrNone);
            dialog->Close();  // the close box gives Cancel
        });
    });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

TEST_F(FormTest, MdiChildTurnedIntoNormalFormIsShownModally)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 640, 480);
    frame->Show();
    // Makes the frame the main form before a child exists. Each MDI test here does this in the
    // same order and undoes it with forgetForm at the end.
    TApplicationPrivate::registerMainForm(frame);
    class TChild : public TLogForm {
    public:
        explicit TChild(TComponent *owner) : TLogForm(owner) { SetFormStyle(fsMDIChild); }
    };
    auto *child = Construct<TChild>(Application);
    testkit::pump();
    // The child is visible although Show was never called: taking the fsMDIChild style in its
    // constructor was enough.
    EXPECT_TRUE(child->Visible());
    EXPECT_EQ(frame->MDIChildCount(), 1);
    EXPECT_EQ(frame->ActiveMDIChild(), child);
    EXPECT_EQ(Screen->ActiveForm(), child);

    child->SetFormStyle(fsNormal);
    // Hidden before ShowModal, so that the modal call starts from a form that is not on screen.
    child->SetVisible(false);
    EXPECT_EQ(frame->MDIChildCount(), 0);
    // Setting the result directly ends the modal loop just as a button with a modal result does.
    QTimer::singleShot(0, [child] { child->SetModalResult(mrYes); });
    EXPECT_EQ(child->ShowModal(), mrYes);

    // And back: the same form becomes a child of the frame again.
    child->SetFormStyle(fsMDIChild);
    child->Show();
    testkit::pump();
    EXPECT_EQ(frame->MDIChildCount(), 1);
    EXPECT_EQ(frame->ActiveMDIChild(), child);
    TApplicationPrivate::forgetForm(frame);
}

TEST_F(FormTest, CloseActionsHideFreeOrKeepTheForm)
{
    struct Case {
        TCloseAction action;
        bool visibleAfter;
        bool existsAfter;
    };
    for (const Case &c : {Case{caHide, false, true}, Case{caFree, false, false}, Case{caNone, true, true}}) {
        auto *form = Construct<TForm>(Application);
        form->Show();
        testkit::pump();
        // A value outside the real actions, so a handler that was never called cannot pass for one
        // that saw caHide.
        TCloseAction seen = TCloseAction(-1);
        // The action arrives holding the form's default and is passed by reference: the handler
        // notes it first and then replaces it with the case's choice.
        form->OnClose = [&](TObject *, TCloseAction &action) {
            seen = action;
            action = c.action;
        };
        form->Close();
        // Events are pumped before asking whether the form exists, giving a caFree close the
        // chance to finish.
        testkit::pump();
        EXPECT_EQ(seen, caHide) << "the default action of a normal form";
        // After caFree the pointer may no longer refer to a form, so it is only looked up here and
        // used further only when the form is found.
        const bool exists = TApplicationPrivate::hasForm(form);
        EXPECT_EQ(exists, c.existsAfter) << c.action;
        if (exists) {
            EXPECT_EQ(form->Visible(), c.visibleAfter) << c.action;
            // Deleted within the pass because its OnClose handler refers to variables of this
            // iteration.
            delete form;
        }
    }
}

// A form whose handlers use its own class: freeing it fires OnDestroy before its destructor and
// no OnResize of a child while the children go.
class TAlignedForm : public TForm {
public:
    explicit TAlignedForm(TComponent *owner) : TForm(owner)
    {
        SetBounds(0, 0, 300, 200);
        for (TAlign align : {alTop, alBottom, alClient}) {
            auto *panel = new TPanel(this);
            panel->SetParent(this);
            panel->SetHeight(30);
            panel->SetAlign(align);
            panel->OnResize = [](TObject *) { events.push_back(subclassGone ? "resize when gone" : "resize"); };
        }
        OnDestroy = [](TObject *) { events.push_back(subclassGone ? "destroy when gone" : "destroy"); };
    }
    // Runs before the base class destructor. Any handler fired from that later stage would
    // therefore log its "when gone" text and fail the test.
    ~TAlignedForm() override { subclassGone = true; }
    static inline bool subclassGone = false;
};

TEST_F(FormTest, FreeingFiresDestroyWhileTheFormIsWholeAndRealignsNothing)
{
    auto *form = Construct<TAlignedForm>(Application);
    form->Show();
    testkit::pump();
    // Drops the resize entries from laying out the panels, so that only what the deletion fires is
    // compared.
    events.clear();
    // Set back because an earlier TAlignedForm that was destroyed leaves it true.
    TAlignedForm::subclassGone = false;
    delete form;
    EXPECT_EQ(events, std::vector<std::string>{"destroy"});
}

TEST_F(FormTest, MdiChildDefaultCloseActionIsMinimise)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->Show();
    TApplicationPrivate::registerMainForm(frame);
    auto *child = Construct<TForm>(Application);
    child->SetFormStyle(fsMDIChild);
    child->Show();
    TCloseAction seen = caNone;
    // The handler only reads the action, so what it sees is the default chosen for an MDI child.
    child->OnClose = [&](TObject *, TCloseAction &action) { seen = action; };
    child->Close();
    EXPECT_EQ(seen, caMinimize);
    TApplicationPrivate::forgetForm(frame);
}

TEST_F(FormTest, ScreenCentredChildIsCentredInItsFramesClientArea)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 900, 700);
    frame->Show();
    TApplicationPrivate::registerMainForm(frame);
    // One child that fits and one wider than the frame. With a client width of 892, for example,
    // 400 gives (892 - 400) / 2 = 246, while 1200 gives -154, which is held at 0 so the left edge
    // stays reachable.
    for (const int width : {400, 1200}) {
        auto *child = Construct<TForm>(Application);
        child->SetFormStyle(fsMDIChild);
        child->SetPosition(poScreenCenter);
        child->SetBounds(0, 0, width, 300);
        child->Show();
        testkit::pump();
        EXPECT_EQ(child->Left(), std::max(0, (frame->ClientWidth() - width) / 2)) << width;
        EXPECT_EQ(child->Top(), (frame->ClientHeight() - 300) / 2) << width;
        delete child;
    }
    TApplicationPrivate::forgetForm(frame);
}

// A window that makes itself a child of the frame in its constructor.
class TChildForm : public TForm {
public:
    explicit TChildForm(TComponent *owner) : TForm(owner)
    {
        // The style comes before the size, so the size is given to a form that is already an MDI
        // child and must survive being shown.
        SetFormStyle(fsMDIChild);
        SetWidth(466);
        SetHeight(190);
    }
};

TEST_F(FormTest, MdiChildKeepsTheSizeItsConstructorGaveIt)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 800, 600);
    frame->Show();
    TApplicationPrivate::registerMainForm(frame);
    auto *child = Construct<TChildForm>(Application);
    child->Show();
    testkit::pump();
    EXPECT_EQ(child->Width(), 466);
    EXPECT_EQ(child->Height(), 190);
    delete child;
    TApplicationPrivate::forgetForm(frame);
    delete frame;
}

TEST_F(FormTest, ExceptionInClickReachesTheApplicationHandlerAndAbortIsSilent)
{
    auto *form = Construct<TLogForm>(Application);
    form->Show();
    testkit::pump();
    String handled;
    TObject *sender = nullptr;
    form->btnOK->OnClick = [](TObject *) { throw Exception("Neispravan unos"); };
    Application->OnException = [&](TObject *s, Exception &e) {
        handled = e.Message;
        sender = s;
    };
    testkit::click(form->btnOK);
    EXPECT_EQ(handled, String("Neispravan unos"));
    // The sender is the button whose handler threw, not the form that holds it.
    EXPECT_EQ(sender, form->btnOK);

    // Without a handler the message is shown (ended with a full stop); Abort shows nothing.
    Application->OnException = nullptr;
    // Scripts the reply to the message box, which would otherwise wait for a user, and records the
    // requests so their text can be checked.
    testkit::DialogScript script;
    script.answer(mrOk);
    testkit::click(form->btnOK);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, String("Neispravan unos."));
    form->btnOK->OnClick = [](TObject *) { Abort(); };
    testkit::click(form->btnOK);
    // The count still being 1 shows that Abort opened no second message box.
    EXPECT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(FormTest, RunReturnsAtOnceWithoutMainFormAndEndsWhenTheMainFormCloses)
{
    Application->Run();  // no main form: nothing to run
    Application->CreateForm(LogForm);
    // The timer fires once the second Run is processing events; without this close the loop would
    // have no reason to end.
    QTimer::singleShot(20, [] { LogForm->Close(); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(TApplicationPrivate::hasForm(LogForm)) << "closing the main form ends the loop; the form stays";
}

TEST_F(FormTest, MdiFrameCascadesListsAndPaintsItsChildren)
{
    auto *frame = Construct<TForm>(Application);
    frame->SetFormStyle(fsMDIForm);
    frame->SetCaption("Zdravstveno osiguranje");
    frame->SetBounds(0, 0, 640, 480);
    auto *menu = new TMainMenu(frame);
    auto *windows = NewItem(menu->Items(), "&Prozori");
    NewItem(windows, "&Kaskada", 0, [frame](TObject *) { frame->Cascade(); });
    frame->SetMenu(menu);
    frame->SetWindowMenu(windows);
    int paints = 0;
    // Counts the paints and fills the client area with eight bands, going from blue 255 down to
    // 87.
    frame->OnPaintClient = [&](TObject *, TCanvas *canvas, const TRect &r) {
        ++paints;
        // A gradient of horizontal bands, as the program paints without a wallpaper.
        for (int band = 0; band < 8; ++band) {
            canvas->Brush()->SetColor(RGB(0, 0, 255 - band * 24));
            // Multiplying before dividing makes each band end exactly where the next begins, and
            // the last one end at the full height: at 100 pixels the first edges are 0, 12 and 25.
            canvas->FillRect(Rect(0, r.Height() * band / 8, r.Width(), r.Height() * (band + 1) / 8));
        }
    };
    frame->Show();
    TApplicationPrivate::registerMainForm(frame);
    std::vector<std::string> changes;
    // Installed after the frame is shown, so the list holds only the activations of the children.
    Screen->OnActiveFormChange = [&](TObject *) { changes.push_back(Screen->ActiveForm()->Caption().toUtf8()); };
    for (const char *caption : {"Osiguranici", "Obveznici"}) {
        auto *child = Construct<TForm>(Application);
        child->SetCaption(caption);
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(10, 10, 300, 200);
        child->Show();
        testkit::pump();
    }
    EXPECT_EQ(frame->MDIChildCount(), 2);
    EXPECT_EQ(frame->MDIChildren(0)->Caption(), String("Obveznici")) << "the active child first";
    EXPECT_EQ(changes, (std::vector<std::string>{"Osiguranici", "Obveznici"}));
    // The window menu lists the children below its own items, the active one checked.
    TMenuItemPrivate::get(windows)->beforePopup(subMenuOf(windows));
    // The list is filled just before the menu pops up, so that step is called directly instead of
    // opening the menu. The menu's own item is entry 0 and the children are entries 2 and 3.
    const QList<QAction *> entries = subMenuOf(windows)->actions();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[2]->text(), QString("&1 Obveznici"));
    EXPECT_TRUE(entries[2]->isChecked());
    // Choosing the unchecked entry must activate that child.
    entries[3]->trigger();
    testkit::pump();
    EXPECT_EQ(frame->ActiveMDIChild()->Caption(), String("Osiguranici"));
    windows->Items(0)->Click();
    testkit::pump(30);
    EXPECT_GT(paints, 0);
    // Both children were given the same left position of 10, so a difference can only come from
    // cascading.
    EXPECT_NE(frame->MDIChildren(0)->Left(), frame->MDIChildren(1)->Left()) << "cascaded";
    testkit::screenshot(frame, "mdi_frame_cascade");
    // Screen outlives the test, and the handler refers to the local list of changes.
    Screen->OnActiveFormChange = nullptr;
    TApplicationPrivate::forgetForm(frame);
}

TEST_F(FormTest, ScreenListsTheMostRecentlyActiveFormFirst)
{
    auto *a = Construct<TForm>(Application);
    auto *b = Construct<TForm>(Application);
    EXPECT_EQ(Screen->Forms(0), a);  // never active: creation order
    EXPECT_EQ(Screen->Forms(1), b);
    b->Show();
    testkit::pump();
    a->Show();
    testkit::pump();
    // Showing b again, though it is already visible, must move it ahead of a. The order follows
    // the latest activation, not creation or the first showing.
    b->Show();
    testkit::pump();
    EXPECT_EQ(Screen->Forms(0), b);
    EXPECT_EQ(Screen->Forms(1), a);
}

}  // namespace
