#pragma once
#include "GUI/ControllerC.h"

namespace REF
{
class DefGridDialogC;
class RefLineApplC;
class RefLineModelC;

// The grid step of the grid stake-out: where the grid begins along the segment, its
// increments along and across, what follows the last point of a grid line and how the
// points are named. F1 goes on to the stake-out, keeping the two modes for the next run
// (one pair for the total station, one for GNSS) when they changed; SHIFT F2 the settings.
class DefGridControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_GRID = 1;
    static constexpr long CTL_CONFIG = 1;
    // The archives of the modes: with the total station, and with GNSS.
    static constexpr unsigned long ARCHIVE_TPS = 4;
    static constexpr unsigned long ARCHIVE_GNSS = 5;

    DefGridControllerC(RefLineApplC* poApplication, RefLineModelC* poModel);
    ~DefGridControllerC() override;

    RefLineModelC* GetRefLineModel() const;
    DefGridDialogC* GetGridDialog() const { return m_poDialog; }

    void Setup() override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    bool LoadGridConfig();
    bool StoreGridConfig() const;

private:
    unsigned long ArchiveNumber() const;

    RefLineApplC* m_poApplication;
    DefGridDialogC* m_poDialog = nullptr;
};
} // namespace REF
