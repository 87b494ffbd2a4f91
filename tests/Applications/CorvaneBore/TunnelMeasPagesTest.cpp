// The tunnel's measuring pages: the general page's lines by method, scan-area form and
// reflector switch, the scan area's limits kept as distances and as chainages, the lines
// swapped in place and the focus moved on; the check methods' offsets page; the stake
// methods' offsets page by definition type and jumbo guidance, and the offsets of a job point.
#include "TunnelJobFixture.h"

#include "CVN_ScanModel.h"
#include "CVN_TunnelGeneralMeasDialog.h"
#include "CVN_TunnelLineItems.h"
#include "CVN_TunnelOffsetsCheckMeasDialog.h"
#include "CVN_TunnelOffsetsMeasDialog.h"
#include "CV_RoadModel.h"
#include "CV_SetoutValueItems.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbPointS.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using TGD = CVN::TunnelGeneralMeasDialogC;
using TOD = CVN::TunnelOffsetsMeasDialogC;
using TCM = CVN::TunnelConfigModelC;
using TunnelJob::Config;
using TunnelJob::Task;

// Each test picks its method first, builds a page over the models that method works with, and then
// checks both sides: the lines the page shows and the values the models hold. Those models live
// outside the page, so a test can change them behind an open page and must then tell the page to
// follow.
class TunnelMeasPagesTest : public TunnelJob::TunnelJobFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the road model is looked up only after its setup.
        TunnelJobFixture::SetUp();
        auto* poRoadModel = dynamic_cast<CV::RoadModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));
        ASSERT_NE(nullptr, poRoadModel);
        // The road model belongs to the model manager and may already carry a survey model; that
        // one is kept, and a new one is set only where there is none.
        if (poRoadModel->GetSurveyModel() == nullptr)
        {
            poRoadModel->SetSurveyModel(new TBL::SurveyModelC());
        }
    }
    // Builds a page and takes it through creation and then activation, the state in which the
    // tests read it. The arguments are taken by value, and nullptr keeps its own type on the way
    // to the constructor, so it still converts to a pointer parameter. The caller owns the page.
    template <class PageT, class... ArgsT> static std::unique_ptr<PageT> Page(ArgsT... args)
    {
        auto poPage = std::make_unique<PageT>(args...);
        poPage->OnDialogCreated();
        poPage->OnDialogActivated();
        return poPage;
    }
    // The ids come in the order of the page's controls, so comparing the list checks the order and
    // the absence of further lines as well as the presence of the expected ones.
    static std::vector<long> Shown(const GUI::StandardDialogC& oPage)
    {
        std::vector<long> vLines;
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
            vLines.push_back(oPage.GetCtrlAt(n)->GetId());
        return vLines;
    }
    // For ids of combo lines that are on the page at the moment. Whether a line is there at all is
    // asked through GetCtrl, as the reflector test does.
    static GUI::ComboLineCtrlC& Line(const GUI::StandardDialogC& oPage, long lId)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId));
        EXPECT_NE(nullptr, poLine) << lId;
        return *poLine;
    }
    // Enters text that the line must accept; the empty text counts as an entry too and clears the
    // value. An entry that must be refused calls OnTextEntered directly and expects false.
    static void Type(const GUI::StandardDialogC& oPage, long lId, const char* pszText)
    {
        EXPECT_TRUE(Line(oPage, lId).OnTextEntered(StringC::FromUtf8(pszText))) << lId << " " << pszText;
    }
    static std::string Value(const GUI::StandardDialogC& oPage, long lId) { return Line(oPage, lId).GetShownText().ToUtf8(); }
    // Makes 552 the method in use as a side effect, so call it before building the page. The cast
    // to a reference throws if the method's model is of another type, which ends the test there.
    static CVN::ScanModelC& Scan() { return dynamic_cast<CVN::ScanModelC&>(UseMethod(552)); }
};

