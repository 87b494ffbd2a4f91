/*
 * Binds a factor-scaled distance output line to MVI_DelHosPntStk and limits it.
 */
#include "CV_DelHosPntStkComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
DelHosPntStkComboLineC::DelHosPntStkComboLineC() : DistanceOutComboLineC(723, MVI_DelHosPntStk, SCALE_Factor)
{
    SetLimit(LIMIT);
}
} // namespace CV
