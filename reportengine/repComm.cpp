/*
 * Implements the state bits and the mutual links of the engine's objects. AddLink and RemoveLink
 * change their own side first and then call the same method on the other object; the recursion
 * ends when a call finds its work already done. NotifyLinks passes a notice to LinkNotify of the
 * linked objects, which by default drops a sender that is going away. The link list exists only
 * while it has entries.
 */
#include "reportengine/repComm.h"

#include "platform/ui/form.h"
#include "reportengine/repNames.h"

#include <algorithm>

void MoveToOwner(TComponent *Component, TComponent *NewOwner)
{
    if (NewOwner == Component->Owner())
        return;
    // Leaves the old list first, so the component is never listed by two owners.
    if (Component->Owner())
        Component->Owner()->RemoveComponent(Component);
    if (NewOwner)
        NewOwner->InsertComponent(Component);
}

TRepCommunicator::TRepCommunicator(TComponent *AOwner) : TComponent(AOwner) {}

TRepCommunicator::~TRepCommunicator()
{
    NotifyLinks(this, lnRemove);
    links_.reset();
}

void TRepCommunicator::ExcludeState(TRepStates States)
{
    if ((states_ & States) == 0)
        return;
    states_ &= TRepStates(~States);
    // Passes on the bits asked for, not only those that changed. With states 9, excluding 40
    // clears bit 8 and leaves 1, yet StateChanged receives 40.
    StateChanged(States);
}

void TRepCommunicator::IncludeState(TRepStates States)
{
    if ((states_ & States) == States)
        return;
    states_ |= States;
    StateChanged(States);
}

int TRepCommunicator::AddLink(TRepCommunicator *Other)
{
    if (!Other)
        return -1;
    if (!links_)
        links_ = std::make_unique<std::vector<TRepCommunicator *>>();
    const auto found = std::find(links_->begin(), links_->end(), Other);
    if (found != links_->end())
        return int(found - links_->begin());
    links_->push_back(Other);
    // Taken before the call back. That call makes the other object link this one, and its own call
    // back here finds the entry and returns.
    const int index = int(links_->size()) - 1;
    Other->AddLink(this);
    return index;
}

void TRepCommunicator::RemoveLink(TRepCommunicator *Other)
{
    if (links_ && std::find(links_->begin(), links_->end(), Other) != links_->end()) {
        // Forgotten before the other side is called, so that its call back finds nothing left to
        // unlink.
        forgetLink(Other);
        Other->RemoveLink(this);
    }
    // The call back may already have released the list, so the pointer is tested again.
    if (links_ && links_->empty())
        links_.reset();
}

void TRepCommunicator::NotifyLinks(TRepCommunicator *Communicator, int Operation)
{
    if (!links_)
        return;
    // A notice may unlink others, or free them: only those still linked hear it.
    const std::vector<TRepCommunicator *> linked = *links_;
    for (auto other = linked.rbegin(); other != linked.rend(); ++other)
        if (links_ && std::find(links_->begin(), links_->end(), *other) != links_->end())
            (*other)->LinkNotify(Communicator, Operation);
}

void TRepCommunicator::LinkNotify(TRepCommunicator *Communicator, int Operation)
{
    // Without links there is nothing to forget, and forgetLink needs the list to exist.
    if (Operation == lnRemove && links_) {
        forgetLink(Communicator);
        if (links_->empty())
            links_.reset();
    }
}

String TRepCommunicator::MakeUniqueName(TComponent *NewComponent)
{
    TComponent *owner = Owner() ? Owner() : this;
    return UniqueComponentName(owner, DefaultComponentName(this, NewComponent), NewComponent);
}

void TRepCommunicator::forgetLink(TRepCommunicator *other)
{
    links_->erase(std::remove(links_->begin(), links_->end(), other), links_->end());
}

TFormDesigner *TRepCommunicator::GetFormDesigner() const
{
    const auto *form = dynamic_cast<const TCustomForm *>(Owner());
    return form ? form->Designer : nullptr;
}
