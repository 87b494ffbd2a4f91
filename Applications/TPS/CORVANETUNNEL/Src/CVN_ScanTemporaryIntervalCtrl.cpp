/*
 * Hosts the temporary interval's dialog and, on F1, has it write its controls to the scan model
 * before closing with the continue code.
 */
#include "CVN_ScanTemporaryIntervalCtrl.h"

#include "CVN_ScanTemporaryIntervalDlg.h"
#include "GUI/AppBaseC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long TOK_Cont = 5459;
} // namespace

ScanTemporaryIntervalControllerC::ScanTemporaryIntervalControllerC()
{
    if (!AddDialog(DLG_Interval, new ScanTemporaryIntervalDlgC(), true))
    {
        UTL_ASSERT_TEXT("AddDialog( 1, new ScanTemporaryIntervalDlgC(), true )");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Cont));
}

void ScanTemporaryIntervalControllerC::OnF1Pressed()
{
    if (auto* poDialog = dynamic_cast<ScanTemporaryIntervalDlgC*>(GetDialog(DLG_Interval)))
    {
        // The controls are stored before Close, while the dialog still holds the input.
        poDialog->StoreCtrls();
    }
    Close(GUI::EC_KEY_CONT);
}
} // namespace CVN
