// Communicators: mutual links that forget an object when it goes away, and the state set.
#include "reportengine/repComm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Exposes the two protected hooks of the communicator, so a test can see each notice and act in
// the middle of one.
class Probe : public TRepCommunicator {
public:
    using TRepCommunicator::TRepCommunicator;

    // One entry per StateChanged call, holding the mask exactly as it was passed in.
    std::vector<TRepStates> changes;
    int removals = 0;
    std::function<void()> onRemoval;

protected:
    void StateChanged(TRepStates States) override { changes.push_back(States); }
    void LinkNotify(TRepCommunicator *Communicator, int Operation) override
    {
        // The base handles the notice first, so onRemoval runs after that and may free other
        // probes.
        TRepCommunicator::LinkNotify(Communicator, Operation);
        ++removals;
        if (onRemoval)
            onRemoval();
    }
};

// An object without links has a null list rather than an empty one, so null counts as 0.
size_t linkCount(const TRepCommunicator &c) { return c.Links() ? c.Links()->size() : 0; }

TEST(Communicator, LinksAreMutualAndTheirListsLiveOnlyWhileUsed)
{
    Probe a(nullptr), b(nullptr), c(nullptr);
    EXPECT_EQ(a.Links(), nullptr);
    EXPECT_EQ(a.AddLink(&b), 0);
    EXPECT_EQ(a.AddLink(&c), 1);
    EXPECT_EQ(a.AddLink(&b), 0);  // again: nothing changes
    // The first AddLink already put a into b's list at index 0, so linking from the other side
    // finds it there.
    EXPECT_EQ(b.AddLink(&a), 0);
    EXPECT_EQ(linkCount(a), 2u);
    EXPECT_EQ(linkCount(b), 1u);
    EXPECT_EQ(a.AddLink(nullptr), -1);

    a.RemoveLink(&b);
    EXPECT_EQ(b.Links(), nullptr);
    EXPECT_EQ(linkCount(a), 1u);
    a.RemoveLink(&b);  // not linked any more
    // Unlinking from c's side also takes c out of a, whose list was down to that one link.
    c.RemoveLink(&a);
    EXPECT_EQ(a.Links(), nullptr);
    EXPECT_EQ(c.Links(), nullptr);
}

TEST(Communicator, AnObjectThatGoesAwayIsForgottenByEveryLinkedObject)
{
    Probe a(nullptr), b(nullptr), c(nullptr);
    auto doomed = std::make_unique<Probe>(nullptr);
    for (Probe *other : {&a, &b, &c})
        doomed->AddLink(other);
    // This link does not involve doomed, so it has to survive the destruction below.
    a.AddLink(&b);
    doomed.reset();
    for (Probe *other : {&a, &b, &c})
        EXPECT_EQ(other->removals, 1);
    EXPECT_EQ(linkCount(a), 1u);  // still linked with b
    EXPECT_EQ(linkCount(b), 1u);
    EXPECT_EQ(c.Links(), nullptr);
}

TEST(Communicator, ANoticeThatFreesAnotherLinkedObjectSkipsIt)
{
    auto first = std::make_unique<Probe>(nullptr);
    auto second = std::make_unique<Probe>(nullptr);
    auto doomed = std::make_unique<Probe>(nullptr);
    doomed->AddLink(first.get());
    doomed->AddLink(second.get());
    // The last linked hears first and frees the other one.
    second->onRemoval = [&] { first.reset(); };
    doomed.reset();
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second->removals, 1);
    EXPECT_EQ(second->Links(), nullptr);
}

TEST(Communicator, StateChangesOnlyWhenABitReallyChanges)
{
    Probe probe(nullptr);
    probe.IncludeState(rsShowData);
    probe.IncludeState(rsShowData);
    // rsShowData is already set, but rsDesigning is new, so the notice comes and carries the whole
    // requested mask, not just the new bit.
    probe.IncludeState(rsDesigning | rsShowData);
    EXPECT_EQ(probe.changes, (std::vector<TRepStates>{rsShowData, rsDesigning | rsShowData}));
    EXPECT_EQ(probe.States(), rsDesigning | rsShowData);

    probe.changes.clear();
    // This bit was never set, so no notice is recorded; the next call clears rsDesigning and
    // reports both requested bits.
    probe.ExcludeState(rsTemplateSaving);
    probe.ExcludeState(rsDesigning | rsTemplateLoading);
    EXPECT_EQ(probe.changes, std::vector<TRepStates>{rsDesigning | rsTemplateLoading});
    EXPECT_EQ(probe.States(), rsShowData);
}

}  // namespace
