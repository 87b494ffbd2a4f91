// The number of sets before a series: the page's range, proposal and method lock by the
// sets there are, what it stores, the empty group and face 1 only on F1, and where the
// series goes after each of its steps.
#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "SetsTestSupport.h"
#include "ODM/DbPointS.h"
#include "SOA_PointListModel.h"
#include "SOA_RemeasureControllerC.h"
#include "SOA_SetsNumberInputControllerC.h"
#include "SOA_SetsNumberInputDialogC.h"

#include <optional>
#include <vector>

namespace
{
using SOA::SetsNumberInputControllerC;
using SOA::SetsNumberInputDialogC;

// Fixture for the input page, used directly, and for its controller, run in an application. Each
// test has a job, a configuration and a model on which the fixture holds a reference; message
// boxes are answered at once with m_oAnswer and noted in m_vlBoxes. Tables call TearDown and SetUp
// between their rows, so the two must undo each other, yet m_vlBoxes and m_oAnswer keep their
// values through both.
class SetsNumberInputTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        // The series store the configuration: into the test's own folder.
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "Settings").string());
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // Cleared after the texts are loaded, so that the reports looked at later come from the
        // test itself.
        UTL::ClearAssertionReports();
        m_poConfig = new SOA::ConfigModelC();
        m_poConfig->m_bUseTolerance = false;
        m_poModel = new SOA::SetsModelC(m_poConfig);
        // The fixture's own reference keeps the model alive when an application that uses it is
        // deleted; TearDown gives it back.
        m_poModel->AddRef();
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            return m_oAnswer;
        });
    }
    void TearDown() override
    {
        // Applications go first, because their controllers work on the model. The modal answer
        // captures this fixture and must not outlive it.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        m_poModel->Release();
        TpsJobFixture::TearDown();
    }
    // Two targets measured in that many sets.
    void Measure(unsigned short unSets, int eMethod = SOA::MM_A1A2B2B1)
    {
        // T1 is sighted at 0.3 and T2 at 0.6 rad in all sets, without a distance, so the sets
        // agree exactly.
        SetsSupport::MeasureSets(*m_poModel, *m_poConfig, eMethod, 2, unSets, [](unsigned short t, unsigned short) {
            return SetsSupport::SightS{0.3 * t, 1.5};
        });
    }
    // A group of two points, empty when bEmpty.
    SOA::PointsListsModelC* Group(bool bEmpty = false)
    {
        auto* poGroup = new SOA::PointsListsModelC(m_poModel);
        for (unsigned short t = 1; t <= 2 && !bEmpty; ++t)
        {
            ODM::DbPointS oJobPoint;
            oJobPoint.m_strId = StringC::FromUtf8("T" + std::to_string(t));
            oJobPoint.m_dEast = 10.0 * t;
            oJobPoint.m_dNorth = 5.0;
            oJobPoint.m_nDimension = 2;
            SOA::PointInfoC oPoint;
            oPoint.strPointId = oJobPoint.m_strId;
            // The group refers to points that exist in the job: T1 at 10/5 and T2 at 20/5, east
            // first.
            oPoint.refPoint = m_oJob.StorePoint(oJobPoint);
            poGroup->GetPoints().push_back(oPoint);
        }
        return poGroup;
    }
    static GUI::ComboLineCtrlC* Line(SetsNumberInputDialogC& oPage, long lId)
    {
        // Null when the page has no such control or it is of another class, so the id given must
        // be that of a combo line on the page.
        return dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId));
    }
    static GUI::ComboLineNumberInputC* Sets(SetsNumberInputDialogC& oPage)
    {
        return Line(oPage, SetsNumberInputDialogC::LN_NoOfSets)->GetIntegerInputCtrl();
    }
    // The controller on the group, running in an application.
    SetsNumberInputControllerC* Start(SOA::PointsListsModelC* poGroup)
    {
        auto* poController = new SetsNumberInputControllerC(poGroup);
        auto* poApplication = new GUI::ApplicationC();
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method returns
        // the controller.
        EXPECT_TRUE(poApplication->AddController(1, poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 99090);
        // Runs the events queued by the start, so that the caller gets a controller that has been
        // started.
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }

    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poModel = nullptr;
    std::vector<long> m_vlBoxes;
    // Empty until a test sets it; a box is then answered with no key.
    std::optional<GUI::KeyC> m_oAnswer;
};

