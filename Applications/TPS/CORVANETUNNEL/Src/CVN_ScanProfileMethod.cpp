/*
 * Places a scan's profile at the instrument and turns single measurements into the limits of the
 * scan area. The station is projected onto the selected layer's centreline, and the chainage,
 * offset, height and bearing found there go into numbered items of the scan model, through which
 * the methods share their results. A later measurement is compared with the scan chainage in item
 * 303, so that item has to be filled before a limit is requested. The plot update adds the
 * measured section's nodes to the selected design section.
 */
#include "CVN_ScanProfileMethod.h"

#include "CVN_MsgDef.h"
#include "CVN_ScanModel.h"
#include "CVN_TunnelExtraMenuConfig.h"
#include "CVN_TunnelInfoLineConfig.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"
#include "CV_TpsInformation.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <numbers>

namespace CVN
{
namespace
{
constexpr int MVI_ScanChainage = 303;
constexpr int MVI_ScanCurrentChainage = 304;
constexpr int MVI_ScanProfileAzimuth = 315;
constexpr int MVI_ScanCentreOffset = 316;
constexpr int MVI_ScanCentreHeight = 317;
constexpr int MVI_ScanBackChainage = 305;
constexpr int MVI_ScanFwdChainage = 306;
constexpr int MVI_ScanBackDistance = 308;
constexpr int MVI_ScanFwdDistance = 311;
constexpr long MSG_ScanChainageNotOnLine = 7002;
constexpr long MSG_StationNotRelated = 7014;

// The selected layer's centreline; null when the task, the layer or the centreline is missing.
CV::RoadStringlineC* SelectedCentreline(CV::RoadDesignS& oDesign)
{
    return CV::GetRoadDesign(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel(), oDesign) ? oDesign.poCentreline
                                                                                                       : nullptr;
}

void ShowMessage(long lNumber)
{
    MsgDefC(lNumber, ODM::DbApplicationC::AT_Corvane, StringC(), StringC()).Show();
}

// The area limits and their distances (305, 306, 308, 311) are not among these items and keep
// their values.
void ResetStationItems(ScanModelC& oModel)
{
    for (const int nId : {MVI_ScanChainage, static_cast<int>(CV::MVI_DefSta), MVI_ScanCurrentChainage,
                          MVI_ScanCentreOffset, MVI_ScanCentreHeight, MVI_ScanProfileAzimuth})
    {
        oModel.ResetItem(nId);
    }
}

} // namespace

ScanProfileMethodC::ScanProfileMethodC()
{
    SetInfoPageConfig(new ScanProfileInfoLineConfigC());
    SetExtrasMenuConfig(new ScanExtraMenuConfigC());
    SetModel(new ScanModelC());
}

bool ScanProfileMethodC::ComputeStationInProfile()
{
    auto* poModel = dynamic_cast<ScanModelC*>(GetSetoutModel());
    CV::RoadDesignS oDesign;
    CV::RoadStringlineC* poCentreline = SelectedCentreline(oDesign);
    if (poModel == nullptr || poCentreline == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const CV::TpsInformationC& oTps = *CV::TpsInformationC::Instance();
    GMP::Point3DC oStation;
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    KRT::ChainageC oChainage;
    if (oTps.GetStationPoint(oStation) && poCentreline->ProjectPointToCurve(oStation, oInfos, oResults) > 0)
    {
        // A station can project onto the centreline more than once. Item 0 is read after the
        // selection, so the chosen result is expected at the head of the list.
        SelectProjectionResult(oInfos, oResults, nullptr);
        oResults.GetItem(0, spResult);
    }
    // The null test has to stand first, as the other conditions read the result. A projection
    // beyond the line's ends, without a chainage or without a direction counts as no relation,
    // because the items below need all of these.
    if (!spResult || spResult->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None ||
        !poCentreline->GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oChainage) ||
        !spResult->GetDirection(KRT::ALN_Horizontal).IsValid())
    {
        ResetStationItems(*poModel);
        ShowMessage(MSG_StationNotRelated);
        return false;
    }
    // The area behind and ahead of the station needs the centreline's height at it as well.
    poModel->SetScanAreaEnabled(spResult->GetHeight().IsValid() && !GMP::IsUndefined(oStation.GetZ()));
    // The shifts at this chainage come first: the offset and the height below both have a shift
    // taken off.
    ComputeShifts(oChainage);
    poModel->SetDouble(MVI_ScanCentreOffset,
                       spResult->GetOffset(KRT::ALN_Horizontal) - poModel->GetDouble(CV::MVI_DesHosShf));
    const KRT::ValueC oHeight = spResult->GetHeight();
    // The height is that of the instrument's axis above the shifted centreline: station 100.0,
    // instrument height 1.5, centreline 99.0 and shift 0.2 give 2.3. If the station or the
    // centreline has no height, an empty value is stored instead of a misleading number.
    poModel->SetDouble(MVI_ScanCentreHeight,
                       oHeight.IsValid() && !GMP::IsUndefined(oStation.GetZ())
                           ? KRT::ValueC(oStation.GetZ() + oTps.GetInstrumentHeight() - oHeight.GetDbl()) -
                                 poModel->GetDouble(CV::MVI_DesVosShf)
                           : KRT::ValueC());
    for (const int nId : {MVI_ScanChainage, static_cast<int>(CV::MVI_DefSta), MVI_ScanCurrentChainage})
    {
        poModel->SetChainage(nId, oChainage);
    }
    // The profile plane is square to the centreline; its bearing is kept clockwise from north.
    const double dNormal = spResult->GetDirection(KRT::ALN_Horizontal).GetDbl() - std::numbers::pi / 2.0;
    poModel->SetDouble(MVI_ScanProfileAzimuth, KRT::ValueC(MAT::ConvertAzimuthDirection(dNormal)));
    return true;
}

void ScanProfileMethodC::ComputeActualValues()
{
    // The base class computes first, since the limit is then read from the actual station item.
    TunnelSetoutMethodI::ComputeActualValues();
    auto* poModel = dynamic_cast<ScanModelC*>(GetSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poScanModel");
        return;
    }
    const unsigned long ulState = poModel->GetScanState();
    if ((ulState & (ScanModelC::SCAN_WaitBackPoint | ScanModelC::SCAN_WaitFwdPoint)) == 0)
    {
        return;
    }
    // The back request is tested first here and in CalculateBackOrForwardDistance. With both
    // pending, the limit computed and the request answered are therefore the same one.
    if (!CalculateBackOrForwardDistance())
    {
        UTL_ASSERT_TEXT("CalculateBackOrForwardDistance()");
    }
    // One measurement answers one request, the back limit's first.
    poModel->SetState(0, (ulState & ScanModelC::SCAN_WaitBackPoint) != 0 ? ScanModelC::SCAN_WaitBackPoint
                                                                          : ScanModelC::SCAN_WaitFwdPoint);
}

void ScanProfileMethodC::UpdatePlotData()
{
    TunnelSetoutMethodI::UpdatePlotData();
    const auto* poModel = dynamic_cast<ScanModelC*>(GetSetoutModel());
    // Both pointers stay empty without a scan model, so the one test below covers a missing model,
    // design section or measured section.
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection =
        poModel != nullptr ? poModel->GetSelectedCrossSection() : GMP::RefCountPtrC<CV::CrossSectionC>();
    const GMP::RefCountPtrC<KRT::SectionC> spMeasured =
        poModel != nullptr ? poModel->GetSectionMeasured() : GMP::RefCountPtrC<KRT::SectionC>();
    if (!spSection || !spMeasured)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    for (size_t n = 0; n < spMeasured->GetNodeCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        if (spMeasured->GetNode(n, spNode))
        {
            spSection->AddAdditionalNode(spNode);
        }
    }
}

// Both chainages are turned into distances along the centreline before they are subtracted,
// because chainage values may jump along a line while its length does not. With the scan chainage
// at length 100 and the measurement at 92 the result is -8; a point ahead gives a positive
// distance.
bool ScanProfileMethodC::CalculateBackOrForwardDistance()
{
    auto* poModel = dynamic_cast<ScanModelC*>(GetSetoutModel());
    CV::RoadDesignS oDesign;
    const CV::RoadStringlineC* poCentreline = SelectedCentreline(oDesign);
    if (poModel == nullptr || poCentreline == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bBack = (poModel->GetScanState() & ScanModelC::SCAN_WaitBackPoint) != 0;
    KRT::ValueC oScanLength;
    if (!poCentreline->GetDistance(poModel->GetChainage(MVI_ScanChainage), oScanLength))
    {
        ShowMessage(MSG_ScanChainageNotOnLine);
        return false;
    }
    const KRT::ChainageC oActual = poModel->GetChainage(CV::MVI_ActSta);
    KRT::ValueC oActualLength;
    // No message here, unlike for the scan chainage; the caller reports the failure by its
    // assertion.
    if (!poCentreline->GetDistance(oActual, oActualLength))
    {
        return false;
    }
    // Distance and chainage are written together once both conversions have succeeded, so a
    // failure leaves the former limit as a matching pair.
    poModel->SetDouble(bBack ? MVI_ScanBackDistance : MVI_ScanFwdDistance, oActualLength - oScanLength);
    poModel->SetChainage(bBack ? MVI_ScanBackChainage : MVI_ScanFwdChainage, oActual);
    return true;
}
} // namespace CVN
