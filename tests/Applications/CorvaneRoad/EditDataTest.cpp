// Editing the stringlines of a road job's layer: the working copy, the layer and chainage
// pages, and the store that writes the job in one transaction before the loaded layers
// change.
#include "JobFixture.h"

#include "ABL/ReportDbError.h"
#include "CV_EditDataCentrelineDialog.h"
#include "CV_EditDataController.h"
#include "CV_EditDataLayerDialog.h"
#include "CV_EditDataLayerDynCtrl.h"
#include "CV_EditDataLayerIterator.h"
#include "CV_EditDataModel.h"
#include "CV_EditDataTabbedDialog.h"
#include "CV_PanelInfoViewEdit.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/KeyC.h"
#include "KRT/RoadJobLayout.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"

#include <fstream>
#include <functional>
#include <map>

namespace
{
namespace RJL = KRT::RoadJobLayout;

constexpr unsigned short F1 = 0;
constexpr unsigned short F4 = 3;
constexpr unsigned short F5 = 4;

// Four straight lines north from chainage 1000; the layer Top has CL as its centreline and
// R2 excluded, the layer Base has the same centreline.
const char* const DESIGN =
    "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\n<Alignments>"
    "<Alignment name=\"CL\" staStart=\"1000\"><CoordGeom><Line><Start>0 0</Start><End>500 0</End></Line></CoordGeom>"
    "</Alignment>"
    "<Alignment name=\"L1\" staStart=\"1000\"><CoordGeom><Line><Start>0 -3.5</Start><End>500 -3.5</End></Line>"
    "</CoordGeom></Alignment>"
    "<Alignment name=\"R1\" staStart=\"1000\"><CoordGeom><Line><Start>0 3.5</Start><End>500 3.5</End></Line>"
    "</CoordGeom></Alignment>"
    "<Alignment name=\"R2\" staStart=\"1000\"><CoordGeom><Line><Start>0 7</Start><End>500 7</End></Line>"
    "</CoordGeom></Alignment></Alignments>\n"
    "<PentrixLandXML><Alignments><CVStringLineLayers>"
    "<CVStringLineLayer name=\"Top\" centreLine=\"CL\" inclStringlines=\"CL,L1,R1\" excluded=\"R2\"/>"
    "<CVStringLineLayer name=\"Base\" centreLine=\"CL\" inclStringlines=\"CL,L1\"/>"
    "</CVStringLineLayers></Alignments></PentrixLandXML>\n</LandXML>\n";

// A road-type application whose view/edit panel has no layer page.
class NoLayerPageInfoC : public CV::PanelInfoViewEditC
{
public:
    bool HasLayerPage() override { return false; }
};

class NoLayerPageConfigC : public CorvaneTest::FakeConfigC
{
public:
    using CorvaneTest::FakeConfigC::FakeConfigC;
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override { return m_poInfo ? &m_oInfo : nullptr; }
    bool m_poInfo = false;
    NoLayerPageInfoC m_oInfo;
};

class EditDataTest : public RoadTest::JobFixture
{
protected:
    CorvaneTest::FakeConfigC* CreateConfig() const override { return new NoLayerPageConfigC(TEST_APPL_TYPE); }

    void SetUp() override
    {
        JobFixture::SetUp();
        m_poJob = &CreateJob(L"Design");
        const std::string strFile = (m_oDir / "design.xml").string();
        std::ofstream(strFile) << DESIGN;
        LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
        poConverter->SetInputFile(strFile.c_str());
        poConverter->SetTargetJob(m_poJob, L"Design");
        poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
        ASSERT_TRUE(poConverter->Convert());
        poConverter->Release();
        ASSERT_TRUE(Container()->SetActiveJobMgmtConfig(TEST_APPL_TYPE));
        Load();
    }
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        GUI::AppManagerC::Instance().DeleteApplications();
        m_oLayers.Clear();
        JobFixture::TearDown();
    }

    void Load()
    {
        m_oLayers.Clear();
        ASSERT_TRUE(m_poConfig->GetLoader()->LoadLayers(m_poJob, m_poJob->GetJobPath(), m_oLayers, false));
        ASSERT_EQ(2u, m_oLayers.GetItemCount());
    }
    GMP::RefCountPtrC<KRT::LayerC> Layer(size_t nIndex) const
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        m_oLayers.GetItem(nIndex, spLayer);
        return spLayer;
    }

