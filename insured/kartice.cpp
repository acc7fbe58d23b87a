/*
 * Builds the insured person's card on top of TKartonSaPrijavom: a constant description gives the
 * base the titles, sizes, tabs, columns and query sources, and the constructor adds the payments
 * button and the fields of the registration. Edits bound to DSAktTrajOsig hold codes; when the
 * payer, occupation, education or municipality code changes, its handler runs a lookup from
 * DMNaziviSifri and writes the result into plain edits. Those edits must exist before the handlers
 * are connected, which fixes the order inside gradiPrijavu. Callers enter through
 * PrikaziKartonOsiguranika.
 */
#include "insured/kartice.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "insured/DMOsigLica.h"
#include "insured/GradnjaPolja.h"
#include "insured/IzgledKartona.h"
#include "insured/KartonDokumenti.h"
#include "insured/ListeDokumenata.h"
#include "insured/KartonLegitimacija.h"
#include "insured/KartonLijecnik.h"
#include "insured/KartonListe.h"
#include "insured/KartonPotvrde.h"
#include "platform/dbui/db_edits.h"
#include "platform/gfx/font.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/EntryPoints.h"
#include "shell/ZajednickeFje.h"

#include <utility>
#include <vector>

// Null until a card is constructed and again once the card it points to is destroyed, so code that
// reads it has to test for null.
Tlickart *lickart = nullptr;

