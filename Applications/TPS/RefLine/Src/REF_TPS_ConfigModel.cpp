/*
 * Gives the settings the identity under which they are stored and named, and announces changes of
 * option 132.
 */
#include "REF_TPS_ConfigModel.h"

#include "Common/StringC.h"

namespace REF::TPS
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
    SetSensorKind(SK_TPS);
}

void ConfigModelC::SetOption132(long lValue)
{
    m_lOption132 = lValue;
    // Comes after the assignment so that whoever reacts reads the new value. Setting the same
    // value again is announced too.
    Announce(CHG_OPTION_132);
}
} // namespace REF::TPS
