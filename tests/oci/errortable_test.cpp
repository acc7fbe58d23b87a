// The client's Oracle errors come from one table: raised by name, worded once.
#include "oci/oraerror.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using oci::Ora;

// Each error is built by name and compared whole, number and finished wording. A detail goes into
// the wording as it stands: the "100%s" in the ApplicationError case must come out unchanged, not
// be taken for a placeholder.
TEST(OraErrors, WordingsTakeTheirDetailsInOrder)
{
    struct Case {
        oci::OraError error;
        sb4 code;
        const char *text;
    } cases[] = {
        {oci::oraError(Ora::FetchOutOfSequence), 1002, "ORA-01002: fetch out of sequence"},
        {oci::oraError(Ora::UniqueConstraint, {"(DEVELOPER.PK_X)"}), 1,
         "ORA-00001: unique constraint (DEVELOPER.PK_X) violated"},
        {oci::oraError(Ora::ApplicationError, {"the server's own words, 100%s"}), 20000,
         "ORA-20000: the server's own words, 100%s"},
        {oci::oraError(Ora::InternalError), 600, "ORA-00600: internal error code"},
        {oci::oraError(Ora::NestedTooDeep), 20000, "ORA-20000: statement nested deeper than 255 levels of parentheses"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.error.code, c.code);
        EXPECT_EQ(c.error.text, c.text);
    }
    // Names and numbers are not one to one: InternalError and InternalErrorArguments both give
    // 600, as ApplicationError and NestedTooDeep both give 20000.
    EXPECT_EQ(oci::oraCode(Ora::InternalErrorArguments), 600);
}

namespace {

// The string literals of a line of C++, up to a line comment.
std::vector<std::string> literals(const std::string &line)
{
    std::vector<std::string> found;
    bool inside = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // An escape is copied as two characters and stepped over, so a \" inside a literal does
        // not end it.
        if (inside && c == '\\') {
            found.back() += line.substr(i, 2);
            ++i;
        } else if (c == '"') {
            // Opening a quote also adds the empty string that the branches for text inside append
            // to, so found.back() exists whenever inside is true.
            inside = !inside;
            if (inside)
                found.emplace_back();
        } else if (inside) {
            found.back() += c;
        } else if (c == '\'' && i + 2 < line.size()) {
            i += line[i + 1] == '\\' ? 3 : 2;  // a character literal, quote or backslash included
        } else if (line.compare(i, 2, "//") == 0) {
            // Reached only outside a literal, so two slashes within quotes stay part of the text.
            break;
        }
    }
    return found;
}

}  // namespace

// No Oracle error text is written outside the table: the client library's sources raise names.
TEST(OraErrors, NoErrorTextOutsideTheTable)
{
    const char *source = std::getenv("ZEPIK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path folder = std::filesystem::path(source) / "oci";
    int files = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h")
            continue;
        ++files;
        // The table's own file counts towards the total but is not searched.
        if (entry.path().filename() == "oraerror.cpp")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            for (const std::string &literal : literals(line))
                EXPECT_EQ(literal.find("ORA-"), std::string::npos)
                    << entry.path().string() << ":" << number << ": " << line;
    }
    // Without a lower bound, a wrong or empty folder would pass, since the loop would then check
    // nothing.
    EXPECT_GT(files, 20) << "the client library's sources were found";
}
