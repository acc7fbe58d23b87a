/*
 * Changes or deletes a key value throughout the database. The foreign keys in Oracle's dictionary
 * tell which columns refer to the table, and lists given by the caller add columns that no
 * constraint covers. Each operation hands its steps to uTransakciji, which runs them with deferred
 * checks and commits or rolls back as one; the journal entry and the enabling of constraints
 * follow only after the commit. The queries are members shared by all methods, so each use closes
 * its query and sets the text or parameters anew. Dictionary helpers log a failure and return
 * false, while the steps let it rise to the rollback.
 */
#include "shell/DMPromjeneID.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "shell/EntryPoints.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <utility>
#include <vector>

TDMPromjID *DMPromjID = nullptr;

namespace {

constexpr const char *Jedinica = "DMPromjeneID";
// Written only when the key row itself is changed; the other two cases of PromijeniKljuc pass an
// empty line and log nothing.
constexpr const char *LogPromjena = "c:\\log\\PROMJENE_SIFRI.log";
constexpr const char *LogBrisanja = "c:\\log\\BRISANJE_SLOGOVA.log";

// A table, column or constraint name as it goes into a statement: upper case, and nothing but
// the characters of a name, since it is written into the text rather than bound.
String ime(const String &naziv)
{
    // "korisnici" becomes KORISNICI, while "šifre" raises, because Š is outside A to Z. An empty
    // name passes through, so the steps test for it before they build a statement.
    const String upper = AnsiUpperCase(naziv);
    for (char16_t c : upper.utf16())
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$' || c == u'#'))
            throw Exception("\"" + naziv + "\" nije ime tabele ili kolone.");
    return upper;
}

void tekstParam(TOCIQuery *query, const char *name, const String &value)
{
    // Every value is bound as text whatever the type of the column; for a numeric key Oracle does
    // the conversion.
    TOciParam *param = query->ParamByName(name);
    param->SetDataType(ftString);
    param->SetParamType(ptInput);
    param->SetODataSize(255);
    param->SetAsString(value);
}

void postaviSQL(TOCIQuery *query, std::initializer_list<String> sql)
{
    // The text is replaced as one change between BeginUpdate and EndUpdate. Parameters are set
    // only after this call, since they belong to the new text.
    query->Close();
    query->SQL().BeginUpdate();
    query->SQL().Clear();
    for (const String &line : sql)
        query->SQL().Add(line);
    query->SQL().EndUpdate();
}

// The (table, column) pairs of the foreign keys referring to the table, with their status.
struct TReferenca {
    String Tabela, Kolona, Ogranicenje, Status;
};

// Reads the whole list and closes the query before returning, so the caller can run updates,
// deletes or ALTER TABLE while going through it. A foreign key over two columns gives two entries,
// one for each column.
std::vector<TReferenca> reference(TOCIQuery *query, const String &tabela)
{
    std::vector<TReferenca> refs;
    query->Close();
    tekstParam(query, "IMETABELE", tabela);
    query->Open();
    for (; !query->Eof(); query->Next())
        refs.push_back({query->FieldByName("RefTab")->AsString(), query->FieldByName("RefCol")->AsString(),
                        query->FieldByName("RefCon")->AsString(), query->FieldByName("Status")->AsString()});
    query->Close();
    return refs;
}

}  // namespace

