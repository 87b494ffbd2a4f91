// Extend line: a job line chosen with its length and end point, refused for no line, a
// line without a plan polyline or one whose end is no job point; F1 goes on to polyline
// entry, whose point list is appended to the line chosen.
#include "DDN_ExtendLineController.h"
#include "DDN_ExtendLineDlg.h"
#include "DDN_ExtendLinePageController.h"
#include "DDN_PolyLineManentryPageController.h"
#include "DDN_PolyLineManentryPageDlg.h"
#include "DDN_PolyLineManentryTabController.h"
#include "DDN_PolyLineMethodController.h"
#include "DDN_Util.h"

#include "ABL/DataManagementLineCtrlC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/Polyline3DC.h"

#include "KeyInEntryFixture.h"

namespace
{
using Extend = DDN::ExtendLineControllerC;
using Dlg = DDN::ExtendLineDlgC;

// Prepares four lines, one for each outcome of the choice: Keyed can be extended, Bare has no job
// point at its end, Spatial has only a 3D shape and Empty has no shape. They are stored before the
// application starts, so the page finds them when it opens.
class KeyInExtendLineTest : public KeyInEntryFixture
{
protected:
    void SetUp() override
    {
        KeyInEntryFixture::SetUp();
        m_oK1 = Point(L"K1", 0, 0, 100);
        m_oK2 = Point(L"K2", 30, 40, 100);
        // Lies 30 east of K2 at the same northing, so a line extended to it ends at easting 60.
        Point(L"K3", 60, 40, 100);
        // A line keyed in (its vertices carry their job points), a bare line of another
        // program, another program's 3D polyline and a line without geometry.
        ODM::DbPointS oK1;
        ODM::DbPointS oK2;
        m_poDb->LoadPoint(m_oK1, oK1);
        m_poDb->LoadPoint(m_oK2, oK2);
        GMP::Point3DC oFrom(0, 0, 100);
        // This id links the vertex to its job point; equal coordinates alone would not name it.
        // The end point K2 shown for this line rests on the id set on oTo.
        oFrom.SetJobPointId(m_oK1.GetId());
        GMP::Point3DC oTo(30, 40, 100);
        oTo.SetJobPointId(m_oK2.GetId());
        DDN::StoreNewLine(StringC(L"Keyed"), GMP::LineC(oFrom, oTo), m_poDb.get());
        DDN::StoreNewLine(StringC(L"Bare"), GMP::LineC(GMP::Point3DC(0, 0, 0), GMP::Point3DC(5, 5, 0)), m_poDb.get());
        ODM::DbFeatureC o3D;
        o3D.SetName(StringC(L"Spatial"));
        // A 3D polyline is a shape, but not the plan polyline that segments are appended to, so
        // this line is refused just like the one without a shape.
        GMP::Polyline3DC oShape;
        oShape.AddSegment(GMP::LineC(GMP::Point3DC(0, 0, 1), GMP::Point3DC(5, 5, 2)));
        o3D.SetShape(oShape);
        m_poDb->InsertFeature(o3D);
        ODM::DbFeatureC oEmpty;
        oEmpty.SetName(StringC(L"Empty"));
        m_poDb->InsertFeature(oEmpty);
    }
    // Unlike Open there is no method to choose: F1 on the menu entry leads straight to the page
    // with the line choice.
    Extend* OpenExtend()
    {
        if (m_poApp == nullptr && StartMenu() == nullptr)
            return nullptr;
        auto* poMenu = dynamic_cast<GUI::MenuDialogC*>(GUI::AppC::GetActiveController()->GetActiveDialog());
        if (poMenu == nullptr || !poMenu->SelectValue(DDN::DMDataNewApplC::CTL_EXTEND_LINE))
            return nullptr;
        Press(GUI::KeyC::Function(0));
        return dynamic_cast<Extend*>(m_poApp->GetController(DDN::DMDataNewApplC::CTL_EXTEND_LINE));
    }
    static Dlg* Page(Extend* poExtend) { return poExtend->GetPageController()->GetPageDialog(); }

