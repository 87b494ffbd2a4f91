// The picture of the template pages: the layer's vertices with the selected one's segment, a
// template's layers with the selected layer, or the templates page's template, each with the
// centre line spanning the drawn heights; the map stretches the true heights by the vertical
// exaggeration; the status line, the fit of the view, and the map page's keys stepping the
// list and the exaggeration.
#include "EditorFilesFixture.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABL/LinePattern.h"
#include "CVE_LayerList.h"
#include "CVE_MapViewDialog.h"
#include "CVE_TemplateList.h"
#include "CVE_TemplateView.h"
#include "CVE_VertexList.h"
#include "GUI/MultiTextValueCtrlC.h"

#include <memory>

namespace AlidorTest
{
namespace
{
// A template page reduced to its map page.
class PictureC : public CVE::TemplateViewControllerC
{
public:
    // The model is set before the map dialog is created and added, so the controller already has
    // it by then.
    explicit PictureC(CVE::CVEditorModelC* poModel)
    {
        SetModel(poModel);
        m_poMap = CreateMapDialog(true);
        AddDialog(1, m_poMap, true);
    }
    ABL::MapDialogC* GetMapDialog() override { return m_poMap; }
    // Stands in for the page's list update and just counts the calls, which lets the tests see how
    // often stepping asks for one.
    void UpdateListCtrl(bool) override { ++m_nListUpdates; }

