/*
 * Implements an open-addressing hash table that finds a node by its exact X and Y. The low bits of
 * a place's hash choose the first slot and its top seven bits make the tag; probing then runs
 * forward, wrapping at the end, until a free slot. Insert, Erase and Reserve all keep those runs
 * unbroken, and the load limit guarantees that a free slot exists to end them. The table holds the
 * nodes' addresses and does not delete the nodes.
 */
#include "TRI_PlaceSet.h"

#include <bit>
#include <utility>

namespace TRI
{
std::uint64_t PlaceHash(double dX, double dY)
{
    const auto nX = std::bit_cast<std::uint64_t>(dX + 0.0);
    const auto nY = std::bit_cast<std::uint64_t>(dY + 0.0);
    return nX ^ (nY + 0x9e3779b97f4a7c15ULL + (nX << 6) + (nX >> 2));
}

std::uint64_t MixedHash(std::uint64_t nHash)
{
    nHash ^= nHash >> 33;
    nHash *= 0xff51afd7ed558ccdULL;
    nHash ^= nHash >> 33;
    return nHash;
}

std::size_t SlotsFor(std::size_t nExpected)
{
    std::size_t nSlots = 16;
    // For 100 expected nodes the slots double from 16 to 256, since 128 * 2 is still below 300.
    while (nSlots * 2 < nExpected * 3)
    {
        nSlots *= 2;
    }
    return nSlots;
}

PlaceSetC::PlaceSetC(std::size_t nExpected)
    : m_vNodes(SlotsFor(nExpected)), m_vTags(m_vNodes.size()), m_nMask(m_vNodes.size() - 1)
{
}

std::uint64_t PlaceSetC::HashOf(double dX, double dY) { return MixedHash(PlaceHash(dX, dY)); }

NodeC* PlaceSetC::Find(double dX, double dY) const
{
    const std::uint64_t nHash = HashOf(dX, dY);
    const std::uint8_t nTag = TagOf(nHash);
    for (std::size_t i = nHash & m_nMask; m_vTags[i] != 0; i = (i + 1) & m_nMask)
    {
        if (m_vTags[i] == nTag && m_vNodes[i]->GetX() == dX && m_vNodes[i]->GetY() == dY)
        {
            return m_vNodes[i];
        }
    }
    return nullptr;
}

void PlaceSetC::Insert(NodeC* N)
{
    const std::uint64_t nHash = HashOf(N->GetX(), N->GetY());
    const std::uint8_t nTag = TagOf(nHash);
    std::size_t i = nHash & m_nMask;
    for (; m_vTags[i] != 0; i = (i + 1) & m_nMask)
    {
        // The first node at a place stays; a later one there is neither stored nor counted.
        if (m_vTags[i] == nTag && m_vNodes[i]->IsEqual2D(*N))
        {
            return;
        }
    }
    // At most three quarters full, so that probe runs stay short.
    if (4 * (m_nUsed + 1) > 3 * m_vNodes.size())
    {
        Grow();
        // Growing changes the mask and moves the nodes, so the slot found above no longer holds
        // and the probe starts again.
        Place(N, nHash);
    }
    else
    {
        m_vNodes[i] = N;
        m_vTags[i] = nTag;
    }
    ++m_nUsed;
}

void PlaceSetC::Place(NodeC* N, std::uint64_t nHash)
{
    std::size_t i = nHash & m_nMask;
    while (m_vTags[i] != 0)
    {
        i = (i + 1) & m_nMask;
    }
    m_vNodes[i] = N;
    m_vTags[i] = TagOf(nHash);
}

void PlaceSetC::Erase(const NodeC* N)
{
    // The hash comes from the node's present coordinates, so they must be those it was inserted
    // with.
    const std::uint64_t nHash = HashOf(N->GetX(), N->GetY());
    std::size_t i = nHash & m_nMask;
    while (m_vTags[i] != 0 && m_vNodes[i] != N)
    {
        i = (i + 1) & m_nMask;
    }
    if (m_vTags[i] == 0)
    {
        return;
    }
    // The slots after the freed one move back where their probe run would miss it, so that
    // every lookup still finds its node before the first free slot.
    for (std::size_t j = (i + 1) & m_nMask; m_vTags[j] != 0; j = (j + 1) & m_nMask)
    {
        const std::size_t nHome = HashOf(m_vNodes[j]->GetX(), m_vNodes[j]->GetY()) & m_nMask;
        // The node at j moves when its home is at or before the gap, counted around the table.
        // With the gap at 5 and j at 6, a node of home 5 moves back, while one of home 6 stays.
        if (((j - nHome) & m_nMask) >= ((j - i) & m_nMask))
        {
            m_vNodes[i] = m_vNodes[j];
            m_vTags[i] = m_vTags[j];
            i = j;
        }
    }
    m_vNodes[i] = nullptr;
    m_vTags[i] = 0;
    --m_nUsed;
}

void PlaceSetC::Reserve(std::size_t nExpected)
{
    if (4 * nExpected <= 3 * m_vNodes.size())
    {
        return;
    }
    PlaceSetC oLarger(nExpected);
    for (std::size_t i = 0; i < m_vNodes.size(); ++i)
    {
        if (m_vTags[i] != 0)
        {
            oLarger.Place(m_vNodes[i], HashOf(m_vNodes[i]->GetX(), m_vNodes[i]->GetY()));
        }
    }
    // Place does not count, so the total is carried over here.
    oLarger.m_nUsed = m_nUsed;
    *this = std::move(oLarger);
}

void PlaceSetC::Grow()
{
    // Asking for as many nodes as there are slots doubles the table: 16 becomes 32.
    Reserve(m_vNodes.size());
}

void PlaceSetC::Prefetch(double dX, double dY) const
{
    const std::size_t i = HashOf(dX, dY) & m_nMask;
    __builtin_prefetch(&m_vTags[i]);
    __builtin_prefetch(&m_vNodes[i]);
}
} // namespace TRI
