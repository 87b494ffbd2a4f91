// The demo's walk through the scan settings on DemoWall: a rectangle and a polygon aimed at on
// the plane WallS, their areas and counts against the test's own plane and lattice, the
// dialogs back and forth, and the settings of a surface by angles and by distances at a range
// measured on the ground.
#include "HostProbeFixture.h"
#include "WallFit.h"

#include <boost/geometry.hpp>
#include <cmath>
#include <fstream>
#include <numbers>

namespace
{
namespace bg = boost::geometry;
namespace fs = std::filesystem;
using FlatPointT = bg::model::d2::point_xy<double>;
using FlatPolygonT = bg::model::polygon<FlatPointT, false>;

constexpr double GON = std::numbers::pi / 200.0;
// Square metres: the area shown to three decimals, of corners kept to a tenth of a millimetre.
constexpr double AREA_TOLERANCE = 0.0012;
const Eigen::Vector3d STATION(1004.0, 1990.0, 100.0);
const Eigen::Vector3d EYE(1004.0, 1990.0, 101.5);

class HostRefPlaneScanSettingsTest : public HostProbeFixture
{
protected:
    void SetUp() override
    {
        HostProbeFixture::SetUp();
        m_oFit = FitWall(Demo() / "data" / "demo-wall.txt", "W7", STATION);
        // The plane's axes: X along it level, Z up its slope.
        m_vecX = m_oFit.vecNormal.cross(Eigen::Vector3d::UnitZ()).normalized();
        m_vecZ = m_vecX.cross(m_oFit.vecNormal);
    }
    // The demo's keys, those after its line lines on replaced by the extra keys.
    std::vector<Tree> WalkTheDemo(size_t nLines = SIZE_MAX, const std::string& strExtra = std::string())
    {
        const std::string strImport = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-points " +
                                      (Demo() / "data" / "demo-wall.txt").string() + " --job DemoWall --data " +
                                      m_oRoot.string() + " >/dev/null";
        EXPECT_EQ(0, std::system(strImport.c_str()));
        std::ifstream oDemo(Demo() / "refplane-scan-settings.keys");
        const fs::path oKeys = m_oRoot / "scan.keys";
        std::ofstream oOut(oKeys);
        std::string strLine;
        for (size_t n = 0; n < nLines && std::getline(oDemo, strLine); ++n)
        {
            oOut << strLine << "\n";
        }
        oOut << strExtra;
        oOut.close();
        return Walk(oKeys, "DemoWall", "--load FlatfaceTPS --start 10035");
    }
    // The demo's lines before the instrument offers a choice of measuring mode.
    static size_t LinesBeforeTheModeChoice()
    {
        std::ifstream oDemo(Demo() / "refplane-scan-settings.keys");
        std::string strLine;
        size_t nLines = 0;
        while (std::getline(oDemo, strLine) && strLine != "INSTRUMENT MEASMODES ON")
        {
            ++nLines;
        }
        return nLines;
    }
    // Where the sight (gon) from the station meets the wall, on the plane's axes.
    FlatPointT OnPlane(double dHz, double dV) const
    {
        const Eigen::Vector3d vecSight(std::sin(dHz * GON) * std::sin(dV * GON), std::cos(dHz * GON) * std::sin(dV * GON),
                                       std::cos(dV * GON));
        const double dAlong = m_oFit.vecNormal.dot(m_oFit.vecCentroid - EYE) / m_oFit.vecNormal.dot(vecSight);
        const Eigen::Vector3d vecHit = EYE + vecSight * dAlong - m_oFit.vecCentroid;
        return FlatPointT(vecHit.dot(m_vecX), vecHit.dot(m_vecZ));
    }
    // The lattice nodes of the spacings that lie in the area, the first row on its top and
    // the first column at its end where Hz is smallest.
    static size_t CountNodes(const FlatPolygonT& oArea, double dStepX, double dStepZ, bool bStartAtMaxX)
    {
        bg::model::box<FlatPointT> oBox;
        // The outer ring bounds the area.
        bg::envelope(oArea.outer(), oBox);
        size_t nNodes = 0;
        for (int i = 0;; ++i)
        {
            const double dX = bStartAtMaxX ? oBox.max_corner().x() - i * dStepX : oBox.min_corner().x() + i * dStepX;
            if (dX < oBox.min_corner().x() - 1e-9 || dX > oBox.max_corner().x() + 1e-9)
            {
                return nNodes;
            }
            for (double dZ = oBox.max_corner().y(); dZ >= oBox.min_corner().y() - 1e-9; dZ -= dStepZ)
            {
                nNodes += bg::covered_by(FlatPointT(dX, dZ), oArea) ? 1 : 0;
            }
        }
    }
    static FlatPolygonT Area(const std::vector<FlatPointT>& vecCorners)
    {
        FlatPolygonT oArea;
        for (const FlatPointT& oCorner : vecCorners)
        {
            bg::append(oArea.outer(), oCorner);
        }
        bg::correct(oArea);
        return oArea;
    }
    static FlatPolygonT Rectangle(const FlatPointT& oA, const FlatPointT& oB)
    {
        return Area({oA, FlatPointT(oB.x(), oA.y()), oB, FlatPointT(oA.x(), oB.y())});
    }
    // The screen of the key after the nth command.
    static const Tree& Following(const std::vector<Tree>& vecScreens, const std::string& strCommand, int nNth = 1)
    {
        const Tree& oScreen = After(vecScreens, strCommand, nNth);
        for (size_t n = 0; n + 1 < vecScreens.size(); ++n)
        {
            if (&vecScreens[n] == &oScreen)
            {
                return vecScreens[n + 1];
            }
        }
        return vecScreens.back();
    }

