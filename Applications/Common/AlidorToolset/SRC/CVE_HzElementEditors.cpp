#include "CVE_HzElementEditors.h"

#include "CVE_HzCurveInputPage.h"
#include "CVE_HzElementController.h"
#include "CVE_HzStraightInputPage.h"
#include "GMP/SegmentC.h"

namespace CVE
{
namespace
{
constexpr unsigned long TOK_StraightTitle = 48;
constexpr unsigned long TOK_CurveTitle = 70;
} // namespace

GUI::ControllerC* CreateElementEditor(CVEditorModelC* poModel, const GMP::SegmentC& oElement, bool /*bNew*/)
{
    switch (oElement.GetGeometryType())
    {
    case GMP::GeometryBaseC::GT_LineSegment:
        return new HzElementControllerC(poModel, new HzStraightInputPageC(poModel), TOK_StraightTitle, true, true);
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        return new HzElementControllerC(poModel, new HzCurveInputPageC(poModel), TOK_CurveTitle, true, false);
    default:
        return nullptr;
    }
}
} // namespace CVE
