/*
 * Filters typed keys for an amount box: with a comma as separator, "12" accepts a comma and "12,5"
 * refuses another.
 */
#include "healthcare/UnosIznosa.h"

#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

#include <string>

void ZnakIznosa(const String &tekst, char16_t &Key)
{
    const char16_t zarez = FormatSettings().DecimalSeparator;
    if (Key < 32 || (Key >= u'0' && Key <= u'9'))
        return;
    if (Key != zarez || Pos(String(std::u16string(1, zarez)), tekst) > 0)
        Key = 0;
}
