// Staking to the line: the design point of a definition (distance and offset, reversed, a
// grid position, a point by coordinates) with its height by height mode, the values of a
// measured position against the line, grid stepping and the tolerance question.
#include "StakeCoreFixture.h"

#include "REF_ConfigModel.h"
#include "REF_LineComputations.h"
#include "REF_RefLineUtil.h"
#include "STO_ConfigModel.h"

#include "GUI/InfoMessage.h"

#include "ABL/PointStoreC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"

#include <cmath>
#include <map>
#include <numbers>

namespace
{
using REF::RefLineModelC;
using StakeCoreTest::StakeCoreFixture;

// The class adds nothing to the fixture; it gives these tests a suite of their own. Googletest
// builds a new object and runs SetUp for each test, so model settings don't pass from one test to
// the next. The cases looped over inside one test do share a model, which is why each pass sets
// again what the pass before it changed.
class StakeCoreTest : public StakeCoreFixture
{
};

// The direction and the shifts are set before the distance and offset are defined, and only then
// is the design point computed, so each result reflects the line as that case uses it. The
// position is checked twice, in the design point and in the model's items.
TEST_F(StakeCoreTest, TheDesignPointLiesAtTheDefinedDistanceAndOffsetInTheDirectionOfUse)
{
    struct CaseS
    {
        const char* pszName;
        bool bReverse;
        bool bShift;
        double dDistance;
        double dOffset;
        double dEast;
        double dNorth;
    };
    // The line runs east from 1000 to 1100 at north 2000, so right is towards smaller north: 2 m
    // right gives 1998. Used in reverse, 30 m counts back from 1100 to 1070, and right lies north
    // at 2002. In the shifted case offset and shift add up: 2000 - 1.0 - 0.5 = 1998.5.
    const CaseS aoCases[] = {
        {"forward, 2 m right", false, false, 30.0, 2.0, 1030.0, 1998.0},
        // Reversed, 30 m from the far end and 2 m right of the way back.
        {"reversed", true, false, 30.0, 2.0, 1070.0, 2002.0},
        {"on the line", false, false, 45.0, 0.0, 1045.0, 2000.0},
        // A shift of 0.5 to the right moves the design point with the line.
        {"shifted", false, true, 10.0, 1.0, 1010.0, 1998.5},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poModel->SetReverseLine(oCase.bReverse);
        m_poModel->SetApplyShifts(oCase.bShift);
        // The shift is written in all the cases, also where shifts are off. Those cases expect the
        // unshifted position, so they prove that the switch decides and not the value.
        m_poModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, 0.5);
        m_poModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, 0.0);
        Define(oCase.dDistance, oCase.dOffset);
        m_poController->ComputeDesignPoint();
        EXPECT_NEAR(oCase.dEast, Design().GetEast(), 1e-9);
        EXPECT_NEAR(oCase.dNorth, Design().GetNorth(), 1e-9);
        EXPECT_EQ(3, Design().GetDimension());
        EXPECT_EQ(Shown(oCase.dEast), Shown(Item(RefLineModelC::MI_DESIGN_EASTING)));
        EXPECT_EQ(Shown(oCase.dNorth), Shown(Item(RefLineModelC::MI_DESIGN_NORTHING)));
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The order of the calls matters: a grid position gives distance and offset, a point by
// coordinates then takes precedence over them, and UpdateDesignPointType ends that precedence.
TEST_F(StakeCoreTest, AGridPointIsDefinedByItsIndicesAndThePointByCoordinatesComesFirst)
{
    m_poModel->SetTask(REF::ConfigModelC::TSK_GRIDSTAKE_LINE);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, 0.0);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, 40.0);
    m_poModel->SetItemVal(RefLineModelC::MI_GRID_ALONG_BEGIN, 5.0);
    m_poModel->SetItemVal(RefLineModelC::MI_GRID_INCREMENT_ALONG, 10.0);
    m_poModel->SetItemVal(RefLineModelC::MI_GRID_INCREMENT_ACROSS, 4.0);
    m_poModel->SetApplyShifts(true);
    m_poModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, 0.5);
    m_poModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, 0.0);
    // The arguments are the grid line, the point on it and the direction. Point 2 lies at 5 + 2 x
    // 10 = 25 m along, which is chainage 525 on a line starting at 500. Line -1 lies at -1 x 4 =
    // -4 m across, and the shift of 0.5 to the right makes it -3.5.
    m_poController->SetGridPosition(-1, 2, 1);
    m_poController->ComputeDesignPoint();
    EXPECT_EQ("25.000", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE)));
    EXPECT_EQ("-3.500", Shown(Item(RefLineModelC::MI_DEFINED_OFFSET)));
    EXPECT_EQ("525.000", Shown(Item(RefLineModelC::MI_DEFINED_CHAINAGE)));
    // An offset of -3.5 is left of the line, hence 2000 + 3.5. The defined offset already holds
    // the shift; counting it a second time would give 2003.0.
    EXPECT_NEAR(2003.5, Design().GetNorth(), 1e-9);

    m_poModel->SetDefinedPoint(GMP::Point3DC(1234.0, 2345.0, 7.0));
    m_poController->ComputeDesignPoint();
    EXPECT_NEAR(1234.0, Design().GetEast(), 1e-9);
    EXPECT_NEAR(2345.0, Design().GetNorth(), 1e-9);
    // The class of the point on the line brings the design point back to the line.
    m_poController->UpdateDesignPointType();
    m_poController->ComputeDesignPoint();
    // The grid's 25 m are still defined after the point by coordinates, so the design point
    // returns to 1000 + 25 without a new grid position.
    EXPECT_NEAR(1025.0, Design().GetEast(), 1e-9);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The same steps run for the four height modes, on a line with or without heights. Each case
