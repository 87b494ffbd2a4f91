/*
 * Stores the survey model's current position as a point of the measurement job, with its raw
 * measurement record, coding and references, and reads such data back for averaging and for the
 * measurement settings. StorePoint works only while the store is active, and commits its one
 * transaction after the last record is written. The id and reference of the point stored last are
 * kept for the averaging queries, which gather the points sharing that id. GetFirstRecord and
 * GetMeasSettings read fields by the names WriteRecord gives them, so these must change together.
 */
#include "ABL/PointStoreC.h"

#include <cstdio>
#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbTransactionC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/PrismSearchConfigC.h"

namespace ABL
{
namespace
{
void SetDouble(ODM::DbGenericResultC& oRecord, const char* pszKey, double dValue, short nUnit)
{
    oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, nUnit));
}

// Shared by StorePoint and WriteMeasRecord, so both give records with the same fields. The angles,
// distances, offsets and flags come from oMeas, the instrument settings from the configuration
// objects made here. A null station or job record leaves its field out.
void WriteRecord(ODM::DbGenericResultC& oRecord, const TPI::MeasDataC& oMeas, short nKind, const ODM::DbObjectC& oStation,
                 const ODM::DbObjectC& oJobRecord)
{
    SetDouble(oRecord, "Hz", oMeas.m_dHz, ODM::UK_Angle);
    SetDouble(oRecord, "V", oMeas.m_dV, ODM::UK_Angle);
    SetDouble(oRecord, "SlopeDist", oMeas.m_dSlopeDistance, ODM::UK_Length);
    SetDouble(oRecord, "ReflHeight", oMeas.m_fReflectorHeight, ODM::UK_Length);
    SetDouble(oRecord, "OffsetCross", oMeas.m_adTargetOffsets[TPI::MeasDataC::TO_Cross], ODM::UK_Length);
    SetDouble(oRecord, "OffsetLength", oMeas.m_adTargetOffsets[TPI::MeasDataC::TO_Length], ODM::UK_Length);
    SetDouble(oRecord, "OffsetHeight", oMeas.m_adTargetOffsets[TPI::MeasDataC::TO_Height], ODM::UK_Length);
    oRecord.SetField("Flags", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(oMeas.m_unFlags), 0));
    oRecord.SetField("MeasMode", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(oMeas.m_nMode), 0));
    oRecord.SetField("RecordKind", ODM::DbVariantC(ODM::VT_Short, nKind, 0));
    // The settings the instrument measured with.
    const TPI::MeasConfigC oConfig;
    SetDouble(oRecord, "AddConst", static_cast<float>(oConfig.GetReflector().dAddConst), ODM::UK_Length);
    oRecord.SetField("ATRMode", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(oConfig.GetATRMode()), 0));
    oRecord.SetField("EDMMode", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(oConfig.GetEDMMode()), 0));
    oRecord.SetField("EDMKind", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(oConfig.GetEDMKind()), 0));
    oRecord.SetField("PrecAim", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(oConfig.GetPrecAim() ? 1 : 0), 0));
    oRecord.SetField("LowVisMode", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(oConfig.GetLowVisMode()), 0));
    oRecord.SetField("Reflector", ODM::DbVariantC(ODM::VT_WText, oConfig.GetReflector().strName.GetWStr(), -1));
    oRecord.SetField("ReflectorType", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(oConfig.GetReflector().nType), 0));
    TPI::PrismSearchConfigC oPrismSearch;
    // The field is written only if the prism search settings can be read; GetMeasSettings shows
    // its absence through bTargetView.
    if (oPrismSearch.Get())
    {
        oRecord.SetField("TargetView", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(oPrismSearch.GetTargetViewMode()), 0));
    }
    if (!oStation.IsNull())
    {
        oRecord.SetField("Station", ODM::DbVariantC(ODM::VT_PointRef, oStation.GetId(), 0));
    }
    if (!oJobRecord.IsNull())
    {
        oRecord.SetField("JobRecord", ODM::DbVariantC(ODM::VT_UniqueId, oJobRecord.GetId(), 0));
    }
}
} // namespace

namespace
{
// Hands out the one slot by reference, so that Activate writes and GetActive reads the same
// pointer. It is null until a store is activated.
PointStoreC*& ActiveStore()
{
    static PointStoreC* s_poActive = nullptr;
    return s_poActive;
}
} // namespace

PointStoreC::PointStoreC(SurveyModelC* poSurveyModel, SurveyModelPositionI* poPosition)
    : m_poSurveyModel(poSurveyModel), m_poPosition(poPosition)
{
}

