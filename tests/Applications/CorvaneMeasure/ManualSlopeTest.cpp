// The manual and current slope of the extras menu: the height types each task offers, the
// lines each type brings, the gradients shown, the type kept between uses, and what F1
// and F2 do.
#include "ExtrasFixture.h"

#include "ABL/AppSystemInfoC.h"
#include "CV_ControllerIds.h"
#include "CV_CurrentSlopeController.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ManualSlopeController.h"
#include "CV_ManualSlopeDlg.h"
#include "CV_SelectElementModel.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutModel.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ExtrasTest
{
namespace
{
using IdsT = std::vector<long>;
using Dlg = CV::ManualSlopeDlgC;

GUI::AppManagerC& Manager()
{
    return GUI::AppManagerC::Instance();
}

// Every test drives a real application on the application manager through Open, so the dialog and
// controller pointers a test holds are good only until the application is deleted or a close has
// been dispatched.
class ManualSlopeTest : public ExtrasFixture
{
protected:
    // The slope runs from line 1 to line 2, the hinge on either: its name is known.
    void SetUp() override
    {
        // The base set-up comes first because the loop below already works on the object wizard.
        ExtrasFixture::SetUp();
        // Four selections are made, and just the right slope line lies on element 2. The middle
        // line, the left slope line and the second line all lie on element 1.
        for (const int nKind : {CV::ObjectWizardModelC::LINE_Mid, CV::ObjectWizardModelC::LINE_LftSlope,
                                CV::ObjectWizardModelC::LINE_RgtSlope, CV::ObjectWizardModelC::LINE_2nd})
        {
            ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(nKind == CV::ObjectWizardModelC::LINE_RgtSlope ? 2 : 1,
                                                                 CV::ElementIdentityC::SD_RoadJob),
                                            nKind);
        }
    }
    void TearDown() override
    {
        // The application goes, and its events run, before the DTM job is cleared and the base
        // fixture is torn down, so no open dialog is left working on a job that has been taken
        // away.
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
        ExtrasFixture::TearDown();
    }
    void UseDtmJob()
    {
        // A second call does nothing. The first test relies on this, as two of its cases ask for
        // the job in one run and DemoDTM must not be imported twice.
        if (CV::JobSelectionInfoC::Instance()->GetDTMJobDatabase() != nullptr)
        {
            return;
        }
        // The address of this job database is handed to the system info, which holds it until
        // TearDown clears JM_DtmJob.
        ODM::DbDatabaseC& oJob = ImportDemoJob("DemoDTM", "dtm");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oJob, oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        // Registering the job and using it are two separate settings, and the DTM height type is
        // tested with both in place.
        CV::JobSelectionInfoC::Instance()->SetUseDTMJob(true);
    }
    // Starts a fresh application with the dialog as its content. A method id of 0 keeps the method
    // in use, and a null controller stands for a plain manual slope controller. The result is null
    // when the dialog is not of the expected type, so callers assert it before use.
    Dlg* Open(long lMethodId, CV::ManualSlopeControllerC* poController = nullptr)
    {
        if (lMethodId != 0)
        {
            m_poMethod = UseExtrasMethod(lMethodId);
        }
        // An earlier application is removed completely before the next is built. From here on, the
        // dialog pointer a test got from a previous Open must not be used.
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        auto* poApplication = new GUI::ApplicationC();
        m_poController = poController != nullptr ? poController : new CV::ManualSlopeControllerC();
        // This is an EXPECT because the fatal ASSERT macros return without a value and so cannot
        // stand in a function that returns a pointer.
        EXPECT_TRUE(poApplication->AddController(1, m_poController, true));
        Manager().StartApplication(poApplication, 5002);
        // The events the start has queued run before the dialog is looked up.
        Manager().DispatchEvents();
        return dynamic_cast<Dlg*>(m_poController->GetDialog(Dlg::DLG_ManualSlope));
    }
    // Lists the ids by control index, so a comparison checks the order of the lines as well as
    // which lines are there.
    static IdsT ShownIds(const Dlg& oDlg)
    {
        IdsT vecIds;
        for (size_t n = 0; n < oDlg.GetCtrlCount(); ++n)
        {
            vecIds.push_back(oDlg.GetCtrlAt(n)->GetId());
        }
        return vecIds;
    }
    // Gives null for an id the dialog has no combo line for. The helpers below use the result
    // unchecked, so pass them lines that the current height type brings.
    static GUI::ComboLineCtrlC* Line(const Dlg& oDlg, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oDlg.GetCtrl(lId));
    }
    // Returns the item ids of the type box in list order, which are the height type numbers
    // themselves.
    static IdsT TypeIds(const Dlg& oDlg)
    {
        IdsT vecIds;
        const GUI::ComboBoxDynCtrlC* poBox = Line(oDlg, Dlg::CTRL_HeightType)->GetComboBoxInputCtrl();
        for (size_t n = 0; n < poBox->GetItemCount(); ++n)
        {
            vecIds.push_back(poBox->GetItemId(n));
        }
        return vecIds;
    }
    // The surveyor picks a type in the type line.
    static void ChooseType(Dlg& oDlg, short nType)
    {
        GUI::ComboLineCtrlC* poLine = Line(oDlg, Dlg::CTRL_HeightType);
        // A failure here leaves this helper but not the calling test, which goes on with the old
        // type.
        ASSERT_TRUE(poLine->GetComboBoxInputCtrl()->SetSelectedId(nType));
        // The selection was made in code, so the choice event is raised by hand on the line's
        // subject. This is what makes the dialog rebuild its lines and store the type.
        poLine->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, Dlg::CTRL_HeightType);
    }
    // Reads the number behind the input and not its text. For the gradients this is an angle in
    // radians.
    static double Shown(const Dlg& oDlg, long lId)
    {
        return dynamic_cast<GUI::ComboLineNumberInputC*>(Line(oDlg, lId)->GetInputCtrl())->GetValue();
    }

    // Set when Open is given a method id. Its m_vecCommands records the commands the method
    // receives.
    ExtrasMethodC* m_poMethod = nullptr;
    // Replaced by each Open. After an accepted close it may be read up to the next DispatchEvents,
    // and not later.
    CV::ManualSlopeControllerC* m_poController = nullptr;
};

