/*
 * Converts positions between WGS84 and the grid system that a definition string names, with
 * CoordSystemC doing the arithmetic. A converter whose definition is empty or refused is still
 * constructed: it keeps the error code, and System() throws it at the first call that needs the
 * system. The job definition source, the two forced failure codes and the built systems are static
 * state shared by every converter. Loading this code also registers ProjectThroughWgs84 as the
 * geometry's projector, which chains two converters through WGS84.
 */
#include "CVT/ConverterC.h"

#include "CVT/ErrorC.h"
#include "CoordSystemC.h"
#include "GMP/GeographicCoordinateSystemC.h"
#include "GMP/SpatialReferenceC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "SensorData/PositionKind.h"
#include "UTL/Report.h"

#include <cmath>
#include <map>
#include <utility>

namespace CVT
{
namespace
{
// The framework's measurement job's definition; none until the framework is there.
std::function<std::string()>& JobDefinitionSource()
{
    // Local to the function so that it exists at its first use, even when another static object's
    // constructor asks for it.
    static std::function<std::string()> s_fnSource;
    return s_fnSource;
}
long& FailureCode()
{
    static long s_lCode = 0;
    return s_lCode;
}
// The code the next non-grid conversion fails with; 0 for none.
long& FailOnce()
{
    static long s_lOnce = 0;
    return s_lOnce;
}

// Built once per definition and kept: building a transformation costs far more than using it.
std::shared_ptr<const CoordSystemC> FindSystem(const std::string& strDefinition)
{
    static std::map<std::string, std::shared_ptr<const CoordSystemC>> s_mapSystems;
    auto it = s_mapSystems.find(strDefinition);
    if (it == s_mapSystems.end())
    {
        // The system is built before anything is inserted, so a definition whose constructor
        // throws leaves no entry and is tried afresh next time.
        it = s_mapSystems.emplace(strDefinition, std::make_shared<const CoordSystemC>(strDefinition)).first;
    }
    return it->second;
}

// Coordinates of one system into another's, through WGS84; WGS84's own longitude and
// latitude are taken and given as they are.
bool ProjectThroughWgs84(const std::string& strFrom, const std::string& strTo, std::array<double, 3>& adXyz)
{
    const std::string strGeographic = GMP::GeographicCoordinateSystemC::WGS84_DEFINITION;
    try
    {
        // Coordinates come as first axis, second axis, height, which for WGS84 means longitude
        // before latitude. ConvertToGrid takes latitude first, hence the swapped order below.
        // adXyz is assigned only after both steps succeed, so a caller that gets false still has
        // its input.
        const SensorData::PositionC oWgs84 =
            strFrom == strGeographic
                ? SensorData::PositionC(adXyz[0], adXyz[1], adXyz[2], 3, SensorData::PositionC::CK_Geodetic)
                : ConverterC(strFrom).ToWgs84(SensorData::PositionC(adXyz[0], adXyz[1], adXyz[2], 3, SensorData::PositionC::CK_Grid));
        adXyz = strTo == strGeographic ? std::array<double, 3>{oWgs84.GetEast(), oWgs84.GetNorth(), oWgs84.GetHeight()}
                                       : ConverterC(strTo).ConvertToGrid(oWgs84.GetNorth(), oWgs84.GetEast(), oWgs84.GetHeight());
        return true;
    }
    catch (const ErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Debug, "no projection from %s to %s (converter error %ld)\n", strFrom.c_str(), strTo.c_str(),
                oError.GetErrorCode());
        return false;
    }
}
// The geometry's projections between two systems go through the converter while it is loaded.
struct ProjectorRegistrationS
{
    ProjectorRegistrationS() { GMP::SpatialReferenceC::SetProjector(&ProjectThroughWgs84); }
    // Takes the function pointer back, so that the geometry does not call into the converter once
    // this object is gone.
    ~ProjectorRegistrationS() { GMP::SpatialReferenceC::SetProjector(nullptr); }
    ProjectorRegistrationS(const ProjectorRegistrationS&) = delete;
    ProjectorRegistrationS& operator=(const ProjectorRegistrationS&) = delete;
};
const ProjectorRegistrationS s_oProjector;

// WGS84's meridian radius of curvature at a latitude.
double MeridianRadius(double dLatitude)
{
    constexpr double A = 6378137.0;
    constexpr double F = 1.0 / 298.257223563;
    constexpr double E2 = F * (2.0 - F);
    const double dSin = std::sin(dLatitude);
    // Gives about 6335439 m at the equator and 6399594 m at the poles.
    return A * (1.0 - E2) / std::pow(1.0 - E2 * dSin * dSin, 1.5);
}
// Half the latitude step of the numeric derivatives (about 0.3 m).
constexpr double LATITUDE_STEP = 5e-8;
} // namespace

