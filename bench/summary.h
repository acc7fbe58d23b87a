#pragma once
// One table of what the benchmark programs measured against their baselines. Each program adds
// its part: a heading and rows of cells (what was measured, its value, the ratio to the
// baseline, then further ratios and figures). A part is printed at once, and appended to the
// file ZEPIK_BENCH_SUMMARY names (as tab-separated lines), from which scripts/bench prints the
// whole table at the end.

#include <string>
#include <vector>

namespace bench {

// The columns every part fills from the left.
inline const std::vector<std::string> kSummaryColumns = {
    "measured", "value", "x baseline", "x QSqlQuery", "x streaming", "CPU %", "peak MB", "peak B/row", "held B/row"};

std::string format(const char *pattern, double value);

class Summary {
public:
    explicit Summary(std::string heading) : heading_(std::move(heading)) {}
    void add(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
    void write() const;

private:
    std::string heading_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace bench
