/*
 * Edits a straight of the profile by moving the end of the model's line copy. The four input
 * methods combine two ways to get the run, typed length or chainage difference, with two ways to
 * get the end elevation, typed or from the grade. StoreCtrls resolves both choices separately and
 * hands a single end point to EndLineAt.
 */
#include "CVE_VertStraight.h"

#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_VertElementSelection.h"
#include "GMP/LineC.h"
#include "GUI/ComboLineCtrlC.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Grade = 98;
} // namespace

VertStraightInputPageC::VertStraightInputPageC(CVEditorModelC* poModel)
    : VertInputPageC(poModel, ConfigModelC::METHOD_VtStraight)
{
    // A straight has one grade, so the line for the incoming grade carries the plain grade label
    // and the outgoing one is never placed.
    m_pGradeIn->SetLabel(EDITOR_TEXTS, TOK_Grade);
    LayOutForMethod();
}

// The default serves VEM_LengthEndElevation and also a method value this page does not know.
std::vector<GUI::ComboLineCtrlC*> VertStraightInputPageC::NeededLines() const
{
    switch (m_nShownMethod)
    {
    case VEM_EndChainageEndElevation: return {m_pEndChainage, m_pEndElevation};
    case VEM_LengthGrade: return {m_pLength, m_pGradeIn};
    case VEM_EndChainageGrade: return {m_pEndChainage, m_pGradeIn};
    default: return {m_pLength, m_pEndElevation};
    }
}

void VertStraightInputPageC::UpdateCtrls()
{
    LayOutForMethod();
    const GMP::LineC* poCopy = GetCopy<GMP::LineC>();
    if (poCopy != nullptr && !IsModified())
    {
        ShowStart(*poCopy);
    }
    HzInputPageC::UpdateCtrls();
}

void VertStraightInputPageC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    GMP::LineC* poCopy = GetCopy<GMP::LineC>();
    // Nothing to build without every value of the method.
    if (poCopy == nullptr || !IsModified() || LacksNeededLine())
    {
        SetModified(false);
        HzInputPageC::StoreCtrls();
        return;
    }
    const GMP::Point3DC oStart = poCopy->GetStartPoint();
    const bool bByChainage = m_nShownMethod == VEM_EndChainageEndElevation || m_nShownMethod == VEM_EndChainageGrade;
    const double dRun = bByChainage ? m_pEndChainage->GetChainage() - m_pStartChainage->GetChainage() : Value(m_pLength);
    // Chainages can be typed so that the end lies at or before the start; a typed length is
    // already bounded by the range of its line.
    if (bByChainage && RefuseRunNotBeyondStart(dRun))
    {
        return;
    }
    const bool bByGrade = m_nShownMethod == VEM_LengthGrade || m_nShownMethod == VEM_EndChainageGrade;
    // From an elevation of 100, a run of 50 at slope 0.02 ends at 101.
    const double dEndY = bByGrade ? oStart.GetY() + dRun * SlopeOf(Value(m_pGradeIn)) : Value(m_pEndElevation);
    EndLineAt(*poCopy, oStart.GetX() + dRun, dEndY);
    SetModified(false);
    HzInputPageC::StoreCtrls();
}
} // namespace CVE