// The source is asked once, here: a converter keeps its system when the job's definition changes
// later. With no source the definition is empty and the set-up error becomes ERR_NoSystem.
ConverterC::ConverterC() : ConverterC(JobDefinitionSource() ? JobDefinitionSource()() : std::string())
{
}

void ConverterC::SetJobDefinitionSource(std::function<std::string()> fnDefinition)
{
    JobDefinitionSource() = std::move(fnDefinition);
}

std::string ConverterC::GetJobDefinition(ODM::DbDatabaseC* poJob)
{
    if (poJob == nullptr)
    {
        return std::string();
    }
    try
    {
        const ODM::DbJobC::CoordSystemS oSystem = poJob->GetCoordSystem();
        // A job without a system and one in plain WGS84 both give an empty string, as does a
        // failed read below; a converter built from it reports ERR_NoSystem.
        return oSystem.nType == ODM::DbJobC::CS_None || oSystem.nType == ODM::DbJobC::CS_WGS84 ? std::string()
                                                                                              : oSystem.strDefinition;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "reading the coordinate system failed (%ld): %s\n", oError.GetCode(), oError.GetText());
        return std::string();
    }
}

ConverterC::ConverterC(const std::string& strDefinition) : m_strDefinition(strDefinition)
{
    if (m_strDefinition.empty())
    {
        m_lSetupError = ERR_NoSystem;
        return;
    }
    try
    {
        m_spSystem = FindSystem(m_strDefinition);
    }
    catch (const ErrorC& oError)
    {
        m_lSetupError = oError.GetErrorCode();
    }
}

const CoordSystemC& ConverterC::System() const
{
    if (m_spSystem == nullptr)
    {
        throw ErrorC(m_lSetupError);
    }
    return *m_spSystem;
}

void ConverterC::CheckFailure() const
{
    if (const long lOnce = FailOnce(); lOnce != 0)
    {
        // Cleared before the throw so that it strikes once. It goes ahead of the lasting code:
        // with 12 set for once and 20 lasting, the first check throws 12 and the following ones
        // 20.
        FailOnce() = 0;
        throw ErrorC(lOnce);
    }
    if (FailureCode() != 0)
    {
        throw ErrorC(FailureCode());
    }
}

void ConverterC::Convert(const SensorData::PositionC& oPosition, SensorData::PositionC& oGrid) const
{
    if (oPosition.GetCoordinateKind() == SensorData::PositionC::CK_Grid)
    {
        // A grid position passes through unchanged before any check, so it needs no system and
        // does not use up a pending one-time failure.
        oGrid = oPosition;
        return;
    }
    CheckFailure();
    if (oPosition.GetCoordinateKind() != SensorData::PositionC::CK_Geodetic || !oPosition.HasPlan())
    {
        throw ErrorC(ERR_NotFinite);
    }
    // Zero stands in for an undefined height so that the plan can still be computed; a position of
    // fewer than three dimensions gets an undefined height back below.
    const double dHeight = GMP::IsUndefined(oPosition.GetHeight()) ? 0.0 : oPosition.GetHeight();
    const std::array<double, 3> adGrid = ConvertToGrid(oPosition.GetNorth(), oPosition.GetEast(), dHeight);
    oGrid = SensorData::PositionC(adGrid[0], adGrid[1], oPosition.GetDimension() >= 3 ? adGrid[2] : GMP::UNDEFINED_DOUBLE,
                                  oPosition.GetDimension(), SensorData::PositionC::CK_Grid);
    oGrid.SetGeodeticDatum(SensorData::PositionC::GD_Local);
    oGrid.SetHeightKind(oPosition.GetDimension() >= 3 ? GetHeightKind()
                                                    : static_cast<short>(SensorData::PositionC::HK_None));
}

void ConverterC::ComputeOrthometricHeight(SensorData::PositionC& oPosition) const
{
    CheckFailure();
    if (oPosition.GetCoordinateKind() != SensorData::PositionC::CK_Grid || !SensorData::HasHeight(oPosition))
    {
        throw ErrorC(ERR_MissingGeoid);
    }
    oPosition.SetHeightKind(SensorData::PositionC::HK_Orthometric);
}