// follows the height through the model item, the design point and its height kind, and then
// through the height difference of a measured point.
TEST_F(StakeCoreTest, TheDesignHeightFollowsTheHeightModeAndStaysUnknownWhereNoneIsKnown)
{
    struct CaseS
    {
        const char* pszName;
        long lMode;
        bool bHeights;
        double dDistance;
        const char* pszDefinedBefore;
        const char* pszHeight;
    };
    // The line rises 10 % from 100. Mode 1 adds the offset to the height at the distance: 100 + 2
    // + 0.5 = 102.5 at 20 m. Mode 3 adds it to the start height, so 20 m and 70 m both give 100.5.
    // Mode 2 takes the defined height as it is, 50.0 without the 0.5. Mode 4 has no terrain model
    // here and so gives no height.
    const CaseS aoCases[] = {
        {"line height plus the height offset", 1, true, 20.0, "-", "102.500"},
        {"start height", 3, true, 20.0, "-", "100.500"},
        {"start height further on", 3, true, 70.0, "-", "100.500"},
        {"the defined height", 2, true, 20.0, "50.000", "50.000"},
        // Without a height to stake, only the position is staked: no cut or fill against 0.
        {"no defined height", 2, true, 20.0, "-", "-"},
        {"a line without heights", 1, false, 20.0, "-", "-"},
        {"start of a line without heights", 3, false, 20.0, "-", "-"},
        {"no terrain model", 4, true, 20.0, "-", "-"},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        if (oCase.bHeights)
        {
            UseLine({{1000.0, 2000.0, 100.0}, {1040.0, 2000.0, 104.0}, {1100.0, 2000.0, 110.0}});
        }
        else
        {
            UseLine({{1000.0, 2000.0}, {1040.0, 2000.0}, {1100.0, 2000.0}});
        }
        m_poConfig->SetHeightMode(oCase.lMode);
        m_poModel->SetItemVal(RefLineModelC::MI_DEFINED_VERTICAL_OFFSET, 0.5);
        // The number 50.0 is handed over in all the cases, and only the flag tells whether it
        // counts. A mode that reads the number without the flag would show 50.000 where \"-\" is
        // expected.
        m_poStake->SetDefinedHeight({oCase.pszDefinedBefore[0] != '-', 50.0});
        Define(oCase.dDistance);
        m_poController->ComputeDesignPoint();
        EXPECT_EQ(oCase.pszHeight, Shown(Item(RefLineModelC::MI_DEFINED_HEIGHT)));
        EXPECT_EQ(oCase.pszHeight, Shown(Design().GetHeight()));
        const bool bKnown = oCase.pszHeight[0] != '-';
        // The kind has to change together with the height. An orthometric kind on a design point
        // without a height would let later steps take the missing height for a real one.
        EXPECT_EQ(bKnown ? SensorData::PositionC::HK_Orthometric : SensorData::PositionC::HK_None,
                  Design().GetHeightKind());
        // A measured point 1.2 m below the design gets fill, or nothing without a design height.
        m_poController->UpdateDeltaHeight(GMP::Point3DC(Design().GetEast(), Design().GetNorth(), bKnown ? Design().GetHeight() - 1.2 : 99.0));
        // The difference is design minus measured, so a point 1.2 m too low reads +1.200. In the
        // cases without a design height the measured 99.0 is a plausible height, and any number
        // shown here would mean it was compared with something that isn't known.
        EXPECT_EQ(bKnown ? "1.200" : "-", Shown(Item(RefLineModelC::MI_DELTA_HEIGHT)));
        EXPECT_EQ(bKnown, !m_poModel->IsItemEmpty(RefLineModelC::MI_CUT_FILL));
    }
    UTL::ClearAssertionReports();
}

