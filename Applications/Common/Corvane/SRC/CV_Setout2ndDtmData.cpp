/*
 * Gives the indexed DTM base its data kind and name item.
 */
#include "CV_Setout2ndDtmData.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
Setout2ndDtmDataC::Setout2ndDtmDataC() : SetoutIndexedDtmDataC(6, MVI_Nam2ndDtm)
{
}
} // namespace CV
