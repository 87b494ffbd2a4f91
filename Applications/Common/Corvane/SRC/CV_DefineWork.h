#pragma once
#include "GUI/BitmapTextSelectDialogC.h"
#include "GUI/GControllerC.h"
#include "GUI/GModelC.h"

namespace CV
{
class MenuConfigC;

// The method chosen on the define-work screen.
class DefineWorkModelC : public GUI::GModelC
{
public:
    enum ItemE : long
    {
        MI_lSetoutMethodId = 1
    };

    DefineWorkModelC();
    ~DefineWorkModelC() override;

    // The first method offered, SO_None (0) when none is.
    virtual void SetDefaultValues();
};

// The choice of the set-out method: the running mode's menu entries that the jobs in use
// allow and the user has switched on, each with its caption and description.
class DefineWorkDialogC : public GUI::BitmapTextSelectDialogC
{
public:
    static constexpr long CTRL_Method = 1;

    DefineWorkDialogC();
    ~DefineWorkDialogC() override;

    // Lists the offered methods anew and keeps the chosen one when it is still offered.
    void UpdateCtrls() override;

private:
    void FillMethodList();
};

// The define-work controller: the chosen method is the active set-out method from the
// moment it is chosen, and is remembered per stake or check mode (archives 25 and 24)
// when the screen opens and when F1 leaves it. F2 opens the configuration screen, F3 the
// page on which the user switches methods on and off.
class DefineWorkControllerC : public GUI::GControllerC
{
public:
    static constexpr unsigned long CFG_SET_CHECK = 24;
    static constexpr unsigned long CFG_SET_STAKE = 25;
    static constexpr unsigned long CFG_SET_VERSION = 1;

    DefineWorkControllerC();
    ~DefineWorkControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnCtrlValueChanged(long lEventId, long lLineId) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;

    bool LoadCfgSetData();
    bool StoreCfgSetData();
    bool ActiveSetoutMethod();

private:
    DefineWorkModelC* GetDefineWorkModel() const;
    void SetFunctionKeys();
};

// The menu of the running mode (stake or check) of the active configuration; null
// without one.
const MenuConfigC* GetModeMenuConfig();
// Whether the active configuration offers the method: the road application asks the
// jobs in use and the user's switches, an add-on its own configuration.
bool IsMethodOffered(long lMethodId);
} // namespace CV
