// What the program shows, as its sources hold it: the texts of the C++ sources (captions,
// messages, hints, and the quoted literals inside the SQL they hold), the literals of the
// database's scripts (the code lists' seed rows among them), and the names the code and the SQL
// use, which a text may quote (a column, a field, a component).
#pragma once

#include <set>
#include <string>
#include <vector>

namespace spelling {

struct Text {
    std::string text;
    std::string place;  // file:line
};

struct Texts {
    std::vector<Text> shown;      // of the C++ sources
    std::vector<Text> nameLike;   // that may be names or data: one word of plain Latin letters
                                  // alone in a C++ literal, the literals of the database's scripts
    std::set<std::string> names;  // in lower case
};

// A C++ source: its names, and its texts unless `namesOnly`. A literal that starts an SQL
// statement or clause is SQL, and so is a literal after it in the same statement and brace that a
// comma or a "+" joins to what went before (the next line of a list of SQL lines): its names are names, and only its quoted literals are texts. A date format
// ("dd.mm.yyyy") is no text.
void readCpp(const std::string &source, const std::string &file, bool namesOnly, Texts &into);

// A script of the database: its names, its quoted literals into `into.nameLike`.
void readSqlScript(const std::string &source, const std::string &file, Texts &into);

}  // namespace spelling
