// What the approvals window does: its life, the fields each kind lets the clerk fill, the names
// beside the codes, the navigator's save, soft deletion and restoring, the picks, the calendar
// and the quick registration of the person.
#include "healthcare/Potvrde.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/Drzave.h"
#include "codelists/Pomagala.h"
#include "codelists/PregledLijecTimova.h"
#include "codelists/PregledLijecnika.h"
#include "codelists/PregledZdrUstanova.h"
#include "codelists/dijagnoze.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/SnimanjeUProzoru.h"
#include "healthcare/ObrisaniSlogovi.h"
#include "healthcare/PotvrdePregled.h"
#include "healthcare/SnimanjeMaticnihPodataka.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/DatumFje.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/JednaTransakcija.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

#include <initializer_list>

namespace {

// What each kind lets the clerk fill; any other kind, or none, lets nothing of the three.
const struct {
    // Kinds with the same rights share a row, and a kind stands in one row only, since the search
    // stops at the first match.
    std::initializer_list<const char *> Vrste;
    // Members not named stay false. AB, for example, names DrzavaIzborom without DrzavaUpisom, so
    // its country can be picked but not typed.
    TPoljaVrste Polja;
} PravilaVrsta[] = {
    {{"AA", "AJ"}, {.Ustanova = true, .DrzavaUpisom = true, .DrzavaIzborom = true}},
    {{"AB"}, {.Ustanova = true, .DrzavaIzborom = true}},
    {{"AC"}, {.Pomagalo = true}},
    {{"AD", "AE", "AF", "AG", "AH", "AI"}, {.Ustanova = true}},
    {{"AK"}, {.Ustanova = true, .Pomagalo = true}},
};

// The country code a new approval starts with, and the one a choice of kind puts back.
const char *const DomacaDrzava = "070";

// Typing and picking are switched separately because a kind may allow only the pick. A field that
// cannot be typed in also leaves the tab order.
void dozvoli(TDBEdit *polje, TSpeedButton *dugme, bool upis, bool izbor)
{
    polje->SetReadOnly(!upis);
    polje->SetTabStop(upis);
    dugme->SetEnabled(izbor);
}

}  // namespace

// Compares the whole code exactly: "AK" gives the institution and the aid, while an empty or
// unlisted kind falls through to the end and gives nothing.
TPoljaVrste PoljaVrste(const String &vrsta)
{
    for (const auto &pravilo : PravilaVrsta)
        for (const char *v : pravilo.Vrste)
            if (vrsta == String(v))
                return pravilo.Polja;
    return {};
}