TEST_F(ManualSlopeTest, TheHeightTypesFollowTheMethodAndTheDtmJob)
{
    // The cases with a DTM job stand last because UseDtmJob is not undone between cases. The order
    // of the types counts too: for method 2 the job puts type 3 between 4 and 2, not at the end.
    struct CaseS
    {
        const char* pszCase;
        long lMethod;
        bool bDtmJob;
        IdsT vecTypes;
    } aCases[] = {
        {"slope", 2, false, {0, 1, 4, 2}},
        {"manual slope: no hold hinge", 4, false, {0, 1, 4}},
        {"check of the manual slope", 504, false, {0, 1, 4}},
        {"slope with a DTM job", 2, true, {0, 1, 4, 3, 2}},
        {"individual manual slope with a DTM job", 8, true, {0, 1, 4, 3}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        if (oCase.bDtmJob)
        {
            UseDtmJob();
        }
        Dlg* poDlg = Open(oCase.lMethod);
        ASSERT_NE(nullptr, poDlg);
        EXPECT_EQ(oCase.vecTypes, TypeIds(*poDlg));
        EXPECT_EQ((IdsT{1, 2, 3, 4, 6, 7, 8}), ShownIds(*poDlg));
    }
}

TEST_F(ManualSlopeTest, TheDtmAndTheSegmentLinesComeBeforeTheDirectionWithTheirTypeAndGoWithIt)
{
    UseDtmJob();
    Dlg* poDlg = Open(2);
    ASSERT_NE(nullptr, poDlg);
    ChooseType(*poDlg, Dlg::SLOPEHT_RELATIVE_TO_DTM);
    EXPECT_EQ((IdsT{1, 2, 3, 4, 5, 6, 7, 8}), ShownIds(*poDlg));
    // The choice reaches the setout model at once, without F1.
    EXPECT_EQ(3, SetoutModel()->GetLong(CV::MVI_SlpHngTyp));
    // A relative height is a height difference; the DemoDTM job has one DTM, nothing to choose.
    EXPECT_EQ("Hinge height diff.", Line(*poDlg, Dlg::CTRL_HingeHeight)->GetLabel().ToUtf8());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Line(*poDlg, Dlg::CTRL_Dtm)->GetCtrlState());
    ChooseType(*poDlg, Dlg::SLOPEHT_RELATIVE_SELECTED_SLOPE);
    EXPECT_EQ((IdsT{1, 2, 3, 4, 9, 10, 6, 7, 8}), ShownIds(*poDlg));
    ChooseType(*poDlg, Dlg::SLOPEHT_HOLDHINGE);
    EXPECT_EQ((IdsT{1, 2, 3, 4, 6, 7, 8}), ShownIds(*poDlg));
    // Holding the hinge leaves its height visible but disabled, which is a different state from
    // the DTM line above that merely takes no focus.
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, Line(*poDlg, Dlg::CTRL_HingeHeight)->GetCtrlState());
    ChooseType(*poDlg, Dlg::SLOPEHT_ABSOLUTE);
    EXPECT_EQ((IdsT{1, 2, 3, 4, 6, 7, 8}), ShownIds(*poDlg));
    // The label must change back as well, since the relative type had renamed it.
    EXPECT_EQ("Hinge height", Line(*poDlg, Dlg::CTRL_HingeHeight)->GetLabel().ToUtf8());
}

