/*
 * Works out where both rails and the point to stake lie in a cross section, and which rail serves
 * as reference. Compute reads the raw nodes of the section and then follows one of two ways: rails
 * taken from the design lines, or rails built from the centreline, the cants and the gauge.
 * GetReferenceRail answers from the task's setting, if need be by comparing rail heights. On level
 * track it looks at the neighbouring plan elements, for which it runs Compute again on sections of
 * their own.
 */
#include "CVL_RailPositions.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailLayer.h"
#include "CVL_RailValueItems.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace CVL
{
namespace
{
constexpr int RAIL_Left = 0;
constexpr int RAIL_Centreline = 1;
constexpr int RAIL_Right = 2;
constexpr double LEVEL_TOLERANCE = 0.0001;
constexpr double NORMAL_LENGTH = 10.0;

const RailConfigModelC* RailConfigModel()
{
    return dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
}

// A failed read is reported and yields 0 unless the call wrote something else. For both settings
// read this way, 0 is a valid mode, so the computation goes on with it.
short ReadShort(const RailConfigModelC& oConfig, long lItem, const char* pszCall)
{
    short nValue = 0;
    if (!oConfig.GetItemVal(lItem, nValue))
    {
        UTL_ASSERT_TEXT(pszCall);
    }
    return nValue;
}

double ReadDouble(const RailConfigModelC& oConfig, long lItem, const char* pszCall)
{
    double dValue = 0.0;
    if (!oConfig.GetItemVal(lItem, dValue))
    {
        UTL_ASSERT_TEXT(pszCall);
    }
    return dValue;
}

bool IsCanted(const KRT::ValueC& oLeftHeight, const KRT::ValueC& oRightHeight)
{
    // Differences up to 0.0001 count as level: 100.15 against 100.00 is canted, 100.00005 against
    // 100.00 is not. An undefined height also means not canted, so false does not prove that the
    // rails are level.
    return oLeftHeight.IsValid() && oRightHeight.IsValid() && std::abs(oLeftHeight.GetDbl() - oRightHeight.GetDbl()) > LEVEL_TOLERANCE;
}

// The rails' design heights in the middle of a plan element of the track centreline, from
// the layer's section across it there; false where the line computes nothing.
bool RailHeightsAtElement(RailLayerC& oLayer, const KRT::StringlineC& oTrack, size_t nElement, CV::SetoutModelC& oModel,
                          RailPositionsS& oPositions)
{
    const size_t nCount = oTrack.GetHorizontalCount();
    // This test also catches the wrapped index that NeighbourRailHeights passes when there is no
    // element before the first.
    if (nElement >= nCount)
    {
        return false;
    }
    const double dStart = oTrack.GetHorizontalStart(nElement);
    // The last element has no successor, so the line's length closes it. An element from 120 to
    // 200 is sampled at 160.
    const double dEnd = nElement + 1 < nCount ? oTrack.GetHorizontalStart(nElement + 1) : oTrack.GetLength();
    const double dMiddle = dStart + (dEnd - dStart) * 0.5;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
    KRT::ChainageC oChainage;
    // A state other than EXT_None is refused, so that the section is not taken at an extended
    // position of the line.
    if (!oTrack.ComputeAtDistance(dMiddle, 0.0, 0.0, spAt) || !spAt || spAt->GetState() != KRT::EXT_None ||
        !oTrack.GetChainage(KRT::ValueC(dMiddle), oChainage))
    {
        return false;
    }
    const KRT::ValueC oDirection = spAt->GetDirection(KRT::ALN_Horizontal);
    const GMP::Point3DC& oBase = spAt->GetPoint();
    GMP::LineC oNormal;
    if (!oDirection.IsValid() || oBase.GetX() == GMP::UNDEFINED_DOUBLE || oBase.GetY() == GMP::UNDEFINED_DOUBLE)
    {
        return false;
    }
    // The direction of the track less a quarter turn gives the line across it, along which the
    // section is cut.
    if (oNormal.Create(oBase, oDirection.GetDbl() - 0.5 * std::numbers::pi, NORMAL_LENGTH) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLineNormal.Create(oBasePt, oActTngCtl.GetDbl() - (0.5 * CVT::CVT_PI), 10.0)");
        return false;
    }
    CV::CrossSectionC oSection;
    oLayer.ComputeCrossSection(oNormal, oChainage, oSection);
    // Reports success even if the section held no rails; the heights are then undefined, which the
    // caller has to test. The model is not written on this path, as GetReferenceRail asks for
    // neighbours just in the case where Compute returns before touching it.
    oPositions.Compute(&oSection, oModel);
    return true;
}

// Level rails here: the rails of the plan element beside the one of the chainage, the next
// one first, tell which rail is the lower one of this stretch of track; where neither
// neighbour is canted, the rails of the first one that can be computed (level, so the
// right one counts as the lower).
bool NeighbourRailHeights(RailLayerC& oLayer, const KRT::ChainageC& oChainage, KRT::ValueC& oLeftHeight,
                          KRT::ValueC& oRightHeight)
{
    CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    oLayer.GetCentrelineStringline(spTrack);
    if (poModel == nullptr || !spTrack)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ValueC oDistance;
    size_t nElement = 0;
    double dStart = 0.0;
    if (!oChainage.IsValid() || !spTrack->GetDistance(oChainage, oDistance) || !oDistance.IsValid() ||
        spTrack->GetElementAtDistance(oDistance.GetDbl(), nElement, dStart) == nullptr)
    {
        return false;
    }
    // Before the first element the index wraps past every element.
    std::optional<RailPositionsS> oDecisive;
    // The next element is tried first and wins if it is canted. With the next one level and the
    // previous one canted, the previous one decides.
    for (const size_t nNeighbour : {nElement + 1, nElement - 1})
    {
        RailPositionsS oThere;
        if (!RailHeightsAtElement(oLayer, *spTrack, nNeighbour, *poModel, oThere) || !oThere.oLeftHeight.IsValid() ||
            !oThere.oRightHeight.IsValid())
        {
            continue;
        }
        if (IsCanted(oThere.oLeftHeight, oThere.oRightHeight))
        {
            oDecisive = oThere;
            break;
        }
        // Remembers the first level neighbour as a fallback; a canted one found later still
        // replaces it.
        if (!oDecisive)
        {
            oDecisive = oThere;
        }
    }
    if (!oDecisive)
    {
        return false;
    }
    // The caller's heights are overwritten only here, so they keep their values when the method
    // returns false.
    oLeftHeight = oDecisive->oLeftHeight;
    oRightHeight = oDecisive->oRightHeight;
    return true;
}

// The section's only node of the line: its offset and height where the line reaches.
void ReadNode(const CV::CrossSectionC& oSection, const RailLayerC& oLayer, std::uint32_t ulLineId, KRT::ValueC& oOffset,
              KRT::ValueC& oHeight)
{
    // Counts the matches instead of stopping at the first, because a line that meets the section
    // twice gives no clear position. With no node or with several, offset and height stay as they
    // were.
    GMP::RefCountPtrC<KRT::SectionNodeC> spFound;
    size_t nFound = 0;
    for (size_t n = 0; n < oSection.GetNodeCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        if (oSection.GetNode(n, spNode) && spNode && spNode->GetStringlineId() == ulLineId)
        {
            spFound = spNode;
            ++nFound;
        }
    }
    if (nFound != 1)
    {
        return;
    }
    const auto* poLine = dynamic_cast<const CV::RoadStringlineC*>(oLayer.GetStringlineById(ulLineId).Get());
    const int nHz = spFound->GetExtStatus(KRT::ALN_Horizontal);
    const int nVt = spFound->GetExtStatus(KRT::ALN_Vertical);
    // Offset and height are judged separately, so one can be taken without the other. An extended
    // position counts only if its state is the one the line itself reports as its range state;
    // without a road stringline only EXT_None passes.
    if (nHz == KRT::EXT_None || (poLine != nullptr && nHz == poLine->GetHzRangeState()))
    {
        oOffset = spFound->GetOffset();
    }
    if (nVt == KRT::EXT_None || (poLine != nullptr && nVt == poLine->GetVtRangeState()))
    {
        oHeight = spFound->GetHeight();
    }
}

KRT::ValueC Lower(const KRT::ValueC& oA, const KRT::ValueC& oB)
{
    // Gives the second value whenever the first is not clearly smaller, thus also for equal values
    // or if either is undefined. 0.00 and 0.10 give 0.00; an undefined second value gives an
    // undefined result.
    return oA.IsValid() && oB.IsValid() && oA.GetDbl() < oB.GetDbl() ? oA : oB;
}
} // namespace

// Fills the raw values first, then the shifted rails and the point to stake. Nothing is reset at
// the start, so values not reached in a run keep what the struct held; call it on a fresh one. The
// rails carry the design shift alone, the stake point the defined offsets as well.
void RailPositionsS::Compute(const CV::CrossSectionC* poSection, CV::SetoutModelC& oModel)
{
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
    const RailConfigModelC* poConfig = RailConfigModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (poTask == nullptr || poConfig == nullptr || poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a section the raw values stay as the struct has them.
    if (poSection != nullptr)
    {
        ReadNode(*poSection, *poLayer, poLayer->GetLeftRailId(), oRawLeftOffset, oRawLeftHeight);
        ReadNode(*poSection, *poLayer, poLayer->GetCentrelineId(), oRawCentreOffset, oRawCentreHeight);
        ReadNode(*poSection, *poLayer, poLayer->GetRightRailId(), oRawRightOffset, oRawRightHeight);
    }
    const short nChm = ReadShort(*poConfig, RailConfigModelC::MI_nCentreLineHeightMethod,
                                 "pConfModel->GetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod,nValue)");
    const short nSem = ReadShort(*poConfig, RailConfigModelC::MI_nSuperElevationMode,
                                 "pConfModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode,nValue)");
    const KRT::ValueC oHzShift = oModel.GetDouble(CV::MVI_DesHosShf);
    const KRT::ValueC oVtShift = oModel.GetDouble(CV::MVI_DesVosShf);
    const KRT::ValueC oHzDefined = oModel.GetDouble(CV::MVI_DefHosPntStk);
    const KRT::ValueC oVtDefined = oModel.GetDouble(CV::MVI_DefVosPntStk);
    const int nRail = poTask->GetSelectedRail();
    // The design's own rails are used only if the layer has them sorted and the mode is 0. This
    // branch returns before the model is written.
    if (poLayer->HasFlags(RailLayerC::ST_RailsSorted) && nSem == 0)
    {
        oLeftOffset = oRawLeftOffset + oHzShift;
        oLeftHeight = oRawLeftHeight + oVtShift;
        oRightOffset = oRawRightOffset + oHzShift;
        oRightHeight = oRawRightHeight + oVtShift;
        KRT::ValueC oBaseOffset;
        KRT::ValueC oBaseHeight;
        switch (nRail)
        {
        case RAIL_Left: oBaseOffset = oRawLeftOffset; oBaseHeight = oRawLeftHeight; break;
        case RAIL_Centreline: oBaseOffset = oRawCentreOffset; oBaseHeight = oRawCentreHeight; break;
        case RAIL_Right: oBaseOffset = oRawRightOffset; oBaseHeight = oRawRightHeight; break;
        default: UTL_ASSERT_TEXT("false"); break;
        }
        oStakeOffset = oBaseOffset + oHzShift + oHzDefined;
        // The centreline's height follows the method: 0 takes the line's own, 1 the mean of the
        // rails, 2 the lower rail. Rails at 100.10 and 100.00 give 100.05 for method 1 and 100.00
        // for method 2, before shift and defined offset are added.
        if (nRail == RAIL_Centreline && nChm == 1)
        {
            oBaseHeight = (oRawLeftHeight + oRawRightHeight) * KRT::ValueC(0.5);
        }
        else if (nRail == RAIL_Centreline && nChm == 2)
        {
            oBaseHeight = Lower(oRawLeftHeight, oRawRightHeight);
        }
        oStakeHeight = oBaseHeight + oVtShift + oVtDefined;
        return;
    }
    const KRT::ValueC oLeftCant = oModel.GetDouble(MVI_DefSuperElvLeft);
    const KRT::ValueC oRightCant = oModel.GetDouble(MVI_DefSuperElvRight);
    // With defined cants and a height method other than 0, the defined height of the lower rail
    // replaces the centreline's as the base to which the cants are added.
    if (nSem == 1 && nChm != 0)
    {
        oRawCentreHeight = oModel.GetDouble(MVI_DefHgtLowerRail);
    }
    const KRT::ValueC oGauge = ReadDouble(*poConfig, RailConfigModelC::MI_dNominalGauge,
                                          "pConfModel->GetItemVal(RailConfigModelC::MI_dNominalGauge,dNominalGauge)");
    if (!oRawCentreHeight.IsValid())
    {
        // Without a base height just the offsets can be given. The item is reset so that the plot
        // and other readers don't find the height of an earlier position.
        oModel.ResetItem(CV::MVI_ActHgtCtl);
        // Unreduced half gauge to either side: with a gauge of 1.435 and the centreline at 0 the
        // rails lie at -0.7175 and 0.7175.
        oLeftOffset = oRawCentreOffset - oGauge * KRT::ValueC(0.5) + oHzShift;
        oRightOffset = oRawCentreOffset + oGauge * KRT::ValueC(0.5) + oHzShift;
        switch (nRail)
        {
        case RAIL_Left: oStakeOffset = oLeftOffset + oHzDefined; break;
        case RAIL_Centreline: oStakeOffset = oRawCentreOffset + oHzShift + oHzDefined; break;
        case RAIL_Right: oStakeOffset = oRightOffset + oHzDefined; break;
        default: UTL_ASSERT_TEXT("false"); break;
        }
        return;
    }
    // Only the centreline gets a share of the cants here. For a chosen rail the base height stays,
    // and that rail's own cant is added in the switch below; adding it here too would count it
    // twice.
    KRT::ValueC oCentre = oRawCentreHeight;
    if (nRail == RAIL_Centreline && nChm == 1)
    {
        // Cants of 0.15 and 0.00 raise the centreline by 0.075 with this method and by 0.00 with
        // the next one.
        oCentre = oCentre + (oLeftCant + oRightCant) * KRT::ValueC(0.5);
    }
    else if (nRail == RAIL_Centreline && nChm == 2)
    {
        oCentre = oCentre + Lower(oLeftCant, oRightCant);
    }
    // Stored without shift and defined offset. RailPlotDataC draws its centreline node at this
    // height.
    oModel.SetDouble(CV::MVI_ActHgtCtl, oCentre);
    oStakeHeight = oCentre + oVtShift + oVtDefined;
    oLeftHeight = oRawCentreHeight + oVtShift + oLeftCant;
    oRightHeight = oRawCentreHeight + oVtShift + oRightCant;
    const KRT::ValueC oBase = ReadDouble(*poConfig, RailConfigModelC::MI_dSuperElevationBase,
                                         "pConfModel->GetItemVal(RailConfigModelC::MI_dSuperElevationBase,dSuperElevBase)");
    const KRT::ValueC oCant = oLeftCant - oRightCant;
    const KRT::ValueC oSquare = oBase * oBase - oCant * oCant;
    // The cant tilts the track, so the rails move together in plan: the base is the slanted side,
    // the cant the upright one, and the level side is scaled from base to gauge. Base 1.5, cant
    // 0.15 and gauge 1.435 give about 0.7139 to each side instead of 0.7175. std::abs keeps the
    // root real if the cant exceeds the base.
    const KRT::ValueC oHalf = oSquare.IsValid() ? KRT::ValueC(std::sqrt(std::abs(oSquare.GetDbl()))) * KRT::ValueC(0.5) * oGauge / oBase
                                                : KRT::ValueC();
    oLeftOffset = -oHalf + oHzShift;
    oRightOffset = oHalf + oHzShift;
    switch (nRail)
    {
    case RAIL_Left:
        oStakeOffset = oLeftOffset + oHzDefined;
        // Together with the base height, the shift and the defined offset this equals oLeftHeight
        // plus the defined offset.
        oStakeHeight = oStakeHeight + oLeftCant;
        break;
    case RAIL_Centreline: oStakeOffset = oRawCentreOffset + oHzShift + oHzDefined; break;
    case RAIL_Right:
        oStakeOffset = oRightOffset + oHzDefined;
        oStakeHeight = oStakeHeight + oRightCant;
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// False means that no reference was found and nReference is unchanged. The heights passed in
// matter only for the two settings that depend on the lower rail.
bool RailPositionsS::GetReferenceRail(const KRT::ChainageC& oChainage, const KRT::ValueC& oLeftHeight,
                                      const KRT::ValueC& oRightHeight, int& nReference)
{
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const int nDirector = poTask->GetRailDirector();
    switch (nDirector)
    {
    case 0: nReference = RAIL_Left; return true;
    case 1: nReference = RAIL_Right; return true;
    case 4: nReference = RAIL_Centreline; return true;
    // Setting 2 asks for the lower rail and 3 for the other one, so both need the heights compared
    // below.
    case 2:
    case 3: break;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
    const RailConfigModelC* poConfig = RailConfigModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poTask->GetSelectedLayer(spLayer);
    auto* poLayer = dynamic_cast<RailLayerC*>(spLayer.Get());
    if (poConfig == nullptr || poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const short nSem = ReadShort(*poConfig, RailConfigModelC::MI_nSuperElevationMode,
                                 "pConfModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode,nValue)");
    KRT::ValueC oLeft = oLeftHeight;
    KRT::ValueC oRight = oRightHeight;
    // Neighbours are asked only if the rails come from the design and the given heights show no
    // cant or are undefined. In the other modes the heights are compared as they are.
    if (poLayer->HasFlags(RailLayerC::ST_RailsSorted) && nSem == 0 && !IsCanted(oLeft, oRight) &&
        !NeighbourRailHeights(*poLayer, oChainage, oLeft, oRight))
    {
        return false;
    }
    // A strict comparison: equal or undefined heights make the right rail the lower one.
    const bool bLeftLower = oLeft.IsValid() && oRight.IsValid() && oLeft.GetDbl() < oRight.GetDbl();
    const int nLower = bLeftLower ? RAIL_Left : RAIL_Right;
    // The sum of both rail numbers less the lower one gives the higher one. Left 100.00 and right
    // 100.15 make 0 the lower, so setting 2 returns 0 and setting 3 returns 0 + 2 - 0 = 2.
    nReference = nDirector == 2 ? nLower : RAIL_Left + RAIL_Right - nLower;
    return true;
}
} // namespace CVL