public:
    std::uint32_t IdOf(const char* pszName) const
    {
        return static_cast<std::uint32_t>(m_poJob->FindFeature(StringC::FromUtf8(pszName), RJL::FEATURE_TYPE_STRINGLINE).GetId());
    }

protected:
    // What the job says of the layer Top: its centreline and the excluded members.
    std::pair<std::uint32_t, std::vector<std::uint32_t>> StoredTop() const
    {
        const ODM::DbGenericResultC oRecord = m_poJob->GetRecord(Layer(0)->GetDbId());
        ODM::DbVariantC oValue;
        const std::uint32_t ulCentre = oRecord.GetField(RJL::FLD_CENTRELINE_ID, oValue) ? oValue.GetULong() : 0;
        std::vector<std::uint32_t> vecExcluded;
        for (const ODM::DbGenericResultC& oMember : m_poJob->ListRecords(oRecord.GetHandle(), RJL::TBL_LAYER_LINE, nullptr))
        {
            ODM::DbVariantC oRole, oId;
            if (oMember.GetField(RJL::FLD_ROLE, oRole) && oRole.GetShort() == RJL::ROLE_Excluded &&
                oMember.GetField(RJL::FLD_LINE_ID, oId))
                vecExcluded.push_back(oId.GetULong());
        }
        return {ulCentre, vecExcluded};
    }
    CV::EditDataControllerC* Open(const wchar_t* pszJobName = L"Design")
    {
        auto* poController = new CV::EditDataControllerC(m_poJob, pszJobName, 1, &m_oLayers, Layer(0));
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(CV::EditDataControllerC::CTL_ID_EDIT_DATA, poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }
    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static CV::EditDataTabbedDialogC* Tabs(CV::EditDataControllerC* poController)
    {
        return dynamic_cast<CV::EditDataTabbedDialogC*>(poController->GetDialog(CV::EditDataControllerC::DLG_EditData));
    }
    static CV::EditDataLayerDialogC* LayerPage(CV::EditDataControllerC* poController)
    {
        return dynamic_cast<CV::EditDataLayerDialogC*>(Tabs(poController)->GetPage(0));
    }
    static CV::EditDataCentrelineDialogC* ChainagePage(CV::EditDataControllerC* poController)
    {
        return dynamic_cast<CV::EditDataCentrelineDialogC*>(Tabs(poController)->GetPage(1));
    }
    // Chooses the row of the stringline on the layer page.
    void Choose(CV::EditDataControllerC* poController, const char* pszName) const
    {
        CV::EditDataLayerDynCtrlC* poList = LayerPage(poController)->GetListCtrl();
        ASSERT_TRUE(poList->SearchUnique(StringC::Format(L"%d", static_cast<int>(IdOf(pszName))), false));
    }
    static StringC Cell(CV::EditDataControllerC* poController, short nColumn, short nRow)
    {
        return LayerPage(poController)->GetListCtrl()->GetCellText(nColumn, nRow);
    }
    static StringC Shown(CV::EditDataControllerC* poController, long lLine)
    {
        return ChainagePage(poController)->GetCtrl(lLine)->GetShownText();
    }
    static double Shift(const GMP::RefCountPtrC<KRT::LayerC>& spLayer, std::uint32_t ulId)
    {
        return spLayer->GetStringlineById(ulId)->GetChainageShift();
    }

    ODM::DbDatabaseC* m_poJob = nullptr;
    KRT::LayerCollectionT m_oLayers;
};

