/*
 * Checks that the tokenizer loses no character of its input and tells binds apart from look-alike
 * colons in strings, comments, assignments and casts.
 */
#include "oci/sql/token.h"

#include <gtest/gtest.h>

using namespace ocisql;

TEST(Tokenizer, RoundTripsAndClassifies)
{
    const std::string sql = "select /*+ rule */ a.\"X\"||'it''s :no' , :b1, :\"Ab\", 1.5e3 -- :c\nfrom t where x<>:1";
    const Tokens tokens = tokenize(sql);
    EXPECT_EQ(render(tokens), sql);
    std::vector<std::string> binds, strings, comments;
    for (const auto &t : tokens) {
        if (t.is(TokenKind::Bind))
            binds.push_back(t.text);
        if (t.is(TokenKind::String))
            strings.push_back(t.text);
        if (t.is(TokenKind::Comment))
            comments.push_back(t.text);
    }
    // A bind keeps its colon and quotes as written. The ":no" in the string and the ":c" in the
    // comment must not show up here.
    EXPECT_EQ(binds, (std::vector<std::string>{":b1", ":\"Ab\"", ":1"}));
    EXPECT_EQ(strings, (std::vector<std::string>{"'it''s :no'"}));
    EXPECT_EQ(comments, (std::vector<std::string>{"/*+ rule */", "-- :c"}));
}

TEST(Tokenizer, AssignmentAndCastAreNotBinds)
{
    for (const auto &t : tokenize("x := 1; y::text"))
        EXPECT_FALSE(t.is(TokenKind::Bind)) << t.text;
}
