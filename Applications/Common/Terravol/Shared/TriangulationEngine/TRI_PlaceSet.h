#pragma once

#include "TRI_Primitives.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TRI
{
// The hash of a place in the plan (-0.0 taken as 0.0, which compares equal), before mixing.
std::uint64_t PlaceHash(double dX, double dY);
// A hash's bits spread over all of them, for a table indexed by its low bits.
std::uint64_t MixedHash(std::uint64_t nHash);
// The slots of an open table for that many entries: a power of two, at most two thirds full.
std::size_t SlotsFor(std::size_t nExpected);

// The first node remembered at each place in the plan, for the lookups of a node by its
// place. Open addressing of the nodes' addresses alone, with a byte of the place's hash
// beside each: a probe reads a node only where that byte agrees, and a slot takes nine bytes
// where a place with its node took twenty-four, a tenth of a large surface's memory.
class PlaceSetC
{
public:
    explicit PlaceSetC(std::size_t nExpected = 0);

    // The node remembered at the place of P, or null.
    NodeC* Find(double dX, double dY) const;
    // N is remembered unless a node at its place is already.
    void Insert(NodeC* N);
    // Forgets N where it is the node remembered at its place.
    void Erase(const NodeC* N);
    // Room for nExpected nodes in all without growing on the way.
    void Reserve(std::size_t nExpected);
    // Asks for the place's first slot ahead of a lookup; the slots are scattered.
    void Prefetch(double dX, double dY) const;
    void Clear() { *this = PlaceSetC(); }

private:
    static std::uint64_t HashOf(double dX, double dY);
    // Never 0, which marks a free slot.
    static std::uint8_t TagOf(std::uint64_t nHash) { return static_cast<std::uint8_t>((nHash >> 57) + 1); }
    void Grow();
    void Place(NodeC* N, std::uint64_t nHash);

    std::vector<NodeC*> m_vNodes;
    std::vector<std::uint8_t> m_vTags;
    std::size_t m_nMask = 0;
    std::size_t m_nUsed = 0;
};
} // namespace TRI
