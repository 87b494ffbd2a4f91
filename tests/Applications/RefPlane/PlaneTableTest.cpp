#include "ABL/ReportDbError.h"
#include "ModelFixture.h"
#include "ODM/DbFaultC.h"
#include "GUI/AppManagerC.h"
#include "OBS/SubjectC.h"
#include "GUI/ApplicationC.h"
#include "GUI/KeyC.h"
#include "GUI/StandardDialogC.h"
#include "REP_PlaneComboBoxCtrl.h"
#include "REP_PlaneComboLineCtrl.h"
#include "REP_PlaneListCtrl.h"
#include "REP_PlaneManageController.h"

namespace
{
using List = REP::PlaneListCtrlC;
constexpr long APP_ID = 4715;
constexpr long LINE_Plane = 3;

// What the line announced.
class CountC : public OBS::CommandC
{
public:
    void Execute(long lEvent, long) override { m_nChoices += lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged ? 1 : 0; }
    int m_nChoices = 0;
};

// A page with the plane line.
class LineApplicationC : public GUI::ApplicationC
{
public:
    explicit LineApplicationC(REP::PlaneComboLineCtrlC* poLine)
    {
        auto* poController = new GUI::ControllerC();
        auto* poPage = new GUI::StandardDialogC();
        poPage->AddCtrl(poLine);
        poController->AddDialog(1, poPage, true);
        AddController(1, poController, true);
    }
};

class PlaneTableTest : public ModelFixture
{
protected:
    void StorePlane(const wchar_t* pszName, std::initializer_list<std::array<double, 3>> aoPoints)
    {
        m_poModel = NewModel();
        AddPoints(aoPoints);
        m_poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_PLANE_ID, StringC(pszName));
        ASSERT_TRUE(m_poModel->StorePlane());
    }

    static std::vector<std::string> Names(const List& oList)
    {
        std::vector<std::string> vecNames;
        for (const short nRow : oList.GetRowIds())
        {
            vecNames.push_back(oList.GetCellText(List::colName, nRow).ToUtf8() + ":" +
                               oList.GetCellText(List::colNoPoints, nRow).ToUtf8());
        }
        return vecNames;
    }
};
} // namespace

TEST_F(PlaneTableTest, PlanesAreListedAndDeletedWholeOrNotAtAll)
{
    StorePlane(L"Wall1", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    StorePlane(L"Wall2", {{0, 5, 0}, {10, 5, 0}});
    // A plane record without points or settings (as left by another program) still lists
    // its name.
    ODM::DbFeatureC oBare;
    oBare.SetName(L"Bare");
    oBare.SetType(REP::DefineReferencePlaneModelC::PLANE_FEATURE_TYPE);
    m_poDb->InsertFeature(oBare);
    List oList(m_poDb.get());
    oList.Refresh(true);
    EXPECT_EQ((std::vector<std::string>{"Wall1:3", "Wall2:2", "Bare:"}), Names(oList));
    // A delete the job refuses leaves the plane and says so.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("Commit");
    EXPECT_FALSE(oList.DeleteSelectedItem());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(3u, m_poDb->FindFeatures(REP::DefineReferencePlaneModelC::PLANE_FEATURE_TYPE).size());
    // Deleted, with its settings.
    ASSERT_TRUE(oList.DeleteSelectedItem());
    EXPECT_EQ((std::vector<std::string>{"Wall2:2", "Bare:"}), Names(oList));
    EXPECT_EQ(2u, m_poDb->FindFeatures(REP::DefineReferencePlaneModelC::PLANE_FEATURE_TYPE).size());
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        EXPECT_EQ("0 != poGenericResult", oReport.strExpression);
    }
}

// A plane whose offset goes through a point lists its point count like any other: the table
// reads the count and does not compute the plane, its side and its offset on the way.
TEST_F(PlaneTableTest, APlaneOffsetThroughAPointIsListedWithoutAComputation)
{
    m_poModel = NewModel();
    AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    m_poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_PLANE_ID, StringC(L"Wall1"));
    m_poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_USE_OFFSET, true);
    m_poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_OFFSET_KIND, static_cast<short>(REP::OD_ByPoint));
    m_poModel->SetOffsetPointRef(StorePoint(L"Front", 5, -2, 5));
    ASSERT_TRUE(m_poModel->StorePlane());
    UTL::ClearAssertionReports();
    List oList(m_poDb.get());
    oList.Refresh(true);
    EXPECT_EQ((std::vector<std::string>{"Wall1:3"}), Names(oList));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// ENTER on the plane line opens the table of the job's planes on the plane shown; continue
// takes the plane the table stands on, ESC shows the one shown before, and a plane deleted
// there is gone from the line. Each way out is announced by the line.
TEST_F(PlaneTableTest, ThePlaneLineChoosesInTheTable)
{
    StorePlane(L"Wall1", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    StorePlane(L"Wall2", {{0, 5, 0}, {10, 5, 0}});
    StorePlane(L"Wall3", {{0, 9, 0}, {10, 9, 0}});
    auto* poLine = new REP::PlaneComboLineCtrlC(m_poDb.get(), LINE_Plane);
    CountC oCount;
    poLine->GetSubject().Attach(&oCount);
    REP::PlaneComboBoxCtrlC* poBox = poLine->GetPlaneBox();
    ASSERT_NE(nullptr, poBox);
    poBox->Refresh();
    ASSERT_TRUE(poBox->SelectText(StringC(L"Wall2")));
    GUI::AppManagerC::Instance().StartApplication(new LineApplicationC(poLine), APP_ID);
    GUI::AppManagerC::Instance().DispatchEvents();
    const auto Press = [](const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    };
    const auto Table = [&]() { return dynamic_cast<REP::PlaneManageControllerC*>(poBox->GetController(REP::PlaneComboBoxCtrlC::CTL_ManagePlane)); };

    ASSERT_TRUE(poLine->OnEnter());
    ASSERT_NE(nullptr, Table());
    EXPECT_EQ("Wall2", Table()->GetSelectedPlane().ToUtf8()) << "on the plane shown";
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(nullptr, Table());
    EXPECT_EQ("Wall3", poLine->GetShownText().ToUtf8());
    EXPECT_EQ(1, oCount.m_nChoices);

    ASSERT_TRUE(poLine->OnEnter());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Up));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ("Wall3", poLine->GetShownText().ToUtf8()) << "ESC keeps the choice";

    ASSERT_TRUE(poLine->OnEnter());
    Press(GUI::KeyC::Function(3));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(2u, poBox->GetItemCount()) << "deleted after the question";
    EXPECT_EQ("Wall1", poLine->GetShownText().ToUtf8()) << "the plane shown is gone";
    EXPECT_EQ(3, oCount.m_nChoices);
    GUI::AppManagerC::Instance().DeleteApplications();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