// Near a bend the offset point's nearest foot lies on the other straight; the design height
// is still the line's at the point's own distance along its own straight.
TEST_F(StakeCoreTest, NearABendTheDesignHeightIsTheLinesAtThePointsOwnDistance)
{
    // 40 m east rising 10 %, then 60 m turned 22 degrees to the left falling 2 %.
    const double dTurn = 22.0 * std::numbers::pi / 180.0;
    // The bend height is used both for the line's points and for the expected heights below, so
    // the two can't drift apart.
    const double dBendHeight = 104.0;
    UseLine({{1000.0, 2000.0, 100.0},
             {1040.0, 2000.0, dBendHeight},
             {1040.0 + 60.0 * std::cos(dTurn), 2000.0 + 60.0 * std::sin(dTurn), dBendHeight - 1.2}});
    // The expected height depends on the distance along the stored direction alone, not on the
    // offset. At 39.9 it is 100 + 3.99 = 103.99, and at 40.1 it is 104 - 0.02 x 0.1 = 103.998.
    const auto fnHeightAt = [&](double dAlong) {
        return dAlong <= 40.0 ? 100.0 + 0.1 * dAlong : dBendHeight - 0.02 * (dAlong - 40.0);
    };
    struct CaseS
    {
        const char* pszName;
        bool bReverse;
        double dDistance;
        double dOffset;
        // Along the stored direction.
        double dAlong;
    };
    // In the first case the point 1 m left of 39.9 is only about 0.965 m from the second straight,
    // with its foot near 40.28. The height at that foot would be about 103.994 instead of 103.99,
    // far outside the 1e-6 allowed. In the reversed case 60.1 m from the far end of the 100 m line
    // is 39.9 m in the stored direction, and right of the way back is the same inner side of the
    // bend.
    const CaseS aoCases[] = {
        {"0.1 m before the bend, 1 m left", false, 39.9, -1.0, 39.9},
        {"at the bend, 1 m left", false, 40.0, -1.0, 40.0},
        {"0.1 m past the bend, 1 m left", false, 40.1, -1.0, 40.1},
        {"0.5 m before the bend, 3 m left", false, 39.5, -3.0, 39.5},
        {"0.1 m before the bend, 1 m right", false, 39.9, 1.0, 39.9},
        {"reversed, 0.1 m before the bend, 1 m right of the way back", true, 60.1, 1.0, 39.9},
        {"on the first straight away from the bend", false, 20.0, -2.0, 20.0},
    };
    m_poConfig->SetHeightMode(1);
    // With no height offset the design height must equal the line's height exactly, so a deviation
    // can only come from the place where the line was read.
    m_poModel->SetItemVal(RefLineModelC::MI_DEFINED_VERTICAL_OFFSET, 0.0);
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poModel->SetReverseLine(oCase.bReverse);
        Define(oCase.dDistance, oCase.dOffset);
        m_poController->ComputeDesignPoint();
        EXPECT_NEAR(fnHeightAt(oCase.dAlong), Design().GetHeight(), 1e-6);
        EXPECT_NEAR(fnHeightAt(oCase.dAlong), Item(RefLineModelC::MI_DEFINED_HEIGHT).m_dValue, 1e-6);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The point is given directly to StakeDefinedPoint, without a distance along the line. In mode 1
// it keeps its own height of 7.0, unless its type is one that has none; in mode 2 the defined
// height replaces the 7.0, and if none is defined the point's own height does not step in.
TEST_F(StakeCoreTest, APointByCoordinatesTakesItsHeightByTheHeightMode)
{
    struct CaseS
    {
        long lMode;
        bool bDefined;
        long lType;
        const char* pszHeight;
    };
    const CaseS aoCases[] = {
        {1, false, 1024, "7.000"},
        // An arc's centre has no height of the line.
        {1, false, 64, "-"},
        {2, true, 1024, "50.000"},
        {2, false, 1024, "-"},
        {4, false, 1024, "-"},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.lMode);
        m_poConfig->SetHeightMode(oCase.lMode);
        m_poStake->SetDefinedHeight({oCase.bDefined, 50.0});
        // The type has to be in the model before StakeDefinedPoint runs, because the height
        // depends on it: the first two cases differ in nothing else and give 7.000 and no height.
        m_poModel->SetItemVal(RefLineModelC::MI_DESIGN_POINT_TYPE, oCase.lType);
        m_poController->StakeDefinedPoint(GMP::Point3DC(1010.0, 1990.0, 7.0), SensorData::PositionC::HK_Orthometric);
        EXPECT_EQ(oCase.pszHeight, Shown(Item(RefLineModelC::MI_DEFINED_HEIGHT)));
        EXPECT_EQ(oCase.pszHeight, Shown(Design().GetHeight()));
        EXPECT_NEAR(1990.0, Design().GetNorth(), 1e-9);
        // The height of such a point is not expressed as an offset from the line, so no height
        // offset may be valid, whether or not the point has a height.
        EXPECT_FALSE(m_poStake->GetDesignHtOffset().m_bValid);
    }
}

// One measured position with the texts expected for it. Numbers are compared as shown, with three
// decimals and \"-\" for no value, so the sign of a zero counts as well: \"-0.000\" and \"0.000\"
// are different results.
struct EvaluationS
{
    const char* pszName;
    bool bReverse;
    bool bShift;
    double dEast;
    double dNorth;
    bool bHeight;
    const char* pszAlong;
    const char* pszOffset;
    // Both differences are defined minus measured. An offset of 2.0 against the defined 1.5 gives
    // -0.500, and 90 m along against the defined 30 m gives -60.000.
    const char* pszDeltaOffset;
    const char* pszDeltaAlong;
    const char* pszFromStart;
    const char* pszToEnd;
    // Here the order is the other way round, measured minus line. At 1030 the line is at 103.0, so
    // 103.5 reads 0.500; at 1010 it is at 101.0, which gives 2.500.
    const char* pszLineHeightDiff;
};