PointStoreC::~PointStoreC()
{
    // Empties the slot if this store holds it, so that GetActive does not return a pointer to a
    // destroyed store.
    Activate(false);
}

// The slot belongs to the store activated last. Deactivating empties it only if it is this store's
// own: with A and then B activated, A.Activate(false) leaves B in place. Taking over the slot does
// not reset the earlier store's m_bActive, and StorePoint goes by that flag, not by the slot.
void PointStoreC::Activate(bool bActive)
{
    m_bActive = bActive;
    if (bActive)
    {
        ActiveStore() = this;
    }
    else if (ActiveStore() == this)
    {
        ActiveStore() = nullptr;
    }
}

PointStoreC* PointStoreC::GetActive()
{
    return ActiveStore();
}

void PointStoreC::SetAveragingMode(short nMode)
{
    // Setting the same mode again neither notifies nor marks a change. The members are set before
    // the notification, so an observer that asks back finds the new mode.
    if (nMode != m_nAveragingMode)
    {
        m_nAveragingMode = nMode;
        m_bAveragingChanged = true;
        m_oChangeSubject.Notify(EVT_AveragingMode, nMode);
    }
}

// Returns true only after the commit. A missing model, position source or job, an inactive store
// or a position without plan coordinates gives false before anything is written and without a
// report from here; database errors are reported. The writer may be empty; otherwise it runs
// inside the transaction with the stored point, and its false aborts the whole.
bool PointStoreC::StorePoint(const RecordsWriterT& fnWriteRecords)
{
    ODM::DbDatabaseC* poJob = AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_MeasJob);
    if (m_poSurveyModel == nullptr || m_poPosition == nullptr || poJob == nullptr || !m_bActive)
    {
        return false;
    }
    const SensorData::PositionC oPosition = m_poPosition->GetPositionRecord();
    if (!oPosition.HasPlan())
    {
        return false;
    }
    ODM::DbPointS oPoint;
    oPoint.m_strId = m_poSurveyModel->GetPointId();
    oPoint.m_dEast = oPosition.GetEast();
    oPoint.m_dNorth = oPosition.GetNorth();
    // A height counts only if the position has three dimensions and the value is defined.
    // Otherwise the point is stored with dimension 2 and the undefined value, since a 0 would read
    // as a real height.
    const bool bHeight = oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oPosition.GetHeight());
    oPoint.m_dHeight = bHeight ? oPosition.GetHeight() : ODM::DB_UNDEFINED_DOUBLE;
    oPoint.m_nDimension = bHeight ? 3 : 2;
    oPoint.m_nCoordSystemKind = oPosition.GetCoordinateKind();
    // A height of a known kind (the receiver's, ellipsoidal or above the geoid as the
    // converter gives it) goes with that kind and its datum, so that the job tells the two
    // apart; the total station's heights are the job's own grid heights.
    if (bHeight && oPosition.GetHeightKind() != SensorData::PositionC::HK_None)
    {
        oPoint.m_nDatumKind = oPosition.GetGeodeticDatum();
        oPoint.m_nHeightKind = oPosition.GetHeightKind();
    }
    // The point and the records made below share this time stamp; only the free code's record is
    // shifted against it.
    oPoint.m_dCreated = m_dTimeStamp;
    oPoint.m_dModified = m_dTimeStamp;
    oPoint.m_strAnnotation = m_poSurveyModel->GetPointAnnotation();
    // In coding mode the point carries the thematic code and WriteCoding adds the attributes; in
    // other modes it carries the plain point code.
    const bool bCoding = m_nStoreFlag == STORE_Coding;
    oPoint.m_strCode = bCoding ? m_poSurveyModel->GetThematicCode() : m_poSurveyModel->GetPointCode();
    oPoint.m_nPointClass = CLASS_Measured;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        // Looked up before the new point is stored, so that the search by id cannot return the new
        // point itself.
        const ODM::DbObjectC oStation = FindStationPoint(*poJob);
        const ODM::DbObjectC oStored = poJob->StorePoint(oPoint);
        // A GNSS survey model has no raw record of an instrument; its own records go with
        // the writer.
        if (m_poSurveyModel->HasCurrentRecord())
        {
            ODM::DbGenericResultC oRecord = poJob->CreateRecord(oStored, MEAS_TABLE, "", m_dTimeStamp);
            WriteRecord(oRecord, m_poSurveyModel->GetCurrentRecord(), m_nRecordKind, oStation, m_oJobRecord);
        }
        if (bCoding)
        {
            WriteCoding(*poJob, oStored);
        }
        // The reference in the other direction: this record hangs on the job record and refers to
        // the point, while the measurement record hangs on the point and names the job record.
        if (m_bPointRefs && !m_oJobRecord.IsNull())
        {
            poJob->CreateRecord(m_oJobRecord, JOB_POINT_TABLE, "", m_dTimeStamp).SetPointRef(oStored);
        }
        if (fnWriteRecords && !fnWriteRecords(oStored))
        {
            // The writer has reported its failure; the point goes with its records.
            oTransaction.Abort();
            return false;
        }
        oTransaction.Commit();
        // Set only after the commit, so a failed attempt leaves the averaging queries on the point
        // stored before.
        m_oStoredPoint = oStored;
        m_strStoredPointId = oPoint.m_strId;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, true);
        return false;
    }
    return true;
}

