// The information page: its lines from the method's configuration, the second-line lines
// before them, the second-DTM lines while a second DTM is used, and its rebuilds.
#include "MeasureTestSupport.h"

#include "Common/ConfigSetArchiveC.h"
#include "CV_InfoPageConfig.h"
#include "CV_RoadComboLine.h"
#include "CV_RoadInfoMeasDialog.h"
#include "CV_SetoutValueItems.h"
#include "ABL/ComboLineFactoryI.h"
#include "ABL/CoordQualityLineC.h"
#include "GUI/SeparatorCtrlC.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace MeasureTest;

namespace
{
class InfoPageTest : public MeasureFixture
{
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        m_folder = std::filesystem::temp_directory_path() / ("corvane-info-page-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        ConfigSetArchiveC::SetSettingsFolder(m_folder.string());
    }
    void TearDown() override
    {
        ObjectWizard()->SetProj2ndLine(false);
        SetoutModel()->SetUse2ndDtm(false);
        MeasureFixture::TearDown();
        std::filesystem::remove_all(m_folder);
    }
    // The active method's sixteen lines; the rest are empty lines.
    static void Configure(const std::vector<long>& vlLines)
    {
        CV::InfoPageConfigC* poConfig = Container()->GetActiveInfoPageConfig();
        ASSERT_NE(nullptr, poConfig);
        poConfig->AddInfoMaskItem(0, 0);
        poConfig->AddInfoMaskItem(1, 0);
        for (unsigned short un = 0; un < CV::INFO_PAGE_LINES; ++un)
        {
            const long lId = un < vlLines.size() ? vlLines[un] : 0;
            if (lId > 1 && lId != 999)
            {
                poConfig->AddInfoMaskItem(lId);
            }
            else if (lId == 999)
            {
                // An item of no known kind, as an add-on's would be without its line.
                poConfig->AddInfoMaskItem(lId, 10040, 5);
            }
            EXPECT_TRUE(poConfig->SetInfoLineId(un, lId)) << lId;
        }
    }
    static void StoreCheckDtmLines(const std::vector<long>& vlLines)
    {
        ConfigSetArchiveC oArchive(10040, 507, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(CV::CV_CNF_VERSION_NR);
        for (const long lId : vlLines)
        {
            oArchive.WriteLong(lId);
        }
        ASSERT_TRUE(oArchive.Store());
    }
    static CV::RoadInfoMeasDialogC* ShowPage()
    {
        return MeasureFixture::ShowPage<CV::RoadInfoMeasDialogC>(CV::RoadInfoMeasDialogC::PAGE_ID);
    }
    // Each line as (id, item), an empty line as (its height, -1).
    static std::vector<std::pair<long, long>> Lines(const CV::RoadInfoMeasDialogC& oPage)
    {
        std::vector<std::pair<long, long>> vLines;
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
        {
            const GUI::BaseCtrlC* poCtrl = oPage.GetCtrlAt(n);
            if (const auto* poEmpty = dynamic_cast<const GUI::SeparatorCtrlC*>(poCtrl))
            {
                vLines.emplace_back(poEmpty->GetSpace(), -1);
            }
            else
            {
                const auto* poLine = dynamic_cast<const CV::RoadComboLineC*>(poCtrl);
                vLines.emplace_back(poCtrl->GetId(), poLine == nullptr ? 0 : poLine->GetItemId());
            }
        }
        return vLines;
    }
    using LinesT = std::vector<std::pair<long, long>>;

    std::filesystem::path m_folder;
};

TEST_F(InfoPageTest, TheConfiguredLinesKeepTheIdsOfTheirPlaces)
{
    Configure({49, 0, 53});
    auto* poPage = ShowPage();
    EXPECT_EQ(LinesT({{1, 49}, {12, -1}, {3, 53}}), Lines(*poPage));
    EXPECT_EQ(2, poPage->GetLineCount());
    // Every line shows its value at once.
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 1.5);
    poPage->OnDialogActivated();
    EXPECT_EQ("1.500", Shown(*poPage->GetCtrl(3)));
    // Only empty lines: just the first one is read.
    Configure({1, 0, 1});
    Container()->GetActiveInfoPageConfig()->GetSubject().Notify(CV::EVT_InfoMaskStored, 0);
    EXPECT_EQ(LinesT({{6, -1}}), Lines(*poPage));
    EXPECT_EQ(0, poPage->GetLineCount());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(InfoPageTest, AnItemWithoutALineIsLoggedAndStillTakesItsId)
{
    Configure({49, 999, 53});
    const unsigned long ulLogs = UTL::GetLogCount();
    auto* poPage = ShowPage();
    EXPECT_EQ(LinesT({{1, 49}, {3, 53}}), Lines(*poPage));
    EXPECT_EQ(2, poPage->GetLineCount());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    EXPECT_EQ(ulLogs + 1, UTL::GetLogCount());
}

TEST_F(InfoPageTest, TheSecondLinesLinesComeFirstOutsideTheDtmCheck)
{
    ObjectWizard()->SetProj2ndLine(true);
    Configure({49, 53});
    auto* poPage = ShowPage();
    EXPECT_EQ(LinesT({{1, 265}, {2, 266}, {3, 267}, {4, 268}, {5, 49}, {6, 53}}), Lines(*poPage));
    EXPECT_EQ(6, poPage->GetLineCount());
    UseMethod(507);
    Configure({49, 53});
    poPage->BuildDisplay();
    EXPECT_EQ(LinesT({{1, 49}, {2, 53}}), Lines(*poPage));
}

TEST_F(InfoPageTest, TheSecondDtmLinesComeOnceAndGoAgain)
{
    Configure({49});
    auto* poPage = ShowPage();
    OBS::SubjectC& oSubject = Container()->GetActiveInfoPageConfig()->GetSubject();
    // Without a stored check-DTM page its first default lines are mirrored.
    oSubject.Notify(CV::EVT_SecondDtmChanged, 1);
    oSubject.Notify(CV::EVT_SecondDtmChanged, 1);
    EXPECT_EQ(LinesT({{1, 49}, {2, 29}, {3, 28}, {4, 27}}), Lines(*poPage));
    EXPECT_TRUE(poPage->IsSecondDtmShown());
    oSubject.Notify(CV::EVT_SecondDtmChanged, 0);
    EXPECT_EQ(LinesT({{1, 49}}), Lines(*poPage));
    EXPECT_FALSE(poPage->IsSecondDtmShown());
    // The page hears the configuration only while it is shown.
    poPage->OnDialogDeactivated();
    oSubject.Notify(CV::EVT_SecondDtmChanged, 1);
    EXPECT_EQ(1u, poPage->GetCtrlCount());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(InfoPageTest, TheStoredCheckDtmLinesAreMirroredInTheirOrder)
{
    StoreCheckDtmLines({20, 21, 22, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    SetoutModel()->SetUse2ndDtm(true);
    Configure({49});
    auto* poPage = ShowPage();
    EXPECT_EQ(LinesT({{1, 49}, {2, 27}, {3, 28}, {4, 30}}), Lines(*poPage));
    EXPECT_EQ(1, poPage->GetLineCount());
}

TEST_F(InfoPageTest, SecondDtmLinesNeverMeetAnInformationLineAfterGaps)
{
    // Lines at ids 1 and 3 (the empty line between has no id): the line count is 2, yet
    // id 3 is taken.
    Configure({49, 0, 53});
    auto* poPage = ShowPage();
    poPage->AddSecondDtm();
    EXPECT_EQ(LinesT({{1, 49}, {12, -1}, {3, 53}, {4, 29}, {5, 28}, {6, 27}}), Lines(*poPage));
    EXPECT_EQ(std::vector<long>({4, 5, 6}), poPage->GetSecondDtmIds());
    poPage->RemoveSecondDtm();
    EXPECT_EQ(LinesT({{1, 49}, {12, -1}, {3, 53}}), Lines(*poPage));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(InfoPageTest, TheHelpTopicFollowsTheApplication)
{
    // The fixture's configuration is of application 10130.
    EXPECT_EQ(527, CV::RoadInfoMeasDialogC().GetHelpId());
    EXPECT_EQ(22, CV::RoadInfoMeasDialogC().GetDialogNumber());
    // The road application's own configuration is there from the library's start.
    ASSERT_TRUE(Container()->SetActiveConfig(10040));
    EXPECT_EQ(503, CV::RoadInfoMeasDialogC().GetHelpId());
    const struct
    {
        long lApplType;
        long lHelpId;
    } aCases[] = {{12050, 517}, {16002, -1}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lApplType);
        ASSERT_TRUE(Container()->AddConfig(new CorvaneTest::FakeConfigC(oCase.lApplType)));
        ASSERT_TRUE(Container()->SetActiveConfig(oCase.lApplType));
        EXPECT_EQ(oCase.lHelpId, CV::RoadInfoMeasDialogC().GetHelpId());
        Container()->DestroyConfig(oCase.lApplType);
    }
    ASSERT_TRUE(Container()->SetActiveConfig(TEST_APPL_TYPE));
}

// An add-on's line for its own item, as it registers it with the framework.
class AddOnLineC : public GUI::ComboLineCtrlC, public GUI::ModelHandlerC
{
public:
    AddOnLineC() : GUI::ComboLineCtrlC(IC_Distance) { SetLabel(StringC(L"Tunnel offset")); }
};

TEST_F(InfoPageTest, FrameworkAndAddOnItemsComeFromTheFrameworksRegistry)
{
    const ABL::ComboLineFactoryC<AddOnLineC, 999, 7, 0, 10040> oAddOnLine;
    Configure({251, 999, 49});
    auto* poPage = ShowPage();
    ASSERT_EQ(3u, poPage->GetCtrlCount());
    // The 3D coordinate quality is the framework's own line, for the road model's survey model.
    EXPECT_NE(nullptr, dynamic_cast<const ABL::CoordQualityLineC*>(poPage->GetCtrl(1)));
    const auto* poAddOn = dynamic_cast<const AddOnLineC*>(poPage->GetCtrl(2));
    ASSERT_NE(nullptr, poAddOn);
    EXPECT_EQ(SetoutModel(), poAddOn->GetModel()) << "bound to the set-out model";
    EXPECT_EQ(3, poPage->GetCtrl(3)->GetId());
    EXPECT_EQ(3, poPage->GetLineCount());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

} // namespace
