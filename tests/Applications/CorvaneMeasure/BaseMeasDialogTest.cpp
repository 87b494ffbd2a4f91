// The page base of the measuring pages: lines built from the subclass's list, refused
// duplicates, and the state update that ends every refresh.
#include "MeasureTestSupport.h"

#include "CV_AngleHzOutComboLine.h"
#include "CV_BaseMeasDialog.h"
#include "CV_ChainageOutComboLine.h"
#include "CV_DefStaComboLine.h"
#include "CV_DistanceOutComboLine.h"
#include "CV_DoubleOutComboLine.h"
#include "CV_GradeOutComboLine.h"
#include "CV_SetoutValueItems.h"
#include "CV_SlopeOutComboLine.h"
#include "CV_StringOutComboLine.h"
#include "ABL/CoordQualityLineC.h"
#include "CV_MeasPageRoutines.h"
#include "CV_ModelManager.h"
#include "GUI/SeparatorCtrlC.h"

#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

using namespace MeasureTest;

namespace
{
// A page whose lines the test lists: every id above 2 is an offset line.
class ListedPageC : public CV::BaseMeasDialogC
{
public:
    // Positions count from 1, and 0 marks the end of the list. With {5, 6, 5}, position 1 gives 5,
    // position 3 gives 5 again and position 4 gives 0. Position 0 must not be asked for, as it
    // would index before the first element.
    long GetCtrlLineId(long lPosition) override
    {
        return lPosition <= static_cast<long>(s_vlLines.size()) ? s_vlLines[lPosition - 1] : 0;
    }
    // The id is ignored: each line made here shows the same offset item. The control does not
    // learn its id here either, so the ids the tests read back are given by the page. The
    // indentation goes back through the reference parameter.
    GUI::BaseCtrlC* CreateCtrl(long, unsigned short& unIndentation) override
    {
        unIndentation = 28;
        return new CV::DistanceOutComboLineC(722, CV::MVI_ActHosPntCtl);
    }
    void OnCtrlsCreated() override { ++m_nCreated; }
    void UpdateCtrlStates() override { ++m_nStates; }
    void OnModelItemChanged(long lItemId, long) override { m_vlItems.push_back(lItemId); }

    // Static because ShowPage creates the page itself, leaving the test no instance to fill before
    // the lines are built. The list has to be set before ShowPage, and it keeps its value between
    // tests, so each test that shows this page sets its own.
    static std::vector<long> s_vlLines;
    int m_nCreated = 0;
    int m_nStates = 0;
    std::vector<long> m_vlItems;
};
std::vector<long> ListedPageC::s_vlLines;

class BaseMeasDialogTest : public MeasureFixture
{
};

TEST_F(BaseMeasDialogTest, LinesGapsAndSeparatorsStandInTheListsOrder)
{
    // Id 1 stands for a gap and id 2 for a separator. Both become controls of their own, so five
    // entries give five controls.
    ListedPageC::s_vlLines = {5, 1, 7, 2, 9};
    auto* poPage = ShowPage<ListedPageC>(19);
    ASSERT_EQ(5u, poPage->GetCtrlCount());
    EXPECT_EQ(5, poPage->GetCtrlAt(0)->GetId());
    // The cast to a reference throws if the control is of another class, so this line checks the
    // kind of control as well as its space.
    EXPECT_EQ(16, dynamic_cast<const GUI::SeparatorCtrlC&>(*poPage->GetCtrlAt(1)).GetSpace());
    EXPECT_EQ(7, poPage->GetCtrlAt(2)->GetId());
    EXPECT_STREQ("separator", poPage->GetCtrlAt(3)->GetKind());
    EXPECT_EQ(9, poPage->GetCtrlAt(4)->GetId());
    EXPECT_EQ(28, poPage->GetCtrlAt(4)->GetIndentation());
    EXPECT_EQ(1, poPage->m_nCreated);
    // Showing the page refreshed it, and every refresh ends with the states.
    const int nStates = poPage->m_nStates;
    EXPECT_GE(nStates, 1);
    poPage->UpdateCtrls();
    EXPECT_EQ(nStates + 1, poPage->m_nStates);
    // The page hears of the set-out items; the lines show them.
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 2.0);
    // The expected list has a single entry, which belongs to this call: SetDouble alone does not
    // reach the page's handler.
    SetoutModel()->GetNotifier().Notify(CV::MVI_ActHosPntCtl, 0);
    EXPECT_EQ(std::vector<long>({CV::MVI_ActHosPntCtl}), poPage->m_vlItems);
    EXPECT_EQ("2.000", Shown(*poPage->GetCtrl(9)));
}

