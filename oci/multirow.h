#pragma once
// An INSERT ... VALUES of one row written for many rows, so that an array insert reaches the
// server as few statements of many rows instead of one statement per row.

#include <optional>
#include <string>

namespace oci {

class MultiRowInsert {
public:
    // The statement as the translator wrote it, when it is INSERT ... VALUES (...) and nothing
    // after the row; otherwise nothing.
    static std::optional<MultiRowInsert> of(const std::string &sql);

    // The statement for `rows` rows: row r's placeholder $k becomes $(k + r * perRow).
    std::string text(size_t rows, size_t perRow) const;

private:
    std::string head_;  // up to and with VALUES
    std::string row_;   // the parenthesised row
};

}  // namespace oci
