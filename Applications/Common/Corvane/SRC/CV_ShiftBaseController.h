#pragma once
#include "CV_SelectScopeController.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
class ObjectWizardModelC;
class ShiftBaseDialogC;

// The controller of a design-shift page: it settles the scope of a typed range chainage
// (station equations can give one chainage several places on the centreline) and checks
// the range before the shift is accepted. Its subclass says where the shift keeps its
// range; the add-ons derive from it, so the order of its virtual operations is an
// interface between libraries.
class ShiftBaseControllerC : public SelectScopeControllerC
{
public:
    static constexpr long MSG_ShiftRange = 6715;

    // Takes the dialog over under that id and hears its typed chainages.
    ShiftBaseControllerC(ShiftBaseDialogC* poDialog, long lDialogId);
    ~ShiftBaseControllerC() override;

    // The chainage with its chosen scope goes to the range end that was typed.
    void OnScopeSelected(const KRT::ChainageC& oChainage) override;
    // The centreline of the selected task's layer; empty when there is none.
    void GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline) override;
    virtual void OnDialogLineChanged(long lEvent, long lLineId);
    virtual const KRT::ChainageC& GetBeginChainage() = 0;
    virtual const KRT::ChainageC& GetEndChainage() = 0;
    virtual void SetBeginChainage(const KRT::ChainageC& oChainage) = 0;
    virtual void SetEndChainage(const KRT::ChainageC& oChainage) = 0;
    virtual bool IsShiftApplied() = 0;
    // True when the range begins before it ends; otherwise the surveyor is told.
    virtual bool CheckShiftRange(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd);
    virtual bool IsShiftAvailable() { return true; }

    // Whether the shift may be accepted: nothing to check when it is off or not offered;
    // else both range chainages with a settled scope and in order.
    bool CheckShiftData();

    // A shift controller is always a page of the design-shift screen.
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }

protected:
    // The subclasses' range and switch in the selected task. Without a task the getters
    // report "poModel" and answer an invalid chainage, the switch reports "false" and is
    // off, and the setter reports "false" and changes nothing.
    using TaskChainageGetT = const KRT::ChainageC& (ObjectWizardModelC::*)() const;
    using TaskChainageSetT = void (ObjectWizardModelC::*)(const KRT::ChainageC&);
    static const KRT::ChainageC& GetTaskChainage(TaskChainageGetT pfnGet);
    static void SetTaskChainage(TaskChainageSetT pfnSet, const KRT::ChainageC& oChainage);
    static bool GetTaskSwitch(bool (ObjectWizardModelC::*pfnGet)() const);

private:
    // False while the scope is open (the surveyor is asked) or cannot be settled.
    bool SettleScope(bool bBegin);

    OBS::MemberCommandC<ShiftBaseControllerC> m_oLineObserver;
    bool m_bBeginPending = false;
};
} // namespace CV