// ComputeDesignPoint isn't called here: the differences in offset and chainage come from the
// defined distance and offset alone. The two distances to the ends always add up to the 100 m of
// the line and are counted in the direction of use.
TEST_F(StakeCoreTest, AMeasuredPositionReadsAgainstTheLineAsItIsUsed)
{
    UseLine({{1000.0, 2000.0, 100.0}, {1040.0, 2000.0, 104.0}, {1100.0, 2000.0, 110.0}});
    const EvaluationS aoCases[] = {
        // Defined: 30 m along, 1.5 m right.
        {"on the line", false, false, 1030.0, 2000.0, true, "30.000", "0.000", "1.500", "0.000", "30.000", "70.000", "0.500"},
        {"reversed, 10 m from the stored start", true, false, 1010.0, 2000.0, true, "90.000", "-0.000", "1.500", "-60.000",
         "90.000", "10.000", "2.500"},
        // A shift of 1 to the right: 3 m right of the line is 2 m right of the shifted line.
        {"shifted", false, true, 1030.0, 1997.0, true, "30.000", "2.000", "-0.500", "0.000", "30.000", "70.000", "0.500"},
        {"without height", false, false, 1030.0, 1998.5, false, "30.000", "1.500", "0.000", "0.000", "30.000", "70.000",
         "-"},
        // Shifted up by 0.5: the line's height there is 103.5, wherever the height comes from.
        {"shifted up", false, true, 1030.0, 1999.0, true, "30.000", "0.000", "1.500", "0.000", "30.000", "70.000", "0.000"},
    };
    for (const EvaluationS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poModel->SetReverseLine(oCase.bReverse);
        m_poModel->SetApplyShifts(oCase.bShift);
        m_poModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, 1.0);
        // The vertical shift is chosen by the case's name, so renaming \"shifted up\" in the table
        // would silently take the shift away. With it the line is at 103.0 + 0.5 at 1030, which
        // leaves a height difference of 0.
        m_poModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, std::string(oCase.pszName) == "shifted up" ? 0.5 : 0.0);
        Define(30.0, 1.5);
        // A missing height is passed as the undefined number and the position's dimension drops to
        // 2 with it. The survey model's record and the point given to the controller must describe
        // the same measurement.
        const double dHeight = oCase.bHeight ? 103.5 : GMP::UNDEFINED_DOUBLE;
        Survey()->SetPositionRecord(SensorData::PositionC(oCase.dEast, oCase.dNorth, dHeight, oCase.bHeight ? 3 : 2, 3));
        const GMP::Point3DC oMeasured(oCase.dEast, oCase.dNorth, dHeight);
        m_poController->EvaluatePosition(oMeasured, nullptr);
        m_poController->UpdateDeltaHeight(oMeasured);
        EXPECT_EQ(oCase.pszAlong, Shown(Item(RefLineModelC::MI_DIST_ALONG_LINE)));
        EXPECT_EQ(oCase.pszOffset, Shown(Item(RefLineModelC::MI_LINE_OFFSET)));
        EXPECT_EQ(oCase.pszDeltaOffset, Shown(Item(RefLineModelC::MI_DELTA_OFFSET)));
        EXPECT_EQ(oCase.pszDeltaAlong, Shown(Item(RefLineModelC::MI_DELTA_CHAINAGE)));
        EXPECT_EQ(oCase.pszFromStart, Shown(m_poStake->GetStakedDistStart()));
        EXPECT_EQ(oCase.pszToEnd, Shown(m_poStake->GetStakedDistEnd()));
        EXPECT_EQ(oCase.pszLineHeightDiff, Shown(Item(RefLineModelC::MI_LINE_HEIGHT_DIFF)));
        // The model is shared by the cases, and the ones before this had a height. Without a
        // height the values must therefore be empty or invalid, not left over.
        if (!oCase.bHeight)
        {
            EXPECT_TRUE(m_poModel->IsItemEmpty(RefLineModelC::MI_DELTA_HEIGHT));
            EXPECT_TRUE(m_poModel->IsItemEmpty(RefLineModelC::MI_CUT_FILL));
            EXPECT_FALSE(m_poStake->GetDeltaHtStart().m_bValid);
        }
        // The line runs due east, so the foot of the measured point on it has the point's own
        // east, in both directions of use and with a sideways shift too.
        EXPECT_NEAR(oCase.dEast, m_poModel->GetBasePoint().GetX(), 1e-9);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The distance from the start doesn't need the length and stays available. The distance to the end
// does: it must become invalid rather than be computed from a length of 0, and the missing length
// must be reported. The report is expected here and is cleared afterwards.
TEST_F(StakeCoreTest, WithoutTheLineLengthThereIsNoDistanceToTheEnd)
{
    m_poModel->SetItemEmpty(RefLineModelC::MI_LINE_LENGTH);
    Survey()->SetPositionRecord(SensorData::PositionC(1030.0, 2000.0, 0.0, 3, 3));
    m_poController->EvaluatePosition(GMP::Point3DC(1030.0, 2000.0, 0.0), nullptr);
    EXPECT_EQ("30.000", Shown(m_poStake->GetStakedDistStart()));
    EXPECT_FALSE(m_poStake->GetStakedDistEnd().m_bValid);
    EXPECT_FALSE(UTL::GetAssertionReports().empty());
    UTL::ClearAssertionReports();
}

TEST_F(StakeCoreTest, TheDistanceAndDirectionToTheDesignAndTheSlopeAboveItsHinge)
{
    m_poModel->SetTask(REF::ConfigModelC::TSK_STAKE_LINE_SLOPE);
    // The hinge items are declared before their setters are called, so that the values have an
    // item of the right type to go into.
    m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_SLOPE_HINGE_HZ_OFFSET, VT_Real),
                                    REF_LINE_ITEM(MI_SLOPE_HINGE_VT_OFFSET, VT_Real)});
    m_poModel->SetSlopeHingeHzOffset(2.0);
    m_poModel->SetSlopeHingeVtOffset(0.0);
    UseLine({{1000.0, 2000.0, 100.0}, {1100.0, 2000.0, 100.0}});
    Survey()->SetPositionRecord(SensorData::PositionC(1030.0, 1998.0, 101.0, 3, 3));
    // The measured point and the design point are 3 m apart in east and 4 m in north, so the
    // distance is exactly 5.
    const GMP::Point3DC oDesign(1027.0, 1994.0, 100.0);
    m_poController->EvaluatePosition(GMP::Point3DC(1030.0, 1998.0, 101.0), &oDesign);
    m_poController->UpdateSlopeValues(GMP::Point3DC(1030.0, 1998.0, 101.0));
    EXPECT_EQ("5.000", Shown(Item(RefLineModelC::MI_DIST_TO_DESIGN)));
    EXPECT_EQ(Shown(std::atan2(4.0, 3.0)), Shown(Item(RefLineModelC::MI_DIRECTION_TO_DESIGN)));
    // Right above the hinge there is no measured slope, but a height difference to it.
    EXPECT_FALSE(m_poModel->GetSlopeRatioMeas().m_bValid);
    // The hinge lies 2 m right of the line at its height, so at north 1998 and 100.0. The measured
    // point is at the same offset and 1 m higher. A ratio would divide by a horizontal distance of
    // 0, which is why it has to be invalid while the two differences are still given.
    EXPECT_EQ("1.000", Shown(Item(RefLineModelC::MI_SLOPE_HEIGHT_DIFF)));
    EXPECT_EQ("0.000", Shown(Item(RefLineModelC::MI_MEAS_OFFSET_TO_HINGE)));
}

