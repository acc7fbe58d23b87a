/*
 * Creates the medical-record queries from one table and offers functions that turn codes into
 * names and prices. Each table row ties a TDMMedEvid member to its SQL, its parameters and whether
 * it joins the transaction manager; the constructor walks the table once. The Vrati functions pass
 * their values by position, so their order must agree with the parameters in the row. The queries
 * are shared through the global DMMedEvid, which must be set before a lookup is called.
 */
#include "medevid/DMMedEvidencije.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

// The constructor does not set this; whoever creates the module has to, because the lookups use it
// without a test for null.
TDMMedEvid *DMMedEvid = nullptr;

namespace {

using D = TDMMedEvid;

// Bound in conditions of the form status = '1' or 1 = :modrada. With 1 the second half is true for
// every row, so status no longer matters; with 0 only rows of status '1' remain.
constexpr TParametarUpita ModRada{"modrada", ftInteger};
// Used inside decode in the select list, ahead of the code in the where clause, so rows list it
// first and callers pass UcitajJezik() first.
constexpr TParametarUpita Jezik{"parJezik", ftInteger};

// The lists own nothing: the arrays behind them live as long as Upiti because its rows are
// initialised in place. A row built inside a function and copied out would point at arrays that
// are gone.
struct TUpitEvidencije {
    // A pointer to member, so the table can name the field before a module exists; the constructor
    // applies it to this.
    TOCIQuery *TDMMedEvid::*Clan;
    const char *Ime;
    // Neighbouring pieces such as "from lijekovi" and the where line carry no blank at the seam,
    // so they must stay separate elements and not be run together into one literal.
    std::initializer_list<const char *> Sql;
    std::initializer_list<TParametarUpita> Parametri;
    bool UTransakciji = false;
};

// Shared by the two medicine queries so that both find the same row. The bracket opened in the
// third piece is closed in the fourth; used apart, the statement would break, and without the
// bracket the "or" would override the match on both codes.
const char *const Lijek[] = {"where lij_atcid = :lijek", "and lij_id = :id", "and ((lij_status = '1')",
                             "or (1 = :modrada))"};

// Produces the member pointer and the component name from one word, so the two cannot differ. It
// is variadic because the commas inside the braced lists would otherwise split them into separate
// macro arguments.
#define UPIT(clan, ...)                                                                                                \
    {                                                                                                                  \
        &D::clan, #clan, __VA_ARGS__                                                                                   \
    }
// Parameters are listed in the order they first appear in the SQL, and a repeated one only once,
// as :parUpu in QueryUpotrijPot. QueryPregled joins persons for OPP_VRSTAKOM 1 and payers for 0;
// the (+) keeps a certificate whose party is not found, with an empty name. QueryUpdate has no
// text, but still needs its row to be created and given the transaction manager.
const TUpitEvidencije Upiti[] = {
    UPIT(QueryOsig,
         {"select osig_prezime ||'  '|| osig_ime osiguranik from osiguranici", "where osig_id = :osiguranik"},
         {{"osiguranik"}}),
    UPIT(QueryBolesti,
         {"select decode(:parJezik, 1, bol_naziv_h, bol_naziv_b) bolest from bolesti", "where bol_id =:bolesti",
          "and ((bol_status = '1')", "or (1 = :modrada))"},
         {Jezik, {"bolesti"}, ModRada}),
    UPIT(QueryLijekovi1, {"select lij_nazivz from lijekovi", Lijek[0], Lijek[1], Lijek[2], Lijek[3]},
         {{"lijek"}, {"id"}, ModRada}),
    UPIT(QueryLijekovi,
         {"select lij_nazivz, LIJ_MAXKOL, lij_placazavod, lij_cijena, LIJ_MARZA, LIJ_POREZ, LIJ_PARTICIPACIJA",
          "from lijekovi", Lijek[0], Lijek[1], Lijek[2], Lijek[3]},
         {{"lijek"}, {"id"}, ModRada}, true),
    UPIT(QueryUsluge,
         {"select ZDRUSL_NAZIVB from zdrusluge", "where zdrusl_id = :usluga", "and ((zdrusl_status = '1')",
          "or (1 = :modrada))"},
         {{"usluga"}, ModRada}),
    UPIT(QueryLijecnik,
         {"select lijec_imeprezime from lijecnici", "where lijec_id = :lijecnik_id", "and ((lijec_status = '1')",
          "or (1 = :modrada))"},
         {{"lijecnik_id"}, ModRada}),
    UPIT(QueryUsluge1,
         {"select decode(:parJezik, 1, Z.ZDRUSL_NAZIVH, Z.ZDRUSL_NAZIVB) usluga, Z.BODOVI_BOD_ID,",
          "Z.ZDRUSL_BRBODOVA * B.BOD_VRI BOD", "from ZDRUSLUGE Z, BODOVI B", "where zdrusl_id = :usluga AND",
          "Z.BODOVI_BOD_ID = B.BOD_ID AND", "((zdrusl_status = '1')", "or (1 = :modrada))"},
         {Jezik, {"usluga"}, ModRada}),
    UPIT(QueryPomagala,
         {"select decode(:parJezik, 1, pom_naziv_h, pom_naziv_b) pomagalo", "from ortpomagala",
          "where pom_id = :parPomagalo"},
         {Jezik, {"parPomagalo"}}),
    UPIT(QueryVrstaNaknade,
         {"select decode(:parJezik, 1, TROV_OPIS_H, TROV_OPIS_B) opis_troska", "from vrstetroskova",
          "where TROV_ID = :parTrov"},
         {Jezik, {"parTrov"}}),
    UPIT(QueryLijtim,
         {"select decode(:parJezik, 1, s.spe_naziv_h, s.spe_naziv_b) opis", "from specijalnosti s, lijtim l",
          "where s.spe_id = l.specijalnosti_spe_id and", "LTIM_ID = :parTim"},
         {Jezik, {"parTim"}}, true),
    UPIT(QueryDrzave, {"select drz_naziv from drzave", "where drz_id = :drzava"}, {{"drzava"}}, true),
    UPIT(QueryVrstaPot,
         {"select potv_id, decode (:parJezik, 1,potv_naziv_h, potv_naziv_b) potvrda", "from vrstepot",
          "where potv_id like 'A%'"},
         {Jezik}, true),
    UPIT(QueryVrsteOpstPot,
         {"select potv_id, decode (:parJezik, 1,potv_naziv_h, potv_naziv_b) potvrda", "from vrstepot",
          "where potv_id like 'C%'"},
         {Jezik}),
    UPIT(QueryVrsteNovcanihPomoci,
         {"select potv_id, decode (:parJezik, 1,potv_naziv_h, potv_naziv_b) potvrda", "from vrstepot",
          "where potv_id like 'N%'"},
         {Jezik}),
    UPIT(QueryPregled,
         {"select p.OPP_POTBROJ, p.OPP_IZDAVDATUM, p.VRSTEPOT_POTV_ID, p.OPP_KOMITENT, p.OPP_OPIS, p.OPP_VRSTAKOM,",
          "       p.OPP_POCDATUM, p.OPP_KRAJDATUM, o.osig_ime || ' ' || o.osig_prezime komitent",
          "from opstepotvrde p, osiguranici o",
          "where p.OPP_KOMITENT = o.osig_id (+) and p.OPP_VRSTAKOM = 1 and p.OPP_STATUS = 1", "UNION",
          "select p.OPP_POTBROJ, p.OPP_IZDAVDATUM, p.VRSTEPOT_POTV_ID, p.OPP_KOMITENT, p.OPP_OPIS, p.OPP_VRSTAKOM,",
          "       p.OPP_POCDATUM, p.OPP_KRAJDATUM, o.OBV_NAZIV komitent", "from opstepotvrde p, obveznici o",
          "where p.OPP_KOMITENT = o.obv_id (+) and p.OPP_VRSTAKOM = 0 and p.OPP_STATUS = 1"},
         {}),
    UPIT(QueryUpotrijPot,
         {"select UPU_POTBROJ", "from uputnice", "where UPU_POTBROJ = :parUpu", "Union", "select IPOM_POTBROJ",
          "from IZDATAPOMAGALA", "where IPOM_POTBROJ = :parUpu", "Union", "select UPU_POTBROJ", "from INOUPUTNICE",
          "where UPU_POTBROJ = :parUpu"},
         {{"parUpu"}}),
    UPIT(QueryUpdate, {}, {}, true),
};
#undef UPIT

}  // namespace

