/*
 * Checks the points of a measured grid against the expected spacing and the reference plane, and
 * logs one table row per point. Points are handed to AddPoint in the order they were measured, row
 * after row, because each one is compared with those kept from before; WriteReport then closes the
 * run with statistics and a verdict. A single failure flag gathers the outcome of every point, so
 * one bad point fails the whole run. The tolerances come from the defaults unless a named entry
 * overrides them at construction.
 */
#include "REP_TPS_IntegrationTestHelper.h"

#include "CTT/Compare.h"
#include "GMP/Point3DC.h"
#include "GUI/MessageDialogC.h"
#include "REP_Math.h"
#include "TPI/MeasDataC.h"
#include "UTL/NamedEntry.h"
#include "UTL/Report.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <limits>
#include <numbers>

namespace REP::TPS
{
namespace
{
// The report is what the verification was asked for: it is no debug chatter and reaches the
// log at the ordinary level.
constexpr int LOG_LEVEL = UTL::LOG_Info;
// Room for 99 characters and the terminator. A boundary row takes 93 of them, newline included, as
// long as no column outgrows its width of ten; Log cuts off the rest of a longer line.
constexpr size_t LINE_BUFFER = 100;
constexpr size_t KEY_BUFFER = 50;
constexpr size_t COLUMN_TEXT = 20;
constexpr const char* RULE = "============================================================\n";

double SpatialDistance(const SensorData::PositionC& oA, const SensorData::PositionC& oB)
{
    return std::sqrt(std::pow(oA.GetEast() - oB.GetEast(), 2) + std::pow(oA.GetNorth() - oB.GetNorth(), 2) +
                     std::pow(oA.GetHeight() - oB.GetHeight(), 2));
}

// A 3D distance needs a height as well as plan coordinates, so a point without one takes no part
// in the spacing or plane checks.
bool HasSpace(const SensorData::PositionC& oPosition)
{
    return oPosition.HasPlan() && oPosition.GetDimension() >= 3;
}

// Taking the array by reference keeps its size known, so sizeof yields the full buffer; with a
// plain pointer it would yield the size of the pointer.
void FormatDistance(char (&szText)[COLUMN_TEXT + 1], double dValue)
{
    std::snprintf(szText, sizeof(szText), "%10.4f", dValue);
}
} // namespace

// The default tolerances are set first because ReadEntry leaves them untouched when there is no
// entry. A null plane is accepted, but then every point counts as failed.
IntegrationTestHelperC::IntegrationTestHelperC(double dSpacingHz, double dSpacingV, const REP_PlaneC* poPlane)
    : m_dSpacingHz(dSpacingHz),
      m_dSpacingV(dSpacingV),
      m_fAngleTol(DEFAULT_ANGLE_TOL_MGON / 1000.0F / 200.0F * std::numbers::pi_v<float>),
      m_fDistTol(DEFAULT_DIST_TOL),
      m_poPlane(poPlane)
{
    ReadEntry();
}

IntegrationTestHelperC::~IntegrationTestHelperC() = default;

void IntegrationTestHelperC::ReadEntry()
{
    wchar_t szKey[KEY_BUFFER] = {};
    std::wcsncpy(szKey, ENTRY_KEY, KEY_BUFFER - 1);
    StringC strEntry;
    if (!UTL::FindNamedEntry(StringC(szKey), strEntry))
    {
        return;
    }
    // The largest float marks a value that was not read, so each tolerance falls back on its own:
    // an entry holding only one number sets the angle and keeps the default distance.
    float fAngle = std::numeric_limits<float>::max();
    float fDist = std::numeric_limits<float>::max();
    const std::wstring& strText = strEntry.Std();
    // Skips the key and the one separator character after it; the two numbers are expected from
    // there on.
    const size_t nValues = std::wcslen(szKey) + 1;
    if (strText.size() > nValues)
    {
        std::swscanf(strText.c_str() + nValues, L"%f %f", &fAngle, &fDist);
    }
    if (fAngle == std::numeric_limits<float>::max())
    {
        fAngle = DEFAULT_ANGLE_TOL_MGON;
    }
    if (fDist == std::numeric_limits<float>::max())
    {
        fDist = DEFAULT_DIST_TOL;
    }
    // From mgon to radians, with 200 gon to half a circle: 10 mgon is 0.01 gon, or about 0.000157
    // rad.
    m_fAngleTol = fAngle / 1000.0F / 200.0F * std::numbers::pi_v<float>;
    m_fDistTol = fDist;
}

void IntegrationTestHelperC::Log(const char* pszFormat, ...)
{
    char szLine[LINE_BUFFER];
    va_list oArguments;
    va_start(oArguments, pszFormat);
    std::vsnprintf(szLine, sizeof(szLine), pszFormat, oArguments);
    va_end(oArguments);
    // The finished line is passed as an argument, so a percent sign in it is not taken for a
    // format.
    UTL::WriteLog(__FILE__, __LINE__, LOG_LEVEL, "%s", szLine);
}

void IntegrationTestHelperC::WriteHeader()
{
    m_bHeaderPending = false;
    Log("%s", RULE);
    Log("RefPlane Integration Test started\n\n");
    Log("%10s %10s %10s %10s %10s %10s %10s !\n", "PointId", "Easting", "Northing", "Height", "HzDist", "VDist",
        "Dist2Plane");
}

// Must run before the new point is appended, or the last point would be the new one itself. The
// return value only tells whether earlier points existed; bHz and bV tell which distances were
// set.
bool IntegrationTestHelperC::FindNeighbours(const GridPointS& oPoint, double& dHzDist, bool& bHz, double& dVDist,
                                            bool& bV)
{
    bHz = false;
    bV = false;
    if (m_vPoints.empty())
    {
        return false;
    }
    const GridPointS& oLast = m_vPoints.back();
    if (oLast.lRow == oPoint.lRow && HasSpace(oLast.oPosition) && HasSpace(oPoint.oPosition))
    {
        dHzDist = SpatialDistance(oPoint.oPosition, oLast.oPosition);
        bHz = true;
    }
    for (const GridPointS& oCandidate : m_vPoints)
    {
        if (oCandidate.lRow == oPoint.lRow - 1 && oCandidate.lColumn == oPoint.lColumn)
        {
            if (HasSpace(oCandidate.oPosition) && HasSpace(oPoint.oPosition))
            {
                dVDist = SpatialDistance(oPoint.oPosition, oCandidate.oPosition);
                bV = true;
            }
            break;
        }
    }
    // Only the row before is ever asked: the one before it goes once a third row starts.
    if (oPoint.lRow == m_vPoints.front().lRow + 2)
    {
        const long lDropped = oPoint.lRow - 2;
        // Example: with rows 0 and 1 kept, the first point of row 2 drops row 0, and row 1 then
        // leads the list. This relies on rows rising by one. The reference oLast must not be used
        // after the erase.
        std::erase_if(m_vPoints, [lDropped](const GridPointS& oOld) { return oOld.lRow == lDropped; });
    }
    return true;
}

void IntegrationTestHelperC::AddPoint(const StringC& strPointId, const TPI::MeasDataC& oMeasurement,
                                      const SensorData::PositionC& oPosition, long lColumn, long lRow)
{
    if (m_bHeaderPending)
    {
        WriteHeader();
    }
    // An index of -1 marks a point outside the grid: it gets no spacing check and is not kept as a
    // neighbour, yet its distance to the plane still counts.
    const bool bBoundary = lColumn == -1 || lRow == -1;
    // The spacing tolerance grows with the range: 0.000157 rad at a slope distance of 50 allows
    // about 0.0079. The plane tolerance below is a fixed distance.
    const double dTolerance = std::tan(static_cast<double>(m_fAngleTol)) * oMeasurement.m_dSlopeDistance;
    const GridPointS oPoint{strPointId, oPosition, lColumn, lRow};
    double dHzDist = 0.0;
    double dVDist = 0.0;
    bool bHz = false;
    bool bV = false;
    if (!bBoundary)
    {
        FindNeighbours(oPoint, dHzDist, bHz, dVDist, bV);
        m_vPoints.push_back(oPoint);
    }
    double dPlaneDist = 0.0;
    const GMP::Point3DC oAt(oPosition.GetEast(), oPosition.GetNorth(), oPosition.GetHeight());
    const bool bPlane = m_poPlane != nullptr && HasSpace(oPosition) &&
                        m_poPlane->GetClosestDistance(oAt, dPlaneDist, GMP::PlaneC::e3D) == GMP::GMP_S_OK;
    char szHz[COLUMN_TEXT + 1] = "";
    char szV[COLUMN_TEXT + 1] = "";
    char szPlane[COLUMN_TEXT + 1] = "Error";
    // Without a plane distance the row shows "Error" and the point fails, whereas a missing
    // neighbour just leaves its column blank.
    bool bFailed = !bPlane;
    if (bHz)
    {
        FormatDistance(szHz, dHzDist);
        m_oStatHz.Add(dHzDist);
        bFailed |= CTT::IsGreaterEqual(std::abs(dHzDist - m_dSpacingHz), dTolerance);
    }
    if (bV)
    {
        FormatDistance(szV, dVDist);
        m_oStatV.Add(dVDist);
        bFailed |= CTT::IsGreaterEqual(std::abs(dVDist - m_dSpacingV), dTolerance);
    }
    if (bPlane)
    {
        FormatDistance(szPlane, dPlaneDist);
        // The value goes into the statistics as returned; the absolute value is used only for the
        // tolerance test.
        m_oStatPlane.Add(dPlaneDist);
        bFailed |= CTT::IsGreaterEqual(std::abs(dPlaneDist), static_cast<double>(m_fDistTol));
    }
    m_bFailed |= bFailed;
    Log("%10s %10.4f %10.4f %10.4f %10s %10s %10s %s %s\n", strPointId.ToUtf8().c_str(), oPosition.GetEast(),
        oPosition.GetNorth(), oPosition.GetHeight(), szHz, szV, szPlane, bFailed ? "*" : " ",
        bBoundary ? "BoundaryPoint" : "");
}

void IntegrationTestHelperC::WriteReport()
{
    Log("\nStatistical Data\n");
    Log("--------------\n");
    // Pointers let the loop read the accumulators in place, in the order the report prints them.
    const std::pair<const char*, const MAT::StatAccumulatorC*> aoStats[] = {
        {"Horizontal Grid Distance:\n", &m_oStatHz},
        {"Vertical Grid Distance:\n", &m_oStatV},
        {"Distance to plane:\n", &m_oStatPlane}};
    for (const auto& [pszTitle, poStat] : aoStats)
    {
        Log("%s", pszTitle);
        Log("  Points count: %d\n", static_cast<int>(poStat->GetCount()));
        Log("  Average: %f\n", poStat->GetMean());
        Log("  Standard Deviation: %f\n", poStat->GetStdDev());
    }
    const char* pszVerdict = m_bFailed ? "IntegrationTest failed" : "IntegrationTest passed";
    Log("\n%s\n\n", pszVerdict);
    Log("%s", RULE);
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(3, 0);
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.SetText(StringC::FromUtf8(pszVerdict));
    oBox.Run();
}
} // namespace REP::TPS
