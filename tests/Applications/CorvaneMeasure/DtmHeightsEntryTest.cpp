// The DTM heights of the extras menu: the lines each method shows, and what F1 stores,
// announces and asks of the method.
#include "ExtrasFixture.h"
#include "MeasureTestSupport.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "CV_DtmHeightsEntryController.h"
#include "CV_DtmHeightsEntryDlg.h"
#include "CV_InfoPageConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "OBS/MemberCommandC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ExtrasTest
{
namespace
{
using IdsT = std::vector<long>;
using Dlg = CV::DtmHeightsEntryDlgC;

// Opens the DTM heights dialog in an application of its own, works its boxes and lines as a user
// would, and presses F1. The outcome is read in three places: the values in the set-out model, the
// events that the model and the info page announce, and the commands the active method receives. A
// test that opens the dialog several times has to detach the recorders and delete the applications
// after each round; TearDown does the same after the last one.
GUI::AppManagerC& Manager()
{
    return GUI::AppManagerC::Instance();
}

// Gives each test a DTM job made from the demo data. The method and controller pointers are null
// until Open sets them, and each further Open replaces them.
class DtmHeightsEntryTest : public ExtrasFixture
{
protected:
    void SetUp() override
    {
        ExtrasFixture::SetUp();
        ODM::DbDatabaseC& oJob = ImportDemoJob("DemoDTM", "dtm");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oJob, oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        CV::JobSelectionInfoC::Instance()->SetUseDTMJob(true);
    }
    void TearDown() override
    {
        // The recorders are members of the fixture, so the notifiers must let go of them before
        // they are destroyed. Detaching first also keeps the closing of the dialog out of the
        // recorded events.
        m_oModelRecorder.DetachAll();
        m_oInfoRecorder.DetachAll();
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
        ExtrasFixture::TearDown();
    }
    // Starts the dialog for the given method and returns it, or null if the controller has no such
    // dialog. The recorders are attached before the application starts, so events of the start are
    // recorded too; a test that wants only its own events clears the lists afterwards.
    Dlg* Open(long lMethodId)
    {
        m_poMethod = UseExtrasMethod(lMethodId);
        SetoutModel()->GetNotifier().Attach(&m_oModelRecorder);
        Container()->GetActiveInfoPageConfig()->GetSubject().Attach(&m_oInfoRecorder);
        auto* poApplication = new GUI::ApplicationC();
        m_poController = new CV::DtmHeightsEntryControllerC();
        EXPECT_TRUE(poApplication->AddController(1, m_poController, true));
        Manager().StartApplication(poApplication, 5001);
        // The start is worked off here, before the dialog is asked for.
        Manager().DispatchEvents();
        return dynamic_cast<Dlg*>(m_poController->GetDialog(Dlg::DLG_DtmHeightsEntry));
    }
    // The ids come in the order of the dialog's controls, so the tests can check positions as well
    // as presence.
    static IdsT ShownIds(const Dlg& oDlg)
    {
        IdsT vecIds;
        for (size_t n = 0; n < oDlg.GetCtrlCount(); ++n)
        {
            vecIds.push_back(oDlg.GetCtrlAt(n)->GetId());
        }
        return vecIds;
    }
    // Entering the box flips it, so it is entered only when its state differs from the wanted one.
    // A failed ASSERT in here ends this helper but not the calling test.
    static void Tick(Dlg& oDlg, long lBoxId, bool bTicked)
    {
        auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(oDlg.GetCtrl(lBoxId));
        ASSERT_NE(nullptr, poBox);
        if (poBox->IsChecked() != bTicked)
        {
            ASSERT_TRUE(poBox->OnEnter());
        }
    }
    static void Choose(Dlg& oDlg, long lLineId, short nIndex)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oDlg.GetCtrl(lLineId));
        ASSERT_NE(nullptr, poLine);
        ASSERT_TRUE(poLine->GetComboBoxInputCtrl()->SetSelectedId(nIndex));
    }
    // The events are dispatched before returning, so that the checks after it see what F1 set off.
    void PressF1()
    {
        m_poController->OnF1Pressed();
        Manager().DispatchEvents();
    }

    ExtrasMethodC* m_poMethod = nullptr;
    CV::DtmHeightsEntryControllerC* m_poController = nullptr;
    // The event lists are declared before the recorders, which hold their addresses: they are
    // built earlier and destroyed later.
    MeasureTest::AnnouncementsS m_oModelEvents;
    MeasureTest::AnnouncementsS m_oInfoEvents;
    OBS::MemberCommandC<MeasureTest::AnnouncementsS> m_oModelRecorder{&m_oModelEvents, &MeasureTest::AnnouncementsS::OnEvent};
    OBS::MemberCommandC<MeasureTest::AnnouncementsS> m_oInfoRecorder{&m_oInfoEvents, &MeasureTest::AnnouncementsS::OnEvent};
};