TDMPromjID::TDMPromjID(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMPromjID");
    TMPromjID = new TOCITransactionManager(this);
    TMPromjID->SetName("TMPromjID");
    TMPromjID->SetDatabaseName(BazaZozizoviv);
    // A transaction begins where an operation begins, never because a query took the connection.
    TMPromjID->ConnectAction = tcNone;

    // CON is the primary or unique key of the given table, CON1 a foreign key that refers to it,
    // and COL the columns of that foreign key. Only foreign keys with the same owner as the table
    // are found.
    ReferenceQuery =
        NoviUpit(this, "ReferenceQuery",
                 {"SELECT CON.OWNER Own, CON.TABLE_NAME Tab, CON.CONSTRAINT_NAME Con,",
                  "       CON1.TABLE_NAME RefTab, CON1.CONSTRAINT_NAME RefCon, CON1.STATUS Status,",
                  "       COL.COLUMN_NAME RefCol",
                  "FROM   SYS.ALL_CONSTRAINTS CON, SYS.ALL_CONSTRAINTS CON1, SYS.ALL_CONS_COLUMNS COL",
                  "WHERE ( CON.TABLE_NAME = UPPER(:IMETABELE)", "AND    CON.CONSTRAINT_TYPE IN ('P', 'U')",
                  "AND    CON1.OWNER = CON.OWNER", "AND    CON1.R_CONSTRAINT_NAME = CON.CONSTRAINT_NAME",
                  "AND    CON1.CONSTRAINT_TYPE = 'R'", "AND    COL.OWNER = CON1.OWNER",
                  "AND    COL.TABLE_NAME = CON1.TABLE_NAME", "AND    COL.CONSTRAINT_NAME = CON1.CONSTRAINT_NAME)"},
                 {"IMETABELE"});
    // The primary key before a unique one.
    PrimaryKeyQuery =
        NoviUpit(this, "PrimaryKeyQuery",
                 {"SELECT CON.OWNER Own, CON.TABLE_NAME Tab, CON.CONSTRAINT_NAME Con, COL.COLUMN_NAME Col",
                  "FROM   SYS.ALL_CONS_COLUMNS COL, SYS.ALL_CONSTRAINTS CON",
                  "WHERE  CON.TABLE_NAME = UPPER(:IMETABELE)", "AND    CON.CONSTRAINT_TYPE IN ('P', 'U')",
                  "AND    COL.OWNER = CON.OWNER", "AND    COL.TABLE_NAME = CON.TABLE_NAME",
                  "AND    COL.CONSTRAINT_NAME = CON.CONSTRAINT_NAME", "ORDER BY CON.CONSTRAINT_TYPE, COL.POSITION"},
                 {"IMETABELE"});
    OpisKoloneQuery =
        NoviUpit(this, "OpisKoloneQuery",
                 {"SELECT COL.OWNER Own, COL.TABLE_NAME Tab, COL.COLUMN_NAME Col, COL.DATA_TYPE Type,",
                  "       COL.DATA_LENGTH Length", "FROM   SYS.ALL_TAB_COLUMNS COL", "WHERE  COL.OWNER = UPPER(:OWNER)",
                  "AND    COL.TABLE_NAME = UPPER(:TABLE_NAME)", "AND    COL.COLUMN_NAME = UPPER(:COLUMN_NAME)"},
                 {"OWNER", "TABLE_NAME", "COLUMN_NAME"});
    // A column of a table (not of a view) of the database.
    KolonaTabeleQuery =
        NoviUpit(this, "KolonaTabeleQuery",
                 {"SELECT COL.COLUMN_NAME Col", "FROM   SYS.ALL_TAB_COLUMNS COL, SYS.ALL_TABLES TAB",
                  "WHERE  COL.TABLE_NAME = UPPER(:IMETABELE)", "AND    COL.COLUMN_NAME = UPPER(:IMEKOLONE)",
                  "AND    TAB.OWNER = COL.OWNER", "AND    TAB.TABLE_NAME = COL.TABLE_NAME"},
                 {"IMETABELE", "IMEKOLONE"});
    // The statements below are rebuilt for every use from their templates.
    SlogPostojiQuery = NoviUpit(this, "SlogPostojiQuery");
    EnableFKQuery = NoviUpit(this, "EnableFKQuery");
    UpdateFKQuery = NoviUpit(this, "UpdateFKQuery");
    ObrisiPodatkeQuery = NoviUpit(this, "ObrisiPodatkeQuery");
    OdgodaProvjeraQuery = NoviUpit(this, "OdgodaProvjeraQuery");

    // With one manager for all nine, dictionary reads, updates and the SET CONSTRAINTS statements
    // run in the same transaction.
    for (TOCIQuery *q : {ReferenceQuery, PrimaryKeyQuery, OpisKoloneQuery, KolonaTabeleQuery, SlogPostojiQuery,
                         EnableFKQuery, UpdateFKQuery, ObrisiPodatkeQuery, OdgodaProvjeraQuery})
        q->SetTransactionManager(TMPromjID);
}

// ---- the dictionary ---------------------------------------------------------------------------