    CVE::MapViewDialogC* m_poMap;
    int m_nListUpdates = 0;
};

// A drawn curve reduced to its first and last point with its colour, width and pattern. That
// describes a straight segment fully; a longer curve would lose its middle points.
struct LineS
{
    double dX1, dY1, dX2, dY2;
    unsigned long ulColour;
    unsigned short unWidth;
    unsigned long ulPattern;
};

// Puts the model into one of three states (a layer under edit, a template under edit, or the list
// of templates), draws, and reads back the curves, the status line and the shown extent. The model
// holds plain pointers to the lists, while the fixture owns them.
class TemplateViewTest : public EditorFilesTest
{
protected:
    // The base comes first, since the picture is built on the model it provides.
    void SetUp() override
    {
        EditorFilesTest::SetUp();
        m_poPicture = std::make_unique<PictureC>(m_poModel);
        m_poPicture->Setup();
    }
    // The picture goes before the lists it draws from, and the lists go before the base fixture
    // takes down the model. The template list still writes to the model in its destructor, so it
    // must not outlive it.
    void TearDown() override
    {
        m_poPicture.reset();
        m_poVertices.reset();
        m_poLayers.reset();
        m_poTemplates.reset();
        EditorFilesTest::TearDown();
    }
    // Points are pairs of offset and height from the centre line. The vertices get empty names, so
    // any name seen in a test was given to them later.
    static CVE::XSecLayerC Layer(const wchar_t* pszName, std::initializer_list<std::pair<double, double>> lstPoints)
    {
        CVE::XSecLayerC oLayer;
        oLayer.m_strName = StringC(pszName);
        for (const auto& [dOffset, dHeight] : lstPoints)
        {
            oLayer.m_vecXSectsVertices.emplace_back(dOffset, dHeight, StringC());
        }
        return oLayer;
    }
    // The vertex list is made after both copies are in the model, since it lists the vertices of
    // the layer copy. The template copy stays empty, as the picture is then that of the layer.
    void EditLayer(const CVE::XSecLayerC& oLayer)
    {
        m_poModel->m_pTemplateCopy = std::make_unique<CVE::XSecTemplateC>();
        m_poModel->m_pLayerCopy = std::make_unique<CVE::XSecLayerC>(oLayer);
        m_poVertices = std::make_unique<CVE::VertexListIteratorC>(m_poModel);
        m_poModel->m_poVertexListIter = m_poVertices.get();
    }
    // Without a layer copy in the model the picture is that of the template, with the layer list
    // giving the layer to highlight.
    void EditTemplate(std::initializer_list<CVE::XSecLayerC> lstLayers)
    {
        m_poModel->m_pTemplateCopy = std::make_unique<CVE::XSecTemplateC>();
        m_poModel->m_pTemplateCopy->m_vecLayers = lstLayers;
        m_poLayers = std::make_unique<CVE::LayerListIteratorC>(m_poModel);
        m_poModel->m_poLayerListIter = m_poLayers.get();
    }
    // Leaves the model without copies, so the picture follows the current row of the template
    // list. An empty set of names still makes a list, one without rows.
    void ListTemplates(std::initializer_list<const wchar_t*> lstNames)
    {
        for (const wchar_t* pszName : lstNames)
        {
            CVE::XSecTemplateC oTemplate;
            oTemplate.m_strName = StringC(pszName);
            oTemplate.m_vecLayers = {Layer(L"Top", {{-3.0, -0.1}, {0.0, 0.0}, {3.0, -0.1}})};
            CVE::XMLManagerC::Instance()->GetTemplateStore().AddTemplate(oTemplate);
        }
        m_poTemplates = std::make_unique<CVE::TemplateListIteratorC>(m_poModel);
        m_poModel->m_poTemplateListIter = m_poTemplates.get();
    }
    void Draw()
    {
        // The tests change the model behind the picture's back, so the rebuild is asked for before
        // drawing.
        m_poPicture->m_bRebuildGraphics = true;
        m_poPicture->RedrawTemplate();
    }
    ABL::GraphicsLayerC& Graphics() const
    {
        return *dynamic_cast<ABL::GraphicsLayerC*>(m_poPicture->m_poMap->GetLayer(CVE::MapViewControllerC::LID_Graphics));
    }
    // Keeps the order of drawing, which the tests index by. Each segment of a layer is a curve of
    // its own, so four vertices give three lines. With a layer under edit the selected segment
    // comes before the centre line; with a template under edit the highlighted layer comes after
    // it. Other kinds of drawing and curves of fewer than two points are left out.
    std::vector<LineS> Lines() const
    {
        std::vector<LineS> vecLines;
        for (size_t i = 0; i < Graphics().GetDrawingCount(); ++i)
        {
            const GUI::MapPrimitiveS& oDrawn = Graphics().GetDrawing(i);
            if (oDrawn.eKind == GUI::MapPrimitiveS::PK_Curve && oDrawn.vecCoords.size() >= 2)
            {
                vecLines.push_back({oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second,
                                    oDrawn.vecCoords.back().first, oDrawn.vecCoords.back().second, oDrawn.ulColour,
                                    oDrawn.unWidth, oDrawn.ulPattern});
            }
        }
        return vecLines;
    }
    std::string Status(short nElement) const
    {
        const GUI::MultiTextValueCtrlC::ItemS* poItem = m_poPicture->GetStatusLine()->GetItem(nElement);
        // A missing item reads differently from an item with empty text, so the two cannot be
        // mistaken for each other.
        return poItem != nullptr ? poItem->strValue.ToUtf8() : "(none)";
    }
    const GMP::EnvelopeC& Filter() const { return m_poPicture->m_poMap->GetFilterExtent(); }

