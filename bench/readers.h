#pragma once
// The readers the read benchmark compares. Each runs the same query over a benchmark table,
// walks every row and turns every field into what a form works with: the id an integer, the
// name a string of the program's text type (UTF-16), the date a date-time, the amount a double.
// All of them add up the same totals, which shows that they did the same work.

#include <cstdint>
#include <memory>
#include <string>

namespace bench {

struct Totals {
    std::int64_t rows = 0;
    std::int64_t ids = 0;
    std::int64_t nameUnits = 0;  // UTF-16 code units of all names
    std::int64_t days = 0;       // whole days of all dates, from 30.12.1899
    std::int64_t cents = 0;      // amounts in cents; a missing amount counts 0
    friend bool operator==(const Totals &, const Totals &) = default;

    void add(std::int64_t id, std::int64_t nameLength, double dateValue, double amount);
};

class Reader {
public:
    virtual ~Reader() = default;
    // Reads every row of `table`; throws std::runtime_error when the reader fails.
    virtual Totals read(const std::string &table) = 0;
};

// libpq's whole result of one PQexec, the values parsed from its text: the baseline.
std::unique_ptr<Reader> libpqReader();
// libpq in single-row mode: the fair baseline of a forward-only read.
std::unique_ptr<Reader> streamingReader();
// Qt's QSqlQuery through the QPSQL driver, forward-only.
std::unique_ptr<Reader> qsqlReader();
// The client library through its OCI entry points: array defines of 100 rows.
std::unique_ptr<Reader> ociArrayReader();
// A TOCIQuery opened, walked with Next and closed, every field read through its TField.
std::unique_ptr<Reader> queryReader(int rowsetSize, bool unidirectional);

}  // namespace bench
