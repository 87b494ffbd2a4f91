// The road define controller: which tasks are complete for each method and what is said
// when they are not, the data-job lines a task cannot keep, the keys and flags by method,
// and the tabbed define screen.
#include "DefineTestSupport.h"

#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_RoadDefineController.h"
#include "CV_RoadDefineTabbedController.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/AppC.h"
#include "KRT/StringlineC.h"

#include <functional>

using namespace DefineTest;
using OWM = CV::ObjectWizardModelC;

namespace
{
class RoadDefineTest : public FixtureBaseC
{
protected:
    void SetUp() override
    {
        FixtureBaseC::SetUp();
        AddLayer("Finished");
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
    }
    CV::RoadDefineControllerC* Open(long lMethodId)
    {
        UseMethod(lMethodId);
        return static_cast<CV::RoadDefineControllerC*>(Show(CV::CTL_ID_DEFINE, new CV::RoadDefineControllerC()));
    }
    static void SetLine(int nKind, std::uint32_t ulId, CV::ElementIdentityC::SourceE eSource = CV::ElementIdentityC::SD_RoadJob)
    {
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(ulId, eSource), nKind));
    }
    static KRT::StringlineC* Line(std::uint32_t ulId)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        ObjectWizard()->GetSelectedLayer(spLayer);
        return spLayer->GetStringlineById(ulId).Get();
    }
};
} // namespace

namespace
{
struct CompleteCaseS
{
    const char* pszName;
    long lMethod;
    std::function<void()> fnSetUp;
    bool bComplete;
    std::vector<long> vlBoxes;
};

class RoadDefineCompleteTest : public RoadDefineTest
{
};

TEST_F(RoadDefineCompleteTest, TasksAreCompleteByTheMethodsLines)
{
    const CompleteCaseS aCases[] = {
        {"StringlineWithItsLine", 1, [] { SetLine(OWM::LINE_Mid, 2); }, true, {}},
        {"StringlineLineNotIncludedStillPasses", 1, [] { SetLine(OWM::LINE_Mid, 2); Line(2)->SetIncluded(false); }, true, {}},
        {"StringlineWithoutLine", 1, [] {}, false, {6631}},
        {"StringlineLineUndefinedAtTheChainage", 501,
         [] {
             SetLine(OWM::LINE_Mid, 2);
             ObjectWizard()->SetDefinedChainage(KRT::ChainageC(500.0));
         },
         false, {0}},
        {"SlopeWithBothLines", 2, [] { SetLine(OWM::LINE_LftSlope, 1); SetLine(OWM::LINE_RgtSlope, 2); }, true, {}},
        {"SlopeWithAnExcludedLine", 502,
         [] {
             SetLine(OWM::LINE_LftSlope, 1);
             SetLine(OWM::LINE_RgtSlope, 2);
             Line(2)->SetIncluded(false);
         },
         false, {6631}},
        {"LayerNeedsOnlyItsLayer", 6, [] {}, true, {}},
        {"IndividualLineIsTheCentreline", 7, [] { SetLine(OWM::LINE_Mid, 1); }, true, {}},
        {"IndividualLineOtherThanTheCentreline", 508, [] { SetLine(OWM::LINE_Mid, 2); }, false, {6631}},
        {"DtmCheckWithoutDtm", 507, [] {}, false, {6631}},
        {"IndividualManualSlopeWithoutLine", 509, [] {}, false, {6631}}};
    for (const CompleteCaseS& oCase : aCases)
    {
        CV::RoadDefineControllerC* poDefine = Open(oCase.lMethod);
        m_vecBoxes.clear();
        oCase.fnSetUp();
        const bool bComplete = poDefine->IsDefinitionComplete();
        EXPECT_EQ(oCase.bComplete, bComplete) << oCase.pszName;
        if (!bComplete)
        {
            poDefine->ShowDefinitionIncomplete();
        }
        EXPECT_EQ(oCase.vlBoxes, BoxNumbers()) << oCase.pszName;
        GUI::AppManagerC::Instance().DeleteApplications();
        for (int nKind = OWM::LINE_Mid; nKind <= OWM::LINE_RgtCrown; ++nKind)
        {
            ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(), nKind);
        }
        ObjectWizard()->SetDefinedChainage(KRT::ChainageC());
        Line(2)->SetIncluded(true);
    }
}