    std::unique_ptr<PictureC> m_poPicture;
    std::unique_ptr<CVE::VertexListIteratorC> m_poVertices;
    std::unique_ptr<CVE::LayerListIteratorC> m_poLayers;
    std::unique_ptr<CVE::TemplateListIteratorC> m_poTemplates;
};

TEST_F(TemplateViewTest, AnEmptyTemplatesPageShowsOnlyTheCentreLine)
{
    ListTemplates({});
    Draw();
    const std::vector<LineS> vecLines = Lines();
    ASSERT_EQ(1U, vecLines.size());
    EXPECT_DOUBLE_EQ(0.0, vecLines[0].dX1);
    // With no heights to span, the line still reaches 0.3 below and above zero.
    EXPECT_DOUBLE_EQ(-0.3, vecLines[0].dY1);
    EXPECT_DOUBLE_EQ(0.3, vecLines[0].dY2);
    EXPECT_EQ(ABL::GetLinePattern(4), vecLines[0].ulPattern);
    EXPECT_EQ(1, vecLines[0].unWidth);
    // The name item is there but empty, as there is no current template.
    EXPECT_EQ("", Status(CVE::TemplateViewControllerC::ELEMENT_Name));
    EXPECT_EQ("1", Status(CVE::TemplateViewControllerC::ELEMENT_VExaggeration));
    EXPECT_EQ(2, m_poPicture->m_poMap->GetMapMode());
    EXPECT_TRUE(m_poPicture->m_poMap->IsPlotMode());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(TemplateViewTest, TheLayerUnderEditIsDrawnWithItsSelectedVertexSegment)
{
    m_poConfig->m_dViewScale = 2.0;
    EditLayer(Layer(L"Top", {{-2.0, -0.04}, {0.0, 0.0}, {3.5, -0.07}, {4.0, 0.43}}));
    // Index 3 is the last vertex, at offset 4.0, the second one right of the centre.
    ASSERT_TRUE(m_poVertices->SetSelectedId(3));
    Draw();
    const std::vector<LineS> vecLines = Lines();
    // Three segments of the layer, the selected one once more on top, and the centre line.
    ASSERT_EQ(5U, vecLines.size());
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(0x4210UL, vecLines[i].ulColour) << i;
        EXPECT_EQ(2, vecLines[i].unWidth) << i;
    }
    EXPECT_DOUBLE_EQ(-0.04, vecLines[0].dY1) << "the true heights, which the axes read";
    // The selected vertex R2 laid from R1.
    EXPECT_DOUBLE_EQ(3.5, vecLines[3].dX1);
    EXPECT_DOUBLE_EQ(-0.07, vecLines[3].dY1);
    EXPECT_DOUBLE_EQ(4.0, vecLines[3].dX2);
    EXPECT_DOUBLE_EQ(0.43, vecLines[3].dY2);
    EXPECT_EQ(Graphics().GetColour(), vecLines[3].ulColour);
    EXPECT_EQ(4, vecLines[3].unWidth);
    // Heights -0.07 to 0.43, doubled: -0.14 to 0.86, 0.3 of that span beyond them.
    EXPECT_NEAR(-0.22, vecLines[4].dY1, 1e-9);
    // The 0.3 is added to the stretched heights and the result is divided by the exaggeration
    // again: (-0.14 - 0.3) / 2 = -0.22 and (0.86 + 0.3) / 2 = 0.58.
    EXPECT_NEAR(0.58, vecLines[4].dY2, 1e-9);
    // The map draws a metre up twice as tall as a metre across.
    ABL::MapDialogC& oMap = *m_poPicture->m_poMap;
    EXPECT_DOUBLE_EQ(2.0, oMap.GetPlotExaggeration());
    GMP::Point3DC oFrom(3.5, -0.07, 0.0);
    GMP::Point3DC oTo(4.0, 0.43, 0.0);
    // The points are converted in place, so from here on they hold view coordinates.
    ASSERT_TRUE(oMap.TransformCoordinates(oFrom, GUI::MapDialogC::CS_Plot, GUI::MapDialogC::CS_View));
    ASSERT_TRUE(oMap.TransformCoordinates(oTo, GUI::MapDialogC::CS_Plot, GUI::MapDialogC::CS_View));
    // The segment rises 0.5 over an offset of 0.5, so its slope in the view is the exaggeration
    // itself. View heights grow downwards, hence the start minus the end.
    EXPECT_NEAR(2.0, (oFrom.GetY() - oTo.GetY()) / (oTo.GetX() - oFrom.GetX()), 1e-9);
    // The vertex was made without a name, so R2 comes from its place: second to the right of the
    // centre vertex.
    EXPECT_EQ("R2:Top", Status(CVE::TemplateViewControllerC::ELEMENT_Name));
    EXPECT_EQ("2", Status(CVE::TemplateViewControllerC::ELEMENT_VExaggeration));
    // The picture, which has no status line, names its axes by the offsets and the
    // exaggerated heights to the centre line.
    const std::string strSvg = m_poPicture->m_poMap->ToSvg();
    EXPECT_NE(std::string::npos, strSvg.find(">Offset [m]</text>")) << strSvg;
    EXPECT_NE(std::string::npos, strSvg.find(">Height to CL (Exag. 2) [m]</text>")) << strSvg;
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(TemplateViewTest, ASingleVertexHasOnlyItsOwnSegmentAndTheCentreLineAcrossIt)
{
    // A layer of the centre vertex alone has no segment, so whatever is drawn besides the centre
    // line comes from the vertex copy set below.
    EditLayer(Layer(L"Top", {{0.0, 0.0}}));
    auto poNew = std::make_unique<CVE::VertexRowDataC>(0.0, 0.0, 0.0);
    // These offsets from the centre line are what the segment is drawn to: it ends at 3.0.
    poNew->m_dCLHOffset = 3.0;
    poNew->m_dCLVOffset = -0.06;
    poNew->m_strName = StringC(L"R1:Top");
    m_poModel->m_pVertexCopy = std::move(poNew);
    Draw();
    const std::vector<LineS> vecLines = Lines();
    ASSERT_EQ(2U, vecLines.size());
    EXPECT_DOUBLE_EQ(3.0, vecLines[0].dX2);
    EXPECT_EQ(4, vecLines[0].unWidth);
    // Heights -0.06 to 0 with 0.3 added at both ends, at an exaggeration of 1.
    EXPECT_NEAR(-0.36, vecLines[1].dY1, 1e-9);
    EXPECT_NEAR(0.3, vecLines[1].dY2, 1e-9);
    EXPECT_EQ("R1:Top", Status(CVE::TemplateViewControllerC::ELEMENT_Name));
    // The vertex's view: its segment with the centre line's foot, a tenth wider each side.
    EXPECT_NEAR(-0.3, Filter().GetXMin(), 1e-9);
    EXPECT_NEAR(3.3, Filter().GetXMax(), 1e-9);

    // No stepping through the list while a vertex is edited.
    UTL::ClearAssertionReports();
    // The key is refused with one assertion, and no list update is asked for.
    m_poPicture->OnF3Pressed();
    EXPECT_EQ(0, m_poPicture->m_nListUpdates);
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}

TEST_F(TemplateViewTest, TheTemplateUnderEditHighlightsItsSelectedLayer)
{
    EditTemplate({Layer(L"Top", {{-3.0, -0.06}, {0.0, 0.0}, {3.0, -0.06}}),
                  Layer(L"Base", {{-3.0, -0.5}, {0.0, -0.2}, {3.0, -0.5}})});
    ASSERT_TRUE(m_poLayers->SetSelectedId(1));
    Draw();
    const std::vector<LineS> vecLines = Lines();
    // Two segments for each of the two layers, the centre line at index 4, then the two segments
    // of Base again as the highlight.
    ASSERT_EQ(7U, vecLines.size());
    // Heights 0 (first point of the first layer) widened by the points after it: -0.5 to 0;
    // the first point of Base at -0.5 does not count on its own.
    EXPECT_NEAR(-0.8, vecLines[4].dY1, 1e-9);
    EXPECT_NEAR(0.3, vecLines[4].dY2, 1e-9);
    // The highlight starts at Base's first point, even though that point is left out of the span.
    EXPECT_DOUBLE_EQ(-0.5, vecLines[5].dY1);
    EXPECT_EQ(4, vecLines[5].unWidth);
    EXPECT_EQ(Graphics().GetColour(), vecLines[6].ulColour);
    EXPECT_EQ("Base", Status(CVE::TemplateViewControllerC::ELEMENT_Name));
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(TemplateViewTest, LaterLayersDoNotWidenTheSpanByTheirFirstPoint)
{
    // Deep starts at -5.0 but goes on to -0.2, and just the latter counts. Were the first point
    // counted, the line would reach down to -5.3.
    EditTemplate({Layer(L"Top", {{0.0, 0.0}, {3.0, -0.1}}), Layer(L"Deep", {{0.0, -5.0}, {3.0, -0.2}})});
    Draw();
    const std::vector<LineS> vecLines = Lines();
    // The centre line is third, after one segment for each layer. A highlight may follow it, so
    // the count is a lower bound.
    ASSERT_GE(vecLines.size(), 3U);
    EXPECT_NEAR(-0.2 - 0.3, vecLines[2].dY1, 1e-9);
}

TEST_F(TemplateViewTest, APictureWithoutWidthIsShownInASquare)
{
    EditTemplate({Layer(L"Top", {{0.0, 0.0}})});
    Draw();
    // Only the centre line from -0.3 to 0.3: a square of side 0.6, then a twentieth of it
    // more on each side across.
    EXPECT_NEAR(-0.33, Filter().GetXMin(), 1e-9);
    EXPECT_NEAR(0.33, Filter().GetXMax(), 1e-9);
    // Up and down nothing is added, so the centre line touches both edges of the view.
    EXPECT_NEAR(-0.3, Filter().GetYMin(), 1e-9);
    EXPECT_NEAR(0.3, Filter().GetYMax(), 1e-9);
}

TEST_F(TemplateViewTest, TheMapKeysStepThroughTheTemplatesAndWrapAround)
{
    ListTemplates({L"A", L"B", L"C"});
    Draw();
    EXPECT_EQ("A", Status(CVE::TemplateViewControllerC::ELEMENT_Name));
    // Back from the first template wraps to the last, and forward from the last wraps to the
    // first.
    m_poPicture->OnF2Pressed();
    EXPECT_EQ(2, m_poTemplates->GetSelectedId());
    EXPECT_EQ("C", Status(CVE::TemplateViewControllerC::ELEMENT_Name));
    m_poPicture->OnF3Pressed();
    EXPECT_EQ(0, m_poTemplates->GetSelectedId());
    m_poPicture->OnF3Pressed();
    EXPECT_EQ(1, m_poTemplates->GetSelectedId());
    m_poPicture->OnF2Pressed();
    EXPECT_EQ(0, m_poTemplates->GetSelectedId());
    // One update for each of the four presses, the two that wrap included.
    EXPECT_EQ(4, m_poPicture->m_nListUpdates);
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(TemplateViewTest, TheExaggerationDoublesAndHalvesWithinItsLimits)
{
    ListTemplates({L"Road"});
    // A step doubles or halves the value between 1/64 and 64, and at either end it stays as it is.
    // Values below 1 are shown as a fraction: 0.25 halved is 0.125, which reads 1/8.
    const struct
    {
        double dFrom;
        bool bMore;
        double dTo;
        const char* pszShown;
    } aCases[] = {{1.0, true, 2.0, "2"},      {64.0, true, 64.0, "64"},      {1.0, false, 0.5, "1/2"},
                  {1.0 / 64.0, false, 1.0 / 64.0, "1/64"}, {0.5, true, 1.0, "1"}, {0.25, false, 0.125, "1/8"}};
    for (const auto& oCase : aCases)
    {
        m_poConfig->m_dViewScale = oCase.dFrom;
        // The scale was written straight into the configuration, so the picture is drawn with it
        // first. The redraw count is taken after that and covers just the key press.
        Draw();
        const unsigned long ulRedraws = m_poPicture->m_poMap->GetRedrawCount();
        oCase.bMore ? m_poPicture->OnShiftF4Pressed() : m_poPicture->OnShiftF5Pressed();
        EXPECT_DOUBLE_EQ(oCase.dTo, m_poConfig->m_dViewScale) << oCase.dFrom;
        EXPECT_EQ(oCase.pszShown, Status(CVE::TemplateViewControllerC::ELEMENT_VExaggeration)) << oCase.dFrom;
        EXPECT_GT(m_poPicture->m_poMap->GetRedrawCount(), ulRedraws) << "drawn again also at a limit";
    }
    EXPECT_EQ("8", CVE::TemplateViewControllerC::FormatExaggeration(8.0).ToUtf8());
    EXPECT_EQ("1/4", CVE::TemplateViewControllerC::FormatExaggeration(0.25).ToUtf8());
}
} // namespace
} // namespace AlidorTest
