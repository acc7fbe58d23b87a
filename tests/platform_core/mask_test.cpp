/*
 * Follows edit masks from the mask string to the text shown, the value stored and the verdict on a
 * typed character. One date mask is taken through all these steps first. A table of masks, values
 * and expected texts comes next, followed by checks on required digits and on letter case.
 */
#include "platform/core/errors.h"
#include "platform/core/mask.h"

#include <gtest/gtest.h>

namespace {

TEST(EditMask, DateMaskOfTheDateEdit)
{
    // "9" is an optional digit, "!" aligns to the right, "/" is the date separator, the value
    // keeps its literals (";1") and the blank is " ".
    const TEditMask mask("!99/99/9999;1; ");
    EXPECT_EQ(mask.EditLength(), 10);
    EXPECT_TRUE(mask.SaveLiterals());
    EXPECT_EQ(mask.Blank(), u' ');
    EXPECT_EQ(mask.EmptyEditText(), String("  .  .    "));
    // Positions count from 1, so 3 is the first date separator.
    EXPECT_TRUE(mask.IsLiteral(3));
    EXPECT_FALSE(mask.IsRequired(1));
    EXPECT_EQ(mask.FormatText("05.03.2004"), String("05.03.2004"));
    // Fields are filled one by one and aligned to the right: 5 and 3 each get a blank in front in
    // their two places.
    EXPECT_EQ(mask.FormatText("5.3.2004"), String(" 5. 3.2004"));
    EXPECT_EQ(mask.FormatText("05032004"), String("05.03.2004"));  // digits alone fill field by field
    EXPECT_EQ(mask.ValueOf("05.03.2004"), String("05.03.2004"));
    EXPECT_TRUE(mask.IsValid("05.03.2004"));
    EXPECT_TRUE(mask.IsValid("  .  .    "));  // all optional: an empty date passes the mask
    EXPECT_FALSE(mask.IsValid("05.x3.2004"));
    char16_t typed = 0;
    EXPECT_TRUE(mask.Accepts(1, u'7', typed));
    EXPECT_FALSE(mask.Accepts(1, u'a', typed));
    EXPECT_FALSE(mask.Accepts(3, u'.', typed));  // literal positions take no input
    EXPECT_EQ(FormatMaskText("!99/99/9999;1; ", "5.3.2004"), String(" 5. 3.2004"));
}

TEST(EditMask, RequiredDigitsAndValuesWithoutLiterals)
{
    // The values of the ";0" masks carry no literals, so the mask supplies them. Seven digits fill
    // the phone mask from the right and leave the area code blank, while 71000, in a mask without
    // "!", fills from the left and leaves the last four places blank.
    const struct {
        const char *mask;
        const char *value;
        const char *expected;
    } cases[] = {
        {"!\\(999\\)\\ 000\\-0000;0; ", "5551234567", "(555) 123-4567"},
        {"!\\(999\\)\\ 000\\-0000;0; ", "1234567", "(   ) 123-4567"},
        {"000\\-00\\-0000;0; ", "123456789", "123-45-6789"},
        {"00000\\-9999;0; ", "71000", "71000-    "},
        {"!99999;0; ", "42", "   42"},
        {">LL;0;_", "ab", "AB"},
        {"", "as is", "as is"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatMaskText(c.mask, c.value), String(c.expected)) << c.mask << " " << c.value;

    const TEditMask zip("00000\\-9999;0;_");
    EXPECT_TRUE(zip.IsValid("71000-____"));
    EXPECT_FALSE(zip.IsValid("7100_-1234"));  // "0" is required
    // The literal is dropped, and unfilled places come back as spaces, not as the underscore shown
    // while editing.
    EXPECT_EQ(zip.ValueOf("71000-12__"), String("7100012  "));
    try {
        zip.Validate("_____-____");
        FAIL();
    } catch (const EDBEditError &e) {
        EXPECT_EQ(e.Message, String("Invalid input value.  Use escape key to abandon changes"));
    }
    // ">" raises the letters after it and "<" lowers them; Accepts hands back the converted
    // character through typed.
    const TEditMask upper(">L<l;1;_");
    char16_t typed = 0;
    ASSERT_TRUE(upper.Accepts(1, u'č', typed));
    EXPECT_EQ(typed, u'Č');
    ASSERT_TRUE(upper.Accepts(2, u'Ž', typed));
    EXPECT_EQ(typed, u'ž');
}

}  // namespace