TEST_F(TunnelMeasPagesTest, TheGeneralPageHasTheLinesOfItsMethod)
{
    const struct
    {
        long lMethod;
        short nAreaMethod;
        bool bReflector;
        std::vector<long> vLines;
    } aCases[] = {
        {51, TCM::SAM_Chainage, false, {3, 5}},
        {52, TCM::SAM_Chainage, false, {3, 5, 6}},
        {551, TCM::SAM_Chainage, false, {3, 4}},
        {551, TCM::SAM_Chainage, true, {3, 4, 9}},
        {552, TCM::SAM_Distance, false, {3, 5, 10, 13, 16, 11, 14}},
        {552, TCM::SAM_Chainage, false, {3, 5, 12, 15, 16, 11, 14}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        UseMethod(oCase.lMethod);
        ASSERT_TRUE(Config()->SetItemVal(TCM::MI_nScanAreaMethodType, oCase.nAreaMethod));
        // Written for every row, the false ones too: the third row turns the switch on, and the
        // rows after it would otherwise inherit it.
        Task()->GetTunnelTask().bApplyReflectorRadius = oCase.bReflector;
        std::unique_ptr<TGD> poPage = Page<TGD>(nullptr);
        EXPECT_EQ(oCase.vLines, Shown(*poPage));
        EXPECT_EQ(oCase.lMethod == 552 ? 531 : 524, poPage->GetHelpId());
    }
    ExpectNoAssertions();
}

// The scan area at reference chainage 100 of the demo's 200 m: a limit entered in one form
// is held in the other as well.
TEST_F(TunnelMeasPagesTest, AScanLimitIsKeptAsADistanceAndAsAChainage)
{
    CVN::ScanModelC& oScan = Scan();
    // Closed as before the first computation of a station: an earlier test's computation may
    // have opened it.
    oScan.SetScanAreaEnabled(false);
    // The reference from which both limits are counted: a limit's chainage is 100 plus its
    // distance.
    oScan.SetChainage(303, KRT::ChainageC(100.0));
    ASSERT_TRUE(Config()->SetItemVal(TCM::MI_nScanAreaMethodType, static_cast<short>(TCM::SAM_Distance)));
    std::unique_ptr<TGD> poPage = Page<TGD>(nullptr);
    // While the area is closed the line is on the page but takes no input.
    EXPECT_EQ(TGD::CS_Locked, poPage->GetCtrl(TGD::LINE_BackDistance)->GetCtrlState()) << "the area is closed";
    oScan.SetScanAreaEnabled(true);
    // The area was opened on the model, behind the page, so the page has to be told to read the
    // state again.
    poPage->UpdateCtrls();
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, poPage->GetCtrl(TGD::LINE_BackDistance)->GetCtrlState());
    EXPECT_EQ("100.000", Value(*poPage, TGD::LINE_DefinedChainage)) << "the scan's chainage";
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poPage->GetCtrl(TGD::LINE_DefinedChainage)->GetCtrlState());

    // Distances carry a sign, negative towards the back: 100 - 5 gives chainage 95.
    Type(*poPage, TGD::LINE_BackDistance, "-5");
    EXPECT_DOUBLE_EQ(95.0, oScan.GetChainage(CVN::SCAN_ITEM_BackChainage).GetDbl());
    EXPECT_DOUBLE_EQ(-5.0, oScan.GetDouble(CVN::SCAN_ITEM_BackDistance).GetDbl());
    // A distance is held to the centreline around the defined chainage.
    EXPECT_FALSE(Line(*poPage, TGD::LINE_ForwardDistance).OnTextEntered(StringC(L"150")));
    // The refused 150 would have ended at 250, past the 200 m of the centreline; 40 ends at 140.
    Type(*poPage, TGD::LINE_ForwardDistance, "40");
    EXPECT_DOUBLE_EQ(140.0, oScan.GetChainage(CVN::SCAN_ITEM_ForwardChainage).GetDbl());
    // Clearing an interval leaves it without a valid value, which is not the same as 0.
    Type(*poPage, TGD::LINE_BackInterval, "");
    EXPECT_FALSE(oScan.GetDouble(309).IsValid());
    Type(*poPage, TGD::LINE_ForwardInterval, "2");
    EXPECT_DOUBLE_EQ(2.0, oScan.GetDouble(312).GetDbl());

    // As chainages: the lines swap in place and show the model's values.
    ASSERT_TRUE(Config()->SetItemVal(TCM::MI_nScanAreaMethodType, static_cast<short>(TCM::SAM_Chainage)));
    // Hands the changed configuration to the page that is already open; the same page object must
    // then show the other form.
    poPage->OnConfigChanged(5021, 0);
    EXPECT_EQ((std::vector<long>{3, 5, 12, 15, 16, 11, 14}), Shown(*poPage));
    EXPECT_EQ("95.000", Value(*poPage, TGD::LINE_BackChainage));
    // The entry replaces the earlier limit in both forms: 90 - 100 gives -10 where -5 stood.
    Type(*poPage, TGD::LINE_BackChainage, "90");
    EXPECT_DOUBLE_EQ(-10.0, oScan.GetDouble(CVN::SCAN_ITEM_BackDistance).GetDbl());
    Type(*poPage, TGD::LINE_ForwardChainage, "130");
    EXPECT_DOUBLE_EQ(30.0, oScan.GetDouble(CVN::SCAN_ITEM_ForwardDistance).GetDbl());
    ExpectNoAssertions();
}

