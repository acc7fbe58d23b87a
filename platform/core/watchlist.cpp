/*
 * Tracks components by plain pointer without owning them, relying on free notifications to drop
 * each pointer when its component goes.
 */
#include "platform/core/watchlist.h"

#include <algorithm>

void TComponentWatchList::Add(TComponent *Component)
{
    items_.push_back(Component);
    FreeNotification(Component);
}

bool TComponentWatchList::Alive(TComponent *Component) const
{
    return std::find(items_.begin(), items_.end(), Component) != items_.end();
}

// The loop ends only because each deletion reaches Notification, which shortens items_.
void TComponentWatchList::FreeAll()
{
    // Freeing one may free others it owns; each tells the list as it goes.
    while (!items_.empty())
        delete items_.back();
}

void TComponentWatchList::Clear()
{
    for (TComponent *component : std::vector<TComponent *>(items_))
        RemoveFreeNotification(component);
    items_.clear();
}

void TComponentWatchList::Notification(TComponent *AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    // Removes every occurrence, so a component added twice leaves no stale pointer.
    if (Operation == opRemove)
        std::erase(items_, AComponent);
}
