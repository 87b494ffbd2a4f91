// What the sets survey does with the measurement's errors, and the timed messages of the
// measuring under the time-out and stop-for settings.
#include "SetsTestSupport.h"

#include "ABL/ControllerFactoryContainerC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ClockC.h"
#include "GUI/ControllerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "SOA_MeasErrorHandler.h"

using namespace SetsSupport;
using SOA::SoaMeasErrorHandlerC;

namespace
{
// Feeds error numbers and deviations to the survey's error handler and to the model's tolerance
// check, and looks at the boxes shown, the returned action and the retry flag. Answer installs the
// key that each box gets and can move a virtual clock while the box is open, which lets a time-out
// expire without waiting. It has to be called before the code that may show a box. The tolerance
// tests build on the same fixture, with limits set and one target taught.
class MeasErrorHandlerTest : public SetsTest
{
protected:
    // Answers every box with the key and, with a wait, lets the clock move that long first.
    void Answer(unsigned short unKey, int64_t llWaitMs = 0)
    {
        // Key and wait are captured by value, so the answer stays valid after this call. A later
        // Answer replaces it, which lets a test change its reply midway.
        GUI::AppManagerC::Instance().SetModalAnswer([this, unKey, llWaitMs](const GUI::MessageDialogC& oBox) {
            m_vShown.push_back(oBox.GetMessageNumber());
            GUI::ClockC::Instance().Advance(llWaitMs);
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
    }
    void SetUp() override
    {
        SetsTest::SetUp();
        // From here on the time moves only through Advance, so a time-out can be hit to the
        // millisecond.
        GUI::ClockC::Instance().SetVirtual(true);
        m_vShown.clear();
    }
    std::vector<long> m_vShown;
};

TEST_F(MeasErrorHandlerTest, EachErrorShowsItsMessageAsTheSettingsLetIt)
{
    // A question can be answered with yes or no, the other messages only be closed. The reset flag
    // tells whether the error takes the instrument out of its measurement state.
    struct CaseS
    {
        unsigned unError;
        long lNumber;
        bool bReset;
        bool bQuestion;
    } aErrors[] = {{4, 250, true, false},   {6, 254, true, false},  {7, 255, true, false},
                   {8, 256, true, false},   {9, 258, true, false},  {10, 262, true, false},
                   {18, 1454, false, true}, {20, 1457, true, false}, {24, 753, false, true}};
    const int aeTimeOuts[] = {SOA::TO_NoTimeOut, SOA::TO_10sec};
    const int aeStopFor[] = {SOA::SF_AllMessages, SOA::SF_TolExceedOnly, SOA::SF_Never};
    for (const CaseS& oCase : aErrors)
    {
        for (const int eTimeOut : aeTimeOuts)
        {
            for (const int eStopFor : aeStopFor)
            {
                SCOPED_TRACE(std::to_string(oCase.unError) + " " + std::to_string(eTimeOut) + " " +
                             std::to_string(eStopFor));
                m_vShown.clear();
                // Questions are answered yes (F6: measure again), the others with their OK.
                Answer(GUI::FKEY_F6);
                // Put to 2 before each run, so that a reset to 1 shows and a missing one does as
                // well.
                TPI::SimulatedInstrumentC::Instance().SetMeasurementState(2);
                SoaMeasErrorHandlerC oHandler;
                oHandler.SetTimeOut(eTimeOut);
                oHandler.SetStopFor(eStopFor);
                const int nAction = oHandler.HandleMeasError(oCase.unError, 0);
                // Measurement errors show only under "all messages": the setting for tolerances
                // silences them just as "never" does. The time-out has no influence here, since
                // the clock stands still while the box is open.
                const bool bShown = eStopFor == SOA::SF_AllMessages;
                EXPECT_EQ(bShown ? std::vector<long>{oCase.lNumber} : std::vector<long>{}, m_vShown);
                // A plain message gives 1, shown or not. A question gives 3 when it was shown and
                // answered yes, and 2 when it was suppressed, the same as a no. Error 18 under
                // "never" thus gives 2 without a box.
                EXPECT_EQ(oCase.bQuestion ? (bShown ? 3 : 2) : 1, nAction);
                // Closing a plain message leads to a retry too; without a box there is none.
                EXPECT_EQ(bShown, oHandler.IsRetry());
                EXPECT_EQ(oCase.bReset ? 1 : 2, TPI::SimulatedInstrumentC::Instance().GetMeasurementState());
            }
        }
    }
}

TEST_F(MeasErrorHandlerTest, AQuestionAnsweredNoIsNotMeasuredAgain)
{
    Answer(GUI::FKEY_F1);
    SoaMeasErrorHandlerC oHandler;
    EXPECT_EQ(2, oHandler.HandleMeasError(18, 0));
    EXPECT_FALSE(oHandler.IsRetry());
}

TEST_F(MeasErrorHandlerTest, ASecondArgumentOfOneIsHandledWithoutAMessage)
{
    Answer(GUI::FKEY_F6);
    SoaMeasErrorHandlerC oHandler;
    // Leaves the retry flag set, so that the next call can be seen to clear it.
    oHandler.HandleMeasError(4, 0);
    ASSERT_TRUE(oHandler.IsRetry());
    EXPECT_EQ(5, oHandler.HandleMeasError(4, 1));
    EXPECT_FALSE(oHandler.IsRetry());
    // A number the handler does not know gives 0 and shows nothing; the one box counted below
    // comes from the first call.
    EXPECT_EQ(0, oHandler.HandleMeasError(99, 0));
    EXPECT_EQ(1U, m_vShown.size());
}

TEST_F(MeasErrorHandlerTest, AMessageClosedByItsTimeOutAnswersItsDefault)
{
    SoaMeasErrorHandlerC oHandler;
    oHandler.SetTimeOut(SOA::TO_10sec);
    // The box stays open for the full ten seconds, so the yes comes too late and the default, no,
    // counts. One millisecond less and the same key is still accepted.
    Answer(GUI::FKEY_F6, 10000);
    EXPECT_EQ(2, oHandler.HandleMeasError(18, 0));
    EXPECT_FALSE(oHandler.IsRetry());
    Answer(GUI::FKEY_F6, 9999);
    EXPECT_EQ(3, oHandler.HandleMeasError(18, 0));
    EXPECT_TRUE(oHandler.IsRetry());
}

TEST_F(MeasErrorHandlerTest, TheErrorHandlingIsOfferedAndItsControllerTakenOnce)
{
    ABL::ControllerFactoryContainerC* poFactory = ABL::ControllerFactoryContainerC::Instance();
    // The handler gets its controller from this factory, which builds a new one at each request.
    ASSERT_TRUE(poFactory->Register(SoaMeasErrorHandlerC::CTL_ErrorHandler,
                                    [](long, long) { return new GUI::ControllerC(); }));
    for (const unsigned unError : {14U, 15U, 16U})
    {
        SoaMeasErrorHandlerC oHandler;
        // Even under "never stop" the surveyor decides.
        oHandler.SetStopFor(SOA::SF_Never);
        // F4 asks for another measurement and leaves no controller behind, while F1 creates one.
        // Both return 1, so a caller has to tell them apart by the retry flag and the controller.
        Answer(GUI::FKEY_F4);
        EXPECT_EQ(1, oHandler.HandleMeasError(unError, 0));
        EXPECT_TRUE(oHandler.IsRetry());
        EXPECT_EQ(nullptr, oHandler.TakeErrorHandlerController());
        Answer(GUI::FKEY_F1);
        EXPECT_EQ(1, oHandler.HandleMeasError(unError, 0));
        // Taking the controller passes its ownership to the caller, hence the unique_ptr; a second
        // call finds nothing left to take.
        std::unique_ptr<GUI::ControllerC> poController(oHandler.TakeErrorHandlerController());
        EXPECT_NE(nullptr, poController);
        EXPECT_EQ(nullptr, oHandler.TakeErrorHandlerController());
    }
    // The container is shared beyond this test, so the registration must not stay behind.
    poFactory->Unregister(SoaMeasErrorHandlerC::CTL_ErrorHandler);
    // Three errors with two answers each make six boxes.
    EXPECT_EQ((std::vector<long>{352, 352, 352, 352, 352, 352}), m_vShown);
}

TEST_F(MeasErrorHandlerTest, TimeOutSettingsInSeconds)
{
    // Setting 0 means no time-out and gives -1, which keeps it apart from a time of 0 seconds. 5
    // is not among the settings: it gives 0 together with the one assertion expected below.
    const std::pair<int, long> aCases[] = {{0, -1}, {1, 1}, {2, 5}, {3, 10}, {4, 60}, {5, 0}};
    for (const auto& [eTimeOut, lSeconds] : aCases)
    {
        EXPECT_EQ(lSeconds, SoaMeasErrorHandlerC::GetTimeOutSeconds(eTimeOut));
    }
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}

TEST_F(MeasErrorHandlerTest, ATimedMessageFollowsItsKindAndTheStopForSetting)
{
    Teach("A", SOA::MM_A1A2B1B2);
    Config().m_eTimeOut = SOA::TO_5sec;
    // Kind 1 shows unless the setting is "never", kind 2 only under "all messages", and kind 3
    // even under "never".
    struct CaseS
    {
        long lKind;
        int eStopFor;
        bool bShown;
    } aCases[] = {{1, SOA::SF_AllMessages, true}, {1, SOA::SF_TolExceedOnly, true}, {1, SOA::SF_Never, false},
                  {2, SOA::SF_AllMessages, true}, {2, SOA::SF_TolExceedOnly, false}, {2, SOA::SF_Never, false},
                  {3, SOA::SF_Never, true}};
    for (const CaseS& oCase : aCases)
    {
        m_vShown.clear();
        Config().m_eStopFor = oCase.eStopFor;
        // Left open past the five seconds: closed by itself, it answers the extra argument.
        Answer(GUI::FKEY_F1, 6000);
        // The last argument, 4, comes back both when the box closes by its time-out and when it is
        // not shown at all. Six seconds exceed the five set above, so F1 comes too late for kinds
        // 1 and 2.
        const long lAnswer = SoaMeasErrorHandlerC::ShowTimedMessage(&Model(), oCase.lKind, 2, 5907, StringC(L"?"), 4);
        EXPECT_EQ(oCase.bShown ? 1U : 0U, m_vShown.size()) << oCase.lKind << " " << oCase.eStopFor;
        // A message without a time-out waits for its key: no (8).
        EXPECT_EQ(oCase.lKind == 3 ? 8 : 4, lAnswer) << oCase.lKind << " " << oCase.eStopFor;
    }
    // Without a model the answer is 0, not the extra argument, and one assertion is raised.
    EXPECT_EQ(0, SoaMeasErrorHandlerC::ShowTimedMessage(nullptr, 1, 2, 5907, StringC(L"?"), 4));
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}

// Adds the limits and a taught target, which the tolerance checks work on.
class ToleranceCheckTest : public MeasErrorHandlerTest
{
protected:
    void SetUp() override
    {
        MeasErrorHandlerTest::SetUp();
        // PI / 648000 is one arc second, about 4.85e-6 radians. A deviation of 4e-6 therefore
        // passes, while 1e-4, some 20 arc seconds, does not.
        Config().m_dHzTolerance = static_cast<float>(PI / 648000.0);
        Config().m_dVTolerance = static_cast<float>(PI / 648000.0);
        Config().m_dDistTolerance = 0.005;
        Teach("A", SOA::MM_A1A2B1B2);
    }
};

TEST_F(ToleranceCheckTest, ADeviationBeyondItsToleranceAsksWhetherToKeepTheMeasurement)
{
    // Each value beyond its limit asks by itself, Hz first: a no ends the check after one box
    // although V is out as well, while two yes answers make two boxes. The sign does not matter,
    // so -0.006 m exceeds 0.005 m. A direction of a full turn less 1e-6 counts as a deviation of
    // 1e-6. Under "never" nothing is asked and the measurement is kept.
    struct CaseS
    {
        const char* pszWhat;
        bool bCheckOn;
        int eStopFor;
        double dHz, dV, dDist;
        unsigned short unAnswer;
        bool bKept;
        bool bInTolerance;
        size_t nShown;
    } aCases[] = {
        {"check off", false, SOA::SF_AllMessages, 1.0, 1.0, 1.0, GUI::FKEY_F1, true, true, 0},
        {"within", true, SOA::SF_AllMessages, 4e-6, -4e-6, 0.004, GUI::FKEY_F1, true, true, 0},
        {"a turn less a micro-radian", true, SOA::SF_AllMessages, 2 * PI - 0.000001, 0.0, 0.0, GUI::FKEY_F1, true, true, 0},
        {"Hz rejected", true, SOA::SF_AllMessages, 1e-4, 1e-4, 0.0, GUI::FKEY_F1, false, false, 1},
        {"Hz and V kept", true, SOA::SF_AllMessages, 1e-4, -1e-4, 0.0, GUI::FKEY_F6, true, false, 2},
        {"distance kept", true, SOA::SF_AllMessages, 0.0, 0.0, -0.006, GUI::FKEY_F6, true, false, 1},
        {"never stops", true, SOA::SF_Never, 1e-4, 1e-4, 0.01, GUI::FKEY_F1, true, false, 0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        m_vShown.clear();
        Config().m_bUseTolerance = oCase.bCheckOn;
        Config().m_eStopFor = oCase.eStopFor;
        Answer(oCase.unAnswer);
        EXPECT_EQ(oCase.bKept, Model().CheckTolerance(oCase.dHz, oCase.dV, oCase.dDist));
        // Kept and in tolerance are two answers: a measurement kept with F6, or without a question
        // under "never", still counts as out of tolerance.
        EXPECT_EQ(oCase.bInTolerance, Model().IsInToleranceCheck());
        EXPECT_EQ(oCase.nShown, m_vShown.size());
    }
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}
} // namespace

namespace
{
TEST_F(ToleranceCheckTest, TheMessageNamesTheValueItsDeviationAndItsTolerance)
{
    // The wording is compared here and not just the number, so the texts have to be loaded first.
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    std::vector<std::string> vTexts;
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
        vTexts.push_back(oBox.GetText().ToUtf8());
        EXPECT_EQ(2, oBox.GetMessageKind());
        EXPECT_EQ(5907, oBox.GetMessageNumber());
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F6));
    });
    // Only the distance deviates, by 12.3 mm against 5 mm, so a single box is expected, and F6
    // keeps the measurement.
    ASSERT_TRUE(Model().CheckTolerance(0.0, 0.0, 0.0123));
    ASSERT_EQ(1U, vTexts.size());
    EXPECT_EQ(0U, vTexts[0].find("Distance differs by "));
    // Matches the leading digits, so the test does not depend on how many decimals are shown; the
    // open parenthesis in the tolerance text below leaves room for more digits or a unit in the
    // same way.
    EXPECT_NE(std::string::npos, vTexts[0].find("0.012")) << vTexts[0];
    EXPECT_NE(std::string::npos, vTexts[0].find("(tolerance 0.005")) << vTexts[0];
    EXPECT_NE(std::string::npos, vTexts[0].find("Keep the measurement?")) << vTexts[0];
}
} // namespace
