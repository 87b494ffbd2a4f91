/*
 * Binds MVI_ActVosPntSlp to a distance line without SCALE_Factor.
 */
#include "CV_ActVosPntSlpComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
ActVosPntSlpComboLineC::ActVosPntSlpComboLineC() : DistanceOutComboLineC(54, MVI_ActVosPntSlp)
{
    SetLimit(LIMIT);
}
} // namespace CV
