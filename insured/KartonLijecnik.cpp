/*
 * Runs the tab where a person's family doctor is chosen: the choices in a list, the chosen one in
 * fields, and the doctor's patients in a second table. The navigator's buttons pass through one
 * handler, which either does the work itself and aborts the built-in action or lets that action go
 * on. A change of the doctor's code, typed, picked or scrolled to, refreshes the name, the
 * patients and their number. The doctors' list in DMLijecnici is shared state: it is opened for
 * entry, and its browsing state decides whether a doctor can be picked.
 */
#include "insured/KartonLijecnik.h"

#include "codelists/DMLijecnici.h"
#include "codelists/PregledLijecnika.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMOsigLica.h"
#include "insured/GradnjaPolja.h"
#include "insured/IzgledKartona.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

TLijecnikKartona::TLijecnikKartona(TKartonForm &karton, TTabSheet *stranica)
    : TZapisiKartona(karton, stranica, DMOsiguranaLica->ObiteljskaQuery, "parOBIID", DMOsiguranaLica->TMOsigLica,
                     "DataSourceObiteljska", 206)
{
    // the choices on the left; the choice and the doctor's patients to their right
    DBGridObitelj = lista(stranica, "DBGridObitelj",
                          {{"Broj dokumenta", "OBI_ID"},
                           {"Vazi od", "OBI_IZDAV_DATUM"},
                           {"Vazi do", "OBI_PRESTANAKDATUM"},
                           {"Izabrani liječnik", "LIJECNICI_LIJEC_ID"}},
                          "OBI_IZDAV_DATUM", "OBI_PRESTANAKDATUM");
    // The list keeps a fixed 290 on the left and the new panel takes the rest. The fields' panel
    // made by the base class is moved into it, so that fields and patients share the right side.
    DBGridObitelj->SetAlign(alLeft);
    DBGridObitelj->SetWidth(290);
    TPanel *desno = NoviPanel(&karton, stranica, alClient, 0);
    polja_->SetParent(desno);

    constexpr int L = 130;
    // One control under two names: broj_ and operater_ below are the base class's pointers, and
    // must be set along with this tab's own for the shared code to find the fields.
    dbeBrojDokumenta = broj_ = polje("Broj dokumenta *", "dbeBrojDokumenta", "OBI_ID", L, 10, 100);
    dbeVaziOd = datum("Važi od *", "dbeVaziOd", "OBI_IZDAV_DATUM", L, 36, tagVaziOd, spbtnVaziOd, "spbtnVaziOd");
    dbeVaziDo = datum("Važi do", "dbeVaziDo", "OBI_PRESTANAKDATUM", L, 62, tagVaziDo, spbtnVaziDo, "spbtnVaziDo");
    DBEditLijecnik = PoljeSaNatpisom(&karton, polja_, "Izabrani liječnik", 8, "DBEditLijecnik", izvor_,
                                     "LIJECNICI_LIJEC_ID", L, 88, 90, tagLijecnik);
    // The positions follow from L = 130: the code field is 90 wide and ends at 220, the button
    // starts at 222 and the name at 247. A wider code field means moving both.
    SpeedButtonObiteljs = DugmeIzbora(&karton, polja_, "", L + 92, 88, tagLijecnik);
    SpeedButtonObiteljs->SetName("SpeedButtonObiteljs");
    SpeedButtonObiteljs->SetShowHint(false);
    // Off until the navigator starts a new choice or a change.
    SpeedButtonObiteljs->SetEnabled(false);
    editImeLijecnika = NazivKartona(&karton, polja_, "editImeLijecnika", L + 117, 88, 200);
    dbeOperaterObi = operater_ = polje("Operater", "dbeOperaterObi", "KORISNIK", L, 114, 120);
    dbeOperaterObi->Tag = TagPrikaza;
    NovaLabela(&karton, polja_, "Broj opredijeljenih osiguranika za liječnika:", 8, 143, 250);
    lblBrojPacijenata = NovaLabela(&karton, polja_, "", 262, 143, 60);
    lblBrojPacijenata->SetName("lblBrojPacijenata");
    lblBrojPacijenata->Font()->SetStyle({fsBold});
    DBNavigatorObiteljska = navigator("DBNavigatorObiteljska", 3, karton.Prava().BrisanjeObiteljske,
                                      {"Prvi", "Prethodni", "Naredni", "Zadnji", "Novi liječ.", "Brisanje", "Promjena",
                                       "Prihvati", "Poništi", "Osvježi"},
                                      8, 166, 330);

    TOCIQuery *pacijenti = DMOsiguranaLica->Lijecnici_PacijentiQuery;
    // Bound to the very query that DBEditLijecnikChange reopens for each code, so the table needs
    // no refresh of its own.
    DBGridPacijenti = NovaTabela(&karton, desno, NoviIzvor(&karton, "DSPacijenti", pacijenti, false),
                                 {{"LIJECNIK", "LIJECNIK", 70},
                                  {"JMBG", "JMBG osig.", 95},
                                  {"PREZIME", "PREZIME", 90},
                                  {"IME", "IME", 80},
                                  {"POCETAK", "POCETAK", 75},
                                  {"KRAJ", "KRAJ", 75},
                                  {"STATUS", "STATUS", 45},
                                  {"OPERATER", "OPERATER", 80}});
    DBGridPacijenti->SetName("DBGridPacijenti");
    DBGridPacijenti->SetAlign(alClient);

    // Made without an owner and held by dsLijecnik_, so it goes away with this tab. Its handler
    // captures this while the query it watches belongs to another module, so it must not outlive
    // the tab.
    dsLijecnik_.reset(NoviIzvor(nullptr, "DSLijecnik", DMLijecnici->LijecniciQuery, false));
    dsLijecnik_->OnStateChange = [this](TObject *s) { DSLijecnikStateChange(s); };
    DBNavigatorObiteljska->BeforeAction = [this](TObject *s, TNavigateBtn b) {
        DBNavigatorObiteljskaBeforeAction(s, b);
    };
    DBEditLijecnik->OnChange = [this](TObject *s) { DBEditLijecnikChange(s); };
    SpeedButtonObiteljs->OnClick = [this](TObject *s) { SpeedButtonObiteljsClick(s); };
    spbtnVaziOd->OnClick = [this](TObject *s) { spbtnVaziOdClick(s); };
    spbtnVaziDo->OnClick = [this](TObject *s) { spbtnVaziDoClick(s); };
    dbeVaziOd->OnEnter = [&karton](TObject *s) { karton.dbeDatumizdavanjaEnter(s); };
}

