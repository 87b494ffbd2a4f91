#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace CVN
{
// The temporary scan interval: whether it is in force (344) and the spacing (345), greyed
// while it is off. The interval outlives the run: the scan keeps it in its defaults.
class ScanTemporaryIntervalDlgC : public GUI::StandardDialogC, public OBS::CommandC
{
public:
    enum LineE : long
    {
        LINE_UseTempInterval = 1,
        LINE_TempInterval = 2
    };
    static constexpr long CONTEXT_Number = 604;

    ScanTemporaryIntervalDlgC();

    void UpdateCtrls() override;
    void StoreCtrls() override;
    // The check box switched: the interval line follows.
    void Execute(long lEventId, long lParameter) override;

private:
    void UpdateIntervalLineState();

    GUI::CheckBoxCtrlC* m_poUseTempIntervalCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poTempIntervalCtrl = nullptr;
};
} // namespace CVN
