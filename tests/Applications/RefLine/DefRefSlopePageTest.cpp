// The slope page: the first slope, the slope kept for the next slope task, what marks the
// model modified, and the limit of the slope.
#include "REF_DefRefSlopePageController.h"
#include "REF_DefRefSlopePageDialog.h"
#include "REF_RefLineModel.h"
#include "RefLineTestSupport.h"

#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppBaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numbers>
#include <optional>
#include <string>

namespace
{
using RefLineTest::OpenerC;
using REF::DefRefSlopePageControllerC;
using REF::DefRefSlopePageDialogC;
using REF::RefLineModelC;

// Both tasks of a test share one settings folder, held in m_oSettings from SetUp to TearDown. That
// lets a slope pass from one task to the next inside a test, while each test begins with a folder
// made anew.
class DefRefSlopePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared at both ends so that a count of zero in a test speaks for that test alone.
        UTL::ClearAssertionReports();
        m_oSettings.emplace("refline-slope");
    }
    void TearDown() override
    {
        m_oSettings.reset();
        UTL::ClearAssertionReports();
    }

    // A slope task's page on a fresh model, as the application opens it.
    struct TaskS
    {
        // The task takes its own reference on the model before the controller gets it, and gives
        // it back in the destructor. Tests can therefore read the model after F1 has closed the
        // page.
        TaskS()
        {
            m_poModel = new RefLineModelC(nullptr);
            m_poModel->AddRef();
            m_poController = new DefRefSlopePageControllerC(nullptr, m_poModel);
            m_oOpener.AddController(1, m_poController, true);
            // Setup comes first because the dialog is fetched from the controller afterwards; its
            // controls are then created and filled from the model.
            m_poController->Setup();
            m_poController->GetSlopeDialog()->OnDialogCreated();
            m_poController->GetSlopeDialog()->UpdateCtrls();
        }
        ~TaskS() { m_poModel->Release(); }
        // Gives the grade input of a line if it has one and the distance input otherwise, so one
        // helper serves the slope and both hinge offsets. The id must be that of a combo line,
        // since the cast is used without a check.
        GUI::ComboLineNumberInputC* Number(long lId) const
        {
            const auto* poLine =
                dynamic_cast<GUI::ComboLineCtrlC*>(m_poController->GetSlopeDialog()->GetCtrl(lId));
            return poLine->GetGradeInputCtrl() != nullptr ? poLine->GetGradeInputCtrl() : poLine->GetDistanceInputCtrl();
        }
        GUI::ComboBoxDynCtrlC* Kind() const
        {
            return dynamic_cast<GUI::ComboLineCtrlC*>(
                       m_poController->GetSlopeDialog()->GetCtrl(DefRefSlopePageDialogC::CTL_SlopeType))
                ->GetComboBoxInputCtrl();
        }
        // The exit code is read from the opener after this call, so the events queued by F1 are
        // dispatched here first.
        void Ok()
        {
            m_poController->OnF1Pressed();
            GUI::AppManagerC::Instance().DispatchEvents();
        }

        RefLineModelC* m_poModel;
        OpenerC m_oOpener;
        DefRefSlopePageControllerC* m_poController;
    };

    // Optional so that the folder is made in SetUp and given up in TearDown rather than with the
    // fixture object.
    std::optional<RefLineTest::SettingsFolderC> m_oSettings;
};

