/*
 * Builds the queries of operators, roles and privileges once, in the constructor, and opens none
 * of them. Most join the transaction manager of DataModule1, so that module must exist before this
 * one is created. A window sets the user or role parameter and opens the query it needs.
 */
#include "shell/DMKorisnik.h"

#include "dataaccess/OciQuery.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

TDMKorisnici *DMKorisnici = nullptr;

namespace {

TOCIQuery *uTransakciji(TOCIQuery *query)
{
    // Returns the query it was given, so that it can wrap NoviUpit within an assignment.
    query->SetTransactionManager(DataModule1->TMZozizoviv);
    return query;
}

}  // namespace

TDMKorisnici::TDMKorisnici(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMKorisnici");
    // Only accounts whose default tablespace is USERS are listed; an operator created in another
    // tablespace does not appear here.
    QueryUser = uTransakciji(
        NoviUpit(this, "QueryUser",
                 {"select USERNAME,", "USER_ID,", "PASSWORD,", "ACCOUNT_STATUS,", "LOCK_DATE,", "EXPIRY_DATE,",
                  "DEFAULT_TABLESPACE,", "TEMPORARY_TABLESPACE,", "CREATED,", "PROFILE,", "INITIAL_RSRC_CONSUMER_GROUP",
                  "from sys.dba_users", "where default_tablespace = 'USERS' ",
                  "and USERNAME != 'DEVELOPER' and USERNAME != 'SYS' and USERNAME != 'SYSTEM' "}));
    QueryPridRole = uTransakciji(
        NoviUpit(this, "QueryPridRole", {"SELECT * FROM DBA_ROLE_PRIVS", "WHERE GRANTEE = :PARUSER "}, {{"PARUSER"}}));
    // Only the grantee is put in upper case, not the parameter, so PARUSER must be given in upper
    // case to match. QuerySveRole compares both as they stand.
    QueryRole = uTransakciji(NoviUpit(this, "QueryRole",
                                      {"select granted_role ", "from dba_role_privs ",
                                       "where upper(grantee) = :parUser and ", "\tADMIN_OPTION = 'YES'"},
                                      {{"PARUSER"}}));
    QueryPodaci = uTransakciji(NoviUpit(
        this, "QueryPodaci",
        {"select korisnici.*, korisnici.rowid ", "from korisnici", "where kor_username = :parUser"}, {{"PARUSER"}}));
    // Edits of QueryPodaci are written to korisnici through this object, so it is attached before
    // the query is first opened.
    UpdatePodaci = NoviUpdateSQL(this, "UpdatePodaci", "korisnici");
    QueryPodaci->SetUpdateObject(UpdatePodaci);
    QuerySveRole = uTransakciji(NoviUpit(this, "QuerySveRole",
                                         {"select grantee, admin_option, granted_role ", "from dba_role_privs ",
                                          "where grantee = :parUser and ", "\tadmin_option = 'YES'"},
                                         {{"PARUSER"}}));
    // This query and QueryPridRole1 are not given the manager of DataModule1, unlike those above.
    QueryObjekti = NoviUpit(
        this, "QueryObjekti",
        {"SELECT OBJECT_NAME ", "FROM ALL_OBJECTS ", "WHERE OWNER = 'DEVELOPER' ", "AND OBJECT_TYPE = 'TABLE'"});
    QueryPridRole1 = NoviUpit(this, "QueryPridRole1",
                              {"select role, table_name, privilege", "from role_tab_privs",
                               "where owner = 'DEVELOPER'  and", "   role = :parRole"},
                              {{"PARROLE"}});
}
