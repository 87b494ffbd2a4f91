// The face stake-out's jumbo guidance: the direction of a line, the angles α and β parallel
// to the alignment (ahead of and behind the station, without the instrument's last sight)
// and toward the hole (with and without the hole's corrections, behind the station), a
// guidance type of neither kind, the guidance text, the jumbo check's hand-shake and the
// measuring controller's completed measurements.
#include "TunnelMeasFixture.h"

#include "CVN_StakeFaceMeasCtrl.h"
#include "CVN_StakeFaceMethod.h"
#include "CV_SetoutCodes.h"
#include "GMP/UndefinedValue.h"
#include "MAT/Angle.h"
#include "TPI/InstrumentSetupC.h"

#include <cmath>
#include <numbers>

using namespace TunnelMeasTest;

namespace
{
constexpr double PI = std::numbers::pi;
using TM = CVN::TunnelConfigModelC;

class StakeFaceMethodTest : public TunnelMeasFixture
{
protected:
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        Start(51, false);
        m_poMethod = dynamic_cast<CVN::StakeFaceMethodC*>(TunnelMethods::Container()->GetActiveSetoutMethod());
        ASSERT_NE(nullptr, m_poMethod);
        Task()->GetTunnelTask().bApplyJumboGuidance = true;
        Task()->GetTunnelTask().dJumboDrillLength = 1.0;
        Model().ResetItem(339);
        Model().ResetItem(340);
    }
    void TearDown() override
    {
        Task()->GetTunnelTask() = CVN::TunnelTaskDataS();
        TunnelMeasFixture::TearDown();
    }
    static void SetGuidance(short nType) { ASSERT_TRUE(Config()->SetItemVal(TM::MI_nJumboGuidanceType, nType)); }
    static double Item(int nId) { return Model().GetDouble(nId).GetDbl(); }
    // One distance with the telescope turned to the angles, onto the wall.
    void Sight(double dHz, double dV)
    {
        TPI::SimulatedInstrumentC::Instance().SetDirection(dHz, dV);
        ASSERT_TRUE(m_poController->StartDist());
        Wait(2000);
    }
    CVN::StakeFaceMethodC* m_poMethod = nullptr;
};

TEST(StakeFaceDirectionTest, TheDirectionOfALineAsTheInstrumentReadsIt)
{
    const double U = GMP::UNDEFINED_DOUBLE;
    const struct
    {
        GMP::Point3DC oB;
        double dHz;
        double dZenith;
    } aCases[] = {{{10.0, 0.0, 5.0}, PI / 2.0, PI / 2.0},       {{0.0, 10.0, 15.0}, 0.0, PI / 4.0},
                  {{-10.0, 0.0, -5.0}, 1.5 * PI, 1.5 * PI / 2.0}, {{0.0, -10.0, U}, PI, PI / 2.0}};
    for (const auto& oCase : aCases)
    {
        KRT::ValueC oHz;
        KRT::ValueC oZenith;
        ASSERT_TRUE(CVN::StakeFaceMethodC::ComputeDirectionAngles(GMP::Point3DC(0.0, 0.0, 5.0), oCase.oB, oHz, oZenith));
        EXPECT_NEAR(oCase.dHz, oHz.GetDbl(), 1e-12);
        EXPECT_NEAR(oCase.dZenith, oZenith.GetDbl(), 1e-12);
    }
    KRT::ValueC oHz(1.0);
    KRT::ValueC oZenith(1.0);
    EXPECT_FALSE(CVN::StakeFaceMethodC::ComputeDirectionAngles(GMP::Point3DC(U, 0.0, 0.0), GMP::Point3DC(1.0, 1.0, 1.0),
                                                               oHz, oZenith));
    EXPECT_FALSE(oHz.IsValid());
    EXPECT_FALSE(oZenith.IsValid());
}

