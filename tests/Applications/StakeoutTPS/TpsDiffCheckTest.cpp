// The total station's difference check: its two lines by stake mode, their labels by the
// sign of the way to go and the orientation, and the lines of DTM only.
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_DiffCheckController.h"
#include "STO_TPS_DiffCheckDialog.h"
#include "STO_TPS_StakeoutModel.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <numbers>

namespace StakeoutTest
{
namespace
{
using Page = STO::TPS::TpsDiffCheckDialogC;
using STO::DeltaValueC;

class TpsDiffCheckTest : public ::testing::Test
{
protected:
    TpsDiffCheckTest() { UTL::ClearAssertionReports(); }
    // Builds a new controller and page, because the page chooses its sensor lines from the
    // settings when it is made; a changed stake mode therefore needs another Open, while changed
    // values need just UpdateCtrls. Each call replaces the previous controller, so the page
    // pointer of an earlier call must be dropped.
    Page* Open()
    {
        m_poController = std::make_unique<STO::TPS::DiffCheckControllerC>(m_oModel.Get());
        auto* poPage = dynamic_cast<Page*>(m_poController->GetDialog(STO::DiffCheckControllerC::DLG_Page));
        poPage->OnDialogActivated();
        poPage->UpdateCtrls();
        return poPage;
    }
    static GUI::ComboLineCtrlC* Line(Page* poPage, long lId) { return dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(lId)); }
    // For lines that are on the page with a number input; whether a line exists is asked of
    // GetCtrl directly.
    static GUI::ComboLineNumberInputC* Value(Page* poPage, long lId)
    {
        return dynamic_cast<GUI::ComboLineNumberInputC*>(Line(poPage, lId)->GetInputCtrl());
    }

    // The order of the members counts: the stake-out model is built on the settings, and the
    // controller, declared last, is destroyed before the models it works on.
    HeldC<STO::TPS::TpsConfigModelC> m_oConfig{new STO::TPS::TpsConfigModelC()};
    HeldC<STO::TPS::TpsStakeoutModelC> m_oModel{new STO::TPS::TpsStakeoutModelC(m_oConfig.Get())};
    std::unique_ptr<STO::TPS::DiffCheckControllerC> m_poController;
};

// Stake mode 0: the angle to turn (only between -pi and pi) and the distance; mode 1 the
// magnitudes of in/out and left/right; both shown only.
TEST_F(TpsDiffCheckTest, TheSensorLinesFollowTheStakeMode)
{
    m_oConfig->SetStakeMode(0);
    // All four differences are set at once to distinct values, so a line reading the wrong one for
    // its stake mode shows a wrong number.
    m_oModel->SetDeltaA(DeltaValueC(true, -0.5));
    m_oModel->SetDeltaB(DeltaValueC(true, 12.25));
    m_oModel->SetDeltaInOut(DeltaValueC(true, -3.0));
    m_oModel->SetDeltaLeftRight(DeltaValueC(true, 4.0));
    Page* poPage = Open();
    EXPECT_EQ(GUI::ComboLineCtrlC::IC_Angle, Line(poPage, Page::LINE_SensorA)->GetInputType());
    EXPECT_EQ(StringC(10005, Page::TOK_Angle), Line(poPage, Page::LINE_SensorA)->GetLabel());
    EXPECT_EQ(-0.5, Value(poPage, Page::LINE_SensorA)->GetValue());
    EXPECT_EQ(StringC(10005, Page::TOK_Distance), Line(poPage, Page::LINE_SensorB)->GetLabel());
    EXPECT_EQ(12.25, Value(poPage, Page::LINE_SensorB)->GetValue());
    EXPECT_FALSE(Line(poPage, Page::LINE_SensorA)->CanFocus());
    EXPECT_FALSE(Line(poPage, Page::LINE_SensorB)->CanFocus());
    // About 3.24, just past pi. The line is left empty; the angle is neither wrapped round nor
    // clipped to the range.
    m_oModel->SetDeltaA(DeltaValueC(true, std::numbers::pi + 0.1));
    poPage->UpdateCtrls();
    EXPECT_TRUE(Value(poPage, Page::LINE_SensorA)->IsEmpty()) << "beyond the angle line's range";

    m_oConfig->SetStakeMode(1);
    poPage = Open();
    EXPECT_EQ(GUI::ComboLineCtrlC::IC_Distance, Line(poPage, Page::LINE_SensorA)->GetInputType());
    // The difference is -3.0, but the line shows 3.0: in this mode the label carries the
    // direction, and a sign would state it twice.
    EXPECT_EQ(3.0, Value(poPage, Page::LINE_SensorA)->GetValue());
    EXPECT_EQ(4.0, Value(poPage, Page::LINE_SensorB)->GetValue());
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());

