/*
 * Manages a road layer's stringlines, cuts them into cross sections and steps the defined chainage
 * along the centreline. Additional lines are kept beside the base layer's own and found by id and
 * source. A cross section is rebuilt or updated in place, and a partial update continues where the
 * last one stopped, using an index kept in the layer's data. Stepping computes the next stop in
 * distances along the centreline, writes it to the setout model and lets the active setout method
 * accept or refuse it; a refusal restores the last accepted chainage.
 */
#include "CV_Layer.h"

#include "ABL/AppSystemInfoC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_Crosssection.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadLoader.h"
#include "CV_RoadModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/FormatValue.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace CV
{
namespace
{
using StringlinePtrT = GMP::RefCountPtrC<KRT::StringlineC>;
using NodePtrT = GMP::RefCountPtrC<KRT::SectionNodeC>;

constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr long CV_OK = 0;
constexpr long RC_MISSING = 11;
// The one result of the setout method for which IncrementChainage shows texts read from the setout
// model instead of the centreline's chainage range.
constexpr long RC_OUT_OF_METHOD_RANGE = 6;

// A layer with more stringlines than this may be updated in part.
constexpr size_t PARTIAL_UPDATE_MIN = 20;
constexpr int WINDOW_HALF = 4;
constexpr int WINDOW_SIZE = 2 * WINDOW_HALF + 1;

// Tolerances of the chainage stepping along the centreline (metres).
constexpr double END_TOLERANCE = 1e-4;
// Must stay larger than STOP_OFFSET: a position stopped 1e-5 beside a boundary still counts as
// lying on it, so the next step crosses to the other side instead of finding the same stop again.
constexpr double BOUNDARY_TOLERANCE = 2e-5;
constexpr double HZ_LOOKUP = 2e-5;
constexpr double VT_LOOKUP = 1e-5;
constexpr double STOP_OFFSET = 1e-5;
constexpr double SAME_TANGENT = 1e-4;
// Plan elements whose ends lie farther apart than this leave a gap.
constexpr double GAP_TOLERANCE = 1e-6;

// These two are bits of one mask: a configured type of 3 asks for both kinds of tangent point.
constexpr short TANGENT_HZ = 1;
constexpr short TANGENT_VT = 2;
constexpr unsigned long TOK_TANGENT_HZ = 326;
constexpr unsigned long TOK_TANGENT_VT = 517;
constexpr unsigned long TOK_TANGENT_BOTH = 518;
constexpr unsigned long TOK_OUT_OF_RANGE = 281;
constexpr unsigned long TOK_METHOD_REFUSED = 283;
constexpr long MSG_OUT_OF_RANGE = 6603;
constexpr long MSG_METHOD_REFUSED = 6604;
constexpr long MSG_TANGENT = 6609;
constexpr long MSG_KIND_TANGENT = 3;
constexpr long BUTTONS_OK = 2;
constexpr long BUTTONS_TANGENT = 12;
// The dialog result that skips a tangent point; with another result the step ends there.
constexpr long KEY_PASS = 8;

// The id alone is not enough: lines from different sources may carry the same number and must stay
// distinct.
bool IsSameLine(const RoadStringlineC& oLine, const ElementIdentityC& oIdentity)
{
    return oLine.GetUniqueId() == oIdentity.GetUniqueId() && oLine.GetSource() == oIdentity.GetSource();
}

// A tangent point: the boundary between two alignment elements and where a step stops
// beside it.
struct TangentS
{
    // Identifies the tangent point whichever side the stop is on, so passed points are remembered
    // by this value.
    double dBoundary;
    // Lies STOP_OFFSET to one side of the boundary, so that the stop falls clearly into one
    // element.
    double dStop;
};

// The plan element of a distance (a joint belongs to the following element).
std::optional<size_t> HzElementAt(const KRT::StringlineC& oLine, double dDistance)
{
    size_t nIndex = 0;
    double dStart = 0.0;
    return oLine.GetElementAtDistance(dDistance, nIndex, dStart) != nullptr ? std::optional<size_t>(nIndex)
                                                                            : std::nullopt;
}

// Take elements starting at 0, 100 and 250, stepping forward. From 50 the boundary is 100 and the
// stop 99.99999; from there the boundary is within tolerance, so the stop is 100.00001; from there
// the boundary is 250. From 300 there is no result, as the end of the last element is no tangent
// point.
std::optional<TangentS> FindHzTangent(const KRT::StringlineC& oLine, double dCurrent, double dSign)
{
    const size_t nCount = oLine.GetHorizontalCount();
    const std::optional<size_t> oOwn = HzElementAt(oLine, dCurrent);
    if (!oOwn)
        return std::nullopt;
    const size_t j = *oOwn;
    if (dSign > 0.0)
    {
        // For the last element j + 1 equals the element count, so GetHorizontalStart is also asked
        // for the index one past the last element and must give the end there.
        const double dEnd = oLine.GetHorizontalStart(j + 1);
        if (dEnd - dCurrent < BOUNDARY_TOLERANCE && j + 1 < nCount)
            return TangentS{dEnd, dEnd + STOP_OFFSET};
        const std::optional<size_t> oAhead = HzElementAt(oLine, dCurrent + HZ_LOOKUP);
        if (!oAhead || *oAhead + 1 >= nCount)
            return std::nullopt;
        const double dBoundary = oLine.GetHorizontalStart(*oAhead + 1);
        return TangentS{dBoundary, dBoundary - STOP_OFFSET};
    }
    // The mirrored case: from 100.00001 the start at 100 is within tolerance and the stop becomes
    // 99.99999. The start of the first element is never offered.
    const double dStart = oLine.GetHorizontalStart(j);
    if (dCurrent - dStart < BOUNDARY_TOLERANCE && j > 0)
        return TangentS{dStart, dStart - STOP_OFFSET};
    const std::optional<size_t> oBehind = HzElementAt(oLine, dCurrent - HZ_LOOKUP);
    if (!oBehind || *oBehind == 0)
        return std::nullopt;
    const double dBoundary = oLine.GetHorizontalStart(*oBehind);
    return TangentS{dBoundary, dBoundary + STOP_OFFSET};
}

double VtStart(const KRT::StringlineC& oLine, size_t i)
{
    return oLine.GetVerticalElement(i)->GetFromPoint().GetX();
}

double VtEnd(const KRT::StringlineC& oLine, size_t i)
{
    return oLine.GetVerticalElement(i)->GetToPoint().GetX();
}

// The profile element of a distance along the centreline (a joint belongs to the
// following element); none before, after and in a gap.
std::optional<size_t> VtElementAt(const KRT::StringlineC& oLine, double dDistance)
{
    std::optional<size_t> oFound;
    // Relies on the elements being sorted by start. The last one starting at or before the
    // distance is kept, which gives a joint to the later element; the end test below then rejects
    // gaps and positions after the profile.
    for (size_t i = 0; i < oLine.GetVerticalCount() && VtStart(oLine, i) <= dDistance; ++i)
    {
        oFound = i;
    }
    return oFound && dDistance <= VtEnd(oLine, *oFound) ? oFound : std::nullopt;
}

// Whether a distance lies where the plan jumps from one element to the next (the
// horizontal extension status there is EXT_InGap).
bool IsInHzGap(const KRT::StringlineC& oLine, double dDistance)
{
    for (size_t j = 1; j < oLine.GetHorizontalCount(); ++j)
    {
        // Distances along the line run on without a jump across a gap, so only the coordinates of
        // neighbouring elements can reveal one.
        const bool bJoins = oLine.GetHorizontalElement(j - 1)->GetToPoint().GetDistance2D(
                                oLine.GetHorizontalElement(j)->GetFromPoint()) <= GAP_TOLERANCE;
        if (!bJoins && std::fabs(oLine.GetHorizontalStart(j) - dDistance) < BOUNDARY_TOLERANCE)
        {
            return true;
        }
    }
    return false;
}

// The boundary of profile element i in the stepping direction, as a stop ahead of it.
TangentS VtBoundaryAhead(const KRT::StringlineC& oLine, size_t i, double dSign)
{
    // An element from 150 to 200 gives the stop 199.99999 going forward and 150.00001 going
    // backward, both still inside the element.
    const double dBoundary = dSign > 0.0 ? VtEnd(oLine, i) : VtStart(oLine, i);
    return TangentS{dBoundary, dBoundary - dSign * STOP_OFFSET};
}

// The first profile boundary in the stepping direction: the one the position lies on, else
// the far boundary of the element ahead. A boundary where the plan has a gap is no tangent
// point: the search goes on with the next element until it reaches the grid point.
std::optional<TangentS> FindVtTangent(const KRT::StringlineC& oLine, double dCurrent, double dSign, double dGrid)
{
    const size_t nCount = oLine.GetVerticalCount();
    // A profile of one element has no inner boundary, and its ends do not count.
    if (nCount < 2)
        return std::nullopt;
    // A position outside the profile is moved to the profile's near end, so that the lookup finds
    // its first or last element. With a profile from 30 and a position of 10 going forward, the
    // result can be the end of the first element but not its start at 30.
    double dLookFrom = dCurrent;
    if (dSign > 0.0 && dCurrent < VtStart(oLine, 0))
        dLookFrom = VtStart(oLine, 0);
    else if (dSign < 0.0 && dCurrent > VtEnd(oLine, nCount - 1))
        dLookFrom = VtEnd(oLine, nCount - 1);
    std::optional<TangentS> oTangent;
    size_t i = 0;
    const std::optional<size_t> oOwn = VtElementAt(oLine, dCurrent);
    // The position already lies on the boundary ahead, so the stop goes to its far side; the
    // mirrored branch does the same going backward.
    if (oOwn && dSign > 0.0 && VtEnd(oLine, *oOwn) - dCurrent < BOUNDARY_TOLERANCE && *oOwn + 1 < nCount)
    {
        i = *oOwn;
        oTangent = TangentS{VtEnd(oLine, i), VtEnd(oLine, i) + STOP_OFFSET};
    }
    else if (oOwn && dSign < 0.0 && dCurrent - VtStart(oLine, *oOwn) < BOUNDARY_TOLERANCE && *oOwn > 0)
    {
        i = *oOwn;
        oTangent = TangentS{VtStart(oLine, i), VtStart(oLine, i) - STOP_OFFSET};
    }
    else
    {
        const std::optional<size_t> oNext = VtElementAt(oLine, dLookFrom + dSign * VT_LOOKUP);
        if (!oNext)
            return std::nullopt;
        i = *oNext;
        oTangent = VtBoundaryAhead(oLine, i, dSign);
    }
    // Multiplying by dSign makes one comparison serve both directions: the product is negative
    // while the boundary lies before the grid point.
    while (IsInHzGap(oLine, oTangent->dBoundary) && dSign * (oTangent->dBoundary - dGrid) < 0.0)
    {
        if (dSign > 0.0 ? i + 1 >= nCount : i == 0)
            return std::nullopt;
        i = dSign > 0.0 ? i + 1 : i - 1;
        oTangent = VtBoundaryAhead(oLine, i, dSign);
    }
    // The ends of the profile are no tangent points, nor is a boundary left in a gap.
    const bool bAtEnd = dSign > 0.0 ? i + 1 >= nCount : i == 0;
    if (bAtEnd || IsInHzGap(oLine, oTangent->dBoundary))
        return std::nullopt;
    return oTangent;
}

// Drops a tangent point that lies beyond the grid point or was passed before.
std::optional<TangentS> Admit(const std::optional<TangentS>& oTangent, double dGrid, double dSign,
                              const std::vector<double>& vecPassed)
{
    // The sign turns the test round for backward steps. Forward to a grid point of 100, a stop of
    // 119.99999 is dropped; backward to 80, a stop of 90.00001 is kept.
    if (!oTangent || dSign * (oTangent->dStop - dGrid) > 0.0)
        return std::nullopt;
    for (const double dPassed : vecPassed)
    {
        // Boundaries are compared, not stops, because the stop changes with the side. Passing a
        // horizontal tangent point thus also suppresses a vertical one within the tolerance.
        if (std::fabs(oTangent->dBoundary - dPassed) <= BOUNDARY_TOLERANCE)
            return std::nullopt;
    }
    return oTangent;
}

StringC ChainageText(const KRT::StringlineC& oCentreline, const KRT::ValueC& oChainage)
{
    KRT::ChainageInfoC oChainageInfo;
    oCentreline.GetChainageInfo(oChainageInfo);
    return GUI::FormatChainage(UnscaleChainage(oChainage, oChainageInfo.GetStartChainage()).GetDbl(), 0);
}

SetoutModelC* ActiveSetoutModel()
{
    return ConfigContainerC::Instance()->GetActiveSetoutModel();
}
} // namespace

struct RoadLayerDataC
{
    // Set by SetCentreline only to a line found at that moment. It is not cleared when that line
    // is later removed from vecAdditional; GetCentreline then finds nothing.
    ElementIdentityC oCentrelineIdentity;
    // Stringline ids in ascending order, filled by the first partial update; a partial update
    // describes its slice as an id range taken from this list.
    std::vector<std::uint32_t> vecCutPriority;
    // Position in vecCutPriority at which the next partial update starts. It survives between
    // calls so that successive updates rotate through the lines.
    int m_iCutPriorityIndex = 0;
    // Shared ownership: a copied layer points to the same line objects, so resetting a line's
    // search state through one layer affects the other.
    std::vector<GMP::RefCountPtrC<RoadStringlineC>> vecAdditional;
};

RoadLayerC::RoadLayerC() : m_poData(new RoadLayerDataC())
{
}

// The reference count base is default constructed, so the copy starts with its own count and not
// with the references held on the original. The data object is duplicated, which lets each
// destructor delete its own.
RoadLayerC::RoadLayerC(const RoadLayerC& oOther)
    : GMP::RefCountC(), KRT::LayerC(oOther), m_poData(new RoadLayerDataC(*oOther.m_poData))
{
}

RoadLayerC& RoadLayerC::operator=(const RoadLayerC& oOther)
{
    if (this != &oOther)
    {
        KRT::LayerC::operator=(oOther);
        *m_poData = *oOther.m_poData;
    }
    return *this;
}

RoadLayerC::~RoadLayerC()
{
    delete m_poData;
}

// ---- Centreline and stringlines ----------------------------------------------------

void RoadLayerC::GetCentrelineStringline(StringlinePtrT& spStringline) const
{
    spStringline.Release();
    // The base layer's centreline is preferred; the stored identity is tried only when that yields
    // nothing and additional lines exist. The result stays null if both fail.
    if (GetStringlineCount() != 0)
    {
        spStringline = GetStringlineById(GetCentrelineId());
    }
    if (!spStringline && !m_poData->vecAdditional.empty())
    {
        spStringline = GetCentreline();
    }
}

ElementIdentityC RoadLayerC::GetCentrelineIdentity() const
{
    return m_poData->oCentrelineIdentity;
}

void RoadLayerC::SetCentreline(const ElementIdentityC& oIdentity)
{
    // The identity must resolve to a line now, so the lines have to be loaded or added before this
    // call. Otherwise the former identity is kept.
    if (oIdentity.IsValid() && GetStringline(oIdentity))
    {
        m_poData->oCentrelineIdentity = oIdentity;
        return;
    }
    // An identity that was not accepted is reported only if the base layer names a centreline.
    UTL_VERIFY(0 == GetCentrelineId());
}

StringlinePtrT RoadLayerC::GetCentreline() const
{
    return GetStringline(m_poData->oCentrelineIdentity);
}

StringlinePtrT RoadLayerC::GetStringline(const ElementIdentityC& oIdentity) const
{
    // Lines of the road job are owned by the base layer and need no more than their id; the other
    // sources are searched in vecAdditional.
    if (oIdentity.GetSource() == ElementIdentityC::SD_RoadJob)
    {
        return GetStringlineById(oIdentity.GetUniqueId());
    }
    for (const GMP::RefCountPtrC<RoadStringlineC>& spLine : m_poData->vecAdditional)
    {
        if (IsSameLine(*spLine, oIdentity))
        {
            return StringlinePtrT(spLine.Get());
        }
    }
    return {};
}

bool RoadLayerC::AddStringlineAdditional(const GMP::RefCountPtrC<RoadStringlineC>& spStringline)
{
    if (!spStringline)
    {
        return false;
    }
    const ElementIdentityC oIdentity(spStringline->GetUniqueId(), spStringline->GetSource());
    for (const GMP::RefCountPtrC<RoadStringlineC>& spLine : m_poData->vecAdditional)
    {
        if (IsSameLine(*spLine, oIdentity))
        {
            return false;
        }
    }
    m_poData->vecAdditional.push_back(spStringline);
    return true;
}

bool RoadLayerC::RemoveStringlineAdditional(const ElementIdentityC& oIdentity)
{
    // Lines of the road job belong to the base layer and cannot be removed here.
    if (!oIdentity.IsValid() || oIdentity.GetSource() == ElementIdentityC::SD_RoadJob)
    {
        return false;
    }
    auto& vecAdditional = m_poData->vecAdditional;
    const auto it = std::find_if(vecAdditional.begin(), vecAdditional.end(),
                                 [&](const auto& spLine) { return IsSameLine(*spLine, oIdentity); });
    if (it == vecAdditional.end())
    {
        return false;
    }
    vecAdditional.erase(it);
    return true;
}

void RoadLayerC::RemoveAllStringlinesAdditional()
{
    m_poData->vecAdditional.clear();
}

size_t RoadLayerC::GetStringlineAdditionalCount() const
{
    return m_poData->vecAdditional.size();
}

GMP::RefCountPtrC<RoadStringlineC> RoadLayerC::GetStringlineAdditional(size_t nIndex) const
{
    return nIndex < m_poData->vecAdditional.size() ? m_poData->vecAdditional[nIndex] : GMP::RefCountPtrC<RoadStringlineC>();
}

bool RoadLayerC::LoadStringlineFromDataJob(std::uint32_t ulUniqueId)
{
    // Null unless the data job is in use, so that flag has to be set before a line is loaded.
    ODM::DbDatabaseC* poDataJob = JobSelectionInfoC::Instance()->GetDataJobDatabase();
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    RoadLoaderC* poLoader = poConfig == nullptr ? nullptr : poConfig->GetLoader();
    if (poDataJob == nullptr || poLoader == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<RoadStringlineC> spStringline;
    poLoader->LoadStringlineFromDataJob(spStringline, poDataJob,
                                        ABL::AppSystemInfoC::Instance()->GetJobDevice(ABL::AppSystemInfoC::JM_DataJob),
                                        ulUniqueId);
    // A line that was not loaded is still null and is refused here, so false stands for a failed
    // load as well as for a line already present.
    return AddStringlineAdditional(spStringline);
}

void RoadLayerC::ResetStringlines()
{
    for (size_t i = 0; i < GetStringlineCount(); ++i)
    {
        if (auto* poLine = dynamic_cast<RoadStringlineC*>(GetStringline(i).Get()))
        {
            poLine->ResetState();
        }
    }
    for (const GMP::RefCountPtrC<RoadStringlineC>& spLine : m_poData->vecAdditional)
    {
        spLine->ResetState();
    }
}

// ---- Cross sections ----------------------------------------------------------------

GMP::RefCountPtrC<CrossSectionNodeC> RoadLayerC::ComputeNode(RoadStringlineC& oStringline,
                                                             const GMP::LineC& oNormalLine) const
{
    // The node stays null when the search yields none, so callers test the result.
    GMP::RefCountPtrC<CrossSectionNodeC> spNode;
    oStringline.GetStationInfo(oNormalLine, spNode, true);
    // A search that started where the last one ended may have found another crossing of
    // the centreline: the normal line starts on it, at offset 0.
    if (spNode && oStringline.GetUniqueId() == GetCentrelineId() && spNode->GetOffset().GetDbl() != 0.0)
    {
        // Dropping the remembered position makes the second search start afresh. It is done once,
        // and its result is taken whatever its offset.
        oStringline.ResetState();
        oStringline.GetStationInfo(oNormalLine, spNode, true);
    }
    return spNode;
}

void RoadLayerC::ComputeCrossSection(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                                     CrossSectionC& oCrossSection)
{
    (void)oChainage;
    auto* poRoadModel = dynamic_cast<RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    // Without a normal line or road model the section is emptied, so that it does not keep nodes
    // of an earlier position.
    if (oNormalLine.IsEmpty() || poRoadModel == nullptr)
    {
        oCrossSection.Clear();
        return;
    }
    const size_t nCount = GetStringlineCount();
    // Nodes are updated in place only if their number equals the stringline count. Otherwise the
    // section is rebuilt from all lines, and the partial update does not apply.
    if (nCount != oCrossSection.GetNodeCount())
    {
        oCrossSection.Clear();
        for (size_t i = 0; i < nCount; ++i)
        {
            auto* poLine = dynamic_cast<RoadStringlineC*>(GetStringline(i).Get());
            if (poLine == nullptr)
            {
                continue;
            }
            const NodePtrT spNode(ComputeNode(*poLine, oNormalLine).Get());
            if (spNode)
            {
                UTL_VERIFY(oCrossSection.AddNode(spNode));
            }
        }
    }
    else
    {
        // The nodes of additional lines must go before the update, which is to walk the layer's
        // own nodes only; they are computed anew at the end. Edges are made again after sorting.
        oCrossSection.RemoveAllAdditionalNodes();
        oCrossSection.RemoveAllAdditionalEdges();
        oCrossSection.ClearEdges();
        // The update is partial only if three conditions hold together: more than 20 stringlines,
        // a recomputation in progress and a load factor below 1.
        UpdateNodes(oNormalLine, oCrossSection,
                    nCount > PARTIAL_UPDATE_MIN && poRoadModel->IsRecomputing() && poRoadModel->GetUpdateLoadFactor() < 1.0);
    }
    // The library may need a second pass to order the nodes.
    if (!oCrossSection.SortByOffset() && !oCrossSection.SortByOffset())
    {
        UTL_ASSERT_TEXT("oCrossSection.SortByOffset()");
    }
    // Edges need the sorted nodes. They are created before the additional lines' nodes are added,
    // so CreateEdges sees the layer's own nodes alone.
    oCrossSection.CreateEdges();
    for (const GMP::RefCountPtrC<RoadStringlineC>& spLine : m_poData->vecAdditional)
    {
        const NodePtrT spNode(ComputeNode(*spLine, oNormalLine).Get());
        if (spNode)
        {
            UTL_VERIFY(oCrossSection.AddNode(spNode));
        }
    }
}

// A full update recomputes each node. A partial one takes three groups: a window around the
// current position, the lines selected in the task, and a slice of ids that moves on with each
// call. The remaining nodes keep their earlier values until the slice reaches them.
void RoadLayerC::UpdateNodes(const GMP::LineC& oNormalLine, CrossSectionC& oCrossSection, bool bPartial)
{
    const int nCount = static_cast<int>(GetStringlineCount());
    std::vector<std::uint32_t> vecTaskLines;
    int nMin = 0;
    int nMax = 0;
    bool bWindow = false;
    std::uint32_t ulStart = 0;
    std::uint32_t ulEnd = 0;
    if (bPartial)
    {
        auto* poRoadModel = dynamic_cast<RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
        std::vector<std::uint32_t>& vecPriority = m_poData->vecCutPriority;
        if (vecPriority.empty())
        {
            for (int i = 0; i < nCount; ++i)
            {
                vecPriority.push_back(GetStringline(static_cast<size_t>(i))->GetUniqueId());
            }
            // Sorting lets a slice be given by its first and last id, which the node loop can test
            // without searching the list.
            std::sort(vecPriority.begin(), vecPriority.end());
        }
        // The number of lines aimed at: 50 lines at a factor of 0.5 give 25, while a factor of 0.2
        // gives 10 and is raised to 20.
        const int nCut = std::max(static_cast<int>(nCount * poRoadModel->GetUpdateLoadFactor()), 20);
        if (ObjectWizardModelC* poObjectWizardModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel())
        {
            for (const int nKind : {ObjectWizardModelC::LINE_Mid, ObjectWizardModelC::LINE_LftSlope,
                                    ObjectWizardModelC::LINE_RgtSlope, ObjectWizardModelC::LINE_LftXSlope,
                                    ObjectWizardModelC::LINE_RgtXSlope, ObjectWizardModelC::LINE_LftCrown,
                                    ObjectWizardModelC::LINE_MidCrown, ObjectWizardModelC::LINE_RgtCrown})
            {
                const ElementIdentityC oLine = poObjectWizardModel->GetSelectedLineId(nKind);
                if (oLine.IsValid())
                {
                    vecTaskLines.push_back(oLine.GetUniqueId());
                }
            }
        }
        if (SetoutModelC* poSetoutModel = ActiveSetoutModel())
        {
            KRT::ValueC oOffset;
            KRT::ValueC oHeight;
            oOffset = poSetoutModel->GetDouble(MVI_ActHosPntCtl);
            oHeight = poSetoutModel->GetDouble(MVI_ActHgt);
            const int k = oCrossSection.FindNearestNode(oOffset, oHeight);
            if (k >= 0)
            {
                bWindow = true;
                // Nine nodes are taken, shifted inward at the ends. With 50 nodes, k = 2 gives 0
                // to 8, k = 20 gives 16 to 24 and k = 48 gives 41 to 49. A layer of fewer than
                // nine lines would give a negative start, which the threshold for partial updates
                // rules out.
                nMin = k <= WINDOW_HALF - 1 ? 0 : (k + WINDOW_HALF <= nCount - 1 ? k - WINDOW_HALF : nCount - WINDOW_SIZE);
                nMax = nMin + WINDOW_SIZE - 1;
            }
        }
        const int n = static_cast<int>(vecTaskLines.size());
        // The list keeps the ids of the layer's first partial update and is not refilled;
        // a layer whose stringline count changed since steps by its new count through a
        // list of the old length, so the index is held inside the list.
        const int nLast = static_cast<int>(vecPriority.size()) - 1;
        int& iIndex = m_poData->m_iCutPriorityIndex;
        iIndex = std::min(iIndex, nLast);
        ulStart = vecPriority[static_cast<size_t>(iIndex)];
        // The slice gets what the window and the task lines leave over. For nCut 25, window 16 to
        // 24 and three task lines the step is 25 + 16 - 24 - 3 = 14, so a slice from index 0 ends
        // at 14 and the next starts at 15.
        iIndex += nCut + nMin - nMax - n;
        // Past the end the slice wraps: with 50 lines, a start of 45 and a step of 14 give 59,
        // which becomes 9.
        if (iIndex >= nCount)
        {
            iIndex -= nCount;
        }
        iIndex = std::clamp(iIndex, 0, nLast);
        ulEnd = vecPriority[static_cast<size_t>(iIndex)];
        iIndex = iIndex + 1 >= nCount ? 0 : iIndex + 1;
    }
    NodePtrT spOld;
    for (int i = 0; oCrossSection.GetNode(static_cast<size_t>(i), spOld); ++i)
    {
        const std::uint32_t ulId = spOld->GetStringlineId();
        // Both ends belong to the slice. After a wrap the start id is the larger one, and the
        // slice then consists of the ids from the start upward and those up to the end.
        const bool bInRange = ulStart < ulEnd ? (ulStart <= ulId && ulId <= ulEnd) : (ulId >= ulStart || ulId <= ulEnd);
        const bool bRecompute = !bPartial || (bWindow && nMin <= i && i <= nMax) ||
                                std::find(vecTaskLines.begin(), vecTaskLines.end(), ulId) != vecTaskLines.end() ||
                                bInRange;
        auto* poLine = bRecompute ? dynamic_cast<RoadStringlineC*>(GetStringlineById(ulId).Get()) : nullptr;
        if (poLine == nullptr)
        {
            continue;
        }
        const NodePtrT spNode(ComputeNode(*poLine, oNormalLine).Get());
        if (spNode)
        {
            // Replacing at the same index keeps the window's indices valid during the loop; the
            // caller sorts by offset afterwards. A line that yields no node leaves the old one in
            // place.
            UTL_VERIFY(oCrossSection.ReplaceNode(static_cast<size_t>(i), spNode));
        }
    }
}

// ---- Chainage stepping -------------------------------------------------------------

void RoadLayerC::KeepNearerStop(const KRT::ValueC& oIncrement, const KRT::ValueC& oCandidate, KRT::ValueC& oBest,
                            bool bForce) const
{
    // An invalid candidate never displaces the best stop found so far.
    if (!oCandidate.IsValid())
    {
        return;
    }
    // Nearer depends on the direction: of 100 and 120 a positive increment keeps 100, a negative
    // one 120.
    const bool bFirst = oIncrement.GetDbl() > 0.0 ? oCandidate < oBest : oCandidate > oBest;
    if (!oBest.IsValid() || bForce || bFirst)
    {
        oBest = oCandidate;
    }
}

// Steps to the next grid point, or to a tangent point before it if the user stops there. On false,
// oChainage may already have been moved past a skipped tangent point, so the caller must not use
// it.
bool RoadLayerC::GetNextChainage(KRT::ChainageC& oChainage, const KRT::ValueC& oIncrement)
{
    RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (!oIncrement.IsValid() || poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bShowTangentPoint = false;
    short nTangentType = 0;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bShowTangetPoint, bShowTangentPoint))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bShowTangetPoint, bShowTangentPoint)");
    }
    if (bShowTangentPoint && !poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTangetsType, nTangentType))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTangetsType, nTangentType)");
    }
    // With tangent points switched off the mask is 0, both searches are skipped and the step goes
    // straight to the grid point.
    const short nMask = bShowTangentPoint ? nTangentType : 0;
    const double dIncrement = oIncrement.GetDbl();
    const double dSign = dIncrement > 0.0 ? 1.0 : -1.0;
    std::vector<double> vecPassed;
    double dGrid = 0.0;
    // Each further pass follows a tangent point the user skipped and starts from its far side; the
    // grid point stays that of the first pass.
    for (bool bFirstPass = true;; bFirstPass = false)
    {
        if (!oChainage.IsChainageValid())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (dIncrement == 0.0)
        {
            return true;
        }
        StringlinePtrT spCentreline;
        GetCentrelineStringline(spCentreline);
        if (!spCentreline)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        KRT::ValueC oDistance;
        if (!spCentreline->GetDistance(oChainage, oDistance))
        {
            return false;
        }
        const double dCurrent = oDistance.GetDbl();
        // At the end of the line in the stepping direction no step is possible; the caller turns
        // this false into the out-of-range message.
        if ((dSign < 0.0 && dCurrent < END_TOLERANCE) || (dSign > 0.0 && spCentreline->GetLength() - dCurrent < END_TOLERANCE))
        {
            return false;
        }
        SetoutModelC* poSetoutModel = ActiveSetoutModel();
        if (poSetoutModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // Computed once, with the distance of the MVI_DefStaSav chainage as reference. Doing it
        // again after a skipped tangent point would start from a moved position and could change
        // the target.
        if (bFirstPass)
        {
            KRT::ChainageC oReference;
            KRT::ValueC oReferenceDistance;
            oReference = poSetoutModel->GetChainage(MVI_DefStaSav);
            if (!spCentreline->GetDistance(oReference, oReferenceDistance))
            {
                return false;
            }
            dGrid = GetNextIncrementChainage(dCurrent, oReferenceDistance.GetDbl(), dIncrement);
        }
        const std::optional<TangentS> oHz =
            (nMask & TANGENT_HZ) != 0 ? Admit(FindHzTangent(*spCentreline, dCurrent, dSign), dGrid, dSign, vecPassed)
                                      : std::nullopt;
        const std::optional<TangentS> oVt =
            (nMask & TANGENT_VT) != 0 ? Admit(FindVtTangent(*spCentreline, dCurrent, dSign, dGrid), dGrid, dSign, vecPassed)
                                      : std::nullopt;
        std::optional<TangentS> oTangent = oHz ? oHz : oVt;
        unsigned long ulToken = oHz ? TOK_TANGENT_HZ : TOK_TANGENT_VT;
        // With both kinds found, the one reached first in the stepping direction wins. Stops less
        // than 1e-4 apart are announced together by one text.
        if (oHz && oVt)
        {
            KRT::ValueC oFirst(oHz->dStop);
            KeepNearerStop(oIncrement, KRT::ValueC(oVt->dStop), oFirst, false);
            // Exact comparison suffices, as oFirst holds one of the two stops unchanged; on equal
            // stops the horizontal one is taken.
            const bool bHzFirst = oFirst.GetDbl() == oHz->dStop;
            oTangent = bHzFirst ? oHz : oVt;
            ulToken = std::fabs(oHz->dStop - oVt->dStop) < SAME_TANGENT ? TOK_TANGENT_BOTH
                                                                        : (bHzFirst ? TOK_TANGENT_HZ : TOK_TANGENT_VT);
        }
        if (!oTangent)
        {
            return spCentreline->GetChainage(KRT::ValueC(dGrid), oChainage);
        }
        KRT::ChainageC oStop;
        spCentreline->GetChainage(KRT::ValueC(oTangent->dStop), oStop);
        GUI::MessageDialogC oBox(0);
        oBox.SetMessageId(MSG_KIND_TANGENT, MSG_TANGENT);
        oBox.SetText(InsertTextArguments(StringC(AT_Corvane, ulToken), {ChainageText(*spCentreline, oStop.GetValue())}));
        oBox.SetButtons(BUTTONS_TANGENT);
        // Only KEY_PASS continues the search; other ways of leaving the dialog accept the tangent
        // stop.
        if (oBox.Run() != KEY_PASS)
        {
            return spCentreline->GetChainage(KRT::ValueC(oTangent->dStop), oChainage);
        }
        // Passed: the search goes on from the far side of the tangent point.
        vecPassed.push_back(oTangent->dBoundary);
        if (!spCentreline->GetChainage(KRT::ValueC(oTangent->dBoundary + dSign * STOP_OFFSET), oChainage))
        {
            return false;
        }
    }
}

