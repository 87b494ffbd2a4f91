#include "ABL/ReportDbError.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/KeyC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/StandardDialogC.h"
#include "ModelFixture.h"
#include "ODM/DbFaultC.h"
#include "GUI/ComboLineStringInputC.h"
#include "REP_DefineRefPlaneWizzardController.h"
#include "REP_PlaneComboBoxCtrl.h"
#include "REP_PlaneComboLineCtrl.h"
#include "REP_OffsetPageDialog.h"
#include "REP_OrientationPageDialog.h"
#include "REP_OriginPageDialog.h"
#include "UTL/Report.h"

namespace
{
using Wizard = REP::DefineRefPlaneWizzardControllerC;
using Model = REP::DefineReferencePlaneModelC;
constexpr long APP_ID = 4712;
constexpr long CTL_Wizard = 1;

// The exit code goes to the test's own variable: the application is gone once it has ended.
class WizardApplicationC : public GUI::ApplicationC
{
public:
    WizardApplicationC(Wizard* poWizard, long& lExitCode) : m_lExitCode(lExitCode)
    {
        m_lExitCode = 0;
        AddController(CTL_Wizard, poWizard, true);
    }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        m_lExitCode = lExitCode;
        GUI::ApplicationC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }

private:
    long& m_lExitCode;
};

// The wizard on the job of the fixture, with the wall of four points to take.
class DefineWizardTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        UTL::ClearAssertionReports();
        m_poWizard = new Wizard(m_poApplication.get());
        m_poApp = new WizardApplicationC(m_poWizard, m_lExitCode);
        GUI::AppManagerC::Instance().StartApplication(m_poApp, APP_ID);
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        ODM::DbFaultC::Clear();
        ModelFixture::TearDown();
    }

    Model& WizardModel() const { return *dynamic_cast<Model*>(m_poWizard->GetModel()); }
    GUI::StandardDialogC& Panel() const { return *dynamic_cast<GUI::StandardDialogC*>(m_poWizard->GetActiveDialog()); }
    bool IsRunning() const { return GUI::AppManagerC::Instance().IsRunning(APP_ID); }
    void Continue()
    {
        m_poWizard->OnF1Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    void Back()
    {
        ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    // From points of the job: name, the points and their check: on to the panel after the points.
    void DefineWall(const wchar_t* pszName, bool bLocal)
    {
        ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Select(Model::METHOD_JobPoints)));
        Continue();
        ASSERT_EQ(Wizard::PNL_EDIT_PLANE_ID, m_poWizard->GetActiveDialogId());
        ASSERT_TRUE(Panel().GetCtrl(Model::MI_PLANE_ID)->OnTextEntered(StringC(pszName)));
        Continue();
        GUI::ControllerC* poPoints = m_poWizard->GetController(Wizard::PNL_MANAGE_POINTS);
        ASSERT_NE(nullptr, poPoints);
        WizardModel().SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, bLocal);
        for (const auto& aPosition : {std::array<double, 3>{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {0, 0, 5}})
        {
            WizardModel().AddPoint(
                StorePoint(StringC::Format(L"W%d", ++m_nPoints).GetWStr(), aPosition[0], aPosition[1], aPosition[2]));
        }
        poPoints->OnF1Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    size_t StoredPlanes() const { return m_poDb->FindFeatures(Model::PLANE_FEATURE_TYPE).size(); }

    // The plane Wall1 of three points, oriented by its fall line, stored in the job; then the
    // method of a stored plane chosen, on to the stored planes' page.
    void StoreWallAndChooseStoredPlanes(bool bLocal)
    {
        AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});
        m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, bLocal);
        m_poModel->SetItemVal(Model::MI_ORIENTATION_GRID_TYPE, static_cast<short>(REP::OG_FallLine));
        m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall1"));
        ASSERT_TRUE(m_poModel->StorePlane());
        ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Select(Model::METHOD_StoredPlane)));
        Continue();
        ASSERT_EQ(Wizard::PNL_SELECT_PLANE, m_poWizard->GetActiveDialogId());
    }

    Wizard* m_poWizard = nullptr;
    WizardApplicationC* m_poApp = nullptr;
    long m_lExitCode = 0;
};
} // namespace

