/*
 * Keeps the latest WGS84 position of the point being measured and derives from it what a survey
 * screen or a store asks for. An epoch or an occupation result replaces that position and Convert
 * works out the grid position at once; OnEpoch then notifies the observers. The quality and the
 * sun's direction are given only while there is a grid position, and the averaging figures are
 * read from the measurement job at each call.
 */
#include "GBL/SurveyModelC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointStoreC.h"
#include "ABL/Sun.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "GMP/Point3DC.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "SensorData/AntennaSetupC.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

namespace GBL
{
void SurveyModelC::OnEpoch(const Kesta::ReceiverC::EpochS& oEpoch)
{
    m_bHasEpoch = true;
    m_oData.eFix = oEpoch.eFix;
    // Each epoch resets the flags, so the FLAG_Occupied set by SetOccupied lasts no longer than
    // until the next epoch.
    m_oData.unFlags = 0;
    m_oData.d3DQuality = oEpoch.d3DQuality;
    m_oData.dPlanQuality = oEpoch.dPlanQuality;
    m_oData.dHeightQuality = oEpoch.dHeightQuality;
    m_oData.llTimeMs = oEpoch.llTimeMs;
    m_fAntHeight = oEpoch.fAntennaHeight;
    m_oData.fAntHeight = oEpoch.fAntennaHeight;
    m_fMeasuredAntHeight = static_cast<float>(SensorData::AntennaSetupC().GetMeasuredHeight());
    m_oWgs84 = oEpoch.oPhaseCentre;
    if (m_oWgs84.GetDimension() >= 3)
    {
        // The pole stands plumb: the ground point lies the antenna height below along the
        // ellipsoid's normal.
        m_oWgs84.SetHeight(m_oWgs84.GetHeight() - static_cast<double>(oEpoch.fAntennaHeight));
    }
    // Must follow the height reduction and come before the notice, so that observers find the grid
    // position of the ground point. With the phase centre at 102.00 and an antenna height of 2.00,
    // the height converted is 100.00.
    Convert();
    m_oPositionSubject.Notify(ABL::EVT_PositionChanged, 0);
}

void SurveyModelC::SetOccupied(const SensorData::PositionC& oWgs84, const MeasDataS& oData)
{
    // The position is taken as given, without the height reduction of OnEpoch, and no observer is
    // notified. GetState still answers 1 afterwards if no epoch has come in yet.
    m_oWgs84 = oWgs84;
    m_oData = oData;
    m_oData.unFlags |= FLAG_Occupied;
    Convert();
}

int SurveyModelC::GetState() const
{
    return m_bHasEpoch && m_oWgs84.HasPlan() ? 2 : 1;
}

void SurveyModelC::Convert()
{
    // Both results are cleared first: a position without plan coordinates then leaves an empty
    // grid position with error 0, while a failed conversion leaves an empty one with its error
    // code.
    m_oPosition = SensorData::PositionC();
    m_lConversionError = 0;
    if (!m_oWgs84.HasPlan())
    {
        return;
    }
    try
    {
        CVT::ConverterC().Convert(m_oWgs84, m_oPosition);
    }
    catch (const CVT::ErrorC& oError)
    {
        // Drops what the conversion may have written before it threw, since other methods take
        // HasPlan as the sign of a usable result.
        m_oPosition = SensorData::PositionC();
        m_lConversionError = oError.GetErrorCode();
    }
}

void SurveyModelC::FollowHeldAntennaHeight(SensorData::PositionC& oGrid) const
{
    float fEpochHeight = 0.0F;
    if (!GetMeasData().GetAntHeight(fEpochHeight))
    {
        UTL_ASSERT_TEXT("poGpsSurveyModel->GetMeasData().GetAntHeight(oAntennaHeight)");
        return;
    }
    const float fHeld = GetHeldAntennaHeight();
    // A negative held height counts as none, and a position without a defined height has nothing
    // to correct.
    if (fHeld < 0.0F || oGrid.GetDimension() < 3 || GMP::IsUndefined(oGrid.GetHeight()))
    {
        return;
    }
    // The grid height is shifted by the change of antenna height since the epoch. Epoch 2.00 and
    // held 1.80 give -0.20, so a grid height of 100.00 becomes 100.20: a shorter pole puts the
    // ground higher.
    const float fDifference = fHeld - fEpochHeight;
    oGrid.SetHeight(oGrid.GetHeight() - static_cast<double>(fDifference));
}

bool SurveyModelC::TakeAntennaHeight(double dHeight)
{
    SensorData::AntennaSetupC oSetup;
    oSetup.SetMeasuredHeight(dHeight);
    // Observers are notified only once the setup has taken the height. The position already held
    // is not worked out again here.
    if (!oSetup.Set(SensorData::AntennaSetupC::SET_Current))
    {
        return false;
    }
    // The lines that show the antenna height read it again.
    GetSubject().Notify(ABL::SurveyModelC::EVT_DataChanged, 0);
    return true;
}

bool SurveyModelC::CheckJobPosition(ODM::DbDatabaseC* poJob) const
{
    if (poJob == nullptr || !m_oWgs84.HasPlan())
    {
        return false;
    }
    try
    {
        // The trial conversion goes into a local position, so the model's own grid position and
        // error code stay as they were.
        SensorData::PositionC oGrid;
        CVT::ConverterC(CVT::ConverterC::GetJobDefinition(poJob)).Convert(m_oWgs84, oGrid);
        return oGrid.HasPlan();
    }
    catch (const CVT::ErrorC&)
    {
        return false;
    }
}

float SurveyModelC::GetHeldAntennaHeight() const
{
    return SensorData::AntennaSetupC().GetVerticalHeight();
}

bool SurveyModelC::GetCoordQuality(double& dQuality) const
{
    // The epoch's quality is there even when the conversion failed, so the grid position decides
    // whether it is given out.
    if (!m_oPosition.HasPlan())
    {
        return false;
    }
    dQuality = m_oData.d3DQuality;
    return true;
}

bool SurveyModelC::GetBullsEyeValue(int nMode, double& dValue) const
{
    if (nMode != BULLSEYE_Sun || !m_oPosition.HasPlan())
    {
        return false;
    }
    // The grid position in the measurement job's system, where the sun is reckoned from.
    const GMP::Point3DC oGround(m_oPosition.GetEast(), m_oPosition.GetNorth(), m_oPosition.GetHeight());
    double dAzimuth = 0.0;
    if (!MAT::GetSunAzimuth(oGround, dAzimuth))
    {
        return false;
    }
    // The difference can leave the circle, so it is normalized last: 0.10 less a correction of
    // 0.15 is -0.05.
    dValue = MAT::NormalizeAngle(dAzimuth - MAT::GetAzimuthCorrection(oGround));
    return true;
}

short SurveyModelC::GetAveragingMode() const
{
    // Without a point store averaging counts as off, and SetAveragingMode has no effect.
    return m_poPointStore == nullptr ? static_cast<short>(ABL::PointStoreC::AVG_Off) : m_poPointStore->GetAveragingMode();
}

void SurveyModelC::SetAveragingMode(short nMode)
{
    if (m_poPointStore != nullptr)
    {
        m_poPointStore->SetAveragingMode(nMode);
    }
}

void SurveyModelC::SetAveragingLimits(double dPlan, double dHeight)
{
    m_dPlanLimit = dPlan;
    m_dHeightLimit = dHeight;
}

// Reads the job anew for the present point id, so a new id or a point just stored counts at once.
// Each question costs a read, and GetAveragedPoint makes two when there is a mean.
ABL::PointAveragingC SurveyModelC::ReadAveraging() const
{
    ABL::PointAveragingC oAveraging;
    const ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (poJob == nullptr)
    {
        return oAveraging;
    }
    try
    {
        oAveraging.Read(*poJob, GetPointId());
    }
    catch (const ODM::DbErrorC&)
    {
        // A job that cannot be read has nothing to average; its store reports the error.
        return ABL::PointAveragingC();
    }
    return oAveraging;
}

unsigned long SurveyModelC::GetAveragingCount(int nKind) const
{
    return ReadAveraging().GetCount(nKind);
}

bool SurveyModelC::AreAveragingLimitsExceeded() const
{
    return ReadAveraging().AreLimitsExceeded(GetAveragingMode(), m_dPlanLimit, m_dHeightLimit);
}

bool SurveyModelC::HasAveragedPoint() const
{
    // The mode is tested first, which spares the read while averaging is off. A single measurement
    // is no mean: a count of 1 gives false, 2 is the first to give true.
    return GetAveragingMode() != ABL::PointStoreC::AVG_Off &&
           ReadAveraging().GetCount(ABL::PointAveragingC::CK_Averaged) >= 2;
}

SensorData::PositionC SurveyModelC::GetAveragedPoint() const
{
    return HasAveragedPoint() ? ReadAveraging().GetMean() : SensorData::PositionC();
}

void SurveyModelC::WriteWgs84Record(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint, double dTimeStamp,
                                    const ODM::DbObjectC& oJobRecord) const
{
    ODM::DbGenericResultC oRecord = oJob.CreateRecord(oPoint, WGS84_TABLE, "", dTimeStamp);
    // North carries the latitude and east the longitude; ReadWgs84Position relies on the same
    // pairing and on these field names.
    oRecord.SetField("Latitude", ODM::DbVariantC(ODM::VT_Double, m_oWgs84.GetNorth(), ODM::UK_Angle));
    oRecord.SetField("Longitude", ODM::DbVariantC(ODM::VT_Double, m_oWgs84.GetEast(), ODM::UK_Angle));
    oRecord.SetField("EllHeight", ODM::DbVariantC(ODM::VT_Double, m_oWgs84.GetHeight(), ODM::UK_Length));
    oRecord.SetField("AntHeight", ODM::DbVariantC(ODM::VT_Double, static_cast<double>(m_fAntHeight), ODM::UK_Length));
    oRecord.SetField("Fix", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(m_oData.eFix), 0));
    oRecord.SetField("Quality3D", ODM::DbVariantC(ODM::VT_Double, m_oData.d3DQuality, ODM::UK_Length));
    oRecord.SetField("QualityPlan", ODM::DbVariantC(ODM::VT_Double, m_oData.dPlanQuality, ODM::UK_Length));
    oRecord.SetField("QualityHeight", ODM::DbVariantC(ODM::VT_Double, m_oData.dHeightQuality, ODM::UK_Length));
    if (!oJobRecord.IsNull())
    {
        oRecord.SetField("JobRecord", ODM::DbVariantC(ODM::VT_UniqueId, oJobRecord.GetId(), 0));
    }
}

SensorData::PositionC SurveyModelC::ReadWgs84Position(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint)
{
    const ODM::DbGenericResultC oRecord = oJob.FindRecord(oPoint, WGS84_TABLE);
    ODM::DbVariantC oLatitude;
    ODM::DbVariantC oLongitude;
    ODM::DbVariantC oHeight;
    // A missing record or field gives an empty position instead of a partly filled one; IsNull
    // stands first, so that no field is asked of a null record.
    if (oRecord.IsNull() || !oRecord.GetField("Latitude", oLatitude) || !oRecord.GetField("Longitude", oLongitude) ||
        !oRecord.GetField("EllHeight", oHeight))
    {
        return SensorData::PositionC();
    }
    // East comes before north here, so the longitude is passed first. The datum and the kind of
    // height are not read from the record and have to be set again.
    SensorData::PositionC oPosition(oLongitude.GetDouble(), oLatitude.GetDouble(), oHeight.GetDouble(), 3,
                                    SensorData::PositionC::CK_Geodetic);
    oPosition.SetGeodeticDatum(SensorData::PositionC::GD_Global);
    oPosition.SetHeightKind(SensorData::PositionC::HK_Ellipsoidal);
    return oPosition;
}
} // namespace GBL