// Defined here, where datasource.h is included, because destroying dsLijecnik_ needs the complete
// TDataSource.
TLijecnikKartona::~TLijecnikKartona() = default;

void TLijecnikKartona::Popuni(const String &JMBG)
{
    TDataSet *osoba = karton_.Osoba();
    // Leaves the tab as it is while the person's dataset is closed or a new person is being
    // entered.
    if (!osoba->Active() || osoba->State() == dsInsert)
        return;
    otvori(JMBG);
    OnemoguciUredjivanje(&karton_, izvor_);
    // Here the rights alone decide; PrijavaPromijenjena also asks for a registration in force.
    DBNavigatorObiteljska->SetEnabled(SmijeUnos());
}

String TLijecnikKartona::PodaciGreske(int) const { return "tab 18"; }

bool TLijecnikKartona::SmijeUnos() const { return karton_.Prava().Obiteljska; }

void TLijecnikKartona::PrijavaPromijenjena()
{
    // During entry the navigator is left alone, so that a moving registration cannot take away the
    // buttons that save or cancel the begun choice.
    if (!uUnosu(upit_))
        DBNavigatorObiteljska->SetEnabled(karton_.ImaVazecuPrijavu() && SmijeUnos());
}

// ---- the navigator ---------------------------------------------------------------------------------

