/*
 * Keeps a chainage in two forms: m_dChainage runs without station equations, while the input shows
 * the station with them applied. SetChainage converts from chainage to station; OnTextEntered
 * converts back through ConvertStationToChainage. A station that fits several zones leaves its
 * candidates in m_vecEquation and asks through the model for a choice, which SelectEquation
 * completes. EVT_ValueEntered is sent once a chainage is settled.
 */
#include "CVE_ChainageComboLine.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_EditorModel.h"
#include "CVE_StationEquationList.h"
#include "CVE_XMLManager.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long MSG_NotBeyondStart = 6104;
constexpr unsigned long TOK_NotBeyondStart = 150;
constexpr long MSG_Ambiguous = 6116;
constexpr unsigned long TOK_Ambiguous = 194;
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

ChainageComboLineC::~ChainageComboLineC()
{
    // Another line may have registered itself since, so the model's pointer is cleared only if it
    // is this one.
    if (m_pCVEModel != nullptr && m_pCVEModel->m_pChainageComboLine == this)
    {
        m_pCVEModel->m_pChainageComboLine = nullptr;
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
    // Counts from the start of the horizontal alignment: with a start of 1000, chainage 1250 gives
    // 250. A negative result is asserted but still returned.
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
    m_vecEquation.clear();
    GetChainageInputCtrl()->SetValue(0.0);
}

bool ChainageComboLineC::OnTextEntered(const StringC& strText)
{
    // Saved before TakeText replaces the input's value, so that a refused station can be undone.
    const double dBefore = GetChainageInputCtrl()->IsEmpty() ? m_dChainage : GetChainageInputCtrl()->GetValue();
    const bool bWasEmpty = GetChainageInputCtrl()->IsEmpty();
    const double dChainageBefore = m_dChainage;
    if (!GetChainageInputCtrl()->TakeText(strText))
    {
        return false;
    }
    if (!ConvertStationToChainage(GetChainageInputCtrl()->GetValue()))
    {
        // A station waiting for its zone stays shown as typed.
        if (!m_vecEquation.empty())
        {
            return false;
        }
        m_dChainage = dChainageBefore;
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
    // Holds as the result when the design has no equations, where station and chainage are the
    // same.
    m_dChainage = dStation;
    m_vecEquation.clear();
    const StationEquationListC* poList = XMLManagerC::Instance()->GetStationEquationList(false);
    const std::vector<StationEquationS> vecZones =
        poList != nullptr ? poList->GetEquationsInRange(-ALL_STATIONS, ALL_STATIONS).GetEntries()
                          : std::vector<StationEquationS>();
    if (vecZones.empty())
    {
        return true;
    }
    bool bRefused = false;
    double dOffset = 0.0;
    // Each zone the station lies in gives a candidate, unless it falls at or before the
    // start; the last of them decides whether a single station is refused.
    const auto Examine = [&](double dZoneOffset, double dBack, double dAhead, double dInternal) {
        const double dChainage = dStation - dZoneOffset;
        // The comparison is between chainages, not stations. If a station could mean 900 or 1100
        // and the start line is at 1000, the 900 is dropped and 1100 is taken without asking.
        bRefused = m_pStartChainage != nullptr && CTT::IsLessEqual(dChainage, m_pStartChainage->GetChainage());
        dOffset = dZoneOffset;
        if (!bRefused)
        {
            EquationRowDataC oCandidate;
            oCandidate.m_dBack = dBack;
            oCandidate.m_dAhead = dAhead;
            oCandidate.m_dInternal = dInternal;
            m_vecEquation.push_back(oCandidate);
        }
    };
    // Before the first equation station and chainage agree, so the candidate has offset 0 and its
    // three values stay zero.
    if (dStation < vecZones.front().m_dStaBack)
    {
        Examine(0.0, 0.0, 0.0, 0.0);
    }
    // A zone reaches from its ahead station to the next equation's back station, the last one
    // without end. With a single equation of back 1000, ahead 800 and internal 1000, station 900
    // lies before it as chainage 900 and also in its zone, with offset -200, as chainage 1100: two
    // candidates.
    for (size_t i = 0; i < vecZones.size(); ++i)
    {
        const bool bLast = i + 1 == vecZones.size();
        if (CTT::IsGreaterEqual(dStation, vecZones[i].m_dStaAhead) &&
            (bLast || CTT::IsLessEqual(dStation, vecZones[i + 1].m_dStaBack)))
        {
            Examine(vecZones[i].m_dStaAhead - vecZones[i].m_dStaInternal, vecZones[i].m_dStaBack,
                    vecZones[i].m_dStaAhead, vecZones[i].m_dStaInternal);
        }
    }
    if (m_vecEquation.size() >= 2)
    {
        ABL::MessageBoxC oBox(1, MSG_Ambiguous, EDITOR_TEXTS, TOK_Ambiguous, GUI::MessageDialogC::BTN_Ok);
        oBox.AddArgument(GUI::FormatChainage(dStation, 0));
        oBox.Run();
        // Registered before the notification, so that whoever answers it can find this line and
        // its candidates through the model.
        m_pCVEModel->m_pChainageComboLine = this;
        m_pCVEModel->GetSubject().Notify(CVEditorModelC::EVT_ChooseStationRange, GetId());
        return false;
    }
    // Must be empty from here on, since OnTextEntered takes remaining candidates as a station
    // still waiting for its zone.
    m_vecEquation.clear();
    if (bRefused)
    {
        ABL::MessageBoxC(1, MSG_NotBeyondStart, EDITOR_TEXTS, TOK_NotBeyondStart, GUI::MessageDialogC::BTN_Ok).Run();
        return false;
    }
    m_dChainage = dStation - dOffset;
    return true;
}

void ChainageComboLineC::SelectEquation(unsigned int unIndex)
{
    // Also catches a choice made after the candidates were cleared.
    if (unIndex >= m_vecEquation.size())
    {
        UTL_ASSERT_TEXT("m_vecEquation.size()>unIndex");
        return;
    }
    const EquationRowDataC& oChosen = m_vecEquation[unIndex];
    // The same offset as in the conversion, applied to the station still shown in the input: 900 -
    // (800 - 1000) = 1100 for the zone above, and 900 - 0 for the stretch before it.
    m_dChainage = GetChainageInputCtrl()->GetValue() - (oChosen.m_dAhead - oChosen.m_dInternal);
    m_vecEquation.clear();
    GetSubject().Notify(EVT_ValueEntered, GetId());
}
} // namespace CVE