TEST_F(SetsNumberInputTest, TheRangeProposalAndMethodFollowTheSetsThereAre)
{
    struct CaseS
    {
        unsigned short unSets;
        // The sets measured after the teach-in, which is set 1 when the configuration uses it.
        unsigned short unMeasured;
        bool bUseForSets;
        double dMin, dMax, dProposal;
        bool bMethodLocked;
        double dEntered;
        unsigned short unToMeasure;
    };
    // The 200 sets a model can take are shared by those there are and those still to come. With
    // 150 sets the page offers 0 to 50, and 50 more store 200; with none it asks for at least 1.
    // In the last row the teach-in takes one of the 200, so 197 remain, but it is not counted as a
    // set to measure: 3 - 1 + 2 = 4.
    const CaseS aCases[] = {
        {0, 0, false, 1, 200, 1, false, 3, 3},
        {150, 150, false, 0, 50, 0, true, 50, 200},
        {200, 200, false, 0, 0, 0, true, 0, 200},
        // The teach-in is the first of the three sets: two more are four to measure.
        {3, 2, true, 0, 197, 0, true, 2, 4},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.unSets);
        TearDown();
        SetUp();
        // Set before the measuring, because it decides whether the teach-in adds to the sets
        // measured: in the last row 2 measured sets make 3.
        m_poConfig->m_bUseLearnedAsSet = oCase.bUseForSets;
        if (oCase.unSets > 0)
        {
            Measure(oCase.unMeasured);
        }
        ASSERT_EQ(oCase.unSets, m_poModel->GetSetCount(SOA::SK_All));
        SOA::PointsListsModelC* poGroup = Group();
        // Group hands out the list without taking a reference, so the test takes one here and
        // gives it back at the end of the row.
        poGroup->AddRef();
        SetsNumberInputDialogC oPage(poGroup);
        // No application shows the page here, so the test makes the two calls that fill it.
        oPage.OnDialogCreated();
        oPage.OnDialogActivated();
        EXPECT_EQ(oCase.dMin, Sets(oPage)->GetRangeMin());
        EXPECT_EQ(oCase.dMax, Sets(oPage)->GetRangeMax());
        EXPECT_EQ(oCase.dProposal, Sets(oPage)->GetValue());
        EXPECT_EQ(oCase.bMethodLocked ? GUI::BaseCtrlC::CS_FocusUnable : GUI::BaseCtrlC::CS_ReadWrite,
                  Line(oPage, SetsNumberInputDialogC::LN_Method)->GetCtrlState());
        EXPECT_EQ("2", Line(oPage, SetsNumberInputDialogC::LN_NoOfPts)->GetInputCtrl()->GetShownText().ToUtf8());
        EXPECT_FALSE(m_poModel->IsTimerSettingEditable()) << "the timer can no longer be chosen";
        ASSERT_TRUE(Sets(oPage)->SetValue(oCase.dEntered));
        oPage.StoreCtrls();
        EXPECT_EQ(oCase.unToMeasure, m_poModel->GetSetsToMeasure());
        poGroup->Release();
    }
}

TEST_F(SetsNumberInputTest, AConfigurationWithoutMethodShowsFaceOneOnlyAndTheChosenMethodIsStored)
{
    m_poConfig->m_eMeasMethod = SOA::MM_NONE;
    SOA::PointsListsModelC* poGroup = Group();
    poGroup->AddRef();
    SetsNumberInputDialogC oPage(poGroup);
    oPage.OnDialogCreated();
    oPage.OnDialogActivated();
    GUI::ComboBoxDynCtrlC* poMethod = Line(oPage, SetsNumberInputDialogC::LN_Method)->GetComboBoxInputCtrl();
    EXPECT_EQ(SOA::MM_A1B1C1D1, poMethod->GetSelectedId());
    ASSERT_TRUE(poMethod->SetSelectedId(SOA::MM_A1B1A2B2));
    oPage.StoreCtrls();
    EXPECT_EQ(SOA::MM_A1B1A2B2, m_poConfig->m_eMeasMethod);
    poGroup->Release();
}

TEST_F(SetsNumberInputTest, AnEmptyGroupAsksAndFaceOneOnlyWarnsBeforeTheSurvey)
{
    m_oAnswer = GUI::KeyC::Parse("F6"); // yes
    SetsNumberInputControllerC* poEmpty = Start(Group(true));
    poEmpty->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::vector<long>{SOA::SeriesControllerC::MSG_EmptyGroup}, m_vlBoxes);
    // The answer closes the input, so the controller is gone: no survey was given targets.
    EXPECT_EQ(0u, m_poModel->GetTargetCount()) << "an empty group starts no survey";
    // Removes what is left of the first series before the second starts on the same model.
    GUI::AppManagerC::Instance().DeleteApplications();

    // Boxes gather over the whole test, so the first one has to go before the next comparison.
    m_vlBoxes.clear();
    m_oAnswer = GUI::KeyC::Parse("ENTER");
    m_poConfig->m_eMeasMethod = SOA::MM_A1B1C1D1;
    SetsNumberInputControllerC* poSeries = Start(Group());
    poSeries->OnF1Pressed();
    EXPECT_EQ(std::vector<long>{SOA::SeriesControllerC::MSG_FaceOneOnly}, m_vlBoxes);
    EXPECT_NE(nullptr, poSeries->GetController(SetsNumberInputControllerC::CTL_SetsSurvey));
    EXPECT_EQ(2u, m_poModel->GetTargetCount()) << "the group's points are the targets";
}

