/*
 * Drives a grid scan from its settings to its last point, leaving the grid to the points manager
 * and the walk to an iterator. Changes of spacing, boundary or outline only mark the grid as
 * stale; StartScan and GetEstimatedPointCount rebuild it when they need it. StartScan then creates
 * the iterator, and callers read the current point and call MoveToNextPoint in turn until that
 * returns false. The point getters need a live iterator and return false without one.
 */
#include "REP_TPS_ScanConfigurator.h"
#include "GUI/BusyScopeC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "REP_PolygonPerimeterPntAccessor.h"
#include "REP_ConfigModel.h"
#include "REP_TPS_AreaPointsIterator.h"
#include "REP_TPS_ScanPointsManager.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

namespace REP::TPS
{
namespace
{
constexpr int LOG_LEVEL = UTL::LOG_Debug;
constexpr const char* POLYGON_POINT = "Polygon point";
constexpr short POLYGON_POINT_KIND = 1;
} // namespace

// Takes over the manager but only borrows the change event, which has to outlive this object and
// must not be null, since the counter setters notify through it directly.
ScanConfiguratorC::ScanConfiguratorC(std::unique_ptr<ScanPointsManagerC> poManager, OBS::SubjectC* poChangeEvent)
    : m_poScanPointsManager(std::move(poManager)), m_poChangeEvent(poChangeEvent)
{
}

// The walk, which reads the manager's batch, goes before the manager.
ScanConfiguratorC::~ScanConfiguratorC() = default;

void ScanConfiguratorC::ReleaseIterator()
{
    m_poScanPointsIterator.reset();
}

void ScanConfiguratorC::PrepareGrid()
{
    if (!m_bGridPrepared)
    {
        // The flag takes the result of Init, so a grid that could not be built is tried again at
        // the next call instead of passing as ready.
        m_bGridPrepared = m_poScanPointsManager->Init(m_dSpacing1, m_dSpacing2, m_bBoundaryEnabled);
    }
}

void ScanConfiguratorC::StartScan()
{
    if (ConfigModelC::GetLastUsedConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The manager needs the grid for the current settings before it creates the walk; a walk left
    // from an earlier scan is dropped in between.
    PrepareGrid();
    ReleaseIterator();
    m_poScanPointsIterator = m_poScanPointsManager->CreatePointsIterator();
    UTL_LOG(LOG_LEVEL, "Scan Started\n");
    UTL_LOG(LOG_LEVEL, "Calculated point count: %d\n", GetEstimatedPointCount(nullptr));
    UTL_LOG(LOG_LEVEL, "Spacing 1: %.16f, Spacing 2: %.16f, ScanBoundary: %s\n", m_dSpacing1, m_dSpacing2,
            m_bBoundaryEnabled ? "yes" : "no");
    m_poScanPointsManager->TraceAreaDefinition();
}

bool ScanConfiguratorC::MoveToNextPoint()
{
    if (m_poScanPointsIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Advances before testing for the end, so the point that is current after StartScan has to be
    // read before the first call. At the end the walk is released, and the getters fail until the
    // next StartScan.
    m_poScanPointsIterator->Next();
    if (m_poScanPointsIterator->IsAtEnd())
    {
        ReleaseIterator();
        return false;
    }
    return true;
}

bool ScanConfiguratorC::GetPointDir(double& dHz, double& dV)
{
    if (m_poScanPointsIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!m_poScanPointsIterator->GetPointDir(dHz, dV))
    {
        UTL_ASSERT_TEXT("m_poScanPointsIterator->GetPointDir(dHzAngle, dVAngle)");
        return false;
    }
    return true;
}

bool ScanConfiguratorC::GetPointInfo(int& nColumn, int& nRow)
{
    if (m_poScanPointsIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!m_poScanPointsIterator->GetPointInfo(nColumn, nRow))
    {
        UTL_ASSERT_TEXT("m_poScanPointsIterator->GetPointInfo(ulColumn, ulRow)");
        return false;
    }
    return true;
}

bool ScanConfiguratorC::GetPointPlaneCoords(double& dX, double& dZ)
{
    if (m_poScanPointsIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    double dHz = 0.0, dV = 0.0;
    if (!m_poScanPointsIterator->GetPointDir(dHz, dV))
    {
        UTL_ASSERT_TEXT("m_poScanPointsIterator->GetPointDir(dHzAngle, dVAngle)");
    }
    // The walk yields directions only; the manager works out the plane coordinates from them on
    // each call.
    return m_poScanPointsManager->HzVToPlaneCoords(dHz, dV, dX, dZ);
}

void ScanConfiguratorC::SetSpacing1(double dSpacing)
{
    // A spacing that is equal within the comparison's tolerance keeps the prepared grid, which
    // spares a rebuild when a dialog writes back an unchanged value.
    if (!UTL::IsEqual(dSpacing, m_dSpacing1))
    {
        m_dSpacing1 = dSpacing;
        m_bGridPrepared = false;
    }
}

void ScanConfiguratorC::SetSpacing2(double dSpacing)
{
    if (!UTL::IsEqual(dSpacing, m_dSpacing2))
    {
        m_dSpacing2 = dSpacing;
        m_bGridPrepared = false;
    }
}

void ScanConfiguratorC::SetBoundaryEnabled(bool bEnabled)
{
    if (bEnabled != m_bBoundaryEnabled)
    {
        m_bBoundaryEnabled = bEnabled;
        m_bGridPrepared = false;
    }
}

bool ScanConfiguratorC::GetManagerLimits(double& dLimit1a, double& dLimit1b, double& dLimit2a, double& dLimit2b) const
{
    if (!m_poScanPointsManager->GetLimits(dLimit1a, dLimit1b, dLimit2a, dLimit2b))
    {
        UTL_ASSERT_TEXT("m_poScanPointsManager->GetLimits(dLimitX1, dLimitX2, dLimitY1, dLimitY2)");
        return false;
    }
    return true;
}

// Without limits (fewer than two corners) no spacing fits.
bool ScanConfiguratorC::IsSpacing1Valid(double dSpacing) const
{
    // The absolute difference makes the order of the limits irrelevant: limits of 5.0 and 2.0
    // admit spacings up to and including 3.0.
    double dLimit1a = 0.0, dLimit1b = 0.0, dLimit2a = 0.0, dLimit2b = 0.0;
    return GetManagerLimits(dLimit1a, dLimit1b, dLimit2a, dLimit2b) && dSpacing <= std::fabs(dLimit1b - dLimit1a);
}

bool ScanConfiguratorC::IsSpacing2Valid(double dSpacing) const
{
    double dLimit1a = 0.0, dLimit1b = 0.0, dLimit2a = 0.0, dLimit2b = 0.0;
    return GetManagerLimits(dLimit1a, dLimit1b, dLimit2a, dLimit2b) && dSpacing <= std::fabs(dLimit2b - dLimit2a);
}

bool ScanConfiguratorC::AddAreaPoint(double dHz, double dV)
{
    // The grid is marked stale even if the manager refuses the point; that costs at most one
    // needless rebuild.
    m_bGridPrepared = false;
    return m_poScanPointsManager->AddScanAreaPoint(dHz, dV, true);
}

void ScanConfiguratorC::RemoveLastAreaPoint()
{
    m_bGridPrepared = false;
    m_poScanPointsManager->RemoveLastScanAreaPoint();
}

uint16_t ScanConfiguratorC::GetAreaPointCount() const
{
    return m_poScanPointsManager->GetScanAreaPointCount();
}

double ScanConfiguratorC::GetScanArea() const
{
    return m_poScanPointsManager->GetAreaSize();
}

int32_t ScanConfiguratorC::GetEstimatedPointCount(bool* pbLimitReached)
{
    const GUI::BusyScopeC oBusy(1);
    if (ConfigModelC::GetLastUsedConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // The flag is not written on this path, so a caller that passes one has to initialise it.
        return 0;
    }
    PrepareGrid();
    // The maximum is handed to the manager as the cap of the count. A result of 20000 leaves the
    // flag false, and 20001 sets it.
    const int32_t nCount =
        m_poScanPointsManager->GetNumberOfPoints(m_dSpacing1, m_dSpacing2, MAX_ESTIMATED_POINTS, m_bBoundaryEnabled);
    if (pbLimitReached != nullptr)
    {
        *pbLimitReached = nCount == MAX_ESTIMATED_POINTS;
    }
    return nCount;
}

void ScanConfiguratorC::SetScannedCount(int32_t nCount)
{
    // Observers are notified on every call, even when the count stays the same.
    m_nScannedCount = nCount;
    m_poChangeEvent->Notify(CHG_ScanCounters);
}

void ScanConfiguratorC::SetRejectedCount(int32_t nCount)
{
    m_nRejectedCount = nCount;
    m_poChangeEvent->Notify(CHG_ScanCounters);
}

void ScanConfiguratorC::SetupMeasurement(TBL::MeasTargetFlagsC& oRequest, long lValue) const
{
    // The caller's value is the base and has to be set before the flags are added to it.
    oRequest.SetValue(lValue);
    if (IsTrackingMode())
    {
        oRequest.Add(TBL::MeasTargetFlagsC::MTF_Tracking);
        oRequest.Add(TBL::MeasTargetFlagsC::MTF_KeepTracking);
    }
    oRequest.Add(TBL::MeasTargetFlagsC::MTF_Position);
    oRequest.Add(TBL::MeasTargetFlagsC::MTF_Distance);
    oRequest.Add(TBL::MeasTargetFlagsC::MTF_Store);
}

void ScanConfiguratorC::GetMeasConfig(TPI::MeasConfigC& oConfig) const
{
    if (!oConfig.Get())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
    }
    if (!oConfig.SetEDMKind(TPI::MeasDataC::EK_RL))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMKind(SDI::TPSMeasDataC::EK_RL)");
    }
    // The mode is set explicitly in both branches, so a configuration last used for tracking
    // returns to standard measurements.
    if (IsTrackingMode())
    {
        if (!oConfig.SetEDMMode(TPI::MeasDataC::EM_Tracking))
        {
            UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode(SDI::TPSMeasDataC::EM_Tracking)");
        }
    }
    else if (!oConfig.SetEDMMode(TPI::MeasDataC::EM_Standard))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode(SDI::TPSMeasDataC::EM_Standard)");
    }
}

// Sets only the link to the application, the type and the status; the corner's coordinates are
// left to the caller.
ODM::DbGenericResultC ScanConfiguratorC::CreatePolygonPointRecord(const ODM::DbObjectC& oApplication,
                                                                 ODM::DbDatabaseC* poDatabase)
{
    ODM::DbGenericResultC oRecord = poDatabase->CreateRecord(oApplication, PolygonPerimeterPntAccessorC().GetTableName(),
                                                             POLYGON_POINT, ODM::DbStorageC::Now());
    oRecord.SetApplicationRef(oApplication);
    oRecord.SetResultType(POLYGON_POINT);
    oRecord.SetStatus(POLYGON_POINT_KIND, 0);
    return oRecord;
}

bool ScanConfiguratorC::BackupParams()
{
    // The values are matched to ParamsS by position. Reordering its members without this line
    // could swap the two spacings unnoticed, as both are doubles.
    m_oBackup = ParamsS{m_dSpacing1, m_dSpacing2, m_lScanMeasMode, m_dDistBasedRange, m_bBoundaryEnabled};
    m_bBackupValid = true;
    return true;
}

bool ScanConfiguratorC::RestoreParams()
{
    if (!m_bBackupValid)
    {
        return false;
    }
    // The members are written directly, past the setters that would mark the grid as stale, hence
    // the explicit reset below. The outline and the counters are not part of the backup, which
    // stays valid for another restore.
    m_dSpacing1 = m_oBackup.dSpacing1;
    m_dSpacing2 = m_oBackup.dSpacing2;
    m_lScanMeasMode = m_oBackup.lScanMeasMode;
    m_dDistBasedRange = m_oBackup.dDistBasedRange;
    m_bBoundaryEnabled = m_oBackup.bBoundaryEnabled;
    // The walk belongs to the grid of the discarded settings, so a scan has to be started again
    // after a restore.
    ReleaseIterator();
    m_bGridPrepared = false;
    return true;
}
} // namespace REP::TPS
