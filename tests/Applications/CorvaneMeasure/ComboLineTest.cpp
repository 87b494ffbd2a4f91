// The lines bound to set-out items: what they show, when they refresh, what an input
// line stores, and the check box.
#include "MeasureTestSupport.h"

#include "CV_AngleInComboLine.h"
#include "CV_ChainageOutComboLine.h"
#include "CV_DistanceInComboLine.h"
#include "CV_DistanceOutComboLine.h"
#include "CV_RoadCheckBox.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "OBS/MemberCommandC.h"

using namespace MeasureTest;
using RM = CV::RoadConfigModelC;

namespace
{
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
    AnnouncementsS m_oAnnouncements;
    OBS::MemberCommandC<AnnouncementsS> m_oObserver{&m_oAnnouncements, &AnnouncementsS::OnEvent};
};

TEST_F(ComboLineTest, OutputLinesShowValuesBelowTheirLimitAndNothingElse)
{
    CV::DistanceOutComboLineC oOffset(722, CV::MVI_ActHosPntCtl);
    CV::ChainageOutComboLineC oChainage(567, CV::MVI_ActSta);
    EXPECT_EQ(Text(722), oOffset.GetLabel().ToUtf8());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, oOffset.GetCtrlState());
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
        SetoutModel()->SetChainage(CV::MVI_ActSta, oCase.oValue.IsValid() ? KRT::ChainageC(oCase.oValue.GetDbl()) : KRT::ChainageC());
        NotifyAll();
        EXPECT_EQ(oCase.pszShown, Shown(oOffset)) << oCase.pszShown;
        EXPECT_EQ(oCase.pszShown, Shown(oChainage)) << oCase.pszShown;
    }
    // An angle is shown however large it is.
    CV::AngleInComboLineC oAngle(525, CV::MVI_DefOffAngToCtl);
    SetoutModel()->SetDouble(CV::MVI_DefOffAngToCtl, 2.0e10);
    oAngle.UpdateFromModel();
    EXPECT_EQ("20000000000.0000", Shown(oAngle));
}

TEST_F(ComboLineTest, AnOutputLineFollowsItsOwnItemAndAllItemsOnly)
{
    CV::DistanceOutComboLineC oOffset(722, CV::MVI_ActHosPntCtl);
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 2.5);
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
    CV::DistanceOutComboLineC oShown(722, CV::MVI_ActHosPntCtl, CV::RoadComboLineC::SCALE_Factor);
    CV::DistanceOutComboLineC oUnscaled(722, CV::MVI_ActHosPntCtl);
    CV::DistanceInComboLineC oEntered(13, CV::MVI_DefHosPntStk, CV::RoadComboLineC::SCALE_Factor);
    CV::SetoutModelC* poModel = SetoutModel();
    ASSERT_TRUE(Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
    {
        RoadTest::ConfigItemScopeC<bool> oApply(RoadConfig(), RM::MI_bApplyScaleFactor, true);
        RoadTest::ConfigItemScopeC<double> oFactor(RoadConfig(), RM::MI_dScaleFactor, 0.5);
        poModel->SetDouble(CV::MVI_ActHosPntCtl, 4.0);
        poModel->GetNotifier().Notify(CV::MVI_ActHosPntCtl, 0);
        EXPECT_EQ("2.000", Shown(oShown));
        EXPECT_EQ("4.000", Shown(oUnscaled));
        ASSERT_TRUE(oEntered.OnTextEntered(StringC(L"1.5")));
        EXPECT_DOUBLE_EQ(3.0, poModel->GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    }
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
    EXPECT_FALSE(oEntered.SetEmpty());
    EXPECT_EQ("1.250", Shown(oEntered));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    // A float line has nothing to clear here.
    CV::RoadComboLineC oFloat(GUI::ComboLineCtrlC::IC_Float, CV::MVI_ActHosPntCtl, CV::RoadComboLineC::SCALE_None);
    oFloat.GetInputCtrl()->SetEmptyAllowed(true);
    EXPECT_FALSE(oFloat.SetEmpty());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(ComboLineTest, AScaleOnALineThatIsNoDistanceIsReported)
{
    CV::RoadComboLineC oLine(GUI::ComboLineCtrlC::IC_Angle, CV::MVI_DefOffAngToCtl, CV::RoadComboLineC::SCALE_Factor);
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(ComboLineTest, AnInputLineStoresWhatIsEnteredAndAnnouncesIt)
{
    CV::DistanceInComboLineC oEntered(13, CV::MVI_DefHosPntStk);
    CV::AngleInComboLineC oAngle(525, CV::MVI_DefOffAngToCtl);
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, oEntered.GetCtrlState());
    ASSERT_TRUE(oEntered.OnTextEntered(StringC(L"-2.75")));
    ASSERT_TRUE(oAngle.OnTextEntered(StringC(L"1.2")));
    EXPECT_DOUBLE_EQ(-2.75, SetoutModel()->GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    EXPECT_DOUBLE_EQ(1.2, SetoutModel()->GetDouble(CV::MVI_DefOffAngToCtl).GetDbl());
    EXPECT_EQ(std::vector<long>({CV::MVI_DefHosPntStk, CV::MVI_DefOffAngToCtl}), m_oAnnouncements.vlEvents);
    // An input line does not refresh by itself.
    SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, 9.0);
    NotifyAll();
    EXPECT_EQ("-2.750", Shown(oEntered));
}

TEST_F(ComboLineTest, ASecondControlLinkIsNotMade)
{
    CV::DistanceInComboLineC oEntered(13, CV::MVI_DefHosPntStk);
    OBS::SubjectC oOther;
    oEntered.AttachCtrlObserver(&oOther);
    EXPECT_EQ(0u, oOther.GetObserverCount());
    ASSERT_TRUE(oEntered.OnTextEntered(StringC(L"1.0")));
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
    EXPECT_TRUE(oBox.IsChecked());
    SetoutModel()->GetNotifier().Notify(CV::MVI_ApplyDefOff, 0);
    EXPECT_FALSE(oBox.IsChecked());
}
} // namespace
