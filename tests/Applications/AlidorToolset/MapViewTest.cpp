// The map of the plan's and the profile's editors: each element drawn with its id, its ends
// marked, the PIs or PVIs of a PI design with their values and tangents, the element under
// edit on top, the map fitted to the drawing with a margin across (a profile's heights
// exaggerated to fill it), and the map's selection and the list's following each other.
#include "PlanEditorFixture.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABL/LinePattern.h"
#include "ABLMap/MapDialogC.h"
#include "CVE_AlignmentController.h"
#include "CVE_ConfigModel.h"
#include "CVE_HzElementController.h"
#include "CVE_MapViewController.h"
#include "CVE_MapViewDialog.h"
#include "CVE_PIList.h"
#include "CVE_XMLManager.h"
#include "GUI/ConfigC.h"
#include "GUI/FormatValue.h"

#include <regex>
#include <tuple>
#include <utility>

namespace AlidorTest
{
namespace
{
class MapViewTest : public PlanEditorTest
{
protected:
    // Three straights: east 100 m, north-east and east again; as their PI list with bPIs.
    void OpenThreeElements(bool bPIs = false)
    {
        NewDesign();
        const GMP::LineC oFirst(GMP::Point3DC(0, 0), GMP::Point3DC(100, 0));
        const GMP::LineC oSecond(GMP::Point3DC(100, 0), GMP::Point3DC(130, 40));
        const GMP::LineC oThird(GMP::Point3DC(130, 40), GMP::Point3DC(200, 40));
        for (const GMP::LineC* poLine : {&oFirst, &oSecond, &oThird})
        {
            ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(poLine));
        }
        Model().GetConfigModel()->m_bHzPIDesign = bPIs;
        OpenPlanList();
    }
    CVE::MapViewControllerC& Shown() const
    {
        GUI::ControllerC* poEditor = Editor();
        return *dynamic_cast<CVE::MapViewControllerC*>(poEditor != nullptr ? poEditor
                                                                            : m_poApp->GetController(App::CTL_Alignment));
    }
    ABL::GraphicsLayerC& Graphics() const
    {
        return *dynamic_cast<ABL::GraphicsLayerC*>(Shown().GetMapDialog()->GetLayer(CVE::MapViewControllerC::LID_Graphics));
    }
    std::vector<GUI::MapPrimitiveS> Drawings(GUI::MapPrimitiveS::KindE eKind) const
    {
        std::vector<GUI::MapPrimitiveS> vecDrawn;
        for (size_t i = 0; i < Graphics().GetDrawingCount(); ++i)
        {
            if (Graphics().GetDrawing(i).eKind == eKind)
            {
                vecDrawn.push_back(Graphics().GetDrawing(i));
            }
        }
        return vecDrawn;
    }
    void ShowMap() { Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right)); }
    // A profile from chainage 500 over 697 m, 120 m up to 126 m and down to 122 m, the
    // shape of a road's crest; as its PVI list with bPVIs, else element by element.
    void OpenCrest(bool bPVIs)
    {
        NewDesign();
        Model().m_dHzStartChainage = 500.0;
        Model().m_dVtStartChainage = 500.0;
        const GMP::LineC oUp(GMP::Point3DC(0.0, 120.0), GMP::Point3DC(300.0, 126.0));
        const GMP::LineC oDown(GMP::Point3DC(300.0, 126.0), GMP::Point3DC(697.0, 122.0));
        for (const GMP::LineC* poLine : {&oUp, &oDown})
        {
            ASSERT_EQ(0, Model().m_pCenterLine->GetVerticalAlignment()->AppendSegment(poLine));
        }
        Model().GetConfigModel()->m_bVtPIDesign = bPVIs;
        Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Vertical));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    }
    // The tangent lines of a PI design: the curves drawn in the tangents' dashes.
    std::vector<GUI::MapPrimitiveS> Tangents() const
    {
        std::vector<GUI::MapPrimitiveS> vecTangents;
        for (const GUI::MapPrimitiveS& oCurve : Drawings(GUI::MapPrimitiveS::PK_Curve))
        {
            if (oCurve.ulPattern == ABL::GetLinePattern(1))
            {
                vecTangents.push_back(oCurve);
            }
        }
        return vecTangents;
    }
    // The points of the PI list, in the order drawn.
    std::vector<GUI::MapPrimitiveS> PIPoints() const
    {
        std::vector<GUI::MapPrimitiveS> vecPIs;
        for (const GUI::MapPrimitiveS& oPoint : Drawings(GUI::MapPrimitiveS::PK_Point))
        {
            if (oPoint.lTag != 0)
            {
                vecPIs.push_back(oPoint);
            }
        }
        return vecPIs;
    }
    const GMP::EnvelopeC& Filter() const { return Shown().GetMapDialog()->GetFilterExtent(); }
};

