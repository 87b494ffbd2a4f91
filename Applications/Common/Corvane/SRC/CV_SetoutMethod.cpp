/*
 * Computes how a position lies to the road design and writes the results as items into the setout
 * model. A recompute command leads to UpdatePosition, which projects the position on the
 * centreline, builds cross sections, then adds DTM heights and plot edges. Later steps read what
 * earlier ones wrote to the model, such as the normal line and the actual chainage, so their order
 * matters. SetoutMethodDataC carries the element infos and the flags of messages already shown
 * from one position to the next. ComputeForPoint does a similar computation for any point and
 * model without touching that state.
 */
#include "CV_SetoutMethod.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_CogoPointStorer.h"
#include "CV_CogoUtils.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_GeneralRoutines.h"
#include "CV_InfoPageConfig.h"
#include "CV_Layer.h"
#include "CV_MenuConfig.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutSlopeData.h"
#include "CV_SetoutValueItems.h"
#include "CV_ShiftedLine.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "MAT/Angle.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace CV
{
namespace
{
constexpr long CV_OK = 0;
constexpr long RC_NOT_COMPUTABLE = 2;
constexpr long RC_NOT_AVAILABLE = 12;
// Sent once after a whole batch of items has changed, instead of one notification per item.
constexpr long EVT_ALL_ITEMS = 5001;
// This method works without a centreline: UpdatePosition skips the centreline, bullseye and plot
// steps for it, and ComputeDtmValues returns at once.
constexpr long METHOD_CHECK_DTM = 507;
constexpr double NORMAL_LINE_LENGTH = 10.0;
constexpr long BUTTONS_OK = 2;
constexpr unsigned long TOK_SETOUT_ERROR = 1018;
constexpr long MSG_LIMIT = 6616;
constexpr unsigned long TOK_LIMIT = 81;
constexpr long MSG_CORRIDOR = 6615;
constexpr unsigned long TOK_CORRIDOR = 330;
constexpr long MSG_EXTENSION = 6601;
constexpr long KIND_EXTENSION = 1;
constexpr unsigned long TOK_EXTEND_VERTICAL = 990;
constexpr unsigned long TOK_EXTEND = 1078;
constexpr unsigned long TOK_LABEL_CENTRELINE = 203;
constexpr unsigned long TOK_LABEL_TASK_LINE = 1017;
constexpr unsigned long TOK_LABEL_SECOND_LINE = 548;
constexpr unsigned long TOK_KEY_PLAN = 408;
constexpr unsigned long TOK_KEY_BOTH = 409;
constexpr unsigned long TOK_KEY_HEIGHT = 458;
constexpr unsigned long TOK_KEY_NONE = 410;
constexpr long EDGE_KIND_DTM = 1;
constexpr long EDGE_FLAGS_DTM = 16912;

// The items the reset of the results (5002) makes undefined, in this order.
constexpr std::pair<int, int> RESET_RANGES[] = {
    {1, 6},     {22, 25},   {28, 31},   {35, 38},   {49, 49},   {55, 55},   {53, 53},   {54, 54},
    {56, 60},   {62, 62},   {64, 71},   {191, 191}, {89, 89},   {90, 90},   {92, 98},   {111, 111},
    {113, 124}, {132, 132}, {133, 133}, {140, 147}, {149, 153}, {155, 157}, {177, 183}, {186, 186},
    {187, 187}, {191, 191}, {206, 216}, {218, 218}, {224, 224}, {230, 230}, {231, 231}, {232, 232},
};

bool IsOneOf(long lValue, std::initializer_list<long> lstValues)
{
    for (const long l : lstValues)
    {
        if (l == lValue)
        {
            return true;
        }
    }
    return false;
}

// A position in a gap (EXT_InGap) is no extension, so it never leads to the extension question.
bool IsExtension(int nStatus)
{
    return nStatus == KRT::EXT_Before || nStatus == KRT::EXT_After;
}

// Null when the registered model is of another type, so callers test the result before use.
RoadModelC* GetRoadModel()
{
    return dynamic_cast<RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
}

ObjectWizardModelC* GetObjectWizardModel()
{
    return ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}

long GetActiveMethodId()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// Reads index 0 only. Where a projection gives several results, callers run the selection first
// and then take the result from here.
GMP::RefCountPtrC<KRT::Project3DResultC> FirstResult(const KRT::ProjectCollectionT& oResults)
{
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    oResults.GetItem(0, spResult);
    return spResult;
}

// The height is not looked at: a point with plan coordinates but no height can still be projected.
bool HasPlan(const GMP::Point3DC& oPoint)
{
    return !GMP::IsUndefined(oPoint.GetX()) && !GMP::IsUndefined(oPoint.GetY());
}

// The nearer end of the current element: its end beyond the element's middle, else its start.
KRT::ValueC DistanceToNearerEnd(const KRT::ValueC& oDistance, const KRT::ValueC& oStart, const KRT::ValueC& oLength)
{
    if (!oDistance.IsValid())
    {
        return KRT::ValueC();
    }
    // The sign tells the way to go. With start 100 and length 40, distance 130 lies beyond the
    // middle at 120 and gives 100 + 40 - 130 = 10 ahead; distance 110 gives 100 - 110 = -10 back.
    // Exactly at the middle the start is taken.
    return oDistance > oStart + oLength * KRT::ValueC(0.5) ? oStart + oLength - oDistance : oStart - oDistance;
}

GMP::RefCountPtrC<CrossSectionC> GetOrAddSection(CrossSectionsT& oSections, size_t nIndex)
{
    GMP::RefCountPtrC<CrossSectionC> spSection;
    // Appends empty sections until the index exists, so index 2 on a collection holding one
    // section adds two.
    while (!oSections.GetItem(nIndex, spSection) || !spSection)
    {
        oSections.AddItem(GMP::RefCountPtrC<CrossSectionC>(new CrossSectionC()));
    }
    return spSection;
}

// A stringline of the task (task line kind) unless it is one of the lines to skip.
RoadStringlineC* GetTaskLine(const ObjectWizardModelC& oModel, int nKind, std::initializer_list<const RoadStringlineC*> lstSkip,
                             GMP::RefCountPtrC<KRT::StringlineC>& spKeep)
{
    // The returned raw pointer refers to the object held by spKeep, so the caller must keep spKeep
    // alive for as long as it uses the line.
    oModel.GetSelectedStringline(spKeep, nKind);
    auto* poLine = dynamic_cast<RoadStringlineC*>(spKeep.Get());
    for (const RoadStringlineC* poSkip : lstSkip)
    {
        // Lines are compared by object, not by name. A null entry in the skip list does no harm:
        // it matches only a line that is null anyway.
        if (poLine == poSkip)
        {
            return nullptr;
        }
    }
    return poLine;
}

// What a line of the extension question needs, and its label.
struct ExtensionNeedS
{
    // Not owned. It must be set before TestExtension, which calls the line when a status is an
    // extension.
    RoadStringlineC* poLine = nullptr;
    unsigned long ulLabel = 0;
    int nHzStatus = KRT::EXT_None;
    int nVtStatus = KRT::EXT_None;
    // True when the line is extended horizontally and this has not been offered yet; bVt says the
    // same for the height. TestExtension sets both.
    bool bHz = false;
    bool bVt = false;
};

// The line is asked only for a status that is an extension, and an extension already offered does
// not raise the question again.
void TestExtension(ExtensionNeedS& oNeed)
{
    oNeed.bHz = IsExtension(oNeed.nHzStatus) && !oNeed.poLine->WasHzExtensionOffered(oNeed.nHzStatus);
    oNeed.bVt = IsExtension(oNeed.nVtStatus) && !oNeed.poLine->WasVtExtensionOffered(oNeed.nVtStatus);
}

// The answer key of the extension question: 0 plan, 1 both, 2 height, 3 none.
long AskForExtension(const std::vector<ExtensionNeedS>& vecNeeds, bool bHz, bool bVt)
{
    std::vector<StringC> vecLabels;
    for (const ExtensionNeedS& oNeed : vecNeeds)
    {
        if (oNeed.bHz || oNeed.bVt)
        {
            vecLabels.push_back(StringC(L" - ") + StringC(ODM::DbApplicationC::AT_Corvane, oNeed.ulLabel));
        }
    }
    // The text takes three arguments, so missing labels are filled up with empty ones. Nothing is
    // cut off, because CheckExtensionLines collects three lines at most: the centreline, the task
    // line and the second line.
    vecLabels.resize(3);
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(KIND_EXTENSION, MSG_EXTENSION);
    // The vertical text is used as soon as a height extension is involved, even if a horizontal
    // one is needed too.
    const StringC strFormat(ODM::DbApplicationC::AT_Corvane, bVt ? TOK_EXTEND_VERTICAL : TOK_EXTEND);
    oBox.SetText(InsertTextArguments(strFormat, {vecLabels[0], vecLabels[1], vecLabels[2]}));
    const auto SetKey = [&oBox](unsigned short unKey, unsigned long ulToken) {
        GUI::FKeyDef oKey;
        oKey.strLable = StringC(ODM::DbApplicationC::AT_Corvane, ulToken);
        oBox.SetFunctionKey(unKey, oKey);
    };
    // Only keys that make sense are offered: a purely horizontal need shows keys 0 and 3, a purely
    // vertical one 2 and 3, and both together show all four. The key numbers are the answers
    // CheckExtensionLines switches on.
    if (bHz)
    {
        SetKey(0, TOK_KEY_PLAN);
    }
    if (bHz && bVt)
    {
        SetKey(1, TOK_KEY_BOTH);
    }
    if (bVt)
    {
        SetKey(2, TOK_KEY_HEIGHT);
    }
    SetKey(3, TOK_KEY_NONE);
    return oBox.Run();
}

// Where the unbounded normal line crosses the side from A to B: its position along the
// normal line and the side's height there; false when it misses the side.
bool CrossSide(const GMP::LineC& oNormal, const GMP::Point3DC& oA, const GMP::Point3DC& oB, double& dOffset, double& dHeight)
{
    const GMP::Point2DC oStart = oNormal.EvaluatePoint(0.0);
    const double dDx = std::cos(oNormal.GetDirection());
    const double dDy = std::sin(oNormal.GetDirection());
    const double dSx = oB.GetX() - oA.GetX();
    const double dSy = oB.GetY() - oA.GetY();
    // Solves start + s * direction = A + u * side by cross products. For a normal line from (0, 0)
    // with direction 0 and a side from (4, -2, 10) to (4, 6, 18), the denominator is 8, u is 2 / 8
    // = 0.25 and the offset s is 32 / 8 = 4. The height is then 10 + 8 * 2 / 8 = 12.
    const double dDenominator = dDx * dSy - dDy * dSx;
    const double dLength = std::hypot(dSx, dSy);
    // A side parallel to the normal line has no single crossing, and a side without length has no
    // direction. Both would divide by zero or nearly so further down.
    if (std::abs(dDenominator) < 1e-12 || dLength == 0.0)
    {
        return false;
    }
    const double dQx = oA.GetX() - oStart.GetX();
    const double dQy = oA.GetY() - oStart.GetY();
    const double dAlongSide = (dQx * dDy - dQy * dDx) / dDenominator;
    // The small tolerance keeps a crossing at a vertex from being lost to rounding on both
    // adjoining sides. It may therefore be found twice, which ComputeDtmProfileEdge sorts out.
    if (dAlongSide < -1e-12 || dAlongSide > 1.0 + 1e-12)
    {
        return false;
    }
    // Signed and not limited to the length of the line: a crossing behind the start of the normal
    // line gives a negative offset.
    dOffset = (dQx * dSy - dQy * dSx) / dDenominator;
    // t is the distance along the side from its first vertex.
    const double dT = dAlongSide * dLength;
    dHeight = oA.GetZ() + (oB.GetZ() - oA.GetZ()) * dT / dLength;
    return true;
}
} // namespace

// Fills oDesign step by step, so after a false return the layer may still be set while only the
// centreline is absent. StepChainageUp, StepChainageDown and EqualiseChainage build on this and
// test the layer alone. The raw pointers are valid as long as the counted pointers beside them in
// oDesign hold the objects.
bool GetRoadDesign(const ObjectWizardModelC* poModel, RoadDesignS& oDesign)
{
    if (poModel == nullptr)
    {
        return false;
    }
    poModel->GetSelectedLayer(oDesign.spLayer);
    oDesign.poLayer = dynamic_cast<RoadLayerC*>(oDesign.spLayer.Get());
    if (oDesign.poLayer == nullptr)
    {
        return false;
    }
    oDesign.poLayer->GetCentrelineStringline(oDesign.spCentreline);
    oDesign.poCentreline = dynamic_cast<RoadStringlineC*>(oDesign.spCentreline.Get());
    return oDesign.poCentreline != nullptr;
}

// State that outlives a single position: the observer for road commands, the flags that stop a
// message from repeating, and the element infos of the last projections.
struct SetoutMethodDataC
{
    explicit SetoutMethodDataC(SetoutMethodI* poMethod) : m_oObserver(poMethod, &SetoutMethodI::OnCommand) {}

    // Calls OnCommand of the owning method. It is created unattached; Activate attaches it and
    // Deactivate detaches it.
    OBS::MemberCommandC<SetoutMethodI> m_oObserver;
    // Set while the position is outside the working corridor and cleared once it is back inside;
    // see CheckProjectionResult.
    bool m_bProjectionWarningShown = false;
    // Set once the error message was shown and cleared when all three error texts are empty; see
    // ShowSetoutErrors.
    bool m_bSetoutErrorShown = false;
    // Set by WarnOnce when shifts could not be determined and cleared when they can be again.
    bool m_bLimitWarningShown = false;
    // Handed to each centreline projection made for the current position. WriteCentrelineItems
    // reads the current element from its index 0 afterwards.
    KRT::InfoCollectionT m_oCentrelineState;
    // The same for the second line. It is kept apart so that projecting on one line does not
    // overwrite the element infos of the other.
    KRT::InfoCollectionT m_oSecondLineState;
};

SetoutMethodI::SetoutMethodI() : m_poData(new SetoutMethodDataC(this))
{
}

// Gives out the live collection, not a copy: its content changes with the next position and
// ResetState empties it.
const KRT::InfoCollectionT& SetoutMethodI::GetPolylineCollection() const
{
    return m_poData->m_oCentrelineState;
}

// Both configs are owned here, since their setters take them over, and so is the data object with
// its observer.
SetoutMethodI::~SetoutMethodI()
{
    delete m_poInfoPageConfig;
    delete m_poExtrasMenuConfig;
    delete m_poData;
}

void SetoutMethodI::Execute(long lEventId, long lArgument)
{
    OnCommand(lEventId, lArgument);
}

long SetoutMethodI::ComputeFromDefinedPoint()
{
    return RC_NOT_AVAILABLE;
}

// Re-arms the three messages and drops the projection state. The items in the setout model are
// left alone; ResetResults is the one that clears those.
void SetoutMethodI::Reset()
{
    m_poData->m_bProjectionWarningShown = false;
    m_poData->m_bSetoutErrorShown = false;
    m_poData->m_bLimitWarningShown = false;
    ResetState();
}

// Target of the observer and of Execute. The second argument is not used, and unknown commands are
// ignored.
void SetoutMethodI::OnCommand(long lCommandId, long)
{
    switch (lCommandId)
    {
    case CMD_RESET_RESULTS: ResetResults(); break;
    case CMD_RECOMPUTE:
    {
        SetoutModelC* poSetoutModel = GetSetoutModel();
        RoadModelC* poRoadModel = GetRoadModel();
        if (poSetoutModel == nullptr || poRoadModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // Without a measured point there is nothing to recompute, so this returns before the
        // position feed is detached and sends no notification.
        if (poSetoutModel->GetPoint(MVI_ActPnt).IsEmpty())
        {
            return;
        }
        // No new position may arrive while the stored one is recomputed.
        poRoadModel->DetachPosition();
        UpdatePosition();
        // Sent while the feed is still detached, so the observers are told about the values of
        // this very recomputation.
        poSetoutModel->GetNotifier().Notify(EVT_ALL_ITEMS, 0);
        poRoadModel->AttachPosition();
        break;
    }
    case CMD_HANDLE_POSITION:
        if (RoadModelC* poRoadModel = GetRoadModel())
        {
            // Takes the same way as a newly arriving position, through the road model, instead of
            // calling UpdatePosition directly.
            poRoadModel->OnPositionUpdate(0, 0);
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
        break;
    default: break;
    }
}

bool SetoutMethodI::Activate()
{
    RoadModelC* poRoadModel = GetRoadModel();
    // Only the method whose page id equals the active method id listens to the road model. The id
    // is 0 until SetInfoPageConfig has supplied a config, so the config has to be set before
    // activation.
    if (GetSetoutMethodId() != GetActiveMethodId() || poRoadModel == nullptr)
    {
        return false;
    }
    poRoadModel->GetRoadSubject().Attach(&m_poData->m_oObserver);
    return true;
}

void SetoutMethodI::Deactivate()
{
    m_poData->m_oObserver.DetachAll();
}

// By default no adjustment takes place: false is returned and the output point is not written.
bool SetoutMethodI::AdjustPositioningPoint(const GMP::Point3DC&, GMP::Point3DC&)
{
    return false;
}

namespace
{
// The chainage of a point's foot on the centreline, the nearest foot where there are
// several; false when the point lies beyond the centreline's ends.
bool ChainageOnCentreline(const RoadDesignS& oDesign, GMP::Point3DC oPoint, KRT::ChainageC& oChainage)
{
    // A GNSS point comes in the receiver's reference: it takes the design's.
    const GMP::SegmentC* poFirstElement = oDesign.poCentreline->GetHorizontalElement(0);
    // The point is a by-value copy, so giving it another reference does not affect the caller's
    // point. Without a first element the point keeps its own reference.
    if (QuerySystemState(1) && poFirstElement != nullptr)
    {
        oPoint.SetSpatialReference(poFirstElement->GetSpatialReference());
    }
    // Local collections keep this side query from disturbing the element infos that belong to the
    // current position.
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    if (oDesign.poCentreline->ProjectPointToCurve(oPoint, oInfos, oResults) > 1)
    {
        SelectNearestProjection(oInfos, oResults);
    }
    const GMP::RefCountPtrC<KRT::Project3DResultC> spResult = FirstResult(oResults);
    // A gap counts as a failure just like a position beyond an end, because every status except
    // EXT_None is refused.
    if (!spResult || spResult->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
    {
        return false;
    }
    return oDesign.poCentreline->GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oChainage);
}
} // namespace

// Uses the station point of the road model, not the measured point. Without a design or a station
// oChainage is left unchanged, whereas ProjectOnLayer clears it first.
bool SetoutMethodI::GetStationChainage(KRT::ChainageC& oChainage)
{
    RoadDesignS oDesign;
    RoadModelC* poRoadModel = GetRoadModel();
    if (!GetRoadDesign(GetObjectWizardModel(), oDesign) || poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::Point3DC oStation;
    if (!poRoadModel->GetStationPoint(oStation))
    {
        return false;
    }
    return ChainageOnCentreline(oDesign, oStation, oChainage);
}

bool SetoutMethodI::ProjectOnLayer(KRT::ChainageC& oChainage)
{
    // Cleared first so that each early return hands back an empty chainage and not the caller's
    // old one.
    oChainage = KRT::ChainageC();
    RoadDesignS oDesign;
    const SetoutModelC* poSetoutModel = GetSetoutModel();
    if (!GetRoadDesign(GetObjectWizardModel(), oDesign) || poSetoutModel == nullptr ||
        poSetoutModel->GetPoint(MVI_ActPnt).IsEmpty())
    {
        return false;
    }
    if (!ChainageOnCentreline(oDesign, poSetoutModel->GetPoint(MVI_ActPnt), oChainage))
    {
        // Drops whatever the failed call may have left behind, so that false always goes with an
        // empty chainage.
        oChainage = KRT::ChainageC();
        return false;
    }
    return true;
}

// Does nothing here. ComputeForPoint calls it right after writing the centreline items, with the
// foot point and the model, so they can be refined at that stage.
void SetoutMethodI::RefineCentrelineValues(const GMP::Point3DC&, SetoutModelC&)
{
}

SetoutDataI* SetoutMethodI::CreateSetoutModel()
{
    return nullptr;
}

// Allocates a new object on each call, and this class keeps no pointer to it.
CogoPointStorerC* SetoutMethodI::CreateCogoPointStorer()
{
    return new CogoPointStorerC();
}

CogoUtilsC* SetoutMethodI::CreateCogoUtils()
{
    return new CogoUtilsC();
}

// Shows one message per run of errors. If positions 1 and 2 have an error text, 3 has none and 4
// has one again, the message appears at 1 and at 4.
void SetoutMethodI::ShowSetoutErrors()
{
    const SetoutModelC* poSetoutModel = GetSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    bool bAnyError = false;
    for (const int nId : {MVI_ErrTxt1, MVI_ErrTxt2, MVI_ErrTxt3})
    {
        bAnyError = bAnyError || !poSetoutModel->GetStr(nId).IsEmpty();
    }
    if (!bAnyError)
    {
        // Re-arms the message only when all three texts are empty; one error replacing another
        // does not bring it up again.
        m_poData->m_bSetoutErrorShown = false;
        return;
    }
    if (!m_poData->m_bSetoutErrorShown)
    {
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_SETOUT_ERROR);
        m_poData->m_bSetoutErrorShown = true;
    }
}

// Warns when the position lies farther from the centreline than the working corridor allows.
void SetoutMethodI::CheckProjectionResult(const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult)
{
    if (!spResult)
    {
        return;
    }
    const KRT::ValueC oCorridor = GetWorkingCorridor();
    const KRT::ValueC oOffset = spResult->GetOffset(KRT::ALN_Horizontal);
    // In a gap, or without a corridor or offset, no decision is possible. The flag stays as it is,
    // so a short loss of the offset does not cause a second warning.
    if (spResult->GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_InGap || !oCorridor.IsValid() || !oOffset.IsValid())
    {
        return;
    }
    // Both sides are compared without sign, so an offset of -6 exceeds a corridor of 5, while an
    // offset of exactly 5 is still inside and re-arms the warning.
    if (oOffset.Abs() <= oCorridor.Abs())
    {
        m_poData->m_bProjectionWarningShown = false;
        return;
    }
    const RoadModelC* poRoadModel = GetRoadModel();
    const bool bContinuous = poRoadModel != nullptr && poRoadModel->IsContinuousUpdate();
    // During continuous updates the warning appears only on leaving the corridor. With single
    // updates each position outside it warns again.
    if (!(bContinuous && m_poData->m_bProjectionWarningShown))
    {
        ShowMessage(MSG_CORRIDOR, TOK_CORRIDOR, BUTTONS_OK, 0);
    }
    m_poData->m_bProjectionWarningShown = true;
}

// Decides in ComputeCentreline whether the extension question also covers the task line and the
// second line or the centreline alone.
bool SetoutMethodI::IsStringlineMethod() const
{
    return IsOneOf(GetActiveMethodId(), {1, 7, 501, 508});
}

bool SetoutMethodI::IsValidChainage(const KRT::ChainageC& oChainage) const
{
    return oChainage.IsChainageValid();
}

SetoutModelC* SetoutMethodI::GetSetoutModel() const
{
    return dynamic_cast<SetoutModelC*>(GetModel());
}

// Returns 0 as long as no page config is set.
long SetoutMethodI::GetSetoutMethodId() const
{
    return m_poInfoPageConfig == nullptr ? 0 : m_poInfoPageConfig->GetId();
}

// Takes ownership: the previous config is deleted here and the new one by the next call or the
// destructor, so the caller must not delete it.
void SetoutMethodI::SetInfoPageConfig(InfoPageConfigC* poConfig)
{
    delete m_poInfoPageConfig;
    m_poInfoPageConfig = poConfig;
}

// Ownership passes as in SetInfoPageConfig.
void SetoutMethodI::SetExtrasMenuConfig(MenuConfigC* poConfig)
{
    delete m_poExtrasMenuConfig;
    m_poExtrasMenuConfig = poConfig;
}

// Drops the element infos of both lines, so the next projection starts without those of an earlier
// position.
void SetoutMethodI::ResetState()
{
    m_poData->m_oCentrelineState.Clear();
    m_poData->m_oSecondLineState.Clear();
}

void SetoutMethodI::ResetResults()
{
    SetoutModelC* poSetoutModel = GetSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Both bounds are inclusive: {1, 6} resets six items and {49, 49} just one.
    for (const auto& [nFrom, nTo] : RESET_RANGES)
    {
        for (int nId = nFrom; nId <= nTo; ++nId)
        {
            poSetoutModel->ResetItem(nId);
        }
    }
    // One notification after the loops, so observers do not react to a half-cleared model.
    poSetoutModel->GetNotifier().Notify(EVT_ALL_ITEMS, 0);
}

// Called with the result of ComputeShifts: true means both shifts are known and re-arms the
// warning, false asks for it. During continuous updates it is shown once until re-armed, otherwise
// on each call.
void SetoutMethodI::WarnOnce(bool bRearm)
{
    if (bRearm)
    {
        m_poData->m_bLimitWarningShown = false;
        return;
    }
    const RoadModelC* poRoadModel = GetRoadModel();
    if (poRoadModel != nullptr && poRoadModel->IsContinuousUpdate() && m_poData->m_bLimitWarningShown)
    {
        return;
    }
    ShowMessage(MSG_LIMIT, TOK_LIMIT, BUTTONS_OK, 1);
    m_poData->m_bLimitWarningShown = true;
}

bool SetoutMethodI::UpdateDefinedHeight()
{
    SetoutModelC* poSetoutModel = GetSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poSetoutModel->GetBool(MVI_ApplyDefHgt))
    {
        return false;
    }
    const KRT::ValueC oUserHeight = poSetoutModel->GetDouble(MVI_DefHgtUsr);
    if (oUserHeight.IsValid())
    {
        poSetoutModel->SetDouble(MVI_DefHgt, oUserHeight + poSetoutModel->GetDouble(MVI_DefVosPntStk));
    }
    else
    {
        poSetoutModel->ResetItem(MVI_DefHgt);
    }
    // Sent after a reset too, so a display does not keep the old height.
    poSetoutModel->GetNotifier().Notify(MVI_DefHgt, 0);
    return true;
}

bool SetoutMethodI::StepChainageUp()
{
    RoadDesignS oDesign;
    // The result is deliberately not tested: stepping needs only the layer, which can be set even
    // if no centreline was found.
    GetRoadDesign(GetObjectWizardModel(), oDesign);
    if (oDesign.poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return oDesign.poLayer->IncrementChainage() == CV_OK;
}

bool SetoutMethodI::StepChainageDown()
{
    RoadDesignS oDesign;
    GetRoadDesign(GetObjectWizardModel(), oDesign);
    if (oDesign.poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return oDesign.poLayer->DecrementChainage() == CV_OK;
}

long SetoutMethodI::EqualiseChainage()
{
    RoadDesignS oDesign;
    GetRoadDesign(GetObjectWizardModel(), oDesign);
    if (oDesign.poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    // Turns the layer's yes or no into a return code.
    return oDesign.poLayer->EqualiseChainage() ? CV_OK : RC_NOT_COMPUTABLE;
}

// Used when a projection gives several results; callers take index 0 afterwards. The reference is
// optional: the centreline projection passes the distance of the defined chainage, the second line
// passes null.
int SetoutMethodI::SelectProjectionResult(KRT::InfoCollectionT& oInfos, KRT::ProjectCollectionT& oResults,
                                          const KRT::ValueC* poReference)
{
    return SelectNearestProjection(oInfos, oResults, poReference);
}

// ---- The design computation for the current position ------------------------------

void SetoutMethodI::UpdatePosition()
{
    SetoutModelC* poSetoutModel = GetSetoutModel();
    const RoadConfigModelC* poRoadConfigModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poSetoutModel == nullptr || poRoadConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::Point3DC oPosition = poSetoutModel->GetPoint(MVI_ActPnt);
    const long lMethodId = GetActiveMethodId();
    // The check method leaves the centreline out by short-circuit. For the others a false result
    // ends the update here, because the later steps build on the centreline items.
    if (lMethodId != METHOD_CHECK_DTM && !ComputeCentreline(*poSetoutModel, *poRoadConfigModel, oPosition, lMethodId))
    {
        return;
    }
    // Runs after the centreline step, so the centreline items of this position are already in the
    // model.
    ComputeActualValues();
    ComputeDtmValues();
    ComputeSecondDtmValues();
    if (lMethodId != METHOD_CHECK_DTM)
    {
        // Comes after both DTM steps, since ComputeDtmValues may replace the design height and the
        // cut or fill value in the model.
        poSetoutModel->ComputeBullseyeValues();
        // Needs the normal line and the cross sections that ComputeCentreline has stored for this
        // position.
        UpdatePlotData();
    }
}

// Returns false only when the design or the section collection is missing. A position without plan
// coordinates still passes through, so that its items are written too.
bool SetoutMethodI::ComputeCentreline(SetoutModelC& oSetoutModel, const RoadConfigModelC& oRoadConfigModel,
                                      const GMP::Point3DC& oPosition, long lMethodId)
{
    ObjectWizardModelC* poObjectWizardModel = GetObjectWizardModel();
    RoadDesignS oDesign;
    if (!GetRoadDesign(poObjectWizardModel, oDesign))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    RoadStringlineC& oCentreline = *oDesign.poCentreline;
    const bool bHorizontal = HasPlan(oPosition);
    // Distance of the defined chainage along the centreline. It stays invalid without a defined
    // chainage, and the projection then gets no guide.
    KRT::ValueC oReference;
    const KRT::ChainageC oDefined = oSetoutModel.GetChainage(MVI_DefSta);
    if (oDefined.IsChainageValid() && IsValidChainage(oDefined) && !oCentreline.GetDistance(oDefined, oReference))
    {
        // A layer whose chainages count along a chainage centreline of its own defines its
        // chainage there, not on the design centreline: no guide for the projection then.
        if (oDesign.poLayer->GetCentrelineIdentity().GetUniqueId() == oDesign.poLayer->GetCentrelineId())
        {
            UTL_ASSERT_TEXT("poCentreline->GetDistance(oDefSta, oDefStaDst)");
        }
        oReference.SetInvalid();
    }
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    if (bHorizontal)
    {
        spResult = ProjectOnCentreline(oCentreline, oPosition, oReference, lMethodId);
    }
    if (!spResult)
    {
        // An empty result stands in for a missing one, so the steps below run without null tests
        // and overwrite the items of the previous position.
        spResult = new KRT::Project3DResultC();
    }
    const KRT::ValueC oDirection = spResult->GetDirection(KRT::ALN_Horizontal);
    if (oDirection.IsValid())
    {
        oSetoutModel.SetDouble(MVI_ActTngCtl, MAT::NormalizeAngle(oDirection.GetDbl()));
    }
    else
    {
        oSetoutModel.ResetItem(MVI_ActTngCtl);
    }
    // Must follow the projection, whose tangent it turns into the direction of the cross section.
    // With a defined offset angle it returns the stake direction instead.
    const KRT::ValueC oOffsetDirection = ComputeOffsetDirection(oReference, lMethodId, oDirection);
    GMP::LineC oNormalLine;
    // Without a foot point or direction the line stays empty and is stored like that, which later
    // keeps ComputeDtmProfileEdge from cutting a triangle with an old line.
    if (HasPlan(spResult->GetBasePt()) && oOffsetDirection.IsValid() &&
        oNormalLine.Create(spResult->GetBasePt(), oOffsetDirection.GetDbl(), NORMAL_LINE_LENGTH) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLine.Create(oBasePt, oOffsetDirection.GetDbl(), 10.0)");
    }
    oSetoutModel.SetLine(MVI_ActLinNorCtl, oNormalLine);
    KRT::ChainageC oChainage;
    oCentreline.GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oChainage);
    GMP::RefCountPtrC<KRT::StringlineC> spTaskLine;
    GMP::RefCountPtrC<KRT::StringlineC> spSecondLine;
    // The centreline is skipped here because it is handled by itself. The two counted pointers
    // above keep the lines alive until the end of this method.
    RoadStringlineC* poTaskLine = GetTaskLine(*poObjectWizardModel, ObjectWizardModelC::LINE_Mid, {&oCentreline}, spTaskLine);
    RoadStringlineC* poSecondLine =
        poObjectWizardModel->GetProj2ndLine()
            ? GetTaskLine(*poObjectWizardModel, ObjectWizardModelC::LINE_2nd, {&oCentreline, poTaskLine}, spSecondLine)
            : nullptr;
    // Has to run before the extension question, which reads the extension states of the other
    // lines from the nodes of the cross section.
    if (!ComputeCrossSections(oSetoutModel, oRoadConfigModel, oNormalLine, oChainage, oCentreline, poSecondLine))
    {
        return false;
    }
    bool bExtendLines = false;
    if (!oRoadConfigModel.GetItemVal(RoadConfigModelC::MI_bExtendLine, bExtendLines))
    {
        UTL_ASSERT_TEXT("poRoadConfigModel->GetItemVal(RoadConfigModelC::MI_bExtendLine,bExtendLinesActivated)");
    }
    if (bExtendLines)
    {
        // Outside the stringline methods only the centreline is checked.
        const bool bStringline = IsStringlineMethod();
        CheckExtensionLines(oCentreline, spResult, bStringline ? poSecondLine : nullptr, bStringline ? poTaskLine : nullptr);
    }
    // Follows the question on purpose: the answer changes the range states of the lines, and this
    // check relies on what was accepted.
    oCentreline.CheckProjectionRange(spResult);
    WriteCentrelineItems(oSetoutModel, oCentreline, *spResult, oPosition, oReference);
    CheckProjectionResult(spResult);
    if (poObjectWizardModel->GetProj2ndLine())
    {
        ProjectOnSecondLine(oPosition);
    }
    if (bHorizontal)
    {
        ShowSetoutErrors();
        // ComputeShifts takes the actual chainage from the model, where WriteCentrelineItems has
        // just put it, so the two must not be swapped.
        WarnOnce(ComputeShifts(oSetoutModel.GetChainage(MVI_ActSta)));
    }
    return true;
}

// Projects square to the centreline in general. With a fixed stake direction it first finds where
// the stake line meets the centreline, then projects that point to get the full set of centreline
// values. Null means the position has no centreline values.
GMP::RefCountPtrC<KRT::Project3DResultC> SetoutMethodI::ProjectOnCentreline(const RoadStringlineC& oCentreline,
                                                                            const GMP::Point3DC& oPosition,
                                                                            const KRT::ValueC& oReference,
                                                                            long lMethodId)
{
    // Used without a null test: UpdatePosition has tested the model before this is reached.
    const SetoutModelC& oSetoutModel = *GetSetoutModel();
    KRT::InfoCollectionT& oInfos = m_poData->m_oCentrelineState;
    KRT::ProjectCollectionT oResults;
    const KRT::ValueC oStakeDirection = oSetoutModel.GetDouble(MVI_DefDirStk);
    // All conditions must hold: offset and offset angle are applied, the stake direction and the
    // reference distance are valid, and the method is one of the four listed.
    const bool bFixedDirection = oSetoutModel.GetBool(MVI_ApplyDefOff) && oSetoutModel.GetBool(MVI_ApplyDefOffAng) &&
                                 oStakeDirection.IsValid() && oReference.IsValid() && IsOneOf(lMethodId, {1, 4, 7, 8});
    if (!bFixedDirection)
    {
        if (oCentreline.ProjectPointToCurve(oPosition, oInfos, oResults) > 1)
        {
            // On a winding centreline a position can have several feet. The reference distance is
            // passed along to help choose the one belonging to the defined chainage.
            SelectProjectionResult(oInfos, oResults, &oReference);
        }
        return FirstResult(oResults);
    }
    GMP::LineC oStakeLine;
    if (oStakeLine.Create(oPosition, oStakeDirection.GetDbl(), NORMAL_LINE_LENGTH) != GMP::GMP_S_OK)
    {
        return {};
    }
    // The stake line through the position fixes where it meets the centreline; its
    // distance from there is the offset.
    KRT::IntersectCollectionT oCrossings;
    const int iResultCount = oCentreline.Intersect(oStakeLine, oInfos, oCrossings);
    if (iResultCount == 0)
    {
        // Beyond the ends of a centreline without extensions the stake line meets nothing:
        // the position simply has no centreline values.
        if (oCentreline.AreExtensionsUsed())
        {
            UTL_ASSERT_TEXT("!poCentreline->AreExtensionsUsed() || 0 < iResultCount");
        }
        return {};
    }
    // Brings the crossings into the form of projection results, so the same selection can be used
    // for them.
    if (!GetProjectResultCollection(oCrossings, oResults))
    {
        UTL_ASSERT_TEXT("GetProjectResultCollection( oIntResultCollection , oResultCollection )");
        return {};
    }
    if (oResults.GetItemCount() > 1)
    {
        SelectProjectionResult(oInfos, oResults, &oReference);
    }
    const GMP::RefCountPtrC<KRT::Project3DResultC> spCrossing = FirstResult(oResults);
    // Saved now, because projecting the crossing point below gives an offset of about zero: the
    // point lies on the line.
    const KRT::ValueC oOffset = spCrossing->GetOffset(KRT::ALN_Horizontal);
    // Plan position from the crossing, height from the measured position, so that height
    // differences in the new result refer to the measured height.
    const GMP::Point3DC oFoot(spCrossing->GetBasePt().GetX(), spCrossing->GetBasePt().GetY(), oPosition.GetZ());
    // The collection is reused, and the crossings must not mix with the feet found next.
    oResults.Clear();
    const int iFootCount = oCentreline.ProjectPointToCurve(oFoot, oInfos, oResults);
    if (oCentreline.AreExtensionsUsed() && iFootCount == 0)
    {
        UTL_ASSERT_TEXT("!poCentreline->AreExtensionsUsed() || 0 < iResultCount");
    }
    if (iFootCount > 1)
    {
        SelectProjectionResult(oInfos, oResults, &oReference);
    }
    const GMP::RefCountPtrC<KRT::Project3DResultC> spResult = FirstResult(oResults);
    if (spResult)
    {
        // Puts back the offset along the stake line. At a skew of 45 degrees, a position 5.00
        // square to a straight centreline has an offset of about 7.07 here.
        spResult->SetHorizontalOffset(oOffset);
    }
    return spResult;
}

// Fills the section collection in one of three ways: one section with the nodes of single lines,
// one section of the selected layer, or one section for each road layer.
bool SetoutMethodI::ComputeCrossSections(SetoutModelC& oSetoutModel, const RoadConfigModelC& oRoadConfigModel,
                                         const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                                         RoadStringlineC& oCentreline, RoadStringlineC* poSecondLine)
{
    CrossSectionsT* poSections = oSetoutModel.GetCrossSections();
    const ObjectWizardModelC* poObjectWizardModel = GetObjectWizardModel();
    if (poSections == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The first two cases use index 0 only, so sections left from a run over several layers are
    // removed. A single section stays and is reused.
    if (IsIndividualLineSetoutMethod() || !oRoadConfigModel.GetAllLayers())
    {
        if (poSections->GetItemCount() > 1)
        {
            poSections->Clear();
        }
    }
    if (IsIndividualLineSetoutMethod())
    {
        const GMP::RefCountPtrC<CrossSectionC> spCrossSection = GetOrAddSection(*poSections, 0);
        // The section may be the one of the previous position, whose nodes must go before new ones
        // are added.
        spCrossSection->Clear();
        GMP::RefCountPtrC<CrossSectionNodeC> spNode;
        oCentreline.GetStationInfo(oNormalLine, spNode, true);
        // A line that has no node on the normal line adds none; the section is then left without
        // it.
        if (spNode && !spCrossSection->AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(spNode.Get())))
        {
            UTL_ASSERT_TEXT("spCrossSection->AddNode(spNode)");
        }
        GMP::RefCountPtrC<CrossSectionNodeC> spNode2;
        if (poSecondLine != nullptr)
        {
            poSecondLine->GetStationInfo(oNormalLine, spNode2, true);
        }
        if (spNode2 && !spCrossSection->AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(spNode2.Get())))
        {
            UTL_ASSERT_TEXT("spCrossSection->AddNode(spNode2)");
        }
        return true;
    }
    if (!oRoadConfigModel.GetAllLayers())
    {
        RoadDesignS oDesign;
        GetRoadDesign(poObjectWizardModel, oDesign);
        // The layer is used without a test because ComputeCentreline has already obtained the same
        // design successfully.
        oDesign.poLayer->ComputeCrossSection(oNormalLine, oChainage, *GetOrAddSection(*poSections, 0));
        return true;
    }
    for (size_t i = 0; i < poObjectWizardModel->GetLayerCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        poObjectWizardModel->GetLayer(spLayer, i);
        if (auto* poLayer = dynamic_cast<RoadLayerC*>(spLayer.Get()))
        {
            // The section index equals the layer index. If layer 1 of three is no road layer,
            // nothing is computed for it, and reaching index 2 adds an empty section 1 where there
            // was none, so the indices still match.
            poLayer->ComputeCrossSection(oNormalLine, oChainage, *GetOrAddSection(*poSections, i));
        }
    }
    return true;
}

// Writes the centreline items in two parts: those from the projection result first, then those
// needing the current element. For an empty result the first part overwrites the old values.
void SetoutMethodI::WriteCentrelineItems(SetoutModelC& oSetoutModel, const RoadStringlineC& oCentreline,
                                         const KRT::Project3DResultC& oResult, const GMP::Point3DC& oPosition,
                                         const KRT::ValueC& oReference)
{
    const GMP::Point3DC& oBase = oResult.GetBasePt();
    oSetoutModel.SetPoint(MVI_ActPntCtl, oBase);
    oSetoutModel.SetDouble(MVI_ActHgtCtl, oBase.GetZ());
    oSetoutModel.SetDouble(MVI_ActHosPntCtl, oResult.GetOffset(KRT::ALN_Horizontal));
    KRT::ValueC oDistance = oResult.GetDistance(KRT::ALN_Horizontal);
    KRT::ChainageC oChainage;
    if (HasPlan(oBase))
    {
        // Beyond an end the distance is still valid only where the surveyor accepted the
        // extension (CheckProjectionRange): the chainage runs on along the end tangent.
        oCentreline.GetChainageOnExtensions(oDistance, oChainage);
    }
    else
    {
        // Without a foot point a distance means nothing; made invalid, it is not used for the
        // chainage difference and the distances to element ends below.
        oDistance.SetInvalid();
    }
    oSetoutModel.SetChainage(MVI_ActSta, oChainage);
    // Positive when the defined chainage lies ahead: reference 120 and distance 100 give 20.
    oSetoutModel.SetDouble(MVI_DelSta, oReference - oDistance);
    // Plain height difference: a position at 52.3 over a foot at 52.0 gives 0.3. The offset square
    // to the profile is written separately from the result below.
    oSetoutModel.SetDouble(MVI_ActVosPntCtl, KRT::ValueC(oPosition.GetZ()) - KRT::ValueC(oBase.GetZ()));
    const KRT::ValueC oGrade = oResult.GetDirection(KRT::ALN_Vertical);
    const KRT::ValueC oNormalisedGrade = oGrade.IsValid() ? KRT::ValueC(MAT::NormalizeAngle(oGrade.GetDbl())) : oGrade;
    // Only a grade beyond the vertical is a fault: a position without plan coordinates or a
    // centreline without a profile has none, in a normal walk.
    if (oNormalisedGrade.IsValid() && !(oNormalisedGrade >= KRT::ValueC(0.0) && oNormalisedGrade <= KRT::ValueC(std::numbers::pi)))
    {
        UTL_ASSERT_TEXT("oVtDirection.IsValid() && 0.0 <= oVtDirection.GetDbl() && oVtDirection.GetDbl() <= M_PI");
    }
    oSetoutModel.SetDouble(MVI_ActRatXslCtl, oNormalisedGrade);
    oSetoutModel.SetDouble(MVI_ActRadCtl, oResult.GetRadius(KRT::ALN_Horizontal));
    oSetoutModel.SetLong(MVI_ActTypCtl, oResult.GetElementType(KRT::ALN_Horizontal));
    oSetoutModel.SetDouble(MVI_ActSqrVosPntCtl, oResult.GetOffset(KRT::ALN_Vertical));
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spElement;
    // Index 0 holds the element found by the projection. Without one, the items from here on are
    // not written.
    if (!m_poData->m_oCentrelineState.GetItem(0, spElement) || !spElement)
    {
        return;
    }
    const bool bVertical = oCentreline.HasVerticalAlignment();
    oSetoutModel.SetDouble(MVI_DelStaNeaHzTng, DistanceToNearerEnd(oDistance, spElement->GetStartDistance(KRT::ALN_Horizontal),
                                                                   spElement->GetLength(KRT::ALN_Horizontal)));
    KRT::ValueC oToVerticalEnd;
    KRT::ValueC oVerticalLength;
    KRT::ValueC oEndHeight;
    const KRT::ValueC oWithin = oResult.GetElementDistance(KRT::ALN_Vertical);
    if (bVertical)
    {
        oToVerticalEnd = DistanceToNearerEnd(oDistance, spElement->GetStartDistance(KRT::ALN_Vertical),
                                             spElement->GetLength(KRT::ALN_Vertical));
        KRT::ChainageInfoC oInfo;
        if (oCentreline.GetChainageInfo(oInfo))
        {
            // Adds up three parts: the distance within the vertical element, the element's start
            // along the profile and the start chainage of the line. For example, 15 + 200 + 1000 =
            // 1215.
            oVerticalLength = oWithin + KRT::ValueC(spElement->GetStartPoint(KRT::ALN_Vertical).GetX()) + oInfo.GetStartChainage();
        }
        oSetoutModel.SetDouble(MVI_DelStaNeaVtTng, oToVerticalEnd);
        oSetoutModel.SetDouble(MVI_ActVtlLenPntCtl, oVerticalLength);
    }
    const KRT::ValueC oElementLength = spElement->GetLength(KRT::ALN_Vertical);
    if (oWithin.IsValid() && oElementLength.IsValid())
    {
        // Takes the nearer end: 30 into an element of length 50 gives 60 > 50, hence the end
        // point. Exactly in the middle the start point is taken.
        const GMP::Point3DC oEnd = oWithin * KRT::ValueC(2.0) > oElementLength ? spElement->GetEndPoint(KRT::ALN_Vertical)
                                                                              : spElement->GetStartPoint(KRT::ALN_Vertical);
        // Points of the vertical alignment are profile points: X runs along the line and Y is the
        // height.
        oEndHeight = oEnd.GetY();
    }
    oSetoutModel.SetDouble(MVI_ActHgtEndVtlPnt, oEndHeight);
    // Positive when the end of the vertical element lies higher than the position.
    oSetoutModel.SetDouble(MVI_DelHgtEndVtlPnt, oEndHeight - KRT::ValueC(oPosition.GetZ()));
}

// Gives the direction in which the cross section is laid through the foot point, and keeps the
// item for the actual offset angle up to date on the way.
KRT::ValueC SetoutMethodI::ComputeOffsetDirection(const KRT::ValueC& oReference, long lMethodId,
                                                  const KRT::ValueC& oDirection)
{
    SetoutModelC& oSetoutModel = *GetSetoutModel();
    // Directions count counter-clockwise from the X axis, so a quarter turn less points to the
    // right: a tangent of pi / 2, along Y, gives 0, along X.
    const KRT::ValueC oRightNormal = oDirection - KRT::ValueC(std::numbers::pi / 2.0);
    if (!oReference.IsValid() || !IsOneOf(lMethodId, {1, 4, 7, 8}))
    {
        return oRightNormal;
    }
    if (!(oSetoutModel.GetBool(MVI_ApplyDefOff) && oSetoutModel.GetBool(MVI_ApplyDefOffAng)))
    {
        if (oDirection.IsValid())
        {
            oSetoutModel.ResetItem(MVI_ActOffAngToCtl);
        }
        return oRightNormal;
    }
    const KRT::ValueC oTangent = oSetoutModel.GetDouble(MVI_DefTngCtl);
    const GMP::Point3DC oDefinedPoint = oSetoutModel.GetPoint(MVI_DefPntCtl);
    if (!oTangent.IsValid() || oDefinedPoint.IsEmpty())
    {
        // An invalid direction makes the caller store an empty normal line.
        return KRT::ValueC();
    }
    // The skew of the stake line through the position: the turn from the line towards
    // the defined point to the tangent, as the defined angle (item 190) counts it.
    KRT::ValueC oToDefined;
    GetDistance2DValue(oSetoutModel.GetDouble(MVI_ActEst), oSetoutModel.GetDouble(MVI_ActNor), oDefinedPoint.GetX(),
                       oDefinedPoint.GetY(), &oToDefined);
    if (oToDefined.IsValid())
    {
        oSetoutModel.SetDouble(MVI_ActOffAngToCtl, MAT::AngleDifference(oTangent.GetDbl(), oToDefined.GetDbl()));
    }
    else
    {
        oSetoutModel.ResetItem(MVI_ActOffAngToCtl);
    }
    // The section follows the defined stake direction, not the line from the position to the
    // defined point, which serves only for the angle item.
    return oSetoutModel.GetDouble(MVI_DefDirStk);
}

// Asks once whether lines may be extended where the position lies beyond their ends, and applies
// the one answer to all lines concerned. Lines that were already asked about do not start a new
// question.
void SetoutMethodI::CheckExtensionLines(RoadStringlineC& oCentreline,
                                        const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult,
                                        RoadStringlineC* poSecondLine, RoadStringlineC* poTaskLine)
{
    if (!spResult)
    {
        return;
    }
    const bool bTaskLine = poTaskLine != nullptr && poTaskLine != &oCentreline;
    std::vector<ExtensionNeedS> vecNeeds;
    // The centreline is always first in the list. It carries the task line label when there is no
    // separate task line, because it then plays that role itself.
    vecNeeds.push_back({&oCentreline, bTaskLine ? TOK_LABEL_CENTRELINE : TOK_LABEL_TASK_LINE,
                        spResult->GetExtStatus(KRT::ALN_Horizontal), spResult->GetExtStatus(KRT::ALN_Vertical)});
    TestExtension(vecNeeds.back());
    const GMP::RefCountPtrC<CrossSectionC> spCrossSection = GetSetoutModel()->GetSelectedCrossSection();
    for (const auto& [poLine, ulLabel] : {std::pair{poTaskLine, TOK_LABEL_TASK_LINE}, std::pair{poSecondLine, TOK_LABEL_SECOND_LINE}})
    {
        NodeCollectionT oNodes;
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        // Exactly one node is required: with none the line has no state here, with several it
        // would not be clear whose state counts. FindNodes must come before GetItem, which reads
        // the collection it fills.
        if (poLine == nullptr || poLine == &oCentreline || !spCrossSection ||
            spCrossSection->FindNodes(ElementIdentityC(poLine->GetUniqueId(), poLine->GetSource()), oNodes) != 1 ||
            !oNodes.GetItem(0, spNode))
        {
            continue;
        }
        vecNeeds.push_back({poLine, ulLabel, spNode->GetExtStatus(KRT::ALN_Horizontal), spNode->GetExtStatus(KRT::ALN_Vertical)});
        TestExtension(vecNeeds.back());
    }
    bool bHz = false;
    bool bVt = false;
    for (const ExtensionNeedS& oNeed : vecNeeds)
    {
        bHz = bHz || oNeed.bHz;
        bVt = bVt || oNeed.bVt;
    }
    // Ends here when no line needs a new answer, so no question interrupts the work.
    if (!bHz && !bVt)
    {
        return;
    }
    const long lAnswer = AskForExtension(vecNeeds, bHz, bVt);
    for (const ExtensionNeedS& oNeed : vecNeeds)
    {
        const bool bNeeded = oNeed.bHz || oNeed.bVt;
        switch (lAnswer)
        {
        case 0:
            if (bNeeded)
            {
                // Plan only: the horizontal extension is accepted while the vertical state is set
                // to none.
                oNeed.poLine->SetRangeStates(oNeed.nHzStatus, KRT::EXT_None);
            }
            break;
        case 1:
            if (bNeeded)
            {
                oNeed.poLine->SetRangeStates(oNeed.nHzStatus, oNeed.nVtStatus);
            }
            break;
        case 2:
            // For height only, the centreline gets its state even if it did not raise the question
            // itself; the other lines do so only when needed.
            if (bNeeded || oNeed.poLine == &oCentreline)
            {
                oNeed.poLine->SetRangeStates(KRT::EXT_None, oNeed.nVtStatus);
            }
            break;
        // Key 3, and any other way out of the question, leaves the range states as they are.
        default: break;
        }
    }
}

// Returns null only if a model, the line or the plan coordinates are missing. Otherwise there is
// always a result, which is empty when the projection found nothing.
GMP::RefCountPtrC<KRT::Project3DResultC> SetoutMethodI::ProjectOnSecondLine(const GMP::Point3DC& oPoint)
{
    const ObjectWizardModelC* poObjectWizardModel = GetObjectWizardModel();
    SetoutModelC* poSetoutModel = GetSetoutModel();
    if (poObjectWizardModel == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return {};
    }
    GMP::RefCountPtrC<KRT::StringlineC> spKeep;
    poObjectWizardModel->GetSelectedStringline(spKeep, ObjectWizardModelC::LINE_2nd);
    auto* poSecondLine = dynamic_cast<RoadStringlineC*>(spKeep.Get());
    if (!HasPlan(oPoint) || poSecondLine == nullptr)
    {
        // Clears a run of consecutive ids, so an id added between these two would be reset here
        // too.
        for (int nId = MVI_ActSta2ndLin; nId <= MVI_ActPnt2ndLin; ++nId)
        {
            poSetoutModel->ResetItem(nId);
        }
        return {};
    }
    KRT::InfoCollectionT& oInfos = m_poData->m_oSecondLineState;
    KRT::ProjectCollectionT oResults;
    const int iResultCount = poSecondLine->ProjectPointToCurve(oPoint, oInfos, oResults);
    if (poSecondLine->AreExtensionsUsed() && iResultCount == 0)
    {
        UTL_ASSERT_TEXT("!po2ndStringline->AreExtensionsUsed() || 0 < iResultCount");
    }
    if (iResultCount > 1)
    {
        // No reference is passed: the defined chainage belongs to the centreline and says nothing
        // about distances along this line.
        SelectProjectionResult(oInfos, oResults, nullptr);
    }
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult = FirstResult(oResults);
    if (!spResult)
    {
        spResult = new KRT::Project3DResultC();
    }
    // Done before the distance is read, so that the chainage below rests on the checked result.
    poSecondLine->CheckProjectionRange(spResult);
    KRT::ChainageC oChainage;
    poSecondLine->GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oChainage);
    const GMP::Point3DC& oBase = spResult->GetBasePt();
    poSetoutModel->SetStr(MVI_Nam2ndLin, poSecondLine->GetName());
    poSetoutModel->SetChainage(MVI_ActSta2ndLin, oChainage);
    // What remains after the defined offset: measured 3.2 with 3.0 defined gives 0.2. The height
    // below works alike, so 50.4 - 50.0 - 0.1 gives 0.3.
    poSetoutModel->SetDouble(MVI_ActHos2ndLin,
                             spResult->GetOffset(KRT::ALN_Horizontal) - poSetoutModel->GetDouble(MVI_DefHos2ndLin));
    poSetoutModel->SetDouble(MVI_ActVos2ndLin, KRT::ValueC(oPoint.GetZ()) - KRT::ValueC(oBase.GetZ()) -
                                                   poSetoutModel->GetDouble(MVI_DefVos2ndLin));
    poSetoutModel->SetPoint(MVI_ActPnt2ndLin, oBase);
    return spResult;
}

// Returns true when both shifts are known, which the caller passes on to WarnOnce. With a shift
// applied but no valid chainage, both stay invalid and the result is false.
bool SetoutMethodI::ComputeShifts(const KRT::ChainageC& oChainage)
{
    SetoutModelC* poSetoutModel = GetSetoutModel();
    const ObjectWizardModelC* poObjectWizardModel = GetObjectWizardModel();
    if (poSetoutModel == nullptr || poObjectWizardModel == nullptr)
    {
        return false;
    }
    KRT::ValueC oHorizontal;
    KRT::ValueC oVertical;
    const bool bHorizontal = poObjectWizardModel->GetApplyShiftHoriz();
    const bool bVertical = poObjectWizardModel->GetApplyShiftVert();
    const ShiftedLineC oShiftedLine;
    // With no shift applied the answer is known without a chainage: zero in both directions.
    if (!bHorizontal && !bVertical)
    {
        oHorizontal = 0.0;
        oVertical = 0.0;
    }
    else if (oChainage.IsChainageValid())
    {
        const KRT::ChainageC& oBeginH = poObjectWizardModel->GetChainageBeginHoriz();
        const KRT::ChainageC& oEndH = poObjectWizardModel->GetChainageEndHoriz();
        const KRT::ChainageC& oBeginV = poObjectWizardModel->GetChainageBeginVert();
        const KRT::ChainageC& oEndV = poObjectWizardModel->GetChainageEndVert();
        // The chainage range is required only for a direction in which a shift is applied. An
        // applied shift with an incomplete range stays invalid.
        if (!bHorizontal || (oBeginH.IsChainageValid() && oEndH.IsChainageValid()))
        {
            oShiftedLine.GetShift(oChainage, oBeginH, oEndH, oHorizontal, true);
        }
        if (!bVertical || (oBeginV.IsChainageValid() && oEndV.IsChainageValid()))
        {
            oShiftedLine.GetShift(oChainage, oBeginV, oEndV, oVertical, false);
        }
    }
    // Invalid shifts are written too, so no shift of an earlier chainage remains in the model.
    poSetoutModel->SetDouble(MVI_DesHosShf, oHorizontal);
    poSetoutModel->SetDouble(MVI_DesVosShf, oVertical);
    return oHorizontal.IsValid() && oVertical.IsValid();
}

// Computes the centreline, section and design items for any point into the given model. Infos and
// results are local and no message flags are used, so the running setout of the current position
// is not affected.
void SetoutMethodI::ComputeForPoint(const GMP::Point3DC& oPoint, SetoutModelC& oModel)
{
    oModel.SetPoint(MVI_ActPntCmp, oPoint);
    oModel.SetDouble(MVI_ActEst, oPoint.GetX());
    oModel.SetDouble(MVI_ActNor, oPoint.GetY());
    oModel.SetDouble(MVI_ActHgt, oPoint.GetZ());
    const ObjectWizardModelC* poObjectWizardModel = GetObjectWizardModel();
    RoadDesignS oDesign;
    if (!GetRoadDesign(poObjectWizardModel, oDesign))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RoadStringlineC& oCentreline = *oDesign.poCentreline;
    GMP::RefCountPtrC<KRT::StringlineC> spKeep;
    // Nothing is skipped here, so the centreline itself may come back; this case is handled
    // further down together with a missing task line.
    RoadStringlineC* poTaskLine = GetTaskLine(*poObjectWizardModel, ObjectWizardModelC::LINE_Mid, {}, spKeep);
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    if (oCentreline.ProjectPointToCurve(oPoint, oInfos, oResults) > 1)
    {
        SelectProjectionResult(oInfos, oResults, nullptr);
    }
    const GMP::RefCountPtrC<KRT::Project3DResultC> spResult = FirstResult(oResults);
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spElement;
    oInfos.GetItem(0, spElement);
    if (spResult)
    {
        KRT::ChainageC oChainage;
        if (oCentreline.GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oChainage))
        {
            oModel.SetChainage(MVI_ActSta, oChainage);
        }
        const GMP::Point3DC& oBase = spResult->GetBasePt();
        oModel.SetDouble(MVI_ActHosPntCtl, spResult->GetOffset(KRT::ALN_Horizontal));
        oModel.SetDouble(MVI_ActVosPntCtl, spResult->GetOffset(KRT::ALN_Vertical));
        oModel.SetDouble(MVI_ActHgtCtl, oBase.GetZ());
        oModel.SetDouble(MVI_ActRadCtl, spResult->GetRadius(KRT::ALN_Horizontal));
        oModel.SetDouble(MVI_ActTngCtl, spResult->GetDirection(KRT::ALN_Horizontal));
        const KRT::ValueC oGrade = spResult->GetDirection(KRT::ALN_Vertical);
        oModel.SetDouble(MVI_ActRatXslCtl, oGrade.IsValid() ? KRT::ValueC(MAT::NormalizeAngle(oGrade.GetDbl())) : oGrade);
        oModel.SetLong(MVI_ActTypCtl, spResult->GetElementType(KRT::ALN_Horizontal));
        oModel.SetPoint(MVI_ActPntCtl, oBase);
        // Called when the centreline items are complete, but before the section and the design
        // point are computed.
        RefineCentrelineValues(oBase, oModel);
    }
    if (spResult && spElement)
    {
        const KRT::ValueC oDistance = spResult->GetDistance(KRT::ALN_Horizontal);
        oModel.SetDouble(MVI_DelStaNeaHzTng, DistanceToNearerEnd(oDistance, spElement->GetStartDistance(KRT::ALN_Horizontal),
                                                                 spElement->GetLength(KRT::ALN_Horizontal)));
        if (oCentreline.HasVerticalAlignment())
        {
            oModel.SetDouble(MVI_DelStaNeaVtTng, DistanceToNearerEnd(oDistance, spElement->GetStartDistance(KRT::ALN_Vertical),
                                                                     spElement->GetLength(KRT::ALN_Vertical)));
            const GMP::Point3DC oVerticalStart = spElement->GetStartPoint(KRT::ALN_Vertical);
            KRT::ChainageInfoC oInfo;
            if (oVerticalStart.IsEmpty() || !oCentreline.GetChainageInfo(oInfo))
            {
                UTL_ASSERT_TEXT("false");
            }
            else
            {
                // The same sum as in WriteCentrelineItems: distance within the element, start of
                // the element along the profile and start chainage.
                oModel.SetDouble(MVI_ActVtlLenPntCtl, spResult->GetElementDistance(KRT::ALN_Vertical) +
                                                          KRT::ValueC(oVerticalStart.GetX()) + oInfo.GetStartChainage());
            }
            oModel.SetDouble(MVI_ActSqrVosPntCtl, spResult->GetOffset(KRT::ALN_Vertical));
        }
    }
    CrossSectionsT* poSections = oModel.GetCrossSections();
    if (poSections != nullptr && spResult)
    {
        // The old sections go as soon as there is a result, even if no normal line can be made and
        // no new section follows.
        poSections->Clear();
        GMP::LineC oNormalLine;
        const KRT::ValueC oNormal = spResult->GetDirection(KRT::ALN_Horizontal) - KRT::ValueC(std::numbers::pi / 2.0);
        if (oNormal.IsValid() &&
            oNormalLine.Create(spResult->GetBasePt(), oNormal.GetDbl(), NORMAL_LINE_LENGTH) == GMP::GMP_S_OK)
        {
            GMP::RefCountPtrC<CrossSectionC> spSection(new CrossSectionC());
            // Reads back the chainage written above, so the centreline items must come first.
            oDesign.poLayer->ComputeCrossSection(oNormalLine, oModel.GetChainage(MVI_ActSta), *spSection);
            poSections->AddItem(spSection);
            oModel.SetLine(MVI_ActLinNorCtl, oNormalLine);
        }
    }
    // An empty point if the projection failed, which then also goes into the design coordinates at
    // the end.
    GMP::Point3DC oDesignPoint = spResult ? spResult->GetBasePt() : GMP::Point3DC();
    // Without a task line of its own, the centreline is the line to set out, and its result serves
    // for the reference offsets as well.
    if (poTaskLine == nullptr || poTaskLine == &oCentreline)
    {
        oModel.SetDouble(MVI_StlActHosPntRef, spResult ? spResult->GetOffset(KRT::ALN_Horizontal) : KRT::ValueC());
        oModel.SetDouble(MVI_StlActVosPntRef, KRT::ValueC(oPoint.GetZ()) - KRT::ValueC(oDesignPoint.GetZ()));
    }
    else
    {
        KRT::InfoCollectionT oLineInfos;
        KRT::ProjectCollectionT oLineResults;
        if (poTaskLine->ProjectPointToCurve(oPoint, oLineInfos, oLineResults) > 1)
        {
            SelectProjectionResult(oLineInfos, oLineResults, nullptr);
        }
        const GMP::RefCountPtrC<KRT::Project3DResultC> spLineResult = FirstResult(oLineResults);
        // From here the foot on the task line is the design point instead of the foot on the
        // centreline.
        oDesignPoint = spLineResult ? spLineResult->GetBasePt() : GMP::Point3DC();
        oModel.SetDouble(MVI_StlActHosPntRef, spLineResult ? spLineResult->GetOffset(KRT::ALN_Horizontal) : KRT::ValueC());
        oModel.SetDouble(MVI_StlActVosPntRef, KRT::ValueC(oPoint.GetZ()) - KRT::ValueC(oDesignPoint.GetZ()));
    }
    oModel.SetDouble(MVI_DesEst, oDesignPoint.GetX());
    oModel.SetDouble(MVI_DesNor, oDesignPoint.GetY());
    oModel.SetDouble(MVI_DesHgt, oDesignPoint.GetZ());
}

// ---- DTM values and the plot data ---------------------------------------------------

bool SetoutMethodI::ComputeDtmHeight(const GMP::Point3DC& oPoint, KRT::DtmHeightResultC& oResult, int nDtmIndex) const
{
    // Reset before the tests, so after a failure the caller finds no height of an earlier query.
    // ComputeDtmValues and ComputeSecondDtmValues rely on this and do not test the return value.
    oResult.Reset();
    const ObjectWizardModelC* poObjectWizardModel = GetObjectWizardModel();
    // Valid indices run from 0 to the count less one; the negative test comes before the cast to
    // an unsigned type.
    if (poObjectWizardModel == nullptr || nDtmIndex < 0 || static_cast<size_t>(nDtmIndex) >= poObjectWizardModel->GetDTMCount())
    {
        return false;
    }
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    poObjectWizardModel->GetDTM(spDtm, static_cast<size_t>(nDtmIndex));
    return spDtm && spDtm->ComputeHeight(oPoint, oResult);
}

bool SetoutMethodI::ComputeDtmValues()
{
    SetoutModelC* poSetoutModel = GetSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // These cases need no DTM height and count as success. A height defined by the user takes
    // precedence over the DTM, so it is not overwritten here.
    if (GetActiveMethodId() == METHOD_CHECK_DTM || !poSetoutModel->GetUseDtm() || poSetoutModel->GetBool(MVI_ApplyDefHgt))
    {
        return true;
    }
    const GMP::Point3DC oPosition = poSetoutModel->GetPoint(MVI_ActPnt);
    KRT::DtmHeightResultC oResult;
    ComputeDtmHeight(oPosition, oResult, static_cast<int>(poSetoutModel->GetLong(MVI_IdxManDtm)));
    const KRT::ValueC oHeight = oResult.GetHeight();
    const KRT::ValueC oPositionHeight(oPosition.GetZ());
    const KRT::ValueC oStakeOffset = poSetoutModel->GetDouble(MVI_DefVosPntStk);
    poSetoutModel->SetDouble(MVI_DesHgt, oHeight);
    poSetoutModel->SetDouble(MVI_DesHgtStl, oHeight);
    // How far to go up to the stake height: with a DTM height of 100, a stake offset of 0.5 and a
    // position at 98 it is 2.5. The item for the position's own offset has the opposite sign,
    // -2.5.
    const KRT::ValueC oToStake = oHeight + oStakeOffset - oPositionHeight;
    poSetoutModel->SetDouble(MVI_DelVosPntStk, oToStake);
    poSetoutModel->SetDouble(MVI_BulCutFil, oToStake);
    poSetoutModel->SetDouble(MVI_ActVosPntManDtm, oPositionHeight - oHeight - oStakeOffset);
    poSetoutModel->SetDouble(MVI_ActHgtManDtm, oHeight);
    poSetoutModel->SetDouble(MVI_ActDirFlwManDtm, oResult.GetFlowDirection());
    poSetoutModel->SetDouble(MVI_ActRatFlwManDtm, oResult.GetFlowRatio());
    return true;
}

bool SetoutMethodI::ComputeSecondDtmValues()
{
    SetoutModelC* poSetoutModel = GetSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poSetoutModel->GetUse2ndDtm())
    {
        return true;
    }
    const GMP::Point3DC oPosition = poSetoutModel->GetPoint(MVI_ActPnt);
    KRT::DtmHeightResultC oResult;
    ComputeDtmHeight(oPosition, oResult, static_cast<int>(poSetoutModel->GetLong(MVI_Idx2ndDtm)));
    // Position less DTM height, so below the surface is negative: 49 - 50 = -1. Unlike with the
    // first DTM, no stake offset is included.
    poSetoutModel->SetDouble(MVI_ActVosPnt2ndDtm, -oResult.GetHeight() + KRT::ValueC(oPosition.GetZ()));
    poSetoutModel->SetDouble(MVI_ActHgt2ndDtm, oResult.GetHeight());
    poSetoutModel->SetDouble(MVI_ActDirFlw2ndDtm, oResult.GetFlowDirection());
    poSetoutModel->SetDouble(MVI_ActRatFlw2ndDtm, oResult.GetFlowRatio());
    return true;
}

