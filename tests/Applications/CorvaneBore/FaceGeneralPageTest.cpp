// The automatic face stake-out's general page: the lines switched by their check boxes,
// whole seconds from a typed value, the settings kept through their set only with CONT
// (texts cut to their buffers), and the control point's grid position following the job
// and point chosen, none for a position without grid coordinates.
#include "TunnelMeasFixture.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/JobComboLineC.h"
#include "CVN_StakeFaceAutoGeneralCtrl.h"
#include "CVN_StakeData.h"
#include "CVN_StakeFaceAutoGeneralDlg.h"
#include "GUI/CheckBoxCtrlC.h"
#include "ODM/DbPointS.h"

using namespace TunnelMeasTest;

namespace
{
using Page = CVN::StakeFaceAutoGeneralDlgC;

// These tests run the page in a real application and compare what its controls show with what the
// stake model holds. SetUp prepares the method and the settings folder, and Open then starts the
// controller and hands back its dialog. The model is the shared state: tests that need given
// values write them before Open, act on a control or on the controller, and read the model again.
// Leaving the page is imitated by calling the controller's deactivation directly, so Open must
// have run first.
class FaceGeneralPageTest : public TunnelMeasFixture
{
protected:
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        ASSERT_TRUE(TunnelMethods::Activate(51));
        // Settings go to the fixture's own directory, so the settings test can expect that nothing
        // is stored at its start.
        ConfigSetArchiveC::SetSettingsFolder(m_oDir.string());
        // Cleared last, so that a later count of reports covers the test itself and not the
        // activation above.
        UTL::ClearAssertionReports();
    }
    // A cast to a reference throws std::bad_cast for a model of another type, so callers have no
    // null to check.
    CVN::StakeModelC& Stake() { return dynamic_cast<CVN::StakeModelC&>(Model()); }
    // The checks in here are EXPECT because an ASSERT cannot be used in a function that returns a
    // value; callers test the returned page for null instead.
    Page* Open()
    {
        auto* poApplication = new GUI::ApplicationC();
        m_poController = new CVN::StakeFaceAutoGeneralCtrlC();
        EXPECT_TRUE(poApplication->AddController(2000, m_poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10055);
        GUI::AppManagerC::Instance().DispatchEvents();
        return m_poController->GetGeneralDlg();
    }
    // A job of control points: C1 on the grid, C8 of a position without grid coordinates.
    void MakeControlJob(const wchar_t* pszName, double dEast = 40.0)
    {
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(pszName), ODM::DEV_LocalMemory));
        ODM::DbDatabaseC oJob(&m_oConnection);
        oJob.OpenJob(StringC(pszName));
        // The three points differ only in id and coordinate kind. As their coordinates are the
        // same, an empty control point for C8 or C9 can come only from the kind.
        for (const auto& [pszId, nKind] : {std::pair{L"C1", short(3)}, std::pair{L"C8", short(8)}, std::pair{L"C9", short(9)}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(pszId);
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = 5.0;
            oPoint.m_dHeight = 101.5;
            oPoint.m_nDimension = 3;
            oPoint.m_nCoordSystemKind = nKind;
            oJob.StorePoint(oPoint);
        }
        oJob.Close();
    }
    // Null until Open sets it; the fixture never deletes it.
    CVN::StakeFaceAutoGeneralCtrlC* m_poController = nullptr;
};