    // A stake mode the page has no sensor lines for: both are left out and an assertion is
    // reported, which is why the count of 0 is checked before this step.
    m_oConfig->SetStakeMode(2);
    poPage = Open();
    EXPECT_EQ(nullptr, poPage->GetCtrl(Page::LINE_SensorA));
    EXPECT_EQ(nullptr, poPage->GetCtrl(Page::LINE_SensorB));
    EXPECT_NE(nullptr, poPage->GetCtrl(Page::LINE_Delta2d)) << "the framework's lines stay";
    EXPECT_FALSE(UTL::GetAssertionReports().empty());
}

// The labels of in/out and left/right by the sign, mirrored by orientation 8; a missing
// value reads out and right, empty.
TEST_F(TpsDiffCheckTest, LabelsFollowTheSignAndTheMirroredOrientation)
{
    m_oConfig->SetStakeMode(1);
    struct CaseS
    {
        long lOrientation;
        DeltaValueC oValue;
        unsigned long ulInOut;
        unsigned long ulLeftRight;
    };
    // Zero is not treated alike by the two lines: in/out counts it as positive and reads Out,
    // left/right counts it as negative and reads Left. Orientation 8 then swaps both, giving In
    // and Right. A missing value skips the swap, so it reads Out and Right under 8 just as under
    // 0.
    const CaseS aCases[] = {
        {7, DeltaValueC(true, -1.0), Page::TOK_In, Page::TOK_Left},
        {7, DeltaValueC(true, 0.0), Page::TOK_Out, Page::TOK_Left},
        {7, DeltaValueC(true, 1.0), Page::TOK_Out, Page::TOK_Right},
        {8, DeltaValueC(true, -1.0), Page::TOK_Out, Page::TOK_Right},
        {8, DeltaValueC(true, 0.0), Page::TOK_In, Page::TOK_Right},
        {8, DeltaValueC(true, 1.0), Page::TOK_In, Page::TOK_Left},
        {8, DeltaValueC(), Page::TOK_Out, Page::TOK_Right},
        {0, DeltaValueC(), Page::TOK_Out, Page::TOK_Right},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(::testing::Message() << oCase.lOrientation << " " << oCase.oValue.IsValid() << " "
                                          << oCase.oValue.GetValue());
        m_oConfig->SetOrientation(oCase.lOrientation);
        // One value feeds both differences, so a row of the table checks the two labels together.
        m_oModel->SetDeltaInOut(oCase.oValue);
        m_oModel->SetDeltaLeftRight(oCase.oValue);
        Page* poPage = Open();
        EXPECT_EQ(StringC(10005, oCase.ulInOut), Line(poPage, Page::LINE_SensorA)->GetLabel());
        EXPECT_EQ(StringC(10005, oCase.ulLeftRight), Line(poPage, Page::LINE_SensorB)->GetLabel());
        EXPECT_EQ(!oCase.oValue.IsValid(), Value(poPage, Page::LINE_SensorA)->IsEmpty());
    }
}

// DTM only shows the framework's lines alone; a height difference exactly at its limit
// is within it and marks nothing.
TEST_F(TpsDiffCheckTest, DtmOnlyHasNoSensorLinesAndALimitReachedIsNoLimitExceeded)
{
    // The stake mode is still 0 from construction, which would give the angle and distance lines;
    // the DTM setting takes precedence over it.
    m_oConfig->SetDtmUse(1);
    m_oConfig->SetHtCheck(STO::YES);
    m_oConfig->SetHtLimit(0.05);
    // The limit applies to the magnitude: -0.05 against 0.05 is equal and passes, while -0.0501
    // further down exceeds it by 0.0001.
    m_oModel->SetDeltaHeight(DeltaValueC(true, -0.05));
    Page* poPage = Open();
    EXPECT_EQ(nullptr, poPage->GetCtrl(Page::LINE_SensorA));
    // The plane difference goes too, unlike with an unknown stake mode, where this line stays; the
    // height line remains.
    EXPECT_EQ(nullptr, poPage->GetCtrl(Page::LINE_Delta2d));
    EXPECT_FALSE(m_oModel->IsHtLimitExceeded());
    EXPECT_EQ(StringC(10005, 104), Line(poPage, Page::LINE_Height)->GetLabel());
    m_oModel->SetDeltaHeight(DeltaValueC(true, -0.0501));
    EXPECT_TRUE(m_oModel->IsHtLimitExceeded());
}
} // namespace
} // namespace StakeoutTest