// The station's chainage on the axis: beside the axis its foot; before the axis, beyond it or
// without a set-up none, and what the item held goes.
TEST_F(StakeFaceMethodTest, TheStationChainageIsItsFootOnTheAxis)
{
    const struct
    {
        double dEast;
        double dNorth;
        bool bSetUp;
        double dChainage; // < 0: none
    } aCases[] = {{60.0, 0.0, true, 60.0},     {35.5, -3.0, true, 35.5}, {-50.0, 1.0, true, -1.0},
                  {1500.0, 0.0, true, -1.0},   {80.0, 2.0, true, 80.0},  {80.0, 2.0, false, -1.0}};
    int nStation = 0;
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dEast);
        Model().SetChainage(338, KRT::ChainageC(999.0));
        // Each set-up on a point of its own: the job keeps where a point stands.
        if (oCase.bSetUp)
            TBL::StationSetupC::Apply(StringC((L"S" + std::to_wstring(++nStation)).c_str()),
                                      SensorData::PositionC(oCase.dEast, oCase.dNorth, 100.0, 3, SensorData::PositionC::CK_Grid),
                                      0.0F, 0.0);
        else
            TPI::InstrumentSetupC::ClearCurrent();
        GUI::AppManagerC::Instance().DispatchEvents();
        m_poMethod->UpdateFaceChainage();
        const KRT::ChainageC oStation = Model().GetChainage(338);
        EXPECT_EQ(oCase.dChainage >= 0.0, oStation.IsValid());
        if (oCase.dChainage >= 0.0)
        {
            EXPECT_NEAR(oCase.dChainage, oStation.GetDbl(), 1e-9);
        }
    }
}