// Runs inside StorePoint's transaction and leaves its errors to the handler there. Code type and
// attributes go into a record on the point. A free code gets a record of its own that hangs on no
// object and refers to the point through its Point field.
void PointStoreC::WriteCoding(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint) const
{
    ODM::DbGenericResultC oCoding = oJob.CreateRecord(oPoint, CODING_TABLE, "", m_dTimeStamp);
    oCoding.SetField("CodeType", ODM::DbVariantC(ODM::VT_Long, m_poSurveyModel->GetThematicCodeType(), 0));
    for (unsigned char ucNum = 0; ucNum < 20; ++ucNum)
    {
        const ODM::DbVariantC oValue = m_poSurveyModel->GetAttributeValue(ucNum);
        if (oValue.HasValue())
        {
            char szKey[8];
            // Attribute 7 goes to the field Attr07. With numbers up to 19 the key takes six
            // characters and the closing zero, which fits the buffer of eight.
            std::snprintf(szKey, sizeof(szKey), "Attr%02u", static_cast<unsigned>(ucNum));
            oCoding.SetField(szKey, oValue);
        }
    }
    const StringC& strFreeCode = m_poSurveyModel->GetFreeCode();
    if (strFreeCode.IsEmpty())
    {
        return;
    }
    // The time is the point's plus m_dCodeTimeOffset, so the offset's sign decides whether the
    // code comes before or after the point.
    ODM::DbGenericResultC oFreeCode = oJob.CreateRecord(ODM::DbObjectC(), FREE_CODE_TABLE, strFreeCode.ToUtf8().c_str(),
                                                        m_dTimeStamp + m_dCodeTimeOffset);
    oFreeCode.SetField("Code", ODM::DbVariantC(ODM::VT_WText, strFreeCode.GetWStr(), -1));
    oFreeCode.SetField("Point", ODM::DbVariantC(ODM::VT_PointRef, oPoint.GetId(), 0));
}

// Reads the job anew at each call. Without a job, before the first stored point or after a
// database error the set is empty.
AveragePointSetC PointStoreC::GetAveragePointSet() const
{
    const ODM::DbDatabaseC* poJob = AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_MeasJob);
    // The id stored last: the survey may have moved on to another point since.
    const StringC& strId = m_strStoredPointId;
    if (poJob == nullptr || strId.IsEmpty())
    {
        return AveragePointSetC();
    }
    PointAveragingC oAveraging;
    std::vector<ODM::DbObjectC> vecPoints;
    try
    {
        oAveraging.Read(*poJob, strId);
        ODM::DbPointFilterS oFilter;
        // The id is compared below instead of being put into the filter, for the same reason as in
        // GetMeasurements.
        for (const ODM::DbObjectC& oRef : poJob->FindPoints(oFilter))
        {
            ODM::DbPointS oPoint;
            if (poJob->LoadPoint(oRef, oPoint) && oPoint.m_strId == strId)
            {
                vecPoints.push_back(oRef);
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, false);
        return AveragePointSetC();
    }
    return AveragePointSetC(oAveraging, m_oStoredPoint, std::move(vecPoints));
}

bool PointStoreC::HasAveragedPoint() const
{
    // The mode is asked first, which spares reading the job when averaging is off. A single point
    // makes no average, hence at least two.
    return IsAveraging() && GetAveragePointSet().GetCount(PointAveragingC::CK_Averaged) >= 2;
}