TEST_F(ManualSlopeTest, GradientsAreShownAndStoredAsAcuteAnglesWithTwoToOneWhereThereIsNone)
{
    // The method is set before its model is filled. Open sets method 2 once more, and the values
    // entered here have to survive that.
    UseExtrasMethod(2);
    SetoutModel()->SetDouble(CV::MVI_DefRatSlpCut, KRT::ValueC());
    // 2.5 radians is more than a right angle, so the fill gradient becomes pi - 2.5, about 0.6416.
    // The cut gradient has no value and becomes atan(2), about 1.1071.
    SetoutModel()->SetDouble(CV::MVI_DefRatSlpFil, KRT::ValueC(2.5));
    Dlg* poDlg = Open(2);
    ASSERT_NE(nullptr, poDlg);
    EXPECT_NEAR(std::atan(2.0), Shown(*poDlg, Dlg::CTRL_CutSlope), 1e-12);
    EXPECT_NEAR(std::numbers::pi - 2.5, Shown(*poDlg, Dlg::CTRL_FillSlope), 1e-12);
    // Opening the dialog already writes the corrected angles back to the model, with no key
    // pressed.
    EXPECT_NEAR(std::atan(2.0), SetoutModel()->GetDouble(CV::MVI_DefRatSlpCut).GetDbl(), 1e-12);
    EXPECT_NEAR(std::numbers::pi - 2.5, SetoutModel()->GetDouble(CV::MVI_DefRatSlpFil).GetDbl(), 1e-12);
}

