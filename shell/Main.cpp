/*
 * Runs the frame window: it builds the status bar, the wallpaper chooser and the timers, then
 * routes the application's messages. FormCreate hooks AppMessage, which passes keys and mouse
 * messages to HandleKeyPressed or HandleMouseMsg before the control gets them; their result
 * decides whether it still does. Timer1 watches the database session through DataModule1, Timer2
 * closes the chooser. UpdateWallpaper fills wallpaper_, which PrikaziPozadinu paints, or a
 * gradient while it is empty. The hooks on Application and Screen hold the frame's address and
 * have to be cleared before it goes.
 */
#include "shell/Main.h"

#include "platform/core/datetime.h"
#include "platform/core/files.h"
#include "platform/core/rtti.h"
#include "platform/core/system.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/DMUpdate.h"
#include "shell/FSDBNav.h"
#include "shell/GlavniMeni.h"
#include "shell/LocaliseModel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

TGlavnaApForm *GlavnaApForm = nullptr;

namespace {

constexpr int WallpaperPanelWidth = 94;
// The chooser grows and shrinks in this many steps, each a share of WallpaperPanelWidth rounded to
// whole pixels: 6, 13, 19 and so on up to 94.
constexpr int SlideSteps = 15;

template <typename... C>
bool isAnyOf(TWinControl *control)
{
    // A class derived from a listed one counts too, unlike the exact typeid test in
    // navigatorWithTag. A null control gives false.
    return (... || (dynamic_cast<C *>(control) != nullptr));
}

// The navigator of exactly our class with the tag, depth-first through windowed controls.
TFSDBNavigator *navigatorWithTag(TWinControl *root, int tag)
{
    for (int i = 0; i < root->ControlCount(); ++i) {
        auto *windowed = dynamic_cast<TWinControl *>(root->Controls(i));
        if (!windowed)
            continue;
        // Equal typeids rule out derived classes and make the static_cast valid. A control is
        // tested before its children, so of two navigators with the same tag the outer or earlier
        // one wins.
        if (typeid(*windowed) == typeid(TFSDBNavigator) && windowed->Tag == tag)
            return static_cast<TFSDBNavigator *>(windowed);
        if (TFSDBNavigator *found = navigatorWithTag(windowed, tag))
            return found;
    }
    return nullptr;
}

// The form the keys act on: the active child of the frame, else the screen's active form.
TCustomForm *activeForm()
{
    // A dialog or a window beside the frame is itself the screen's active form and is returned as
    // it is. The frame comes back only while it has no active child; without an active form the
    // result is null.
    TCustomForm *form = Screen->ActiveForm();
    if (form && form->FormStyle() == fsMDIForm && form->ActiveMDIChild())
        return form->ActiveMDIChild();
    return form;
}

// The mouse messages the layout designer takes, as HandleMouseMsg's kinds.
int designerMouseKind(unsigned message)
{
    switch (message) {
    case WM_LBUTTONDOWN: return 1;
    case WM_LBUTTONUP: return 2;
    case WM_MOUSEMOVE: return 3;
    default: return 0;
    }
}

// Whether the form is exactly the report layout designer, known by its class name, as the
// frame does not depend on the reports; worked out once per class, for every mouse move.
bool isDesigner(const TCustomForm *form)
{
    static std::map<std::type_index, bool> known;
    const auto [entry, added] = known.try_emplace(std::type_index(typeid(*form)), false);
    if (added)
        entry->second = form->ClassName() == String("TLayoutForm");
    return entry->second;
}

// Runs the action on each window of the list as it was when called; one that an earlier
// action freed meanwhile (its close answered a question) is gone and passed by.
void zaSvaki(const std::function<std::vector<TCustomForm *>()> &lista, const std::function<void(TCustomForm *)> &akcija)
{
    // The loop walks the first copy, so a window opened by an action is not visited. The list is
    // fetched again before each action, and until the pointer is found there it is only compared,
    // not followed.
    for (TCustomForm *form : lista()) {
        const std::vector<TCustomForm *> sada = lista();
        if (std::find(sada.begin(), sada.end(), form) != sada.end())
            akcija(form);
    }
}

}  // namespace

