#include "CVE_VertElementEditors.h"

#include "CVE_HzElementController.h"
#include "CVE_VertDetailsPage.h"
#include "CVE_VertStraight.h"
#include "GMP/SegmentC.h"

namespace CVE
{
namespace
{
constexpr unsigned long TOK_StraightTitle = 100;
} // namespace

GUI::ControllerC* CreateVertElementEditor(CVEditorModelC* poModel, const GMP::SegmentC& oElement)
{
    switch (oElement.GetGeometryType())
    {
    case GMP::GeometryBaseC::GT_LineSegment:
        return new HzElementControllerC(poModel, new VertStraightInputPageC(poModel), TOK_StraightTitle, true, true,
                                        new VertDetailsPageC(poModel));
    default:
        return nullptr;
    }
}
} // namespace CVE
