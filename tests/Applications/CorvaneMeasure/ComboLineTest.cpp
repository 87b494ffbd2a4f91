// The lines bound to set-out items: what they show, when they refresh, what an input
// line stores, and the check box.
#include "MeasureTestSupport.h"

#include "CV_AngleHzInComboLine.h"
#include "CV_AngleHzOutComboLine.h"
#include "CV_AngleInComboLine.h"
#include "CV_AngleOutComboLine.h"
#include "CV_ChainageOutComboLine.h"
#include "CV_DistanceInComboLine.h"
#include "CV_DistanceOutComboLine.h"
#include "CV_DoubleOutComboLine.h"
#include "CV_GradeOutComboLine.h"
#include "CV_RoadCheckBox.h"
#include "CV_DtmModel.h"
#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutSlopeData.h"
#include "CV_SetoutValueItems.h"
#include "CV_SlopeOutComboLine.h"
#include "CV_StringOutComboLine.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ConfigC.h"
#include "MAT/Angle.h"
#include "OBS/MemberCommandC.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace MeasureTest;
using RM = CV::RoadConfigModelC;

namespace
{
// A line binds to the set-out model that is active when it is made. Tests needing items beyond the
// default model therefore call UseItemsOfEveryKind before they make their lines. The observer
// records the items announced by the model, which shows what an input line stored and in what
// order.
class ComboLineTest : public MeasureFixture
{
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        SetoutModel()->GetNotifier().Attach(&m_oObserver);
    }
    void TearDown() override
    {
        m_oObserver.DetachAll();
        MeasureFixture::TearDown();
    }
    // The active set-out model holds the centreline, the DTM, the second-DTM and the slope
    // items; lines made afterwards bind to it.
    void UseItemsOfEveryKind()
    {
        // The observer hangs on the notifier of the model that is about to be replaced. It is
        // taken off first and put on the new model afterwards, otherwise announcements of the new
        // one would go unrecorded.
        m_oObserver.DetachAll();
        // The data parts are handed to the model and the model to the method. None of them is
        // deleted here.
        auto* poModel = new CV::DtmModelC();
        poModel->AddSetoutData(new CV::SetoutCentrelineDataC());
        poModel->AddSetoutData(new CV::SetoutSlopeDataC());
        UseMethod(2)->SetModel(poModel);
        SetoutModel()->GetNotifier().Attach(&m_oObserver);
    }
    AnnouncementsS m_oAnnouncements;
    OBS::MemberCommandC<AnnouncementsS> m_oObserver{&m_oAnnouncements, &AnnouncementsS::OnEvent};
};

