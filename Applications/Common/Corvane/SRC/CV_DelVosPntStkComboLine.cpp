/*
 * Shows MVI_DelVosPntStk unscaled, as the scale mode defaults to SCALE_None.
 */
#include "CV_DelVosPntStkComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
DelVosPntStkComboLineC::DelVosPntStkComboLineC() : DistanceOutComboLineC(853, MVI_DelVosPntStk)
{
    SetLimit(LIMIT);
}
} // namespace CV