TEST_F(BaseMeasDialogTest, AnEmptyListGivesAPageWithoutLines)
{
    // The very first position already gives 0. No control is made, yet OnCtrlsCreated must still
    // run once.
    ListedPageC::s_vlLines = {};
    auto* poPage = ShowPage<ListedPageC>(19);
    EXPECT_EQ(0u, poPage->GetCtrlCount());
    EXPECT_EQ(1, poPage->m_nCreated);
}

TEST_F(BaseMeasDialogTest, ASecondLineOfAnIdIsDeletedAndTheFirstKeepsItsPlace)
{
    ListedPageC::s_vlLines = {5, 6, 5};
    // The log count keeps running across tests, so only the difference from here is checked.
    const unsigned long ulLogs = UTL::GetLogCount();
    auto* poPage = ShowPage<ListedPageC>(19);
    ASSERT_EQ(2u, poPage->GetCtrlCount());
    EXPECT_EQ(5, poPage->GetCtrlAt(0)->GetId());
    EXPECT_EQ(6, poPage->GetCtrlAt(1)->GetId());
    // The refused third entry leaves two traces, a reported assertion and exactly one log entry.
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    EXPECT_EQ(ulLogs + 1, UTL::GetLogCount());
    // Id 8 is not in use on this page, so the refusal is due to the null control and not to a
    // duplicate.
    EXPECT_FALSE(poPage->AddCtrl(nullptr, 8, 0));
}

// The items that have an information line, as ranges.
std::set<long> InfoLineItems()
{
    std::set<long> setIds;
    const std::pair<long, long> aRanges[] = {{20, 25},   {27, 31},   {45, 46},   {49, 50},   {53, 60},   {62, 63},
                                             {67, 70},   {80, 82},   {89, 90},   {92, 94},   {96, 98},   {110, 124},
                                             {130, 133}, {137, 147}, {149, 154}, {180, 185}, {188, 189}, {191, 191},
                                             {203, 218}, {224, 224}, {251, 251}, {265, 268}};
    for (const auto& [lFirst, lLast] : aRanges)
    {
        // Both ends belong to a range: {27, 31} gives five ids and {191, 191} gives one.
        for (long l = lFirst; l <= lLast; ++l)
        {
            setIds.insert(l);
        }
    }
    return setIds;
}

TEST_F(BaseMeasDialogTest, EveryInformationItemGetsALineOfItsOwnItemAndNoOtherIdDoes)
{
    const std::set<long> setExpected = InfoLineItems();
    // Guards the table itself. The set swallows repeated ids, so an overlap or a mistyped bound
    // would show up here as a wrong count.
    ASSERT_EQ(107u, setExpected.size());
    std::set<long> setMade;
    // The loop runs past both ends of the table, which spans 20 to 268, and so also covers a
    // negative id, zero and the gaps between ranges.
    for (long lId = -1; lId <= 400; ++lId)
    {
        // The caller owns the line it gets, so each one is freed at the end of its pass.
        const std::unique_ptr<GUI::BaseCtrlC> poLine(CV::BaseMeasDialogC::CreateInfoLineCtrl(lId));
        if (poLine == nullptr)
        {
            // No line is not an error at this point. The comparison of the two sets at the end
            // finds missing ids as well as surplus ones.
            continue;
        }
        setMade.insert(lId);
        // A road line class that handles its item itself may name none.
        if (const auto* poRoadLine = dynamic_cast<const CV::RoadComboLineC*>(poLine.get());
            poRoadLine != nullptr && poRoadLine->GetItemId() != 0)
        {
            EXPECT_EQ(lId, poRoadLine->GetItemId());
        }
        EXPECT_FALSE(poLine->GetLabel().IsEmpty()) << lId;
    }
    EXPECT_EQ(setExpected, setMade);
}

