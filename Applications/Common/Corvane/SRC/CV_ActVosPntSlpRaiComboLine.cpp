/*
 * Binds MVI_ActVosPntSlpRai to a distance line, with limit 999.99999 set.
 */
#include "CV_ActVosPntSlpRaiComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
ActVosPntSlpRaiComboLineC::ActVosPntSlpRaiComboLineC() : DistanceOutComboLineC(343, MVI_ActVosPntSlpRai)
{
    SetLimit(LIMIT);
}
} // namespace CV
