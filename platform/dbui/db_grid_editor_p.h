#pragma once
// Platform side: the grid's in-place cell editor. A line edit, or an editable drop-down over the
// column's pick list, with an ellipsis button at the right for columns that have one. The grid
// owns the value: the editor only reports the user's edits and button clicks.

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QToolButton;

class GridInplaceEditor : public QWidget {
public:
    explicit GridInplaceEditor(QWidget *parent);

    // Prepares the editor for a cell: a drop-down when pickList is not empty, and the button.
    void configure(const QStringList &pickList, bool ellipsis);
    QString text() const;
    // Shows a value; the editor is unmodified afterwards.
    void setText(const QString &text);
    // Starts the cell's text with what the user typed (the editor counts as modified).
    void startWith(const QString &typed);
    bool isModified() const { return modified_; }
    void setReadOnly(bool value);
    void selectAll();
    // The widget that takes the keyboard focus.
    QWidget *focusTarget() const;
    bool hasButton() const;

    std::function<void()> onEdited;
    std::function<void()> onButtonClick;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void edited();
    void arrange();

    QLineEdit *edit_;
    QComboBox *pick_;
    QToolButton *button_;
    bool modified_ = false;
};
