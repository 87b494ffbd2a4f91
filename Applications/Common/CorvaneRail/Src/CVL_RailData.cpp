/*
 * Holds the values of a rail task and gives access to them by item id. The finders map an id to
 * the member that stores it, or to null if the id is not held as that type; offset type, line and
 * point are single members and are compared directly. Getters and setters pass the resulting
 * pointer to Read and Write, while ResetItem tries the stores in turn. ResetItem and ResetAll both
 * take the starting values of the reals from ResetValue, so the two agree.
 */
#include "CVL_RailData.h"

#include "CVL_RailValueItems.h"

#include <algorithm>

namespace CVL
{
namespace
{
// The real items in the order the data object keeps them.
constexpr std::array<int, RailDataC::REAL_COUNT> s_anRealIds = {
    MVI_ActSuperElevation,  MVI_ActSuperElvDesign,   MVI_DefSuperElvDesign,      MVI_DefSuperElvLeft,
    MVI_DefSuperElvRight,   MVI_DefHgtLowerRail,     MVI_ActHgtLowerRail,        MVI_ActDiffHgtLowerRail,
    MVI_ActRailOffset,      MVI_ActRailHtDiff,       MVI_ActLeftRailOffset,      MVI_ActLeftRailHtDiff,
    MVI_ActRightRailOffset, MVI_ActRightRailHtDiff,  MVI_DelLeftRailOffset,      MVI_DelLeftRailHtDiff,
    MVI_DelRightRailOffset, MVI_DelRightRailHtDiff,  MVI_DelRefRailOffset,       MVI_ActCantOffset,
    MVI_ActCantHtDiff,      MVI_ActRuleLineMidHgt,   MVI_SuperElvFirstOffset,    MVI_DesLeftRailOffset,
    MVI_DesRightRailOffset, MVI_DesLeftRailHgt,      MVI_DesRightRailHgt,        MVI_DefPendLength,
    MVI_DefPendHzOffset,    MVI_DefPendAngle,        MVI_ActPendHzOffset,        MVI_ActPendAngle,
    MVI_ActMeasCant,        MVI_ActCantDiff,         MVI_ActMeasGauge,           MVI_DelMeasGauge,
    MVI_ActMeasInclination, MVI_ActMeasLftRailHosToCtl, MVI_ActMeasLftRailHgt,   MVI_ActMeasRgtRailHosToCtl,
    MVI_ActMeasRgtRailHgt};

constexpr double DEFAULT_PENDULUM_LENGTH = 1.6;

KRT::ValueC ResetValue(int nId)
{
    switch (nId)
    {
    case MVI_DefSuperElvLeft:
    case MVI_DefSuperElvRight: return KRT::ValueC(0.0);
    case MVI_DefPendLength: return KRT::ValueC(DEFAULT_PENDULUM_LENGTH);
    default: return KRT::ValueC();
    }
}
} // namespace

RailDataC::RailDataC()
{
    // Constructing the members alone would not give the defined cants their 0.0 and the pendulum
    // length its 1.6.
    RailDataC::ResetAll();
}

KRT::ChainageC* RailDataC::FindChainage(int nId)
{
    // Relies on the two ids being neighbours, the chainage centreline first: their difference, 0
    // or 1, is the array index.
    const bool bHeld = nId == MVI_ActStaChainCL || nId == MVI_ActStaTrackCL;
    return bHeld ? &m_aoChainages[static_cast<size_t>(nId - MVI_ActStaChainCL)] : nullptr;
}

KRT::ValueC* RailDataC::FindDouble(int nId)
{
    // The place of an id in s_anRealIds is the index of its value: MVI_DefSuperElvDesign stands
    // third, so its value is m_aoValues[2]. An id added to the table needs REAL_COUNT raised with
    // it, as that sizes both arrays.
    const auto it = std::find(s_anRealIds.begin(), s_anRealIds.end(), nId);
    return it == s_anRealIds.end() ? nullptr : &m_aoValues[static_cast<size_t>(it - s_anRealIds.begin())];
}

bool* RailDataC::FindBool(int nId)
{
    switch (nId)
    {
    case MVI_UsePendulum: return &m_abSwitches[0];
    case MVI_MeasureCant: return &m_abSwitches[1];
    default: return nullptr;
    }
}

StringC* RailDataC::FindStr(int nId)
{
    // As with the chainages, the two name ids must be neighbours, with the task rail's first.
    const bool bHeld = nId == MVI_NameTskRail || nId == MVI_NameSelectedRail;
    return bHeld ? &m_astrNames[static_cast<size_t>(nId - MVI_NameTskRail)] : nullptr;
}

bool RailDataC::GetChainage(int nId, KRT::ChainageC& oValue) const
{
    // The finder is not const because the setters write through its pointer; the cast lets the
    // const getters share the same lookup.
    return Read(const_cast<RailDataC*>(this)->FindChainage(nId), oValue);
}

bool RailDataC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    return Write(FindChainage(nId), oValue);
}

