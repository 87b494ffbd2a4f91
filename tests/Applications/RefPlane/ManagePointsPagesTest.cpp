// The points page of a plane's points: while its table has points but no plane can be
// computed from them, the information line says why.
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/TableDialogC.h"
#include "ModelFixture.h"
#include "REP_ManagePointsPages.h"
#include "REP_ManagePointsTabbedController.h"
#include "REP_PlanePointListCtrl.h"
#include "UTL/Report.h"

#include <string>

namespace
{
using Model = REP::DefineReferencePlaneModelC;
using Tabs = REP::ManagePointsTabbedControllerC;
constexpr long APP_ID = 4715;
constexpr long MODULE = 10035;

class PagesApplicationC : public GUI::ApplicationC
{
public:
    explicit PagesApplicationC(GUI::ControllerC* poController) { AddController(1, poController, true); }
};

class ManagePointsPagesTest : public ModelFixture
{
protected:
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
        GUI::ClearInfoMessage();
        ModelFixture::TearDown();
    }

    // The pages of a new plane from job points, on the points page; local plane
    // coordinates as asked.
    Tabs* ShowPoints(bool bLocal)
    {
        m_poModel->SetItemVal(Model::MI_METHOD, static_cast<short>(Model::METHOD_JobPoints));
        m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, bLocal);
        auto* poTabs = new Tabs(m_poModel);
        GUI::AppManagerC::Instance().StartApplication(new PagesApplicationC(poTabs), APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poTabs;
    }
    static std::string Info() { return GUI::GetInfoMessage().ToUtf8(); }
    static std::string Text(unsigned long ulToken) { return StringC(MODULE, ulToken).ToUtf8(); }
    static std::string FirstDistance(const Tabs& oTabs)
    {
        const auto* poTable = dynamic_cast<GUI::TableDialogC*>(
            oTabs.GetPointsPage()->GetDialog(REP::DLG_PlaneNewEditTable));
        const GUI::ListMultiColCtrlC* poList = poTable->GetTable();
        return poList->GetCellText(REP::PlanePointListCtrlC::colDeltaDist, poList->GetRowIds().front()).ToUtf8();
    }
};
} // namespace

// Each reason the table has no distances, as points are added on the page; none while it
// has them. A positive side chosen elsewhere counts once the page is shown again.
TEST_F(ManagePointsPagesTest, TheInformationLineSaysWhyTheTableHasNoDistances)
{
    struct CaseS
    {
        const char* pszCase;
        bool bLocal;
        std::initializer_list<std::array<double, 3>> aoPoints;
        unsigned long ulToken;
    };
    const CaseS aoCases[] = {
        {"one point", false, {{0, 0, 0}}, 53},
        {"on one line", false, {{0, 0, 0}, {5, 0, 5}, {10, 0, 10}}, 52},
        {"a wall", false, {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}}, 0},
        {"local, no positive side", true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}}, 150},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_poModel = NewModel();
        Tabs* poTabs = ShowPoints(oCase.bLocal);
        ASSERT_EQ(Tabs::PAGE_Points, poTabs->GetTabbedDialog()->GetActivePageIndex());
        GUI::ClearInfoMessage();
        AddPoints(oCase.aoPoints);
        EXPECT_EQ(oCase.ulToken == 0 ? std::string() : Text(oCase.ulToken), Info());
        EXPECT_EQ(oCase.ulToken == 0 ? "0.000" : "-----", FirstDistance(*poTabs));
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // No points, no reason: the table is empty.
    m_poModel = NewModel();
    GUI::ClearInfoMessage();
    ShowPoints(true);
    EXPECT_EQ(std::string(), Info());
    GUI::AppManagerC::Instance().DeleteApplications();
    GUI::AppManagerC::Instance().DispatchEvents();
    // The positive side given while another page is shown: the points page shows the
    // distances when it is shown again, and no reason.
    m_poModel = NewModel();
    Tabs* poTabs = ShowPoints(true);
    AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});
    ASSERT_EQ(Text(150), Info());
    poTabs->SelectPage(Tabs::PAGE_General);
    GUI::AppManagerC::Instance().DispatchEvents();
    m_poModel->SetPositiveSidePointRef(StorePoint(L"Front", 5, -2, 2));
    GUI::ClearInfoMessage();
    poTabs->SelectPage(Tabs::PAGE_Points);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::string(), Info());
    EXPECT_EQ("0.000", FirstDistance(*poTabs));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
