// The demo's walk of staking to the reference line with the GNSS receiver: the stake page and
// its bull's-eye along L1 against the design point as the road file defines it, the keys by
// the receiver's state, the tolerance question, a store that fails and leaves nothing, and
// the points stored at the rover's pole foot with their records read from the job file as
// other programs read them, the WGS84 position against GeographicLib's.
#include "../../Platform/Host/HostBullsEye.h"
#include "../../Platform/Host/HostJsonTree.h"
#include "../RefLine/DemoRoadL1.h"
#include "HostRefLineGnssFixture.h"

#include <GeographicLib/TransverseMercatorExact.hpp>

#include <cctype>
#include <numbers>

namespace
{
using HostJson::Tree;
using HostJson::After;

class HostRefLineGnssStakeTest : public RefLineGnssTest::HostRefLineGnssFixture
{
protected:
    static RefLineTest::PointS OnL1(double dAlong, double dOffset)
    {
        return RefLineTest::OnDemoRoadL1(Demo() / "data" / "demo-road.xml", dAlong, dOffset);
    }
    double Number(const std::string& strQuery) const { return std::stod(Sql(strQuery)); }
};

TEST_F(HostRefLineGnssStakeTest, ThePointIsStakedAlongTheLineAndStoredAtThePoleFootWithItsResults)
{
    const std::vector<Tree> vScreens = Walk(10012, "refline-gnss-stakeout.keys");
    ASSERT_FALSE(vScreens.empty());
    // The rover 0.030 m right of the point 20 m along L1 and 1.5 m right of it: the bull's-eye
    // turned along the line shows the line's differences, the page the way to go.
    const Tree& oStake = After(vScreens, "WAIT 1000");
    EXPECT_EQ(448, oStake.get<long>("screen.dialog.help.id", 0)) << "the line's stake help from the first screen on";
    EXPECT_EQ("0.000", Value(oStake, 10));
    EXPECT_EQ("In", HostJson::LineOf(oStake, 10).get<std::string>("label", ""));
    EXPECT_EQ("0.030", Value(oStake, 11));
    EXPECT_EQ("Left", HostJson::LineOf(oStake, 11).get<std::string>("label", ""));
    EXPECT_EQ("2.000", Value(oStake, 14)) << "the antenna height";
    const RefLineTest::PointS oDesign = OnL1(20.0, 1.5);
    EXPECT_EQ(HostJson::Format3(oDesign.dHeight), Value(oStake, 13));
    const Tree oBullsEye = HostJson::LineOf(oStake, 20).get_child("drawing");
    EXPECT_EQ(5, oBullsEye.get<int>("orientation"));
    EXPECT_EQ("alignment", oBullsEye.get<std::string>("reference.kind"));
    EXPECT_NEAR(0.0, oBullsEye.get<double>("along"), 5e-4);
    EXPECT_NEAR(-0.03, oBullsEye.get<double>("across"), 5e-4);
    const std::string strPicture = After(vScreens, "DUMP").get<std::string>("picture", "");
    ASSERT_FALSE(strPicture.empty());
    // The picture says the same in the page's words: the move 0.030 m to the left, the dot
    // right of the point.
    const HostBullsEye::PictureS oPicture = HostBullsEye::Read(m_oRoot / strPicture);
    std::string strAcross = HostJson::LineOf(oStake, 11).get<std::string>("label", "") + " " + Value(oStake, 11) + " m\n";
    strAcross[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(strAcross[0])));
    EXPECT_NE(std::string::npos, oPicture.strValues.find(strAcross)) << oPicture.strValues;
    EXPECT_EQ(std::string::npos, oPicture.strValues.find("offset")) << oPicture.strValues;
    EXPECT_EQ(std::string::npos, oPicture.strValues.find("along")) << oPicture.strValues;
    HostBullsEye::ExpectDotAgainstMoves(oPicture, HostBullsEye::Move(oPicture.strValues, "in/out", "in", "out"),
                                        HostBullsEye::Move(oPicture.strValues, "left/right", "left", "right"));
    // The map's differences: 0.03 mm along the line is no difference a surveyor signs.
    EXPECT_EQ("ΔDist 0.000  ΔOffs -0.030  F 0.000", Value(After(vScreens, "RIGHT", 5), 0));
    // Idle: occupy, the scale, stepping along the line, the settings, the receiver's status
    // shown, the receiver's option;
    // occupying: stop; finished: store; stepping only between occupations.
    EXPECT_EQ("OCCUPY - SCALE DIST- DIST+ - - CONF HIDE STAT - OPT OFF -", Keys(oStake));
    EXPECT_EQ("STOP - SCALE - - - - CONF HIDE STAT - OPT OFF -", Keys(After(vScreens, "WAIT 3000")));

