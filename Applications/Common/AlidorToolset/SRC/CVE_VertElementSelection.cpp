/*
 * Supplies the profile's own answers to the questions the shared element selection dialog asks
 * through virtual methods. For a kind of element it gives the input methods on offer, the text
 * token of a method and the place in the configuration where the chosen method is kept. The input
 * pages read that same configuration array to decide which lines they show, so a method offered
 * here needs a matching case, or the default one, in the page of its kind. The controller differs
 * from its base in the dialog it creates.
 */
#include "CVE_VertElementSelection.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "GMP/GeometryBaseC.h"

namespace CVE
{
namespace
{
constexpr long HELP_ID = 396;
} // namespace

VertElementSelectionDialogC::VertElementSelectionDialogC(CVEditorModelC* poModel)
    : HzElementSelectionDialogC(poModel, HELP_ID, true)
{
}

std::vector<std::pair<long, unsigned long>> VertElementSelectionDialogC::GetTypes() const
{
    return {{GMP::GeometryBaseC::GT_LineSegment, 19},
            {GMP::GeometryBaseC::GT_Parabola2Segment, 25},
            {GMP::GeometryBaseC::GT_CircularArcSegment, 20}};
}

// The order of the values is the order in which the methods are handed over. A kind not listed
// gets an empty list.
std::vector<short> VertElementSelectionDialogC::GetMethods(long lType) const
{
    switch (lType)
    {
    case GMP::GeometryBaseC::GT_LineSegment:
        return {VEM_LengthEndElevation, VEM_EndChainageEndElevation, VEM_LengthGrade, VEM_EndChainageGrade};
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        return {VEM_RadiusLengthEndElevation, VEM_RadiusEndChainageEndElevation, VEM_RadiusGrade, VEM_LengthGrade,
                VEM_EndChainageGrade};
    case GMP::GeometryBaseC::GT_Parabola2Segment:
        return {VEM_LengthGrade, VEM_EndChainageGrade, VEM_ParabolaParamEndElevation, VEM_3Elevations};
    default: return {};
    }
}

// The same method can need another text for another kind: VEM_LengthGrade gives 104 for a straight
// and 105 for a parabola. A method without a token gives 0.
unsigned long VertElementSelectionDialogC::GetMethodToken(long lType, short nMethod) const
{
    // A straight has one grade, the curved elements one at each end.
    const bool bOneGrade = lType == GMP::GeometryBaseC::GT_LineSegment;
    switch (nMethod)
    {
    case VEM_LengthEndElevation: return 102;
    case VEM_EndChainageEndElevation: return 103;
    case VEM_LengthGrade: return bOneGrade ? 104 : 105;
    case VEM_EndChainageGrade: return bOneGrade ? 410 : 411;
    case VEM_ParabolaParamEndElevation: return 101;
    case VEM_3Elevations: return 116;
    case VEM_RadiusLengthEndElevation: return 63;
    case VEM_RadiusEndChainageEndElevation: return 65;
    case VEM_RadiusGrade: return 344;
    default: return 0;
    }
}

// The pointer leads into the configuration model itself, so a write through it changes the stored
// method. It is null without a model or configuration, or for a kind that keeps no method.
short* VertElementSelectionDialogC::StoredMethod(long lType) const
{
    CVEditorModelC* poModel = GetCVEModel();
    ConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    if (poConfig == nullptr)
    {
        return nullptr;
    }
    switch (lType)
    {
    case GMP::GeometryBaseC::GT_LineSegment: return &poConfig->m_anInputMethods[ConfigModelC::METHOD_VtStraight];
    case GMP::GeometryBaseC::GT_CircularArcSegment: return &poConfig->m_anInputMethods[ConfigModelC::METHOD_VtCurve];
    case GMP::GeometryBaseC::GT_Parabola2Segment: return &poConfig->m_anInputMethods[ConfigModelC::METHOD_VtParabola];
    default: return nullptr;
    }
}

VertElementSelectionControllerC::VertElementSelectionControllerC(CVEditorModelC* poModel)
    : HzElementSelectionControllerC(poModel)
{
}

HzElementSelectionDialogC* VertElementSelectionControllerC::CreateDialog(CVEditorModelC* poModel) const
{
    return new VertElementSelectionDialogC(poModel);
}
} // namespace CVE
