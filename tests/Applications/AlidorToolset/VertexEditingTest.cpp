// The vertex editor on the vertex copy: six input methods (those by height only with a
// reference height), the vertex kept on its side of the centre line, the centre-line vertex
// kept on it, a new vertex taken only with both values of its method, the slope's display
// cycled, SHIFT F4 back to the vertex as its edit began, and the map page's keys.
#include "PlanEditorFixture.h"

#include "CVE_VertexController.h"
#include "CVE_VertexDialog.h"
#include "CVE_VertexInputPage.h"
#include "CVE_VertexList.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"

#include <cmath>
#include <memory>

namespace AlidorTest
{
namespace
{
using Page = CVE::VertexDetailsPageC;
using Method = CVE::VertexInputPageC;

// Each test sets up a layer copy in the model with UseLayer, puts a vertex into m_pVertexCopy with
// Edit or AddFrom, types into the open editor by keys and reads the outcome from the same copy.
// UseLayer must come first, because Edit and AddFrom take their rows from m_poList.
class VertexEditingTest : public PlanEditorTest
{
protected:
    // Open adds the controller under this id and IsOpen looks it up again; a null answer is how
    // the tests see that the editor has closed.
    static constexpr long CTL_Vertex = 90;

    void TearDown() override
    {
        if (m_poApp != nullptr)
        {
            // The model holds a plain pointer to the iterator that m_poList owns, so it is cleared
            // before the list is destroyed. Without an application there is no model to clear.
            Model().m_poVertexListIter = nullptr;
        }
        m_poList.reset();
        PlanEditorTest::TearDown();
    }
    // Layer Top of template Road: L1 (-2, -0.04), CL, R1 (3.5, -0.07), R2 (4, 0.43).
    void UseLayer(double dRefHeight = GMP::UNDEFINED_DOUBLE)
    {
        // The design is made once, so a test can call UseLayer for each case of a loop. The
        // configuration then carries over from case to case, which is why the loops set the input
        // method again each time.
        if (m_poApp == nullptr)
        {
            NewDesign();
        }
        // The model still points at the iterator that is replaced at the end of this method, so
        // the pointer is dropped before the copies beneath it change.
        Model().m_poVertexListIter = nullptr;
        // UNDEFINED_DOUBLE stands for no reference height; 0.0 would count as a given one. The
        // template choice goes along with it: 2 with a reference height, 1 without.
        const bool bRefHeight = dRefHeight != GMP::UNDEFINED_DOUBLE;
        Model().GetConfigModel()->m_nTemplateChoice = bRefHeight ? 2 : 1;
        Model().m_pTemplateCopy = std::make_unique<CVE::XSecTemplateC>();
        Model().m_pTemplateCopy->m_strName = StringC(L"Road");
        Model().m_pTemplateCopy->m_dRefHeight = bRefHeight ? dRefHeight : 0.0;
        Model().m_pTemplateCopy->m_bUseRefHeight = bRefHeight;
        Model().m_pLayerCopy = std::make_unique<CVE::XSecLayerC>();
        Model().m_pLayerCopy->m_strName = StringC(L"Top");
        // The order gives the row numbers the tests use: 0 is L1, 1 is CL, 2 is R1, 3 is R2. R1
        // falls 0.07 over 3.5 m, which is -2 %, and R2 lies 0.5 out from R1 and 0.5 above it.
        for (const auto& [dOffset, dHeight] : {std::pair{-2.0, -0.04}, {0.0, 0.0}, {3.5, -0.07}, {4.0, 0.43}})
        {
            Model().m_pLayerCopy->m_vecXSectsVertices.emplace_back(dOffset, dHeight, StringC());
        }
        // Built last, because the iterator computes its rows from the vertices the layer copy
        // holds.
        m_poList = std::make_unique<CVE::VertexListIteratorC>(&Model());
        Model().m_poVertexListIter = m_poList.get();
    }
    void Edit(unsigned short nRow)
    {
        m_poList->SetSelectedId(nRow);
        Model().m_bNewVertex = false;
        // The edit works on a copy of the row, so the list's own row keeps its values while the
        // editor changes the vertex.
        Model().m_pVertexCopy = std::make_unique<CVE::VertexRowDataC>(*m_poList->GetRowDataAt(nRow));
        Open();
    }
    // A new vertex laid from the row, as the layer editor makes it.
    void AddFrom(unsigned short nRow)
    {
        m_poList->SetSelectedId(nRow);
        const CVE::VertexRowDataC* poRow = m_poList->GetRowDataAt(nRow);
        Model().m_bNewVertex = true;
        // Only the place is handed over, not the computed segment, so the vertex starts out marked
        // as not computed. From R1 with reference height 100 it gets 3.5, -0.07 and 99.93.
        Model().m_pVertexCopy =
            std::make_unique<CVE::VertexRowDataC>(poRow->m_dCLHOffset, poRow->m_dCLVOffset, poRow->m_dHeight);
        Open();
    }
    void Open()
    {
        // m_poEditor is not cleared when the editor closes, so use it only between Open and the
        // key that closes the editor.
        m_poEditor = new CVE::VertexControllerC(&Model());
        ASSERT_TRUE(m_poApp->GetActiveController()->AddController(CTL_Vertex, m_poEditor, true));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    bool IsOpen() const { return m_poApp->GetActiveController()->GetController(CTL_Vertex) != nullptr; }
    CVE::VertexInputPageC& Input() const { return *m_poEditor->GetVertexDialog()->GetInputPage(); }
    // Null when the current method does not show the line. The tests use this to check which lines
    // are present.
    GUI::ComboLineCtrlC* Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(Input().GetCtrl(lId)); }
    void Enter(long lLine, const std::wstring& strText)
    {
        // A failed ASSERT returns from Enter at once, so the text is not typed into whatever line
        // has the focus.
        ASSERT_NE(nullptr, Line(lLine)) << lLine;
        ASSERT_TRUE(Input().SetFocus(lLine));
        Type(strText);
    }
    void ChooseMethod(short nMethod)
    {
        ASSERT_TRUE(Input().SetFocus(Page::CTRL_Method));
        // The select key carries the method's id, not its position in the box; the two differ for
        // the centre-line vertex, whose box starts with id 3.
        Press(GUI::KeyC::Select(nMethod));
    }
    std::vector<short> Offered() const
    {
        // The ids are collected in the order of the box, so comparing the vectors checks the order
        // as well as the choice.
        std::vector<short> vecIds;
        const GUI::ComboBoxDynCtrlC* poBox = Line(Page::CTRL_Method)->GetComboBoxInputCtrl();
        for (size_t i = 0; i < poBox->GetItemCount(); ++i)
        {
            vecIds.push_back(static_cast<short>(poBox->GetItemId(i)));
        }
        return vecIds;
    }
    // The copy belongs to the model and outlives the editor, so results can be read after F1 has
    // closed it. Edit and AddFrom replace it, so don't keep the reference across them.
    const CVE::VertexRowDataC& Copy() const { return *Model().m_pVertexCopy; }

