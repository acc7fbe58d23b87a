#pragma once
// A window of the system that is not built yet. It has the real window's class and caption,
// opens as the real one will (a child of the main window, or a modal dialog), says in its
// client area that it is not built yet, and is freed when closed. The windows of one subsystem
// are declared together in that subsystem's StandIns.h, one line each; the issue that builds a
// window deletes its line there and includes the real window's header in its place.

#include "platform/ui/form.h"

class TBitBtn;
class TLabel;

class TStandInForm : public TForm {
public:
    enum TKind { Child, Dialog };
    TStandInForm(TComponent *AOwner, const String &caption, TKind kind = Child);

    TLabel *Naslov;
    TLabel *Poruka;
    TLabel *Klasa;
    TBitBtn *ButtonIzlaz;

    // Freed on closing unless the opener frees the window itself.
    TCloseAction AkcijaZatvaranja = caFree;
    // The integer mode some openers set before or after showing (published as "Mod").
    int Mod = 0;

    // Published; the menu calls it again on a window already shown.
    void FormShow(TObject *Sender);

private:
    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
};

// Declares a stand-in window class: a child window, or a modal dialog.
#define STAND_IN_FORM(Class, Caption)                                                                                  \
    class Class : public TStandInForm {                                                                                \
    public:                                                                                                            \
        explicit Class(TComponent *AOwner) : TStandInForm(AOwner, Caption, Child) {}                                   \
    }
#define STAND_IN_DIALOG(Class, Caption)                                                                                \
    class Class : public TStandInForm {                                                                                \
    public:                                                                                                            \
        explicit Class(TComponent *AOwner) : TStandInForm(AOwner, Caption, Dialog) {}                                  \
    }