namespace {

// The description below hands over this function itself, not its result, so DMOsiguranaLica is
// read only when the function is called and not while the constant is being filled in.
TUpitiDokumenata dokumenti() { return DMOsiguranaLica->Dokumenti; }

// Pairs of grid heading and field name, in display order. mjesecPrijeGodine() swaps two of them by
// index, so inserting a column before GODINA or MJESEC means changing the indexes there. The
// vector must also stay above OpisKartice, because objects of one source file are initialised in
// the order of their definitions and OpisKartice copies from it.
const std::vector<TKolonaKartona> UplateJS = {
    {"Iznos uplate", "IZNOS"},
    {"Iznos obveznika", "IZNOS_DOPRINOSA_OBV"},
    {"Godina za koju je obračunata plaća", "GODINA"},
    {"Mjesec za koji je obračunata plaća", "MJESEC"},
    {"Porezni period predaje obrasca MIP-1023", "POREZNI_PERIOD"},
    {"Datum uplate", "DATUMUPLATE"},
    {"ID Obveznika", "OBV_ID"},
    {"Naziv obveznika", "OBV_NAZIV"},
    {"korisnik", "KORISNIK"},
    {"sysdatum", "SYSDATUM"},
};

// Gives the tab with the payments of payers in force the same columns as the tab with all JS
// payments, but with the month ahead of the year.
std::vector<TKolonaKartona> mjesecPrijeGodine()
{
    // Works on a copy, so the tab that uses UplateJS directly keeps the year first.
    std::vector<TKolonaKartona> kolone = UplateJS;
    // Counting from 0, index 2 is GODINA and index 3 is MJESEC, so the row starts IZNOS,
    // IZNOS_DOPRINOSA_OBV, MJESEC, GODINA, POREZNI_PERIOD.
    std::swap(kolone[2], kolone[3]);
    return kolone;
}

// The designated names must follow the order in which the structs declare their members, and
// members left out keep their defaults. The first two tabs carry no Dio; the third is marked
// Pocetna. Where a tab needs queries it gets a function or lambda that fetches them from
// DMOsiguranaLica, so the data module need not exist yet when this constant is initialised at
// program start.
const TOpisKartona OpisKartice = {
    .Ime = "lickart",
    .Naslov = "Lični karton za osigurano lice",
    .Jedinica = "Kartice",
    .MinSirina = 746,
    .MinVisina = 538,
    .ModIzbora = "1",
    .Upiti = [] { return DMOsiguranaLica->Upiti(); },
    .NaslovBroja = "OIB/LIB",
    .KolonaBroja = "LIB",
    .Starost = true,
    .StrucnaSprema = true,
    .PorukaPotvrde = "TREBA DONOSITI POTVRDE !",
    .Stranice =
        {
            {"&1 - Podaci", '1'},
            {"&2 - Važeće prijave", '2'},
            {.Naslov = "&3 - Sve prijave",
             .Tipka = '3',
             .Dio = SvePrijave({{"Org. jedinica", "ORGJEDINICE_ORGJED_ID"},
                                {"Obveznik", "OBVEZNICI_OBV_ID"},
                                {"Naziv obveznika", "OBV_NAZIV"},
                                {"Nosioc", "OSIGURANICI_NOSIOCOSIG"},
                                {"Srodstvo", "SRODSTVA_SRO_ID"},
                                {"Osnov osiguranja", "OSNOVEZDRO_OSN_ID"},
                                {"Datum prijave", "TRA_OSIG_PRIJAVADATUM"},
                                {"Poč.osiguranja", "TRA_OSIG_POCOSIGDATUM"},
                                {"Kraj osiguranja", "TRA_OSIG_KRAJOSIGDATUM"},
                                {"Datum odjave", "TRA_OSIG_ODJAVADATUM"},
                                {"Opis", "ATRIBUT1"},
                                {"Zadnja promjena", "SYSDATUM"},
                                {"Operater", "KORISNIK_PROMJENA"},
                                {"Bruto plaća", "BRUTO_PLACA"},
                                {"Broj rješenja (JS 3110)", "RJESENJE_BROJ"},
                                {"Datum rješenja (JS 3110)", "RJESENJE_DATUM"}}),
             .Pocetna = true},
            {"&4 - Legitimacija", '4', Legitimacije([] { return DMOsiguranaLica->UpitiLegitimacija(); })},
            {"&5 - Članovi porodice", '5',
             ClanoviPorodice({{"JMBG", "OSIG_ID"},
                              {"Prezime", "OSIG_PREZIME"},
                              {"Ime", "OSIG_IME"},
                              {"Osnov osiguranja", "OSNOVEZDRO_OSN_ID"},
                              {"Nosioc", "OSIGURANICI_NOSIOCOSIG"},
                              {"Srodstvo", "SRODSTVA_SRO_ID"},
                              {"Operater", "KORISNIK_PRIJAVA"}})},
            {"&6 - Potvrde", '6', Potvrde([] { return DMOsiguranaLica->UpitiPotvrda(); })},
            {"&7 - Sve uplate", '7',
             Dokumenti(dokumenti, {&TUpitiDokumenata::UplateDoprinosaSvihObveznika,
                                   "DBGrid3",
                                   {{"Obveznik", "OBVEZNIK"},
                                    {"Naziv obveznika", "OBV_NAZIV"},
                                    {"Broj izvoda", "BROJIZVODA"},
                                    {"Datum knjiženja", "DATUMKNJIZENJA"},
                                    {"Datum uplate", "DATUMUPLATE"},
                                    {"Period od", "PERIODOD"},
                                    {"Period do", "PERIODDO"},
                                    {"Iznos uplate", "IZNOS"},
                                    {"Opis", "OPIS"},
                                    {"Općina", "OPCINA"},
                                    {"Vrsta prihoda", "VRSTAPRIHODA"},
                                    {"Operater", "UNIO"}},
                                   "IZNOS"})},
            {"&8 - Uplate važećeg(ih) obveznika", '8',
             UplateVazecihObveznika(dokumenti,
                                    {&TUpitiDokumenata::QueryUplateAktivni,
                                     "DBGrid15",
                                     {{"OBVEZNIK", "OBVEZNIK"},
                                      {"OBV_NAZIV", "OBV_NAZIV"},
                                      {"BROJIZVODA", "BROJIZVODA"},
                                      {"DATUMKNJIZENJA", "DATUMKNJIZENJA"},
                                      {"DATUMUPLATE", "DATUMUPLATE"},
                                      {"PERIODOD", "PERIODOD"},
                                      {"PERIODDO", "PERIODDO"},
                                      {"IZNOS", "IZNOS"},
                                      {"OPIS", "OPIS"},
                                      {"OPCINA", "OPCINA"},
                                      {"VRSTAPRIHODA", "VRSTAPRIHODA"},
                                      {"Operater", "UNIO"}},
                                     "IZNOS"},
                                    "chboxPrvih9cifara")},
            {"&9 - Sve Uplate JS", '9',
             Dokumenti(dokumenti, {&TUpitiDokumenata::Uplate_PU_sve, "dbgridUplateJS", UplateJS})},
            {"1&0 - Uplate važećeg(ih) obv. JS", 0,
             UplateVazecihObveznika(dokumenti,
                                    {&TUpitiDokumenata::Uplate_PU_Akt, "dbgridUplateVazecihJS", mjesecPrijeGodine()},
                                    "chboxPrvih9cifaraJS")},
            {"&A - Liječenje unutar kantona", 'A', Dokumenti(dokumenti, ListaUnutarKantona())},
            {"&B - Liječenje u drugim kantonima", 'B', Dokumenti(dokumenti, ListaIzvanKantona())},
            {"&C - Liječenje u inostranstvu", 'C', Dokumenti(dokumenti, ListaInoUputnica())},
            {"&D - Lijekovi", 'D', Dokumenti(dokumenti, ListaLijekova())},
            {"&E - Ortopedska pomagala", 'E', Pomagala(dokumenti, ListaPomPotvrda(), ListaPomagala())},
            {"&F - Opšte potvrde", 'F', OpstePotvrde(dokumenti, ListaOpstihPotvrda())},
            {"&G - Promjene podataka", 'G', Dokumenti(dokumenti, ListaPromjena())},
            {"&H- Bolovanja", 'H', Bolovanja(dokumenti, ListaBolovanja(), ListaRefundacija())},
            {"I-Izabrani liječnik", 'I', IzabraniLijecnik()},
        },
};

}  // namespace