TEST_F(StakeFaceMethodTest, ParallelToTheAlignmentTheAnglesTurnTheLastSightOntoTheAxis)
{
    SetGuidance(TM::JQ_ParalellToAlign);
    // Without a sight of the instrument nothing is computed and nothing shown.
    Model().SetChainage(CV::MVI_ActSta, KRT::ChainageC(70.0));
    EXPECT_FALSE(m_poMethod->CalcGuidanceJumboValues(true, TM::JQ_ParalellToAlign));
    EXPECT_FALSE(Model().GetDouble(339).IsValid());
    EXPECT_TRUE(m_vBoxes.empty());
    UTL::ClearAssertionReports();
    // Ahead of the station the axis runs east, behind it west; level both ways.
    const struct
    {
        double dFace;
        double dAxisHz;
    } aCases[] = {{70.0, PI / 2.0}, {60.0, 1.5 * PI}, {50.0, 1.5 * PI}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dFace);
        Sight(PI / 2.0 + 0.1, PI / 2.0 - 0.05);
        Model().SetChainage(CV::MVI_ActSta, KRT::ChainageC(oCase.dFace));
        ASSERT_TRUE(m_poMethod->CalcGuidanceJumboValues(false, TM::JQ_ParalellToAlign));
        EXPECT_NEAR(-MAT::AngleDifference(PI / 2.0 + 0.1, oCase.dAxisHz), Item(339), 1e-6);
        EXPECT_NEAR(-0.05, Item(340), 1e-6);
    }
    EXPECT_TRUE(m_vBoxes.empty());
    // A face chainage off the axis computes nothing and keeps what the items hold.
    Model().SetChainage(CV::MVI_ActSta, KRT::ChainageC(5000.0));
    EXPECT_FALSE(m_poMethod->CalcGuidanceJumboValues(true, TM::JQ_ParalellToAlign));
    EXPECT_NEAR(-0.05, Item(340), 1e-6);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StakeFaceMethodTest, TowardTheHoleTheAnglesTurnTheTangentOntoTheLineFromTheBoom)
{
    Model().SetPoint(CV::MVI_ActPnt, GMP::Point3DC(65.0, 0.0, 101.0));
    Model().SetDouble(CV::MVI_DefEst, KRT::ValueC(70.0));
    Model().SetDouble(CV::MVI_DefNor, KRT::ValueC(2.0));
    Model().SetDouble(CV::MVI_DefHgt, KRT::ValueC(101.0));
    Model().SetDouble(CV::MVI_DefTngCtl, KRT::ValueC(0.0));
    Model().SetDouble(346, KRT::ValueC(0.1));
    Model().SetDouble(347, KRT::ValueC(0.05));
    const double dToHole = std::atan2(2.0, 5.0);
    // The angles lie between the boom, the hole and the axis: however the instrument's circle
    // is oriented, they stay.
    const struct
    {
        double dFace;
        bool bOffsets;
        double dOrientation;
        double dAlpha;
        double dBeta;
    } aCases[] = {{70.0, false, 0.0, dToHole, 0.0},
                  {70.0, true, 0.0, dToHole + 0.1, 0.05},
                  {70.0, true, 0.7, dToHole + 0.1, 0.05},
                  {60.0, false, 0.0, dToHole, 0.0},
                  {50.0, false, 4.0, -MAT::AngleDifference(PI / 2.0 - dToHole, 1.5 * PI), 0.0},
                  {50.0, false, 0.0, -MAT::AngleDifference(PI / 2.0 - dToHole, 1.5 * PI), 0.0}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.dFace << " oriented " << oCase.dOrientation);
        TBL::StationSetupC::Apply(StringC(L"ST"),
                                  SensorData::PositionC(STATION_CHAINAGE, 0.0, CENTRE_HEIGHT, 3, SensorData::PositionC::CK_Grid),
                                  0.0F, oCase.dOrientation);
        Model().SetChainage(CV::MVI_ActSta, KRT::ChainageC(oCase.dFace));
        Model().SetBool(CV::MVI_ApplyDefOff, oCase.bOffsets);
        ASSERT_TRUE(m_poMethod->CalcGuidanceJumboValues(false, TM::JQ_DrillingPattern));
        EXPECT_NEAR(oCase.dAlpha, Item(339), 1e-9);
        EXPECT_NEAR(oCase.dBeta, Item(340), 1e-9);
    }
    // Any other guidance computes nothing and still shows what the items hold.
    ASSERT_TRUE(m_poMethod->CalcGuidanceJumboValues(true, 7));
    EXPECT_NEAR(-MAT::AngleDifference(PI / 2.0 - dToHole, 1.5 * PI), Item(339), 1e-9);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(3, m_vBoxes[0].lKind);
    EXPECT_EQ(7020, m_vBoxes[0].lNumber);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StakeFaceMethodTest, TheGuidanceNamesThePointAndTheAnglesInDegrees)
{
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(100.0));
    Model().SetDouble(339, KRT::ValueC(PI / 180.0 * 1.25));
    Model().SetDouble(340, KRT::ValueC(-PI / 180.0 * 0.5));
    m_poMethod->ShowJumboGuidance();
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(3, m_vBoxes[0].lKind);
    EXPECT_EQ(7020, m_vBoxes[0].lNumber);
    const std::string& strText = m_vBoxes[0].strText;
    EXPECT_EQ(0u, strText.find("Jumbo guidance\nChainage      :100.000 m\nStake Offset H :")) << strText;
    EXPECT_NE(std::string::npos, strText.find("\nStake Offset V :")) << strText;
    EXPECT_NE(std::string::npos, strText.find(" m\n\nα             :1.25 º\nβ             :-0.50 º")) << strText;
}

