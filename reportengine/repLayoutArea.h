#pragma once
// What a component reads of the band or region it lies in while pages are made: where its
// designed place lands on the page, how far down it may reach, and what the components placed
// before it in the same pass left behind. Bands and regions lay their components out alike.

class TRepComponent;

// The lists a band or region runs its components in, in this order; a component goes to the
// first that applies.
enum TRepPositionList : int { plFixed, plStretching, plStretchWithParent, plShiftWithParent };
TRepPositionList PositionListOf(TRepComponent *Component);

class TRepLayoutArea {
public:
    virtual ~TRepLayoutArea() = default;

    // The page position of a designed left or top (measured in the band).
    virtual int AreaLeft(int mmLeft) const = 0;
    virtual int AreaTop(int mmTop) const = 0;
    // How far down the components may go, and how far they reached so far.
    virtual int BottomLimit() const = 0;
    virtual int CurrentBottom() const = 0;
    // The stretching component that reached lowest in this pass.
    virtual TRepComponent *Tallest() const = 0;
    // Fixed components left from the page before, and the highest of their designed tops
    // (measured like AreaTop's), by which what is left moves up.
    virtual bool PendingFixed() const = 0;
    virtual int SmallestPendingTop() const = 0;
    // How far the components reached below the area's print top, and its designed height.
    virtual int UsedHeight() const = 0;
    virtual int DesignHeight() const = 0;
    // The area goes on with content left from the page before.
    virtual bool Continuing() const = 0;
};
