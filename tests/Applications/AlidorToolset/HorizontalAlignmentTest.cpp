// The plan edited element by element through the editor's screens: the start point, a
// straight and an arc stored, checked against their closed forms, and the design file
// written after each store.
#include "EditorFilesFixture.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorApplication.h"
#include "CVE_Menu.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GTK_Reference3D.h"

#include <cmath>

namespace AlidorTest
{
namespace
{
using App = CVE::CVEditorApplicationC;

class HorizontalAlignmentTest : public EditorFilesTest
{
protected:
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        EditorFilesTest::TearDown();
    }
    void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    void Type(const wchar_t* pszText) { Press(GUI::KeyC::Text(StringC(pszText))); }
    void Down() { Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)); }
    void F(unsigned short unIndex) { Press(GUI::KeyC::Function(unIndex)); }
    // A new design Plan1 opened on its plan, with the start point set.
    void OpenPlan(const wchar_t* pszEasting, const wchar_t* pszNorthing, const wchar_t* pszChainage)
    {
        m_poApp = new App();
        GUI::AppManagerC::Instance().StartApplication(m_poApp, App::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        Press(GUI::KeyC::Select(1));
        F(0);
        Type(L"Plan1");
        F(0);
        ASSERT_EQ(App::CTL_Menu, m_poApp->GetActiveControllerId());
        Model().GetConfigModel()->m_bConfirmEndPoint = false;
        Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Horizontal));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        F(2);
        Type(pszEasting);
        Down();
        Type(pszNorthing);
        Down();
        Type(pszChainage);
        F(0);
    }
    // F2 and the kind and method chosen: the element editor is open.
    void NewElement(short nType, short nMethod)
    {
        F(1);
        Press(GUI::KeyC::Select(nType));
        Down();
        Press(GUI::KeyC::Select(nMethod));
        F(0);
    }
    CVE::CVEditorModelC& Model() const { return *m_poApp->GetCVEModel(); }
    const GTK::GtkReference3DC& Plan() const { return *Model().m_pCenterLine; }

    App* m_poApp = nullptr;
};

TEST_F(HorizontalAlignmentTest, AStraightAndAnArcAreStoredWhereTheirClosedFormsPutThem)
{
    OpenPlan(L"1000", L"2000", L"100");
    EXPECT_DOUBLE_EQ(100.0, Model().m_dHzStartChainage);
    EXPECT_DOUBLE_EQ(1000.0, Model().m_dHzStartEasting);
    EXPECT_DOUBLE_EQ(2000.0, Model().m_dHzStartNorthing);

    // A straight by azimuth and length: azimuth 100 gon is east.
    NewElement(8, 1);
    Type(L"100");
    Down();
    Type(L"50");
    F(0);
    ASSERT_EQ(1U, Plan().GetSegmentCount());
    const GMP::SegmentC* poStraight = Plan().GetSegment(0);
    EXPECT_NEAR(1050.0, poStraight->GetEndPoint().GetX(), 1e-9);
    EXPECT_NEAR(2000.0, poStraight->GetEndPoint().GetY(), 1e-9);
    EXPECT_TRUE(Exists("Plan1.xml"));

    // An arc to the right by radius and length, tangent to the straight: its centre lies
    // R south of the straight's end, its end at the angle L / R about it.
    NewElement(9, 4);
    Down();
    Down();
    Type(L"300");
    Down();
    Type(L"100");
    F(0);
    ASSERT_EQ(2U, Plan().GetSegmentCount());
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(Plan().GetSegment(1));
    ASSERT_NE(nullptr, poArc);
    const double dDelta = 100.0 / 300.0;
    EXPECT_NEAR(1050.0, poArc->GetCenter().GetX(), 1e-6);
    EXPECT_NEAR(1700.0, poArc->GetCenter().GetY(), 1e-6);
    EXPECT_NEAR(1050.0 + 300.0 * std::sin(dDelta), poArc->GetEndPoint().GetX(), 1e-6);
    EXPECT_NEAR(1700.0 + 300.0 * std::cos(dDelta), poArc->GetEndPoint().GetY(), 1e-6);
    EXPECT_TRUE(poArc->IsClockwise());
    EXPECT_NE(std::string::npos, Read("Plan1.xml").find("<Curve"));
}

TEST_F(HorizontalAlignmentTest, ANewElementLeftWithoutGeometryIsNotStored)
{
    OpenPlan(L"0", L"0", L"0");
    NewElement(8, 1);
    // The azimuth comes from the element before (none: 0); the length stays empty and F1
    // is refused with the focus on it.
    F(0);
    EXPECT_EQ(0U, Plan().GetSegmentCount());
    EXPECT_NE(nullptr, m_poApp->GetActiveController());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(0U, Plan().GetSegmentCount());
}
} // namespace
} // namespace AlidorTest
