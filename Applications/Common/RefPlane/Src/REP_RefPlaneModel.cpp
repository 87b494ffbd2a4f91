/*
 * Rebuilds the active plane from its stored definition, measures positions against it and writes
 * the outcome onto job records. Construction restores the kept settings and destruction stores
 * them, while the plane geometry has to be loaded again through LoadPlane. UpdatePosition and
 * SetSelectedTechPt both bring a position to grid coordinates and hand it to ComputeOffsets, which
 * reads m_oPlane and fills one table indexed by quantity and source; observers are notified
 * afterwards. CreateDbApplSettings computes the plane afresh from m_oPlaneFeature and adds
 * defining-point records only when the latest stored ones differ.
 */
#include "REP_RefPlaneModel.h"
#include "ABL/DBCommonFunctionsC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "REP_ApplSettingsAccessor.h"
#include "REP_ConfigModel.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PlaneDefPntsAccessor.h"
#include "REP_Util.h"
#include "UTL/Report.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace REP
{
namespace
{
constexpr unsigned long SETTINGS_ARCHIVE = 1;
// ReadSettings accepts exactly this number. Raise it when the order or type of the stored values
// changes, so that an archive of another version is ignored and the defaults stay.
constexpr unsigned long SETTINGS_VERSION = 1;
constexpr unsigned long V_YES_TOK = 5587;
constexpr unsigned long V_NO_TOK = 5588;

// Both dimensions of the offset table have two entries, so 0 and 1 pass while -1 and 2 are
// refused.
bool IsIndex(int nValue) { return nValue == 0 || nValue == 1; }

// Null marks a task outside the three known ones; CreateDbApplSettings then stops before it opens
// a transaction.
const char* TaskName(long lTask)
{
    switch (lTask)
    {
    case TSK_MeasOnPlane: return TASK_MEASURE_TEXT;
    case TSK_ScanPlane: return TASK_SCAN_PLANE_TEXT;
    case TSK_ScanSurface: return TASK_SCAN_SURFACE_TEXT;
    default: return nullptr;
    }
}

StringC YesNo(bool bYes) { return StringC(0, bYes ? V_YES_TOK : V_NO_TOK); }

// A defining point as its record describes it: its job point, its plane coordinates, its
// use, and its distance from the plane with the limit.
struct DefPointS
{
    ODM::DbObjectC oPoint;
    GMP::Point3DC oLocal;
    bool bUsed = true;
    // Kept with its sign; only the limit test takes the magnitude.
    double dDistance = 0.0;
    bool bOutOfLimit = false;
};

// The result keeps the order of the multipoint, because DefPointLabel numbers the records by their
// index in this vector.
std::vector<DefPointS> DefPoints(ODM::DbDatabaseC* poDatabase, const GMP::MultipointC& oPoints,
                                 const REP_PlaneC& oPlane, double dTolerance)
{
    std::vector<DefPointS> vecDefPoints;
    for (size_t k = 0; k < oPoints.GetPointCount(); ++k)
    {
        DefPointS& oDefPoint = vecDefPoints.emplace_back();
        // The attribute carried by each point of the multipoint is the key of its job point.
        oDefPoint.oPoint = ODM::DbObjectC(poDatabase, ODM::OK_Point, oPoints.GetAttribute(k));
        oDefPoint.oLocal = oPoints.GetPoint(k);
        // The transformation works in place on the copy. The distance below needs the point in its
        // original coordinates and so reads it from the multipoint again.
        oPlane.TransformToLocal(oDefPoint.oLocal);
        oDefPoint.bUsed = oPoints.IsEnabled(k);
        UTL_VERIFY(GMP::GMP_S_OK == oPlane.GetClosestDistance(oPoints.GetPoint(k), oDefPoint.dDistance, GMP::PlaneC::e3D));
        // The limit itself still passes: with a tolerance of 0.010, a distance of -0.012 is out of
        // limit and one of 0.010 is not.
        oDefPoint.bOutOfLimit = std::fabs(oDefPoint.dDistance) > dTolerance;
    }
    return vecDefPoints;
}

// Labels count from 1, so index 0 gets number 1. The same label is the code a record is created
// under and the key HoldsDefPoints searches for, so both sides must keep using this function.
StringC DefPointLabel(size_t nIndex) { return StringC::Format(DEF_POINT_FORMAT, static_cast<int>(nIndex + 1)); }

// The job point and the fields of a defining point's record.
void WriteDefPoint(const DefPointS& oDefPoint, PlaneDefPntsAccessorC& oAccessor)
{
    // This function fills the stored records as well as the temporary ones in HoldsDefPoints.
    // Setting the values in one place keeps the comparison in step with what is written.
    oAccessor.GetResult()->SetPointRef(oDefPoint.oPoint);
    oAccessor.SetXCoordinate(oDefPoint.oLocal.GetX());
    oAccessor.SetYCoordinate(oDefPoint.oLocal.GetY());
    oAccessor.SetZCoordinate(oDefPoint.oLocal.GetZ());
    oAccessor.SetUseFlag(YesNo(oDefPoint.bUsed));
    oAccessor.SetOutOfLimit(YesNo(oDefPoint.bOutOfLimit));
    oAccessor.SetDeltaDFromPlane(oDefPoint.dDistance);
}

// Every field of the wanted record is the stored one's.
bool HasFieldsOf(const ODM::DbGenericResultC& oStored, const ODM::DbGenericResultC& oWanted)
{
    // Only the keys of the wanted record are visited: a field missing from the stored record is a
    // difference, an additional one there is not.
    ODM::DbVariantC oWantedValue;
    ODM::DbVariantC oStoredValue;
    for (const std::string& strKey : oWanted.GetFieldKeys())
    {
        if (!oWanted.GetField(strKey.c_str(), oWantedValue) || !oStored.GetField(strKey.c_str(), oStoredValue) ||
            !(oWantedValue == oStoredValue))
        {
            return false;
        }
    }
    return true;
}

// Whether the latest defining-point records of the application hold these points.
bool HoldsDefPoints(const ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oApplication,
                    const std::vector<DefPointS>& vecDefPoints)
{
    // The records of one label come oldest first: the last one of each is the latest.
    std::map<std::string, ODM::DbGenericResultC> mapLatest;
    for (ODM::DbGenericResultC& oRecord : oDatabase.ReadRecords(oApplication, PlaneDefPntsAccessorC().GetTableName()))
    {
        // Overwriting is essential here: with two records of one label, insert or emplace would
        // keep the first, which is the oldest.
        mapLatest.insert_or_assign(oRecord.GetCode(), std::move(oRecord));
    }
    // With four labels stored and five points wanted, the fifth lookup finds nothing and the
    // answer is false. An empty list of points counts as held.
    for (size_t k = 0; k < vecDefPoints.size(); ++k)
    {
        const auto itLatest = mapLatest.find(DefPointLabel(k).ToUtf8());
        // A record created without a database carries the wanted values for the comparison.
        PlaneDefPntsAccessorC oWanted(nullptr,
                                      ODM::DbGenericResultC::Create(nullptr, PlaneDefPntsAccessorC().GetTableName()));
        WriteDefPoint(vecDefPoints[k], oWanted);
        if (itLatest == mapLatest.end() || !HasFieldsOf(itLatest->second, *oWanted.GetResult()))
        {
            return false;
        }
    }
    return true;
}
} // namespace

RefPlaneModelC::RefPlaneModelC(ODM::DbDatabaseC* poDatabase) : m_poDatabase(poDatabase) { ReadSettings(); }

// The settings are stored nowhere else, so a changed task, method or plane id reaches the archive
// only when the model is destroyed.
RefPlaneModelC::~RefPlaneModelC() { WriteSettings(); }

void RefPlaneModelC::ReadSettings()
{
    ConfigSetArchiveC oArchive(ConfigModelC::APPL_TYPE, SETTINGS_ARCHIVE);
    if (!oArchive.IsOpen())
    {
        return;
    }
    unsigned long ulVersion = 0;
    if (!oArchive.GetVersionNumber(&ulVersion))
    {
        UTL_ASSERT_TEXT("oArchive.GetVersionNumber(&ulVersionNo)");
        return;
    }
    unsigned long ulTask = 0, ulMethod = 0;
    StringC strPlaneId;
    // The values are read into locals, in the order WriteSettings puts them, and taken over only
    // when all three reads succeed. A short archive therefore cannot leave a mix of kept and
    // default settings. The version is tested first, so nothing is read from an archive of another
    // layout.
    if (ulVersion == SETTINGS_VERSION && oArchive.ReadULong(ulTask) && oArchive.ReadULong(ulMethod) &&
        oArchive.ReadString(strPlaneId))
    {
        m_lTask = static_cast<long>(ulTask);
        m_ulDefineMethod = ulMethod;
        m_strPlaneId = strPlaneId;
    }
}

void RefPlaneModelC::WriteSettings() const
{
    ConfigSetArchiveC oArchive(ConfigModelC::APPL_TYPE, SETTINGS_ARCHIVE, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(SETTINGS_VERSION);
    // Task, method, plane id: ReadSettings relies on this order.
    oArchive.WriteULong(static_cast<unsigned long>(m_lTask));
    oArchive.WriteULong(m_ulDefineMethod);
    oArchive.WriteString(m_strPlaneId);
    // A store the medium refuses shows its cause in the settings' error box.
    oArchive.Store();
}

bool RefPlaneModelC::LoadPlane(const ODM::DbObjectC& oFeature)
{
    if (oFeature.IsNull())
    {
        return false;
    }
    m_oPlaneFeature = oFeature;
    // A temporary definition model does the geometry. The record is loaded first, then its points
    // are refreshed, and CreatePlane computes the plane from them.
    DefineReferencePlaneModelC oDefinition(m_poDatabase, this);
    oDefinition.LoadPlane(oFeature);
    oDefinition.UpdatePoints(false, false);
    if (!oDefinition.CreatePlane(m_oPlane, false))
    {
        return false;
    }
    // The offset acts on the plane that CreatePlane has just filled, so it has to come after it.
    oDefinition.ApplyOffset(m_oPlane);
    // The two flags are opposites: a definition with its own local system switches the global one
    // off.
    SetGlobalCoordSys(!oDefinition.UseLocalPlaneCoordSys());
    m_strPlaneId = oDefinition.GetPlaneId();
    return true;
}

const OffsetResultS& RefPlaneModelC::GetOffsetResult(int nQuantity, int nSource) const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const OffsetResultS s_oNone;
    if (!IsIndex(nQuantity) || !IsIndex(nSource))
    {
        UTL_ASSERT_TEXT("false");
        return s_oNone;
    }
    return m_aoOffsets[nQuantity][nSource];
}

// Stores the result without notifying, unlike UpdatePosition and SetSelectedTechPt.
void RefPlaneModelC::SetOffsetResult(const OffsetResultS& oResult, int nQuantity, int nSource)
{
    if (!IsIndex(nQuantity) || !IsIndex(nSource))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_aoOffsets[nQuantity][nSource] = oResult;
}

void RefPlaneModelC::ComputeOffsets(const SensorData::PositionC& oPosition, int nSource)
{
    // Both results are reset first, so an early return or a vertical plane leaves them invalid
    // instead of showing the values of the previous position.
    m_aoOffsets[Q_Distance][nSource] = OffsetResultS();
    m_aoOffsets[Q_HeightDifference][nSource] = OffsetResultS();
    GMP::Point3DC oPoint;
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oPoint))
    {
        UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oGmpPt)");
        return;
    }
    OffsetResultS& oDistance = m_aoOffsets[Q_Distance][nSource];
    // This is the shortest distance to the plane, whereas the height difference below is taken
    // along the vertical. For a plane inclined by 60 degrees, a point 1.0 above it vertically is
    // 0.5 away from it.
    oDistance.bValid = m_oPlane.GetClosestDistance(oPoint, oDistance.dValue, GMP::PlaneC::e3D) == GMP::GMP_S_OK;
    // A vertical line either misses a vertical plane or lies in it, so there is no height
    // difference and that result stays invalid.
    if (!m_oPlane.IsVertical())
    {
        OffsetResultS& oHeight = m_aoOffsets[Q_HeightDifference][nSource];
        oHeight.bValid = m_oPlane.GetClosestDistance(oPoint, oHeight.dValue, GMP::PlaneC::eVertical) == GMP::GMP_S_OK;
    }
}

