// The help stand-in: the program's help is an HTML file beside the help file it names.

#include "platform/core/qtstring_p.h"
#include "platform/ui/app.h"
#include "platform/ui/desklanguage.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/misc.h"

#include <QFileInfo>
#include <QWhatsThis>

bool TApplication::HelpCommand(int command, std::intptr_t)
{
    if (HelpFile.IsEmpty())
        return false;
    if (command == HELP_QUIT)
        return true;
    const QFileInfo file(toQString(HelpFile));
    const QString page = file.absolutePath() + "/" + file.completeBaseName() + ".html";
    // A macro runs in the help that the command before it opened: the viewer has no macros.
    const bool macro = command == HELP_COMMAND;
    if (!QFileInfo::exists(page)) {
        // the file's name: where the program lies is no business of the clerk's
        if (!macro)
            ::MessageBox(fromQString(toQString(DeskText("The help file \"%s\" cannot be found."))
                                         .replace("%s", QFileInfo(page).fileName())),
                         title_, MB_OK | MB_ICONWARNING);
        return false;
    }
    return macro || ShellOpen(fromQString(page));
}

bool TApplication::HelpContext(int context) { return HelpCommand(HELP_CONTEXT, context); }

void TApplication::EnterContextHelp() { QWhatsThis::enterWhatsThisMode(); }

bool TApplication::InContextHelp() const { return QWhatsThis::inWhatsThisMode(); }