// Without local coordinates the origin panel is left out both ways; back from the name
// returns to the method.
TEST_F(DefineWizardTest, ThePanelsFollowTheLocalSystem)
{
    DefineWall(L"Wall1", false);
    EXPECT_EQ(Wizard::PNL_ORIENTATION, m_poWizard->GetActiveDialogId());
    Back();
    EXPECT_EQ(Wizard::PNL_MANAGE_POINTS, m_poWizard->GetActiveController()->GetId());
    WizardModel().SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, true);
    m_poWizard->GetController(Wizard::PNL_MANAGE_POINTS)->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(Wizard::PNL_ORIGIN, m_poWizard->GetActiveDialogId());
    // The wizard's origin page has no box for the local system: all its lines show.
    EXPECT_EQ(nullptr, Panel().GetCtrl(Model::MI_USE_LOCAL_PLANE_COORD_SYS));
    EXPECT_TRUE(Panel().GetCtrl(Model::MI_POSITIVE_POINT)->IsVisible());
    // No point on the positive side: the panel stays with the point line focused.
    Continue();
    EXPECT_EQ(Wizard::PNL_ORIGIN, m_poWizard->GetActiveDialogId());
    EXPECT_EQ(Model::MI_POSITIVE_POINT, Panel().GetFocusCtrl()->GetId());
    EXPECT_EQ(Model::FOCUS_None, WizardModel().GetFocusRequest());
    StorePoint(L"Front", 5, -2, 2);
    ASSERT_TRUE(Panel().GetCtrl(Model::MI_POSITIVE_POINT)->OnTextEntered(StringC(L"Front")));
    Continue();
    EXPECT_EQ(Wizard::PNL_ORIENTATION, m_poWizard->GetActiveDialogId());
    Back();
    EXPECT_EQ(Wizard::PNL_ORIGIN, m_poWizard->GetActiveDialogId());
    // Back all the way: points, name, method, and the wizard ends with back.
    Back();
    EXPECT_EQ(Wizard::PNL_MANAGE_POINTS, m_poWizard->GetActiveController()->GetId());
    Back();
    EXPECT_EQ(Wizard::PNL_EDIT_PLANE_ID, m_poWizard->GetActiveDialogId());
    Back();
    EXPECT_EQ(Wizard::PNL_CREATE_OR_SELECT_PLANE, m_poWizard->GetActiveDialogId());
    EXPECT_TRUE(IsRunning());
    Back();
    EXPECT_EQ(GUI::EC_KEY_ESC, m_lExitCode);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// A new definition starts by measuring: the method page selects it until the surveyor
