#include "oci/multirow.h"

#include <cctype>

namespace oci {

namespace {

bool wordAt(const std::string &sql, size_t i, const char *word) {
    size_t n = 0;
    for (; word[n]; ++n)
        if (i + n >= sql.size() || std::toupper(static_cast<unsigned char>(sql[i + n])) != word[n])
            return false;
    auto partOfName = [&](size_t at) {
        return at < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[at])) || sql[at] == '_' || sql[at] == '$');
    };
    return !(i > 0 && partOfName(i - 1)) && !partOfName(i + n);
}

// Where the quoted text or name that opens at `i` ends (one past its closing quote).
size_t pastQuoted(const std::string &sql, size_t i) {
    const char quote = sql[i];
    for (++i; i < sql.size(); ++i)
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote)
                ++i;  // a doubled quote stands for itself
            else
                return i + 1;
        }
    return std::string::npos;
}

}  // namespace

std::optional<MultiRowInsert> MultiRowInsert::of(const std::string &sql) {
    // escapes and dollar quotes are not the translator's: a text with them keeps to one row
    for (size_t i = 0; i < sql.size(); ++i)
        if (sql[i] == '\\' || (sql[i] == '$' && !(i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1])))))
            return std::nullopt;
    size_t start = 0;
    while (start < sql.size() && std::isspace(static_cast<unsigned char>(sql[start])))
        ++start;
    if (!wordAt(sql, start, "INSERT"))
        return std::nullopt;
    size_t values = std::string::npos, rowStart = 0, rowEnd = 0;
    int depth = 0;
    for (size_t i = start; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            i = pastQuoted(sql, i);
            if (i == std::string::npos)
                return std::nullopt;
            continue;
        }
        if ((c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') ||
            (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') || c == ';')
            return std::nullopt;  // comments and further statements: not the translator's shape
        if (c == '(') {
            if (depth == 0 && values != std::string::npos) {
                if (rowStart)
                    return std::nullopt;  // a second row
                rowStart = i;
            }
            ++depth;
        } else if (c == ')') {
            if (--depth < 0)
                return std::nullopt;
            if (depth == 0 && rowStart && !rowEnd)
                rowEnd = i + 1;
        } else if (depth == 0 && wordAt(sql, i, "VALUES")) {
            if (values != std::string::npos)
                return std::nullopt;
            values = i;
            i += 6;
            continue;
        } else if (depth == 0 && rowEnd && !std::isspace(static_cast<unsigned char>(c))) {
            return std::nullopt;  // RETURNING, ON CONFLICT ...: one row only
        } else if (depth == 0 && values != std::string::npos && !rowStart &&
                   !std::isspace(static_cast<unsigned char>(c))) {
            return std::nullopt;  // VALUES is not followed by its row
        }
        ++i;
    }
    if (!rowEnd || depth != 0)
        return std::nullopt;
    MultiRowInsert insert;
    insert.head_ = sql.substr(0, values + 6);
    insert.row_ = sql.substr(rowStart, rowEnd - rowStart);
    return insert;
}

std::string MultiRowInsert::text(size_t rows, size_t perRow) const {
    std::string out = head_;
    out.reserve(head_.size() + rows * (row_.size() + 8));
    for (size_t r = 0; r < rows; ++r) {
        out += r ? ", " : " ";
        for (size_t i = 0; i < row_.size();) {
            const char c = row_[i];
            if (c == '\'' || c == '"') {
                const size_t end = pastQuoted(row_, i);
                out.append(row_, i, end - i);
                i = end;
            } else if (c == '$' && i + 1 < row_.size() && std::isdigit(static_cast<unsigned char>(row_[i + 1]))) {
                size_t k = 0, j = i + 1;
                while (j < row_.size() && std::isdigit(static_cast<unsigned char>(row_[j])))
                    k = k * 10 + static_cast<size_t>(row_[j++] - '0');
                out += '$' + std::to_string(k + r * perRow);
                i = j;
            } else {
                out += c;
                ++i;
            }
        }
    }
    return out;
}

}  // namespace oci
