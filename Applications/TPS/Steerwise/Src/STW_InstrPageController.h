#pragma once
#include "GUI/ControllerC.h"
#include "STW_TiepointCheck.h"

namespace STW
{
class ConfigModelC;

// The Instrument page of the configuration: F2 starts the platform's station set-up, F3
// the instrument's settings, F4 the tie-point check with the tolerances as typed on the
// page; a check that measured shows its result (or, without one, why not).
class InstrPageControllerC : public GUI::ControllerC, public TiepointCheckC
{
public:
    static constexpr long DLG_Main = 2;
    static constexpr long DLG_TiepointCheckResult = 3;
    static constexpr long APPL_StationSetup = 203;
    static constexpr long APPL_InstrumentSettings = 225;

    explicit InstrPageControllerC(ConfigModelC* poModel);

    bool TestControllerFlags(unsigned long ulFlag) const override;
    void OnActiveDialogClosed(long lExitCode) override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnCheckDone(long lEvent = 0, long lArgument = 0) override;
    void OnMeasurementEvent(long lEvent, long lParameter) override;

private:
    void StartPlatformAppl(long lApplType);
    ConfigModelC* GetConfigModel() const;

    bool m_bMeasSucceeded = false;
};
} // namespace STW
