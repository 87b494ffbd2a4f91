#pragma once
#include "Common/StringC.h"
#include "GUI/GModelC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
// The version of an application: major, minor, build, revision.
struct AppVersionS
{
    unsigned short usMajor = 0;
    unsigned short usMinor = 0;
    unsigned short usBuild = 0;
    unsigned short usRevision = 0;

    // "major.minor.build.revision".
    StringC Format() const;
    // "vmajor.minor.build", as a job records the application that made it.
    StringC FormatCreator() const;
    // The version as one number, each part two decimal digits below the one before it
    // (1.2.3.4 is 1020304), also handed back through the argument.
    long getVersionAsInt(long& lVersion) const;
};

// The framework's configuration model: the typed items of one application's settings
// and what addresses and describes their configuration set (application type, set
// number, version), the page title, the sensor kind it is meant for, whether it has
// been loaded, the chosen display mask and the framework's log settings. How the items
// are read and written is the concrete model's business.
class AppConfigModelC : public GUI::GModelC
{
public:
    // Sensor kinds of a configuration.
    enum SensorKindE : short
    {
        SK_None = 0,
        SK_GNSS = 1,
        SK_TPS = 2
    };
    // Announced on the framework's configuration notifier when the stored
    // configuration sets were replaced and every model should read its set again.
    static constexpr long NOTIFY_ReloadConfig = 0xFFFE;

    AppConfigModelC() = default;
    ~AppConfigModelC() override = default;

    void SetApplType(long lApplType) { m_lApplType = lApplType; }
    long GetApplType() const { return m_lApplType; }
    void SetConfigNumber(unsigned long ulSetNumber) { m_ulSetNumber = ulSetNumber; }
    unsigned long GetConfigNumber() const { return m_ulSetNumber; }
    // The version a stored set must carry to be read.
    void SetVersionNumber(unsigned long ulVersion) { m_ulVersion = ulVersion; }
    unsigned long GetVersionNumber() const { return m_ulVersion; }
    // The part of the set the model's items are read and written as, handed to the
    // controller's read and write operations (a set the builds of one application share
    // keeps each build's items in a part of its own); the settings kind by default.
    void SetConfigPart(long lPart) { m_lConfigPart = lPart; }
    long GetConfigPart() const { return m_lConfigPart; }
    // Whether the items belong to the application's configuration sets: the framework
    // then reads and writes them in the active set (ConfigSetServiceC). Off by default.
    void SetInConfigSet(bool bInSet) { m_bInConfigSet = bInSet; }
    bool IsInConfigSet() const { return m_bInConfigSet; }
    void SetName(const StringC& strTitle) { m_strTitle = strTitle; }
    const StringC& GetName() const { return m_strTitle; }
    void SetSensorKind(SensorKindE eKind) { m_eSensorKind = eKind; }
    SensorKindE GetSensorKind() const { return m_eSensorKind; }

    // The display mask chosen for the measuring pages.
    virtual void SetConfigSetName(const StringC& strName) { m_strConfigSetName = strName; }
    const StringC& GetConfigSetName() const { return m_strConfigSetName; }
    // The log settings that the framework's log page edits.
    virtual void SetLogFileName(const StringC& strName) { m_strLogFileName = strName; }
    const StringC& GetLogFileName() const { return m_strLogFileName; }
    virtual void SetFormatFileName(const StringC& strName) { m_strFormatFileName = strName; }
    const StringC& GetFormatFileName() const { return m_strFormatFileName; }
    virtual void SetLogEnabled(bool bEnabled) { m_bLogEnabled = bEnabled; }
    bool IsLogEnabled() const { return m_bLogEnabled; }

    // Whether the model holds its stored (or default) settings.
    virtual void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded; }
    bool IsLoaded() const { return m_bLoaded; }
    // Runs after a load; its answer is the answer of the load: whether the model is loaded.
    virtual bool PostLoad() { return m_bLoaded; }

    // The version of an application as its configuration gives it; false when unknown.
    static bool ReadAppVersion(long lApplType, AppVersionS& oVersion);
    // The version of the model's application; zero in every part when unknown.
    AppVersionS GetAppVersion() const;

    // Where the framework announces configuration events (event id: the code).
    static OBS::SubjectC& GetConfigNotifier();

private:
    long m_lApplType = 0;
    unsigned long m_ulSetNumber = 0;
    unsigned long m_ulVersion = 0;
    long m_lConfigPart = 1;
    bool m_bInConfigSet = false;
    StringC m_strTitle;
    SensorKindE m_eSensorKind = SK_None;
    StringC m_strConfigSetName;
    StringC m_strLogFileName;
    StringC m_strFormatFileName;
    bool m_bLogEnabled = false;
    bool m_bLoaded = false;
};
} // namespace ABL
