// The converter on the coordinate systems a job may name: projections against GeographicLib
// where it computes the same one, round trips elsewhere, and the converter's error for every
// way a conversion fails.
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "GMP/Point3DC.h"
#include "GMP/SpatialReferenceC.h"

#include <GeographicLib/TransverseMercatorExact.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace
{
using CVT::ConverterC;
using SensorData::PositionC;
// Converts WGS84 positions to grid coordinates and back and compares the results with
// GeographicLib, with a second pass through the converter, or with the error code expected. Most
// tests are tables of cases: Geodetic builds the input from degrees, ToGrid runs the conversion,
// and ErrorOf turns a thrown converter error into a value a table can hold. Forced failures are
// set on the converter class and the PROJ folder in the environment, so both outlast a single
// converter and have to be used up or put back before the next test.
constexpr double RAD = 3.141592653589793 / 180.0;
constexpr double TENTH_MM = 1e-4;
// Names the Bessel ellipsoid but no way from there to WGS84. The tests append +towgs84 or
// +nadgrids to supply one; used bare, the definition is refused with ERR_Ballpark.
const std::string BESSEL_GK3 = "+proj=tmerc +lat_0=0 +lon_0=9 +k=1 +x_0=3500000 +y_0=0 +ellps=bessel +units=m";

// Takes degrees with the latitude first, while PositionC takes radians with the longitude first.
// Geodetic(48.0, 15.1, 0.0) thus passes on 0.2635 and then 0.8378; swapping the two would give
// another valid place and no error.
PositionC Geodetic(double dLatDeg, double dLonDeg, double dHeight)
{
    return PositionC(dLonDeg * RAD, dLatDeg * RAD, dHeight, 3, PositionC::CK_Geodetic);
}

PositionC ToGrid(const ConverterC& oConverter, const PositionC& oWgs84)
{
    PositionC oGrid;
    oConverter.Convert(oWgs84, oGrid);
    return oGrid;
}

// Gives the code of a CVT::ErrorC, or nullopt when nothing was thrown, so that success can't be
// mistaken for a code of 0. Another type of exception isn't caught here and fails the test.
std::optional<long> ErrorOf(const std::function<void()>& fnConvert)
{
    try
    {
        fnConvert();
    }
    catch (const CVT::ErrorC& oError)
    {
        return oError.GetErrorCode();
    }
    return std::nullopt;
}

// PROJ's data without its grids: proj.db alone.
class HiddenGridsC
{
public:
    // The variable counts for the whole process, so the object has to exist before the first
    // converter that is to miss its grids, and as long as such converters are used. create_symlink
    // throws if the link is there already, so two of these objects can't exist at once in one
    // process.
    HiddenGridsC() : m_oFolder(std::filesystem::temp_directory_path() / ("hidden-grids-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_oFolder);
        std::filesystem::create_symlink("/usr/share/proj/proj.db", m_oFolder / "proj.db");
        setenv("PROJ_DATA", m_oFolder.c_str(), 1);
    }
    ~HiddenGridsC()
    {
        unsetenv("PROJ_DATA");
        // Removes the link itself and not the proj.db it points to, as remove_all doesn't follow
        // symbolic links.
        std::filesystem::remove_all(m_oFolder);
    }

private:
    std::filesystem::path m_oFolder;
};

TEST(CoordinateConverterTest, ProjectionsMatchGeographicLibWithConvergenceAndScale)
{
    struct CaseS
    {
        const char* pszName;
        std::string strDefinition;
        double dA, dF, dK0, dLon0, dLat0, dFalseEast, dFalseNorth;
        double dLat, dLon;
    };
    // The two ellipsoids share the semi-major axis; their reciprocal flattenings differ only from
    // the ninth digit on.
    constexpr double WGS84_A = 6378137.0, WGS84_F = 1.0 / 298.257223563;
    constexpr double GRS80_A = 6378137.0, GRS80_F = 1.0 / 298.257222101;
    const CaseS aCases[] = {
        {"UTM 32N by its EPSG code", "EPSG:32632", WGS84_A, WGS84_F, 0.9996, 9.0, 0.0, 500000.0, 0.0, 48.137, 11.575},
        {"UTM 32N west of the meridian", "EPSG:32632", WGS84_A, WGS84_F, 0.9996, 9.0, 0.0, 500000.0, 0.0, 47.3, 6.2},
        {"national transverse Mercator (TM35FIN)", "EPSG:3067", GRS80_A, GRS80_F, 0.9996, 27.0, 0.0, 500000.0, 0.0, 60.17, 24.94},
        {"local, with a false origin", "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=1000 +y_0=2000 +datum=WGS84 +units=m",
         WGS84_A, WGS84_F, 1.0, 8.4, 47.2, 1000.0, 2000.0, 47.2012, 8.4021},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const ConverterC oConverter(oCase.strDefinition);
        ASSERT_TRUE(oConverter.CanConvert());
        const GeographicLib::TransverseMercatorExact oTm(oCase.dA, oCase.dF, oCase.dK0);
        double dX = 0.0, dY = 0.0, dGamma = 0.0, dK = 0.0, dX0 = 0.0, dY0 = 0.0;
        oTm.Forward(oCase.dLon0, oCase.dLat, oCase.dLon, dX, dY, dGamma, dK);
        // GeographicLib counts the northing from the equator, a definition with +lat_0 from that
        // latitude. The northing of the origin is therefore computed too and taken off below. It
        // is 0 for the rows with latitude 0 and about 5229 km for the local one, whose point lies
        // some 159 m east and 133 m north of its origin and so comes out near 1159 and 2133.
        oTm.Forward(oCase.dLon0, oCase.dLat0, oCase.dLon0, dX0, dY0);
        const PositionC oGrid = ToGrid(oConverter, Geodetic(oCase.dLat, oCase.dLon, 350.0));
        EXPECT_EQ(PositionC::CK_Grid, oGrid.GetCoordinateKind());
        EXPECT_NEAR(dX + oCase.dFalseEast, oGrid.GetEast(), TENTH_MM);
        EXPECT_NEAR(dY - dY0 + oCase.dFalseNorth, oGrid.GetNorth(), TENTH_MM);
        // None of these definitions has a height system, so the ellipsoidal height goes through as
        // it came.
        EXPECT_NEAR(350.0, oGrid.GetHeight(), TENTH_MM);
        // GeographicLib gives the convergence in degrees, the converter in radians.
        EXPECT_NEAR(dGamma * RAD, oConverter.GetConvergence(oCase.dLat * RAD, oCase.dLon * RAD), 1e-8);
        EXPECT_NEAR(dK, oConverter.GetScaleFactor(oCase.dLat * RAD, oCase.dLon * RAD), 1e-8);
        EXPECT_FALSE(oConverter.IsMirrored());
        EXPECT_EQ(PositionC::HK_Ellipsoidal, oConverter.GetHeightKind());
        const std::array<double, 3> adGrid = oConverter.ConvertToGrid(oCase.dLat * RAD, oCase.dLon * RAD, 350.0);
        // Compared exactly and not within a tolerance: Convert and ConvertToGrid must give the
        // same numbers for the same place.
        EXPECT_EQ(oGrid.GetEast(), adGrid[0]);
        EXPECT_EQ(oGrid.GetNorth(), adGrid[1]);
    }
}

TEST(CoordinateConverterTest, DatumShiftsGeoidAndMirroredAxesGoThereAndBackToATenthOfAMillimetre)
{
    struct CaseS
    {
        const char* pszName;
        std::string strDefinition;
        short nHeightKind;
        bool bMirrored;
        // How far the height lies from the WGS84 ellipsoidal one, at least.
        double dHeightShift;
        // PROJ inverts a seven-parameter Helmert shift only approximately.
        double dTolerance = TENTH_MM;
    };
    // The last member may be left out of a row and is then TENTH_MM; only the Helmert row sets its
    // own, 1 mm. The order of the rows matters, as the mirrored one is fetched by its index after
    // the loop.
    const CaseS aCases[] = {
        {"Helmert datum shift", BESSEL_GK3 + " +towgs84=598.1,73.7,418.2,0.202,0.045,-2.455,6.7", PositionC::HK_Ellipsoidal,
         false, 10.0, 1e-3},
        {"grid datum shift (BETA2007)", BESSEL_GK3 + " +nadgrids=BETA2007.gsb", PositionC::HK_Ellipsoidal, false, 0.0},
        {"compound with the EGM96 geoid", "EPSG:32632+5773", PositionC::HK_Orthometric, false, 40.0},
        {"mirrored axes", "+proj=tmerc +lon_0=9 +k=0.9996 +x_0=500000 +datum=WGS84 +axis=wnu", PositionC::HK_Ellipsoidal,
         true, 0.0},
    };
    // A place in Germany, which the BETA2007 grid covers, and close to the central meridian of 9
    // degrees that all four systems use.
    const PositionC oWgs84 = Geodetic(50.11, 8.68, 150.0);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const ConverterC oConverter(oCase.strDefinition);
        ASSERT_TRUE(oConverter.CanConvert());
        EXPECT_EQ(oCase.nHeightKind, oConverter.GetHeightKind());
        EXPECT_EQ(oCase.bMirrored, oConverter.IsMirrored());
        const PositionC oGrid = ToGrid(oConverter, oWgs84);
        EXPECT_EQ(oCase.nHeightKind, oGrid.GetHeightKind());
        EXPECT_EQ(PositionC::GD_Local, oGrid.GetGeodeticDatum());
        // The least shift shows that the datum or the geoid was really applied: a converter that
        // ignored the geoid would leave 150 m and miss the 40 m asked for. A row with 0.0 asks for
        // nothing here.
        EXPECT_LE(oCase.dHeightShift, std::fabs(oGrid.GetHeight() - 150.0));
        const PositionC oBack = oConverter.ToWgs84(oGrid);
        EXPECT_EQ(PositionC::CK_Geodetic, oBack.GetCoordinateKind());
        EXPECT_EQ(PositionC::GD_Global, oBack.GetGeodeticDatum());
        // The way back is judged by projecting its result once more, so that an error in latitude
        // or longitude shows up in metres and one tolerance serves all three coordinates.
        const PositionC oAgain = ToGrid(oConverter, oBack);
        EXPECT_NEAR(oGrid.GetEast(), oAgain.GetEast(), oCase.dTolerance);
        EXPECT_NEAR(oGrid.GetNorth(), oAgain.GetNorth(), oCase.dTolerance);
        EXPECT_NEAR(oGrid.GetHeight(), oAgain.GetHeight(), oCase.dTolerance);
        EXPECT_NEAR(oWgs84.GetHeight(), oBack.GetHeight(), oCase.dTolerance);
    }
    // A mirrored grid's convergence is that of the plain one.
    const ConverterC oPlain("+proj=tmerc +lon_0=9 +k=0.9996 +x_0=500000 +datum=WGS84");
    const ConverterC oMirrored(aCases[3].strDefinition);
    EXPECT_NEAR(oPlain.GetConvergence(50.11 * RAD, 8.68 * RAD), oMirrored.GetConvergence(50.11 * RAD, 8.68 * RAD), 1e-9);
    // The names come in a fixed order: datum, geographic system, projection, height system.
    const std::array<std::string, 4> astrNames = ConverterC("EPSG:32632+5773").GetComponentNames();
    EXPECT_EQ("World Geodetic System 1984 ensemble", astrNames[0]);
    EXPECT_EQ("WGS 84", astrNames[1]);
    EXPECT_EQ("UTM zone 32N", astrNames[2]);
    EXPECT_EQ("EGM96 height", astrNames[3]);
}

TEST(CoordinateConverterTest, EveryFailureThrowsTheConvertersErrorAndGridPositionsPass)
{
    struct CaseS
    {
        const char* pszName;
        std::string strDefinition;
        PositionC oPosition;
        long lError;
    };
    // The longitude -171 is the meridian opposite the zone's own, 9 - 180. The row for EPSG:27700
    // depends on the machine: it holds only where PROJ lacks the grid of the best operation. The
    // two positions with NAN and INFINITY are built directly, in radians and with the longitude
    // first.
    const CaseS aCases[] = {
        {"no system", "", Geodetic(50.0, 8.0, 0.0), ConverterC::ERR_NoSystem},
        {"an unknown EPSG code", "EPSG:99999999", Geodetic(50.0, 8.0, 0.0), ConverterC::ERR_Definition},
        {"a PROJ string PROJ refuses", "+proj=nonsense +ellps=WGS84", Geodetic(50.0, 8.0, 0.0), ConverterC::ERR_Definition},
        {"not a coordinate system", "+proj=pipeline +step +proj=unitconvert", Geodetic(50.0, 8.0, 0.0), ConverterC::ERR_Definition},
        {"only a ballpark operation", BESSEL_GK3, Geodetic(50.0, 8.0, 0.0), ConverterC::ERR_Ballpark},
        {"the best operation's grid is not installed", "EPSG:27700", Geodetic(52.0, -1.0, 0.0), ConverterC::ERR_MissingGrid},
        {"a latitude beyond the pole", "EPSG:32632", Geodetic(91.0, 8.0, 0.0), ConverterC::ERR_OutsideDomain},
        {"far outside the zone", "EPSG:32632", Geodetic(10.0, -171.0, 0.0), ConverterC::ERR_OutsideDomain},
        {"just beyond the margin of the zone", "EPSG:32632", Geodetic(48.0, 15.1, 0.0), ConverterC::ERR_OutsideDomain},
        {"just beyond the margin of the zone under a geoid", "EPSG:32632+5773", Geodetic(48.0, 15.1, 0.0),
         ConverterC::ERR_OutsideDomain},
        {"a projection that runs off to infinity", "+proj=merc +datum=WGS84", Geodetic(89.99999999, 8.0, 0.0),
         ConverterC::ERR_OutsideDomain},
        {"a longitude that is no number", "EPSG:32632", PositionC(NAN, 0.8, 0.0, 3, PositionC::CK_Geodetic), ConverterC::ERR_NotFinite},
        {"a height that is no number", "EPSG:32632", PositionC(0.15, 0.8, INFINITY, 3, PositionC::CK_Geodetic), ConverterC::ERR_Height},
        {"a cartesian position", "EPSG:32632", PositionC(1.0, 2.0, 3.0, 3, PositionC::CK_Cartesian), ConverterC::ERR_NotFinite},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // Built outside ErrorOf, because even an empty or unreadable definition must not throw
        // here. The error comes with the first conversion that needs the system.
        const ConverterC oConverter(oCase.strDefinition);
        EXPECT_EQ(oCase.lError, ErrorOf([&] { ToGrid(oConverter, oCase.oPosition); }));
        // A grid position passes unchanged whatever the system.
        const PositionC oGrid = ToGrid(oConverter, PositionC(10.0, 20.0, 3.0, 3, PositionC::CK_Grid));
        // This holds for the rows with no usable system too, so a grid position must be let
        // through before the system is looked at.
        EXPECT_EQ(10.0, oGrid.GetEast());
        EXPECT_EQ(3.0, oGrid.GetHeight());
    }
    // A failure asked for comes once, then the conversion goes through again.
    const ConverterC oUtm("EPSG:32632");
    // Set on the class and not on oUtm: it is the next conversion that fails, and that one uses
    // the setting up. Without a conversion after it the failure would stay armed for a later test.
    ConverterC::FailNext();
    EXPECT_EQ(ConverterC::ERR_OnDemand, ErrorOf([&] { ToGrid(oUtm, Geodetic(50.0, 8.0, 0.0)); }));
    EXPECT_EQ(std::nullopt, ErrorOf([&] { ToGrid(oUtm, Geodetic(50.0, 8.0, 0.0)); }));
    // The one failure may carry the code of another cause, so that each cause can be shown.
    ConverterC::FailNext(ConverterC::ERR_MissingGeoid);
    EXPECT_EQ(ConverterC::ERR_MissingGeoid, ErrorOf([&] { ToGrid(oUtm, Geodetic(50.0, 8.0, 0.0)); }));
    EXPECT_EQ(std::nullopt, ErrorOf([&] { ToGrid(oUtm, Geodetic(50.0, 8.0, 0.0)); }));
    // Within the margin beyond the zone's edge the zone is still used, under a geoid too.
    EXPECT_EQ(std::nullopt, ErrorOf([&] { ToGrid(oUtm, Geodetic(48.0, 14.9, 0.0)); }));
    // Zone 32 reaches from 6 to 12 degrees east. 14.9 is still converted and 15.1 in the table
    // above is refused, so the margin ends between the two, about 3 degrees past the edge.
    EXPECT_EQ(std::nullopt, ErrorOf([&] { ToGrid(ConverterC("EPSG:32632+5773"), Geodetic(48.0, 14.9, 0.0)); }));
}

TEST(CoordinateConverterTest, AHiddenGridIsTheConvertersErrorNeverACruderOperation)
{
    // Has to come before the converters and lives to the end of the test, as each of them is to
    // find PROJ without its grids.
    const HiddenGridsC oHidden;
    // Other definitions of the systems above, so that none of them is taken from before.
    EXPECT_EQ(ConverterC::ERR_MissingGrid,
              ErrorOf([] { ConverterC(BESSEL_GK3 + " +nadgrids=BETA2007.gsb +no_defs").ConvertToGrid(0.87, 0.15, 0.0); }));
    // Names the same system as "EPSG:32632+5773" in another spelling. ConvertToGrid takes radians
    // with the latitude first, here about 49.8 and 8.6 degrees.
    EXPECT_EQ(ConverterC::ERR_MissingGeoid,
              ErrorOf([] { ConverterC("EPSG:32632+EPSG:5773").ConvertToGrid(0.87, 0.15, 0.0); }));
    // CanConvert tells of the missing geoid beforehand, without an exception.
    EXPECT_FALSE(ConverterC("EPSG:32632+EPSG:5773").CanConvert());
}
} // namespace