// Needs the controls of gradi and obrisani_ in place. The handlers outlive this method, so they
// capture the local helpers, pointers and lookups by value; a reference to a local would dangle.
void TIzdPotvrdeForm::povezi()
{
    OnCreate = [this](TObject *s) { FormCreate(s); };
    DSPotvrde->OnDataChange = [this](TObject *s, TField *f) { DSPotvrdeDataChange(s, f); };
    DSPotvrde->OnStateChange = [this](TObject *s) { DSPotvrdeStateChange(s); };
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DBNavigator1->OnClick = [this](TObject *s, TNavigateBtn b) { DBNavigator1Click(s, b); };
    DBLCBVrsta->OnSelect = [this](TObject *s) { DBLCBVrstaSelect(s); };
    EImeOsig->OnDblClick = [this](TObject *s) { EImeOsigDblClick(s); };

    // Asked anew at each lookup, because the row's mode changes while the window is open.
    const auto mod = [this] { return ModRada(potvrde()); };
    // For the queries whose names depend on the language: they take the language first and the
    // code second, and the name is read from the given column.
    const auto jezik = [](TOCIQuery *upit, const char *kolona) {
        return [upit, kolona](const String &sifra, String &naziv) {
            ProcitajNazive(upit, {UcitajJezik(), sifra}, {{kolona, &naziv}});
        };
    };
    // Ties a name box to its code field: each change of the code's text runs the lookup again.
    // CheckFields relies on this, as it judges a code by the name shown beside it.
    const auto prati = [this](TDBEdit *sifra, TEdit *naziv, std::function<void(const String &, String &)> lookup) {
        sifra->OnChange = [this, sifra, naziv, lookup](TObject *) { prikaziNaziv(naziv, lookup, sifra); };
    };
    prati(DBEOsigid, EImeOsig, [mod](const String &s, String &n) { VratiImeOsiguranika(s, mod(), n); });
    prati(DBEBolest, ENazivBolesti, [mod](const String &s, String &n) { VratiNazivBolesti(s, mod(), n); });
    prati(DBELijTim, ENazivLijTim, jezik(DMMedEvid->QueryLijtim, "opis"));
    // The doctor has a handler of his own because his code fills three boxes, not one.
    DBELjekar->OnChange = [this](TObject *) { prikaziLjekara(); };
    prati(DBEUstanova, ENazivUstanove, [mod](const String &s, String &n) { VratiNazivZdrUstanove(s, mod(), n); });
    prati(DBEDrzava, ENazivDrzave, [](const String &s, String &n) {
        ProcitajNazive(DMMedEvid->QueryDrzave, {s}, {{"drz_naziv", &n}});
    });
    prati(DBEPomagalo, ENazivPomagala, jezik(DMMedEvid->QueryPomagala, "pomagalo"));

    SpdBtnPotvrde->OnClick = [this](TObject *) { izaberiPotvrdu(); };
    // The calendar opens on the date now in the field. Outside entry izbor returns false, so the
    // field is written only while the row can take it.
    SpdBtnKalendar->OnClick = [this](TObject *) {
        TDateTime datum = PretvoriUDatum(DBEDatum->Text());
        if (izbor([&] { return IzaberiDatum(datum); }))
            potvrde()->FieldByName("pot_izdavdatum")->SetAsDateTime(datum);
    };
    // Each pick writes its code into the row's field; one whose field the kind keeps empty has
    // its button disabled, which F9 in the field still presses, and does nothing.
    const auto pick = [this](TSpeedButton *dugme, const char *polje, std::function<bool(String &)> dijalog) {
        // The dialog fills sifra before izbor returns; a cancelled pick leaves the row as it was.
        dugme->OnClick = [this, dugme, polje, dijalog](TObject *) {
            String sifra;
            if (dugme->Enabled() && izbor([&] { return dijalog(sifra); }))
                potvrde()->FieldByName(polje)->SetAsString(sifra);
        };
    };
    // The dialogs also return names and other details, which are dropped here: the box beside the
    // code gets its name from the lookup that the changed code starts.
    pick(SpdBtnOsig, "osiguranici_osig_id", [](String &sifra) {
        String mod, ime, prezime;
        return OsiguraniciIzbor(sifra, mod, ime, prezime);
    });
    pick(SpdBtnBolest, "bolesti_bol_id", [](String &sifra) {
        String bosanski, hrvatski;
        TDateTime promjena;
        return DijagnozeIzbor(sifra, bosanski, hrvatski, promjena);
    });
    pick(SpdBtnLijTim, "lijtim_ltim_id", [](String &sifra) {
        String jedinica, opis;
        int vrsta = 0;
        return LjekarskeKomisijeIzbor(sifra, jedinica, opis, vrsta);
    });
    pick(SpdBtnLjekar, "ATRIBUT1", [](String &sifra) {
        String jmbg, ime, opis, zanimanje;
        int odjel = 0;
        return LijecniciIzbor(sifra, jmbg, ime, String(), opis, zanimanje, odjel);
    });
    pick(SpdBtnUstanova, "ZDRUSTANOVE_ZDRU_ID", [](String &sifra) {
        String naziv, jedinica, vrsta;
        return ZdravstveneUstanoveIzbor(sifra, naziv, jedinica, vrsta);
    });
    pick(SpdBtnDrzava, "drzave_drz_id", [](String &sifra) {
        String naziv, a2, a3;
        TDateTime promjena;
        return DrzaveIzbor(sifra, naziv, a2, a3, promjena);
    });
    // The aid's dialog gives its key as a number, so it is turned into text for the common
    // handler; on a cancel sifra stays untouched.
    pick(SpdBtnPomagalo, "ORTPOMAGALA_POM_ID", [](String &sifra) {
        int pomagalo = 0, trajanje = 0;
        String bosanski, hrvatski;
        double participacija = 0;
        TDateTime promjena;
        if (!PomagalaIzbor(pomagalo, trajanje, bosanski, hrvatski, participacija, promjena))
            return false;
        sifra = IntToStr(pomagalo);
        return true;
    });
}

// The data set belongs to DMFinance, not to the window, and is the same one DSPotvrde was given.
TDataSet *TIzdPotvrdeForm::potvrde() const { return DMFinance->QueryPotvrde; }

// --- life -------------------------------------------------------------------------------------

