// The profiles editor on a measurement job the scan wrote: the search by chainage text and
// by number, the tables walking the store's selection, deleting a point in the job, the
// editor opening on the profile at the defined chainage with its title, keeping its page,
// and without the scan no pages at all.
#include "CVN_ActiveProfiles.h"
#include "CVN_ProfilePointsIterator.h"
#include "CVN_ProfilesEditor.h"
#include "CVN_ProfilesEditorMap.h"
#include "CVN_ProfilesIterator.h"
#include "CVN_ScanModel.h"
#include "ScanJobWriter.h"
#include "SqlRows.h"
#include "TunnelMeasFixture.h"

#include "ABL/DMPointEditControllerC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/AppC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/SingleControllerAppC.h"
#include "GUI/StandardDialogC.h"

namespace
{
using namespace TunnelMeasTest;

// Checks the key search on plain lists, then drives the profiles editor over a real job holding
// three scanned profiles. The fixture writes the points and activates the method; a test either
// reads the store directly or calls Open, which runs the editor as an application and lets it
// load. Editor pages, iterators and map share one store of active profiles, so a selection moved
// in one place shows in the others. Key presses take effect once DispatchEvents has run, and the
// map catches up with selections made elsewhere in UpdateViews.
TEST(ProfilesSearchTest, APrefixWinsElseTheNearestKeyAboveElseTheLargestBelow)
{
    const std::vector<StringC> vThree = {StringC(L"0+050.000"), StringC(L"0+100.000"), StringC(L"0+150.000")};
    const std::vector<StringC> vTwo = {StringC(L"0+050.000"), StringC(L"0+100.000")};
    // The keys compare as text, not as chainages. "0+1" begins both 0+100.000 and 0+150.000, and
    // the first of them wins, index 1. "0+12" begins none: without bNearest nothing is found, with
    // it the next key above, 0+150.000, is taken. "0+9" sorts behind 0+100.000, so no key lies
    // above and the last one below is taken. An empty text begins every key and gives index 0.
    const struct
    {
        const std::vector<StringC>* pvKeys;
        const wchar_t* pszText;
        bool bNearest;
        std::optional<size_t> oFound;
    } aCases[] = {{&vThree, L"0+1", false, 1}, {&vThree, L"0+12", false, std::nullopt}, {&vThree, L"0+12", true, 2},
                  {&vTwo, L"0+9", true, 1}, {&vTwo, L"", false, 0}, {&vTwo, L"1", true, 1}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.oFound, CVN::SearchKeys(*oCase.pvKeys, StringC(oCase.pszText), oCase.bNearest)) << oCase.pszText;
    }
}

class ProfilesEditorTest : public TunnelMeasFixture
{
protected:
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        ConfigSetArchiveC::SetSettingsFolder(m_oDir.string());
        // Method 552 brings the scan with it; the last test switches to 551 to get an editor
        // without it.
        ASSERT_TRUE(TunnelMethods::Activate(552));
        const ODM::DbObjectC oScan = ScanJob::WriteScan(*m_poMeasJob, L"Tunnel");
        int nId = 1;
        // Gives P1 and P2 at 50, P3 and P4 at 60, P5 and P6 at 70, one point on either side of the
        // axis at offsets -4 and 4, all at height 102. The tests count on three profiles in this
        // order and two points in each.
        for (const double dChainage : {50.0, 60.0, 70.0})
        {
            for (const double dOffset : {-4.0, 4.0})
            {
                ScanJob::WritePoint(*m_poMeasJob, oScan, {"P" + std::to_string(nId++), dChainage, dOffset, 102.0});
            }
        }
    }
    GMP::RefCountPtrC<CVN::ProfilesContainerC> Store() const { return CVN::ActiveProfiles(); }
    // Dispatches the events once after the start, so that the pages exist and the profile is
    // selected when the editor is returned. The application number 10056 is the one asked for
    // again after closing.
    CVN::ProfilesEdtiorTabbedControllerC* Open()
    {
        auto* poEditor = new CVN::ProfilesEdtiorTabbedControllerC();
        auto* poApplication = new GUI::SingleControllerAppC(poEditor);
        poApplication->Run(10056);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poEditor;
    }
};

