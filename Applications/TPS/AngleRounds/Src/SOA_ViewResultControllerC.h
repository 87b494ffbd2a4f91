#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace SOA
{
class SetsModelC;
class ViewResultDialogC;

// The result view: the results by set, or by target in one set, as the sets model's view
// mode says. F4 switches the use of the chosen set or target and computes again at once;
// F3 on a set opens the view of its targets, a child of the same class.
class ViewResultControllerC : public GUI::ControllerC
{
public:
    static constexpr long eMainDialog = 4096;
    static constexpr long SOA_ViewAngleResultOfPoint = 1;
    static constexpr long SOA_ViewDistResultOfPoint = 2;

    ViewResultControllerC(GUI::AppBaseC* poParent, SetsModelC* poSetsModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

private:
    SetsModelC* GetSetsModel() const;
    ViewResultDialogC* GetMainDialog() const;
    void OnListNotification(long lEventId, long lArgument);
    void DefineTargetsKey();
    void OpenTargets(unsigned long unMode, long lChildId);
    // Inverts the angle or distance use of a set or target and computes again; false when
    // the model refuses.
    bool SwitchUse(int eList, unsigned short unNumber, bool bDistance);
    void RefillList();
    void ShowAtLeastOne(unsigned long ulWordToken);

    OBS::MemberCommandC<ViewResultControllerC> m_oListObserver;
};
} // namespace SOA
