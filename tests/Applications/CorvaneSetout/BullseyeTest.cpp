// The bull's-eye: where the defined point lies from the measured position, forward and
// sideways, against each orientation the surveyor can choose. Directions are bearings.
#include "../CorvaneRoad/RoadTestSupport.h"

#include "ABL/Sun.h"
#include "GMP/SpatialReferenceC.h"
#include "TPI/InstrumentSetupC.h"

#include <cmath>
#include <numbers>
#include <optional>

using namespace RoadTest;

namespace
{
constexpr double PI = std::numbers::pi;

// Each test writes its inputs into the one setout model, lets Compute choose the orientation and
// run the calculation, and reads the results back by item id through Item and ExpectNear. Inputs
// stay in the model from one calculation to the next, and the tests with several steps build on
// that by changing just what differs.
class BullseyeTest : public RoadFixture
{
protected:
    // The instrument setup and the measuring sensor are held outside the fixture. The station test
    // changes both, so they are put back here, or a later test in the same process would start
    // with a station or with GNSS.
    void TearDown() override
    {
        TPI::InstrumentSetupC::ClearCurrent();
        ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
        RoadFixture::TearDown();
    }

    // The measured position at (100, 200) and the defined point from it.
    static void Place(double dEast, double dNorth)
    {
        SetoutModel()->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(100.0, 200.0, 10.0));
        // Plan coordinates only: Place(3.0, 0.0) puts the defined point at (103, 200), and its
        // height is left alone.
        SetoutModel()->SetDouble(CV::MVI_DefEst, 100.0 + dEast);
        SetoutModel()->SetDouble(CV::MVI_DefNor, 200.0 + dNorth);
    }

    // An invalid model value becomes an empty optional, so a test can tell "no value" from a
    // computed 0.0.
    static std::optional<double> Item(int nId)
    {
        const KRT::ValueC oValue = SetoutModel()->GetDouble(nId);
        return oValue.IsValid() ? std::optional<double>(oValue.GetDbl()) : std::nullopt;
    }

    static void ExpectNear(double dExpected, int nId)
    {
        // The assertion guards the dereference below. It leaves just this helper, so the calling
        // test goes on with its next expectation, and the item id in the message tells which one
        // failed.
        ASSERT_TRUE(Item(nId)) << nId;
        EXPECT_NEAR(dExpected, *Item(nId), 1e-9) << nId;
    }

    static void Compute(short nOrientation)
    {
        // This sets the orientation for total station measurement. With a GNSS sensor another
        // setting applies, which is why the last step of the station test calls the calculation
        // directly.
        ConfigItemScopeC<short> oType(RoadConfig(), CV::RoadConfigModelC::MI_nTPSOrientateType, nOrientation);
        SetoutModel()->ComputeBullseyeValues();
    }
};
} // namespace

TEST_F(BullseyeTest, WithoutADefinedPointNothingIsShown)
{
    Place(3.0, 0.0);
    Compute(CV::RoadConfigModelC::ORIENTATE_North);
    // The first run must give a value, otherwise the empty items after the reset would prove
    // nothing.
    ASSERT_TRUE(Item(CV::MVI_BulDstTrv));
    // The easting alone is reset. One missing coordinate is enough for the point to count as
    // undefined, and the values of the first run must go, not linger.
    SetoutModel()->ResetItem(CV::MVI_DefEst);
    Compute(CV::RoadConfigModelC::ORIENTATE_North);
    for (const int nId : {1, 2, 3, 4, 5, 7, 8, 9, 10, 89, 90})
    {
        EXPECT_FALSE(Item(nId)) << nId;
    }
}

