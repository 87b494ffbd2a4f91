/*
 * Scans one profile through the scanning service, in as many passes as needed, and buffers the
 * points that lie on it. Activation turns the targets into directions, submits them under a fresh
 * name and starts the scan command; the completion event fetches the result by that name and reads
 * its file. Rejected points of a design profile become the targets of another pass, otherwise the
 * controller closes. The run structure carries name, pass and repeat list from one event to the
 * next, while the scan model's point items serve as input and output of the computations.
 */
#include "CVN_ScannigKSController.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"
#include "CVN_ActiveModels.h"
#include "CVN_ScanModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelMeasController.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbStorageC.h"
#include "SDI/ScanC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CVN
{
namespace
{
constexpr int MVI_ScanCurrentChainage = 304;
constexpr int MVI_ActTiltedChainage = 331;
constexpr long SCAN_Property = 1;
constexpr unsigned long TOK_NoScan = 931;

CV::ConfigContainerC* Container()
{
    return CV::ConfigContainerC::Instance();
}

void ShowNoScan()
{
    GUI::AppC::ShowMessage(StringC(ODM::DbApplicationC::AT_Corvane, TOK_NoScan));
}
} // namespace

ScannigKSControllerC::ScannigKSControllerC(bool bDesignProfile)
    : m_oAppObserver(this, &ScannigKSControllerC::OnApplicationEvent), m_pScanRun(std::make_unique<InstrumentScanRunC>())
{
    m_pScanRun->m_bDesignProfile = bDesignProfile;
    m_pScanRun->m_pRepeatList = std::make_unique<MeasPointsIteratorC>(GetScanModel());
    // Completion is reported as an application event, so the observer is attached before any scan
    // can start.
    GUI::AppManagerC::Instance().GetApplicationSubject().Attach(&m_oAppObserver);
}

ScannigKSControllerC::~ScannigKSControllerC()
{
    // Detached before the members go, so that a late event cannot reach a destroyed controller.
    m_oAppObserver.DetachAll();
}

ScanModelC* ScannigKSControllerC::GetScanModel()
{
    return dynamic_cast<ScanModelC*>(Container()->GetActiveSetoutModel());
}

void ScannigKSControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    const GUI::BusyScopeC oWait(1);
    // Without a scan under way the surveyor would wait for a profile that never comes:
    // the scan is asked whether to stop.
    if (!StartScanning())
    {
        EndWithoutScan();
    }
}

void ScannigKSControllerC::EndWithoutScan()
{
    ShowNoScan();
    Close(GUI::EC_KEY_ESC);
}

// The definition has to be with the service before the command runs. False at any stage means that
// no scan is under way, and both callers then end the run.
bool ScannigKSControllerC::StartScanning()
{
    if (!SubmitScanDefinition())
    {
        return false;
    }
    ABL::CommandFactoryContainerC* poCommands = ABL::CommandFactoryContainerC::Instance();
    ABL::CommandFactoryI* poScan = poCommands->GetFactory(SBL::ScanningHelperI::CMD_Scan);
    return poScan != nullptr && poScan->IsAvailable() && poCommands->ExecuteCommand(SBL::ScanningHelperI::CMD_Scan);
}

bool ScannigKSControllerC::SubmitScanDefinition()
{
    SDI::ScanTargetListC oTargets;
    if (!CreateScanTargets(oTargets))
    {
        return false;
    }
    const boost::shared_ptr<SDI::ScanC> spScan(new SDI::ScanC());
    spScan->SetProperty(SCAN_Property);
    // The name is kept because OnApplicationEvent asks for the result by it; each pass replaces it
    // with its own.
    m_pScanRun->m_strScanName = CreateScanName();
    spScan->SetName(m_pScanRun->m_strScanName);
    spScan->SetTargetList(oTargets);
    SBL::ScanningHelperI* poService = SBL::ScanningHelperI::Get();
    return poService != nullptr && poService->SubmitScan(spScan) != 0;
}

