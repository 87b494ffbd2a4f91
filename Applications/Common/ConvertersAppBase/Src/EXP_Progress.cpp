/*
 * Turns percentages reported per export phase into at most one visible window. Show creates the
 * windows, the commands pass reports on to OnProgress, and that hides the other phases' windows
 * before it updates its own. Reports that arrive before Show are dropped, because no window exists
 * yet.
 */
#include "EXP_Progress.h"

#include "GUI/ProgressDialogC.h"

#include <algorithm>

namespace EXP
{
namespace
{
// Reading the job, writing the file, applying the style sheet.
constexpr unsigned long s_aulTitles[ExportProgress::PHASE_COUNT] = {8888, 10728, 10661};
constexpr long PERCENT_Done = 100;
} // namespace

ExportProgress::ExportProgress(long lApplType) : m_lApplType(lApplType)
{
    for (auto& poCommand : m_apoCommands)
    {
        poCommand = std::make_unique<BSS::TSK::MemberCommandC<ExportProgress>>(this, &ExportProgress::OnProgress);
    }
}

ExportProgress::~ExportProgress() { Hide(); }

void ExportProgress::Show()
{
    for (int nPhase = 0; nPhase < PHASE_COUNT; ++nPhase)
    {
        auto& poDialog = m_apoDialogs[static_cast<size_t>(nPhase)];
        if (poDialog == nullptr)
        {
            poDialog = std::make_unique<GUI::ProgressDialogC>();
            poDialog->SetText(StringC(m_lApplType, s_aulTitles[nPhase]));
        }
    }
    // A repeated call keeps the windows it finds and just takes them off the screen.
    Hide();
}

void ExportProgress::Hide()
{
    for (auto& poDialog : m_apoDialogs)
    {
        if (poDialog != nullptr)
        {
            poDialog->Hide();
        }
    }
}

BSS::TSK::MemberCommandC<ExportProgress>& ExportProgress::GetCommand(int nPhase)
{
    // A phase outside the array makes at() throw std::out_of_range, whereas GetDialog answers null
    // for it.
    return *m_apoCommands.at(static_cast<size_t>(nPhase));
}

const GUI::ProgressDialogC* ExportProgress::GetDialog(int nPhase) const
{
    return nPhase < 0 || nPhase >= PHASE_COUNT ? nullptr : m_apoDialogs[static_cast<size_t>(nPhase)].get();
}

void ExportProgress::OnProgress(long lPercent, long lPhase)
{
    if (lPhase < 0 || lPhase >= PHASE_COUNT || m_apoDialogs[static_cast<size_t>(lPhase)] == nullptr)
    {
        return;
    }
    for (int nPhase = 0; nPhase < PHASE_COUNT; ++nPhase)
    {
        if (nPhase != lPhase)
        {
            m_apoDialogs[static_cast<size_t>(nPhase)]->Hide();
        }
    }
    GUI::ProgressDialogC& oDialog = *m_apoDialogs[static_cast<size_t>(lPhase)];
    // Clamping comes before the narrowing cast: -5 becomes 0 and 250 becomes 100, while a bare
    // cast would wrap -5 to 65531.
    oDialog.SetPosition(static_cast<unsigned short>(std::clamp(lPercent, 0L, PERCENT_Done)));
    if (lPercent < PERCENT_Done)
    {
        oDialog.Show();
    }
    else
    {
        oDialog.Hide();
    }
}
} // namespace EXP
