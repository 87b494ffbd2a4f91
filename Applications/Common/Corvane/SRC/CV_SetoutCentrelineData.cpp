/*
 * Keeps the alignment values in one array per value kind and answers requests for them by id. An
 * index function maps the id to a slot or to -1, At turns that into a pointer or null, and Read
 * and Write copy through the pointer or refuse. The working corridor and the middle line's name
 * are not stored but fetched from outside on each request. An index function and the size of its
 * array in the header must change together.
 */
#include "CV_SetoutCentrelineData.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"

namespace CV
{
namespace
{
// The element type that means "no element".
constexpr long NO_ELEMENT = 1000;

int ChainageIndex(int nId)
{
    switch (nId)
    {
    case MVI_DefSta: return 0;
    case MVI_DefStaSav: return 1;
    case MVI_DefStaPrv: return 2;
    case MVI_ActSta: return 3;
    default: return -1;
    }
}

// Packs two runs of ids and two single ids into the 19 slots of m_aoValues. The first run may fill
// slots 0 to 12 and the second 13 to 16, with 17 and 18 for the single ids. For example, the id
// two after MVI_ActSqrVosPntCtl gets 13 + 2 = 15. A longer run would overlap the slots that follow
// it.
int DoubleIndex(int nId)
{
    if (nId >= MVI_DefStaInc && nId <= MVI_ActRatXslCtl)
    {
        return nId - MVI_DefStaInc;
    }
    if (nId >= MVI_ActSqrVosPntCtl && nId <= MVI_DelHgtEndVtlPnt)
    {
        return 13 + nId - MVI_ActSqrVosPntCtl;
    }
    switch (nId)
    {
    case MVI_DefTngCtl: return 17;
    case MVI_DefDirStk: return 18;
    default: return -1;
    }
}

int PointIndex(int nId)
{
    switch (nId)
    {
    case MVI_ActPntCtl: return 0;
    case MVI_ActPntCmp: return 1;
    case MVI_DefPntCtl: return 2;
    default: return -1;
    }
}

// The result is a pointer to const when the array is const, so one template serves both the const
// and the non-const Find methods. Only negative indexes are caught; an index past the end is not
// checked.
template <typename ArrayT> auto* At(ArrayT& aoItems, int nIndex)
{
    return nIndex < 0 ? nullptr : &aoItems[static_cast<size_t>(nIndex)];
}
} // namespace

SetoutCentrelineDataC::SetoutCentrelineDataC()
{
    SetoutCentrelineDataC::ResetAll();
}

const KRT::ChainageC* SetoutCentrelineDataC::FindChainage(int nId) const
{
    return At(m_aoChainages, ChainageIndex(nId));
}

KRT::ChainageC* SetoutCentrelineDataC::FindChainage(int nId)
{
    return At(m_aoChainages, ChainageIndex(nId));
}

const KRT::ValueC* SetoutCentrelineDataC::FindDouble(int nId) const
{
    return At(m_aoValues, DoubleIndex(nId));
}

KRT::ValueC* SetoutCentrelineDataC::FindDouble(int nId)
{
    return At(m_aoValues, DoubleIndex(nId));
}

const GMP::Point3DC* SetoutCentrelineDataC::FindPoint(int nId) const
{
    return At(m_aoPoints, PointIndex(nId));
}

GMP::Point3DC* SetoutCentrelineDataC::FindPoint(int nId)
{
    return At(m_aoPoints, PointIndex(nId));
}

bool SetoutCentrelineDataC::GetChainage(int nId, KRT::ChainageC& oValue) const
{
    return Read(FindChainage(nId), oValue);
}

bool SetoutCentrelineDataC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    return Write(FindChainage(nId), oValue);
}

bool SetoutCentrelineDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    // Answered ahead of the lookup, so the result is the current configuration value and not a
    // slot of m_aoValues.
    if (nId == MVI_DefWidCor)
    {
        oValue = GetWorkingCorridor();
        return true;
    }
    return Read(FindDouble(nId), oValue);
}

bool SetoutCentrelineDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool SetoutCentrelineDataC::GetLong(int nId, long& lValue) const
{
    return Read(nId == MVI_ActTypCtl ? &m_lElementType : nullptr, lValue);
}

bool SetoutCentrelineDataC::SetLong(int nId, long lValue)
{
    return Write(nId == MVI_ActTypCtl ? &m_lElementType : nullptr, lValue);
}

bool SetoutCentrelineDataC::GetStr(int nId, StringC& strValue) const
{
    if (nId == MVI_StlNamRef)
    {
        return GetTaskLineName(ObjectWizardModelC::LINE_Mid, strValue);
    }
    // Passes the other ids to the base class, which knows the task names; without this call they
    // would be refused here.
    return SetoutDataI::GetStr(nId, strValue);
}

bool SetoutCentrelineDataC::GetLine(int nId, GMP::LineC& oValue) const
{
    return Read(nId == MVI_ActLinNorCtl ? &m_oNormalLine : nullptr, oValue);
}

bool SetoutCentrelineDataC::SetLine(int nId, const GMP::LineC& oValue)
{
    return Write(nId == MVI_ActLinNorCtl ? &m_oNormalLine : nullptr, oValue);
}

bool SetoutCentrelineDataC::GetPoint(int nId, GMP::Point3DC& oValue) const
{
    return Read(FindPoint(nId), oValue);
}

bool SetoutCentrelineDataC::SetPoint(int nId, const GMP::Point3DC& oValue)
{
    return Write(FindPoint(nId), oValue);
}

// Tries the value kinds in turn and clears the first one that holds the id, each in its own way of
// being empty. An id that no kind holds gives false and changes nothing.
bool SetoutCentrelineDataC::ResetItem(int nId)
{
    if (KRT::ChainageC* poChainage = FindChainage(nId))
    {
        poChainage->Reset();
    }
    else if (KRT::ValueC* poValue = FindDouble(nId))
    {
        poValue->SetInvalid();
    }
    else if (GMP::Point3DC* poPoint = FindPoint(nId))
    {
        poPoint->SetEmpty();
    }
    else if (nId == MVI_ActTypCtl)
    {
        m_lElementType = NO_ELEMENT;
    }
    else if (nId == MVI_ActLinNorCtl)
    {
        m_oNormalLine.SetEmpty();
    }
    else
    {
        return false;
    }
    return true;
}

void SetoutCentrelineDataC::ResetAll()
{
    for (KRT::ChainageC& oChainage : m_aoChainages)
    {
        oChainage.Reset();
    }
    InvalidateAll(m_aoValues);
    for (GMP::Point3DC& oPoint : m_aoPoints)
    {
        oPoint.SetEmpty();
    }
    // Because the constructor runs this reset, a new object starts with NO_ELEMENT and not with
    // the 0 of the member's initializer.
    m_lElementType = NO_ELEMENT;
    m_oNormalLine.SetEmpty();
}
} // namespace CV