// A query member added to the class needs a row in Upiti; without one its pointer keeps an
// undefined value. DataModule1 must already exist, since rows marked UTransakciji take their
// manager from it.
TDMMedEvid::TDMMedEvid(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMMedEvid");
    for (const TUpitEvidencije &u : Upiti) {
        // Creates the query and stores it in the member the row points to, keeping a local copy
        // for the next step.
        TOCIQuery *upit = this->*u.Clan = NoviUpit(this, u.Ime, u.Sql, u.Parametri);
        if (u.UTransakciji)
            upit->SetTransactionManager(DataModule1->TMZozizoviv);
    }
}

// The mode is accepted for the same call shape as the other lookups but left unnamed: QueryOsig
// has a single parameter and no status condition.
void VratiImeOsiguranika(const String &jmbg, int, String &ime)
{
    ProcitajNazive(DMMedEvid->QueryOsig, {jmbg}, {{"osiguranik", &ime}});
}

// The three values follow the row's order: language, code, mode. The column read is the alias
// bolest, since decode has already chosen between the two names.
void VratiNazivBolesti(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMMedEvid->QueryBolesti, {UcitajJezik(), sifra, mod}, {{"bolest", &naziv}});
}

// Both codes must match the same row; the ATC code alone does not identify it.
void VratiNazivLijeka(const String &atc, const String &id, int mod, String &naziv)
{
    ProcitajNazive(DMMedEvid->QueryLijekovi1, {atc, id, mod}, {{"lij_nazivz", &naziv}});
}

