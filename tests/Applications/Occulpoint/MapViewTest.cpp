/*
 * Checks what the map view puts into a map dialog's graphics layer and how far it widens an extent
 * for the zoom. The drawing test changes the fixture's model, calls UpdateGraphics and reads the
 * layer back as a list of short words. The zoom test works on envelopes alone, since the widening
 * is a static calculation.
 */
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GMP/EnvelopeC.h"
#include "THP_MapView.h"
#include "ThpModelFixture.h"

#include <memory>
#include <string>

namespace
{
using THP::MapViewControllerC;

class MapViewTest : public ThpModelFixture
{
protected:
    // The base comes first because the model is taken from it. The view gets a plain pointer to
    // the dialog, which this class owns.
    void SetUp() override
    {
        ThpModelFixture::SetUp();
        m_poMapDialog = std::make_unique<ABL::MapDialogC>(0L);
        m_oView.SetModel(m_poModel);
        m_oView.SetMapDialog(m_poMapDialog.get());
        m_oView.Setup();
    }
    void TearDown() override
    {
        // The view lets go of the dialog before the dialog is destroyed, so no dangling pointer
        // stays behind.
        m_oView.SetMapDialog(nullptr);
        m_poMapDialog.reset();
        ThpModelFixture::TearDown();
    }
    // What the graphics layer holds: a point as its label, a line as "line" or "arrow".
    std::vector<std::string> Drawn() const
    {
        // A missing layer gives an empty list, just as an empty drawing does; the cases that
        // expect entries tell the two apart.
        auto* poLayer = dynamic_cast<ABL::GraphicsLayerC*>(m_poMapDialog->GetLayer(MapViewControllerC::LID_Graphics));
        std::vector<std::string> vDrawn;
        for (size_t n = 0; poLayer != nullptr && n < poLayer->GetDrawingCount(); ++n)
        {
            const GUI::MapPrimitiveS& o = poLayer->GetDrawing(n);
            vDrawn.push_back(o.eKind == GUI::MapPrimitiveS::PK_Point ? o.strLabel : o.bArrow ? "arrow" : "line");
        }
        return vDrawn;
    }
    // SetPointMeasured takes no index, so the flag goes to the element that SetReflector leaves
    // current.
    void Measure(unsigned short nIdx, const wchar_t* pszId, double dNorth, bool bMeasured = true)
    {
        SetReflector(nIdx, {dNorth, 10.0, 5.0}, pszId);
        m_poModel->SetPointMeasured(bMeasured);
    }

    std::unique_ptr<ABL::MapDialogC> m_poMapDialog;
    MapViewControllerC m_oView;
};

// What is drawn follows the survey: the reflectors measured up to the one measured next, the
// rod once R1 and R2 are measured, the hidden point and the arrowed line to it once computed.
TEST_F(MapViewTest, TheDrawingFollowsTheSurvey)
{
    struct CaseS
    {
        const char* pszCase;
        short nReflectors;
        unsigned short nActRefl;
        bool bR1Measured;
        bool bHidden;
        std::vector<std::string> vDrawn;
    };
    // The lists are compared in order: points, then the line, then the arrow. With R1 unmeasured,
    // R2 and R3 are drawn but no line.
    const CaseS aCases[] = {
        {"nothing measured", 2, 1, false, false, {}},
        {"R1 measured", 2, 2, true, false, {"R1"}},
        {"R1 left out, the walk steps past it", 3, 3, false, false, {"R2", "R3"}},
        {"two reflectors", 2, 2, true, false, {"R1", "R2", "line"}},
        {"two and the hidden point", 2, 2, true, true, {"R1", "R2", "H", "line", "arrow"}},
        {"three and the hidden point", 3, 3, true, true, {"R1", "R2", "R3", "H", "line", "arrow"}},
    };
    for (const CaseS& c : aCases)
    {
        SCOPED_TRACE(c.pszCase);
        m_poModel->ClearPointsVec();
        for (int n = 0; n < 3; ++n)
        {
            m_poModel->AppendPointsVec();
        }
        m_poConfig->m_nNoOfRefl = c.nReflectors;
        m_poModel->SetActRefl(c.nActRefl);
        Measure(0, L"R1", 0.0, c.bR1Measured);
        // The case's text is also input: "two" in it, or three reflectors, marks R2 as measured.
        // Rewording a case can change its set-up.
        const bool bTwoDone = std::string(c.pszCase).find("two") != std::string::npos || c.nReflectors == 3;
        Measure(1, L"R2", 1.0, bTwoDone);
        Measure(2, c.nReflectors == 3 ? L"R3" : L"H", 0.5, c.nReflectors == 3);
        // With three reflectors the third element is R3, so the hidden point needs a fourth; with
        // two, the third element already is H.
        if (c.nReflectors == 3 && c.bHidden)
        {
            m_poModel->AppendPointsVec();
            m_poModel->SetPointVecID(StringC(L"H"));
        }
        m_poModel->SetHiddenPointValid(c.bHidden);
        // An index in the middle shows whether UpdateGraphics, which has to visit the points, puts
        // it back.
        m_poModel->SetPointsVecIdx(1);
        m_oView.UpdateGraphics();
        EXPECT_EQ(c.vDrawn, Drawn());
        EXPECT_EQ(1, m_poModel->GetPointsVecIdx()) << "the index as before";
    }
}

// The view to the graphics is widened by 15 % of its width and height on every side.
TEST_F(MapViewTest, TheZoomWidensTheGraphicsOnEverySide)
{
    // The envelope is 100 wide and 40 high, so 15 is added left and right and 6 below and above:
    // 1000 becomes 985, 540 becomes 546. An empty envelope stays empty.
    const GMP::EnvelopeC oWide = MapViewControllerC::WidenedExtent(GMP::EnvelopeC(1000.0, 500.0, 1100.0, 540.0));
    EXPECT_DOUBLE_EQ(985.0, oWide.GetXMin());
    EXPECT_DOUBLE_EQ(1115.0, oWide.GetXMax());
    EXPECT_DOUBLE_EQ(494.0, oWide.GetYMin());
    EXPECT_DOUBLE_EQ(546.0, oWide.GetYMax());
    EXPECT_TRUE(MapViewControllerC::WidenedExtent(GMP::EnvelopeC()).IsEmpty());
}
} // namespace
