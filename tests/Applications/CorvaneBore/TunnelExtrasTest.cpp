// The tunnel's extras commands: when each is offered and when it can run, by method, jumbo
// guidance and what the model knows; the jumbo position check's request in the stake model.
#include "TunnelJobFixture.h"

#include "CVN_CheckJumboPosition.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelExtraMenuAvailability.h"
#include "CVN_TunnelExtraMenuExecTester.h"
#include "CV_JobSelectionInfo.h"
#include "CV_MenuConfig.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"

#include <string>

namespace
{
using TCM = CVN::TunnelConfigModelC;
using TunnelJob::Task;

// Adds to the tunnel job fixture a short way to ask the exec tester about one command.
class TunnelExtrasTest : public TunnelJob::TunnelJobFixture
{
protected:
    void TearDown() override
    {
        // The flag sits in a singleton that outlives the test, so a row that switched it on would
        // otherwise reach the tests after it.
        CV::JobSelectionInfoC::Instance()->SetUseDataJob(false);
        TunnelJobFixture::TearDown();
    }
    static bool IsExecutable(long lCommand)
    {
        // A new tester for each question, so no command id is left from the one before.
        CVN::TunnelExtraMenuExecTesterC oTester;
        oTester.SetCommandId(lCommand);
        return oTester.IsExecutable();
    }
};

// One row of the table below: the state to set up and the two answers expected from it. Offered
// and executable are asked separately, since neither follows from the other.
struct CaseS
{
    const char* pszCase;
    long lCommand;
    long lMethod;
    short nGuidance;
    bool bJumbo;
    bool bCheck;
    // The actual and design chainages known; the jumbo's corrections known.
    bool bPosition;
    bool bCorrections;
    bool bDataJob;
    bool bAvailable;
    bool bExecutable;
};

// Each row sets its state in the shared models, then asks the availability function and the exec
// tester. Command 5080 shows the rules best: along the alignment it is offered only when the check
// is wanted and runs only with the corrections known, while by the pattern it is offered without
// the wish and runs without corrections, but not without a position.
TEST_F(TunnelExtrasTest, EachCommandIsOfferedAndRunsByItsRules)
{
    using J = TCM;
    // The last two columns are the answers. "No jumbo guidance" expects a command that is not
    // offered and yet could run; "pattern without a position" expects the opposite. A change that
    // derives one answer from the other breaks one of these rows.
    const CaseS aCases[] = {
        {"check along the alignment", 5080, 51, J::JQ_ParalellToAlign, true, true, true, true, false, true, true},
        {"check without corrections", 5080, 51, J::JQ_ParalellToAlign, true, true, true, false, false, true, false},
        {"check not wanted", 5080, 51, J::JQ_ParalellToAlign, true, false, true, true, false, false, false},
        {"check by the pattern", 5080, 51, J::JQ_DrillingPattern, true, false, true, false, false, true, true},
        {"pattern without a position", 5080, 51, J::JQ_DrillingPattern, true, true, false, true, false, true, false},
        {"no jumbo guidance", 5080, 51, J::JQ_DrillingPattern, false, true, true, true, false, false, true},
        {"another guidance type", 5080, 51, 2, true, true, true, true, false, false, false},
        {"check in the profile stake-out", 5080, 52, J::JQ_DrillingPattern, true, true, true, true, false, false, false},
        {"editor while scanning", 5082, 552, J::JQ_ParalellToAlign, false, false, false, false, false, true, true},
        {"editor while checking", 5082, 551, J::JQ_ParalellToAlign, false, false, false, false, false, false, false},
        {"export while scanning", 5084, 552, J::JQ_ParalellToAlign, false, false, false, false, false, true, true},
        {"export in the stake-out", 5084, 52, J::JQ_ParalellToAlign, false, false, false, false, false, false, false},
        {"automatic face", 5083, 51, J::JQ_ParalellToAlign, false, false, true, false, true, true, true},
        {"automatic face with jumbo", 5083, 51, J::JQ_ParalellToAlign, true, false, true, false, true, true, false},
        {"automatic face without a data job", 5083, 51, J::JQ_ParalellToAlign, false, false, true, false, false, true, false},
        {"automatic face without a chainage", 5083, 51, J::JQ_ParalellToAlign, false, false, false, false, true, true, false},
        {"no command 5081", 5081, 51, J::JQ_ParalellToAlign, true, true, true, true, true, false, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // This has to come before the chainages and corrections are set, because it resets the
        // model's items. Without the reset, a position from one row would still be known in the
        // next row that wants none.
        CV::SetoutModelC& oModel = UseMethod(oCase.lMethod);
        // The guidance type and the task's flags are written for every row, whatever their value,
        // as UseMethod resets only the set-out model.
        SetGuidance(oCase.nGuidance);
        Task()->GetTunnelTask().bApplyJumboGuidance = oCase.bJumbo;
        Task()->GetTunnelTask().bCheckJumboPosition = oCase.bCheck;
        CV::JobSelectionInfoC::Instance()->SetUseDataJob(oCase.bDataJob);
        if (oCase.bPosition)
        {
            // Both chainages are set together, as the row's flag covers the pair; a case with only
            // one of them known is not in the table.
            oModel.SetChainage(CV::MVI_ActSta, KRT::ChainageC(60.0));
            oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(60.0));
        }
        if (oCase.bCorrections)
        {
            // Items 339 and 340 hold the two corrections; one is positive and one negative, so the
            // sign must not decide whether they count as known.
            oModel.SetDouble(339, KRT::ValueC(0.01));
            oModel.SetDouble(340, KRT::ValueC(-0.02));
        }
        // Commands 5080 and 5083 have a function each, 5082 and 5084 share one, and 5081 has none,
        // so its answer is fixed to false here.
        const bool bAvailable = oCase.lCommand == 5080   ? CVN::IsCheckJumboPositionAvailable()
                                : oCase.lCommand == 5083 ? CVN::IsAutomaticFaceAvailable()
                                : oCase.lCommand == 5081 ? false
                                                         : CVN::IsProfilesCommandAvailable();
        EXPECT_EQ(oCase.bAvailable, bAvailable);
        EXPECT_EQ(oCase.bExecutable, IsExecutable(oCase.lCommand));
    }
    // Asked once after the loop, so an assertion reported in any row fails the test.
    ExpectNoAssertions();
}

TEST_F(TunnelExtrasTest, EveryMethodsExtrasMenuListsOnlyCommandsWithAFactory)
{
    // The extras menu cannot show a command nobody builds: it would report it on opening.
    const CV::SetoutMethodContainerC* poContainer = TunnelMethods::Container();
    // Goes through each method in the container, so a method added later is checked without a
    // change here.
    for (unsigned short unMethod = 0; unMethod < poContainer->GetSetoutMethodCount(); ++unMethod)
    {
        const CV::SetoutMethodI* poMethod = poContainer->GetSetoutMethod(unMethod);
        SCOPED_TRACE(poMethod->GetSetoutMethodId());
        const CV::MenuConfigC* poExtras = poMethod->GetExtrasMenuConfig();
        // A method may have no extras menu; the null test in the loop condition skips it.
        for (unsigned short unItem = 0; poExtras != nullptr && unItem < poExtras->GetItemCount(); ++unItem)
        {
            const long lCommand = poExtras->GetItem(unItem)->m_lControllerId;
            EXPECT_NE(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(lCommand)) << lCommand;
        }
    }
}

TEST_F(TunnelExtrasTest, WithoutAMethodNothingRuns)
{
    // Method 0 leaves none active, as in the fixture's TearDown. The tester must then answer false
    // without reporting an assertion.
    TunnelMethods::Container()->SetActiveSetoutMethod(0);
    for (const long lCommand : {5080L, 5082L, 5083L, 5084L})
        EXPECT_FALSE(IsExecutable(lCommand)) << lCommand;
    ExpectNoAssertions();
}

TEST_F(TunnelExtrasTest, TheJumboCheckIsRequestedFromTheStakeModel)
{
    // The cast is to a reference, so a model of another class throws and fails the test at once.
    auto& oModel = dynamic_cast<CVN::StakeModelC&>(UseMethod(51));
    // Cleared first, so that the true read below can only come from the call.
    oModel.SetJumboCheckRequested(false);
    CVN::CheckJumboPosition();
    EXPECT_TRUE(oModel.IsJumboCheckRequested());
    oModel.SetJumboCheckRequested(false);
    // Another model is told nothing, and the log hears of it.
    UseMethod(551);
    CVN::CheckJumboPosition();
    // The count runs from the clearing in SetUp. Exactly one therefore also shows that the first
    // call, with the stake model active, reported nothing.
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(TunnelExtrasTest, TheJumboCheckIsRegisteredWithItsCaption)
{
    ABL::CommandFactoryI* poFactory = ABL::CommandFactoryContainerC::Instance()->GetFactory(5080);
    ASSERT_NE(nullptr, poFactory);
    EXPECT_EQ(834u, poFactory->GetMenuTok());
    EXPECT_EQ(10040u, poFactory->GetApplType());
    EXPECT_EQ(3, poFactory->GetKind());
    // The same state as the table's "pattern without a position", but asked through the registered
    // factory. UseMethod has just reset the model, so no chainage is known: the command is offered
    // but cannot run. The wish for the check is not set, since guidance by the pattern does not
    // need it.
    UseMethod(51);
    SetGuidance(TCM::JQ_DrillingPattern);
    Task()->GetTunnelTask().bApplyJumboGuidance = true;
    EXPECT_TRUE(poFactory->IsAvailable());
    EXPECT_FALSE(poFactory->IsExecutable()) << "no position yet";
    ExpectNoAssertions();
}
} // namespace
