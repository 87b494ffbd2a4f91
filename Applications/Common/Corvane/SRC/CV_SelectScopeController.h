#pragma once
#include "GMP/RefCountPtrC.h"
#include "GUI/ControllerC.h"
#include "GUI/TabbedControllerC.h"
#include "KRT/ChainageC.h"
#include "OBS/SubjectC.h"

#include <memory>
#include <vector>

namespace KRT
{
class StringlineC;
}

namespace CV
{
class SelectScopeBaseC;
class SelectScopeDataC;

// The command through which the scope record's observer reaches its owner.
class SelectScopeControllerCommandC : public OBS::CommandC
{
public:
    explicit SelectScopeControllerCommandC(SelectScopeBaseC* poOwner) : m_poOwner(poOwner) {}
    void Execute(long lEventId, long lArgument) override;

private:
    SelectScopeBaseC* m_poOwner;
};

// The scope-selection core of a controller: when an entered chainage lies in several
// scopes (station-equation ranges) of the centreline, the surveyor chooses one in the
// scope dialog and the chosen chainage comes back through OnScopeSelected. The add-ons
// derive from it: the order of its virtual operations is an interface between libraries.
class SelectScopeBaseC
{
public:
    static constexpr long DLG_SelectScope = 16;

    SelectScopeBaseC();
    virtual ~SelectScopeBaseC();
    SelectScopeBaseC(const SelectScopeBaseC&) = delete;
    SelectScopeBaseC& operator=(const SelectScopeBaseC&) = delete;

    // The command invoker the observer mechanism calls.
    virtual void Execute(long lEventId, long lArgument);
    // The chainage whose scope the surveyor chose (it carries the scope id).
    virtual void OnScopeSelected(const KRT::ChainageC& oChainage) {}

    void OnScopeEvent(long lEventId, long lArgument);
    // The scopes of the centreline whose chainage range holds the value, in scope order.
    static std::vector<KRT::ScopeC> FindScopes(const KRT::StringlineC& oCentreline, double dChainage);
    // The scope check of any controller that owns the scope dialog: true when the scope is
    // settled now, false when the dialog was opened for the surveyor to choose.
    static bool RunScopeCheck(KRT::ChainageC& oChainage, const GMP::RefCountPtrC<KRT::StringlineC>& spCentreline,
                              GUI::ControllerC& oController);
    // The scope dialog closed: CONT gives the chosen scope to the pending chainage and
    // answers true in bApplied; the dialog goes whatever key closed it, so that the next
    // check opens a fresh one. False when the scope dialog was not the active one.
    static bool CloseScopeDialog(long lExitCode, GUI::ControllerC& oController, KRT::ChainageC& oPending,
                                 bool& bApplied);

protected:
    // The check of CheckChainageScope for the controller that shows the messages and owns
    // the scope dialog; false when the dialog was opened.
    bool CheckScope(KRT::ChainageC& oChainage, const GMP::RefCountPtrC<KRT::StringlineC>& spCentreline,
                    GUI::ControllerC& oController);
    // The closed scope dialog: CONT hands on the chosen scope; the dialog goes whatever
    // key closed it, so that the next check opens a fresh one. False for another dialog.
    bool OnScopeDialogClosed(long lExitCode, GUI::ControllerC& oController);

private:
    std::unique_ptr<SelectScopeDataC> m_poData;
};

// The scope record: the command, the observer bound through it, the notifier, the
// chainage whose scope is being chosen (invalid when none is pending) and the dialog the
// controller showed before the scope dialog.
class SelectScopeDataC
{
public:
    explicit SelectScopeDataC(SelectScopeBaseC* poOwner);
    ~SelectScopeDataC();

    SelectScopeControllerCommandC m_oCommand;
    OBS::SubjectC m_oNotifier;
    KRT::ChainageC m_oPendingChainage;
    long m_lReturnDialogId = GUI::ControllerC::NO_DIALOG;
};

// A controller with the scope check.
class SelectScopeControllerC : public SelectScopeBaseC, public GUI::ControllerC
{
public:
    SelectScopeControllerC() = default;
    virtual void GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline) = 0;
    // True when the chainage is settled now; false when the scope dialog opened.
    bool CheckChainageScope(KRT::ChainageC& oChainage);
    void OnActiveDialogClosed(long lExitCode) override;
};

// A tabbed controller with the scope check (the measuring controllers).
class SelectScopeTabbedControllerC : public SelectScopeBaseC, public GUI::TabbedControllerC
{
public:
    SelectScopeTabbedControllerC() = default;
    virtual void GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline) = 0;
    bool CheckChainageScope(KRT::ChainageC& oChainage);
    void OnActiveDialogClosed(long lExitCode) override;
};
} // namespace CV