    // Beyond the position check the store asks; NO stores nothing and the receiver occupies
    // anew; OK stores point 1.
    EXPECT_EQ(6617, After(vScreens, "(message box)").get<long>("screen.box.number", 0));
    EXPECT_EQ("OCCUPY - SCALE DIST- DIST+ - - CONF HIDE STAT - OPT OFF -", Keys(After(vScreens, "F1", 8)));
    EXPECT_EQ(6617, After(vScreens, "(message box)", 2).get<long>("screen.box.number", 0));
    // Its stake results: the offset staked, the fill and the annotation; F1 and the next
    // point comes up 10 m on.
    const Tree& oStored = After(vScreens, "F1", 11);
    EXPECT_EQ("Point 1 stored.", oStored.get<std::string>("screen.info", ""));
    EXPECT_EQ(0u, oStored.get<std::string>("screen.dialog.title", "").rfind("Stake result", 0));
    EXPECT_EQ("1.530", Value(oStored, 3));
    EXPECT_EQ("STA0+020.000 R1.530 F0.000", Value(oStored, 20));
    EXPECT_EQ("10.000", Value(After(vScreens, "F1", 12), 10)) << "the next point 10 m on";

    // The next point's store fails in the job: its error, nothing stays, F1 stores again.
    EXPECT_EQ(9997, After(vScreens, "(message box)", 3).get<long>("screen.box.number", 0));
    EXPECT_EQ("The point and its results could not be stored: nothing is stored.",
              After(vScreens, "F1", 15).get<std::string>("screen.info", ""));
    EXPECT_EQ("Point 2 stored.", After(vScreens, "F1", 16).get<std::string>("screen.info", ""));
    // Back on the point page the cut sheet lists both staked points by chainage.
    std::vector<std::string> vstrRows;
    const Tree oRows = HostJson::LineOf(After(vScreens, "SHIFT F3"), 0).get_child("rows", Tree());
    for (const auto& oRow : oRows)
    {
        std::string strRow;
        for (const auto& oCell : oRow.second.get_child("cells"))
            strRow += (strRow.empty() ? "" : " ") + oCell.second.get_value<std::string>();
        vstrRows.push_back(strRow);
    }
    EXPECT_EQ((std::vector<std::string>{"0+020.000 1.530 F0.000", "0+030.000 1.510 F0.201"}), vstrRows);
    EXPECT_EQ(3, vScreens.back().get<int>("exit"));
    EXPECT_EQ(0, vScreens.back().get<int>("assertions"));

    // The job: the points once each at the rover's pole foot, under the line's record only.
    EXPECT_EQ("1|2015.2531|5013.0853|100.3144\n2|2023.4331|5018.8374|100.3144",
              Sql("select name, round(east, 4), round(north, 4), round(height, 4) from points where point_class = 35 "
                  "order by id"));
    EXPECT_EQ("ApplRefLine|2|10012", Sql("select name, version, type from applications"));
    for (const char* pszTable : {"StakeOutPointResult", "RefLineSurveyResult", "GnssPosition"})
    {
        EXPECT_EQ("2", Sql(std::string("select count(*) from records where table_name = '") + pszTable + "'"))
            << pszTable;
    }
    EXPECT_EQ("STA0+020.000 R1.530 F0.000", Sql("select annotation from points where name = '1'"));
    EXPECT_NEAR(oDesign.dEast, std::stod(Field("1", "RefLineSurveyResult", "_SAO_DEast")), 1e-4);
    EXPECT_NEAR(oDesign.dNorth, std::stod(Field("1", "RefLineSurveyResult", "_SAO_DNorth")), 1e-4);
    EXPECT_NEAR(1.53, std::stod(Field("1", "RefLineSurveyResult", "_StakedOffset")), 1e-4);
    const RefLineTest::PointS oNext = OnL1(30.0, 1.5);
    EXPECT_NEAR(oNext.dEast, std::stod(Field("2", "StakeOutPointResult", "_DesignPtEast")), 1e-4);
    EXPECT_NEAR(oNext.dNorth, std::stod(Field("2", "StakeOutPointResult", "_DesignPtNorh")), 1e-4);
    for (const char* pszPoint : {"1", "2"})
    {
        EXPECT_EQ("GNSS", Field(pszPoint, "RefLineSurveyResult", "_SAO_InstrGroup")) << pszPoint;
        EXPECT_EQ("0.020", Field(pszPoint, "RefLineSurveyResult", "_SAO_Point3DCQ")) << pszPoint;
    }

    // The pole foot in WGS84, as GeographicLib has it: the site system is UTM's ellipsoid with
    // the scale taken out.
    const GeographicLib::TransverseMercatorExact& oTm = GeographicLib::TransverseMercatorExact::UTM();
    const double dK = 1.0 / 0.9996;
    double dX0 = 0.0, dY0 = 0.0, dLat = 0.0, dLon = 0.0;
    oTm.Forward(8.4, 47.2, 8.4, dX0, dY0);
    oTm.Reverse(8.4, (2015.2531 - 2000.0) / dK, (5013.0853 - 5000.0) / dK + dY0, dLat, dLon);
    constexpr double DEG = std::numbers::pi / 180.0;
    EXPECT_NEAR(dLat * DEG, std::stod(Field("1", "GnssPosition", "Latitude")), 1e-10);
    EXPECT_NEAR(dLon * DEG, std::stod(Field("1", "GnssPosition", "Longitude")), 1e-10);
    EXPECT_EQ("2.0", Field("1", "GnssPosition", "AntHeight"));
}
} // namespace