TEST_F(FaceGeneralPageTest, TheCheckBoxesSwitchTheirLinesAndWaitingIsInWholeSeconds)
{
    Page* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    // Later loops call these lines without a null check, so their existence is settled here first.
    for (const long lLine : {8L, 7L, 2L, 9L, 3L, 4L, 6L, 5L})
        ASSERT_NE(nullptr, poPage->GetCtrl(lLine)) << lLine;
    poPage->UpdateCtrls();
    auto* poWait = dynamic_cast<GUI::CheckBoxCtrlC*>(poPage->GetCtrl(Page::LINE_Wait));
    auto* poCheck = dynamic_cast<GUI::CheckBoxCtrlC*>(poPage->GetCtrl(Page::LINE_Check));
    // The cases run in turn on one page: the second changes only the wait box, the third changes
    // both, the fourth the wait box again. Each box is thus seen on with the other off.
    const struct
    {
        bool bWait;
        bool bCheck;
    } aCases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.bWait << oCase.bCheck);
        // OnEnter toggles the box, so it is pressed only when the state differs; this also makes
        // the page's starting state irrelevant.
        if (poWait->IsChecked() != oCase.bWait)
        {
            EXPECT_TRUE(poWait->OnEnter());
        }
        if (poCheck->IsChecked() != oCase.bCheck)
        {
            EXPECT_TRUE(poCheck->OnEnter());
        }
        EXPECT_EQ(oCase.bWait, Stake().GetBool(Page::ITEM_Wait));
        EXPECT_EQ(oCase.bCheck, Stake().GetBool(Page::ITEM_Check));
        // The seconds line depends on the wait box alone, the four lines below on the check box
        // alone.
        EXPECT_EQ(!oCase.bWait, poPage->GetCtrl(Page::LINE_WaitSeconds)->IsGreyedOut());
        for (const long lLine : {3L, 4L, 5L, 6L})
            EXPECT_EQ(!oCase.bCheck, poPage->GetCtrl(lLine)->IsGreyedOut()) << lLine;
    }
    // The last case left waiting switched on, so this line is not greyed out when text is entered.
    GUI::BaseCtrlC* poSeconds = poPage->GetCtrl(Page::LINE_WaitSeconds);
    EXPECT_TRUE(poSeconds->OnTextEntered(StringC(L"2.7")));
    // The fraction is dropped, not rounded: 2.7 gives 2, where rounding would give 3.
    EXPECT_EQ(2, Stake().GetLong(Page::ITEM_WaitSeconds));
    // A refused entry returns false and leaves the earlier value, still 2, in the model.
    EXPECT_FALSE(poSeconds->OnTextEntered(StringC(L"121")));
    EXPECT_EQ(2, Stake().GetLong(Page::ITEM_WaitSeconds));
}

TEST_F(FaceGeneralPageTest, TheSettingsAreKeptOnlyWithContAndTheirTextsCutToTheirBuffers)
{
    EXPECT_FALSE(CVN::StakeFaceAutoGeneralCtrlC::LoadSettings());
    // Remembered before it is overwritten with 3, to show later that the reset really took place.
    const long lDefaultPeriod = Stake().GetLong(Page::ITEM_Period);
    Stake().SetBool(Page::ITEM_StoreEach, true);
    Stake().SetBool(Page::ITEM_Wait, true);
    Stake().SetLong(Page::ITEM_WaitSeconds, 5);
    Stake().SetBool(Page::ITEM_Check, true);
    // Job and point texts are longer than what is kept: 40 characters against 32, and 20 against
    // 16 for the point.
    Stake().SetStr(Page::ITEM_Job, StringC(std::wstring(40, L'J')));
    Stake().SetLong(Page::ITEM_Device, 8);
    Stake().SetStr(Page::ITEM_Point, StringC(std::wstring(20, L'P')));
    Stake().SetLong(Page::ITEM_Period, 3);
    Stake().SetDouble(Page::ITEM_Tolerance, KRT::ValueC(0.001));
    Page* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    // Left without CONT: nothing is kept.
    m_poController->OnControllerDeactivated(0);
    EXPECT_FALSE(CVN::StakeFaceAutoGeneralCtrlC::LoadSettings());
    // The same deactivation call, now with the CONT key, is what writes the settings.
    m_poController->OnControllerDeactivated(GUI::EC_KEY_CONT);
    // Without this reset the checks below would pass on values still in memory, even if loading
    // restored nothing.
    Stake().ResetData(CVN::StakeDataC::DATA_KIND_Stake);
    EXPECT_EQ(lDefaultPeriod, Stake().GetLong(Page::ITEM_Period));
    ASSERT_TRUE(CVN::StakeFaceAutoGeneralCtrlC::LoadSettings());
    EXPECT_TRUE(Stake().GetBool(Page::ITEM_StoreEach));
    EXPECT_TRUE(Stake().GetBool(Page::ITEM_Wait));
    EXPECT_EQ(5, Stake().GetLong(Page::ITEM_WaitSeconds));
    EXPECT_TRUE(Stake().GetBool(Page::ITEM_Check));
    // The first 32 of the 40 characters come back, and of the point's 20 the first 16.
    EXPECT_EQ(std::string(32, 'J'), Stake().GetStr(Page::ITEM_Job).ToUtf8());
    EXPECT_EQ(8, Stake().GetLong(Page::ITEM_Device));
    EXPECT_EQ(std::string(16, 'P'), Stake().GetStr(Page::ITEM_Point).ToUtf8());
    EXPECT_EQ(3, Stake().GetLong(Page::ITEM_Period));
    EXPECT_DOUBLE_EQ(0.001, Stake().GetDouble(Page::ITEM_Tolerance).GetDbl());
}

