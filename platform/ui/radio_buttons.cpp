// Radio buttons exclude one another per parent, as the platform's do: the buttons whose widget
// is a direct child of the same parent form one group, and a radio group's items one of their
// own. Qt's auto-exclusion would also take in every radio button further down (a radio group
// or a panel on the same parent), so each parent keeps a button group of its own instead.
#include "platform/ui/std_controls_p.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSignalBlocker>

namespace {

const QString groupName = QStringLiteral("zepik_radio_buttons");

// The button group of a parent's own radio buttons, made on first need.
QButtonGroup *groupOf(QWidget *parent)
{
    if (!parent)
        return nullptr;
    if (auto *group = parent->findChild<QButtonGroup *>(groupName, Qt::FindDirectChildrenOnly))
        return group;
    auto *group = new QButtonGroup(parent);
    group->setObjectName(groupName);
    return group;
}

void joinParentGroup(QAbstractButton *button)
{
    if (QButtonGroup *old = button->group())
        old->removeButton(button);
    if (QButtonGroup *group = groupOf(button->parentWidget()))
        group->addButton(button);
}

// A radio button that follows its widget into the group of each new parent.
class RadioButton : public QRadioButton {
public:
    explicit RadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent) { joinParentGroup(this); }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange)
            joinParentGroup(this);
        QRadioButton::changeEvent(event);
    }
};

}  // namespace

QRadioButton *newRadioButton(const QString &text, QWidget *parent) { return new RadioButton(text, parent); }

void setRadioChecked(QRadioButton *button, bool on)
{
    const QSignalBlocker block(button);
    QButtonGroup *group = button->group();
    // an exclusive group keeps its checked button checked
    if (group && !on)
        group->setExclusive(false);
    button->setChecked(on);
    if (group)
        group->setExclusive(true);
}
