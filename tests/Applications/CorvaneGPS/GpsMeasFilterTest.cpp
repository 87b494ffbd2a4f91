// The GNSS measuring controller's position-event filter: receiver positions reach the
// road model at most every 0.25 s and none while the road model computes.
#include "ABL/AppSystemInfoC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_GpsRoadModel.h"
#include "CV_MeasController.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethodContainer.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ModelHandlerC.h"
#include "Kesta/ReceiverC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Kesta::ReceiverC;

// A road model whose computing the test switches on and off.
class BlockableRoadModelC : public CV::GpsRoadModelC
{
public:
    void Block(bool bBlocked) { SetPositionUpdateBlocked(bBlocked); }
};

class GpsMeasFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
        ASSERT_NE(nullptr, poConfig);
        poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(1);
        GUI::ClockC::Instance().SetVirtual(true);
        ReceiverC::Instance().Reset();
        ReceiverC::Instance().SwitchOn();
        // A rover without a job system has no grid position: the road model resets, which
        // is all these tests need of it.
        PositionFoot();
        m_oRoadHolder.SetModel(m_poRoadModel);
        if (CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road) != nullptr)
        {
            CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_Road);
        }
        ASSERT_TRUE(CV::ModelManagerC::Instance()->AddModel(m_poRoadModel, CV::MODEL_Road));
        m_poController = std::make_unique<CV::MeasControllerC>();
        ASSERT_TRUE(m_poController->SetModel(m_poRoadModel));
        m_poRoadModel->StartPositionUpdates();
    }
    void TearDown() override
    {
        m_poRoadModel->StopPositionUpdates();
        m_poController.reset();
        CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_Road);
        m_oRoadHolder.SetModel(nullptr);
        ReceiverC::Instance().Reset();
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static void PositionFoot()
    {
        SensorData::PositionC oFoot(0.15, 0.82, 400.0, 3, SensorData::PositionC::CK_Geodetic);
        oFoot.SetGeodeticDatum(SensorData::PositionC::GD_Global);
        ReceiverC::Instance().SetRover(oFoot);
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    long Offer() { return m_poController->OnPositionEvent(ReceiverC::EVT_Epoch, ReceiverC::Instance().GetCurrentPositionId()); }
    int64_t SurveyTime() const { return m_poController->GBL::MeasurementC::GetSurveyModel()->GetMeasData().llTimeMs; }

    BlockableRoadModelC* m_poRoadModel = new BlockableRoadModelC();
    GUI::ModelHandlerC m_oRoadHolder;
    std::unique_ptr<CV::MeasControllerC> m_poController;
};

TEST_F(GpsMeasFilterTest, PositionsPassAQuarterSecondApartAndNoneWhileTheRoadModelComputes)
{
    // Just after an epoch, so that the next one is a second away.
    const unsigned short usBefore = ReceiverC::Instance().GetCurrentPositionId();
    while (ReceiverC::Instance().GetCurrentPositionId() == usBefore)
    {
        Wait(10);
    }
    EXPECT_GT(SurveyTime(), 0) << "the epoch passed";
    m_poRoadModel->ResetTimeStamp();
    EXPECT_EQ(0, Offer()) << "within 0.25 s of the last update";
    Wait(200);
    EXPECT_EQ(0, Offer());
    Wait(60);
    EXPECT_EQ(1, Offer()) << "0.26 s after it";

    m_poRoadModel->Block(true);
    EXPECT_EQ(1, Offer()) << "the flag, and nothing passed";
    const int64_t llBlocked = SurveyTime();
    Wait(1000);
    EXPECT_EQ(llBlocked, SurveyTime()) << "the epoch of the blocked second stays out";
    m_poRoadModel->Block(false);
    Wait(1000);
    EXPECT_GT(SurveyTime(), llBlocked);
}

// The controller is made while define work is on the screen; the receiver's epochs reach
// it from then on, before it has its road model.
TEST_F(GpsMeasFilterTest, AnEpochBeforeTheRoadModelIsGivenIsTakenQuietly)
{
    CV::MeasControllerC oController;
    UTL::ClearAssertionReports();
    EXPECT_EQ(0, oController.OnPositionEvent(ReceiverC::EVT_Epoch, ReceiverC::Instance().GetCurrentPositionId()));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    EXPECT_EQ(0, oController.GBL::MeasurementC::GetSurveyModel()->GetMeasData().llTimeMs) << "nothing passed on";
}
} // namespace