    WallFitS m_oFit;
    Eigen::Vector3d m_vecX;
    Eigen::Vector3d m_vecZ;
};

TEST_F(HostRefPlaneScanSettingsTest, TheAreasAndCountsOfTheWalkAreThoseOfThePlane)
{
    const std::vector<Tree> vecScreens = WalkTheDemo();
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));
    // Hz grows to the right as the station sees the wall, which may be against the plane's X.
    const bool bStartAtMaxX = OnPlane(395, 100).x() > OnPlane(5, 100).x();

    // The first corner taken and taken back.
    const Tree& oFirst = After(vecScreens, "TURN 395 100");
    EXPECT_EQ("Scan Area: First Corner", oFirst.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("395.0000", Value(oFirst, 311));
    EXPECT_EQ("Scan Area: Opposite Corner", Following(vecScreens, "TURN 395 100").get<std::string>("screen.dialog.title"));
    const Tree& oBack = After(vecScreens, "ESC");
    EXPECT_EQ("Scan Area: First Corner", oBack.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Aim at the first corner of the area on the plane.", Value(oBack, 0));

    // The rectangle: its area and its nodes by 0.5 m, then by 0.5 m along and 0.3 m up.
    const FlatPolygonT oRectangle = Rectangle(OnPlane(395, 100), OnPlane(5, 92));
    const Tree& oSpacings = Following(vecScreens, "TURN 5 92");
    EXPECT_EQ(12, oSpacings.get<long>("screen.dialog.id"));
    EXPECT_NEAR(bg::area(oRectangle), std::stod(Value(oSpacings, 8)), AREA_TOLERANCE);
    EXPECT_EQ(std::to_string(CountNodes(oRectangle, 0.5, 0.5, bStartAtMaxX)), Value(oSpacings, 9));
    const Tree& oFiner = After(vecScreens, "TEXT 0.3");
    EXPECT_EQ(std::to_string(CountNodes(oRectangle, 0.5, 0.3, bStartAtMaxX)), Value(oFiner, 9));
    EXPECT_NE(Value(oSpacings, 9), Value(oFiner, 9));

    // The point ids, then the measuring mode last, whose F1 ends the settings.
    const Tree& oIds = Following(vecScreens, "TEXT 0.3");
    EXPECT_EQ(13, oIds.get<long>("screen.dialog.id"));
    EXPECT_EQ("Scan0001", Value(oIds, 11));
    EXPECT_EQ("OK", KeyCaption(oIds, "F1"));
    const Tree& oMode = Following(vecScreens, "TEXT 1", 2);
    EXPECT_EQ(14, oMode.get<long>("screen.dialog.id"));
    EXPECT_EQ("SCAN", KeyCaption(oMode, "F1"));

    // Back through the dialogs: 13, 12, the corners (the opposite one taken back), the method.
    const std::vector<long> vecBack{13, 12, 11, 11, 10};
    for (size_t n = 0; n < vecBack.size(); ++n)
    {
        EXPECT_EQ(vecBack[n], After(vecScreens, "ESC", static_cast<int>(n + 2)).get<long>("screen.dialog.id")) << n;
    }
    EXPECT_EQ("Scan Area: First Corner", After(vecScreens, "ESC", 5).get<std::string>("screen.dialog.title"));
    // The polygon: no F5 before its third corner, then F5 closes it.
    EXPECT_EQ("Scan Area: Corner 1", Following(vecScreens, "SELECT 1", 2).get<std::string>("screen.dialog.title"));
    EXPECT_EQ("", KeyCaption(Following(vecScreens, "TURN 5 100"), "F5"));
    EXPECT_EQ("END", KeyCaption(Following(vecScreens, "TURN 0 92"), "F5"));
    const Tree& oPolygon = After(vecScreens, "F5");
    EXPECT_EQ(12, oPolygon.get<long>("screen.dialog.id"));
    const FlatPolygonT oTriangle = Area({OnPlane(395, 100), OnPlane(5, 100), OnPlane(0, 92)});
    EXPECT_NEAR(bg::area(oTriangle), std::stod(Value(oPolygon, 8)), AREA_TOLERANCE);
    EXPECT_EQ(std::to_string(CountNodes(oTriangle, 0.5, 0.3, bStartAtMaxX)), Value(oPolygon, 9));
    // Back out to the choice on the plane.
    EXPECT_EQ(std::vector<long>{8}, HostJson::Controllers(After(vecScreens, "ESC", 12)));
}

TEST_F(HostRefPlaneScanSettingsTest, ASurfaceByAnglesAndByDistancesAtTheMeasuredRange)
{
    const std::vector<Tree> vecScreens = WalkTheDemo();
    ASSERT_FALSE(vecScreens.empty());
    // 380 to 20 gon by 0.5 gon and 110 to 120 gon: 81 columns of 21 rows.
    const Tree& oByAngles = Following(vecScreens, "TURN 20 120");
    EXPECT_EQ("Scan Surface", oByAngles.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("1701", Value(oByAngles, 9));
    EXPECT_EQ("0.5000", Value(oByAngles, 4));
    EXPECT_FALSE(HasLine(oByAngles, 3));
    // By distances: the dialog rebuilt with the range and the chords of 0.5 gon at 15 m.
    const Tree& oByDistances = After(vecScreens, "SELECT 1", 3);
    EXPECT_EQ("15.0000", Value(oByDistances, 3));
    EXPECT_NEAR(2.0 * 15.0 * std::tan(0.25 * GON), std::stod(Value(oByDistances, 6)), 0.00005);
    EXPECT_FALSE(HasLine(oByDistances, 4));
    EXPECT_EQ("DIST", KeyCaption(oByDistances, "F2"));
    // F2 on the ground 3.5 m below the instrument's axis, 20 gon down: the range, and the
    // angles of the same chords at it.
    const Tree& oMeasured = After(vecScreens, "WAIT 1100");
    const double dRange = 3.5 / std::sin(20 * GON);
    EXPECT_NEAR(dRange, std::stod(Value(oMeasured, 3)), 0.00005);
    const double dAngle = 2.0 * std::atan(2.0 * 15.0 * std::tan(0.25 * GON) / (2.0 * dRange));
    const long lColumns = static_cast<long>(std::floor(40 * GON / dAngle)) + 1;
    const long lRows = static_cast<long>(std::floor(10 * GON / dAngle)) + 1;
    EXPECT_EQ(std::to_string(lColumns * lRows), Value(oMeasured, 9));
    // The measurement configuration is the one before F2 again.
    const Tree& oBefore = After(vecScreens, "TURN 0 120");
    EXPECT_EQ(oBefore.get<int>("screen.instrument.edm.kind"), oMeasured.get<int>("screen.instrument.edm.kind"));
    EXPECT_EQ(oBefore.get<int>("screen.instrument.edm.mode"), oMeasured.get<int>("screen.instrument.edm.mode"));
}

// Leaving the settings with back restores the spacings they opened with, and the method is
// the rectangle again on the next visit.
TEST_F(HostRefPlaneScanSettingsTest, BackOutRestoresTheSettingsAndTheMethod)
{
    // The demo up to the choice on the plane after the polygon (its twelfth ESC), then the
    // settings once more.
    std::ifstream oDemo(Demo() / "refplane-scan-settings.keys");
    std::string strLine;
    size_t nLines = 0;
    for (int nEsc = 0; nEsc < 12 && std::getline(oDemo, strLine); ++nLines)
    {
        nEsc += strLine == "ESC" ? 1 : 0;
    }
    const std::vector<Tree> vecScreens =
        WalkTheDemo(nLines, "F1\nF1\nTURN 395 100\nF1\nTURN 5 92\nF1\nESC\nESC\nESC\nESC\nESC\nESC\nESC\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    const Tree& oAgain = Following(vecScreens, "ESC", 12);
    EXPECT_EQ(10, oAgain.get<long>("screen.dialog.id"));
    EXPECT_EQ("Rectangle", Value(oAgain, 1));
    const Tree& oGrid = Following(vecScreens, "TURN 5 92", 2);
    EXPECT_EQ(12, oGrid.get<long>("screen.dialog.id"));
    EXPECT_EQ("0.5000", Value(oGrid, 6));
    EXPECT_EQ("0.5000", Value(oGrid, 7));
}
// Without a choice of measuring mode the point ids end the settings; past the cap the count
// reads ">20000" and continuing asks first, and the ids must last for all the points.
TEST_F(HostRefPlaneScanSettingsTest, ThePointIdsEndTheSettingsWithoutAModeChoice)
{
    const size_t nLines = LinesBeforeTheModeChoice();
    // The key that opens a box shows it, and its screen follows once the next key answered it.
    const std::vector<Tree> vecScreens =
        WalkTheDemo(nLines, "F1\nF1\nTURN 395 100\nF1\nTURN 5 92\nF1\nTEXT 0.01\nDOWN\nTEXT 0.01\nF1\nF1\nF1\nF6\n"
                            "TEXT ABCDEFGHIJKLMN90\nF1\nF6\nTEXT Scan0001\nF1\nF1\nF1\nESC\nESC\nESC\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ(">20000", Value(After(vecScreens, "TEXT 0.01", 2), 9));
    // No keeps the grid dialog, yes goes on.
    EXPECT_EQ(6324, Following(vecScreens, "TEXT 0.01", 2).get<long>("screen.box.number"));
    const Tree& oStays = After(vecScreens, "F1", 14);
    EXPECT_EQ(12, oStays.get<long>("screen.dialog.id"));
    const Tree& oIds = After(vecScreens, "F1", 15);
    EXPECT_EQ(13, oIds.get<long>("screen.dialog.id"));
    EXPECT_EQ("SCAN", KeyCaption(oIds, "F1"));
    // From ABCDEFGHIJKLMN90 on by 1 only ten ids are left.
    EXPECT_EQ(6317, Following(vecScreens, "TEXT ABCDEFGHIJKLMN90").get<long>("screen.box.number"));
    EXPECT_EQ(13, After(vecScreens, "F1", 16).get<long>("screen.dialog.id"));
    // Enough of them: the settings end with continue and the scan starts; F1 stops it and
    // F1 again leads back to the choice on the plane.
    const Tree& oScan = Following(vecScreens, "TEXT Scan0001");
    EXPECT_EQ("Scan", oScan.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("STOP", KeyCaption(oScan, "F1"));
    EXPECT_EQ("Scan on the plane", After(vecScreens, "F1", 19).get<std::string>("screen.dialog.title"));
}
// The fast mode chosen where the instrument offers the choice is standard again once the
// settings end on an instrument without it: the next visit with the choice shows standard.
TEST_F(HostRefPlaneScanSettingsTest, WithoutAModeChoiceTheScanMeasuresInStandardMode)
{
    const size_t nLines = LinesBeforeTheModeChoice();
    // Through the settings to the last dialog; continue ends them each time.
    // The scan that follows is stopped and left at once, and the choice on the plane leads
    // into the settings again.
    const std::string strThrough = "F1\nTURN 395 100\nF1\nTURN 5 92\nF1\nF1\nF1\n";
    const std::string strLeaveScan = "F1\nF1\nF1\n";
    const std::vector<Tree> vecScreens =
        WalkTheDemo(nLines + 1, "F1\n" + strThrough + "SELECT 1\nF1\n" + strLeaveScan + "INSTRUMENT MEASMODES OFF\n" +
                                    strThrough + strLeaveScan + "INSTRUMENT MEASMODES ON\n" + strThrough +
                                    "ESC\nESC\nESC\nESC\nESC\nESC\nESC\nESC\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ("(*)", Value(After(vecScreens, "SELECT 1", 2), 1013)) << "fast chosen";
    EXPECT_EQ("Scan", Following(vecScreens, "SELECT 1", 2).get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Scan on the plane", (&Following(vecScreens, "SELECT 1", 2))[2].get<std::string>("screen.dialog.title"));
    const Tree& oLastVisit = After(vecScreens, "ESC");
    const Tree& oModes = (&oLastVisit)[-1];
    EXPECT_EQ(14, oModes.get<long>("screen.dialog.id"));
    EXPECT_EQ("(*)", Value(oModes, 13));
    EXPECT_EQ("( )", Value(oModes, 1013));
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));
}

TEST_F(HostRefPlaneScanSettingsTest, WithTheCameraTheCornersAreAimedAtBesideItsImage)
{
    const size_t nLines = LinesBeforeTheModeChoice();
    // A rectangle's first corner taken on the camera's page, a distance measured tracking
    // there; then a polygon whose corners are all taken and closed on the camera's page,
    // which the corners' dialog shows again when it comes back.
    const std::vector<Tree> vecWalk =
        WalkTheDemo(nLines + 1, "INSTRUMENT VIDEO ON\nF1\nF1\nTURN 395 100\nRIGHT\nF1\nEDM TRACKING\nF2\nF2\n"
                                "ESC\nESC\nSELECT 1\nF1\nTURN 395 100\nF1\nTURN 5 100\nF1\nTURN 0 92\nF1\nF5\n"
                                "ESC\nESC\nESC\nESC\nESC\nESC\nESC\nESC\n");
    ASSERT_FALSE(vecWalk.empty());
    ExpectEveryKeyTaken(vecWalk);
    // The screens from the camera on.
    const std::vector<Tree> vecScreens(&After(vecWalk, "INSTRUMENT VIDEO ON"), &vecWalk.back() + 1);
    const Tree& oCorners = After(vecScreens, "F1", 2);
    EXPECT_EQ(11, oCorners.get<long>("screen.dialog.id"));
    EXPECT_EQ(2u, oCorners.get_child("screen.tabs").size());
    EXPECT_EQ("Survey", ActiveTab(oCorners));
    EXPECT_EQ("Scan Area: First Corner", oCorners.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("", KeyCaption(oCorners, "F2"));

    const Tree& oVideo = After(vecScreens, "RIGHT");
    EXPECT_EQ("Video", ActiveTab(oVideo));
    EXPECT_EQ("The camera gives no picture.", oVideo.get<std::string>("screen.info"));
    EXPECT_EQ("OK", KeyCaption(oVideo, "F1"));
    EXPECT_EQ("DIST", KeyCaption(oVideo, "F2"));
    // The corner taken while the image is shown: the title already asks for the next.
    const Tree& oTaken = After(vecScreens, "F1", 3);
    EXPECT_EQ("Video", ActiveTab(oTaken));
    EXPECT_EQ("Scan Area: Opposite Corner", oTaken.get<std::string>("screen.dialog.title"));
    // A distance without a prism, tracking as the instrument was set; F2 stops it.
    const Tree& oMeasuring = After(vecScreens, "F2");
    EXPECT_EQ("STOP", KeyCaption(oMeasuring, "F2"));
    EXPECT_EQ(3, oMeasuring.get<long>("screen.instrument.edm.kind"));
    EXPECT_EQ(2, oMeasuring.get<long>("screen.instrument.edm.mode"));
    EXPECT_EQ("DIST", KeyCaption(After(vecScreens, "F2", 2), "F2"));

    // The polygon: its title at once, F5 from its third corner on, also on the camera's
    // page, and it closes it.
    const Tree& oPolygon = Following(vecScreens, "SELECT 1");
    EXPECT_EQ("Video", ActiveTab(oPolygon));
    EXPECT_EQ("Scan Area: Corner 1", oPolygon.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("", KeyCaption(After(vecScreens, "TURN 0 92"), "F5"));
    const Tree& oThird = Following(vecScreens, "TURN 0 92");
    EXPECT_EQ("Video", ActiveTab(oThird));
    EXPECT_EQ("Scan Area: Corner 4", oThird.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("END", KeyCaption(oThird, "F5"));
    EXPECT_EQ(12, After(vecScreens, "F5").get<long>("screen.dialog.id"));
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));
}

TEST_F(HostRefPlaneScanSettingsTest, WithoutTheCameraTheCornersHaveNoPages)
{
    const std::vector<Tree> vecScreens = WalkTheDemo();
    ASSERT_FALSE(vecScreens.empty());
    const Tree& oCorners = After(vecScreens, "TURN 395 100");
    EXPECT_EQ(11, oCorners.get<long>("screen.dialog.id"));
    EXPECT_TRUE(oCorners.get_child("screen.tabs").empty());
}
} // namespace
