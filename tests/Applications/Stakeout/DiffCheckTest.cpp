// The difference check shown before a point that exceeds a limit is stored.
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "STO_DiffCheckController.h"
#include "STO_DiffCheckDialog.h"
#include "StakeoutControllerFixture.h"

namespace
{
using StakeoutTest::StakeoutControllerTest;
using STO::DeltaValueC;
using STO::DiffCheckDialogC;

// The test sensor's page: its first line only when asked for.
class TestDiffCheckDialogC : public DiffCheckDialogC
{
public:
    TestDiffCheckDialogC(STO::StakeoutModelC* poModel, bool bLineA) : DiffCheckDialogC(poModel), m_bLineA(bLineA) {}
    GUI::ComboLineCtrlC* CreateSensorLineA() override
    {
        return m_bLineA ? new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance) : nullptr;
    }
    GUI::ComboLineCtrlC* CreateSensorLineB() override { return new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Angle); }

private:
    bool m_bLineA;
};

class DiffCheckTest : public StakeoutControllerTest
{
protected:
    // Gives nullptr if the page has no control with this id or if the control isn't a line, so it
    // also serves to ask whether a line is there.
    GUI::ComboLineCtrlC* Line(DiffCheckDialogC& oPage, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId));
    }
    StringC Cut() const { return StringC(10005, 104); }
    StringC Fill() const { return StringC(10005, 105); }
    // The caption as a line shows it once its limit is exceeded: the plain caption, then text 188
    // in brackets.
    StringC Marked(const StringC& strCaption) const
    {
        return StringC(strCaption.Std() + L" (" + StringC(10005, 188).Std() + L")");
    }
};

TEST_F(DiffCheckTest, TheHeightDifferenceShowsAsCutOrFillAndEachLimitIsMarked)
{
    struct CaseS
    {
        std::optional<double> odHeight;
        double dPlan;
        double dShown;
        bool bCut;
        bool bHeightMarked;
        bool bPlanMarked;
    };
    m_oConfig->SetHtCheck(STO::YES);
    m_oConfig->SetHtLimit(0.02);
    m_oConfig->SetPosCheck(STO::YES);
    m_oConfig->SetPosLimit(0.05);
    // The sign of the height difference goes into the caption: -0.012 shows as 0.012 with the cut
    // text, zero and above with the fill text. A line is marked only when its limit is exceeded:
    // 0.03 against 0.02 and 0.06 against 0.05 are marked, 0.05 against 0.05 is not. The last case
    // has no height: its field is empty and reads 0.
    const CaseS aCases[] = {
        {-0.012, 0.01, 0.012, true, false, false},
        {0.012, 0.01, 0.012, false, false, false},
        {0.0, 0.01, 0.0, false, false, false},
        {-0.03, 0.06, 0.03, true, true, true},
        {{}, 0.05, 0.0, false, false, false},
    };
    m_poModel->SetDesignPos(SensorData::PositionC(1.0, 1.0, 1.0, 3, SensorData::PositionC::CK_Grid));
    TestDiffCheckDialogC oPage(m_poModel, true);
    // Activated once to lay out the lines; in the loop UpdateCtrls() brings the same lines up to
    // date.
    oPage.OnDialogActivated();
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dShown);
        m_poModel->SetDeltaHeight(DeltaValueC(oCase.odHeight.has_value(), oCase.odHeight.value_or(0.0)));
        m_poModel->SetDeltaNorth(DeltaValueC(true, oCase.dPlan));
        // With no difference to the east, the 2D difference is dPlan itself.
        m_poModel->SetDeltaEast(DeltaValueC(true, 0.0));
        oPage.UpdateCtrls();
        GUI::ComboLineCtrlC* poHeight = Line(oPage, DiffCheckDialogC::LINE_Height);
        ASSERT_NE(nullptr, poHeight);
        EXPECT_DOUBLE_EQ(oCase.dShown, poHeight->GetDistanceInputCtrl()->GetValue());
        EXPECT_EQ(oCase.odHeight.has_value(), !poHeight->GetDistanceInputCtrl()->IsEmpty());
        const StringC strHeightCaption = oCase.bCut ? Cut() : Fill();
        EXPECT_EQ(oCase.bHeightMarked ? Marked(strHeightCaption) : strHeightCaption, poHeight->GetLabel());
        const StringC str2d(10005, 92);
        EXPECT_EQ(oCase.bPlanMarked ? Marked(str2d) : str2d, Line(oPage, DiffCheckDialogC::LINE_Delta2d)->GetLabel());
        // The 3D difference needs the height.
        EXPECT_EQ(oCase.odHeight.has_value(), !Line(oPage, DiffCheckDialogC::LINE_Delta3d)->GetDistanceInputCtrl()->IsEmpty());
    }
}

