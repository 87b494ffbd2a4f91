// The plane-definition pages' line events as the editor's and the wizard's handler takes
// them: each written into the model item of the line's id, and the offset, local-system and
// orientation lines shown, hidden or locked after it.
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/KeyC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "ModelFixture.h"
#include "REP_EditRefPlaneTabbedController.h"
#include "REP_OriginPageDialog.h"
#include "REP_UserEventHandler.h"
#include "UTL/Report.h"

namespace
{
using Editor = REP::EditRefPlaneTabbedControllerC;
using Model = REP::DefineReferencePlaneModelC;
using GUI::BaseCtrlC;
constexpr long APP_ID = 4714;

// The plane stored without an offset and in local coordinates, edited; the job has a point
// in front of it.
class UserEventHandlerTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        m_oFront = StorePoint(L"Front", 5, -2, 2);
        AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});
        m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, true);
        m_poModel->SetPositiveSidePointRef(m_oFront);
        m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall1"));
        ASSERT_TRUE(m_poModel->StorePlane());
        ASSERT_TRUE(m_poApplication->LoadPlane(m_poModel->GetPlaneRecordRef()));
        m_poEditor = new Editor(m_poApplication.get(), m_poDb.get());
        auto* poApp = new GUI::ApplicationC();
        poApp->AddController(1, m_poEditor, true);
        GUI::AppManagerC::Instance().StartApplication(poApp, APP_ID);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        ModelFixture::TearDown();
    }
    Model& EditorModel() const { return *dynamic_cast<Model*>(m_poEditor->GetModel()); }
    BaseCtrlC* Line(long lId) const { return m_poEditor->GetTabbedDialog()->FindCtrl(lId); }
    // The lines' visibility, in the order of the ids.
    std::vector<bool> Shown(std::initializer_list<long> alIds) const
    {
        std::vector<bool> vecShown;
        for (long lId : alIds)
        {
            vecShown.push_back(Line(lId)->IsVisible());
        }
        return vecShown;
    }
    template <class T> T Item(long lId) const
    {
        T value{};
        EXPECT_TRUE(EditorModel().GetItemVal(lId, value)) << lId;
        return value;
    }

    ODM::DbObjectC m_oFront;
    Editor* m_poEditor = nullptr;
};
} // namespace

