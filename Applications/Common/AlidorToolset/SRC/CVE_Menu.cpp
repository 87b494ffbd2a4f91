/*
 * Fills the editor's menu and passes the chosen entry on through the notifier, without starting
 * any editor itself. SetModel must come first: it accepts nothing but an editor model and fills
 * the items, which activation and UpdateCtrls then rely on.
 */
#include "CVE_Menu.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Title = 4;
constexpr long HELP_ID = 387;
constexpr unsigned long TOK_Entries[6] = {5, 6, 265, 228, 7, 210};
constexpr short KIND_Rail = 2;
constexpr int REF_CenterLine = 5;
} // namespace

MenuC::MenuC()
{
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    SetHelpId(HELP_ID);
}

bool MenuC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GUI::ModelHandlerC::SetModel(poModel);
    FillItems();
    return true;
}

CVEditorModelC* MenuC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void MenuC::FillItems()
{
    RemoveAllCtrls();
    // The entry values run without a gap from 1, so entry - 1 indexes the text tokens:
    // ENTRY_Conversion, 6, takes the last one, at index 5. A new entry needs its token at the
    // matching place.
    for (long lEntry = ENTRY_Horizontal; lEntry <= ENTRY_Conversion; ++lEntry)
    {
        AddItem(StringC(EDITOR_TEXTS, TOK_Entries[lEntry - 1]), lEntry);
    }
}

void MenuC::OnDialogActivated()
{
    // An existing centreline is kept, so coming back to the menu does not discard the design.
    if (CVEditorModelC* poModel = GetCVEModel(); poModel != nullptr && !poModel->m_pCenterLine)
    {
        poModel->m_pCenterLine = std::make_unique<GTK::GtkReference3DC>(REF_CenterLine);
    }
    GUI::MenuDialogC::OnDialogActivated();
}

void MenuC::UpdateCtrls()
{
    if (const CVEditorModelC* poModel = GetCVEModel())
    {
        const bool bRail = poModel->GetConfigModel()->m_nDesignKind == KIND_Rail;
        EnableItem(ENTRY_Templates, !bRail);
        EnableItem(ENTRY_Assignments, !bRail);
    }
    GUI::MenuDialogC::UpdateCtrls();
}

void MenuC::OnItemChosen(long lValue)
{
    m_oNotifier.Notify(lValue, 0);
}
} // namespace CVE
