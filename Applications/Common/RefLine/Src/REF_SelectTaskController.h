#pragma once
#include "GUI/GControllerC.h"

namespace GUI
{
class ApplicationC;
}

namespace REF
{
class RefLineModelC;

// The task choice after the job selection: F1 takes the chosen task into the model and the
// settings and continues; SHIFT F2 opens the settings for the chosen task.
class SelectTaskControllerC : public GUI::GControllerC
{
public:
    static constexpr long DLG_SelTask = 1;
    static constexpr long CTL_Config = 1;

    SelectTaskControllerC(GUI::ApplicationC* poApplication, RefLineModelC* poModel, long lTextModule);
    ~SelectTaskControllerC() override;

    RefLineModelC* GetRefLineModel() const;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;

private:
    // The task of the page's chosen entry; -1 (reported) when there is none.
    short GetSelectedTask() const;

    GUI::ApplicationC* m_poApplication;
    long m_lTextModule;
};
} // namespace REF
