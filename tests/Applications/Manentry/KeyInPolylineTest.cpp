// Polyline entry from the key-in menu: by segments (the kind of each chosen, F4 for the
// next, back asking before the line ends) and by a point list stored as one line feature;
// an extension appending the list's segments, refused for a line without a plan polyline.
#include "DDN_PolyLineManentryPageController.h"
#include "DDN_PolyLineManentryPageDlg.h"
#include "DDN_PolyLineManentryTabController.h"
#include "DDN_PolyLineMethodController.h"
#include "DDN_SegmentMethodController.h"

#include "ABL/DisplaySettingsCommandFactoryC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppManagerC.h"
#include "GMP/Polyline3DC.h"

#include "DDN_Util.h"

#include "GMP/LineC.h"

#include "KeyInEntryFixture.h"

namespace
{
using Poly = DDN::PolyLineMethodControllerC;
using ListPage = DDN::PolyLineManentryPageDlg;

class KeyInPolylineTest : public KeyInEntryFixture
{
protected:
    void SetUp() override
    {
        KeyInEntryFixture::SetUp();
        Point(L"1", 0, 0, 100);
        Point(L"2", 10, 10, 100);
        Point(L"3", 20, 0, 100);
        Point(L"4", 30, 0, 100);
        Point(L"5", 40, 0, 100);
        Point(L"6", 50, 10, 100);
    }
    Poly* OpenPolyline(short nMethod)
    {
        if (m_poApp == nullptr && StartMenu() == nullptr)
            return nullptr;
        auto* poMenu = dynamic_cast<GUI::MenuDialogC*>(GUI::AppC::GetActiveController()->GetActiveDialog());
        if (poMenu == nullptr || !poMenu->SelectValue(DDN::DMDataNewApplC::CTL_POLYLINE_METHOD))
            return nullptr;
        Press(GUI::KeyC::Function(0));
        auto* poPoly = dynamic_cast<Poly*>(m_poApp->GetController(DDN::DMDataNewApplC::CTL_POLYLINE_METHOD));
        auto* poMethods = poPoly == nullptr ? nullptr : dynamic_cast<DDN::MethodDlgC*>(poPoly->GetDialog(Poly::DLG_Method));
        if (poMethods == nullptr || !poMethods->GetSelectLine()->GetComboBoxInputCtrl()->SetSelectedId(nMethod))
            return nullptr;
        Press(GUI::KeyC::Function(0));
        return poPoly;
    }
    static void ChooseSegment(Poly* poPoly, short nItem)
    {
        auto* poChoice = dynamic_cast<DDN::MethodDlgC*>(
            poPoly->GetController(Poly::CTL_SEGMENT_METHOD)->GetDialog(DDN::SegmentMethodControllerC::DLG_Method));
        ASSERT_NE(nullptr, poChoice);
        ASSERT_TRUE(poChoice->GetSelectLine()->GetComboBoxInputCtrl()->SetSelectedId(nItem));
        Press(GUI::KeyC::Function(0));
    }
    ListPage* PointListPage(Poly* poPoly) const
    {
        auto* poList = dynamic_cast<DDN::PolyLineManentryTabControllerC*>(poPoly->GetController(Poly::CTL_POINT_LIST));
        return poList == nullptr ? nullptr : poList->GetPageController()->GetPageDialog();
    }
    // Another program's feature of the id the line ids would offer next (the toolkit
    // writes its lines without the line kind).
    void InsertOtherProgramsFeature(const wchar_t* pszName) const
    {
        ODM::DbFeatureC oOther;
        oOther.SetName(StringC(pszName));
        GMP::Polyline2DC oShape;
        oShape.AddSegment(GMP::LineC(GMP::Point3DC(0, 60, 0), GMP::Point3DC(5, 60, 0)));
        oOther.SetShape(oShape);
        m_poDb->InsertFeature(oOther);
    }
    GUI::MenuDialogC* ShownMenuOrNull() const
    {
        GUI::ControllerC* poActive = GUI::AppC::GetActiveController();
        return poActive == nullptr ? nullptr : dynamic_cast<GUI::MenuDialogC*>(poActive->GetActiveDialog());
    }
    size_t Segments(const wchar_t* pszLine) const
    {
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = Feature(pszLine).GetShape();
        const auto* poPolyline = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get());
        return poPolyline == nullptr ? 0 : poPolyline->GetSegmentCount();
    }
};