TEST_F(DtmHeightsEntryTest, TheCheckOfTheDtmShowsOnlyTheJobAndTheDisplayedDtm)
{
    Dlg* poDlg = Open(507);
    ASSERT_NE(nullptr, poDlg);
    const IdsT vecIds = ShownIds(*poDlg);
    EXPECT_EQ(nullptr, poDlg->GetCtrl(Dlg::CTRL_UseDtm));
    EXPECT_EQ(nullptr, poDlg->GetCtrl(Dlg::CTRL_Dtm2nd));
    EXPECT_EQ(Dlg::CTRL_DtmJob, vecIds.front());
    // The last two controls are the show box and its line, and the job line is the first.
    EXPECT_EQ((IdsT{Dlg::CTRL_ShowDtm, Dlg::CTRL_DtmDisplay}), IdsT(vecIds.end() - 2, vecIds.end()));
    EXPECT_EQ("DemoDTM", poDlg->GetCtrl(Dlg::CTRL_DtmJob)->GetShownText().ToUtf8());
}

TEST_F(DtmHeightsEntryTest, EachTickGovernsItsDtmLineWhichListsTheTasksDtms)
{
    Dlg* poDlg = Open(7);
    ASSERT_NE(nullptr, poDlg);
    const IdsT vecIds = ShownIds(*poDlg);
    // Guards the range of three ids taken from the front in the next check.
    ASSERT_LE(3u, vecIds.size());
    EXPECT_EQ((IdsT{Dlg::CTRL_DtmJob, Dlg::CTRL_UseDtm, Dlg::CTRL_Dtm}), IdsT(vecIds.begin(), vecIds.begin() + 3));
    for (const long lLineId : {Dlg::CTRL_Dtm, Dlg::CTRL_Dtm2nd, Dlg::CTRL_DtmDisplay})
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poDlg->GetCtrl(lLineId));
        ASSERT_NE(nullptr, poLine);
        // Each line offers as many entries as the task has DTMs, numbered from 0. All three start
        // disabled because no box is ticked yet.
        ASSERT_EQ(ObjectWizard()->GetDTMCount(), poLine->GetComboBoxInputCtrl()->GetItemCount());
        EXPECT_EQ(0, poLine->GetComboBoxInputCtrl()->GetItemId(0));
        EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, poLine->GetCtrlState());
    }
    Tick(*poDlg, Dlg::CTRL_Use2ndDtm, true);
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, poDlg->GetCtrl(Dlg::CTRL_Dtm2nd)->GetCtrlState());
    // Ticking the second DTM must free its own line and leave that of the first one disabled.
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, poDlg->GetCtrl(Dlg::CTRL_Dtm)->GetCtrlState());
}