// A group of options stands for the option button that has the focus in it, a TRadioButton.
bool EnterKaoTab(TWinControl *control)
{
    return control && isAnyOf<TEdit, TCustomDateEdit, TComboBox, TCheckBox, TRadioButton, TRadioGroup, TDBEdit, TDBGrid,
                              TPageControl, TDBComboBox, TDBLookupComboBox, TDBRadioGroup, TDBCheckBox>(control);
}

// Each character is weighted by its position, so "AB" gives 65 * 1 + 66 * 2 = 197 and "BA" 196.
// For "AB" on 5 March 2024 the total is 197 + 2024 + 3 + 5 = 2229; 2229 % 50 + 1 = 30 makes
// ZEPIK30.JPG.
String DnevnaPozadina(const String &user, TDateTime today)
{
    int sum = 0;
    for (int i = 1; i <= user.Length(); ++i)
        sum += int(user[i]) * i;
    int year = 0, month = 0, day = 0;
    try {
        DecodeDate(today, year, month, day);
    } catch (const Exception &) {
        // With a date that cannot be decoded the name alone picks the picture.
        year = month = day = 0;
    }
    String number;
    DopuniTekst(IntToStr((sum + year + month + day) % 50 + 1), u'0', 2, number, false);
    return "ZEPIK" + number + ".JPG";
}

TGlavnaApForm::TGlavnaApForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("GlavnaApForm");
    SetCaption("Zdravstveno osiguranje");
    SetFormStyle(fsMDIForm);
    SetWindowState(wsMaximized);
    HelpContext = 10;
    SetBounds(0, 0, 1024, 740);

    MainMenu1 = KreirajGlavniMeni(this);

    StatusBar = new TStatusBar(this);
    StatusBar->SetName("StatusBar");
    StatusBar->SetParent(this);
    StatusBar->SetAlign(alBottom);
    // The panels are addressed by number: 0 takes the hint, 1 the operator, 2 the time, 3 to 5 the
    // key states, 6 the caption and language. A panel inserted between them shifts the numbers
    // used in FormCreate and UpdateKeyStatus.
    const int widths[] = {250, 132, 96, 32, 32, 32, 230, 10};
    for (int i = 0; i < 8; ++i) {
        TStatusPanel *panel = StatusBar->AddPanel();
        panel->SetWidth(widths[i]);
        if (i >= 2 && i <= 5)
            panel->SetAlignment(taCenter);
    }

    pnlWallpaper = new TPanel(this);
    pnlWallpaper->SetName("pnlWallpaper");
    pnlWallpaper->SetParent(this);
    pnlWallpaper->SetAlign(alRight);
    pnlWallpaper->SetWidth(WallpaperPanelWidth);
    pnlWallpaper->SetVisible(false);
    lboxWallpapers = new TFileListBox(this);
    lboxWallpapers->SetName("lboxWallpapers");
    lboxWallpapers->SetParent(pnlWallpaper);
    lboxWallpapers->SetAlign(alClient);
    lboxWallpapers->SetMask("zepik*.jpg");
    lboxWallpapers->OnClick = [this](TObject *sender) { lboxWallpapersChange(sender); };
    lboxWallpapers->OnDblClick = [this](TObject *sender) { Timer2Timer(sender); };
    lboxWallpapers->OnMouseMove = [this](TObject *, TShiftState, int, int) {
        // Switching the timer off and on starts its three seconds anew, so the chooser stays while
        // the mouse moves over the list.
        Timer2->SetEnabled(false);
        Timer2->SetEnabled(true);
    };
    // Enter and Escape are the keyboard's double click.
    lboxWallpapers->OnKeyDown = [this](TObject *sender, WORD &key, TShiftState) {
        if (key != VK_RETURN && key != VK_ESCAPE)
            return;
        key = 0;
        Timer2Timer(sender);
    };
    Timer2 = new TTimer(this);
    Timer2->SetInterval(3000);
    Timer2->SetEnabled(false);
    Timer2->OnTimer = [this](TObject *sender) { Timer2Timer(sender); };

    Timer1 = new TTimer(this);
    Timer1->SetInterval(60000);
    Timer1->OnTimer = [this](TObject *sender) { Timer1Timer(sender); };

    OnCreate = [this](TObject *sender) { FormCreate(sender); };
    OnShow = [this](TObject *sender) { FormShow(sender); };
    OnClose = [this](TObject *sender, TCloseAction &action) { FormClose(sender, action); };
    OnCloseQuery = [this](TObject *sender, bool &canClose) { FormCloseQuery(sender, canClose); };
    OnPaintClient = [this](TObject *, TCanvas *canvas, const TRect &rect) { PrikaziPozadinu(canvas, rect); };
}

