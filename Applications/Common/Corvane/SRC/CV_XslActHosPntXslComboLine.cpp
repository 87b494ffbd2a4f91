/*
 * Binds a display line to the cross-slope offset item and sets its limit.
 */
#include "CV_XslActHosPntXslComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
XslActHosPntXslComboLineC::XslActHosPntXslComboLineC() : DistanceOutComboLineC(42, MVI_XslActHosPntXsl, SCALE_Factor)
{
    SetLimit(LIMIT);
}
} // namespace CV