TEST_F(ComboLineTest, EachTypedLineHasItsKindStateAndEmptiness)
{
    UseItemsOfEveryKind();
    using LineP = std::unique_ptr<CV::RoadComboLineC>;
    // The table holds factories and not finished lines, so each line is made inside the loop and
    // just one exists at a time.
    const struct
    {
        const char* pszClass;
        std::function<LineP()> fnMake;
        // The number of the input kind. For grades the constructor flag selects it: 29 with the
        // flag set, 28 with it clear.
        short nType;
        GUI::BaseCtrlC::CtrlStateE eState;
        // Goes with the direction of the line: output lines may be empty and take no focus, input
        // lines can be edited but not left empty.
        bool bEmptyAllowed;
    } aCases[] = {
        {"distance out", [] { return LineP(new CV::DistanceOutComboLineC(722, CV::MVI_ActHosPntCtl)); }, 9, GUI::BaseCtrlC::CS_FocusUnable, true},
        {"double out", [] { return LineP(new CV::DoubleOutComboLineC(61, CV::MVI_ActRatSlpPct)); }, 3, GUI::BaseCtrlC::CS_FocusUnable, true},
        {"chainage out", [] { return LineP(new CV::ChainageOutComboLineC(567, CV::MVI_ActSta)); }, 10, GUI::BaseCtrlC::CS_FocusUnable, true},
        {"angle hz out", [] { return LineP(new CV::AngleHzOutComboLineC(66, CV::MVI_ActDirFlwDtm)); }, 15, GUI::BaseCtrlC::CS_FocusUnable, true},
        {"grade out, flag set", [] { return LineP(new CV::GradeOutComboLineC(284, CV::MVI_ActRatXslCtl, true)); }, 29, GUI::BaseCtrlC::CS_FocusUnable, true},
        {"grade out, flag clear", [] { return LineP(new CV::GradeOutComboLineC(50, CV::MVI_ActRatXsl, false)); }, 28, GUI::BaseCtrlC::CS_FocusUnable, true},
        {"slope out", [] { return LineP(new CV::SlopeOutComboLineC(67, CV::MVI_ActRatFlwDtm)); }, 27, GUI::BaseCtrlC::CS_FocusUnable, true},
        {"string out", [] { return LineP(new CV::StringOutComboLineC(278, CV::MVI_NamDtm)); }, 1, GUI::BaseCtrlC::CS_FocusUnable, true},
        {"angle out", [] { return LineP(new CV::AngleOutComboLineC(526, CV::MVI_ActOffAngToCtl)); }, 11, GUI::BaseCtrlC::CS_FocusUnable, true},
        {"distance in", [] { return LineP(new CV::DistanceInComboLineC(13, CV::MVI_DefHosPntStk)); }, 9, GUI::BaseCtrlC::CS_ReadWrite, false},
        {"angle in", [] { return LineP(new CV::AngleInComboLineC(525, CV::MVI_DefOffAngToCtl)); }, 11, GUI::BaseCtrlC::CS_ReadWrite, false},
        {"angle hz in", [] { return LineP(new CV::AngleHzInComboLineC(66, CV::MVI_ActTngCtl)); }, 15, GUI::BaseCtrlC::CS_ReadWrite, false},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszClass);
        const LineP poLine = oCase.fnMake();
        // Everything after this relies on the line being bound to the model made above and not to
        // the one that was active before.
        ASSERT_EQ(SetoutModel(), poLine->GetModel());
        EXPECT_EQ(oCase.nType, poLine->GetInputType());
        EXPECT_EQ(oCase.eState, poLine->GetCtrlState());
        EXPECT_EQ(oCase.bEmptyAllowed, poLine->GetInputCtrl()->IsEmptyAllowed());
        EXPECT_EQ("", Shown(*poLine));
        EXPECT_FALSE(poLine->GetLabel().IsEmpty());
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ComboLineTest, DirectionItemsAreShownAsBearingsAndBearingItemsAsTheyAre)
{
    UseItemsOfEveryKind();
    // One direction, held once as a direction angle and once as a bearing.
    const double dDirection = std::numbers::pi / 6.0;
    // A direction angle is counted from the other axis and the other way round: pi/6 becomes the
    // bearing pi/2 - pi/6 = pi/3, which is 60 degrees or 66.6667 gon.
    const double dBearing = MAT::ConvertAzimuthDirection(dDirection);
    CV::AngleHzOutComboLineC oBearingItem(249, CV::MVI_ActDirPntDefPnt);
    SetoutModel()->SetDouble(CV::MVI_ActDirPntDefPnt, KRT::ValueC(dBearing));
    NotifyAll();
    // Bearings read in gon.
    EXPECT_EQ("66.6667", Shown(oBearingItem));
    for (const long lItem : {long(CV::MVI_ActDirFlwDtm), long(CV::MVI_ActDirFlw2ndDtm), long(CV::MVI_ActTngCtl)})
    {
        SCOPED_TRACE(lItem);
        CV::AngleHzOutComboLineC oDirectionItem(66, lItem);
        SetoutModel()->SetDouble(static_cast<int>(lItem), KRT::ValueC(dDirection));
        NotifyAll();
        // Compared with the text of the bearing item: pi/6 in a direction item has to read the
        // same as pi/3 in a bearing item.
        EXPECT_EQ(Shown(oBearingItem), Shown(oDirectionItem));
    }
    // A bearing entered for a direction item is stored as the direction angle.
    m_oAnnouncements.vlEvents.clear();
    CV::AngleHzInComboLineC oEntered(40, CV::MVI_ActTngCtl);
    // The way back: 66.6667 gon is the bearing pi/3, and pi/2 - pi/3 stores pi/6 in the item.
    ASSERT_TRUE(oEntered.OnTextEntered(StringC(L"66.666666666666667")));
    EXPECT_NEAR(dDirection, SetoutModel()->GetDouble(CV::MVI_ActTngCtl).GetDbl(), 1e-12);
    CV::AngleHzInComboLineC oPlain(249, CV::MVI_ActDirPntDefPnt);
    ASSERT_TRUE(oPlain.OnTextEntered(StringC(L"50")));
    EXPECT_NEAR(std::numbers::pi / 4.0, SetoutModel()->GetDouble(CV::MVI_ActDirPntDefPnt).GetDbl(), 1e-15);
    EXPECT_EQ(std::vector<long>({CV::MVI_ActTngCtl, CV::MVI_ActDirPntDefPnt}), m_oAnnouncements.vlEvents);
}

