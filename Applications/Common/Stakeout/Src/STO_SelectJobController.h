#pragma once
#include "GUI/ControllerC.h"

namespace STO
{
class ConfigModelC;
class SelectJobDialogC;

// The first controller of a stake-out application: the jobs are chosen and the active
// sensor's settings opened. CONT (1) goes on to the stake-out, QUIT (3) ends the
// application, ESC (2) goes back out of it.
class SelectJobControllerC : public GUI::ControllerC
{
public:
    static constexpr long TEXT_MODULE = 10005;
    static constexpr unsigned long TOK_Cont = 17;
    static constexpr unsigned long TOK_Config = 8;
    static constexpr unsigned long TOK_Quit = 76;
    // The titles by the settings' DTM use: points only, DTM only, DTM and points.
    static constexpr unsigned long TOK_TitlePoints = 163;
    static constexpr unsigned long TOK_TitleDtm = 189;
    static constexpr unsigned long TOK_TitleDtmAndPoints = 190;
    // The sensor's settings while they are open.
    static constexpr long CTL_CONFIG = 0;
    static constexpr long EC_Continue = 1;
    static constexpr long EC_Quit = 3;

    SelectJobControllerC(ConfigModelC* poTpsConfigModel, ConfigModelC* poGpsConfigModel);

    void Setup() override;
    // Whatever the settings closed with, the job page shows again.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF6Pressed() override;

    SelectJobDialogC* GetSelectJobDialog() const { return m_poSelectJobDialog; }

private:
    SelectJobDialogC* m_poSelectJobDialog = nullptr;
    ConfigModelC* m_poTpsConfigModel;
    ConfigModelC* m_poGpsConfigModel;
};
} // namespace STO
