// The result management: its pages with the standard deviations, the keys by page and
// measuring method, the result tables opened from a page, and storing on F1 or after the
// question on leaving.
#include "ResultPagesSupport.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/EditAngleCtrlC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "SOA_ManageResultDialogC.h"
#include "SOA_ManageResultsControllerC.h"

namespace
{
using ManageResultsTest = ResultPages::ResultPagesTest;
using SOA::ManageResultDialogC;

// Opens the result management on measured sets and reads its tabbed pages the way a surveyor sees
// them, as labelled lines and key captions. Tabs finds the dialog of a controller and Lines turns
// its active page into one string, so a test has to activate a page before reading it. Measuring
// comes first, then the controller is started, and keys are pressed on it. What was stored is
// judged by counting records in the job, by the exit codes and by the information line.
GUI::TabbedDialogC* Tabs(GUI::ControllerC& oController)
{
    return dynamic_cast<GUI::TabbedDialogC*>(oController.GetDialog(SOA::MapViewControllerC::DLG_Tabbed));
}

// The shown texts of a page's lines, by their labels.
std::string Lines(const GUI::TabbedDialogC& oTabs)
{
    // A page of another kind casts to null, and the loop then ends at once with an empty string.
    // Controls that are not combo lines are passed over.
    auto* poPage = dynamic_cast<GUI::StandardDialogC*>(oTabs.GetActivePage());
    std::string strLines;
    for (size_t n = 0; poPage != nullptr && n < poPage->GetCtrlCount(); ++n)
    {
        if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrlAt(n)); poLine != nullptr)
        {
            strLines += poLine->GetLabel().ToUtf8() + "=" + poLine->GetShownText().ToUtf8() + ";";
        }
    }
    return strLines;
}

TEST_F(ManageResultsTest, ThePagesShowTheCountsAndDeviationsAndTheKeysFollowThePage)
{
    Measure();
    auto* poManage = Start(new SOA::ManageResultsControllerC(m_poModel));
    GUI::TabbedDialogC& oTabs = *Tabs(*poManage);
    ASSERT_EQ(3, oTabs.GetPageCount());
    EXPECT_EQ("Angles", oTabs.GetPageTitle(0).ToUtf8());
    EXPECT_EQ("Plot", oTabs.GetPageTitle(2).ToUtf8());
    // The expected figures are asked of the model, so this test is about what the page shows and
    // how, not about the statistics. The -1.0 would stand out if the model left a value unset.
    double dHz = -1.0;
    double dMeanHz = -1.0;
    ASSERT_TRUE(m_poModel->GetStdDev(dHz, SOA::OBS_HorizAngle, false));
    ASSERT_TRUE(m_poModel->GetStdDev(dMeanHz, SOA::OBS_HorizAngle, true));
    const std::string strAngles = Lines(oTabs);
    EXPECT_NE(std::string::npos, strAngles.find("Points used=3;Sets used=3;"));
    // Each deviation with its unit: a bare 0.0002 could be seconds or gon.
    const std::string strGon = " " + GUI::EditAngleCtrlC::UnitText().ToUtf8();
    // Pins the unit itself, because the expected texts below are built from the same function.
    EXPECT_EQ(" gon", strGon);
    EXPECT_NE(std::string::npos, strAngles.find("Std. dev. Hz=" + GUI::FormatAngle(dHz).ToUtf8() + strGon + ";"))
        << strAngles;
    EXPECT_NE(std::string::npos, strAngles.find("Std. dev. mean Hz=" + GUI::FormatAngle(dMeanHz).ToUtf8() + strGon + ";"))
        << strAngles;
    // Captions stand in key order, so the tables are on the third key. The plot page has no tables
    // to open and offers CONF on the eighth key instead.
    EXPECT_EQ("CONT - Sets - - - HELP - - - - -", ResultPages::Keys(*poManage));
    ASSERT_TRUE(oTabs.SetActivePage(1));
    double dDist = -1.0;
    ASSERT_TRUE(m_poModel->GetStdDev(dDist, SOA::OBS_SlopeDist, false));
    EXPECT_NE(std::string::npos, Lines(oTabs).find("Std. dev. distance=" + GUI::FormatDistance(dDist, 0).ToUtf8() + " m;"))
        << Lines(oTabs);
    ASSERT_TRUE(oTabs.SetActivePage(2));
    EXPECT_EQ("CONT - - - - - HELP CONF - - - -", ResultPages::Keys(*poManage));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ManageResultsTest, ADeviationOfNoUsedSetLeavesBothLinesEmpty)
{
    Measure();
    // Switches the distances of all three sets off; the angles keep their use.
    for (unsigned short s = 1; s <= 3; ++s)
    {
        ASSERT_TRUE(m_poModel->SetDistUse(false, SOA::LIST_Set, s));
    }
    // The flags alone do not renew the deviations, so the distances are calculated again before
    // the page is opened.
    m_poModel->Calculate(SOA::CALC_Distance);
    auto* poManage = Start(new SOA::ManageResultsControllerC(m_poModel));
    ASSERT_TRUE(Tabs(*poManage)->SetActivePage(1));
    // Both lines stay on the page with nothing behind the equals sign; a 0 would read as a perfect
    // measurement.
    EXPECT_NE(std::string::npos, Lines(*Tabs(*poManage)).find("Std. dev. distance=;Std. dev. mean dist.=;"))
        << Lines(*Tabs(*poManage));
}