// NextGridLine is tried in both modes from the same place, then NextGridPoint is followed into the
// shown position, the point id and the defined distance.
TEST_F(StakeCoreTest, GridStepsRunAlongTheGridLineAndTheNextLineStartsAsTheModeSays)
{
    m_poModel->SetTask(REF::ConfigModelC::TSK_GRIDSTAKE_LINE);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, 0.0);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, 40.0);
    m_poModel->SetItemVal(RefLineModelC::MI_GRID_ALONG_BEGIN, 2.5);
    m_poModel->SetItemVal(RefLineModelC::MI_GRID_INCREMENT_ALONG, 2.5);
    m_poModel->SetItemVal(RefLineModelC::MI_GRID_INCREMENT_ACROSS, -2.0);
    for (const short sMode : {short(0), short(1)})
    {
        SCOPED_TRACE(sMode);
        m_poModel->SetGridNextLineMode(sMode);
        m_poModel->SetGridPointIdMode(0);
        m_poController->SetGridPosition(0, 4, 1);
        m_poController->NextGridLine(nullptr);
        EXPECT_EQ(1, m_poController->GetGridLineIndex());
        // From point 4, mode 1 starts the next line at point 0 and keeps going forward. Mode 0
        // turns round instead: it goes on at point 3 with direction -1, so the way back begins
        // near where the last line was left.
        EXPECT_EQ(sMode == 1 ? 0 : 3, m_poController->GetGridPointIndex());
        EXPECT_EQ(sMode == 1 ? 1 : -1, m_poController->GetGridDirection());
    }
    m_poController->SetGridPosition(1, 3, 1);
    m_poController->NextGridPoint();
    // Along 2.5 + 4 x 2.5, across 1 x -2.
    EXPECT_EQ("+12.50 -2.00", m_poController->FormatGridPosition().ToUtf8());
    m_poController->UpdateGridPointId(nullptr);
    // The id is held by the stake-out model and by the survey model. Both have to be updated
    // together, or the point would be stored under another id than the one staked.
    EXPECT_EQ("+12.50 -2.00", m_poStake->GetStakePtId().ToUtf8());
    EXPECT_EQ("+12.50 -2.00", Survey()->GetPointId().ToUtf8());
    EXPECT_EQ("12.500", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE)));
}

// Distance 0 must be classed as the start in both directions. In reverse that is the stored end of
// the line, and 100 m is then the stored start, which must not be taken for it.
TEST_F(StakeCoreTest, TheStartOfTheLineIsWhereItIsUsedFrom)
{
    m_poConfig->SetDesignFlags(false, false, false, false, false, false);
    for (const bool bReverse : {false, true})
    {
        SCOPED_TRACE(bReverse);
        m_poModel->SetReverseLine(bReverse);
        Define(0.0);
        m_poController->UpdateDesignPointType();
        long lType = 0;
        m_poModel->GetItemVal(RefLineModelC::MI_DESIGN_POINT_TYPE, lType);
        EXPECT_EQ(REF::RefStakeoutControllerC::DPT_START, lType);
        Define(100.0);
        m_poController->UpdateDesignPointType();
        m_poModel->GetItemVal(RefLineModelC::MI_DESIGN_POINT_TYPE, lType);
        // The variable still holds the start type from the check above, so a read that leaves it
        // unchanged fails here instead of passing unnoticed.
        EXPECT_NE(REF::RefStakeoutControllerC::DPT_START, lType);
    }
}

// Distances that come out of a computation can miss 0 or 100 by rounding. A miss of 1e-11 still
// counts as on the line, while 1 mm before the start or 1 cm past the end is outside. Both ends
// themselves belong to the line.
TEST_F(StakeCoreTest, ADefinedDistanceIsBeyondTheEndOnlyWhenItIsClearlyOutside)
{
    const std::pair<double, bool> aoCases[] = {{-1e-11, false}, {-0.001, true}, {0.0, false}, {100.0, false},
                                               {100.0 + 1e-11, false}, {100.01, true}};
    for (const auto& [dDistance, bBeyond] : aoCases)
    {
        Define(dDistance);
        EXPECT_EQ(bBeyond, m_poController->IsBeyondEnd()) << dDistance;
    }
}

TEST_F(StakeCoreTest, AStepTellsOfTheNextSpecialPointAndOnceThatThePointLiesBeyondTheEnd)
{
    m_poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, true);
    m_poModel->SetItemVal(RefLineModelC::MI_INCREMENT_VALUE, 10.0);
    m_poModel->SetItemVal(RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, false);
    m_poConfig->SetDesignFlags(false, false, false, false, false, false);
    Define(80.0);
    m_poController->SetupStakeout();
    // Clearing the message first makes sure that the text read below was written by this step and
    // not by the setup.
    GUI::ClearInfoMessage();
    m_poController->StepForward();
    EXPECT_NEAR(1090.0, Design().GetEast(), 1e-9);
    EXPECT_EQ("Next End of line: 10.000 m", GUI::GetInfoMessage().ToUtf8());
    // The answer is prepared before the steps, because the question comes up inside StepForward.
    // The list of questions is emptied so that the count below starts at 0.
    AnswerWith(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    m_vecQuestions.clear();
    // To the end, beyond it (the surveyor is told once), and further on.
    m_poController->StepForward();
    m_poController->StepForward();
    m_poController->StepForward();
    // The three steps go from 90 to 100, 110 and 120. The question comes at 110, the first point
    // outside; 100 is still on the line, and 120 stays silent because the surveyor already knows.
    EXPECT_EQ("120.000", Shown(Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE)));
    ASSERT_EQ(1u, m_vecQuestions.size());
    EXPECT_EQ("The defined point lies beyond an end of the line.", m_vecQuestions[0]);
    // Back on the line and beyond it again: told again.
    m_poController->StepBackward();
    m_poController->StepBackward();
    m_poController->StepForward();
    // The steps lead back to 110 and 100 and out to 110 again. Being on the line at 100 is what
    // makes the notice due once more.
    EXPECT_EQ(2u, m_vecQuestions.size());
    // Without a stake dialog the page cannot be refreshed; nothing else is reported.
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        EXPECT_EQ("0 != pTabDlg", oReport.strExpression);
    }
    UTL::ClearAssertionReports();
}