TEST_F(ManualSlopeTest, TheLastTypeChosenIsOfferedAgainUnlessItsRecordIsOfAnotherVersion)
{
    Dlg* poDlg = Open(2);
    ASSERT_NE(nullptr, poDlg);
    ChooseType(*poDlg, Dlg::SLOPEHT_RELATIVE_TO_LINE);
    // Left with the back key: the type chosen is kept all the same.
    Manager().DeleteApplications();
    Manager().DispatchEvents();
    // The model's own copy is overwritten, so the type found after reopening must come from the
    // stored record.
    SetoutModel()->SetLong(CV::MVI_SlpHngTyp, 0);
    poDlg = Open(2);
    ASSERT_NE(nullptr, poDlg);
    EXPECT_EQ(Dlg::SLOPEHT_RELATIVE_TO_LINE, Line(*poDlg, Dlg::CTRL_HeightType)->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_EQ(Dlg::SLOPEHT_RELATIVE_TO_LINE, SetoutModel()->GetLong(CV::MVI_SlpHngTyp));

    // The record is replaced by one that holds the same readable type under version number 3.
    // Falling back to the absolute type is therefore due to the version and not to the content.
    ConfigSetArchiveC oArchive(10040, Dlg::CFG_SET_HEIGHT_TYPE, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(3);
    oArchive.WriteShort(Dlg::SLOPEHT_RELATIVE_TO_LINE);
    ASSERT_TRUE(oArchive.Store());
    // Open first removes the application that is still running. If that wrote the type again, the
    // record just stored would be lost and the check below would fail.
    poDlg = Open(2);
    ASSERT_NE(nullptr, poDlg);
    EXPECT_EQ(Dlg::SLOPEHT_ABSOLUTE, SetoutModel()->GetLong(CV::MVI_SlpHngTyp));
}

TEST_F(ManualSlopeTest, AManualSlopeMethodKeepsTheTypeItsConfirmedValuesHave)
{
    Dlg* poDlg = Open(4);
    ASSERT_NE(nullptr, poDlg);
    // This makes the remembered type differ from the one put into the model next, so the final
    // check shows which of the two wins.
    ChooseType(*poDlg, Dlg::SLOPEHT_RELATIVE_TO_LINE);
    SetoutModel()->SetLong(CV::MVI_SlpHngTyp, Dlg::SLOPEHT_ABSOLUTE);
    // With this flag set the hinge values count as confirmed, and reopening has to leave the
    // model's type alone.
    SetoutModel()->SetBool(CV::MVI_ApplyDefHng, true);
    poDlg = Open(4);
    ASSERT_NE(nullptr, poDlg);
    EXPECT_EQ(Dlg::SLOPEHT_ABSOLUTE, SetoutModel()->GetLong(CV::MVI_SlpHngTyp));
}

TEST_F(ManualSlopeTest, F1StoresTheSlopeSwitchesTheManualSlopeOnAndRecomputes)
{
    Dlg* poDlg = Open(2);
    ASSERT_NE(nullptr, poDlg);
    // The inputs are set without any change event, so F1 itself must read them from the dialog.
    // The cut gradient of 0.75 is already acute and is stored unchanged.
    ASSERT_TRUE(dynamic_cast<GUI::ComboLineNumberInputC*>(Line(*poDlg, Dlg::CTRL_HingeOffset)->GetInputCtrl())->SetValue(-7.5));
    ASSERT_TRUE(dynamic_cast<GUI::ComboLineNumberInputC*>(Line(*poDlg, Dlg::CTRL_HingeHeight)->GetInputCtrl())->SetValue(98.25));
    ASSERT_TRUE(Line(*poDlg, Dlg::CTRL_Direction)->GetComboBoxInputCtrl()->SetSelectedId(1));
    ASSERT_TRUE(dynamic_cast<GUI::ComboLineNumberInputC*>(Line(*poDlg, Dlg::CTRL_CutSlope)->GetInputCtrl())->SetValue(0.75));
    m_poController->OnF1Pressed();
    // The close takes the controller away once the events run.
    EXPECT_TRUE(m_poController->IsClosing());
    Manager().DispatchEvents();
    EXPECT_DOUBLE_EQ(-7.5, SetoutModel()->GetDouble(CV::MVI_DefHngAbsOff).GetDbl());
    EXPECT_DOUBLE_EQ(98.25, SetoutModel()->GetDouble(CV::MVI_DefHngAbsHgt).GetDbl());
    EXPECT_EQ(1, SetoutModel()->GetLong(CV::MVI_DefSlpDir));
    EXPECT_DOUBLE_EQ(0.75, SetoutModel()->GetDouble(CV::MVI_DefRatSlpCut).GetDbl());
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_SlpMan));
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplyDefHng));
    // The list must hold exactly one recompute, so neither opening the dialog nor storing the
    // values may send a further command.
    EXPECT_EQ((IdsT{CV::CMD_RECOMPUTE}), m_poMethod->m_vecCommands);
}

