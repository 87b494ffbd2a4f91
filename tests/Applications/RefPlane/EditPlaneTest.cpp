#include "ABL/ReportDbError.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ModelFixture.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "REP_EditRefPlaneTabbedController.h"

namespace
{
using Editor = REP::EditRefPlaneTabbedControllerC;
using Model = REP::DefineReferencePlaneModelC;
constexpr long APP_ID = 4713;

// The exit code goes to the test's own variable: the application is gone once it has ended.
class EditorApplicationC : public GUI::ApplicationC
{
public:
    EditorApplicationC(Editor* poEditor, long& lExitCode) : m_lExitCode(lExitCode)
    {
        m_lExitCode = 0;
        AddController(1, poEditor, true);
    }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        m_lExitCode = lExitCode;
        GUI::ApplicationC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }

private:
    long& m_lExitCode;
};

// Two stored planes in local coordinates with a point in front of them, the first the
// active one, edited.
class EditPlaneTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        const ODM::DbObjectC oFront = StorePoint(L"Front", 5, -2, 2);
        for (const wchar_t* pszName : {L"Wall1", L"Wall2"})
        {
            m_poModel = NewModel();
            AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});
            m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, true);
            m_poModel->SetPositiveSidePointRef(oFront);
            m_poModel->SetItemVal(Model::MI_ORIENTATION_GRID_TYPE, static_cast<short>(REP::OG_FallLine));
            m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(pszName));
            ASSERT_TRUE(m_poModel->StorePlane());
            m_vecPlanes.push_back(m_poModel->GetPlaneRecordRef());
        }
        ASSERT_TRUE(m_poApplication->LoadPlane(m_vecPlanes[0]));
        m_poEditor = new Editor(m_poApplication.get(), m_poDb.get());
        m_poApp = new EditorApplicationC(m_poEditor, m_lExitCode);
        GUI::AppManagerC::Instance().StartApplication(m_poApp, APP_ID);
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(5));
        });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        ODM::DbFaultC::Clear();
        ModelFixture::TearDown();
    }
    void Store()
    {
        m_poEditor->OnF1Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    Model& EditorModel() const { return *dynamic_cast<Model*>(m_poEditor->GetModel()); }
    std::string StoredName(size_t nPlane) const
    {
        ODM::DbFeatureC oFeature;
        return m_poDb->LoadFeature(m_vecPlanes[nPlane], oFeature) ? oFeature.GetName().ToUtf8() : std::string();
    }

    Editor* m_poEditor = nullptr;
    EditorApplicationC* m_poApp = nullptr;
    long m_lExitCode = 0;
    std::vector<ODM::DbObjectC> m_vecPlanes;
    std::vector<long> m_vecBoxes;
};
} // namespace

// Another plane's name is refused and the editor stays; so it does when the job refuses the
// store; then the plane is stored under its new name and is the active plane again.
TEST_F(EditPlaneTest, F1StoresOnlyANameOfItsOwnAndOnlyOnceTheJobHoldsIt)
{
    EXPECT_EQ(StringC(L"Wall1"), EditorModel().GetPlaneId());
    EditorModel().SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall2"));
    m_poEditor->GetTabbedDialog()->UpdateCtrls();
    Store();
    EXPECT_EQ((std::vector<long>{65}), m_vecBoxes);
    EXPECT_EQ(0, m_lExitCode);
    EditorModel().SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall1b"));
    m_poEditor->GetTabbedDialog()->UpdateCtrls();
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("UpdateFeature");
    Store();
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(0, m_lExitCode);
    EXPECT_EQ("Wall1", StoredName(0));
    Store();
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lExitCode);
    EXPECT_EQ("Wall1b", StoredName(0));
    EXPECT_EQ("Wall2", StoredName(1));
    EXPECT_EQ(StringC(L"Wall1b"), m_poApplication->GetPlaneId());
}

TEST_F(EditPlaneTest, BackEndsTheEditingWithoutAStore)
{
    EditorModel().SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall1b"));
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(GUI::EC_KEY_ESC, m_lExitCode);
    EXPECT_EQ("Wall1", StoredName(0));
}

// A grid oriented by a point that lies straight in front of the origin passes the checks but
// makes no plane: the editor says so, stores nothing and keeps the active plane.
TEST_F(EditPlaneTest, F1OnEntriesThatMakeNoPlaneSaysSoAndStoresNothing)
{
    EditorModel().SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall1b"));
    EditorModel().SetItemVal(Model::MI_ORIENTATION_GRID_TYPE, static_cast<short>(REP::OG_ByPoint));
    EditorModel().SetOrientationPointRef(StorePoint(L"Ahead", 0, -3, 0));
    Store();
    EXPECT_EQ((std::vector<long>{6313}), m_vecBoxes);
    EXPECT_EQ(0, m_lExitCode);
    EXPECT_EQ("Wall1", StoredName(0));
    EXPECT_EQ(StringC(L"Wall1"), m_poApplication->GetPlaneId());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