TEST_F(TunnelMeasPagesTest, AnEnteredBackLimitMovesTheFocusToTheForwardLimit)
{
    CVN::ScanModelC& oScan = Scan();
    // The form of the limits is not set here, so the test depends on the configuration it starts
    // with showing them as chainages.
    oScan.SetChainage(303, KRT::ChainageC(100.0));
    oScan.SetScanAreaEnabled(true);
    std::unique_ptr<TGD> poPage = Page<TGD>(nullptr);
    poPage->UpdateCtrls();
    // The focus has to stand on the back limit before the entry, so that its move to the forward
    // limit can be seen.
    ASSERT_TRUE(poPage->SetFocus(TGD::LINE_BackChainage));
    Type(*poPage, TGD::LINE_BackChainage, "80");
    ASSERT_NE(nullptr, poPage->GetFocusCtrl());
    EXPECT_EQ(TGD::LINE_ForwardChainage, poPage->GetFocusCtrl()->GetId());
}

TEST_F(TunnelMeasPagesTest, TheReflectorLineFollowsTheTaskAndTakesTheRadius)
{
    UseMethod(551);
    std::unique_ptr<TGD> poPage = Page<TGD>(nullptr);
    EXPECT_EQ(nullptr, poPage->GetCtrl(TGD::LINE_ReflectorRadius));
    Task()->GetTunnelTask().bApplyReflectorRadius = true;
    // Activating the same page again is what makes it read the task's switch; the line appears,
    // and further down disappears, without a new page.
    poPage->OnDialogActivated();
    EXPECT_EQ("0.250", Value(*poPage, TGD::LINE_ReflectorRadius));
    Type(*poPage, TGD::LINE_ReflectorRadius, "0.1");
    EXPECT_DOUBLE_EQ(0.1, Task()->GetTunnelTask().dReflectorRadius);
    Task()->GetTunnelTask().bApplyReflectorRadius = false;
    poPage->OnDialogActivated();
    EXPECT_EQ((std::vector<long>{3, 4}), Shown(*poPage));
    ExpectNoAssertions();
}

TEST_F(TunnelMeasPagesTest, TheCheckOffsetsPageHasTheSwitchUnderItsOwnTextAndTheTwoOffsets)
{
    UseMethod(551);
    std::unique_ptr<CVN::TunnelOffsetsCheckMeasDialogC> poPage = Page<CVN::TunnelOffsetsCheckMeasDialogC>();
    EXPECT_EQ((std::vector<long>{3, 5, 6}), Shown(*poPage));
    EXPECT_EQ("Apply offsets to the profile", poPage->GetCtrl(3)->GetLabel().ToUtf8());
}

