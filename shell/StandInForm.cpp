/*
 * Builds a placeholder window in code: the constructor sets the frame for a child or a dialog,
 * adds three labels and an exit button, and connects the form's events. The class name is filled
 * in later, by FormCreate, and closing follows AkcijaZatvaranja.
 */
#include "shell/StandInForm.h"

#include "platform/core/rtti.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"

namespace {

void publish()
{
    // The static's initialiser runs once, so the names are registered with the first window and
    // not again for later ones.
    static const bool published = [] {
        PublishMethod<TStandInForm>("FormShow", &TStandInForm::FormShow);
        PublishProperties<TStandInForm, TCustomForm>().integer("Mod", &TStandInForm::Mod, &TStandInForm::Mod);
        return true;
    }();
    (void)published;
}

TLabel *newLabel(TStandInForm *form, const char *name, int top)
{
    // The form is both owner, which frees the label, and parent, which shows it.
    auto *label = new TLabel(form);
    label->SetName(name);
    label->SetParent(form);
    label->SetLeft(20);
    label->SetTop(top);
    return label;
}

}  // namespace

TStandInForm::TStandInForm(TComponent *AOwner, const String &caption, TKind kind) : TForm(AOwner)
{
    publish();
    SetCaption(caption);
    if (kind == Child) {
        SetFormStyle(fsMDIChild);
    } else {
        SetBorderStyle(bsDialog);
        SetPosition(poScreenCenter);
    }
    SetWidth(466);
    SetHeight(190);

    Naslov = newLabel(this, "Naslov", 18);
    Naslov->SetCaption(caption);
    Naslov->Font()->SetSize(12);
    Naslov->Font()->SetStyle({fsBold});
    Naslov->Font()->SetColor(clNavy);
    Poruka = newLabel(this, "Poruka", 52);
    Poruka->SetCaption("Ovaj prozor još nije izgrađen.");
    Klasa = newLabel(this, "Klasa", 74);
    Klasa->Font()->SetColor(clGray);
    Klasa->Tag = -1;  // a class name is not translated

    ButtonIzlaz = new TBitBtn(this);
    ButtonIzlaz->SetName("ButtonIzlaz");
    ButtonIzlaz->SetParent(this);
    ButtonIzlaz->SetBounds(348, 112, 92, 26);
    ButtonIzlaz->SetCaption("&Izlaz");
    // Lets the Esc key press this button and so close the window.
    ButtonIzlaz->SetCancel(true);
    ButtonIzlaz->OnClick = [this](TObject *) { Close(); };

    OnCreate = [this](TObject *sender) { FormCreate(sender); };
    OnShow = [this](TObject *sender) { FormShow(sender); };
    OnClose = [this](TObject *sender, TCloseAction &action) { FormClose(sender, action); };
}

void TStandInForm::FormCreate(TObject *)
{
    // The class is known once the whole object stands.
    Klasa->SetCaption(ClassName());
}

// Empty, but it must exist because publish() registers it by name.
void TStandInForm::FormShow(TObject *) {}

// Read at the moment of closing, so an opener can change it while the window is open.
void TStandInForm::FormClose(TObject *, TCloseAction &Action) { Action = AkcijaZatvaranja; }
