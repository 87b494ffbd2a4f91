/*
 * Switches scan configurators with the task, keeps their settings in an archive, puts angle-only
 * sights onto the plane and writes station and scan data with a stored measurement. SetTask is the
 * hub: it saves the old configurator's values, drops it and builds the next one from the same
 * data. The constructor takes the point id settings from the archive, and the destructor writes
 * them back together with those of the live configurator. Where this code opens a transaction, a
 * DbErrorC is reported and becomes false or an empty object.
 */
#include "REP_TPS_RefPlaneModel.h"

#include "ABL/DBCommonFunctionsC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "ABL/TpsSensorHelperI.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/Point3DC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "REP_ApplSettingsAccessor.h"
#include "REP_ConfigModel.h"
#include "REP_TPS_PlaneScanConfigurator.h"
#include "REP_TPS_SurfaceScanConfigurator.h"
#include "REP_Util.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <numbers>

namespace REP::TPS
{
namespace
{
const wchar_t* const DEFAULT_START_ID = L"Scan0001";
// Half a gon.
constexpr double SURFACE_SPACING = 0.5 * std::numbers::pi / 200.0;
// Archives of a lower version end after the job name of the start id, so the surface spacings,
// range, mode and boundary choice keep the values the caller passed in.
constexpr unsigned long FIRST_SURFACE_VERSION = 2;
} // namespace

RepTpsRefPlaneModelC::ArchiveDataS::ArchiveDataS()
    : dSurfaceSpacing1(SURFACE_SPACING),
      dSurfaceSpacing2(SURFACE_SPACING)
{
}

RepTpsRefPlaneModelC::RepTpsRefPlaneModelC(ODM::DbDatabaseC* poDatabase)
    : RefPlaneModelC(poDatabase),
      TBL::SurveyModelC(0)
{
    // The application's own reference: the controllers' handlers never let it go.
    AddRef();
    // ArchiveDataS starts with usable defaults and LoadArchive leaves them alone when it fails, so
    // its result needs no check here.
    ArchiveDataS oData;
    LoadArchive(oData);
    m_strStartPtId = oData.strStartPtId;
    m_ulPtIdInc = oData.ulPtIdInc;
    m_strStartIdJob = oData.strStartIdJob;
}

RepTpsRefPlaneModelC::~RepTpsRefPlaneModelC()
{
    // StoreArchive writes every field, so the stored data is read first. Otherwise the spacings of
    // the scan task that is not current would fall back to their defaults.
    ArchiveDataS oData;
    LoadArchive(oData);
    oData.strStartPtId = m_strStartPtId;
    oData.ulPtIdInc = m_ulPtIdInc;
    oData.strStartIdJob = m_strStartIdJob;
    CopyConfigurator(GetTask(), oData);
    // A store the medium refuses shows its cause in the settings' error box.
    StoreArchive(oData);
}

bool RepTpsRefPlaneModelC::LoadArchive(ArchiveDataS& oData)
{
    ConfigSetArchiveC oArchive(ConfigModelC::APPL_TYPE, SCAN_ARCHIVE);
    unsigned long ulVersion = 0;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion))
    {
        return false;
    }
    if (ulVersion == 0)
    {
        // Version 0 counts as success with nothing to read; the caller's data stays as it is.
        return true;
    }
    // Reading goes into a copy that replaces oData only at the end, so a read that fails halfway
    // cannot leave a mix of old and new values.
    ArchiveDataS oRead = oData;
    unsigned long ulMode = 0;
    // The values carry no names: the order of the reads has to match the order of the writes in
    // StoreArchive.
    if (!oArchive.ReadDouble(oRead.dPlaneSpacing1) || !oArchive.ReadDouble(oRead.dPlaneSpacing2) ||
        !oArchive.ReadString(oRead.strStartPtId) || !oArchive.ReadULong(oRead.ulPtIdInc) ||
        !oArchive.ReadString(oRead.strStartIdJob))
    {
        return false;
    }
    if (ulVersion >= FIRST_SURFACE_VERSION)
    {
        if (!oArchive.ReadDouble(oRead.dSurfaceSpacing1) || !oArchive.ReadDouble(oRead.dSurfaceSpacing2) ||
            !oArchive.ReadDouble(oRead.dDistBasedRange) || !oArchive.ReadULong(ulMode) ||
            !oArchive.ReadBool(oRead.bBoundaryEnabled))
        {
            return false;
        }
        oRead.lScanMeasMode = static_cast<long>(ulMode);
    }
    oData = oRead;
    return true;
}