TEST_F(BullseyeTest, FacingNorth)
{
    Place(3.0, 0.0);
    Compute(CV::RoadConfigModelC::ORIENTATE_North);
    ExpectNear(0.0, CV::MVI_BulDirOri);
    ExpectNear(PI / 2.0, CV::MVI_BulDirTrn);
    ExpectNear(0.0, CV::MVI_BulDstLng);
    ExpectNear(3.0, CV::MVI_BulDstTrv);
    ExpectNear(0.0, CV::MVI_BulMovLng);
    // The distance items tell where the point lies, the movement items have the opposite sign
    // here: a point 3 m to the east gives +3 across as distance and -3 as movement.
    ExpectNear(-3.0, CV::MVI_BulMovTrv);
    ExpectNear(3.0, CV::MVI_BulDstHz);
    ExpectNear(PI / 2.0, CV::MVI_ActDirPntDefPnt);
    ExpectNear(3.0, CV::MVI_ActDstPntDefPnt);
    // South-west: the turn is brought into a half turn either way.
    Place(-2.0, -2.0);
    Compute(CV::RoadConfigModelC::ORIENTATE_North);
    // The bearing stays within a full circle while the turn does not: (-2, -2) has the bearing
    // 1.25 pi, and as that is more than pi the turn becomes 1.25 pi - 2 pi = -0.75 pi.
    ExpectNear(1.25 * PI, CV::MVI_ActDirPntDefPnt);
    ExpectNear(-0.75 * PI, CV::MVI_BulDirTrn);
    ExpectNear(-2.0, CV::MVI_BulDstLng);
    ExpectNear(-2.0, CV::MVI_BulDstTrv);
}

TEST_F(BullseyeTest, FacingAlongTheAlignment)
{
    const struct
    {
        double dIncrement;
        double dOrientation;
        double dAlong;
        double dAcross;
    } aCases[] = {{10.0, PI / 2.0, 1.5, -0.25}, {-10.0, 1.5 * PI, -1.5, 0.25}};
    // The tangent 0 is counted from the easting axis, so its bearing is pi/2. A negative chainage
    // increment means the chainage grows against the tangent: the orientation turns by pi to 1.5
    // pi, and the offsets along and across change sign.
    for (const auto& oCase : aCases)
    {
        // The point is 4 m due north and thus square to the alignment. The forward distance is 4
        // cos(pi/2) = 0 whichever way the alignment is faced.
        Place(0.0, 4.0);
        // The alignment runs east; the position is 1.5 m before the chainage and 0.25 m left.
        SetoutModel()->SetDouble(CV::MVI_ActTngCtl, 0.0);
        SetoutModel()->SetDouble(CV::MVI_DefStaInc, oCase.dIncrement);
        SetoutModel()->SetDouble(CV::MVI_DelSta, 1.5);
        SetoutModel()->SetDouble(CV::MVI_DelHosPntStk, -0.25);
        Compute(CV::RoadConfigModelC::ORIENTATE_Alignment);
        ExpectNear(oCase.dOrientation, CV::MVI_BulDirOri);
        ExpectNear(oCase.dAlong, CV::MVI_BulMovLng);
        ExpectNear(oCase.dAcross, CV::MVI_BulMovTrv);
        // The point lies north, a quarter turn left of east.
        ExpectNear(4.0 * std::cos(-PI / 2.0 + (oCase.dIncrement < 0 ? PI : 0.0)), CV::MVI_BulDstLng);
    }
}

