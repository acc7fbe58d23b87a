/*
 * Describes the window for issued orthopaedic aids and works out what the fund pays for each item.
 * The description holds the fields, the grid, the approval lookup and the messages, and the base
 * form works from it. An approval number fills most of the item, the clerk adds the prices and the
 * participation, and each such change runs the calculation again. The refund window reuses both
 * parts, with a changed copy of the description.
 */
#include "finance/IzdataPomagala.h"

#include "codelists/Pomagala.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/IznosiStavki.h"
#include "finance/PoljaStavki.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

namespace {

// The name is looked up by the interface language and the code, in that order. The unused
// parameters are there because the description expects this signature of a name function.
String nazivPomagala(const String &sifra, const String &, int)
{
    String n;
    ProcitajNazive(DMMedEvid->QueryPomagala, {UcitajJezik(), sifra}, {{"pomagalo", &n}});
    return n;
}

// The aid chosen brings its approved amount per unit.
bool izborPomagala(TStavkeFaktureForm &f, String &sifra, String &)
{
    // The dialog fills all of these, but only the code and the amount are used; the names come
    // from nazivPomagala.
    int id = 0, trajanje = 0;
    String bosanski, hrvatski;
    double iznos = 0;
    TDateTime promjena;
    // On a cancelled choice neither the code nor the price has been touched.
    if (!PomagalaIzbor(id, trajanje, bosanski, hrvatski, iznos, promjena))
        return false;
    sifra = IntToStr(id);
    // The price goes straight into the item, so the item must be in insert or edit state. The code
    // goes back to the caller through sifra.
    f.Stavke()->FieldByName("ipom_cijena")->SetAsCurrency(Currency(iznos));
    return true;
}

// The names given in Ime are keys: the approval lookup, the focus and the fast entry refer to
// them, and the refund's description finds the fields by them. A renamed field has to be renamed
// in all those places.
std::vector<TPoljeStavke> poljaPomagala()
{
    // The unit is taken over from the header, so it is shown with its name but cannot be typed.
    TPoljeStavke jedinica = PoljeSifre({.Labela = "Organizaciona jedinica VOZ",
                                        .Ime = "DBEOrgJedinice",
                                        .Kolona = "ORGJEDINICE_ORG_ID",
                                        .Tag = 1,
                                        .Sirina = 60,
                                        .ImeNaziva = "Edit1",
                                        .ImeDugmeta = "SpdBtnOrgJed",
                                        .HintDugmeta = "Izbor iz šifarnika organizacionih jedinica",
                                        .Naziv = NazivIz<VratiNazivOrgJedinice>,
                                        .SamoCitanje = true,
                                        .IzZaglavlja = true});
    // Read-only with its button disabled, as the client is the invoice's own. The refund's
    // description makes this same field writable and gives it a choice.
    TPoljeStavke komitent = PoljeSifre({.Labela = "Komitent",
                                        .Ime = "DBESifKomit",
                                        .Kolona = "komitenti_kom_id",
                                        .Tag = 2,
                                        .Sirina = 70,
                                        .ImeNaziva = "Edit2",
                                        .HintNaziva = "Naziv komitenta ",
                                        .ImeDugmeta = "SpdBtnKomitent",
                                        .HintDugmeta = "Izbor iz šifarnika komitenata",
                                        .Rijec = "SIFRA KOMITENTA",
                                        .Naziv = NazivIz<VratiNazivKomitenta>,
                                        .SamoCitanje = true,
                                        .DugmeOnemoguceno = true});
    // Only digits are let in, up to six, because the code is the numeric id that izborPomagala
    // turns into text. The number is resolved to a name by nazivPomagala, in the language in use.
    TPoljeStavke pomagalo = PoljeSifre({.Labela = "Pomagalo",
                                        .Ime = "DBESifPomagalo",
                                        .Kolona = "ORTPOMAGALA_POM_ID",
                                        .Tag = 9,
                                        .Sirina = 60,
                                        .ImeNaziva = "Edit5",
                                        .HintNaziva = "Naziv ortopedskog pomagala",
                                        .ImeDugmeta = "SpdBtnPomagalo",
                                        .HintDugmeta = "Izbor iz šifarnika ortopedskih pomagala",
                                        .Rijec = "POMAGALO",
                                        .Naziv = nazivPomagala,
                                        .Izbor = izborPomagala,
                                        .BezTabulatora = true,
                                        .MaxDuzina = 6,
                                        .Tipke = TTipke::Cifre});
    // Three characters allow at most 999. The minus is shut out at the keyboard, and the
    // calculation reads the quantity as a whole number.
    TPoljeStavke kolicina = PoljeIznosa({.Labela = "Količina",
                                         .Ime = "DBEKolicina",
                                         .Kolona = "ipom_kol",
                                         .BezTabulatora = true,
                                         .MaxDuzina = 3,
                                         .Tipke = TTipke::IznosBezMinusa});
    TPoljeStavke odobreno = PoljeIznosa(
        {.Labela = "Odobreni iznos po JM", .Ime = "DBEOdIznos", .Kolona = "ipom_cijena", .Rijec = "UČEŠĆE"});
    // Set after PoljeIznosa has built the field, so that this choice of keys is the one that
    // stays.
    odobreno.Tipke = TTipke::Sve;
    // The percentage is kept in the text column ATRIBUT3, so the calculation has to turn it from
    // text into a number. Its own limit of 100 stands here because a person cannot bear more than
    // the whole amount.
    TPoljeStavke participacija = PoljeIznosa({.Labela = "Participacija pacijenta (%)",
                                              .Ime = "DBEParticipacija",
                                              .Kolona = "ATRIBUT3",
                                              .Rijec = "PARTICIPACIJA PACIJENTA",
                                              .Granica = 100});
    participacija.Tipke = TTipke::Sve;
    // The result can be typed over: IznosPromijenjen leaves a change of this field alone. A later
    // change of the quantity, the approved amount or the participation replaces the typed value.
    TPoljeStavke ukupno = PoljeIznosa({.Labela = "Cijena koju plaća VOZ",
                                       .Ime = "DBEUkupnaCijena",
                                       .Kolona = "ipom_placazavod",
                                       .MaxDuzina = 15,
                                       .Tipke = TTipke::IznosBezMinusa});
    // The list sets the order of the fields, and Tag is independent of it: the approval number has
    // tag 12 but stands fourth. The fields outside the tab order are those the approval fills: the
    // doctor, the issue date, the person, the diagnosis, the aid and the note through Kopija, and
    // the quantity through Postavi. A new field that the approval does not fill should therefore
    // stay in the tab order.
    return {
        jedinica,
        komitent,
        PoljeDatuma({.Labela = "Datum izdavanja pomagala",
                     .Ime = "DBEDatPomagala",
                     .Kolona = "IPOM_IZDAVPOMAGDAT",
                     .Tag = 3,
                     .ImeDugmeta = "SpdBtnIzdavDatum"}),
        {.Vrsta = TVrstaPolja::Tekst,
         .Labela = "Broj potvrde *",
         .Ime = "DBEBrPotvrde",
         .Kolona = "ipom_potbroj",
         .Tag = 12,
         .Sirina = 120,
         .ImeDugmeta = "SpdBtnBrPot",
         .HintDugmeta = "Izbor iz već unesenih potvrda",
         .Izbor = IzborPotvrde},
        PoljeSifre({.Labela = "Liječnik",
                    .Ime = "DBELijecnik",
                    .Kolona = "LIJECNICI_LIJEC_ID",
                    .Tag = 6,
                    .Sirina = 90,
                    .ImeNaziva = "Edit3",
                    .HintNaziva = "Ime i prezime liječnika ",
                    .ImeDugmeta = "SpdBtnLijecnik",
                    .HintDugmeta = "Izbor iz šifarnika liječnika",
                    .Rijec = "SIFRA LIJEČNIKA",
                    .Naziv = NazivIz<VratiImeLijecnika>,
                    .Izbor = IzborLijecnika,
                    .BezTabulatora = true}),
        PoljeDatuma({.Labela = "Datum izdavanja",
                     .Ime = "DBEDatIzdavanja",
                     .Kolona = "IPOM_IZDAVPOTVRDEDAT",
                     .Tag = 5,
                     .ImeDugmeta = "SpdBtnDatPot",
                     .BezTabulatora = true}),
        PoljeSifre({.Labela = "JMBG",
                    .Ime = "DBEJMBG",
                    .Kolona = "OSIGURANICI_OSIG_ID",
                    .Tag = 7,
                    .Sirina = 110,
                    .ImeNaziva = "Edit4",
                    .ImeDugmeta = "SpdBtnOsigLice",
                    .HintDugmeta = "Izbor iz registra osiguranih lica",
                    .Rijec = "JMBG",
                    .Naziv = NazivIz<VratiImeOsiguranika>,
                    .Izbor = IzborOsiguranika,
                    .BezTabulatora = true}),
        PoljeSifre({.Labela = "Dijagnoza",
                    .Ime = "DBEDijagnoza",
                    .Kolona = "BOLESTI_BOL_ID",
                    .Tag = 8,
                    .Sirina = 60,
                    .ImeNaziva = "Edit6",
                    .HintNaziva = "Naziv bolesti",
                    .ImeDugmeta = "SpdBtnBol",
                    .HintDugmeta = "Izbor iz šifarnika bolesti",
                    .Rijec = "DIJAGNOZA",
                    .Naziv = NazivIz<VratiNazivBolesti>,
                    .Izbor = IzborDijagnoze,
                    .BezTabulatora = true}),
        pomagalo,
        {.Vrsta = TVrstaPolja::Tekst,
         .Labela = "Napomena",
         .Ime = "DBENapomena",
         .Kolona = "ATRIBUT4",
         .Sirina = 390,
         .BezTabulatora = true},
        kolicina,
        {.Vrsta = TVrstaPolja::Tekst,
         .Labela = "Stvarni iznos",
         .Ime = "DBEStvarnaCijena",
         .Kolona = "ATRIBUT1",
         .Sirina = 110},
        odobreno,
        participacija,
        ukupno,
    };
}

}  // namespace