bool RepTpsRefPlaneModelC::StoreArchive(const ArchiveDataS& oData)
{
    ConfigSetArchiveC oArchive(ConfigModelC::APPL_TYPE, SCAN_ARCHIVE, ConfigSetArchiveC::MODE_Write);
    // LoadArchive decides by this number which fields to expect. A field added later has to go at
    // the end, under a higher version, or older archives would be read wrongly.
    oArchive.SetVersionNumber(SCAN_ARCHIVE_VERSION);
    oArchive.WriteDouble(oData.dPlaneSpacing1);
    oArchive.WriteDouble(oData.dPlaneSpacing2);
    oArchive.WriteString(oData.strStartPtId);
    oArchive.WriteULong(oData.ulPtIdInc);
    oArchive.WriteString(oData.strStartIdJob);
    oArchive.WriteDouble(oData.dSurfaceSpacing1);
    oArchive.WriteDouble(oData.dSurfaceSpacing2);
    oArchive.WriteDouble(oData.dDistBasedRange);
    oArchive.WriteULong(static_cast<unsigned long>(oData.lScanMeasMode));
    oArchive.WriteBool(oData.bBoundaryEnabled);
    return oArchive.Store();
}

void RepTpsRefPlaneModelC::CopyConfigurator(long lTask, ArchiveDataS& oData) const
{
    if (m_poScanConfigurator == nullptr)
    {
        return;
    }
    // Only the spacings are kept per task. Range, mode and boundary choice exist once and are
    // taken from the configurator whichever scan task it serves.
    if (lTask == TSK_ScanPlane)
    {
        oData.dPlaneSpacing1 = m_poScanConfigurator->GetSpacing1();
        oData.dPlaneSpacing2 = m_poScanConfigurator->GetSpacing2();
    }
    else if (lTask == TSK_ScanSurface)
    {
        oData.dSurfaceSpacing1 = m_poScanConfigurator->GetSpacing1();
        oData.dSurfaceSpacing2 = m_poScanConfigurator->GetSpacing2();
    }
    oData.dDistBasedRange = m_poScanConfigurator->GetDistBasedRange();
    oData.lScanMeasMode = m_poScanConfigurator->GetScanMeasMode();
    oData.bBoundaryEnabled = m_poScanConfigurator->IsBoundaryEnabled();
}

void RepTpsRefPlaneModelC::SetTask(long lTask)
{
    // The live configurator's spacings belong to the task being left, which can no longer be asked
    // for once the base class has switched.
    const long lOldTask = GetTask();
    RefPlaneModelC::SetTask(lTask);
    ArchiveDataS oData;
    LoadArchive(oData);
    // The old values go into oData before the new configurator is filled from it, so range, mode
    // and boundary choice carry over from a plane scan to a surface scan and back.
    if (m_poScanConfigurator != nullptr && lOldTask != lTask)
    {
        CopyConfigurator(lOldTask, oData);
        StoreArchive(oData);
        m_poScanConfigurator.reset();
    }
    // Setting the same task again keeps the configurator, and with it the outline and counters of
    // a scan in progress.
    if (m_poScanConfigurator != nullptr)
    {
        return;
    }
    if (lTask == TSK_ScanPlane)
    {
        m_poScanConfigurator = std::make_unique<PlaneScanConfiguratorC>(&GetChangeEvent(), GetPlane());
        m_poScanConfigurator->SetSpacing1(oData.dPlaneSpacing1);
        m_poScanConfigurator->SetSpacing2(oData.dPlaneSpacing2);
    }
    else if (lTask == TSK_ScanSurface)
    {
        m_poScanConfigurator = std::make_unique<SurfaceScanConfiguratorC>(&GetChangeEvent());
        m_poScanConfigurator->SetSpacing1(oData.dSurfaceSpacing1);
        m_poScanConfigurator->SetSpacing2(oData.dSurfaceSpacing2);
    }
    else
    {
        return;
    }
    m_poScanConfigurator->SetDistBasedRange(oData.dDistBasedRange);
    m_poScanConfigurator->SetScanMeasMode(oData.lScanMeasMode);
    m_poScanConfigurator->SetBoundaryEnabled(oData.bBoundaryEnabled);
}

ScanConfiguratorC* RepTpsRefPlaneModelC::GetScanConfigurator()
{
    // Creates the configurator on first use by setting the current task once more; for a task that
    // is no scan the result stays null.
    if (m_poScanConfigurator == nullptr)
    {
        SetTask(GetTask());
    }
    return m_poScanConfigurator.get();
}

StringC RepTpsRefPlaneModelC::CurrentJobName() const
{
    return GetDatabase() != nullptr ? GetDatabase()->GetJobInfo().GetName() : StringC();
}

const StringC& RepTpsRefPlaneModelC::GetStartPtId()
{
    // Only the id is reset, not the remembered job. The default therefore comes back on each call
    // until SetStartPtId records the current job or the remembered job is open again.
    if (m_strStartIdJob != CurrentJobName())
    {
        m_strStartPtId = StringC(DEFAULT_START_ID);
    }
    return m_strStartPtId;
}

