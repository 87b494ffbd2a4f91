// The layer editor on the layer copy: its name (refused when another layer has it, the
// vertices renamed with it), new vertices laid from the current row, vertices edited with
// the question whether those further out move along, the centre-line vertex kept, deletion
// and the mirror of one side to the other.
#include "PlanEditorFixture.h"

#include "CVE_LayerController.h"
#include "CVE_LayerDialog.h"
#include "CVE_LayerGeneralPage.h"
#include "CVE_LayerList.h"
#include "CVE_VertexController.h"
#include "CVE_VertexDialog.h"
#include "CVE_VertexInputPage.h"
#include "CVE_VertexList.h"
#include "CVE_XSectionList.h"
#include "GUI/ComboLineCtrlC.h"

#include <memory>

namespace AlidorTest
{
namespace
{
using Page = CVE::VertexDetailsPageC;
using Method = CVE::VertexInputPageC;

// Edits a layer through the real controller with keys and looks at the model's copies afterwards.
// m_poEditor is a bare pointer to the editor made by the latest EditLayer and is replaced by the
// next call.
class LayerEditingTest : public PlanEditorTest
{
protected:
    static constexpr long CTL_Layer = 91;

    void TearDown() override
    {
        // The model holds a bare pointer to the iterator in m_poLayers, so it is cleared before
        // the iterator is destroyed. A test that never called EditLayer may have no application
        // and so no model to clear.
        if (m_poApp != nullptr)
        {
            Model().m_poLayerListIter = nullptr;
        }
        m_poLayers.reset();
        PlanEditorTest::TearDown();
    }
    // Template Road with layers Base and Top; Top is edited.
    void EditLayer(std::initializer_list<std::pair<double, double>> lstVertices, bool bNew = false)
    {
        // The design is made once. A test can call EditLayer again, as the loop over the answers
        // does, and gets fresh layers in the same application.
        if (m_poApp == nullptr)
        {
            NewDesign();
        }
        // The old editor goes before the template copy and the iterator it worked with are
        // replaced.
        m_poApp->GetController(App::CTL_Menu)->RemoveController(CTL_Layer);
        Model().m_poLayerListIter = nullptr;
        Model().m_pTemplateCopy = std::make_unique<CVE::XSecTemplateC>();
        Model().m_pTemplateCopy->m_strName = StringC(L"Road");
        // Both layers get the same vertices. Top comes first, so index 0 below is the layer that
        // is edited, and Base is there as a name already in use.
        for (const wchar_t* pszName : {L"Top", L"Base"})
        {
            CVE::XSecLayerC oLayer;
            oLayer.m_strName = StringC(pszName);
            for (const auto& [dOffset, dHeight] : lstVertices)
            {
                oLayer.m_vecXSectsVertices.emplace_back(dOffset, dHeight, StringC());
            }
            oLayer.RenameVertices();
            Model().m_pTemplateCopy->m_vecLayers.push_back(oLayer);
        }
        m_poLayers = std::make_unique<CVE::LayerListIteratorC>(&Model());
        Model().m_poLayerListIter = m_poLayers.get();
        Model().m_bNewLayer = bNew;
        // The editor works on a copy, so Layer() shows the edited state while the template copy
        // keeps the layer as it was.
        Model().m_pLayerCopy =
            std::make_unique<CVE::XSecLayerC>(bNew ? CVE::XSecLayerC() : Model().m_pTemplateCopy->m_vecLayers[0]);
        if (bNew)
        {
            Model().m_pLayerCopy->RenameVertices();
        }
        m_poEditor = new CVE::LayerControllerC(&Model());
        ASSERT_TRUE(m_poApp->GetActiveController()->AddController(CTL_Layer, m_poEditor, true));
        // Runs the waiting events, so that the editor is up before a test sends keys.
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // One press goes from the general page to the vertex list, a second one from the list to the
    // map.
    void ShowVertices() { Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right)); }
    bool IsOpen() const { return m_poApp->GetActiveController()->GetController(CTL_Layer) != nullptr; }
    CVE::VertexListIteratorC& Vertices() const { return *Model().m_poVertexListIter; }
    const std::vector<CVE::XSecVertexC>& Layer() const { return Model().m_pLayerCopy->m_vecXSectsVertices; }
    // Null when no vertex editor is open; the tests use this to see whether it has opened or
    // closed.
    CVE::VertexInputPageC* VertexInput() const
    {
        auto* poVertex = dynamic_cast<CVE::VertexControllerC*>(m_poEditor->GetController(CVE::LayerControllerC::CTL_Vertex));
        return poVertex != nullptr ? poVertex->GetVertexDialog()->GetInputPage() : nullptr;
    }
    // The ASSERT macros leave only this helper, not the test that called it, so a failure here is
    // reported and the test still runs on.
    void EnterVertex(long lLine, const std::wstring& strText)
    {
        ASSERT_NE(nullptr, VertexInput());
        ASSERT_TRUE(VertexInput()->SetFocus(lLine));
        Type(strText);
    }
    void EnterName(const std::wstring& strName)
    {
        ASSERT_TRUE(m_poEditor->GetLayerDialog()->GetGeneralPage()->SetFocus(1));
        Type(strName);
    }

