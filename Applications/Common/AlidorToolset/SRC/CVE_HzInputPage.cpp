#include "CVE_HzInputPage.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/SegmentC.h"

#include <cmath>

namespace CVE
{
bool HzInputPageC::Differs(double dA, double dB)
{
    return CTT::IsGreaterEqual(std::fabs(dA - dB), CHANGE_TOLERANCE);
}

GUI::ComboLineCtrlC* HzInputPageC::FindMissingLine() const
{
    const GMP::SegmentC* poCopy = GetCopy<GMP::SegmentC>();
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

void HzInputPageC::ShowStartChainage()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && poModel->m_poSegmentListIter != nullptr && m_pStartChainage != nullptr)
    {
        m_pStartChainage->SetChainage(poModel->m_poSegmentListIter->GetStation(true));
    }
}
} // namespace CVE