bool ScannigKSControllerC::CreateScanTargets(SDI::ScanTargetListC& oTargets)
{
    ScanModelC* poModel = GetScanModel();
    MeasPointsIteratorC* poList = GetTargetList();
    if (Container()->GetActiveSetoutMethod() == nullptr || poModel == nullptr || poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (poList->IsEmpty())
    {
        return false;
    }
    poList->SetToStart(false);
    // Directions are appended in list order, so this sort decides the order in which the service
    // receives them.
    if (!poList->IsSorted())
    {
        poList->SortByAngle();
    }
    // Testing at the end of the loop is possible because an empty list has already been turned
    // away.
    do
    {
        const ScanProfilePointC oPoint = poList->GetCurrent();
        // ComputeDefinedPointAngles takes no target as argument, so the target is handed over
        // through the model's defined point items.
        poModel->SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(oPoint.dX));
        poModel->SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(oPoint.dY));
        // Targets are aimed at on the scan's current chainage, so a defined station that differs
        // from it is set back first.
        const KRT::ChainageC oCurrent = poModel->GetChainage(MVI_ScanCurrentChainage);
        if (!(poModel->GetChainage(CV::MVI_DefSta) == oCurrent))
        {
            poModel->SetChainage(CV::MVI_DefSta, oCurrent);
        }
        double dHz = 0.0;
        double dV = 0.0;
        // A target without a computable direction is left out. The scan goes ahead with the others
        // and fails only when none is left.
        if (TunnelMeasControllerC::ComputeDefinedPointAngles(dHz, dV))
        {
            oTargets.Append({dHz, dV, -1.0});
        }
    } while (poList->Next());
    return oTargets.HasTargets() != 0;
}

std::wstring ScannigKSControllerC::CreateScanName() const
{
    if (GetScanModel() == nullptr)
    {
        UTL_ASSERT_TEXT("pScanModel");
        return {};
    }
    // The time is in days, so the last digit stands for a millionth of a day, or 0.0864 seconds:
    // 45000.5 gives CVN_45000500000. Passes submitted further apart than that get different names.
    return StringC::Format(L"CVN_%0.0lf", ODM::DbStorageC::Now() * 1000000.0).GetWStr();
}

MeasPointsIteratorC* ScannigKSControllerC::GetTargetList() const
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    // The pass number alone selects the list, so it has to be raised before the next pass is
    // submitted.
    return m_pScanRun->m_nPass == 1 ? poModel->GetMeasPointsIterator() : m_pScanRun->m_pRepeatList.get();
}

void ScannigKSControllerC::OnApplicationEvent(long lEventId, long)
{
    // The subject reports other application events too, and a run that is already closing must not
    // start another pass.
    if (lEventId != EVT_ScanDone || IsClosing())
    {
        return;
    }
    SBL::ScanningHelperI* poService = SBL::ScanningHelperI::Get();
    boost::shared_ptr<SBL::ScanResultC> spResult;
    // A scan whose result cannot be read (the scanner switched off during it takes the result
    // with it) or a run without its targets or configuration cannot go on: it ends as a scan
    // that cannot start does, with the reason on the screen, instead of staying open with no
    // scan running until the surveyor presses STOP or ESC.
    if (poService == nullptr || poService->GetScanResult(m_pScanRun->m_strScanName, spResult) == 0 || !spResult)
    {
        EndWithoutScan();
        return;
    }
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    if (GetTargetList() == nullptr || poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        EndWithoutScan();
        return;
    }
    const short nMaxIterations = ReadShortItem(*poConfig, CV::RoadConfigModelC::MI_nAutoPositIterationsMax,
                                             "pTunConfModel->GetItemVal(CV::RoadConfigModelC::MI_nAutoPositIterationsMax,nValue)");
    const bool bProcessed = ProcessScanResult(spResult);
    // Points that missed without a place to aim at again (a horizontal profile plane gives
    // none) leave nothing for another pass.
    if (!bProcessed || !m_pScanRun->m_bDesignProfile || !m_pScanRun->m_bPointsRejected ||
        m_pScanRun->m_pRepeatList->IsEmpty() || m_pScanRun->m_nPass >= nMaxIterations + 2)
    {
        Close(GUI::EC_KEY_CONT);
        return;
    }
    // Raised before StartScanning, which would otherwise aim at the full target list again.
    ++m_pScanRun->m_nPass;
    if (!StartScanning())
    {
        EndWithoutScan();
    }
}