TEST_F(EditDataTest, TheWorkingCopyListsEveryMemberWithItsFlagsAndChainages)
{
    CV::EditDataModelC oModel(m_poJob, L"Design", 1);
    oModel.SetLayer(Layer(0));
    oModel.CreateStringlineList();
    EXPECT_EQ(IdOf("CL"), oModel.GetNewCentrelineId());
    EXPECT_EQ(IdOf("CL"), oModel.GetChainageLineId());
    ASSERT_EQ(4u, oModel.GetItemCount());
    std::map<std::string, CV::EditDataModelC::StringlineItemC> mapItems;
    CV::EditDataModelC::StringlineItemC oItem;
    for (std::uint16_t n = 0; oModel.GetItem(n, oItem); ++n)
        mapItems[oItem.strName.ToUtf8()] = oItem;
    EXPECT_TRUE(mapItems.at("CL").bCentreline);
    EXPECT_FALSE(mapItems.at("L1").bCentreline);
    EXPECT_FALSE(mapItems.at("R2").bIncluded);
    EXPECT_FALSE(mapItems.at("R2").bIncludedOrig);
    EXPECT_TRUE(mapItems.at("R1").bIncluded);
    EXPECT_TRUE(mapItems.at("CL").bChainageInfoValid);
    EXPECT_NEAR(1000.0, mapItems.at("CL").oStartChainage.GetDbl(), 1e-9);
    // Positions past the end change nothing.
    EXPECT_FALSE(oModel.GetItem(4, oItem));
    EXPECT_FALSE(oModel.SetItemIncluded(4, true));
    EXPECT_FALSE(oModel.SetItemStartChainage(4, KRT::ValueC(1.0)));
    std::uint16_t unIndex = 0;
    EXPECT_FALSE(oModel.FindItemIndex(99999, unIndex));
    // A second list is refused; without a layer both ids are 0 and the list stays empty.
    oModel.CreateStringlineList();
    EXPECT_TRUE(CorvaneTest::WasReported("!IsStringlineListCreated()"));
    EXPECT_EQ(4u, oModel.GetItemCount());
    CV::EditDataModelC oEmpty(m_poJob, L"Design", 1);
    oEmpty.SetLayer(GMP::RefCountPtrC<KRT::LayerC>());
    oEmpty.CreateStringlineList();
    EXPECT_FALSE(oEmpty.IsStringlineListCreated());
    EXPECT_EQ(0u, oEmpty.GetNewCentrelineId());
}

TEST_F(EditDataTest, TheLayerPageMarksTheCentrelineAndSwitchesTheUse)
{
    CV::EditDataControllerC* poController = Open();
    ASSERT_NE(nullptr, LayerPage(poController));
    // Each page names its own help.
    EXPECT_EQ(488, LayerPage(poController)->GetHelpId());
    EXPECT_EQ(489, ChainagePage(poController)->GetHelpId());
    ASSERT_TRUE(Tabs(poController)->SetActivePage(0));
    // The table opens on the centreline.
    const short nCl = LayerPage(poController)->GetListCtrl()->GetSelectedId();
    EXPECT_EQ(StringC(L"CL"), Cell(poController, CV::EditDataLayerDynCtrlC::COL_StringlineName, nCl));
    EXPECT_EQ(StringC(10040, 306), Cell(poController, CV::EditDataLayerDynCtrlC::COL_CentrelineFlag, nCl));
    // F4 on the centreline itself changes nothing.
    Press(GUI::KeyC::Function(F4));
    EXPECT_EQ(IdOf("CL"), poController->GetEditDataModel()->GetNewCentrelineId());
    // F4 on L1 moves the mark; the chainage page then edits L1.
    Choose(poController, "L1");
    const short nL1 = LayerPage(poController)->GetListCtrl()->GetSelectedId();
    Press(GUI::KeyC::Function(F4));
    EXPECT_EQ(IdOf("L1"), poController->GetEditDataModel()->GetNewCentrelineId());
    EXPECT_EQ(IdOf("L1"), poController->GetEditDataModel()->GetChainageLineId());
    EXPECT_TRUE(Cell(poController, CV::EditDataLayerDynCtrlC::COL_CentrelineFlag, nCl).IsEmpty());
    EXPECT_EQ(StringC(10040, 306), Cell(poController, CV::EditDataLayerDynCtrlC::COL_CentrelineFlag, nL1));
    // F5 twice brings the use back.
    const StringC strYes(0, 5587), strNo(0, 5588);
    Press(GUI::KeyC::Function(F5));
    EXPECT_EQ(strNo, Cell(poController, CV::EditDataLayerDynCtrlC::COL_InclExclFlag, nL1));
    Press(GUI::KeyC::Function(F5));
    EXPECT_EQ(strYes, Cell(poController, CV::EditDataLayerDynCtrlC::COL_InclExclFlag, nL1));
    ASSERT_TRUE(Tabs(poController)->SetActivePage(1));
    EXPECT_EQ(StringC(L"L1"), Shown(poController, CV::EditDataCentrelineDialogC::LINE_Name));
    EXPECT_EQ(StringC(10040, 478) + StringC(L" Top"), Tabs(poController)->GetTitle());
}

