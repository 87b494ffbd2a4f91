// The offsets page's defined offsets taken from a fix point: its lines, the library chosen
// with and without a fix point (the offsets and the task's rail), manual and the apply
// switch giving the task its rail back, the source shown from the model.
#include "RailFixture.h"

#include "CVL_RailOffsetsMeasDialog.h"
#include "CVL_RailValueItems.h"
#include "CVL_SelectFixPointComboLine.h"
#include "CVL_SelectFixPointModel.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"

using namespace RailTest;
using Page = CVL::RailOffsetsMeasDialogC;

namespace
{
class RailOffsetsPageTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        m_poDb = &UseDemoRail();
        ASSERT_TRUE(LoadLayer("Track"));
        Container()->SetCheckSetoutActive(false);
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(101));
        Model().SetBool(CV::MVI_ApplyDefOff, true);
    }
    static CV::SetoutModelC& Model() { return *Container()->GetActiveSetoutModel(); }
    static CVL::TaskObjectWizardModelC& Task()
    {
        return *dynamic_cast<CVL::TaskObjectWizardModelC*>(Container()->GetActiveObjectWizardModel());
    }
    void StoreFixPoint(const wchar_t* pszId, double dOffset, double dHgtDiff, int nRail)
    {
        CVL::SelectFixPointModelC oModel(m_poDb, nullptr);
        oModel.ResetForNewPoint();
        oModel.SetPointId(StringC(pszId));
        oModel.SetOffset(dOffset);
        oModel.SetHgtDiff(dHgtDiff);
        oModel.SetRefRail(nRail);
        ASSERT_TRUE(oModel.StoreNewPtToRailJob());
    }
    static void ChooseSource(Page& oPage, short nSource)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(Page::LINE_OffsetSource));
        ASSERT_NE(poLine, nullptr);
        ASSERT_TRUE(poLine->GetComboBoxInputCtrl()->SetSelectedId(nSource));
        oPage.OnCommand(GUI::BaseCtrlC::EVT_ChoiceChanged, Page::LINE_OffsetSource);
    }
    static std::tuple<double, double, int> Taken()
    {
        return {Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl(), Model().GetDouble(CV::MVI_DefVosPntStk).GetDbl(),
                Task().GetSelectedRail()};
    }

    ODM::DbDatabaseC* m_poDb = nullptr;
};

TEST_F(RailOffsetsPageTest, TheSourceAndTheFixPointFollowTheApplySwitch)
{
    Page oPage;
    oPage.OnDialogCreated();
    std::vector<long> vlLines;
    for (long l = 1; oPage.GetCtrlLineId(l) != 0; ++l)
    {
        vlLines.push_back(oPage.GetCtrlLineId(l));
    }
    EXPECT_EQ(vlLines, (std::vector<long>{3, 13, 14, 5, 6, 2, 15, 16}));
    ASSERT_NE(dynamic_cast<CVL::SelectFixPointComboLineC*>(oPage.GetCtrl(Page::LINE_FixPoint)), nullptr);
    oPage.UpdateCtrlStates();
    EXPECT_TRUE(oPage.GetCtrl(Page::LINE_FixPoint)->IsGreyedOut()) << "manual: no fix point to choose";
    Model().SetLong(CVL::MVI_OffsetType, 1);
    oPage.OnModelItemChanged(CVL::MVI_OffsetType, 0);
    EXPECT_EQ(dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(Page::LINE_OffsetSource))->GetComboBoxInputCtrl()->GetSelectedId(), 1);
    EXPECT_FALSE(oPage.GetCtrl(Page::LINE_FixPoint)->IsGreyedOut());
    Model().SetBool(CV::MVI_ApplyDefOff, false);
    oPage.UpdateCtrlStates();
    EXPECT_TRUE(oPage.GetCtrl(Page::LINE_OffsetSource)->IsGreyedOut());
    EXPECT_TRUE(oPage.GetCtrl(Page::LINE_FixPoint)->IsGreyedOut());
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(RailOffsetsPageTest, TheLibraryWithoutAFixPointGivesNoOffsetsOnTheCentreline)
{
    Task().SelectRail(0);
    Model().SetDouble(CV::MVI_DefHosPntStk, 0.7);
    Model().SetDouble(CV::MVI_DefVosPntStk, 0.3);
    Page oPage;
    oPage.OnDialogCreated();
    oPage.OnDialogActivated();
    ChooseSource(oPage, 1);
    EXPECT_EQ(Taken(), std::make_tuple(0.0, 0.0, 1));
    ChooseSource(oPage, 0);
    EXPECT_EQ(Task().GetSelectedRail(), 0) << "manual gives the task its rail back";
}

TEST_F(RailOffsetsPageTest, AFixPointGivesItsOffsetsAndRailUntilTheSwitchGoesOff)
{
    StoreFixPoint(L"FP1", 1.5, 0.2, 2);
    Task().SelectRail(0);
    Page oPage;
    oPage.OnDialogCreated();
    oPage.OnDialogActivated();
    ChooseSource(oPage, 1);
    EXPECT_EQ(Taken(), std::make_tuple(1.5, 0.2, 2));
    Model().SetBool(CV::MVI_ApplyDefOff, false);
    oPage.OnModelItemChanged(CV::MVI_ApplyDefOff, 0);
    EXPECT_EQ(Task().GetSelectedRail(), 0) << "switched off: the saved rail";
    Model().SetBool(CV::MVI_ApplyDefOff, true);
    oPage.OnModelItemChanged(CV::MVI_ApplyDefOff, 0);
    EXPECT_EQ(Taken(), std::make_tuple(1.5, 0.2, 2)) << "on again: the fix point once more";
}
} // namespace
