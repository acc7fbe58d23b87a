/*
 * Supplies the forms and published properties that the localisation tests collect and translate.
 * PublishTestClasses has to run before texts are collected, because the test classes expose their
 * captions, hints and entries through these properties. The constructor of TFormGlavna then sets
 * up one component for each rule under test.
 */
#include "localisefixture.h"

void PublishTestClasses()
{
    // A static initialiser runs once per process, so the call each test's SetUp makes does not
    // publish the properties again.
    static const bool published = [] {
        PublishProperties<TNaslov>().string("Caption", &TNaslov::Caption, &TNaslov::Caption);
        PublishProperties<TKolona>().string("HeaderText", &TKolona::HeaderText, &TKolona::HeaderText);
        PublishProperties<TTekst>()
            .string("Caption", &TTekst::Caption, &TTekst::Caption)
            .string("Hint", &TTekst::Hint, &TTekst::Hint)
            .object("Items", [](TTekst *t) -> TPersistent * { return &t->Items; });
        PublishProperties<TKolone>()
            .object("Title", [](TKolone *k) -> TPersistent * { return &k->Title; })
            .object("Columns", [](TKolone *k) -> TPersistent * { return &k->Columns; });
        return true;
    }();
    (void)published;
}

TFormGlavna::TFormGlavna(TComponent *owner) : TForm(owner)
{
    // Names must be unique within an owner, so a second instance stays unnamed. The owner must not
    // be null here.
    if (!owner->FindComponent("FormGlavna"))
        SetName("FormGlavna");
    SetCaption("Glavni prozor");
    btnIzlaz = new TTekst(this, "btnIzlaz", "&Izlaz", "Kraj|Kraj rada programa");
    btnKraj = new TTekst(this, "btnKraj", "Izlaz", "Kraj");
    lblBroj = new TTekst(this, "lblBroj", "3");
    N1 = new TTekst(this, "N1", "-");
    znak = new TTekst(this, "znak", "\u25B2");
    lista = new TTekst(this, "lista", "Lista", "Izbor");
    lista->Items.SetText("jedan\ndva\ntri");
    // Small negative tags limit collecting: -1 leaves out the caption, -7 the whole component.
    lista->Tag = -1;
    skriven = new TTekst(this, "skriven", "Skriven", "Skriveni savjet");
    skriven->Tag = -7;
    bezImena = new TTekst(this, "", "Bez imena");
}

TFormPrazna::TFormPrazna(TComponent *owner) : TForm(owner) { new TTekst(this, "lblTekst", "Tekst"); }

TFormDruga::TFormDruga(TComponent *owner) : TForm(owner)
{
    SetCaption("Druga forma");
    new TTekst(this, "lblTekst", "Tekst");
}
