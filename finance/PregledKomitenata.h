#pragma once
// The client pick: the active clients in the pick family's window, narrowed by one chosen
// column (a text column matches the value anywhere, in any letter case).

#include "shell/PregledZaIzbor.h"

class TPregKomForm : public TPregledZaIzborForm {
public:
    explicit TPregKomForm(TComponent *AOwner);
    static const TOpisPregleda &OpisPregleda();

    void FormCreate(TObject *Sender) override;
    void FormShow(TObject *Sender) override;
    void FormClose(TObject *Sender, TCloseAction &Action) override;

private:
    // The focus highlight of the window below, put back when the pick closes.
    TNotifyEvent isticanjeIspod_;
};

extern TPregKomForm *PregKomForm;

// Opens on the first active client. True, with the chosen client's code, name, address, city
// and country code, only when a client was accepted; otherwise the arguments stay as they were.
bool KomitentIzbor(String &kom_id, String &kom_opis, String &kom_adresa, String &kom_grad, String &drzave_drz_id);
