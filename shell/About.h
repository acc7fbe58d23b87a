#pragma once
// The program's information dialog "O programu": product, version, maker and institution, and
// two clickable labels that open the product's web page and a new mail to its support.

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent *AOwner);

    TPanel *Panel1;
    TLabel *ProductName;
    TLabel *Version;
    TLabel *Firma;
    TImage *ProgramIcon;
    TLabel *Label4;  // Tag 1: the web address
    TLabel *Label5;  // Tag 2: the mail address
    TLabel *Azurirao;
    TLabel *Datum;
    TLabel *Razvijen;
    TImage *Image1;
    TLabel *Institucija;
    TButton *OKButton;

    // Both clickable labels: the mail address as "mailto:", anything else as it stands.
    void Label4MouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};

extern TAboutBox *AboutBox;
