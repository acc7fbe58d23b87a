/*
 * The settings are built on the first call and then shared.
 */
#include "platform/core/formatsettings.h"

TFormatSettings &FormatSettings()
{
    static TFormatSettings settings;
    return settings;
}
