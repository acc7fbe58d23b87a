#pragma once
// The invoices of foreign health institutions in their currency (BF), a header window of the
// document family with the currency and the rate. The clerk types the amount in the currency
// and names the currency by its short code or picks it; the amount in KM is the amount times
// the rate, to the cent, computed again at every save. Approval compares the amount in the
// currency with the items' total in it. Every "Unos stavki" opens a new item window, which keeps
// the document, client, currency and rate it was opened with.
//
// The detached workers' and the children's invoices are members of this window: they reuse its
// hooks (the checks of the amounts, the item window "Unos stavki" makes).

#include "finance/ZaglavljeDokumenta.h"

class TDBEdit;
class TEdit;
class TInoUputniceForm;
class TOCIQuery;
class TSpeedButton;

const TOpisZaglavlja &FaktureInoUstanove();

class TDokumentDevForm : public TZaglavljeDokumentaForm {
public:
    explicit TDokumentDevForm(TComponent *AOwner);

    // The currency: its short code typed (not bound), the pick, its name, and its code, hidden.
    TEdit *DBESkrnVal;
    TSpeedButton *SpdBtnValuta;
    TEdit *EditValuta;
    TDBEdit *DBESifValute;
    TDBEdit *DBEKurs;
    // The currency of a short code.
    TOCIQuery *QueryVal1;

    void DBESifValuteChange(TObject *Sender);
    void DBESkrnValChange(TObject *Sender);
    void DBESkrnValKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void SpdBtnValutaClick(TObject *Sender);

    void DSFaktZaglavljeStateChange(TObject *Sender) override;
    bool provjera() override;
    // Nothing without items; otherwise approved when the amounts agree, and shown again.
    void Button1Click(TObject *Sender) override;

protected:
    TDokumentDevForm(TComponent *AOwner, const TOpisZaglavlja &opis);

    // A new item window for the current document, its client, currency and rate.
    void OtvoriStavke(const char *prozor) override;
    // The item window of the kind, made and not yet shown.
    virtual TInoUputniceForm *NoviProzorStavki();
    // The amounts' limit: the amount in the currency and in KM at most 10^12.
    virtual bool ProvjeriIznose();

private:
    void gradiValutu();
    String prikazanaValuta_;
};
