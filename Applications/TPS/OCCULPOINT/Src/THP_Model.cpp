/*
 * Holds the working state of a hidden point survey and edits its points in the measurement job.
 * The survey state is a point vector with one current index; the element getters and setters go
 * through Current(), so callers move the index first and then read or write. Work on the job runs
 * through RunOnJob, which opens the transaction, and points are picked by FindApplPoints, which
 * ties them to the current application record. The formatting and angle functions are static and
 * use only their arguments and the display configuration.
 */
#include "THP_Model.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ConfigC.h"
#include "GUI/DistanceUnit.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "THP_ConfigModel.h"
#include "THP_MeasResultAccessor.h"
#include "UTL/Report.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace THP
{
namespace
{
constexpr unsigned long TOK_DegreeSign = 3;
// A full circle has 6400 mils, so pi/2 times this factor gives 1600.
constexpr double MIL_PER_RADIAN = 6400.0 / (2.0 * std::numbers::pi);

// Runs the work on the measurement job in one transaction; without a job, or when the job
// fails, nothing of it stays and the answer is false.
bool RunOnJob(const std::function<void(ODM::DbDatabaseC&, ODM::DbTransactionC&)>& fnWork)
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        fnWork(*poJob, oTransaction);
        // The commit comes last, so an error thrown by the work skips it. Only DbErrorC is turned
        // into false; other exceptions pass through to the caller.
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        return false;
    }
    return true;
}

bool IsHiddenPoint(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint)
{
    const ODM::DbGenericResultC oRecord = oJob.FindRecord(oPoint, ACS::DbTHPMeasurementResultAccessorC::TABLE_NAME);
    // A point without a record in this table counts as not hidden. The null test comes first so
    // that the accessor is built only on an existing record.
    return !oRecord.IsNull() && ACS::DbTHPMeasurementResultAccessorC(&oJob, oRecord).GetHidePointFlag();
}
} // namespace

THPModelC::THPModelC(ConfigModelC* poConfigModel)
    : m_poConfigModel(poConfigModel), m_poSetsData(std::make_unique<SetsModelDataC>())
{
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfigModel");
    }
    m_oConfigHolder.SetModel(poConfigModel);
}

THPModelC::~THPModelC() = default;

StringC THPModelC::GetMeasJobName() const
{
    return ABL::AppSystemInfoC::Instance()->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob).GetName();
}

unsigned short THPModelC::GetPointsVecSize() const
{
    // Size and index are both unsigned short, so the vector has to stay within 65535 elements.
    return static_cast<unsigned short>(m_poSetsData->m_vPoints.size());
}

bool THPModelC::IsPointsVecAtEnd() const
{
    // Adding one to the index avoids subtracting from a size of 0. With three points, index 2
    // gives 3 >= 3 and is the end; an index beyond the last element counts as the end too.
    return m_poSetsData->m_vPoints.empty() || m_poSetsData->m_nPointIdx + 1u >= m_poSetsData->m_vPoints.size();
}

bool THPModelC::NextPointsVec()
{
    if (IsPointsVecAtEnd())
    {
        return false;
    }
    ++m_poSetsData->m_nPointIdx;
    return true;
}

void THPModelC::MovePointsVecTo(bool bLast)
{
    // An empty vector gets index 0 for either direction; four points give 3 for the last.
    m_poSetsData->m_nPointIdx = bLast && !m_poSetsData->m_vPoints.empty() ? GetPointsVecSize() - 1 : 0;
}

bool THPModelC::AppendPointsVec()
{
    // Growing the vector may move its elements, so a reference obtained from Current() must not be
    // used after this call.
    m_poSetsData->m_vPoints.emplace_back();
    m_poSetsData->m_nPointIdx = GetPointsVecSize() - 1;
    return true;
}

void THPModelC::ClearPointsVec()
{
    m_poSetsData->m_vPoints.clear();
    m_poSetsData->m_nPointIdx = 0;
}

bool THPModelC::ErasePointsVecCurrent()
{
    std::vector<PointC>& vPoints = m_poSetsData->m_vPoints;
    if (vPoints.empty())
    {
        return true;
    }
    // The index must lie inside the vector here. Erasing at index 2 leaves 1 as current; erasing
    // at index 0 leaves 0, which then names the element that followed.
    vPoints.erase(vPoints.begin() + m_poSetsData->m_nPointIdx);
    if (m_poSetsData->m_nPointIdx > 0)
    {
        --m_poSetsData->m_nPointIdx;
    }
    return true;
}

PointC& THPModelC::Current() const
{
    // An index outside the vector, and so any access to an empty one, throws std::out_of_range.
    return m_poSetsData->m_vPoints.at(m_poSetsData->m_nPointIdx);
}

