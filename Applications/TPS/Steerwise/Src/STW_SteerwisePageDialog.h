#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace STW
{
class ConfigModelC;
class SteerwisePageControllerC;

// The Steerwise page: station tolerance, automatic tracking and the three function-key
// options. A changed key option shows or hides its key on the tracking screen and on this
// page at once and marks the model changed; the items themselves are stored with the page.
// Start screen and automatic configuration have no line. Leaving the page takes its values
// into the model, so that they survive another page or screen shown meanwhile.
class SteerwisePageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long ID_Contr = 1;
    static constexpr long ID_MConf = 2;
    static constexpr long ID_PrismSel = 3;
    static constexpr long ID_StationTolerance = 4;
    static constexpr long ID_AutoTracking = 5;

    SteerwisePageDialogC(SteerwisePageControllerC* poHost, ConfigModelC* poModel);
    ~SteerwisePageDialogC() override;
    SteerwisePageDialogC(const SteerwisePageDialogC&) = delete;
    SteerwisePageDialogC& operator=(const SteerwisePageDialogC&) = delete;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // A page left keeps what was entered: shown again, it is refilled from the model.
    void OnDialogDeactivated() override;
    virtual void OnCtrlChanged(long lEvent, long lCtrlId);

private:
    ConfigModelC* GetConfigModel() const;

    GUI::ComboLineCtrlC* m_poCtrlStationTolerance = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlAutoTracking = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlContr = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlMConf = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlPrismSel = nullptr;
    OBS::MemberCommandC<SteerwisePageDialogC> m_oCtrlChanged;
    SteerwisePageControllerC* m_poHost;
};
} // namespace STW
