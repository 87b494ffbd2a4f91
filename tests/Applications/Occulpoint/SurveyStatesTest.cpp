// The survey's screens by measuring state and the survey page's periodic refresh.
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "THP_HptSurvey.h"
#include "THP_HptSurveyDialog.h"
#include "THP_HptSurveyPage.h"
#include "ThpModelFixture.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"

#include <memory>

namespace
{
class SurveyStatesTest : public ThpModelFixture
{
protected:
    void SetUp() override
    {
        ThpModelFixture::SetUp();
        GUI::ClockC::Instance().SetVirtual(true);
        SetRod(2, 2.0, 1.0);
        m_poModel->SetActRefl(1);
        m_poSurvey = std::make_unique<THP::HptSurveyControllerC>(m_poModel);
    }
    void TearDown() override
    {
        m_poSurvey.reset();
        GUI::ClockC::Instance().SetVirtual(false);
        ThpModelFixture::TearDown();
    }
    std::string Caption(unsigned short unKey) const
    {
        GUI::FKeyDef oKey;
        return m_poSurvey->GetFunctionKey(unKey, oKey) ? oKey.strLable.ToUtf8() : std::string("(none)");
    }

    std::unique_ptr<THP::HptSurveyControllerC> m_poSurvey;
};

// Distances averaged until finished show the averaging dialog over the survey with STOP and
// FINISH only; back to idle the survey is shown again with its keys.
TEST_F(SurveyStatesTest, TheAveragingStateShowsTheDistanceAveragingDialog)
{
    ASSERT_EQ(THP::HptSurveyControllerC::DLG_Survey, m_poSurvey->GetActiveDialogId());
    m_poSurvey->SetMeasFunctionKeys(TBL::MeasurementC::MS_UntilFinish);
    EXPECT_EQ(THP::HptSurveyControllerC::DLG_DistAvg, m_poSurvey->GetActiveDialogId());
    EXPECT_EQ("STOP", Caption(0));
    EXPECT_EQ(StringC(0, 5590).ToUtf8(), Caption(1)) << "F2 finishes the averaging";
    EXPECT_EQ("(none)", Caption(2));
    EXPECT_EQ("(none)", Caption(11)) << "no quitting while distances are averaged";
    // A second report of the state keeps the one dialog.
    m_poSurvey->SetMeasFunctionKeys(TBL::MeasurementC::MS_UntilFinish);
    EXPECT_EQ(THP::HptSurveyControllerC::DLG_DistAvg, m_poSurvey->GetActiveDialogId());

    m_poSurvey->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(THP::HptSurveyControllerC::DLG_Survey, m_poSurvey->GetActiveDialogId());
    EXPECT_EQ("REC", Caption(2));
    EXPECT_EQ("QUIT", Caption(11));
}

// The measurement lines are drawn anew every 200 ms while the page is shown: a record the
// survey model takes without announcing it reaches them, and no more once it is hidden.
TEST_F(SurveyStatesTest, TheSurveyPageRefreshesItsLinesEvery200Milliseconds)
{
    auto* poDialog = dynamic_cast<THP::HptSurveyDialogC*>(m_poSurvey->GetDialog(THP::HptSurveyControllerC::DLG_Survey));
    ASSERT_NE(nullptr, poDialog);
    THP::HptSurveyPageDialogC* poPage = poDialog->GetSurveyPage();
    ASSERT_NE(nullptr, poPage);
    const auto Record = [this](double dHzGon) {
        TPI::MeasDataC oRecord;
        oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
        oRecord.m_dHz = dHzGon * 3.14159265358979323846 / 200.0;
        oRecord.m_dV = 3.14159265358979323846 / 2.0;
        m_poModel->SetCurrentRecord(oRecord);
    };
    Record(100.0);
    poPage->UpdateCtrls();
    const GUI::BaseCtrlC* poHz = poPage->GetCtrl(THP::HptSurveyPageDialogC::LINE_Hz);
    ASSERT_NE(nullptr, poHz);
    ASSERT_EQ("100.0000", poHz->GetShownText().ToUtf8());

    poPage->OnDialogActivated();
    Record(150.0);
    GUI::AppManagerC::Instance().AdvanceClock(150);
    EXPECT_EQ("100.0000", poHz->GetShownText().ToUtf8()) << "not yet due";
    GUI::AppManagerC::Instance().AdvanceClock(60);
    EXPECT_EQ("150.0000", poHz->GetShownText().ToUtf8());
    Record(160.0);
    GUI::AppManagerC::Instance().AdvanceClock(200);
    EXPECT_EQ("160.0000", poHz->GetShownText().ToUtf8()) << "and again every 200 ms";

    poPage->OnDialogDeactivated();
    Record(170.0);
    GUI::AppManagerC::Instance().AdvanceClock(400);
    EXPECT_EQ("160.0000", poHz->GetShownText().ToUtf8()) << "a hidden page is not drawn";
}
} // namespace