void TIzdPotvrdeForm::FormCreate(TObject *)
{
    SetMinTrackSize(584, 281);
    BtnVrati->SetVisible(false);
    // These buttons are shown whatever the clerk's rights; GumbiPoPravima adds those that the
    // rights on POTVRDE allow.
    TButtonSet gumbi{nbFirst, nbPrior, nbNext, nbLast, nbRefresh, nbDelete};
    // Without a connection no query is opened and the window appears with the basic buttons alone.
    if (spojeno()) {
        obrisani_->Prikazi();
        OtvoriZa(DMMedEvid->QueryVrstaPot, {UcitajJezik()});
        // Delete is offered to everyone: it only marks the approval deleted.
        gumbi = gumbi + GumbiPoPravima("POTVRDE", false);
    }
    DBNavigator1->SetVisibleButtons(gumbi);
    // Called by hand so that the picture and the fields fit the present state without waiting for
    // a change.
    DSPotvrdeStateChange(DSPotvrde);
    primijeniPravila();
}

// Both a move to another row and a change of the kind can alter what may be filled, so the rules
// are applied on every data change.
void TIzdPotvrdeForm::DSPotvrdeDataChange(TObject *, TField *) { primijeniPravila(); }

// The rules depend on the state as well as on the kind: the same row is locked while browsed and
// opens when it is edited.
void TIzdPotvrdeForm::DSPotvrdeStateChange(TObject *)
{
    PokaziStanje(ImageStanje, potvrde());
    primijeniPravila();
}

void TIzdPotvrdeForm::primijeniPravila()
{
    TDataSet *p = potvrde();
    // Outside entry the kind is not even read, and the empty rule locks all three fields.
    const TPoljaVrste polja = uUnosu(p) ? PoljaVrste(p->FieldByName("vrstepot_potv_id")->AsString()) : TPoljaVrste{};
    dozvoli(DBEUstanova, SpdBtnUstanova, polja.Ustanova, polja.Ustanova);
    dozvoli(DBEDrzava, SpdBtnDrzava, polja.DrzavaUpisom, polja.DrzavaIzborom);
    dozvoli(DBEPomagalo, SpdBtnPomagalo, polja.Pomagalo, polja.Pomagalo);
    // Only for the window in front, since the data can change while another one has the focus.
    if (Screen->ActiveForm() == this)
        isticanje_->ActiveControlChange(this);  // a field that became read-only shows it
}

// Also when the same kind is chosen again.
void TIzdPotvrdeForm::DBLCBVrstaSelect(TObject *)
{
    // Empties what the previous kind allowed, so that no value stays in a field the new kind
    // locks. Going from AK to AC, for instance, drops both the institution and the aid, and the
    // aid must be entered again.
    if (!uUnosu(potvrde()))
        return;
    TDataSet *p = potvrde();
    p->FieldByName("ZDRUSTANOVE_ZDRU_ID")->Clear();
    p->FieldByName("ORTPOMAGALA_POM_ID")->Clear();
    // Set for every kind, including those that do not let the clerk change the country.
    p->FieldByName("drzave_drz_id")->SetAsString(DomacaDrzava);
}

// --- names beside the codes -------------------------------------------------------------------

// A code that cannot be looked up shows no name, which the check refuses.
void TIzdPotvrdeForm::prikaziNaziv(TEdit *naziv, const std::function<void(const String &, String &)> &lookup,
                                   TCustomEdit *sifra)
{
    String tekst;
    try {
        lookup(sifra->Text(), tekst);
    } catch (const Exception &) {
        // Drops whatever the lookup had written before it failed.
        tekst = String();
    }
    naziv->SetText(tekst);
}

void TIzdPotvrdeForm::prikaziLjekara()
{
    // Works in two steps that fail separately: the name comes from the common lookup, the
    // institution and the department from OCIQueryLjekari, so an error in the second leaves the
    // name standing.
    const String sifra = DBELjekar->Text();
    prikaziNaziv(
        EImeLjekara, [this](const String &s, String &n) { VratiImeLijecnika(s, ModRada(potvrde()), n); }, DBELjekar);
    String ustanova, odjel;
    // An empty code skips the query and leaves both boxes empty.
    if (!sifra.IsEmpty()) {
        try {
            if (OtvoriZa(OCIQueryLjekari, {sifra})) {
                ustanova = OCIQueryLjekari->FieldByName("ZDRUSTANOVE_ZDRU_ID")->AsString();
                odjel = OCIQueryLjekari->FieldByName("ODJELJENJA_ODJ_ID")->AsString();
            }
            OCIQueryLjekari->Close();
        } catch (const Exception &) {
            // neither is shown
        }
    }
    // Written in every case, so the previous doctor's values do not stay beside a new or emptied
    // code.
    EUstLjekara->SetText(ustanova);
    EOdjLjekara->SetText(odjel);
}

