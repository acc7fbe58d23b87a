#pragma once
// The login dialog: user name, password and the database server's host name.

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"

class TKonekcijaForm : public TForm {
public:
    explicit TKonekcijaForm(TComponent *AOwner);

    TLabel *Label1;
    TLabel *Label2;
    TLabel *Label3;
    TEdit *UserName;
    TEdit *Password;
    TEdit *DBServer;
    TPanel *OKCancelPanel;
    TPanel *LeteciPanel;
    TButton *btnOK;
    TButton *btnCancel;

    void FormResize(TObject *Sender);
};

extern TKonekcijaForm *KonekcijaForm;
