/*
 * Runs the register of doctors one row at a time and composes the code of a new one while its
 * institution and category are being chosen. A change of institution fills the municipality and
 * kind boxes, SastaviSifru adds the category digit and asks for the ordinal, and the save puts the
 * code together again from the same boxes. The other code fields are checked through their name
 * boxes, which the change handlers fill. A full row change also reruns the query for the doctor's
 * commissions, keyed by the personal number, not by the doctor's code.
 */
#include "healthcare/Lijecnici.h"

#include "codelists/DMLijecnici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/Odjeljenja.h"
#include "codelists/PregledLijecnika.h"
#include "codelists/PregledZdrUstanova.h"
#include "codelists/Zanimanja.h"
#include "dataaccess/OciQuery.h"
#include "healthcare/LijecnikKomisija.h"
#include "healthcare/SastavljeneSifre.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

namespace {

const char *const JedinicaLijecnika = "Lijecnici";

// The category's digit is the first character of its line.
constexpr const char *Kategorije[] = {"1 LJEKAR",           "2 SPECIJALISTA", "3 STOMATOLOG",
                                      "4 VANJSKI_SURADNIK", "5 FARMACEUT",    "9 OSTALI"};

// A birth date and a sex can be read from the number, the person is born by the server's date,
// and the number is 13 characters long; its check digit is not tested.
bool jmbgUvjerljiv(const String &jmbg)
{
    TDateTime rodjen;
    String spol;
    // The order counts: the first call fills rodjen, which the date comparison then reads. Someone
    // born today still passes, and the workstation's clock plays no part because the date is the
    // server's.
    return DatumRodjenjaIzJMBG(jmbg, rodjen) && SpolIzJMBG(jmbg, spol) && DatumServera() >= rodjen &&
           jmbg.Length() == 13;
}

}  // namespace