// --- the navigator ----------------------------------------------------------------------------

void TIzdPotvrdeForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    // Entry of a new approval begins at its number. CanFocus is asked first because focusing a
    // hidden or disabled control raises an exception.
    if (Button == nbInsert && DBEBrPotvrde->CanFocus())
        DBEBrPotvrde->SetFocus();
    // obrisani_ decides from the button and the listed state what happens; saving and deleting are
    // handed to it as callbacks, so the checks of snimi and obrisi apply to whatever it starts.
    obrisani_->PrijeAkcije(
        Button, [this] { snimi(); }, [this] { obrisi(); });
}

void TIzdPotvrdeForm::DBNavigator1Click(TObject *, TNavigateBtn Button)
{
    // The state is checked because only a row really being inserted may get the starting country.
    if (Button == nbInsert && potvrde()->State() == dsInsert)
        potvrde()->FieldByName("drzave_drz_id")->SetAsString(DomacaDrzava);
}

void TIzdPotvrdeForm::snimi()
{
    TDataSet *p = potvrde();
    if (!uUnosu(p))
        return;
    // Brings the text of the control still being edited into the row; without it the check and the
    // save could miss the last entry.
    p->UpdateRecord();
    if (!CheckFields())
        return;
    // Remembered now because Post ends the insert state, and the answer is needed again after the
    // save.
    const bool novi = p->State() == dsInsert;
    const bool snimljeno = SnimiUProzoru(
        [p, novi] {
            TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
            // The key is drawn only after the check has passed, so a refused row uses up no
            // number. An edited row keeps its key, while a new row whose save failed draws another
            // one at the next attempt.
            if (novi)
                p->FieldByName("pot_id")->SetAsFloat(DMFinance->SeqPotvrde->GetNextValue());
            p->Post();  // stamped and committed by the data set
            // Reached only when neither the sequence nor Post has thrown.
            transakcija.Potvrdi();
        },
        "Dupli ključ kod unosa odobrenja !! ", p);
    if (snimljeno && novi)
        DMFinance->SeqPotvrde->Refresh();
}

// A missing field's message begins with a blank here.
bool TIzdPotvrdeForm::CheckFields()
{
    // Checks in three steps: the required fields, then the codes without a name, then the aid that
    // one kind demands. It reads both boxes and fields, so snimi calls UpdateRecord first.
    TDataSet *p = potvrde();
    if (prazno(DBEBrPotvrde->Text()))
        return Odbij(DBEBrPotvrde, " " + moraImatiVrijednost("BROJ POTVRDE"));
    if (p->FieldByName("vrstepot_potv_id")->AsString().IsEmpty())
        return Odbij(DBLCBVrsta, " " + moraImatiVrijednost("VRSTA POTVRDE"));
    if (prazno(DBEOsigid->Text()))
        return Odbij(DBEOsigid, " " + moraImatiVrijednost("JMBG"));
    // A code entered must name something; the commission too, although it is not required.
    const struct {
        // An empty Naziv beside a filled Sifra means that the lookup found nothing or failed. An
        // institution code that matches no institution, for example, leaves ENazivUstanove empty
        // and is refused.
        TDBEdit *Sifra;
        TEdit *Naziv;
        const char *Polje;
    } sifre[] = {
        {DBELijTim, ENazivLijTim, "ŠIFRA LJEKARSKE KOMISIJE"},
        {DBELjekar, EImeLjekara, "ŠIFRA LJEKARA"},
        {DBEOsigid, EImeOsig, "JMBG"},
        {DBEBolest, ENazivBolesti, "ŠIFRA BOLESTI"},
        {DBEUstanova, ENazivUstanove, "ŠIFRA ZDRAVSTVENE USTANOVE"},
        {DBEDrzava, ENazivDrzave, "OZNAKA DRŽAVE"},
        {DBEPomagalo, ENazivPomagala, "POMAGALO"},
    };
    // The order of the list decides which of several wrong codes is told first. An empty code
    // passes here.
    for (const auto &s : sifre)
        if (!s.Sifra->Text().IsEmpty() && s.Naziv->Text().IsEmpty())
            return Odbij(s.Sifra, pogresnoUneseno(s.Polje));
    // Only AC demands an aid; AK lets one be entered but is saved without it.
    if (p->FieldByName("vrstepot_potv_id")->AsString() == String("AC") && DBEPomagalo->Text().IsEmpty())
        return Odbij(DBEPomagalo, pogresnoUneseno("POMAGALO"));
    return true;
}

