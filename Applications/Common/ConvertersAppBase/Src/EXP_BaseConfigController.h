#pragma once
#include "ABL/AppConfigControllerC.h"

namespace EXP
{
class BaseConfigModelC;

// The settings screen of an export: the framework's tabbed configuration, which reads and
// writes the export's common settings (data kinds, point filter, folder kind, device) in
// the configuration set of the controller's own number. F1 keeps the pages' values and
// stores them; the screen offers no way into the configuration from within itself.
class BaseConfigControllerC : public ABL::AppConfigControllerC
{
public:
    // The application type names the text module and the configuration set.
    BaseConfigControllerC(BaseConfigModelC* poConfigModel, long lApplType, unsigned long ulSection);

    // False when the archive's record of the common settings is not whole; a set of another
    // number, or none, reads nothing here.
    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;
    void Setup() override;

    unsigned long GetSection() const { return m_ulSection; }

protected:
    // The model when it is an export's and its set is this controller's; else null.
    BaseConfigModelC* GetOwnSection(ConfigSetArchiveC* poArchive) const;

private:
    unsigned long m_ulSection;
};
} // namespace EXP
