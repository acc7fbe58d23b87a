/*
 * Describes three browse windows as data and leaves their running to TPregledSFilteromForm. Each
 * constructor hands the base class the result of its static OpisPregleda(), which is built at the
 * first call and then shared by the windows of that class. A description joins the frame and
 * columns from prozor() with the function that supplies the query, the data source's name and the
 * moments of reading. Prescriptions and referrals take queries of DMFinance, so that module must
 * exist before such a window is made, while the aids' query is made for the window that asks for
 * it.
 */
#include "healthcare/RealizovaniPregledi.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "platform/db/datasource.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/NoviUpit.h"

namespace {

// What the three share: a menu window with "Izlaz" whose F2 presses the filter toggle.
TOpisIzbora prozor(const char *ime, const char *naslov, std::vector<TKolonaPregleda> kolone, int minSirina,
                   int minVisina)
{
    // Designated initializers have to follow the order in which TOpisIzbora declares its fields,
    // and a field left out keeps its default. The opening size is the same for the three, so a
    // minimum above 780 by 460 would contradict it; the aids' 586 by 440 leaves 20 of height to
    // shrink.
    return {
        .Ime = ime,
        .Naslov = naslov,
        .Kolone = std::move(kolone),
        .Sirina = 780,
        .Visina = 460,
        .MinSirina = minSirina,
        .MinVisina = minVisina,
        .Izlaz = true,
        .DvoklikPrihvata = false,
    };
}

// The value box of the prescriptions' and referrals' browses.
constexpr const char *HintVrijednostiPolja = "Vrijednost odabranog polja";

// The issued aids in force; :PARJEZIK 1 takes the Croatian names.
TOCIQuery *upitPomagala(TComponent *forma)
{
    // The (+) joins keep an aid whose client, doctor, person, diagnosis or aid code has no match:
    // its row still comes, with the names empty. OSIGURANIK is then a single space rather than
    // null, as the blank between surname and name is joined in regardless. :PARJEZIK stands twice
    // in the text but is declared once, being bound by name; any value but 1, null included, falls
    // to the _B names. It is only declared here, so it has to be set before the query is opened.
    TOCIQuery *upit =
        NoviUpit(forma, "QueryPregPom",
                 {"SELECT POM.KOMITENTI_KOM_ID, KOM.KOM_OPIS, POM.IPOM_IZDAVPOMAGDAT, POM.LIJECNICI_LIJEC_ID,",
                  "LIJ.LIJEC_IMEPREZIME, POM.IPOM_POTBROJ, POM.IPOM_IZDAVPOTVRDEDAT, POM.OSIGURANICI_OSIG_ID,",
                  "OSIG.OSIG_PREZIME ||' '|| OSIG_IME OSIGURANIK, POM.BOLESTI_BOL_ID,",
                  "DECODE(:PARJEZIK, 1,BOL.BOL_NAZIV_H, BOL.BOL_NAZIV_B) BOLEST, POM.ORTPOMAGALA_POM_ID,",
                  "DECODE(:PARJEZIK, 1,ORTPOM.POM_NAZIV_H, ORTPOM.POM_NAZIV_B) NAZIV, POM.IPOM_KOL, POM.IPOM_CIJENA,",
                  "POM.IPOM_PLACAZAVOD",
                  "FROM IZDATAPOMAGALA POM, KOMITENTI KOM, LIJECNICI LIJ, OSIGURANICI OSIG, BOLESTI BOL, ",
                  "\tORTPOMAGALA ORTPOM", "WHERE POM.IPOM_STATUS = 1 AND", "POM.KOMITENTI_KOM_ID = KOM.KOM_ID(+) AND",
                  "POM.LIJECNICI_LIJEC_ID = LIJ.LIJEC_ID(+) AND", "POM.OSIGURANICI_OSIG_ID = OSIG.OSIG_ID (+) AND",
                  "POM.BOLESTI_BOL_ID = BOL.BOL_ID (+) AND", "POM.ORTPOMAGALA_POM_ID = ORTPOM.POM_ID (+)"},
                 {{"PARJEZIK", ftInteger}});
    // Hung on the event because the query is not open yet at this point; so the two amounts are
    // also set up again after every reopening.
    upit->AfterOpen = [](TDataSet *DataSet) { PrikaziIznose(DataSet, {"ipom_cijena", "ipom_placazavod"}); };
    return upit;
}

}  // namespace

