/*
 * Binds MVI_ActHosPntLay to a scaled distance line, limited to 999.9999.
 */
#include "CV_ActHosPntLayComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
ActHosPntLayComboLineC::ActHosPntLayComboLineC() : DistanceOutComboLineC(172, MVI_ActHosPntLay, SCALE_Factor)
{
    SetLimit(LIMIT);
}
} // namespace CV
