/*
 * Builds the fixed table of document kinds and answers questions about its rows. Small helpers
 * supply the defaults and flags that several kinds share, and the remaining rows are written out
 * in full. The table is created on first use and then shared by reference: a lookup by code finds
 * the row, and the row can turn itself into the description of its header query, with statement,
 * defaults, stamp and displayed amount. No SQL runs here; the cancellation and deletion texts end
 * at the equals sign and need the document key appended.
 */
#include "finance/VrsteDokumenata.h"

#include "platform/core/errors.h"

#include <algorithm>

namespace {

using I = TIzvor;

// The header statement of the invoice windows, and that of the contract and refund windows.
const char *const StornoFakture = "Update dokumenti set DOK_STORNO = 'Y' where dok_id =";
// The blank after the equals sign is the main difference from StornoFakture: key 57 gives "dok_id
// = 57" here and "dok_id =57" there, which SQL reads alike.
const char *const StornoDokumenta = "Update DOKUMENTI set DOK_STORNO = 'Y' where dok_id = ";

// In this and the other item tables the statements filter on dokumenti_dok_id, so one run reaches
// every item of the document, not a single line.
const TStavkeVrste Recepti = {"recepti", "rec_cijena", "Update RECEPTI set REC_STORNO = 'Y' where dokumenti_dok_id =",
                              "delete from recepti where DOKUMENTI_DOK_ID = "};
const TStavkeVrste Uputnice = {
    "uputnice", "upu_placazavod",
    "Update UPUTNICE set UPU_STORNO = 'Y' where dokumenti_dok_id =", "delete from uputnice where DOKUMENTI_DOK_ID = "};
const TStavkeVrste Pomagala = {"izdatapomagala", "ipom_placazavod",
                               "Update IZDATAPOMAGALA set IPOM_STORNO = 'Y' where dokumenti_dok_id =",
                               "delete from izdatapomagala where DOKUMENTI_DOK_ID = "};
// The summed column is the amount in the currency, because devizniDokument names dok_iznosdev as
// the header amount to compare it with; both sides have to stay in the same unit.
const TStavkeVrste InoUputnice = {"inouputnice", "upu_iznosdev",
                                  "Update INOUPUTNICE set UPU_STORNO = 'Y' where dokumenti_dok_id =",
                                  "delete from inouputnice where DOKUMENTI_DOK_ID = "};
const TStavkeVrste IzlFakture = {"IZLFAKTURE_STAVKE", "IZL_CIJENAUKUPNO",
                                 "Update IZLFAKTURE_STAVKE set IZL_STORNO = 'Y' where dokumenti_dok_id =",
                                 "delete from IZLFAKTURE_STAVKE where DOKUMENTI_DOK_ID = "};
// The null means that contract items carry no cancellation mark, so whoever runs Storno has to
// test it before appending a key.
const TStavkeVrste UgovorStavke = {"ugovorstavke", "ugo_cijena", nullptr,
                                   "delete from ugovorstavke where DOKUMENTI_DOK_ID = "};
// The refund's three tables, with its own statement texts.
const std::vector<TStavkeVrste> RefundacijaStavke = {
    {"uputnice", "upu_placazavod", "Update UPUTNICE set UPU_STORNO = 'Y' where dokumenti_dok_id = ",
     "delete from uputnice where DOKUMENTI_DOK_ID = "},
    {"recepti", "rec_cijena",
     "Update RECEPTI set REC_STORNO = 'Y' where dokumenti_dok_id = ", "delete from recepti where DOKUMENTI_DOK_ID = "},
    {"izdatapomagala", "ipom_placazavod", "Update IZDATAPOMAGALA set IPOM_STORNO = 'Y' where dokumenti_dok_id = ",
     "delete from izdatapomagala where DOKUMENTI_DOK_ID = "},
};

// The defaults of the domestic institution invoices (BB, BD).
std::vector<TUpis> zdravstvenaUstanova(const char *vrsta)
{
    // The names are those of the data set's fields, not always of the table's columns: BB and BD
    // use the aliased statement, hence Organizaciona_jedinica and DATUM_PROMJENE where ostala()
    // has orgjedinice_org_id and sysdatum.
    return {{"valute_val_id", 4},
            {"dok_kurs", 1},
            {"dok_iznos", 0},
            {"dok_likvidiran", 0},
            {"dok_storno", "N"},
            {"vrstedok_dokv_id", vrsta},
            {"DATUM_PROMJENE", I::Sada},
            {"DOK_KNJIZENJEDATUM", I::Danas},
            {"Organizaciona_jedinica", I::OrgJedinica}};
}

// The defaults of the foreign-currency invoices (BF, BH, BI): no currency, rate or KM amount.
std::vector<TUpis> devizna(const char *vrsta)
{
    // The amount that starts at 0 is dok_iznosdev, the one approval reads for these kinds.
    return {{"datum_promjene", I::Sada},
            {"dok_likvidiran", 0},
            {"dok_storno", "N"},
            {"DOK_KNJIZENJEDATUM", I::Danas},
            {"vrstedok_dokv_id", vrsta},
            {"dok_iznosdev", 0},
            {"Organizaciona_jedinica", I::OrgJedinica}};
}

// The defaults of the other incoming and the outgoing invoices (BG, CA).
std::vector<TUpis> ostala(const char *vrsta)
{
    // The user is a default here, as in GA; these are the kinds whose stamp is set when an edit
    // starts instead of at saving.
    return {{"orgjedinice_org_id", I::OrgJedinica},
            {"dok_likvidiran", 0},
            {"sysdatum", I::Sada},
            {"DOK_KNJIZENJEDATUM", I::Danas},
            {"dok_iznos", 0},
            {"korisnik", I::Korisnik},
            {"vrstedok_dokv_id", vrsta},
            {"dok_storno", "N"},
            {"valute_val_id", 4},
            {"dok_kurs", 1}};
}

// Rows are filled by position, so their values must follow the member order of TVrstaDokumenta.
// Three flags stand side by side (stamp at edit start, stamp with the day, show the amount), and
// swapping two of them still compiles.
std::vector<TVrstaDokumenta> napraviVrste()
{
    using O = TOblikZaglavlja;
    // BF, BH and BI differ only in code, data set and statement shape. The amount display is off
    // because OpisZaglavlja formats dok_iznos, which these kinds do not fill at creation.
    auto devizniDokument = [](const char *vrsta, const char *zaglavlje, O oblik) {
        return TVrstaDokumenta{vrsta, zaglavlje,      oblik, devizna(vrsta), false,        false,
                               false, "dok_iznosdev", false, StornoFakture,  {InoUputnice}};
    };
    // The last argument is true for BG alone and lets it be approved without items; CA passes
    // false and needs them.
    auto ostaliDokument = [](const char *vrsta, const char *zaglavlje, bool bezStavki) {
        return TVrstaDokumenta{vrsta, zaglavlje,   O::SviStupci, ostala(vrsta), true,        false,
                               true,  "dok_iznos", bezStavki,    StornoFakture, {IzlFakture}};
    };
    // Lookup goes by code, so the order of rows is free as long as each code occurs once. BA is
    // the only row with a Kljuc entry, which draws dok_id from SeqDokument at creation. DD uses
    // Danas in its sysdatum default and sets the day-only flag, so creation and stamping agree.
    return {
        {"BA",
         "QueryFaktApoteka",
         O::Aliasi,
         {{"valute_val_id", 4},
          {"dok_kurs", 1},
          {"dok_likvidiran", 0},
          {"dok_storno", "N"},
          {"vrstedok_dokv_id", "BA"},
          {"dok_id", I::Kljuc, "SeqDokument"},
          {"Datum_promjene", I::Sada},
          {"DOK_KNJIZENJEDATUM", I::Danas},
          {"dok_iznos", 0},
          {"Organizaciona_jedinica", I::OrgJedinica}},
         false,
         false,
         true,
         "dok_iznos",
         false,
         StornoFakture,
         {Recepti}},
        {"BB",
         "QueryFaktZdrU",
         O::Aliasi,
         zdravstvenaUstanova("BB"),
         false,
         false,
         true,
         "dok_iznos",
         false,
         StornoFakture,
         {Uputnice}},
        {"BC",
         "QueryFaktPomagalo",
         O::SviStupci,
         {{"valute_val_id", 4},
          {"dok_kurs", 1},
          {"dok_likvidiran", 0},
          {"dok_storno", "N"},
          {"sysdatum", I::Sada},
          {"DOK_KNJIZENJEDATUM", I::Danas},
          {"dok_iznos", 0},
          {"vrstedok_dokv_id", "BC"},
          {"orgjedinice_org_id", I::OrgJedinica}},
         false,
         false,
         true,
         "dok_iznos",
         false,
         StornoFakture,
         {Pomagala}},
        {"BD",
         "QueryFZdru",
         O::Aliasi,
         zdravstvenaUstanova("BD"),
         false,
         false,
         true,
         "dok_iznos",
         false,
         StornoFakture,
         {Uputnice}},
        devizniDokument("BF", "QueryFaktDev", O::Aliasi),
        ostaliDokument("BG", "QueryFaktOstalo", true),
        devizniDokument("BH", "QueryFaktDev_Detas", O::AliasiIAtributi),
        devizniDokument("BI", "QueryFaktDev_Djeca", O::AliasiIAtributi),
        ostaliDokument("CA", "QueryIzlFakt", false),
        {"DD",
         "QueryMedRef",
         O::SviStupci,
         {{"valute_val_id", 4},
          {"dok_kurs", 1},
          {"dok_likvidiran", 0},
          {"dok_storno", "N"},
          {"vrstedok_dokv_id", "DD"},
          {"sysdatum", I::Danas},
          {"DOK_KNJIZENJEDATUM", I::Danas},
          {"Orgjedinice_org_id", I::OrgJedinica}},
         false,
         true,
         true,
         "dok_iznos",
         false,
         StornoDokumenta,
         RefundacijaStavke},
        {"GA",
         "QueryUgovori",
         O::SviStupci,
         {{"valute_val_id", 4},
          {"dok_kurs", 1},
          {"dok_likvidiran", 0},
          {"dok_storno", "N"},
          {"sysdatum", I::Sada},
          {"DOK_KNJIZENJEDATUM", I::Danas},
          {"dok_iznos", 0},
          {"vrstedok_dokv_id", "GA"},
          {"orgjedinice_org_id", I::OrgJedinica},
          {"korisnik", I::Korisnik}},
         true,
         false,
         true,
         "dok_iznos",
         false,
         StornoDokumenta,
         {UgovorStavke}},
    };
}

// Returns the statement line by line, with the condition last. For "BC" the result is two lines:
// the select of all columns and "where vrstedok_dokv_id = 'BC'".
std::vector<String> upitZaglavlja(TOblikZaglavlja oblik, const char *vrsta)
{
    // The code is joined into the text as it stands, without escaping, so it has to be one of the
    // table's fixed codes.
    const String uvjet = String("where vrstedok_dokv_id = '") + vrsta + "'";
    // The star does not bring rowid along, so it is selected by name.
    if (oblik == TOblikZaglavlja::SviStupci)
        return {"select dokumenti.*, dokumenti.rowid from dokumenti", uvjet};
    // The aliases are a contract with other code: the defaults in NoviRed, PoljeZiga and the
    // header window's boxes use the same names, so renaming one here means renaming it there.
    return {"select dok_id, dok_broj Broj_dokumenta, dok_storno, dok_dokdatum Datum_dokumenta,",
            "dok_dospjecedatum Datum_dospijeca, dok_knjizenjedatum, vrstedok_dokv_id, dok_opis,",
            "valute_val_id, dok_kurs, orgjedinice_org_id Organizaciona_jedinica, komitenti_kom_id,",
            "dok_transracun, dok_iznosdev, dok_iznos, dok_likvidiran, sysdatum Datum_promjene, korisnik,",
            oblik == TOblikZaglavlja::AliasiIAtributi ? "atribut1, atribut2, atribut3, rowid" : "rowid",
            "from dokumenti",
            uvjet};
}

}  // namespace