// After a store the point moves on as the point page chose: forward, backward or not at
// all, and only while stepping is on.
TEST_F(StakeCoreTest, AfterStoringThePointMovesAsThePointPageChose)
{
    struct CaseS
    {
        bool bStepping;
        short nAfter;
        bool bMoves;
        double dDistance;
    };
    m_poModel->SetItemVal(RefLineModelC::MI_INCREMENT_VALUE, 10.0);
    m_poModel->SetItemVal(RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, false);
    m_poConfig->SetDesignFlags(false, false, false, false, false, false);
    // The values 1 and 2 move the point by the 10 m increment, to 50 and 30, while 0 and 3 leave
    // it at 40. The first case would move forward, but stepping is off and that wins.
    for (const CaseS& oCase : {CaseS{false, 1, false, 40.0}, CaseS{true, 0, false, 40.0}, CaseS{true, 1, true, 50.0},
                               CaseS{true, 2, true, 30.0}, CaseS{true, 3, false, 40.0}})
    {
        SCOPED_TRACE(::testing::Message() << oCase.bStepping << " " << oCase.nAfter);
        // Each pass defines 40 m anew; otherwise the moves of the earlier cases would add up.
        Define(40.0);
        m_poController->SetupStakeout();
        m_poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, oCase.bStepping);
        m_poModel->SetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, oCase.nAfter);
        EXPECT_EQ(oCase.bMoves, m_poController->StepAfterStoring());
        EXPECT_DOUBLE_EQ(oCase.dDistance, Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE).m_dValue);
    }
    // Nothing stored yet: no results to show.
    EXPECT_FALSE(m_poController->ShowStakeResults());
    UTL::ClearAssertionReports();
}

// One set of differences with the answer to give. An empty answer stands for ESC. Whether the box
// comes up and whether the point is stored are separate expectations, since a point within the
// limits is stored without asking.
struct ToleranceS
{
    const char* pszName;
    short sType;
    double dAlong;
    double dOffset;
    double dHeight;
    double d2d;
    std::optional<long> oAnswer;
    bool bAsked;
    bool bStores;
};

TEST_F(StakeCoreTest, OnlyTheStoreKeyStoresAPointBeyondTheTolerances)
{
    const long lStore = GUI::MessageDialogC::BTN_Ok;
    const long lDontStore = GUI::MessageDialogC::BTN_No;
    // The type picks the differences that count: 3 the position, 4 the height, 1 chainage and
    // offset. The others are set to 0.5 in several cases to show that they are ignored. A limit is
    // passed only by more than its value, so 0.02 against 0.020 is accepted, and the sign doesn't
    // matter: -0.021 and -0.05 are beyond.
    const ToleranceS aoCases[] = {
        {"position only, within", 3, 0.5, 0.5, 0.5, 0.01, lStore, false, true},
        {"position equal to its limit", 3, 0.0, 0.0, 0.0, 0.02, lStore, false, true},
        {"position beyond, store", 3, 0.0, 0.0, 0.0, 0.03, lStore, true, true},
        {"position beyond, do not store", 3, 0.0, 0.0, 0.0, 0.03, lDontStore, true, false},
        // ESC answers the box's default, which does not store.
        {"position beyond, ESC", 3, 0.0, 0.0, 0.0, 0.03, std::nullopt, true, false},
        {"height only", 4, 0.5, 0.5, -0.021, 0.5, lDontStore, true, false},
        {"height only, within", 4, 0.5, 0.5, -0.02, 0.5, lDontStore, false, true},
        {"chainage and offset", 1, 0.0, -0.05, 0.5, 0.5, lDontStore, true, false},
    };
    for (const ToleranceS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poConfig->m_bCheckActive = true;
        m_poConfig->m_sCheckType = oCase.sType;
        m_poStake->SetDeltaDistAlongLine({true, oCase.dAlong});
        m_poStake->SetDeltaOffset({true, oCase.dOffset});
        static_cast<STO::StakeoutModelC*>(m_poStake)->SetDeltaHeight(STO::DeltaValueC(true, oCase.dHeight));
        // The whole horizontal difference is put into east with north at 0, so the distance
        // compared with the position limit is the case's own number.
        m_poStake->SetDeltaEast(STO::DeltaValueC(true, oCase.d2d));
        m_poStake->SetDeltaNorth(STO::DeltaValueC(true, 0.0));
        AnswerWith(oCase.oAnswer ? std::optional<GUI::KeyC>(GUI::KeyC::Function(KeyOf(*oCase.oAnswer)))
                                 : std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
        m_vecQuestions.clear();
        EXPECT_EQ(oCase.bStores, m_poController->ConfirmTolerances());
        // This has to stop the test on a mismatch, because the first question is read right below
        // and must exist.
        ASSERT_EQ(oCase.bAsked ? 1u : 0u, m_vecQuestions.size());
        if (oCase.bAsked)
        {
            // The limit with its value, then the difference that passed it.
            const char* pszLine = oCase.sType == 4   ? "\nHeight limit 0.020 m: -0.021 m\n"
                                  : oCase.sType == 1 ? "\nOffset limit 0.020 m: -0.050 m\n"
                                                     : "\nPosition limit 0.020 m: 0.030 m\n";
            EXPECT_NE(std::string::npos, m_vecQuestions[0].find(pszLine)) << m_vecQuestions[0];
        }
    }
    m_poConfig->m_bCheckActive = false;
    m_vecQuestions.clear();
    // The differences of the last case are still in the model and beyond the offset limit. With
    // the check switched off they must pass without a question.
    EXPECT_TRUE(m_poController->ConfirmTolerances());
    EXPECT_TRUE(m_vecQuestions.empty());
}
} // namespace

