#include "DbPlaceIndexC.h"

#include <boost/geometry/index/predicates.hpp>

#include <algorithm>
#include <iterator>

namespace ODM
{
namespace bgi = boost::geometry::index;

DbPlaceIndexC::PlaceS::PlaceS(const DbPointS& oPoint, double dMade)
    : ulId(oPoint.m_ulUniqueId), dEast(oPoint.m_dEast), dNorth(oPoint.m_dNorth), dHeight(oPoint.m_dHeight),
      dCreated(dMade), ulFlags(oPoint.m_ulFlags), nPointClass(oPoint.m_nPointClass), nDimension(oPoint.m_nDimension),
      nCoordSystemKind(oPoint.m_nCoordSystemKind), nDatumKind(oPoint.m_nDatumKind), nHeightKind(oPoint.m_nHeightKind)
{
}

DbPointS DbPlaceIndexC::PlaceS::ToPoint() const
{
    DbPointS oPoint;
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
    m_vecFreeSlots.clear();
    m_mapSlots.clear();
    m_mapSlots.reserve(m_vecPlaces.size());
    std::vector<ValueT> vecValues;
    vecValues.reserve(m_vecPlaces.size());
    for (std::uint32_t nSlot = 0; nSlot < m_vecPlaces.size(); ++nSlot)
    {
        vecValues.emplace_back(At(m_vecPlaces[nSlot]), nSlot);
        m_mapSlots.emplace(m_vecPlaces[nSlot].ulId, nSlot);
    }
    // Packed at once: a tree filled point by point searches slower.
    m_oTree = TreeT(vecValues);
    m_vecTouched.clear();
    m_vecUndoable.clear();
    m_bTouchedMany = false;
    m_bUndoableAll = !bSettled;
    m_bBuilt = true;
    m_llDataVersion = llDataVersion;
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
        if (oKept.dEast != oPlace.dEast || oKept.dNorth != oPlace.dNorth)
        {
            m_oTree.remove(ValueT(At(oKept), it->second));
            m_oTree.insert(ValueT(At(oPlace), it->second));
        }
        oKept = oPlace;
        return;
    }
    std::uint32_t nSlot = static_cast<std::uint32_t>(m_vecPlaces.size());
    if (m_vecFreeSlots.empty())
    {
        m_vecPlaces.push_back(oPlace);
    }
    else
    {
        nSlot = m_vecFreeSlots.back();
        m_vecFreeSlots.pop_back();
        m_vecPlaces[nSlot] = oPlace;
    }
    m_oTree.insert(ValueT(At(oPlace), nSlot));
    m_mapSlots.emplace(oPlace.ulId, nSlot);
}

void DbPlaceIndexC::Remove(unsigned long ulId)
{
    const auto it = m_mapSlots.find(ulId);
    if (it == m_mapSlots.end())
    {
        return;
    }
    m_oTree.remove(ValueT(At(m_vecPlaces[it->second]), it->second));
    m_vecFreeSlots.push_back(it->second);
    m_mapSlots.erase(it);
}

std::vector<DbPointS> DbPlaceIndexC::FindNearest(const DbPointFilterS& oFilter) const
{
    const auto Selected = [this, &oFilter](const ValueT& oValue) {
        const PlaceS& oPlace = m_vecPlaces[oValue.second];
        return (oFilter.m_nPointClass < 0 || oPlace.nPointClass == oFilter.m_nPointClass) &&
               (oFilter.m_dFrom == 0.0 || oPlace.dCreated >= oFilter.m_dFrom) &&
               (oFilter.m_dTo == 0.0 || oPlace.dCreated <= oFilter.m_dTo) &&
               (oFilter.m_bIncludeRemoved || (oPlace.ulFlags & PF_Removed) == 0);
    };
    // The job's query sorts by this very sum, then by id.
    const auto SquaredDistance = [&oFilter](const ValueT& oValue) {
        const double dEast = oValue.first.get<0>() - oFilter.m_dEast;
        const double dNorth = oValue.first.get<1>() - oFilter.m_dNorth;
        return dEast * dEast + dNorth * dNorth;
    };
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
    const size_t nWanted = oFilter.m_ulMaxCount;
    const PlaceT oFrom(oFilter.m_dEast, oFilter.m_dNorth);
    std::vector<ValueT> vecNearest;
    std::vector<FoundS> vecFound;
    // The tree picks any of points equally near: one more than wanted shows whether the
    // last one wanted shares its distance with others, which are then all taken.
    for (size_t nAsked = std::min(nWanted, m_oTree.size()) + 1;; nAsked = std::min(2 * nAsked, m_oTree.size() + 1))
    {
        vecNearest.clear();
        m_oTree.query(bgi::nearest(oFrom, static_cast<unsigned>(nAsked)) && bgi::satisfies(Selected),
                      std::back_inserter(vecNearest));
        vecFound.clear();
        for (const ValueT& oValue : vecNearest)
        {
            vecFound.push_back(FoundS{SquaredDistance(oValue), m_vecPlaces[oValue.second].ulId, oValue.second});
        }
        std::sort(vecFound.begin(), vecFound.end());
        if (vecFound.size() < nAsked || vecFound[nWanted - 1].dSquared < vecFound[nWanted].dSquared)
        {
            break;
        }
    }
    std::vector<DbPointS> vecPoints;
    vecPoints.reserve(std::min(nWanted, vecFound.size()));
    for (size_t n = 0; n < std::min(nWanted, vecFound.size()); ++n)
    {
        vecPoints.push_back(m_vecPlaces[vecFound[n].nSlot].ToPoint());
    }
    return vecPoints;
}
} // namespace ODM
