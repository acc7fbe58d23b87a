#pragma once
// The program's frame window: the children of every subsystem, the program-wide keys, the
// status bar, the connection watch and the background (daily wallpaper or gradient).

#include "platform/core/datetime.h"
#include "platform/gfx/graphic.h"
#include "platform/ui/app.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/misc.h"

#include <memory>

class TGlavnaApForm : public TForm {
public:
    explicit TGlavnaApForm(TComponent *AOwner);
    ~TGlavnaApForm() override;

    TStatusBar *StatusBar;
    TMainMenu *MainMenu1;
    TMenuItem *SistemMenu, *Promjenapozadine1, *Kalkulator1, *Notepad1, *Izlaz1;
    TMenuItem *ProzoriMenu, *Kaskada1, *Uporedno1, *MinimizirajSve1, *ZatvoriSve1;
    TTimer *Timer1;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void AppMessage(TMsg &Msg, bool &Handled);
    bool HandleKeyPressed(WORD key, int focusedTag);
    void UpdateKeyStatus();
    void UpdateMenuItems(TObject *Sender);
    void UpdateWallpaper(const String &fileName);
    void PrikaziPozadinu(TCanvas *canvas, const TRect &rect);
    void Timer1Timer(TObject *Sender);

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
