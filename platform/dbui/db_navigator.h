#pragma once
// TDBNavigator: the platform's row of ten buttons that move through and edit a data set. Each
// button is enabled from the data set's state (at the first or last row, modifiable, editing).
// A click runs BeforeAction (which may abort silently), the button's action when the source is
// active, and then OnClick, which fires even when the source is inactive. Delete asks "Delete
// record?" first when ConfirmDelete is on.

#include "platform/db/datasource.h"
#include "platform/db/dbcommon.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/std_controls.h"

#include <array>
#include <memory>
#include <functional>

class TDBNavigatorPrivate;

using TNavClick = std::function<void(TObject *Sender, TNavigateBtn Button)>;

class TDBNavigator : public TCustomPanel {
public:
    explicit TDBNavigator(TComponent *AOwner);
    ~TDBNavigator() override;

    TDataSource *DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource *value);
    TButtonSet VisibleButtons() const { return visible_; }
    void SetVisibleButtons(TButtonSet value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    bool ConfirmDelete = true;

    // Presses a button as a click on it does (also a hidden or disabled one, as from the keys).
    void BtnClick(TNavigateBtn button);
    bool ButtonEnabled(TNavigateBtn button) const;
    void SetEnabled(bool enabled) override;

    TNavClick BeforeAction;
    // Fired after every button's action; hides the control's plain OnClick.
    TNavClick OnClick;

protected:
    void boundsChanged(bool resized) override;

private:
    class Link : public TDataLink {
    public:
        explicit Link(TDBNavigator *navigator) : navigator_(navigator) {}

    protected:
        void ActiveChanged() override { navigator_->updateButtons(); }
        void DataSetChanged() override { navigator_->updateButtons(); }
        void EditingChanged() override { navigator_->updateButtons(); }

    private:
        TDBNavigator *navigator_;
    };

    void updateButtons();
    void arrange();

    Link link_{this};
    // Its ten Qt buttons (platform/dbui/db_navigator.cpp).
    std::unique_ptr<TDBNavigatorPrivate> d_;
    TButtonSet visible_ = AllNavigatorButtons;
    bool flat_ = false;
};
