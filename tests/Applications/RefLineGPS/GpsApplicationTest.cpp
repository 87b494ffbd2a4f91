// The reference-line applications with the GNSS receiver: their start, their models and
// their settings with the pages of the task.
#include "REF_GPS_Application.h"
#include "REF_GPS_ConfigController.h"
#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_GeneralPageDialog.h"
#include "REF_GPS_GraphicsPageDialog.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_StakeoutController.h"
#include "REF_RefLineModel.h"
#include "../RefLine/RefLineTestSupport.h"
#include "../RefLine/SensorApplFixture.h"

#include "Common/ConfigSetArchiveC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
using REF::GPS::ConfigModelC;
using REF::GPS::GpsConfigControllerC;

// Gives the tests below typed access to the receiver's graphics page, on top of what the shared
// sensor fixture offers.
class GpsApplicationTest : public RefLineTest::SensorApplFixture
{
protected:
    GpsApplicationTest() : SensorApplFixture("gps") {}
    // Gives null when the page at that index is missing or of another type, so callers assert the
    // result before using it. The page is reached through the controller's dialog, so use the
    // pointer only while that controller lives.
    static REF::GPS::RefGpsGraphicsPageDialogC* GraphicsOf(const GpsConfigControllerC& oController)
    {
        return dynamic_cast<REF::GPS::RefGpsGraphicsPageDialogC*>(
            oController.GetTabbedDialog()->GetPage(GpsConfigControllerC::PAGE_GRAPHICS));
    }
};

