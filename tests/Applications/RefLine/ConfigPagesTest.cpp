// The reference-line settings pages: their lines, the lines that follow others, and what
// they store.
#include "REF_ChecksPageDialog.h"
#include "REF_DesignPageDialog.h"
#include "REF_GeneralPageDialog.h"
#include "REF_GraphicsPageDialog.h"
#include "REF_InfoPageDialog.h"
#include "RefLineTestSupport.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "ABL/SystemStateC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr long MODULE = 10010;

// A Graphics page of a build without orientations of its own.
class PlainGraphicsPageC : public REF::GraphicsPageDialogC
{
public:
    // The constructor places the controls itself, so the page is ready for UpdateCtrls as soon as
    // it exists. The other pages in these tests are updated straight after construction without
    // such a step.
    explicit PlainGraphicsPageC(REF::ConfigModelC* poModel) : REF::GraphicsPageDialogC(MODULE, poModel)
    {
        PlaceCtrls(nullptr);
    }
    // Only counts, so the graphics test can check that building the page and updating it once
    // gives exactly one orientation call.
    void OnOrientationChanged(long, long) override { ++m_nOrientationCalls; }
    int m_nOrientationCalls = 0;
};

// Gives each test a fresh model and an empty list of assertion reports. Pages are built on the
// model inside the test body, changed through the helpers below, and then checked through the
// model's getters after StoreCtrls.
class ConfigPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reports are kept globally, so one left by an earlier test would fail the tests that
        // end by expecting an empty list.
        UTL::ClearAssertionReports();
        m_poModel = new RefLineTest::BuildConfigModelC();
        // The fixture holds a reference of its own until TearDown. Pages are locals of the test
        // body and are gone by then, so the model outlives them.
        m_poModel->AddRef();
    }
    void TearDown() override
    {
        // The system state is a singleton and outlives the test. The antenna height test ends its
        // loop with SENSOR_GNSS set, which would otherwise reach the tests that follow.
        ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
        m_poModel->Release();
    }

    // Collects the ids in page order, so comparing with an expected list checks the order of the
    // lines as well as which ones are there.
    static std::vector<long> Lines(const GUI::StandardDialogC& oPage)
    {
        std::vector<long> vlIds;
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
        {
            vlIds.push_back(oPage.GetCtrlAt(n)->GetId());
        }
        return vlIds;
    }
    // The cast gives null when the line is of another type than T or is not on the page, so T and
    // lId have to match what the page placed.
    template <class T> static T* Line(const GUI::StandardDialogC& oPage, long lId)
    {
        return dynamic_cast<T*>(oPage.GetCtrl(lId));
    }
    // The user ticks or clears a box: its change reaches the page.
    static void Toggle(GUI::StandardDialogC& oPage, long lId)
    {
        // A failed ASSERT_TRUE leaves only this helper; the test that called it goes on. The macro
        // also needs a function returning void.
        ASSERT_TRUE(Line<GUI::CheckBoxCtrlC>(oPage, lId)->OnEnter());
    }
    // Any state other than read-write counts as disabled, so a greyed line and one that cannot
    // take the focus look alike here.
    static bool IsEnabled(const GUI::BaseCtrlC* poCtrl) { return poCtrl->GetCtrlState() == GUI::BaseCtrlC::CS_ReadWrite; }

    RefLineTest::BuildConfigModelC* m_poModel = nullptr;
};

TEST_F(ConfigPagesTest, OnTheGeneralPageOption3FollowsOption2AndChangedBoxesAreStored)
{
    using Page = REF::GeneralPageDialogC;
    // With flag 2 at 1, Option3 starts out disabled. One toggle of Option2 frees it, and the same
    // toggle is stored as flag 2 at 0.
    m_poModel->SetGeneralFlag2(1);
    Page oPage(MODULE, m_poModel);
    oPage.UpdateCtrls();
    EXPECT_FALSE(IsEnabled(oPage.GetCtrl(Page::LINE_Option3)));
    Toggle(oPage, Page::LINE_Option2);
    EXPECT_TRUE(IsEnabled(oPage.GetCtrl(Page::LINE_Option3)));
    Toggle(oPage, Page::LINE_Option3);
    Toggle(oPage, Page::LINE_ChainageMode);
    // Cleared just before storing, so that a set mark afterwards can come only from StoreCtrls and
    // not from the setup above.
    m_poModel->SetModified(false);
    oPage.StoreCtrls();
    EXPECT_TRUE(m_poModel->IsModified());
    EXPECT_EQ(0, m_poModel->GetChainageMode());
    EXPECT_EQ(0, m_poModel->GetGeneralFlag2());
    EXPECT_EQ(0, m_poModel->GetGeneralFlag3());
    EXPECT_EQ(1, m_poModel->GetGeneralFlag4());
    // Nothing changed: nothing marked.
    m_poModel->SetModified(false);
    oPage.StoreCtrls();
    EXPECT_FALSE(m_poModel->IsModified());
}

