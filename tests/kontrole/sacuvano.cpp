/*
 * Finds the stored row behind a data set's current record and reads its columns as text.
 * SacuvaniRed takes the record's row address and looks for it in the tables that have an ora_rowid
 * column; Procitaj then fetches the row by the table and address found. Both share one superuser
 * session, opened at the first query.
 */
#include "sacuvano.h"

#include "program.h"

#include "dataaccess/OciDataSet.h"
#include "platform/db/fields.h"
#include "tests/db/pq.h"

#include <vector>

namespace kontrole {

namespace {

dbtest::Session &baza()
{
    static dbtest::Session session = dbtest::superuser(Baza());
    return session;
}

// The tables of the program's schema, each row of which carries its address.
const std::vector<std::string> &tabele()
{
    // Read once per process, so a table created later is not searched.
    static const std::vector<std::string> imena = [] {
        std::vector<std::string> t;
        for (const auto &red : baza().rows("select table_name from information_schema.columns where table_schema = "
                                           "'developer' and column_name = 'ora_rowid' order by 1"))
            t.push_back(red[0]);
        return t;
    }();
    return imena;
}

}  // namespace

TSacuvaniRed SacuvaniRed(TDataSet *skup)
{
    auto *oci = dynamic_cast<TOCIDataSet *>(skup);
    TField *adresa = oci && !oci->RowIdField().IsEmpty() ? oci->FindField(oci->RowIdField()) : nullptr;
    if (!adresa || adresa->IsNull())
        return {};
    const std::string broj = adresa->AsString().toUtf8();
    // The address goes unquoted into the SQL below, so text with anything but digits counts as no
    // address.
    if (broj.find_first_not_of("0123456789") != std::string::npos)
        return {};
    // With tables a and b and address 17 this asks a for 17, "union all", b for 17; the literal in
    // each select names the table that matched.
    std::string upit;
    for (const std::string &t : tabele())
        upit += (upit.empty() ? "" : " union all ") + std::string("select '") + t + "' from developer.\"" + t +
                "\" where ora_rowid = " + broj;
    const auto nadjena = baza().rows(upit);
    return nadjena.empty() ? TSacuvaniRed{} : TSacuvaniRed{nadjena[0][0], broj};
}

TKolone Procitaj(const TSacuvaniRed &red)
{
    TKolone kolone;
    for (const auto &k :
         baza().rows("select key, value from developer.\"" + red.Tabela +
                     "\" t, json_each_text(to_json(t)) where t.ora_rowid = " + red.Adresa + " and key <> 'ora_rowid'"))
        kolone[k[0]] = k[1];
    return kolone;
}

bool Zig(const std::string &kolona) { return kolona == "sysdatum" || kolona == "korisnik"; }

}  // namespace kontrole