bool TDMPromjID::KljucTabele(const String &Tabela, String &Kolona, int &Duzina)
{
    // Only the first row is used: the first column of the primary key, or of a unique key when
    // there is no primary one. Kolona may already be changed when a later step fails, so both
    // results count only when true is returned.
    try {
        PrimaryKeyQuery->Close();
        tekstParam(PrimaryKeyQuery, "IMETABELE", Tabela);
        PrimaryKeyQuery->Open();
        if (PrimaryKeyQuery->IsEmpty()) {
            PrimaryKeyQuery->Close();
            return false;
        }
        const String vlasnik = PrimaryKeyQuery->FieldByName("Own")->AsString();
        Kolona = PrimaryKeyQuery->FieldByName("Col")->AsString();
        PrimaryKeyQuery->Close();

        OpisKoloneQuery->Close();
        tekstParam(OpisKoloneQuery, "OWNER", vlasnik);
        tekstParam(OpisKoloneQuery, "TABLE_NAME", Tabela);
        tekstParam(OpisKoloneQuery, "COLUMN_NAME", Kolona);
        OpisKoloneQuery->Open();
        // DATA_LENGTH is a size in bytes; for a NUMBER column it is 22, not the number of digits.
        Duzina = OpisKoloneQuery->FieldByName("Length")->AsInteger();
        OpisKoloneQuery->Close();
        return true;
    } catch (const Exception &e) {
        PrimaryKeyQuery->Close();
        OpisKoloneQuery->Close();
        ZapisiGreskuULog(Jedinica, "KljucTabele", e.Message, Tabela);
        return false;
    }
}

bool TDMPromjID::SlogPostoji(const String &Tabela, const String &Kolona, const String &Vrijednost)
{
    if (Vrijednost.IsEmpty())
        return false;
    // The names are checked and written into the text, the value is bound. False also comes back
    // when the query fails, so only the error log tells a failure from a missing row.
    try {
        const String kolona = ime(Kolona);
        postaviSQL(SlogPostojiQuery, {"select " + kolona, "from " + ime(Tabela), "where " + kolona + " = :VRIJEDNOST"});
        tekstParam(SlogPostojiQuery, "VRIJEDNOST", Vrijednost);
        SlogPostojiQuery->Open();
        const bool postoji = !SlogPostojiQuery->IsEmpty();
        SlogPostojiQuery->Close();
        return postoji;
    } catch (const Exception &e) {
        SlogPostojiQuery->Close();
        ZapisiGreskuULog(Jedinica, "SlogPostoji", e.Message, Tabela + "." + Kolona + " = " + Vrijednost);
        return false;
    }
}

std::vector<TKolonaKljuca> TDMPromjID::koloneTabela(const std::vector<TKolonaKljuca> &kolone)
{
    // Keeps the pairs whose table and column exist, in the order given. Without this filter, a
    // listed table absent from this database would make its statement fail and roll back the whole
    // operation.
    std::vector<TKolonaKljuca> postojece;
    for (const TKolonaKljuca &k : kolone) {
        KolonaTabeleQuery->Close();
        tekstParam(KolonaTabeleQuery, "IMETABELE", k.Tabela);
        tekstParam(KolonaTabeleQuery, "IMEKOLONE", k.Kolona);
        KolonaTabeleQuery->Open();
        if (!KolonaTabeleQuery->IsEmpty())
            postojece.push_back(k);
        KolonaTabeleQuery->Close();
    }
    return postojece;
}

// ---- the steps --------------------------------------------------------------------------------

void TDMPromjID::izvrsi(TOCIQuery *query, std::initializer_list<String> sql, const String &stara, const String &nova)
{
    postaviSQL(query, sql);
    // A delete passes an empty new value, as its text has no NOVAVRIJEDNOST to bind.
    if (!nova.IsEmpty())
        tekstParam(query, "NOVAVRIJEDNOST", nova);
    tekstParam(query, "STARAVRIJEDNOST", stara);
    query->ExecSQL();
}

void TDMPromjID::PromijeniVrijednost(const String &Tabela, const String &Kolona, const String &Stara,
                                     const String &Nova)
{
    // An empty new value must not get past here: izvrsi would leave NOVAVRIJEDNOST unbound.
    if (Tabela.IsEmpty() || Kolona.IsEmpty() || Stara.IsEmpty() || Nova.IsEmpty())
        return;
    const String kolona = ime(Kolona);
    // For table "osobe", column "id", old 12 and new 15 the statement sets ID to 15 in OSOBE where
    // ID is 12. When no row holds 12, nothing changes and no error is raised.
    izvrsi(UpdateFKQuery,
           {"update " + ime(Tabela), "set " + kolona + " = :NOVAVRIJEDNOST", "where " + kolona + " = :STARAVRIJEDNOST"},
           Stara, Nova);
}