// --- TReceptiPregledForm ----------------------------------------------------------------------

TReceptiPregledForm::TReceptiPregledForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda()) {}

// Static because the constructor calls it for the base class's argument, before the window itself
// exists. The reference stays valid after the call, since it names a function-local static.
const TOpisPregledaSFilterom &TReceptiPregledForm::OpisPregleda()
{
    // Each column gives a field name, a caption and a width. The field name has to match a column
    // of QueryPregledRecepti, so a rename in that query must be repeated here. The widths add up
    // to 2030 while the window opens at 780, so the order decides what the clerk sees first. The
    // query lambda ignores its form argument: the rows belong to the module, not to the window.
    static const TOpisPregledaSFilterom opis{
        .Prozor = prozor("ReceptiPregledForm", "Pregled realizovanih recepata",
                         {{"zdrustanove_zdru_id", "Apoteka", 70},
                          {"zdru_naziv", "Naziv apoteke", 170},
                          {"rec_izdavlijekdatum", "Datum realizacije", 80},
                          {"lijecnici_lijec_id", "Liječnik", 70},
                          {"lijec_imeprezime", "Ime i prezime liječnika", 150},
                          {"rec_broj", "Broj recepta", 90},
                          {"rec_izdavdatum", "Datum izdavanja", 80},
                          {"osiguranici_osig_id", "Osiguranik", 100},
                          {"ime", "Ime i prezime osiguranika", 170},
                          {"bolesti_bol_id", "Dijagnoza", 60},
                          {"nazivbol", "Naziv bolesti", 170},
                          {"lijek", "Sifra lijeka", 90},
                          {"nazlijeka", "Naziv lijeka", 170},
                          {"rec_kol", "Količina", 60},
                          {"rec_cijenalij", "Jedinična cijena", 90},
                          {"rec_participacija", "Participacija", 90},
                          {"rec_marza", "Marža", 60},
                          {"rec_porez", "Porez", 60},
                          {"rec_placazavod", "Učešće zavoda", 90},
                          {"rec_cijena", "Cijena koju plaća zavod", 110}},
                         582, 320),
        .Upit = [](TComponent *) { return DMFinance->QueryPregledRecepti; },
        .ImeIzvora = "DSReceptipregled",
        .Citanje = TCitanjeRedova::PriKreiranju,
        .HintVrijednosti = HintVrijednostiPolja,
        .HintFiltera = "",
    };
    return opis;
}

// --- TUputnicePregledForm ---------------------------------------------------------------------

TUputnicePregledForm::TUputnicePregledForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda()) {}

const TOpisPregledaSFilterom &TUputnicePregledForm::OpisPregleda()
{
    // Reading at activation as well as at creation goes together with FormClose below, which
    // closes the query: with PriKreiranju alone, a window shown again would find it closed.
    static const TOpisPregledaSFilterom opis{
        .Prozor = prozor("UputnicePregledForm", "Pregled realizovanih uputnica",
                         {{"ustanova", "Šifra zdr.ustanove", 70},
                          {"zdru_naziv", "Naziv Zdr. ustanove", 170},
                          {"upu_pocdatum", "Datum realizacije", 80},
                          {"lijecnik", "Liječnik (Realizacija)", 70},
                          {"lijec_imeprezime", "Ime i prezime liječnika", 150},
                          {"upu_potbroj", "Broj uputnice", 90},
                          {"upu_izdavdatum", "Datum izdavanja", 80},
                          {"osiguranik", "Osiguranik", 100},
                          {"ime", "Ime i prezime osiguranika", 170},
                          {"bolesti", "Bolest", 60},
                          {"nazivbol", "Naziv bolesti", 170},
                          {"lijek", "Lijek", 90},
                          {"nazlijeka", "Naziv lijeka", 170},
                          {"usluga", "Usluga", 60},
                          {"uslnaziv", "Opis usluge", 170},
                          {"upu_kol", "Količina", 60},
                          {"upu_cijena", "Jedinična cijena", 90},
                          {"upu_participacija", "Participacija", 90},
                          {"upu_placazavod", "Cijena koju plaća zavod", 110}},
                         582, 320),
        .Upit = [](TComponent *) { return DMFinance->QueryUputPregled; },
        .ImeIzvora = "DSPregledPotvrde",
        .Citanje = TCitanjeRedova::PriKreiranjuIAktiviranju,
        .SlobodnaVrijednost = true,
        .HintVrijednosti = HintVrijednostiPolja,
        .HintFiltera = "",
    };
    return opis;
}

