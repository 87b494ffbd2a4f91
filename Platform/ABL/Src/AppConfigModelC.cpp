#include "ABL/AppConfigModelC.h"

namespace ABL
{
OBS::SubjectC& AppConfigModelC::GetConfigNotifier()
{
    // Never destroyed: models registered in static objects detach from it while the
    // process ends, in whatever order the libraries unload.
    static OBS::SubjectC* s_poNotifier = new OBS::SubjectC();
    return *s_poNotifier;
}
} // namespace ABL