    std::unique_ptr<CVE::LayerListIteratorC> m_poLayers;
    CVE::LayerControllerC* m_poEditor = nullptr;
};

// Row 3 is the outermost vertex, R2 at 4.0. Nothing lies further out, so there is nothing to move
// along and no question is asked.
TEST_F(LayerEditingTest, ANewVertexOnTheOutermostRowIsAppendedWithoutAQuestion)
{
    EditLayer({{-2.0, -0.04}, {0.0, 0.0}, {3.5, -0.07}, {4.0, 0.43}});
    ShowVertices();
    Model().GetConfigModel()->m_nVertexInput = Method::VIM_HVOffsets;
    Vertices().SetSelectedId(3);
    // F counts from zero: F(1) presses F2 for a new vertex, F(3) presses F4 for deletion and F(9)
    // is Shift F4.
    F(1);
    ASSERT_NE(nullptr, VertexInput());
    // The new vertex gets its name as soon as the editor opens, before it has values.
    EXPECT_EQ("R3:Top", Model().m_pVertexCopy->m_strName.ToUtf8());
    // In this input method the values are offsets from the current row: 4.0 + 1 = 5.0 across and
    // 0.43 - 0.02 = 0.41 in height.
    EnterVertex(Page::CTRL_HOffset, L"1");
    EnterVertex(Page::CTRL_VOffset, L"-0.02");
    F(0);
    EXPECT_EQ(nullptr, VertexInput());
    EXPECT_EQ(nullptr, Model().m_pVertexCopy);
    ASSERT_EQ(5U, Layer().size());
    EXPECT_DOUBLE_EQ(5.0, Layer()[4].m_dOffset);
    EXPECT_DOUBLE_EQ(0.41, Layer()[4].m_dHeight);
    EXPECT_EQ("R3:Top", Layer()[4].m_strName.ToUtf8());
    EXPECT_EQ(4, Vertices().GetSelectedId());
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_TRUE(m_poEditor->IsModified());
}

TEST_F(LayerEditingTest, ANewVertexLeftWithoutValuesIsNotInserted)
{
    EditLayer({{0.0, 0.0}, {3.5, -0.07}});
    ShowVertices();
    Vertices().SetSelectedId(1);
    F(1);
    Esc();
    EXPECT_EQ(nullptr, VertexInput());
    EXPECT_EQ(2U, Layer().size());
    // Even a vertex editor ending with CONT on it: no second R1 on top of the first.
    F(1);
    ASSERT_NE(nullptr, VertexInput());
    // Calls the handler directly with CONT to get past the vertex editor's own handling. The layer
    // editor must itself see that the copy has no values, drop it and stay unmodified.
    m_poEditor->OnActiveControllerClosed(CVE::LayerControllerC::CTL_Vertex, GUI::EC_KEY_CONT);
    EXPECT_EQ(2U, Layer().size());
    EXPECT_EQ(nullptr, Model().m_pVertexCopy);
    EXPECT_FALSE(m_poEditor->IsModified());
}

// Raising the centre line by 0.1 asks whether the others follow. F1 moves them, so the outer
// height becomes 0.43 + 0.1 = 0.53; F4 changes this vertex alone and leaves 0.43.
TEST_F(LayerEditingTest, TheCentreLineVertexMovesTheOthersWhenAsked)
{
    const struct
    {
        unsigned short nAnswer;
        double dOuterHeight;
    } aCases[] = {{GUI::FKEY_F1, 0.53}, {GUI::FKEY_F4, 0.43}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nAnswer);
        // Sets the layer up again for each answer, so the second case starts from a centre-line
        // height of 0.0 and not from 0.1.
        EditLayer({{-2.0, -0.04}, {0.0, 0.0}, {3.5, -0.07}, {4.0, 0.43}});
        ShowVertices();
        Model().GetConfigModel()->m_nVertexInput = Method::VIM_CLOffsets;
        Vertices().SetSelectedId(1);
        F(2);
        EnterVertex(Page::CTRL_CLVOffset, L"0.1");
        m_vecMessages.clear();
        // The answer has to be queued before F(0), since the box opens and is answered while that
        // key is handled.
        Answer({oCase.nAnswer});
        F(0);
        EXPECT_EQ(std::vector<long>{6150}, m_vecMessages);
        EXPECT_DOUBLE_EQ(0.1, Layer()[1].m_dHeight);
        EXPECT_NEAR(oCase.dOuterHeight, Layer()[3].m_dHeight, 1e-9);
        EXPECT_DOUBLE_EQ(0.0, Layer()[1].m_dOffset);
    }
}