// Opens no transaction of its own; the callers run it inside RunOnJob. The filter narrows by class
// and, when given, by id, and the measurement record then decides whether the point belongs to the
// application.
std::vector<ODM::DbObjectC> THPModelC::FindApplPoints(const ODM::DbDatabaseC& oJob, const StringC* pstrPointId) const
{
    std::vector<ODM::DbObjectC> vPoints;
    const ODM::DbObjectC oApplication = GetApplication();
    if (oApplication.IsNull())
    {
        return vPoints;
    }
    ODM::DbPointFilterS oFilter;
    oFilter.m_nPointClass = ABL::PointStoreC::CLASS_Measured;
    if (pstrPointId != nullptr)
    {
        oFilter.m_strId = *pstrPointId;
    }
    for (const ODM::DbObjectC& oPoint : oJob.FindPoints(oFilter))
    {
        const ODM::DbGenericResultC oMeas = oJob.FindRecord(oPoint, ABL::PointStoreC::MEAS_TABLE);
        ODM::DbVariantC oRecord;
        // A point without a measurement record or without the JobRecord field is passed over,
        // since nothing links it to the application.
        if (!oMeas.IsNull() && oMeas.GetField("JobRecord", oRecord) && oRecord.GetULong() == oApplication.GetId())
        {
            vPoints.push_back(oPoint);
        }
    }
    return vPoints;
}

bool THPModelC::FindApplMeasurement(ODM::DbObjectC& oMeasPoint, const StringC& strPointId, bool* pbFound) const
{
    *pbFound = false;
    // True means that the job work went through, not that a point was found; that is what the flag
    // is for. Without a match oMeasPoint keeps its value, and among several points of the same id
    // the first one is taken.
    return RunOnJob([&](ODM::DbDatabaseC& oJob, ODM::DbTransactionC&) {
        const std::vector<ODM::DbObjectC> vPoints = FindApplPoints(oJob, &strPointId);
        if (!vPoints.empty())
        {
            oMeasPoint = vPoints.front();
            *pbFound = true;
        }
    });
}

bool THPModelC::DelMeasurement(const ODM::DbObjectC& oMeasPoint) const
{
    return RunOnJob([&](ODM::DbDatabaseC& oJob, ODM::DbTransactionC&) { oJob.DeletePoint(oMeasPoint); });
}

bool THPModelC::DelReflectorPoint(unsigned short nIdx)
{
    // The element accessors know only the current index, so it is moved to nIdx, which must lie
    // inside the vector, and put back before the job work, where a failure returns early.
    const unsigned short nSaved = GetPointsVecIdx();
    SetPointsVecIdx(nIdx);
    const StringC strId = GetPointVecID();
    SetPointsVecIdx(nSaved);
    ODM::DbObjectC oPoint;
    bool bFound = false;
    // Finding and deleting are two separate transactions. A point not found in the job is no
    // failure: the element is still marked not measured.
    if (!FindApplMeasurement(oPoint, strId, &bFound) || (bFound && !DelMeasurement(oPoint)))
    {
        return false;
    }
    SetPointsVecIdx(nIdx);
    SetPointMeasured(false);
    SetPointsVecIdx(nSaved);
    return true;
}

bool THPModelC::DelAuxPoint() const
{
    return RunOnJob([&](ODM::DbDatabaseC& oJob, ODM::DbTransactionC&) {
        // The search returns a finished list, so deleting inside the loop does not disturb it. All
        // deletions share one transaction.
        for (const ODM::DbObjectC& oPoint : FindApplPoints(oJob, nullptr))
        {
            if (!IsHiddenPoint(oJob, oPoint))
            {
                oJob.DeletePoint(oPoint);
            }
        }
    });
}

bool THPModelC::DelApplPoints() const
{
    return RunOnJob([&](ODM::DbDatabaseC& oJob, ODM::DbTransactionC&) {
        for (const ODM::DbObjectC& oPoint : FindApplPoints(oJob, nullptr))
        {
            oJob.DeletePoint(oPoint);
        }
    });
}

bool THPModelC::DelApplication() const
{
    const ODM::DbObjectC oApplication = GetApplication();
    return RunOnJob([&](ODM::DbDatabaseC& oJob, ODM::DbTransactionC&) {
        // Without an application record nothing is deleted and the answer is still true. The model
        // keeps its own handle of the record, which the caller has to replace.
        if (!oApplication.IsNull())
        {
            oJob.DeleteApplication(oApplication);
        }
    });
}

