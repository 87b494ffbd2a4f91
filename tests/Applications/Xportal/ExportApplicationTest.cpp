// The two export applications as the framework starts them: the model each makes, and the
// application ending with its export screen.
#include "PlaintabFixture.h"

#include "EXP_LxmlController.h"
#include "EXP_LxmlModel.h"
#include "EXP_XlsApplication.h"

#include "Common/TextDatabaseC.h"

namespace
{
class ExportApplicationTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_poDb->Close();
    }

    // The export screen of a started application.
    static EXP::LxmlControllerC* Start(GUI::ApplicationC* poApplication, long lId)
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().StartApplication(poApplication, lId);
        GUI::AppManagerC::Instance().DispatchEvents();
        return dynamic_cast<EXP::LxmlControllerC*>(poApplication->GetController(1));
    }
};

TEST_F(ExportApplicationTest, EachBuildMakesItsModelAndEndsWithItsScreen)
{
    struct CaseS
    {
        bool bStyleSheet;
        long lExitCode;
    };
    for (const CaseS& oCase : {CaseS{false, GUI::EC_KEY_ESC}, CaseS{true, GUI::EC_KEY_QUIT}})
    {
        GUI::ApplicationC* poApplication = oCase.bStyleSheet ? new EXP::XlsApplicationC() : new EXP::LxmlApplicationC();
        EXP::LxmlControllerC* poExport = Start(poApplication, oCase.bStyleSheet ? 14056 : 14052);
        ASSERT_NE(nullptr, poExport);
        auto* poModel = dynamic_cast<EXP::LxmlModelC*>(poExport->GetModel());
        ASSERT_NE(nullptr, poModel);
        EXPECT_EQ(oCase.bStyleSheet, poModel->IsStyleSheetMode());
        // Both show the texts of the LandXML export.
        EXPECT_EQ(14052, poModel->GetApplicationType());
        EXPECT_TRUE(GUI::AppManagerC::Instance().HasRunningApplication());
        ASSERT_TRUE(poExport->Close(oCase.lExitCode));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_FALSE(GUI::AppManagerC::Instance().HasRunningApplication());
    }
}
} // namespace
