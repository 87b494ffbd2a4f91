// The extras commands that run at once from the menu: what each leaves in the set-out
// model and what it asks of the method, and how they are registered.
#include "ExtrasFixture.h"
#include "MeasureTestSupport.h"

#include "ABL/CommandFactoryI.h"
#include "CV_BoxSetoutController.h"
#include "CV_Extras.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutModel.h"
#include "GUI/AppManagerC.h"
#include "OBS/MemberCommandC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <memory>

namespace ExtrasTest
{
namespace
{
using IdsT = std::vector<long>;

// Calls the extras functions, directly or through their registered commands, and checks the traces
// they leave: values and flags in the set-out model, events from its notifier, and command ids
// received by the method. Use activates a method and moves the recorder to that method's model, so
// it has to come before the model is filled and the function is called. ExtrasMethodC merely
// stores the ids it receives, so a recorded CMD_RECOMPUTE proves the request and not a computed
// result. The last tests compare the registered factories with the command table and start a
// controller through its command.
class ExtrasFunctionsTest : public ExtrasFixture
{
protected:
    void TearDown() override
    {
        // Detached before the base class tears down its part, so that nothing released there still
        // announces to the recorder.
        m_oRecorder.DetachAll();
        ExtrasFixture::TearDown();
    }
    // Each method has its set-out model: the announcements of the one in use are recorded.
    ExtrasMethodC* Use(long lMethodId)
    {
        ExtrasMethodC* poMethod = UseExtrasMethod(lMethodId);
        // Leaves the model used before. Without this its events would mix with those of the new
        // one, and a second Use of the same method would attach the recorder twice.
        m_oRecorder.DetachAll();
        SetoutModel()->GetNotifier().Attach(&m_oRecorder);
        return poMethod;
    }

    // Declared before the recorder, which holds its address: it is built first and destroyed last.
    MeasureTest::AnnouncementsS m_oAnnounced;
    OBS::MemberCommandC<MeasureTest::AnnouncementsS> m_oRecorder{&m_oAnnounced, &MeasureTest::AnnouncementsS::OnEvent};
};

TEST_F(ExtrasFunctionsTest, AReferencePegTakesTheHeightAndTheSlopeOffsetWithTheTasksReferenceOffset)
{
    Use(2);
    // The offset is added to the measured slope offset, -3.5 + 0.5 = -3.0, while the height is
    // taken as it is.
    ObjectWizard()->SetRefOffset(0.5);
    struct CaseS
    {
        KRT::ValueC oHeight;
        KRT::ValueC oSlopeOffset;
        KRT::ValueC oPegHeight;
        KRT::ValueC oPegOffset;
    } aCases[] = {
        {KRT::ValueC(101.25), KRT::ValueC(-3.5), KRT::ValueC(101.25), KRT::ValueC(-3.0)},
        // Nothing measured yet: the peg keeps what is unknown undefined.
        {KRT::ValueC(), KRT::ValueC(), KRT::ValueC(), KRT::ValueC()},
    };
    for (const CaseS& oCase : aCases)
    {
        // The call sets this flag, so it is cleared to let each case show its own effect.
        SetoutModel()->SetBool(CV::MVI_ApplyRefPeg, false);
        SetoutModel()->SetDouble(CV::MVI_ActHgt, oCase.oHeight);
        SetoutModel()->SetDouble(CV::MVI_ActHosCatPnt, oCase.oSlopeOffset);
        CV::PlaceReferencePeg();
        EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplyRefPeg));
        // Validity is compared before any number is read. In the second case the peg still holds
        // 101.25 and -3.0 from the first, so undefined input has to overwrite them.
        EXPECT_EQ(oCase.oPegHeight.IsValid(), SetoutModel()->GetDouble(CV::MVI_DefHgtRefPeg).IsValid());
        EXPECT_EQ(oCase.oPegOffset.IsValid(), SetoutModel()->GetDouble(CV::MVI_DefHosRefPeg).IsValid());
        if (oCase.oPegHeight.IsValid())
        {
            EXPECT_DOUBLE_EQ(oCase.oPegHeight.GetDbl(), SetoutModel()->GetDouble(CV::MVI_DefHgtRefPeg).GetDbl());
            EXPECT_DOUBLE_EQ(oCase.oPegOffset.GetDbl(), SetoutModel()->GetDouble(CV::MVI_DefHosRefPeg).GetDbl());
        }
    }
    // The method is not asked: it takes the peg at the next position.
    EXPECT_TRUE(Use(2)->m_vecCommands.empty());
}

