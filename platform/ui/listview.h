#pragma once
// The list view in report style: rows of text under column titles, each row optionally with a
// check mark. Only what the forms use of it: columns, rows with sub-items, check boxes, grid
// lines and whole-row selection.

#include "platform/ui/control.h"

#include <memory>
#include <vector>

class TListView;

class TListItem {
public:
    String Caption() const;
    void SetCaption(const String &caption);
    // The texts of the columns after the first.
    void AddSubItem(const String &text);
    String SubItem(int index) const;
    bool Checked() const;
    void SetChecked(bool checked);
    int Index() const { return index_; }

private:
    friend class TListView;
    TListItem(TListView *view, int index) : view_(view), index_(index) {}
    TListView *view_;
    int index_;
    int subItems_ = 0;
};

class TListView : public TWinControl {
public:
    explicit TListView(TComponent *AOwner);
    ~TListView() override;

    void AddColumn(const String &caption, int width);
    TListItem *AddItem();
    int ItemCount() const { return int(items_.size()); }
    TListItem *Item(int index) const { return items_.at(size_t(index)).get(); }
    void ClearItems();
    // The row the user chose last; none before.
    TListItem *Selected() const;
    bool Checkboxes() const { return checkboxes_; }
    void SetCheckboxes(bool value);
    void SetGridLines(bool value);
    void SetRowSelect(bool value);

    // OnClick fires when a row is clicked (after a click on its check box has toggled it) and
    // when the keyboard toggles a check mark; changes made by code click nothing. OnDblClick
    // fires when a row is double-clicked.

private:
    friend class TListItem;
    struct Peer;
    std::unique_ptr<Peer> peer_;
    std::vector<std::unique_ptr<TListItem>> items_;
    bool checkboxes_ = false;
};
