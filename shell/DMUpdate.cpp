/*
 * Brings the tables clanovi_privremeni, OBITELJSKA and studpotvrde up to the shape the program
 * needs. The constructor only builds the queries with their SQL; no statement is executed there.
 * Each check first looks whether its columns or its table exist and returns silently if they do.
 * Otherwise an operator other than DEVELOPER gets a warning and the schema stays as it is, while
 * for DEVELOPER the statements are run, followed by a commit on TMUpdate and a message.
 */
#include "shell/DMUpdate.h"

#include "dataaccess/OciErrors.h"
#include "platform/db/fielddefs.h"
#include "platform/db/fields.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "shell/ZajednickeFje.h"

// Null until it is assigned; the constructor does not set it.
TDMUpdateBaze *DMUpdateBaze = nullptr;

namespace {

const char *const PokreniKaoDeveloper =
    "Da biste pokrenuli aplikaciju potrebno je izvršiti određene promjene na bazi.\n"
    "Molim pokrenite program ponovno ali se prijavite kao DEVELOPER operater !";
const char *const NisuIzvrsene = "Promjene na bazi NISU izvršene! Ukoliko niste u mogućnosti da\n"
                                 "promjene uradite iz Oracle alata nastavite koristiti raniju\n"
                                 "verziju \"ZEPIK Glavne aplikacije\" !";
// The %s takes the size of the first extent: with "64K" the clause begins STORAGE (INITIAL 64K
// MINEXTENTS 1.
const char *const Storage = "STORAGE (INITIAL %s MINEXTENTS 1 MAXEXTENTS UNLIMITED PCTINCREASE 0 BUFFER_POOL DEFAULT)";

// The name is upper-cased before the comparison, so "developer" passes as well.
bool isDeveloper() { return AnsiUpperCase(KorisnickoIme) == String("DEVELOPER"); }

// The data set's columns, described without fetching.
bool hasColumns(TDataSource *source, std::initializer_list<const char *> names)
{
    // Described afresh: the schema may have changed since the last look.
    static_cast<TOCIQuery *>(source->DataSet())->Unprepare();
    TFieldDefs &defs = source->DataSet()->FieldDefs();
    // Update skips a list that is marked as updated, so the mark is cleared first; otherwise a
    // column added since the last call would still count as absent.
    defs.SetUpdated(false);
    defs.Update();
    for (const char *name : names)
        if (defs.IndexOf(name) < 0)
            return false;
    return true;
}

}  // namespace

