/*
 * Builds a page of five text lines when the dialog is created, and shows an info text in the
 * application's message area for as long as the dialog is active.
 */
#include "STW_PrismSelectDlg.h"

#include "GUI/AppC.h"
#include "GUI/TextCtrlC.h"
#include "STW_ConfigModel.h"
#include "STW_ConfigPageLines.h"

#include <iterator>

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Info = 64;
constexpr unsigned long aulTOK_Lines[] = {101, 102, 103, 104, 105};
constexpr unsigned short unLINE_WIDTH = 320;
} // namespace

void PrismSelectDlgC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    // An empty line before the first text line and before the second and fourth.
    for (size_t n = 0; n < std::size(aulTOK_Lines); ++n)
    {
        // With a zero-based index the gaps fall before texts 101, 102 and 104, while 103 and 105
        // follow their predecessor directly.
        if (n == 0 || n == 1 || n == 3)
        {
            InsertEmptyLine(unLINE_SPACE);
        }
        auto* poLine = new GUI::TextCtrlC(0, 0, unLINE_WIDTH, StringC(ConfigModelC::APP_ID, aulTOK_Lines[n]));
        // Control ids run from 1 to 5, one above the index.
        poLine->SetId(static_cast<long>(n) + 1);
        AddCtrl(poLine);
    }
}

void PrismSelectDlgC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_Info));
}

void PrismSelectDlgC::OnDialogDeactivated()
{
    GUI::AppC::ShowMessage(StringC());
    GUI::StandardDialogC::OnDialogDeactivated();
}
} // namespace STW
