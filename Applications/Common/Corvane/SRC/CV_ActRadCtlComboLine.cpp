/*
 * Binds MVI_ActRadCtl to a scaled distance line with RADIUS_LIMIT.
 */
#include "CV_ActRadCtlComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
ActRadCtlComboLineC::ActRadCtlComboLineC() : DistanceOutComboLineC(31, MVI_ActRadCtl, SCALE_Factor)
{
    SetLimit(RADIUS_LIMIT);
}
} // namespace CV
