#pragma once
// Platform side: TStrings over the items of a Qt widget (combo box, list, memo lines), so a
// control's Items and Lines read and write the widget itself, as on the platform.

#include "platform/core/lists.h"
#include "platform/core/errors.h"
#include "platform/core/qtstring_p.h"
#include "platform/core/text.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace items {
inline int count(const QComboBox *w) { return w->count(); }
inline QString text(const QComboBox *w, int i) { return w->itemText(i); }
inline void setText(QComboBox *w, int i, const QString &s) { w->setItemText(i, s); }
// Qt makes the first item of an empty combo box current; a list without a choice keeps none,
// and an edit box keeps its text.
inline void insert(QComboBox *w, int i, const QString &s)
{
    if (w->currentIndex() >= 0) {
        w->insertItem(i, s);
        return;
    }
    const QSignalBlocker block(w);
    const QString typed = w->currentText();
    w->insertItem(i, s);
    w->setCurrentIndex(-1);
    if (w->isEditable())
        w->setEditText(typed);
}
inline void remove(QComboBox *w, int i) { w->removeItem(i); }
inline void clear(QComboBox *w) { w->clear(); }
inline QVariant data(const QComboBox *w, int i) { return w->itemData(i); }
inline void setData(QComboBox *w, int i, const QVariant &v) { w->setItemData(i, v); }

inline int count(const QListWidget *w) { return w->count(); }
inline QString text(const QListWidget *w, int i) { return w->item(i)->text(); }
inline void setText(QListWidget *w, int i, const QString &s) { w->item(i)->setText(s); }
inline void insert(QListWidget *w, int i, const QString &s) { w->insertItem(i, s); }
// Under Windows a list clicks for no item deleted, and one of a single choice whose chosen item
// goes has none chosen; Qt chooses the next item and clicks.
inline void remove(QListWidget *w, int i)
{
    const bool chosen = w->selectionMode() == QAbstractItemView::SingleSelection && w->item(i)->isSelected();
    const QSignalBlocker block(w);
    delete w->takeItem(i);
    if (chosen)
        w->selectionModel()->clear();
}
inline void clear(QListWidget *w) { w->clear(); }
inline QVariant data(const QListWidget *w, int i) { return w->item(i)->data(Qt::UserRole); }
inline void setData(QListWidget *w, int i, const QVariant &v) { w->item(i)->setData(Qt::UserRole, v); }
}  // namespace items

template <typename Widget>
class TWidgetItems : public TStrings {
public:
    explicit TWidgetItems(Widget *widget) : widget_(widget) {}
    // Runs after every change (the owner control re-lays out or keeps its index).
    std::function<void()> changed;

    // Sorted lists insert each new item at its place in alphabetical order (case ignored).
    bool Sorted() const { return sorted_; }
    void SetSorted(bool value)
    {
        sorted_ = value;
        if (!value || Count() < 2)
            return;
        std::vector<std::pair<String, TObject *>> all;
        for (int i = 0; i < Count(); ++i)
            all.emplace_back(Get(i), GetObject(i));
        std::stable_sort(all.begin(), all.end(),
                         [](const auto &a, const auto &b) { return AnsiCompareText(a.first, b.first) < 0; });
        BeginUpdate();
        items::clear(widget_);
        for (const auto &[text, object] : all) {
            items::insert(widget_, Count(), toQString(text));
            PutObject(Count() - 1, object);
        }
        EndUpdate();
    }
    int Add(const String &s) override
    {
        if (!sorted_)
            return TStrings::Add(s);
        int at = 0;
        while (at < Count() && AnsiCompareText(Get(at), s) <= 0)
            ++at;
        Insert(at, s);
        return at;
    }

    int Count() const override { return items::count(widget_); }
    String Get(int index) const override
    {
        check(index);
        return fromQString(items::text(widget_, index));
    }
    void Put(int index, const String &s) override
    {
        check(index);
        items::setText(widget_, index, toQString(s));
        notify();
    }
    TObject *GetObject(int index) const override
    {
        check(index);
        return reinterpret_cast<TObject *>(items::data(widget_, index).template value<quintptr>());
    }
    void PutObject(int index, TObject *object) override
    {
        check(index);
        items::setData(widget_, index, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    }
    void Insert(int index, const String &s) override
    {
        if (index < 0 || index > Count())
            throw EStringListError(String("List index out of bounds (") + IntToStr(index) + ")");
        items::insert(widget_, index, toQString(s));
        notify();
    }
    void Delete(int index) override
    {
        check(index);
        items::remove(widget_, index);
        notify();
    }
    void Clear() override
    {
        items::clear(widget_);
        notify();
    }

private:
    void check(int index) const
    {
        if (index < 0 || index >= Count())
            throw EStringListError(String("List index out of bounds (") + IntToStr(index) + ")");
    }
    void notify()
    {
        if (changed && UpdateCount() == 0)
            changed();
    }
    void SetUpdateState(bool updating) override
    {
        if (!updating)
            notify();
    }

    Widget *widget_;
    bool sorted_ = false;
};
