/*
 * Builds the extras menu from the command list of the active set-out method. On creation the
 * dialog sets title and help, then walks the list: each command's factory says whether it is
 * offered at all, and a command object made for the purpose says whether it can run now. Choosing
 * an entry runs nothing here. The entry last chosen is kept in a menu context, restored on
 * activation and saved by SaveSelection under the same key.
 */
#include "CV_ExtrasMenuDlg.h"

#include "ABL/CommandFactoryI.h"
#include "ABL/MenuContextC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_ExtraMenuCommandTable.h"
#include "CV_MenuConfig.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethod.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <memory>

namespace CV
{
namespace
{
constexpr unsigned long K_CV_BLANK_ARROW_TOK = 175;
constexpr long CONTEXT_ROAD_AND_TUNNEL = 505;
constexpr long CONTEXT_RAIL = 521;
constexpr long APPL_TYPE_TUNNEL = 10130;
constexpr long APPL_TYPE_RAIL = 12050;

// Whether the command can run now, asked as the menu asks: a command without a tester
// cannot.
bool IsExecutableForMenu(UTL::CommandI& oCommand)
{
    // The tester belongs to the caller, so it is held here and deleted once the question is
    // answered.
    const std::unique_ptr<UTL::ExecuteTesterI> poTester(oCommand.CreateExecuteTester());
    if (poTester == nullptr)
    {
        return false;
    }
    poTester->SetFlag(1);
    return poTester->IsExecutable();
}
} // namespace

ExtrasMenuDlgC::ExtrasMenuDlgC()
{
    if (!SetModel(ModelManagerC::Instance()->GetModel(MODEL_Road)))
    {
        UTL_ASSERT_TEXT("ExtrasMenuDlgC::SetModel(ModelManagerC::Instance()->GetModel(MODEL_Road))");
    }
    SetDialogNumber(DLG_ExtrasMenu);
}

ExtrasMenuDlgC::~ExtrasMenuDlgC() = default;

long ExtrasMenuDlgC::ContextKey()
{
    // Activation and saving must use the same key, or the kept entry is not found again. Method 3
    // gives key 5, method 503 gives key 505.
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId() + 2;
}

void ExtrasMenuDlgC::OnDialogCreated()
{
    SetTitle(GetPanelTitle(DLG_ExtrasMenu));
    if (const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig())
    {
        // The tunnel's menu is the road's, with the road's help: its configuration carries
        // the tunnel's own type.
        if (poConfig->GetApplType() == ODM::DbApplicationC::AT_Corvane || poConfig->GetApplType() == APPL_TYPE_TUNNEL)
        {
            SetHelpId(CONTEXT_ROAD_AND_TUNNEL, 0);
        }
        else if (poConfig->GetApplType() == APPL_TYPE_RAIL)
        {
            SetHelpId(CONTEXT_RAIL, 0);
        }
    }
    else
    {
        UTL_ASSERT_TEXT("poConfig");
    }
    AddCommandEntries();
    GUI::MenuDialogC::OnDialogCreated();
}

void ExtrasMenuDlgC::AddCommandEntries()
{
    const SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    // Without an active method or a list for it, the menu simply stays empty; this is not
    // reported.
    const MenuConfigC* poMenuConfig = poMethod == nullptr ? nullptr : poMethod->GetExtrasMenuConfig();
    if (poMenuConfig == nullptr)
    {
        return;
    }
    // The count is read anew after each item.
    for (unsigned short unIndex = 0; unIndex < poMenuConfig->GetItemCount(); ++unIndex)
    {
        const MenuItemS* poItem = poMenuConfig->GetItem(unIndex);
        // A missing item is reported and passed over, and the entries after it are still added.
        if (poItem == nullptr)
        {
            UTL_ASSERT_TEXT("0 != pvMenuItem");
            continue;
        }
        AddCommandEntry(poItem->m_lControllerId);
    }
}

void ExtrasMenuDlgC::AddCommandEntry(long lCommandId)
{
    // The id is cut to a short before the base is taken off. Command ids therefore have to fit a
    // short for the menu's controller to get the same id back when it adds the base.
    const long lEntryId = static_cast<short>(lCommandId) - CMD_ID_ENGINEERING_FIRST;
    // The blank entry is dealt with before the factory lookup, as it needs no factory: it is added
    // with its own text and disabled at once.
    if (lCommandId == CMD_ID_DO_NOTHING)
    {
        if (AddItem(StringC(ODM::DbApplicationC::AT_Corvane, K_CV_BLANK_ARROW_TOK), lEntryId) != lEntryId)
        {
            UTL_ASSERT_TEXT("AddItem(StringC(ODM::DbApplicationC::AT_Corvane, K_CV_BLANK_ARROW_TOK), CMD_ID_DO_NOTHING - "
                            "CMD_ID_ENGINEERING_FIRST) == CMD_ID_DO_NOTHING - CMD_ID_ENGINEERING_FIRST");
        }
        EnableItem(lEntryId, false);
        return;
    }
    ABL::CommandFactoryI* poFactory = FindExtrasFactory(lCommandId);
    if (poFactory == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poFactory");
        return;
    }
    // Two questions with different results: a command that is not available gets no entry, while
    // one that is available but cannot run now is shown greyed.
    if (!poFactory->IsAvailable())
    {
        return;
    }
    // This command object serves only to supply the tester and is deleted when the function
    // returns.
    const std::unique_ptr<UTL::CommandI> poCommand(poFactory->CreateCommand());
    if (poCommand == nullptr)
    {
        return;
    }
    const bool bEnabled = IsExecutableForMenu(*poCommand);
    if (AddItem(StringC(ODM::DbApplicationC::AT_Corvane, poFactory->GetMenuTok()), lEntryId) != lEntryId)
    {
        UTL_ASSERT_TEXT("AddItem(StringC(ODM::DbApplicationC::AT_Corvane, poFactory->GetMenuTok()), "
                        "(short)pvMenuItem->m_lControllerId - CMD_ID_ENGINEERING_FIRST) == "
                        "pvMenuItem->m_lControllerId - CMD_ID_ENGINEERING_FIRST");
    }
    // Disabling goes by entry id, so it has to wait until the entry has been added.
    if (!bEnabled)
    {
        EnableItem(lEntryId, false);
    }
}

void ExtrasMenuDlgC::OnDialogActivated()
{
    // The context object lives for this call only; what it keeps between calls is found again by
    // application and key.
    ABL::MenuContextC oContext(*this, ODM::DbApplicationC::AT_Corvane, ContextKey());
    oContext.Activate();
    GUI::MenuDialogC::OnDialogActivated();
}

void ExtrasMenuDlgC::SaveSelection()
{
    ABL::MenuContextC oContext(*this, ODM::DbApplicationC::AT_Corvane, ContextKey());
    oContext.Keep();
}
} // namespace CV
