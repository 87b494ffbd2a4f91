// Page titles by panel id, the view/edit texts, and the road configuration owning both.
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_InfoPageConfig.h"
#include "CV_PanelInfo.h"
#include "CV_PanelInfoViewEdit.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"

#include "Common/TextDatabaseC.h"
#include "KRT/LayerC.h"
#include "KRT/StringlineC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every test of this binary sees the repository's texts.
class TextsEnvironmentC : public ::testing::Environment
{
public:
    // A fatal failure here keeps GoogleTest from running any test of the binary, so missing texts
    // show up once and not in each comparison.
    void SetUp() override { ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR)); }
};
// Registered during static initialization, before the tests are run. GoogleTest takes ownership of
// the environment, so nothing here deletes it.
const ::testing::Environment* const s_poTexts = ::testing::AddGlobalTestEnvironment(new TextsEnvironmentC());

// Carries nothing but an info page configuration with the given id; the calculating methods do
// nothing.
class TitleMethodC : public CV::SetoutMethodI
{
public:
    explicit TitleMethodC(long lId) { SetInfoPageConfig(new CV::InfoPageConfigC(lId, 0)); }
    long OnChainageChanged(bool) override { return 0; }
    void ComputeActualValues() override {}
};

// A configuration of a chosen type that holds every road method, so that any of them
// can be made the active one.
class TitleConfigC : public CV::ConfigI
{
public:
    explicit TitleConfigC(long lApplType) : m_lApplType(lApplType)
    {
        // These are the ids the title table uses. 0 is left out because it stands for no active
        // method.
        for (const long lId : {1, 2, 3, 4, 5, 6, 7, 8, 501, 502, 503, 504, 505, 506, 507, 508, 509})
        {
            m_oMethods.AddSetoutMethod(new TitleMethodC(lId));
        }
    }
    // Only the type, the panel information and the method container are real. Code that asks this
    // configuration for a loader, a job, a menu or a controller gets null.
    CV::RoadLoaderC* GetLoader() override { return nullptr; }
    CV::JobConfigI* GetJobConfig() override { return nullptr; }
    CV::MenuConfigC* GetStakeMenuConfig() override { return nullptr; }
    CV::MenuConfigC* GetCheckMenuConfig() override { return nullptr; }
    long GetApplType() const override { return m_lApplType; }
    CV::PanelInfoC* GetPanelInfo() override { return &m_oPanelInfo; }
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override { return nullptr; }
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override { return &m_oMethods; }
    unsigned long GetModelId(bool) const override { return 0; }
    GUI::ControllerC* CreateMeasController() override { return nullptr; }
    GUI::ControllerC* CreateConfigurationController() override { return nullptr; }
    bool IsSetoutMethodAvailable(long) override { return true; }

    long m_lApplType;
    CV::PanelInfoC m_oPanelInfo;
    CV::SetoutMethodContainerC m_oMethods;
};

// The titles are asked of m_oInfo, which has no link to m_poConfig. The active method can
// therefore reach it only through the shared container, where the configuration has to be
// registered and active.
class PanelInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The empty sink silences the reports, but they are still counted, and the tests read that
        // count.
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        m_poConfig = new TitleConfigC(10130);
        ASSERT_TRUE(Container()->AddConfig(m_poConfig));
    }
    void TearDown() override
    {
        // The container is a singleton and outlives the test, so the check flag and the active
        // configuration are put back. The type is read from m_poConfig because a test may have
        // replaced the configuration by one of another type.
        Container()->SetCheckSetoutActive(false);
        Container()->DestroyConfig(m_poConfig->m_lApplType);
        Container()->SetActiveConfig(10040);
        UTL::SetReportSink(nullptr);
    }
    static CV::ConfigContainerC* Container() { return CV::ConfigContainerC::Instance(); }
    // The title of a panel with a method active (0: none), as text.
    std::string Title(unsigned long ulPanelId, long lMethodId)
    {
        // Set on every call, also for 0, so that no method of the preceding case stays active.
        m_poConfig->m_oMethods.SetActiveSetoutMethod(lMethodId);
        return m_oInfo.GetTitle(ulPanelId).ToUtf8();
    }
    static std::string Text(unsigned long ulToken) { return StringC(10040, ulToken).ToUtf8(); }

    TitleConfigC* m_poConfig = nullptr;
    CV::PanelInfoC m_oInfo;
};

struct TitleCaseS
{
    unsigned long ulPanelId;
    long lMethodId;
    // 0: an empty title.
    unsigned long ulToken;
};

