/*
 * Stamps new settings with the type, set, version and part that identify them, a title from text
 * module 10010 and the GNSS sensor kind.
 */
#include "REF_GPS_ConfigModel.h"

#include "Common/StringC.h"

namespace REF::GPS
{
namespace
{
constexpr unsigned long TOK_TITLE = 25;
} // namespace

ConfigModelC::ConfigModelC()
{
    SetApplType(APPL_TYPE);
    SetConfigNumber(CONFIG_SET);
    SetVersionNumber(CONFIG_VERSION);
    SetConfigPart(CONFIG_PART);
    SetName(StringC(APPL_TYPE, TOK_TITLE));
    SetSensorKind(SK_GNSS);
}
} // namespace REF::GPS