TGlavnaApForm::~TGlavnaApForm()
{
    // Application and Screen outlive the frame, while these handlers hold its this pointer: a
    // later message or hint would call into a freed object.
    Application->OnMessage = nullptr;
    Application->OnHint = nullptr;
    Screen->OnActiveFormChange = nullptr;
}

void TGlavnaApForm::FormCreate(TObject *)
{
    Application->OnHint = [this](TObject *) { StatusBar->Panels(0)->SetText(Application->Hint()); };
    Application->OnMessage = [this](TMsg &msg, bool &handled) { AppMessage(msg, handled); };
    Application->HelpFile = ChangeFileExt(Application->ExeName(), ".hlp");
    UpdateWallpaper("");
}

void TGlavnaApForm::FormShow(TObject *)
{
    Screen->OnActiveFormChange = [this](TObject *sender) { UpdateMenuItems(sender); };
    // JezikKorisnika counts from 1 and LanguageIds from 0, so language 2 takes LanguageIds[1].
    // Zero leaves the language untouched.
    if (Localisation && JezikKorisnika >= 1)
        Localisation->SetLanguage(LanguageIds[JezikKorisnika - 1]);
    UpdateKeyStatus();
    UpdateMenuItems(this);
    UpisULogNivo3("***** ZEPIK APLIKACIJA JE STARTOVANA (Korisnik: " + KorisnickoIme + ") ********************");
    SakrijAdministracijuKorisnika();
    AzurirajOpcijeMenija();
    if (DMUpdateBaze) {
        DMUpdateBaze->ProvjeriClanovePrivremene();
        DMUpdateBaze->ProvjeriObiteljsku();
        DMUpdateBaze->ProvjeriStudPotvrde();
    }
}

void TGlavnaApForm::FormCloseQuery(TObject *, bool &CanClose)
{
    ZatvoriSve();
    CanClose = true;
}

void TGlavnaApForm::ZatvoriSve()
{
    ZaSvakiProzor([](TCustomForm *child) { child->Close(); });
    zaSvaki(
        [this] {
            // Built in a lambda because zaSvaki asks for the list again before each Close. MDI
            // children are left out, so one that stayed open after the first pass is not asked a
            // second time.
            std::vector<TCustomForm *> svi;
            for (int i = 0; i < Screen->FormCount(); ++i)
                if (TCustomForm *form = Screen->Forms(i);
                    form != this && form->Visible() && form->FormStyle() != fsMDIChild && !form->Modal())
                    svi.push_back(form);
            return svi;
        },
        [](TCustomForm *form) { form->Close(); });
}

void TGlavnaApForm::ZaSvakiProzor(const std::function<void(TCustomForm *)> &akcija)
{
    zaSvaki(
        [this] {
            std::vector<TCustomForm *> sva;
            for (int i = MDIChildCount() - 1; i >= 0; --i)
                sva.push_back(MDIChildren(i));
            return sva;
        },
        akcija);
}