bool ScannigKSControllerC::ProcessScanResult(boost::shared_ptr<SBL::ScanResultC> spResult)
{
    // The flag describes this pass alone; left over from the pass before, it would ask for a
    // repeat without cause.
    m_pScanRun->m_bPointsRejected = false;
    ScanModelC* poModel = GetScanModel();
    CV::SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    if (poMethod == nullptr || poModel == nullptr || poConfig == nullptr || !spResult)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    double dChainageLimit = 0.0;
    if (!poConfig->GetItemVal(CV::RoadConfigModelC::MI_dAutoPositChainLimit, dChainageLimit))
    {
        UTL_ASSERT_TEXT("pTunConfModel->GetItemVal(RoadConfigModelC::MI_dAutoPositChainLimit,dChainageLimit)");
    }
    const short nProfileType = ReadShortItem(*poConfig, TunnelConfigModelC::MI_nTunnelProfileType,
                                           "pTunConfModel->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType,nValue)");
    if (spResult->GetState() != SBL::ScanResultC::STATE_Written)
    {
        ShowNoScan();
        return false;
    }
    // The targets of the pass just finished have been submitted already, so the list can be
    // emptied and refilled with this pass's misses.
    m_pScanRun->m_pRepeatList->Clear();
    ScanData::ScanFileReaderC oReader;
    std::vector<ScanData::ScanFileReaderC::PointS> vPoints;
    const std::filesystem::path oPath = SBL::ScanningHelperI::GetScanFilePath(spResult->GetFileName());
    if (oPath.empty() || oReader.Open(oPath) != ScanData::ScanFileReaderC::OPEN_Done ||
        !oReader.ReadPoints(spResult->GetIdentification(), vPoints))
    {
        oReader.Close();
        ShowNoScan();
        return false;
    }
    oReader.Close();
    // The plot takes the scanned points at the end: each recomputation redraws the
    // profile, which the points of a pass before or a growing profile would make ever
    // slower.
    std::vector<std::pair<KRT::ValueC, KRT::ValueC>> vPlaces;
    vPlaces.reserve(vPoints.size());
    // The model works on an empty section during the loop. The former one, with the points of
    // earlier passes, is held here until the swap back, so the loop must not be left by a return.
    const GMP::RefCountPtrC<KRT::SectionC> spScanned = poModel->SwapSectionMeasured(new KRT::SectionC());
    for (const ScanData::ScanFileReaderC::PointS& oPoint : vPoints)
    {
        // The scanned point is made the actual point and everything is recomputed from it. The
        // profile test, the stored results and the plot node below all read the model's values for
        // this point.
        poModel->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(oPoint.dX, oPoint.dY, oPoint.dZ));
        poMethod->OnCommand(CV::CMD_RECOMPUTE, 0);
        const KRT::ChainageC oProfile = poModel->GetChainage(CV::MVI_DefSta);
        if (!IsPointOnProfile(*poModel, dChainageLimit, nProfileType))
        {
            m_pScanRun->m_bPointsRejected = true;
            // The repeat target is the place in the section where the stray point landed, with the
            // design shift taken off: a height of 3.20 with a shift of 0.20 is aimed at again as
            // 3.00. The profile type decides which height is taken, and types other than 0 and 1
            // leave it empty.
            const KRT::ValueC oHeight =
                nProfileType == 0   ? poModel->GetDouble(CV::MVI_ActVosPntCtl) - poModel->GetDouble(CV::MVI_DesVosShf)
                : nProfileType == 1 ? poModel->GetDouble(CV::MVI_ActSqrVosPntCtl) - poModel->GetDouble(CV::MVI_DesVosShf)
                                    : KRT::ValueC();
            m_pScanRun->m_pRepeatList->AddPoint(
                oProfile, poModel->GetDouble(CV::MVI_ActHosPntCtl) - poModel->GetDouble(CV::MVI_DesHosShf), oHeight);
            continue;
        }
        ScanMeasRecordS oRecord;
        MakeScanRecord(oPoint, oRecord);
        // The id comes from the profile's chainage, not from the point: 123.45678 gives
        // CVN_123.4568, shared by the points of that profile. Without a valid chainage the fixed
        // id is used.
        const StringC strPointId =
            oProfile.IsValid() ? StringC::Format(L"CVN_%0.4lf", oProfile.GetDbl()) : StringC(L"CVN_1");
        if (!StorePointToBuffer(strPointId, oRecord))
        {
            UTL_ASSERT_TEXT("StorePointToBuffer(strPointId, oPosition)");
        }
        poModel->AddMeasuredNode(&vPlaces);
    }
    // The former section has to be back before the collected places are added, or they would go
    // into the temporary one. The plot is then redrawn once for all points.
    poModel->SwapSectionMeasured(spScanned);
    poModel->AddMeasuredNodes(vPlaces);
    poMethod->UpdatePlotData();
    return true;
}

