#include "finance/IzdataPomagala.h"

#include "codelists/Pomagala.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/IznosiStavki.h"
#include "finance/PoljaStavki.h"
#include "healthcare/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

namespace {

String nazivPomagala(const String &sifra, const String &, int)
{
    String n;
    ProcitajNazive(DMMedEvid->QueryPomagala, {UcitajJezik(), sifra}, {{"pomagalo", &n}});
    return n;
}

// The aid chosen brings its approved amount per unit.
bool izborPomagala(TStavkeFaktureForm &f, String &sifra, String &)
{
    int id = 0, trajanje = 0;
    String bosanski, hrvatski;
    double iznos = 0;
    TDateTime promjena;
    if (!PomagalaIzbor(id, trajanje, bosanski, hrvatski, iznos, promjena))
        return false;
    sifra = IntToStr(id);
    f.Stavke()->FieldByName("ipom_cijena")->SetAsCurrency(Currency(iznos));
    return true;
}

std::vector<TPoljeStavke> poljaPomagala()
{
    TPoljeStavke jedinica =
        PoljeSifre("Organizaciona jedinica VOZ", "DBEOrgJedinice", "ORGJEDINICE_ORG_ID", 1, 60, "SpdBtnOrgJed",
                   "Izbor iz šifarnika organizacionih jedinica", "Edit1", nullptr, nullptr,
                   NazivIz<VratiNazivOrgJedinice>, nullptr);
    jedinica.SamoCitanje = true;
    jedinica.IzZaglavlja = true;
    TPoljeStavke komitent = PoljeSifre("Komitent", "DBESifKomit", "komitenti_kom_id", 2, 70, "SpdBtnKomitent",
                                       "Izbor iz šifarnika komitenata", "Edit2", "Naziv komitenta ", "SIFRA KOMITENTA",
                                       NazivIz<VratiNazivKomitenta>, nullptr);
    komitent.SamoCitanje = true;
    komitent.DugmeOnemoguceno = true;
    TPoljeStavke pomagalo =
        PoljeBezTabulatora(PoljeSifre("Pomagalo", "DBESifPomagalo", "ORTPOMAGALA_POM_ID", 9, 60, "SpdBtnPomagalo",
                                 "Izbor iz šifarnika ortopedskih pomagala", "Edit5", "Naziv ortopedskog pomagala",
                                 "POMAGALO", nazivPomagala, izborPomagala));
    pomagalo.Tipke = TTipke::Cifre;
    pomagalo.MaxDuzina = 6;
    TPoljeStavke kolicina = PoljeBezTabulatora(PoljeIznosa("Količina", "DBEKolicina", "ipom_kol", 3, nullptr));
    kolicina.Tipke = TTipke::IznosBezMinusa;
    TPoljeStavke odobreno = PoljeIznosa("Odobreni iznos po JM", "DBEOdIznos", "ipom_cijena", 0, "UČEŠĆE");
    odobreno.Tipke = TTipke::Sve;
    TPoljeStavke participacija = PoljeIznosa("Participacija pacijenta (%)", "DBEParticipacija", "ATRIBUT3", 0,
                                             "PARTICIPACIJA PACIJENTA");
    participacija.Tipke = TTipke::Sve;
    participacija.Granica = 100;
    TPoljeStavke ukupno = PoljeIznosa("Cijena koju plaća VOZ", "DBEUkupnaCijena", "ipom_placazavod", 15, nullptr);
    ukupno.Tipke = TTipke::IznosBezMinusa;
    return {
        jedinica,
        komitent,
        PoljeDatuma("Datum izdavanja pomagala", "DBEDatPomagala", "IPOM_IZDAVPOMAGDAT", 3, "SpdBtnIzdavDatum"),
        {.Vrsta = TVrstaPolja::Tekst, .Labela = "Broj potvrde *", .Ime = "DBEBrPotvrde", .Kolona = "ipom_potbroj",
         .Tag = 12, .Sirina = 120, .ImeDugmeta = "SpdBtnBrPot", .HintDugmeta = "Izbor iz već unesenih potvrda",
         .Izbor = IzborPotvrde},
        PoljeBezTabulatora(PoljeSifre("Liječnik", "DBELijecnik", "LIJECNICI_LIJEC_ID", 6, 90, "SpdBtnLijecnik",
                                 "Izbor iz šifarnika liječnika", "Edit3", "Ime i prezime liječnika ", "SIFRA LIJEČNIKA",
                                 NazivIz<VratiImeLijecnika>, IzborLijecnika)),
        PoljeBezTabulatora(PoljeDatuma("Datum izdavanja", "DBEDatIzdavanja", "IPOM_IZDAVPOTVRDEDAT", 5, "SpdBtnDatPot")),
        PoljeBezTabulatora(PoljeSifre("JMBG", "DBEJMBG", "OSIGURANICI_OSIG_ID", 7, 110, "SpdBtnOsigLice",
                                 "Izbor iz registra osiguranih lica", "Edit4", nullptr, "JMBG",
                                 NazivIz<VratiImeOsiguranika>, IzborOsiguranika)),
        PoljeBezTabulatora(PoljeSifre("Dijagnoza", "DBEDijagnoza", "BOLESTI_BOL_ID", 8, 60, "SpdBtnBol",
                                 "Izbor iz šifarnika bolesti", "Edit6", "Naziv bolesti", "DIJAGNOZA",
                                 NazivIz<VratiNazivBolesti>, IzborDijagnoze)),
        pomagalo,
        {.Vrsta = TVrstaPolja::Tekst, .Labela = "Napomena", .Ime = "DBENapomena", .Kolona = "ATRIBUT4",
         .Sirina = 390, .BezTabulatora = true},
        kolicina,
        {.Vrsta = TVrstaPolja::Tekst, .Labela = "Stvarni iznos", .Ime = "DBEStvarnaCijena", .Kolona = "ATRIBUT1",
         .Sirina = 110},
        odobreno,
        participacija,
        ukupno,
    };
}

}  // namespace

const TOpisStavki &IzdataPomagala()
{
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

TIzdPomForm::TIzdPomForm(TComponent *AOwner, const TOpisStavki &opis) : TStavkeFaktureForm(AOwner, opis) {}

void TIzdPomForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    if (!uUnosu() || Je(polje, "ipom_placazavod"))
        return;
    UpisiPolja();
    Kolona("ipom_placazavod")
        ->SetAsCurrency(PlacaZavodPomagala(Kolona("ipom_cijena")->AsFloat(), TekstUBroj(Kolona("ATRIBUT3")->AsString()),
                                           Kolona("ipom_kol")->AsInteger()));
}