void TDMPromjID::PromijeniReference(const String &Tabela, const String &Stara, const String &Nova)
{
    // Follows direct references only; tables that refer to the referring tables are not visited.
    for (const TReferenca &r : reference(ReferenceQuery, Tabela))
        PromijeniVrijednost(r.Tabela, r.Kolona, Stara, Nova);
}

void TDMPromjID::ObrisiSlogove(const String &Tabela, const String &Kolona, const String &Vrijednost)
{
    if (Tabela.IsEmpty() || Kolona.IsEmpty() || Vrijednost.IsEmpty())
        return;
    izvrsi(ObrisiPodatkeQuery, {"DELETE FROM " + ime(Tabela), "where " + ime(Kolona) + " = :STARAVRIJEDNOST"},
           Vrijednost, String());
}

void TDMPromjID::ObrisiReference(const String &Tabela, const String &Vrijednost)
{
    // One level deep, like PromijeniReference. If a row deleted here is itself referred to through
    // an enabled constraint without cascade, the database raises an error and the whole deletion
    // is rolled back.
    for (const TReferenca &r : reference(ReferenceQuery, Tabela))
        ObrisiSlogove(r.Tabela, r.Kolona, Vrijednost);
}

void TDMPromjID::promijeniKolone(const std::vector<TKolonaKljuca> &kolone, const String &Stara, const String &Nova)
{
    for (const TKolonaKljuca &k : koloneTabela(kolone))
        PromijeniVrijednost(k.Tabela, k.Kolona, Stara, Nova);
}

// ---- switching foreign keys back on -----------------------------------------------------------

bool TDMPromjID::UkljuciOgranicenje(const String &Tabela, const String &Ogranicenje)
{
    // ALTER TABLE commits implicitly in Oracle, so this must not be called among the steps of
    // uTransakciji. Enabling also checks the existing rows, so a row left without its parent makes
    // it fail.
    try {
        postaviSQL(EnableFKQuery, {"ALTER TABLE " + ime(Tabela) + " ENABLE CONSTRAINT " + ime(Ogranicenje)});
        EnableFKQuery->ExecSQL();
        return true;
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "UkljuciOgranicenje", e.Message, Tabela + "." + Ogranicenje);
        return false;
    }
}

bool TDMPromjID::UkljuciReference(const String &Tabela)
{
    // No table means nothing to enable, which counts as success.
    if (Tabela.IsEmpty())
        return true;
    try {
        // Constraints already enabled are skipped. The first failure ends the loop, so those after
        // it stay disabled.
        for (const TReferenca &r : reference(ReferenceQuery, Tabela))
            if (r.Status == String("DISABLED") && !UkljuciOgranicenje(r.Tabela, r.Ogranicenje))
                return false;
        return true;
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "UkljuciReference", e.Message, Tabela);
        return false;
    }
}

// ---- the operations ---------------------------------------------------------------------------

void TDMPromjID::uTransakciji(const std::function<void()> &koraci, const String &datotekaLoga, const String &redLoga)
{
    TMPromjID->Attach();
    // Takes the connection over, so that another manager's open work is settled before.
    TMPromjID->Database()->SetTransactionManager(TMPromjID);
    // Stands before the try, so a failure to start goes straight to the caller without a rollback.
    TMPromjID->StartTransaction();
    try {
        // Changing a key from 12 to 15 leaves the referring rows pointing at 12 until their own
        // update, so the check has to wait. This affects only constraints declared deferrable and
        // lasts until the transaction ends; others are still checked at each statement.
        postaviSQL(OdgodaProvjeraQuery, {"SET CONSTRAINTS ALL DEFERRED"});
        OdgodaProvjeraQuery->ExecSQL();
        koraci();
        // Every deferred check now, as a statement of its own: a reference left behind fails
        // here with its own error rather than in the commit.
        postaviSQL(OdgodaProvjeraQuery, {"SET CONSTRAINTS ALL IMMEDIATE"});
        OdgodaProvjeraQuery->ExecSQL();
        // Written once the checks have passed but before the commit, so a line in the file does
        // not by itself prove that the change was committed.
        if (!redLoga.IsEmpty())
            UpisiUDatotekuLoga(datotekaLoga, redLoga);
        TMPromjID->Commit();
    } catch (...) {
        // A failing rollback is swallowed here so that the throw below still passes on the error
        // that stopped the operation, not the one from the rollback.
        try {
            TMPromjID->RollbackAll();
        } catch (const Exception &) {
            // a lost connection has rolled the transaction back itself
        }
        throw;
    }
}

