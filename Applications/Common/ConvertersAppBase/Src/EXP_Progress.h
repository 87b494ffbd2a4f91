#pragma once
#include "BSS/TSK/CommandC.h"

#include <array>
#include <memory>

namespace GUI
{
class ProgressDialogC;
}

namespace EXP
{
// The writer's progress while an export runs: a window for each phase (reading the job,
// writing the file, applying the style sheet) with its title, shown while its phase is
// under way and taken away when it reaches 100 % or another phase reports.
class ExportProgress : public BSS::TSK::CommandC
{
public:
    static constexpr int PHASE_COUNT = 3;

    // The titles are texts of that application's module.
    explicit ExportProgress(long lApplType);
    ExportProgress(const ExportProgress&) = delete;
    ExportProgress& operator=(const ExportProgress&) = delete;
    ~ExportProgress() override;

    // Makes the windows, none of them on the screen before the first report.
    void Show();
    void Hide();
    // The command that hands the phase's reports to OnProgress.
    BSS::TSK::MemberCommandC<ExportProgress>& GetCommand(int nPhase);
    // A phase outside 0 to 2 changes nothing.
    void OnProgress(long lPercent, long lPhase);
    // Null until shown.
    const GUI::ProgressDialogC* GetDialog(int nPhase) const;

private:
    std::array<std::unique_ptr<BSS::TSK::MemberCommandC<ExportProgress>>, PHASE_COUNT> m_apoCommands;
    std::array<std::unique_ptr<GUI::ProgressDialogC>, PHASE_COUNT> m_apoDialogs;
    long m_lApplType;
};
} // namespace EXP
