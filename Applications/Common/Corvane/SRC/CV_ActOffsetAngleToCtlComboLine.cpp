/*
 * Binds MVI_ActOffAngToCtl to an angle line and sets no limit.
 */
#include "CV_ActOffsetAngleToCtlComboLine.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
ActOffsetAngleToCtlComboLineC::ActOffsetAngleToCtlComboLineC() : AngleOutComboLineC(526, MVI_ActOffAngToCtl)
{
}
} // namespace CV