TEST_F(ExtrasFunctionsTest, TheCurrentAngleBecomesTheDefinedOneAndTheStakeMethodRecomputesWithAChainage)
{
    struct CaseS
    {
        bool bCheck;
        bool bChainage;
        // A recompute is expected with the stake application and a defined chainage together; if
        // either is missing, the angle is taken over but the method is not asked.
        IdsT vecCommands;
    } aCases[] = {
        {false, true, {CV::CMD_RECOMPUTE}},
        {false, false, {}},
        {true, true, {}},
    };
    for (const CaseS& oCase : aCases)
    {
        ExtrasMethodC* poMethod = Use(7);
        // Use(7) returns the same method object in each pass, so ids from the pass before have to
        // go.
        poMethod->m_vecCommands.clear();
        m_oAnnounced.vlEvents.clear();
        Container()->SetCheckSetoutActive(oCase.bCheck);
        // Different from the current angle of 1.2, so that taking it over can be seen.
        SetoutModel()->SetDouble(CV::MVI_DefOffAngToCtl, KRT::ValueC(0.1));
        SetoutModel()->SetDouble(CV::MVI_ActOffAngToCtl, KRT::ValueC(1.2));
        SetoutModel()->SetChainage(CV::MVI_DefSta, oCase.bChainage ? KRT::ChainageC(20.0) : KRT::ChainageC());
        CV::CurrentAngleToAlign();
        EXPECT_DOUBLE_EQ(1.2, SetoutModel()->GetDouble(CV::MVI_DefOffAngToCtl).GetDbl());
        // The list was emptied before the values above were written, so this also requires that
        // the plain setters announce nothing and the function announces once.
        EXPECT_EQ(IdsT{CV::MVI_DefOffAngToCtl}, m_oAnnounced.vlEvents);
        EXPECT_EQ(oCase.vecCommands, poMethod->m_vecCommands) << oCase.bCheck << oCase.bChainage;
    }
}

TEST_F(ExtrasFunctionsTest, WithoutACurrentAngleTheDefinedOneStays)
{
    ExtrasMethodC* poMethod = Use(7);
    SetoutModel()->SetDouble(CV::MVI_DefOffAngToCtl, KRT::ValueC(0.1));
    // An undefined angle is reported and not copied: the defined one keeps 0.1, and neither an
    // event nor a recompute follows.
    SetoutModel()->SetDouble(CV::MVI_ActOffAngToCtl, KRT::ValueC());
    const unsigned long ulReports = UTL::GetAssertionCount();
    CV::CurrentAngleToAlign();
    EXPECT_EQ(ulReports + 1, UTL::GetAssertionCount());
    EXPECT_DOUBLE_EQ(0.1, SetoutModel()->GetDouble(CV::MVI_DefOffAngToCtl).GetDbl());
    EXPECT_TRUE(m_oAnnounced.vlEvents.empty());
    EXPECT_TRUE(poMethod->m_vecCommands.empty());
}

TEST_F(ExtrasFunctionsTest, ResetSlopeToDesignDropsTheHandSlopeAndRecomputesOnlyWithAMethod)
{
    ExtrasMethodC* poMethod = Use(2);
    SetoutModel()->SetBool(CV::MVI_SlpMan, true);
    CV::ResetSlopeToDesign();
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_SlpMan));
    EXPECT_EQ(IdsT{CV::CMD_RECOMPUTE}, poMethod->m_vecCommands);

    // Fetched while method 2 is active, because SetoutModel() goes by the active method. The
    // method stays in the configuration, so the pointer remains good after UseNoMethod.
    CV::SetoutModelC* poModel = SetoutModel();
    poModel->SetBool(CV::MVI_SlpMan, true);
    UseNoMethod();
    CV::ResetSlopeToDesign();
    // Without a method nothing is done, not even to the flag.
    EXPECT_TRUE(poModel->GetBool(CV::MVI_SlpMan));
}

TEST_F(ExtrasFunctionsTest, ReinitialiseSearchResetsTheMethodAlsoWithoutATask)
{
    // The recompute is expected once with either layer setting.
    for (const bool bAllLayers : {false, true})
    {
        Container()->GetActiveRoadConfigModel()->SetAllLayers(bAllLayers);
        ExtrasMethodC* poMethod = Use(7);
        poMethod->m_vecCommands.clear();
        CV::ReinitialiseSearch();
        EXPECT_EQ(IdsT{CV::CMD_RECOMPUTE}, poMethod->m_vecCommands);
    }
}

