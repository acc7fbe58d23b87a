#pragma once
// "Nova kategorija izvještaja": makes a category folder under the reports folder, with any
// missing levels ("\" and "/" separate them). A name that would leave the reports folder (a ".."
// level or an absolute path) is refused, and so is one that exists; a folder that could not be
// made is said so. The existing categories are listed as they were when the form was made, and
// each one made here is added.

#include "platform/ui/form.h"

class TBitBtn;
class TEdit;
class TListBox;
class TPanel;

class TKatIzvjForm : public TForm {
public:
    explicit TKatIzvjForm(TComponent *AOwner);

    TListBox *LB;
    TEdit *editKategorija;
    TPanel *PanelDugmad;
    TBitBtn *btnPrihvati;
    TBitBtn *btnPonisti;

    void FormActivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void btnPrihvatiClick(TObject *Sender);
    void btnPonistiClick(TObject *Sender);
};