TDMUpdateBaze::TDMUpdateBaze(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMUpdateBaze");
    TMUpdate = new TOCITransactionManager(this);
    TMUpdate->SetDatabaseName("Zozizoviv");
    // With managed false the query gets no transaction manager, as with the selects that only look
    // at the schema.
    auto query = [this](std::initializer_list<String> sql, bool managed = true) {
        auto *q = new TOCIQuery(this);
        q->SetDatabaseName("Zozizoviv");
        if (managed)
            q->SetTransactionManager(TMUpdate);
        for (const String &line : sql)
            q->SQL().Add(line);
        return q;
    };
    // hasColumns casts a source's data set back to TOCIQuery, so the sources passed to it must be
    // made from that type, as they are here.
    auto source = [this](TOCIQuery *q) {
        auto *s = new TDataSource(this);
        s->SetDataSet(q);
        s->SetAutoEdit(false);
        return s;
    };
    const String storage64 = Format(Storage, {String("64K")}), storage128 = Format(Storage, {String("128K")});
    // Copied into the SQL text here, so another value of DrugaShema counts only if it is set
    // before this module is created.
    const String second = DrugaShema;

    QueryClanoviPriv = query({"select *", "from clanovi_privremeni"}, false);
    DSClanoviPriv = source(QueryClanoviPriv);
    QueryUpdateClanoviPrivremeni = query({"alter table clanovi_privremeni", "add (cla_od date, cla_do date)"});
    // Oracle keeps unquoted names in capitals, so owner and table are compared in capitals. The
    // view all_tables lists just the tables that the logged-in user can access.
    QueryObiteljska =
        query({"select table_name from all_tables where owner = 'DEVELOPER'  and table_name = 'OBITELJSKA'"}, false);
    DSObiteljska = source(QueryObiteljska);
    OCIQuery2 =
        query({"CREATE TABLE DEVELOPER.OBITELJSKA", "(", "  OBI_ID               VARCHAR2(10)             NOT NULL,",
               "  OSIGURANICI_OSIG_ID  VARCHAR2(13),", "  OBI_IZDAV_DATUM      DATE,", "  OBI_PRESTANAKDATUM   DATE,",
               "  OBI_STATUS           VARCHAR2(1)              NOT NULL,",
               "  SYSDATUM             DATE                     NOT NULL,", "  KORISNIK             VARCHAR2(30),",
               "  ATRIBUT1             VARCHAR2(50),", "  ATRIBUT2             VARCHAR2(50),",
               "  ATRIBUT3             VARCHAR2(50),", "  ATRIBUT4             VARCHAR2(150),",
               "  ATRIBUT5             VARCHAR2(150),", "  LIJECNICI_LIJEC_ID   VARCHAR2(9)              NOT NULL", ")",
               "TABLESPACE USERS PCTUSED 0 PCTFREE 10 INITRANS 1 MAXTRANS 255", storage128,
               "LOGGING NOCACHE NOPARALLEL MONITORING"});
    // Covers the column of the foreign key OBI_OSIG_FK; without an index there, Oracle scans and
    // locks OBITELJSKA when a row of OSIGURANICI is deleted.
    OCIQuery3 = query({"CREATE INDEX DEVELOPER.OBI_OSIG_FK_I ON DEVELOPER.OBITELJSKA", "(OSIGURANICI_OSIG_ID)",
                       "LOGGING TABLESPACE USERS PCTFREE 10 INITRANS 2 MAXTRANS 255", storage64, "NOPARALLEL"});
    OCIQuery4 = query({"CREATE UNIQUE INDEX DEVELOPER.OBI_PK ON DEVELOPER.OBITELJSKA", "(OBI_ID)",
                       "LOGGING TABLESPACE USERS PCTFREE 10 INITRANS 2 MAXTRANS 255", storage128, "NOPARALLEL"});
    OCIQuery6 = query({"CREATE PUBLIC SYNONYM OBITELJSKA FOR DEVELOPER.OBITELJSKA"});
    OCIQuery8 = query({"CREATE SYNONYM " + second + ".OBITELJSKA FOR DEVELOPER.OBITELJSKA"});
    OCIQuery9 = query({"ALTER TABLE DEVELOPER.OBITELJSKA ADD (", "  CONSTRAINT OBI_PK", " PRIMARY KEY", " (OBI_ID)",
                       "    USING INDEX", "    TABLESPACE USERS PCTFREE 10 INITRANS 2 MAXTRANS 255",
                       "    STORAGE (INITIAL 128K MINEXTENTS 1 MAXEXTENTS UNLIMITED PCTINCREASE 0))"});
    // OSIG_ID and LIJEC_ID must already be primary or unique keys of their tables, or Oracle
    // refuses the statement.
    OCIQuery10 =
        query({"ALTER TABLE DEVELOPER.OBITELJSKA ADD (", "  CONSTRAINT OBI_OSIG_FK FOREIGN KEY (OSIGURANICI_OSIG_ID)",
               "    REFERENCES DEVELOPER.OSIGURANICI (OSIG_ID),",
               "  CONSTRAINT OBI_LIJEC_FK FOREIGN KEY (LIJECNICI_LIJEC_ID)",
               "    REFERENCES DEVELOPER.LIJECNICI (LIJEC_ID))"});
    OCIQuery11 = query({"GRANT DELETE, INSERT, UPDATE ON DEVELOPER.OBITELJSKA TO ADMIN WITH GRANT OPTION"});
    OCIQuery12 = query({"GRANT DELETE,INSERT, UPDATE ON DEVELOPER.OBITELJSKA TO BAZNIREG_OPSTI"});
    OCIQuery13 = query({"GRANT DELETE, INSERT, SELECT, UPDATE ON DEVELOPER.OBITELJSKA TO " + second});
    QueryPotvrde = query({"select *", "from studpotvrde"}, false);
    DSPotvrde = source(QueryPotvrde);
    QueryUpdateStudpotvrde = query({"ALTER TABLE studpotvrde", "  ADD (STU_POSLOVNICA varchar2(5))"}, false);
}

