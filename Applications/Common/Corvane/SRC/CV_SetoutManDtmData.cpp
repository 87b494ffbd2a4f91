/*
 * Passes data kind 7 and the name item to the base.
 */
#include "CV_SetoutManDtmData.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
SetoutManDtmDataC::SetoutManDtmDataC() : SetoutIndexedDtmDataC(7, MVI_NamManDtm)
{
}
} // namespace CV