TEST_F(SetsNumberInputTest, EachStepOfTheSeriesLeadsToTheNext)
{
    // Stands for the input page itself in the table. The controller then has no active child,
    // which the comparison below translates to NO_CONTROLLER.
    constexpr long PAGE = 0;
    struct CaseS
    {
        long lClosed;
        long lExitCode;
        bool bComplete;
        long lNext;
        unsigned short unSetsAfter;
    };
    // Three sets after a step mean that the begun set 3 was kept, two that it was dropped or never
    // begun. Leaving the survey drops it by either key, while the summary and the remeasuring keep
    // it. The summary leads on to the remeasuring as long as a set is incomplete and to the
    // calculation otherwise.
    const CaseS aCases[] = {
        {SetsNumberInputControllerC::CTL_SetsSurvey, GUI::EC_KEY_CONT, true, SetsNumberInputControllerC::CTL_MeasSummary, 2},
        // An incomplete last set goes before the summary.
        {SetsNumberInputControllerC::CTL_SetsSurvey, GUI::EC_KEY_CONT, false, SetsNumberInputControllerC::CTL_MeasSummary, 2},
        {SetsNumberInputControllerC::CTL_SetsSurvey, GUI::EC_KEY_ESC, false, PAGE, 2},
        {SetsNumberInputControllerC::CTL_MeasSummary, GUI::EC_KEY_CONT, true, SetsNumberInputControllerC::CTL_CalcSelect, 2},
        {SetsNumberInputControllerC::CTL_MeasSummary, GUI::EC_KEY_CONT, false, SetsNumberInputControllerC::CTL_Remeasure, 3},
        {SetsNumberInputControllerC::CTL_MeasSummary, GUI::EC_KEY_ESC, true, PAGE, 2},
        {SetsNumberInputControllerC::CTL_Remeasure, SOA::RemeasureControllerC::EC_Compute, false, SetsNumberInputControllerC::CTL_CalcSelect, 3},
        {SetsNumberInputControllerC::CTL_Remeasure, GUI::EC_KEY_ESC, false, SetsNumberInputControllerC::CTL_MeasSummary, 3},
        {SetsNumberInputControllerC::CTL_Remeasure, SOA::RemeasureControllerC::EC_MeasureMoreSets, false, PAGE, 3},
        {SetsNumberInputControllerC::CTL_CalcSelect, GUI::EC_KEY_ESC, true, SetsNumberInputControllerC::CTL_MeasSummary, 2},
        {SetsNumberInputControllerC::CTL_CalcSelect, SOA::RemeasureControllerC::EC_MeasureMoreSets, true, PAGE, 2},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.lClosed) + " " + std::to_string(oCase.lExitCode));
        TearDown();
        SetUp();
        Measure(2);
        if (!oCase.bComplete)
        {
            // Set 3 begun: T1 measured in its first face only.
            m_poModel->SetSetsToMeasure(3);
            ASSERT_TRUE(m_poModel->AddSet());
            ASSERT_TRUE(m_poModel->AddMeasurement(SetsSupport::Record(0.3, 1.5), true));
        }
        SetsNumberInputControllerC* poSeries = Start(Group());
        // Tells the controller that a child has closed although none was run, so a row tests one
        // step without going through those before it.
        poSeries->OnActiveControllerClosed(oCase.lClosed, oCase.lExitCode);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(oCase.lNext == PAGE ? GUI::AppBaseC::NO_CONTROLLER : oCase.lNext, poSeries->GetActiveControllerId());
        EXPECT_EQ(oCase.unSetsAfter, m_poModel->GetSetCount(SOA::SK_All));
        if (oCase.lNext == SetsNumberInputControllerC::CTL_MeasSummary)
        {
            EXPECT_EQ(6u, m_poModel->GetViewMode());
        }
        // Remeasuring can also lead to the calculation with a set still incomplete; the mode is
        // checked for complete sets alone.
        if (oCase.lNext == SetsNumberInputControllerC::CTL_CalcSelect && oCase.bComplete)
        {
            EXPECT_EQ(1u, m_poModel->GetCalcMode());
        }
        EXPECT_TRUE(UTL::GetAssertionReports().empty());
    }
}
} // namespace