void RoadLayerC::ShowOutOfRange(const KRT::StringlineC& oCentreline) const
{
    KRT::ChainageInfoC oChainageInfo;
    UTL_VERIFY(oCentreline.GetChainageInfo(oChainageInfo));
    KRT::ChainageC oEnd;
    // The end of the range named in the message is found by converting the full length of the line
    // into a chainage.
    oCentreline.GetChainage(KRT::ValueC(oCentreline.GetLength()), oEnd);
    ShowMessageWithArgs(MSG_OUT_OF_RANGE, TOK_OUT_OF_RANGE, ChainageText(oCentreline, oChainageInfo.GetStartChainage()),
                        ChainageText(oCentreline, oEnd.GetValue()), BUTTONS_OK, 0);
}

// The new chainage is first tried and then kept: it is written to MVI_DefSta, the setout method is
// asked, and only on success do observers hear of it and does MVI_DefStaPrv take it over as the
// fallback for the next step.
long RoadLayerC::IncrementChainage()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    if (poContainer->IsCheckSetoutActive())
    {
        UTL_ASSERT_TEXT("false");
        return CV_OK;
    }
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    StringlinePtrT spCentreline;
    GetCentrelineStringline(spCentreline);
    if (poSetoutModel == nullptr || !spCentreline)
    {
        UTL_ASSERT_TEXT("false");
        return RC_MISSING;
    }
    KRT::ChainageC oChainage;
    KRT::ChainageC oLastAccepted;
    KRT::ValueC oIncrement;
    oChainage = poSetoutModel->GetChainage(MVI_DefSta);
    oLastAccepted = poSetoutModel->GetChainage(MVI_DefStaPrv);
    oIncrement = poSetoutModel->GetDouble(MVI_DefStaInc);
    if (!GetNextChainage(oChainage, oIncrement))
    {
        ShowOutOfRange(*spCentreline);
        // GetNextChainage may have moved oChainage before failing. The last accepted value
        // replaces it and still goes through the setout method below.
        oChainage = oLastAccepted;
    }
    // Must precede OnChainageChanged, which is not passed the chainage.
    poSetoutModel->SetChainage(MVI_DefSta, oChainage);
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RC_MISSING;
    }
    const long lResult = poMethod->OnChainageChanged(true);
    if (lResult == CV_OK)
    {
        poSetoutModel->GetNotifier().Notify(MVI_DefSta, 0);
        poSetoutModel->SetChainage(MVI_DefStaPrv, oChainage);
        return lResult;
    }
    if (lResult == RC_OUT_OF_METHOD_RANGE)
    {
        StringC astrTexts[3];
        for (int i = 0; i < 3; ++i)
        {
            astrTexts[i] = poSetoutModel->GetStr(230 + i);
        }
        ShowMessageWith3Args(MSG_METHOD_REFUSED, TOK_METHOD_REFUSED, astrTexts[0], astrTexts[1], astrTexts[2], BUTTONS_OK, 0);
    }
    else
    {
        ShowOutOfRange(*spCentreline);
    }
    // The refused chainage is taken back without a notification, since none was sent for it.
    poSetoutModel->SetChainage(MVI_DefSta, oLastAccepted);
    return lResult;
}