// In the first case the show flag goes from off to on and the index from -1 to 0, yet the model
// announces one event. In the second, off and 0 are already set, so it announces none.
TEST_F(DtmHeightsEntryTest, TheSecondDtmIsToldToTheInfoPageAndTheDisplayedOneToTheModelOnce)
{
    struct CaseS
    {
        bool bSecond;
        bool bShow;
        short nDisplayedBefore;
        IdsT vecModelEvents;
    } aCases[] = {
        // The show flag and the displayed DTM both change: told once.
        {true, true, -1, {Dlg::EVT_DISPLAY_DTM}},
        {false, false, 0, {}},
    };
    for (const CaseS& oCase : aCases)
    {
        UseExtrasMethod(7)->m_vecCommands.clear();
        SetoutModel()->SetShowDtm(false);
        // The starting values are set before Open attaches the recorders, so setting them is not
        // recorded.
        SetoutModel()->SetDisplayDtmIndex(oCase.nDisplayedBefore);
        Dlg* poDlg = Open(7);
        ASSERT_NE(nullptr, poDlg);
        // Drops what was announced while the dialog opened; the lists then hold just the effects
        // of the steps below.
        m_oModelEvents.vlEvents.clear();
        m_oInfoEvents.vlEvents.clear();
        Tick(*poDlg, Dlg::CTRL_Use2ndDtm, oCase.bSecond);
        Choose(*poDlg, Dlg::CTRL_Dtm2nd, 0);
        Tick(*poDlg, Dlg::CTRL_ShowDtm, oCase.bShow);
        Choose(*poDlg, Dlg::CTRL_DtmDisplay, 0);
        PressF1();
        EXPECT_EQ(oCase.bSecond, SetoutModel()->GetUse2ndDtm());
        // The info page is told in both cases, also when the second DTM stays off.
        EXPECT_EQ(IdsT{Dlg::EVT_SECOND_DTM}, m_oInfoEvents.vlEvents);
        EXPECT_EQ(oCase.vecModelEvents, m_oModelEvents.vlEvents) << oCase.bShow;
        if (oCase.bSecond)
        {
            EXPECT_EQ(0, SetoutModel()->GetLong(CV::MVI_Idx2ndDtm));
            StringC strName;
            ASSERT_TRUE(ObjectWizard()->GetDTMName(strName, 0));
            EXPECT_EQ(strName.ToUtf8(), SetoutModel()->GetStr(CV::MVI_Nam2ndDtm).ToUtf8());
        }
        // F1 lets the method compute with the choice.
        EXPECT_EQ(IdsT{CV::CMD_RECOMPUTE}, m_poMethod->m_vecCommands);
        m_oModelRecorder.DetachAll();
        m_oInfoRecorder.DetachAll();
        Manager().DeleteApplications();
        Manager().DispatchEvents();
    }
}

// F1 sends the method one command by itself. Turning the first DTM off adds another when a
// chainage is defined and the set-out check is not active, which gives 2; without a chainage, or
// with the check active, it stays at 1.
TEST_F(DtmHeightsEntryTest, TurningTheFirstDtmOffWithADefinedChainageRecomputesAtOnce)
{
    struct CaseS
    {
        bool bCheck;
        bool bChainage;
        size_t nRecomputes;
    } aCases[] = {{false, true, 2}, {false, false, 1}, {true, true, 1}};
    for (const CaseS& oCase : aCases)
    {
        Container()->SetCheckSetoutActive(oCase.bCheck);
        Dlg* poDlg = Open(7);
        ASSERT_NE(nullptr, poDlg);
        m_poMethod->m_vecCommands.clear();
        // A chainage built without a value stands for an undefined one, unlike a chainage of 0.
        SetoutModel()->SetChainage(CV::MVI_DefSta, oCase.bChainage ? KRT::ChainageC(20.0) : KRT::ChainageC());
        SetoutModel()->SetUseDtm(true);
        // The model was changed behind the open dialog, so the box has to be refreshed. Otherwise
        // Tick could find it already unticked and do nothing, and there would be no change for F1
        // to store.
        poDlg->UpdateCtrls();
        Tick(*poDlg, Dlg::CTRL_UseDtm, false);
        PressF1();
        EXPECT_FALSE(SetoutModel()->GetUseDtm());
        EXPECT_EQ(oCase.nRecomputes, m_poMethod->m_vecCommands.size()) << oCase.bCheck << oCase.bChainage;
        m_oModelRecorder.DetachAll();
        m_oInfoRecorder.DetachAll();
        Manager().DeleteApplications();
        Manager().DispatchEvents();
    }
}