TEST_F(LayerEditingTest, AMoveThatWouldCrossTheCentreLineIsRefused)
{
    // R2 lies inside R1: moving R1 in by 4.5 with the others would take R2 across.
    EditLayer({{0.0, 0.0}, {5.0, -0.1}, {1.0, -0.2}});
    ShowVertices();
    Model().GetConfigModel()->m_nVertexInput = Method::VIM_CLOffsets;
    Vertices().SetSelectedId(1);
    F(2);
    EnterVertex(Page::CTRL_CLHOffset, L"0.5");
    Answer({GUI::FKEY_F1});
    F(0);
    // Taking R1 from 5.0 to 0.5 would bring R2 from 1.0 to -3.5, on the other side. The question
    // comes first and the refusal after it, and then neither vertex has changed, not even R1,
    // whose own move would have been possible.
    EXPECT_EQ((std::vector<long>{6150, 6185}), m_vecMessages);
    EXPECT_DOUBLE_EQ(5.0, Layer()[1].m_dOffset);
    EXPECT_DOUBLE_EQ(1.0, Layer()[2].m_dOffset);
    EXPECT_FALSE(m_poEditor->IsModified());

    // Where every template has one layer the question names the template (6151).
    m_vecMessages.clear();
    Model().GetConfigModel()->m_bSingleLayer = true;
    F(2);
    EnterVertex(Page::CTRL_CLHOffset, L"5.5");
    Answer({GUI::FKEY_F4});
    F(0);
    EXPECT_EQ(std::vector<long>{6151}, m_vecMessages);
    EXPECT_DOUBLE_EQ(5.5, Layer()[1].m_dOffset);
    EXPECT_DOUBLE_EQ(1.0, Layer()[2].m_dOffset) << "ONE: the others stay";
}