// Built at the first call and then shared, so callers that need changes must copy it, as the
// refund's description does. The items and the sequence are given as functions, so DMFinance is
// read when the window asks for them and not when the description is built.
const TOpisStavki &IzdataPomagala()
{
    // The lookup finds an approval of kind AC by its number if its status is 1, or with any status
    // when :modrada is 1. In Kopija the item's column comes first: the doctor is taken from the
    // approval's ATRIBUT1, not from lijtim_ltim_id, which is selected but not copied. A found
    // approval also sets the quantity to 1. The refund's description inserts its condition on the
    // person after the text ":brojpotvrde", so that text must stay in the query, at a place where
    // another "and" can follow.
    static const TOpisStavki opis{
        .Ime = "IzdPomForm",
        .Naslov = "Izdata pomagala",
        .MinSirina = 555,
        .MinVisina = 418,
        .Stavke = [] { return DMFinance->QueryPomagala; },
        .IzvorStavki = "DSPomagala",
        .PoljeKljuca = "ipom_id",
        .Sekvenca = [] { return DMFinance->SeqIzdataPom; },
        .Tabela = "IZDATAPOMAGALA",
        .VrstaZaglavlja = "BC",
        .PoljeStranke = "komitenti_kom_id",
        .NoviRed = {},
        .Polja = poljaPomagala(),
        .Prekidac = {},
        .BrojPotvrde = nullptr,
        .Potvrda =
            {
                .Polje = "DBEBrPotvrde",
                .Sql = {"select  pot_broj, ", "\tpot_izdavdatum, ", "\tlijtim_ltim_id, ", "\tosiguranici_osig_id, ",
                        "\tbolesti_bol_id,", "\tzdrustanove_zdru_id, ", "\tdrzave_drz_id, ", "\tATRIBUT1, ",
                        "                ATRIBUT4, ", "\tortpomagala_pom_id", "from potvrde p",
                        "\twhere vrstepot_potv_id = :vrstaPotvrde and ", "\tpot_broj = :brojpotvrde",
                        "and ((pot_status = '1')", "    or (1 = :modrada))"},
                .Vrsta = "AC",
                .Kopija = {{"OSIGURANICI_OSIG_ID", "osiguranici_osig_id"},
                           {"LIJECNICI_LIJEC_ID", "ATRIBUT1"},
                           {"BOLESTI_BOL_ID", "bolesti_bol_id"},
                           {"ORTPOMAGALA_POM_ID", "ortpomagala_pom_id"},
                           {"IPOM_IZDAVPOTVRDEDAT", "pot_izdavdatum"},
                           {"ATRIBUT4", "ATRIBUT4"}},
                .Postavi = {{"ipom_kol", 1}},
                .Poruka = "Potvrda sa brojem %s ne postoji!",
                .ImeUnosa = "SpeedButton10",
                .HintUnosa = "Unos nove potvrde",
            },
        // the quantity and the approved amount under their own titles
        .Kolone = {{"ipom_potbroj", "Broj potvrde", 90},
                   {"ipom_izdavpotvrdedat", "Datum", 70},
                   {"lijecnici_lijec_id", "Liječnik", 70},
                   {"osiguranici_osig_id", "JMBG", 100},
                   {"bolesti_bol_id", "Dijagnoza", 60},
                   {"ortpomagala_pom_id", "Pomagalo ", 60},
                   {"ipom_kol", "Količina", 60},
                   {"ipom_cijena", "Odobreni iznos po JM", 110},
                   {"ipom_placazavod", "Cijena koju plaća Zavod", 120}},
        .FokusNakonUnosa = "DBEDatPomagala",
        .BrzoSnimanje = "DBEUkupnaCijena",
        .Granica = 1e12,
        .ZadnjaGreska = true,
        .PorukaDuplikat = "Dupli ključ za izdata pomagala !! ",
        .PorukaNeispravno = "Pogrešno unesena vrijednost u polju %s!",
        .PorukaGranica = "Vrijednost u polju %s je veća od dozvoljene",
        .PorukaUkupno = "Iznos stavki na fakturi je veći od iznosa fakture",
        .ImeUkupno = "DBEdit1",
        .ZavrsiUnos = false,
    };
    return opis;
}

