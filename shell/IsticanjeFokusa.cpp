/*
 * Recolours the control that has the focus and gives the previous one its own colours back, driven
 * by the screen's active-control event. Each change first restores the remembered control, then
 * saves the new one's two colours before overwriting them, so one object holds at most one control
 * out of its own colours. The screen has a single slot for the handler, which the windows must
 * therefore hand over to each other.
 */
#include "shell/IsticanjeFokusa.h"

#include "platform/dbui/db_edits.h"
#include "platform/ui/app.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

namespace {

bool isReadOnly(TWinControl *control)
{
    // A control that is neither kind of edit counts as editable.
    if (auto *dbEdit = dynamic_cast<TDBEdit *>(control))
        return dbEdit->ReadOnly();
    if (auto *edit = dynamic_cast<TCustomEdit *>(control))
        return edit->ReadOnly();
    return false;
}

}  // namespace

TIsticanjeFokusa::TIsticanjeFokusa(TComponent *AOwner, TVrstaPolja highlighted)
    : TComponent(AOwner),
      highlighted_(highlighted ? std::move(highlighted)
                               : TVrstaPolja([](TWinControl *c) { return dynamic_cast<TCustomEdit *>(c) != nullptr; }))
{
}

TIsticanjeFokusa::~TIsticanjeFokusa() { Ukloni(); }

void TIsticanjeFokusa::Instaliraj()
{
    // A window that keeps the hook to put it back later (a browse opened over ours) may do so
    // after our window is gone: the hook then highlights nothing.
    Screen->OnActiveControlChange = [this, alive = std::weak_ptr<void>(alive_)](TObject *sender) {
        if (!alive.expired())
            ActiveControlChange(sender);
    };
}

void TIsticanjeFokusa::Ukloni()
{
    restore();
    if (Screen)
        Screen->OnActiveControlChange = nullptr;
}

bool TIsticanjeFokusa::UzIzbor(const std::function<bool()> &izbor)
{
    // The hook goes back on both ways out, so an exception in the pick does not cost the window
    // its highlight.
    Ukloni();
    bool izabrano = false;
    try {
        izabrano = izbor();
    } catch (...) {
        Instaliraj();
        throw;
    }
    Instaliraj();
    return izabrano;
}

void TIsticanjeFokusa::restore()
{
    if (!current_)
        return;
    current_->SetColor(color_);
    current_->Font()->SetColor(fontColor_);
    RemoveFreeNotification(current_);
    current_ = nullptr;
}

void TIsticanjeFokusa::ActiveControlChange(TObject *)
{
    restore();
    TWinControl *control = Screen->ActiveControl();
    // Tag 89 is highlighted, 90 is not; current_ then stays null and the next change has nothing
    // to restore.
    if (!control || control->Tag >= 90 || !highlighted_(control))
        return;
    current_ = control;
    FreeNotification(control);
    color_ = control->Color();
    fontColor_ = control->Font()->Color();
    const bool readOnly = !BojeZaUnos && isReadOnly(control);
    control->SetColor(readOnly ? BojaPoljaSamoZaCitanje : BojaAktivnogPolja);
    control->Font()->SetColor(readOnly ? BojaSlovaPoljaSamoZaCitanje : BojaSlovaAktivnogPolja);
}

void TIsticanjeFokusa::Notification(TComponent *AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    // The control is being destroyed, and restore() must not touch it afterwards.
    if (Operation == opRemove && AComponent == current_)
        current_ = nullptr;
}
