#include "CVE_VertCurve.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_VertElementSelection.h"
#include "GMP/CircularArcC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"

#include <cmath>
#include <numbers>

namespace CVE
{
namespace
{
constexpr unsigned long TOK_CurveType = 117;
constexpr unsigned long TOK_Crest = 415;
constexpr unsigned long TOK_Sag = 416;
constexpr unsigned long TOK_Radius = 72;
constexpr double MAX_RADIUS = 9999999999.0;
constexpr double QUARTER = std::numbers::pi / 2.0;
constexpr const char* INVALID_CURVE = "Invalid <Curve> element";
} // namespace

VertCurveInputPageC::VertCurveInputPageC(CVEditorModelC* poModel) : VertInputPageC(poModel, ConfigModelC::METHOD_VtCurve)
{
    m_pCurveType = NewChoiceLine(CTRL_CurveType, TOK_CurveType, {{CURVE_Crest, TOK_Crest}, {CURVE_Sag, TOK_Sag}});
    m_pRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Radius, TOK_Radius);
    m_pRadius->GetDistanceInputCtrl()->SetRange(CHANGE_TOLERANCE, MAX_RADIUS);
    SetChoice(m_pCurveType, CURVE_Crest);
    LayOutForMethod();
}

std::vector<GUI::ComboLineCtrlC*> VertCurveInputPageC::NeededLines() const
{
    switch (m_nShownMethod)
    {
    case VEM_RadiusEndChainageEndElevation: return {m_pCurveType, m_pRadius, m_pEndChainage, m_pEndElevation};
    case VEM_RadiusGrade: return {m_pRadius, m_pGradeIn, m_pGradeOut};
    case VEM_LengthGrade: return {m_pLength, m_pGradeIn, m_pGradeOut};
    case VEM_EndChainageGrade: return {m_pEndChainage, m_pGradeIn, m_pGradeOut};
    default: return {m_pCurveType, m_pRadius, m_pLength, m_pEndElevation};
    }
}

void VertCurveInputPageC::UpdateCtrls()
{
    LayOutForMethod();
    const GMP::CircularArcC* poCopy = GetCopy<GMP::CircularArcC>();
    if (poCopy != nullptr && !IsModified())
    {
        ShowStart(*poCopy);
        Clear(m_pRadius);
        if (!poCopy->IsEmpty())
        {
            SetValue(m_pRadius, std::fabs(poCopy->GetRadius()));
            SetChoice(m_pCurveType, poCopy->IsClockwise() ? CURVE_Crest : CURVE_Sag);
        }
    }
    HzInputPageC::UpdateCtrls();
}

bool VertCurveInputPageC::Define(const GMP::Point3DC& oStart, const GMP::Point3DC& oEnd, double dRadius, bool bClockwise)
{
    CVEditorModelC* poModel = GetCVEModel();
    GMP::CircularArcC* poCopy = GetCopy<GMP::CircularArcC>();
    const long lResult = poCopy->Create(oStart, oEnd, dRadius, bClockwise);
    if (lResult == 0)
    {
        poModel->m_bSegmentRecomputed = true;
        return true;
    }
    m_bStoreSucceeded = false;
    poModel->ConnectSegmentCopyToPrevious();
    poModel->ReportLoadError(lResult, INVALID_CURVE);
    return false;
}

void VertCurveInputPageC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    GMP::CircularArcC* poCopy = GetCopy<GMP::CircularArcC>();
    // Nothing to build without every value of the method.
    if (poCopy == nullptr || !IsModified() || LacksNeededLine())
    {
        SetModified(false);
        HzInputPageC::StoreCtrls();
        return;
    }
    const GMP::Point3DC oStart(poCopy->GetStartPoint().GetX(), poCopy->GetStartPoint().GetY());
    const bool bByChainage = m_nShownMethod == VEM_RadiusEndChainageEndElevation || m_nShownMethod == VEM_EndChainageGrade;
    const double dRun = bByChainage ? m_pEndChainage->GetChainage() - m_pStartChainage->GetChainage() : Value(m_pLength);
    if (bByChainage && RefuseRunNotBeyondStart(dRun))
    {
        return;
    }
    double dRadius = Value(m_pRadius);
    bool bClockwise = Choice(m_pCurveType) == CURVE_Crest;
    GMP::Point3DC oEnd(oStart.GetX() + dRun, Value(m_pEndElevation));
    if (m_nShownMethod == VEM_RadiusGrade || m_nShownMethod == VEM_LengthGrade || m_nShownMethod == VEM_EndChainageGrade)
    {
        const double dGradeIn = Value(m_pGradeIn);
        const double dGradeOut = Value(m_pGradeOut);
        const double dSlopeIn = SlopeOf(dGradeIn);
        const double dSlopeOut = SlopeOf(dGradeOut);
        if (CTT::IsEqual(dSlopeOut - dSlopeIn, 0.0))
        {
            m_bStoreSucceeded = false;
            poModel->ReportLoadError(0, INVALID_CURVE);
            return;
        }
        // A crest turns clockwise: its centre lies to the right of both grades, below them.
        bClockwise = CTT::IsLessEqual(dSlopeOut, dSlopeIn);
        const double dTurn = bClockwise ? -QUARTER : QUARTER;
        const double dFromCentreIn = dGradeIn + dTurn;
        const double dFromCentreOut = dGradeOut + dTurn;
        if (m_nShownMethod != VEM_RadiusGrade)
        {
            dRadius = dRun / (std::sin(dFromCentreOut) - std::sin(dFromCentreIn));
        }
        const double dCentreX = oStart.GetX() - dRadius * std::sin(dFromCentreIn);
        const double dCentreY = oStart.GetY() - dRadius * std::cos(dFromCentreIn);
        oEnd = GMP::Point3DC(dCentreX + dRadius * std::sin(dFromCentreOut), dCentreY + dRadius * std::cos(dFromCentreOut));
    }
    const GMP::Point3DC oOldEnd = poCopy->IsEmpty() ? oStart : poCopy->GetEndPoint();
    const bool bChanged = poCopy->IsEmpty() || Differs(oOldEnd.GetX(), oEnd.GetX()) ||
                          Differs(oOldEnd.GetY(), oEnd.GetY()) || Differs(std::fabs(poCopy->GetRadius()), dRadius) ||
                          poCopy->IsClockwise() != bClockwise;
    if (bChanged && !Define(oStart, oEnd, dRadius, bClockwise))
    {
        return;
    }
    SetModified(false);
    HzInputPageC::StoreCtrls();
}
} // namespace CVE
