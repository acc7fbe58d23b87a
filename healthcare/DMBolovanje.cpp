/*
 * Builds the sick-leave queries from one table of rows and applies the rules for creating, saving
 * and opening their records. The constructor walks the table, makes each query and stores it in
 * the field its row points to; a row that names a table also gets an update object and the shared
 * transaction manager. The event handlers are attached after that loop, since the fields hold no
 * query before it. DataModule1 must already exist, because the constructor takes its transaction
 * manager.
 */
#include "healthcare/DMBolovanje.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "shell/DBFje.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

// The constructor does not set this pointer, so it stays null until the code that creates the
// module assigns it.
TDMBolovanja *DMBolovanja = nullptr;

namespace {

using D = TDMBolovanja;

// Used in decode(:parJezik, 1, x_h, x_b): 1 picks the _h column, and any other value, null
// included, falls through to the _b column.
constexpr TParametarUpita Jezik{"parJezik", ftInteger};
// Shared by rows that write the name as :parOSIG, :parosig or :parOsig, so the binding must ignore
// case.
constexpr TParametarUpita Osiguranik{"parOsig"};

// One row per query. The initializer lists only refer to their elements, which live as long as
// Upiti because the rows are brace-initialised inside that static array; a row built elsewhere and
// copied in would be left pointing at dead storage.
struct TUpitBolovanja {
    // A pointer to member, so the static table can name a field before any module exists; the
    // constructor applies it to its own object.
    TOCIQuery *TDMBolovanja::*Clan;
    const char *Ime;
    // Pieces of one statement. Many end without a blank, so they count on NoviUpit to separate
    // them when it joins them.
    std::initializer_list<const char *> Sql;
    std::initializer_list<TParametarUpita> Parametri;
    // A written query: the table it posts into and its update object's name.
    const char *Tabela = nullptr;
    // Give it whenever Tabela is given: the constructor tests Tabela alone and then uses both.
    const char *Azuriranje = nullptr;
};

// Takes the field's name once and uses it both as the member pointer and as the component name, so
// the two cannot drift apart. It is variadic because the preprocessor splits the braced lists at
// their commas, and __VA_ARGS__ puts them together again.
#define UPIT(clan, ...)                                                                                                \
    {                                                                                                                  \
        &D::clan, #clan, __VA_ARGS__                                                                                   \
    }
// The rows that name a table also select rowid, which identifies the row to be written back. In
// QueryDat adding 1 to an Oracle date moves it by one day, so a last day of the 14th gives the
// 15th; with no notes max is null, and the query still returns one row, with an empty datum.
const TUpitBolovanja Upiti[] = {
    UPIT(QueryBolovanja, {"select BOLOVANJA.*, BOLOVANJA.rowid", "from BOLOVANJA"}, {}, "BOLOVANJA",
         "UpdateBolovanjaSQL"),
    UPIT(QueryBolStav,
         {"select BOLOVANJA_STAVKE.*, BOLOVANJA_STAVKE.rowid", "from BOLOVANJA_STAVKE",
          "where OSIGURANICI_OSIG_ID = :parOSIG AND ", "BOLOVANJA_BOLOV_PRVIDAN = :PARBOLOV"},
         {Osiguranik, {"PARBOLOV", ftDateTime}}, "BOLOVANJA_STAVKE", "UpdateBolStavSQL"),
    UPIT(QueryDozOrgJed, {"select orgjed_naziv ", "from orgjedinice", "where orgjed_id = :parOrgJed"}, {{"parOrgJed"}}),
    UPIT(QueryDozObv,
         {"select obv.obv_naziv obveznik,", "obv.djelatnosti_dje_id || '   '|| dje.dje_naziv_b djelatnost",
          "from obveznici obv, djelatnosti dje", "where obv.obv_id = :parOBV and",
          "obv.djelatnosti_dje_id = dje.dje_id"},
         {{"parOBV"}}),
    UPIT(QueryOsigD,
         {"select osig.osig_ime || '  ' || osig.osig_prezime osiguranik, ", "osig.osig_datrodjenja, ",
          "osig.osig_ulicaibr", "from osiguranici osig, trajanje_osiguranja traosig",
          "where osig.osig_id = :parosiguranik and", "osig.osig_id = traosig.osiguranici_osig_lice and ",
          "traosig.obveznici_obv_id = :parObv"},
         {{"parosiguranik"}, {"parObv"}}),
    UPIT(QueryStavLijec,
         {"select lij.lijec_imeprezime, ", "lij.zdrustanove_zdru_id, ",
          "lij.zdrustanove_zdru_id ||'  '|| zdru.zdru_naziv ustanova", "from lijecnici lij, zdrustanove zdru",
          "where lijec_id = :parLijecnik and", "lij.zdrustanove_zdru_id = zdru.zdru_id"},
         {{"parLijecnik"}}),
    UPIT(
        QueryStavBol,
        {"select decode(:parJezik, 1, bol_naziv_h, bol_naziv_b) bolest ", "from bolesti ", "where bol_id = :parBolest"},
        {Jezik, {"parBolest"}}),
    UPIT(
        queryUzrok,
        {"select decode(:parJezik, 1, uzr_opis_h, uzr_opis_b) uzrok", "from uzroknesposob", "where uzr_id = :parUzrok"},
        {Jezik, {"parUzrok"}}),
    UPIT(QueryDat,
         {"select max(BOLST_ZADNJIDAN)  + 1 datum", "from BOLOVANJA_STAVKE",
          "where (OSIGURANICI_OSIG_ID = :parosig and", "BOLOVANJA_BOLOV_PRVIDAN = :parprvi)"},
         {Osiguranik, {"parprvi", ftDateTime}}),
    UPIT(QueryProvjera,
         {"select * ", "from bolovanja ", "where OSIGURANICI_OSIG_ID = :parOsig and ", "BOLOV_PRVIDAN = :parDatum"},
         {Osiguranik, {"parDatum", ftDateTime}}),
    UPIT(QueryRefundacija, {"select refundacijebol.*, refundacijebol.rowid from refundacijebol"}, {}, "REFUNDACIJEBOL",
         "UpdateRefundacijaSQL"),
    UPIT(QueryDoznaka,
         {"select bolst_datumdoznake, uzroknesposob_uzr_id, BOLST_PRVIDAN, BOLST_ZADNJIDAN", "from bolovanja_stavke ",
          "where ", "osiguranici_osig_id = :parOsig and", "bolovanja_bolov_prvidan = :parBolov and",
          "bolst_prvidan = :parPrviDan"},
         {Osiguranik, {"parBolov", ftDateTime}, {"parPrviDan", ftDateTime}}),
    UPIT(QueryOsig, {"select osig_prezime || '  '|| osig_ime osiguranik", "from osiguranici where osig_id = :parOsig"},
         {Osiguranik}),
    UPIT(QueryObveznik, {"select obv_naziv ", "from obveznici ", "where obv_id = :parObv"}, {{"parObv"}}),
    UPIT(QueryObvRef,
         {"select OBVEZNICI_OBV_ID ", "from bolovanja", "where BOLOV_PRVIDAN = :parBolov and",
          "OSIGURANICI_OSIG_ID = :parOsig"},
         {{"parBolov", ftDateTime}, Osiguranik}),
    // The pay and hours a new refund proposes: those of the sick leave's latest refunded note.
    UPIT(QueryOsnovSata,
         {"select ATRIBUT1, ", "REF_IZNOSISPLATE", "from REFUNDACIJEBOL", "where OSIGURANICI_OSIG_ID = :parOsig and",
          "BOLOVANJA_BOLOV_PRVIDAN = :parBolov", "order by BOLST_PRVIDAN desc"},
         {Osiguranik, {"parBolov", ftDateTime}}),
    UPIT(QueryPostotak,
         {"select uzr_postotak, decode(:parJezik, 1, uzr_opis_h, uzr_opis_b) uzrok", "from uzroknesposob",
          "where uzr_id = :paruzrok"},
         {Jezik, {"paruzrok"}}),
};
#undef UPIT

}  // namespace

