/*
 * Binds MVI_ActHosPntSlp to a scaled distance line, limited to 999.99999.
 */
#include "CV_ActHosPntSlpComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
ActHosPntSlpComboLineC::ActHosPntSlpComboLineC() : DistanceOutComboLineC(53, MVI_ActHosPntSlp, SCALE_Factor)
{
    SetLimit(LIMIT);
}
} // namespace CV
