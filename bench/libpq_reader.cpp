// The baseline: one PQexec, then every value parsed from libpq's text as a careful libpq
// program would: integers and amounts with from_chars, the date from its fixed ISO text.
#include "bench/peakmemory.h"
#include "bench/benchdb.h"
#include "bench/readers.h"
#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"

#include <libpq-fe.h>

#include <charconv>
#include <stdexcept>

namespace bench {

namespace {

int digits(const char *text, int count) {
    int n = 0;
    std::from_chars(text, text + count, n);
    return n;
}

// "YYYY-MM-DD HH:MM:SS"
TDateTime isoDateTime(const char *t) {
    return EncodeDate(digits(t, 4), digits(t + 5, 2), digits(t + 8, 2)) +
           EncodeTime(digits(t + 11, 2), digits(t + 14, 2), digits(t + 17, 2), 0);
}

class LibpqReader : public Reader {
public:
    LibpqReader() : conn_(PQconnectdb(userConninfo().c_str())) {
        if (PQstatus(conn_) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(conn_));
    }
    ~LibpqReader() override { PQfinish(conn_); }

    Totals read(const std::string &table) override {
        PGresult *res = PQexec(conn_, ("select id, name, born, amount from " + table).c_str());
        if (PQresultStatus(res) != PGRES_TUPLES_OK) {
            const std::string error = PQresultErrorMessage(res);
            PQclear(res);
            throw std::runtime_error(error);
        }
        Totals totals;
        const int n = PQntuples(res);
        for (int i = 0; i < n; ++i) {
            const char *id = PQgetvalue(res, i, 0);
            const String name(PQgetvalue(res, i, 1));
            const TDateTime born = isoDateTime(PQgetvalue(res, i, 2));
            double amount = 0;
            if (!PQgetisnull(res, i, 3)) {
                const char *a = PQgetvalue(res, i, 3);
                std::from_chars(a, a + PQgetlength(res, i, 3), amount);
            }
            totals.add(digits(id, PQgetlength(res, i, 0)), name.Length(), born.Value, amount);
        }
        markHeld();
        PQclear(res);
        return totals;
    }

private:
    PGconn *conn_;
};

}  // namespace

std::unique_ptr<Reader> libpqReader() { return std::make_unique<LibpqReader>(); }

}  // namespace bench
