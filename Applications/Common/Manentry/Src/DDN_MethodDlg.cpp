/*
 * Fills a selection dialog with the methods it is given and reports the id of the one selected.
 * The caller supplies the table, so the same dialog serves lines and arcs.
 */
#include "DDN_MethodDlg.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_Method = 6453;
} // namespace

MethodDlgC::MethodDlgC(const StringC& strTitle, std::span<const MethodS> aMethods, long lSelected, long lDialogNumber)
    : GUI::BitmapTextSelectDialogC(LINE_Method, TEXTS, TOK_Method)
{
    SetTitle(strTitle);
    SetDialogNumber(lDialogNumber);
    for (const MethodS& oMethod : aMethods)
    {
        if (AddEntry(StringC(oMethod.lCaptionModule, oMethod.ulCaption), StringC(TEXTS, oMethod.ulPrompt), oMethod.lBitmap, oMethod.lBackground,
                     oMethod.nId) == GUI::ComboBoxDynCtrlC::NO_ENTRY)
            UTL_ASSERT_TEXT("AddItem(...)");
    }
    GUI::ComboLineCtrlC* poLine = GetSelectLine();
    // An id that is not among the entries falls back to the first method: 3 with the two arc
    // methods selects 1. The list must not be empty, because front() is taken from it.
    if (poLine != nullptr && !poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(lSelected)))
        poLine->GetComboBoxInputCtrl()->SetSelectedId(aMethods.front().nId);
}

long MethodDlgC::GetSelectedId() const
{
    const GUI::ComboLineCtrlC* poLine = GetSelectLine();
    // 0 stands for no selection line.
    return poLine == nullptr ? 0 : poLine->GetComboBoxInputCtrl()->GetSelectedId();
}
} // namespace DDN
