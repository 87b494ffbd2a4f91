// Where the reflector sits off its plumb place: on a pole perpendicular to the canted
// track (from the rails' stringlines or from the defined cants) or on the gauge device
// tilted by its inclination; where nothing tilts it no correction at all. The telescope
// aimed at the point less the correction meets the tilted reflector, and a position
// measured there is carried back onto the rail.
#include "DemoRailPoints.h"
#include "RailFixture.h"

#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CV_RoadModel.h"
#include "CV_SetoutValueItems.h"
#include "TBL/SurveyModelC.h"

#include <cmath>

using namespace RailTest;
using RM = CVL::RailConfigModelC;
using DemoRail::GeneratorPoint;

namespace
{
constexpr double BASE = 1.5;
constexpr double POLE = 1.5;
// The demo track's arc: the outer (right) rail 0.100 m above the inner one. The rails'
// samples on the normal of the track centreline at its station 200.
constexpr double ARC_LEFT_STATION = 199.885201;
constexpr double ARC_RIGHT_STATION = 200.114799;
constexpr double ARC_CANT = 0.1;

class RailTargetCorrectionTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        UseDemoRail();
        ASSERT_TRUE(LoadLayer("Track CL"));
        Use(101);
        TaskModel()->SetSelectedRail(0);
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nReflectorHeightMode, short(RM::RH_Perpendicular)));
        // The road model lives as long as the test program and lets go of its survey model
        // only when it goes: the survey model is never destroyed.
        static TBL::SurveyModelC* s_poSurvey = new TBL::SurveyModelC();
        m_poSurvey = s_poSurvey;
        RoadModel()->SetSurveyModel(m_poSurvey);
        Pole(POLE);
    }
    void TearDown() override
    {
        RoadModel()->StopPositionUpdates();
        // The next tests find no reflector height of a measurement.
        Pole(0.0F);
        ConfigModel()->SetDefaults();
        RailFixture::TearDown();
    }
    static CV::RoadModelC* RoadModel()
    {
        return dynamic_cast<CV::RoadModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));
    }
    static void Use(long lMethod) { ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod)); }
    static CV::SetoutModelC& Model() { return *Container()->GetActiveSetoutModel(); }
    static CVL::RailSetoutMethodI& Method()
    {
        return *dynamic_cast<CVL::RailSetoutMethodI*>(Container()->GetActiveSetoutMethod());
    }
    // The last measurement's reflector height.
    void Pole(float fHeight)
    {
        TPI::MeasDataC oRecord;
        oRecord.m_fReflectorHeight = fHeight;
        m_poSurvey->OnSensorRecord(oRecord, SensorData::PositionC());
    }
    // The unit vector across the track to the right on the arc, from the left to the right rail.
    static std::pair<double, double> Right()
    {
        const GMP::Point3DC oLeft = GeneratorPoint("RL", ARC_LEFT_STATION);
        const GMP::Point3DC oRight = GeneratorPoint("RR", ARC_RIGHT_STATION);
        const double dE = oRight.GetX() - oLeft.GetX();
        const double dN = oRight.GetY() - oLeft.GetY();
        return {dE / std::hypot(dE, dN), dN / std::hypot(dE, dN)};
    }
    static void ExpectVector(const GMP::Point3DC& oVector, double dAcross, double dHeight)
    {
        const auto [dE, dN] = Right();
        EXPECT_NEAR(oVector.GetX(), dAcross * dE, 1e-6);
        EXPECT_NEAR(oVector.GetY(), dAcross * dN, 1e-6);
        EXPECT_NEAR(oVector.GetZ(), dHeight, 1e-6);
    }

    TBL::SurveyModelC* m_poSurvey = nullptr;
};

// A pole perpendicular to a track canted by c over the base S leans by the angle asin(c/S).
TEST_F(RailTargetCorrectionTest, APerpendicularPoleLeansWithTheCant)
{
    const GMP::Point3DC oArc = GeneratorPoint("RL", ARC_LEFT_STATION);
    // At the track's start both rails lie at 50.000.
    const GMP::Point3DC oLevel = GeneratorPoint("RL", 0.0);
    const auto fnLean = [](double dCant) {
        const double dAngle = std::asin(dCant / BASE);
        return std::make_pair(POLE * std::sin(dAngle), POLE - POLE * std::cos(dAngle));
    };
    const struct
    {
        const char* pszCase;
        short nMode;
        short nSem;
        short nChm;
        float fPole;
        GMP::Point3DC oPoint;
        double dLeftCant;
        KRT::ValueC oLowerRail;
        bool bCorrects;
        double dCant;
    } aCases[] = {
        {"the rails' stringlines on the arc", 1, 0, 0, POLE, oArc, 0.0, KRT::ValueC(), true, ARC_CANT},
        {"plumb reflector height", 0, 0, 0, POLE, oArc, 0.0, KRT::ValueC(), false, 0},
        {"no cant at all", 1, 2, 0, POLE, oArc, 0.0, KRT::ValueC(), false, 0},
        {"no reflector height", 1, 0, 0, 0.0F, oArc, 0.0, KRT::ValueC(), false, 0},
        {"level track", 1, 0, 0, POLE, oLevel, 0.0, KRT::ValueC(), false, 0},
        {"a point without plan position", 1, 0, 0, POLE, GMP::Point3DC(), 0.0, KRT::ValueC(), false, 0},
        // The defined cants 0.000 (or as given) left and 0.120 right, on the centreline's height or the lower rail's.
        {"defined cants on the centreline", 1, 1, 0, POLE, oArc, 0.0, KRT::ValueC(), true, 0.12},
        {"defined cants on the lower rail", 1, 1, 1, POLE, oArc, 0.0, KRT::ValueC(50.0), true, 0.12},
        {"defined cants level", 1, 1, 0, POLE, oArc, 0.12, KRT::ValueC(), false, 0},
        {"defined cants without the lower rail", 1, 1, 1, POLE, oArc, 0.0, KRT::ValueC(), false, 0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nReflectorHeightMode, oCase.nMode));
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nSuperElevationMode, oCase.nSem));
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nCentreLineHeightMethod, oCase.nChm));
        Model().SetDouble(CVL::MVI_DefSuperElvLeft, oCase.dLeftCant);
        Model().SetDouble(CVL::MVI_DefSuperElvRight, 0.12);
        Model().SetDouble(CVL::MVI_DefHgtLowerRail, oCase.oLowerRail);
        Pole(oCase.fPole);
        GMP::Point3DC oVector(9.0, 9.0, 9.0);
        const bool bCorrected = Method().AdjustPositioningPoint(oCase.oPoint, oVector);
        ASSERT_EQ(bCorrected, oCase.bCorrects) << oVector.GetX() << " " << oVector.GetY() << " " << oVector.GetZ();
        if (oCase.bCorrects)
        {
            const auto [dAcross, dHeight] = fnLean(oCase.dCant);
            ExpectVector(oVector, dAcross, dHeight);
        }
        else
        {
            EXPECT_EQ(oVector.GetX(), 9.0) << "a refused correction leaves the vector";
            EXPECT_EQ(oVector.GetZ(), 9.0) << oVector.GetX() << " " << oVector.GetY() << " " << oVector.GetZ();
        }
    }
    EXPECT_TRUE(Assertions().empty());
}

