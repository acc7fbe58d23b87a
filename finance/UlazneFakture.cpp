/*
 * Builds the constant descriptions of four kinds of incoming invoice: the header and item sources,
 * the grid's columns, the query that totals the items, the party, and the texts and switches of
 * the window. Each accessor fills a function-local static on its first call and returns that same
 * object by reference afterwards, so the reference stays valid while the program runs. Data sets
 * are reached through small lambdas, so DMFinance and DMFakture are read when a lambda is called
 * and not when the description is built. Three kinds have an institution as their party and one a
 * client.
 */
#include "finance/UlazneFakture.h"

#include "codelists/PregledZdrUstanova.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/PregledKomitenata.h"
#include "finance/TransRacuni.h"

namespace {

// --- the parties -------------------------------------------------------------------------------

bool ustanova(String &sifra, const char *vrsta)
{
    // Only sifra and the result go back to the caller. The name, the unit and the kind are locals
    // that end with this call, so a caller that needs the name must look it up by the code.
    String naziv, orgJedinica, vrstaUstanove = vrsta;
    return ZdravstveneUstanoveIzbor(sifra, naziv, orgJedinica, vrstaUstanove);
}

// Both arguments are plain function pointers, so the lambdas handed in cannot capture anything.
// That is why the kind of institution is written inside each picking lambda instead of being
// passed here.
TStrankaDokumenta zdravstvenaUstanova(bool (*izaberi)(String &), TOCIQuery *(*racuni)())
{
    // The values are matched to the members of TStrankaDokumenta by position, so a member added or
    // moved there must be followed here and in Komitent. The last lambda exists to fit a function
    // of two arguments into a slot that passes the code alone.
    return {izaberi,        VratiPodatkeZdrUstanove,
            true,           racuni,
            "zdrutr_racun", [](const String &sifra) { return PrikaziTransRacuneZdrUstanove(sifra, ""); }};
}

// --- the items -----------------------------------------------------------------------------------

const std::vector<TKolonaPregleda> KoloneUputnice = {
    {"upu_pocdatum", "Datum", 70},        {"LIJTIM_LTIM_ID", "Liječnik", 70},
    {"upu_potbroj", "Broj uputnice", 90}, {"osiguranici_osig_id", "JMBG", 100},
    {"bolesti_bol_id", "Dijagnoza", 60},  {"zdrusluge_usl_id", "Usluga", 60},
    {"LIJEKOVI_ATCID", "ATC", 60},        {"lijekovi_lij_id", "Sifra lijeka dop.", 60},
    {"upu_kol", "Količina", 60},          {"upu_cijena", "jedinična cijena", 90},
    {"upu_participacija", "Učešće", 90},  {"upu_placazavod", "Cijena koju plaća Zavod", 120},
};

// This vector and the one above are built during static initialisation, while the descriptions
// read them on an accessor's first call. An accessor must therefore not be called from a static
// initialiser in another source file, where the vectors might not exist yet.
const std::vector<TKolonaPregleda> KoloneRecepti = {
    {"rec_broj", "Broj recepta", 90},
    {"rec_izdavdatum", "Datum recepta", 70},
    {"rec_izdavlijekdatum", "Datum izdavanja lijeka", 70},
    {"lijecnici_lijec_id", "Liječnik", 70},
    {"osiguranici_osig_id", "JMBG", 100},
    {"bolesti_bol_id", "Dijagnoza", 60},
    {"lijekovi_atcid", "Lijek", 60},
    {"lijekovi_lij_id", "Dopunska Sifra", 60},
    {"rec_kol", "Količina", 60},
    {"rec_cijenalij", "Jedinična cijena", 90},
    {"rec_participacija", "Participacija", 90},
    {"rec_cijena", "Cijena koju plaća Zavod", 120},
};

// The window's own total of the stored items, shown in KM.
TOpisUpita ukupno(const char *ime, std::vector<String> sql, TParametarUpita kljuc, const char *iznos)
{
    // The statement gets exactly one parameter, so its text must not use a second bind variable.
    TOpisUpita o{ime, std::move(sql), {kljuc}};
    o.SamoCitanje = true;
    // The name must be the alias that the select gives to its sum. PoljeUkupno repeats it in each
    // description, so the alias, this argument and PoljeUkupno have to change together.
    o.Iznosi = {iznos};
    return o;
}

}  // namespace