TEST_F(GpsApplicationTest, EachExportStartsItsApplicationWithTheReceiversMeasuringModel)
{
    // The start has to succeed before Running() is dereferenced below, hence an assertion that
    // ends the test. The events are dispatched before the application is looked at.
    ASSERT_EQ(1, Start10011(0, 0));
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_NE(nullptr, Running());
    EXPECT_EQ(10011, Running()->GetId());
    EXPECT_EQ(REF::RefLineApplC::CTL_SELECT_JOB, Running()->GetActiveControllerId());
    EXPECT_NE(nullptr, dynamic_cast<REF::GPS::RefGpsSurveyModelC*>(Running()->GetSurveyModel()));
    EXPECT_NE(nullptr, dynamic_cast<ConfigModelC*>(Running()->GetConfigModel()));
    EXPECT_EQ(0, Running()->GetRefLineModel()->GetApplMode());
    // The first application is closed and its events dispatched before the second start, so that
    // Running() below stands for 10012 and not for 10011.
    Running()->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();

    ASSERT_EQ(1, Start10012(0, 0));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(10012, Running()->GetId());
    auto* poStake = dynamic_cast<REF::GPS::RefGpsStakeoutModelC*>(Running()->GetSurveyModel());
    ASSERT_NE(nullptr, poStake);
    // These two checks compare pointers, not contents: the stake-out model must work on the very
    // line model and settings the application holds, since a change made to a copy would not reach
    // the other side.
    EXPECT_EQ(Running()->GetRefLineModel(), poStake->GetRefLineModel());
    EXPECT_EQ(Running()->GetConfigModel(), static_cast<REF::ConfigModelC*>(poStake->GetConfigModel()));
    EXPECT_EQ(1, Running()->GetRefLineModel()->GetApplMode());
    // The test clears no reports between the two starts, so this covers both applications.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(GpsApplicationTest, AMeasuringControllerOfTheOtherModesModelIsNotMade)
{
    // Each row pairs an application with the measuring controller of the other one: 10012 with
    // measuring the line, 10011 with staking it.
    const struct
    {
        int (*fnStart)(int, int);
        long lController;
    } aRows[] = {{Start10012, REF::RefLineApplC::CTL_MEASURE_LINE}, {Start10011, REF::RefLineApplC::CTL_STAKE_LINE}};
    for (const auto& oRow : aRows)
    {
        // Cleared for each row, so that the count of exactly one report below belongs to this
        // row's refused controller.
        UTL::ClearAssertionReports();
        ASSERT_EQ(1, oRow.fnStart(0, 0));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_FALSE(Running()->CreateController(oRow.lController)) << oRow.lController;
        ASSERT_EQ(1u, UTL::GetAssertionReports().size()) << oRow.lController;
        // The refusal is reported by an assertion on the literal false, so a report from some
        // other failed condition would not pass here.
        EXPECT_EQ("false", UTL::GetAssertionReports()[0].strExpression);
        Running()->Close(GUI::EC_KEY_ESC);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    UTL::ClearAssertionReports();
}

// The stake-out application makes the receiver's stake-out to the line for the line and
// for the grid (ids 8 and 11), on its reference-line model and the receiver's settings.
TEST_F(GpsApplicationTest, TheStakeoutMakesTheReceiversStakeoutForTheLineAndTheGrid)
{
    for (const long lController : {REF::RefLineApplC::CTL_STAKE_LINE, REF::RefLineApplC::CTL_STAKE_GRID})
    {
        ASSERT_EQ(1, Start10012(0, 0));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_TRUE(Running()->CreateController(lController)) << lController;
        // The controller is looked up under the id it was created with; the cast fails if a
        // stake-out of another type was made for the line or the grid.
        auto* poStakeout = dynamic_cast<REF::GPS::RefGpsStakeoutControllerC*>(Running()->GetController(lController));
        ASSERT_NE(nullptr, poStakeout) << lController;
        EXPECT_EQ(Running()->GetRefLineModel(), poStakeout->GetRefLineModel());
        EXPECT_EQ(Running()->GetSurveyModel(), static_cast<GUI::ModelC*>(poStakeout->GetRefGpsModel()));
        Running()->Close(GUI::EC_KEY_ESC);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    UTL::ClearAssertionReports();
}

TEST_F(GpsApplicationTest, ANewModelHasNoOrientationAndNoOrientationPoints)
{
    // With null in place of a model the controller provides its own, which the next lines read for
    // the first-use values.
    GpsConfigControllerC oController(nullptr, nullptr, 0);
    const ConfigModelC* poModel = oController.GetGpsConfigModel();
    ASSERT_NE(nullptr, poModel);
    EXPECT_EQ(0, poModel->GetOrientation());
    EXPECT_EQ("", poModel->GetOrientPointStake().ToUtf8());
    EXPECT_EQ("", poModel->GetOrientPointStore().ToUtf8());
    EXPECT_EQ(0, poModel->GetDtmUse());
    EXPECT_EQ(STO::NO, poModel->GetUseHeightOffset());
    EXPECT_EQ(0.0, poModel->GetHeightOffset());
    EXPECT_EQ(10010, poModel->GetApplType());
    EXPECT_EQ(1u, poModel->GetConfigNumber());
    // Version 2 is also the only one accepted on reading: the storing test below writes sets as
    // versions 1 and 3 and gets these first-use values back.
    EXPECT_EQ(2u, poModel->GetVersionNumber());
    EXPECT_EQ(1, poModel->GetConfigPart());
    EXPECT_EQ(ABL::AppConfigModelC::SK_GNSS, poModel->GetSensorKind());
}

TEST_F(GpsApplicationTest, TheGeneralPageHasTheLinesOptionsOnlyAndTheStakingPagesComeWithAStakingTask)
{
    for (const long lTask : {1L, 2L, 3L})
    {
        auto* poModel = new ConfigModelC();
        // The task is set before the controller is built over the model, as the set of pages
        // depends on it.
        poModel->SetTask(lTask);
        GpsConfigControllerC oController(nullptr, poModel, 0);
        // Task 1 gets three pages; tasks 2 and 3 get six, with Checks, Design and Graphics between
        // General and Info.
        const bool bStake = lTask != 1;
        EXPECT_EQ(bStake ? (std::vector<std::string>{"General", "Checks", "Design", "Graphics", "Info", "Log"})
                         : (std::vector<std::string>{"General", "Info", "Log"}),
                  PageTitles(oController))
            << lTask;
        auto* poGeneral = dynamic_cast<REF::GPS::RefGpsGeneralPageDialogC*>(oController.GetTabbedDialog()->GetPage(0));
        ASSERT_NE(nullptr, poGeneral);
        // The general page of the base application, built over the same model, serves as the
        // yardstick: an equal count shows that the receiver's page has no additional lines.
        const REF::GeneralPageDialogC oBase(10010, poModel);
        EXPECT_EQ(oBase.GetCtrlCount(), poGeneral->GetCtrlCount());
    }
}

TEST_F(GpsApplicationTest, TheGraphicsPageOffersTheReceiversOrientations)
{
    auto* poModel = new ConfigModelC();
    poModel->SetTask(2);
    GpsConfigControllerC oController(nullptr, poModel, 0);
    REF::GPS::RefGpsGraphicsPageDialogC* poGraphics = GraphicsOf(oController);
    ASSERT_NE(nullptr, poGraphics);
    GUI::ComboBoxDynCtrlC* poChoice = poGraphics->GetOrientationCtrl()->GetComboBoxInputCtrl();
    std::vector<long> vlKinds;
    for (short n = 0; n < static_cast<short>(poChoice->GetItemCount()); ++n)
    {
        vlKinds.push_back(poChoice->GetItemId(n));
    }
    // The vectors are compared element by element, so the order of the choices counts too: 10
    // comes second and 1 last.
    EXPECT_EQ((std::vector<long>{0, 10, 2, 3, 4, 6, 1}), vlKinds);
    ASSERT_TRUE(poChoice->SetSelectedId(6));
    EXPECT_EQ("To the line", poChoice->GetSelectedText().ToUtf8());
    for (const short nNotOffered : {7, 8, 11})
    {
        EXPECT_FALSE(poChoice->SetSelectedId(nNotOffered)) << nNotOffered;
    }
    // Selecting 6 in the combo box does not by itself change the kind the page shows. That takes
    // OnOrientationChanged, which is not called here.
    EXPECT_EQ(0, poGraphics->GetShownKind());
    UTL::ClearAssertionReports();
}

TEST_F(GpsApplicationTest, TheOrientationPointsAreKeptInPartOneOfSetOneAndOnlyVersionTwoIsRead)
{
    {
        auto* poModel = new ConfigModelC();
        GpsConfigControllerC oController(nullptr, poModel, 0);
        poModel->SetOrientation(3);
        poModel->SetOrientPointStake(StringC(L"P12"));
        poModel->SetOrientPointStore(StringC(L"M3"));
        // Differs from the first-use value 1, so reading back 0 further down proves that the value
        // came from the stored set.
        poModel->SetChainageMode(0);
        ASSERT_TRUE(oController.StoreConfigData());
    }
    EXPECT_TRUE(ConfigSetArchiveC(10010, 1).IsOpen());
    EXPECT_FALSE(ConfigSetArchiveC(10010, 0).IsOpen()) << "the total station's set is not touched";
    {
        // The first controller has gone out of scope and this one gets no model, so the values
        // below can only come from the archive.
        GpsConfigControllerC oController(nullptr, nullptr, 0);
        const ConfigModelC* poModel = oController.GetGpsConfigModel();
        EXPECT_TRUE(poModel->IsLoaded());
        EXPECT_EQ(3, poModel->GetOrientation());
        EXPECT_EQ("P12", poModel->GetOrientPointStake().ToUtf8());
        EXPECT_EQ("M3", poModel->GetOrientPointStore().ToUtf8());
        EXPECT_EQ(0, poModel->GetChainageMode());
    }
    // The set of another version is not taken: the first-use settings stand.
    std::vector<ConfigSetArchiveC::AnyValueT> vValues;
    {
        ConfigSetArchiveC oArchive(10010, 1);
        ConfigSetArchiveC::AnyValueT value;
        // Collects the values in stored order, each with its type, until ReadAny finds no more.
        while (oArchive.ReadAny(value))
        {
            vValues.push_back(value);
        }
    }
    // One version below and one above the accepted 2, both with the same values, so only the
    // version number can be the reason for a refusal.
    for (const unsigned long ulVersion : {1UL, 3UL})
    {
        ConfigSetArchiveC oOther(10010, 1, ConfigSetArchiveC::MODE_Write);
        oOther.SetVersionNumber(ulVersion);
        for (const auto& value : vValues)
        {
            // Each value is written back with its own type and in the order read, so that the set
            // differs from the stored one in nothing but its version.
            if (const auto* pllValue = std::get_if<long long>(&value))
            {
                oOther.WriteLong(static_cast<long>(*pllValue));
            }
            else if (const auto* pdValue = std::get_if<double>(&value))
            {
                oOther.WriteDouble(*pdValue);
            }
            else
            {
                // std::get throws if the value is not a string, so a further value type would fail
                // the test here instead of being written wrongly.
                oOther.WriteString(std::get<StringC>(value));
            }
        }
        ASSERT_TRUE(oOther.Store());
        GpsConfigControllerC oController(nullptr, nullptr, 0);
        const ConfigModelC* poModel = oController.GetGpsConfigModel();
        // The stored set holds 3, 0 and P12; finding 0, 1 and an empty text instead shows that
        // none of the three was taken over.
        EXPECT_EQ(0, poModel->GetOrientation()) << ulVersion;
        EXPECT_EQ(1, poModel->GetChainageMode()) << ulVersion;
        EXPECT_EQ("", poModel->GetOrientPointStake().ToUtf8()) << ulVersion;
    }
    UTL::ClearAssertionReports();
}

TEST_F(GpsApplicationTest, AnOrientationToAPointNeedsThePointBeforeAnythingIsStored)
{
    auto* poModel = new ConfigModelC();
    poModel->SetTask(2);
    GpsConfigControllerC oController(nullptr, poModel, 0);
    REF::GPS::RefGpsGraphicsPageDialogC* poGraphics = GraphicsOf(oController);
    ASSERT_NE(nullptr, poGraphics);
    poGraphics->OnDialogActivated();
    ASSERT_TRUE(poGraphics->GetOrientationCtrl()->GetComboBoxInputCtrl()->SetSelectedId(4));
    // The selection is reported to the page by hand, which brings the shown kind to 4. The point
    // itself stays empty, as the test never enters one.
    poGraphics->OnOrientationChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    EXPECT_EQ(4, poGraphics->GetShownKind());
    // F1 must end in message 5403 alone, and the set must still not exist afterwards: the check
    // comes before the first write.
    oController.OnF1Pressed();
    EXPECT_EQ((std::vector<long>{5403}), m_vlMessages);
    EXPECT_FALSE(ConfigSetArchiveC(10010, 1).IsOpen());
}

TEST_F(GpsApplicationTest, AStakeoutModelOverTheTotalStationsSettingsHasNoReceiverSettings)
{
    auto* poLine = new REF::RefLineModelC(new RefLineTest::BuildConfigModelC());
    // The test holds its own reference, so the line model outlives the stake-out model in the
    // inner block; Release at the end gives it back.
    poLine->AddRef();
    {
        REF::GPS::RefGpsStakeoutModelC oModel(poLine);
        // The line model carries settings of another type than the receiver's, so the stake-out
        // model answers null and a caller must be ready for that.
        EXPECT_EQ(nullptr, oModel.GetConfigModel());
    }
    // Without this check the loop below would pass on an empty list. The number of reports is left
    // open, but each must come from the same condition.
    ASSERT_FALSE(UTL::GetAssertionReports().empty());
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        EXPECT_EQ("0 != poConfigModel", oReport.strExpression);
    }
    UTL::ClearAssertionReports();
    poLine->Release();
}
} // namespace
