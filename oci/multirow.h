#pragma once
// An INSERT ... VALUES of one row written for many rows, so that an array insert reaches the
// server as few statements of many rows instead of one statement per row.

#include "oci/values.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oci {

struct InsertTable;

// The target and the row of an INSERT ... VALUES, for COPY: its values bare placeholders and
// constants.
struct CopyShape {
    struct Value {
        size_t placeholder = 0;  // $k, from 1; 0 for a constant
        std::string constant;    // the text the constant stands for
        bool null = false;       // the constant NULL
        bool number = false;     // a number written as such, not quoted
    };
    std::string table;                 // as written
    std::vector<std::string> columns;  // as written; none when the insert names none
    std::vector<Value> values;
};

class MultiRowInsert {
public:
    // The statement as the translator wrote it, when it is INSERT ... VALUES (...) and nothing
    // after the row; otherwise nothing.
    static std::optional<MultiRowInsert> of(const std::string &sql);

    // The statement for `rows` rows: row r's placeholder $k becomes $(k + r * perRow).
    std::string text(size_t rows, size_t perRow) const;

    // The statement's target and row, when every value is a bare placeholder or a constant.
    std::optional<CopyShape> copyShape() const;

private:
    std::string head_;  // up to and with VALUES
    std::string row_;   // the parenthesised row
};

// A value COPY would read otherwise than the INSERT: one of a type not the column's own.
struct NotCopyable {};

// An array insert's rows in COPY's text form, for its table as the catalog shows it. COPY runs
// every field through its column's input, as an INSERT does with an untyped value or a quoted
// constant; where the two could differ, the insert is no COPY.
class CopyInsert {
public:
    // Nothing when the table is no plain one (see InsertTable), the insert names no columns, a
    // column is not found, or a number constant is for a column that is no NUMERIC (an INSERT
    // would cast it there).
    static std::optional<CopyInsert> of(const CopyShape &shape, const InsertTable &table);

    const std::string &command() const { return command_; }  // COPY t (columns) FROM STDIN
    size_t highestPlaceholder() const { return highest_; }

    // Appends one row; `value(k)` gives the value of placeholder $(k + 1). Throws NotCopyable for
    // a value sent in binary or typed other than its column.
    template <class ValueOf>
    void appendRow(std::string &out, ValueOf &&value) const
    {
        for (size_t i = 0; i < fields_.size(); ++i) {
            const Field &f = fields_[i];
            if (i)
                out += '\t';
            if (!f.placeholder) {
                out += f.text;
                continue;
            }
            const ParamValue v = value(f.placeholder - 1);
            if (v.null)
                out += "\\N";
            else if (v.format != 0 || (v.type != 0 && v.type != f.type))
                throw NotCopyable{};
            else
                appendText(out, v.bytes);
        }
        out += '\n';
    }

    // Text as a field of COPY's text form: backslash, tab and line ends escaped.
    static void appendText(std::string &out, std::string_view text);

private:
    struct Field {
        size_t placeholder = 0;  // $k, from 1; 0 for a constant
        std::string text;        // a constant's field, escaped
        Oid type = 0;            // the column's type
    };
    std::vector<Field> fields_;
    std::string command_;
    size_t highest_ = 0;
};

}  // namespace oci