void TGlavnaApForm::FormClose(TObject *, TCloseAction &)
{
    UpisULogNivo3("***** ZEPIK APLIKACIJA JE ZATVORENA (Korisnik: " + KorisnickoIme + ") *********************");
    // Windows may still close after this point, and a change of the active form would call
    // UpdateMenuItems on a frame being taken down.
    Screen->OnActiveFormChange = nullptr;
    Screen->OnActiveControlChange = nullptr;
}

// Handled left false lets the message go on to its control, so a key that no button or navigator
// took still does its usual work there.
void TGlavnaApForm::AppMessage(TMsg &Msg, bool &Handled)
{
    // A wallpaper chooser waiting while the clerk works elsewhere slides away as after a choice.
    if ((Msg.message == WM_KEYDOWN || Msg.message == WM_LBUTTONDOWN) && pnlWallpaper->Visible() && !Timer2->Enabled() &&
        !lboxWallpapers->Focused())
        Timer2->SetEnabled(true);
    if (const int kind = designerMouseKind(Msg.message); kind) {
        TCustomForm *child = MDIChildCount() > 0 ? ActiveMDIChild() : nullptr;
        if (child && isDesigner(child))
            Handled = HandleMouseMsg(Msg.hwnd, LoWord(Msg.lParam), HiWord(Msg.lParam), kind);
        // Ending here keeps mouse moves from rewriting the status bar each time.
        return;
    }
    if (Msg.message != WM_KEYDOWN)
        return;
    const WORD key = WORD(Msg.wParam);
    TWinControl *focused = Screen->ActiveControl();
    // Handled is not set for Enter, so the control still receives it and the Tab comes in
    // addition.
    if (key == VK_RETURN && EnterKaoTab(focused))
        PostKeyPress(VK_TAB);
    if (key == VK_PRIOR || key == VK_NEXT || key == VK_F2 || (key >= VK_F5 && key <= VK_F9))
        Handled = HandleKeyPressed(key, focused ? int(focused->Tag) : 0);
    UpdateKeyStatus();
}

bool TGlavnaApForm::HandleKeyPressed(WORD key, int focusedTag)
{
    TCustomForm *form = activeForm();
    if (!form)
        return false;
    // A modifier rules out F2 and F9. For the other keys it is not tested here, since
    // clickNavigator uses it to choose the navigator.
    const bool anyModifier = CtrlPritisnut() || AltPritisnut() || ShiftPritisnut();
    if (key == VK_F2 || key == VK_F9) {
        if (anyModifier)
            return false;
        if (key == VK_F2) {
            TSpeedButton *button = NadjiDugmePoTagu(form, 999);
            if (!button || !button->Enabled())
                return false;
            // Down changes before Click, so the click handler already sees the new position.
            button->SetDown(!button->Down());
            button->Click();
            return true;
        }
        // A Tag of zero is no link to a button. With the focus in a control of Tag 12, F9 clicks
        // the speed button of Tag 12 on the same form.
        TSpeedButton *button = focusedTag != 0 ? NadjiDugmePoTagu(form, focusedTag) : nullptr;
        if (!button)
            return false;
        button->Click();
        return true;
    }
    return clickNavigator(key);
}

bool TGlavnaApForm::HandleMouseMsg(HWND handle, int x, int y, int kind)
{
    static const char *const handlers[] = {"LeftButtonDown", "LeftButtonUp", "LeftMouseMove"};
    TCustomForm *form = activeForm();
    if (!form || kind < 1 || kind > 3)
        return false;
    TControl *control = form->FindControl(handle);
    if (!control)
        control = this;
    // The handler is found by name at run time, kind 2 for instance as "LeftButtonUp". Renaming
    // the method on the designer therefore breaks the link without a compile error; a form that
    // has no such method gives false.
    const auto handler = MethodAddress<bool(TControl *, int, int)>(form, handlers[kind - 1]);
    return handler && handler(control, x, y);
}

