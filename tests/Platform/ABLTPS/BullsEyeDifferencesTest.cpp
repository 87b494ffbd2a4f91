// The total station's bull's-eye works out the nine differences from the station, and
// shows the block it holds: along and across the line in the alignment's orientation.
#include "TBL/BullsEyeDrawCtrlC.h"

#include "GMP/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using BullsEyeT = TBL::BullsEyeDrawCtrlC;
using SensorData::PositionC;

PositionC Grid(double dEast, double dNorth, double dHeight, short nDimension = 3)
{
    return PositionC(dEast, dNorth, dHeight, nDimension, PositionC::CK_Grid);
}

TEST(BullsEyeDifferencesTest, TheNineFromTheStationTheMeasuredAndTheDesignPosition)
{
    struct CaseS
    {
        const char* pszName;
        PositionC oDesign;
        PositionC oStation;
        // A, B, height, east, north, in/out, left/right, azimuth, station azimuth; NaN for invalid.
        double adExpected[BullsEyeT::DIF_Count];
    };
    const double dNone = std::nan("");
    const double dRoot101 = std::sqrt(101.0);
    const CaseS aCases[] = {
        {"one metre right of the prism north of the station", Grid(1.0, 10.0, 100.5), Grid(0.0, 0.0, 99.0),
         {std::atan2(1.0, 10.0), dRoot101 - 10.0, 0.5, 1.0, 0.0, 0.0, 1.0, std::acos(0.0), 0.0}},
        {"two metres farther along the sight", Grid(0.0, 12.0, 99.0), Grid(0.0, 0.0, 99.0),
         {0.0, 2.0, -1.0, 0.0, 2.0, 2.0, 0.0, 0.0, 0.0}},
        {"without a station only the plan and the height", Grid(1.0, 10.0, 100.5), PositionC(),
         {dNone, dNone, 0.5, 1.0, 0.0, dNone, dNone, std::acos(0.0), dNone}},
        {"a design without height", Grid(1.0, 10.0, GMP::UNDEFINED_DOUBLE, 2), Grid(0.0, 0.0, 99.0),
         {std::atan2(1.0, 10.0), dRoot101 - 10.0, dNone, 1.0, 0.0, 0.0, 1.0, std::acos(0.0), 0.0}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        BullsEyeT oBullsEye;
        oBullsEye.SetStation(oCase.oStation);
        oBullsEye.UpdateValues(oCase.oDesign, Grid(0.0, 10.0, 100.0));
        const BullsEyeT::DifferencesT& aGot = oBullsEye.GetDifferences();
        for (int n = 0; n < BullsEyeT::DIF_Count; ++n)
        {
            SCOPED_TRACE(n);
            const bool bValid = !std::isnan(oCase.adExpected[n]);
            EXPECT_EQ(bValid, aGot[n].bValid);
            if (bValid)
            {
                EXPECT_NEAR(oCase.adExpected[n], aGot[n].dValue, 1e-9);
            }
        }
    }
}

// The framework's bull's-eye of a sensor without a station (a receiver) gives the plan and
// the height only.
TEST(BullsEyeDifferencesTest, WithoutAStationThePlanAndTheHeightOnly)
{
    ABL::BullsEyeDrawCtrlC oBullsEye;
    oBullsEye.UpdateValues(Grid(1.0, 10.0, 100.5), Grid(0.0, 10.0, 100.0));
    const ABL::BullsEyeDrawCtrlC::DifferencesT& aGot = oBullsEye.GetDifferences();
    EXPECT_TRUE(aGot[BullsEyeT::DIF_East].bValid);
    EXPECT_DOUBLE_EQ(0.5, aGot[BullsEyeT::DIF_Height].dValue);
    for (const int nEntry : {BullsEyeT::DIF_A, BullsEyeT::DIF_B, BullsEyeT::DIF_InOut, BullsEyeT::DIF_LeftRight,
                             BullsEyeT::DIF_StationAzimuth})
        EXPECT_FALSE(aGot[nEntry].bValid) << nEntry;
}

// The block handed over is what the screen and the picture show: in the alignment's
// orientation in/out and left/right stand for along and across the line, under the words
// the page's lines give them.
TEST(BullsEyeDifferencesTest, TheBlockHandedOverIsShownWithTheOrientationsNames)
{
    BullsEyeT oBullsEye;
    BullsEyeT::DifferencesT aBlock{};
    aBlock[BullsEyeT::DIF_Height] = {true, -0.012};
    aBlock[BullsEyeT::DIF_InOut] = {true, 0.03};
    aBlock[BullsEyeT::DIF_LeftRight] = {false, 0.0};
    oBullsEye.SetDifferences(aBlock);
    oBullsEye.SetOrientationMode(BullsEyeT::OM_Alignment);
    const std::string strJson = oBullsEye.DescribeDrawing();
    EXPECT_NE(std::string::npos, strJson.find("\"differences\":[null,null,-0.0120,null,null,0.0300,null,null,null]"))
        << strJson;
    std::string strSvg = oBullsEye.ToSvg();
    EXPECT_NE(std::string::npos, strSvg.find(">out 0.030 m<")) << strSvg;
    EXPECT_EQ(std::string::npos, strSvg.find("along")) << strSvg;
    EXPECT_EQ(std::string::npos, strSvg.find("offset"));
    EXPECT_NE(std::string::npos, strSvg.find(">cut 0.012 m<"));
    oBullsEye.SetOrientationMode(BullsEyeT::OM_North);
    strSvg = oBullsEye.ToSvg();
    EXPECT_NE(std::string::npos, strSvg.find(">out 0.030 m<")) << strSvg;
}

// A range the owner sets decides the ring; NO_DELTA in both gives the usual one back.
TEST(BullsEyeDifferencesTest, TheRangeSetDecidesTheRing)
{
    BullsEyeT oBullsEye;
    oBullsEye.SetRange(0.3, -1.2);
    EXPECT_NE(std::string::npos, oBullsEye.ToSvg().find("data-range=\"2\""));
    oBullsEye.SetRange(BullsEyeT::NO_DELTA, BullsEyeT::NO_DELTA);
    EXPECT_NE(std::string::npos, oBullsEye.ToSvg().find("data-range=\"5\""));
    EXPECT_NE(std::string::npos, oBullsEye.DescribeDrawing().find("\"range\":[10000.0000,10000.0000]"));
}
} // namespace