TEST_F(BullseyeTest, TheWalkingDirectionOnlyWhileMoving)
{
    GUI::ClockC::Instance().SetVirtual(true);
    const struct
    {
        const char* pszCase;
        double dDefinedEast;
        double dMovedNorth;
        bool bRenewed;
    } aCases[] = {{"standing 0.4 from the point", 0.4, 2.0, false},
                  {"0.5 m in 10 s", 5.0, 0.5, false},
                  {"2 m in 10 s", 5.0, 2.0, true}};
    for (const auto& oCase : aCases)
    {
        // The 1.0 is a marker: it survives when the old direction is kept and gives way to 0.0
        // when the direction is renewed.
        SetoutModel()->SetDouble(CV::MVI_BulDirOri, 1.0);
        // The previous position lies due south of the measured one, so the walk has the bearing 0.
        SetoutModel()->SetPoint(CV::MVI_PrvPnt, GMP::Point3DC(100.0, 200.0 - oCase.dMovedNorth, 10.0));
        SetoutModel()->SetDouble(CV::MVI_BulTimPrv, 100.0);
        // Ten seconds lie between the positions: 2 m is 0.2 m/s and renews the direction, 0.5 m is
        // 0.05 m/s and does not. The first case walks as fast as the last but is too close to the
        // point.
        SetoutModel()->SetDouble(CV::MVI_BulTimAct, 110.0);
        Place(oCase.dDefinedEast, 0.0);
        Compute(CV::RoadConfigModelC::ORIENTATE_Arrow);
        ExpectNear(oCase.bRenewed ? 0.0 : 1.0, CV::MVI_BulDirOri);
        EXPECT_TRUE(Item(CV::MVI_BulDirRel)) << oCase.pszCase;
    }
}

TEST_F(BullseyeTest, TowardsTheLastOrAKnownPoint)
{
    // Both names are set at once, so the name read back shows which of the two settings was used.
    ConfigItemScopeC<StringC> oLast(RoadConfig(), CV::RoadConfigModelC::MI_strLastPoint, StringC(L"P17"));
    ConfigItemScopeC<StringC> oKnown(RoadConfig(), CV::RoadConfigModelC::MI_strKnowPoint, StringC(L"BM2"));
    Place(3.0, 0.0);
    SetoutModel()->SetDouble(CV::MVI_OriEst, 100.0);
    // The orientation point is 10 m due north of the position, which gives the same orientation 0
    // as facing north and makes the signs comparable.
    SetoutModel()->SetDouble(CV::MVI_OriNor, 210.0);
    Compute(CV::RoadConfigModelC::ORIENTATE_KnownPoint);
    EXPECT_EQ(StringC(L"BM2"), SetoutModel()->GetStr(CV::MVI_BulNamOri));
    ExpectNear(0.0, CV::MVI_BulDirOri);
    ExpectNear(3.0, CV::MVI_BulDstTrv);
    // Not mirrored as facing north is.
    ExpectNear(3.0, CV::MVI_BulMovTrv);
    // The orientation point at the position gives no direction, and so no bull's-eye.
    SetoutModel()->SetDouble(CV::MVI_OriNor, 200.0);
    Compute(CV::RoadConfigModelC::ORIENTATE_LastPoint);
    EXPECT_EQ(StringC(L"P17"), SetoutModel()->GetStr(CV::MVI_BulNamOri));
    for (const int nId : {7, 8, 3, 1, 2, 10, 9})
    {
        EXPECT_FALSE(Item(nId)) << nId;
    }
    // The plain distance to the point needs no orientation, so it is still there.
    ExpectNear(3.0, CV::MVI_BulDstHz);
}

