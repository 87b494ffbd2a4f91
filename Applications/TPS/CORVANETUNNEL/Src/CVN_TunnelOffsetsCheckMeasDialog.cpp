/*
 * Fixes the offsets page of the check and the scan to three lines, made by the road's dialog, and
 * puts the tunnel's text on the switch.
 */
#include "CVN_TunnelOffsetsCheckMeasDialog.h"

#include "GUI/CheckBoxCtrlC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
namespace
{
constexpr long LINE_ApplyDefOff = 3;
constexpr long LINE_DefHosStkRef = 5;
constexpr long LINE_DefVosStkRef = 6;
constexpr unsigned long T_APPLY_OFFSETS_TOK = 927;
} // namespace

// Positions count from 1; any other gives 0.
long TunnelOffsetsCheckMeasDialogC::GetCtrlLineId(long lPosition)
{
    const long alLines[] = {LINE_ApplyDefOff, LINE_DefHosStkRef, LINE_DefVosStkRef};
    return lPosition >= 1 && lPosition <= 3 ? alLines[lPosition - 1] : 0;
}

GUI::BaseCtrlC* TunnelOffsetsCheckMeasDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    GUI::BaseCtrlC* poCtrl = CV::OffsetsMeasDialogC::CreateCtrl(lLineId, unIndentation);
    // The cast also covers a null line from the road's dialog, which is returned as it is.
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(poCtrl); poBox != nullptr && lLineId == LINE_ApplyDefOff)
    {
        poBox->SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, T_APPLY_OFFSETS_TOK));
    }
    return poCtrl;
}
} // namespace CVN
