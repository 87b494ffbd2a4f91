#include "ABL/AppConfigModelC.h"
#include "ABL/AppDate.h"

namespace ABL
{
OBS::SubjectC& AppConfigModelC::GetConfigNotifier()
{
    // Freed when this library unloads. Models of other libraries may outlive it while the
    // process ends, in whatever order the libraries unload: the subject and its observers
    // unlink from each other on whichever side goes first, and a model leaving later asks
    // its own record whether it is still attached, never the subject.
    static OBS::SubjectC s_oNotifier;
    return s_oNotifier;
}

namespace
{
// Every application of this build carries the build's version.
constexpr AppVersionS BUILD_VERSION{1, 0, 0, 0};
// and the date of that version: 2 January 2027.
constexpr int64_t BUILD_DATE = 1798848000;
} // namespace

StringC AppVersionS::Format() const
{
    return StringC::Format(L"%u.%u.%u.%u", usMajor, usMinor, usBuild, usRevision);
}

StringC AppVersionS::FormatCreator() const
{
    return StringC::Format(L"v%u.%u.%u", usMajor, usMinor, usBuild);
}

long AppVersionS::getVersionAsInt(long& lVersion) const
{
    constexpr long PART = 100;
    lVersion = ((static_cast<long>(usMajor) * PART + usMinor) * PART + usBuild) * PART + usRevision;
    return lVersion;
}

AppVersionS AppConfigModelC::GetAppVersion() const
{
    AppVersionS oVersion;
    if (!ReadAppVersion(m_lApplType, oVersion))
    {
        oVersion = AppVersionS();
    }
    return oVersion;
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

int64_t AppDate(long lApplType) { return lApplType > 0 ? BUILD_DATE : 0; }
} // namespace ABL
