#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

#include <vector>

namespace CVL
{
class K700ConfigC;
class RulesConnectorC;

// The adjustment of the K700-FIX's inclinometer: a series of readings with the device on
// the track, a second with it turned end for end on the same spot; the new bias is the
// mean of both brought back to raw readings, written into the device's calibration file
// once the surveyor confirms it.
class InclinometerAdjustmentDlgC : public GUI::StandardDialogC
{
public:
    static constexpr long DLG_InclinometerAdjustment = 207;
    static constexpr size_t SERIES_SIZE = 15;
    enum LineE : long
    {
        LINE_Instruction = 1,
        LINE_CurrentBias,
        LINE_NewBias
    };
    enum FlagE : unsigned long
    {
        FLAG_Ignoring = 0x1,
        FLAG_FirstStarted = 0x2,
        FLAG_FirstComplete = 0x4,
        FLAG_Computed = 0x8
    };

    InclinometerAdjustmentDlgC();
    ~InclinometerAdjustmentDlgC() override;

    // The bias of the device's file; false (nothing to adjust) without a readable file.
    bool LoadBias();
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void OnF1Pressed() override;
    // A new inclination of the set-out model is the next reading of the series running.
    void OnSetoutModelChanged(long lItemId, long lArgument);
    bool Calculate();

    unsigned long GetFlags() const { return m_ulFlags; }
    // Radians.
    double GetCurrentBias() const { return m_dCurrentBias; }
    double GetNewBias() const { return m_dNewBias; }

private:
    GUI::BaseCtrlC* CreateCtrl(long lId);
    void UpdateFunctionKeys();
    void CloseSeries(unsigned long ulFlag);
    void WriteNewBias();

    K700ConfigC* m_poConfig = nullptr;
    unsigned long m_ulFlags = FLAG_Ignoring;
    double m_dCurrentBias = 0.0;
    double m_dNewBias;
    std::vector<double> m_vdFirst;
    std::vector<double> m_vdSecond;
    OBS::MemberCommandC<InclinometerAdjustmentDlgC> m_oObserver;
    OBS::SubjectC* m_poNotifier = nullptr;
    // Set when this dialog opened the device's connection itself.
    RulesConnectorC* m_poConnectedOwner = nullptr;
};
} // namespace CVL