TEST_F(DefRefSlopePageTest, TheFirstSlopeTaskStartsOnTheFirstSlope)
{
    TaskS oTask;
    EXPECT_EQ(0, oTask.m_poModel->GetSlopeType());
    // Slopes are angles in radians: 0.7853981633974483 is a quarter of pi, or 45 degrees, a slope
    // of 1 in 1.
    EXPECT_DOUBLE_EQ(0.7853981633974483, oTask.m_poModel->GetSlopeRatioDefined());
    EXPECT_EQ(0.0, oTask.m_poModel->GetSlopeHingeHzOffset());
    EXPECT_EQ(0.0, oTask.m_poModel->GetSlopeHingeVtOffset());
    EXPECT_DOUBLE_EQ(0.7853981633974483, oTask.Number(DefRefSlopePageDialogC::CTL_Slope)->GetValue());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DefRefSlopePageTest, TheNextSlopeTaskShowsTheSlopeOfTheLast)
{
    {
        // The inner block ends the first task and releases its model before the next one opens.
        // What the next task shows can then come only from what was kept outside the model.
        TaskS oTask;
        oTask.Kind()->SetSelectedId(2);
        // 0.4636476090008061 is the arc tangent of 0.5, a slope of 1 in 2, well away from the 45
        // degrees a first task starts on.
        ASSERT_TRUE(oTask.Number(DefRefSlopePageDialogC::CTL_Slope)->SetValue(0.4636476090008061));
        oTask.Number(DefRefSlopePageDialogC::CTL_HingeHzOffset)->SetValue(1.5);
        oTask.Number(DefRefSlopePageDialogC::CTL_HingeVtOffset)->SetValue(-0.3);
        oTask.Ok();
        EXPECT_EQ(GUI::EC_KEY_CONT, oTask.m_oOpener.m_lExitCode);
        EXPECT_TRUE(oTask.m_poModel->IsModified());
    }
    TaskS oNext;
    EXPECT_EQ(2, oNext.m_poModel->GetSlopeType());
    EXPECT_EQ(2, oNext.Kind()->GetSelectedId());
    EXPECT_DOUBLE_EQ(0.4636476090008061, oNext.Number(DefRefSlopePageDialogC::CTL_Slope)->GetValue());
    EXPECT_DOUBLE_EQ(1.5, oNext.Number(DefRefSlopePageDialogC::CTL_HingeHzOffset)->GetValue());
    EXPECT_DOUBLE_EQ(-0.3, oNext.m_poModel->GetSlopeHingeVtOffset());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DefRefSlopePageTest, OnlyARealChangeMarksTheModelModified)
{
    TaskS oTask;
    // Cleared after the page has opened, so that the flag tells of StoreCtrls alone.
    oTask.m_poModel->SetModified(false);
    GUI::ComboLineNumberInputC* poSlope = oTask.Number(DefRefSlopePageDialogC::CTL_Slope);
    // Half of 1e-10 away from the 45 degrees in the model counts as no change, though the two
    // doubles differ.
    poSlope->SetValue(0.25 * std::numbers::pi + 0.5e-10);
    oTask.m_poController->GetSlopeDialog()->StoreCtrls();
    EXPECT_FALSE(oTask.m_poModel->IsModified());
    // 2e-10 is a change whichever value is compared: it lies 2e-10 from the first slope and
    // 1.5e-10 from the one entered before.
    poSlope->SetValue(0.25 * std::numbers::pi + 2e-10);
    oTask.m_poController->GetSlopeDialog()->StoreCtrls();
    EXPECT_TRUE(oTask.m_poModel->IsModified());
}

TEST_F(DefRefSlopePageTest, ASlopeSteeperThanARightAngleCannotBeEntered)
{
    TaskS oTask;
    GUI::ComboLineNumberInputC* poSlope = oTask.Number(DefRefSlopePageDialogC::CTL_Slope);
    // The right angle itself is still accepted; the limit is inclusive.
    EXPECT_TRUE(poSlope->SetValue(0.5 * std::numbers::pi));
    EXPECT_FALSE(poSlope->SetValue(0.5 * std::numbers::pi + 1e-6));
    // A refused entry leaves the last accepted value in the field.
    EXPECT_DOUBLE_EQ(0.5 * std::numbers::pi, poSlope->GetValue());
}

TEST_F(DefRefSlopePageTest, ASlopeThatCannotBeKeptStillClosesThePage)
{
    TaskS oTask;
    const std::string strFile = m_oSettings->GetPath() + "/not-a-folder";
    // A plain file now lies where the settings folder should be, so nothing can be written beneath
    // that path.
    std::ofstream(strFile) << "x";
    ConfigSetArchiveC::SetSettingsFolder(strFile);
    oTask.Number(DefRefSlopePageDialogC::CTL_HingeHzOffset)->SetValue(2.0);
    // Asked directly first, to prove that keeping the slope does fail here; F1 must then close the
    // page all the same, with the offset of 2.0 in the model.
    EXPECT_FALSE(oTask.m_poController->SaveStaticData());
    oTask.Ok();
    EXPECT_EQ(GUI::EC_KEY_CONT, oTask.m_oOpener.m_lExitCode);
    EXPECT_EQ(2.0, oTask.m_poModel->GetSlopeHingeHzOffset());
}
} // namespace