TEST_F(MapViewTest, ThePlanIsDrawnElementByElementAndFittedWithATenthOnEverySide)
{
    OpenThreeElements();
    ShowMap();
    const std::vector<GUI::MapPrimitiveS> vecCurves = Drawings(GUI::MapPrimitiveS::PK_Curve);
    ASSERT_EQ(3U, vecCurves.size());
    for (long lId = 1; lId <= 3; ++lId)
    {
        EXPECT_EQ(lId, vecCurves[lId - 1].lTag);
        EXPECT_EQ(0UL, vecCurves[lId - 1].ulColour);
        EXPECT_EQ(2, vecCurves[lId - 1].unWidth);
    }
    const std::vector<GUI::MapPrimitiveS> vecPoints = Drawings(GUI::MapPrimitiveS::PK_Point);
    ASSERT_EQ(4U, vecPoints.size()) << "the first start and every end";
    for (const GUI::MapPrimitiveS& oPoint : vecPoints)
    {
        EXPECT_EQ(0, oPoint.lTag);
        EXPECT_EQ(GUI::MB_ElementEnd, oPoint.unBitmap);
    }
    EXPECT_TRUE(Graphics().IsSelectionEnabled());
    EXPECT_DOUBLE_EQ(-20.0, Filter().GetXMin());
    EXPECT_DOUBLE_EQ(220.0, Filter().GetXMax());
    EXPECT_DOUBLE_EQ(-4.0, Filter().GetYMin());
    EXPECT_DOUBLE_EQ(44.0, Filter().GetYMax());
}

// As every map names its lines, the plan carries the design's name, once: on its middle
// element.
TEST_F(MapViewTest, ThePlanCarriesTheDesignsNameOnItsMiddleElement)
{
    OpenThreeElements();
    CVE::XMLManagerC::Instance()->SetProjectName(L"Plan1");
    ShowMap();
    std::vector<std::string> vecLabels;
    for (const GUI::MapPrimitiveS& oCurve : Drawings(GUI::MapPrimitiveS::PK_Curve))
    {
        vecLabels.push_back(oCurve.strLabel);
    }
    EXPECT_EQ((std::vector<std::string>{"", "Plan1", ""}), vecLabels);
    for (const GUI::MapPrimitiveS& oPoint : Drawings(GUI::MapPrimitiveS::PK_Point))
    {
        EXPECT_EQ("", oPoint.strLabel);
    }
}

TEST_F(MapViewTest, WhileAnElementIsEditedItIsDrawnOnTopAndTheRestGreyed)
{
    OpenThreeElements();
    EditElement(2, 1);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    ShowMap();
    const std::vector<GUI::MapPrimitiveS> vecCurves = Drawings(GUI::MapPrimitiveS::PK_Curve);
    ASSERT_EQ(4U, vecCurves.size());
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(CVE::MapViewControllerC::COLOUR_Behind, vecCurves[i].ulColour);
        EXPECT_EQ(2, vecCurves[i].unWidth);
    }
    EXPECT_EQ(0, vecCurves[3].lTag);
    EXPECT_EQ(static_cast<unsigned long>(GUI::RED), vecCurves[3].ulColour);
    EXPECT_EQ(4, vecCurves[3].unWidth);
    EXPECT_FALSE(Graphics().IsSelectionEnabled());
    // The edited straight with the map's centre, a fifth of the width on either side.
    const double dWidth = Filter().GetXMax() - Filter().GetXMin();
    EXPECT_GT(dWidth, 30.0 * 1.4 - 1e-9);
    EXPECT_LE(Filter().GetYMin(), 0.0);
    EXPECT_GE(Filter().GetYMax(), 40.0);
}

