/*
 * Builds the General page entirely from the framework's lines, added as soon as the page is
 * constructed.
 */
#include "STO_GPS_GeneralPageDialog.h"

namespace STO::GPS
{
StoGpsGeneralPageDialogC::StoGpsGeneralPageDialogC(long lApplType, ConfigModelC* poModel)
    : GeneralPageDialogC(lApplType, poModel)
{
    AddFrameworkLines();
}

StoGpsGeneralPageDialogC::~StoGpsGeneralPageDialogC() = default;
} // namespace STO::GPS
