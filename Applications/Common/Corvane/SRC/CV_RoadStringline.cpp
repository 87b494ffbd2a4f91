/*
 * Extends the library's stringline with what the road application remembers between queries, held
 * in a data object that each line owns. A plan line goes through GetStationInfo, which intersects
 * it, picks one crossing and wraps it in a section node. A finished projection goes through
 * CheckProjectionRange, which warns about gaps and blanks values in place according to the range
 * states. Those states are set by SetRangeStates or by the warning itself and stay until
 * ResetRangeStates or SetExtensionsUsed clears them, so one of these must run before a line is
 * judged afresh.
 */
#include "CV_RoadStringline.h"

#include "CV_Crosssection.h"
#include "CV_GeneralRoutines.h"
#include "CV_ModelManager.h"
#include "CV_RoadModel.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <cmath>

namespace CV
{
namespace
{
constexpr long MSG_OUT_OF_RANGE = 6611;
constexpr unsigned long TOK_OUT_OF_RANGE_HZ = 459;
constexpr unsigned long TOK_OUT_OF_RANGE_VT = 460;
constexpr unsigned long TOK_OUT_OF_RANGE_BOTH = 461;
constexpr long BUTTONS_OK = 2;
constexpr long KIND_OUT_OF_RANGE = 3;
// With this margin, rounding alone cannot make a crossing on an extension win over one on the
// line.
constexpr double EQUAL_OFFSET_TOLERANCE = 1e-9;

bool IsExtension(int nStatus)
{
    return nStatus == KRT::EXT_Before || nStatus == KRT::EXT_After;
}

// EXT_InGap fails this test, which is why CheckProjectionRange blanks gap values whatever range
// has been accepted.
bool IsUsable(int nStatus)
{
    return nStatus == KRT::EXT_None || IsExtension(nStatus);
}

void InvalidateAlignment(KRT::Project3DResultC& oResult, KRT::AlignmentE eAlignment, int nPart)
{
    oResult.SetDirection(eAlignment, KRT::ValueC(), nPart);
    oResult.SetRadius(eAlignment, KRT::ValueC(), nPart);
    oResult.SetElementType(eAlignment, 0, nPart);
    oResult.SetSecondCode(eAlignment, 0, nPart);
}

// Only X and Y of the base point become undefined; Z belongs to the vertical values and is left to
// InvalidateVertical. Part 1 is passed with bOffset false, because its offset is cleared together
// with its vertical values.
void InvalidateHorizontal(KRT::Project3DResultC& oResult, int nPart, bool bOffset)
{
    GMP::Point3DC oBase = oResult.GetBasePt(nPart);
    oBase.SetX(GMP::GetUndefinedDouble());
    oBase.SetY(GMP::GetUndefinedDouble());
    oResult.SetBasePt(oBase, nPart);
    InvalidateAlignment(oResult, KRT::ALN_Horizontal, nPart);
    oResult.SetDistance(KRT::ALN_Horizontal, KRT::ValueC(), nPart);
    if (bOffset)
    {
        oResult.SetOffset(KRT::ALN_Horizontal, KRT::ValueC(), nPart);
    }
}

void InvalidateVertical(KRT::Project3DResultC& oResult, int nPart)
{
    GMP::Point3DC oBase = oResult.GetBasePt(nPart);
    oBase.SetZ(GMP::GetUndefinedDouble());
    oResult.SetBasePt(oBase, nPart);
    InvalidateAlignment(oResult, KRT::ALN_Vertical, nPart);
    oResult.SetHeight(KRT::ValueC(), nPart);
}

bool IsContinuousUpdate()
{
    const auto* poRoadModel = dynamic_cast<const RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    return poRoadModel != nullptr && poRoadModel->IsContinuousUpdate();
}

// The crossing nearest to the plan line's start, preferring one on the line at equal
// distance; -1 when none can be read.
int ChooseCrossing(const KRT::IntersectCollectionT& oResults)
{
    int iBest = -1;
    KRT::ValueC oBestOffset;
    int nBestState = 0;
    for (size_t i = 0; i < oResults.GetItemCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::Intersect3DResultC> spResult;
        if (!oResults.GetItem(i, spResult) || !spResult)
        {
            continue;
        }
        const int nState = spResult->GetState(KRT::ALN_Horizontal);
        const KRT::ValueC oOffset = spResult->GetOffset();
        // Offsets that differ only by the rounding of the crossing count as equal.
        const double dCloser = oOffset.IsValid() && oBestOffset.IsValid()
                                   ? std::abs(oBestOffset.GetDbl()) - std::abs(oOffset.GetDbl())
                                   : 0.0;
        const bool bNearer = dCloser > EQUAL_OFFSET_TOLERANCE;
        const bool bEqualButOnLine = oOffset.IsValid() && std::abs(dCloser) <= EQUAL_OFFSET_TOLERANCE &&
                                     nBestState != KRT::EXT_None && nState == KRT::EXT_None;
        // While the best offset is invalid, any readable result replaces it. With offsets -5 on
        // the line, 3 on an extension and 3 on the line, the choice goes from 0 to 1 because 3 is
        // nearer, then to 2 because the distance is equal and only that crossing lies on the line.
        if (!oBestOffset.IsValid() || bNearer || bEqualButOnLine)
        {
            iBest = static_cast<int>(i);
            oBestOffset = oOffset;
            nBestState = nState;
        }
    }
    return iBest;
}

// The item is fetched before Clear, so that it can be put back into the emptied collection. If it
// cannot be fetched, this is reported and the collection keeps its items.
template <typename ItemT> void KeepOnly(KRT::CollectionC<ItemT>& oCollection, int iIndex, const char* pszAssertion)
{
    ItemT spItem;
    if (!oCollection.GetItem(static_cast<size_t>(iIndex), spItem))
    {
        UTL::ReportAssertion(pszAssertion, __FILE__, __LINE__);
        return;
    }
    oCollection.Clear();
    oCollection.AddItem(spItem);
}
} // namespace

// For each alignment the range state is the accepted status, the reported one is the status the
// surveyor has been shown, and the offered flag records that an extension has been asked about.
struct RoadStringlineDataC
{
    KRT::InfoCollectionT m_oInfoCollection;
    int m_nHzRangeState = KRT::EXT_None;
    int m_nVtRangeState = KRT::EXT_None;
    int m_nHzReported = KRT::EXT_None;
    int m_nVtReported = KRT::EXT_None;
    bool m_bHzOffered = false;
    bool m_bVtOffered = false;
    ElementIdentityC::SourceE m_eSource = ElementIdentityC::SD_RoadJob;

