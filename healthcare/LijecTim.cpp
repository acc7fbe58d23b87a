/*
 * Builds and runs the window for one commission at a time, with its members in a second panel that
 * takes the data panel's place. Data-source events drive it: a state change sets what may be
 * edited or pressed, and a move to another row requeries the members when they are showing. During
 * an insert, a change of unit or kind looks up the name and then recomposes LTIM_ID from the two
 * edits. Saving goes through the hooks put in Snimanje, where CheckFields relies on the name boxes
 * that the change handlers filled.
 */
#include "healthcare/LijecTim.h"

#include "codelists/DMLijecnici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/PregledLijecTimova.h"
#include "codelists/Specijalnosti.h"
#include "dataaccess/OciQuery.h"
#include "healthcare/LijecnikKomisija.h"
#include "healthcare/SastavljeneSifre.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

namespace {

const char *const Jedinica = "LijecTim";
const char *const NaslovClanova = "Članovi &komisije";

}  // namespace

TLijtim::TLijtim(TComponent *AOwner) : TMaticniProzor(AOwner, DMLijecnici->KomisijeQuery, "DSKomisija")
{
    SetName("Lijtim");
    SetCaption("Ljekarske komisije");
    SetFormStyle(fsMDIChild);
    SetWidth(590);
    SetHeight(300);
    LijeviRub = 150;
    DSKomisija = Izvor;
    DSClanovi = NoviIzvor(this, "DSClanovi", DMLijecnici->ClanoviKomisijeQuery, false);

    const int L = LijeviRub;
    TPanel *p = PodaciPanel;
    dbeSifra = Sifra(p, "Šifra komisije *", "dbeSifra", "LTIM_ID", 8, 80, 1, "Izbor iz šifarnika ljekarskih komisija",
                     spbtnSifra);
    dbeSifra->SetHint("Šifra org.jedinice + Šifra vrste komisije");
    dbeSifra->SetShowHint(true);
    dbcbStatus = Status(p, "Status sloga", "LTIM_STATUS", L + 200);
    dbeOpis = Polje(p, "Opis komisije *", "dbeOpis", "LTIM_OPIS", 34, 420);
    dbeVrsta = Sifra(p, "Vrsta komisije *", "dbeVrsta", "SPECIJALNOSTI_SPE_ID", 60, 40, 2,
                     "Izbor iz šifarnika vrsta komisija", spbtnVrsta);
    editNazivVrste = NazivDesno(spbtnVrsta);
    dbeOrgJed = Sifra(p, "Organizaciona jedinica *", "dbeOrgJed", "ORGJEDINICE_ORGJED_ID", 86, 60, 3,
                      "Izbor iz šifarnika organizacionih jedinica", spbtnOrgJed);
    editNazivOrgJed = NazivDesno(spbtnOrgJed);
    dbeKorisnik = SamoPrikaz(Polje(p, "Operater", "dbeKorisnik", "KORISNIK", 112, 120));

    ClanoviPanel = NoviPanel(this, this, alClient, 0);
    ClanoviPanel->SetName("ClanoviPanel");
    ClanoviPanel->SetVisible(false);
    TPanel *dodaj = NoviPanel(this, ClanoviPanel, alTop, 30);
    spbtnDodajClana = DugmeIzbora(this, dodaj, "Evidencija podataka o ljekarima u komisijama", 8, 4, 0);
    spbtnDodajClana->SetCaption("+");
    DugmeAltT = spbtnDodajClana;
    DBGridClanovi = Tabela(ClanoviPanel, DSClanovi,
                           {{"LTIM_JMBGCLANA", "JMBG člana", 110}, {"LTIM_NAZIVCLANA", "Prezime i ime", 300}});

    // The button sits on a panel of the window itself, not on PodaciPanel, so it stays in reach
    // when prikaziClanove hides the data and is the way back.
    TPanel *dno = NoviPanel(this, this, alBottom, 34);
    btnClanovi = NovoDugme(this, dno, NaslovClanova, 8);
    btnClanovi->SetWidth(130);

    Snimanje.Slog = Slog();
    Snimanje.Transakcija = DMLijecnici->TMLijecnici;
    Snimanje.Provjera = [this] { return CheckFields(); };
    // Composes the code at the save if the change handlers left it empty; a code already there is
    // kept as it is. It returns true either way and so does not stop the save.
    Snimanje.NoviSlog = [this] {
        if (prazno(dbeSifra->Text()))
            SastaviSifru();
        return true;
    };
    Snimanje.PorukaDuplikata = [this] { return "Ljekarska komisija " + dbeSifra->Text() + " već postoji u bazi !!"; };
    Snimanje.PorukaNeuspjeha = [this] {
        return "Dodavanje podataka za komisiju " + dbeSifra->Text() + " nije izvršeno !!";
    };

    dbeVrsta->OnChange = [this](TObject *s) { dbeVrstaChange(s); };
    dbeOrgJed->OnChange = [this](TObject *s) { dbeOrgJedChange(s); };
    btnClanovi->OnClick = [this](TObject *s) { btnClanoviClick(s); };
    spbtnSifra->OnClick = [this](TObject *s) { spbtnSifraClick(s); };
    spbtnVrsta->OnClick = [this](TObject *s) { spbtnVrstaClick(s); };
    spbtnDodajClana->OnClick = [this](TObject *s) { spbtnDodajClanaClick(s); };
    DSKomisija->OnStateChange = [this](TObject *s) { DSKomisijaStateChange(s); };
    DSKomisija->OnDataChange = [this](TObject *s, TField *f) { DSKomisijaDataChange(s, f); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

void TLijtim::FormCreate(TObject *)
{
    SetMinTrackSize(582, 268);
    OtvoriSlog("lijtim");
    // The right to add members follows from the insert button's presence in the navigator, read
    // once after OtvoriSlog. Until then pravoUnosa_ is false and the add button stays disabled.
    pravoUnosa_ = DBNavigator->VisibleButtons().Contains(nbInsert);
    ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TLijtim je kreirana.");
}

void TLijtim::FormShow(TObject *) { DSKomisijaStateChange(DSKomisija); }

void TLijtim::FormClose(TObject *Sender, TCloseAction &Action)
{
    TMaticniProzor::FormClose(Sender, Action);
    ZapisiPodatkeULog(Jedinica, "FormClose", "Forma TLijtim je zatvorena.");
}

void TLijtim::DSKomisijaStateChange(TObject *)
{
    PrebaciUredjivanje();
    const bool unos = uUnosu(Slog());
    dbeSifra->SetReadOnly(true);
    dbeOrgJed->SetReadOnly(true);
    spbtnOrgJed->SetEnabled(false);  // the unit is the operator's own and never changes here
    dbeKorisnik->SetReadOnly(true);
    spbtnSifra->SetEnabled(!unos);
    spbtnDodajClana->SetEnabled(!unos && pravoUnosa_);
    // The members' panel hides the data panel, so it must give way before the fields can be edited
    // or focused; this also closes the members' query.
    if (unos)
        prikaziClanove(false);
    btnClanovi->SetEnabled(!unos && !prazno(dbeSifra->Text()));
    if (Slog()->State() == dsInsert) {
        // the code is composed as the new row's unit and kind show in their edits
        if (dbeVrsta->CanFocus())
            dbeVrsta->SetFocus();
    } else if (unos) {
        // A stored commission's code contains its kind, so the kind is locked and the cursor goes
        // to the description. No line here unlocks it again: that is left to PrebaciUredjivanje on
        // the next state change.
        dbeVrsta->SetReadOnly(true);
        spbtnVrsta->SetEnabled(false);
        if (dbeOpis->CanFocus())
            dbeOpis->SetFocus();
    }
    OsvjeziIsticanje();
}

void TLijtim::DSKomisijaDataChange(TObject *, TField *)
{
    // Field changes during an insert or edit are passed over; in browse, moving to another row
    // updates the button and, with the members on show, reruns their query for the new code.
    if (Slog()->State() != dsBrowse)
        return;
    btnClanovi->SetEnabled(!prazno(dbeSifra->Text()));
    if (ClanoviPanel->Visible())
        otvoriClanove();
}

void TLijtim::prikaziClanove(bool prikazi)
{
    // The two panels are set to opposite values, so one gives way to the other. Showing the
    // members opens their query for the current code, hiding them closes it.
    ClanoviPanel->SetVisible(prikazi);
    PodaciPanel->SetVisible(!prikazi);
    btnClanovi->SetCaption(prikazi ? "&Komisija" : NaslovClanova);
    if (prikazi)
        otvoriClanove();
    else
        DMLijecnici->ClanoviKomisijeQuery->Close();
}

void TLijtim::otvoriClanove() { OtvoriZa(DMLijecnici->ClanoviKomisijeQuery, {dbeSifra->Text()}); }

void TLijtim::btnClanoviClick(TObject *)
{
    if (Slog()->State() == dsBrowse && !prazno(dbeSifra->Text()))
        prikaziClanove(!ClanoviPanel->Visible());
}

void TLijtim::SastaviSifru()
{
    if (Slog()->State() != dsInsert || sastavljanje_)
        return;
    // UpdateRecord and the new field value can make the bound edits fire OnChange, which leads
    // back here; the flag turns such a nested call into a plain return.
    sastavljanje_ = true;
    try {
        Slog()->UpdateRecord();
        // With unit 0101 and kind 15 the code becomes 010115.
        Slog()->FieldByName("LTIM_ID")->SetAsString(Trim(dbeOrgJed->Text()) + DioSifre(Trim(dbeVrsta->Text()), 2));
    } catch (...) {
        // The flag is cleared before the exception goes on; left set, it would stop composing for
        // the rest of the window's life.
        sastavljanje_ = false;
        throw;
    }
    sastavljanje_ = false;
}

void TLijtim::dbeVrstaChange(TObject *)
{
    PrikaziNaziv(editNazivVrste, DMNaziviSifri->NazivVrsteKomisijeQuery,
                 {JezikKorisnika, CijeliBrojSifre(dbeVrsta->Text()), ModNaziva()}, "SPE_NAZIV");
    SastaviSifru();
}

void TLijtim::dbeOrgJedChange(TObject *)
{
    PrikaziNaziv(editNazivOrgJed, DMNaziviSifri->OrgjedNazivQuery, {dbeOrgJed->Text(), ModNaziva()}, "ORGJED_NAZIV");
    SastaviSifru();
}

void TLijtim::spbtnSifraClick(TObject *)
{
    if (Slog()->State() != dsBrowse)
        return;
    String sifra = dbeSifra->Text(), orgJedinica, opis;
    int vrsta = 0;
    if (Izbor([&] { return LjekarskeKomisijeIzbor(sifra, orgJedinica, opis, vrsta); }))
        Slog()->Locate("LTIM_ID", sifra, {loCaseInsensitive});
}

// Only for a new commission: the kind is fixed once its code is composed (F9 in the read-only
// kind still presses the disabled button).
void TLijtim::spbtnVrstaClick(TObject *)
{
    if (Slog()->State() != dsInsert)
        return;
    int sifra = StrToIntDef(Trim(dbeVrsta->Text()), 0);
    String bosanski, hrvatski;
    TDateTime datum;
    if (Izbor([&] { return SpecijalnostiIzbor(sifra, bosanski, hrvatski, datum); }))
        Slog()->FieldByName("SPECIJALNOSTI_SPE_ID")->SetAsInteger(sifra);
}

void TLijtim::spbtnDodajClanaClick(TObject *)
{
    if (uUnosu(Slog()))
        return;
    const String komisija = dbeSifra->Text();
    // Given a commission and no personal number, the membership window starts a new row for this
    // commission. The members are read again afterwards, whatever was done there.
    Izbor([&] { return PrikaziClanoveKomisija(String(), komisija); });
    otvoriClanove();
}

bool TLijtim::CheckFields()
{
    // Kind and unit get two tests each: first that the code is filled in, then that a name was
    // found for it, so the operator is told which of the two failed.
    if (prazno(dbeVrsta->Text()))
        return Odbij(dbeVrsta, obavezno("VRSTA KOMISIJE"));
    if (prazno(editNazivVrste->Text()))
        return Odbij(dbeVrsta, neispravno("VRSTA KOMISIJE"));
    if (prazno(dbeOpis->Text()))
        return Odbij(dbeOpis, obavezno("OPIS KOMISIJE"));
    if (prazno(dbeOrgJed->Text()))
        return Odbij(dbeOrgJed, obavezno("ORGANIZACIONA JEDINICA"));
    if (prazno(editNazivOrgJed->Text()))
        return Odbij(dbeOrgJed, neispravno("ORGANIZACIONA JEDINICA"));
    return true;
}
