// What the certificates window does: its life, the new stamp's defaults, the holder by kind and
// its name, the checks, the navigator's save and soft deletion, the picks and calendars.
#include "healthcare/OpstePotvrde.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/BrowseOsiguranici.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/SnimanjeUProzoru.h"
#include "healthcare/ObrisaniSlogovi.h"
#include "healthcare/SnimanjeMaticnihPodataka.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/DatumFje.h"
#include "shell/FSDBNav.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/JednaTransakcija.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

namespace {

// Only the text "1" means a person; any other value, an empty one included, is treated as a payer.
bool fizickoLice(TDataSet *potvrde) { return potvrde->FieldByName("opp_vrstakom")->AsString() == String("1"); }

}  // namespace

// A day in December 2030 gives 1 January to 31 December 2031, while one in November 2030 gives the
// same span of 2030.
void PeriodMarkice(TDateTime danas, TDateTime &pocetak, TDateTime &kraj)
{
    int godina, mjesec, dan;
    DecodeDate(danas, godina, mjesec, dan);
    if (mjesec == 12)
        ++godina;
    pocetak = EncodeDate(godina, 1, 1);
    kraj = EncodeDate(godina, 12, 31);
}

// Both ends belong to the period: in a year of 365 days, 1 January plus 364 is 31 December.
TDateTime KrajPerioda(TDateTime pocetak) { return pocetak + 364; }

TDataSet *TOpstPotForm::potvrde() const { return opis_.Potvrde(); }

// --- life -------------------------------------------------------------------------------------

void TOpstPotForm::FormCreate(TObject *)
{
    SetMinTrackSize(584, 281);
    Button1->SetVisible(false);
    TButtonSet gumbi{nbFirst, nbPrior, nbNext, nbLast, nbRefresh, nbDelete};
    // Without a connection no query is opened, and the navigator offers only moving, refresh and
    // delete. With one, Prikazi opens the list by the radio buttons, active rows at first, and
    // also settles whether the restore button shows.
    if (spojeno()) {
        obrisani_->Prikazi();
        OtvoriZa(opis_.Vrste(), {UcitajJezik()});
        // Delete is offered to everyone: it only marks the certificate deleted.
        gumbi = gumbi + GumbiPoPravima("POTVRDE", false);
    }
    DBNavigator1->SetVisibleButtons(gumbi);
    // Called by hand so that the picture is right from the start, even if no state change has been
    // announced.
    DSPotvrdeStateChange(DSPotvrde);
}

void TOpstPotForm::DSPotvrdeStateChange(TObject *) { PokaziStanje(ImageStanje, potvrde()); }

// --- the row ----------------------------------------------------------------------------------

void TOpstPotForm::DBNavigator1Click(TObject *, TNavigateBtn Button)
{
    TDataSet *p = potvrde();
    // The button alone is not enough: the defaults are written only if the row really is in
    // insert, so an insert that did not take place leaves the current row untouched. The number
    // and the holder stay empty for the operator, and CheckFields demands both.
    if (Button != nbInsert || p->State() != dsInsert)
        return;
    TDateTime pocetak, kraj;
    PeriodMarkice(Date(), pocetak, kraj);
    p->FieldByName("OPP_IZDAVDATUM")->SetAsDateTime(Date());
    p->FieldByName("vrstepot_potv_id")->SetAsString("CC");
    p->FieldByName("opp_vrstakom")->SetAsString("1");
    p->FieldByName("OPP_OPIS")->SetAsString("Markica");
    p->FieldByName("OPP_POCDATUM")->SetAsDateTime(pocetak);
    p->FieldByName("OPP_KRAJDATUM")->SetAsDateTime(kraj);
    if (DBEBrPotvrde->CanFocus())
        DBEBrPotvrde->SetFocus();
}

// A year less a day from the start, proposed only for an end not yet given.
void TOpstPotForm::DBEdit1Enter(TObject *)
{
    TDataSet *p = potvrde();
    if (!uUnosu(p))
        return;
    TField *pocetak = p->FieldByName("OPP_POCDATUM");
    TField *kraj = p->FieldByName("OPP_KRAJDATUM");
    if (!pocetak->IsNull() && kraj->IsNull())
        kraj->SetAsDateTime(KrajPerioda(pocetak->AsDateTime()));
}

// Only the operator's choice clears the holder; the group follows the row without it.
void TOpstPotForm::DBRadioGroup1Change(TObject *)
{
    TDataSet *p = potvrde();
    // While the group merely follows the row, its value equals the field's and nothing happens.
    // They differ only when the operator has clicked and the choice is not yet written.
    if (!uUnosu(p) || DBRadioGroup1->Value() == p->FieldByName("opp_vrstakom")->AsString())
        return;
    // The new kind is written to the row before the holder is cleared, so a name lookup set off by
    // the clearing already reads the new kind. The old code is dropped because persons and payers
    // are looked up in different registers.
    p->UpdateRecord();
    p->FieldByName("OPP_KOMITENT")->Clear();
}