// Changes nothing in the position: it accepts a grid height that is already ellipsoidal and
// refuses everything else.
void ConverterC::ComputeEllipsoidalHeight(SensorData::PositionC& oPosition) const
{
    CheckFailure();
    if (oPosition.GetCoordinateKind() != SensorData::PositionC::CK_Grid || !SensorData::HasHeight(oPosition) ||
        oPosition.GetHeightKind() != SensorData::PositionC::HK_Ellipsoidal)
    {
        throw ErrorC(ERR_MissingGeoid);
    }
}

std::array<double, 3> ConverterC::ConvertToGrid(double dLatitude, double dLongitude, double dHeight) const
{
    // Latitude comes first here but longitude first in ToGrid; both are in radians.
    return System().ToGrid(dLongitude, dLatitude, dHeight);
}

SensorData::PositionC ConverterC::ToWgs84(const SensorData::PositionC& oGrid) const
{
    if (!oGrid.HasPlan())
    {
        throw ErrorC(ERR_NotFinite);
    }
    const double dHeight = GMP::IsUndefined(oGrid.GetHeight()) ? 0.0 : oGrid.GetHeight();
    const std::array<double, 3> adWgs84 = System().ToWgs84(oGrid.GetEast(), oGrid.GetNorth(), dHeight);
    // East holds the longitude and north the latitude, in radians. The result has three dimensions
    // even when the grid height was undefined and entered as 0.
    SensorData::PositionC oWgs84(adWgs84[0], adWgs84[1], adWgs84[2], 3, SensorData::PositionC::CK_Geodetic);
    oWgs84.SetGeodeticDatum(SensorData::PositionC::GD_Global);
    oWgs84.SetHeightKind(SensorData::PositionC::HK_Ellipsoidal);
    return oWgs84;
}

bool ConverterC::CanConvert() const
{
    // Tells only whether the set-up succeeded; forced failure codes and the area of use are not
    // looked at.
    return m_spSystem != nullptr;
}

std::array<std::string, 4> ConverterC::GetComponentNames() const
{
    return System().GetComponentNames();
}

// Found numerically from two points on the meridian, one step south and one north. Grid
// differences of 0.01 east and 0.6 north give about -0.0167 rad, so the result is negative where
// true north leans east. Both points must convert: within a step of a pole one lies beyond 90
// degrees and ToGrid throws.
double ConverterC::GetConvergence(double dLatitude, double dLongitude) const
{
    const std::array<double, 3> adSouth = ConvertToGrid(dLatitude - LATITUDE_STEP, dLongitude, 0.0);
    const std::array<double, 3> adNorth = ConvertToGrid(dLatitude + LATITUDE_STEP, dLongitude, 0.0);
    // True north in the grid, its first axis turned east where the system mirrors it.
    const double dEast = (adNorth[0] - adSouth[0]) * (IsMirrored() ? -1.0 : 1.0);
    return -std::atan2(dEast, adNorth[1] - adSouth[1]);
}

double ConverterC::GetScaleFactor(double dLatitude, double dLongitude) const
{
    const std::array<double, 3> adSouth = ConvertToGrid(dLatitude - LATITUDE_STEP, dLongitude, 0.0);
    const std::array<double, 3> adNorth = ConvertToGrid(dLatitude + LATITUDE_STEP, dLongitude, 0.0);
    // Grid length over the ellipsoid's arc for the same two points. At the equator the arc is 1e-7
    // * 6335439 = 0.63354 m, so 0.63329 m in the grid gives 0.9996. A length has no sign, so
    // mirrored axes need no correction here.
    return std::hypot(adNorth[0] - adSouth[0], adNorth[1] - adSouth[1]) / (2.0 * LATITUDE_STEP * MeridianRadius(dLatitude));
}

bool ConverterC::IsMirrored() const
{
    return System().IsMirrored();
}

short ConverterC::GetHeightKind() const
{
    return System().HasGeoid() ? SensorData::PositionC::HK_Orthometric : SensorData::PositionC::HK_Ellipsoidal;
}

long ConverterC::CheckDefinition(const std::string& strDefinition)
{
    // An accepted definition stays in the shared map, so a converter made for it afterwards costs
    // only a lookup.
    return ConverterC(strDefinition).m_lSetupError;
}

void ConverterC::SetFailureCode(long lErrorCode)
{
    // Holds for every converter until set back to 0, but only in the methods that call
    // CheckFailure.
    FailureCode() = lErrorCode;
}

long ConverterC::GetFailureCode()
{
    return FailureCode();
}

void ConverterC::FailNext(long lErrorCode)
{
    // A second call before the failure strikes replaces the first, and 0 cancels it.
    FailOnce() = lErrorCode;
}
} // namespace CVT
