/*
 * Settles which scope of the centreline an entered chainage belongs to, asking the surveyor when
 * several hold it. CheckChainageScope either settles it at once and returns true, or opens the
 * scope dialog, keeps the chainage as pending and returns false. When that dialog closes with
 * CONT, the chosen scope id goes into the pending chainage, and the notifier leads through the
 * command to Execute, OnScopeEvent and finally OnScopeSelected. Both controller classes share this
 * core and differ only in their GUI base class.
 */
#include "CV_SelectScopeController.h"

#include "CV_SelectScopeDialog.h"
#include "GUI/MessageDialogC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace CV
{
namespace
{
constexpr long MSG_NoScope = 6612;
constexpr long MSG_SeveralScopes = 6613;
// TOK_K_YES and TOK_K_NO are looked up in module 0, the other texts of this block in the
// AT_Corvane module.
constexpr unsigned long TOK_NO_SCOPE = 327;
constexpr unsigned long TOK_SCOPES_CHOOSE = 76;
constexpr unsigned long TOK_SCOPES_KEEP = 71;
constexpr unsigned long TOK_SELECT = 72;
constexpr unsigned long TOK_K_YES = 5079;
constexpr unsigned long TOK_K_NO = 5527;

GUI::FKeyDef BoxKey(const StringC& strCaption)
{
    GUI::FKeyDef oKey;
    oKey.strLable = strCaption;
    return oKey;
}

StringC FormatCount(unsigned long ulToken, size_t nCount)
{
    const StringC strFormat(ODM::DbApplicationC::AT_Corvane, ulToken);
    // The count is passed as an int, so the placeholder in the text has to be one for an int.
    return StringC::Format(strFormat.GetWStr(), static_cast<int>(nCount));
}
} // namespace

void SelectScopeControllerCommandC::Execute(long lEventId, long lArgument)
{
    m_poOwner->Execute(lEventId, lArgument);
}

// The command keeps a plain pointer to the owner. The owner holds this record through a
// unique_ptr, so the pointer does not outlive it.
SelectScopeDataC::SelectScopeDataC(SelectScopeBaseC* poOwner) : m_oCommand(poOwner)
{
    m_oNotifier.Attach(&m_oCommand);
}

SelectScopeDataC::~SelectScopeDataC()
{
    m_oNotifier.Detach(&m_oCommand);
}

SelectScopeBaseC::SelectScopeBaseC() : m_poData(std::make_unique<SelectScopeDataC>(this))
{
}

SelectScopeBaseC::~SelectScopeBaseC() = default;

void SelectScopeBaseC::Execute(long lEventId, long lArgument)
{
    OnScopeEvent(lEventId, lArgument);
}

void SelectScopeBaseC::OnScopeEvent(long, long lArgument)
{
    const KRT::ChainageC oPending = m_poData->m_oPendingChainage;
    // The pending chainage is copied and cleared before the hook runs. The hook may check another
    // chainage and so set a new pending one, which clearing afterwards would wipe out.
    m_poData->m_oPendingChainage.Reset();
    if (lArgument == DLG_SelectScope && oPending.IsValid())
    {
        OnScopeSelected(oPending);
    }
}

std::vector<KRT::ScopeC> SelectScopeBaseC::FindScopes(const KRT::StringlineC& oCentreline, double dChainage)
{
    std::vector<KRT::ScopeC> vScopes;
    for (size_t n = 0; n < oCentreline.GetScopeCount(); ++n)
    {
        KRT::ScopeC oScope;
        if (!oCentreline.GetScope(n, oScope))
        {
            continue;
        }
        // A scope may run backwards, so its ends are sorted first: start 500 and end 300 still
        // hold 400. Both ends count as inside, so with scopes 0 to 100 and 100 to 200 the chainage
        // 100 lies in both and leads to the question.
        const double dLow = std::min(oScope.dStartChainage, oScope.dEndChainage);
        const double dHigh = std::max(oScope.dStartChainage, oScope.dEndChainage);
        if (dChainage >= dLow && dChainage <= dHigh)
        {
            vScopes.push_back(oScope);
        }
    }
    return vScopes;
}

bool SelectScopeBaseC::CheckScope(KRT::ChainageC& oChainage, const GMP::RefCountPtrC<KRT::StringlineC>& spCentreline,
                                  GUI::ControllerC& oController)
{
    // Read before the check, because the check may make the scope dialog the active one.
    const long lShown = oController.GetActiveDialogId();
    if (RunScopeCheck(oChainage, spCentreline, oController))
    {
        return true;
    }
    m_poData->m_oPendingChainage = oChainage;
    // If the scope dialog was already showing, the earlier return screen is kept; otherwise
    // closing the dialog would try to go back to the dialog itself.
    if (lShown != DLG_SelectScope)
    {
        m_poData->m_lReturnDialogId = lShown;
    }
    return false;
}

bool SelectScopeBaseC::RunScopeCheck(KRT::ChainageC& oChainage, const GMP::RefCountPtrC<KRT::StringlineC>& spCentreline,
                                     GUI::ControllerC& oController)
{
    // With no centreline or no valid chainage there is nothing to settle, and the chainage keeps
    // the scope id it came with.
    if (spCentreline.IsNull() || !oChainage.IsValid())
    {
        return true;
    }
    const std::vector<KRT::ScopeC> vScopes = FindScopes(*spCentreline, oChainage.GetDbl());
    if (vScopes.empty())
    {
        GUI::MessageDialogC oBox(0);
        oBox.SetMessageId(0, MSG_NoScope);
        oBox.SetText(StringC(ODM::DbApplicationC::AT_Corvane, TOK_NO_SCOPE));
        oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
        oBox.Run();
        // A chainage outside every scope is reported but accepted, with any old scope id removed
        // so that it cannot point to a scope that does not hold it.
        oChainage.SetScopeId(KRT::SCOPE_NONE);
        return true;
    }
    if (vScopes.size() == 1)
    {
        oChainage.SetScopeId(vScopes.front().GetScopeId());
        return true;
    }
    // A scope id the chainage already carries can be kept only if that scope also holds the value;
    // this decides between the plain message and the question with three keys.
    const bool bCurrentAmongThem =
        std::any_of(vScopes.begin(), vScopes.end(),
                    [&oChainage](const KRT::ScopeC& oScope) { return oScope.GetScopeId() == oChainage.GetScopeId(); });
    short nPreselected = SelectScopeDialogC::NO_PRESELECTION;
    if (!bCurrentAmongThem)
    {
        GUI::MessageDialogC oBox(0);
        oBox.SetMessageId(3, MSG_SeveralScopes);
        oBox.SetText(FormatCount(TOK_SCOPES_CHOOSE, vScopes.size()));
        oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
        oBox.Run();
    }
    else
    {
        GUI::MessageDialogC oBox(0);
        oBox.SetMessageId(2, MSG_SeveralScopes);
        oBox.SetText(FormatCount(TOK_SCOPES_KEEP, vScopes.size()));
        oBox.SetFunctionKey(GUI::FKEY_F1, BoxKey(StringC(0, TOK_K_YES)));
        oBox.SetFunctionKey(GUI::FKEY_F6, BoxKey(StringC(0, TOK_K_NO)));
        oBox.SetFunctionKey(GUI::FKEY_F4, BoxKey(StringC(ODM::DbApplicationC::AT_Corvane, TOK_SELECT)));
        const long lResult = oBox.Run();
        if (lResult == GUI::FKEY_F1)
        {
            return true;
        }
        // F1 has kept the current scope above and F4 goes on to the list. Any other result, F6
        // included, settles the chainage without a scope.
        if (lResult != GUI::FKEY_F4)
        {
            oChainage.SetScopeId(KRT::SCOPE_NONE);
            return true;
        }
        nPreselected = static_cast<short>(oChainage.GetScopeId());
    }
    if (!oController.AddDialog(DLG_SelectScope, new SelectScopeDialogC(vScopes, nPreselected)))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SelectScope, new SelectScopeDialogC(oScopeCollection))");
    }
    if (!oController.SetActiveDialog(DLG_SelectScope, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_SelectScope, true)");
    }
    // The caller must not go on with the chainage yet. CheckScope keeps it as pending; a
    // controller that calls this function directly has to keep it itself and pass it to
    // CloseScopeDialog.
    return false;
}