// chooses, and takes it back when a stored plane is chosen and the job holds none.
TEST_F(DefineWizardTest, TheMethodIsMeasuringUntilTheSurveyorChooses)
{
    const auto Shown = [this] {
        const auto* poMethod = dynamic_cast<GUI::RadioButtonCtrlC*>(Panel().GetCtrl(Model::MI_METHOD));
        return poMethod == nullptr ? -1L : poMethod->GetGroupValue();
    };
    EXPECT_EQ(Model::METHOD_Measure, Shown());
    EXPECT_EQ(Model::METHOD_Measure, m_poWizard->GetMethod());
    // Back to the method from the name, with the method left as the table has it.
    for (const auto& [nLeft, lShown] : {std::pair<short, long>{Model::METHOD_JobPoints, Model::METHOD_JobPoints},
                                         {Model::METHOD_StoredPlane, Model::METHOD_Measure},
                                         {Model::METHOD_Measure, Model::METHOD_Measure}})
    {
        SCOPED_TRACE(nLeft);
        Continue();
        ASSERT_EQ(Wizard::PNL_EDIT_PLANE_ID, m_poWizard->GetActiveDialogId());
        WizardModel().SetItemVal(Model::MI_METHOD, nLeft);
        Back();
        ASSERT_EQ(Wizard::PNL_CREATE_OR_SELECT_PLANE, m_poWizard->GetActiveDialogId());
        EXPECT_EQ(lShown, Shown());
        EXPECT_EQ(lShown, m_poWizard->GetMethod());
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The plane goes to the job on continue of the offset panel, before the wizard ends: a
// store the job refuses is reported and keeps the panel, nothing half stored.
TEST_F(DefineWizardTest, AStoreTheJobRefusesKeepsTheOffsetPanel)
{
    DefineWall(L"Wall1", false);
    Continue();
    ASSERT_EQ(Wizard::PNL_OFFSET, m_poWizard->GetActiveDialogId());
    ASSERT_TRUE(Panel().GetCtrl(Model::MI_USE_OFFSET)->OnEnter());
    ASSERT_TRUE(Panel().GetCtrl(Model::MI_OFFSET)->OnTextEntered(StringC(L"0.25")));
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("InsertFeature");
    Continue();
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Wizard::PNL_OFFSET, m_poWizard->GetActiveDialogId());
    EXPECT_EQ(0u, StoredPlanes());
    EXPECT_TRUE(m_poApplication->GetPlaneFeature().IsNull());
    // Once more: stored, made the active plane, and the wizard ends with continue.
    Continue();
    EXPECT_EQ(1u, StoredPlanes());
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lExitCode);
    EXPECT_EQ(StringC(L"Wall1"), m_poApplication->GetPlaneId());
    EXPECT_FALSE(m_poApplication->GetPlaneFeature().IsNull());
}

// Entries that make no plane (here local plane coordinates switched on past the origin
// panel, without a point on the positive side) are refused on the offset panel with their
// message: nothing stored, the wizard still running.
TEST_F(DefineWizardTest, EntriesThatMakeNoPlaneAreNotStored)
{
    DefineWall(L"Wall1", false);
    Continue();
    ASSERT_EQ(Wizard::PNL_OFFSET, m_poWizard->GetActiveDialogId());
    WizardModel().SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, true);
    Continue();
    EXPECT_EQ(std::vector<long>{6313}, m_vecMessages);
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Wizard::PNL_OFFSET, m_poWizard->GetActiveDialogId());
    EXPECT_EQ(0u, StoredPlanes());
    EXPECT_TRUE(m_poApplication->GetPlaneFeature().IsNull());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// A stored plane chosen that cannot be computed (local plane coordinates and no point on