// The base is constructed first from OpisKartice, which is why GlavaPanel and StranicaPrijava()
// can be used in the body. The registration fields are built here in the derived class, because a
// virtual call made during the base constructor would not yet reach the overrides of Tlickart.
Tlickart::Tlickart(TComponent *AOwner) : TKartonSaPrijavom(AOwner, OpisKartice)
{
    // The newest card takes over the pointer, even if an earlier one is still open.
    lickart = this;
    // The form is the owner and frees the button; GlavaPanel is only the parent it is shown on.
    Uplate = new TBitBtn(this);
    Uplate->SetName("Uplate");
    Uplate->SetParent(GlavaPanel);
    Uplate->SetBounds(730, 6, 170, 25);
    Uplate->SetCaption("STANJE UPLATA I DUGA");
    Uplate->Font()->SetColor(clRed);
    Uplate->Font()->SetStyle({fsBold});
    Uplate->OnClick = [this](TObject *s) { UplateClick(s); };
    gradiPrijavu(StranicaPrijava());
}

// Clears the pointer only when it still refers to this card. If card B was created after card A,
// destroying A leaves lickart on B, while destroying B sets it to null even if A is still open.
Tlickart::~Tlickart()
{
    if (lickart == this)
        lickart = nullptr;
}

// Lays out the page in two columns: labels start at N1 and N2, fields at L1 and L2, and red(n)
// gives the vertical position of row n. The boxes placed directly here begin at row 5 on the left
// and row 2 on the right. The inherited gradiDatumePrijave, gradiObveznika and gradiNosioca build
// the parts declared in the base, so a new box needs a row that none of these occupies.
void Tlickart::gradiPrijavu(TTabSheet *p)
{
    TDataSource *izvor = DSAktTrajOsig;
    gradiDatumePrijave();
    gradiObveznika("Obveznik");
    editRegBrObveznika = NazivKartona(this, p, "editRegBrObveznika", L1, red(5), 100);
    // The label runs from N1 to 4 short of the field, hence the width L1 - N1 - 4: with N1 at 10
    // and L1 at 150 it would be 136.
    polja::natpis(this, p, "Reg. br. obv.", N1, red(5), L1 - N1 - 4, editRegBrObveznika);
    editSifraDjelatnosti = NazivKartona(this, p, "editSifraDjelatnosti", L1, red(6), 60);
    polja::natpis(this, p, "Šifra djelatnosti obv.", N1, red(6), L1 - N1 - 4, editSifraDjelatnosti);
    dbeOPCID =
        PoljeSaNatpisom(this, p, "Općina uplatitelja doprinosa", N1, "dbeOPCID", izvor, "OPC_ID", L1, red(7), 40);
    // The code box is 40 wide, so the name starts 2 past its right edge, at 42. The occupation row
    // follows the same sum with 70 and 72; a changed width needs a changed offset.
    editNazivOpcine = NazivKartona(this, p, "editNazivOpcine", L1 + 42, red(7), 200);
    dbeDatumRjesenja = PoljeSaNatpisom(this, p, "Datum rješenja (JS 3110)", N1, "dbeDatumRjesenja", izvor,
                                       "RJESENJE_DATUM", L1, red(8), 90);
    dbeBrojRjesenja = PoljeSaNatpisom(this, p, "Broj rješenja (JS 3110)", N1, "dbeBrojRjesenja", izvor, "RJESENJE_BROJ",
                                      L1, red(9), 140);

    gradiNosioca("JMBG nosioca");
    dbeBrsati = PoljeSaNatpisom(this, p, "Broj radnih sati sedmično", N2, "dbeBrsati", izvor, "TRA_OSIG_BROJRADSATI",
                                L2, red(2), 60);
    dbeBrutoPlaca =
        PoljeSaNatpisom(this, p, "Bruto plaća po prijavi", N2, "dbeBrutoPlaca", izvor, "BRUTO_PLACA", L2, red(3), 100);
    dbeOsnov = PoljeSaNatpisom(this, p, "Osnov osig.", N2, "dbeOsnov", izvor, "OSNOVEZDRO_OSN_ID", L2, red(4), 40);
    editNazivOsnova = NazivKartona(this, p, "editNazivOsnova", L2 + 42, red(4), 200);
    // A plain edit, not a bound one: the registration row stores STRUCNE_SPREME_ID, while the code
    // shown to the user is the SIFRA that the lookup returns for it.
    editSifraSS1 = NazivKartona(this, p, "editSifraSS1", L2, red(5), 40);
    polja::natpis(this, p, "Stručna sprema", N2, red(5), L2 - N2 - 4, editSifraSS1);
    editNazivSS1 = NazivKartona(this, p, "editNazivSS1", L2 + 42, red(5), 200);
    // Bound to the stored id only so that its OnChange fires when the row changes;
    // dbeStrucnaSpremaChange1 then fills the two visible boxes. Removing it as unused would leave
    // them without a source.
    dbeStrucnaSprema1 = polja::dbPolje(this, p, "dbeStrucnaSprema1", izvor, "STRUCNE_SPREME_ID", L2 + 250, red(5), 30);
    dbeStrucnaSprema1->SetVisible(false);
    dbeSifraanimanja1 =
        PoljeSaNatpisom(this, p, "Zanimanje", N2, "dbeSifraanimanja1", izvor, "ZANIMANJA_ZAN_ID", L2, red(6), 70);
    editNazivZanimanja1 = NazivKartona(this, p, "editNazivZanimanja1", L2 + 72, red(6), 170);
    dbeKorisnikPrijava =
        PoljeSaNatpisom(this, p, "Operater", N2, "dbeKorisnikPrijava", izvor, "KORISNIK_PRIJAVA", L2, red(7), 120);

    // Connecting comes after all the boxes are created. The edit pointers have no initial value,
    // so a change event arriving earlier would write through an undefined pointer. The three
    // handlers set below belong to fields that Tlickart itself declares.
    poveziPrijavu();
    dbeSifraanimanja1->OnChange = [this](TObject *s) { dbeSifraanimanjaChange1(s); };
    dbeStrucnaSprema1->OnChange = [this](TObject *s) { dbeStrucnaSpremaChange1(s); };
    dbeOPCID->OnChange = [this](TObject *s) { dbeOPCIDChange(s); };
}

