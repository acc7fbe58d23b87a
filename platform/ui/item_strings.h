/*
 * Presents the items of a Qt widget as a TStrings that keeps no copy: reads and writes go straight
 * to the widget. The overloads in namespace items give combo boxes and list widgets the same set
 * of calls, and TWidgetItems selects among them at compile time by its Widget type. Changes to the
 * text or number of items end in notify, which holds the callback back while an update is open.
 */
#pragma once
// Platform side: TStrings over the items of a Qt widget (combo box, list, memo lines), so a
// control's Items and Lines read and write the widget itself, as on the platform.

#include "platform/core/lists.h"
#include "platform/core/errors.h"
#include "platform/core/qtstring.h"
#include "platform/core/text.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>

namespace items {
inline int count(const QComboBox *w) { return w->count(); }
inline QString text(const QComboBox *w, int i) { return w->itemText(i); }
inline void setText(QComboBox *w, int i, const QString &s) { w->setItemText(i, s); }
inline void insert(QComboBox *w, int i, const QString &s) { w->insertItem(i, s); }
inline void remove(QComboBox *w, int i) { w->removeItem(i); }
inline void clear(QComboBox *w) { w->clear(); }
inline QVariant data(const QComboBox *w, int i) { return w->itemData(i); }
inline void setData(QComboBox *w, int i, const QVariant &v) { w->setItemData(i, v); }

inline int count(const QListWidget *w) { return w->count(); }
// item(i) is null for an index out of range, so callers must check the index first, as
// TWidgetItems does.
inline QString text(const QListWidget *w, int i) { return w->item(i)->text(); }
inline void setText(QListWidget *w, int i, const QString &s) { w->item(i)->setText(s); }
inline void insert(QListWidget *w, int i, const QString &s) { w->insertItem(i, s); }
// takeItem only detaches the item and hands over its ownership; without the delete it would leak.
inline void remove(QListWidget *w, int i) { delete w->takeItem(i); }
inline void clear(QListWidget *w) { w->clear(); }
inline QVariant data(const QListWidget *w, int i) { return w->item(i)->data(Qt::UserRole); }
inline void setData(QListWidget *w, int i, const QVariant &v) { w->item(i)->setData(Qt::UserRole, v); }
}  // namespace items

// The items:: calls are qualified, so overloads for another widget type must be declared above
// this template to be found.
template <typename Widget>
class TWidgetItems : public TStrings {
public:
    // The widget is not owned and must outlive this object.
    explicit TWidgetItems(Widget *widget) : widget_(widget) {}
    // Runs after every change (the owner control re-lays out or keeps its index).
    std::function<void()> changed;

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
        // An item without a stored object yields an empty QVariant, which converts to 0 and so to
        // a null pointer.
        return reinterpret_cast<TObject *>(items::data(widget_, index).template value<quintptr>());
    }
    void PutObject(int index, TObject *object) override
    {
        check(index);
        // Only the address is stored, so the object's lifetime stays with the caller; changed does
        // not run for this.
        items::setData(widget_, index, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    }
    void Insert(int index, const String &s) override
    {
        // Unlike check, this accepts index == Count() to append: with 3 items, 3 is valid, but -1
        // and 4 throw.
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
        // The end of an update reports its changes in one call; notify still tests UpdateCount, so
        // the count must already be back at zero here.
        if (!updating)
            notify();
    }

    Widget *widget_;
};