    std::unique_ptr<CVE::VertexListIteratorC> m_poList;
    CVE::VertexControllerC* m_poEditor = nullptr;
};

TEST_F(VertexEditingTest, EachMethodPlacesANewVertexFromTheOneItIsLaidFrom)
{
    // Slopes are typed in percent: -2 % falls 0.02 per metre outward.
    const struct
    {
        short nMethod;
        long lFirst;
        const wchar_t* pszFirst;
        long lSecond;
        const wchar_t* pszSecond;
        // All cases start from R1 at 3.5 and -0.07. An offset of 2 at -2 % gives 5.5 and -0.07 -
        // 0.04 = -0.11; a typed height of 100.13 over the reference height 100 gives 0.13.
        double dOffset;
        double dCLHeight;
    } aCases[] = {
        {Method::VIM_HOffsetSlope, Page::CTRL_HOffset, L"2", Page::CTRL_Slope, L"-2", 5.5, -0.11},
        {Method::VIM_HVOffsets, Page::CTRL_HOffset, L"2", Page::CTRL_VOffset, L"0.5", 5.5, 0.43},
        {Method::VIM_CLOffsets, Page::CTRL_CLHOffset, L"6", Page::CTRL_CLVOffset, L"-0.3", 6.0, -0.3},
        {Method::VIM_LengthSlope, Page::CTRL_Length, L"2", Page::CTRL_Slope, L"0", 5.5, -0.07},
        {Method::VIM_HOffsetHeight, Page::CTRL_HOffset, L"1", Page::CTRL_Height, L"100.13", 4.5, 0.13},
        {Method::VIM_CLOffsetHeight, Page::CTRL_CLHOffset, L"5", Page::CTRL_Height, L"99.5", 5.0, -0.5},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nMethod);
        UseLayer(100.0);
        // Set before AddFrom, because the page picks its lines by the configured method when it
        // opens.
        Model().GetConfigModel()->m_nVertexInput = oCase.nMethod;
        AddFrom(2);
        Enter(oCase.lFirst, oCase.pszFirst);
        Enter(oCase.lSecond, oCase.pszSecond);
        // The keys count from zero: F(0) is F1, F(3) is F4 and F(9) is SHIFT F4. F1 stores the
        // lines and closes the editor if they are accepted.
        F(0);
        EXPECT_FALSE(IsOpen());
        EXPECT_NEAR(oCase.dOffset, Copy().m_dCLHOffset, 1e-9);
        EXPECT_NEAR(oCase.dCLHeight, Copy().m_dCLVOffset, 1e-9);
        // The height follows the centre-line height in every method, also where it is not typed:
        // -0.11 becomes 99.89.
        EXPECT_NEAR(oCase.dCLHeight + 100.0, Copy().m_dHeight, 1e-9);
        EXPECT_FALSE(Copy().m_bNotComputed);
        EXPECT_TRUE(m_vecMessages.empty());
    }
}

TEST_F(VertexEditingTest, AVertexStaysOnItsSideOfTheCentreLine)
{
    UseLayer();
    Model().GetConfigModel()->m_nVertexInput = Method::VIM_HVOffsets;
    Edit(2);
    // R1 is laid from the centre line, so a horizontal offset of -3.5 would carry it to -3.5, on
    // the left side. The store is refused as a whole: the copy keeps 3.5 and the focus stays on
    // the line at fault.
    Enter(Page::CTRL_HOffset, L"-3.5");
    F(0);
    EXPECT_EQ(std::vector<long>{6120}, m_vecMessages);
    EXPECT_TRUE(IsOpen());
    EXPECT_DOUBLE_EQ(3.5, Copy().m_dCLHOffset);
    EXPECT_EQ(Page::CTRL_HOffset, Input().GetFocusCtrl()->GetId());

    // Laid anew from the centre line, a vertex may go to the left.
    Esc();
    // The answer has to be waiting before Esc is pressed, since the question comes up while that
    // key is handled.
    Answer({5});
    Esc();
    // Cleared so that the empty check below speaks for the new vertex alone.
    m_vecMessages.clear();
    AddFrom(1);
    Enter(Page::CTRL_HOffset, L"-1.5");
    Enter(Page::CTRL_VOffset, L"-0.03");
    F(0);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_DOUBLE_EQ(-1.5, Copy().m_dCLHOffset);
    EXPECT_NEAR(-std::hypot(1.5, 0.03), Copy().m_dLength, 1e-9) << "negative to the left";
}

TEST_F(VertexEditingTest, MethodsOfferedAndTheirFallBacks)
{
    const struct
    {
        bool bRefHeight;
        unsigned short nRow;
        short nConfigured;
        std::vector<short> vecOffered;
        // A configured method that is not offered gives way to the first one offered: 5 becomes 3
        // on the centre line, and 6 becomes 1 on R1 without a reference height. Method 5 stays in
        // use on L1, where it is offered.
        short nUsed;
    } aCases[] = {
        {false, 1, Method::VIM_HOffsetSlope, {3}, 3},
        {true, 1, Method::VIM_HOffsetHeight, {3, 6}, 3},
        {true, 1, Method::VIM_CLOffsetHeight, {3, 6}, 6},
        {false, 2, Method::VIM_CLOffsetHeight, {1, 2, 3, 4}, 1},
        {true, 0, Method::VIM_HOffsetHeight, {1, 2, 3, 4, 5, 6}, 5},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.nRow) + " " + std::to_string(oCase.nConfigured));
        UseLayer(oCase.bRefHeight ? 100.0 : GMP::UNDEFINED_DOUBLE);
        Model().GetConfigModel()->m_nVertexInput = oCase.nConfigured;
        Edit(oCase.nRow);
        EXPECT_EQ(oCase.vecOffered, Offered());
        // The fallback is written back to the configuration, not just used for the page.
        EXPECT_EQ(oCase.nUsed, Model().GetConfigModel()->m_nVertexInput);
        EXPECT_EQ(oCase.bRefHeight, Input().HasHeightLine());
        // An empty line sets the method apart from the layer it belongs to.
        for (size_t i = 1; i < Input().GetCtrlCount(); ++i)
        {
            if (Input().GetCtrlAt(i)->GetId() == Page::CTRL_Method)
            {
                EXPECT_STREQ("gap", Input().GetCtrlAt(i - 1)->GetKind());
                EXPECT_EQ(Page::CTRL_Layer, Input().GetCtrlAt(i - 2)->GetId());
            }
        }
        if (oCase.nRow == 1)
        {
            // The centre-line vertex keeps its offset.
            EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Line(Page::CTRL_CLHOffset)->GetCtrlState());
        }
        // Nothing was typed, so Esc closes without a question and the next case can open its own
        // editor.
        Esc();
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(VertexEditingTest, ANewVertexIsTakenOnlyWithBothValuesOfItsMethod)
{
    UseLayer();
    AddFrom(2);
    // The method is left as the new design has it; the test counts on it being horizontal offset
    // with slope.
    Enter(Page::CTRL_HOffset, L"2");
    F(0);
    // Before the mend F1 closed with the copy where it was laid from: a second R1.
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ("Enter a value in this line.", GUI::GetInfoMessage().ToUtf8());
    // The focus goes to the line still empty, so the missing value can be typed right away.
    EXPECT_EQ(Page::CTRL_Slope, Input().GetFocusCtrl()->GetId());
    EXPECT_TRUE(Copy().m_bNotComputed);
    Enter(Page::CTRL_Slope, L"-2");
    F(0);
    EXPECT_FALSE(IsOpen());
    EXPECT_NEAR(5.5, Copy().m_dCLHOffset, 1e-9);

    // An existing vertex with nothing typed closes unchanged.
    Edit(3);
    // R2 was computed before, so an emptied line does not hold it back as it does a new vertex,
    // and its offset stays 4.0.
    Line(Page::CTRL_HOffset)->GetDistanceInputCtrl()->SetEmpty();
    F(0);
    EXPECT_FALSE(IsOpen());
    EXPECT_DOUBLE_EQ(4.0, Copy().m_dCLHOffset);
}

