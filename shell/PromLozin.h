#pragma once
// "Promjena lozinke": every operator changes the own password. The change goes through the
// open connection's password change, so the new password reaches the server only as a
// verifier and the connection logs on again with it; nothing else changes.

#include "platform/ui/form.h"

class TBitBtn;
class TEdit;
class TIsticanjeFokusa;
class TLabel;

class TPromLozinForm : public TForm {
public:
    explicit TPromLozinForm(TComponent *AOwner);

    TLabel *Label3, *Label1, *Label2;
    TEdit *Edit3;      // the operator, read-only
    TEdit *Edit1;      // the new password
    TEdit *Edit2;      // its confirmation
    TBitBtn *BitBtn1;  // "Potvrdi"
    TBitBtn *BitBtn2;  // "Odustani"
    TIsticanjeFokusa *Isticanje;

    void BitBtn1Click(TObject *Sender);
};

extern TPromLozinForm *PromLozinForm;

// Shows the dialog modally and frees it, whatever the result.
void PrikaziPromjenuLozinke();
