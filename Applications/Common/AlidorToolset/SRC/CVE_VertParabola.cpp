/*
 * Edits a parabola of the profile by one of four input methods and builds it into the model's
 * segment copy. UpdateCtrls lays out the lines and shows the copy as long as nothing typed is
 * pending; StoreCtrls turns the typed values into an end point with a signed parameter, or into
 * three points, and passes them to Define. The sign of the parameter carries the curve type,
 * negative for a crest and positive for a sag, while its line shows the absolute value. Both
 * directions use the same display factor, so reading and writing must stay inverse to each other.
 */
#include "CVE_VertParabola.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_VertElementSelection.h"
#include "GMP/Parabola2C.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"

#include <cmath>

namespace CVE
{
namespace
{
constexpr unsigned long TOK_CurveType = 117;
constexpr unsigned long TOK_Crest = 415;
constexpr unsigned long TOK_Sag = 416;
constexpr unsigned long TOK_Parameter = 313;
constexpr unsigned long TOK_MidChainage = 114;
constexpr unsigned long TOK_MidElevation = 418;
constexpr const char* INVALID_PARABOLA = "Invalid <Parabola> element";
} // namespace

VertParabolaInputPageC::VertParabolaInputPageC(CVEditorModelC* poModel)
    : VertInputPageC(poModel, ConfigModelC::METHOD_VtParabola)
{
    m_pCurveType = NewChoiceLine(CTRL_CurveType, TOK_CurveType, {{CURVE_Crest, TOK_Crest}, {CURVE_Sag, TOK_Sag}});
    m_pParameter = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Parameter, TOK_Parameter);
    m_pMidChainage = NewChainageLine(CTRL_MidChainage, TOK_MidChainage, m_pStartChainage);
    m_pMidElevation = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_MidElevation, TOK_MidElevation);
    SetChoice(m_pCurveType, CURVE_Crest);
    ApplyParameterDisplay(m_pParameter, m_nParameterDisplay);
    // This comes last because the layout takes the pointers of the lines created above.
    LayOutForMethod();
}

// Selects by the method shown, not by the one stored, so LayOutForMethod has to set m_nShownMethod
// first. VEM_LengthGrade has no case of its own and is served by the default.
std::vector<GUI::ComboLineCtrlC*> VertParabolaInputPageC::NeededLines() const
{
    switch (m_nShownMethod)
    {
    case VEM_EndChainageGrade: return {m_pEndChainage, m_pGradeIn, m_pGradeOut};
    case VEM_ParabolaParamEndElevation: return {m_pCurveType, m_pParameter, m_pLength, m_pEndElevation};
    case VEM_3Elevations: return {m_pMidChainage, m_pMidElevation, m_pEndChainage, m_pEndElevation};
    default: return {m_pLength, m_pGradeIn, m_pGradeOut};
    }
}

bool VertParabolaInputPageC::TakesPoint(long lLineId) const
{
    return lLineId == CTRL_EndElevation || lLineId == CTRL_MidElevation;
}

// Remembers the last active line that can take a height, so a picked height still reaches the
// intermediate or end elevation after the focus has moved to another line. Until one of them has
// been active, it is the end elevation.
void VertParabolaInputPageC::OnActiveLineChanged(long lLineId)
{
    if (TakesPoint(lLineId))
    {
        m_lHeightLine = lLineId;
    }
    VertInputPageC::OnActiveLineChanged(lLineId);
}

void VertParabolaInputPageC::OnConfigNotify(long lEventId)
{
    if (lEventId == ConfigModelC::EVT_VtInputModeChanged)
    {
        ApplyParameterDisplay(m_pParameter, m_nParameterDisplay);
    }
}

// The sign is dropped here and shown by the curve type instead. With a factor of 100, a parameter
// of -5000 would appear as 50 with the choice on crest, and TypedParameter would read it back as
// 5000, unsigned.
double VertParabolaInputPageC::ShownParameter(double dParameter) const
{
    return std::fabs(dParameter) / ParameterFactor(m_nParameterDisplay);
}

double VertParabolaInputPageC::TypedParameter() const
{
    return Value(m_pParameter) * ParameterFactor(m_nParameterDisplay);
}

// The layout runs first since the test for the three elevations below relies on m_nShownMethod.
// Values of a modified page are left alone until they are stored.
void VertParabolaInputPageC::UpdateCtrls()
{
    LayOutForMethod();
    ApplyParameterDisplay(m_pParameter, m_nParameterDisplay);
    const GMP::Parabola2C* poCopy = GetCopy<GMP::Parabola2C>();
    if (poCopy != nullptr && !IsModified())
    {
        ShowStart(*poCopy);
        Clear(m_pParameter);
        if (!poCopy->IsEmpty())
        {
            SetValue(m_pParameter, ShownParameter(poCopy->GetParameter()));
            // Done for a copy with content; for an empty one the curve type keeps the choice it
            // had.
            SetChoice(m_pCurveType, poCopy->GetParameter() < 0.0 ? CURVE_Crest : CURVE_Sag);
        }
    }
    // An intermediate point typed for the method by three elevations does not outlive a
    // change to another method, typed values on the page or not.
    if (m_nShownMethod != VEM_3Elevations)
    {
        m_pMidChainage->Reset();
        Clear(m_pMidChainage);
        Clear(m_pMidElevation);
    }
    HzInputPageC::UpdateCtrls();
}