TEST_F(ComboLineTest, GradeSlopeStringAndFloatLinesShowTheirItems)
{
    UseItemsOfEveryKind();
    CV::GradeOutComboLineC oGrade(284, CV::MVI_ActRatXslCtl, true);
    CV::SlopeOutComboLineC oSlope(67, CV::MVI_ActRatFlwDtm);
    CV::StringOutComboLineC oName(278, CV::MVI_Nam2ndDtm);
    CV::DoubleOutComboLineC oPercent(61, CV::MVI_ActRatSlpPct);
    // A grade is held as its angle from the vertical, a DTM's flow ratio as rise per run.
    SetoutModel()->SetDouble(CV::MVI_ActRatXslCtl, KRT::ValueC(std::atan2(100.0, -2.5)));
    SetoutModel()->SetDouble(CV::MVI_ActRatFlwDtm, KRT::ValueC(0.5));
    SetoutModel()->SetStr(CV::MVI_Nam2ndDtm, StringC(L"Gelände"));
    SetoutModel()->SetDouble(CV::MVI_ActRatSlpPct, KRT::ValueC(12.3456789));
    NotifyAll();
    // The angle has the tangent 100 / -2.5 = -40, and 100 / -40 gives the grade of -2.5 percent
    // back with its sign.
    EXPECT_EQ("-2.500", Shown(oGrade));
    // The ratio is turned over for display: a rise of 0.5 per run of 1 is a run of 2 per rise of
    // 1.
    EXPECT_EQ("1:2.000", Shown(oSlope));
    EXPECT_EQ("Gelände", Shown(oName));
    EXPECT_EQ("12.346", Shown(oPercent));
    {
        // The float line follows the configured distance decimals.
        GUI::ConfigC::Instance()->SetDecimalPlacesDistance(4);
        NotifyAll();
        // The configuration is shared, so the default is put back at once. The text was formed
        // during the notification and keeps its four decimals until the next refresh.
        GUI::ConfigC::Instance()->SetDecimalPlacesDistance(GUI::ConfigC::DEFAULT_DECIMALS_DISTANCE);
        EXPECT_EQ("12.3457", Shown(oPercent));
    }
    // Invalid values and an empty text clear every kind.
    SetoutModel()->SetDouble(CV::MVI_ActRatXslCtl, KRT::ValueC());
    SetoutModel()->SetDouble(CV::MVI_ActRatFlwDtm, KRT::ValueC());
    SetoutModel()->SetStr(CV::MVI_Nam2ndDtm, StringC());
    // Unlike the others this value is valid. It is blanked because it reaches the display limit.
    SetoutModel()->SetDouble(CV::MVI_ActRatSlpPct, KRT::ValueC(1.0e10));
    NotifyAll();
    EXPECT_EQ("", Shown(oGrade));
    EXPECT_EQ("", Shown(oSlope));
    EXPECT_EQ("", Shown(oName));
    EXPECT_EQ("", Shown(oPercent));
    // The grade kinds are emptied through their own parts, the slope has nothing to clear.
    SetoutModel()->SetDouble(CV::MVI_ActRatXslCtl, KRT::ValueC(0.5));
    NotifyAll();
    // The item was given a valid value just before, so there is a shown text for this call to
    // remove.
    EXPECT_TRUE(oGrade.SetEmpty());
    EXPECT_EQ("", Shown(oGrade));
    // Checked before the slope line is tried, because that call leaves a report of its own.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    // The line may be empty, but its kind has no clear operation, so the call fails and is
    // reported.
    EXPECT_FALSE(oSlope.SetEmpty());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(ComboLineTest, OutputLinesShowValuesBelowTheirLimitAndNothingElse)
{
    CV::DistanceOutComboLineC oOffset(722, CV::MVI_ActHosPntCtl);
    CV::ChainageOutComboLineC oChainage(567, CV::MVI_ActSta);
    EXPECT_EQ(Text(722), oOffset.GetLabel().ToUtf8());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, oOffset.GetCtrlState());
    // The limit is 1.0e10 in either direction and does not belong to the range: 9.9e9 is shown,
    // 1.0e10 and -1.0e10 are blank. Small values are rounded and keep their sign, so -0.0006 reads
    // -0.001.
    const struct
    {
        KRT::ValueC oValue;
        const char* pszShown;
    } aCases[] = {
        {KRT::ValueC(1.2344), "1.234"},   {KRT::ValueC(-0.0006), "-0.001"}, {KRT::ValueC(9.9e9), "9900000000.000"},
        {KRT::ValueC(1.0e10), ""},        {KRT::ValueC(-1.0e10), ""},       {KRT::ValueC(), ""},
    };
    for (const auto& oCase : aCases)
    {
        SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, oCase.oValue);
        // An invalid value has no number to pass on, so it is turned into an empty chainage. Both
        // lines then face the same case.
        SetoutModel()->SetChainage(CV::MVI_ActSta, oCase.oValue.IsValid() ? KRT::ChainageC(oCase.oValue.GetDbl()) : KRT::ChainageC());
        NotifyAll();
        EXPECT_EQ(oCase.pszShown, Shown(oOffset)) << oCase.pszShown;
        EXPECT_EQ(oCase.pszShown, Shown(oChainage)) << oCase.pszShown;
    }
    // An angle is shown however large it is.
    CV::AngleInComboLineC oAngle(525, CV::MVI_DefOffAngToCtl);
    SetoutModel()->SetDouble(CV::MVI_DefOffAngToCtl, 2.0e10);
    // An input line does not follow the notifications, so it is refreshed directly.
    oAngle.UpdateFromModel();
    // 2.0e10 radians times 200 / pi, in gon. The stored value and the shown one both lie beyond
    // the limit that blanks a distance.
    EXPECT_EQ("1273239544735.1626", Shown(oAngle));
}

