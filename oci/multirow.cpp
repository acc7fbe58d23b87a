/*
 * Turns an INSERT of one row into forms that carry many rows. MultiRowInsert::of cuts the
 * statement into a head, up to VALUES, and its row; text repeats that row with new placeholder
 * numbers, while copyShape reads the two pieces into names and values. CopyInsert::of then matches
 * these with the table's columns and prepares the COPY command and the fields that appendRow fills
 * in. A statement that a step does not recognise gives nothing, never a partial result. The later
 * steps do not check for unclosed quotes, because MultiRowInsert::of has already refused them.
 */
#include "oci/multirow.h"

#include "oci/connection.h"

#include <algorithm>
#include <cctype>

namespace oci {

namespace {

// The cast matters: a negative char, as a byte of a UTF-8 letter may be, is undefined input for
// isalnum.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Matches a whole word in any letter case; `word` itself must be in capitals, since only the
// statement's letters are raised. VALUES is not found in "myvalues" or "values_old".
bool wordAt(const std::string &sql, size_t i, const char *word)
{
    size_t n = 0;
    for (; word[n]; ++n)
        if (i + n >= sql.size() || std::toupper(static_cast<unsigned char>(sql[i + n])) != word[n])
            return false;
    return !(i > 0 && isNameChar(sql[i - 1])) && !(i + n < sql.size() && isNameChar(sql[i + n]));
}

// Where the quoted text or name that opens at `i` ends (one past its closing quote).
size_t pastQuoted(const std::string &sql, size_t i)
{
    // The closing quote must be the same character as the opening one, so a double quote inside a
    // text is plain content. For 'a''b' at 0 the result is 6; a quote that never closes gives
    // npos.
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

void skipSpace(const std::string &sql, size_t &i)
{
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i])))
        ++i;
}

// One name as written at `i` (bare or quoted), moving past it; empty when there is none.
std::string nameAt(const std::string &sql, size_t &i)
{
    const size_t from = i;
    if (i < sql.size() && sql[i] == '"')
        i = pastQuoted(sql, i);
    else
        while (i < sql.size() && isNameChar(sql[i]))
            ++i;
    // On failure the position goes back to where it was, so an unclosed quote does not leave npos
    // in the caller's `i`.
    if (i == std::string::npos || i == from) {
        i = from;
        return {};
    }
    return sql.substr(from, i - from);
}

// What a quoted text or name stands for: without its quotes, a doubled quote once.
std::string unquoted(const std::string &quoted)
{
    std::string out;
    // The bounds leave out the outer quotes. At an inner quote the second test steps on to its
    // twin and adds that one alone, so 'a''b' gives a'b.
    for (size_t i = 1; i + 1 < quoted.size(); ++i)
        if (quoted[i] != quoted.front() || quoted[++i] == quoted.front())
            out += quoted[i];
    return out;
}

// A name as the server keeps it: a bare one in lower case, a quoted one as written.
std::string folded(const std::string &name)
{
    // The name must not be empty; copyShape refuses empty names before they get here. Only A to Z
    // are lowered: Ime becomes ime, while "Ime" keeps its capital.
    if (name.front() == '"')
        return unquoted(name);
    std::string out;
    for (char c : name)
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

// A constant of a row as COPY takes it: quoted text, a plain number or NULL.
std::optional<CopyShape::Value> constantOf(const std::string &item)
{
    CopyShape::Value v;
    // The first quoted text must reach the item's end. In 'a' || 'b' it closes after three
    // characters, so the item is no constant and the number scan below refuses it.
    if (item.size() >= 2 && item.front() == '\'' && pastQuoted(item, 0) == item.size()) {
        v.constant = unquoted(item);
        return v;
    }
    if (item.size() == 4 && wordAt(item, 0, "NULL")) {
        v.null = true;
        return v;
    }
    // Accepts a minus sign, digits and at most one point: -12.50 passes, while 1e5, +5 and 1.2.3
    // do not. The item must have at least one character, which `take` in copyShape sees to.
    size_t i = item[0] == '-' ? 1 : 0, digits = 0, points = 0;
    for (; i < item.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(item[i])))
            ++digits;
        else if (item[i] != '.' || ++points > 1)
            return std::nullopt;
    }
    // A lone minus sign or point gets through the loop but is no number.
    if (!digits)
        return std::nullopt;
    v.constant = item;
    v.number = true;
    return v;
}

}  // namespace

