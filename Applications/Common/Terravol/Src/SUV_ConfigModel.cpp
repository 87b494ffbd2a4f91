/*
 * Gives the framework's configuration model this application's type, its display name and the
 * version number of its settings.
 */
#include "SUV_ConfigModel.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = 16002;
constexpr unsigned long TOK_ConfigName = 156;
constexpr unsigned long CONFIG_VERSION = 1;
} // namespace

SurVolConfigModelC::SurVolConfigModelC()
{
    SetVersionNumber(CONFIG_VERSION);
    SetName(StringC(APPL_TYPE, TOK_ConfigName));
    SetApplType(APPL_TYPE);
}
} // namespace SUV
