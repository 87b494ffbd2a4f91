/*
 * Gives the input pages their shared checks and helpers: finding needed lines that are empty,
 * refusing a length that does not run forward, moving a straight's end and showing the start
 * chainage. Derived pages supply NeededLines and call these around their own store.
 */
#include "CVE_HzInputPage.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/LineC.h"
#include "GMP/SegmentC.h"

#include <cmath>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long MSG_NotBeyondStart = 6104;
constexpr unsigned long TOK_NotBeyondStart = 150;
} // namespace

// A difference that reaches the tolerance already counts as a change.
bool HzInputPageC::Differs(double dA, double dB)
{
    return CTT::IsGreaterEqual(std::fabs(dA - dB), CHANGE_TOLERANCE);
}

GUI::ComboLineCtrlC* HzInputPageC::FindMissingLine() const
{
    const GMP::SegmentC* poCopy = GetCopy<GMP::SegmentC>();
    // An element that has geometry is not reported, even with a line empty; LacksNeededLine below
    // makes no such exception.
    if (poCopy == nullptr || !poCopy->IsEmpty())
    {
        return nullptr;
    }
    for (GUI::ComboLineCtrlC* poLine : NeededLines())
    {
        if (IsEmpty(poLine))
        {
            return poLine;
        }
    }
    return nullptr;
}

bool HzInputPageC::LacksNeededLine() const
{
    for (const GUI::ComboLineCtrlC* poLine : NeededLines())
    {
        if (IsEmpty(poLine))
        {
            return true;
        }
    }
    return false;
}

// True means refused, and the caller has to stop its store. A run of 0 or -5 is refused, one of 5
// passes.
bool HzInputPageC::RefuseRunNotBeyondStart(double dRun)
{
    if (!CTT::IsLessEqual(dRun, CHANGE_TOLERANCE))
    {
        return false;
    }
    m_bStoreSucceeded = false;
    ABL::MessageBoxC(1, MSG_NotBeyondStart, EDITOR_TEXTS, TOK_NotBeyondStart, GUI::MessageDialogC::BTN_Ok).Run();
    if (m_pEndChainage != nullptr)
    {
        SetFocus(m_pEndChainage->GetId());
    }
    return true;
}

void HzInputPageC::EndLineAt(GMP::LineC& oLine, double dX, double dY)
{
    const GMP::Point3DC oStart = oLine.GetStartPoint();
    // An empty line counts as ending at its start, so an end given at that same point creates
    // nothing.
    const GMP::Point3DC oOldEnd = oLine.IsEmpty() ? oStart : oLine.GetEndPoint();
    if (Differs(oOldEnd.GetX(), dX) || Differs(oOldEnd.GetY(), dY))
    {
        oLine.Create(GMP::Point3DC(oStart.GetX(), oStart.GetY()), GMP::Point3DC(dX, dY));
    }
}

void HzInputPageC::ShowStartChainage()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && poModel->m_poSegmentListIter != nullptr && m_pStartChainage != nullptr)
    {
        m_pStartChainage->SetChainage(poModel->m_poSegmentListIter->GetStation(true));
    }
}
} // namespace CVE