TEST_F(ConfigPagesTest, TheChecksPageShowsTheTolerancesOfTheCheckType)
{
    using Page = REF::ChecksPageDialogC;
    const long BOX = Page::LINE_CheckActive;
    const long TYPE = Page::LINE_CheckType;
    const struct
    {
        bool bActive;
        short nType;
        std::vector<long> vlLines;
    } aRows[] = {
        {true, 0, {BOX, TYPE, Page::LINE_Tolerance1, Page::LINE_Tolerance3, Page::LINE_Tolerance4}},
        {true, 1, {BOX, TYPE, Page::LINE_Tolerance1, Page::LINE_Tolerance3}},
        {true, 2, {BOX, TYPE, Page::LINE_Tolerance2, Page::LINE_Tolerance4}},
        {true, 3, {BOX, TYPE, Page::LINE_Tolerance2}},
        {true, 4, {BOX, TYPE, Page::LINE_Tolerance4}},
        {false, 0, {BOX}},
    };
    for (const auto& oRow : aRows)
    {
        m_poModel->SetCheckActive(oRow.bActive);
        m_poModel->SetCheckType(oRow.nType);
        // A new page for each row keeps the layout of the row before out of the comparison.
        // Relaying a page that is already shown is tested separately below.
        Page oPage(MODULE, m_poModel);
        oPage.UpdateCtrls();
        EXPECT_EQ(oRow.vlLines, Lines(oPage)) << oRow.bActive << " " << oRow.nType;
    }
}