bool PointStoreC::IsAverageOutOfLimit() const
{
    // Works on the points as they are in the job now, so new limits or a new mode take effect with
    // the next call.
    return GetAveragePointSet().GetAveraging().AreLimitsExceeded(m_nAveragingMode, m_dPlanLimit, m_dHeightLimit);
}

void PointStoreC::SetAveragingLimits(double dPlan, double dHeight)
{
    m_dPlanLimit = dPlan;
    m_dHeightLimit = dHeight;
}

// Returns the application object that agrees in name, number, sub application and lDerived, and
// creates it only if there is none, so repeated calls with the same arguments share one. The
// number is held as the version and lDerived as the flags. The result is not put into m_oJobRecord
// here. Without a job or after a database error it is null.
ODM::DbObjectC PointStoreC::CreateJobRecord(const StringC& strApplication, long lNumber, long lSubApplication,
                                            long lDerived)
{
    ODM::DbDatabaseC* poJob = AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_MeasJob);
    if (poJob == nullptr)
    {
        return ODM::DbObjectC();
    }
    try
    {
        for (const ODM::DbObjectC& oRef : poJob->FindApplications(lSubApplication))
        {
            ODM::DbApplicationC oApplication;
            if (poJob->LoadApplication(oRef, oApplication) && oApplication.GetName() == strApplication &&
                oApplication.GetVersion() == lNumber && oApplication.GetFlags() == static_cast<unsigned long>(lDerived))
            {
                return oRef;
            }
        }
        ODM::DbApplicationC oApplication(strApplication, lNumber, lSubApplication);
        oApplication.SetFlags(static_cast<unsigned long>(lDerived));
        return poJob->CreateApplication(oApplication);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, false);
        return ODM::DbObjectC();
    }
}

// Counts the points with the survey model's current id, whereas GetAveragePointSet goes by the id
// stored last. A database error gives 0 and is not reported.
unsigned long PointStoreC::GetAveragingCount() const
{
    ODM::DbDatabaseC* poJob = AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_MeasJob);
    if (m_poSurveyModel == nullptr || poJob == nullptr || m_poSurveyModel->GetPointId().IsEmpty())
    {
        return 0;
    }
    try
    {
        return static_cast<unsigned long>(GetMeasurements(*poJob, m_poSurveyModel->GetPointId()).size());
    }
    catch (const ODM::DbErrorC&)
    {
        return 0;
    }
}

// Several points of a job may share an id, and each gives one position, in the order of the query.
// Every point of the job is loaded for the comparison, so the time taken grows with the job and
// not with the matches. Points that cannot be loaded are passed over.
std::vector<SensorData::PositionC> PointStoreC::GetMeasurements(const ODM::DbDatabaseC& oJob, const StringC& strId)
{
    std::vector<SensorData::PositionC> vPositions;
    ODM::DbPointFilterS oFilter;
    // An id that ends in '*' would select by prefix; averaging wants the one id.
    for (const ODM::DbObjectC& oRef : oJob.FindPoints(oFilter))
    {
        ODM::DbPointS oPoint;
        if (oJob.LoadPoint(oRef, oPoint) && oPoint.m_strId == strId)
        {
            vPositions.emplace_back(oPoint.m_dEast, oPoint.m_dNorth, oPoint.m_dHeight, oPoint.m_nDimension,
                                    oPoint.m_nCoordSystemKind);
        }
    }
    return vPositions;
}

// The counterpart of WriteRecord for the measured values; the instrument settings are left to
// GetMeasSettings. A point without a measurement record gives no value, while a field missing from
// the record leaves the default of MeasDataC.
std::optional<TPI::MeasDataC> PointStoreC::GetFirstRecord(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint)
{
    const ODM::DbGenericResultC oRecord = oJob.FindRecord(oPoint, MEAS_TABLE);
    if (oRecord.IsNull())
    {
        return std::nullopt;
    }
    TPI::MeasDataC oMeas;
    auto fnDouble = [&](const char* pszKey, double& dValue) {
        ODM::DbVariantC oValue;
        if (oRecord.GetField(pszKey, oValue))
        {
            dValue = oValue.GetDouble();
        }
    };
    fnDouble("Hz", oMeas.m_dHz);
    fnDouble("V", oMeas.m_dV);
    fnDouble("SlopeDist", oMeas.m_dSlopeDistance);
    // Goes through a double because fnDouble takes a reference to one and the member is a float.
    double dReflectorHeight = 0.0;
    fnDouble("ReflHeight", dReflectorHeight);
    oMeas.m_fReflectorHeight = static_cast<float>(dReflectorHeight);
    fnDouble("OffsetCross", oMeas.m_adTargetOffsets[TPI::MeasDataC::TO_Cross]);
    fnDouble("OffsetLength", oMeas.m_adTargetOffsets[TPI::MeasDataC::TO_Length]);
    fnDouble("OffsetHeight", oMeas.m_adTargetOffsets[TPI::MeasDataC::TO_Height]);
    ODM::DbVariantC oValue;
    if (oRecord.GetField("Flags", oValue))
    {
        oMeas.m_unFlags = static_cast<unsigned>(oValue.GetLongLong());
    }
    if (oRecord.GetField("MeasMode", oValue))
    {
        oMeas.m_nMode = static_cast<int>(oValue.GetLongLong());
    }
    return oMeas;
}