TEST_F(ManageResultsTest, F3OpensTheTablesOfThePageInTheModeOfTheMethod)
{
    // Page 0 holds the angles and page 1 the distances. The view mode depends on both page and
    // method: 0 and 2 for the first method, 4 and 5 for the second, whose key also bears another
    // caption.
    const struct
    {
        int eMethod;
        short nPage;
        unsigned long unMode;
        const char* pszF3;
    } aCases[] = {{SOA::MM_A1A2B1B2, 0, 0, "Sets"},
                  {SOA::MM_A1A2B1B2, 1, 2, "Sets"},
                  {SOA::MM_A1B1C1D1, 0, 4, "TARGETS"},
                  {SOA::MM_A1B1C1D1, 1, 5, "TARGETS"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.unMode);
        // Each row needs a new measurement under its own method, and with it a model that no
        // earlier row has touched.
        TearDown();
        SetUp();
        Measure(oCase.eMethod, 2);
        auto* poManage = Start(new SOA::ManageResultsControllerC(m_poModel));
        ASSERT_TRUE(Tabs(*poManage)->SetActivePage(oCase.nPage));
        EXPECT_EQ(oCase.pszF3, ResultPages::Caption(*poManage, 2));
        // Keys count from 0 here, so 2 is F3 and 0 is F1, the same index that the caption above is
        // read with.
        PressF(2);
        EXPECT_EQ(oCase.unMode, m_poModel->GetViewMode());
        EXPECT_EQ(SOA::ManageResultsControllerC::CTL_ViewManageResults, poManage->GetActiveControllerId());
        PressF(0);
        EXPECT_FALSE(poManage->GetController(SOA::ManageResultsControllerC::CTL_ViewManageResults)->IsActive());
        EXPECT_TRUE(poManage->IsActive()) << "back on the page";
    }
}

TEST_F(ManageResultsTest, F1StoresBothQuantitiesAndEnds)
{
    Measure();
    auto* poManage = Start(new SOA::ManageResultsControllerC(m_poModel));
    (void)poManage;
    PressF(0);
    EXPECT_EQ(std::vector<long>{1}, m_poApplication->m_vlExitCodes);
    // Measure leaves 3 points in 3 sets. That makes one result for the whole, 3 x 3 = 9 residuals
    // and 3 averages, one for each point.
    EXPECT_EQ(1u, Count("SetsHzResult"));
    EXPECT_EQ(9u, Count("SetsVResidual"));
    EXPECT_EQ(3u, Count("SetsDistAverage"));
    EXPECT_TRUE(m_vstrBoxes.empty()) << "no question";
    EXPECT_EQ("Results stored.", GUI::GetInfoMessage().ToUtf8());
}

// Without a job to take them the results stay on the screen and the information line says
// so, instead of closing as if they were stored.
TEST_F(ManageResultsTest, F1WithoutAJobSaysSoAndKeepsTheResults)
{
    Measure();
    Start(new SOA::ManageResultsControllerC(m_poModel));
    // The job is taken away only after the controller has started, so it is the storing on F1 that
    // meets its absence.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
    PressF(0);
    // No exit code means that the application is still open with its results.
    EXPECT_TRUE(m_poApplication->m_vlExitCodes.empty());
    EXPECT_EQ("The results could not be stored.", GUI::GetInfoMessage().ToUtf8());
}

TEST_F(ManageResultsTest, LeavingAsksWhetherToStoreAndOtherwiseGivesTheUseFlagsBack)
{
    for (const bool bStore : {true, false})
    {
        SCOPED_TRACE(bStore);
        TearDown();
        SetUp();
        Measure();
        // Notes the flags before the change below; this is the state that leaving without storing
        // has to return to.
        m_poModel->SaveUseFlags();
        // Installed after SetUp, so that it replaces the answer set there. Key 5 says yes to
        // storing and key 0 says no.
        GUI::AppManagerC::Instance().SetModalAnswer([this, bStore](const GUI::MessageDialogC& oBox) {
            m_vstrBoxes.push_back(std::to_string(oBox.GetMessageNumber()) + " " + oBox.GetText().ToUtf8());
            return GUI::KeyC::Function(bStore ? 5 : 0);
        });
        Start(new SOA::ManageResultsControllerC(m_poModel));
        ASSERT_TRUE(m_poModel->SetAngleUse(false, SOA::LIST_Set, 2));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        EXPECT_EQ(std::vector<std::string>{"461 Store the results in the job?"}, m_vstrBoxes);
        EXPECT_EQ(bStore ? 1u : 0u, Count("SetsHzResult"));
        // Set 2 was switched off on the way. With yes it stays off, with no it is in use again.
        EXPECT_EQ(bStore, !m_poModel->GetAngleUse(SOA::LIST_Set, 2)) << "kept only when stored";
    }
}
} // namespace