// The name lookup passes its mode on to VratiNazivKomitenta, but its fourth argument is unnamed
// and left untouched: a caller finds there whatever it put in. The racuni function is handed on
// uncalled.
TStrankaDokumenta Komitent(TOCIQuery *(*racuni)())
{
    return {[](String &sifra) {
                String naziv, adresa, grad, drzava;
                return KomitentIzbor(sifra, naziv, adresa, grad, drzava);
            },
            [](const String &sifra, int mod, String &naziv, String &) { VratiNazivKomitenta(sifra, mod, naziv); },
            false,
            racuni,
            "komtr_racun",
            PrikaziTransRacuneKomitenta};
}

// FaktureDrugogKantona starts from a copy of this description, so a change made here reaches kind
// BD as well, unless that function sets the same field again.
const TOpisZaglavlja &FaktureZdrUstanove()
{
    // The total adds upu_placazavod over the rows of uputnice that belong to the document: items
    // of 30.00 and 12.50 give 42.50. For a document without items an SQL sum yields null and not
    // zero.
    static const TOpisZaglavlja opis{
        .Ime = "FaktZdrUstaForm",
        .Naslov = "Faktura iz Zdravstvene ustanove",
        .Vrsta = "BB",
        .IzvorZaglavlja = "DSFaktZaglavlje",
        .Stavke = [] { return DMFinance->QueryUputnice; },
        .IzvorStavki = "DSUputnice",
        .ImeTabele = "DBGrid1",
        .Kolone = KoloneUputnice,
        .ProzorStavki = "TUputniceForm",
        .Ukupno = ukupno("QueryStavUkup",
                         {"select sum(upu_placazavod) ukupno", "from uputnice ", "where dokumenti_dok_id = :dokument"},
                         {"DOKUMENT", ftString}, "ukupno"),
        .PoljeUkupno = "ukupno",
        .ImePoljaUkupno = "DBEdit6",
        .ImePoljaKljuca = "DBEdit1",
        .Stranka = zdravstvenaUstanova([](String &sifra) { return ustanova(sifra, ""); },
                                       [] { return DMFakture->QueryTRZdru; }),
        .NaslovStranke = "Šifra zdr.ustanove",
        .ImePoljaStranke = "DBESifZdru",
        .HintIzboraStranke = "Poziv iz šifarnika zdravstvenih ustanova",
        .ImeDugmetaRacuna = "SpeedButton6",
        .HintNovogRacuna = "Novi transakcioni račun zdravstvene ustanove",
        .ImeDugmetaOrgJed = "SpeedButton5",
        .HintIzboraOrgJed = "Poziv iz šifarnika organizacionih jedinica",
        .RacuniNaIzlazu = false,
        .KalendarKnjizenja = false,
        .RacunPoTekstu = false,
        .PorukaDuplikat = "Dupli ključ kod unosa fakture !! ",
        .PorukaIznos = "Vrijednost iznosa fakture je veća od dozvoljene!",
        .PorukaNeispravno = "Pogrešno unesena vrijednost u polju %s",
        .RijecStranke = "SIFRA ZDRAVSTVENE USTANOVE",
        .RijecRacuna = "TRANSAKCIONI RAČUN",
        .NaslovLikvidiran = "Likvidiran",
    };
    return opis;
}

const TOpisZaglavlja &FaktureApoteke()
{
    // The picker is called with the kind "5", where the other institution descriptions pass no
    // particular kind. Of the four descriptions this is the one that sets RacuniNaIzlazu.
    static const TOpisZaglavlja opis{
        .Ime = "FaktApoteForm",
        .Naslov = "Faktura iz apoteke",
        .Vrsta = "BA",
        .IzvorZaglavlja = "DSFaktApoteka",
        .Stavke = [] { return DMFinance->QueryRecepti; },
        .IzvorStavki = "DSRecepti",
        .ImeTabele = "DBGrid2",
        .Kolone = KoloneRecepti,
        .ProzorStavki = "TReceptiForm",
        .Ukupno = ukupno("QueryStavkeUkupno",
                         {"select sum(REC_CIJENA) iznos from recepti", "where Dokumenti_dok_id = :dokum"},
                         {"DOKUM", ftString}, "iznos"),
        .PoljeUkupno = "iznos",
        .ImePoljaUkupno = "DBEdit5",
        .ImePoljaKljuca = "DBEdit1",
        .Stranka = zdravstvenaUstanova([](String &sifra) { return ustanova(sifra, "5"); },
                                       [] { return DMFakture->QueryTRApoteka; }),
        .NaslovStranke = "Šifra apoteke",
        .ImePoljaStranke = "DBESifApot",
        .HintIzboraStranke = "Izbor iz šifarnika apoteka",
        .ImeDugmetaRacuna = "SpeedButton5",
        .HintNovogRacuna = "Unos novog transakcionog računa apoteke",
        .ImeDugmetaOrgJed = "SpeedButton8",
        .HintIzboraOrgJed = "Izbor iz šifarnika organizacionih jedinica",
        .RacuniNaIzlazu = true,
        .KalendarKnjizenja = true,
        .RacunPoTekstu = true,
        .PorukaDuplikat = "Dupli ključ za fakturu !! ",
        .PorukaIznos = "Vrijednost iznosa fakture je veća od dozvoljene!",
        .PorukaNeispravno = "Pogresno unesena vrijednost u polju %s.",
        .RijecStranke = "SIFRA APOTEKE",
        .RijecRacuna = "TRANSAKCIONI RACUN",
        .NaslovLikvidiran = "Likvidirano",
    };
    return opis;
}

