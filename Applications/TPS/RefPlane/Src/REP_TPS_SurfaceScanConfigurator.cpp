/*
 * Configures a scan whose spacings are angles and writes its settings, counts and corners to the
 * job database. The distance spacings are kept beside the angles held by the base class, and
 * backup and restore carry both sets together. When storing, the corners are read from the sphere
 * area manager behind the generic points manager.
 */
#include "REP_TPS_SurfaceScanConfigurator.h"
#include "ODM/DbGenericResultC.h"
#include "REP_PolygonPerimeterPntAccessor.h"
#include "REP_ScanningInfoAccessor.h"
#include "REP_TPS_ScanSpherePointsManager.h"
#include "UTL/Report.h"

namespace REP::TPS
{
SurfaceScanConfiguratorC::SurfaceScanConfiguratorC(OBS::SubjectC* poChangeEvent)
    : ScanConfiguratorC(std::make_unique<ScanSpherePointsManagerC>(), poChangeEvent)
{
}

void SurfaceScanConfiguratorC::SetDistSpacings(double dDistHz, double dDistV)
{
    m_dDistSpacingHz = dDistHz;
    m_dDistSpacingV = dDistV;
}

bool SurfaceScanConfiguratorC::BackupParams()
{
    m_dBackupDistSpacingHz = m_dDistSpacingHz;
    m_dBackupDistSpacingV = m_dDistSpacingV;
    return ScanConfiguratorC::BackupParams();
}

// The base class restores first; if it refuses, the distances stay as they are, so they do not
// fall out of step with the angles.
bool SurfaceScanConfiguratorC::RestoreParams()
{
    if (!ScanConfiguratorC::RestoreParams())
    {
        return false;
    }
    m_dDistSpacingHz = m_dBackupDistSpacingHz;
    m_dDistSpacingV = m_dBackupDistSpacingV;
    return true;
}

void SurfaceScanConfiguratorC::StoreScanningInfo(const ODM::DbObjectC& oApplication, ODM::DbDatabaseC* poDatabase)
{
    ScanningInfoAccessorC oInfo(poDatabase);
    oInfo.Attach(oApplication);
    oInfo.SetSpacingHzAngle(GetSpacing1());
    oInfo.SetSpacingVAngle(GetSpacing2());
    oInfo.SetSpacingDistRange(GetDistBasedRange());
    oInfo.SetSpacingDistHz(m_dDistSpacingHz);
    oInfo.SetSpacingDistV(m_dDistSpacingV);
    oInfo.SetScannedPntsCount(GetScannedCount());
    oInfo.SetSkippedPntsCount(GetRejectedCount());
    // The base class hands out the general manager type, while the corners are reachable through
    // the sphere manager alone. The spacings and counts above are set before this test.
    const auto* poManager = dynamic_cast<const ScanSpherePointsManagerC*>(&GetManager());
    if (poManager == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poAreaManager");
        return;
    }
    const SphereAreaManagerC& oArea = poManager->GetSphereAreaManager();
    double dHz = 0.0, dV = 0.0;
    // A rectangle fits into the two perimeter fields of the info record and needs no polygon
    // records.
    if (oArea.GetPointCount() == 2)
    {
        if (!oArea.GetPoint(0, dHz, dV))
        {
            UTL_ASSERT_TEXT("poAreaManager->GetPoint(0, dHzAngle, dVAngle)");
        }
        oInfo.SetPerimeter1HzAngle(dHz);
        oInfo.SetPerimeter1VAngle(dV);
        if (!oArea.GetPoint(1, dHz, dV))
        {
            UTL_ASSERT_TEXT("poAreaManager->GetPoint(1, dHzAngle, dVAngle)");
        }
        oInfo.SetPerimeter2HzAngle(dHz);
        oInfo.SetPerimeter2VAngle(dV);
        return;
    }
    for (uint16_t unIndex = 0; unIndex < oArea.GetPointCount(); ++unIndex)
    {
        if (!oArea.GetPoint(unIndex, dHz, dV))
        {
            UTL_ASSERT_TEXT("poAreaManager->GetPoint(ulIndex, dHzAngle, dVAngle)");
        }
        // Each polygon corner gets a record of its own; the counter starts at 1 and keeps the
        // border order, as index 0 is stored as 1.
        PolygonPerimeterPntAccessorC oCorner(poDatabase, CreatePolygonPointRecord(oApplication, poDatabase));
        oCorner.SetPerimeterHzAngle(dHz);
        oCorner.SetPerimeterVAngle(dV);
        oCorner.SetPerimeterPntCounter(unIndex + 1);
    }
}
} // namespace REP::TPS
