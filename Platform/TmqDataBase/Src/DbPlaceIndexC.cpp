#include "DbPlaceIndexC.h"

#include <algorithm>

namespace ODM
{
namespace
{
// Ranges of the tree this short are searched entry by entry.
constexpr size_t LEAF_ENTRIES = 8;
// Loose places beyond this many make the tree again: each search reads all of them.
constexpr size_t LOOSE_ENTRIES = 256;
} // namespace

// What a search has found so far: the nearest entries it may keep, the farthest first.
struct DbPlaceIndexC::NearestS
{
    // Ordered as the job's query orders its points: by distance, then by id.
    struct FoundS
    {
        double dSquared;
        unsigned long ulId;
        std::uint32_t nSlot;
        bool operator<(const FoundS& oOther) const
        {
            return dSquared < oOther.dSquared || (dSquared == oOther.dSquared && ulId < oOther.ulId);
        }
    };
    const DbPointFilterS& oFilter;
    size_t nKept = 0;
    std::vector<FoundS> vecHeap;

    bool IsFull() const { return vecHeap.size() == nKept; }
    double Farthest() const { return vecHeap.front().dSquared; }
};

DbPlaceIndexC::PlaceS::PlaceS(const DbPointS& oPoint, std::string&& strPointId, double dMade)
    : ulId(oPoint.m_ulUniqueId), strName(std::move(strPointId)), dEast(oPoint.m_dEast), dNorth(oPoint.m_dNorth), dHeight(oPoint.m_dHeight),
      dCreated(dMade), ulFlags(oPoint.m_ulFlags), nPointClass(oPoint.m_nPointClass), nDimension(oPoint.m_nDimension),
      nCoordSystemKind(oPoint.m_nCoordSystemKind), nDatumKind(oPoint.m_nDatumKind), nHeightKind(oPoint.m_nHeightKind)
{
}

DbPointS DbPlaceIndexC::PlaceS::ToPoint() const
{
    DbPointS oPoint;
    oPoint.m_strId = StringC::FromUtf8(strName);
    oPoint.m_ulUniqueId = ulId;
    oPoint.m_dEast = dEast;
    oPoint.m_dNorth = dNorth;
    oPoint.m_dHeight = dHeight;
    oPoint.m_ulFlags = ulFlags;
    oPoint.m_nPointClass = nPointClass;
    oPoint.m_nDimension = nDimension;
    oPoint.m_nCoordSystemKind = nCoordSystemKind;
    oPoint.m_nDatumKind = nDatumKind;
    oPoint.m_nHeightKind = nHeightKind;
    return oPoint;
}

bool DbPlaceIndexC::CanAnswer(const DbPointFilterS& oFilter)
{
    return oFilter.m_eSort == DbPointFilterS::SORT_Nearest && oFilter.m_ulMaxCount != 0 && oFilter.m_strId.IsEmpty();
}

void DbPlaceIndexC::Build(std::vector<PlaceS>&& vecPlaces, long long llDataVersion, bool bSettled)
{
    m_vecPlaces = std::move(vecPlaces);
    m_vecGenerations.assign(m_vecPlaces.size(), 0);
    m_vecFreeSlots.clear();
    m_mapSlots.clear();
    m_mapSlots.reserve(m_vecPlaces.size());
    for (std::uint32_t nSlot = 0; nSlot < m_vecPlaces.size(); ++nSlot)
    {
        m_mapSlots.emplace(m_vecPlaces[nSlot].ulId, nSlot);
    }
    BuildTree();
    m_vecTouched.clear();
    m_vecUndoable.clear();
    m_bTouchedMany = false;
    m_bUndoableAll = !bSettled;
    m_bBuilt = true;
    m_llDataVersion = llDataVersion;
}

namespace
{
template <typename EntryT>
void SplitRange(std::vector<EntryT>& vecEntries, size_t nLow, size_t nHigh, bool bNorth)
{
    if (nHigh - nLow <= LEAF_ENTRIES)
    {
        return;
    }
    const size_t nMiddle = (nLow + nHigh) / 2;
    std::nth_element(vecEntries.begin() + static_cast<std::ptrdiff_t>(nLow),
                     vecEntries.begin() + static_cast<std::ptrdiff_t>(nMiddle),
                     vecEntries.begin() + static_cast<std::ptrdiff_t>(nHigh),
                     [bNorth](const EntryT& oOne, const EntryT& oOther) {
                         return bNorth ? oOne.dNorth < oOther.dNorth : oOne.dEast < oOther.dEast;
                     });
    SplitRange(vecEntries, nLow, nMiddle, !bNorth);
    SplitRange(vecEntries, nMiddle + 1, nHigh, !bNorth);
}
} // namespace

void DbPlaceIndexC::BuildTree()
{
    std::vector<std::uint32_t> vecSlots;
    vecSlots.reserve(m_mapSlots.size());
    for (const auto& [ulId, nSlot] : m_mapSlots)
    {
        vecSlots.push_back(nSlot);
    }
    std::sort(vecSlots.begin(), vecSlots.end());
    m_vecTree.clear();
    m_vecTree.reserve(vecSlots.size());
    for (const std::uint32_t nSlot : vecSlots)
    {
        const PlaceS& oPlace = m_vecPlaces[nSlot];
        m_vecTree.push_back(EntryS{oPlace.dEast, oPlace.dNorth, nSlot, m_vecGenerations[nSlot]});
    }
    SplitRange(m_vecTree, 0, m_vecTree.size(), false);
    m_vecLoose.clear();
    m_nStale = 0;
}

void DbPlaceIndexC::Touch(unsigned long ulId)
{
    if (m_bBuilt && !m_bTouchedMany)
    {
        Note(m_vecTouched, ulId);
        Note(m_vecUndoable, ulId);
    }
}

void DbPlaceIndexC::Note(std::vector<unsigned long>& vecIds, unsigned long ulId)
{
    // An import reads faster with the whole index than row by row.
    if (vecIds.size() > m_mapSlots.size() / 8 + 64)
    {
        m_bTouchedMany = true;
        m_vecTouched.clear();
        m_vecUndoable.clear();
        return;
    }
    vecIds.push_back(ulId);
}

void DbPlaceIndexC::RolledBack()
{
    if (m_bUndoableAll)
    {
        m_bBuilt = false;
        return;
    }
    for (const unsigned long ulId : m_vecUndoable)
    {
        Note(m_vecTouched, ulId);
    }
}

std::vector<unsigned long> DbPlaceIndexC::TakeTouched(bool bSettled)
{
    std::vector<unsigned long> vecTouched;
    vecTouched.swap(m_vecTouched);
    std::sort(vecTouched.begin(), vecTouched.end());
    vecTouched.erase(std::unique(vecTouched.begin(), vecTouched.end()), vecTouched.end());
    if (bSettled)
    {
        m_vecUndoable.clear();
        m_bUndoableAll = false;
    }
    return vecTouched;
}

void DbPlaceIndexC::Replace(const PlaceS& oPlace)
{
    const auto it = m_mapSlots.find(oPlace.ulId);
    if (it != m_mapSlots.end())
    {
        PlaceS& oKept = m_vecPlaces[it->second];
        const bool bMoved = oKept.dEast != oPlace.dEast || oKept.dNorth != oPlace.dNorth;
        oKept = oPlace;
        if (bMoved)
        {
            ++m_vecGenerations[it->second];
            ++m_nStale;
            PlaceLoose(it->second);
        }
        return;
    }
    std::uint32_t nSlot = static_cast<std::uint32_t>(m_vecPlaces.size());
    if (m_vecFreeSlots.empty())
    {
        m_vecPlaces.push_back(oPlace);
        m_vecGenerations.push_back(0);
    }
    else
    {
        nSlot = m_vecFreeSlots.back();
        m_vecFreeSlots.pop_back();
        m_vecPlaces[nSlot] = oPlace;
    }
    m_mapSlots.emplace(oPlace.ulId, nSlot);
    PlaceLoose(nSlot);
}

void DbPlaceIndexC::Remove(unsigned long ulId)
{
    const auto it = m_mapSlots.find(ulId);
    if (it == m_mapSlots.end())
    {
        return;
    }
    ++m_vecGenerations[it->second];
    ++m_nStale;
    m_vecFreeSlots.push_back(it->second);
    m_mapSlots.erase(it);
    if (m_nStale > m_vecTree.size() / 4 + LOOSE_ENTRIES)
    {
        BuildTree();
    }
}

void DbPlaceIndexC::PlaceLoose(std::uint32_t nSlot)
{
    const PlaceS& oPlace = m_vecPlaces[nSlot];
    m_vecLoose.push_back(EntryS{oPlace.dEast, oPlace.dNorth, nSlot, m_vecGenerations[nSlot]});
    if (m_vecLoose.size() > LOOSE_ENTRIES || m_nStale > m_vecTree.size() / 4 + LOOSE_ENTRIES)
    {
        BuildTree();
    }
}

// The entry kept when it still counts, the filter selects its point and it is among the
// nearest so far. The job's query sorts by this very sum.
void DbPlaceIndexC::Offer(const EntryS& oEntry, NearestS& oSearch) const
{
    const DbPointFilterS& oFilter = oSearch.oFilter;
    const double dEast = oEntry.dEast - oFilter.m_dEast;
    const double dNorth = oEntry.dNorth - oFilter.m_dNorth;
    const double dSquared = dEast * dEast + dNorth * dNorth;
    if ((oSearch.IsFull() && dSquared > oSearch.Farthest()) || m_vecGenerations[oEntry.nSlot] != oEntry.nGeneration)
    {
        return;
    }
    const PlaceS& oPlace = m_vecPlaces[oEntry.nSlot];
    if ((oFilter.m_nPointClass >= 0 && oPlace.nPointClass != oFilter.m_nPointClass) ||
        (oFilter.m_nExceptClass >= 0 && oPlace.nPointClass == oFilter.m_nExceptClass) ||
        (oPlace.ulFlags & oFilter.m_ulFlagsUnset) != 0 ||
        (oFilter.m_dFrom != 0.0 && oPlace.dCreated < oFilter.m_dFrom) ||
        (oFilter.m_dTo != 0.0 && oPlace.dCreated > oFilter.m_dTo) ||
        (!oFilter.m_bIncludeRemoved && (oPlace.ulFlags & PF_Removed) != 0))
    {
        return;
    }
    oSearch.vecHeap.push_back(NearestS::FoundS{dSquared, oPlace.ulId, oEntry.nSlot});
    std::push_heap(oSearch.vecHeap.begin(), oSearch.vecHeap.end());
    if (oSearch.vecHeap.size() > oSearch.nKept)
    {
        std::pop_heap(oSearch.vecHeap.begin(), oSearch.vecHeap.end());
        oSearch.vecHeap.pop_back();
    }
}

// The near side of the splitting entry first; the far side only where it may hold a place
// nearer than the farthest kept, whose distance is at least that across the split.
void DbPlaceIndexC::Search(size_t nLow, size_t nHigh, bool bNorth, NearestS& oSearch) const
{
    if (nHigh - nLow <= LEAF_ENTRIES)
    {
        for (size_t n = nLow; n < nHigh; ++n)
        {
            Offer(m_vecTree[n], oSearch);
        }
        return;
    }
    const size_t nMiddle = (nLow + nHigh) / 2;
    const EntryS& oSplit = m_vecTree[nMiddle];
    const double dAcross =
        bNorth ? oSearch.oFilter.m_dNorth - oSplit.dNorth : oSearch.oFilter.m_dEast - oSplit.dEast;
    const bool bBelow = dAcross < 0.0;
    Search(bBelow ? nLow : nMiddle + 1, bBelow ? nMiddle : nHigh, !bNorth, oSearch);
    Offer(oSplit, oSearch);
    if (!oSearch.IsFull() || dAcross * dAcross <= oSearch.Farthest())
    {
        Search(bBelow ? nMiddle + 1 : nLow, bBelow ? nHigh : nMiddle, !bNorth, oSearch);
    }
}

std::vector<DbPointS> DbPlaceIndexC::FindNearest(const DbPointFilterS& oFilter) const
{
    const size_t nWanted = oFilter.m_ulMaxCount;
    const size_t nPlaced = m_mapSlots.size();
    NearestS oSearch{oFilter, 0, {}};
    // The search keeps any of points equally near: one more than wanted shows whether the
    // last one wanted shares its distance with others, which are then all taken.
    for (size_t nKept = std::min(nWanted, nPlaced) + 1;; nKept = std::min(2 * nKept, nPlaced + 1))
    {
        oSearch.nKept = nKept;
        oSearch.vecHeap.clear();
        Search(0, m_vecTree.size(), false, oSearch);
        for (const EntryS& oEntry : m_vecLoose)
        {
            Offer(oEntry, oSearch);
        }
        std::sort(oSearch.vecHeap.begin(), oSearch.vecHeap.end());
        const std::vector<NearestS::FoundS>& vecFound = oSearch.vecHeap;
        if (vecFound.size() < nKept || vecFound[nWanted - 1].dSquared < vecFound[nWanted].dSquared)
        {
            break;
        }
    }
    const size_t nFound = std::min(nWanted, oSearch.vecHeap.size());
    std::vector<DbPointS> vecPoints;
    vecPoints.reserve(nFound);
    for (size_t n = 0; n < nFound; ++n)
    {
        vecPoints.push_back(m_vecPlaces[oSearch.vecHeap[n].nSlot].ToPoint());
    }
    return vecPoints;
}
} // namespace ODM