TDMBolovanja::TDMBolovanja(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMBolovanja");
    for (const TUpitBolovanja &u : Upiti) {
        // The new query is stored through the member pointer and kept in a local as well, for the
        // extra set-up of written queries below.
        TOCIQuery *upit = this->*u.Clan = NoviUpit(this, u.Ime, u.Sql, u.Parametri);
        if (u.Tabela) {
            upit->SetUpdateObject(NoviUpdateSQL(this, u.Azuriranje, u.Tabela));
            upit->SetTransactionManager(DataModule1->TMZozizoviv);
        }
    }
    // This lookup names no table, so the loop gave it no manager. On the one the refunds are
    // posted through, it also sees refunds that are not committed yet, and the proposal can start
    // from the latest of them.
    QueryOsnovSata->SetTransactionManager(DataModule1->TMZozizoviv);
    QueryBolovanja->BeforePost = [this](TDataSet *d) { QueryBolovanjaBeforePost(d); };
    QueryBolovanja->OnNewRecord = [this](TDataSet *d) { QueryBolovanjaNewRecord(d); };
    QueryBolStav->BeforePost = [this](TDataSet *d) { QueryBolStavBeforePost(d); };
    QueryBolStav->AfterPost = [this](TDataSet *d) { QueryBolStavAfterPost(d); };
    QueryBolStav->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
        QueryBolStavPostError(d, e, a);
    };
    QueryRefundacija->AfterOpen = [this](TDataSet *d) { QueryRefundacijaAfterOpen(d); };
}

