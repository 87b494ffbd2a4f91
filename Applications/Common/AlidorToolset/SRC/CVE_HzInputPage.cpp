#include "CVE_HzInputPage.h"

#include "CVE_ChainageComboLine.h"
#include "CVE_SegmentListIterator.h"

namespace CVE
{
void HzInputPageC::ShowStartChainage()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && poModel->m_poSegmentListIter != nullptr && m_pStartChainage != nullptr)
    {
        m_pStartChainage->SetChainage(poModel->m_poSegmentListIter->GetSegmentChainage(true));
    }
}
} // namespace CVE
