#pragma once
#include "ABL/AppConfigModelC.h"
#include "OBS/SubjectC.h"

class ConfigSetArchiveC;

namespace CV
{
// The base of the road configuration models (and of the add-ons'): the model finds its
// archive by its application type and set number, reads the stored items only when the
// archive carries its version (or one the subclass accepts), takes the defaults
// otherwise, and reads itself again when the framework asks every configuration to
// reload. Subclasses declare their items, their defaults and how they read them.
// Virtual operations in the road API's order: destructor, Execute, AcceptVersion,
// LoadConfigData, SetDefaults, ReadConfigData.
class BaseConfigModelC : public OBS::CommandC, public ABL::AppConfigModelC
{
public:
    BaseConfigModelC();
    ~BaseConfigModelC() override;

    // Framework notifications reach the notification handler.
    void Execute(long lEventId, long lArgument) override;
    // Whether an archive of another version is read; the base reads none.
    virtual bool AcceptVersion(unsigned long ulStoredVersion, unsigned long ulCurrentVersion);
    // The stored items, or the defaults when there is no archive of an accepted version.
    // False when a stored archive could not be read; the defaults are then in place.
    virtual bool LoadConfigData();
    void SetDefaults() override {}
    // Reads every item from the opened archive in the subclass's order; true on success.
    virtual bool ReadConfigData(ConfigSetArchiveC* poArchive) = 0;

    // Code NOTIFY_ReloadConfig loads the model again; other codes are ignored.
    void OnConfigNotification(long lValue, long lCode);

    BaseConfigModelC(const BaseConfigModelC&) = delete;
    BaseConfigModelC& operator=(const BaseConfigModelC&) = delete;

private:
    // The framework notifier this model is registered with.
    OBS::SubjectC* m_poRegistration;
};
} // namespace CV
