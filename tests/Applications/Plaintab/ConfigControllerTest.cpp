// The columns page: F1 stores and keeps the choices, F5 shows the defaults without storing,
// ESC leaves the stored choices, SHIFT F5 names the application.
#include "PlaintabFixture.h"
#include "SAE_ConfigController.h"
#include "SAE_ConfigDialog.h"
#include "SAE_ConfigModel.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"

namespace
{
using SAE::ConfigModelC;

// Runs the columns page in a real application and drives it by key presses; results are checked in
// a freshly loaded model or in the controls shown.
class ConfigControllerTest : public PlaintabFixture
{
protected:
    // Can be called repeatedly in one test. The previous application is deleted first, because its
    // controller was built on the model that SetModel then replaces.
    SAE::ConfigDialogC* Open()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poConfig = new ConfigModelC();
        m_oHandler.SetModel(m_poConfig);
        auto* poApplication = new GUI::ApplicationC();
        auto* poController = new SAE::ConfigControllerC(m_poConfig);
        EXPECT_TRUE(poApplication->AddController(1, poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 14055);
        GUI::AppManagerC::Instance().DispatchEvents();
        return dynamic_cast<SAE::ConfigDialogC*>(poController->GetDialog(SAE::ConfigControllerC::DLG_Config));
    }
    void TearDown() override
    {
        PlaintabFixture::TearDown();
        m_oHandler.SetModel(nullptr);
    }
    // Reads the choice the page shows, which may differ from the model. The id must belong to a
    // combo line, as the cast is not checked.
    static short Selected(const SAE::ConfigDialogC& oDialog, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId))->GetComboBoxInputCtrl()->GetSelectedId();
    }

    ConfigModelC* m_poConfig = nullptr;
    GUI::ModelHandlerC m_oHandler;
};

TEST_F(ConfigControllerTest, F1StoresTheChoicesAndEscLeavesTheStoredOnes)
{
    // ESC has to come first: after the F1 pass the archive holds Tab and Linework, and the check
    // for untouched defaults would fail.
    for (const bool bStore : {false, true})
    {
        SAE::ConfigDialogC* poDialog = Open();
        ASSERT_NE(nullptr, poDialog);
        Press(GUI::KeyC::Select(SAE::DLT_Tab));
        // The eighth column line, which belongs to m_anColumns[7].
        ASSERT_TRUE(poDialog->SetFocus(SAE::ConfigDialogC::CTRL_FirstColumn + 7));
        Press(GUI::KeyC::Select(SAE::PTD_Linework));
        Press(bStore ? GUI::KeyC::Function(0) : GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        // A second model loaded from the archive shows what was really stored, not what the open
        // page holds in memory.
        ConfigModelC oStored;
        oStored.Load();
        EXPECT_EQ(bStore ? SAE::DLT_Tab : SAE::DLT_Comma, oStored.m_nDelimiter);
        EXPECT_EQ(bStore ? SAE::PTD_Linework : SAE::PTD_None, oStored.m_anColumns[7]);
    }
}

TEST_F(ConfigControllerTest, F5ShowsTheDefaultsAtOnceAndStoresNothing)
{
    SAE::ConfigDialogC* poDialog = Open();
    // Model and archive are both moved away from the defaults, so that F5 has something visible to
    // change and a store by mistake would show up in the archive.
    m_poConfig->m_nDelimiter = SAE::DLT_SemiColon;
    m_poConfig->m_anColumns[0] = SAE::PTD_Code;
    m_poConfig->Save();
    poDialog->UpdateCtrls();
    Press(GUI::KeyC::Function(4));
    EXPECT_EQ(SAE::DLT_Comma, Selected(*poDialog, SAE::ConfigDialogC::CTRL_Delimiter));
    EXPECT_EQ(SAE::PTD_PointID, Selected(*poDialog, SAE::ConfigDialogC::CTRL_FirstColumn));
    ConfigModelC oStored;
    oStored.Load();
    EXPECT_EQ(SAE::DLT_SemiColon, oStored.m_nDelimiter);
}

TEST_F(ConfigControllerTest, ShiftF5NamesTheApplicationItsVersionAndNumber)
{
    Open();
    m_vunAnswers = {0};
    Press(GUI::KeyC::Function(10));
    ASSERT_EQ(1u, m_vstrBoxTexts.size());
    const std::string& strText = m_vstrBoxTexts.front();
    // Two line ends make three lines: the name, the version with its date, and the number that
    // Open passed to StartApplication.
    EXPECT_EQ(2, std::count(strText.begin(), strText.end(), '\n'));
    EXPECT_NE(std::string::npos, strText.find("\nV1.00 / 02.01.2027\n14055")) << strText;
}
} // namespace