// An empty oThrough selects the build from end point and parameter, otherwise the three points
// define the curve and dParameter is ignored. A result of 0 means success. On failure the copy is
// joined to the previous element again before the error is reported, and m_bStoreSucceeded tells
// that the store did not go through.
bool VertParabolaInputPageC::Define(const GMP::Point3DC& oStart, const GMP::Point3DC& oThrough,
                                    const GMP::Point3DC& oEnd, double dParameter)
{
    CVEditorModelC* poModel = GetCVEModel();
    GMP::Parabola2C* poCopy = GetCopy<GMP::Parabola2C>();
    const long lResult = oThrough.IsEmpty() ? poCopy->Create(oStart, oEnd, dParameter)
                                            : poCopy->SetFrom3Points(oStart, oThrough, oEnd);
    if (lResult == 0)
    {
        poModel->m_bSegmentRecomputed = true;
        return true;
    }
    m_bStoreSucceeded = false;
    poModel->ConnectSegmentCopyToPrevious();
    poModel->ReportLoadError(lResult, INVALID_PARABOLA);
    return false;
}

// The early returns on refused input leave the page modified, so the typed values survive the next
// UpdateCtrls. An incomplete page, by contrast, drops its modified mark and builds nothing.
void VertParabolaInputPageC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    GMP::Parabola2C* poCopy = GetCopy<GMP::Parabola2C>();
    // Nothing to build without every value of the method.
    if (poCopy == nullptr || !IsModified() || LacksNeededLine())
    {
        SetModified(false);
        HzInputPageC::StoreCtrls();
        return;
    }
    const GMP::Point3DC oStart(poCopy->GetStartPoint().GetX(), poCopy->GetStartPoint().GetY());
    // Chainages are turned into X by their difference from the start chainage. This end serves the
    // method by three elevations as it stands; the grade and parameter methods replace it below,
    // as they derive their end from the run.
    GMP::Point3DC oEnd(oStart.GetX() + m_pEndChainage->GetChainage() - m_pStartChainage->GetChainage(),
                       Value(m_pEndElevation));
    GMP::Point3DC oThrough;
    double dRun = Value(m_pLength);
    double dParameter = TypedParameter();
    switch (m_nShownMethod)
    {
    case VEM_EndChainageGrade:
        // The run comes from the end chainage here, after which both grade methods share one
        // calculation.
        dRun = oEnd.GetX() - oStart.GetX();
        if (RefuseRunNotBeyondStart(dRun))
        {
            return;
        }
        [[fallthrough]];
    case VEM_LengthGrade:
    {
        const double dSlopeIn = SlopeOf(Value(m_pGradeIn));
        const double dSlopeOut = SlopeOf(Value(m_pGradeOut));
        // Equal grades describe a straight, and the division below would be by zero.
        if (CTT::IsEqual(dSlopeOut - dSlopeIn, 0.0))
        {
            m_bStoreSucceeded = false;
            poModel->ReportLoadError(0, INVALID_PARABOLA);
            return;
        }
        // The parameter is the run per change of slope. A run of 100 from slope 0.02 to -0.03
        // gives 100 / -0.05 = -2000, a crest. The end rises by the run times the mean slope: 100 *
        // (-0.01) / 2 = -0.5.
        dParameter = dRun / (dSlopeOut - dSlopeIn);
        oEnd = GMP::Point3DC(oStart.GetX() + dRun, oStart.GetY() + dRun * (dSlopeIn + dSlopeOut) / 2.0);
        break;
    }
    case VEM_ParabolaParamEndElevation:
        // The typed value has no sign, so the curve type supplies it: 2000 with crest becomes
        // -2000.
        dParameter = Choice(m_pCurveType) == CURVE_Crest ? -dParameter : dParameter;
        oEnd = GMP::Point3DC(oStart.GetX() + dRun, Value(m_pEndElevation));
        break;
    case VEM_3Elevations:
        oThrough = GMP::Point3DC(oStart.GetX() + m_pMidChainage->GetChainage() - m_pStartChainage->GetChainage(),
                                 Value(m_pMidElevation));
        break;
    default: break;
    }
    // An empty copy is not asked for its end; the start stands in for it.
    const GMP::Point3DC oOldEnd = poCopy->IsEmpty() ? oStart : poCopy->GetEndPoint();
    // Three elevations and an empty copy lead to a build regardless of the values. Otherwise the
    // end is compared with a tolerance, but the parameter exactly, so even a tiny difference in it
    // rebuilds the curve.
    const bool bChanged = !oThrough.IsEmpty() || Differs(oOldEnd.GetX(), oEnd.GetX()) ||
                          Differs(oOldEnd.GetY(), oEnd.GetY()) || poCopy->IsEmpty() ||
                          std::fabs(dParameter - poCopy->GetParameter()) > 0.0;
    if (bChanged && !Define(oStart, oThrough, oEnd, dParameter))
    {
        return;
    }
    SetModified(false);
    HzInputPageC::StoreCtrls();
}
} // namespace CVE