TEST_F(ManualSlopeTest, F1WithoutAMethodReportsItAndLeavesTheDialogOpen)
{
    Dlg* poDlg = Open(2);
    ASSERT_NE(nullptr, poDlg);
    // The model is fetched while the method is still in use, because it is read again after
    // UseNoMethod.
    const CV::SetoutModelC* poSetoutModel = SetoutModel();
    UseNoMethod();
    // The count runs on across tests, so the check is made against its value just before F1.
    const unsigned long ulReports = UTL::GetAssertionCount();
    m_poController->OnF1Pressed();
    Manager().DispatchEvents();
    EXPECT_EQ(ulReports + 1, UTL::GetAssertionCount());
    EXPECT_FALSE(m_poController->IsClosing());
    EXPECT_FALSE(poSetoutModel->GetBool(CV::MVI_SlpMan));
}

TEST_F(ManualSlopeTest, AHingeOutsideTheDtmIsToldOnceUntilAHeightIsFoundAgain)
{
    UseDtmJob();
    // The method comes first, as the sections changed below are those of its setout model.
    UseExtrasMethod(2);
    // The hinge node (line 1, the left slope line) has no plan position on the DTM.
    CV::CrossSectionsT& oSections = *SetoutModel()->GetCrossSections();
    oSections.Clear();
    oSections.AddItem(MakeSection(*m_spLayer, {{-5.0, 100.0}, {0.0, 100.1}, {5.0, 100.0}}));
    // The same steps run twice. The first F1 shows the message and sets the model's warned flag.
    // The second finds the flag set, although the dialog was reopened in between, and stays quiet.
    for (const size_t nTold : {1u, 0u})
    {
        Dlg* poDlg = Open(2);
        ASSERT_NE(nullptr, poDlg);
        ChooseType(*poDlg, Dlg::SLOPEHT_RELATIVE_TO_DTM);
        // Emptied after the type is chosen, so that the boxes counted are those F1 brings up.
        m_vecBoxes.clear();
        m_poController->OnF1Pressed();
        Manager().DispatchEvents();
        size_t nBoxes = 0;
        for (const RoadTest::BoxS& oBox : m_vecBoxes)
        {
            // Other boxes may appear without harm, as just number 6606 is counted.
            nBoxes += oBox.lNumber == 6606 ? 1 : 0;
        }
        EXPECT_EQ(nTold, nBoxes);
        EXPECT_TRUE(SetoutModel()->IsOutsideDtmWarned());
    }
}

TEST_F(ManualSlopeTest, F2OpensTheConfigurationEachTime)
{
    ASSERT_NE(nullptr, Open(2));
    // The second round proves that a configuration closed with the escape key can be opened again.
    for (int nTime = 0; nTime < 2; ++nTime)
    {
        m_poController->OnF2Pressed();
        Manager().DispatchEvents();
        GUI::ControllerC* poConfig = m_poController->GetController(CV::CTL_ID_CONFIGURATION);
        ASSERT_NE(nullptr, poConfig);
        EXPECT_EQ(poConfig, m_poController->GetActiveController());
        EXPECT_TRUE(poConfig->IsActive());
        EXPECT_TRUE(poConfig->Close(CV::EC_KEY_ESC));
        Manager().DispatchEvents();
        // Closing makes the configuration inactive but does not remove it, unlike the segment
        // selection in the next test.
        EXPECT_FALSE(poConfig->IsActive());
    }
}

