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

namespace
{
// Every application of this build carries the build's version.
constexpr AppVersionS BUILD_VERSION{1, 0, 0, 0};
} // namespace

StringC AppVersionS::Format() const
{
    return StringC::Format(L"%u.%u.%u.%u", usMajor, usMinor, usBuild, usRevision);
}

bool AppConfigModelC::ReadAppVersion(long lApplType, AppVersionS& oVersion)
{
    if (lApplType <= 0)
    {
        return false;
    }
    oVersion = BUILD_VERSION;
    return true;
}
} // namespace ABL