// Each step of the surveyor on the offset tab, and what the tab shows after it.
TEST_F(UserEventHandlerTest, OffsetLinesFollowTheBoxAndTheKind)
{
    using Ids = std::initializer_list<long>;
    const Ids aIds = {Model::MI_OFFSET_KIND, Model::MI_OFFSET_POINT, Model::MI_OFFSET};
    EXPECT_EQ((std::vector<bool>{false, false, false}), Shown(aIds));
    struct StepS
    {
        const char* pszStep;
        std::function<bool()> fnStep;
        bool bUse;
        short nKind;
        std::vector<bool> vecShown;
        BaseCtrlC::CtrlStateE eValueState;
    };
    const std::vector<StepS> vecSteps = {
        {"box ticked", [this] { return Line(Model::MI_USE_OFFSET)->OnEnter(); }, true, REP::OD_ByDistance,
         {true, false, true}, BaseCtrlC::CS_ReadWrite},
        {"by point", [this] { return Line(Model::MI_OFFSET_KIND)->OnSelect(REP::OD_ByPoint); }, true, REP::OD_ByPoint,
         {true, true, true}, BaseCtrlC::CS_FocusUnable},
        {"point chosen", [this] { return Line(Model::MI_OFFSET_POINT)->OnTextEntered(StringC(L"Front")); }, true,
         REP::OD_ByPoint, {true, true, true}, BaseCtrlC::CS_FocusUnable},
        {"by distance", [this] { return Line(Model::MI_OFFSET_KIND)->OnSelect(REP::OD_ByDistance); }, true,
         REP::OD_ByDistance, {true, false, true}, BaseCtrlC::CS_ReadWrite},
        {"box cleared", [this] { return Line(Model::MI_USE_OFFSET)->OnEnter(); }, false, REP::OD_ByDistance,
         {false, false, false}, BaseCtrlC::CS_ReadWrite},
    };
    for (const StepS& oStep : vecSteps)
    {
        SCOPED_TRACE(oStep.pszStep);
        ASSERT_TRUE(oStep.fnStep());
        EXPECT_EQ(oStep.bUse, Item<bool>(Model::MI_USE_OFFSET));
        EXPECT_EQ(oStep.nKind, Item<short>(Model::MI_OFFSET_KIND));
        EXPECT_EQ(oStep.vecShown, Shown(aIds));
        EXPECT_EQ(oStep.eValueState, Line(Model::MI_OFFSET)->GetCtrlState());
        // Only an offset through a chosen point keeps the point.
        EXPECT_EQ(std::string(oStep.pszStep) == "point chosen", EditorModel().GetOffsetPointRef() == m_oFront);
    }
    // The offset computed from the point reached its line while the point was chosen; a
    // distance typed now is the model's.
    ASSERT_TRUE(Line(Model::MI_USE_OFFSET)->OnEnter());
    ASSERT_TRUE(Line(Model::MI_OFFSET)->OnTextEntered(StringC(L"0.25")));
    EXPECT_DOUBLE_EQ(0.25, Item<double>(Model::MI_OFFSET));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(UserEventHandlerTest, LocalSystemLinesAndOrientationPointFollowTheirChoice)
{
    const std::initializer_list<long> aLocal = {Model::MI_SELECTED_ORIGIN_POINT_ID, 20, Model::MI_ORIGIN_LOCAL_COORD_X,
                                                Model::MI_ORIGIN_LOCAL_COORD_Z, 21, Model::MI_POSITIVE_POINT};
    EXPECT_EQ(std::vector<bool>(6, true), Shown(aLocal));
    ASSERT_TRUE(Line(Model::MI_USE_LOCAL_PLANE_COORD_SYS)->OnEnter());
    EXPECT_FALSE(Item<bool>(Model::MI_USE_LOCAL_PLANE_COORD_SYS));
    EXPECT_EQ(std::vector<bool>(6, false), Shown(aLocal));
    ASSERT_TRUE(Line(Model::MI_USE_LOCAL_PLANE_COORD_SYS)->OnEnter());
    EXPECT_EQ(std::vector<bool>(6, true), Shown(aLocal));
    ASSERT_TRUE(Line(Model::MI_ORIGIN_LOCAL_COORD_X)->OnTextEntered(StringC(L"100")));
    EXPECT_DOUBLE_EQ(100.0, Item<double>(Model::MI_ORIGIN_LOCAL_COORD_X));

    // The grid type is the group's value, not whether its first button is chosen.
    EXPECT_FALSE(Line(Model::MI_ORIENTATION_POINT)->IsVisible());
    ASSERT_TRUE(Line(Model::MI_ORIENTATION_GRID_TYPE)->OnSelect(REP::OG_ByPoint));
    EXPECT_EQ(REP::OG_ByPoint, Item<short>(Model::MI_ORIENTATION_GRID_TYPE));
    EXPECT_TRUE(Line(Model::MI_ORIENTATION_POINT)->IsVisible());
    ASSERT_TRUE(Line(Model::MI_ORIENTATION_POINT)->OnTextEntered(StringC(L"Front")));
    EXPECT_EQ(m_oFront, EditorModel().GetOrientationPointRef());
    ASSERT_TRUE(Line(Model::MI_ORIENTATION_GRID_TYPE)->OnSelect(REP::OG_FallLine));
    EXPECT_EQ(REP::OG_FallLine, Item<short>(Model::MI_ORIENTATION_GRID_TYPE));
    EXPECT_FALSE(Line(Model::MI_ORIENTATION_POINT)->IsVisible());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A point line that cannot show the model's point gives the model the line's point instead.
TEST_F(UserEventHandlerTest, PointLinesAndTheModelAgreeAgain)
{
    const ODM::DbObjectC oGone = StorePoint(L"Gone", 1, -1, 1);
    m_poDb->DeletePoint(oGone);
    EditorModel().SetOrientationPointRef(oGone);
    REP::UserEventHandlerC oHandler;
    oHandler.Connect(m_poEditor);
    // Served through the controller without a dispatcher, the lines are those of its active
    // dialog: the tabbed dialog with every tab.
    ASSERT_NE(nullptr, oHandler.GetCtrl(Model::MI_ORIENTATION_POINT));
    oHandler.ShowOrientationPoint();
    EXPECT_TRUE(EditorModel().GetOrientationPointRef().IsNull());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A radio event on a line that is no radio button, and events on lines no page has, change
// nothing; the wizard's origin page, without the local system's box, keeps its lines.
TEST_F(UserEventHandlerTest, MissingOrOtherLinesCountAsMissing)
{
    REP::UserEventHandlerC oHandler;
    oHandler.Connect(m_poEditor);
    const bool bLocal = Item<bool>(Model::MI_USE_LOCAL_PLANE_COORD_SYS);
    oHandler.OnUserEvent(BaseCtrlC::EVT_Selected, Model::MI_USE_LOCAL_PLANE_COORD_SYS);
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    EXPECT_EQ(bLocal, Item<bool>(Model::MI_USE_LOCAL_PLANE_COORD_SYS));
    oHandler.OnUserEvent(BaseCtrlC::EVT_ValueEntered, 99);
    oHandler.OnUserEvent(BaseCtrlC::EVT_ValueEntered, Model::MI_USE_OFFSET);
    EXPECT_EQ(1u, UTL::GetAssertionCount());

    GUI::ControllerC oWizardLike;
    oWizardLike.SetModel(&EditorModel());
    auto* poOrigin = new REP::OriginPageDialog(&EditorModel(), false);
    ASSERT_TRUE(oWizardLike.AddDialog(5, poOrigin, true));
    oHandler.Connect(&oWizardLike);
    for (long lId : {long(Model::MI_ORIGIN_LOCAL_COORD_X), 20L, long(Model::MI_POSITIVE_POINT)})
    {
        poOrigin->GetCtrl(lId)->SetVisible(true);
    }
    EditorModel().SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, false);
    oHandler.UpdateCtrlStates();
    EXPECT_TRUE(poOrigin->GetCtrl(Model::MI_ORIGIN_LOCAL_COORD_X)->IsVisible());
    EXPECT_TRUE(poOrigin->GetCtrl(Model::MI_POSITIVE_POINT)->IsVisible());
    // Without a model the handler does nothing but say so.
    REP::UserEventHandlerC oAlone;
    oAlone.UpdateCtrlStates();
    oAlone.OnUserEvent(BaseCtrlC::EVT_Toggled, Model::MI_USE_OFFSET);
    EXPECT_EQ(3u, UTL::GetAssertionCount());
}