TEST_F(KeyInPolylineTest, BySegmentsEachKindChosenThenEnteredAndBackAsksBeforeTheLineEnds)
{
    InsertOtherProgramsFeature(L"1");
    Poly* poPoly = OpenPolyline(1);
    ASSERT_NE(nullptr, poPoly);
    // Back from the choice before any segment: the polyline's method again.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(poPoly, GUI::AppC::GetActiveController());
    EXPECT_TRUE(m_vlBoxes.empty());
    Press(GUI::KeyC::Function(0));
    ChooseSegment(poPoly, 3);
    EXPECT_EQ(3, m_poApp->GetDataNewModel()->m_lLineMethod);
    EXPECT_EQ(1, m_poApp->GetDataNewModel()->m_lSegmentKind);
    ASSERT_NE(nullptr, poPoly->GetController(Poly::CTL_LINE_SEGMENT)) << "the line entry runs";
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(nullptr, poPoly->GetController(Poly::CTL_LINE_SEGMENT)) << "back: removed, nothing stored";
    EXPECT_EQ(0u, LineCount());
    ChooseSegment(poPoly, 1);
    auto* poLine = dynamic_cast<DDN::SegmentTabControllerC*>(poPoly->GetController(Poly::CTL_LINE_SEGMENT));
    ASSERT_NE(nullptr, poLine);
    EXPECT_EQ("INDIV", KeyCaption(GUI::FKEY_SHIFT_F5)) << "the first segment's line takes a new id";
    Type(poLine->GetPageController()->GetPointPage(), Page::LINE_Start, L"1");
    Type(poLine->GetPageController()->GetPointPage(), Page::LINE_End, L"2");
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ(1u, LineCount());
    EXPECT_TRUE(Data().m_bContinueLine);
    // The arc: item 4, three points from the end of the line.
    ChooseSegment(poPoly, 4);
    EXPECT_EQ(1, m_poApp->GetDataNewModel()->m_lArcMethod);
    EXPECT_EQ(2, m_poApp->GetDataNewModel()->m_lSegmentKind);
    auto* poArc = dynamic_cast<DDN::SegmentTabControllerC*>(poPoly->GetController(Poly::CTL_ARC_SEGMENT));
    ASSERT_NE(nullptr, poArc);
    EXPECT_EQ("(none)", KeyCaption(GUI::FKEY_SHIFT_F5)) << "a continued line keeps its id";
    Type(poArc->GetPageController()->GetPointPage(), Page::LINE_Second, L"3");
    Type(poArc->GetPageController()->GetPointPage(), Page::LINE_End, L"4");
    m_vlBoxes.clear();
    Press(GUI::KeyC::Function(3));
    EXPECT_TRUE(m_vlBoxes.empty()) << m_vecBoxTexts.back();
    EXPECT_EQ(2u, Segments(L"2")) << "on the first id no feature has";
    // Back from the choice now asks (text 37): F1 keeps it, F6 ends the line.
    GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
        m_vlBoxes.push_back(oBox.GetMessageNumber());
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(m_vlBoxes.size() == 1 ? 0 : 5));
    });
    m_vlBoxes.clear();
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_NE(nullptr, poPoly->GetController(Poly::CTL_SEGMENT_METHOD)) << "kept";
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ((std::vector<long>{1314, 1314}), m_vlBoxes);
    EXPECT_EQ(nullptr, poPoly->GetController(Poly::CTL_SEGMENT_METHOD)) << "the polyline ended";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInPolylineTest, APointListIsStoredAsOneLineOnAFreeId)
{
    InsertOtherProgramsFeature(L"1");
    Poly* poPoly = OpenPolyline(2);
    ASSERT_NE(nullptr, poPoly);
    ListPage* poPage = PointListPage(poPoly);
    ASSERT_NE(nullptr, poPage);
    EXPECT_EQ(L"2", poPage->Line(ListPage::LINE_LineId)->GetShownText().Std()) << "past every id a feature has";
    // A list refused shows no length; corrected, it does.
    ASSERT_TRUE(poPage->Line(ListPage::LINE_PointList)->OnTextEntered(StringC(L"1..2")));
    EXPECT_EQ(std::vector<long>{5404}, m_vlBoxes);
    EXPECT_EQ(L"", poPage->Line(ListPage::LINE_Length)->GetShownText().Std());
    ASSERT_TRUE(poPage->Line(ListPage::LINE_PointList)->OnTextEntered(StringC(L"1(2)3.4-6")));
    EXPECT_NE(L"", poPage->Line(ListPage::LINE_Length)->GetShownText().Std());
    // A taken id is refused with its message and the focus on the id.
    DDN::StoreNewLine(StringC(L"T"), GMP::LineC(GMP::Point3DC(0, 50, 0), GMP::Point3DC(5, 50, 0)), m_poDb.get());
    ASSERT_TRUE(poPage->Line(ListPage::LINE_LineId)->OnTextEntered(StringC(L"T")));
    m_vlBoxes.clear();
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(std::vector<long>{65}, m_vlBoxes);
    EXPECT_EQ(ListPage::LINE_LineId, poPage->GetFocusCtrl()->GetId());
    ASSERT_TRUE(poPage->Line(ListPage::LINE_LineId)->OnTextEntered(StringC(L"P1")));
    m_vlBoxes.clear();
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(m_vlBoxes.empty());
    EXPECT_EQ(4u, Segments(L"P1")) << "the arc, then three straights, read again before the store";
    const ODM::DbFeatureC oStored = Feature(L"P1");
    EXPECT_EQ(oStored.GetCreationTime(), oStored.GetModificationTime());
    EXPECT_EQ(L"P1", Data().m_strLastLineId.Std());
    EXPECT_NE(nullptr, ShownMenuOrNull()) << "stored and back to the menu";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Back from the point list shows the methods again; the list chosen again is the one left,
// with its points and its line id.
TEST_F(KeyInPolylineTest, BackFromThePointListKeepsTheListForTheNextChoice)
{
    Poly* poPoly = OpenPolyline(2);
    ASSERT_NE(nullptr, poPoly);
    ListPage* poPage = PointListPage(poPoly);
    ASSERT_NE(nullptr, poPage);
    ASSERT_TRUE(poPage->Line(ListPage::LINE_LineId)->OnTextEntered(StringC(L"W7")));
    ASSERT_TRUE(poPage->Line(ListPage::LINE_PointList)->OnTextEntered(StringC(L"1(2)3")));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    auto* poMethods = dynamic_cast<DDN::MethodDlgC*>(poPoly->GetActiveDialog());
    ASSERT_NE(nullptr, poMethods) << "the methods again";
    ASSERT_TRUE(poMethods->GetSelectLine()->GetComboBoxInputCtrl()->SetSelectedId(2));
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(poPage, PointListPage(poPoly)) << "the same list";
    EXPECT_EQ(L"W7", poPage->Line(ListPage::LINE_LineId)->GetShownText().Std());
    EXPECT_EQ(L"1(2)3", poPage->Line(ListPage::LINE_PointList)->GetShownText().Std());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A job error while the line id is looked up is told as the job's error, not as an id that
// exists; nothing is stored and the id keeps the focus.
TEST_F(KeyInPolylineTest, AJobErrorWhileTheIdIsLookedUpIsToldAsSuch)
{
    Poly* poPoly = OpenPolyline(2);
    ASSERT_NE(nullptr, poPoly);
    ListPage* poPage = PointListPage(poPoly);
    ASSERT_NE(nullptr, poPage);
    ASSERT_TRUE(poPage->Line(ListPage::LINE_LineId)->OnTextEntered(StringC(L"P1")));
    ASSERT_TRUE(poPage->Line(ListPage::LINE_PointList)->OnTextEntered(StringC(L"1-3")));
    m_vlBoxes.clear();
    ODM::DbFaultC::FailAt("FindFeature");
    Press(GUI::KeyC::Function(0));
    EXPECT_FALSE(ODM::DbFaultC::IsArmed());
    EXPECT_EQ(std::vector<long>{9997}, m_vlBoxes);
    EXPECT_EQ(ListPage::LINE_LineId, poPage->GetFocusCtrl()->GetId());
    EXPECT_TRUE(m_poDb->FindFeature(StringC(L"P1")).IsNull());
    UTL::ClearAssertionReports();
}

// SHIFT F5 takes the line id from the other sequence: the surveyor's own starts where the
// running one stands, and the running one comes back past what was stored meanwhile. SHIFT
// F2 is offered while the list has the focus: the display, audio and text-input settings
// over the page, back on the list once they close.
TEST_F(KeyInPolylineTest, TheLineIdSwitchesItsSequenceAndTheListOffersTheSettings)
{
    const ABL::DisplaySettingsCommandFactoryC oSettings;
    Poly* poPoly = OpenPolyline(2);
    ASSERT_NE(nullptr, poPoly);
    ListPage* poPage = PointListPage(poPoly);
    ASSERT_NE(nullptr, poPage);
    const auto Caption = &KeyCaption;
    EXPECT_EQ(L"1", poPage->Line(ListPage::LINE_LineId)->GetShownText().Std());
    EXPECT_EQ("INDIV", Caption(10));
    Press(GUI::KeyC::Function(10));
    EXPECT_EQ("RUN", Caption(10));
    EXPECT_EQ(L"1", poPage->Line(ListPage::LINE_LineId)->GetShownText().Std());
    ASSERT_TRUE(poPage->Line(ListPage::LINE_LineId)->OnTextEntered(StringC(L"W1")));
    DDN::StoreNewLine(StringC(L"1"), GMP::LineC(GMP::Point3DC(0, 50, 0), GMP::Point3DC(5, 50, 0)), m_poDb.get());
    Press(GUI::KeyC::Function(10));
    EXPECT_EQ("INDIV", Caption(10));
    EXPECT_EQ(L"2", poPage->Line(ListPage::LINE_LineId)->GetShownText().Std()) << "1 was stored meanwhile";
    Press(GUI::KeyC::Function(10));
    EXPECT_EQ(L"W1", poPage->Line(ListPage::LINE_LineId)->GetShownText().Std());

    EXPECT_EQ("(none)", Caption(7)) << "the id has the focus";
    ASSERT_TRUE(poPage->SetFocus(ListPage::LINE_PointList));
    EXPECT_EQ("CONF", Caption(7));
    Press(GUI::KeyC::Function(7));
    EXPECT_EQ(ABL::CMD_CONF_DSP_AUDIO_TXT_ID, GUI::AppManagerC::Instance().GetActiveApplication()->GetId());
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(DDN::DMDataNewApplC::APP_MENU, GUI::AppManagerC::Instance().GetActiveApplication()->GetId());
    EXPECT_EQ(ListPage::LINE_PointList, poPage->GetFocusCtrl()->GetId()) << "back on the list";
    ASSERT_TRUE(poPage->SetFocus(ListPage::LINE_LineId));
    EXPECT_EQ("(none)", Caption(7));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Extending: the list goes after the line's segments, in one transaction; a line whose
// geometry is no plan polyline takes none, and that is said.
TEST_F(KeyInPolylineTest, AnExtensionAppendsTheListAndALineWithoutAPlanIsRefused)
{
    ASSERT_NE(nullptr, StartMenu());
    const ODM::DbObjectC oLine =
        DDN::StoreNewLine(StringC(L"E"), GMP::LineC(GMP::Point3DC(0, 0, 100), GMP::Point3DC(10, 10, 100)), m_poDb.get());
    DDN::DMDataNewModelDataC& oData = Data();
    oData.m_lEntryMode = DDN::DMDataNewApplC::EM_ExtendLine;
    oData.m_oRefExtendLine = oLine;
    oData.m_strLastLineId = StringC(L"E");
    oData.m_oRefLastEndPoint = m_poDb->FindPoint(StringC(L"2"));
    DDN::PolyLineManentryTabControllerC oList(m_poApp, m_poApp->GetDataNewModel());
    ListPage* poPage = oList.GetPageController()->GetPageDialog();
    poPage->UpdateCtrls();
    EXPECT_EQ(L"E", poPage->Line(ListPage::LINE_LineId)->GetShownText().Std());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poPage->Line(ListPage::LINE_LineId)->GetCtrlState());
    EXPECT_EQ(L"2", poPage->Line(ListPage::LINE_StartPoint)->GetShownText().Std());
    ASSERT_TRUE(poPage->Line(ListPage::LINE_PointList)->OnTextEntered(StringC(L".3-5")));
    const double dCreated = Feature(L"E").GetCreationTime();
    ASSERT_TRUE(oList.StoreLine());
    EXPECT_EQ(4u, Segments(L"E"));
    EXPECT_EQ(dCreated, Feature(L"E").GetCreationTime());

    // Another program's 3D polyline: nothing appended, said so, the store refused.
    ODM::DbFeatureC o3D = Feature(L"E");
    GMP::Polyline3DC oShape;
    ASSERT_EQ(GMP::GMP_S_OK, oShape.AddSegment(GMP::LineC(GMP::Point3DC(0, 0, 1), GMP::Point3DC(5, 5, 2))));
    o3D.SetShape(oShape);
    m_poDb->UpdateFeature(oLine, o3D);
    ASSERT_TRUE(poPage->Line(ListPage::LINE_PointList)->OnTextEntered(StringC(L".3")));
    m_vlBoxes.clear();
    EXPECT_FALSE(oList.StoreLine());
    EXPECT_EQ(std::vector<long>{5411}, m_vlBoxes);
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spAfter = Feature(L"E").GetShape();
    EXPECT_NE(nullptr, dynamic_cast<const GMP::Polyline3DC*>(spAfter.Get())) << "left as it was";
}
} // namespace
