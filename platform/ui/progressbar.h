#pragma once
// TProgressBar: a bar that fills from Min to Max as Position grows, for a long operation's
// progress.

#include "platform/ui/control.h"

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent *AOwner);

    int Min() const;
    void SetMin(int value);
    int Max() const;
    void SetMax(int value);
    // Kept between Min and Max.
    int Position() const;
    void SetPosition(int value);
};
