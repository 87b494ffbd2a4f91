/*
 * Holds the items for staking against a reference stringline: values and switches in arrays
 * addressed by id offset, and beside them the crossings with the second line and an index. Reading
 * the two defined offsets depends on a switch held in the same object, while writes go straight to
 * the slot. Resets restore a default per item, one of which depends on the active set-out method.
 */
#include "CV_SetoutStringlineData.h"

#include "CV_ConfigContainer.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

#include <numbers>

namespace CV
{
namespace
{
// The layer methods stake on the layer itself: their defined offset is off by default.
bool IsLayerMethodActive()
{
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    return lMethodId == 6 || lMethodId == 506;
}
} // namespace

// The reset asks the configuration container for the active method, so the container must be
// usable before an object of this class is created.
SetoutStringlineDataC::SetoutStringlineDataC()
{
    SetoutStringlineDataC::ResetAll();
}

KRT::ValueC* SetoutStringlineDataC::FindDouble(int nId)
{
    // This run may span at most 11 ids, because slots 11 and 12 belong to the two angles.
    if (nId >= MVI_DesHosStlCtl && nId <= MVI_DesVosShf)
    {
        return &m_aoValues[static_cast<size_t>(nId - MVI_DesHosStlCtl)];
    }
    if (nId == MVI_DefOffAngToCtl || nId == MVI_ActOffAngToCtl)
    {
        // The defined angle lands in slot 11. The actual angle needs the id directly after it,
        // which gives 11 + 1 = 12, the last of the 13 slots.
        return &m_aoValues[static_cast<size_t>(11 + nId - MVI_DefOffAngToCtl)];
    }
    return nullptr;
}

bool* SetoutStringlineDataC::FindBool(int nId)
{
    // The switch ids must be consecutive and at most four, the size of the array.
    const bool bHeld = nId >= MVI_ApplyDefOff && nId <= MVI_DefOffSidPnt;
    return bHeld ? &m_abSwitches[static_cast<size_t>(nId - MVI_ApplyDefOff)] : nullptr;
}

bool SetoutStringlineDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    // Only the reading is masked: a stored offset of 2.5 reads 0.0 while the switch is off and 2.5
    // again once it is on, because SetDouble writes the slot whatever the switch says.
    if (nId == MVI_DefHosPntStk || nId == MVI_DefVosPntStk)
    {
        bool bApplyOffsets = false;
        if (!GetBool(MVI_ApplyDefOff, bApplyOffsets))
        {
            UTL_ASSERT_TEXT("GetBool(MVI_ApplyDefOff,bApplyOffsets)");
        }
        if (!bApplyOffsets)
        {
            oValue = 0.0;
            return true;
        }
    }
    return Read(const_cast<SetoutStringlineDataC*>(this)->FindDouble(nId), oValue);
}

bool SetoutStringlineDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool SetoutStringlineDataC::GetLong(int nId, long& lValue) const
{
    return Read(nId == MVI_IdxIntRes ? &m_lIntersectionIndex : nullptr, lValue);
}

bool SetoutStringlineDataC::SetLong(int nId, long lValue)
{
    return Write(nId == MVI_IdxIntRes ? &m_lIntersectionIndex : nullptr, lValue);
}

bool SetoutStringlineDataC::GetBool(int nId, bool& bValue) const
{
    return Read(const_cast<SetoutStringlineDataC*>(this)->FindBool(nId), bValue);
}

bool SetoutStringlineDataC::SetBool(int nId, bool bValue)
{
    return Write(FindBool(nId), bValue);
}

bool SetoutStringlineDataC::GetIntersectResults(int nId, IntersectResultCollectionT& oValue) const
{
    if (nId != MVI_IntRes2ndLin)
    {
        return false;
    }
    if (&oValue != &m_oIntersections)
    {
        oValue = m_oIntersections;
    }
    return true;
}

bool SetoutStringlineDataC::SetIntersectResults(int nId, const IntersectResultCollectionT& oValue)
{
    return Write(nId == MVI_IntRes2ndLin ? &m_oIntersections : nullptr, oValue);
}

bool SetoutStringlineDataC::ResetItem(int nId)
{
    switch (nId)
    {
    // A right angle in radians, about 1.5708.
    case MVI_DefOffAngToCtl: m_aoValues[11] = std::numbers::pi * 0.5; return true;
    case MVI_ApplyDefOff: return SetBool(nId, true);
    case MVI_ApplyDefOffAng:
    case MVI_DefOffSidPnt: return SetBool(nId, false);
    // Decided at the moment of the reset: a later change of method leaves the switch as it is
    // until the next one.
    case MVI_ApplyDefHosStkRef: return SetBool(nId, !IsLayerMethodActive());
    case MVI_IntRes2ndLin: m_oIntersections.Clear(); return true;
    case MVI_IdxIntRes: m_lIntersectionIndex = 0; return true;
    default: break;
    }
    // The remaining values, the two defined offsets included, become invalid here; an id without a
    // slot arrives as null.
    return Invalidate(FindDouble(nId));
}

void SetoutStringlineDataC::ResetAll()
{
    // Has to run first, since it would wipe the zero offsets and the right angle written below.
    // The actual angle gets no new value afterwards and stays invalid.
    InvalidateAll(m_aoValues);
    // Unlike their single reset, the full reset leaves no defined offset undefined.
    m_aoValues[MVI_DefHosPntStk - MVI_DesHosStlCtl] = 0.0;
    m_aoValues[MVI_DefVosPntStk - MVI_DesHosStlCtl] = 0.0;
    for (const int nId : {MVI_DefOffAngToCtl, MVI_ApplyDefOff, MVI_ApplyDefOffAng, MVI_ApplyDefHosStkRef,
                          MVI_DefOffSidPnt, MVI_IntRes2ndLin, MVI_IdxIntRes})
    {
        SetoutStringlineDataC::ResetItem(nId);
    }
}
} // namespace CV