const TOpisZaglavlja &FakturePomagala()
{
    // DBEdit1 is the total here and DBEdit2 the key, while in the other three kinds DBEdit1 is the
    // key. Code that finds edits by name must not carry that assumption over to this window.
    static const TOpisZaglavlja opis{
        .Ime = "FaktPomForm",
        .Naslov = "Faktura za pomagala",
        .Vrsta = "BC",
        .IzvorZaglavlja = "DSFaktZagl",
        .Stavke = [] { return DMFinance->QueryPomagala; },
        .IzvorStavki = "DSPomagala",
        .ImeTabele = "DBGrid1",
        .Kolone = {},  // every column of the items
        .ProzorStavki = "TIzdPomForm",
        .Ukupno =
            ukupno("QueryStavkeUkupno",
                   {"select sum(ipom_placazavod) iznos ", "from izdatapomagala", "where Dokumenti_dok_id = :dokum"},
                   {"DOKUM", ftInteger}, "iznos"),
        .PoljeUkupno = "iznos",
        .ImePoljaUkupno = "DBEdit1",
        .ImePoljaKljuca = "DBEdit2",
        .Stranka = Komitent([] { return DMFakture->QueryTRPomagala; }),
        .NaslovStranke = "Komitent",
        .ImePoljaStranke = "DBESifApot",
        .HintIzboraStranke = "Izbor šifarnika komitenata",
        .ImeDugmetaRacuna = "SpeedButton5",
        .HintNovogRacuna = "Unos novog transakcionog računa komitenta",
        .ImeDugmetaOrgJed = "SpeedButton8",
        .HintIzboraOrgJed = "Izbor iz šifarnika organizacionih jedinica",
        .RacuniNaIzlazu = false,
        .KalendarKnjizenja = true,
        .RacunPoTekstu = true,
        .PorukaDuplikat = "Dupli ključ za fakturu !! ",
        .PorukaIznos = "Vrijednost iznosa fakture je veća od dozvoljene!",
        .PorukaNeispravno = "Greska - vrijednost u polju %s nije validna!",
        .RijecStranke = "SIFRA KOMITENTA",
        .RijecRacuna = "TRANSAKCIONI RACUN",
        .NaslovLikvidiran = "Likvidiran",
    };
    return opis;
}

// The other canton's institutions: as the canton's own, with their own data sets and words.
const TOpisZaglavlja &FaktureDrugogKantona()
{
    // The lambda runs once, on the first call: it copies the BB description, changes the copy and
    // returns it to become the constant. The BB object itself stays as it was.
    static const TOpisZaglavlja opis = [] {
        TOpisZaglavlja o = FaktureZdrUstanove();
        o.Ime = "FaktDrKZDruForm";
        o.Naslov = "Faktura iz Zdravstvene ustanove - Drugi kanton";
        o.Vrsta = "BD";
        o.Stavke = [] { return DMFinance->QueryUput1; };
        o.ProzorStavki = "TUputDrKantForm";
        // Just the accounts' data set is replaced. The picker, the name lookup and the account
        // column stay those of the canton's own institutions, and so does the total, which selects
        // by document and not by kind.
        o.Stranka.Racuni = [] { return DMFakture->QueryTRZdruDrugi; };
        o.HintIzboraStranke = "Izbor iz šifarnika zdravstvenih ustanova";
        o.HintIzboraOrgJed = "Izbor iz šifarnika organizacionih jedinica";
        o.KalendarKnjizenja = true;
        o.PorukaDuplikat = "Dupli ključ za fakturu !! ";
        return o;
    }();
    return opis;
}
