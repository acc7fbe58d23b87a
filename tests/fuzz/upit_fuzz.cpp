// A stored report's query text on any bytes, read as the query wizard and the designer read it:
// neither fails, and what the wizard reads it writes so that it reads back into the same lists
// and the same text.

#include "reports/ReportwizardUpit.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<String> sql;
    std::string linija;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            sql.emplace_back(linija);
            linija.clear();
        } else {
            linija += char(data[i]);
        }
    }
    sql.emplace_back(linija);

    (void)KoloneUpita(sql);
    const TUpitCarobnjaka upit = ProcitajSQLUpit(sql);
    const std::vector<String> napisan = KreirajSQLUpit(upit);
    (void)KoloneUpita(napisan);
    const TUpitCarobnjaka procitan = ProcitajSQLUpit(napisan);
    if (KreirajSQLUpit(procitan) != napisan)
        std::abort();
    if (!napisan.empty() && procitan != ProcitajSQLUpit(KreirajSQLUpit(procitan)))
        std::abort();
    return 0;
}
