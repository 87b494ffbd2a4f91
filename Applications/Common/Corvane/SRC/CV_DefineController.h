#pragma once
#include "CV_SelectScopeController.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
class DefineDialogC;
class SelectElementModelC;

// The define controller (id 2018): what is to be staked or checked before measuring. It
// holds measuring (2000) and the configuration (2001) as sub-controllers, starts
// measuring with F1 and offers the design shift (F3), the task management (F4) and the
// saving of the task (F5). Its model is the element selection model its dialog and the
// selection screens work on. The road application's and the add-ons' define controllers
// derive from it: the order of its virtual operations is an interface between libraries.
class DefineControllerC : public OBS::CommandC, public SelectScopeControllerC
{
public:
    DefineControllerC();
    ~DefineControllerC() override;

    void Execute(long lEventId, long lArgument) override;
    virtual DefineDialogC* CreateDefineDialog() = 0;
    virtual bool IsDefinitionComplete() = 0;
    virtual void ShowDefinitionIncomplete() = 0;
    virtual bool UsesDefinedChainage() = 0;
    virtual bool OffersReselectElements() = 0;
    virtual GUI::ControllerC* CreateShiftController() = 0;
    // Whether the task may be saved as it is; true here.
    virtual bool CheckSelection();
    // Run when measuring starts: a switched extend-line setting resets the method's
    // state, a shift of another centreline is dropped.
    virtual void UpdateFromConfig();
    virtual void SetFunctionKeys();
    virtual void OnConfigNotify(long lCode, long lValue);
    virtual void OnDialogNotify(long lEventId, long lLineId);
    virtual void UpdateDialog();
    virtual bool IsShiftApplied();
    virtual bool InitChainageFromPosition();

    void OnScopeSelected(const KRT::ChainageC& oChainage) override {}
    void GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF5Pressed() override;

    // The chainage of the current position on the selected layer, into the set-out model
    // (item 45, stake only) or into the task as its defined chainage.
    void SetChainageFromPosition(bool bToSetoutModel);
    void ReselectElements(bool bReset);
    bool IsMeasControllerActive() const { return m_bMeasControllerActive; }
    // Line events of another dialog (a tabbed define controller's extra page) reach
    // OnDialogNotify too.
    void AttachDialogSubject(OBS::SubjectC* poSubject);
    // The controller's model as the selection model; null when it is not one.
    SelectElementModelC* GetSelectionModel() const;

private:
    void OnConfigEvent(long lCode, long lValue) { OnConfigNotify(lCode, lValue); }
    void OnDialogEvent(long lEventId, long lLineId) { OnDialogNotify(lEventId, lLineId); }
    void OnMeasuringClosed(long lExitCode);
    // Measuring becomes the active sub-controller; false when it could not.
    bool StartMeasuring(long lCtrlId);

    OBS::MemberCommandC<DefineControllerC> m_oConfigObserver;
    OBS::MemberCommandC<DefineControllerC> m_oDialogObserver;
    bool m_bMeasControllerActive = false;
    KRT::ValueC m_oWorkingCorridor;
    bool m_bExpandLines = true;
};
} // namespace CV