// Hidden, its rows let go until it is activated again.
void TUputnicePregledForm::FormClose(TObject *Sender, TCloseAction &Action)
{
    // The base class handles the closing and settles Action while the query is still open; only
    // then are the rows dropped.
    TPregledSFilteromForm::FormClose(Sender, Action);
    // The query belongs to DMFinance and outlives the closing, so without this line its rows would
    // stay loaded behind a hidden window.
    Upit->Close();
}

// --- TPregPomForm -----------------------------------------------------------------------------

TPregPomForm::TPregPomForm(TComponent *AOwner) : TPregledSFilteromForm(AOwner, OpisPregleda())
{
    // Set once the base constructor has built the window, since the description below carries the
    // frame and the sizes but no form style.
    SetFormStyle(fsMDIChild);
}

const TOpisPregledaSFilterom &TPregPomForm::OpisPregleda()
{
    // A lambda called on the spot, because two settings inside Prozor differ from what prozor()
    // returns; it allows changing them and still leaves the finished description const and built
    // once.
    static const TOpisPregledaSFilterom opis = [] {
        // BOLEST, NAZIV and OSIGURANIK are aliases given in the SELECT of upitPomagala, so the
        // statement and this list have to change together.
        TOpisPregledaSFilterom o{
            .Prozor = prozor("PregPomForm", "Pregled izdatih ortopedskih pomagala",
                             {{"KOMITENTI_KOM_ID", "Šifra komitenta", 80},
                              {"KOM_OPIS", "Naziv Komitenta", 170},
                              {"IPOM_IZDAVPOMAGDAT", "Datum izdavanja pomagala", 80},
                              {"LIJECNICI_LIJEC_ID", "Šifra liječnika", 70},
                              {"LIJEC_IMEPREZIME", "Ime i prezime liječnika", 150},
                              {"IPOM_POTBROJ", "Broj potvrde", 90},
                              {"IPOM_IZDAVPOTVRDEDAT", "Datum izdav. potvrde", 80},
                              {"OSIGURANICI_OSIG_ID", "JMBG Osiguranika", 100},
                              {"OSIGURANIK", "Ime i prezime osiguranika", 170},
                              {"BOLESTI_BOL_ID", "Šifra bolesti", 60},
                              {"BOLEST", "Naziv bolesti", 170},
                              {"ORTPOMAGALA_POM_ID", "Šifra pomagala", 70},
                              {"NAZIV", "Naziv pomagala", 170},
                              {"IPOM_KOL", "Količina", 60},
                              {"IPOM_CIJENA", "Jedinična cijena", 90},
                              {"IPOM_PLACAZAVOD", "Cijena koju plaća zavod", 110}},
                             586, 440),
            .Upit = upitPomagala,
            .ImeIzvora = "DSPregPom",
            .Citanje = TCitanjeRedova::PriKreiranjuIAktiviranju,
        };
        o.Prozor.Okvir = bsDialog;
        // Freed rather than hidden, unlike the other two: upitPomagala makes a query for each
        // window, so the next opening starts with a new one.
        o.Prozor.OslobodiPriZatvaranju = true;
        return o;
    }();
    return opis;
}