TEST_F(PanelInfoTest, TitlesByPanelAndMethod)
{
    // The same panel can need the method: 9 gives token 263 with method 1 but 316 with 501.
    // Several methods can also share a title, as 2, 4, 8 and 509 do on panel 12. Panel 32 has a
    // title even without a method, 464.
    const std::vector<TitleCaseS> vCases = {
        {1, 0, 126},    {8, 0, 126},    {9, 1, 263},    {19, 2, 267},   {21, 3, 268},   {22, 4, 654},
        {23, 5, 264},   {24, 6, 266},   {9, 7, 370},    {9, 8, 955},    {9, 501, 316},  {9, 502, 314},
        {9, 503, 315},  {9, 504, 655},  {9, 505, 317},  {9, 506, 318},  {9, 507, 313},  {9, 508, 371},
        {9, 509, 956},  {10, 0, 6467},  {15, 0, 6467},  {11, 0, 11},    {12, 1, 242},   {12, 501, 242},
        {12, 2, 244},   {12, 4, 244},   {12, 8, 244},   {12, 509, 244}, {12, 3, 243},   {12, 505, 247},
        {12, 6, 246},   {12, 508, 372}, {12, 507, 245}, {13, 0, 528},   {14, 0, 636},   {16, 0, 78},
        {17, 0, 285},   {18, 0, 534},   {25, 0, 374},   {26, 0, 390},   {30, 0, 390},   {27, 0, 420},
        {28, 0, 576},   {29, 0, 415},   {31, 0, 441},   {32, 1, 629},   {32, 502, 632}, {32, 3, 631},
        {32, 504, 581}, {32, 5, 633},   {32, 506, 634}, {32, 7, 630},   {32, 509, 957}, {32, 507, 635},
        {32, 0, 464},   {33, 1, 442},   {34, 502, 445}, {35, 3, 443},   {36, 8, 444},   {37, 504, 444},
        {33, 505, 446}, {37, 7, 967},   {45, 0, 270},   {48, 0, 270},   {49, 0, 530},   {50, 0, 577},
        {51, 0, 478},   {52, 0, 578},   {54, 0, 579},   {55, 0, 970},   {56, 0, 580},   {59, 0, 582},
        {60, 0, 583},   {61, 0, 881},   {62, 0, 1035},  {63, 0, 997},
        // The offsets page and the design shift's pages, as their tabs name them.
        {20, 0, 641},   {57, 0, 619},   {58, 0, 620}};
    for (const TitleCaseS& oCase : vCases)
    {
        EXPECT_EQ(Text(oCase.ulToken), Title(oCase.ulPanelId, oCase.lMethodId))
            << "panel " << oCase.ulPanelId << " method " << oCase.lMethodId;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(PanelInfoTest, PanelsWithoutTitleAreEmptyAndReported)
{
    // Panels 9 and 12 have titles only with a method active, and 33 has one with method 1 or 505
    // but not with 6. The token column is not read here.
    const std::vector<TitleCaseS> vCases = {{9, 0, 0},  {33, 6, 0}, {34, 506, 0}, {37, 507, 0},
                                            {12, 0, 0}, {64, 0, 0}, {0, 0, 0}};
    for (const TitleCaseS& oCase : vCases)
    {
        // Cleared for each row, so that every missing title has to raise a report of its own.
        UTL::ClearAssertionReports();
        EXPECT_EQ("", Title(oCase.ulPanelId, oCase.lMethodId)) << "panel " << oCase.ulPanelId;
        EXPECT_LE(1u, UTL::GetAssertionCount()) << "panel " << oCase.ulPanelId;
    }
}

TEST_F(PanelInfoTest, TitlesThatDependOnTheRunningApplication)
{
    // Panel 50 follows the check flag in both directions: 1030 while it is set, 577 once it is
    // reset.
    Container()->SetCheckSetoutActive(true);
    EXPECT_EQ(Text(1030), Title(50, 0));
    Container()->SetCheckSetoutActive(false);
    EXPECT_EQ(Text(577), Title(50, 0));
    // The pointer must be replaced right after this, since Title and TearDown work through it.
    // Under type 12050 panel 62 takes token 1036, where the table above expects 1035 for 10130.
    Container()->DestroyConfig(10130);
    m_poConfig = new TitleConfigC(12050);
    ASSERT_TRUE(Container()->AddConfig(m_poConfig));
    EXPECT_EQ(Text(1036), Title(62, 0));
}

TEST_F(PanelInfoTest, EachTitleReplacesTheLastOne)
{
    // The returned reference is to a string that the next call overwrites: first token 441, then
    // 528 through the same reference. A caller that needs a title for longer has to copy it.
    const StringC& strTitle = m_oInfo.GetTitle(31);
    m_oInfo.GetTitle(13);
    EXPECT_EQ(Text(528), strTitle.ToUtf8());
}

TEST(PanelInfoViewEditTest, RoadTextsAndSwitches)
{
    CV::PanelInfoViewEditC oInfo;
    StringC str;
    EXPECT_EQ(StringC(10040, 472).ToUtf8(), oInfo.GetNumLinesLabel(str).ToUtf8());
    EXPECT_EQ(StringC(10040, 479).ToUtf8(), oInfo.GetEditText(str, nullptr).ToUtf8());
    EXPECT_EQ(StringC(10040, 477).ToUtf8(), oInfo.GetChainagePageTitle(str, nullptr).ToUtf8());
    // The text is written into the caller's string as well as returned.
    EXPECT_EQ(StringC(10040, 477).ToUtf8(), str.ToUtf8());
    EXPECT_TRUE(oInfo.HasLayerPage());
    EXPECT_TRUE(oInfo.GetViewFlag());
    EXPECT_EQ(0u, oInfo.GetLineCount(nullptr));
}

TEST(RoadConfigPanelInfoTest, RoadConfigurationOwnsBothPanelInformations)
{
    // No test adds this configuration; it is expected to be in the container already.
    CV::ConfigI* poRoad = CV::ConfigContainerC::Instance()->FindConfig(10040);
    ASSERT_NE(nullptr, poRoad);
    ASSERT_NE(nullptr, poRoad->GetPanelInfo());
    ASSERT_NE(nullptr, poRoad->GetPanelInfoViewEdit());
    // Asking twice must give the same object, not a new one for each call.
    EXPECT_EQ(poRoad->GetPanelInfo(), poRoad->GetPanelInfo());
    EXPECT_EQ(StringC(10040, 441).ToUtf8(), poRoad->GetPanelInfo()->GetTitle(31).ToUtf8());
}
} // namespace
