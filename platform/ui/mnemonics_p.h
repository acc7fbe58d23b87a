#pragma once
// Platform side: Alt+letter goes to the active form's own controls before the main menu, as the
// platform's dialog characters do.

class QKeyEvent;
class QWidget;

// Alt and a letter or digit, without Ctrl: a key a caption can underline.
bool isMnemonicKey(const QKeyEvent *event);

// Whether the form shown by `form` has a visible, enabled control whose caption underlines the
// key's letter; with `act` the control is pressed (a button), checked (a check or radio box), its
// tab chosen (a page) or its label's control focused.
bool formMnemonic(QWidget *form, const QKeyEvent *event, bool act);