namespace
{
// The staked point's reference-line result: the design it was staked to, the values staked
// against the line, and nothing at all when a write of it fails.
class StakeResultTest : public ::StakeCoreTest::StakeCoreFixture
{
protected:
    // Measures a point and stores it as the stake-out does. The caller must have computed the
    // design point first. A refused store and a database error both come back as a null object, so
    // tests have to ask IsNull before they read records of the point.
    ODM::DbObjectC MeasureAndStore(const wchar_t* pszId, double dEast, double dNorth, double dHeight)
    {
        const SensorData::PositionC oPosition(dEast, dNorth, dHeight, 3, 3);
        Survey()->SetPositionRecord(oPosition);
        Survey()->SetPointId(StringC(pszId));
        const GMP::Point3DC oMeasured(dEast, dNorth, dHeight);
        // The values against the line are computed before the store, because StoreStakeoutResult
        // runs inside StorePoint and writes what the model and the stake-out model hold at that
        // moment.
        m_poController->EvaluatePosition(oMeasured, nullptr);
        m_poController->UpdateDeltaHeight(oMeasured);
        ABL::PointStoreC oStore(Survey(), Survey());
        oStore.Activate(true);
        try
        {
            if (!oStore.StorePoint([this](const ODM::DbObjectC& oPoint) { return m_poController->StoreStakeoutResult(oPoint); }))
            {
                return ODM::DbObjectC();
            }
        }
        catch (const ODM::DbErrorC&)
        {
            return ODM::DbObjectC();
        }
        return oStore.GetStoredPoint();
    }
    // Reads a point's record into texts by field key. A field that was not written has no entry,
    // so tests can ask count for its absence. Wide texts become UTF-8, and all that isn't text is
    // shown with three decimals, whole numbers included: a type of 8192 reads \"8192.000\".
    std::map<std::string, std::string> Fields(const ODM::DbObjectC& oPoint, const char* pszTable) const
    {
        std::map<std::string, std::string> mapFields;
        const ODM::DbGenericResultC oRecord = m_poJob->FindRecord(oPoint, pszTable);
        for (const std::string& strKey : oRecord.GetFieldKeys())
        {
            ODM::DbVariantC oValue;
            oRecord.GetField(strKey.c_str(), oValue);
            char szNumber[32];
            std::snprintf(szNumber, sizeof(szNumber), "%.3f", oValue.GetDouble());
            mapFields[strKey] = oValue.IsText() ? (oValue.GetKind() == ODM::VT_WText ? StringC(oValue.GetWText()).ToUtf8()
                                                                                   : std::string(oValue.GetText()))
                                                : szNumber;
        }
        return mapFields;
    }
};

TEST_F(StakeResultTest, TheRecordHoldsTheDesignAndTheStakedValuesAsTheLineIsUsed)
{
    UseLine({{1000.0, 2000.0, 100.0}, {1040.0, 2000.0, 104.0}, {1100.0, 2000.0, 110.0}});
    m_poConfig->SetHeightMode(1);
    for (const bool bReverse : {false, true})
    {
        SCOPED_TRACE(bReverse);
        m_poModel->SetReverseLine(bReverse);
        Define(30.0, 1.5);
        m_poController->UpdateDesignPointType();
        m_poController->ComputeDesignPoint();
        // The prism 0.02 m short of the design point and 0.1 m below it.
        const double dEast = Design().GetEast() + (bReverse ? 0.02 : -0.02);
        const ODM::DbObjectC oPoint = MeasureAndStore(bReverse ? L"S2" : L"S1", dEast, Design().GetNorth(), Design().GetHeight() - 0.1);
        ASSERT_FALSE(oPoint.IsNull()) << UTL::GetAssertionCount();
        std::map<std::string, std::string> mapFields = Fields(oPoint, "RefLineSurveyResult");
        EXPECT_EQ("30.000", mapFields["_DesignDistStart"]);
        EXPECT_EQ("70.000", mapFields["_DesignDistEnd"]);
        EXPECT_EQ("1.500", mapFields["_DesignOffset"]);
        // Staked distances are counted from the start in the direction of use.
        EXPECT_EQ("29.980", mapFields["_StakedDistStart"]);
        EXPECT_EQ("70.020", mapFields["_StakedDistEnd"]);
        EXPECT_EQ("1.500", mapFields["_StakedOffset"]);
        // The same 0.1 m is recorded with both signs: design minus measured as the height
        // difference, measured minus design as the offset in height.
        EXPECT_EQ("0.100", mapFields["_SAO_DeltaHt"]);
        EXPECT_EQ("-0.100", mapFields["_StakedHtOffset"]);
        EXPECT_EQ(Shown(Design().GetHeight()), mapFields["_SAO_RefOrthoHt"]);
        EXPECT_EQ(Shown(Design().GetEast()), mapFields["_SAO_DEast"]);
        // The chainage also counts in the direction of use: 500 + 30 in both passes, although the
        // two design points are 40 m apart on the ground.
        EXPECT_EQ("530.000", mapFields["_DesignChainage"]);
        EXPECT_EQ("8192.000", mapFields["_SAO_DPtTypEnum"]);
        EXPECT_EQ("On straight", mapFields["_SAO_DPtTypStr"]);
        EXPECT_EQ(0u, mapFields.count("_DesginSlp"));
        EXPECT_FALSE(Fields(oPoint, "StakeOutPointResult").empty());
        ODM::DbPointS oStored;
        ASSERT_TRUE(m_poJob->LoadPoint(oPoint, oStored));
        // The cut sheet's annotation: the staked chainage, the offset and the fill.
        EXPECT_EQ(0u, oStored.m_strAnnotation.ToUtf8().find("STA0+529.980 R1.500 F0.100")) << oStored.m_strAnnotation.ToUtf8();
    }
}

// The three cases separate the two conditions: slope with height, height without slope, and slope
// without height. Height mode 2 is used because there the defined height alone decides whether a
// design height exists.
TEST_F(StakeResultTest, TheSlopeFieldsAreThereInTheSlopeTasksAndTheHeightFieldsOnlyWithAHeight)
{
    m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_SLOPE_HINGE_HZ_OFFSET, VT_Real),
                                    REF_LINE_ITEM(MI_SLOPE_HINGE_VT_OFFSET, VT_Real)});
    m_poModel->SetSlopeHingeHzOffset(0.5);
    m_poModel->SetSlopeHingeVtOffset(0.0);
    m_poConfig->SetHeightMode(2);
    struct CaseS
    {
        long lTask;
        bool bDefinedHeight;
        const wchar_t* pszId;
    };
    const CaseS aoCases[] = {{REF::ConfigModelC::TSK_STAKE_LINE_SLOPE, true, L"S1"},
                             {REF::ConfigModelC::TSK_STAKE_TO_LINE, true, L"S2"},
                             {REF::ConfigModelC::TSK_STAKE_LINE_SLOPE, false, L"S3"}};
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.lTask * 10 + oCase.bDefinedHeight);
        m_poModel->SetTask(oCase.lTask);
        m_poStake->SetDefinedHeight({oCase.bDefinedHeight, 100.0});
        Define(30.0, 2.0);
        m_poController->ComputeDesignPoint();
        const ODM::DbObjectC oPoint = MeasureAndStore(oCase.pszId, 1030.0, 1997.0, 99.8);
        ASSERT_FALSE(oPoint.IsNull());
        m_poController->UpdateSlopeValues(GMP::Point3DC(1030.0, 1997.0, 99.8));
        std::map<std::string, std::string> mapFields = Fields(oPoint, "RefLineSurveyResult");
        const bool bSlope = oCase.lTask == REF::ConfigModelC::TSK_STAKE_LINE_SLOPE;
        // The keys are compared letter by letter with those in the record, so they have to be
        // written here just as they are stored, \"_DesginSlp\" included.
        for (const char* pszField : {"_MeasuredHDHing", "_DesginSlp", "_DesignHingeH", "_DesignHingeV"})
        {
            EXPECT_EQ(bSlope, mapFields.count(pszField) == 1) << pszField;
        }
        EXPECT_EQ(oCase.bDefinedHeight, mapFields.count("_SAO_DeltaHt") == 1);
        EXPECT_EQ(oCase.bDefinedHeight, mapFields.count("_StakedHtOffset") == 1);
        EXPECT_EQ(oCase.bDefinedHeight, mapFields.count("_SAO_RefOrthoHt") == 1);
        if (bSlope)
        {
            // The point lies 3 m right of the line and the hinge 0.5 m right of it, which leaves
            // 2.5 m between them.
            EXPECT_EQ("2.500", mapFields["_MeasuredHDHing"]);
        }
    }
    UTL::ClearAssertionReports();
}

