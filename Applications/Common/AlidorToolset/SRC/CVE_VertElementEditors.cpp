#include "CVE_VertElementEditors.h"

#include "CVE_HzElementController.h"
#include "CVE_VertDetailsPage.h"
#include "CVE_VertCurve.h"
#include "CVE_VertParabola.h"
#include "CVE_VertStraight.h"
#include "GMP/SegmentC.h"

namespace CVE
{
namespace
{
constexpr unsigned long TOK_StraightTitle = 100;
constexpr unsigned long TOK_ParabolaTitle = 417;
constexpr unsigned long TOK_CurveTitle = 224;
} // namespace

GUI::ControllerC* CreateVertElementEditor(CVEditorModelC* poModel, const GMP::SegmentC& oElement)
{
    switch (oElement.GetGeometryType())
    {
    case GMP::GeometryBaseC::GT_LineSegment:
        return new HzElementControllerC(poModel, new VertStraightInputPageC(poModel), TOK_StraightTitle, true, true, true,
                                        new VertDetailsPageC(poModel));
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        return new HzElementControllerC(poModel, new VertCurveInputPageC(poModel), TOK_CurveTitle, true, false, true,
                                        new VertDetailsPageC(poModel));
    case GMP::GeometryBaseC::GT_Parabola2Segment:
        return new HzElementControllerC(poModel, new VertParabolaInputPageC(poModel), TOK_ParabolaTitle, true, false, true,
                                        new VertDetailsPageC(poModel));
    default:
        return nullptr;
    }
}
} // namespace CVE
