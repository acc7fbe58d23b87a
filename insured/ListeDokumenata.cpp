/*
 * Describes the document lists as data: each function returns the query to show, named by a member
 * of TUpitiDokumenata, the grid's component name, and the columns in display order, each a caption
 * with the field it reads. Every call builds a new value. BezKolona and KolonaIza take a list by
 * value and return the altered copy, so a card can chain them without affecting what another card
 * gets. Both find columns by field name, so a caption can change freely while a renamed field must
 * be changed in their callers too.
 */
#include "insured/ListeDokumenata.h"

#include <algorithm>
#include <cstring>

namespace {

// Referrals within the canton and to other cantons, after the canton's column.
std::vector<TKolonaKartona> uputnice(const char *naslovUnosa)
{
    return {{"Broj potvrde", "UPU_POTBROJ"},
            {"Datum izdavanja", "UPU_IZDAVDATUM"},
            {"Početak", "UPU_POCDATUM"},
            {"Ustanova", "ZDRU_NAZIV"},
            {"Šifra liječnika", "LIJECNICI_LIJEC_ID"},
            {"Šifra bolesti", "BOLESTI_BOL_ID"},
            {"Lijek", "LIJEK"},
            {"Usluga", "ZDRUSLUGE_USL_ID"},
            {"Količina", "UPU_KOL"},
            {"Cijena", "CIJENA"},
            {"Participacija", "UPU_PARTICIPACIJA"},
            {"Plaća VOZ", "PLACAZAVOD"},
            {naslovUnosa, "SYSDATUM"},
            {"Operater", "KORISNIK"}};
}

// Compares the text, not the pointers, since equal literals need not share an address. The match
// is case-sensitive and neither name may be null.
bool istoPolje(const TKolonaKartona &k, const char *polje) { return std::strcmp(k.Polje, polje) == 0; }

}  // namespace

TListaDokumenata ListaUnutarKantona()
{
    return {&TUpitiDokumenata::QueryUnutarKantona, "dbgridUnutarKantona", uputnice("Datum unosa")};
}

TListaDokumenata ListaIzvanKantona()
{
    std::vector<TKolonaKartona> kolone = uputnice("Promjena");
    // The canton goes in front of the shared columns, making 15 here against 14 within the canton.
    kolone.insert(kolone.begin(), {"Kanton", "KANTONI_KAN_ID"});
    return {&TUpitiDokumenata::QueryIzvanKantona, "dbgridIzvanKantona", kolone};
}

TListaDokumenata ListaInoUputnica()
{
    // Unlike the domestic referrals, these show a business partner and a country in place of the
    // institution and the doctor. The amount paid appears twice, IZNOSDEV in foreign currency and
    // PLACAZAVOD in KM, after the currency and its rate.
    return {&TUpitiDokumenata::QueryInoUputnice,
            "dbgridInoUputnice",
            {{"Broj potvrde", "UPU_POTBROJ"},
             {"Datum izdavanja", "UPU_IZDAVDATUM"},
             {"Početak", "UPU_POCDATUM"},
             {"Komitent", "KOMITENTI_KOM_ID"},
             {"Država", "DRZ_KOD_A3"},
             {"Šifra bolesti", "BOLESTI_BOL_ID"},
             {"Lijek", "LIJEK"},
             {"Usluga", "ZDRUSLUGE_USL_ID"},
             {"Količina", "UPU_KOL"},
             {"Cijena", "CIJENA"},
             {"Participacija", "UPU_PARTICIPACIJA"},
             {"Valuta", "VALUTA"},
             {"Kurs valute", "KURS"},
             {"Plaća VOZ (dev.)", "IZNOSDEV"},
             {"Plaća VOZ (KM)", "PLACAZAVOD"},
             {"Datum unosa", "SYSDATUM"},
             {"Operater", "KORISNIK"}}};
}