void RepTpsRefPlaneModelC::SetStartPtId(const StringC& strId)
{
    m_strStartPtId = strId;
    m_strStartIdJob = CurrentJobName();
}

bool RepTpsRefPlaneModelC::SetPtIdInc(unsigned long ulIncrement)
{
    if (ulIncrement == 0)
    {
        return false;
    }
    m_ulPtIdInc = ulIncrement;
    return true;
}

bool RepTpsRefPlaneModelC::IsPositionWithoutOffsets()
{
    return !HasCurrentRecord() || !GetCurrentRecord().HasDistance();
}

void RepTpsRefPlaneModelC::UpdatePosition()
{
    // A record with angles only has no position of its own, so the intersection is set as the
    // position record before the base class updates.
    if (HasCurrentRecord() && !GetCurrentRecord().HasDistance())
    {
        IntersectWithPlane(GetCurrentRecord());
    }
    RefPlaneModelC::UpdatePosition();
}

void RepTpsRefPlaneModelC::IntersectWithPlane(const TPI::MeasDataC& oRecord)
{
    const TPI::InstrumentSetupC oSetup;
    if (oSetup.Get() == nullptr)
    {
        UTL_ASSERT_TEXT("oSetup.Get()");
    }
    SensorData::PositionC oStation = oSetup.GetStationPosition();
    GMP::Point3DC oStationPoint;
    GMP::Point3DC oOnPlane;
    // The orientation turns the circle reading into a grid direction. If the station cannot be
    // mapped or the sight misses the plane, the position record is left unchanged.
    if (!EnsureGridPosition(oStation) || !ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oStation, oStationPoint) ||
        !GetPlane().IntersectLineOfSight(oRecord.m_dHz + oSetup.GetOrientation(), oRecord.m_dV, oStationPoint,
                                         oSetup.GetInstrumentHeight(), oOnPlane))
    {
        return;
    }
    SensorData::PositionC oPosition(oOnPlane.GetX(), oOnPlane.GetY(), oOnPlane.GetZ(), 3,
                                    SensorData::PositionC::CK_Grid);
    oPosition.SetHeightKind(SensorData::PositionC::HK_Orthometric);
    SetPositionRecord(oPosition);
}

bool RepTpsRefPlaneModelC::CreateDbApplSettings(const ODM::DbObjectC& oApplication)
{
    if (!RefPlaneModelC::CreateDbApplSettings(oApplication))
    {
        return false;
    }
    try
    {
        // Commit is reached only after the station and the scanning information are both written;
        // a DbErrorC on the way skips it and the method returns false.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ApplSettingsAccessorC oSettings(GetDatabase());
        oSettings.Attach(oApplication);
        const TPI::InstrumentSetupC oSetup;
        if (oSetup.Get() == nullptr)
        {
            UTL_ASSERT_TEXT("oSetup.Get()");
        }
        SensorData::PositionC oStation = oSetup.GetStationPosition();
        // A station that cannot be brought into the grid is left out of the record, while the
        // scanning information below is still stored.
        if (EnsureGridPosition(oStation))
        {
            GMP::Point3DC oStationPoint;
            if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oStation, oStationPoint))
            {
                UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oStationPos, oGmpStationPt)");
            }
            // A surface scan has no plane of its own: the one of an earlier task would give
            // the record a frame it does not name.
            if (IsPlaneTask())
            {
                GetPlane().TransformToLocal(oStationPoint);
            }
            oSettings.SetStationX(oStationPoint.GetX());
            oSettings.SetStationY(oStationPoint.GetY());
            oSettings.SetStationZ(oStationPoint.GetZ());
        }
        // Measuring to the plane has no configurator and so no scanning information to store.
        if (ScanConfiguratorC* poConfigurator = GetScanConfigurator())
        {
            poConfigurator->StoreScanningInfo(oApplication, GetDatabase());
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

ODM::DbObjectC RepTpsRefPlaneModelC::GetStationPoint()
{
    const boost::shared_ptr<ABL::TpsSensorHelperI> spHelper = ABL::TpsSensorHelperI::Get();
    if (spHelper == nullptr)
    {
        return ODM::DbObjectC();
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(0, 0);
        // A helper that is not valid gives an empty object, the same answer as a missing helper or
        // a database error, so callers need to test for one case only.
        ODM::DbObjectC oPoint = spHelper->IsValid() ? spHelper->GetStationPoint() : ODM::DbObjectC();
        oTransaction.Commit();
        return oPoint;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return ODM::DbObjectC();
    }
}

SensorData::PositionC RepTpsRefPlaneModelC::GetStationPosition()
{
    const boost::shared_ptr<ABL::TpsSensorHelperI> spHelper = ABL::TpsSensorHelperI::Get();
    return spHelper != nullptr ? spHelper->GetStationPosition() : SensorData::PositionC();
}
} // namespace REP::TPS
