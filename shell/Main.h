#pragma once
// The program's frame window: the children of every subsystem, the program-wide keys, the
// status bar, the connection watch and the background (daily wallpaper or gradient).

#include "platform/core/datetime.h"
#include "platform/gfx/graphic.h"
#include "platform/print/setupdialog.h"
#include "platform/ui/app.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/misc.h"
#include "platform/ui/views.h"

#include <functional>
#include <memory>

class TGlavnaApForm : public TForm {
public:
    explicit TGlavnaApForm(TComponent *AOwner);
    ~TGlavnaApForm() override;

    TStatusBar *StatusBar;
    // The menu and its rights: GlavniMeni.cpp.
    TMainMenu *MainMenu1;
    TMenuItem *SistemMenu, *Operateri1, *AdministracijaPrava1, *Promjenapozadine1, *Kalkulator1, *Notepad1, *Izlaz1;
    TMenuItem *ProzoriMenu, *Kaskada1, *Uporedno1, *MinimizirajSve1, *ZatvoriSve1;
    TMenuItem *HelpMenu, *SadrzajHelpa1, *PoIndeksu1, *PoTekstu1, *StaJeOvo1, *KakoKoristitiHelp1;
    TPrinterSetupDialog *PrinterSetupDialog;
    TPanel *pnlWallpaper;
    TFileListBox *lboxWallpapers;
    TTimer *Timer1;
    TTimer *Timer2;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void AppMessage(TMsg &Msg, bool &Handled);
    bool HandleKeyPressed(WORD key, int focusedTag);
    // The report layout designer's mouse: kind 1 left button down, 2 up, 3 move; true when the
    // designer consumed the message.
    bool HandleMouseMsg(HWND handle, int x, int y, int kind);
    void UpdateKeyStatus();
    void UpdateMenuItems(TObject *Sender);
    // Runs the action on each child the frame has when called, the longest inactive first.
    // MDIChildren follows the activation order, which closing or minimising a child changes:
    // walked by index while acting, it would pass some children by and reach others twice.
    void ZaSvakiProzor(const std::function<void(TCustomForm *)> &akcija);
    // "Zatvori sve": closes every child, then the windows of their own that are shown and not
    // modal (the browses the menu opens beside the frame).
    void ZatvoriSve();
    // Disables the items the operator's menu-rights mask does not allow.
    void AzurirajOpcijeMenija();
    // Hides "Operateri" and "Administracija prava" from an operator without every right on
    // KORISNICI, and from everyone on the database server's own host.
    void SakrijAdministracijuKorisnika();
    void KategorijeIzvjestajaClick(TObject *Sender);
    void UpdateWallpaper(const String &fileName);
    void PrikaziPozadinu(TCanvas *canvas, const TRect &rect);
    void Timer1Timer(TObject *Sender);
    void Timer2Timer(TObject *Sender);
    // The wallpaper chooser: slides in, loads the chosen file, slides out 3 s after the last use.
    void Promjenapozadine1Click(TObject *Sender);
    void lboxWallpapersChange(TObject *Sender);

    TBitmap *Wallpaper() const { return wallpaper_.get(); }

private:
    bool clickNavigator(WORD key);
    std::unique_ptr<TBitmap> wallpaper_;
    // The lost connection is reported once until it is back.
    bool prekidPrijavljen_ = false;
};

extern TGlavnaApForm *GlavnaApForm;

// "ZEPIK" + 01..50 + ".JPG": one of fifty wallpapers per operator and day.
String DnevnaPozadina(const String &user, TDateTime today);
// True for the controls in which Enter moves on to the next control.
bool EnterKaoTab(TWinControl *control);