void TLijecnikKartona::DBNavigatorObiteljskaBeforeAction(TObject *Sender, TNavigateBtn Button)
{
    // Cases that break were carried out here, and the Abort at the end stops the navigator from
    // doing them a second time. Cases that return leave the action to the navigator: edit, delete
    // and the moves.
    switch (Button) {
    case nbInsert:
        // The list is opened first because the pick works only while it is browsing. Opening it
        // enables the button through DSLijecnikStateChange, but a list already open changes no
        // state, hence the explicit call.
        otvoriListu();
        SpeedButtonObiteljs->SetEnabled(true);
        btnPromjenalObiteljskeClick(Sender);
        break;
    case nbEdit:
        otvoriListu();
        SpeedButtonObiteljs->SetEnabled(true);
        return;
    case nbDelete: SpeedButtonObiteljs->SetEnabled(false); return;
    case nbPost:
        // Turned off before saving; btnOKObiteljskaClick turns it on again if the choice is
        // refused and stays in entry.
        SpeedButtonObiteljs->SetEnabled(false);
        btnOKObiteljskaClick(Sender);
        break;
    case nbCancel:
        zatvoriListu();
        // Still needed after zatvoriListu: a list that another window opened stays open, so no
        // state change would turn the button off.
        SpeedButtonObiteljs->SetEnabled(false);
        btnNijeOKObiteljskaClick(Sender);
        break;
    default: return;
    }
    Abort();
}

// One choice in force at a time: a second is refused before any row is begun.
void TLijecnikKartona::btnPromjenalObiteljskeClick(TObject *)
{
    try {
        TOCIQuery *postoji = DMOsiguranaLica->PostojiObiteljskaQuery;
        const bool uToku = OtvoriZa(postoji, {jmbg()});
        // Only the answer is needed, so the query is closed before either path is taken.
        postoji->Close();
        if (uToku) {
            // Undoes the enabling done by the navigator's handler just before, since no entry
            // begins.
            SpeedButtonObiteljs->SetEnabled(false);
            Odbij(dbeBrojDokumenta, "Greška - Već postoji liječnik - ne može se unijeti novi!");
            return;
        }
        // Insert places the new row before the current one, so moving to the first row puts the
        // new choice at the top.
        upit_->First();
        upit_->Insert();
        // Operator, status and time are set by the program, the time from the server and not from
        // the workstation's clock.
        upit_->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
        upit_->FieldByName("OBI_STATUS")->SetAsString("1");
        upit_->FieldByName("SYSDATUM")->SetAsDateTime(DatumIVrijemeServera());
        fokusiraj(dbeBrojDokumenta);
    } catch (const Exception &e) {
        karton_.ZapisiGresku("btnPromjenaObiteljskeClick", e.Message, "");
        throw;
    }
}

bool TLijecnikKartona::provjeri()
{
    if (!provjeriRazdoblje("Greška - vrijednost u polju -BROJ DOKUMENTA- nije validna!", dbeVaziOd,
                           "Greška - vrijednost u polju  -Važi od-  nije validna!", dbeVaziDo,
                           "Greška - vrijednost u polju -Važi do-  nije validna!"))
        return false;
    // An empty name refuses the choice even when a code is present. In entry the name is looked up
    // among active doctors only, so the code of an inactive doctor fills the field but leaves the
    // name blank, and is stopped here.
    if (prazno(upit_->FieldByName("LIJECNICI_LIJEC_ID")->AsString()) || prazno(editImeLijecnika->Text()))
        return Odbij(DBEditLijecnik, "Greška - vrijednost u polju -Izabrani liječnik- nije validna!");
    return true;
}

void TLijecnikKartona::btnOKObiteljskaClick(TObject *)
{
    // Moves what is still only typed in the controls into the fields, which provjeri reads.
    upit_->UpdateRecord();
    // a choice left to be corrected keeps its pick
    if (!provjeri()) {
        SpeedButtonObiteljs->SetEnabled(true);
        return;
    }
    // The person's key is written only once the checks have passed, and before saving, so the row
    // is tied to the person shown.
    upit_->FieldByName("OSIGURANICI_OSIG_ID")->SetAsString(jmbg());
    // The message is for a document number already taken. A failed save leaves the pick enabled,
    // so the choice can be corrected and saved again.
    if (!zapisi("btnOKObiteljskaClick", "Unijeli ste broj dokumenta koji već postoji !!", nullptr)) {
        SpeedButtonObiteljs->SetEnabled(true);
        return;
    }
    ucitajPonovo("btnOKObiteljskaClick");
}

void TLijecnikKartona::btnNijeOKObiteljskaClick(TObject *) { upit_->Cancel(); }

// ---- the doctor --------------------------------------------------------------------------------------

