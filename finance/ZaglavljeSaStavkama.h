#pragma once
// The header windows whose items are entered on the window itself, under a second navigator
// (outgoing and other incoming invoices, contracts). The header keeps every rule of its family;
// the items add theirs: no item of an approved document is inserted, edited or deleted; an
// item is saved with the window's item check `CheckFields2`, and every post of an item, also
// the one a move to another row makes, passes that check and commits; while the header is
// edited the items cannot be touched, and while an item is edited the document is neither
// approved nor cancelled.

#include "finance/ZaglavljeDokumenta.h"

class TControl;

struct TOpisStavkiNaProzoru {
    const char *ImeNavigatora;
    // The table whose rights give the items navigator its buttons; every button when none.
    const char *TabelaPrava;
    const char *PorukaDuplikat;
    // Any other button but Cancel pressed while an item is edited saves it first and is then
    // not carried out.
    bool SnimiPrijeDrugogDugmeta;
    // An error while the window opens its documents is told and the window opens all the same,
    // its navigators then only for browsing; otherwise it is passed on.
    bool PrikaziGreskuOtvaranja;
    int MinSirina, MinVisina;
};

class TZaglavljeSaStavkamaForm : public TZaglavljeDokumentaForm {
public:
    TZaglavljeSaStavkamaForm(TComponent *AOwner, const TOpisZaglavlja &zaglavlje, const TOpisStavkiNaProzoru &stavke);

    TPanel *StavkePanel = nullptr;
    TFSDBNavigator *NavigatorStavki = nullptr;

    // Whether the current item may be saved; the first failing check is told and focused.
    virtual bool CheckFields2() = 0;

    void DSFaktZaglavljeStateChange(TObject *Sender) override;
    void NavigatorStavkiBeforeAction(TObject *Sender, TNavigateBtn Button);

protected:
    // Writes the typed values into the item; a value that will not go in is left to the checks.
    void upisiStavku();
    // The control is not shown, nor is the label that names it.
    void sakrij(TControl *kontrola);
    // What a new item takes just before its post, once it passed its check.
    virtual void pripremiNovuStavku() {}
    // A new item was posted.
    virtual void novaStavkaSnimljena() {}
    // What the items navigator does for a button beyond the shared rules.
    virtual void dugmeStavki(TNavigateBtn Button) { (void)Button; }

private:
    void stvori(TObject *Sender);
    void unisti(TObject *Sender);
    void stanjeStavki();
    void snimiStavku();

    const TOpisStavkiNaProzoru &stavke_;
    // The item set's own handlers, which the window's run after and gives back when it goes.
    TDataSetNotifyEvent prijeSnimanja_, nakonSnimanja_;
    bool novaStavka_ = false;
};