TEST_F(StakeFaceMethodTest, TheJumboIsCheckedOncePerRequestAndMeasuredDistance)
{
    auto& oFace = dynamic_cast<CVN::StakeModelC&>(Model());
    SetGuidance(TM::JQ_ParalellToAlign);
    Task()->GetTunnelTask().bCheckJumboPosition = true;
    Task()->GetTunnelTask().dJumboLength = 2.0;
    Task()->GetTunnelTask().dJumboLengthTolerance = 0.1;
    Model().SetDouble(CV::MVI_DefEst, KRT::ValueC(70.0));
    Model().SetDouble(CV::MVI_DefNor, KRT::ValueC(0.0));
    Model().SetDouble(CV::MVI_DefHgt, KRT::ValueC(101.0));
    const auto Check = [&](bool bRequested, bool bMeasured, const GMP::Point3DC& oBoom) {
        m_vBoxes.clear();
        oFace.SetJumboCheckRequested(bRequested);
        oFace.SetDistanceMeasured(bMeasured);
        // The position computed as a measured one is: the profile values follow the design.
        Model().SetPoint(CV::MVI_ActPnt, oBoom);
        m_poMethod->OnCommand(CV::CMD_RECOMPUTE, 0);
        EXPECT_FALSE(oFace.IsDistanceMeasured());
    };
    Check(true, false, GMP::Point3DC(68.0, 0.0, 101.0));
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_TRUE(oFace.IsJumboCheckRequested()) << "the request waits for a distance";
    Check(true, true, GMP::Point3DC(68.0, 0.0, 101.0));
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(7020, m_vBoxes[0].lNumber) << "within the tolerance the guidance";
    EXPECT_FALSE(oFace.IsJumboCheckRequested());
    Check(true, true, GMP::Point3DC(67.5, 0.0, 101.0));
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(StringC(10040, 835).ToUtf8(), m_vBoxes[0].strText);
    Task()->GetTunnelTask().bApplyJumboGuidance = false;
    Check(true, true, GMP::Point3DC(68.0, 0.0, 101.0));
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_TRUE(oFace.IsJumboCheckRequested());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StakeFaceMethodTest, ACompletedMeasurementArmsTheJumboCheck)
{
    auto* poController = dynamic_cast<CVN::StakeFaceMeasCtrlC*>(m_poController);
    ASSERT_NE(nullptr, poController);
    auto& oFace = dynamic_cast<CVN::StakeModelC&>(Model());
    oFace.SetDistanceMeasured(false);
    poController->OnMeasurementEvent(TBL::MeasurementC::MEV_Record, 0);
    EXPECT_FALSE(oFace.IsDistanceMeasured());
    poController->OnMeasurementEvent(TBL::MeasurementC::MEV_Completed, 0);
    poController->OnMeasurementEvent(TBL::MeasurementC::MEV_Completed, 0);
    EXPECT_TRUE(oFace.IsDistanceMeasured());
    EXPECT_TRUE(m_vBoxes.empty());
    // A check asked for runs with the position just measured, once.
    SetGuidance(TM::JQ_DrillingPattern);
    DefineChainage(70.0);
    Model().SetPoint(CV::MVI_ActPnt, GMP::Point3DC(68.0, 2.0, 103.0));
    oFace.SetJumboCheckRequested(true);
    poController->OnMeasurementEvent(TBL::MeasurementC::MEV_Completed, 0);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(7020, m_vBoxes[0].lNumber);
    EXPECT_FALSE(oFace.IsJumboCheckRequested());
    EXPECT_FALSE(oFace.IsDistanceMeasured());
    poController->OnMeasurementEvent(TBL::MeasurementC::MEV_Completed, 0);
    EXPECT_EQ(1u, m_vBoxes.size());
}
} // namespace

namespace
{
// The face stake-out's measuring controller while the scan of a profile is the active method:
// its model is the scan model, no stake model.
class FaceMeasWithoutStakeModelTest : public TunnelMeasFixture
{
};

TEST_F(FaceMeasWithoutStakeModelTest, ACompletedDistanceIsToldAndNoOtherEvent)
{
    Start(552, false);
    ASSERT_EQ(nullptr, dynamic_cast<CVN::StakeModelC*>(&Model()));
    CVN::StakeFaceMeasCtrlC oController;
    UTL::ClearAssertionReports();
    oController.OnMeasurementEvent(TBL::MeasurementC::MEV_Record, 0);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    // A distance to the wall: its completion finds no stake model to arm.
    ASSERT_TRUE(oController.StartDist());
    Wait(3000);
    ASSERT_FALSE(UTL::GetAssertionReports().empty()) << "the distance did not complete";
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
        EXPECT_EQ("false", oReport.strExpression);
    EXPECT_TRUE(m_vBoxes.empty());
    UTL::ClearAssertionReports();
}
} // namespace
