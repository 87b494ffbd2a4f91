/*
 * Runs the road's vertical range check and, only if that accepts, the same track check as the
 * horizontal page, so both pages ask the same of the track.
 */
#include "CVL_ShiftRailVertController.h"

#include "CVL_ShiftRailHorizController.h"

namespace CVL
{
ShiftRailVertControllerC::ShiftRailVertControllerC(CV::ShiftBaseDialogC* poDialog, long lDialogId)
    : CV::ShiftVertControllerC(poDialog, lDialogId)
{
}

bool ShiftRailVertControllerC::CheckShiftRange(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd)
{
    return CV::ShiftVertControllerC::CheckShiftRange(oBegin, oEnd) &&
           ShiftRailHorizControllerC::CheckRangeOnTrack(oBegin, oEnd);
}
} // namespace CVL
