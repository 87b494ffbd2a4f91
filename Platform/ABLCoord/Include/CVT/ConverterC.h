#pragma once
#include "SensorData/PositionC.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace ODM
{
class DbDatabaseC;
}

namespace CVT
{
class CoordSystemC;

// The framework's coordinate converter: turns a WGS84 position into the grid of a
// coordinate system (by default the measurement job's) and back. A system is given by its
// definition, an EPSG code ("EPSG:25832", "EPSG:32632+5773" with a geoid model) or a PROJ
// string; one transformation per system is built and reused, and only installed grids
// are used. A grid position passes unchanged. Every failure throws ErrorC with
// one of the codes below.
class ConverterC
{
public:
    enum ErrorE : long
    {
        // A failure asked for (FailNext, SetFailureCode).
        ERR_OnDemand = 10,
        ERR_Definition = 11,
        ERR_NoSystem = 12,
        ERR_MissingGrid = 20,
        // Only a ballpark operation reaches the system, or none.
        ERR_Ballpark = 21,
        ERR_OutsideDomain = 30,
        ERR_NotFinite = 40,
        ERR_MissingGeoid = 61,
        ERR_Height = 71
    };
    // The measurement job's coordinate system (none: only grid positions convert).
    ConverterC();
    explicit ConverterC(const std::string& strDefinition);

    // A geodetic position (longitude as east, latitude as north, radians; WGS84 ellipsoidal
    // height) into the grid, on the job's datum with the system's height kind; a grid
    // position as it is.
    void Convert(const SensorData::PositionC& oPosition, SensorData::PositionC& oGrid) const;
    // Gives a grid position with a height (a height-only one too) its orthometric height (height kind 2): the job's
    // grid heights are orthometric, so the value stays. Any other position would need a
    // geoid model, which no system has yet (ERR_MissingGeoid). Fails as asked for, like a
    // conversion that is not of a grid position.
    void ComputeOrthometricHeight(SensorData::PositionC& oPosition) const;
    // The other way, a height made ellipsoidal (height kind 1): a grid position whose height
    // is ellipsoidal already keeps it; any other would need the geoid model
    // (ERR_MissingGeoid). Fails as asked for like ComputeOrthometricHeight.
    void ComputeEllipsoidalHeight(SensorData::PositionC& oPosition) const;
    // The same for a latitude and longitude in radians: easting, northing and height.
    std::array<double, 3> ConvertToGrid(double dLatitude, double dLongitude, double dHeight) const;
    // A grid position into WGS84 (a geodetic position); the failures asked for are the
    // grid conversions', not this one's.
    SensorData::PositionC ToWgs84(const SensorData::PositionC& oGrid) const;
    // Whether WGS84 positions can be converted: a system is there and could be set up.
    bool CanConvert() const;
    // Datum, ellipsoid, projection and vertical reference of the system.
    std::array<std::string, 4> GetComponentNames() const;
    // At a WGS84 latitude and longitude (radians): the bearing of grid north clockwise from
    // true north (radians) and the grid's point scale.
    double GetConvergence(double dLatitude, double dLongitude) const;
    double GetScaleFactor(double dLatitude, double dLongitude) const;
    // Whether the system's axes are mirrored against east and north.
    bool IsMirrored() const;
    // What a grid position's height is: ellipsoidal on the system's own datum, or
    // orthometric above the geoid model of a compound system (SensorData::PositionC's kinds).
    short GetHeightKind() const;

    // 0 when the converter can use a system of that definition, else its error code.
    static long CheckDefinition(const std::string& strDefinition);
    // The definition of a job's coordinate system; empty for none, WGS84, no job or a job
    // that cannot be read.
    static std::string GetJobDefinition(ODM::DbDatabaseC* poJob);

    // Where the measurement job's definition comes from: the framework, which knows the
    // job, tells it once, so that the converter needs nothing above it. Until it does,
    // there is no measurement job and so no system.
    static void SetJobDefinitionSource(std::function<std::string()> fnDefinition);

    // Non-grid conversions fail with this code from now on; 0 lets them convert again.
    static void SetFailureCode(long lErrorCode);
    static long GetFailureCode();
    // Only the next non-grid conversion fails, with ERR_OnDemand or the code given.
    static void FailNext(long lErrorCode = ERR_OnDemand);
    static constexpr long DEFAULT_FAILURE_CODE = ERR_OnDemand;

private:
    // The system, set up once per definition; throws when it cannot be.
    const CoordSystemC& System() const;
    void CheckFailure() const;

    std::string m_strDefinition;
    std::shared_ptr<const CoordSystemC> m_spSystem;
    long m_lSetupError = 0;
};
} // namespace CVT