TIzdPomForm::TIzdPomForm(TComponent *AOwner) : TIzdPomForm(AOwner, IzdataPomagala()) {}

// The way in for derived windows, which bring their own description and keep the calculation
// below. Such a description may rename controls but must keep the columns ipom_cijena, ATRIBUT3,
// ipom_kol and ipom_placazavod.
TIzdPomForm::TIzdPomForm(TComponent *AOwner, const TOpisStavki &opis) : TStavkeFaktureForm(AOwner, opis) {}

// Recalculates the fund's amount after a change in any other amount field. With 50 approved per
// unit and no participation, changing the quantity from 1 to 2 moves the amount from 50 to 100.
void TIzdPomForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    // The result's own field is left out for two reasons: a typed amount would be overwritten at
    // once, and the assignment below changes that field itself and would start the calculation
    // again. Outside editing nothing is written, so browsing the items does not alter them.
    if (!uUnosu(Stavke()) || Je(polje, "ipom_placazavod"))
        return;
    // The edits must be written into the item first, because the calculation reads the columns and
    // would otherwise use the values from before the change.
    UpisiPolja();
    // The amounts are taken by column, so this also serves the refund, where the edits for the
    // approved amount and the result have other names.
    Kolona("ipom_placazavod")
        ->SetAsCurrency(PlacaZavodPomagala(Kolona("ipom_cijena")->AsFloat(), TekstUBroj(Kolona("ATRIBUT3")->AsString()),
                                           Kolona("ipom_kol")->AsInteger()));
}
