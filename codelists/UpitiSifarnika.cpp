/*
 * Carries out the query steps that need the complete TOCIQuery type.
 */
#include "codelists/UpitiSifarnika.h"

#include "dataaccess/OciQuery.h"

TDataSet *SkupPodataka(TOCIQuery *query)
{
    // The conversion to the base class compiles only where TOCIQuery is fully declared; a null
    // pointer stays null.
    return query;
}

void ZamijeniTekstUpita(TOCIQuery *query, const String &sql)
{
    // Add appends a line, so the old text has to go first or both statements would run together.
    query->SQL().Clear();
    query->SQL().Add(sql);
}