// Derived from the defaults instead of a separate flag, so the answer cannot disagree with what a
// new row really receives.
bool TVrstaDokumenta::KljucPriStvaranju() const
{
    return std::any_of(NoviRed.begin(), NoviRed.end(), [](const TUpis &u) { return u.Izvor == TIzvor::Kljuc; });
}

// Combines the statement with the row's defaults and handlers; members not set here keep the
// defaults of TOpisUpita.
TOpisUpita TVrstaDokumenta::OpisZaglavlja() const
{
    TOpisUpita opis;
    opis.Ime = Zaglavlje;
    opis.Sql = upitZaglavlja(Oblik, Sifra);
    opis.NoviRed = NoviRed;
    // The stamp is two writes, time and user, and goes into just one of the two lists. DD gets
    // sysdatum with the day before saving; GA gets sysdatum with the full time after an edit
    // starts.
    const std::vector<TUpis> zig = {{PoljeZiga(), ZigDanom ? I::Danas : I::Sada}, {"korisnik", I::Korisnik}};
    (ZigosanjeNakonPocetkaIzmjene ? opis.NakonPocetkaIzmjene : opis.PrijeSnimanja) = zig;
    if (PrikazIznosa)
        opis.Iznosi = {"dok_iznos"};
    return opis;
}

const std::vector<TVrstaDokumenta> &VrsteDokumenata()
{
    // Built once, on the first call, and never changed afterwards, so references to its rows stay
    // valid while the program runs.
    static const std::vector<TVrstaDokumenta> vrste = napraviVrste();
    return vrste;
}

const TVrstaDokumenta &VrstaDokumenta(const String &sifra)
{
    for (const TVrstaDokumenta &vrsta : VrsteDokumenata())
        if (sifra == String(vrsta.Sifra))
            return vrsta;
    // An unknown or empty code ends here, so callers get a valid row or an exception and need no
    // test of the result.
    throw Exception("Nepoznata vrsta dokumenta: " + sifra);
}
