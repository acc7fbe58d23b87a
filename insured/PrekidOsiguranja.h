#pragma once
// "Kraj osiguranja": the dialog that asks the cards for a date no earlier than one they allow
// (a card's validation asks until when it holds). Created for one use and freed after it; the
// caller sets caption, label and NajranijiDatum, runs it modally and reads DatumPrekida after OK.

#include "platform/core/datetime.h"
#include "platform/ui/form.h"

class TBitBtn;
class TCustomDateEdit;
class TLabel;
class TSpeedButton;

class TPrekidOsiguranjaForm : public TForm {
public:
    explicit TPrekidOsiguranjaForm(TComponent *AOwner);
    ~TPrekidOsiguranjaForm() override;

    TLabel *lblDatum;
    TCustomDateEdit *editDatum;
    TSpeedButton *spbtnDatIzdavanjaBolLista;
    TBitBtn *btnPrihvati;
    TBitBtn *btnPonisti;

    // The date accepted, and the earliest the dialog accepts.
    TDateTime DatumPrekida;
    TDateTime NajranijiDatum;

    void FormShow(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void spbtnDatIzdavanjaBolListaClick(TObject *Sender);
};

extern TPrekidOsiguranjaForm *PrekidOsiguranjaForm;

// Runs a fresh dialog under that caption and label: true, with the date, when one no earlier
// than `najraniji` was accepted.
bool IzaberiDatumPrekida(const String &naslov, const String &natpis, TDateTime najraniji, TDateTime &datum);