TEST_F(TunnelMeasPagesTest, TheStakeOffsetsPageShowsTheLinesOfTheDefinitionType)
{
    const struct
    {
        long lMethod;
        long lDefinition;
        bool bJumbo;
        std::vector<long> vLines;
    } aCases[] = {
        {52, TOD::OT_Height_Offset, false, {3, 13, 5, 6}},
        {52, TOD::OT_DistAlong, false, {3, 13, 320, 14, 17}},
        {52, TOD::OT_ElementPercent, false, {3, 13, 322, 15, 14}},
        {52, TOD::OT_DistFromTop, false, {3, 13, 334, 14, 17}},
        {52, TOD::OT_FromJob, false, {3, 13, 16, 5, 6}},
        {52, TOD::OT_DistAlong, true, {3, 13, 320, 14, 17}},
        {51, TOD::OT_DistAlong, true, {3, 13, 320, 14, 17, 18, 19}},
        {51, TOD::OT_DistAlong, false, {3, 13, 320, 14, 17}},
    };
    // Set once for all rows, so within method 51 only the jumbo switch decides about the two extra
    // lines.
    SetGuidance(TCM::JQ_DrillingPattern);
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lDefinition);
        CV::SetoutModelC& oModel = UseMethod(oCase.lMethod);
        // The definition type is held by the model, not the page, and is set before the page is
        // built from it.
        oModel.SetLong(324, oCase.lDefinition);
        Task()->GetTunnelTask().bApplyJumboGuidance = oCase.bJumbo;
        std::unique_ptr<TOD> poPage = Page<TOD>(nullptr);
        EXPECT_EQ(oCase.vLines, Shown(*poPage));
        EXPECT_EQ(525, poPage->GetHelpId());
    }
    // Choosing another type on the page changes the lines and keeps the values.
    CV::SetoutModelC& oModel = UseMethod(52);
    // Stored before the page exists and while its line may not be shown; after the change of type
    // below it must appear as 9.000.
    oModel.SetDouble(320, KRT::ValueC(9.0));
    std::unique_ptr<TOD> poPage = Page<TOD>(nullptr);
    // One entry for each of the five definition types in the table above.
    EXPECT_EQ(5u, Line(*poPage, TOD::LINE_InputMethod).GetComboBoxInputCtrl()->GetItemCount()) << "the layer has profiles";
    EXPECT_TRUE(Line(*poPage, TOD::LINE_InputMethod).OnSelect(TOD::OT_DistAlong));
    EXPECT_EQ(TOD::OT_DistAlong, oModel.GetLong(324));
    EXPECT_EQ((std::vector<long>{3, 13, 320, 14, 17}), Shown(*poPage));
    EXPECT_EQ("9.000", Value(*poPage, TOD::LINE_DistAlongProfile));
    // A step that was never set shows as empty text, not as zero.
    EXPECT_EQ("", Value(*poPage, TOD::LINE_Step)) << "no step yet";
    Type(*poPage, TOD::LINE_Step, "0.5");
    EXPECT_DOUBLE_EQ(0.5, oModel.GetDouble(341).GetDbl());
    Type(*poPage, TOD::LINE_Step, "");
    EXPECT_FALSE(oModel.GetDouble(341).IsValid());
    // Without the switch every definition line is off, the input method too.
    oModel.SetBool(CV::MVI_ApplyDefOff, false);
    // The lines stay on the page when the switch goes off; they are only greyed out, once the page
    // has been updated from the model.
    poPage->UpdateCtrls();
    for (const long lId : {13L, 320L, 14L, 17L})
        EXPECT_TRUE(poPage->GetCtrl(lId)->IsGreyedOut()) << lId;
    ExpectNoAssertions();
}

// The offsets of a job point are its easting and northing; a grid coordinate beyond 1000 m
// is no offset and gives 0.
TEST_F(TunnelMeasPagesTest, AJobPointGivesItsCoordinatesAsTheOffsets)
{
    ODM::DbPointS oNear;
    oNear.m_strId = StringC(L"P1");
    oNear.m_dEast = 2.5;
    oNear.m_dNorth = -1.2;
    ODM::DbPointS oGrid;
    oGrid.m_strId = StringC(L"P2");
    // Each coordinate is judged on its own: this easting is beyond the limit and gives 0, while
    // the northing of 3.0 is still taken.
    oGrid.m_dEast = 512345.0;
    oGrid.m_dNorth = 3.0;
    m_poJob->StorePoint(oNear);
    m_poJob->StorePoint(oGrid);
    CV::SetoutModelC& oModel = UseMethod(52);
    // The job point's line is on the page only for this definition type, so it is set before the
    // page is built.
    oModel.SetLong(324, TOD::OT_FromJob);
    std::unique_ptr<TOD> poPage = Page<TOD>(nullptr);
    auto* poPoint = dynamic_cast<ABL::DataManagementPointCtrlC*>(poPage->GetCtrl(TOD::LINE_JobPoint));
    ASSERT_NE(nullptr, poPoint);
    // The control is pointed at the job holding the two points; the job remains the fixture's.
    poPoint->SetJob(m_poJob.get());
    const struct
    {
        const wchar_t* pszId;
        double dHoriz;
        double dVert;
    } aCases[] = {{L"P1", 2.5, -1.2}, {L"P2", 0.0, 3.0}};
    // The order matters: P1 leaves 2.5 as the horizontal offset, so the 0 expected for P2 shows
    // that the old value was overwritten and not just left alone.
    for (const auto& oCase : aCases)
    {
        ASSERT_TRUE(poPoint->SelectPoint(StringC(oCase.pszId), false));
        poPage->TakeOffsetsFromPoint();
        EXPECT_DOUBLE_EQ(oCase.dHoriz, oModel.GetDouble(CV::MVI_DefHosPntStk).GetDbl());
        EXPECT_DOUBLE_EQ(oCase.dVert, oModel.GetDouble(CV::MVI_DefVosPntStk).GetDbl());
    }
    ExpectNoAssertions();
}
} // namespace
