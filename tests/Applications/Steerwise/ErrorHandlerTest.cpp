// The instrument's errors in machine guidance: the standard handling's messages and
// answers, the tracking handler's lost lock with its search delay, the searches that found
// nothing, and what the framework measurement does with each answer.
#include "STW_StandardErrorHandler.h"
#include "STW_TrackErrorHandler.h"
#include "SteerwiseFixture.h"
#include "TBL/MeasErrorHandlerC.h"

namespace
{
using namespace SteerwiseTest;
using Handler = TBL::MeasErrorHandlerC;
using ErrorHandlerTest = SteerwiseFixture;

// Each code shows its framework message, those that name it with the error's parameter;
// kind 1 and kind 2 outside the codes 2 to 13 are the framework's, as are 22 and unknown
// codes; the questions answer 3 for measure again and 2 else.
TEST_F(ErrorHandlerTest, TheStandardHandlingShowsTheFrameworksMessageOfEachCode)
{
    const struct
    {
        unsigned unError;
        int nKind;
        unsigned short unKey;
        int nAnswer;
        long lBox;
        const char* pszText;
    } aCases[] = {
        {2, 0, GUI::FKEY_F4, 1, 51, "The instrument is busy: try again."},
        {3, 2, GUI::FKEY_F4, 1, 200, "The instrument reports a system error (4711)."},
        {4, 0, GUI::FKEY_F4, 1, 250, nullptr},
        {13, 2, GUI::FKEY_F4, 1, 282, "The instrument's motors report an error (4711)."},
        {14, 0, GUI::FKEY_F4, 1, 300, "The angle sensor reports an error (4711)."},
        {14, 2, GUI::FKEY_F4, 5, 0, nullptr},
        {20, 2, GUI::FKEY_F4, 5, 0, nullptr},
        {15, 0, GUI::FKEY_F4, 1, 352, nullptr},
        {16, 0, GUI::FKEY_F4, 1, 353, nullptr},
        {17, 0, GUI::FKEY_F4, 1, 1400, nullptr},
        {18, 0, GUI::FKEY_F6, 3, 1400, "No prism was found. Search again?"},
        {19, 0, GUI::FKEY_F4, 2, 1400, nullptr},
        {20, 0, GUI::FKEY_F4, 1, 1457, nullptr},
        {21, 0, GUI::FKEY_F4, 5, 0, nullptr},
        {21, 1, GUI::FKEY_F4, 5, 0, nullptr},
        {22, 0, GUI::FKEY_F4, 5, 0, nullptr},
        {23, 0, GUI::FKEY_F4, 1, 700, "The compensator reports an error (4711)."},
        {24, 0, GUI::FKEY_F6, 3, 753, nullptr},
        {25, 0, GUI::FKEY_F4, 2, 754, "The prism was lost while measuring (4711). Measure again?"},
        {26, 0, GUI::FKEY_F4, 5, 0, nullptr},
        {5, 1, GUI::FKEY_F4, 5, 0, nullptr},
    };
    STW::StandardErrorHandlerC oHandler;
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.unError) + " kind " + std::to_string(oCase.nKind));
        m_vlBoxes.clear();
        m_vstrTexts.clear();
        m_unAnswer = oCase.unKey;
        EXPECT_EQ(oCase.nAnswer, oHandler.HandleMeasError(oCase.unError, oCase.nKind, 4711L));
        EXPECT_EQ(m_vlBoxes, oCase.lBox == 0 ? std::vector<long>() : std::vector<long>{oCase.lBox});
        if (oCase.pszText != nullptr && !m_vstrTexts.empty())
        {
            EXPECT_EQ(oCase.pszText, m_vstrTexts.front());
        }
    }
    EXPECT_TRUE(OwnAssertions().empty());
}