TEST_F(BaseMeasDialogTest, TheCoordinateQualityIsTheFrameworksLineOfTheRoadModel)
{
    const std::unique_ptr<GUI::BaseCtrlC> poLine(CV::BaseMeasDialogC::CreateInfoLineCtrl(251));
    EXPECT_NE(nullptr, dynamic_cast<const ABL::CoordQualityLineC*>(poLine.get()));
    // Without a road model the framework's line has no survey model to show.
    GUI::ModelC* poRoadModel = CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road);
    // A null model and the set-out model are both refused with null; only the road model yields a
    // line for item 154.
    EXPECT_EQ(nullptr, CV::CreateFrameworkLine(154, nullptr));
    EXPECT_EQ(nullptr, CV::CreateFrameworkLine(154, SetoutModel()));
    const std::unique_ptr<GUI::ComboLineCtrlC> poOwn(CV::CreateFrameworkLine(154, poRoadModel));
    EXPECT_NE(nullptr, poOwn);
    // The right model does not help an id the function does not know.
    EXPECT_EQ(nullptr, CV::CreateFrameworkLine(9999, poRoadModel));
}

TEST_F(BaseMeasDialogTest, InformationLinesHaveTheClassLabelAndScaleModeOfTheirItem)
{
    using SM = CV::RoadComboLineC;
    struct CaseS
    {
        long lItemId;
        // Held as a reference because type_info objects cannot be copied.
        const std::type_info& oClass;
        unsigned long ulToken;
        SM::ScaleModeE eScale;
    };
    // The scale mode belongs to the item, not to the class: items 22 and 53 are both distance
    // lines, but only 53 is scaled.
    const CaseS aCases[] = {
        {20, typeid(CV::StringOutComboLineC), 64, SM::SCALE_None},
        {265, typeid(CV::StringOutComboLineC), 548, SM::SCALE_None},
        {22, typeid(CV::DistanceOutComboLineC), 65, SM::SCALE_None},
        {268, typeid(CV::DistanceOutComboLineC), 551, SM::SCALE_None},
        {53, typeid(CV::DistanceOutComboLineC), 722, SM::SCALE_Factor},
        {217, typeid(CV::DistanceOutComboLineC), 991, SM::SCALE_Factor},
        {49, typeid(CV::ChainageOutComboLineC), 567, SM::SCALE_Factor},
        {266, typeid(CV::ChainageOutComboLineC), 549, SM::SCALE_Factor},
        {30, typeid(CV::AngleHzOutComboLineC), 379, SM::SCALE_None},
        {89, typeid(CV::AngleHzOutComboLineC), 249, SM::SCALE_None},
        {31, typeid(CV::SlopeOutComboLineC), 380, SM::SCALE_None},
        {62, typeid(CV::GradeOutComboLineC), 284, SM::SCALE_None},
        {206, typeid(CV::GradeOutComboLineC), 50, SM::SCALE_None},
        {152, typeid(CV::DoubleOutComboLineC), 61, SM::SCALE_None},
    };
    for (const CaseS& oCase : aCases)
    {
        const std::unique_ptr<GUI::BaseCtrlC> poLine(CV::BaseMeasDialogC::CreateInfoLineCtrl(oCase.lItemId));
        ASSERT_NE(nullptr, poLine) << oCase.lItemId;
        const GUI::BaseCtrlC& oLine = *poLine;
        // For a polymorphic object typeid gives the class actually created. A class derived from
        // the expected one would fail here, where a dynamic_cast would let it through.
        EXPECT_EQ(oCase.oClass, typeid(oLine)) << oCase.lItemId;
        EXPECT_EQ(Text(oCase.ulToken), poLine->GetLabel().ToUtf8()) << oCase.lItemId;
        EXPECT_EQ(oCase.eScale, dynamic_cast<const SM&>(*poLine).GetScaleMode()) << oCase.lItemId;
    }
    // The grade line of item 62 is the second kind of grade; the others are not.
    const std::unique_ptr<GUI::BaseCtrlC> poGradeB(CV::BaseMeasDialogC::CreateInfoLineCtrl(CV::MVI_ActRatXslCtl));
    // Items 62 and 206 share one line class, as the table above shows, so only the input type can
    // tell the two grades apart.
    const std::unique_ptr<GUI::BaseCtrlC> poGrade(CV::BaseMeasDialogC::CreateInfoLineCtrl(206));
    EXPECT_NE(dynamic_cast<const GUI::ComboLineCtrlC&>(*poGradeB).GetInputType(),
              dynamic_cast<const GUI::ComboLineCtrlC&>(*poGrade).GetInputType());
    // The road line classes bring their own label.
    const std::unique_ptr<GUI::BaseCtrlC> poDefined(CV::BaseMeasDialogC::CreateInfoLineCtrl(CV::MVI_DefSta));
    EXPECT_NE(nullptr, dynamic_cast<const CV::DefStaComboLineC*>(poDefined.get()));
}
} // namespace
