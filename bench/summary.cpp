/*
 * Lays out a program's rows as an aligned text table on standard output, then appends them uncut
 * and tab-separated to the file the environment names, if any.
 */
#include "bench/summary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace bench {

std::string format(const char *pattern, double value)
{
    // Holds 63 characters and the terminator; snprintf cuts longer text.
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void Summary::write() const
{
    size_t columns = 0;  // printed here: as many as the rows fill
    for (const auto &row : rows_)
        columns = std::max(columns, row.size());
    // Start-up rows have three cells, so only "measured", "value" and "x baseline" print; cells
    // beyond the known columns get no width and are left out.
    std::vector<size_t> width(std::min(columns, kSummaryColumns.size()), 0);
    auto measure = [&](const std::vector<std::string> &cells) {
        for (size_t i = 0; i < cells.size() && i < width.size(); ++i)
            width[i] = std::max(width[i], cells[i].size());
    };
    measure(kSummaryColumns);
    for (const auto &row : rows_)
        measure(row);
    // The first column is padded on the right, the others on the left so that figures line up.
    auto line = [&](const std::vector<std::string> &cells) {
        std::string out;
        for (size_t i = 0; i < cells.size() && i < width.size(); ++i)
            out += (i == 0 ? cells[i] + std::string(width[i] - cells[i].size(), ' ')
                           : "  " + std::string(width[i] - cells[i].size(), ' ') + cells[i]);
        return out;
    };
    std::cout << "\n" << heading_ << "\n" << line(kSummaryColumns) << "\n";
    for (const auto &row : rows_)
        std::cout << line(row) << "\n";
    std::cout << std::flush;

    const char *file = std::getenv("ZEPIK_BENCH_SUMMARY");
    if (!file || !*file)
        return;
    std::ofstream out(file, std::ios::app);
    // Position 0 means an empty file; a failed open gives -1, and the writes below then do
    // nothing.
    if (out.tellp() == 0)  // the first part names the columns
        for (size_t i = 0; i < kSummaryColumns.size(); ++i)
            out << (i ? "\t" : "@\t") << kSummaryColumns[i] << (i + 1 == kSummaryColumns.size() ? "\n" : "");
    out << "#\t" << heading_ << "\n";
    for (const auto &row : rows_) {
        for (size_t i = 0; i < row.size(); ++i)
            out << (i ? "\t" : "") << row[i];
        out << "\n";
    }
}

}  // namespace bench