void TDMPromjID::zapamtiUDnevnik(const TTabelaKljuca &Tabela, const String &Stara, const String &Nova)
{
    const String opis = "PROMJENA MATIČNOG BROJA : " + Stara + " -> " + Nova;
    // The change is already committed by now, so a journal failure is only logged and does not
    // reach the caller. The entry goes under the new value, which the row now carries; a table
    // with neither kind of journal gets none.
    try {
        if (Tabela.Dnevnik == TDnevnikKljuca::Obveznika)
            EntryPoints::ChangeJournals().ZapamtiPromjenuObveznika(Nova, Nova, opis, 20, String(), Now());
        else if (Tabela.Dnevnik == TDnevnikKljuca::Osobe)
            EntryPoints::ChangeJournals().ZapamtiPromjenu(Nova, opis, 20, Now());
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "PromijeniKljuc", e.Message, opis);
    }
}

// A failed change arrives as an exception. False means that the change is committed but some
// constraint could not be enabled.
bool TDMPromjID::PromijeniKljuc(const TTabelaKljuca &Tabela, const String &Kolona, TSlucajPromjene Slucaj,
                                const String &Stara, const String &Nova)
{
    const String tabela = Tabela.Tabela;
    // Both codes have a row, so the key itself is not updated, as that would make a duplicate.
    // What points at the old code moves to the new one, and the old row stays.
    if (Slucaj == spObjeSifre) {
        uTransakciji(
            [&] {
                PromijeniReference(tabela, Stara, Nova);
                promijeniKolone(Tabela.UzPostojecuSifru, Stara, Nova);
            },
            String(), String());
        return true;
    }
    // There is no old row to change and no foreign key to follow, so only the listed columns are
    // updated.
    if (Slucaj == spSamoNovaSifra) {
        uTransakciji([&] { promijeniKolone(Tabela.BezStareSifre, Stara, Nova); }, String(), String());
        return true;
    }
    // Any other case lands here. The key row is changed before its references, an order that
    // relies on the deferred checks. For OSOBE and ID the log line reads "TABELA = OSOBE; ID-stari
    // = 12; ID-novi = 15".
    uTransakciji(
        [&] {
            PromijeniVrijednost(tabela, Kolona, Stara, Nova);
            PromijeniReference(tabela, Stara, Nova);
            promijeniKolone(Tabela.UzNovuSifru, Stara, Nova);
        },
        LogPromjena, "TABELA = " + tabela + "; " + Kolona + "-stari = " + Stara + "; " + Kolona + "-novi = " + Nova);
    zapamtiUDnevnik(Tabela, Stara, Nova);
    bool ukljuceno = UkljuciReference(tabela);
    // The call stands to the left of && so that every listed constraint is tried even after one
    // has failed; a single failure still makes the result false.
    for (const TOgranicenje &o : Tabela.Ogranicenja)
        ukljuceno = UkljuciOgranicenje(o.Tabela, o.Ime) && ukljuceno;
    return ukljuceno;
}

void TDMPromjID::ObrisiPodatke(const TTabelaKljuca &Tabela, const String &Kolona, const String &Vrijednost)
{
    const String tabela = Tabela.Tabela;
    // Referring rows go first, then the listed columns that exist, and the table's own row last,
    // so that no enabled reference still points at it when it is deleted. An error in any step
    // undoes them all and reaches the caller.
    uTransakciji(
        [&] {
            ObrisiReference(tabela, Vrijednost);
            for (const TKolonaKljuca &k : koloneTabela(Tabela.UzBrisanje))
                ObrisiSlogove(k.Tabela, k.Kolona, Vrijednost);
            ObrisiSlogove(tabela, Kolona, Vrijednost);
        },
        LogBrisanja, "TABELA = " + tabela + "; " + Kolona + " = " + Vrijednost);
}