std::optional<MultiRowInsert> MultiRowInsert::of(const std::string &sql)
{
    // escapes and dollar quotes are not the translator's: a text with them keeps to one row
    for (size_t i = 0; i < sql.size(); ++i)
        if (sql[i] == '\\' ||
            (sql[i] == '$' && !(i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1])))))
            return std::nullopt;
    size_t start = 0;
    while (start < sql.size() && std::isspace(static_cast<unsigned char>(sql[start])))
        ++start;
    if (!wordAt(sql, start, "INSERT"))
        return std::nullopt;
    // `rowStart` and `rowEnd` use 0 for "not seen yet", which no real row can have because INSERT
    // comes before it.
    size_t values = std::string::npos, rowStart = 0, rowEnd = 0;
    int depth = 0;
    for (size_t i = start; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // Quoted parts are jumped over whole, so that parentheses, semicolons or the word
            // VALUES inside them count for nothing.
            i = pastQuoted(sql, i);
            if (i == std::string::npos)
                return std::nullopt;
            continue;
        }
        if ((c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') ||
            (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') || c == ';')
            return std::nullopt;  // comments and further statements: not the translator's shape
        if (c == '(') {
            // A parenthesis before VALUES, such as the column list's, only changes the depth; the
            // first one after it at depth 0 opens the row.
            if (depth == 0 && values != std::string::npos) {
                if (rowStart)
                    return std::nullopt;  // a second row
                rowStart = i;
            }
            ++depth;
        } else if (c == ')') {
            if (--depth < 0)
                return std::nullopt;
            // Only the return to depth 0 ends the row: in ($1, f($2)) the parenthesis that closes
            // the call leaves the depth at 1.
            if (depth == 0 && rowStart && !rowEnd)
                rowEnd = i + 1;
        } else if (depth == 0 && wordAt(sql, i, "VALUES")) {
            if (values != std::string::npos)
                return std::nullopt;
            values = i;
            // Steps over the whole word; otherwise its second letter would be taken for something
            // standing between VALUES and the row.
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

// `perRow` must be no less than the row's highest placeholder, or the numbers of neighbouring rows
// would overlap. With `perRow` 2, ($1, $2) for two rows gives ($1, $2), ($3, $4). Zero rows would
// leave the head alone, which is no statement.
std::string MultiRowInsert::text(size_t rows, size_t perRow) const
{
    std::string out = head_;
    out.reserve(head_.size() + rows * (row_.size() + 8));
    for (size_t r = 0; r < rows; ++r) {
        out += r ? ", " : " ";
        for (size_t i = 0; i < row_.size();) {
            const char c = row_[i];
            if (c == '\'' || c == '"') {
                const size_t end = pastQuoted(row_, i);
                // Copied as it stands, so a '$1' inside a quoted text is not renumbered.
                out.append(row_, i, end - i);
                i = end;
            } else if (c == '$' && i + 1 < row_.size() && std::isdigit(static_cast<unsigned char>(row_[i + 1]))) {
                // All the digits are read before adding, so $12 is one placeholder and not $1
                // followed by a 2.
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

// Reads the head from left to right as INSERT INTO, a name, perhaps a column list, then VALUES,
// and after that splits the row at its commas.
std::optional<CopyShape> MultiRowInsert::copyShape() const
{
    CopyShape shape;
    size_t i = 0;
    skipSpace(head_, i);
    if (!wordAt(head_, i, "INSERT"))
        return std::nullopt;
    i += 6;
    skipSpace(head_, i);
    if (!wordAt(head_, i, "INTO"))
        return std::nullopt;
    i += 4;
    skipSpace(head_, i);
    for (;;) {
        const std::string part = nameAt(head_, i);
        if (part.empty())
            return std::nullopt;
        // The parts of a qualified name are joined with their dots and without the spaces around
        // them, quotes kept.
        shape.table += part;
        skipSpace(head_, i);
        if (i >= head_.size() || head_[i] != '.')
            break;
        shape.table += head_[i++];
        skipSpace(head_, i);
    }
    if (i < head_.size() && head_[i] == '(') {
        do {
            ++i;
            skipSpace(head_, i);
            std::string column = nameAt(head_, i);
            if (column.empty())
                return std::nullopt;
            shape.columns.push_back(std::move(column));
            skipSpace(head_, i);
        } while (i < head_.size() && head_[i] == ',');
        if (i >= head_.size() || head_[i] != ')')
            return std::nullopt;
        ++i;
        skipSpace(head_, i);
    }
    // The head ends with VALUES, so the word must fill exactly what is left. An alias or another
    // clause before it makes the insert unfit for COPY.
    if (i + 6 != head_.size() || !wordAt(head_, i, "VALUES"))
        return std::nullopt;
    // the row: values apart by commas, none with parentheses of its own
    std::string item;
    // Ends the current item: trims it, empties `item` for the next one and stores the value, or
    // returns false when it is neither a placeholder nor a constant.
    auto take = [&]() -> bool {
        size_t from = 0, to = item.size();
        while (from < to && std::isspace(static_cast<unsigned char>(item[from])))
            ++from;
        while (to > from && std::isspace(static_cast<unsigned char>(item[to - 1])))
            --to;
        const std::string value = item.substr(from, to - from);
        item.clear();
        // Under ten characters means at most eight digits, which stoul can hold. A longer
        // placeholder goes on to constantOf, which refuses it for its dollar sign.
        if (value.size() > 1 && value.size() < 10 && value[0] == '$' &&
            std::all_of(value.begin() + 1, value.end(),
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            CopyShape::Value v;
            v.placeholder = std::stoul(value.substr(1));
            shape.values.push_back(v);
            // $0 is refused because 0 marks a constant.
            return v.placeholder > 0;
        }
        // An empty item, as in () or between two commas, must not reach constantOf, which reads
        // its first character.
        auto constant = value.empty() ? std::nullopt : constantOf(value);
        if (constant)
            shape.values.push_back(std::move(*constant));
        return constant.has_value();
    };
    // The bounds leave out the row's own parentheses.
    for (size_t j = 1; j + 1 < row_.size(); ++j) {
        const char c = row_[j];
        if (c == '\'' || c == '"') {
            const size_t end = pastQuoted(row_, j);
            item.append(row_, j, end - j);
            // One short of the end, because the loop's own step adds the last one. Commas inside
            // the quotes thus split nothing.
            j = end - 1;
        } else if (c == '(' || c == ')') {
            // COPY takes data and evaluates no expressions, so a call such as now() rules it out.
            return std::nullopt;
        } else if (c == ',') {
            if (!take())
                return std::nullopt;
        } else {
            item += c;
        }
    }
    // The last value has no comma after it to end it.
    if (!take())
        return std::nullopt;
    return shape;
}

std::optional<CopyInsert> CopyInsert::of(const CopyShape &shape, const InsertTable &table)
{
    // an insert by position had its columns named before it got here (oci/fill.h)
    if (!table.plain || shape.columns.empty() || shape.columns.size() != shape.values.size())
        return std::nullopt;
    std::vector<const InsertTable::Column *> columns;
    for (const std::string &name : shape.columns) {
        // Names are compared as the server keeps them, so NAME finds the column name while "NAME"
        // does not.
        const auto found = std::find_if(table.columns.begin(), table.columns.end(),
                                        [&](const InsertTable::Column &c) { return c.name == folded(name); });
        // A column named twice is refused as well as an unknown one.
        if (found == table.columns.end() || std::find(columns.begin(), columns.end(), &*found) != columns.end())
            return std::nullopt;
        columns.push_back(&*found);
    }
    CopyInsert copy;
    copy.command_ = "COPY " + table.name + " (";
    for (size_t i = 0; i < columns.size(); ++i) {
        const InsertTable::Column &column = *columns[i];
        const CopyShape::Value &value = shape.values[i];
        if (!column.settable || (value.number && !column.numeric))
            return std::nullopt;
        Field f;
        f.placeholder = value.placeholder;
        // Stays 0 when the row holds constants only.
        copy.highest_ = std::max(copy.highest_, value.placeholder);
        f.type = column.type;
        // The null mark must go in unescaped: appendText would double its backslash and make it
        // ordinary text.
        if (value.null)
            f.text = "\\N";
        else
            appendText(f.text, value.constant);
        copy.fields_.push_back(std::move(f));
        copy.command_ += (i ? ", " : "") + column.quoted;
    }
    copy.command_ += ") FROM STDIN";
    return copy;
}

// Copies the stretches between special characters whole. A raw tab would start a new field and a
// raw line end a new row, so a tab becomes a backslash and t. A value that reads \N gets its
// backslash doubled and so is not taken for NULL.
void CopyInsert::appendText(std::string &out, std::string_view text)
{
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' && c != '\t' && c != '\n' && c != '\r')
            continue;
        out.append(text, from, i - from);
        out += '\\';
        out += c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : '\\';
        from = i + 1;
    }
    // Adds what follows the last escaped character, or the whole text when nothing needed
    // escaping.
    out.append(text, from, text.size() - from);
}

}  // namespace oci