// The map's centre key puts the drawing in the middle of the view, and while an element is
// edited that element; the scale stays.
TEST_F(MapViewTest, TheCentreKeyCentresTheDrawingOrTheElementUnderEdit)
{
    const auto fnCentre = [this] {
        const GUI::MapExtentC& oWindow = Shown().GetMapDialog()->GetWindow();
        return std::pair{0.5 * (oWindow.GetMinX() + oWindow.GetMaxX()), 0.5 * (oWindow.GetMinY() + oWindow.GetMaxY())};
    };
    OpenThreeElements();
    ShowMap();
    for (const auto& [nElement, dX, dY] : {std::tuple{0, 100.0, 20.0}, std::tuple{2, 115.0, 20.0}})
    {
        SCOPED_TRACE(nElement);
        if (nElement != 0)
        {
            Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
            EditElement(nElement, 1);
            Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
            ShowMap();
        }
        ABL::MapDialogC& oMap = *Shown().GetMapDialog();
        ASSERT_TRUE(oMap.CentreOn(GMP::Point3DC(5000.0, -3000.0), 1));
        const double dWidth = oMap.GetWindow().GetMaxX() - oMap.GetWindow().GetMinX();
        ASSERT_TRUE(oMap.RunMapKey(CVE::MapViewDialogC::KEY_CENTRE));
        EXPECT_NEAR(dX, fnCentre().first, 1e-6);
        EXPECT_NEAR(dY, fnCentre().second, 1e-6);
        EXPECT_NEAR(dWidth, oMap.GetWindow().GetMaxX() - oMap.GetWindow().GetMinX(), 1e-6);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(MapViewTest, AStraightAlongAnAxisIsShownInASquare)
{
    NewDesign();
    const GMP::LineC oLine(GMP::Point3DC(0, 50), GMP::Point3DC(80, 50));
    ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(&oLine));
    OpenPlanList();
    ShowMap();
    // A square of side 80 about the line, widened by a tenth on every side.
    EXPECT_DOUBLE_EQ(2.0, Filter().GetYMin());
    EXPECT_DOUBLE_EQ(98.0, Filter().GetYMax());
    EXPECT_DOUBLE_EQ(-8.0, Filter().GetXMin());
    EXPECT_DOUBLE_EQ(88.0, Filter().GetXMax());
}

TEST_F(MapViewTest, TheMapsSelectionAndTheListsFollowEachOther)
{
    OpenThreeElements();
    List().SetSelectedId(2);
    ShowMap();
    ASSERT_EQ(1U, Graphics().GetSelection().GetItemCount());
    EXPECT_EQ(2U, Graphics().GetSelection().GetItem(0)->GetObjectId());
    // A tap on the third straight selects its row.
    ASSERT_TRUE(Shown().GetMapDialog()->Tap(170, 40.2));
    EXPECT_EQ(3, List().GetSelectedId());
    // Any other announcement changes nothing.
    Shown().OnMapEvent(0, 2);
    Shown().OnMapEvent(1, 8);
    EXPECT_EQ(3, List().GetSelectedId());
}

TEST_F(MapViewTest, AnEmptyPlanSelectsNothingOnTheMap)
{
    NewDesign();
    OpenPlanList();
    ShowMap();
    EXPECT_FALSE(Shown().SelectSegmentOnMap()) << "two rows only";
    EXPECT_EQ(0U, Graphics().GetDrawingCount());
}
// The PI list's map shows the PIs themselves, labelled with their coordinates in the
// display's order, with the dashed tangents between them over the plan computed from them.
TEST_F(MapViewTest, ThePIListsMapDrawsThePIsWithTheirCoordinatesAndTangents)
{
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    OpenThreeElements(true);
    ASSERT_NE(nullptr, Model().m_poPIListIter);
    ShowMap();
    const CVE::PIListIteratorC& oPIs = *Model().m_poPIListIter;
    // The labels follow the display's order, also when it changes while the map is shown.
    for (const bool bEastingFirst : {true, false})
    {
        SCOPED_TRACE(bEastingFirst ? "easting first" : "northing first");
        if (!bEastingFirst)
        {
            GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
        }
        const std::vector<GUI::MapPrimitiveS> vecPIs = PIPoints();
        ASSERT_EQ(oPIs.GetItemCount(), vecPIs.size());
        ASSERT_EQ(4U, vecPIs.size()) << "the start, two kinks and the end";
        for (unsigned short j = 0; j < vecPIs.size(); ++j)
        {
            const CVE::PIRowDataC& oRow = *oPIs.GetPIRowAt(j);
            EXPECT_EQ(j + 1L, vecPIs[j].lTag);
            EXPECT_EQ(GUI::MB_IntersectionPoint, vecPIs[j].unBitmap);
            EXPECT_DOUBLE_EQ(oRow.m_dEasting, vecPIs[j].vecCoords.front().first);
            EXPECT_DOUBLE_EQ(oRow.m_dNorthing, vecPIs[j].vecCoords.front().second);
            const std::string strEasting = "E " + GUI::FormatLength(oRow.m_dEasting, 0).ToUtf8();
            const std::string strNorthing = "N " + GUI::FormatLength(oRow.m_dNorthing, 0).ToUtf8();
            EXPECT_EQ(bEastingFirst ? strEasting + "\n" + strNorthing : strNorthing + "\n" + strEasting,
                      vecPIs[j].strLabel);
        }
        const std::vector<GUI::MapPrimitiveS> vecTangents = Tangents();
        ASSERT_EQ(3U, vecTangents.size()) << "none before the first PI";
        for (size_t j = 0; j < vecTangents.size(); ++j)
        {
            EXPECT_EQ(0, vecTangents[j].lTag);
            EXPECT_EQ(1, vecTangents[j].unWidth);
            EXPECT_EQ(vecPIs[j].vecCoords.front(), vecTangents[j].vecCoords.front());
            EXPECT_EQ(vecPIs[j + 1].vecCoords.front(), vecTangents[j].vecCoords.back());
        }
    }
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

// A PI lies on the element ends beside it: the picture gives it a symbol and a legend name of
// its own, and a tap on it makes it the list's row.
TEST_F(MapViewTest, ThePIsAreToldApartFromTheElementEndsAndATapSelectsOne)
{
    OpenThreeElements(true);
    ASSERT_NE(nullptr, Model().m_poPIListIter);
    ShowMap();
    ABL::MapDialogC& oMap = *Shown().GetMapDialog();
    const std::string strSvg = oMap.ToSvg();
    EXPECT_NE(std::string::npos, strSvg.find("class=\"symbol\" data-bitmap=\"187\" data-name=\"PI\""));
    EXPECT_NE(std::string::npos, strSvg.find("id=\"sym-element-end\" class=\"symbol\" data-bitmap=\"189\" data-name=\"element end\""))
        << "the ends have theirs";
    EXPECT_EQ(std::string::npos, strSvg.find("sym-node")) << "no end drawn as a cross section's node";
    const std::regex oPI("<use xlink:href=\"#sym-pi\" x");
    const std::ptrdiff_t nPIs = std::distance(std::sregex_iterator(strSvg.begin(), strSvg.end(), oPI), std::sregex_iterator());
    EXPECT_EQ(5, nPIs) << "every PI and the legend's, no element end";
    CVE::PIListIteratorC& oPIs = *Model().m_poPIListIter;
    // The PI at the second kink, then a tap on the first straight far from every PI.
    ASSERT_TRUE(oMap.Tap(130.0, 40.0));
    EXPECT_EQ(2, oPIs.GetSelectedId());
    ASSERT_EQ(1U, Graphics().GetSelection().GetItemCount());
    EXPECT_EQ(3U, Graphics().GetSelection().GetItem(0)->GetObjectId());
    ASSERT_TRUE(oMap.Tap(50.0, 0.0));
    EXPECT_EQ(2, oPIs.GetSelectedId()) << "a tap beside the PIs keeps the row";
    // The list's row moved elsewhere is the one the map marks.
    ASSERT_TRUE(oPIs.SetSelectedId(1));
    Shown().UpdateMap();
    ASSERT_EQ(1U, Graphics().GetSelection().GetItemCount());
    EXPECT_EQ(2U, Graphics().GetSelection().GetItem(0)->GetObjectId());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

// The PVI list's map shows each PVI at its chainage and elevation, labelled with both, over
// the profile with the tangents between them.
TEST_F(MapViewTest, ThePVIListsMapDrawsThePVIsWithTheirElevationsAndStations)
{
    OpenCrest(true);
    ASSERT_NE(nullptr, Model().m_poPIListIter);
    ShowMap();
    const CVE::PIListIteratorC& oPVIs = *Model().m_poPIListIter;
    const std::vector<GUI::MapPrimitiveS> vecPVIs = PIPoints();
    ASSERT_EQ(3U, vecPVIs.size());
    const std::vector<std::pair<double, double>> vecAt = {{0.0, 120.0}, {300.0, 126.0}, {697.0, 122.0}};
    for (unsigned short j = 0; j < vecPVIs.size(); ++j)
    {
        const CVE::PIRowDataC& oRow = *oPVIs.GetPIRowAt(j);
        EXPECT_EQ(j + 1L, vecPVIs[j].lTag);
        EXPECT_NEAR(vecAt[j].first, vecPVIs[j].vecCoords.front().first, 1e-6) << "along the plan from its start";
        EXPECT_NEAR(vecAt[j].second, vecPVIs[j].vecCoords.front().second, 1e-6);
        EXPECT_EQ(GUI::FormatLength(oRow.m_dElevation, 0).ToUtf8() + "\n" + oRow.m_strStation.ToUtf8(),
                  vecPVIs[j].strLabel);
    }
    EXPECT_NE(std::string::npos, Shown().GetMapDialog()->ToSvg().find("data-name=\"PVI\""));
    EXPECT_EQ(2U, Tangents().size());
    EXPECT_TRUE(Shown().GetMapDialog()->IsPlotMode());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

// Six metres of height along 697 m: the map stretches the heights so that the crest shows,
// says by how much, and its axes read chainages and true heights.
TEST_F(MapViewTest, TheProfileIsFittedWithAnExaggerationAndReadsChainagesAndTrueHeights)
{
    OpenCrest(false);
    ShowMap();
    ABL::MapDialogC& oMap = *Shown().GetMapDialog();
    ASSERT_TRUE(oMap.IsPlotMode());
    EXPECT_DOUBLE_EQ(50.0, oMap.GetPlotExaggeration());
    EXPECT_DOUBLE_EQ(500.0, oMap.GetPlotStartChainage());
    // The heights fill most of the picture's height, none outside it.
    const GUI::MapExtentC& oWindow = oMap.GetWindow();
    EXPECT_LE(oWindow.GetMinY(), 120.0);
    EXPECT_GE(oWindow.GetMaxY(), 126.0);
    EXPECT_GT(6.0 / oWindow.GetHeight(), 0.4);
    const std::string strSvg = oMap.ToSvg();
    EXPECT_NE(std::string::npos, strSvg.find(">chainage [m]</text>")) << strSvg;
    EXPECT_NE(std::string::npos, strSvg.find("(Exag. 50) [m]</text>")) << strSvg;
    // The profile's stored element ends are no cross section's nodes.
    EXPECT_NE(std::string::npos, strSvg.find("data-bitmap=\"189\" data-name=\"element end\"")) << strSvg;
    EXPECT_EQ(std::string::npos, strSvg.find("sym-node")) << strSvg;
    std::vector<double> vecAcross;
    std::vector<double> vecUp;
    const std::regex oTick("<text class=\"tick\" x=\"[-0-9.e]+\" y=\"([-0-9.e]+)\"[^>]*>([-0-9.]+)</text>");
    for (auto it = std::sregex_iterator(strSvg.begin(), strSvg.end(), oTick); it != std::sregex_iterator(); ++it)
    {
        ((*it)[1] == "237" ? vecAcross : vecUp).push_back(std::stod((*it)[2]));
    }
    ASSERT_FALSE(vecAcross.empty());
    ASSERT_FALSE(vecUp.empty());
    EXPECT_GE(*std::min_element(vecAcross.begin(), vecAcross.end()), 400.0) << strSvg;
    EXPECT_LE(*std::max_element(vecAcross.begin(), vecAcross.end()), 1300.0);
    EXPECT_GE(*std::min_element(vecUp.begin(), vecUp.end()), 110.0) << strSvg;
    EXPECT_LE(*std::max_element(vecUp.begin(), vecUp.end()), 135.0);
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

// One, two or five times a power of ten, at most 1000; a flat or a steep profile is not
// exaggerated.
TEST_F(MapViewTest, TheFittedExaggerationIsARoundFactor)
{
    struct CaseS
    {
        double dWidth;
        double dHeight;
        double dExaggeration;
    };
    for (const CaseS& oCase : {CaseS{320.0, 0.0, 1.0}, CaseS{320.0, 240.0, 1.0}, CaseS{320.0, 16.0, 10.0},
                               CaseS{320.0, 8.0, 20.0}, CaseS{320.0, 30.0, 5.0}, CaseS{1000.0, 3.0, 100.0},
                               CaseS{1e6, 1e-3, 1000.0}})
    {
        GMP::EnvelopeC oExtent;
        oExtent.PutCoords(0.0, 100.0, oCase.dWidth, 100.0 + oCase.dHeight);
        EXPECT_DOUBLE_EQ(oCase.dExaggeration, CVE::MapViewControllerC::FitExaggeration(oExtent))
            << oCase.dWidth << " x " << oCase.dHeight;
    }
}
} // namespace
} // namespace AlidorTest
