#pragma once
// TFSDBNavigator: the data navigator of the data-entry forms. Ten flat buttons with captions
// under the glyphs, in one or two rows, bound to a data set through a data source. Forms can
// veto an action in BeforeAction (by raising the silent abort) and react in OnClick, which
// fires after every click, also without an active data set.

#include "platform/db/datasource.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"

#include <array>
#include <functional>
#include <initializer_list>

class TTimer;
class TStrings;
class TStringList;
class TFSDBNavigator;

constexpr int NavButtonCount = 10;
using ENavClick = std::function<void(TObject *Sender, TNavigateBtn Button)>;

class TNavButton : public TSpeedButton {
public:
    TNavButton(TFSDBNavigator *navigator, TNavigateBtn index);
    ~TNavButton() override;

    TNavigateBtn Index() const { return index_; }
    bool Repeats() const { return repeats_; }
    void SetRepeats(bool value) { repeats_ = value; }

    // The focused button of a navigator that has the keyboard focus carries a focus rectangle.
    void Paint() override;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void timerExpired();

    TFSDBNavigator *navigator_;
    TNavigateBtn index_;
    bool repeats_ = false;
    bool pressed_ = false;
    TTimer *repeatTimer_ = nullptr;
};

class TNavDataLink : public TDataLink {
public:
    explicit TNavDataLink(TFSDBNavigator *navigator) : navigator_(navigator) {}
    ~TNavDataLink() override { navigator_ = nullptr; }

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void EditingChanged() override;

private:
    TFSDBNavigator *navigator_;
};

class TFSDBNavigator : public TCustomPanel {
public:
    explicit TFSDBNavigator(TComponent *AOwner);
    ~TFSDBNavigator() override;

    TDataSource *DataSource() const;
    void SetDataSource(TDataSource *value);
    const TButtonSet &VisibleButtons() const { return visibleButtons_; }
    void SetVisibleButtons(const TButtonSet &value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    bool GlyphsVisible() const { return glyphsVisible_; }
    void SetGlyphsVisible(bool value);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout value);
    bool TwoRows() const { return twoRows_; }
    void SetTwoRows(bool value);
    bool ConfirmDelete = true;
    int Jump = 0;

    // The custom lists; writing a list equal to the defaults clears the custom one.
    TStrings *Captions() const;
    void SetCaptions(TStrings *value);
    void SetCaptions(std::initializer_list<const char *> captions);
    TStrings *Hints() const;
    void SetHints(TStrings *value);

    TNavButton *Buttons(TNavigateBtn index) const { return buttons_[size_t(index)]; }
    TNavigateBtn FocusedButton() const { return focusedButton_; }

    // The action of one button; the main window's shortcuts call it too.
    virtual void BtnClick(TNavigateBtn Index);

    ENavClick BeforeAction;
    ENavClick OnClick;

    void SetBounds(int left, int top, int width, int height) override;
    void SetEnabled(bool enabled) override;
    void KeyDown(WORD &key, TShiftState shift) override;
    void WMSetFocus() override;
    void WMKillFocus() override;

    // Called by the buttons and the data link.
    void buttonMouseDown(TNavButton *button);
    void ActiveChanged();
    void DataChanged();
    void EditingChanged();

protected:
    void Loaded() override;
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    int visibleCount() const;
    int buttonWidth() const;
    void adjustSize(int &w, int &h) const;
    void layoutButtons(int &w, int &h);
    void relayout();
    void widenWindow(int missing);
    void applyCaptions();
    void applyHints();
    void setFocusedButton(TNavigateBtn index);

    TNavDataLink dataLink_;
    std::array<TNavButton *, NavButtonCount> buttons_{};
    TButtonSet visibleButtons_;
    bool flat_ = false;
    bool glyphsVisible_ = true;
    TButtonLayout layout_ = blGlyphBottom;
    bool twoRows_ = false;
    TStringList *captions_;
    TStringList *hints_;
    TNavigateBtn focusedButton_ = nbFirst;
    bool layingOut_ = false;
};
