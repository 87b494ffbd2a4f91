#pragma once
#include "GUI/GControllerC.h"

namespace GUI
{
class ApplicationC;
}

namespace DDN
{
class DMDataNewModelC;

// New line and new arc: the choice of the method, then the entry by that method. F1 opens
// the entry; an entry closed after its store goes back to the key-in's menu, one left
// with back shows the choice again with the method chosen last.
class MethodControllerC : public GUI::GControllerC
{
public:
    enum KindE : long
    {
        MK_Line = 0,
        MK_Arc = 1
    };
    static constexpr long DLG_Method = 1;
    static constexpr long CTL_Entry = 1;

    MethodControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel, KindE eKind);

    void OnF1Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

private:
    DMDataNewModelC* GetDataNewModel() const;
    long& ChosenMethod() const;
    GUI::ControllerC* CreateEntry();

    GUI::ApplicationC* m_poApplication;
    KindE m_eKind;
};
} // namespace DDN