bool RailDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    return Read(const_cast<RailDataC*>(this)->FindDouble(nId), oValue);
}

bool RailDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool RailDataC::GetLong(int nId, long& lValue) const
{
    return Read(nId == MVI_OffsetType ? &m_lOffsetType : nullptr, lValue);
}

bool RailDataC::SetLong(int nId, long lValue)
{
    return Write(nId == MVI_OffsetType ? &m_lOffsetType : nullptr, lValue);
}

bool RailDataC::GetBool(int nId, bool& bValue) const
{
    return Read(const_cast<RailDataC*>(this)->FindBool(nId), bValue);
}

bool RailDataC::SetBool(int nId, bool bValue)
{
    return Write(FindBool(nId), bValue);
}

bool RailDataC::GetStr(int nId, StringC& strValue) const
{
    return Read(const_cast<RailDataC*>(this)->FindStr(nId), strValue);
}

bool RailDataC::SetStr(int nId, const StringC& strValue)
{
    return Write(FindStr(nId), strValue);
}

bool RailDataC::GetLine(int nId, GMP::LineC& oValue) const
{
    return Read(nId == MVI_ActRuleLine ? &m_oRuleLine : nullptr, oValue);
}

bool RailDataC::SetLine(int nId, const GMP::LineC& oValue)
{
    return Write(nId == MVI_ActRuleLine ? &m_oRuleLine : nullptr, oValue);
}

bool RailDataC::GetPoint(int nId, GMP::Point3DC& oValue) const
{
    return Read(nId == MVI_SuperElvFirstPoint ? &m_oFirstPoint : nullptr, oValue);
}

bool RailDataC::SetPoint(int nId, const GMP::Point3DC& oValue)
{
    return Write(nId == MVI_SuperElvFirstPoint ? &m_oFirstPoint : nullptr, oValue);
}

bool RailDataC::ResetItem(int nId)
{
    // A finder answers null for an id outside its own store, so the search simply goes on to the
    // next one. An id that no store knows ends in the last switch, which returns false and changes
    // nothing.
    if (KRT::ValueC* poValue = FindDouble(nId))
    {
        *poValue = ResetValue(nId);
        return true;
    }
    if (KRT::ChainageC* poChainage = FindChainage(nId))
    {
        *poChainage = KRT::ChainageC();
        return true;
    }
    if (bool* pbSwitch = FindBool(nId))
    {
        *pbSwitch = false;
        return true;
    }
    if (StringC* pstrName = FindStr(nId))
    {
        *pstrName = StringC();
        return true;
    }
    switch (nId)
    {
    case MVI_OffsetType: m_lOffsetType = 0; return true;
    case MVI_ActRuleLine: m_oRuleLine = GMP::LineC(); return true;
    case MVI_SuperElvFirstPoint: m_oFirstPoint = GMP::Point3DC(); return true;
    default: return false;
    }
}

void RailDataC::ResetAll()
{
    for (size_t n = 0; n < s_anRealIds.size(); ++n)
    {
        // Goes through the id table because the starting value depends on the id: the slot of
        // MVI_DefPendLength gets 1.6, while the slots on either side of it get a value that is not
        // valid.
        m_aoValues[n] = ResetValue(s_anRealIds[n]);
    }
    m_aoChainages = {};
    m_lOffsetType = 0;
    m_oRuleLine = GMP::LineC();
    m_astrNames = {};
    m_oFirstPoint = GMP::Point3DC();
    m_abSwitches = {};
}
} // namespace CVL