// One lookup by payer number fills three boxes. The override is needed because editRegBrObveznika
// and editSifraDjelatnosti exist only on this card. Each pair at the end names a result column and
// the edit that receives it.
void Tlickart::dbeMatbrobveznikaChange(TObject *)
{
    prikaziNaziv("dbeMatbrobveznikaChange", dbeMatbrobveznika, DMNaziviSifri->ImeObveznikaQuery,
                 {dbeMatbrobveznika->Text(), 1},
                 {{"OBV_NAZIV", editNazivObveznika},
                  {"OBV_RB", editRegBrObveznika},
                  {"DJELATNOSTI_DJE_ID", editSifraDjelatnosti}});
}

// The values are matched to the query by position, and this one takes the user's language ahead of
// the code, unlike the other three lookups here.
void Tlickart::dbeSifraanimanjaChange1(TObject *)
{
    prikaziNaziv("dbeSifraanimanjaChange1", dbeSifraanimanja1, DMNaziviSifri->NazivZanimanjaQuery1,
                 {JezikKorisnika, dbeSifraanimanja1->Text(), 1}, {{"NAZIV", editNazivZanimanja1}});
}

// Runs from the hidden id box, so the user never triggers it by typing; moving to another
// registration does.
void Tlickart::dbeStrucnaSpremaChange1(TObject *)
{
    prikaziNaziv("dbeStrucnaSpremaChange1", dbeStrucnaSprema1, DMNaziviSifri->SSSifraQry1,
                 {dbeStrucnaSprema1->Text(), 1}, {{"SIFRA", editSifraSS1}, {"NAZIV", editNazivSS1}});
}

// Takes the municipality code of the registration and shows its name in the box to the right.
void Tlickart::dbeOPCIDChange(TObject *)
{
    prikaziNaziv("dbeOPCIDChange", dbeOPCID, DMNaziviSifri->OpcinaQuery, {dbeOPCID->Text(), 1},
                 {{"OPC_NAZIV", editNazivOpcine}});
}

// Uses the payer number as it stands in the box at the moment of the click, so it follows the
// registration shown.
void Tlickart::UplateClick(TObject *) { EntryPoints::PrikaziZaduzenjaIUplate(dbeMatbrobveznika->Text()); }

// Works on the form that PrikaziFormu returns rather than on lickart, so the person is loaded into
// exactly the card that was brought up.
void PrikaziKartonOsiguranika(const String &JMBG) { PrikaziFormu<Tlickart>("", true)->PrikaziOsobu(JMBG); }