namespace
{
TEST(CoordinateConverterTest, APointIsProjectedBetweenTwoSystemsByTheirDefinitions)
{
    using Reference = GMP::RefCountPtrC<GMP::SpatialReferenceC>;
    const Reference spUtm(new GMP::SpatialReferenceC("UTM 32N", "EPSG:32632"));
    const Reference spSite(new GMP::SpatialReferenceC("Site", "+proj=tmerc +lat_0=48 +lon_0=11.5 +k=1 +x_0=0 +y_0=0 +datum=WGS84"));
    // Has a name but no definition, so there is nothing to project into.
    const Reference spLocal(new GMP::SpatialReferenceC("Local"));
    const ConverterC oUtm("EPSG:32632");
    const std::array<double, 3> adUtm = oUtm.ConvertToGrid(48.1 * RAD, 11.6 * RAD, 520.0);
    GMP::Point3DC oPoint(adUtm[0], adUtm[1], adUtm[2]);
    oPoint.SetSpatialReference(spUtm);
    ASSERT_EQ(GMP::GMP_S_OK, oPoint.Project(spSite));
    EXPECT_EQ(spSite, oPoint.GetSpatialReference());
    // The expected values come from a converter on the site's own definition, which ties Project
    // to the converter's results. The point lies 0.1 degrees north and east of the site's origin,
    // so about 7.4 km east and 11.1 km north.
    const std::array<double, 3> adSite = ConverterC(spSite->GetDefinition()).ConvertToGrid(48.1 * RAD, 11.6 * RAD, 520.0);
    EXPECT_NEAR(adSite[0], oPoint.GetX(), TENTH_MM);
    EXPECT_NEAR(adSite[1], oPoint.GetY(), TENTH_MM);
    EXPECT_NEAR(520.0, oPoint.GetZ(), TENTH_MM);
    // Back again, and never into a system without a definition.
    ASSERT_EQ(GMP::GMP_S_OK, oPoint.Project(spUtm));
    EXPECT_NEAR(adUtm[0], oPoint.GetX(), TENTH_MM);
    EXPECT_NEAR(adUtm[1], oPoint.GetY(), TENTH_MM);
    EXPECT_NE(GMP::GMP_S_OK, oPoint.Project(spLocal));
    // A refused projection leaves the point in the system it had.
    EXPECT_EQ(spUtm, oPoint.GetSpatialReference());
    // A plan point keeps having no height.
    GMP::Point3DC oPlan(adUtm[0], adUtm[1]);
    oPlan.SetSpatialReference(spUtm);
    ASSERT_EQ(GMP::GMP_S_OK, oPlan.Project(spSite));
    EXPECT_FALSE(oPlan.HasHeight());
    EXPECT_NEAR(adSite[0], oPlan.GetX(), 1e-3);
}
} // namespace

