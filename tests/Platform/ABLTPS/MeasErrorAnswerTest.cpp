// What the framework measurement does with its error handler's answer, the handlers
// registered one over the other, and the three-argument question passed on to the older
// form.
#include "TpsTestSupport.h"

#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "TBL/MeasErrorHandlerC.h"
#include "TBL/MeasurementC.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyModelC.h"

#include <vector>

namespace
{
using Handler = TBL::MeasErrorHandlerC;
using TPI::SimulatedInstrumentC;

// Answers as told and keeps what it was asked.
class AnsweringHandlerC : public Handler
{
public:
    explicit AnsweringHandlerC(int nAnswer) : m_nAnswer(nAnswer) {}
    int HandleMeasError(unsigned unError, int nKind, long lParameter) override
    {
        m_vAsked.push_back({unError, nKind, lParameter});
        return m_nAnswer;
    }
    using Handler::HandleMeasError;
    struct AskedS
    {
        unsigned unError;
        int nKind;
        long lParameter;
    };
    int m_nAnswer;
    std::vector<AskedS> m_vAsked;
};

// Knows only the two-argument form, as the older handlers do.
class OlderHandlerC : public Handler
{
public:
    int HandleMeasError(unsigned unError, unsigned unValue) override
    {
        m_vunSeen = {unError, unValue};
        return ANS_Handled;
    }
    using Handler::HandleMeasError;
    std::vector<unsigned> m_vunSeen;
};

class TrackingMeasurementC : public TBL::MeasurementC
{
public:
    TrackingMeasurementC() { SetSurveyModel(&m_oSurveyModel); }
    TBL::SurveyModelC m_oSurveyModel;
};

class MeasErrorAnswerTest : public TpsJobFixture
{
protected:
    static void StartTracking(TBL::MeasurementC& oMeasurement)
    {
        TBL::StationSetupC::Apply(StringC(L"ST1"), SensorData::PositionC(100, 200, 50, 3, SensorData::PositionC::CK_Grid),
                                  1.6F, 0.0);
        SimulatedInstrumentC::Instance().SetPrism({110, 200, 50}, 1.6F);
        TPI::MeasConfigC oConfig;
        oConfig.SetEDMMode(TPI::MeasDataC::EM_Tracking);
        oConfig.SetATRMode(TPI::MeasConfigC::AM_Lock);
        oConfig.Activate();
        SimulatedInstrumentC::Instance().SetTargetLock(true);
        ASSERT_TRUE(oMeasurement.StartMeasurement());
        Wait(500);
    }
};

// 1 and 2 stop the measurement without a word of the framework's; 3 starts it again; 4
// leaves it to the handler; 5 is the framework's own message, then the stop.
TEST_F(MeasErrorAnswerTest, TheMeasurementActsOnTheAnswer)
{
    const struct
    {
        int nAnswer;
        bool bRunning;
        bool bMessage;
    } aCases[] = {{1, false, false}, {2, false, false}, {3, true, false}, {4, true, false}, {5, false, true}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nAnswer);
        TrackingMeasurementC oMeasurement;
        StartTracking(oMeasurement);
        AnsweringHandlerC oHandler(oCase.nAnswer);
        oHandler.Register();
        GUI::ClearInfoMessage();
        EXPECT_EQ(oCase.nAnswer, oMeasurement.ReportMeasError(14, 0, 77));
        ASSERT_EQ(1U, oHandler.m_vAsked.size());
        EXPECT_EQ(77, oHandler.m_vAsked.front().lParameter);
        EXPECT_EQ(oCase.bRunning, oMeasurement.IsMeasurementActive());
        EXPECT_EQ(oCase.bMessage, !GUI::GetInfoMessage().IsEmpty());
        oMeasurement.StopMeasurement();
    }
}

// A lost lock taken over keeps tracking waiting; the prism back in view, the lock is taken
// up again and the records come as before. Without a handler tracking ends.
TEST_F(MeasErrorAnswerTest, ALostLockTakenOverWaitsForThePrism)
{
    for (const bool bHandler : {true, false})
    {
        SCOPED_TRACE(bHandler);
        TrackingMeasurementC oMeasurement;
        AnsweringHandlerC oHandler(Handler::ANS_TakenOver);
        if (bHandler)
        {
            oHandler.Register();
        }
        StartTracking(oMeasurement);
        SimulatedInstrumentC::Instance().BlockSight(GUI::ClockC::Instance().GetMilliseconds(), 1000);
        Wait(500);
        EXPECT_EQ(bHandler, oMeasurement.IsMeasurementActive());
        EXPECT_EQ(bHandler ? 1U : 0U, oHandler.m_vAsked.size());
        Wait(1000);
        EXPECT_FALSE(SimulatedInstrumentC::Instance().IsLockLost() && bHandler);
        EXPECT_EQ(bHandler ? 1U : 0U, oHandler.m_vAsked.size());
        oMeasurement.StopMeasurement();
        oHandler.Unregister();
    }
}

// The handler registered last answers until it goes, then the one below it again; a
// destroyed handler is no longer asked. The three-argument form reaches the older one's
// form with the kind.
TEST_F(MeasErrorAnswerTest, TheHandlerRegisteredLastAnswers)
{
    EXPECT_EQ(Handler::ANS_Framework, Handler::AskRegistered(18, 0, 0));
    AnsweringHandlerC oParent(Handler::ANS_Handled);
    oParent.Register();
    {
        AnsweringHandlerC oChild(Handler::ANS_Repeat);
        oChild.Register();
        EXPECT_EQ(Handler::ANS_Repeat, Handler::AskRegistered(18, 0, 0));
    }
    EXPECT_EQ(Handler::ANS_Handled, Handler::AskRegistered(19, 2, 5));
    OlderHandlerC oOlder;
    oOlder.Register();
    EXPECT_EQ(Handler::ANS_Handled, Handler::AskRegistered(25, 1, 5));
    EXPECT_EQ(oOlder.m_vunSeen, (std::vector<unsigned>{25, 1}));
    oOlder.Unregister();
    oParent.Unregister();
    EXPECT_EQ(nullptr, Handler::GetRegistered());
}
} // namespace