TEST_F(ManualSlopeTest, TheSegmentLinesListKeyOpensTheSegmentSelection)
{
    Dlg* poDlg = Open(2);
    ASSERT_NE(nullptr, poDlg);
    // The segment line exists with this type alone, so it has to be chosen before the line's list
    // key can be sent.
    ChooseType(*poDlg, Dlg::SLOPEHT_RELATIVE_SELECTED_SLOPE);
    ASSERT_NE(nullptr, poDlg->GetCtrl(Dlg::CTRL_Segment));
    poDlg->GetCtrl(Dlg::CTRL_Segment)->GetSubject().Notify(GUI::BaseCtrlC::EVT_ListKey, Dlg::CTRL_Segment);
    Manager().DispatchEvents();
    GUI::ControllerC* poSelection = m_poController->GetController(CV::ManualSlopeControllerC::CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE);
    ASSERT_NE(nullptr, poSelection);
    EXPECT_EQ(poSelection, m_poController->GetActiveController());
    // Leaving it takes nothing and it goes; the configuration would stay.
    EXPECT_TRUE(poSelection->Close(CV::EC_KEY_ESC));
    Manager().DispatchEvents();
    EXPECT_EQ(nullptr, m_poController->GetController(CV::ManualSlopeControllerC::CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE));
    // F2 was not pressed in this test, so the configuration controller is there from the start.
    EXPECT_NE(nullptr, m_poController->GetController(CV::CTL_ID_CONFIGURATION));
}

TEST_F(ManualSlopeTest, ASegmentChosenInTheSelectionBecomesTheTasksCrossSlope)
{
    Dlg* poDlg = Open(2);
    ASSERT_NE(nullptr, poDlg);
    ChooseType(*poDlg, Dlg::SLOPEHT_RELATIVE_SELECTED_SLOPE);
    poDlg->GetCtrl(Dlg::CTRL_Segment)->GetSubject().Notify(GUI::BaseCtrlC::EVT_ListKey, Dlg::CTRL_Segment);
    Manager().DispatchEvents();
    auto* poModel = dynamic_cast<CV::SelectElementModelC*>(m_poController->GetModel());
    ASSERT_NE(nullptr, poModel);
    // Opening the selection switches the model from slope to cross slope selection. Closing it has
    // to switch back, which is checked at the end.
    EXPECT_EQ(CV::SELTYPE_XSlope, poModel->GetActiveSelectionType());
    // The left and right lines get different elements, 2 and 3, so that swapped sides would be
    // noticed.
    ASSERT_TRUE(poModel->SetSelectedLine(CV::ElementIdentityC(2, CV::ElementIdentityC::SD_RoadJob),
                                         CV::ObjectWizardModelC::LINE_LftXSlope));
    ASSERT_TRUE(poModel->SetSelectedLine(CV::ElementIdentityC(3, CV::ElementIdentityC::SD_RoadJob),
                                         CV::ObjectWizardModelC::LINE_RgtXSlope));
    GUI::ControllerC* poSelection =
        m_poController->GetController(CV::ManualSlopeControllerC::CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE);
    ASSERT_NE(nullptr, poSelection);
    // The handler is called directly with the continue code. This is the path that takes the
    // selection over, while the escape key in the test before drops it.
    m_poController->OnActiveControllerClosed(CV::ManualSlopeControllerC::CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE,
                                             CV::EC_KEY_CONT);
    Manager().DispatchEvents();
    EXPECT_EQ(2u, ObjectWizard()->GetSelectedLineId(CV::ObjectWizardModelC::LINE_LftXSlope).GetUniqueId());
    EXPECT_EQ(3u, ObjectWizard()->GetSelectedLineId(CV::ObjectWizardModelC::LINE_RgtXSlope).GetUniqueId());
    EXPECT_EQ(CV::SELTYPE_Slope, poModel->GetActiveSelectionType());
    EXPECT_EQ(nullptr, m_poController->GetController(CV::ManualSlopeControllerC::CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE));
}

TEST_F(ManualSlopeTest, TheCurrentSlopeOutsideTheSlopeMethodsShowsTheManualSlope)
{
    // The current slope controller is passed in as a manual slope controller, and under method 4
    // it must bring the same dialog with the same lines.
    Dlg* poDlg = Open(4, new CV::CurrentSlopeControllerC());
    ASSERT_NE(nullptr, poDlg);
    EXPECT_EQ((IdsT{1, 2, 3, 4, 6, 7, 8}), ShownIds(*poDlg));
}
} // namespace
} // namespace ExtrasTest
