// The baselines: one PQexec, or the rows streamed one at a time, every value parsed from
// libpq's text as a careful libpq program would: integers and amounts with from_chars, the
// date from its fixed ISO text.
#include "bench/peakmemory.h"
#include "bench/benchdb.h"
#include "bench/readers.h"
#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"

#include <libpq-fe.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

int digits(const char *text, int count)
{
    int n = 0;
    std::from_chars(text, text + count, n);
    return n;
}

// "YYYY-MM-DD HH:MM:SS"
TDateTime isoDateTime(const char *t)
{
    return EncodeDate(digits(t, 4), digits(t + 5, 2), digits(t + 8, 2)) +
           EncodeTime(digits(t + 11, 2), digits(t + 14, 2), digits(t + 17, 2), 0);
}

// Adds row i of a result, each value parsed from libpq's text.
void addRow(const PGresult *res, int i, Totals &totals)
{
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

std::string query(const std::string &table) { return "select id, name, born, amount from " + table; }

class Connected : public Reader {
public:
    Connected() : conn_(PQconnectdb(userConninfo().c_str()))
    {
        if (PQstatus(conn_) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(conn_));
    }
    ~Connected() override { PQfinish(conn_); }

protected:
    // Throws the error of a result that is not `status`, clearing it.
    static void expect(PGresult *res, ExecStatusType status)
    {
        if (PQresultStatus(res) == status)
            return;
        const std::string error = PQresultErrorMessage(res);
        PQclear(res);
        throw std::runtime_error(error);
    }

    PGconn *conn_;
};

class LibpqReader : public Connected {
public:
    Totals read(const std::string &table) override
    {
        PGresult *res = PQexec(conn_, query(table).c_str());
        expect(res, PGRES_TUPLES_OK);
        Totals totals;
        const int n = PQntuples(res);
        for (int i = 0; i < n; ++i)
            addRow(res, i, totals);
        markHeld();
        PQclear(res);
        return totals;
    }
};

// A forward-only read as it streams: libpq hands each row over as it arrives and none is kept.
class StreamingReader : public Connected {
public:
    Totals read(const std::string &table) override
    {
        if (!PQsendQuery(conn_, query(table).c_str()) || !PQsetSingleRowMode(conn_))
            throw std::runtime_error(PQerrorMessage(conn_));
        Totals totals;
        std::string error;
        while (PGresult *res = PQgetResult(conn_)) {
            if (PQresultStatus(res) == PGRES_SINGLE_TUPLE)
                addRow(res, 0, totals);
            else if (PQresultStatus(res) != PGRES_TUPLES_OK && error.empty())
                error = PQresultErrorMessage(res);
            PQclear(res);
        }
        markHeld();
        if (!error.empty())
            throw std::runtime_error(error);
        return totals;
    }
};

}  // namespace

std::unique_ptr<Reader> libpqReader() { return std::make_unique<LibpqReader>(); }
std::unique_ptr<Reader> streamingReader() { return std::make_unique<StreamingReader>(); }

}  // namespace bench
