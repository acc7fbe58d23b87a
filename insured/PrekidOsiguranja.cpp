/*
 * Asks for one date in a small modal dialog and hands it back only if it is not before a lower
 * bound. IzaberiDatumPrekida sets the texts and NajranijiDatum before showing the form, FormShow
 * proposes a date, and FormCloseQuery either keeps the dialog open or stores the date in
 * DatumPrekida, which is read after mrOk.
 */
#include "insured/PrekidOsiguranja.h"

#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/GradnjaFormi.h"
#include "shell/kalendar.h"

#include <memory>

TPrekidOsiguranjaForm *PrekidOsiguranjaForm = nullptr;

namespace {

// A date of the edit counts by its day; an empty or unreadable edit holds none.
int dan(TDateTime datum) { return int(datum.Value); }

}  // namespace

TPrekidOsiguranjaForm::TPrekidOsiguranjaForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("PrekidOsiguranjaForm");
    SetCaption("Kraj osiguranja");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(262);
    SetClientHeight(104);

    editDatum = new TCustomDateEdit(this);
    editDatum->SetName("editDatum");
    editDatum->SetParent(this);
    editDatum->SetBounds(112, 20, 100, 21);
    lblDatum = NovaLabela(this, this, "Datum prekida", 16, 24, 92);
    lblDatum->SetName("lblDatum");
    lblDatum->SetFocusControl(editDatum);
    spbtnDatIzdavanjaBolLista = DugmeIzbora(this, this, "", 216, 20, 0);
    spbtnDatIzdavanjaBolLista->SetName("spbtnDatIzdavanjaBolLista");
    spbtnDatIzdavanjaBolLista->OnClick = [this](TObject *s) { spbtnDatIzdavanjaBolListaClick(s); };

    btnPrihvati = NovoDugme(this, this, "Prihvati", 36);
    btnPrihvati->SetName("btnPrihvati");
    btnPrihvati->SetTop(66);
    btnPrihvati->SetModalResult(mrOk);
    btnPonisti = NovoDugme(this, this, "Poništi", 136);
    btnPonisti->SetName("btnPonisti");
    btnPonisti->SetTop(66);
    btnPonisti->SetModalResult(mrCancel);
    // Enter cancels just as Esc does, unless another button has the focus, so accepting takes a
    // deliberate choice of Prihvati.
    btnPonisti->SetDefault(true);
    btnPonisti->SetCancel(true);

    OnShow = [this](TObject *s) { FormShow(s); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

TPrekidOsiguranjaForm::~TPrekidOsiguranjaForm()
{
    // Cleared only while it still points here, so that destroying this form cannot wipe the
    // pointer to another one.
    if (PrekidOsiguranjaForm == this)
        PrekidOsiguranjaForm = nullptr;
}

void TPrekidOsiguranjaForm::FormShow(TObject *)
{
    editDatum->AutoExit = true;
    editDatum->SetDate(Date() + 30);
    editDatum->SetFocus();
}

void TPrekidOsiguranjaForm::spbtnDatIzdavanjaBolListaClick(TObject *)
{
    // The calendar starts from today when the edit holds no date; if it is cancelled, the edit
    // keeps what it had.
    TDateTime datum = dan(editDatum->GetDate()) == 0 ? Date() : editDatum->GetDate();
    if (IzaberiDatum(datum))
        editDatum->SetDate(datum);
}

// An empty date is no date to accept, whatever the earliest.
void TPrekidOsiguranjaForm::FormCloseQuery(TObject *, bool &CanClose)
{
    if (ModalResult() != mrOk)
        return;
    const TDateTime datum = editDatum->GetDate();
    // Whole days are compared, so a time of day in the bound does not matter: with a bound of
    // 45000.75, the date 45000 is accepted and 44999 refused.
    if (dan(datum) == 0 || dan(datum) < dan(NajranijiDatum)) {
        MessageDlg("Datum koje ste odabrali nije dozvoljen !", mtWarning, {mbOK});
        CanClose = false;
        return;
    }
    DatumPrekida = datum;
}

// Hiding instead of freeing keeps the form alive after ShowModal, since IzaberiDatumPrekida still
// reads DatumPrekida and its unique_ptr does the deleting.
void TPrekidOsiguranjaForm::FormClose(TObject *, TCloseAction &Action) { Action = caHide; }

bool IzaberiDatumPrekida(const String &naslov, const String &natpis, TDateTime najraniji, TDateTime &datum)
{
    std::unique_ptr<TPrekidOsiguranjaForm> forma(CreateComponent(PrekidOsiguranjaForm, Application));
    forma->SetCaption(naslov);
    forma->lblDatum->SetCaption(natpis);
    forma->NajranijiDatum = najraniji;
    // On cancel the caller's datum is left untouched.
    if (forma->ShowModal() != mrOk)
        return false;
    datum = forma->DatumPrekida;
    return true;
}