// Null when there is no instrument setup; WriteRecord then leaves the Station field out.
ODM::DbObjectC PointStoreC::FindStationPoint(const ODM::DbDatabaseC& oJob)
{
    const TPI::InstrumentSetupC oSetup;
    return oSetup.Get() == nullptr ? ODM::DbObjectC() : oJob.FindPoint(oSetup.GetPointId());
}

// Adds a measurement record to a point that is already stored, with the caller's job and time
// instead of the store's. It opens no transaction and lets database errors pass to the caller.
void PointStoreC::WriteMeasRecord(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint, const TPI::MeasDataC& oRecord,
                                  short nKind, const ODM::DbObjectC& oStation, const ODM::DbObjectC& oJobRecord,
                                  double dTime)
{
    ODM::DbGenericResultC oStored = oJob.CreateRecord(oPoint, MEAS_TABLE, "", dTime);
    WriteRecord(oStored, oRecord, nKind, oStation, oJobRecord);
}

// The flags tell what the record held: bMeasurement the record itself, bSettings, bReflector and
// bTargetView their groups of fields. A group that is missing keeps the defaults of MeasSettingsS.
// AddConst, ATRMode, EDMMode and ReflHeight are read one by one and have no flag.
PointStoreC::MeasSettingsS PointStoreC::GetMeasSettings(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint)
{
    MeasSettingsS oSettings;
    const ODM::DbGenericResultC oRecord = oJob.FindRecord(oPoint, MEAS_TABLE);
    if (oRecord.IsNull())
    {
        return oSettings;
    }
    oSettings.bMeasurement = true;
    ODM::DbVariantC oValue;
    if (oRecord.GetField("AddConst", oValue))
    {
        oSettings.fAddConst = static_cast<float>(oValue.GetDouble());
    }
    if (oRecord.GetField("ATRMode", oValue))
    {
        oSettings.lATRMode = static_cast<long>(oValue.GetLongLong());
    }
    if (oRecord.GetField("EDMMode", oValue))
    {
        oSettings.lEDMMode = static_cast<long>(oValue.GetLongLong());
    }
    if (oRecord.GetField("ReflHeight", oValue))
    {
        oSettings.fReflectorHeight = static_cast<float>(oValue.GetDouble());
    }
    ODM::DbVariantC oKind;
    ODM::DbVariantC oPrecAim;
    ODM::DbVariantC oLowVis;
    // The three count only together: a record with EDMKind but no PrecAim gives false, and none of
    // the three values is taken over.
    oSettings.bSettings = oRecord.GetField("EDMKind", oKind) && oRecord.GetField("PrecAim", oPrecAim) &&
                          oRecord.GetField("LowVisMode", oLowVis);
    if (oSettings.bSettings)
    {
        oSettings.lEDMKind = static_cast<long>(oKind.GetLongLong());
        oSettings.ucPrecAim = static_cast<unsigned char>(oPrecAim.GetLongLong());
        oSettings.lLowVisMode = static_cast<long>(oLowVis.GetLongLong());
    }
    ODM::DbVariantC oType;
    // The type needs a variant of its own, because oValue must still hold the name when both are
    // taken over below.
    oSettings.bReflector = oRecord.GetField("Reflector", oValue) && oRecord.GetField("ReflectorType", oType);
    if (oSettings.bReflector)
    {
        oSettings.strReflector = oValue.GetWText();
        oSettings.nReflectorType = static_cast<int>(oType.GetLongLong());
    }
    oSettings.bTargetView = oRecord.GetField("TargetView", oValue);
    if (oSettings.bTargetView)
    {
        oSettings.nTargetViewMode = static_cast<int>(oValue.GetLongLong());
    }
    return oSettings;
}
} // namespace ABL