bool SelectScopeBaseC::CloseScopeDialog(long lExitCode, GUI::ControllerC& oController, KRT::ChainageC& oPending,
                                        bool& bApplied)
{
    // Set first, so that the caller has a defined answer on the early return as well.
    bApplied = false;
    if (oController.GetActiveDialogId() != DLG_SelectScope)
    {
        return false;
    }
    auto* poDialog = dynamic_cast<SelectScopeDialogC*>(oController.GetDialog(DLG_SelectScope));
    bApplied = lExitCode == GUI::EC_KEY_CONT && poDialog != nullptr;
    if (bApplied)
    {
        // The choice is read while the controller still has the dialog, before the removal below.
        oPending.SetScopeId(poDialog->GetSelectedScopeId());
    }
    // Left with another key the list goes too: a list kept would refuse the next question's
    // list of scopes and show the old one in its place. The chainage still waits unsettled.
    oController.RemoveDialog(DLG_SelectScope);
    return true;
}

bool SelectScopeBaseC::OnScopeDialogClosed(long lExitCode, GUI::ControllerC& oController)
{
    bool bApplied = false;
    if (!CloseScopeDialog(lExitCode, oController, m_poData->m_oPendingChainage, bApplied))
    {
        return false;
    }
    // The screen the question interrupted comes back.
    if (m_poData->m_lReturnDialogId != GUI::ControllerC::NO_DIALOG)
    {
        oController.SetActiveDialog(m_poData->m_lReturnDialogId, true);
    }
    // Told after the removal: the hook may check a chainage again and open a fresh dialog.
    if (bApplied)
    {
        m_poData->m_oNotifier.Notify(0, DLG_SelectScope);
    }
    return true;
}

// The centreline is fetched anew for each check. If GetCentreline leaves the pointer null, the
// check returns true and the chainage stays unchanged.
bool SelectScopeControllerC::CheckChainageScope(KRT::ChainageC& oChainage)
{
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    GetCentreline(spCentreline);
    return CheckScope(oChainage, spCentreline, *this);
}

void SelectScopeControllerC::OnActiveDialogClosed(long lExitCode)
{
    // Closing the scope dialog is dealt with completely by the shared core; only other dialogs
    // reach the base class.
    if (!OnScopeDialogClosed(lExitCode, *this))
    {
        GUI::ControllerC::OnActiveDialogClosed(lExitCode);
    }
}

bool SelectScopeTabbedControllerC::CheckChainageScope(KRT::ChainageC& oChainage)
{
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    GetCentreline(spCentreline);
    return CheckScope(oChainage, spCentreline, *this);
}

// Same split as in SelectScopeControllerC, with the tabbed base class handling the other dialogs.
void SelectScopeTabbedControllerC::OnActiveDialogClosed(long lExitCode)
{
    if (!OnScopeDialogClosed(lExitCode, *this))
    {
        GUI::TabbedControllerC::OnActiveDialogClosed(lExitCode);
    }
}
} // namespace CV