void TDMUpdateBaze::ProvjeriClanovePrivremene()
{
    // Nothing is done only when both columns are there. The ALTER adds the two in one statement,
    // so it never leaves just one of them added.
    if (hasColumns(DSClanoviPriv, {"CLA_OD", "CLA_DO"}))
        return;
    if (!isDeveloper()) {
        MessageDlg(PokreniKaoDeveloper, mtWarning, {mbOK});
        return;
    }
    // One handler covers the ALTER and the commit, so the success message appears only after both
    // went through.
    try {
        QueryUpdateClanoviPrivremeni->ExecSQL();
        TMUpdate->Commit();
        MessageDlg("Promjene na bazi su izvršene.", mtInformation, {mbOK});
    } catch (const Exception &) {
        MessageDlg(NisuIzvrsene, mtWarning, {mbOK});
    }
}

void TDMUpdateBaze::ProvjeriObiteljsku()
{
    // Closing first makes Open run the select again instead of keeping the result of an earlier
    // look.
    QueryObiteljska->Close();
    QueryObiteljska->Open();
    QueryObiteljska->First();
    // IsEmpty is asked first, so field 0 is read only when there is a row.
    const bool present = !QueryObiteljska->IsEmpty() && QueryObiteljska->Fields(0)->AsString() == String("OBITELJSKA");
    QueryObiteljska->Close();
    if (present)
        return;
    if (!isDeveloper()) {
        MessageDlg(PokreniKaoDeveloper, mtWarning, {mbOK});
        return;
    }
    // The table has to come first, since the indexes, constraints and grants name it. Oracle
    // commits each of these statements by itself, so one that fails takes back nothing done before
    // it: its message is shown and the next one runs. An exception other than EOCINativeError
    // leaves the method and ends the series.
    for (TOCIQuery *statement : {OCIQuery2, OCIQuery3, OCIQuery4, OCIQuery6, OCIQuery8, OCIQuery9, OCIQuery10,
                                 OCIQuery11, OCIQuery12, OCIQuery13}) {
        try {
            statement->ExecSQL();
        } catch (const EOCINativeError &e) {
            MessageDlg(e.Message, mtWarning, {mbOK});
        }
    }
    try {
        TMUpdate->Commit();
        MessageDlg("Promjene na bazi su izvršene - Kreirani su novi objekti za modul obiteljske medicine.",
                   mtInformation, {mbOK});
    } catch (const Exception &) {
        MessageDlg(NisuIzvrsene, mtWarning, {mbOK});
    }
}

void TDMUpdateBaze::ProvjeriStudPotvrde()
{
    if (hasColumns(DSPotvrde, {"STU_POSLOVNICA"}))
        return;
    if (!isDeveloper()) {
        MessageDlg(PokreniKaoDeveloper, mtWarning, {mbOK});
        return;
    }
    try {
        QueryUpdateStudpotvrde->ExecSQL();
        TMUpdate->Commit();
        MessageDlg("Promjene na bazi su izvršene.", mtInformation, {mbOK});
    } catch (const Exception &) {
        // The warning carries the statement itself, so that it can be run by hand from the Oracle
        // tools.
        MessageDlg(String(NisuIzvrsene) + "\nPotreban update: ALTER TABLE studpotvrde ADD STU_POSLOVNICA varchar2(5)",
                   mtWarning, {mbOK});
    }
}