    ODM::DbObjectC m_oK1;
    ODM::DbObjectC m_oK2;
};

TEST_F(KeyInExtendLineTest, TheLineChosenShowsItsLengthAndEndOrIsRefusedWithItsReason)
{
    Extend* poExtend = OpenExtend();
    ASSERT_NE(nullptr, poExtend);
    Dlg* poPage = Page(poExtend);
    // An empty vecBox means that the line is accepted without a message.
    struct CaseS
    {
        const wchar_t* pszLine;
        const wchar_t* pszLength;
        const wchar_t* pszEnd;
        std::vector<std::string> vecBox;
    };
    // Keyed runs 30 east and 40 north, so its length is the root of 900 + 1600, 50.000. Bare runs
    // 5 and 5, the root of 50, 7.071: its length is shown although its end is refused. The last
    // two have no plan to measure, so both fields stay empty.
    const std::vector<CaseS> vecCases{
        {L"Keyed", L"50.000", L"K2", {}},
        {L"Bare", L"7.071", L"", {"The end of this line is no point of the job: the extension has nowhere to start."}},
        {L"Spatial", L"", L"", {"This line has no plan geometry that segments can be added to."}},
        {L"Empty", L"", L"", {"This line has no plan geometry that segments can be added to."}},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(StringC(oCase.pszLine).ToUtf8());
        ASSERT_TRUE(poPage->GetLineChoice()->SelectFeatureId(StringC(oCase.pszLine)));
        EXPECT_EQ(oCase.pszLength, poPage->Line(Dlg::LINE_Length)->GetShownText().Std());
        EXPECT_EQ(oCase.pszEnd, poPage->Line(Dlg::LINE_EndPoint)->GetShownText().Std());
        // Drops the texts of earlier cases and of the selection, so that the comparison sees just
        // the boxes of this check.
        m_vecBoxTexts.clear();
        GUI::BaseCtrlC* poFocus = nullptr;
        poPage->CheckInput(&poFocus);
        EXPECT_EQ(oCase.vecBox, m_vecBoxTexts);
    }
    // The line chosen last is remembered even though it was refused; this expects Empty to stay
    // the last case of the table.
    EXPECT_EQ(L"Empty", Data().m_strLastLineId.Std());
    // The count was cleared in the base SetUp, before the lines were stored, so an assertion
    // raised while preparing them fails the test too.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInExtendLineTest, F1GoesOnToPolylineEntryWhichAppendsTheListToTheLine)
{
    Extend* poExtend = OpenExtend();
    ASSERT_NE(nullptr, poExtend);
    ASSERT_TRUE(Page(poExtend)->GetLineChoice()->SelectFeatureId(StringC(L"Keyed")));
    // Read before the extension, to show later that the line was changed in place and not created
    // anew.
    const double dCreated = Feature(L"Keyed").GetCreationTime();
    Press(GUI::KeyC::Function(0));
    auto* poPoly = dynamic_cast<DDN::PolyLineMethodControllerC*>(
        m_poApp->GetController(DDN::DMDataNewApplC::CTL_POLYLINE_METHOD));
    ASSERT_NE(nullptr, poPoly) << "polyline entry runs";
    // The mode is what tells polyline entry to append to the chosen line instead of starting a new
    // one.
    EXPECT_EQ(DDN::DMDataNewApplC::EM_ExtendLine, Data().m_lEntryMode);
    auto* poMethods = dynamic_cast<DDN::MethodDlgC*>(poPoly->GetDialog(DDN::PolyLineMethodControllerC::DLG_Method));
    ASSERT_TRUE(poMethods->GetSelectLine()->GetComboBoxInputCtrl()->SetSelectedId(2));
    Press(GUI::KeyC::Function(0));
    auto* poList = dynamic_cast<DDN::PolyLineManentryTabControllerC*>(
        poPoly->GetController(DDN::PolyLineMethodControllerC::CTL_POINT_LIST));
    ASSERT_NE(nullptr, poList);
    DDN::PolyLineManentryPageDlg* poPage = poList->GetPageController()->GetPageDialog();
    // Line and start point come from the extend page: the start is the end point of the chosen
    // line.
    EXPECT_EQ(L"Keyed", poPage->Line(DDN::PolyLineManentryPageDlg::LINE_LineId)->GetShownText().Std());
    EXPECT_EQ(L"K2", poPage->Line(DDN::PolyLineManentryPageDlg::LINE_StartPoint)->GetShownText().Std());
    // The dot separates points. In front it joins K3 to the start point K2 already given, so the
    // list adds one segment, K2 to K3.
    ASSERT_TRUE(poPage->Line(DDN::PolyLineManentryPageDlg::LINE_PointList)->OnTextEntered(StringC(L".K3")));
    Press(GUI::KeyC::Function(0));
    const ODM::DbFeatureC oExtended = Feature(L"Keyed");
    // Holds the shape for as long as the raw pointer poPlan is used below.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oExtended.GetShape();
    const auto* poPlan = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get());
    ASSERT_NE(nullptr, poPlan);
    // The first segment K1 to K2 is kept and K2 to K3 follows it, ending at K3's easting of 60.
    EXPECT_EQ(2u, poPlan->GetSegmentCount());
    EXPECT_DOUBLE_EQ(60.0, poPlan->GetToPoint().GetX());
    EXPECT_EQ(dCreated, oExtended.GetCreationTime()) << "the line keeps its creation";
    EXPECT_EQ(nullptr, m_poApp->GetController(DDN::DMDataNewApplC::CTL_EXTEND_LINE)) << "done with";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInExtendLineTest, WithNothingChosenF1SaysSo)
{
    // Removes the four lines of SetUp before the page opens, so that it has none to offer.
    for (const ODM::DbObjectC& oFeature : m_poDb->FindFeatures())
        m_poDb->DeleteFeature(oFeature);
    Extend* poExtend = OpenExtend();
    ASSERT_NE(nullptr, poExtend);
    m_vlBoxes.clear();
    GUI::BaseCtrlC* poFocus = nullptr;
    // The check reports twice, by its return code and by a message box, and both are compared.
    EXPECT_EQ(Dlg::CHK_NoLine, Page(poExtend)->CheckInput(&poFocus));
    EXPECT_EQ(std::vector<long>{5411}, m_vlBoxes);
    EXPECT_EQ("Choose a line or area first.", m_vecBoxTexts.back());
}
} // namespace