// Cuts the normal line with one DTM triangle and returns the piece inside it as a section edge.
// spEdge is null whenever the result is false.
bool SetoutMethodI::ComputeDtmProfileEdge(int nDtmIndex, GMP::RefCountPtrC<CrossSectionEdgeC>& spEdge) const
{
    spEdge.Release();
    const SetoutModelC* poSetoutModel = GetSetoutModel();
    const ObjectWizardModelC* poObjectWizardModel = GetObjectWizardModel();
    if (poSetoutModel == nullptr || poObjectWizardModel == nullptr || nDtmIndex < 0 ||
        static_cast<size_t>(nDtmIndex) >= poObjectWizardModel->GetDTMCount())
    {
        return false;
    }
    const GMP::LineC oNormalLine = poSetoutModel->GetLine(MVI_ActLinNorCtl);
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    poObjectWizardModel->GetDTM(spDtm, static_cast<size_t>(nDtmIndex));
    KRT::DtmC::TriangleT aoTriangle;
    // No triangle is searched for here: the DTM hands over its last one, and without it there is
    // no edge.
    if (oNormalLine.IsEmpty() || !spDtm || !spDtm->GetLastTriangle(aoTriangle))
    {
        return false;
    }
    std::vector<std::pair<double, double>> vecCrossings;
    for (size_t i = 0; i < 3; ++i)
    {
        double dOffset = 0.0;
        double dHeight = 0.0;
        // The index wraps round, so the third side runs from vertex 2 back to vertex 0.
        if (!CrossSide(oNormalLine, aoTriangle[i], aoTriangle[(i + 1) % 3], dOffset, dHeight))
        {
            continue;
        }
        // Through a vertex both of its sides meet the line there: one crossing.
        const auto IsSame = [dOffset](const std::pair<double, double>& oCrossing) {
            return std::abs(oCrossing.first - dOffset) < 1e-9;
        };
        if (std::any_of(vecCrossings.begin(), vecCrossings.end(), IsSame))
        {
            continue;
        }
        if (vecCrossings.size() == 2)
        {
            UTL_ASSERT_TEXT("oToPt.IsEmpty()");
            continue;
        }
        vecCrossings.emplace_back(dOffset, dHeight);
    }
    // Fewer than two distinct crossings means the line misses the triangle or only touches a
    // corner, which leaves no piece to draw.
    if (vecCrossings.size() < 2)
    {
        return false;
    }
    // The ends stand in the order in which the sides were tested, not sorted by offset.
    spEdge = new CrossSectionEdgeC(vecCrossings[0].first, vecCrossings[0].second, vecCrossings[1].first,
                                   vecCrossings[1].second, EDGE_KIND_DTM, EDGE_FLAGS_DTM, GMP::GetUndefinedDouble());
    return true;
}