// A point and its results are stored as a whole or not at all. Each pass makes one write fail and
// then looks for remains of the point, of either result and of the id.
TEST_F(StakeResultTest, AFailedWriteLeavesNoneOfThePointsRecordsAndTheSameIdStoresAgain)
{
    Define(30.0, 0.0);
    m_poController->ComputeDesignPoint();
    const unsigned long ulBefore = m_poJob->GetPointCount();
    // The stake-out result, the reference-line result or the annotation cannot be written.
    for (const std::pair<const char*, unsigned>& oFault :
         {std::pair<const char*, unsigned>{"SetField", 1}, {"SetField", 12}, {"UpdatePoint", 1}})
    {
        SCOPED_TRACE(oFault.first + std::to_string(oFault.second));
        // The number says which call of that kind fails. The twelfth SetField has to fall into the
        // second record, so adding or removing fields in the record written before it means
        // choosing this number again.
        ODM::DbFaultC::FailAt(oFault.first, oFault.second);
        EXPECT_TRUE(MeasureAndStore(L"S9", 1030.0, 2000.0, 0.0).IsNull());
        // The fault is disarmed once it has struck. Were it still armed, the store would have
        // failed for another reason and the intended write would never have been reached.
        EXPECT_FALSE(ODM::DbFaultC::IsArmed());
        EXPECT_EQ(ulBefore, m_poJob->GetPointCount());
        EXPECT_TRUE(m_poJob->FindRecordOwners(ODM::OK_Point, "RefLineSurveyResult").empty());
        EXPECT_TRUE(m_poJob->FindRecordOwners(ODM::OK_Point, "StakeOutPointResult").empty());
    }
    // Storing under the same id must work now and give exactly one result record, which shows that
    // the failed attempts left the id free.
    EXPECT_FALSE(MeasureAndStore(L"S9", 1030.0, 2000.0, 0.0).IsNull());
    EXPECT_EQ(1U, m_poJob->FindRecordOwners(ODM::OK_Point, "RefLineSurveyResult").size());
    UTL::ClearAssertionReports();
}
} // namespace
