/*
 * Passes the text module and the settings unchanged to the shared General page.
 */
#include "REF_GPS_GeneralPageDialog.h"

#include "REF_GPS_ConfigModel.h"

namespace REF::GPS
{
RefGpsGeneralPageDialogC::RefGpsGeneralPageDialogC(long lTextModule, ConfigModelC* poModel)
    : REF::GeneralPageDialogC(lTextModule, poModel)
{
}
} // namespace REF::GPS
