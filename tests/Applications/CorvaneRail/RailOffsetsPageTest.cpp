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

#include <cmath>

using namespace RailTest;
using Page = CVL::RailOffsetsMeasDialogC;

namespace
{
// The tests share state through the container's active setout model and task model. Each test
// builds its own page on top of them, so values a test needs as a starting point must be set
// before the page acts.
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
        // The defined offsets are switched on here because the page greys out the source line and
        // the fix point line while this switch is off.
        Model().SetBool(CV::MVI_ApplyDefOff, true);
    }
    static CV::SetoutModelC& Model() { return *Container()->GetActiveSetoutModel(); }
    static CVL::TaskObjectWizardModelC& Task()
    {
        return *dynamic_cast<CVL::TaskObjectWizardModelC*>(Container()->GetActiveObjectWizardModel());
    }
    // The rail number follows the task's selection: 0 is the left rail, 1 the centreline and 2 the
    // right rail. A failed assertion leaves only this helper, so the calling test would still run
    // on.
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
        // The page's handler is called directly after the selection, so the page has reacted by
        // the time this helper returns.
        oPage.OnCommand(GUI::BaseCtrlC::EVT_ChoiceChanged, Page::LINE_OffsetSource);
    }
    // Horizontal offset, height offset and selected rail are compared as one exact tuple, without
    // tolerance: the page has to pass on the stored numbers unchanged.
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
    // Line positions count from 1, and the first id of 0 ends the list.
    for (long l = 1; oPage.GetCtrlLineId(l) != 0; ++l)
    {
        vlLines.push_back(oPage.GetCtrlLineId(l));
    }
    EXPECT_EQ(vlLines, (std::vector<long>{3, 13, 14, 5, 6, 2, 15, 16}));
    ASSERT_NE(dynamic_cast<CVL::SelectFixPointComboLineC*>(oPage.GetCtrl(Page::LINE_FixPoint)), nullptr);
    oPage.UpdateCtrlStates();
    EXPECT_TRUE(oPage.GetCtrl(Page::LINE_FixPoint)->IsGreyedOut()) << "manual: no fix point to choose";
    // This goes the opposite way to ChooseSource: the model is changed first, and the page must
    // bring its combo box into line.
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
    // Rail and offsets start at values other than the expected 0.0, 0.0 and 1, so the check fails
    // if the page leaves any of them untouched.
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
    // Stored before the page exists. No test step picks the point in its line, so switching the
    // source alone must bring in FP1.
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

namespace
{
// In the stake application each change of the page gives the design point at once: the
// chosen fix point moves the point to stake from the left rail to 1.5 m right of the
// right one, and manual takes it back to the left rail.
TEST_F(RailOffsetsPageTest, TheDesignPointFollowsEachChangeAtOnce)
{
    StoreFixPoint(L"FP1", 1.5, 0.2, 2);
    ASSERT_TRUE(LoadLayer("Track CL"));
    Task().SelectRail(0);
    Model().SetDouble(CV::MVI_DefHosPntStk, 0.0);
    Model().SetDouble(CV::MVI_DefVosPntStk, 0.0);
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0, 0));
    // The design point has to be computed once before the page acts, as it is the base for the
    // distances below.
    ASSERT_EQ(Container()->GetActiveSetoutMethod()->OnChainageChanged(true), 0);
    // Reads the model at each call, so every copy taken below is a snapshot of that moment.
    const auto Defined = [] {
        return GMP::Point3DC(Model().GetDouble(CV::MVI_DefEst).GetDbl(), Model().GetDouble(CV::MVI_DefNor).GetDbl(),
                             Model().GetDouble(CV::MVI_DefHgt).GetDbl());
    };
    const GMP::Point3DC oOnLeftRail = Defined();
    Page oPage;
    oPage.OnDialogCreated();
    oPage.OnDialogActivated();
    ChooseSource(oPage, 1);
    const GMP::Point3DC oFromFixPoint = Defined();
    // From the left rail across the gauge of 2 x 0.7175 = 1.435 and on by the offset of 1.5 gives
    // 2.935. The hypotenuse makes this independent of the track's direction, but also of the side.
    EXPECT_NEAR(2.0 * 0.7175 + 1.5, std::hypot(oFromFixPoint.GetX() - oOnLeftRail.GetX(), oFromFixPoint.GetY() - oOnLeftRail.GetY()),
                0.01);
    EXPECT_NEAR(0.2, oFromFixPoint.GetZ() - oOnLeftRail.GetZ(), 0.01);
    ChooseSource(oPage, 0);
    const GMP::Point3DC oManual = Defined();
    // Only the rail goes back: 2.935 less the gauge of 1.435 leaves the 1.5 still defined as
    // offset, not 0.
    EXPECT_NEAR(1.5, std::hypot(oManual.GetX() - oOnLeftRail.GetX(), oManual.GetY() - oOnLeftRail.GetY()), 0.01)
        << "manual: the saved rail again, with the fix point's offsets kept in the lines";
    EXPECT_TRUE(Assertions().empty());
}

// The fix point's line asks for the point by the prompt the fix-point pages give it.
TEST_F(RailOffsetsPageTest, TheFixPointLineAsksForThePointId)
{
    // No fix point is stored and the source stays untouched, so the label must not depend on
    // either.
    Page oPage;
    oPage.OnDialogCreated();
    EXPECT_EQ("Point id", oPage.GetCtrl(Page::LINE_FixPoint)->GetLabel().ToUtf8());
}
} // namespace
