/*
 * Creates a transaction manager, a person query and an update object under the caller's names,
 * then ties the query to the other two. The struct returned holds plain pointers, which the caller
 * must not delete.
 */
#include "insured/OsobaKartona.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TOsobaKartona NovaOsobaKartona(TComponent *modul, const char *imeTM, const char *imeUpita,
                               std::initializer_list<const char *> sql, const char *imeAzuriranja)
{
    auto *tm = new TOCITransactionManager(modul);
    tm->SetName(imeTM);
    tm->SetDatabaseName(BazaZozizoviv);
    tm->ConnectAction = tcNone;
    TOCIQuery *osoba = NoviUpit(modul, imeUpita, sql, {"osiguranik"});
    TOCIUpdateSQL *azuriranje = NoviUpdateSQL(modul, imeAzuriranja, "OSIGURANICI");
    osoba->SetUpdateObject(azuriranje);
    osoba->SetTransactionManager(tm);
    return {tm, osoba, azuriranje};
}