TEST_F(ExtrasFunctionsTest, EqualiseChainageTakesTheMeasuredChainageOnTheLayer)
{
    // AddExtrasMethods leaves out id 1 because the base fixture already holds that method, so the
    // pointer that Use returns is ignored here.
    Use(1);
    SetoutModel()->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(42.5, 0.0, 100.0));
    SetoutModel()->SetChainage(CV::MVI_ActSta, KRT::ChainageC(42.5));
    // Starts at 10, so the 42.5 found afterwards has to come from the call. The point and the
    // measured chainage agree on that value.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(10.0));
    CV::EqualiseChainage();
    EXPECT_NEAR(42.5, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-6);

    UseNoMethod();
    const unsigned long ulReports = UTL::GetAssertionCount();
    CV::EqualiseChainage();
    EXPECT_EQ(ulReports + 1, UTL::GetAssertionCount());
}

TEST_F(ExtrasFunctionsTest, TheFunctionCommandsAreRegisteredUnderTheirIdsWithTheirTexts)
{
    struct CaseS
    {
        long lId;
        unsigned long ulMenuTok;
    } aCases[] = {{5004, 299}, {5006, 300}, {5008, 253}, {5009, 387}, {5013, 538}};
    for (const CaseS& oCase : aCases)
    {
        ABL::CommandFactoryI* poFactory = ABL::CommandFactoryContainerC::Instance()->GetFactory(oCase.lId);
        // Ends the test before a null factory is dereferenced in the lines below.
        ASSERT_NE(nullptr, poFactory) << oCase.lId;
        EXPECT_EQ(oCase.ulMenuTok, poFactory->GetMenuTok()) << oCase.lId;
        EXPECT_EQ(3, poFactory->GetKind()) << oCase.lId;
    }
    // Running the registered command runs its function.
    ExtrasMethodC* poMethod = Use(2);
    SetoutModel()->SetBool(CV::MVI_SlpMan, true);
    // The caller owns the command that CreateCommand returns.
    std::unique_ptr<UTL::CommandI> spCommand(ABL::CommandFactoryContainerC::Instance()->GetFactory(5004)->CreateCommand());
    ASSERT_NE(nullptr, spCommand);
    spCommand->Execute();
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_SlpMan));
    EXPECT_EQ(IdsT{CV::CMD_RECOMPUTE}, poMethod->m_vecCommands);
}
TEST_F(ExtrasFunctionsTest, EveryCommandOfTheTableIsRegisteredUnderTheRoadBuildsIdAndNoneOfTheOtherBuilds)
{
    // The loop counts through the command numbers, so the range between these two must have no
    // gaps. Number 4, for example, has to be found under 5004 but under neither 5024 nor 5044.
    for (long lNumber = CV::XC_DtmHeightsEntry; lNumber <= CV::XC_IntersectionMap; ++lNumber)
    {
        const CV::ExtrasCommandRowS& oRow = CV::ExtrasCommandRow(lNumber);
        ABL::CommandFactoryI* poFactory = ABL::CommandFactoryContainerC::Instance()->GetFactory(5000 + lNumber);
        ASSERT_NE(nullptr, poFactory) << lNumber;
        EXPECT_EQ(5000 + lNumber, poFactory->GetCommandId());
        EXPECT_EQ(oRow.ulMenuTok, poFactory->GetMenuTok()) << lNumber;
        EXPECT_EQ(oRow.nKind, poFactory->GetKind()) << lNumber;
        EXPECT_EQ(10040u, poFactory->GetApplType()) << lNumber;
        EXPECT_EQ(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(5020 + lNumber)) << lNumber;
        EXPECT_EQ(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(5040 + lNumber)) << lNumber;
    }
}

TEST_F(ExtrasFunctionsTest, AControllerCommandRunsItsControllerAsAnApplicationOfTheCommandsId)
{
    Use(1);
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    ABL::CommandFactoryI* poFactory = ABL::CommandFactoryContainerC::Instance()->GetFactory(5012);
    ASSERT_NE(nullptr, poFactory);
    std::unique_ptr<UTL::CommandI> spCommand(poFactory->CreateCommand());
    ASSERT_NE(nullptr, spCommand);
    spCommand->Execute();
    // The start takes effect when the events are dispatched, so the manager is asked after this.
    oManager.DispatchEvents();
    EXPECT_TRUE(oManager.IsRunning(5012));
    EXPECT_NE(nullptr, dynamic_cast<CV::BoxSetoutControllerC*>(GUI::AppManagerC::GetDeepestController(oManager.GetActiveApplication())));
    // The manager is a singleton; an application left running would reach into the next test.
    oManager.DeleteApplications();
    oManager.DispatchEvents();
}

} // namespace
} // namespace ExtrasTest