// --- deletion and restoring -------------------------------------------------------------------

// Never an approval whose number an item carries, a cancelled item's too.
void TIzdPotvrdeForm::obrisi()
{
    // With no row there is nothing to look up or mark.
    TDataSet *p = potvrde();
    if (p->IsEmpty())
        return;
    TOCIQuery *upotreba = DMMedEvid->QueryUpotrijPot;
    // The query is shared through DMMedEvid, so it is closed first: an open one would still show
    // the result for an earlier number.
    upotreba->Close();
    upotreba->ParamByName("parUpu")->SetAsString(p->FieldByName("pot_broj")->AsString());
    upotreba->Open();
    // Read before Close, because a closed query no longer has rows to count.
    const bool upotrijebljeno = !upotreba->IsEmpty();
    upotreba->Close();
    if (upotrijebljeno) {
        MessageDlg("Ne možete obrisati izabrano odobrenje jer je \r\nisto već upotrijebljeno!", mtInformation, {mbOK});
        return;
    }
    obrisani_->Obrisi();
}

// --- picks ------------------------------------------------------------------------------------

bool TIzdPotvrdeForm::izbor(const std::function<bool()> &izbor)
{
    // The dialog does not open at all unless the row is being entered; true means that it opened
    // and a choice was confirmed, so callers may write the field straight away.
    return uUnosu(potvrde()) && isticanje_->UzIzbor(izbor);
}

// Only while browsing: the list moves to the approval chosen.
void TIzdPotvrdeForm::izaberiPotvrdu()
{
    if (potvrde()->State() != dsBrowse)
        return;
    // Only the key is used; the other variables are there because PotvrdaIzbor fills them too.
    double kljuc = 0;
    String broj, lijtim, ustanova, drzava, osiguranik, bolest;
    TDateTime datum;
    // A cancelled choice leaves the list where it is. So does an approval that is not among the
    // rows now listed, as Locate moves only when it finds the key.
    if (isticanje_->UzIzbor(
            [&] { return PotvrdaIzbor("", kljuc, broj, lijtim, ustanova, drzava, osiguranik, bolest, datum); }))
        potvrde()->Locate("pot_id", kljuc, {});
}

// The person registered or changed in the quick registration is named afresh.
void TIzdPotvrdeForm::EImeOsigDblClick(TObject *)
{
    if (!uUnosu(potvrde()))
        return;
    String jmbg = DBEOsigid->Text();
    // the registration opens for the person typed here
    JMBGPrijave = jmbg;
    // The name box tells whether the person is known: an empty one opens the registration for a
    // new person, a filled one for a change. Both globals must be set before the registration is
    // called.
    ModPrijave = EImeOsig->Text().IsEmpty() ? "NOVI" : "PROMIJENI";
    if (!isticanje_->UzIzbor([&] { return EntryPoints::BrzaPrijavaOsiguranika(jmbg); }))
        return;
    TField *osiguranik = potvrde()->FieldByName("osiguranici_osig_id");
    osiguranik->SetAsString(jmbg);
    // Writing the same number again would not change the field's text, and the old name would stay
    // after, say, a changed surname. Emptying the field first makes the second write a real
    // change, which runs the name lookup.
    osiguranik->Clear();
    osiguranik->SetAsString(jmbg);
    // The person is settled, so entry goes on at the next field.
    if (DBEBolest->CanFocus())
        DBEBolest->SetFocus();
}

void IzdajNovuPotvrdu(const String &JMBG)
{
    TIzdPotvrdeForm *forma = PrikaziFormu<TIzdPotvrdeForm>("", true);
    try {
        // Goes through the navigator's button, not straight to the data set, so that the handlers
        // before and after the action run as for a clerk's click: the check for an unsaved row and
        // the starting country.
        forma->DBNavigator1->BtnClick(nbInsert);
    } catch (const EAbort &) {
        // the window refused a new approval (deleted ones are listed, or the row is not saved)
    }
    TDataSet *p = forma->DSPotvrde->DataSet();
    // If no insert is under way the person is not written, so an approval that is only being
    // browsed or edited keeps its own.
    if (p->State() == dsInsert)
        forma->DBEOsigid->Field()->SetAsString(JMBG);
    // Reached after a refusal too, so the clerk sees the window in the state that stopped the new
    // approval.
    forma->Show();
}
