// The reference-line applications with the total station: their start, their models and
// their settings with the pages of the task.
#include "REF_RefLineModel.h"
#include "REF_TPS_ConfigController.h"
#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_GraphicsPageDialog.h"
#include "REF_TPS_StakeoutAppl.h"
#include "REF_TPS_StakeoutModel.h"
#include "REF_TPS_SurveyAppl.h"
#include "REF_TPS_SurveyModel.h"
#include "SAO_SaoModel.h"
#include "../RefLine/SensorApplFixture.h"

#include "ABL/SurveyModelC.h"

#include "Common/ConfigSetArchiveC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
using REF::TPS::ConfigModelC;
using REF::TPS::TpsConfigControllerC;

// These tests drive the reference-line applications for the total station in two ways. Some start
// application 10011 or 10012 and inspect what Running() holds once the events are dispatched; the
// others build a TpsConfigControllerC directly, without a running application. The settings tests
// meet in one stored set, number 0 of 10010: StoreConfigData writes it and a later controller
// reads it back. Tests that supply their own model create it with new, hand it to the controller
// and do not delete it themselves.
class TpsApplicationTest : public RefLineTest::SensorApplFixture
{
protected:
    TpsApplicationTest() : SensorApplFixture("tps") {}
};

TEST_F(TpsApplicationTest, EachExportStartsItsApplicationOnTheJobPageWithTheMeasuringModelOfItsMode)
{
    // The start is complete only after the events are dispatched, so Running() is looked at after
    // that call and not before.
    ASSERT_EQ(1, Start10011(0, 0));
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_NE(nullptr, Running());
    EXPECT_EQ(10011, Running()->GetId());
    EXPECT_EQ(REF::RefLineApplC::CTL_SELECT_JOB, Running()->GetActiveControllerId());
    EXPECT_NE(nullptr, dynamic_cast<REF::TPS::RefTpsSurveyModelC*>(Running()->GetSurveyModel()));
    EXPECT_NE(nullptr, dynamic_cast<ConfigModelC*>(Running()->GetConfigModel()));
    EXPECT_EQ(0, Running()->GetRefLineModel()->GetApplMode());
    // The first application is closed and its closing dispatched before the second starts, so that
    // Running() below means 10012.
    Running()->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();

    ASSERT_EQ(1, Start10012(0, 0));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(10012, Running()->GetId());
    auto* poStake = dynamic_cast<REF::TPS::RefTpsStakeoutModelC*>(Running()->GetSurveyModel());
    ASSERT_NE(nullptr, poStake);
    // These compare addresses, not contents: the stake-out model must work on the application's
    // own line model and settings, since a copy would miss later changes. The cast brings the
    // total station's settings to the base type that the application returns.
    EXPECT_EQ(Running()->GetRefLineModel(), poStake->GetRefLineModel());
    EXPECT_EQ(Running()->GetConfigModel(), static_cast<REF::ConfigModelC*>(poStake->GetRefTpsConfigModel()));
    EXPECT_EQ(1, Running()->GetRefLineModel()->GetApplMode());
    EXPECT_EQ(dynamic_cast<ABL::SurveyModelC*>(Running()->GetSurveyModel()),
              Running()->GetRefLineModel()->GetSaoModel()->GetSurveyModel())
        << "the cut sheet reads the application's measuring model";
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(TpsApplicationTest, AMeasuringControllerOfTheOtherModesModelIsNotMade)
{
    ASSERT_EQ(1, Start10012(0, 0));
    GUI::AppManagerC::Instance().DispatchEvents();
    // Application 10012 holds a stake-out model, while measuring a line needs the survey model of
    // 10011. The refusal has to be both a false result and exactly one assertion report.
    EXPECT_FALSE(Running()->CreateController(REF::RefLineApplC::CTL_MEASURE_LINE));
    ASSERT_EQ(1u, UTL::GetAssertionReports().size());
    EXPECT_EQ("false", UTL::GetAssertionReports()[0].strExpression);
}

TEST_F(TpsApplicationTest, ANewModelHasTheTotalStationsFirstUseSettings)
{
    // Without a model passed in, the controller provides its own, here with no stored set to fill
    // it.
    TpsConfigControllerC oController(nullptr, nullptr, 0);
    const ConfigModelC* poModel = oController.GetTpsConfigModel();
    ASSERT_NE(nullptr, poModel);
    EXPECT_EQ(0, poModel->GetDistOnlyUpdate());
    EXPECT_EQ(STO::NO, poModel->GetAutoPosUse());
    EXPECT_EQ(0, poModel->GetAutoPosType());
    EXPECT_EQ(STO::NO, poModel->GetOption132());
    EXPECT_EQ(7, poModel->GetOrientation());
    EXPECT_EQ(0, poModel->GetDtmUse());
    EXPECT_EQ(STO::NO, poModel->GetUseHeightOffset());
    EXPECT_EQ(0.0, poModel->GetHeightOffset());
    // Type 10010 and number 0 are the key under which the tests below open the stored set, and
    // version 2 is the one they write into it.
    EXPECT_EQ(10010, poModel->GetApplType());
    EXPECT_EQ(0u, poModel->GetConfigNumber());
    EXPECT_EQ(2u, poModel->GetVersionNumber());
}

TEST_F(TpsApplicationTest, TheStakingPagesComeOnlyWithAStakingTask)
{
    for (const long lTask : {1L, 2L, 11L, 3L})
    {
        auto* poModel = new ConfigModelC();
        // The task is set before the controller is built, so the controller already knows it when
        // its pages are asked for.
        poModel->SetTask(lTask);
        TpsConfigControllerC oController(nullptr, poModel, 0);
        const bool bStake = lTask == 2 || lTask == 3;
        // Tasks 2 and 3 get all six pages in this order; 1 and 11 get General, Info and Log.
        // Titles are compared as a whole list, so a changed order fails too.
        EXPECT_EQ(bStake ? (std::vector<std::string>{"General", "Checks", "Design", "Graphics", "Info", "Log"})
                         : (std::vector<std::string>{"General", "Info", "Log"}),
                  PageTitles(oController))
            << lTask;
    }
}

TEST_F(TpsApplicationTest, TheTotalStationsItemsFollowTheLineSettingsAndASetThatBreaksOffCountsAsNone)
{
    {
        auto* poModel = new ConfigModelC();
        TpsConfigControllerC oController(nullptr, poModel, 0);
        // Each value differs from its first-use one, for example chainage mode 0 against 1, so
        // reading back mere defaults could not pass.
        poModel->SetDistOnlyUpdate(1);
        poModel->SetAutoPosUse(STO::YES);
        poModel->SetAutoPosType(1);
        poModel->SetOption132(STO::YES);
        poModel->SetOrientPointStake(StringC(L"P12"));
        poModel->SetOrientPointStore(StringC(L"M3"));
        poModel->SetChainageMode(0);
        ASSERT_TRUE(oController.StoreConfigData());
    }
    {
        // The first controller and its model are gone by now, so these values can come only from
        // the stored set.
        TpsConfigControllerC oController(nullptr, nullptr, 0);
        const ConfigModelC* poModel = oController.GetTpsConfigModel();
        EXPECT_EQ(1, poModel->GetDistOnlyUpdate());
        EXPECT_EQ(STO::YES, poModel->GetAutoPosUse());
        EXPECT_EQ(1, poModel->GetAutoPosType());
        EXPECT_EQ(STO::YES, poModel->GetOption132());
        EXPECT_EQ("P12", poModel->GetOrientPointStake().ToUtf8());
        EXPECT_EQ("M3", poModel->GetOrientPointStore().ToUtf8());
        EXPECT_EQ(0, poModel->GetChainageMode());
        EXPECT_TRUE(poModel->IsLoaded());
    }
    // The same set without its last text, as a damaged or older record gives it.
    std::vector<ConfigSetArchiveC::AnyValueT> vValues;
    {
        ConfigSetArchiveC oArchive(10010, 0);
        ConfigSetArchiveC::AnyValueT value;
        // ReadAny hands out each value with its type, so the set is copied without knowing its
        // layout.
        while (oArchive.ReadAny(value))
        {
            vValues.push_back(value);
        }
    }
    ConfigSetArchiveC oShort(10010, 0, ConfigSetArchiveC::MODE_Write);
    // The version stays at the current 2, so that the missing value alone makes the set unusable.
    oShort.SetVersionNumber(2);
    // Stops one short of the end: of five values, 0 to 3 are written. Writing n + 1 on the left
    // also keeps an empty list from wrapping below zero.
    for (size_t n = 0; n + 1 < vValues.size(); ++n)
    {
        // Each value goes back as the type it was read with; only the missing end may differ from
        // the full set.
        if (const auto* pllValue = std::get_if<long long>(&vValues[n]))
        {
            oShort.WriteLong(static_cast<long>(*pllValue));
        }
        else if (const auto* pdValue = std::get_if<double>(&vValues[n]))
        {
            oShort.WriteDouble(*pdValue);
        }
        else
        {
            oShort.WriteString(std::get<StringC>(vValues[n]));
        }
    }
    ASSERT_TRUE(oShort.Store());
    TpsConfigControllerC oController(nullptr, nullptr, 0);
    const ConfigModelC* poModel = oController.GetTpsConfigModel();
    EXPECT_FALSE(poModel->IsLoaded());
    // Chainage mode 0 is still in the shortened set, yet the model shows 1: values read before the
    // break are dropped as well, so no half-loaded settings remain.
    EXPECT_EQ(1, poModel->GetChainageMode());
    EXPECT_EQ(STO::NO, poModel->GetAutoPosUse());
    EXPECT_EQ("", poModel->GetOrientPointStake().ToUtf8());
    EXPECT_EQ(7, poModel->GetOrientation());
}

TEST_F(TpsApplicationTest, AnOrientationToAPointNeedsThePointBeforeAnythingIsStored)
{
    auto* poModel = new ConfigModelC();
    // Only a staking task has the Graphics page; with task 1 there would be none to fetch below.
    poModel->SetTask(2);
    TpsConfigControllerC oController(nullptr, poModel, 0);
    auto* poGraphics = dynamic_cast<REF::TPS::RefTpsGraphicsPageDialogC*>(
        oController.GetTabbedDialog()->GetPage(TpsConfigControllerC::PAGE_GRAPHICS));
    ASSERT_NE(nullptr, poGraphics);
    poGraphics->OnDialogActivated();
    // Orientation 3 is one that refers to a point, and no point has been entered.
    ASSERT_TRUE(poGraphics->GetOrientationCtrl()->GetComboBoxInputCtrl()->SetSelectedId(3));
    poGraphics->OnOrientationChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    oController.OnF1Pressed();
    EXPECT_EQ((std::vector<long>{5403}), m_vlMessages);
    // Opening the set for reading fails because F1 wrote nothing at all, not even the settings
    // that were valid.
    EXPECT_FALSE(ConfigSetArchiveC(10010, 0).IsOpen());
    // Another orientation needs none.
    ASSERT_TRUE(poGraphics->GetOrientationCtrl()->GetComboBoxInputCtrl()->SetSelectedId(11));
    EXPECT_TRUE(poGraphics->IsOrientPointValid());
}

TEST_F(TpsApplicationTest, APointIdInAnotherLetterCaseIsTheStoredPoint)
{
    auto* poModel = new ConfigModelC();
    poModel->SetTask(2);
    TpsConfigControllerC oController(nullptr, poModel, 0);
    // Orientation 4 makes the page show the picker for the stored point, whose id starts out in
    // lower case.
    poModel->SetOrientation(4);
    poModel->SetOrientPointStore(StringC(L"abc"));
    auto* poGraphics = dynamic_cast<REF::TPS::RefTpsGraphicsPageDialogC*>(
        oController.GetTabbedDialog()->GetPage(TpsConfigControllerC::PAGE_GRAPHICS));
    ASSERT_NE(nullptr, poGraphics);
    poGraphics->OnDialogActivated();
    auto* poPicker = dynamic_cast<GUI::ComboLineCtrlC*>(poGraphics->GetCtrl(REF::TPS::RefTpsGraphicsPageDialogC::LINE_OrientRef));
    ASSERT_NE(nullptr, poPicker);
    poPicker->OnTextEntered(StringC(L"ABC"));
    poModel->SetModified(false);
    poGraphics->StoreCtrls();
    // The typed "ABC" matches "abc" except for case, so the model keeps the existing spelling.
    EXPECT_EQ("abc", poModel->GetOrientPointStore().ToUtf8());
    // "ABD" differs by a letter and not just by case, so it replaces the id exactly as typed.
    poPicker->OnTextEntered(StringC(L"ABD"));
    poGraphics->StoreCtrls();
    EXPECT_EQ("ABD", poModel->GetOrientPointStore().ToUtf8());
}
} // namespace