TEST_F(LayerEditingTest, DeletingKeepsTheCentreLineVertexAndAsksForTheOthers)
{
    EditLayer({{-2.0, -0.04}, {0.0, 0.0}, {3.5, -0.07}, {4.0, 0.43}});
    ShowVertices();
    Vertices().SetSelectedId(1);
    F(3);
    // The refusal is an info line and not a message box, so m_vecMessages stays empty.
    EXPECT_EQ("The centre-line vertex cannot be deleted.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(4U, Layer().size());
    EXPECT_TRUE(m_vecMessages.empty());

    // R1 between the centre line and R2: with the others moved the segment R1-R2 takes the
    // place of CL-R1.
    Vertices().SetSelectedId(2);
    // Two boxes come one after the other, so the order of the answers matters: F6 confirms the
    // deletion, then F1 moves the others along.
    Answer({GUI::FKEY_F6, GUI::FKEY_F1});
    F(3);
    EXPECT_EQ((std::vector<long>{67, 6150}), m_vecMessages);
    ASSERT_EQ(3U, Layer().size());
    // R2 shifts by what R1 was away from the centre line, 3.5 across and -0.07 in height: 4.0 -
    // 3.5 = 0.5 and 0.43 + 0.07 = 0.5. It is then the first vertex on the right and is renamed
    // from R2 to R1.
    EXPECT_NEAR(0.5, Layer()[2].m_dOffset, 1e-9);
    EXPECT_NEAR(0.5, Layer()[2].m_dHeight, 1e-9);
    EXPECT_EQ("R1:Top", Layer()[2].m_strName.ToUtf8());

    // Declined: nothing goes.
    m_vecMessages.clear();
    Vertices().SetSelectedId(0);
    // In the deletion question F1 declines, while in the question about moving the others it
    // agrees.
    Answer({GUI::FKEY_F1});
    F(3);
    EXPECT_EQ(3U, Layer().size());
}

// On the map F4 deletes the current vertex as on the list; F3 and F5 of the list go.
TEST_F(LayerEditingTest, TheMapDeletesTheCurrentVertexToo)
{
    EditLayer({{0.0, 0.0}, {3.5, -0.07}, {4.0, 0.43}});
    ShowVertices();
    Vertices().SetSelectedId(2);
    // The second press goes on from the list to the map; the row selected before stays the current
    // vertex there.
    ShowVertices();
    GUI::FKeyDef oKey;
    ASSERT_TRUE(m_poEditor->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_TRUE(oKey.bEnabled);
    EXPECT_FALSE(m_poEditor->GetFunctionKey(GUI::FKEY_F5, oKey));
    Answer({GUI::FKEY_F6});
    F(3);
    // Only the deletion is confirmed: R2 is the outermost vertex, so the question about the others
    // doesn't come.
    EXPECT_EQ(std::vector<long>{67}, m_vecMessages);
    ASSERT_EQ(2U, Layer().size());
    EXPECT_DOUBLE_EQ(3.5, Layer()[1].m_dOffset);
}

TEST_F(LayerEditingTest, OneSideIsMirroredToTheOther)
{
    EditLayer({{0.0, 0.0}, {3.5, -0.07}, {4.0, 0.43}});
    ShowVertices();
    GUI::FKeyDef oKey;
    ASSERT_TRUE(m_poEditor->GetFunctionKey(GUI::FKEY_SHIFT_F4, oKey));
    EXPECT_TRUE(oKey.bEnabled);
    F(9);
    // Two vertices are mirrored and the centre-line vertex is not doubled: 3 + 2 = 5. Offsets
    // change sign, heights stay, and the new vertices go in front so that the layer still runs
    // from left to right.
    ASSERT_EQ(5U, Layer().size());
    const double adOffsets[] = {-4.0, -3.5, 0.0, 3.5, 4.0};
    const double adHeights[] = {0.43, -0.07, 0.0, -0.07, 0.43};
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_DOUBLE_EQ(adOffsets[i], Layer()[i].m_dOffset) << i;
        EXPECT_DOUBLE_EQ(adHeights[i], Layer()[i].m_dHeight) << i;
    }
    EXPECT_EQ("L2:Top", Layer()[0].m_strName.ToUtf8());
    EXPECT_EQ(0, Vertices().GetSelectedId()) << "the outermost new vertex";
    ASSERT_TRUE(m_poEditor->GetFunctionKey(GUI::FKEY_SHIFT_F4, oKey));
    EXPECT_FALSE(oKey.bEnabled) << "both sides have vertices now";
}

TEST_F(LayerEditingTest, TheNameIsUniqueAmongTheLayersAndRenamesTheVertices)
{
    EditLayer({{0.0, 0.0}, {3.5, -0.07}});
    EnterName(L"Base");
    F(0);
    // The name belongs to the other layer, so the editor shows the message and stays open with its
    // copy.
    EXPECT_EQ(std::vector<long>{65}, m_vecMessages);
    EXPECT_TRUE(IsOpen());
    EnterName(L"Surface course");
    // The vertices follow while the name is being typed, before F(0). Their names are cut: "R1:"
    // and the first 12 characters of the layer name make 15, while the layer name and the title
    // keep all 14 of theirs.
    EXPECT_EQ("R1:Surface cour", Layer()[1].m_strName.ToUtf8());
    EXPECT_EQ("Surface course", m_poEditor->GetLayerDialog()->GetTitle().ToUtf8());
    CVE::XSectionListIteratorC oAssignments(&Model());
    // The model gets a pointer to a local iterator. It must be set before F(0), which marks the
    // assignments as changed, and taken back below before the iterator goes out of scope.
    Model().m_poXSectionListIter = &oAssignments;
    F(0);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ("Surface course", Model().m_pLayerCopy->m_strName.ToUtf8());
    EXPECT_TRUE(oAssignments.IsChanged()) << "an existing layer changed";
    Model().m_poXSectionListIter = nullptr;
}
} // namespace
} // namespace AlidorTest
