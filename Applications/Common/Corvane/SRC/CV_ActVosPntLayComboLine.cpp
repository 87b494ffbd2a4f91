/*
 * Binds MVI_ActVosPntLay to a distance line without SCALE_Factor.
 */
#include "CV_ActVosPntLayComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
ActVosPntLayComboLineC::ActVosPntLayComboLineC() : DistanceOutComboLineC(70, MVI_ActVosPntLay)
{
    SetLimit(LIMIT);
}
} // namespace CV