TEST_F(ConfigPagesTest, ChangingTheChecksAndTheirTypeRelaysThePageAndStoresTheTolerances)
{
    using Page = REF::ChecksPageDialogC;
    m_poModel->SetCheckActive(true);
    m_poModel->SetCheckType(0);
    // Held by pointer so that the test can destroy the page before it looks at the assertion
    // reports.
    auto poPage = std::make_unique<Page>(MODULE, m_poModel);
    poPage->UpdateCtrls();
    Line<GUI::ComboLineCtrlC>(*poPage, Page::LINE_CheckType)->GetComboBoxInputCtrl()->SetSelectedId(3);
    // The choice event is handed to the page explicitly after the selection. Type 3 then leaves
    // only tolerance 2 below the box and the type.
    poPage->Execute(GUI::BaseCtrlC::EVT_ChoiceChanged, Page::LINE_CheckType);
    EXPECT_EQ((std::vector<long>{Page::LINE_CheckActive, Page::LINE_CheckType, Page::LINE_Tolerance2}), Lines(*poPage));
    Toggle(*poPage, Page::LINE_CheckActive);
    EXPECT_EQ((std::vector<long>{Page::LINE_CheckActive}), Lines(*poPage));
    // Ticking the box again must bring back the lines of type 3, so the chosen type has to survive
    // while its own line is off the page.
    Toggle(*poPage, Page::LINE_CheckActive);
    EXPECT_EQ((std::vector<long>{Page::LINE_CheckActive, Page::LINE_CheckType, Page::LINE_Tolerance2}), Lines(*poPage));
    Line<GUI::ComboLineCtrlC>(*poPage, Page::LINE_Tolerance2)->GetDistanceInputCtrl()->SetValue(0.035);
    poPage->StoreCtrls();
    EXPECT_EQ(3, m_poModel->m_sCheckType);
    EXPECT_TRUE(m_poModel->m_bCheckActive);
    EXPECT_DOUBLE_EQ(0.035, m_poModel->m_dTolerance2);
    // Lines off the page go with it.
    Toggle(*poPage, Page::LINE_CheckActive);
    // Destroys the page while the check is off, when the type and tolerance lines are not on it.
    // Their clean-up must not raise an assertion.
    poPage.reset();
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Flag5 and Flag6 depend on Flag1: with Flag5 ticked Flag1 is ticked too, and clearing Flag1
// clears both of them. Flag3 does not depend on it and keeps its tick.
TEST_F(ConfigPagesTest, OnTheDesignPageTheVerticalStopsNeedTheTangentPoints)
{
    using Page = REF::DesignPageDialogC;
    Page oPage(MODULE, m_poModel);
    oPage.UpdateCtrls();
    Toggle(oPage, Page::LINE_Flag3);
    Toggle(oPage, Page::LINE_Flag5);
    EXPECT_TRUE(Line<GUI::CheckBoxCtrlC>(oPage, Page::LINE_Flag1)->IsChecked());
    Toggle(oPage, Page::LINE_Flag6);
    Toggle(oPage, Page::LINE_Flag1);
    EXPECT_FALSE(Line<GUI::CheckBoxCtrlC>(oPage, Page::LINE_Flag5)->IsChecked());
    EXPECT_FALSE(Line<GUI::CheckBoxCtrlC>(oPage, Page::LINE_Flag6)->IsChecked());
    EXPECT_TRUE(Line<GUI::CheckBoxCtrlC>(oPage, Page::LINE_Flag3)->IsChecked());
    Toggle(oPage, Page::LINE_Flag2);
    oPage.StoreCtrls();
    bool ab[6] = {};
    m_poModel->GetDesignFlags(&ab[0], &ab[1], &ab[2], &ab[3], &ab[4], &ab[5]);
    // The array holds flags 1 to 6 in order. Flag1 was cleared and took 5 and 6 with it, 2 and 3
    // were ticked, and 4 was never touched, which leaves only the second and third true.
    EXPECT_EQ((std::vector<bool>{false, true, true, false, false, false}), std::vector<bool>(ab, ab + 6));
}

TEST_F(ConfigPagesTest, TheGraphicsPageGreysTheBeepLinesWhileTheBeepIsOffAndStoresOnlyRealChanges)
{
    using Page = REF::GraphicsPageDialogC;
    m_poModel->SetBeep(STO::NO);
    m_poModel->SetBeepDist(0.5);
    PlainGraphicsPageC oPage(m_poModel);
    oPage.UpdateCtrls();
    EXPECT_EQ(1, oPage.m_nOrientationCalls);
    EXPECT_FALSE(IsEnabled(oPage.GetCtrl(Page::LINE_BeepDistType)));
    EXPECT_FALSE(IsEnabled(oPage.GetCtrl(Page::LINE_BeepDist)));
    Toggle(oPage, Page::LINE_Beep);
    EXPECT_TRUE(IsEnabled(oPage.GetCtrl(Page::LINE_BeepDistType)));
    EXPECT_TRUE(IsEnabled(oPage.GetCtrl(Page::LINE_BeepDist)));
    // Switches the beep off again, so the box matches the model and the tiny distance change below
    // is the only difference left.
    Toggle(oPage, Page::LINE_Beep);
    // A difference of 1e-11 must count as no change. The exact comparison with 0.5 further down
    // shows that the model's value was not even rewritten, since 0.5 + 1e-11 is a different
    // double.
    Line<GUI::ComboLineCtrlC>(oPage, Page::LINE_BeepDist)->GetDistanceInputCtrl()->SetValue(0.5 + 1e-11);
    m_poModel->SetModified(false);
    oPage.StoreCtrls();
    EXPECT_FALSE(m_poModel->IsModified());
    EXPECT_EQ(0.5, m_poModel->GetBeepDist());
    Line<GUI::ComboLineCtrlC>(oPage, Page::LINE_BeepDist)->GetDistanceInputCtrl()->SetValue(0.75);
    // Set directly instead of through Toggle; StoreCtrls must pick up the state of the box all the
    // same.
    Line<GUI::CheckBoxCtrlC>(oPage, Page::LINE_BullsEye)->SetChecked(false);
    oPage.StoreCtrls();
    EXPECT_TRUE(m_poModel->IsModified());
    EXPECT_DOUBLE_EQ(0.75, m_poModel->GetBeepDist());
    EXPECT_EQ(STO::NO, m_poModel->GetBullsEyeOption());
}

TEST_F(ConfigPagesTest, TheInfoPageOffersTheDescriptionsOfTheTasksGroup)
{
    using Page = REF::InfoPageDialogC;
    // Reads the ids offered by the first info line. It is called after each UpdateCtrls, because
    // the box is refilled when the task's group changes.
    const auto oOffered = [](const Page& oPage)
    {
        std::vector<short> vnIds;
        GUI::ComboBoxDynCtrlC* poBox = oPage.GetLineCtrl(0)->GetComboBoxInputCtrl();
        for (size_t n = 0; n < poBox->GetItemCount(); ++n)
        {
            vnIds.push_back(poBox->GetItemId(n));
        }
        return vnIds;
    };
    const auto oHas = [](const std::vector<short>& vn, short n) { return std::find(vn.begin(), vn.end(), n) != vn.end(); };
    m_poModel->SetTask(2);
    Page oStake(MODULE, m_poModel);
    oStake.UpdateCtrls();
    const std::vector<short> vnStake = oOffered(oStake);
    EXPECT_TRUE(oHas(vnStake, 11));
    EXPECT_FALSE(oHas(vnStake, 12));
    EXPECT_EQ("Stake Out Line", oStake.GetCtrl(Page::LINE_TaskName)->GetShownText().ToUtf8());
    // Another task's group fills the choices anew.
    m_poModel->SetTask(6);
    // The same page is updated again rather than rebuilt, so choices left over from task 2 would
    // show. Id 11 belongs to the first group only and id 12 to the second only.
    oStake.UpdateCtrls();
    const std::vector<short> vnSurvey = oOffered(oStake);
    EXPECT_FALSE(oHas(vnSurvey, 11));
    EXPECT_TRUE(oHas(vnSurvey, 12));
    EXPECT_EQ("Measure Line and slope", oStake.GetCtrl(Page::LINE_TaskName)->GetShownText().ToUtf8());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ConfigPagesTest, TheReflectorHeightIsOfferedAsTheAntennaHeightWithTheReceiver)
{
    using Page = REF::InfoPageDialogC;
    for (const bool bGnss : {false, true})
    {
        // The sensor is set before the page is built and filled, so the captions are made with it
        // already in force.
        ABL::SystemStateC::Instance()->SetMeasSensor(bGnss ? ABL::SystemStateC::SENSOR_GNSS
                                                           : ABL::SystemStateC::SENSOR_TPS);
        m_poModel->SetTask(1);
        Page oPage(MODULE, m_poModel);
        oPage.UpdateCtrls();
        // Description 3 is the reflector height.
        GUI::ComboBoxDynCtrlC* poBox = oPage.GetLineCtrl(0)->GetComboBoxInputCtrl();
        // Stays empty if description 3 is not offered at all. Both expected captions have text, so
        // the comparison then fails instead of passing unnoticed.
        StringC strCaption;
        for (size_t n = 0; n < poBox->GetItemCount(); ++n)
        {
            if (poBox->GetItemId(n) == 3)
            {
                strCaption = poBox->GetEntryText(n);
            }
        }
        EXPECT_EQ(bGnss ? "Ant. Ht" : "Refl. Ht", strCaption.ToUtf8());
    }
}

TEST_F(ConfigPagesTest, F4ClearsTheInfoLinesAndF5BringsTheGroupsLayoutBack)
{
    using Page = REF::InfoPageDialogC;
    m_poModel->SetTask(2);
    Page oPage(MODULE, m_poModel);
    oPage.UpdateCtrls();
    const short nFirst = oPage.GetLineCtrl(0)->GetComboBoxInputCtrl()->GetSelectedId();
    // The layout's own first choice must differ from 1, the id of a cleared line. Otherwise
    // neither the clearing by F4 nor the return by F5 could be seen on this line.
    EXPECT_NE(1, nFirst);
    oPage.OnF4Pressed();
    // All 16 lines, indexes 0 to 15, must be cleared, not just those the layout had filled.
    for (size_t n = 0; n < 16; ++n)
    {
        EXPECT_EQ(1, oPage.GetLineCtrl(n)->GetComboBoxInputCtrl()->GetSelectedId()) << n;
    }
    oPage.OnF5Pressed();
    EXPECT_EQ(nFirst, oPage.GetLineCtrl(0)->GetComboBoxInputCtrl()->GetSelectedId());
    // A line chosen on the page is the model's once stored.
    oPage.GetLineCtrl(15)->GetComboBoxInputCtrl()->SetSelectedId(11);
    oPage.StoreCtrls();
    unsigned short unIndex = 0;
    ASSERT_TRUE(m_poModel->GetInfoPageLineDescription(15, unIndex));
    EXPECT_EQ(11, unIndex);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ConfigPagesTest, TheDisplayMaskIsChosenOnlyWhileItIsUsedAndReachesTheStakeout)
{
    using Page = REF::InfoPageDialogC;
    m_poModel->SetTask(2);
    Page oPage(MODULE, m_poModel);
    oPage.UpdateCtrls();
    // Asserted rather than expected because the control is dereferenced right below.
    ASSERT_NE(nullptr, oPage.GetDisplayMaskCtrl());
    EXPECT_FALSE(IsEnabled(oPage.GetDisplayMaskCtrl()));
    // The box governs the mask control: it starts disabled and must be enabled before a mask is
    // selected.
    Toggle(oPage, Page::LINE_UseDisplayMask);
    EXPECT_TRUE(IsEnabled(oPage.GetDisplayMaskCtrl()));
    ASSERT_TRUE(oPage.GetDisplayMaskCtrl()->SelectMask(StringC(L"Mask 2")));
    oPage.StoreCtrls();
    EXPECT_EQ(0, m_poModel->GetInfoPageFlag());
    EXPECT_EQ(STO::YES, m_poModel->GetUseDisplayMask());
    EXPECT_EQ("Mask 2", m_poModel->GetDisplayMaskName().ToUtf8());
    // The chosen name must come back both as the stored name and as the mask that GetDisplayMask
    // gives.
    EXPECT_EQ("Mask 2", m_poModel->GetDisplayMask().ToUtf8());
}
} // namespace