// Opens the query itself because it needs numbers as well as text. Columns are read by name, so
// the order of the select list and of the output arguments may differ, and every output is
// assigned whether or not a row was found.
void VratiPodatkeLijeka(const String &atc, const String &id, int mod, String &naziv, double &cijena,
                        double &participacija, double &marza, double &porez, double &placaZavod, int &maxKolicina)
{
    TOCIQuery *upit = DMMedEvid->QueryLijekovi;
    const bool nadjen = OtvoriZa(upit, {atc, id, mod});
    // The test comes before the field access, so a medicine that is not found gives 0.0 without
    // reading from an empty result.
    auto broj = [&](const char *kolona) { return nadjen ? upit->FieldByName(kolona)->AsFloat() : 0.0; };
    naziv = nadjen ? upit->FieldByName("lij_nazivz")->AsString() : String();
    cijena = broj("lij_cijena");
    participacija = broj("LIJ_PARTICIPACIJA");
    marza = broj("LIJ_MARZA");
    porez = broj("lij_porez");
    placaZavod = broj("LIJ_PLACAZAVOD");
    maxKolicina = nadjen ? upit->FieldByName("LIJ_MAXKOL")->AsInteger() : 0;
    // Closed only after the last field is read; the query object is shared by all callers, so
    // nothing may be read from it later.
    upit->Close();
}

void VratiNazivUsluge(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMMedEvid->QueryUsluge, {sifra, mod}, {{"ZDRUSL_NAZIVB", &naziv}});
}

void VratiImeLijecnika(const String &sifra, int mod, String &ime)
{
    ProcitajNazive(DMMedEvid->QueryLijecnik, {sifra, mod}, {{"lijec_imeprezime", &ime}});
}

// The multiplication happens in the SQL, so the column BOD is already the product and not the
// number of points: 12 points at 2.5 each come back as 30.
void VratiUsluguIVrijednost(const String &sifra, int mod, String &naziv, double &vrijednost)
{
    TOCIQuery *upit = DMMedEvid->QueryUsluge1;
    const bool nadjen = OtvoriZa(upit, {UcitajJezik(), sifra, mod});
    naziv = nadjen ? upit->FieldByName("usluga")->AsString() : String();
    vrijednost = nadjen ? upit->FieldByName("BOD")->AsFloat() : 0.0;
    upit->Close();
}
