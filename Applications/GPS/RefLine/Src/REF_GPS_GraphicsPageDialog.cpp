/*
 * Gives the shared orientation page its choices as number pairs; the second numbers are the seven
 * orientation values that GetBullsEyeMode handles.
 */
#include "REF_GPS_GraphicsPageDialog.h"

#include "REF_GPS_ConfigModel.h"

namespace REF::GPS
{
RefGpsGraphicsPageDialogC::RefGpsGraphicsPageDialogC(long lTextModule, ConfigModelC* poModel)
    : REF::OrientPointPageDialogC(lTextModule, poModel,
                                  {{8, 0}, {9, 10}, {10, 2}, {11, 3}, {87, 4}, {269, 6}, {7, 1}}, 0)
{
}
} // namespace REF::GPS
