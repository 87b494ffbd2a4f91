#pragma once
#include "GUI/BusyIndicatorC.h"
#include "GUI/ControllerC.h"
#include "STW_ComPerform.h"
#include "STW_SingleMeasShot.h"

#include <cstdint>
#include <memory>

namespace STW
{
class MachineConfigDlgC;
class MachineConfigModelC;

// The slipform machine's configuration: the points A1 to A4 are measured with the machine
// reflector and handed to the machine PC one by one until it answers with its result, then
// B1 (and B2 when the surveyor says so) with the other reflector; the end goes to the
// machine PC and the configuration page is shown again. The instrument's configuration of
// before comes back when the screen is left.
class MachineConfigControllerC : public GUI::ControllerC, public SingleMeasShotC
{
public:
    static constexpr long DLG_MachineConfig = 0;
    static constexpr long DLG_MachineConfigResult = 1;
    static constexpr long CTL_MeasStart = 2;

    MachineConfigControllerC();
    ~MachineConfigControllerC() override;
    MachineConfigControllerC(const MachineConfigControllerC&) = delete;
    MachineConfigControllerC& operator=(const MachineConfigControllerC&) = delete;

    bool OnControllerEvent(bool bCloseRequest) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnF4Pressed() override;
    void OnShotDone(long lCode, long lArgument) override;
    // Asked when the result is left backwards: true when the procedure is to end.
    bool ConfirmQuit();
    int32_t GetPointCounter() const { return m_lPointCounter; }

private:
    MachineConfigModelC* GetMachineConfigModel() const;
    MachineConfigDlgC* GetMeasDialog() const;
    bool ReturnToConfiguration();
    void RestartA();
    // The point with the last measurement to the machine PC; without an answer that is told
    // and the count goes back to lPoint.
    ComPerformC::SlipfAnswerS SendPoint(const StringC& strName, int32_t lPoint);
    void SendAPoint(int32_t lPoint);
    void SendBPoint(int32_t lPoint, const StringC& strName);
    void EndSequence();
    long Ask(long lNumber, unsigned long ulToken, long lButtons) const;
    // The instrument measures with the A points' reflector, or with the machine's prism for
    // the B points.
    static void SelectReflector(bool bBPoints);

    std::unique_ptr<TPI::MeasConfigC> m_poSavedMeasConfig;
    std::unique_ptr<GUI::BusyIndicatorC> m_poBusyIndicator;
    int32_t m_lPointCounter = 0;
};
} // namespace STW