void SetoutMethodI::AddDtmProfileEdge(CrossSectionC& oCrossSection, int nDtmIndex)
{
    GMP::RefCountPtrC<CrossSectionEdgeC> spEdge;
    // Without an edge the section simply stays as it is; this is no error.
    if (ComputeDtmProfileEdge(nDtmIndex, spEdge))
    {
        oCrossSection.AddAdditionalEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(spEdge.Get()));
    }
}

void SetoutMethodI::UpdatePlotData()
{
    SetoutModelC* poSetoutModel = GetSetoutModel();
    const GMP::RefCountPtrC<CrossSectionC> spCrossSection =
        poSetoutModel == nullptr ? GMP::RefCountPtrC<CrossSectionC>() : poSetoutModel->GetSelectedCrossSection();
    // Covers both a missing model and a missing section, as the pointer is null in either case.
    if (!spCrossSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poSetoutModel->AddStringlineCrossSectionNode();
    if (poSetoutModel->GetUse2ndDtm())
    {
        // The second DTM is taken from its index item in the model, while the one below comes from
        // the DTM selected in the object wizard.
        AddDtmProfileEdge(*spCrossSection, static_cast<int>(poSetoutModel->GetLong(MVI_Idx2ndDtm)));
    }
    const long lMethodId = GetActiveMethodId();
    // A manual hinge defined relative to the DTM needs the DTM in the plot even if the heights do
    // not come from it.
    const bool bManualHingeOnDtm = IsOneOf(lMethodId, {4, 8, 504, 509}) && poSetoutModel->GetBool(MVI_ApplyDefHng) &&
                                   poSetoutModel->GetLong(MVI_SlpHngTyp) == SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_DTM;
    const ObjectWizardModelC* poObjectWizardModel = GetObjectWizardModel();
    if (lMethodId != METHOD_CHECK_DTM && (poSetoutModel->GetUseDtm() || bManualHingeOnDtm) && poObjectWizardModel != nullptr)
    {
        AddDtmProfileEdge(*spCrossSection, poObjectWizardModel->GetSelectedDTMIndex());
    }
}
} // namespace CV
