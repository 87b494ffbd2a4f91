#include "TRI_PlaceSet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

using TRI::NodeC;
using TRI::PlaceSetC;

namespace
{
using PlaceT = std::pair<double, double>;

// Few places and many nodes at each, so that probe runs are long, wrap round the end and are
// mended after every removal; the reference keeps the first node remembered at a place.
TEST(PlaceSet, FindsTheFirstNodeAtEachPlaceThroughInsertsAndRemovals)
{
    std::mt19937 oRandom(7);
    std::uniform_int_distribution<int> oPlace(0, 299);
    std::vector<std::unique_ptr<NodeC>> vNodes;
    std::map<PlaceT, const NodeC*> oReference;
    PlaceSetC oSet;
    for (int nStep = 0; nStep < 20000; ++nStep)
    {
        const int k = oPlace(oRandom);
        if (nStep % 3 != 2 || vNodes.empty())
        {
            vNodes.push_back(std::make_unique<NodeC>(k % 20 * 0.5, k / 20 * 0.25, nStep));
            NodeC* N = vNodes.back().get();
            oReference.emplace(PlaceT{N->GetX(), N->GetY()}, N);
            oSet.Insert(N);
            continue;
        }
        const NodeC* N = vNodes[std::uniform_int_distribution<std::size_t>(0, vNodes.size() - 1)(oRandom)].get();
        const auto it = oReference.find({N->GetX(), N->GetY()});
        if (it != oReference.end() && it->second == N)
        {
            oReference.erase(it);
        }
        oSet.Erase(N);
    }
    for (int k = 0; k < 300; ++k)
    {
        const PlaceT oPlaceAt{k % 20 * 0.5, k / 20 * 0.25};
        const auto it = oReference.find(oPlaceAt);
        EXPECT_EQ(oSet.Find(oPlaceAt.first, oPlaceAt.second), it == oReference.end() ? nullptr : it->second) << k;
    }
}

TEST(PlaceSet, GrowsFromEmptyAndTellsMinusZeroFromNoPlace)
{
    PlaceSetC oSet;
    std::vector<std::unique_ptr<NodeC>> vNodes;
    for (int i = 0; i < 5000; ++i)
    {
        vNodes.push_back(std::make_unique<NodeC>(i * 0.0001, -i * 0.0003, 0.0));
        oSet.Insert(vNodes.back().get());
    }
    for (const auto& p : vNodes)
    {
        ASSERT_EQ(oSet.Find(p->GetX(), p->GetY()), p.get());
    }
    EXPECT_EQ(oSet.Find(-0.0, -0.0), vNodes[0].get());
    EXPECT_EQ(oSet.Find(0.00005, 0.0), nullptr);
    oSet.Erase(vNodes[0].get());
    EXPECT_EQ(oSet.Find(0.0, 0.0), nullptr);
    EXPECT_EQ(oSet.Find(vNodes[4999]->GetX(), vNodes[4999]->GetY()), vNodes[4999].get());
}

// Nodes and triangles come from pools of slots: freed slots taken again must never hand out
// memory that a live node still holds.
TEST(SlotPool, FreedNodesMakeRoomWithoutTouchingLiveOnes)
{
    std::mt19937 oRandom(11);
    std::vector<std::pair<std::unique_ptr<NodeC>, int>> vLive;
    int nMade = 0;
    for (int nRound = 0; nRound < 4; ++nRound)
    {
        for (int i = 0; i < 3000; ++i, ++nMade)
        {
            vLive.emplace_back(std::make_unique<NodeC>(nMade, nRound, 0.0), nMade);
        }
        std::shuffle(vLive.begin(), vLive.end(), oRandom);
        vLive.resize(vLive.size() / 2);
    }
    for (const auto& [pNode, nId] : vLive)
    {
        ASSERT_EQ(pNode->GetX(), nId);
    }
}

#if defined(__SANITIZE_ADDRESS__)
#define POOL_POISONS_FREED_SLOTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POOL_POISONS_FREED_SLOTS 1
#endif
#endif
#ifdef POOL_POISONS_FREED_SLOTS
// A pooled node goes back to its pool, not to the heap: the sanitizer still sees it used
// after it was freed while other nodes keep the pool's block.
TEST(SlotPoolDeathTest, ANodeUsedAfterItWasFreedIsCaught)
{
    const auto pKeepsTheBlock = std::make_unique<NodeC>(0.0, 0.0, 0.0);
    auto* pNode = new NodeC(1.0, 2.0, 0.0);
    const NodeC* volatile pFreed = pNode;
    delete pNode;
    EXPECT_DEATH(
        {
            const volatile double dX = pFreed->GetX();
            static_cast<void>(dX);
        },
        "use-after-poison");
}
#endif
} // namespace