void TOpstPotForm::DBEOsigidChange(TObject *)
{
    // The kind in the row decides the register: the same code is looked up as a person for "1" and
    // as a payer otherwise. CheckFields relies on the box ending up empty when the lookup fails.
    const String sifra = DBEOsigid->Text();
    const int mod = ModRada(potvrde());
    String naziv;
    try {
        if (fizickoLice(potvrde()))
            VratiImeOsiguranika(sifra, mod, naziv);
        else
            VratiNazivObveznika(sifra, mod, naziv);
    } catch (const Exception &) {
        naziv = String();  // an unknown holder shows no name, which the check refuses
    }
    EKomitent->SetText(naziv);
}

// A missing field's message begins with a blank here.
bool TOpstPotForm::CheckFields()
{
    // The dates and the kind are read from the row and the number and the holder from their boxes,
    // so snimi calls UpdateRecord first. Empty fields are told before an unknown holder, and the
    // period comes last.
    TDataSet *p = potvrde();
    if (prazno(DBEBrPotvrde->Text()))
        return Odbij(DBEBrPotvrde, " " + moraImatiVrijednost(opis_.PoljeBroja));
    if (p->FieldByName("OPP_IZDAVDATUM")->IsNull())
        return Odbij(DBEDatum, " " + moraImatiVrijednost(opis_.PoljeDatuma));
    if (p->FieldByName("vrstepot_potv_id")->AsString().IsEmpty())
        return Odbij(DBLookupComboBox1, " " + moraImatiVrijednost(opis_.PoljeVrste));
    if (prazno(DBEOsigid->Text()))
        return Odbij(DBEOsigid, " " + moraImatiVrijednost(opis_.PoljeKomitenta));
    if (EKomitent->Text().IsEmpty())
        return Odbij(DBEOsigid, pogresnoUneseno("JMBG"));
    // The period is optional: without a start neither test applies. With a start the end is
    // required, so the comparison always has two dates; a period of a single day passes.
    TField *pocetak = p->FieldByName("OPP_POCDATUM");
    TField *kraj = p->FieldByName("OPP_KRAJDATUM");
    if (!pocetak->IsNull() && kraj->IsNull())
        return Odbij(DBEdit1, "Datum 'PERIOD DO' mora imati vrijednost");
    if (!pocetak->IsNull() && pocetak->AsDateTime().Value > kraj->AsDateTime().Value)
        return Odbij(DBEdit1, "Datum 'Period do' ne smije biti manji\n\rod datuma 'Period od'!");
    return true;
}

// --- the navigator ----------------------------------------------------------------------------

void TOpstPotForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    // Deleting goes straight to Obrisi without CheckFields, since only the status changes.
    obrisani_->PrijeAkcije(
        Button, [this] { snimi(); }, [this] { obrisani_->Obrisi(); });
}

void TOpstPotForm::snimi()
{
    TDataSet *p = potvrde();
    if (!uUnosu(p))
        return;
    p->UpdateRecord();
    // A refused row stays in entry with the faulty field focused, so the operator can correct it
    // and press again.
    if (!CheckFields())
        return;
    SnimiUProzoru(
        [p] {
            // If Post throws, Potvrdi is never reached, and the transaction object is destroyed on
            // the way out of this function.
            TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
            p->Post();
            transakcija.Potvrdi();
        },
        opis_.Duplikat, p);
}

// --- picks ------------------------------------------------------------------------------------

bool TOpstPotForm::izbor(const std::function<bool()> &izbor) { return uUnosu(potvrde()) && isticanje_->UzIzbor(izbor); }

void TOpstPotForm::kalendar(TDBDateEdit *polje)
{
    // The calendar starts from the text in the box, so a date typed but not yet written to the row
    // is taken up. The field changes only if a day is chosen.
    TDateTime datum = PretvoriUDatum(polje->Text());
    if (izbor([&] { return IzaberiDatum(datum); }))
        polje->GetField()->SetAsDateTime(datum);
}

void TOpstPotForm::SpeedButton1Click(TObject *)
{
    TDataSet *p = potvrde();
    String sifra;
    // Decided before the pick opens, and only for a row being entered; otherwise izbor opens
    // nothing and the value is not used. Both picks return the code in sifra, and the rest of what
    // they return is dropped.
    const bool osoba = uUnosu(p) && fizickoLice(p);
    const bool izabrano = izbor([&] {
        String mod, ime, prezime, rb, naziv, skraceno, vrsta;
        return osoba ? OsiguraniciIzbor(sifra, mod, ime, prezime) : ObvezniciIzbor(sifra, rb, naziv, skraceno, vrsta);
    });
    if (!izabrano)
        return;
    try {
        p->FieldByName("OPP_KOMITENT")->SetAsString(sifra);
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
}

void TOpstPotForm::SpdBtnBrowseClick(TObject *)
{
    // Locate would move away from the row being entered, so during entry the pick is refused
    // unless the description allows it.
    if (uUnosu(potvrde()) && !opis_.IzborUUnosu)
        return;
    String broj, komitent;
    // Only the number is used for the search, because it is the key; the holder returned by the
    // pick is ignored.
    if (opis_.Izbor(broj, komitent))
        potvrde()->Locate("opp_potbroj", broj, {});
}
