#include "shell/NoviUpit.h"

#include "dataaccess/OciQuery.h"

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