TEST_F(BullseyeTest, FromAndToTheStation)
{
    // The station 10 m south of the position; the defined point 12 m from the station,
    // a little clockwise.
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(100.0, 190.0, 10.0, 3, SensorData::PositionC::CK_Grid), 1.5F);
    const double dTurn = 0.1;
    // Seen from the station the point is at (12 sin 0.1, 12 cos 0.1). The position is 10 m further
    // north, hence the -10.
    Place(12.0 * std::sin(dTurn), -10.0 + 12.0 * std::cos(dTurn));
    Compute(CV::RoadConfigModelC::ORIENTATE_FromStation);
    ExpectNear(dTurn, CV::MVI_BulDirOri);
    ExpectNear(dTurn, CV::MVI_BulDirTrn);
    // Here the horizontal distance is the difference of the two distances from the station, 12 -
    // 10 = 2, and not the 2.28 m between position and point.
    ExpectNear(2.0, CV::MVI_BulDstHz);
    ExpectNear(dTurn, CV::MVI_BulDirPnt);
    ExpectNear(12.0 * std::cos(dTurn) - 10.0, CV::MVI_BulDstLng);
    ExpectNear(12.0 * std::sin(dTurn), CV::MVI_BulDstTrv);
    // The movement is measured along the line from the station to the point: 10 cos 0.1 - 12 is
    // about -2.05.
    ExpectNear(10.0 * std::cos(dTurn) - 12.0, CV::MVI_BulMovLng);
    ExpectNear(10.0 * std::sin(-dTurn), CV::MVI_BulMovTrv);
    Compute(CV::RoadConfigModelC::ORIENTATE_ToStation);
    // Facing the station turns the orientation by pi. The turn, the horizontal distance and the
    // sideways distance change sign, while the forward distance stays at about 1.94.
    ExpectNear(PI + dTurn, CV::MVI_BulDirOri);
    ExpectNear(-dTurn, CV::MVI_BulDirTrn);
    ExpectNear(-2.0, CV::MVI_BulDstHz);
    ExpectNear(12.0 * std::cos(-dTurn) - 10.0, CV::MVI_BulDstLng);
    ExpectNear(12.0 * std::sin(-dTurn), CV::MVI_BulDstTrv);
    // A GNSS receiver has no station.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    ConfigItemScopeC<short> oGnss(RoadConfig(), CV::RoadConfigModelC::MI_nGPSOrientateType,
                                  CV::RoadConfigModelC::ORIENTATE_ToStation);
    // The counter is cleared first, so the one report counted below comes from this calculation.
    UTL::ClearAssertionReports();
    SetoutModel()->ComputeBullseyeValues();
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(BullseyeTest, FacingTheSun)
{
    GUI::ClockC::Instance().SetVirtual(true);
    Place(0.0, 5.0);
    // Unlike the walking direction, an old orientation must not survive when the sun cannot be
    // computed.
    SetoutModel()->SetDouble(CV::MVI_BulDirOri, 1.0);
    // A local grid gives no latitude and longitude: no sun to face.
    SetoutModel()->SetSpatialReference(GMP::RefCountPtrC<GMP::SpatialReferenceC>(new GMP::SpatialReferenceC("Local")));
    Compute(CV::RoadConfigModelC::ORIENTATE_Sun);
    EXPECT_FALSE(Item(CV::MVI_BulDirOri));
    EXPECT_FALSE(Item(CV::MVI_BulDstLng));
    // On a projected grid east of its central meridian the sun's grid bearing is its
    // azimuth less the convergence.
    GMP::RefCountPtrC<GMP::SpatialReferenceC> spGrid(
        new GMP::SpatialReferenceC("TM", "+proj=tmerc +lat_0=47 +lon_0=9 +k=1 +x_0=0 +y_0=0 +datum=WGS84 +units=m"));
    SetoutModel()->SetSpatialReference(spGrid);
    Compute(CV::RoadConfigModelC::ORIENTATE_Sun);
    // The same coordinates as the measured position, but carrying the grid, from which the azimuth
    // and the convergence are computed. The azimuth is computed again after the model did so, and
    // both must use the same time to agree within 1e-9.
    GMP::Point3DC oAt(100.0, 200.0, 10.0);
    oAt.SetSpatialReference(spGrid);
    double dAzimuth = 0.0;
    ASSERT_TRUE(MAT::GetSunAzimuth(oAt, dAzimuth));
    const double dCorrection = MAT::GetAzimuthCorrection(oAt);
    // With a correction of zero the next expectation would hold even if the model left the
    // correction out.
    EXPECT_GT(dCorrection, 0.0);
    ExpectNear(dAzimuth - dCorrection, CV::MVI_BulDirOri);
    // The point is due north, so the turn is 0 less the orientation. std::remainder brings it into
    // -pi to pi; fmod would leave values up to a full circle.
    ExpectNear(std::remainder(-(dAzimuth - dCorrection), 2.0 * PI), CV::MVI_BulDirTrn);
}
