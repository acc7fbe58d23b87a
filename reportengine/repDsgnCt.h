#pragma once
// What a designer shows around the selected component: the frame that follows a component
// while it is dragged, the eight handles that resize it, and the four marks of a component
// selected without them. All are shapes put into the control the designer names and hidden
// until shown.

#include "platform/ui/shape.h"

#include <vector>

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