bool TGlavnaApForm::clickNavigator(WORD key)
{
    // Plain F5 acts on the navigator with Tag 0, Shift+F5 on Tag 1, Ctrl+F5 on Tag 2, Alt+F5 on
    // Tag 3; with several held, Shift goes before Ctrl and Ctrl before Alt. The search needs a
    // form, which HandleKeyPressed has checked before calling.
    const int modifier = ShiftPritisnut() ? 1 : CtrlPritisnut() ? 2 : AltPritisnut() ? 3 : 0;
    TFSDBNavigator *navigator = navigatorWithTag(activeForm(), modifier);
    if (!navigator || !navigator->Enabled() || !navigator->DataSource() || !navigator->DataSource()->DataSet())
        return false;
    const TDataSetState state = navigator->DataSource()->DataSet()->State();
    const bool editing = uUnosu(navigator->DataSource()->DataSet());
    // Stays empty when the key has no meaning in the data set's state. The result is then false,
    // so Page Up during editing, for example, goes on to the focused control.
    std::optional<TNavigateBtn> button;
    switch (key) {
    case VK_PRIOR:
        if (!editing)
            button = nbPrior;
        break;
    case VK_NEXT:
        if (!editing)
            button = nbNext;
        break;
    case VK_F5:
        if (state == dsBrowse)
            button = nbEdit;
        break;
    case VK_F6:
        if (state == dsBrowse)
            button = nbInsert;
        break;
    case VK_F7:
        if (editing)
            button = nbCancel;
        break;
    case VK_F8:
        if (editing)
            button = nbPost;
        break;
    default: break;
    }
    // A button that the navigator does not show cannot be reached by its key either.
    if (!button || !navigator->VisibleButtons().Contains(*button))
        return false;
    try {
        navigator->BtnClick(*button);
        return true;
    } catch (Exception &e) {
        // as for a click of the button: a form that took the action over aborts silently
        Application->HandleException(this, e);
        return false;
    }
}

void TGlavnaApForm::UpdateKeyStatus()
{
    const TLockState locks = GetLockState();
    StatusBar->Panels(1)->SetText("Korisnik: " + AnsiUpperCase(KorisnickoIme));
    StatusBar->Panels(2)->SetText(FormatDateTime("dd.mm.yyyy, hh:nn", Now()));
    StatusBar->Panels(3)->SetText(locks.Insert ? "INS" : "OVR");
    StatusBar->Panels(4)->SetText(locks.CapsLock == true ? "CAP" : "");
    StatusBar->Panels(5)->SetText(locks.NumLock == true ? "NUM" : "");
    const String language = JezikKorisnika >= 1 && JezikKorisnika <= 3 ? NaziviJezika[JezikKorisnika - 1] : String();
    StatusBar->Panels(6)->SetText(Caption() + " - " + language);
}

void TGlavnaApForm::UpdateMenuItems(TObject *)
{
    const bool children = MDIChildCount() > 0;
    for (TMenuItem *menuItem : {Kaskada1, Uporedno1, MinimizirajSve1, ZatvoriSve1})
        menuItem->SetEnabled(children);
}

void TGlavnaApForm::Timer1Timer(TObject *)
{
    // A session the server has lost still counts as connected until something reaches for the
    // server: the watch does, once a minute. After the warning it opens the session again as
    // soon as the server is back.
    bool connected = DataModule1 && DataModule1->KonekcijaZiva();
    if (!connected && !prekidPrijavljen_) {
        // Set before the dialog opens: a timer tick while it waits would otherwise put a second
        // one on top. Later ticks take the other branch and try to reconnect.
        prekidPrijavljen_ = true;
        MessageDlg("Konekcija sa bazom je prekinuta.\nRestartujte aplikaciju i pokušajte se ponovno prijaviti.",
                   mtError, {mbOK});
    } else if (!connected && DataModule1) {
        connected = DataModule1->PonovoSePovezi();
    }
    if (connected)
        prekidPrijavljen_ = false;
    UpdateKeyStatus();
}