// A backward step is a forward step with the increment negated in the model, for example 20 to -20
// and back.
long RoadLayerC::DecrementChainage()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    // Tested here as well because IncrementChainage would report this state.
    if (poContainer->IsCheckSetoutActive())
    {
        return CV_OK;
    }
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RC_MISSING;
    }
    KRT::ValueC oIncrement;
    oIncrement = poSetoutModel->GetDouble(MVI_DefStaInc);
    poSetoutModel->SetDouble(MVI_DefStaInc, -oIncrement);
    const long lResult = IncrementChainage();
    // The sign is restored whatever the result; otherwise the next forward step would run
    // backward.
    poSetoutModel->SetDouble(MVI_DefStaInc, oIncrement);
    return lResult;
}

// Makes the measured chainage the defined one. While the check setout is active it changes nothing
// and returns true.
bool RoadLayerC::EqualiseChainage()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    if (poContainer->IsCheckSetoutActive())
    {
        return true;
    }
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    GMP::Point3DC oPosition;
    if (poSetoutModel != nullptr)
    {
        oPosition = poSetoutModel->GetPoint(MVI_ActPnt);
    }
    // Without a measured point there is no position to take a chainage from, so this is an
    // ordinary false and is not reported.
    if (poSetoutModel == nullptr || poMethod == nullptr || oPosition.IsEmpty())
    {
        return false;
    }
    const StringlinePtrT spChainageStringline = GetCentreline();
    if (!spChainageStringline)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ChainageC oMeasured;
    KRT::ValueC oDistance;
    oMeasured = poSetoutModel->GetChainage(MVI_ActSta);
    if (!oMeasured.IsChainageValid())
    {
        return false;
    }
    if (!spChainageStringline->GetDistance(oMeasured, oDistance))
    {
        return false;
    }
    // Both ends belong to the range: on a line of 400 a distance of 400 passes, while 400.01
    // brings the message.
    if (oDistance.GetDbl() < 0.0 || oDistance.GetDbl() > spChainageStringline->GetLength())
    {
        ShowOutOfRange(*spChainageStringline);
        return false;
    }
    poSetoutModel->SetChainage(MVI_DefSta, oMeasured);
    if (poMethod->OnChainageChanged(true) != CV_OK)
    {
        // The defined chainage stays the measured one: no point of another chainage is kept.
        for (const int nItem : {MVI_DefEst, MVI_DefNor, MVI_DefHgt})
        {
            // Each coordinate is cleared and announced, so observers drop the point of the former
            // chainage too.
            poSetoutModel->ResetItem(nItem);
            poSetoutModel->GetNotifier().Notify(nItem, 0);
        }
        return false;
    }
    poSetoutModel->GetNotifier().Notify(MVI_DefSta, 0);
    // The recomputation comes last, when the method has accepted the new chainage and observers
    // know of it.
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
    return true;
}
} // namespace CV
