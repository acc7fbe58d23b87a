#pragma once
// What a designer shows around the selected component: the frame that follows a component
// while it is dragged, the eight handles that resize it, and the four marks of a component
// selected without them. All are shapes put into the control the designer names and hidden
// until shown. A selection object ties them to the one component selected.

#include "platform/ui/shape.h"

#include <vector>

class TRepPrintable;
class TWinControl;

// The frame drawn while a component is dragged: inverted where it crosses, so it shows on any
// colour.
class TRepBoundsRect : public TShape {
public:
    explicit TRepBoundsRect(TComponent *AOwner);
};

// Small squares around a rectangle, Tag 0 to n - 1.
class TRepHandleSet : public TComponent {
public:
    int HandleCount() const { return int(handles_.size()); }
    TShape *Handle(int Index) const { return handles_[size_t(Index)]; }

    void SetParentControl(TWinControl *Control);
    void SetHandleColor(TColor Color);
    // Places the squares for the rectangle (in the parent's pixels), in front, and shows them.
    void ShowAround(const TRect &BoundsRect);
    void HideHandles();

protected:
    TRepHandleSet(TComponent *AOwner, int Count, TColor Color);
    // Where handle Index goes for the rectangle.
    virtual TPoint HandlePlace(int Index, const TRect &BoundsRect) const = 0;

    static constexpr int HandleSize = 5;

private:
    std::vector<TShape *> handles_;
};

// The eight black handles at the corners and the middles of the edges, each with the cursor
// of the way it resizes.
class TRepSizingHandles : public TRepHandleSet {
public:
    explicit TRepSizingHandles(TComponent *AOwner);

protected:
    TPoint HandlePlace(int Index, const TRect &BoundsRect) const override;
};

// The four silver marks inside the corners.
class TRepSelectionHandles : public TRepHandleSet {
public:
    explicit TRepSelectionHandles(TComponent *AOwner);

protected:
    TPoint HandlePlace(int Index, const TRect &BoundsRect) const override;
};

// The selection of one printable object in a designer: its drag frame and selection marks, and
// the designer's shared sizing handles when it has them.
class TRepSelectionObject : public TComponent {
public:
    explicit TRepSelectionObject(TComponent *AOwner);
    // Hides the sizing handles (when the owner shows), lets go of the object, frees the frame
    // and the marks.
    ~TRepSelectionObject() override;

    // An inactive selection leaves its frame where it is.
    bool Active = true;
    TRepBoundsRect *BoundsRect() const { return boundsRect_; }
    TRepSelectionHandles *SelectionHandles() const { return selectionHandles_; }
    // The designer's sizing handles, forgotten when they go.
    TRepSizingHandles *SizingHandles() const { return sizingHandles_; }
    void SetSizingHandles(TRepSizingHandles *Handles);
    TWinControl *ParentControl() const { return parentControl_; }
    // Puts the frame and the marks into the control.
    void SetParentControl(TWinControl *Control);
    TRepPrintable *Printable() const { return printable_; }
    void SetPrintable(TRepPrintable *Printable);

    // Shows the sizing handles around the object's control (white on a black or navy object,
    // else black) or, without them, the selection marks; or hides whichever is used.
    void ShowHandles(bool Show);
    // The frame takes the control's place and the object's size in pixels.
    void SyncBounds();

protected:
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    TRepBoundsRect *boundsRect_;
    TRepSelectionHandles *selectionHandles_;
    TRepSizingHandles *sizingHandles_ = nullptr;
    TWinControl *parentControl_ = nullptr;
    TRepPrintable *printable_ = nullptr;
};