const StringC& THPModelC::FormatDistance(double dDistance)
{
    static StringC s_strText;
    const GUI::ConfigC* poConfig = GUI::ConfigC::Instance();
    // The second forms of a unit give three decimals whatever is set.
    constexpr int FIXED_DECIMALS = 3;
    // Only the low byte of the configured number of decimals is used.
    const int nDecimals = GUI::IsSecondFormOfUnit(poConfig->GetDistanceUnitCode())
                              ? FIXED_DECIMALS
                              : poConfig->GetDecimalPlacesDistance() & 0xFF;
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // gives the dashes.
    if (!(dDistance > NOT_AVAILABLE))
    {
        s_strText = StringC(L"-----");
        return s_strText;
    }
    // The messages call the international foot "fi" and the US survey foot "ft".
    switch (poConfig->GetDistanceUnit())
    {
    // Distances come in metres, so only the foot units are converted; 12.5 with three decimals
    // becomes 12.500m.
    case GUI::DU_Metre: s_strText = StringC::Format(L"%0.*lfm", nDecimals, dDistance); break;
    case GUI::DU_InternationalFoot: s_strText = StringC::Format(L"%0.*lffi", nDecimals, GUI::ConvertDistance(dDistance)); break;
    case GUI::DU_UsSurveyFoot: s_strText = StringC::Format(L"%0.*lfft", nDecimals, GUI::ConvertDistance(dDistance)); break;
    }
    return s_strText;
}

const StringC& THPModelC::FormatAngle(double dAngle)
{
    static StringC s_strText;
    const GUI::ConfigC* poConfig = GUI::ConfigC::Instance();
    const int nDecimals = poConfig->GetDecimalPlacesAngle() & 0xFF;
    if (!(dAngle > NOT_AVAILABLE))
    {
        s_strText = StringC(L"-----");
        return s_strText;
    }
    switch (poConfig->GetAngleUnit())
    {
    case GUI::ConfigC::AU_Gon:
        s_strText = StringC::Format(L"%0.*lfg", nDecimals, MAT::ConvertAngle(dAngle, MAT::AU_Radian, MAT::AU_Gon));
        break;
    case GUI::ConfigC::AU_DegreesMinutesSeconds:
        // This form always shows whole seconds, so the configured decimals do not apply. The text
        // is copied into this function's own buffer.
        s_strText = FormatAngleDMS(dAngle);
        break;
    case GUI::ConfigC::AU_DecimalDegrees:
        s_strText = StringC::Format(L"%0.*lf", nDecimals, MAT::ConvertAngle(dAngle, MAT::AU_Radian, MAT::AU_Degree));
        break;
    case GUI::ConfigC::AU_Mil:
        // An angle of pi/2 with no decimals reads 1600mil.
        s_strText = StringC::Format(L"%0.*lfmil", nDecimals, dAngle * MIL_PER_RADIAN);
        break;
    }
    return s_strText;
}

const StringC& THPModelC::FormatAngleDMS(double dAngle)
{
    static StringC s_strText;
    const double dDegrees = MAT::ConvertAngle(dAngle, MAT::AU_Radian, MAT::AU_Degree);
    // The sign is kept apart from the degrees, because -0.5 degrees has 0 whole degrees and would
    // otherwise lose its minus.
    const bool bNegative = dDegrees < 0.0;
    const double dAbs = std::fabs(dDegrees);
    int nDegrees = static_cast<int>(dAbs);
    int nMinutes = static_cast<int>((dAbs - nDegrees) * 60.0);
    double dSeconds = ((dAbs - nDegrees) * 60.0 - nMinutes) * 60.0;
    // Seconds that round to 60 carry into the minutes, and 60 minutes into the degrees.
    if (static_cast<int>(dSeconds + 0.5) == 60)
    {
        // For 12.9999 degrees the split gives 12, 59 and 59.64 seconds; these round to 60, the
        // minutes become 60 and then 0, and the result is 13 degrees 00'00".
        ++nMinutes;
        dSeconds = 0.0;
        if (nMinutes == 60)
        {
            nMinutes = 0;
            ++nDegrees;
        }
    }
    s_strText = StringC::Format(L"%hs%3d%ls%02d'%02d\"", bNegative ? "-" : "", nDegrees,
                                StringC(ConfigModelC::APP_ID, TOK_DegreeSign).GetWStr(), nMinutes,
                                static_cast<int>(dSeconds + 0.5));
    return s_strText;
}

double THPModelC::CalcAzimuth(double dN0, double dE0, double dN, double dE)
{
    // East goes first into atan2, so the angle counts from north towards east. A point 10 m due
    // west gives -pi/2, which becomes 3pi/2; two identical points give 0.
    const double dAzimuth = std::atan2(dE - dE0, dN - dN0);
    return dAzimuth < 0.0 ? dAzimuth + 2.0 * std::numbers::pi : dAzimuth;
}

double THPModelC::CalcZenithAngle(double dNs, double dEs, double dHs, double dN, double dE, double dH, double dIh)
{
    const double dHi = dHs + dIh;
    const double dS = std::sqrt((dEs - dE) * (dEs - dE) + (dNs - dN) * (dNs - dN) + (dHi - dH) * (dHi - dH));
    // The height difference over the slope distance is the cosine of the zenith angle: a point
    // level with the axis gives pi/2, one 10 m higher and 10 m away gives pi/4. The point must not
    // coincide with the axis, as the distance is the divisor.
    return std::acos((dH - dHi) / dS);
}
} // namespace THP
