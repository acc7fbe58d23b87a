#pragma once
// A data-aware box says it changed also where it only shows its value again: when an edit of its
// row starts, when it is entered or left, when its row is shown afresh. A name beside a code
// follows every such change; what a value brings (a price, an amount computed, another row's
// columns) follows only a value that did change, so that a saved row put into edit and saved
// with nothing typed keeps what it holds. This keeps the boxes' last values and tells a change of
// value from a change that only shows the value again.

#include "platform/core/ansistring.h"

#include <map>

class TCustomEdit;

class TPromjeneVrijednosti {
public:
    // The box (with a second box that stands for one value with it, a medicine's two codes) is
    // followed from the value its field holds now.
    void Prati(TCustomEdit *polje, TCustomEdit *drugo = nullptr);
    // Whether the clerk typed into the box (or the second), which its field has not taken yet, or
    // its field holds another value than when it was last asked; that value becomes its last.
    bool Promijenjena(TCustomEdit *polje, TCustomEdit *drugo = nullptr);

private:
    std::map<const TCustomEdit *, String> zadnje_;
};