TEST_F(EditDataTest, WithoutALayerPageOnlyTheChainagePageIsShownAndKeptUpToDate)
{
    static_cast<NoLayerPageConfigC*>(m_poConfig)->m_poInfo = true;
    CV::EditDataControllerC* poController = Open();
    CV::EditDataTabbedDialogC* poTabs = Tabs(poController);
    ASSERT_EQ(1, poTabs->GetPageCount());
    EXPECT_EQ(StringC(10040, 477), poTabs->GetPageTitle(0));
    auto* poPage = dynamic_cast<CV::EditDataCentrelineDialogC*>(poTabs->GetPage(0));
    ASSERT_NE(nullptr, poPage);
    EXPECT_EQ(StringC(10040, 477), static_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(1))->GetLabel());
    // A centreline chosen elsewhere shows when the page is shown again.
    poController->GetEditDataModel()->SetChainageLineId(IdOf("R1"));
    poTabs->OnPageChanged(0);
    EXPECT_EQ(StringC(L"R1"), poPage->GetCtrl(CV::EditDataCentrelineDialogC::LINE_Name)->GetShownText());
    // A chainage line the layer does not know locks the chainages.
    poController->GetEditDataModel()->SetChainageLineId(99999);
    poTabs->OnPageChanged(0);
    EXPECT_EQ(StringC(10040, 482), poPage->GetCtrl(CV::EditDataCentrelineDialogC::LINE_Name)->GetShownText());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poPage->GetCtrl(CV::EditDataCentrelineDialogC::LINE_StartChainage)->GetCtrlState());
}

TEST_F(EditDataTest, TheSearchTakesAPrefixFirstElseTheNearestName)
{
    struct CaseS
    {
        std::vector<const char*> vecNames;
        const wchar_t* pszText;
        bool bNearest;
        bool bFound;
        const char* pszFound;
    };
    const CaseS aCases[] = {{{"A1", "C1", "D1"}, L"B", true, true, "C1"},
                            {{"A1", "A2"}, L"B", true, true, "A2"},
                            {{"A2", "A1"}, L"A", true, true, "A2"},
                            {{"A1", "C1"}, L"B", false, false, ""},
                            {{"A1", "C1"}, L"C", false, true, "C1"}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszText).ToUtf8());
        std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>> vecLines;
        for (size_t n = 0; n < oCase.vecNames.size(); ++n)
        {
            vecLines.push_back(RoadTest::MakeLine(static_cast<std::uint32_t>(n + 1), static_cast<double>(n), 50.0, 0.0));
            vecLines.back()->SetStringlineName(oCase.vecNames[n]);
        }
        auto spLayer = RoadTest::MakeLayer(vecLines, 1);
        auto* poModel = new CV::EditDataModelC(nullptr, L"Design", 1);
        poModel->SetLayer(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        poModel->CreateStringlineList();
        CV::EditDataLayerIteratorC oIterator(poModel);
        EXPECT_EQ(oCase.bFound, oIterator.SearchName(oCase.pszText, oCase.bNearest));
        if (oCase.bFound)
        {
                EXPECT_EQ(StringC::FromUtf8(oCase.pszFound), oIterator.GetElementStr());
        }
        EXPECT_FALSE(oIterator.SearchDateTime(L"1", true));
        EXPECT_TRUE(oIterator.SearchDateTime(L"1", false));
        EXPECT_EQ(StringC(L"1"), oIterator.GetDateTimeStr());
    }
}

TEST_F(EditDataTest, TheChainagePageShowsTheEndThatFollowsAndResetsToNoShift)
{
    {
        GMP::RefCountPtrC<KRT::StringlineC> spCl = Layer(0)->GetStringlineById(IdOf("CL"));
        ASSERT_TRUE(spCl->SetChainageShift(50.0));
        ASSERT_TRUE(spCl->StoreChainageShift());
    }
    Load();
    CV::EditDataControllerC* poController = Open();
    ASSERT_TRUE(Tabs(poController)->SetActivePage(1));
    auto Value = [&](long lLine) {
        return static_cast<GUI::ComboLineCtrlC*>(ChainagePage(poController)->GetCtrl(lLine))->GetChainageInputCtrl()->GetValue();
    };
    EXPECT_NEAR(1050.0, Value(CV::EditDataCentrelineDialogC::LINE_StartChainage), 1e-9);
    EXPECT_NEAR(1550.0, Value(CV::EditDataCentrelineDialogC::LINE_EndChainage), 1e-9);
    ChainagePage(poController)->SetFocus(CV::EditDataCentrelineDialogC::LINE_StartChainage);
    ChainagePage(poController)->GetCtrl(CV::EditDataCentrelineDialogC::LINE_StartChainage)->OnTextEntered(L"1200");
    EXPECT_NEAR(1700.0, Value(CV::EditDataCentrelineDialogC::LINE_EndChainage), 1e-9);
    Press(GUI::KeyC::Function(F4));
    EXPECT_NEAR(1000.0, Value(CV::EditDataCentrelineDialogC::LINE_StartChainage), 1e-9);
    Press(GUI::KeyC::Function(F1));
    EXPECT_EQ(0.0, Shift(Layer(0), IdOf("CL")));
    Load();
    EXPECT_EQ(0.0, Shift(Layer(0), IdOf("CL")));
    EXPECT_NEAR(1000.0, Layer(0)->GetStringlineById(IdOf("CL"))->GetChainageInfo().GetStartChainage().GetDbl(), 1e-9);
}