namespace
{
TEST(CoordinateConverterTest, OnlyAGridPositionWithAHeightHasItsOrthometricHeight)
{
    // Has no system at all: the height calls below judge the position alone and must work without
    // one.
    const ConverterC oConverter;
    PositionC oGrid(10.0, 20.0, 3.5, 3, PositionC::CK_Grid);
    EXPECT_EQ(std::nullopt, ErrorOf([&] { oConverter.ComputeOrthometricHeight(oGrid); }));
    // Only the kind is set, in the caller's position; the height stays 3.5, as a grid height
    // counts as orthometric already.
    EXPECT_EQ(PositionC::HK_Orthometric, oGrid.GetHeightKind());
    EXPECT_EQ(3.5, oGrid.GetHeight());
    // The loop takes copies because the call wants a position it may change. The first has no
    // height, the second is geodetic; both are refused and keep HK_None.
    for (PositionC oPosition : {PositionC(10.0, 20.0, GMP::UNDEFINED_DOUBLE, 2, PositionC::CK_Grid),
                                PositionC(0.15, 0.8, 100.0, 3, PositionC::CK_Geodetic)})
    {
        EXPECT_EQ(ConverterC::ERR_MissingGeoid, ErrorOf([&] { oConverter.ComputeOrthometricHeight(oPosition); }));
        EXPECT_EQ(PositionC::HK_None, oPosition.GetHeightKind());
    }
    // A height without a plan position is enough, as the call uses nothing else.
    PositionC oHeightOnly(0.0, 0.0, 7.0, 1, PositionC::CK_Grid);
    EXPECT_EQ(std::nullopt, ErrorOf([&] { oConverter.ComputeOrthometricHeight(oHeightOnly); }));
    EXPECT_EQ(PositionC::HK_Orthometric, oHeightOnly.GetHeightKind());
    ConverterC::SetFailureCode(ConverterC::ERR_Height);
    EXPECT_EQ(ConverterC::ERR_Height, ErrorOf([&] { oConverter.ComputeOrthometricHeight(oGrid); }));
    // The code is set on the class, so it is put back to 0 to keep it from later tests. The check
    // before is an EXPECT, which lets the test run on to this line even when it fails.
    ConverterC::SetFailureCode(0);
}

// The job's grid heights are orthometric: only a height that is ellipsoidal already stays so.
TEST(CoordinateConverterTest, AnEllipsoidalHeightNeedsTheGeoidUnlessItIsOneAlready)
{
    const ConverterC oConverter;
    PositionC oEllipsoidal(10.0, 20.0, 3.5, 1, PositionC::CK_Grid);
    // The kind has to be set by hand: it alone decides whether the call succeeds. The same height
    // marked orthometric is refused below and keeps its kind.
    oEllipsoidal.SetHeightKind(PositionC::HK_Ellipsoidal);
    EXPECT_EQ(std::nullopt, ErrorOf([&] { oConverter.ComputeEllipsoidalHeight(oEllipsoidal); }));
    EXPECT_EQ(3.5, oEllipsoidal.GetHeight());
    PositionC oOrthometric(10.0, 20.0, 3.5, 3, PositionC::CK_Grid);
    oOrthometric.SetHeightKind(PositionC::HK_Orthometric);
    EXPECT_EQ(ConverterC::ERR_MissingGeoid, ErrorOf([&] { oConverter.ComputeEllipsoidalHeight(oOrthometric); }));
    EXPECT_EQ(PositionC::HK_Orthometric, oOrthometric.GetHeightKind());
    ConverterC::FailNext();
    // The position that was accepted above now fails, so a failure asked for comes first even
    // where there is nothing to compute.
    EXPECT_EQ(ConverterC::ERR_OnDemand, ErrorOf([&] { oConverter.ComputeEllipsoidalHeight(oEllipsoidal); }));
}
} // namespace