Tlijecnici::Tlijecnici(TComponent *AOwner) : TMaticniProzor(AOwner, DMLijecnici->LijecniciQuery, "DSLijecnici")
{
    SetName("lijecnici");
    SetCaption("Ljekari");
    SetFormStyle(fsMDIChild);
    SetWidth(540);
    SetHeight(400);
    LijeviRub = 150;
    DSLijecnici = Izvor;
    // Bound to one personal number and rerun per doctor by prikaziKomisije. A membership without
    // an end needs its own IS NULL branch, because BETWEEN with a null bound is not true in SQL
    // and would drop it.
    KomisijeQuery = NoviUpit(this, "KomisijeQuery",
                             {"select LIJ_TIM_ID, LTIM_OPIS||' počev od '||TO_CHAR(LIJ_TIM_POCDATUM) AS KOMISIJA",
                              "from LIJTIM, LIJECNICI_LIJTIM", "where LIJECNICI_LIJTIM.LIJTIM_LTIM_ID = LIJTIM.LTIM_ID",
                              "and LIJECNICI_LIJTIM.LTIM_JMBGCLANA = :parJMBG",
                              "and (LIJECNICI_LIJTIM.LIJ_TIM_KRAJDATUM IS NULL or", "(SYSDATE BETWEEN",
                              "LIJECNICI_LIJTIM.LIJ_TIM_POCDATUM and LIJECNICI_LIJTIM.LIJ_TIM_KRAJDATUM))"},
                             {{"parJMBG"}});
    DSKomisije = NoviIzvor(this, "DSKomisije", KomisijeQuery, false);

    const int L = LijeviRub;
    TPanel *p = PodaciPanel;
    dbeSifra = Sifra(p, "Šifra *", "dbeSifra", "LIJEC_ID", 8, 80, 1, "Izbor iz šifarnika ljekara", spbtnSifra);
    dbcbStatus = Status(p, "Slog aktivan", "LIJEC_STATUS", L + 200);

    SifraPanel = NoviPanel(this, p, alNone, 40);
    // Placed by hand between the code at 8 and the personal number at 78: it covers 32 to 72. Its
    // parts follow from L = 150, the ordinal ending at 150 + 310 + 56 = 516, inside the panel's
    // 540.
    SifraPanel->SetBounds(0, 32, 540, 40);
    SifraPanel->SetBevelOuter(bvNone);
    NovaLabela(this, SifraPanel, "Šifra ljekara   =", 8, 21, L - 12);
    NovaLabela(this, SifraPanel, "Općina", L, 2, 44);
    editOpcinaSifre = Prikaz(SifraPanel, L, 18, 44);
    NovaLabela(this, SifraPanel, "+", L + 48, 21, 10);
    NovaLabela(this, SifraPanel, "Vrsta ustanove", L + 58, 2, 84);
    editVrstaSifre = Prikaz(SifraPanel, L + 58, 18, 84);
    NovaLabela(this, SifraPanel, "+", L + 146, 21, 10);
    NovaLabela(this, SifraPanel, "Specijalnost *", L + 156, 2, 130);
    cmbKategorija = new TComboBox(this);
    cmbKategorija->SetName("cmbKategorija");
    cmbKategorija->SetParent(SifraPanel);
    // A list without free typing, so the first character of its text is one of the digits in
    // Kategorije, which the code relies on.
    cmbKategorija->SetStyle(csDropDownList);
    cmbKategorija->SetBounds(L + 156, 18, 140, 21);
    for (const char *kategorija : Kategorije)
        cmbKategorija->Items()->Add(kategorija);
    NovaLabela(this, SifraPanel, "+", L + 300, 21, 10);
    NovaLabela(this, SifraPanel, "Redni broj", L + 310, 2, 60);
    editRedniBroj = Prikaz(SifraPanel, L + 310, 18, 56);
    SifraPanel->SetVisible(false);

    dbeJMBG = Polje(p, "&JMBG", "dbeJMBG", "LIJEC_JMBG", 78, 110);
    dbeJMBG->SetMaxLength(13);
    dbeImePrezime = Polje(p, "Prezime i ime *", "dbeImePrezime", "LIJEC_IMEPREZIME", 104, 346);
    dbeUstanova = Sifra(p, "Zdravstvena ustanova *", "dbeUstanova", "ZDRUSTANOVE_ZDRU_ID", 130, 70, 2,
                        "Izbor iz šifarnika zdravstvenih ustanova", spbtnUstanova);
    editNazivUstanove = NazivDesno(spbtnUstanova);
    dbeZanimanje = Sifra(p, "Specijalnost", "dbeZanimanje", "ZANIMANJA_ZAN_ID", 156, 70, 3,
                         "Izbor iz šifarnika zanimanja", spbtnZanimanje);
    editNazivZanimanja = NazivDesno(spbtnZanimanje);
    dbeOdjel =
        Sifra(p, "Odjel", "dbeOdjel", "ODJELJENJA_ODJ_ID", 182, 40, 4, "Izbor iz šifarnika odjeljenja", spbtnOdjel);
    editNazivOdjela = NazivDesno(spbtnOdjel);
    dbeTelefon = Polje(p, "Telefon", "dbeTelefon", "LIJEC_BRTELEFONA", 208, 160);
    dbeOpis = Polje(p, "Opis", "dbeOpis", "LIJEC_OPIS", 234, 346);
    dbcboKomisija = Popis(p, "Ljekarska komisija", "dbcboKomisija", DSKomisije, "LIJ_TIM_ID", "KOMISIJA", 260, 5,
                          "Evidencija podataka o ljekarima u komisijama", spbtnKomisije);
    dbeKorisnik = SamoPrikaz(Polje(p, "Operater", "dbeKorisnik", "KORISNIK", 286, 120));

    Snimanje.Slog = Slog();
    Snimanje.Transakcija = DMLijecnici->TMLijecnici;
    Snimanje.KorisnikNaUnosu = false;  // the data module's new row carries the operator
    Snimanje.Provjera = [this] { return CheckFields(); };
    // Refuses the save with a message if a part is missing, otherwise writes the code from the
    // boxes, over whatever LIJEC_ID held.
    Snimanje.NoviSlog = [this] {
        if (!sifraPotpuna()) {
            MessageDlg("Niste unijeli sva polja potrebna za definiciju šifre ljekara !!", mtWarning, {mbOK});
            return false;
        }
        // Municipality 101, kind 02, category 1 and ordinal 007 give 101021007. The texts are
        // joined without padding, which works because sifraPotpuna has just tested the lengths of
        // the first two.
        Slog()
            ->FieldByName("LIJEC_ID")
            ->SetAsString(editOpcinaSifre->Text() + editVrstaSifre->Text() + Copy(cmbKategorija->Text(), 1, 1) +
                          editRedniBroj->Text());
        return true;
    };
    Snimanje.PorukaDuplikata = [this] { return "Ljekar " + dbeSifra->Text() + " već postoji u bazi !!"; };
    Snimanje.PorukaNeuspjeha = [this] {
        return "Dodavanje podataka za ljekara " + dbeSifra->Text() + " nije izvršeno !!";
    };

    dbeUstanova->OnChange = [this](TObject *s) { dbeUstanovaChange(s); };
    dbeZanimanje->OnChange = [this](TObject *s) { dbeZanimanjeChange(s); };
    dbeOdjel->OnChange = [this](TObject *s) { dbeOdjelChange(s); };
    cmbKategorija->OnChange = [this](TObject *) { SastaviSifru(); };
    spbtnSifra->OnClick = [this](TObject *s) { spbtnSifraClick(s); };
    spbtnUstanova->OnClick = [this](TObject *s) { spbtnUstanovaClick(s); };
    spbtnZanimanje->OnClick = [this](TObject *s) { spbtnZanimanjeClick(s); };
    spbtnOdjel->OnClick = [this](TObject *s) { spbtnOdjelClick(s); };
    spbtnKomisije->OnClick = [this](TObject *s) { spbtnKomisijeClick(s); };
    DSLijecnici->OnStateChange = [this](TObject *s) { DSLijecniciStateChange(s); };
    DSLijecnici->OnDataChange = [this](TObject *s, TField *f) { DSLijecniciDataChange(s, f); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

void Tlijecnici::FormCreate(TObject *)
{
    SetMinTrackSize(500, 360);
    OtvoriSlog("lijecnici");
    // Read once, after OtvoriSlog: an operator without the insert button here cannot open the
    // membership window from spbtnKomisije either.
    pravoUnosa_ = DBNavigator->VisibleButtons().Contains(nbInsert);
    ZapisiPodatkeULog(JedinicaLijecnika, "FormCreate", "Forma Tlijecnici je kreirana.");
}

void Tlijecnici::FormShow(TObject *) { DSLijecniciStateChange(DSLijecnici); }

void Tlijecnici::FormClose(TObject *Sender, TCloseAction &Action)
{
    Screen->SetCursor(crDefault);
    TMaticniProzor::FormClose(Sender, Action);
    ZapisiPodatkeULog(JedinicaLijecnika, "FormClose", "Forma Tlijecnici je zatvorena.");
}

void Tlijecnici::DSLijecniciStateChange(TObject *)
{
    PrebaciUredjivanje();
    const bool unos = uUnosu(Slog());
    const bool novi = Slog()->State() == dsInsert;
    dbeSifra->SetReadOnly(true);
    dbeKorisnik->SetReadOnly(true);
    spbtnSifra->SetEnabled(!unos);
    spbtnKomisije->SetEnabled(!unos && pravoUnosa_);
    SifraPanel->SetVisible(novi);
    // A category is thus selected from the start, as sifraPotpuna requires, and a choice left from
    // the previous new doctor does not carry over.
    if (novi)
        cmbKategorija->SetItemIndex(0);  // the code is composed as the new row's institution shows
    if (unos && dbeJMBG->CanFocus())
        dbeJMBG->SetFocus();
    OsvjeziIsticanje();
}

void Tlijecnici::DSLijecniciDataChange(TObject *, TField *Field)
{
    // A null field means the whole row changed, as after a move or a refresh. Single-field changes
    // are ignored, so the query does not run while the operator types.
    if (!Field)
        prikaziKomisije();
}

// The doctor's commissions of today, the first shown.
void Tlijecnici::prikaziKomisije()
{
    if (!Slog()->Active())
        return;
    PrikaziPrvi(dbcboKomisija, KomisijeQuery, Slog()->FieldByName("LIJEC_JMBG")->AsString());
}

void Tlijecnici::SastaviSifru()
{
    // Stored doctors keep their code: dbeUstanovaChange calls this while browsing and editing too,
    // and the call ends here. The flag stops the nested calls that UpdateRecord and SetAsString
    // can cause through OnChange of the bound edits.
    if (Slog()->State() != dsInsert || sastavljanje_)
        return;
    sastavljanje_ = true;
    try {
        Slog()->UpdateRecord();
        // Three, two and one characters make a six-character prefix, and the ordinal is looked up
        // under that prefix, so a change of category alone can give a different number.
        const String prefiks = DioSifre(editOpcinaSifre->Text(), 3) + DioSifre(editVrstaSifre->Text(), 2) +
                               Copy(cmbKategorija->Text(), 1, 1);
        editRedniBroj->SetText(SljedeciRedniBroj(DMLijecnici->RedniBrojZaSifru, prefiks, "001"));
        Slog()->FieldByName("LIJEC_ID")->SetAsString(prefiks + editRedniBroj->Text());
    } catch (const Exception &) {
        // an unfinished code is caught by the save's checks
    }
    // Also reached after a caught failure, so the next change of institution or category composes
    // again.
    sastavljanje_ = false;
}

// The institution's code gives the doctor's code its municipality and kind.
void Tlijecnici::dbeUstanovaChange(TObject *)
{
    const String ustanova = dbeUstanova->Text();
    PrikaziNaziv(editNazivUstanove, DMNaziviSifri->NazivZdrUstQuery, {ustanova, ModNaziva()}, "ZDRU_NAZIV");
    // Copy counts from 1: from 1010207 it takes 101 and, on the next line, 02. A code still being
    // typed gives shorter or empty parts, which sifraPotpuna refuses at the save.
    editOpcinaSifre->SetText(Copy(ustanova, 1, 3));
    editVrstaSifre->SetText(Copy(ustanova, 4, 2));
    SastaviSifru();
}

void Tlijecnici::dbeZanimanjeChange(TObject *)
{
    PrikaziNaziv(editNazivZanimanja, DMNaziviSifri->NazivSpecijalnostiQuery,
                 {JezikKorisnika, dbeZanimanje->Text(), ModNaziva()}, "ZAN_NAZIV");
}

void Tlijecnici::dbeOdjelChange(TObject *)
{
    PrikaziNaziv(editNazivOdjela, DMNaziviSifri->NazivOdjelaQuery,
                 {JezikKorisnika, CijeliBrojSifre(dbeOdjel->Text()), ModNaziva()}, "ODJ_NAZIV");
}

void Tlijecnici::spbtnSifraClick(TObject *)
{
    // Picking here navigates, so it is barred while a row is being entered or edited; the picks
    // for institution, occupation and department write a field and have the opposite condition.
    if (Slog()->State() != dsBrowse)
        return;
    String sifra = dbeSifra->Text(), jmbg, imePrezime, opis, zanimanje;
    int odjel = 0;
    if (Izbor([&] { return LijecniciIzbor(sifra, jmbg, imePrezime, String(), opis, zanimanje, odjel); }))
        Slog()->Locate("LIJEC_ID", sifra, {loCaseInsensitive});
}

void Tlijecnici::spbtnUstanovaClick(TObject *)
{
    if (!uUnosu(Slog()))
        return;
    String sifra = dbeUstanova->Text(), naziv, orgJedinica, vrsta;
    if (!Izbor([&] { return ZdravstveneUstanoveIzbor(sifra, naziv, orgJedinica, vrsta); }))
        return;
    // The value goes through the field, and the bound edit's OnChange then brings the name and, in
    // an insert, the new code.
    Slog()->FieldByName("ZDRUSTANOVE_ZDRU_ID")->SetAsString(sifra);
    if (dbeUstanova->CanFocus())
        dbeUstanova->SetFocus();
}

void Tlijecnici::spbtnZanimanjeClick(TObject *)
{
    if (!uUnosu(Slog()))
        return;
    String sifra = dbeZanimanje->Text(), bosanski, hrvatski;
    TDateTime datum;
    if (Izbor([&] { return ZanimanjaIzbor(sifra, bosanski, hrvatski, datum); }))
        Slog()->FieldByName("ZANIMANJA_ZAN_ID")->SetAsString(sifra);
}

void Tlijecnici::spbtnOdjelClick(TObject *)
{
    if (!uUnosu(Slog()))
        return;
    // The list opens from 0, not from the department in the row; a cancelled choice leaves the
    // field as it was.
    int sifra = 0;
    String bosanski, hrvatski;
    TDateTime datum;
    if (Izbor([&] { return OdjeljenjaIzbor(sifra, bosanski, hrvatski, datum); }))
        Slog()->FieldByName("ODJELJENJA_ODJ_ID")->SetAsString(IntToStr(sifra));
}

void Tlijecnici::spbtnKomisijeClick(TObject *)
{
    if (uUnosu(Slog()) || !Slog()->Active() || Slog()->IsEmpty())
        return;
    const String jmbg = Slog()->FieldByName("LIJEC_JMBG")->AsString();
    // With a number, the window starts a new membership for this doctor; if the number is blank,
    // both presets are empty and it opens for browsing.
    Izbor([&] { return PrikaziClanoveKomisija(jmbg, String()); });
    DBNavigator->BtnClick(nbRefresh);
    prikaziKomisije();
}

bool Tlijecnici::sifraPotpuna()
{
    // The exact lengths keep the code's parts in fixed places: a two-character municipality would
    // shift what follows. The ordinal is tested for presence only.
    return editOpcinaSifre->Text().Length() == 3 && editVrstaSifre->Text().Length() == 2 &&
           cmbKategorija->ItemIndex() >= 0 && !editRedniBroj->Text().IsEmpty();
}

bool Tlijecnici::CheckFields()
{
    // The personal number, occupation and department may be left blank; once given, the number
    // must be plausible and the two codes must have found a name. Name and institution are
    // required.
    if (!prazno(dbeJMBG->Text()) && !jmbgUvjerljiv(dbeJMBG->Text()))
        return Odbij(dbeJMBG, "JMBG koji ste unijeli nije ispravan");
    if (prazno(dbeImePrezime->Text()))
        return Odbij(dbeImePrezime, obavezno("PREZIME I IME"));
    if (prazno(dbeUstanova->Text()))
        return Odbij(dbeUstanova, obavezno("ZDRAVSTVENA USTANOVA"));
    if (prazno(editNazivUstanove->Text()))
        return Odbij(dbeUstanova, neispravno("ZDRAVSTVENA USTANOVA"));
    if (!prazno(dbeZanimanje->Text()) && prazno(editNazivZanimanja->Text()))
        return Odbij(dbeZanimanje, neispravno("ZANIMANJE"));
    if (!prazno(dbeOdjel->Text()) && prazno(editNazivOdjela->Text()))
        return Odbij(dbeOdjel, neispravno("ODJEL"));
    return true;
}