// Each edit, stored with F1: what the job holds afterwards (centreline of Top, excluded
// members), what the loaded layers say, and how many fields were written.
TEST_F(EditDataTest, StoringWritesOnlyWhatChangedAndThenChangesTheLoadedLayers)
{
    struct CaseS
    {
        const char* pszName;
        std::function<void(EditDataTest&, CV::EditDataModelC&)> fnEdit;
        const char* pszStoredCentre;          // "" none
        std::vector<const char*> vecExcluded;
        const char* pszLoadedCentre;
        bool bWrites;
    };
    const auto SetIncluded = [](EditDataTest& oTest, CV::EditDataModelC& oModel, const char* pszLine, bool bIncluded) {
        std::uint16_t unIndex = 0;
        ASSERT_TRUE(oModel.FindItemIndex(oTest.IdOf(pszLine), unIndex));
        oModel.SetItemIncluded(unIndex, bIncluded);
    };
    const CaseS aCases[] = {
        {"Nothing", [](EditDataTest&, CV::EditDataModelC&) {}, "CL", {"R2"}, "CL", false},
        {"CentrelineKept", [](EditDataTest& t, CV::EditDataModelC& m) { m.SetNewCentrelineId(t.IdOf("CL")); }, "CL", {"R2"}, "CL", false},
        {"NewCentreline", [](EditDataTest& t, CV::EditDataModelC& m) { m.SetNewCentrelineId(t.IdOf("L1")); }, "L1", {"R2"}, "L1", true},
        {"NoCentreline", [](EditDataTest&, CV::EditDataModelC& m) { m.SetNewCentrelineId(0); }, "", {"R2"}, "CL", true},
        {"ExcludeAndInclude",
         [SetIncluded](EditDataTest& t, CV::EditDataModelC& m) {
             SetIncluded(t, m, "R1", false);
             SetIncluded(t, m, "R2", true);
         },
         "CL", {"R1"}, "CL", true},
        {"ToggledTwice",
         [SetIncluded](EditDataTest& t, CV::EditDataModelC& m) {
             SetIncluded(t, m, "R1", false);
             SetIncluded(t, m, "R1", true);
         },
         "CL", {"R2"}, "CL", false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        Load();
        CV::EditDataControllerC* poController = Open();
        oCase.fnEdit(*this, *poController->GetEditDataModel());
        ODM::DbFaultC::Clear();
        Press(GUI::KeyC::Function(F1));
        EXPECT_EQ(oCase.bWrites, ODM::DbFaultC::GetPassCount("SetField") > 0);
        const auto oStored = StoredTop();
        EXPECT_EQ(*oCase.pszStoredCentre ? IdOf(oCase.pszStoredCentre) : 0u, oStored.first);
        std::vector<std::uint32_t> vecExpected;
        for (const char* pszLine : oCase.vecExcluded)
            vecExpected.push_back(IdOf(pszLine));
        EXPECT_EQ(vecExpected, oStored.second);
        EXPECT_EQ(IdOf(oCase.pszLoadedCentre), Layer(0)->GetCentrelineId());
        for (const char* pszLine : {"CL", "L1", "R1", "R2"})
        {
            const bool bExcluded = std::find(oCase.vecExcluded.begin(), oCase.vecExcluded.end(), std::string(pszLine)) !=
                                   oCase.vecExcluded.end();
            EXPECT_EQ(!bExcluded, Layer(0)->GetStringlineById(IdOf(pszLine))->IsIncluded()) << pszLine;
        }
        GUI::AppManagerC::Instance().DeleteApplications();
        // Back to the design as imported.
        ODM::DbGenericResultC oRecord = m_poJob->GetRecord(Layer(0)->GetDbId());
        oRecord.SetField(RJL::FLD_CENTRELINE_ID, ODM::DbVariantC(ODM::VT_UniqueId, static_cast<unsigned long>(IdOf("CL")), 0));
        for (ODM::DbGenericResultC oMember : m_poJob->ListRecords(oRecord.GetHandle(), RJL::TBL_LAYER_LINE, nullptr))
        {
            ODM::DbVariantC oId;
            oMember.GetField(RJL::FLD_LINE_ID, oId);
            const short nRole = oId.GetULong() == IdOf("R2") ? RJL::ROLE_Excluded : RJL::ROLE_Included;
            oMember.SetField(RJL::FLD_ROLE, ODM::DbVariantC(ODM::VT_Short, nRole, 0));
        }
    }
}

TEST_F(EditDataTest, AChainageShiftIsCarriedToTheOtherLayersOnTheSameCentreline)
{
    CV::EditDataControllerC* poController = Open();
    CV::EditDataModelC* poModel = poController->GetEditDataModel();
    std::uint16_t unIndex = 0;
    ASSERT_TRUE(poModel->FindItemIndex(IdOf("CL"), unIndex));
    poModel->SetItemStartChainage(unIndex, KRT::ValueC(1010.0));
    ODM::DbFaultC::Clear();
    Press(GUI::KeyC::Function(F1));
    EXPECT_EQ(10.0, Shift(Layer(0), IdOf("CL")));
    EXPECT_EQ(10.0, Shift(Layer(1), IdOf("CL")));
    EXPECT_EQ(0.0, Shift(Layer(0), IdOf("L1")));
    EXPECT_EQ(1u, ODM::DbFaultC::GetPassCount("SetField"));
    Load();
    EXPECT_EQ(10.0, Shift(Layer(0), IdOf("CL")));
    EXPECT_EQ(10.0, Shift(Layer(1), IdOf("CL")));
}

// A database error in the middle of the store: the user is told, the job, the loaded
// layer and the screen stay as they were.
TEST_F(EditDataTest, AFailingStoreLeavesJobLayerAndScreenAsTheyWere)
{
    CV::EditDataControllerC* poController = Open();
    CV::EditDataModelC* poModel = poController->GetEditDataModel();
    poModel->SetNewCentrelineId(IdOf("L1"));
    std::uint16_t unIndex = 0;
    ASSERT_TRUE(poModel->FindItemIndex(IdOf("R1"), unIndex));
    poModel->SetItemIncluded(unIndex, false);
    ASSERT_TRUE(poModel->FindItemIndex(IdOf("CL"), unIndex));
    poModel->SetItemStartChainage(unIndex, KRT::ValueC(1010.0));
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("SetField", 2);
    Press(GUI::KeyC::Function(F1));
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_TRUE(poController->IsActive());
    EXPECT_FALSE(poController->IsClosing());
    const auto oStored = StoredTop();
    EXPECT_EQ(IdOf("CL"), oStored.first);
    EXPECT_EQ(std::vector<std::uint32_t>{IdOf("R2")}, oStored.second);
    EXPECT_EQ(IdOf("CL"), Layer(0)->GetCentrelineId());
    EXPECT_TRUE(Layer(0)->GetStringlineById(IdOf("R1"))->IsIncluded());
    EXPECT_EQ(0.0, Shift(Layer(0), IdOf("CL")));
    Load();
    EXPECT_EQ(0.0, Shift(Layer(0), IdOf("CL")));
    // The same store goes through once the job takes it.
    Press(GUI::KeyC::Function(F1));
    EXPECT_EQ(IdOf("L1"), StoredTop().first);
}

TEST_F(EditDataTest, ARenamedJobIsFollowedByTheConfigurationsThatNamedIt)
{
    m_poConfig->m_oJobConfig.SetJobName(L"Design");
    Open(L"Renamed");
    Press(GUI::KeyC::Function(F1));
    EXPECT_EQ(StringC(L"Renamed"), m_poJob->GetJob().GetName());
    EXPECT_TRUE(m_oConnection.JobExists(L"Renamed"));
    EXPECT_EQ(StringC(L"Renamed"), m_poConfig->m_oJobConfig.GetJobInfo().GetJobName());
}
} // namespace
