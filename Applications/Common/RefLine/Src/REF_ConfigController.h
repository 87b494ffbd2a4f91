#pragma once
#include "ABL/AppConfigControllerC.h"

namespace REF
{
class ConfigModelC;

// The base of both builds' reference-line configuration controllers: it reads and writes
// the reference-line and stake-out settings as one versioned configuration set; the builds
// add the pages and append their sensor settings after these fields.
class ConfigControllerC : public ABL::AppConfigControllerC
{
public:
    static constexpr unsigned long CONFIG_VERSION = 2;

    // Flag 0 (the frame's) leaves F5 off the key bar.
    explicit ConfigControllerC(long lFlag);
    ~ConfigControllerC() override;

    // The attached model as the reference-line settings, else null.
    ConfigModelC* GetConfigModel() const;

    bool IsDtmUsed() override;
    // A stored set whose fields cannot all be read counts as none: the defaults come back
    // in full and the answer is false.
    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    bool AcceptsConfigVersion(long lKind, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                              unsigned long ulCurrentVersion) override;
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;

protected:
    // Every setting of the set back to what a first use finds.
    void RestoreDefaults();

private:
    void CopyDisplayMaskToStakeout();
};
} // namespace REF