void TLijecnikKartona::otvoriListu()
{
    TDataSet *lista = DMLijecnici->LijecniciQuery;
    if (lista->Active())
        return;
    lista->Open();
    // Set after Open, so a list that failed to open or was open already is not taken for this
    // tab's own.
    otvorioListu_ = true;
}

void TLijecnikKartona::zatvoriListu()
{
    TDataSet *lista = DMLijecnici->LijecniciQuery;
    // Closes the list only if this tab opened it and it is merely browsing; a list being edited
    // elsewhere stays open. The mark is dropped in both cases.
    if (otvorioListu_ && lista->State() == dsBrowse)
        lista->Close();
    otvorioListu_ = false;
}

void TLijecnikKartona::DSLijecnikStateChange(TObject *)
{
    // Follows the list alone, so another window opening it can enable the button outside entry;
    // SpeedButtonObiteljsClick therefore checks for entry itself.
    SpeedButtonObiteljs->SetEnabled(DMLijecnici->LijecniciQuery->State() == dsBrowse);
}

void TLijecnikKartona::DBEditLijecnikChange(TObject *)
{
    const String sifra = DBEditLijecnik->Text();
    // Pointed at each query before it is used, so that the log names the one that failed: if
    // counting the patients throws, the line carries the name of Broj_obiteljskaQuery.
    TOCIQuery *upit = DMLijecnici->ImeLjekaraNaOsnovuIDQuery;
    try {
        String ime, broj;
        // The second parameter is 0 during entry, which limits the lookup to active doctors, and 1
        // otherwise, so that an old choice still shows the name of a doctor no longer active.
        ProcitajNazive(upit, {sifra, uUnosu(upit_) ? 0 : 1}, {{"LIJEC_IMEPREZIME", &ime}});
        editImeLijecnika->SetText(ime);
        upit = DMOsiguranaLica->Lijecnici_PacijentiQuery;
        // Stays open afterwards, because DBGridPacijenti shows its rows.
        OtvoriZa(upit, {sifra});
        upit = DMOsiguranaLica->Broj_obiteljskaQuery;
        ProcitajNazive(upit, {sifra}, {{"BROJ", &broj}});
        lblBrojPacijenata->SetCaption(broj);
    } catch (const Exception &e) {
        karton_.ZapisiGresku("DBEditLijecnikChange", e.Message, upit->Name());
        throw;
    }
}

// Any doctor of any institution; only an active one is taken.
void TLijecnikKartona::SpeedButtonObiteljsClick(TObject *)
{
    TDataSet *lista = DMLijecnici->LijecniciQuery;
    if (lista->State() != dsBrowse || !uUnosu(upit_))
        return;
    // The present code goes into the dialog as the starting value and comes back as the one
    // picked; the other variables only receive what the dialog returns.
    String sifra = DBEditLijecnik->Text(), jmbgLijecnika, ime, opis, zanimanje;
    int odjel = 0;
    // If the dialog is left without a pick, neither the list nor the choice is touched.
    if (!karton_.UzIzbor([&] { return LijecniciIzbor(sifra, jmbgLijecnika, ime, "", opis, zanimanje, odjel); }))
        return;
    lista->Locate("LIJEC_ID", sifra, {loCaseInsensitive});
    // Written to the field and not to the edit: the bound edit takes over the new code, and its
    // change handler brings the name, patients and number up to date.
    upit_->FieldByName("LIJECNICI_LIJEC_ID")->SetAsString(sifra);
}

// ---- calendars --------------------------------------------------------------------------------------

// A choice does not begin ahead of today.
void TLijecnikKartona::spbtnVaziOdClick(TObject *) { karton_.DatumDoDanasClick(dbeVaziOd); }

// The end of a choice may lie ahead, so this is the general calendar and not the one that stops at
// today.
void TLijecnikKartona::spbtnVaziDoClick(TObject *) { karton_.spbtnDatumClick(dbeVaziDo); }

TGradnjaDijela IzabraniLijecnik()
{
    // Nothing is built yet: the constructor reads the data modules when the card calls this
    // function with its form and page, so they must exist by then.
    return [](TKartonForm &karton, TTabSheet *stranica) -> std::unique_ptr<TDioKartona> {
        return std::make_unique<TLijecnikKartona>(karton, stranica);
    };
}