// Without a design every point counts as on the profile. Otherwise the measured chainage, the
// tilted one for type 1, must differ from the profile's by less than the limit: with 0.05 and a
// profile at 100.00, a point at 100.04 is kept and one at 100.06 is scanned again. An invalid
// chainage or another profile type rejects the point.
bool ScannigKSControllerC::IsPointOnProfile(ScanModelC& oModel, double dChainageLimit, short nProfileType) const
{
    if (!m_pScanRun->m_bDesignProfile)
    {
        return true;
    }
    if (nProfileType != 0 && nProfileType != 1)
    {
        return false;
    }
    const KRT::ChainageC oMeasured = oModel.GetChainage(nProfileType == 0 ? CV::MVI_ActSta : MVI_ActTiltedChainage);
    const KRT::ChainageC oProfile = oModel.GetChainage(CV::MVI_DefSta);
    return oMeasured.IsValid() && oProfile.IsValid() && std::fabs(oMeasured.GetDbl() - oProfile.GetDbl()) < dChainageLimit;
}

// The results are taken from the model as it stands, so the call has to follow the recomputation
// for the same point. If they cannot be filled in completely, the point is buffered all the same.
bool ScannigKSControllerC::StorePointToBuffer(const StringC& strPointId, const ScanMeasRecordS& oRecord)
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    auto poAccessor = std::make_unique<PointsAccessorC>(nullptr, true);
    if (!poModel->FillUpPointResult(*poAccessor))
    {
        UTL_ASSERT_TEXT("pScanModel->FillUpPointResult(*pPointAccessor)");
    }
    // The entry can only be moved, as it owns the accessor. A moved-from entry holds no accessor,
    // so its destructor does not clear the values that went into the buffer.
    poModel->GetScanBuffer().Add(ScanPointInfoC(strPointId, oRecord, std::move(poAccessor), ODM::DbStorageC::Now()));
    return true;
}

void ScannigKSControllerC::MakeScanRecord(const ScanData::ScanFileReaderC::PointS& oPoint, ScanMeasRecordS& oRecord)
{
    oRecord.oPosition = SensorData::PositionC(oPoint.dX, oPoint.dY, oPoint.dZ, 3, SensorData::PositionC::CK_Grid);
    oRecord.oPosition.SetGeodeticDatum(SensorData::PositionC::GD_Local);
    oRecord.oPosition.SetHeightKind(SensorData::PositionC::HK_Orthometric);
    // The instrument's sight of the point: reflectorless, no reflector.
    TPI::MeasDataC& oSight = oRecord.oObservation;
    oSight.m_nMode = TPI::MeasDataC::MODE_Single;
    oSight.m_fReflectorHeight = 0.0F;
    const TPI::InstrumentSetupC oSetup;
    // Without an instrument setup there is no station to sight from; the record then has its
    // position but no computed angles or distance.
    if (oSetup.Get() == nullptr)
    {
        return;
    }
    const SensorData::PositionC oStation = oSetup.GetStationPosition();
    const double dEast = oPoint.dX - oStation.GetEast();
    const double dNorth = oPoint.dY - oStation.GetNorth();
    // Heights are compared at the instrument's axis, hence the instrument height on top of the
    // station's.
    const double dUp = oPoint.dZ - (oStation.GetHeight() + oSetup.GetInstrumentHeight());
    const double dPlan = std::hypot(dEast, dNorth);
    // East before north makes this a bearing clockwise from north; taking off the orientation
    // turns it into a circle reading.
    const double dHz = std::atan2(dEast, dNorth) - oSetup.GetOrientation();
    // Brings the reading into the range from 0 to just under a full circle: -0.5 has a floor of -1
    // and becomes about 5.783.
    oSight.m_dHz = dHz - 2.0 * std::numbers::pi * std::floor(dHz / (2.0 * std::numbers::pi));
    // The angle is counted from the zenith, and since the plan distance is not negative it stays
    // between 0 and pi, on the first face. A plan distance of 3 and a rise of 4 give 0.6435 and a
    // slope distance of 5.
    oSight.m_dV = std::atan2(dPlan, dUp);
    oSight.m_dSlopeDistance = std::hypot(dPlan, dUp);
    oSight.m_unFlags = TPI::MeasDataC::FLAG_Angles | TPI::MeasDataC::FLAG_Distance | TPI::MeasDataC::FLAG_Position;
}
} // namespace CVN
