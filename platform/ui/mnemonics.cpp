/*
 * Decides whether an Alt key press matches a letter underlined in a form's captions and, on
 * request, acts on the match. The event is first turned into a key sequence, where an empty one
 * means that the key is no mnemonic. The search then goes through buttons, tabs and labels in that
 * order and stops at the first match, so a button wins over a tab or label with the same letter.
 */
#include "platform/ui/mnemonics_p.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>

namespace {

// Alt and a letter or digit, without Ctrl.
QKeySequence mnemonicKey(const QKeyEvent *event)
{
    // Shift and the keypad flag are dropped before the comparison, so Alt+Shift+S counts as Alt+S,
    // while Ctrl or Meta still rules the key out.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::AltModifier || event->key() > 0xFF || !QChar(event->key()).isLetterOrNumber())
        return {};
    return QKeySequence(int(Qt::AltModifier) | event->key());
}

// Shown, enabled, and the form's own: not on a child window of a frame form.
bool reachable(const QWidget *w, const QWidget *form)
{
    if (!w->isVisible() || !w->isEnabled())
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow *>(p))
            return false;
    return true;
}

}  // namespace

bool isMnemonicKey(const QKeyEvent *event) { return !mnemonicKey(event).isEmpty(); }

bool formMnemonic(QWidget *form, const QKeyEvent *event, bool act)
{
    const QKeySequence key = mnemonicKey(event);
    if (!form || key.isEmpty())
        return false;
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (!reachable(button, form) || QKeySequence::mnemonic(button->text()) != key)
            continue;
        if (act) {
            if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
                button->setFocus(Qt::ShortcutFocusReason);
            // A radio button that is already checked only takes the focus and is not clicked
            // again; its key still counts as handled.
            if (!qobject_cast<QRadioButton *>(button) || !button->isChecked())
                button->click();
        }
        return true;
    }
    // a page's tab, chosen as a click on it chooses it
    for (QTabBar *bar : form->findChildren<QTabBar *>()) {
        if (!reachable(bar, form))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || !bar->isTabEnabled(i) || QKeySequence::mnemonic(bar->tabText(i)) != key)
                continue;
            if (act)
                bar->setCurrentIndex(i);
            return true;
        }
    }
    for (QLabel *label : form->findChildren<QLabel *>()) {
        QWidget *buddy = label->buddy();
        // The label and its buddy must both be reachable, since the label is matched but the buddy
        // gets the focus.
        if (!buddy || !reachable(label, form) || !reachable(buddy, form) ||
            QKeySequence::mnemonic(label->text()) != key)
            continue;
        if (act)
            buddy->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return false;
}