void TGlavnaApForm::UpdateWallpaper(const String &fileName)
{
    const String name =
        ExtractFilePath(ParamStr(0)) + (fileName.IsEmpty() ? DnevnaPozadina(KorisnickoIme, Date()) : fileName);
    // The old picture goes first, so a missing or unreadable file ends in the gradient and not in
    // the former picture.
    wallpaper_.reset();
    if (!FileExists(name))
        return;
    try {
        TJPEGImage jpeg;
        jpeg.LoadFromFile(name);
        auto picture = std::make_unique<TBitmap>();
        // Scaling once to the whole screen leaves painting a plain copy. The member takes the
        // bitmap only after it is fully drawn.
        picture->SetSize(Screen->Width(), Screen->Height());
        picture->Canvas()->StretchDraw(TRect{0, 0, Screen->Width(), Screen->Height()}, &jpeg);
        wallpaper_ = std::move(picture);
    } catch (const Exception &) {
        // an undecodable picture leaves the gradient
    }
}

void TGlavnaApForm::PrikaziPozadinu(TCanvas *canvas, const TRect &rect)
{
    if (wallpaper_) {
        canvas->Draw(0, 0, wallpaper_.get());
        return;
    }
    const int height = rect.Height();
    // A height of 720 gives bands of 3 pixels and 720 / 3 + 2 = 242 of them, the extra two
    // covering what integer division cuts off. The colour step is 256 / 721 = 0, raised to 1. A
    // height of 100 gives bands of 1 pixel and a step of 2.
    const int band = std::max(1, height / 240);
    const int bands = height / band + 2;
    const int step = std::max(1, 256 / (height + 1));
    int red = 221, green = 235, blue = 194;
    for (int k = 0; k < bands; ++k) {
        canvas->Brush()->SetColor(RGB(red, green, blue));
        canvas->FillRect(TRect{rect.Left, k * band, rect.Right, (k + 1) * band});
        // A component stops falling once it is no larger than the step, so it cannot turn
        // negative.
        for (int *component : {&red, &green, &blue})
            if (*component > step)
                *component -= step;
    }
}

void TGlavnaApForm::Promjenapozadine1Click(TObject *)
{
    // The list has to show the program's folder, as UpdateWallpaper gets only the bare file name
    // and looks there.
    lboxWallpapers->SetDirectory(ExtractFilePath(ParamStr(0)));
    pnlWallpaper->SetWidth(0);
    pnlWallpaper->SetVisible(true);
    for (int i = 1; i <= SlideSteps; ++i) {
        pnlWallpaper->SetWidth(int(std::lround(double(WallpaperPanelWidth) * i / SlideSteps)));
        Application->ProcessMessages();
    }
    // Input processed during the slide may have started the timer through AppMessage; stopping it
    // keeps the chooser open until it is used.
    Timer2->SetEnabled(false);
    // the list takes the keyboard, so that a clerk without the mouse chooses too
    if (lboxWallpapers->CanFocus())
        lboxWallpapers->SetFocus();
}

void TGlavnaApForm::lboxWallpapersChange(TObject *)
{
    Timer2->SetEnabled(false);
    UpdateWallpaper(ExtractFileName(lboxWallpapers->FileName()));
    Invalidate();
    Timer2->SetEnabled(true);
}

void TGlavnaApForm::Timer2Timer(TObject *)
{
    for (int n = SlideSteps; n >= 1; --n) {
        pnlWallpaper->SetWidth(int(std::lround(double(WallpaperPanelWidth) * n / SlideSteps)));
        Application->ProcessMessages();
    }
    // the keyboard goes back to where it was in the window the clerk works in (hiding the list
    // would hand it to the next control Qt finds)
    TCustomForm *child = lboxWallpapers->Focused() && MDIChildCount() > 0 ? ActiveMDIChild() : nullptr;
    TWinControl *povratak = child ? child->ActiveControl() : nullptr;
    pnlWallpaper->SetVisible(false);
    pnlWallpaper->SetWidth(WallpaperPanelWidth);
    // Left running, the timer would fire again and repeat the slide on a hidden panel.
    Timer2->SetEnabled(false);
    if (povratak && povratak->CanFocus())
        povratak->SetFocus();
}
