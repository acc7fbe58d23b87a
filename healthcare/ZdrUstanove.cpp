/*
 * Builds the window for health institutions and ties its controls to the current row. Changing a
 * code box looks up the code's name into the box beside it, and CheckFields later reads an empty
 * name as an unknown code. In a new row, a change of kind or municipality also recomposes the key.
 * The data source's state decides what is enabled and whether the composing panel shows. Saving
 * runs through the callbacks in Snimanje, which check the row, build its key and word the
 * messages.
 */
#include "healthcare/ZdrUstanove.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMZdrUstanove.h"
#include "codelists/Djelatnosti.h"
#include "codelists/PregledZdrUstanova.h"
#include "codelists/VrstUstanove.h"
#include "codelists/opcine.h"
#include "codelists/zipkod.h"
#include "dataaccess/OciQuery.h"
#include "healthcare/SastavljeneSifre.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

Tzdusta::Tzdusta(TComponent *AOwner) : TMaticniProzor(AOwner, DMZdrUstanove->ZdrUstQuery, "DSZdrUst")
{
    SetName("zdusta");
    SetCaption("Zdravstvene ustanove");
    SetFormStyle(fsMDIChild);
    SetWidth(520);
    SetHeight(456);
    DSZdrUst = Izvor;
    DSRacuni = NoviIzvor(this, "DSRacuni", DMZdrUstanove->RacunJedneZdrUstQuery, false);

    const int L = LijeviRub;
    TPanel *p = PodaciPanel;
    dbeSifra =
        Sifra(p, "Šifra *", "dbeSifra", "ZDRU_ID", 8, 70, 1, "Izbor iz šifarnika zdravstvenih ustanova", spbtnSifra);
    dbcbStatus = Status(p, "Slog aktivan", "ZDRU_STATUS", L + 150);

    // The panel fills the gap between the code and the name: it starts at 32 and is 40 high, so it
    // ends at 72, above the name at 78.
    SifraPanel = NoviPanel(this, p, alNone, 40);
    SifraPanel->SetBounds(0, 32, 500, 40);
    SifraPanel->SetBevelOuter(bvNone);
    NovaLabela(this, SifraPanel, "Šifra ustanove   =", 8, 21, L - 12);
    NovaLabela(this, SifraPanel, "Općina", L, 2, 50);
    editOpcinaSifre = Prikaz(SifraPanel, L, 18, 50);
    NovaLabela(this, SifraPanel, "+", L + 55, 21, 10);
    NovaLabela(this, SifraPanel, "Vrsta ustanove", L + 66, 2, 86);
    editVrstaSifre = Prikaz(SifraPanel, L + 66, 18, 86);
    NovaLabela(this, SifraPanel, "+", L + 157, 21, 10);
    NovaLabela(this, SifraPanel, "Redni broj", L + 168, 2, 60);
    editRedniBroj = Prikaz(SifraPanel, L + 168, 18, 60);
    // Stays hidden until DSZdrUstStateChange finds the row in insert.
    SifraPanel->SetVisible(false);

    dbeNaziv = Polje(p, "Naziv *", "dbeNaziv", "ZDRU_NAZIV", 78, 346);
    dbeVrsta = Sifra(p, "Vrsta ustanove *", "dbeVrsta", "VRSTAUST_VUST_ID", 104, 40, 2,
                     "Izbor iz šifarnika vrsta ustanova", spbtnVrsta);
    editNazivVrste = NazivDesno(spbtnVrsta);
    dbeOpcina =
        Sifra(p, "Općina *", "dbeOpcina", "OPCINE_OPC_ID", 130, 40, 3, "Izbor iz šifarnika općina", spbtnOpcina);
    editNazivOpcine = NazivDesno(spbtnOpcina);
    dbeMaticniBroj = Polje(p, "Matični/poreski broj", "dbeMaticniBroj", "ZDRU_MATICNIBROJ", 156, 120);
    dbeUlica = Polje(p, "Ulica i broj", "dbeUlica", "ZDRU_ULICAIBR", 182, 346);
    NovaLabela(this, p, "Mjesto", 8, 211, L - 12);
    // This box is not bound to a field: the row holds only the place's key, so the two postal
    // change handlers translate between that key and the number shown here.
    editZIPkod = new TEdit(this);
    editZIPkod->SetName("editZIPkod");
    editZIPkod->SetParent(p);
    editZIPkod->SetBounds(L, 208, 60, 21);
    editZIPkod->SetText("");
    editZIPkod->SetMaxLength(5);
    editZIPkod->Tag = 4;
    spbtnZIPkod = DugmeIzbora(this, p, "Izbor iz šifarnika PTT brojeva", L + 62, 208, 4);
    editMjesto = NazivDesno(spbtnZIPkod);
    // Never seen, but needed: its change event is what brings the postal number and place up to
    // date while browsing.
    dbeZipid = Polje(p, nullptr, "dbeZipid", "ZIP_ZIP_ID", 208, 60);
    dbeZipid->SetVisible(false);
    dbeTelefon = Polje(p, "Telefon", "dbeTelefon", "ZDRU_TEL", 234, 160);
    dbeDjelatnost = Sifra(p, "Djelatnost", "dbeDjelatnost", "DJELATNOSTI_DJE_ID", 260, 60, 5,
                          "Izbor iz šifarnika djelatnosti", spbtnDjelatnost);
    editNazivDjelatnosti = NazivDesno(spbtnDjelatnost);
    dbeOrgJed = Sifra(p, "Org. jedinica *", "dbeOrgJed", "ORGJEDINICE_ORGJED_ID", 286, 60, 6,
                      "Izbor iz šifarnika organizacionih jedinica", spbtnOrgJed);
    editNazivOrgJed = NazivDesno(spbtnOrgJed);
    dbcboTrRacun = Popis(p, "Transakcioni račun", "dbcboTrRacun", DSRacuni, "ZDRUTR_ID", "RACUN", 312, 7,
                         "Evidencija trans.računa zdravstvenih ustanova", spbtnTrRacuni);
    dbeKorisnik = SamoPrikaz(Polje(p, "Operater", "dbeKorisnik", "KORISNIK", 338, 120));

    Snimanje.Slog = Slog();
    Snimanje.Transakcija = DMZdrUstanove->TMZdrUst;
    Snimanje.VrijemeServera = true;
    Snimanje.Provjera = [this] { return CheckFields(); };
    // Runs after CheckFields has passed. The key is joined again from the three boxes without
    // asking for a new ordinal, so "017", "03" and "05" give "0170305"; if that key is already
    // taken, the save is rejected with PorukaDuplikata.
    Snimanje.NoviSlog = [this] {
        Slog()->FieldByName("ZDRU_ID")->SetAsString(editOpcinaSifre->Text() + editVrstaSifre->Text() +
                                                    editRedniBroj->Text());
        return true;
    };
    Snimanje.PorukaDuplikata = [this] {
        return "Zdravstvena ustanova " + dbeSifra->Text() + " već postoji !! \r\n(promijenite redni broj zdr.ustanove)";
    };
    Snimanje.PorukaNeuspjeha = [this] {
        return "Dodavanje nove zdravstvene ustanove " + dbeSifra->Text() + " nije izvršeno !!";
    };

    // The handlers are attached last, when the controls they read and write have all been created.
    dbeVrsta->OnChange = [this](TObject *s) { dbeVrstaChange(s); };
    dbeOpcina->OnChange = [this](TObject *s) { dbeOpcinaChange(s); };
    dbeDjelatnost->OnChange = [this](TObject *s) { dbeDjelatnostChange(s); };
    dbeOrgJed->OnChange = [this](TObject *s) { dbeOrgJedChange(s); };
    dbeZipid->OnChange = [this](TObject *s) { dbeZipidChange(s); };
    editZIPkod->OnChange = [this](TObject *s) { editZIPkodChange(s); };
    spbtnSifra->OnClick = [this](TObject *s) { spbtnSifraClick(s); };
    spbtnVrsta->OnClick = [this](TObject *s) { spbtnVrstaClick(s); };
    spbtnOpcina->OnClick = [this](TObject *s) { spbtnOpcinaClick(s); };
    spbtnZIPkod->OnClick = [this](TObject *s) { spbtnZIPkodClick(s); };
    spbtnDjelatnost->OnClick = [this](TObject *s) { spbtnDjelatnostClick(s); };
    spbtnTrRacuni->OnClick = [this](TObject *s) { spbtnTrRacuniClick(s); };
    DSZdrUst->OnStateChange = [this](TObject *s) { DSZdrUstStateChange(s); };
    DSZdrUst->OnDataChange = [this](TObject *s, TField *f) { DSZdrUstDataChange(s, f); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

void Tzdusta::FormCreate(TObject *)
{
    SetMinTrackSize(500, 428);
    OtvoriSlog("zdrustanove");
}

// Applies the state rules by hand, so the controls suit the row from the first display without
// waiting for a state change.
void Tzdusta::FormShow(TObject *) { DSZdrUstStateChange(DSZdrUst); }

void Tzdusta::DSZdrUstStateChange(TObject *)
{
    // The shared switch goes first, so that the settings below have the last word on the controls
    // they name.
    PrebaciUredjivanje();
    const bool unos = uUnosu(Slog());
    const bool novi = Slog()->State() == dsInsert;
    // The key is composed and never typed, so its box is read-only in every state, a new row
    // included.
    dbeSifra->SetReadOnly(true);
    dbeOrgJed->SetReadOnly(true);
    spbtnOrgJed->SetEnabled(false);  // the unit is the operator's own and never changes here
    dbeKorisnik->SetReadOnly(true);
    // Picking an institution moves to another row and the account editor works on a stored key, so
    // both buttons wait until the row is neither edited nor inserted.
    spbtnSifra->SetEnabled(!unos);
    spbtnTrRacuni->SetEnabled(!unos);
    editZIPkod->SetReadOnly(!unos);
    spbtnZIPkod->SetEnabled(unos);
    SifraPanel->SetVisible(novi);
    // A new row must not show the previous institution's data. The postal box needs clearing here
    // because dbeZipidChange does nothing during an insert, and the accounts query is closed
    // because the row has no stored key yet.
    if (novi) {
        editZIPkod->SetText("");
        DMZdrUstanove->RacunJedneZdrUstQuery->Close();
    }
    // CanFocus is asked first because the state can change while the window is not yet shown, when
    // it cannot take the focus.
    if (unos && dbeNaziv->CanFocus())
        dbeNaziv->SetFocus();
    OsvjeziIsticanje();
}

void Tzdusta::DSZdrUstDataChange(TObject *, TField *)
{
    // Changes made while editing or inserting are passed over, so accounts are looked up only for
    // a row being browsed. An empty code, as in an empty table, is skipped too.
    if (Slog()->State() == dsBrowse && !prazno(dbeSifra->Text()))
        prikaziRacune();
}

// The institution's accounts, the newest shown.
void Tzdusta::prikaziRacune()
{
    PrikaziPrvi(dbcboTrRacun, DMZdrUstanove->RacunJedneZdrUstQuery, Slog()->FieldByName("ZDRU_ID")->AsString());
}

// Rebuilds the key from the municipality padded to three places, the kind padded to two and the
// next ordinal under both. Municipality "17" and kind "3" become "017" and "03", so the prefix is
// "01703". A part not yet typed stays empty rather than turning into zeros, and the key stays
// provisional until the save. Rows that already exist never get a new key here.
void Tzdusta::SastaviSifru()
{
    if (Slog()->State() != dsInsert || sastavljanje_)
        return;
    // Flushing the row and writing its fields can fire the change events of the code boxes, whose
    // handlers call this method again; the flag turns those nested calls away.
    sastavljanje_ = true;
    try {
        Slog()->UpdateRecord();
        editOpcinaSifre->SetText(DioSifre(Trim(dbeOpcina->Text()), 3));
        editVrstaSifre->SetText(DioSifre(Trim(dbeVrsta->Text()), 2));
        const String prefiks = editOpcinaSifre->Text() + editVrstaSifre->Text();
        // With nothing yet under "01703" the ordinal is "01" and the key "0170301".
        editRedniBroj->SetText(SljedeciRedniBroj(DMZdrUstanove->RedniBrojZaSifru, prefiks, "01"));
        Slog()->FieldByName("ZDRU_ID")->SetAsString(prefiks + editRedniBroj->Text());
    } catch (const Exception &) {
        // an unfinished code is caught by the save's checks
    }
    // Reached after an error as well, since the handler above does not rethrow; otherwise one
    // failure would block composing for as long as the window lives.
    sastavljanje_ = false;
}

// The kind is bound as an integer, so an empty box goes to the query as -1; the municipality below
// is bound as text.
void Tzdusta::dbeVrstaChange(TObject *)
{
    PrikaziNaziv(editNazivVrste, DMNaziviSifri->VrstaUstanoveQuery,
                 {JezikKorisnika, CijeliBrojSifre(dbeVrsta->Text()), ModNaziva()}, "NAZIV");
    SastaviSifru();
}

void Tzdusta::dbeOpcinaChange(TObject *)
{
    PrikaziNaziv(editNazivOpcine, DMNaziviSifri->OpcinaQuery, {dbeOpcina->Text(), ModNaziva()}, "OPC_NAZIV");
    SastaviSifru();
}

// The activity is no part of the key, so only its name is refreshed; the same holds for the unit
// below.
void Tzdusta::dbeDjelatnostChange(TObject *)
{
    PrikaziNaziv(editNazivDjelatnosti, DMNaziviSifri->DjelatnostQuery,
                 {JezikKorisnika, dbeDjelatnost->Text(), ModNaziva()}, "DJE_NAZIV");
}

void Tzdusta::dbeOrgJedChange(TObject *)
{
    PrikaziNaziv(editNazivOrgJed, DMNaziviSifri->OrgjedNazivQuery, {dbeOrgJed->Text(), ModNaziva()}, "ORGJED_NAZIV");
}

// While browsing the place's key shows its postal number and place.
void Tzdusta::dbeZipidChange(TObject *)
{
    // During editing the typed postal number leads. Without this return, editZIPkodChange would
    // write the key, the key would come back here, and the text being typed would be overwritten.
    if (uUnosu(Slog()))
        return;
    String kod, mjesto;
    // With a closed data set or a null key both strings stay empty, which wipes the previous row's
    // number and place from the boxes.
    TField *zip = Slog()->Active() ? Slog()->FieldByName("ZIP_ZIP_ID") : nullptr;
    if (zip && !zip->IsNull())
        ProcitajNazive(DMNaziviSifri->ZIPByIDQuery, {zip->AsInteger(), ModNaziva()},
                       {{"ZIP_KOD", &kod}, {"ZIP_POSTA", &mjesto}});
    editZIPkod->SetText(kod);
    editMjesto->SetText(mjesto);
}

// While editing the typed postal number finds its place; the institution keeps the place's key.
void Tzdusta::editZIPkodChange(TObject *)
{
    // The counterpart of the check in dbeZipidChange: that handler fills this box while browsing,
    // when the row must not be written to.
    if (!uUnosu(Slog()))
        return;
    String id, mjesto;
    // An empty number skips the lookup, so the empty `id` is written over the row's old place key
    // and the place name is cleared with it.
    if (!prazno(editZIPkod->Text()))
        ProcitajNazive(DMNaziviSifri->ZIPbyKODQuery, {editZIPkod->Text(), ModNaziva()},
                       {{"ZIP_ID", &id}, {"ZIP_POSTA", &mjesto}});
    Slog()->FieldByName("ZIP_ZIP_ID")->SetAsString(id);
    editMjesto->SetText(mjesto);
}

void Tzdusta::spbtnSifraClick(TObject *)
{
    if (Slog()->State() != dsBrowse)
        return;
    String sifra = dbeSifra->Text(), naziv, orgJedinica, vrsta;
    // The row moves only after a confirmed choice; cancelling leaves the current institution in
    // place.
    if (Izbor([&] { return ZdravstveneUstanoveIzbor(sifra, naziv, orgJedinica, vrsta); }))
        Slog()->Locate("ZDRU_ID", sifra, {loCaseInsensitive});
}

void Tzdusta::spbtnVrstaClick(TObject *)
{
    if (!uUnosu(Slog()))
        return;
    int sifra = 0;
    String bosanski, hrvatski;
    TDateTime datum;
    // Only the code is stored. The bound box then changes, and dbeVrstaChange fetches the name
    // and, in a new row, recomposes the key; the names and date from the chooser are dropped.
    if (Izbor([&] { return VrstaUstanoveIzbor(sifra, bosanski, hrvatski, datum); }))
        Slog()->FieldByName("VRSTAUST_VUST_ID")->SetAsString(IntToStr(sifra));
}

void Tzdusta::spbtnOpcinaClick(TObject *)
{
    if (!uUnosu(Slog()))
        return;
    String sifra, naziv, kanton, nazivKantona;
    TDateTime datum;
    // As with the kind, the name and the new key follow from the box's change handler.
    if (Izbor([&] { return OpcineIzbor(sifra, naziv, kanton, nazivKantona, datum); }))
        Slog()->FieldByName("OPCINE_OPC_ID")->SetAsString(sifra);
}

// The chosen place itself, not the first place with its postal number: several share one.
void Tzdusta::spbtnZIPkodClick(TObject *)
{
    if (!uUnosu(Slog()))
        return;
    int id = 0;
    String kod, mjesto, opcina, nazivOpcine;
    TDateTime datum;
    if (!Izbor([&] { return ZipKodoviIzbor(id, kod, mjesto, opcina, nazivOpcine, datum); }))
        return;
    // The order matters: setting the text runs editZIPkodChange, which looks the place up by
    // number alone and may write the key of another place sharing it. The chosen key and place are
    // written afterwards and so prevail.
    editZIPkod->SetText(kod);
    Slog()->FieldByName("ZIP_ZIP_ID")->SetAsInteger(id);
    editMjesto->SetText(mjesto);
}

void Tzdusta::spbtnDjelatnostClick(TObject *)
{
    if (!uUnosu(Slog()))
        return;
    String sifra = dbeDjelatnost->Text(), bosanski, hrvatski;
    TDateTime datum;
    if (Izbor([&] { return DjelatnostiIzbor(sifra, bosanski, hrvatski, datum); }))
        Slog()->FieldByName("DJELATNOSTI_DJE_ID")->SetAsString(sifra);
}

void Tzdusta::spbtnTrRacuniClick(TObject *)
{
    // Accounts belong to a stored institution, so a row in edit or insert, a closed data set and
    // an empty one are all turned away before the key is read.
    if (uUnosu(Slog()) || !Slog()->Active() || Slog()->IsEmpty())
        return;
    const String sifra = Slog()->FieldByName("ZDRU_ID")->AsString();
    if (!Izbor([&] { return EntryPoints::PrikaziTransRacuneZdrUstanove(sifra, String()); }))
        return;
    // The institution is refreshed first and its accounts shown again after it, so changes made in
    // the editor appear here.
    DBNavigator->BtnClick(nbRefresh);
    prikaziRacune();
}

// Runs as Provjera, after the typed text has reached the row and before a new key is joined. It
// relies on the name boxes filled by the change handlers: a code whose name box is empty counts as
// unknown. Required codes are tested for being empty first, so the operator is told "missing"
// rather than "invalid".
bool Tzdusta::CheckFields()
{
    if (!prazno(dbeOrgJed->Text()) && prazno(editNazivOrgJed->Text()))
        return Odbij(dbeOrgJed, neispravno("ORGANIZACIONA JEDINICA"));
    if (prazno(dbeNaziv->Text()))
        return Odbij(dbeNaziv, obavezno("NAZIV"));
    if (prazno(dbeVrsta->Text()))
        return Odbij(dbeVrsta, obavezno("VRSTA USTANOVE"));
    if (prazno(editNazivVrste->Text()))
        return Odbij(dbeVrsta, neispravno("VRSTA USTANOVE"));
    if (prazno(dbeOpcina->Text()))
        return Odbij(dbeOpcina, obavezno("OPĆINA"));
    if (prazno(editNazivOpcine->Text()))
        return Odbij(dbeOpcina, neispravno("OPĆINA"));
    // The place is optional: an empty number passes, but a typed one must have found a place.
    if (!prazno(editZIPkod->Text()) && prazno(editMjesto->Text()))
        return Odbij(editZIPkod, neispravno("MJESTO"));
    // The activity follows the same rule, refused only when a code is present without a name.
    if (!prazno(dbeDjelatnost->Text()) && prazno(editNazivDjelatnosti->Text()))
        return Odbij(dbeDjelatnost, neispravno("DJELATNOST"));
    return true;
}
