/*
 * Lists one person's registrations in a modal window and reports the current row back to the
 * window that opened it. PrikaziPrijaveOsobe creates the form and Pripremi hands it the caller's
 * query and callback; FormShow then runs the query for the person, and record changes on the data
 * source lead to prikaziTekucu, which calls the callback. The query stays the caller's: the form
 * binds its parameter, opens it and closes it again.
 */
#include "insured/PregledPrijava.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/app.h"
#include "shell/ZajednickeFje.h"

#include <memory>

TPregledPrijavaForm *PregledPrijavaForm = nullptr;

const TOpisIzbora &TPregledPrijavaForm::Opis()
{
    static const TOpisIzbora opis{
        .Ime = "PregledPrijavaForm",
        .Naslov = "Pregled prijava osiguranog lica",
        .Kolone = {{"OBVEZNICI_OBV_ID", "Obveznik", 110},
                   {"OSIGURANICI_OSIG_LICE", "Osig.lice", 110},
                   {"OSIGURANICI_NOSIOCOSIG", "Nosioc", 110},
                   {"OSNOVEZDRO_OSN_ID", "Osnov", 50},
                   {"TRA_OSIG_POCOSIGDATUM", "Poč.osiguranja", 90},
                   {"TRA_OSIG_BROJRADSATI", "Broj radnih sati", 90}},
        .Sirina = 600,
        .Visina = 300,
        .MinSirina = 564,
        .MinVisina = 314,
        .TabIzTabele = true,
    };
    return opis;
}

TPregledPrijavaForm::TPregledPrijavaForm(TComponent *AOwner) : TIzborForm(AOwner, Opis())
{
    DSPrijave = new TDataSource(this);
    DSPrijave->SetName("DSPrijave");
    // A null field means the record as a whole changed, as after opening or scrolling; changes to
    // a single field are passed over.
    DSPrijave->OnDataChange = [this](TObject *, TField *field) {
        if (!field)
            prikaziTekucu();
    };
}

void TPregledPrijavaForm::Pripremi(const String &jmbg, TOCIQuery *prijave, int forma, TPrikaziPrijavuOsobe prikazi)
{
    jmbg_ = jmbg;
    forma_ = forma;
    prikazi_ = std::move(prikazi);
    DSPrijave->SetDataSet(prijave);
    Prikazi(DSPrijave);
}

void TPregledPrijavaForm::FormCreate(TObject *Sender)
{
    TIzborForm::FormCreate(Sender);
    UpisULogNivo1("Forma PREGLEDPRIJAVA kreirana.");
}

void TPregledPrijavaForm::FormShow(TObject *Sender)
{
    TIzborForm::FormShow(Sender);
    UpisULogNivo1("Forma PREGLEDPRIJAVA je pokrenuta sa parametrima: jmbg = " + jmbg_ + "; forma=" + IntToStr(forma_) +
                  ".");
    auto *prijave = static_cast<TOCIQuery *>(DSPrijave->DataSet());
    try {
        // The caller's query may still be open for another person, and a new parameter value takes
        // effect only when it is opened afresh.
        prijave->Close();
        prijave->ParamByName("parNOSIOC")->SetAsString(jmbg_);
        prijave->Open();
    } catch (const Exception &) {
        UpisULogNivo1("Greška prilikom izvršavanja upita " + String(prijave->Name()) + " .");
        throw;
    }
}

void TPregledPrijavaForm::FormActivate(TObject *)
{
    // the list highlights nothing, and the opening window's highlight rests meanwhile
    if (Screen)
        Screen->OnActiveControlChange = nullptr;
}

void TPregledPrijavaForm::FormClose(TObject *Sender, TCloseAction &Action)
{
    Screen->SetCursor(crDefault);
    if (DSPrijave->DataSet())
        DSPrijave->DataSet()->Close();
    TIzborForm::FormClose(Sender, Action);
}

void TPregledPrijavaForm::prikaziTekucu()
{
    TDataSet *red = DSPrijave->DataSet();
    if (!prikazi_ || !red || red->State() != dsBrowse || red->IsEmpty())
        return;
    const String nosilac = red->FieldByName("OSIGURANICI_NOSIOCOSIG")->AsString();
    // A row with no insured person, or with the same number in both columns, is the holder's own:
    // for holder 5, person empty or 5 passes true, person 7 passes false.
    const String lice = red->FieldByName("OSIGURANICI_OSIG_LICE")->AsString();
    prikazi_(red->FieldByName("OBVEZNICI_OBV_ID")->AsString(), nosilac,
             red->FieldByName("TRA_OSIG_PRIJAVADATUM")->AsDateTime(), lice.IsEmpty() || lice == nosilac);
}

void PrikaziPrijaveOsobe(const String &JMBG, const String &Naslov, TOCIQuery *Prijave, int Forma,
                         const TPrikaziPrijavuOsobe &Prikazi)
{
    // CreateComponent sets the global as well as returning the form. On return the global is
    // cleared first, then lista deletes the form.
    std::unique_ptr<TPregledPrijavaForm> lista(CreateComponent(PregledPrijavaForm, Application));
    PregledPrijavaForm->Pripremi(JMBG, Prijave, Forma, Prikazi);
    PregledPrijavaForm->SetCaption(Naslov);
    PregledPrijavaForm->ShowModal();
    PregledPrijavaForm = nullptr;
}
