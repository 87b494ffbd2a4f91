#include "CVE_ChainageComboLine.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_EditorModel.h"
#include "CVE_StationEquationList.h"
#include "CVE_XMLManager.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long MSG_NotBeyondStart = 6104;
constexpr unsigned long TOK_NotBeyondStart = 150;
constexpr double ALL_STATIONS = 9999999999.0;
} // namespace

ChainageComboLineC::ChainageComboLineC(CVEditorModelC* poModel, ChainageComboLineC* poStartChainage, long lId)
    : GUI::ComboLineCtrlC(IC_Chainage, lId), m_pCVEModel(poModel), m_pStartChainage(poStartChainage)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pCVEModel");
    }
}

void ChainageComboLineC::SetChainage(double dChainage)
{
    if (m_pCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_dChainage = dChainage;
    GetChainageInputCtrl()->SetValue(m_pCVEModel->ApplyStationEquations(dChainage));
}

double ChainageComboLineC::GetCenterlineChainage() const
{
    if (m_pCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    const double dChainage = m_dChainage - m_pCVEModel->m_dHzStartChainage;
    if (!CTT::IsGreaterEqual(dChainage, 0.0))
    {
        UTL_ASSERT_TEXT("CTT::IsGreaterEqual(dChainageCenterline, 0.0)");
    }
    return dChainage;
}

void ChainageComboLineC::Reset()
{
    m_dChainage = 0.0;
    GetChainageInputCtrl()->SetValue(0.0);
}

bool ChainageComboLineC::OnTextEntered(const StringC& strText)
{
    const double dBefore = GetChainageInputCtrl()->IsEmpty() ? m_dChainage : GetChainageInputCtrl()->GetValue();
    const bool bWasEmpty = GetChainageInputCtrl()->IsEmpty();
    if (!GetChainageInputCtrl()->TakeText(strText))
    {
        return false;
    }
    if (!ConvertStationToChainage(GetChainageInputCtrl()->GetValue()))
    {
        // The line shows what it held, and nothing is announced.
        if (bWasEmpty)
        {
            GetChainageInputCtrl()->SetEmpty();
        }
        else
        {
            GetChainageInputCtrl()->SetValue(dBefore);
        }
        return false;
    }
    GetSubject().Notify(EVT_ValueEntered, GetId());
    return true;
}

bool ChainageComboLineC::ConvertStationToChainage(double dStation)
{
    if (m_pCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    double dOffset = 0.0;
    const StationEquationListC* poList = XMLManagerC::Instance()->GetStationEquationList(false);
    if (poList != nullptr)
    {
        const std::vector<StationEquationS> vecZones = poList->GetEquationsInRange(-ALL_STATIONS, ALL_STATIONS).GetEntries();
        for (size_t i = 0; i < vecZones.size(); ++i)
        {
            const bool bLast = i + 1 == vecZones.size();
            if (CTT::IsGreaterEqual(dStation, vecZones[i].m_dStaAhead) &&
                (bLast || CTT::IsLessEqual(dStation, vecZones[i + 1].m_dStaBack)))
            {
                dOffset = vecZones[i].m_dStaAhead - vecZones[i].m_dStaInternal;
            }
        }
    }
    const double dChainage = dStation - dOffset;
    if (m_pStartChainage != nullptr && CTT::IsLessEqual(dChainage, m_pStartChainage->GetChainage()))
    {
        ABL::MessageBoxC(1, MSG_NotBeyondStart, EDITOR_TEXTS, TOK_NotBeyondStart, GUI::MessageDialogC::BTN_Ok).Run();
        return false;
    }
    m_dChainage = dChainage;
    return true;
}
} // namespace CVE