TEST_F(ProfilesEditorTest, TheIteratorsWalkTheStoresSelectionAndSearchByNumber)
{
    ASSERT_TRUE(Store()->ReadProfilesFromJbx());
    CVN::ProfilesIteratorC oProfiles;
    EXPECT_EQ(3, oProfiles.GetItemCount());
    oProfiles.GoToEnd(true);
    EXPECT_EQ(2u, Store()->GetSelectedProfileIndex());
    EXPECT_TRUE(oProfiles.IsAtLast());
    EXPECT_FALSE(oProfiles.Next());
    // The number counts from 1, so "2" finds index 1, the profile at 60. It is matched as written:
    // "02" finds nothing, although it has the same value.
    EXPECT_TRUE(oProfiles.SearchDateTime(StringC(L"2"), false));
    EXPECT_EQ(StringC(L"0+060.000"), oProfiles.GetElementStr());
    EXPECT_FALSE(oProfiles.SearchDateTime(StringC(L"02"), false));
    ASSERT_TRUE(Store()->SelectedProfileChanged(true));
    CVN::ProfilePointsIteratorC oPoints;
    EXPECT_EQ(2, oPoints.GetItemCount());
    oPoints.GoToEnd(true);
    // Read before the deletion, because afterwards the iterator stands on the remaining point and
    // the name to look up in the job would be lost.
    const StringC strLast = oPoints.GetElementStr();
    ASSERT_TRUE(oPoints.DeleteSelected());
    EXPECT_EQ(1, oPoints.GetItemCount());
    EXPECT_TRUE(oPoints.IsAtFirst()) << "the selection moved up";
    // The row is still in the job with the lowest bit of its flags set: deleting marks the point
    // and does not remove its record.
    EXPECT_EQ((std::vector<std::string>{"1"}),
              SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT flags & 1 FROM points WHERE name = '" + strLast.ToUtf8() + "'"));
    Store()->Clear();
    // An empty store counts as standing at its last element, so a loop that runs until IsAtLast
    // ends at once. Going to the end then leaves the index at 0 and does not wrap below it.
    EXPECT_TRUE(oProfiles.IsEmpty() && oProfiles.IsAtLast());
    oProfiles.GoToEnd(true);
    EXPECT_EQ(0u, Store()->GetSelectedProfileIndex());
}

TEST_F(ProfilesEditorTest, TheEditorOpensAtTheDefinedChainageTitledAndKeepsItsPage)
{
    // The chainage has to be set before Open, which picks the profile from it. 66 is 6 from the
    // profile at 60 and 4 from the one at 70, so index 2 is expected.
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(66.0));
    UTL::ClearAssertionReports();
    CVN::ProfilesEdtiorTabbedControllerC* poEditor = Open();
    ASSERT_NE(nullptr, poEditor->GetTabbedDialog());
    EXPECT_EQ(3, poEditor->GetTabbedDialog()->GetPageCount());
    EXPECT_EQ(2u, Store()->GetSelectedProfileIndex()) << "70 is nearer than 60";
    const std::string strTitle = poEditor->GetTitle().ToUtf8();
    // The title is cut behind its last " - ", which drops the layer name and keeps the separator,
    // so that the part compared ends like the expected text.
    EXPECT_EQ((StringC(10040, 484) + StringC(L" 0+070.000 - ")).ToUtf8(), strTitle.substr(0, strTitle.rfind(" - ") + 3))
        << "the chainage label, the chainage, then the layer";
    ASSERT_TRUE(poEditor->SelectPage(2));
    GUI::AppManagerC::Instance().DispatchEvents();
    GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(0));
    GUI::AppManagerC::Instance().DispatchEvents();
    // The order of the two questions matters: if the application is no longer running, the &&
    // stops there and the editor's pointer is not used.
    EXPECT_FALSE(GUI::AppManagerC::Instance().IsRunning(10056) && poEditor->IsActive());
    CVN::ProfilesEdtiorTabbedControllerC* poAgain = Open();
    EXPECT_EQ(2, poAgain->GetTabbedDialog()->GetActivePageIndex()) << "on the map again";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ProfilesEditorTest, AnEditedPointTakesItsIdAndHeightAndTheMapStepsThroughTheProfiles)
{
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0));
    UTL::ClearAssertionReports();
    CVN::ProfilesEdtiorTabbedControllerC* poEditor = Open();
    ASSERT_TRUE(poEditor->SelectPage(1));
    GUI::AppManagerC::Instance().DispatchEvents();
    // Taken before the edit and looked at again after it: the dialog's values must arrive in this
    // very point of the store, not just in the job.
    const auto spPoint = Store()->GetSelectedProfile()->GetSelectedPoint();
    GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(2));
    GUI::AppManagerC::Instance().DispatchEvents();
    auto* poPointEditor = dynamic_cast<ABL::DMPointEditControllerC*>(GUI::AppC::GetActiveController());
    ASSERT_NE(nullptr, poPointEditor) << "F3 opens the point editor";
    auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(GUI::AppManagerC::GetScreenDialog(poPointEditor));
    ASSERT_NE(nullptr, poDialog);
    dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(ABL::DMPointEditControllerC::LINE_Id))
        ->GetStringInputCtrl()
        ->SetString(StringC(L"R1"));
    dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(ABL::DMPointEditControllerC::LINE_Height))
        ->GetDistanceInputCtrl()
        ->SetValue(105.5);
    // A copy, not a reference, since accepting the dialog computes the member anew and the old
    // deviation is needed for the comparison.
    const KRT::ValueC oDelta = spPoint->m_oDeltaTunnelSurf;
    GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(0));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(StringC(L"R1"), spPoint->m_strPointId);
    EXPECT_DOUBLE_EQ(105.5, spPoint->m_oHeight.GetDbl());
    // The deviation is negative inside the design and positive outside. Raising the point from 102
    // to 105.5 has to turn the sign, which a mere change of the stored height would not do.
    EXPECT_LT(oDelta.GetDbl(), -0.5) << "inside the wall before";
    EXPECT_GT(spPoint->m_oDeltaTunnelSurf.GetDbl(), 0.5) << "above the roof now: compared with the design again";
    // The row is looked up under the new id, so this proves both the renaming and the new height
    // in the job.
    EXPECT_EQ((std::vector<std::string>{"105.5"}),
              SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT height FROM points WHERE name = 'R1'"));
    // The map: with the first of three profiles selected only the next one is offered.
    ASSERT_TRUE(poEditor->SelectPage(2));
    GUI::AppManagerC::Instance().DispatchEvents();
    GUI::AppManagerC::Instance().UpdateViews();
    auto* poMap = dynamic_cast<CVN::ProfilesEditorMapControllerC*>(poEditor->GetPageController(2));
    ASSERT_NE(nullptr, poMap);
    GUI::FKeyDef oKey;
    ASSERT_TRUE(poMap->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_FALSE(oKey.bEnabled) << "no profile before the first";
    ASSERT_TRUE(poMap->GetFunctionKey(GUI::FKEY_F5, oKey));
    EXPECT_TRUE(oKey.bEnabled);
    // The map moved the selection itself here, so F4 is expected to be on right away, without an
    // UpdateViews in between.
    poMap->OnF5Pressed();
    EXPECT_EQ(1u, Store()->GetSelectedProfileIndex());
    ASSERT_TRUE(poMap->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_TRUE(oKey.bEnabled);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ProfilesEditorTest, TheMapFollowsEveryCommandAndFitsItsViewOnlyAfterAnotherProfile)
{
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0));
    UTL::ClearAssertionReports();
    CVN::ProfilesEdtiorTabbedControllerC* poEditor = Open();
    ASSERT_TRUE(poEditor->SelectPage(2));
    GUI::AppManagerC::Instance().DispatchEvents();
    auto* poMap = dynamic_cast<CVN::ProfilesEditorMapControllerC*>(poEditor->GetPageController(2));
    ASSERT_NE(nullptr, poMap);
    auto* poMapDialog = dynamic_cast<ABL::MapDialogC*>(poMap->GetDialog(CVN::ProfilesEditorMapControllerC::MAP_DLG_ID));
    ASSERT_NE(nullptr, poMapDialog);
    // Lets the map make its first fit now. Left pending, that fit would come with a later update
    // and overwrite the zoom the test sets.
    GUI::AppManagerC::Instance().UpdateViews();
    // Another page moved the selection: the map follows at the next command's end.
    ASSERT_TRUE(Store()->SelectNextProfile());
    GUI::FKeyDef oKey;
    ASSERT_TRUE(poMap->GetFunctionKey(GUI::FKEY_F4, oKey));
    // The store already stands on the second profile, yet F4 is still off: the map's keys keep
    // their state until the next UpdateViews.
    EXPECT_FALSE(oKey.bEnabled);
    const GUI::MapExtentC oZoomed(-1.0, -1.0, 1.0, 1.0);
    ASSERT_TRUE(poMapDialog->ShowExtent(oZoomed));
    // Read back from the window and not taken as 2 from the extent, because the test compares with
    // what the dialog really shows.
    const double dZoomed = poMapDialog->GetWindow().GetWidth();
    GUI::AppManagerC::Instance().UpdateViews();
    ASSERT_TRUE(poMap->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_TRUE(oKey.bEnabled) << "a profile before the second";
    EXPECT_DOUBLE_EQ(dZoomed, poMapDialog->GetWindow().GetWidth()) << "the surveyor's zoom stays";
    // The store announcing another profile fits the view to it once.
    ASSERT_TRUE(Store()->SelectedProfileChanged(true));
    GUI::AppManagerC::Instance().UpdateViews();
    EXPECT_NE(dZoomed, poMapDialog->GetWindow().GetWidth());
    // Zoomed a second time to show that the announcement was used up by one fit: the next update
    // must leave this view alone.
    ASSERT_TRUE(poMapDialog->ShowExtent(oZoomed));
    GUI::AppManagerC::Instance().UpdateViews();
    EXPECT_DOUBLE_EQ(dZoomed, poMapDialog->GetWindow().GetWidth());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A point of the profile at 80 came back without a height: the map's F2 and F3 go from
// one usable node of the section to the next and pass over it, as far as the ends.
TEST_F(ProfilesEditorTest, TheMapStepsThroughTheUsableNodesOfTheSectionOnly)
{
    const ODM::DbObjectC oScan = ScanJob::WriteScan(*m_poMeasJob, L"Tunnel");
    ScanJob::WritePoint(*m_poMeasJob, oScan, {"Q1", 80.0, -4.0, 101.0});
    ScanJob::WritePoint(*m_poMeasJob, oScan, {"Q2", 80.0, -3.0, 104.0});
    // Lies between Q2 and Q3 by its offset, so stepping from one side of the section to the other
    // has to pass it.
    ScanJob::WritePoint(*m_poMeasJob, oScan, {"QX", 80.0, 0.0, GMP::UNDEFINED_DOUBLE});
    ScanJob::WritePoint(*m_poMeasJob, oScan, {"Q3", 80.0, 3.0, 104.0});
    ScanJob::WritePoint(*m_poMeasJob, oScan, {"Q4", 80.0, 4.0, 101.0});
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(80.0));
    CVN::ProfilesEdtiorTabbedControllerC* poEditor = Open();
    ASSERT_TRUE(poEditor->SelectPage(2));
    GUI::AppManagerC::Instance().DispatchEvents();
    GUI::AppManagerC::Instance().UpdateViews();
    auto* poMap = dynamic_cast<CVN::ProfilesEditorMapControllerC*>(poEditor->GetPageController(2));
    ASSERT_NE(nullptr, poMap);
    const auto SelectedId = [this]() { return Store()->GetSelectedProfile()->GetSelectedPoint()->m_strPointId.ToUtf8(); };
    // A key the map does not offer at all counts as off, the same as one that is disabled.
    const auto Enabled = [poMap](unsigned short unKey) {
        GUI::FKeyDef oKey;
        return poMap->GetFunctionKey(unKey, oKey) && oKey.bEnabled;
    };
    // F3 has to come first. It walks from the opening selection to the far end, and F2 then starts
    // there and walks back; with four usable points, either way takes three steps.
    for (const bool bNext : {true, false})
    {
        SCOPED_TRACE(bNext ? "F3" : "F2");
        std::vector<std::string> vVisited;
        const std::string strStart = SelectedId();
        // The limit of 6 ends the loop if a key never goes off, and still lets more than the
        // expected three visits show up in the check below.
        for (int n = 0; n < 6 && Enabled(bNext ? GUI::FKEY_F3 : GUI::FKEY_F2); ++n)
        {
            bNext ? poMap->OnF3Pressed() : poMap->OnF2Pressed();
            vVisited.push_back(SelectedId());
        }
        EXPECT_EQ(3u, vVisited.size()) << "the other three usable points, then the key is off: "
                                       << ::testing::PrintToString(vVisited) << " from " << strStart;
        EXPECT_EQ(vVisited.end(), std::find(vVisited.begin(), vVisited.end(), "QX"));
    }
}

TEST_F(ProfilesEditorTest, WithoutTheScanTheEditorHasNoPages)
{
    ASSERT_TRUE(TunnelMethods::Activate(551));
    // Cleared after the change of method, so that the report expected at the end comes from
    // opening the editor.
    UTL::ClearAssertionReports();
    CVN::ProfilesEdtiorTabbedControllerC* poEditor = Open();
    // The tabbed dialog itself is still created; it just holds no page.
    EXPECT_EQ(0, poEditor->GetTabbedDialog()->GetPageCount());
    EXPECT_GT(UTL::GetAssertionCount(), 0u);
}
} // namespace