// its positive side) is said so and handed on to the editor.
TEST_F(DefineWizardTest, AStoredPlaneThatCannotBeComputedGoesToTheEditor)
{
    ASSERT_NO_FATAL_FAILURE(StoreWallAndChooseStoredPlanes(true));
    Continue();
    EXPECT_EQ((std::vector<long>{9999}), m_vecMessages);
    EXPECT_EQ(Wizard::EC_KEY_EDIT, m_lExitCode);
    EXPECT_EQ(StringC(L"Wall1"), m_poApplication->GetPlaneId());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The stored planes' page describes the plane its list shows, under the context of the pages
// that choose the plane; the plane chosen is the application's at once, and stays so when the
// surveyor leaves with ESC.
TEST_F(DefineWizardTest, APlaneChosenInTheListIsTheActivePlaneAtOnce)
{
    std::vector<ODM::DbObjectC> vecPlanes;
    for (const wchar_t* pszName : {L"Wall1", L"Wall2"})
    {
        m_poModel = NewModel();
        AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});
        m_poModel->SetItemVal(Model::MI_ORIENTATION_GRID_TYPE, static_cast<short>(REP::OG_FallLine));
        m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(pszName));
        ASSERT_TRUE(m_poModel->StorePlane());
        vecPlanes.push_back(m_poModel->GetPlaneRecordRef());
    }
    EXPECT_EQ(356, Panel().GetHelpId());
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Select(Model::METHOD_StoredPlane)));
    Continue();
    ASSERT_EQ(Wizard::PNL_SELECT_PLANE, m_poWizard->GetActiveDialogId());
    EXPECT_EQ(356, Panel().GetHelpId());
    const auto* poList = dynamic_cast<REP::PlaneComboLineCtrlC*>(Panel().GetCtrl(Model::MI_SELECTED_PLANE));
    ASSERT_NE(nullptr, poList);
    const std::vector<ODM::DbObjectC>& vecListed = poList->GetPlaneBox()->GetPlanes();
    ASSERT_EQ(2u, vecListed.size());
    EXPECT_EQ(vecListed[0], m_poApplication->GetPlaneFeature()) << "the plane shown is the active one";
    const auto Shown = [this](long lId) {
        return dynamic_cast<GUI::ComboLineCtrlC*>(Panel().GetCtrl(lId))->GetStringInputCtrl()->GetString();
    };
    EXPECT_EQ(StringC(L"3"), Shown(Model::MI_NO_POINTS));
    EXPECT_EQ(StringC(vecListed[0] == vecPlanes[0] ? L"P3" : L"P6"), Shown(Model::MI_LAST_STORED_POINT_ID));
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Select(1)));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(vecListed[1], m_poApplication->GetPlaneFeature());
    EXPECT_EQ(StringC(vecListed[1] == vecPlanes[0] ? L"P3" : L"P6"), Shown(Model::MI_LAST_STORED_POINT_ID));
    Back();
    EXPECT_EQ(vecListed[1], m_poApplication->GetPlaneFeature()) << "ESC keeps the plane chosen";
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Once the table has deleted every stored plane, the stored planes' page describes none and
// refers to none: continue hands no deleted plane over and goes back to the method.
TEST_F(DefineWizardTest, AfterTheTableDeletedEveryPlaneContinueHandsNoneOver)
{
    ASSERT_NO_FATAL_FAILURE(StoreWallAndChooseStoredPlanes(false));
    ASSERT_FALSE(WizardModel().GetPlaneRecordRef().IsNull());
    auto* poList = dynamic_cast<REP::PlaneComboLineCtrlC*>(Panel().GetCtrl(Model::MI_SELECTED_PLANE));
    ASSERT_NE(nullptr, poList);
    ASSERT_TRUE(poList->OnEnter());
    for (const GUI::KeyC& oKey : {GUI::KeyC::Function(3), GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)})
    {
        ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(oKey));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    ASSERT_EQ(0u, StoredPlanes());
    ASSERT_EQ(Wizard::PNL_SELECT_PLANE, m_poWizard->GetActiveDialogId());
    EXPECT_TRUE(WizardModel().GetPlaneRecordRef().IsNull());
    for (const long lId : {Model::MI_NO_POINTS, Model::MI_LAST_STORED_POINT_ID, Model::MI_DATE, Model::MI_TIME})
    {
        SCOPED_TRACE(lId);
        EXPECT_TRUE(dynamic_cast<GUI::ComboLineCtrlC*>(Panel().GetCtrl(lId))->GetShownText().IsEmpty());
    }
    Continue();
    EXPECT_EQ(Wizard::PNL_CREATE_OR_SELECT_PLANE, m_poWizard->GetActiveDialogId());
    EXPECT_TRUE(m_poApplication->GetPlaneFeature().IsNull()) << "the deleted plane is not the active one";
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The origin and offset pages tell a new plane from a stored one edited by their context;
// the orientation page has none.
TEST_F(DefineWizardTest, TheDefinitionPagesTellANewPlaneFromAStoredOne)
{
    AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});
    m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall1"));
    ASSERT_TRUE(m_poModel->StorePlane());
    const ODM::DbObjectC oStored = m_poModel->GetPlaneRecordRef();
    for (const bool bStored : {false, true})
    {
        SCOPED_TRACE(bStored);
        Model* poModel = NewModel();
        if (bStored)
        {
            poModel->LoadPlane(oStored);
        }
        const REP::OriginPageDialog oOrigin(poModel, bStored);
        const REP::OffsetPageDialogC oOffset(poModel);
        const REP::OrientationPageDialog oOrientation(poModel);
        EXPECT_EQ(bStored ? 595 : 359, oOrigin.GetHelpId());
        EXPECT_EQ(bStored ? 596 : 360, oOffset.GetHelpId());
        EXPECT_EQ(-1, oOrientation.GetHelpId());
    }
}