void RefPlaneModelC::UpdatePosition()
{
    GUI::ModelC* poSurvey = GetSurveyModel();
    // Having no survey model is a normal state: the offsets stay as they are and nothing is
    // announced.
    if (poSurvey == nullptr)
    {
        return;
    }
    auto* poPositions = dynamic_cast<ABL::SurveyModelPositionI*>(poSurvey);
    if (poPositions == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A local copy, since EnsureGridPosition may convert the position it is given.
    SensorData::PositionC oPosition = poPositions->GetPositionRecord();
    if (!IsPositionWithoutOffsets() && EnsureGridPosition(oPosition))
    {
        ComputeOffsets(oPosition, S_Position);
    }
    else
    {
        m_aoOffsets[Q_Distance][S_Position] = OffsetResultS();
        m_aoOffsets[Q_HeightDifference][S_Position] = OffsetResultS();
    }
    // Reached with and without valid offsets, so that observers also blank the values they show.
    m_oChangeEvent.Notify(CHG_Position);
}

void RefPlaneModelC::ClearPosition()
{
    // The cast of a null pointer gives null, so a missing survey model is reported here, whereas
    // UpdatePosition accepts it silently.
    auto* poPositions = dynamic_cast<ABL::SurveyModelPositionI*>(GetSurveyModel());
    if (poPositions == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The record and the offsets are both cleared before the notification, because
    // ReferenceDialogC reads both when it receives CHG_Position.
    poPositions->SetPositionRecord(SensorData::PositionC());
    m_aoOffsets[Q_Distance][S_Position] = OffsetResultS();
    m_aoOffsets[Q_HeightDifference][S_Position] = OffsetResultS();
    m_oChangeEvent.Notify(CHG_Position);
}

void RefPlaneModelC::SetSelectedTechPt(const ODM::DbObjectC& oPoint, bool bLoad)
{
    m_oSelectedPoint = oPoint;
    // Without bLoad the position and the offsets are left alone; SetOffsetResult can supply the
    // offsets instead.
    if (bLoad)
    {
        m_oSelectedPosition = SensorData::PositionC();
        m_aoOffsets[Q_Distance][S_SelectedPoint] = OffsetResultS();
        m_aoOffsets[Q_HeightDifference][S_SelectedPoint] = OffsetResultS();
        try
        {
            ABL::DbTransactionGuardC oTransaction(0, 0);
            ABL::DBCommonFunctionsC::ReadPointPosition(oPoint, m_oSelectedPosition);
            oTransaction.Commit();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, false);
            // The read may have filled part of the position before it threw, so an empty one
            // replaces it before the conversion is tried.
            m_oSelectedPosition = SensorData::PositionC();
        }
        if (EnsureGridPosition(m_oSelectedPosition))
        {
            ComputeOffsets(m_oSelectedPosition, S_SelectedPoint);
        }
        else
        {
            m_oSelectedPosition = SensorData::PositionC();
        }
    }
    m_oChangeEvent.Notify(CHG_SelectedPoint);
}

bool RefPlaneModelC::CreateDbApplSettings(const ODM::DbObjectC& oApplication)
{
    if (m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // No record: the job refused it, and its store tells when it refuses the points.
    if (oApplication.IsNull())
    {
        return false;
    }
    const ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double dTolerance = poConfig->GetPlaneDefTolerance();
    const char* pszTask = TaskName(m_lTask);
    if (pszTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ApplSettingsAccessorC oSettings(m_poDatabase);
        oSettings.Attach(oApplication);
        oSettings.SetTaskName(pszTask);
        // A surface scan has no plane to describe, so its record gets the task name only. For the
        // other tasks a failed description leaves the block before Commit.
        if (m_lTask != TSK_ScanSurface && !WritePlaneDescription(oApplication, oSettings, dTolerance))
        {
            return false;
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

bool RefPlaneModelC::WritePlaneDescription(const ODM::DbObjectC& oApplication, ApplSettingsAccessorC& oSettings,
                                           double dTolerance)
{
    DefineReferencePlaneModelC oDefinition(m_poDatabase, this);
    oDefinition.LoadPlane(m_oPlaneFeature);
    oDefinition.UpdatePoints(false, false);
    // A plane of its own, without the ApplyOffset that LoadPlane performs: the defining points are
    // measured against the plane they define, and the offset is recorded as a separate value.
    REP_PlaneC oPlane;
    if (!oDefinition.CreatePlane(oPlane, false))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oSettings.SetPlaneId(oDefinition.GetPlaneId());
    oSettings.SetDeltaDLimit(dTolerance);
    // The largest deviation and the standard deviation are written only when the definition has
    // them; otherwise their fields are not touched.
    if (oDefinition.HasDeltaDistMax())
    {
        oSettings.SetDeltaDMax(oDefinition.GetDeltaDistMax());
    }
    if (oDefinition.HasDefPntsStdDev())
    {
        oSettings.SetStdDev(oDefinition.GetDefPntsStdDev());
    }
    const GMP::MultipointC& oPoints = *oDefinition.GetMultipoint();
    oSettings.SetNoOfPoints(static_cast<long>(oPoints.GetPointCount()));
    SensorData::PositionC oOriginPosition;
    StringC strOriginId;
    unsigned long ulKey = 0;
    if (ReadDbPoint(oDefinition.GetOriginPointRef(), oOriginPosition, strOriginId, ulKey))
    {
        if (!ConvPlaneDefPoint(strOriginId, false, oOriginPosition))
        {
            UTL_ASSERT_TEXT("REP::ConvPlaneDefPoint(strOriginId, false , oOriginPos)");
        }
        GMP::Point3DC oOrigin;
        ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oOriginPosition, oOrigin);
        // The origin is recorded in the axes of the plane, like the coordinates of the defining
        // points.
        oPlane.TransformToLocal(oOrigin);
        oSettings.SetOriginPntId(strOriginId.GetWStr());
        oSettings.SetOriginX(oOrigin.GetX());
        oSettings.SetOriginY(oOrigin.GetY());
        oSettings.SetOriginZ(oOrigin.GetZ());
    }
    if (!oDefinition.GetOffsetPointRef().IsNull())
    {
        oSettings.SetOffsetPntRef(oDefinition.GetOffsetPointRef());
    }
    oSettings.SetOffsetValue(oDefinition.GetOffset());
    const std::vector<DefPointS> vecDefPoints = DefPoints(m_poDatabase, oPoints, oPlane, dTolerance);
    // Measuring writes the description each time it becomes active again, after every
    // comparison with a job point too; the points of a definition the record already
    // holds are not written again.
    if (HoldsDefPoints(*m_poDatabase, oApplication, vecDefPoints))
    {
        // The plane fields are already set at this stage, so only the point records are skipped,
        // and the caller still commits.
        return true;
    }
    // One changed point is enough to write the whole set again under the same labels. Earlier
    // records are not touched, which is why HoldsDefPoints looks at the last record of a label.
    for (size_t k = 0; k < vecDefPoints.size(); ++k)
    {
        const StringC strLabel = DefPointLabel(k);
        ODM::DbGenericResultC oRecord = m_poDatabase->CreateRecord(oApplication, PlaneDefPntsAccessorC().GetTableName(),
                                                                   strLabel.ToUtf8().c_str(), ODM::DbStorageC::Now());
        oRecord.SetApplicationRef(oApplication);
        oRecord.SetResultType(strLabel.ToUtf8().c_str());
        oRecord.SetStatus(DEF_POINT_STATUS, 0);
        PlaneDefPntsAccessorC oDefPoint(m_poDatabase, oRecord);
        WriteDefPoint(vecDefPoints[k], oDefPoint);
    }
    return true;
}
} // namespace REP
