/*
 * Builds queries, update objects, sequences and filters in code and offers two ways to run a
 * lookup. Both forms of NoviUpit and KopijaUpita end in upit, which ties the query to the
 * connection, fills in the statement and types its parameters. OtvoriZa then binds values by
 * position, and ProcitajNazive builds on it to copy columns out.
 */
#include "shell/NoviUpit.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "dataaccess/OciUpdateSQL.h"

TOCIQuery *NoviUpit(TComponent *owner, const char *name, std::initializer_list<const char *> sql,
                    std::initializer_list<TParametarUpita> params)
{
    // The explicit vector selects the other overload; passing the list itself would call this one
    // again without end.
    return NoviUpit(owner, name, std::vector<const char *>(sql), params);
}

namespace {

TOCIQuery *upit(TComponent *owner, const char *name, TOCIQuery *kopija, const std::vector<const char *> &sql,
                std::initializer_list<TParametarUpita> params)
{
    auto *query = new TOCIQuery(owner);
    query->SetName(name);
    query->SetDatabaseName(BazaZozizoviv);
    // Only the statement's text is copied, so the source's parameters must be listed again in
    // `params`. The extra lines follow the copied ones.
    if (kopija)
        query->SQL().Assign(&kopija->SQL());
    for (const char *line : sql)
        query->SQL().Add(line);
    // The parameters are looked up by name, so the statement that names them must be complete by
    // now.
    for (const TParametarUpita &p : params) {
        TOciParam *param = query->ParamByName(p.Ime);
        param->SetDataType(p.Tip);
        param->SetParamType(ptInput);
        if (p.Tip == ftString)
            param->SetODataSize(255);
    }
    return query;
}

}  // namespace

TOCIQuery *NoviUpit(TComponent *owner, const char *name, const std::vector<const char *> &sql,
                    std::initializer_list<TParametarUpita> params)
{
    return upit(owner, name, nullptr, sql, params);
}

TOCIQuery *KopijaUpita(TComponent *owner, const char *name, TOCIQuery *izvor,
                       std::initializer_list<const char *> dodatak, std::initializer_list<TParametarUpita> params)
{
    TOCIQuery *query = upit(owner, name, izvor, dodatak, params);
    query->SetReadOnly(true);
    // Taken as it is at this moment: the source needs its handler before it is copied.
    query->AfterOpen = izvor->AfterOpen;
    return query;
}

bool OtvoriZa(TOCIQuery *query, std::initializer_list<Variant> vrijednosti)
{
    query->Close();
    int i = 0;
    for (const Variant &v : vrijednosti) {
        // Position counts, not name: {5, "A"} binds 5 as a whole number to the first parameter and
        // "A" as text to the second. There must be no more values than parameters.
        TOciParam *param = query->Params()[i++];
        if (v.VarType() == varInteger)
            param->SetAsInteger(v.AsInteger());
        else if (v.VarType() == varDate)
            param->SetAsDateTime(v.AsDateTime());
        else
            param->SetAsString(v.AsString());
    }
    query->Open();
    return !query->Eof();
}

void ProcitajNazive(TOCIQuery *query, std::initializer_list<Variant> vrijednosti,
                    std::initializer_list<std::pair<const char *, String *>> izlazi)
{
    const bool nadjen = OtvoriZa(query, vrijednosti);
    for (const auto &[kolona, izlaz] : izlazi)
        *izlaz = nadjen ? query->FieldByName(kolona)->AsString() : String();
    query->Close();
}

TOCIUpdateSQL *NoviUpdateSQL(TComponent *owner, const char *name, const char *table)
{
    auto *update = new TOCIUpdateSQL(owner);
    update->SetName(name);
    update->SetTableName(table);
    return update;
}

TOCISequence *NovaSekvenca(TComponent *owner, const char *name, const char *sequence)
{
    auto *s = new TOCISequence(owner);
    s->SetName(name);
    s->DatabaseName = BazaZozizoviv;
    s->SequenceName = sequence;
    return s;
}

TOCIFilter *NoviFilter(TOCIQuery *query, const char *name, TFilterOptions options)
{
    TOCIFilter *filter = query->Filters().Add();
    filter->SetName(name);
    filter->SetOptions(options);
    return filter;
}