TEST_F(RoadDefineCompleteTest, LineUndefinedAtTheChainageIsNamed)
{
    CV::RoadDefineControllerC* poDefine = Open(1);
    SetLine(OWM::LINE_Mid, 2);
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC(500.0));
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ("The line L2 is not defined at the defined chainage.", m_vecBoxes[0].strText);
    EXPECT_FALSE(poDefine->IsMeasControllerActive());
}

TEST_F(RoadDefineCompleteTest, ADataJobLineCannotBeSavedInATask)
{
    struct CaseS
    {
        long lMethod;
        int nKind;
        bool bProj2nd;
        bool bAccepted;
    };
    for (const CaseS& oCase : {CaseS{2, OWM::LINE_RgtSlope, false, false}, CaseS{1, OWM::LINE_Mid, false, false},
                               CaseS{1, OWM::LINE_2nd, true, false}, CaseS{1, OWM::LINE_2nd, false, true},
                               CaseS{6, OWM::LINE_Mid, false, true}})
    {
        CV::RoadDefineControllerC* poDefine = Open(oCase.lMethod);
        m_vecBoxes.clear();
        ObjectWizard()->SetProj2ndLine(oCase.bProj2nd);
        // A line that came from the data job (the task keeps its identity as chosen).
        ObjectWizard()->GetData()->m_oTaskData.m_aoLines[static_cast<size_t>(oCase.nKind)] =
            CV::ElementIdentityC(9, CV::ElementIdentityC::SD_DataJob);
        EXPECT_EQ(oCase.bAccepted, poDefine->CheckSelection()) << oCase.lMethod << "/" << oCase.nKind;
        EXPECT_EQ(oCase.bAccepted ? 0u : 1u, m_vecBoxes.size());
        if (!oCase.bAccepted && !m_vecBoxes.empty())
        {
            EXPECT_EQ("A line of the data job cannot be saved in a task.", m_vecBoxes[0].strText);
        }
        GUI::AppManagerC::Instance().DeleteApplications();
        ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(), oCase.nKind);
        ObjectWizard()->SetProj2ndLine(false);
    }
}

TEST_F(RoadDefineCompleteTest, KeysAndFlagsFollowTheMethod)
{
    struct CaseS
    {
        long lMethod;
        bool bSlopeSettings;
        bool bReselect;
        unsigned long ulFlag;
    };
    for (const CaseS& oCase : {CaseS{2, true, true, 1}, CaseS{504, false, true, 2}, CaseS{509, true, true, 2},
                               CaseS{6, false, false, 1}, CaseS{507, false, false, 1}})
    {
        const CV::RoadDefineControllerC* poDefine = Open(oCase.lMethod);
        GUI::FKeyDef oKey;
        ASSERT_TRUE(poDefine->GetFunctionKey(1, oKey));
        EXPECT_EQ(oCase.bSlopeSettings, oKey.bEnabled) << oCase.lMethod;
        EXPECT_EQ(oCase.bReselect, poDefine->HasFunctionKey(10)) << oCase.lMethod;
        EXPECT_TRUE(poDefine->TestControllerFlags(oCase.ulFlag));
        EXPECT_FALSE(poDefine->TestControllerFlags(3 - oCase.ulFlag));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(RoadDefineCompleteTest, TabbedDefineScreenHasTheDefinePageFirst)
{
    UseMethod(1);
    auto* poTabs = static_cast<CV::RoadDefineTabbedControllerC*>(Show(CV::CTL_ID_DEFINE, new CV::RoadDefineTabbedControllerC()));
    ASSERT_NE(nullptr, poTabs->GetDefineController());
    EXPECT_EQ("Stringline", poTabs->GetTabbedDialog()->GetPageTitle(0).ToUtf8());
    EXPECT_EQ(poTabs->GetDefineController(), GUI::AppC::GetActiveController());
    // F1 on the define page reaches the define controller.
    SetLine(OWM::LINE_Mid, 1);
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(poTabs->GetDefineController()->IsMeasControllerActive());
}
} // namespace
