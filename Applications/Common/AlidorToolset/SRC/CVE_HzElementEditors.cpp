/*
 * Builds the editor controller for a plan element: the geometry type picks an input page, a
 * details page and a title, and HzElementControllerC joins them. Straights and arcs have one fixed
 * combination. Clothoids, cubic parabolas and full blosses go through a shared helper, which also
 * ties the title and the details page to the input page's partial state. A bloss may open as a
 * bloss curve instead, depending on the configured method or on its geometry.
 */
#include "CVE_HzElementEditors.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_HzBlossCurveInputPage.h"
#include "CVE_HzCurveInputPage.h"
#include "CVE_HzDetailsPage.h"
#include "CVE_HzMethods.h"
#include "CVE_HzElementController.h"
#include "CVE_HzStraightInputPage.h"
#include "CVE_HzTransitionDetailsPage.h"
#include "CVE_HzTransitionInputPage.h"
#include "GMP/TransitionCurveC.h"
#include "GMP/SegmentC.h"

namespace CVE
{
namespace
{
constexpr unsigned long TOK_StraightTitle = 48;
constexpr unsigned long TOK_CurveTitle = 70;
constexpr unsigned long TOK_ClothoidTitle = 203;
constexpr unsigned long TOK_PartialClothoidTitle = 204;
constexpr unsigned long TOK_Parabola3Title = 338;
constexpr unsigned long TOK_PartialParabola3Title = 339;
constexpr unsigned long TOK_BlossTitle = 323;
constexpr unsigned long TOK_BlossCurveTitle = 321;
constexpr long HELP_Bloss = 393;

// The pointer form of dynamic_cast gives null for a straight or an arc, so those count as not
// partial. A transition still without geometry is ruled out before IsPartial is asked.
bool IsPartial(const GMP::SegmentC& oElement)
{
    const auto* poTransition = dynamic_cast<const GMP::TransitionCurveC*>(&oElement);
    return poTransition != nullptr && !poTransition->IsEmpty() && poTransition->IsPartial();
}

// A transition's editor, titled by whether it is partial: its switch between a partial and a
// full one changes the title and the details page with the input page.
GUI::ControllerC* TransitionEditor(CVEditorModelC* poModel, long lType, unsigned long ulFullTitle,
                                   unsigned long ulPartialTitle, bool bOffersHelp)
{
    // The input page comes first because its IsPartialSpiral sets both the details page's starting
    // state and the editor's first title.
    auto* poInputPage = new HzTransitionInputPageC(poModel, lType);
    auto* poDetailsPage = new HzTransitionDetailsPageC(poModel, lType == GMP::GeometryBaseC::GT_ClothoidSegment,
                                                       poInputPage->IsPartialSpiral());
    if (lType == GMP::GeometryBaseC::GT_BlossSegment)
    {
        poInputPage->SetHelpId(HELP_Bloss);
        poDetailsPage->SetHelpId(HELP_Bloss);
    }
    auto* poEditor = new HzElementControllerC(poModel, poInputPage,
                                              poInputPage->IsPartialSpiral() ? ulPartialTitle : ulFullTitle, false,
                                              false, bOffersHelp, poDetailsPage);
    // Set once the editor exists, because the lambda keeps its pointer and that of the details
    // page; both must live as long as the input page can call it. A clothoid turned partial goes
    // from title 203 to 204, and back when it becomes full.
    poInputPage->SetPartialListener([poEditor, poDetailsPage, ulFullTitle, ulPartialTitle](bool bPartial) {
        poDetailsPage->SetPartialSpiral(bPartial);
        poEditor->SetTitle(bPartial ? ulPartialTitle : ulFullTitle);
    });
    return poEditor;
}
} // namespace

// Returns a controller made with new, or null for a geometry type without an editor here, so the
// caller has to check. oElement decides which editor opens; the pages themselves are given the
// model.
GUI::ControllerC* CreateElementEditor(CVEditorModelC* poModel, const GMP::SegmentC& oElement, bool bNew)
{
    switch (oElement.GetGeometryType())
    {
    case GMP::GeometryBaseC::GT_LineSegment:
        return new HzElementControllerC(poModel, new HzStraightInputPageC(poModel), TOK_StraightTitle, true, true, false,
                                        new HzDetailsPageC(poModel, HzDetailsPageC::KIND_Straight));
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        return new HzElementControllerC(poModel, new HzCurveInputPageC(poModel), TOK_CurveTitle, true, false, true,
                                        new HzDetailsPageC(poModel, HzDetailsPageC::KIND_Arc));
    case GMP::GeometryBaseC::GT_ClothoidSegment:
        return TransitionEditor(poModel, GMP::GeometryBaseC::GT_ClothoidSegment, TOK_ClothoidTitle,
                                TOK_PartialClothoidTitle, true);
    case GMP::GeometryBaseC::GT_Parabola3Segment:
        return TransitionEditor(poModel, GMP::GeometryBaseC::GT_Parabola3Segment, TOK_Parabola3Title,
                                TOK_PartialParabola3Title, true);
    case GMP::GeometryBaseC::GT_BlossSegment:
    {
        // A new bloss by its end point, and every partial one, is a bloss curve.
        const bool bCurve = bNew ? poModel->GetConfigModel()->m_anInputMethods[METHOD_Bloss] == HEM_RadiusLengthEndCoords
                                 : IsPartial(oElement);
        // With METHOD_Bloss holding 12, a new bloss opens the curve page, while an existing full
        // bloss still gets the transition editor below, because the configuration is not consulted
        // for it.
        if (bCurve)
        {
            return new HzElementControllerC(poModel, new HzBlossCurveInputPageC(poModel), TOK_BlossCurveTitle, true,
                                            false, false, new HzDetailsPageC(poModel, HzDetailsPageC::KIND_BlossCurve));
        }
        // Both titles are the same, so the partial listener leaves the bloss title as it is.
        return TransitionEditor(poModel, GMP::GeometryBaseC::GT_BlossSegment, TOK_BlossTitle, TOK_BlossTitle, false);
    }
    default:
        return nullptr;
    }
}
} // namespace CVE
