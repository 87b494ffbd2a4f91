// The measuring pages on the demo road: after a station, a prism and one distance, the
// screens of pages 19 to 22 show the defined chainage and increment, the actual chainage
// and offset with the stake differences, and the configured information lines; a chainage
// typed on page 19 is checked and kept or refused; F6 walks the pages round.
#include "DemoRoadMeasFixture.h"

#include "CV_GeneralMeasDialog.h"
#include "CV_RoadTabbedDialog.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ScreenC.h"

#include <string>

using namespace MeasTest;

namespace
{
class MeasPagesWalkTest : public DemoRoadMeasFixture
{
protected:
    bool UsesMeasuringPages() const override { return true; }
    void MeasureOnce()
    {
        m_poController->OnF2Pressed();
        Wait(2000);
    }
    CV::RoadTabbedDialogC* RoadTabbed() const { return dynamic_cast<CV::RoadTabbedDialogC*>(Tabbed()); }
    // The screen shows the line with this id and text (the text may be partial).
    static bool ShowsLine(const std::string& strJson, long lId, const std::string& strValue)
    {
        const std::string strLine = "{\"id\":" + std::to_string(lId) + ",";
        for (size_t nAt = strJson.find(strLine); nAt != std::string::npos; nAt = strJson.find(strLine, nAt + 1))
        {
            const size_t nEnd = strJson.find('}', nAt);
            const std::string strShown = strJson.substr(nAt, nEnd - nAt);
            if (strShown.find("\"value\":\"" + strValue) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }
    static bool IsPageShown(const std::string& strJson, long lPageId)
    {
        const size_t nAt = strJson.find("{\"id\":" + std::to_string(lPageId) + ",\"title\":");
        return nAt != std::string::npos && strJson.find("\"active\":true", nAt) == strJson.find("\"active\":", nAt);
    }
};

TEST_F(MeasPagesWalkTest, F6WalksThePagesAndEachShowsItsValues)
{
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    MeasureOnce();
    ASSERT_NE(nullptr, RoadTabbed());
    ASSERT_EQ(5, Tabbed()->GetPageCount());
    std::string strJson = GUI::ScreenC::ToJson();
    EXPECT_TRUE(IsPageShown(strJson, 19)) << strJson;
    EXPECT_TRUE(ShowsLine(strJson, CV::GeneralMeasDialogC::LINE_DefinedChainage, "40.000")) << strJson;
    EXPECT_TRUE(ShowsLine(strJson, CV::GeneralMeasDialogC::LINE_Increment, "10.000")) << strJson;

    RoadTabbed()->OnF6Pressed();
    strJson = GUI::ScreenC::ToJson();
    EXPECT_TRUE(IsPageShown(strJson, 20)) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"kind\":\"checkbox\"")) << strJson;

    RoadTabbed()->OnF6Pressed();
    strJson = GUI::ScreenC::ToJson();
    EXPECT_TRUE(IsPageShown(strJson, 21)) << strJson;
    // The bull's-eye comes up with the last measurement; the lines wait for the next.
    EXPECT_NE(std::string::npos, strJson.find("\"measurement\":{")) << strJson;
    EXPECT_TRUE(ShowsLine(strJson, 3, "")) << strJson;
    MeasureOnce();
    strJson = GUI::ScreenC::ToJson();
    // The prism stands on the centreline at chainage 35: 5 m short of the defined point.
    EXPECT_TRUE(ShowsLine(strJson, 3, "35.000")) << strJson;
    EXPECT_TRUE(ShowsLine(strJson, 4, "0.000\"")) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"along\":5.0000,\"across\":0.0000")) << strJson;

    RoadTabbed()->OnF6Pressed();
    strJson = GUI::ScreenC::ToJson();
    EXPECT_TRUE(IsPageShown(strJson, 22)) << strJson;
    // The stake stringline's configured lines, the actual chainage first.
    EXPECT_TRUE(ShowsLine(strJson, 1, "35.000")) << strJson;
    EXPECT_TRUE(ShowsLine(strJson, 6, "100.700")) << strJson;

    RoadTabbed()->OnF6Pressed();
    strJson = GUI::ScreenC::ToJson();
    EXPECT_TRUE(IsPageShown(strJson, 23)) << strJson;
    // The map follows the prism: the target stands at its position.
    EXPECT_NE(std::string::npos, strJson.find("\"map\":{")) << strJson;

    RoadTabbed()->OnF6Pressed();
    EXPECT_TRUE(IsPageShown(GUI::ScreenC::ToJson(), 19));
    EXPECT_EQ(ulAssertions, UTL::GetAssertionCount()) << strJson;
}

TEST_F(MeasPagesWalkTest, AChainageTypedOnTheGeneralPageIsCheckedAndKeptOrRefused)
{
    MeasureOnce();
    auto* poGeneral = dynamic_cast<CV::GeneralMeasDialogC*>(Tabbed()->GetActivePage());
    ASSERT_NE(nullptr, poGeneral);
    GUI::ComboLineCtrlC* poLine = poGeneral->GetComboLineCtrl(CV::GeneralMeasDialogC::LINE_DefinedChainage);
    ASSERT_NE(nullptr, poLine);
    ASSERT_TRUE(poLine->OnTextEntered(StringC(L"60")));
    EXPECT_NEAR(60.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    EXPECT_TRUE(ShowsLine(GUI::ScreenC::ToJson(), CV::GeneralMeasDialogC::LINE_DefinedChainage, "60.000"));
    // The defined point moved with it.
    const GMP::Point3DC oDefined = OnFirstStraight(60.0);
    EXPECT_NEAR(oDefined.GetX(), SetoutModel()->GetDouble(CV::MVI_DefEst).GetDbl(), 1e-4);
    // Beyond the road's last chainage the line takes nothing.
    EXPECT_FALSE(poLine->OnTextEntered(StringC(L"99999")));
    EXPECT_NEAR(60.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    EXPECT_TRUE(ShowsLine(GUI::ScreenC::ToJson(), CV::GeneralMeasDialogC::LINE_DefinedChainage, "60.000"));
}
} // namespace