TListaDokumenata ListaLijekova()
{
    // Two similar fields stand close together: REC_IZDAVLIJEKDATUM is captioned as the date of
    // issue, REC_IZDAVDATUM as the issue of the prescription. Swapping them would still compile
    // and show plausible dates.
    return {&TUpitiDokumenata::QueryLijekovi,
            "dbgridLijekovi",
            {{"Ustanova", "ZDRU_NAZIV"},
             {"Datum izdavanja", "REC_IZDAVLIJEKDATUM"},
             {"Liječnik", "LIJEC_IMEPREZIME"},
             {"Broj recepta", "REC_BROJ"},
             {"Izdat recept", "REC_IZDAVDATUM"},
             {"Šifra bolesti", "BOLESTI_BOL_ID"},
             {"Lijek", "LIJEK"},
             {"Količina", "REC_KOL"},
             {"Cijena lijeka", "CIJENA"},
             {"Participacija", "REC_PARTICIPACIJA"},
             {"Plaća VOZ", "PLACAZAVOD"},
             {"Datum unosa", "SYSDATUM"},
             {"Operater", "KORISNIK"}}};
}

TListaDokumenata ListaPomPotvrda()
{
    // The quantity and the note come from the generically named ATRIBUT1 and ATRIBUT4, and those
    // are the names to pass when removing or moving these columns. There is no SYSDATUM or
    // KORISNIK column here, so asking BezKolona to drop them changes nothing.
    return {&TUpitiDokumenata::QueryPomPotvrde,
            "dbgridPomPotvrde",
            {{"Broj potvrde", "POT_BROJ"},
             {"Datum izdavanja", "POT_IZDAVDATUM"},
             {"Pomagalo", "ORTPOMAGALA_POM_ID"},
             {"Opis pomagala", "POM_NAZIV"},
             {"Trajanje", "POM_TRAJANJE"},
             {"Količina", "ATRIBUT1"},
             {"Iznos zavoda", "POM_PARTICIPACIJA"},
             {"Komisija", "LIJTIM_LTIM_ID"},
             {"Napomena", "ATRIBUT4"}}};
}

TListaDokumenata ListaPomagala()
{
    // The aid's code, name and duration use the same fields as in ListaPomPotvrda, though the name
    // is captioned differently, so one change by field name works on both lists.
    return {&TUpitiDokumenata::QueryPomagala,
            "dbgridPomagala",
            {{"Broj potvrde", "IPOM_POTBROJ"},
             {"Izdata potvrda", "IPOM_IZDAVPOTVRDEDAT"},
             {"Izdato pomagalo", "IPOM_IZDAVPOMAGDAT"},
             {"Trajanje", "POM_TRAJANJE"},
             {"Liječnik", "LIJEC_IMEPREZIME"},
             {"Bolest", "BOL_NAZIV"},
             {"Komitent", "KOM_OPIS"},
             {"Pomagalo", "ORTPOMAGALA_POM_ID"},
             {"Naziv pomagala", "POM_NAZIV"},
             {"Količina", "IPOM_KOL"},
             {"Cijena", "CIJENA"},
             {"Plaća zavod", "PLACAZAVOD"},
             {"Datum unosa", "SYSDATUM"},
             {"Operater", "KORISNIK"}}};
}

TListaDokumenata ListaOpstihPotvrda()
{
    return {&TUpitiDokumenata::OpstePotvrdeQuery,
            "dbgridOpstePotvrde",
            {{"Broj potvrde", "OPP_POTBROJ"},
             {"Datum izdavanja", "OPP_IZDAVDATUM"},
             {"Vrsta potvrde", "VRSTEPOT_POTV_ID"},
             {"Opis", "OPP_OPIS"},
             {"Period od:", "OPP_POCDATUM"},
             {"Period do:", "OPP_KRAJDATUM"},
             {"Ažurirano", "SYSDATUM"},
             {"Operater", "KORISNIK"}}};
}

TListaDokumenata ListaPromjena()
{
    // The JMBG column reads OSIG_NOVI_ID, not the OSIGURANICI_OSIG_ID that the sick leaves show.
    return {&TUpitiDokumenata::PromjenePodatakaQuery,
            "dbgridPromjene",
            {{"JMBG", "OSIG_NOVI_ID"},
             {"Promjena", "OSIG_VRSTAPROMJENE"},
             {"Opis promjene", "OSIG_OPISPROMJENE"},
             {"Datum i vrijeme", "SYSDATUM"},
             {"Operater", "KORISNIK"}}};
}