    // The offered flags, the source and the kept search are left alone, so an extension still
    // counts as offered after a reset.
    void ResetStates()
    {
        m_nHzRangeState = m_nVtRangeState = m_nHzReported = m_nVtReported = KRT::EXT_None;
    }
};

RoadStringlineC::RoadStringlineC() : m_poData(new RoadStringlineDataC())
{
}

RoadStringlineC::RoadStringlineC(const RoadStringlineC& oOther)
    : GMP::RefCountC(), KRT::StringlineC(oOther), m_poData(new RoadStringlineDataC(*oOther.m_poData))
{
    m_poData->m_bHzOffered = false;
    m_poData->m_bVtOffered = false;
}

// Each line owns its data object, so equal pointers mean self-assignment. The contents are copied,
// not the pointer, which two destructors would otherwise delete. The offered flags come along
// here, unlike in the copy constructor.
RoadStringlineC& RoadStringlineC::operator=(const RoadStringlineC& oOther)
{
    if (m_poData != oOther.m_poData)
    {
        *m_poData = *oOther.m_poData;
    }
    KRT::StringlineC::operator=(oOther);
    return *this;
}

RoadStringlineC::~RoadStringlineC()
{
    delete m_poData;
}

bool RoadStringlineC::SetExtensionsUsed(bool bUsed)
{
    m_poData->m_oInfoCollection.Clear();
    m_poData->ResetStates();
    return KRT::StringlineC::SetExtensionsUsed(bUsed);
}

bool RoadStringlineC::ReloadFromJob(ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                                    const ODM::DbFeatureC* poRecord, int nKind)
{
    try
    {
        return LoadFromJob(poDatabase, strJobPath, poRecord, nKind);
    }
    catch (const ODM::DbErrorC&)
    {
        return false;
    }
}

void RoadStringlineC::GetStationInfo(const GMP::LineC& oLine, GMP::RefCountPtrC<CrossSectionNodeC>& spNode, bool bKeep)
{
    spNode.Release();
    if (oLine.IsEmpty())
    {
        return;
    }
    KRT::IntersectCollectionT oResultCollection;
    KRT::InfoCollectionT oFreshInfos;
    KRT::InfoCollectionT& oInfos = bKeep ? m_poData->m_oInfoCollection : oFreshInfos;
    if (Intersect(oLine, oInfos, oResultCollection) >= 2)
    {
        const int iResultIndex = ChooseCrossing(oResultCollection);
        // Results and search states run in parallel, so both are cut down to the same index;
        // otherwise the next kept query would start from a crossing that was not chosen.
        KeepOnly(oResultCollection, iResultIndex, "oResultCollection.GetItem(iResultIndex, spResult)");
        if (bKeep)
        {
            KeepOnly(m_poData->m_oInfoCollection, iResultIndex,
                     "m_poData->m_oInfoCollection.GetItem(iResultIndex, spPolyline3DInfo)");
        }
    }
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spResult;
    // Without a crossing spResult stays null and a node of kind 0 is still built. A crossing
    // within the horizontal line but beyond the vertical one is kind 0 too.
    oResultCollection.GetItem(0, spResult);
    const bool bOnLine = spResult && spResult->GetState(KRT::ALN_Horizontal) == KRT::EXT_None &&
                         spResult->GetState(KRT::ALN_Vertical) == KRT::EXT_None;
    spNode = new CrossSectionNodeC(this, spResult.Get(), bOnLine ? 1 : 0);
}

void RoadStringlineC::CheckProjectionRange(const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult)
{
    if (!spResult)
    {
        return;
    }
    RoadStringlineDataC& oData = *m_poData;
    const bool bContinuous = IsContinuousUpdate();
    const int nHz = spResult->GetExtStatus(KRT::ALN_Horizontal, 0);
    const int nVt = spResult->GetExtStatus(KRT::ALN_Vertical, 0);
    // In continuous update a gap that is already accepted or reported stays quiet; otherwise each
    // projection into a gap raises the message again.
    const bool bWarnHz = nHz == KRT::EXT_InGap &&
                         !(bContinuous && (oData.m_nHzRangeState == KRT::EXT_InGap || oData.m_nHzReported == KRT::EXT_InGap));
    const bool bWarnVt = nVt == KRT::EXT_InGap &&
                         !(bContinuous && (oData.m_nVtRangeState == KRT::EXT_InGap || oData.m_nVtReported == KRT::EXT_InGap));
    if (bWarnHz || bWarnVt)
    {
        // The range state is set before the message, so in continuous update a projection checked
        // while the message is open finds the gap known and raises no second one.
        if (bWarnHz)
        {
            oData.m_nHzRangeState = nHz;
        }
        if (bWarnVt)
        {
            oData.m_nVtRangeState = nVt;
        }
        const unsigned long ulToken = bWarnHz && bWarnVt ? TOK_OUT_OF_RANGE_BOTH : bWarnHz ? TOK_OUT_OF_RANGE_HZ
                                                                                          : TOK_OUT_OF_RANGE_VT;
        ShowMessage(MSG_OUT_OF_RANGE, ulToken, BUTTONS_OK, KIND_OUT_OF_RANGE);
        if (bWarnHz)
        {
            oData.m_nHzReported = nHz;
        }
        if (bWarnVt)
        {
            oData.m_nVtReported = nVt;
        }
    }
    KRT::Project3DResultC& oResult = *spResult;
    // A gap loses its values in any case, an extension only while no range state is set. With nHz
    // EXT_Before, nVt EXT_None and no states set, part 0 loses X, Y and offset but keeps its
    // height; with nHz in a gap it loses the height as well.
    const bool bHzUnusable = IsExtension(nHz) ? oData.m_nHzRangeState == KRT::EXT_None : !IsUsable(nHz);
    const bool bVtUnusable = !IsUsable(nHz) || (IsExtension(nVt) ? oData.m_nVtRangeState == KRT::EXT_None : !IsUsable(nVt));
    if (bHzUnusable)
    {
        InvalidateHorizontal(oResult, 0, true);
    }
    if (bVtUnusable)
    {
        InvalidateVertical(oResult, 0);
    }
    // Accepted ranges do not count for part 1: any status but EXT_None blanks it.
    if (oResult.GetExtStatus(KRT::ALN_Horizontal, 1) != KRT::EXT_None)
    {
        InvalidateHorizontal(oResult, 1, false);
    }
    if (oResult.GetExtStatus(KRT::ALN_Vertical, 1) != KRT::EXT_None)
    {
        InvalidateVertical(oResult, 1);
        oResult.SetOffset(KRT::ALN_Horizontal, KRT::ValueC(), 1);
    }
}

void RoadStringlineC::ResetState()
{
    m_poData->m_oInfoCollection.Clear();
}

bool RoadStringlineC::HasKeptState() const
{
    return !m_poData->m_oInfoCollection.IsEmpty();
}

void RoadStringlineC::ResetRangeStates()
{
    m_poData->ResetStates();
}

int RoadStringlineC::GetHzRangeState() const
{
    return m_poData->m_nHzRangeState;
}

int RoadStringlineC::GetVtRangeState() const
{
    return m_poData->m_nVtRangeState;
}

// EXT_None leaves the earlier state standing, so (EXT_Before, EXT_None) changes only the
// horizontal one.
void RoadStringlineC::SetRangeStates(int nHzStatus, int nVtStatus)
{
    if (nHzStatus != KRT::EXT_None)
    {
        m_poData->m_nHzRangeState = nHzStatus;
    }
    if (nVtStatus != KRT::EXT_None)
    {
        m_poData->m_nVtRangeState = nVtStatus;
    }
}

// Asking sets the flag, so ask once per decision. The flag does not tell the extensions apart:
// once EXT_Before has answered false, EXT_After answers true.
bool RoadStringlineC::WasHzExtensionOffered(int nStatus)
{
    if (nStatus == KRT::EXT_None)
    {
        return true;
    }
    const bool bOffered = m_poData->m_bHzOffered;
    m_poData->m_bHzOffered = true;
    return bOffered;
}

bool RoadStringlineC::WasVtExtensionOffered(int nStatus)
{
    if (nStatus == KRT::EXT_None)
    {
        return true;
    }
    const bool bOffered = m_poData->m_bVtOffered;
    m_poData->m_bVtOffered = true;
    return bOffered;
}

// After a reset both stored values are EXT_None, so EXT_None is not new, while EXT_Before is until
// it is accepted or reported.
bool RoadStringlineC::IsNewHzRangeStatus(int nStatus) const
{
    return nStatus != m_poData->m_nHzRangeState && nStatus != m_poData->m_nHzReported;
}

bool RoadStringlineC::IsNewVtRangeStatus(int nStatus) const
{
    return nStatus != m_poData->m_nVtRangeState && nStatus != m_poData->m_nVtReported;
}

ElementIdentityC::SourceE RoadStringlineC::GetSource() const
{
    return m_poData->m_eSource;
}

void RoadStringlineC::SetSource(ElementIdentityC::SourceE eSource)
{
    m_poData->m_eSource = eSource;
}
} // namespace CV