TEST_F(DiffCheckTest, DtmOnlyShowsTheIdsAndTheHeightAndAMissingSensorLineLeavesTheOther)
{
    struct CaseS
    {
        long lDtmUse;
        bool bLineA;
        std::vector<long> vlLines;
    };
    const CaseS aCases[] = {
        {1, true, {1, 2, 5}},
        {0, true, {1, 2, 3, 4, 5, 6, 7}},
        {2, false, {1, 2, 4, 5, 6, 7}},
    };
    m_poModel->SetStakePtId(StringC(L"D17"));
    m_poModel->SetPointId(StringC(L"S17"));
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lDtmUse);
        m_oConfig->SetDtmUse(oCase.lDtmUse);
        TestDiffCheckDialogC oPage(m_poModel, oCase.bLineA);
        oPage.OnDialogActivated();
        std::vector<long> vlLines;
        for (long lId = 1; lId <= 7; ++lId)
        {
            if (Line(oPage, lId) != nullptr)
            {
                vlLines.push_back(lId);
            }
        }
        EXPECT_EQ(oCase.vlLines, vlLines);
        EXPECT_EQ(StringC(L"D17"), Line(oPage, 1)->GetShownText());
        EXPECT_EQ(StringC(L"S17"), Line(oPage, 2)->GetShownText());
        EXPECT_EQ(StringC(10005, 94), oPage.GetTitle());
        // A second activation lays the page out anew, with no line twice.
        oPage.OnDialogActivated();
        // One control more than the lines found above; lines left from the first activation would
        // add to the count.
        EXPECT_EQ(oCase.vlLines.size() + 1, oPage.GetCtrlCount());
    }
}

TEST_F(DiffCheckTest, TheKeysCloseWithTheirCodesAndStoreTakesTheEditedPointIdFirst)
{
    struct CaseS
    {
        unsigned short unKey;
        long lExitCode;
        const wchar_t* pszPointId;
    };
    // Key 0 goes back with 1000, key 2 stores with 1001, key 3 goes to the next point with 1002.
    // Each case types a new id, but only storing takes it into the model.
    const CaseS aCases[] = {{0, 1000, L"S1"}, {2, 1001, L"S1-EDITED"}, {3, 1002, L"S1"}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lExitCode);
        // The test framework has set the fixture up once already, so it is torn down first; each
        // case then starts from a fresh fixture, and what the round before left can't count.
        TearDown();
        SetUp();
        Start();
        m_poModel->SetPointId(StringC(L"S1"));
        auto* poCheck = new STO::DiffCheckControllerC();
        poCheck->SetModel(m_poModel);
        auto* poPage = new TestDiffCheckDialogC(m_poModel, true);
        poCheck->AddDialog(STO::DiffCheckControllerC::DLG_Page, poPage, true);
        m_poController->AddController(2, poCheck, true);
        // The input line can be reached only now: adding the check controller has laid its page
        // out.
        Line(*poPage, DiffCheckDialogC::LINE_StorePoint)->GetStringInputCtrl()->SetString(StringC(L"S1-EDITED"));
        poCheck->DispatchFunctionKey(oCase.unKey);
        // Checked before the events are dispatched: the id is taken while the key is handled, and
        // the closing is looked for after that.
        EXPECT_EQ(StringC(oCase.pszPointId), m_poModel->GetPointId());
        Manager().DispatchEvents();
        EXPECT_EQ((std::vector<std::pair<long, long>>{{2, oCase.lExitCode}}), m_poController->m_vClosed);
    }
}
TEST_F(DiffCheckTest, WithStoreCloseTheStakeOutEndsAfterAStoreOrANextPointButNotAfterBack)
{
    struct CaseS
    {
        long lExitCode;
        bool bStoreClose;
        bool bEnds;
    };
    // 1001 stores, 1002 goes to the next point, 1000 goes back. The last case stores without
    // StoreClose, and the stake-out goes on.
    const CaseS aCases[] = {{1001, true, true}, {1002, true, true}, {1000, true, false}, {1001, false, false}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lExitCode << " " << oCase.bStoreClose);
        TearDown();
        SetUp();
        m_poModel->SetValue(StringC(L"StoreClose"), oCase.bStoreClose);
        Start();
        auto* poCheck = new STO::DiffCheckControllerC();
        poCheck->SetModel(m_poModel);
        poCheck->AddDialog(STO::DiffCheckControllerC::DLG_Page, new TestDiffCheckDialogC(m_poModel, true), true);
        m_poController->AddController(STO::StakeoutControllerC::CTL_DIFF_CHECK, poCheck, true);
        poCheck->Close(oCase.lExitCode);
        Manager().DispatchEvents();
        // 0 stands for an application that hasn't been closed.
        EXPECT_EQ(oCase.bEnds ? oCase.lExitCode : 0, m_poApplication->m_lClosedWith);
    }
}
} // namespace
