#pragma once
#include "Common/StringC.h"

#include <map>
#include <optional>

namespace ABL
{
class AppConfigControllerC;
class AppConfigModelC;

// The framework's configuration sets: each application's numbered sets with their names,
// one of them active, set 1 "Standard" until another is activated. A set is looked up by
// its name; its archives are addressed by numbers only. The archives of no set (an
// application's own settings beside its configuration) are not part of any set.
class ConfigSetServiceC
{
public:
    static constexpr unsigned long ulSTANDARD_SET = 1;
    // Answers of Activate.
    enum ActivationE : long
    {
        ACT_AlreadyActive = 0,
        ACT_Activated = 1,
        ACT_Unknown = 2,
        // The set holds the configuration in another version: it stays inactive.
        ACT_OtherVersion = 3
    };

    static ConfigSetServiceC& Instance();

    // Defines set ulNumber of the application under the name, or renames it; with a source
    // set its archives are copied. False for set 0, an empty name, a name another set of
    // the application has, or a source set that does not exist.
    bool DefineSet(long lApplType, unsigned long ulNumber, const StringC& strName,
                   std::optional<unsigned long> oFromSet = std::nullopt);
    std::optional<unsigned long> FindSet(long lApplType, const StringC& strName) const;
    unsigned long GetActiveSet(long lApplType) const;
    StringC GetActiveSetName(long lApplType) const;
    // Makes the set of that name the active one of the configuration's application and
    // reads the configuration from it again (the framework's load).
    long Activate(AppConfigControllerC& oConfig, const StringC& strName);
    // The active set of the model's application when its items belong to the sets, else 0.
    unsigned long GetSetOf(const AppConfigModelC& oModel) const;
    // Back to the standard set alone for every application.
    void Reset();

private:
    ConfigSetServiceC() = default;
    std::map<unsigned long, StringC> SetsOf(long lApplType) const;

    std::map<long, std::map<unsigned long, StringC>> m_mSets;
    std::map<long, unsigned long> m_mActive;
};
} // namespace ABL