// The gauge device's reflector r above it, tilted by the inclination i: the total height
// T = h + r leans by i; level, the point lies r below the reflector.
TEST_F(RailTargetCorrectionTest, TheGaugeDevicesReflectorLeansWithTheInclination)
{
    constexpr double DEVICE = 0.5;
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nGaugeDeviceModel, short(RM::GDM_Tracktelo)));
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorHeight, DEVICE));
    // The reflector height mode does not matter on the device.
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nReflectorHeightMode, short(RM::RH_Vertical)));
    Use(102);
    Pole(0.0F);
    const GMP::Point3DC oArc = GeneratorPoint("RL", ARC_LEFT_STATION);
    const struct
    {
        double dInclination;
        double dAcross;
        double dHeight;
    } aCases[] = {{0.0, 0.0, -DEVICE}, {0.05, DEVICE * std::sin(0.05), -DEVICE * std::cos(0.05)}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dInclination);
        Model().SetDouble(CVL::MVI_ActMeasGauge, 1.435);
        Model().SetDouble(CVL::MVI_ActMeasInclination, oCase.dInclination);
        Model().SetDouble(CVL::MVI_ActMeasCant, 0.0);
        GMP::Point3DC oVector;
        ASSERT_TRUE(Method().AdjustPositioningPoint(oArc, oVector));
        ExpectVector(oVector, oCase.dAcross, oCase.dHeight);
    }
    // Half a reading: no correction.
    Model().ResetItem(CVL::MVI_ActMeasGauge);
    GMP::Point3DC oVector;
    EXPECT_FALSE(Method().AdjustPositioningPoint(oArc, oVector));
    ConfigModel()->SetItemVal(RM::MI_nGaugeDeviceModel, short(RM::GDM_None));
}

// On the arc the left rail is the lower one: the pole perpendicular to the track leans
// inwards, to the left. The telescope aims at the point raised by the pole less the
// correction, which is where the leaning reflector is; a position measured with the
// reflector there is carried back onto the rail.
TEST_F(RailTargetCorrectionTest, TheTelescopeMeetsTheLeaningReflectorAndItsPositionIsOnTheRail)
{
    const GMP::Point3DC oRail = GeneratorPoint("RL", ARC_LEFT_STATION);
    const double dAngle = std::asin(ARC_CANT / BASE);
    const auto [dE, dN] = Right();
    const GMP::Point3DC oReflector(oRail.GetX() - POLE * std::sin(dAngle) * dE, oRail.GetY() - POLE * std::sin(dAngle) * dN,
                                   oRail.GetZ() + POLE * std::cos(dAngle));
    GMP::Point3DC oCorrection;
    ASSERT_TRUE(Method().AdjustPositioningPoint(oRail, oCorrection));
    EXPECT_NEAR(oRail.GetX() - oCorrection.GetX(), oReflector.GetX(), 1e-6);
    EXPECT_NEAR(oRail.GetY() - oCorrection.GetY(), oReflector.GetY(), 1e-6);
    EXPECT_NEAR(oRail.GetZ() + POLE - oCorrection.GetZ(), oReflector.GetZ(), 1e-6);

    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(200.0, 0));
    ASSERT_EQ(Method().OnChainageChanged(true), 0);
    RoadModel()->AttachPosition();
    const GMP::Point3DC oMeasured(oReflector.GetX(), oReflector.GetY(), oReflector.GetZ() - POLE);
    TPI::MeasDataC oRecord;
    oRecord.m_fReflectorHeight = POLE;
    oRecord.m_unFlags = TPI::MeasDataC::FLAG_Position | TPI::MeasDataC::FLAG_Distance;
    m_poSurvey->OnSensorRecord(oRecord, SensorData::PositionC(oMeasured.GetX(), oMeasured.GetY(), oMeasured.GetZ(), 3,
                                                              SensorData::PositionC::CK_Grid));
    EXPECT_NEAR(Model().GetDouble(CVL::MVI_ActRailOffset).GetDbl(), 0.0, 0.0001);
    EXPECT_NEAR(Model().GetDouble(CVL::MVI_ActRailHtDiff).GetDbl(), 0.0, 0.0001);
}
} // namespace