// A new vertex shown again without its values, as after a change of the method with one of
// its lines empty, holds no change to ask about: Back leaves without the quit question. A
// vertex that was computed still asks.
TEST_F(VertexEditingTest, BackAsksNothingOnceANewVertexIsShownWithoutValues)
{
    UseLayer();
    Model().GetConfigModel()->m_nVertexInput = Method::VIM_HVOffsets;
    AddFrom(2);
    Enter(Page::CTRL_HOffset, L"1");
    EXPECT_TRUE(m_poEditor->IsModified());
    // The vertical offset is still empty, so there is no complete pair to compute from. The typed
    // 1 is dropped, and with it the only change.
    ChooseMethod(Method::VIM_CLOffsets);
    EXPECT_TRUE(Copy().m_bNotComputed);
    EXPECT_TRUE(Line(Page::CTRL_CLHOffset)->GetDistanceInputCtrl()->IsEmpty());
    EXPECT_FALSE(m_poEditor->IsModified());
    Esc();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(m_vecMessages.empty());

    Edit(3);
    Enter(Page::CTRL_CLHOffset, L"5");
    // The lines were complete, so the change of method stores R2 at offset 5. The vertex stays
    // computed and modified, and Esc brings up message 6143.
    ChooseMethod(Method::VIM_HVOffsets);
    EXPECT_FALSE(Copy().m_bNotComputed);
    EXPECT_TRUE(m_poEditor->IsModified());
    Answer({5});
    Esc();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(std::vector<long>{6143}, m_vecMessages);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(VertexEditingTest, ChangingTheMethodStoresTheLinesFirst)
{
    UseLayer();
    Model().GetConfigModel()->m_nVertexInput = Method::VIM_HVOffsets;
    Edit(3);
    Enter(Page::CTRL_VOffset, L"0.2");
    ChooseMethod(Method::VIM_CLOffsets);
    EXPECT_EQ(Method::VIM_CLOffsets, Model().GetConfigModel()->m_nVertexInput);
    // The vertical offset counts from the inner neighbour R1, so 0.2 over -0.07 gives 0.13 over
    // the centre line.
    EXPECT_NEAR(-0.07 + 0.2, Copy().m_dCLVOffset, 1e-9);
    EXPECT_NE(nullptr, Line(Page::CTRL_CLHOffset));
    EXPECT_EQ(nullptr, Line(Page::CTRL_VOffset));
    // A store refused keeps the method.
    Enter(Page::CTRL_CLHOffset, L"-1");
    // R2 at -1 would lie left of the centre line. The change of method meets the same refusal as
    // F1, so the old lines remain.
    ChooseMethod(Method::VIM_HVOffsets);
    EXPECT_EQ(std::vector<long>{6120}, m_vecMessages);
    EXPECT_EQ(Method::VIM_CLOffsets, Model().GetConfigModel()->m_nVertexInput);
    EXPECT_NE(nullptr, Line(Page::CTRL_CLHOffset));
}

TEST_F(VertexEditingTest, ShiftF4RestoresTheVertexAsItsEditBegan)
{
    UseLayer();
    Model().GetConfigModel()->m_nVertexInput = Method::VIM_HVOffsets;
    Edit(3);
    Enter(Page::CTRL_HOffset, L"1");
    F(9);
    EXPECT_FALSE(m_poEditor->IsModified());
    EXPECT_DOUBLE_EQ(4.0, Copy().m_dCLHOffset);
    // 4.0 less R1's 3.5: the segment's values come back along with the offset.
    EXPECT_DOUBLE_EQ(0.5, Copy().m_dHOffset);
    // F1 stores what the lines show, so an unchanged 4.0 afterwards proves that the lines were
    // restored too, not just the copy.
    F(0);
    EXPECT_FALSE(IsOpen());
    EXPECT_DOUBLE_EQ(4.0, Copy().m_dCLHOffset);

    AddFrom(2);
    Enter(Page::CTRL_HOffset, L"1");
    Enter(Page::CTRL_VOffset, L"0.1");
    // Stored directly because F1 would also close the editor, and SHIFT F4 needs it open with
    // computed values to take back.
    ASSERT_TRUE(m_poEditor->GetVertexDialog()->ValidateAndStore());
    EXPECT_NEAR(4.5, Copy().m_dCLHOffset, 1e-9);
    F(9);
    EXPECT_DOUBLE_EQ(3.5, Copy().m_dCLHOffset) << "back where it was laid from";
    EXPECT_TRUE(Copy().m_bNotComputed);
}

TEST_F(VertexEditingTest, F4CyclesTheSlopeDisplayAndTheTitleNamesTheVertex)
{
    UseLayer();
    Model().GetConfigModel()->m_nVtElementChoice = 0;
    Edit(2);
    EXPECT_EQ("Vertex: R1", m_poEditor->GetVertexDialog()->GetTitle().ToUtf8());
    // Starting from 0, the display steps down and wraps round: 0, 2, 1, 0.
    const short aModes[] = {2, 1, 0};
    for (short nMode : aModes)
    {
        F(3);
        EXPECT_EQ(nMode, Model().GetConfigModel()->m_nVtElementChoice);
    }
    Model().GetConfigModel()->m_nVertexInput = Method::VIM_HVOffsets;
    ChooseMethod(Method::VIM_HVOffsets);
    GUI::FKeyDef oKey;
    ASSERT_TRUE(m_poEditor->GetFunctionKey(GUI::FKEY_F4, oKey));
    // This method shows horizontal and vertical offset, so F4 has no slope line to act on.
    EXPECT_FALSE(oKey.bEnabled) << "no slope among the lines";
    Esc();

    AddFrom(1);
    EXPECT_EQ("New vertex", m_poEditor->GetVertexDialog()->GetTitle().ToUtf8());
}
} // namespace
} // namespace AlidorTest
