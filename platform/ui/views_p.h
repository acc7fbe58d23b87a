#pragma once
// The Qt side of the views: a tree view's and a month calendar's peers, and the tree's items.

#include "platform/ui/control_p.h"
#include "platform/ui/views.h"

#include <QCalendarWidget>
#include <QTreeWidget>

// The Qt item that shows a tree node; its data holds the node.
class TTreeNodeItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    static TTreeNodeItem *of(const TTreeNode *node) { return node->item_; }
};

inline QTreeWidget *treeWidgetOf(const TTreeView *tree) { return static_cast<QTreeWidget *>(widgetOf(tree)); }
inline QCalendarWidget *calendarOf(const TMonthCalendar *calendar)
{
    return static_cast<QCalendarWidget *>(widgetOf(calendar));
}
