#pragma once
// The Qt side of the standard controls: each one's peer as the Qt widget it is, and a radio
// group's buttons.

#include "platform/ui/control_p.h"
#include "platform/ui/std_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <vector>

// The peer as the Qt widget class the control made it.
template <typename Widget>
Widget *peerAs(const TControl *control)
{
    return static_cast<Widget *>(widgetOf(control));
}

inline QLabel *labelOf(const TLabel *label) { return peerAs<QLabel>(label); }
inline QLineEdit *lineEditOf(const TCustomEdit *edit) { return peerAs<QLineEdit>(edit); }
inline QPlainTextEdit *textEditOf(const TMemo *memo) { return peerAs<QPlainTextEdit>(memo); }
inline QComboBox *comboBoxOf(const TComboBox *combo) { return peerAs<QComboBox>(combo); }
inline QListWidget *listWidgetOf(const TCustomListBox *list) { return peerAs<QListWidget>(list); }
inline QCheckBox *checkBoxOf(const TCheckBox *check) { return peerAs<QCheckBox>(check); }
inline QRadioButton *radioButtonOf(const TRadioButton *radio) { return peerAs<QRadioButton>(radio); }
inline QGroupBox *groupBoxOf(const TGroupBox *box) { return peerAs<QGroupBox>(box); }

// A radio button that excludes only the radio buttons of its own parent widget, whichever
// parent it is given (platform/ui/radio_buttons.cpp).
QRadioButton *newRadioButton(const QString &text = QString(), QWidget *parent = nullptr);
// Checks or clears the button without telling anyone; clearing works in an exclusive group too.
void setRadioChecked(QRadioButton *button, bool on);

class TRadioGroupPrivate {
public:
    // One per item, in the items' order, inside the group box.
    std::vector<QRadioButton *> buttons;
};