TListaDokumenata ListaBolovanja()
{
    return {&TUpitiDokumenata::QueryBolovanja,
            "dbgridBolovanja",
            {{"Osig.lice", "OSIGURANICI_OSIG_ID"},
             {"Prvi dan", "BOLOV_PRVIDAN"},
             {"Org.jedinica", "ORGJEDINICE_ORGJED_ID"},
             {"Obveznik", "OBVEZNICI_OBV_ID"},
             {"Zadnji dan", "BOLOV_ZADNJIDAN"},
             {"Zaključeno", "BOLOV_ZAKLJUCENO"},
             {"Datum unosa", "SYSDATUM"},
             {"Operater", "KORISNIK"}}};
}

TListaDokumenata ListaRefundacija()
{
    return {&TUpitiDokumenata::QueryRefBol,
            "dbgridRefBol",
            {{"Poč.perioda", "REF_POBOLDATUM"},
             {"Kraj perioda", "REF_KRAJBOLDATUM"},
             {"Broj sati", "REF_BROJSATI"},
             {"Osnovica", "OSNOVICA"},
             {"Iznos naknade", "IZNOSNAKNADE"},
             {"Postotak", "REF_POSTOTAKNAKNADE"},
             {"Datum unosa", "SYSDATUM"},
             {"Operater", "KORISNIK"}}};
}

TListaDokumenata ListaUplataInoUstanova()
{
    // This is the one list that gives a value after its columns. It names the same field as the
    // payment amount column, and BezKolona does not touch it, so dropping that column leaves the
    // name set.
    return {&TUpitiDokumenata::UplateDoprinosaSvihObveznika,
            "DBGrid3",
            {{"Bol.blagajna", "OBVEZNIK"},
             {"Broj izvoda", "BROJIZVODA"},
             {"Datum knjiženja", "DATUMKNJIZENJA"},
             {"Datum uplate", "DATUMUPLATE"},
             {"Period od", "PERIODOD"},
             {"Period do", "PERIODDO"},
             {"Iznos uplate", "IZNOS"},
             {"Općina", "OPCINA"},
             {"Vrsta prihoda", "VRSTAPRIHODA"},
             {"Operater", "UNIO"}},
            "IZNOS"};
}

// Removes every column whose field is named and keeps the order of the rest; a name that matches
// nothing is ignored. For example, dropping SYSDATUM and KORISNIK from ListaBolovanja leaves the
// first six of its eight columns.
TListaDokumenata BezKolona(TListaDokumenata lista, std::initializer_list<const char *> polja)
{
    std::erase_if(lista.Kolone, [&](const TKolonaKartona &k) {
        return std::any_of(polja.begin(), polja.end(), [&](const char *p) { return istoPolje(k, p); });
    });
    return lista;
}

// Takes the column out and inserts it again after the other. Moving KORISNIK after OSIG_NOVI_ID in
// ListaPromjena gives JMBG, Operater, Promjena, Opis promjene, Datum i vrijeme. If `polje` is not
// in the list, it comes back unchanged.
TListaDokumenata KolonaIza(TListaDokumenata lista, const char *polje, const char *iza)
{
    auto &kolone = lista.Kolone;
    const auto kolona = std::find_if(kolone.begin(), kolone.end(), [&](const auto &k) { return istoPolje(k, polje); });
    if (kolona == kolone.end())
        return lista;
    // Copied before the erase, which destroys the element and invalidates its iterator.
    const TKolonaKartona premjestena = *kolona;
    kolone.erase(kolona);
    // Searched only after the erase, because the erase shifts the later columns and would make an
    // earlier result invalid.
    const auto mjesto = std::find_if(kolone.begin(), kolone.end(), [&](const auto &k) { return istoPolje(k, iza); });
    // When `iza` is not found the column goes to the end, and the test avoids stepping past end().
    // The same happens when `iza` equals `polje`, since that column has just been taken out.
    kolone.insert(mjesto == kolone.end() ? mjesto : mjesto + 1, premjestena);
    return lista;
}
