/*
 * Swaps the two placeholder numbers in test SQL for the given ones, the first throughout before
 * the second; neither number may contain its placeholder.
 */
#include "dokumentidb.h"

#include <utility>

namespace dokumentidb {

std::string zaOsobe(std::string sql, const std::string &osoba, const std::string &druga)
{
    for (const auto &[oznaka, jmbg] :
         {std::pair{std::string("150598017001X"), osoba}, std::pair{std::string("101099917502X"), druga}})
        for (size_t i = sql.find(oznaka); i != std::string::npos; i = sql.find(oznaka, i))
            sql.replace(i, oznaka.size(), jmbg);
    return sql;
}

}  // namespace dokumentidb
