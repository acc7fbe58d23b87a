// The fonts the program names and a Linux machine lacks, each taken by a font of the same letters
// and near metrics from Debian's packages (fonts-liberation, fonts-dejavu-core): never by whatever
// the font configuration ranks first, which may be a font of symbols.
#include "platform/gfx/graphicsobject_p.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes()
{
    static const bool installed = [] {
        const QStringList sans{"Liberation Sans", "DejaVu Sans"};
        const QStringList serif{"Liberation Serif", "DejaVu Serif"};
        const QStringList mono{"Liberation Mono", "DejaVu Sans Mono"};
        const QStringList narrow{"Liberation Sans Narrow", "DejaVu Sans Condensed", "Liberation Sans"};
        const struct {
            const char *family;
            const QStringList &substitutes;
        } table[] = {
            {"Arial", sans},
            {"Arial CE", sans},
            {"MS Sans Serif", sans},
            {"Microsoft Sans Serif", sans},
            {"Tahoma", sans},
            {"Verdana", sans},
            {"Impact", narrow},
            {"Arial Narrow", narrow},
            {"Times New Roman", serif},
            {"Times New Roman CE", serif},
            {"MS Serif", serif},
            {"Courier New", mono},
            {"Courier New CE", mono},
            {"Courier", mono},
        };
        for (const auto &[family, substitutes] : table)
            QFont::insertSubstitutions(family, substitutes);
        return true;
    }();
    (void)installed;
}
