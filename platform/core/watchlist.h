#pragma once
// Components followed until they go away: whoever frees one, the list forgets it, so that what
// is left can be freed once without anything freed twice.

#include "platform/core/object.h"

#include <vector>

class TComponentWatchList : public TComponent {
public:
    TComponentWatchList() : TComponent(nullptr) {}
    ~TComponentWatchList() override { Clear(); }

    void Add(TComponent *Component);
    bool Alive(TComponent *Component) const;
    // The components still alive, in the order they were added.
    const std::vector<TComponent *> &Items() const { return items_; }
    // Frees what is still alive, the last added first.
    void FreeAll();
    // Forgets everything, freeing nothing.
    void Clear();

    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    std::vector<TComponent *> items_;
};
