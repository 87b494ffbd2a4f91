// The orientation check of the face stake-out: the control point's prism aimed at and
// measured, the deviation against the tolerance (below, beyond, the default), a check that
// cannot be made, the retries of a prism not found and their error handler, and the check
// of the automatic run that stops it when the instrument has drifted.
#include "TunnelMeasFixture.h"

#include "CVN_CheckOriMeasErrorHandler.h"
#include "CVN_ShotDiagramContainer.h"
#include "CVN_PointIterationData.h"
#include "GUI/InfoMessage.h"

using namespace TunnelMeasTest;

namespace
{
class OrientationCheckTest : public TunnelMeasFixture
{
protected:
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        Start(51, false);
        // The control point on the lining behind the station, its prism right on it.
        ASSERT_TRUE(TPI::SimulatedInstrumentC::Instance().AddTarget({"C1", {40.0, 3.0, 101.0}, 0.0F}));
        Model().SetPoint(359, GMP::Point3DC(40.0, 3.0, 101.0));
        GUI::ClearInfoMessage();
    }
    // The check as the automatic run opens it, run to its end.
    void RunCheck()
    {
        m_poController->OnOrientationTimer();
        Wait(60000);
    }
    const CVN::PointIterationDataC& Iteration() const { return m_poController->GetIterationData(); }
    bool Confirmed() const { return GUI::GetInfoMessage() == StringC(10040, 1055); }
};

TEST_F(OrientationCheckTest, TheDeviationPassesStrictlyBelowTheTolerance)
{
    const struct
    {
        double dDrift;
        std::optional<double> oTolerance;
        bool bConfirmed;
    } aCases[] = {{0.0, std::nullopt, true},    {4.0e-5, std::nullopt, true}, {5.0e-5, std::nullopt, false},
                  {0.01, std::nullopt, false},  {-0.009, 0.01, true},         {0.011, 0.01, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dDrift);
        m_vBoxes.clear();
        GUI::ClearInfoMessage();
        Model().ResetItem(360);
        if (oCase.oTolerance)
            Model().SetDouble(360, KRT::ValueC(*oCase.oTolerance));
        TPI::SimulatedInstrumentC::Instance().SetDrift(oCase.dDrift);
        RunCheck();
        EXPECT_EQ(oCase.bConfirmed, Confirmed());
        EXPECT_EQ(oCase.bConfirmed ? 0u : 1u, m_vBoxes.size());
        if (!oCase.bConfirmed && !m_vBoxes.empty())
        {
            EXPECT_NE(std::string::npos, m_vBoxes[0].strText.find("The orientation has moved by")) << m_vBoxes[0].strText;
            EXPECT_NE(std::string::npos, m_vBoxes[0].strText.find(" gon")) << m_vBoxes[0].strText;
        }
        EXPECT_FALSE(Iteration().m_bOrientationActive);
    }
    // The check aims at the prism with the infrared EDM and the target aiming on.
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    EXPECT_EQ(TPI::MeasDataC::EK_IR, oConfig.GetEDMKind());
    EXPECT_EQ(TPI::MeasDataC::EM_Standard, oConfig.GetEDMMode());
    EXPECT_EQ(TPI::MeasConfigC::AM_Aim, oConfig.GetATRMode());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(OrientationCheckTest, ACheckThatCannotBeMadeSaysWhy)
{
    // No control point: no direction.
    Model().ResetItem(359);
    RunCheck();
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(StringC(10040, 1057).ToUtf8(), m_vBoxes[0].strText);
    // A prism never found: ten retries, then the framework's word and the check ends.
    m_vBoxes.clear();
    Model().SetPoint(359, GMP::Point3DC(40.0, 30.0, 101.0));
    RunCheck();
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(StringC(10040, 1058).ToUtf8(), m_vBoxes[0].strText);
    EXPECT_EQ(StringC(0, 256), GUI::GetInfoMessage()) << "the framework tells the failed search";
    EXPECT_FALSE(Iteration().m_bOrientationActive);
}

TEST_F(OrientationCheckTest, ATurnThatFailsIsNotRetried)
{
    TPI::SimulatedInstrumentC::Instance().FailNext(TPI::SimulatedInstrumentC::FAIL_Position);
    RunCheck();
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(StringC(10040, 1058).ToUtf8(), m_vBoxes[0].strText);
}

// In the automatic run the check falls due with its period: a drifted instrument stops the run.
TEST_F(OrientationCheckTest, ADriftedInstrumentStopsTheAutomaticRun)
{
    auto& oFace = dynamic_cast<CVN::StakeModelC&>(Model());
    oFace.GetShotDiagram()->AddPoint(GMP::RefCountPtrC<CVN::ShotDiagramPointC>(
        new CVN::ShotDiagramPointC(KRT::ValueC(0.0), KRT::ValueC(2.0), true)));
    TPI::SimulatedInstrumentC::Instance().GetWall()->SetFace(STATION_CHAINAGE + 10.0);
    DefineChainage(STATION_CHAINAGE + 10.0);
    Model().SetBool(349, true);
    Model().SetBool(350, false);
    // The one hole's wait outlasts the minute to the check: the run is still on when it falls due.
    Model().SetBool(354, true);
    Model().SetLong(353, 120);
    Model().SetBool(355, true);
    Model().SetLong(361, 1);
    m_poController->OnActiveControllerClosed(2002, 5040);
    Wait(3000);
    ASSERT_TRUE(Iteration().m_oContinueTimer.IsRunning()) << "the hole reached, the run waits";
    TPI::SimulatedInstrumentC::Instance().SetDrift(0.01);
    for (int n = 0; n < 900 && Model().GetBool(349); ++n)
        Wait(100);
    EXPECT_FALSE(Model().GetBool(349)) << "the run stopped";
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_NE(std::string::npos, m_vBoxes[0].strText.find("The orientation has moved by")) << m_vBoxes[0].strText;
    EXPECT_EQ("Stake Tunnel Face", m_poController->GetTabbedDialog()->GetTitle().ToUtf8());
    EXPECT_FALSE(Iteration().m_oOrientationTimer.IsRunning());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST(CheckOriMeasErrorHandlerTest, TenErrorsOfTheSearchOrTheDistanceAreLeftToTheCheck)
{
    CVN::CheckOriMeasErrorHandlerC oHandler;
    EXPECT_EQ(1u, oHandler.GetLastError().unCode);
    EXPECT_EQ(0, oHandler.GetLastError().nContext);
    EXPECT_EQ(0, oHandler.HandleError(6, 1, 0)) << "a failed turn is the framework's";
    EXPECT_FALSE(oHandler.MayRetry());
    for (int n = 0; n < 10; ++n)
    {
        EXPECT_EQ(5, oHandler.HandleError(n % 2 == 0 ? 8 : 7, n % 2 == 0 ? 2 : 5, 0)) << n;
        EXPECT_TRUE(oHandler.MayRetry()) << n;
    }
    EXPECT_EQ(0, oHandler.HandleError(8, 2, 0)) << "the eleventh";
    EXPECT_FALSE(oHandler.MayRetry());
    EXPECT_EQ(8u, oHandler.GetLastError().unCode);
    EXPECT_EQ(2, oHandler.GetLastError().nContext);
}
} // namespace