TEST_F(FaceGeneralPageTest, TheControlPointFollowsTheJobAndPointChosen)
{
    // Both jobs hold the same point ids, so only the east value, 40 or 60, tells which job a
    // control point came from.
    MakeControlJob(L"Ctrl");
    MakeControlJob(L"Ctrl2", 60.0);
    Stake().SetBool(Page::ITEM_Check, true);
    Stake().SetStr(Page::ITEM_Job, StringC(L"Ctrl"));
    Stake().SetLong(Page::ITEM_Device, ODM::DEV_LocalMemory);
    Stake().SetStr(Page::ITEM_Point, StringC(L"C1"));
    Page* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    poPage->UpdateCtrls();
    auto* poJobLine = dynamic_cast<ABL::JobComboLineC*>(poPage->GetCtrl(Page::LINE_Job));
    ASSERT_NE(nullptr, poJobLine);
    EXPECT_EQ("Ctrl", poJobLine->GetShownText().ToUtf8());
    // Positions of kinds 8 and 9 have no grid coordinates to check against.
    const struct
    {
        const wchar_t* pszPoint;
        bool bGrid;
    } aCases[] = {{L"C1", true}, {L"C8", false}, {L"C9", false}};
    auto* poPoints = dynamic_cast<ABL::DataManagementPointCtrlC*>(poPage->GetCtrl(Page::LINE_Point));
    ASSERT_NE(nullptr, poPoints);
    // C1 comes first so that a control point is set before C8 is entered; the empty result then
    // shows that the old coordinates were removed.
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszPoint).ToUtf8());
        EXPECT_TRUE(poPoints->OnTextEntered(StringC(oCase.pszPoint)));
        // The id is accepted and kept even when the position gives no control point.
        EXPECT_EQ(StringC(oCase.pszPoint).ToUtf8(), Stake().GetStr(Page::ITEM_Point).ToUtf8());
        const GMP::Point3DC oPoint = Stake().GetPoint(Page::ITEM_ControlPoint);
        EXPECT_EQ(!oCase.bGrid, oPoint.IsEmpty());
        if (oCase.bGrid)
        {
            EXPECT_DOUBLE_EQ(40.0, oPoint.GetX());
            EXPECT_DOUBLE_EQ(5.0, oPoint.GetY());
            EXPECT_DOUBLE_EQ(101.5, oPoint.GetZ());
        }
    }
    // Another job: the point line lists its points and the control point is its C1.
    EXPECT_TRUE(poPoints->OnTextEntered(StringC(L"C1")));
    // C1 was entered again because the loop ended on C9. Only the job changes here: the id stays,
    // and the east value is looked up anew, going from 40 to 60.
    ASSERT_TRUE(poJobLine->OnTextEntered(StringC(L"Ctrl2")));
    EXPECT_EQ("Ctrl2", Stake().GetStr(Page::ITEM_Job).ToUtf8());
    EXPECT_EQ("C1", Stake().GetStr(Page::ITEM_Point).ToUtf8());
    EXPECT_DOUBLE_EQ(60.0, Stake().GetPoint(Page::ITEM_ControlPoint).GetX());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