TEST_F(DtmHeightsEntryTest, TheFirstDtmTakesItsNameAndIndex)
{
    Dlg* poDlg = Open(7);
    ASSERT_NE(nullptr, poDlg);
    // The box comes first, because the line of the first DTM is disabled until it is ticked.
    Tick(*poDlg, Dlg::CTRL_UseDtm, true);
    Choose(*poDlg, Dlg::CTRL_Dtm, 0);
    PressF1();
    EXPECT_TRUE(SetoutModel()->GetUseDtm());
    EXPECT_EQ(0, SetoutModel()->GetLong(CV::MVI_IdxManDtm));
    StringC strName;
    ASSERT_TRUE(ObjectWizard()->GetDTMName(strName, 0));
    EXPECT_EQ(strName.ToUtf8(), SetoutModel()->GetStr(CV::MVI_NamManDtm).ToUtf8());
}

TEST_F(DtmHeightsEntryTest, APreselectedTaskShowsItsOwnDtm)
{
    // The demo ground twice, the second under another name: a DTM job of two DTMs.
    std::ifstream oIn(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml");
    std::string strDesign((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    const size_t nStart = strDesign.find("<Surface ");
    // The length of the closing tag is added, so the copied piece is a whole surface element and
    // the insertion point lies right behind it.
    const size_t nEnd = strDesign.find("</Surface>", nStart) + std::string("</Surface>").size();
    std::string strSecond = strDesign.substr(nStart, nEnd - nStart);
    // The name is replaced in the copy alone, so the original surface keeps its own.
    strSecond.replace(strSecond.find("DemoGround"), std::string("DemoGround").size(), "SecondGround");
    // Placed behind the original, the copy becomes the second DTM, with index 1.
    strDesign.insert(nEnd, "\n" + strSecond);
    const std::string strFile = (m_oDir / "two-dtms.xml").string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the import reads it.
    std::ofstream(strFile) << strDesign;
    ODM::DbDatabaseC& oJob = ImportDemoJob("TwoDtms", "dtm", strFile);
    std::filesystem::remove(strFile);
    // Takes the place of the job of one DTM that SetUp had set.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oJob, oJob.GetJobInfo(), ODM::DEV_LocalMemory);
    struct CaseS
    {
        char cTaskCode;
        const char* pszTaskDtm;
        short nShown;
    } aCases[] = {
        // The model displays the first DTM; the task's DTM (named in any case) is shown.
        {'S', "SecondGround", 1},
        {'S', "SECONDGROUND", 1},
        // A task without a DTM of this job, or no task: the model's choice.
        {'S', "NoSuchDtm", 0},
        {0, "SecondGround", 0},
    };
    for (const CaseS& oCase : aCases)
    {
        ABL::TaskParametersS oParameters;
        oParameters.bUseDtm = true;
        oParameters.strDtmName = StringC::FromUtf8(oCase.pszTaskDtm);
        // The task is set before the dialog opens and stays set until the check is done.
        ABL::SystemStateC::Instance()->SetPreselectedTask(oCase.cTaskCode, {}, oParameters);
        Dlg* poDlg = Open(7);
        ASSERT_NE(nullptr, poDlg);
        ASSERT_EQ(2u, ObjectWizard()->GetDTMCount());
        // The model is put on the first DTM, so an index of 1 on the line can come only from the
        // task.
        SetoutModel()->SetDisplayDtmIndex(0);
        poDlg->UpdateCtrls();
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poDlg->GetCtrl(Dlg::CTRL_DtmDisplay));
        ASSERT_NE(nullptr, poLine);
        // SECONDGROUND still finds SecondGround and shows 1. NoSuchDtm matches nothing, and with
        // task code 0 even a valid name is ignored, so both show the model's 0.
        EXPECT_EQ(oCase.nShown, poLine->GetComboBoxInputCtrl()->GetSelectedId()) << oCase.pszTaskDtm;
        // The system state is shared by the whole process, so the task must be cleared or it would
        // reach the next case and later tests.
        ABL::SystemStateC::Instance()->ResetTask(0);
        ABL::SystemStateC::Instance()->ResetTaskJobs();
        m_oModelRecorder.DetachAll();
        m_oInfoRecorder.DetachAll();
        Manager().DeleteApplications();
        Manager().DispatchEvents();
    }
}
} // namespace
} // namespace ExtrasTest