void TDMBolovanja::QueryBolovanjaBeforePost(TDataSet *DataSet)
{
    // Stamped on every post, new record or change alike, so both columns tell of the last save and
    // not of the first entry.
    DataSet->FieldByName("sysdatum")->SetAsDateTime(Now());
    DataSet->FieldByName("korisnik")->SetAsString(KorisnickoIme);
}

void TDMBolovanja::QueryBolovanjaNewRecord(TDataSet *DataSet)
{
    // Filled in when the row is started, not when it is posted, so the value is there while the
    // clerk is still typing and can be changed before the save.
    DataSet->FieldByName("BOLOV_ZAKLJUCENO")->SetAsString("0");
}

void TDMBolovanja::QueryBolStavBeforePost(TDataSet *DataSet)
{
    DataSet->FieldByName("korisnik")->SetAsString(KorisnickoIme);
    // Date() carries the day without the time, unlike the Now() stamped on the sick leave itself.
    DataSet->FieldByName("sysdatum")->SetAsDateTime(Date());
    // Comes after the two stamps so that the logged record already carries them. AfterPost logs it
    // again; a failed post therefore has the first entry without the second.
    ZapisiSlogULog(DataSet);
}

void TDMBolovanja::QueryBolStavAfterPost(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

void TDMBolovanja::QueryBolStavPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    // The action parameter is left untouched, so logging does not change how the dataset goes on
    // to handle the error.
    ZapisiGreskuULog("DMPBolovanje", "QueryBolStavPostError", E.Message, "DataSet = " + DataSet->Name());
}

void TDMBolovanja::QueryRefundacijaAfterOpen(TDataSet *DataSet)
{
    PrikaziIznose(DataSet, {"REF_OSNOVICA", "REF_IZNOSNAKNADE", "REF_IZNOSISPLATE"});
    // ATRIBUT1 accepts digits and the decimal comma only: 7,5 can be typed, while 7.5 and -8
    // cannot.
    DataSet->FieldByName("ATRIBUT1")->SetValidChars(TFieldChars("0123456789,"));
}
