/*
 * Builds the data module of six queries in its constructor, which opens none of them. Five carry
 * fixed SQL over the data dictionary, four of these with bind values to be set before opening; the
 * sixth, UpitZaIzvjestaj, starts without text. They share OCITransactionManager1, so it must exist
 * before the last loop hands it to them.
 */
#include "reports/DDUpiti.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "shell/NoviUpit.h"

#include <vector>

TDDUpitModul *DDUpitModul = nullptr;

namespace {

// The param argument is a whole WHERE line, not a parameter's name; it goes between the FROM and
// ORDER BY lines, so Lijeva and Desna differ in their bind alone.
std::vector<const char *> koloneTabele(const char *param)
{
    return {"SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, NULLABLE, COLUMN_ID",
            "FROM SYS.ALL_TAB_COLUMNS", param, "ORDER BY COLUMN_ID"};
}

}  // namespace

TDDUpitModul::TDDUpitModul(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DDUpitModul");
    OCITransactionManager1 = new TOCITransactionManager(this);
    OCITransactionManager1->SetName("OCITransactionManager1");
    OCITransactionManager1->SetDatabaseName(BazaZozizoviv);

    SveTabele = NoviUpit(this, "SveTabele",
                         {"select table_name, comments", "from sys.all_tab_comments",
                          "where owner = upper('DEVELOPER')", "order by table_name"});
    Lijeva = NoviUpit(this, "Lijeva", koloneTabele("WHERE TABLE_NAME = UPPER(:lparam)"), {"LPARAM"});
    Desna = NoviUpit(this, "Desna", koloneTabele("WHERE TABLE_NAME = UPPER(:dparam)"), {"DPARAM"});
    // Names are compared here without UPPER, unlike in Lijeva and Desna, so both values must be
    // given in the letter case the dictionary stores.
    KomentarZaKolonu =
        NoviUpit(this, "KomentarZaKolonu",
                 {"select * ", "from sys.all_col_comments", "where table_name = :tparam", "and column_name = :kparam"},
                 {"TPARAM", "KPARAM"});
    // A is the foreign key ('R'), B its columns and C the primary or unique key it refers to. A
    // column that belongs to two foreign keys gives two rows.
    FKPoljaUTabeli = NoviUpit(
        this, "FKPoljaUTabeli",
        {"SELECT A.OWNER, A.TABLE_NAME, A.CONSTRAINT_NAME, A.R_CONSTRAINT_NAME, A.DELETE_RULE,",
         "       B.COLUMN_NAME, B.POSITION, C.TABLE_NAME \"Ref Tab\", C.CONSTRAINT_NAME \"Ref Const\"",
         "FROM SYS.ALL_CONSTRAINTS A, SYS.ALL_CONS_COLUMNS B, SYS.ALL_CONSTRAINTS C", "WHERE A.TABLE_NAME = :param",
         "AND B.COLUMN_NAME = :kparam", "AND A.CONSTRAINT_TYPE = 'R'", "AND B.OWNER = A.OWNER",
         "AND B.CONSTRAINT_NAME = A.CONSTRAINT_NAME", "AND B.TABLE_NAME = A.TABLE_NAME", "AND C.OWNER = A.R_OWNER",
         "AND C.CONSTRAINT_NAME = A.R_CONSTRAINT_NAME", "AND C.CONSTRAINT_TYPE IN ('P', 'U')",
         "ORDER BY A.CONSTRAINT_NAME"},
        {"PARAM", "KPARAM"});
    UpitZaIzvjestaj = NoviUpit(this, "UpitZaIzvjestaj");
    // The generated text is run as it is: a parameter's mark stays in it.
    UpitZaIzvjestaj->ParamCheck = false;
    UpitZaIzvjestaj->RecordCountMode = cmExactOnOpen;
    for (TOCIQuery *q : {SveTabele, Lijeva, Desna, KomentarZaKolonu, FKPoljaUTabeli, UpitZaIzvjestaj})
        q->SetTransactionManager(OCITransactionManager1);
}