// The tracking handler: a lost lock is taken over whatever its kind; a small-field search
// in vain is followed by the area search; a wide one in vain is told to the machine PC and
// turns the telescope back, but only while an area search runs; 17 shows its message; the
// rest is the standard handling's.
TEST_F(ErrorHandlerTest, TheTrackingHandlerTakesOverTheSearches)
{
    STW::TrackErrorHandlerC& oHandler = Controller().GetTrackErrorHandler();
    Config().SetSearchDelay(5);
    for (const int nKind : {0, 1, 2})
    {
        EXPECT_EQ(Handler::ANS_TakenOver, oHandler.HandleMeasError(21, nKind, 0L));
    }
    EXPECT_TRUE(Sent().empty());
    // No area search runs: 19 is the standard handling's question, or the framework's.
    m_unAnswer = GUI::FKEY_F6;
    EXPECT_EQ(Handler::ANS_Repeat, oHandler.HandleMeasError(19, 0, 0L));
    EXPECT_EQ(Handler::ANS_Framework, oHandler.HandleMeasError(19, 2, 0L));
    EXPECT_EQ(m_vlBoxes, std::vector<long>{1400});
    m_vlBoxes.clear();
    m_unAnswer = GUI::FKEY_F4;
    EXPECT_EQ(Handler::ANS_MessageShown, oHandler.HandleMeasError(17, 2, 0L));
    EXPECT_EQ(Handler::ANS_MessageShown, oHandler.HandleMeasError(14, 0, 9L));
    EXPECT_EQ(m_vlBoxes, (std::vector<long>{1400, 300}));
    EXPECT_TRUE(Sent().empty());
    // A small-field search in vain: the sweep around where the telescope points follows.
    SetSearch(2);
    EXPECT_EQ(Handler::ANS_Handled, oHandler.HandleMeasError(18, 0, 0L));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"V_WideSweep", "V_ATRSearch"}));
    ASSERT_NE(Controller().GetAreaSearchController(), nullptr);
    EXPECT_EQ(Handler::ANS_Handled, oHandler.HandleMeasError(19, 2, 0L));
    EXPECT_EQ(Sent(), std::vector<std::string>{"V_PrismNotFound"});
    Wait(6000);
    Sent();
    EXPECT_TRUE(OwnAssertions().empty());
}

// A lost lock waits SearchDelay seconds, then the prediction search starts unless the prism
// is in view again; a second loss within the wait starts it anew; 0 searches at once.
TEST_F(ErrorHandlerTest, ALostLockWaitsTheSearchDelay)
{
    SetSearch(2);
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    STW::TrackErrorHandlerC& oHandler = Controller().GetTrackErrorHandler();
    const struct
    {
        unsigned short unDelay;
        int64_t llBlock;
        int64_t llSecondLoss;
        std::vector<std::string> vstrBefore;
        std::vector<std::string> vstrAfter;
    } aCases[] = {
        {3, 10000, 0, {}, {"V_PredictionSearch", "V_TrackingStopped", "V_WideSweep", "V_ATRSearch"}},
        {3, 1000, 0, {}, {}},
        {3, 10000, 2000, {}, {}},
        {0, 10000, 0, {"V_PredictionSearch", "V_TrackingStopped", "V_WideSweep", "V_ATRSearch"}, {"V_PrismNotFound"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.unDelay) + " s, blocked " + std::to_string(oCase.llBlock));
        Config().SetSearchDelay(oCase.unDelay);
        PressF1();
        Wait(1000);
        Sent();
        oInstrument.BlockSight(Now(), oCase.llBlock);
        // The loss is seen at the next record, within 200 ms.
        Wait(200);
        EXPECT_EQ(Sent(), oCase.vstrBefore);
        if (oCase.llSecondLoss > 0)
        {
            Wait(oCase.llSecondLoss - 200);
            oHandler.HandleMeasError(21, 0, 0L);
            // Past the first wait's end, short of the second's.
            Wait(1500);
            EXPECT_TRUE(Sent().empty());
            Wait(1600);
            EXPECT_EQ(Sent(), (std::vector<std::string>{"V_PredictionSearch", "V_TrackingStopped", "V_WideSweep", "V_ATRSearch"}));
        }
        else
        {
            Wait(3000);
            EXPECT_EQ(Sent(), oCase.vstrAfter);
        }
        // Whatever came of it, the next case starts from the idle screen.
        oInstrument.BlockSight(Now(), 0);
        Wait(8000);
        MachinePcOnPort::Send("C_TrackingStop");
        Wait(1000);
        Sent();
    }
    EXPECT_TRUE(OwnAssertions().empty());
}
} // namespace
