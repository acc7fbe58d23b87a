#include "shell/NoviUpit.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciUpdateSQL.h"

TOCIQuery *NoviUpit(TComponent *owner, const char *name, std::initializer_list<const char *> sql,
                    std::initializer_list<TParametarUpita> params)
{
    auto *query = new TOCIQuery(owner);
    query->SetName(name);
    query->SetDatabaseName(BazaZozizoviv);
    for (const char *line : sql)
        query->SQL().Add(line);
    for (const TParametarUpita &p : params) {
        TOciParam *param = query->ParamByName(p.Ime);
        param->SetDataType(p.Tip);
        param->SetParamType(ptInput);
        if (p.Tip == ftString)
            param->SetODataSize(255);
    }
    return query;
}

TOCIUpdateSQL *NoviUpdateSQL(TComponent *owner, const char *name, const char *table)
{
    auto *update = new TOCIUpdateSQL(owner);
    update->SetName(name);
    update->SetTableName(table);
    return update;
}

TOCIFilter *NoviFilter(TOCIQuery *query, const char *name, TFilterOptions options)
{
    TOCIFilter *filter = query->Filters().Add();
    filter->SetName(name);
    filter->SetOptions(options);
    return filter;
}