TEST_F(ComboLineTest, AnOutputLineFollowsItsOwnItemAndAllItemsOnly)
{
    CV::DistanceOutComboLineC oOffset(722, CV::MVI_ActHosPntCtl);
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 2.5);
    // The item of this line already holds 2.5, but the event names another item, so the line must
    // stay as it was.
    SetoutModel()->GetNotifier().Notify(CV::MVI_ActVosPntCtl, 0);
    EXPECT_EQ("", Shown(oOffset));
    SetoutModel()->GetNotifier().Notify(CV::MVI_ActHosPntCtl, 0);
    EXPECT_EQ("2.500", Shown(oOffset));
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 3.5);
    NotifyAll();
    EXPECT_EQ("3.500", Shown(oOffset));
}

TEST_F(ComboLineTest, WithTheScaleFactorTheGroundValueIsShownAndTheEnteredOneStoredOnTheGrid)
{
    // The lines are made before the factor is configured and still use it, so the scale has to be
    // looked up at each refresh or entry and not fixed at construction.
    CV::DistanceOutComboLineC oShown(722, CV::MVI_ActHosPntCtl, CV::RoadComboLineC::SCALE_Factor);
    CV::DistanceOutComboLineC oUnscaled(722, CV::MVI_ActHosPntCtl);
    CV::DistanceInComboLineC oEntered(13, CV::MVI_DefHosPntStk, CV::RoadComboLineC::SCALE_Factor);
    // Fetched before the active configuration is switched and used from then on, which keeps the
    // test on the model its lines are bound to.
    CV::SetoutModelC* poModel = SetoutModel();
    ASSERT_TRUE(Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
    {
        RoadTest::ConfigItemScopeC<bool> oApply(RoadConfig(), RM::MI_bApplyScaleFactor, true);
        RoadTest::ConfigItemScopeC<double> oFactor(RoadConfig(), RM::MI_dScaleFactor, 0.5);
        poModel->SetDouble(CV::MVI_ActHosPntCtl, 4.0);
        poModel->GetNotifier().Notify(CV::MVI_ActHosPntCtl, 0);
        // The grid value times the factor: 4.0 * 0.5 = 2.0.
        EXPECT_EQ("2.000", Shown(oShown));
        EXPECT_EQ("4.000", Shown(oUnscaled));
        ASSERT_TRUE(oEntered.OnTextEntered(StringC(L"1.5")));
        // An entry goes the other way and is divided by the factor: 1.5 / 0.5 = 3.0.
        EXPECT_DOUBLE_EQ(3.0, poModel->GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    }
    // The configuration is switched back after the block, when the two item scopes have already
    // ended under the configuration they were opened in.
    ASSERT_TRUE(Container()->SetActiveConfig(TEST_APPL_TYPE));
    EXPECT_EQ(std::vector<long>({CV::MVI_ActHosPntCtl, CV::MVI_DefHosPntStk}), m_oAnnouncements.vlEvents);
}

TEST_F(ComboLineTest, OnlyLinesThatMayBeEmptyAndHaveAClearOperationCanBeEmptied)
{
    CV::DistanceOutComboLineC oOffset(722, CV::MVI_ActHosPntCtl);
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 2.5);
    oOffset.UpdateFromModel();
    EXPECT_TRUE(oOffset.SetEmpty());
    EXPECT_EQ("", Shown(oOffset));
    // An input line takes no empty value.
    CV::DistanceInComboLineC oEntered(13, CV::MVI_DefHosPntStk);
    SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, 1.25);
    oEntered.UpdateFromModel();
    // Refused because the line does not allow an empty value. This is an ordinary answer and
    // leaves no report.
    EXPECT_FALSE(oEntered.SetEmpty());
    EXPECT_EQ("1.250", Shown(oEntered));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    // A float line has nothing to clear here.
    CV::RoadComboLineC oFloat(GUI::ComboLineCtrlC::IC_Float, CV::MVI_ActHosPntCtl, CV::RoadComboLineC::SCALE_None);
    // Allowing the empty value removes the first reason for a refusal. What remains is the missing
    // clear operation of this kind, and that is reported.
    oFloat.GetInputCtrl()->SetEmptyAllowed(true);
    EXPECT_FALSE(oFloat.SetEmpty());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(ComboLineTest, AScaleOnALineThatIsNoDistanceIsReported)
{
    // The report comes from the constructor, as nothing else is called on the line.
    CV::RoadComboLineC oLine(GUI::ComboLineCtrlC::IC_Angle, CV::MVI_DefOffAngToCtl, CV::RoadComboLineC::SCALE_Factor);
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(ComboLineTest, AnInputLineStoresWhatIsEnteredAndAnnouncesIt)
{
    CV::DistanceInComboLineC oEntered(13, CV::MVI_DefHosPntStk);
    CV::AngleInComboLineC oAngle(525, CV::MVI_DefOffAngToCtl);
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, oEntered.GetCtrlState());
    ASSERT_TRUE(oEntered.OnTextEntered(StringC(L"-2.75")));
    ASSERT_TRUE(oAngle.OnTextEntered(StringC(L"50")));
    EXPECT_DOUBLE_EQ(-2.75, SetoutModel()->GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    // 50 gon is an eighth of the full circle of 400, hence pi/4 in the model.
    EXPECT_NEAR(std::numbers::pi / 4.0, SetoutModel()->GetDouble(CV::MVI_DefOffAngToCtl).GetDbl(), 1e-15);
    EXPECT_EQ(std::vector<long>({CV::MVI_DefHosPntStk, CV::MVI_DefOffAngToCtl}), m_oAnnouncements.vlEvents);
    // An input line does not refresh by itself.
    SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, 9.0);
    NotifyAll();
    // The model now holds 9.0, but the line keeps what was typed, even after a notification for
    // all items.
    EXPECT_EQ("-2.750", Shown(oEntered));
}

TEST_F(ComboLineTest, ASecondControlLinkIsNotMade)
{
    CV::DistanceInComboLineC oEntered(13, CV::MVI_DefHosPntStk);
    OBS::SubjectC oOther;
    // The line already has its link from construction. The second request is ignored, so the other
    // subject gains no observer.
    oEntered.AttachCtrlObserver(&oOther);
    EXPECT_EQ(0u, oOther.GetObserverCount());
    ASSERT_TRUE(oEntered.OnTextEntered(StringC(L"1.0")));
    // A single announcement shows that the first link still works and that the entry is not
    // handled twice.
    EXPECT_EQ(1u, m_oAnnouncements.vlEvents.size());
}

TEST_F(ComboLineTest, ACheckBoxWritesItsItemAndFollowsItButNotAllItems)
{
    CV::RoadCheckBoxC oBox(CV::MVI_ApplyDefOff);
    ASSERT_TRUE(oBox.OnEnter());
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplyDefOff));
    EXPECT_EQ(std::vector<long>({CV::MVI_ApplyDefOff}), m_oAnnouncements.vlEvents);
    SetoutModel()->SetBool(CV::MVI_ApplyDefOff, false);
    NotifyAll();
    // The item is already false, but a notification for all items leaves the box as it was. This
    // differs from the output lines, which do refresh on it.
    EXPECT_TRUE(oBox.IsChecked());
    SetoutModel()->GetNotifier().Notify(CV::MVI_ApplyDefOff, 0);
    EXPECT_FALSE(oBox.IsChecked());
}
} // namespace
