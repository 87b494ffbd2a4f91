#pragma once
#include "ABL/AppConfigControllerC.h"

namespace SXS
{
class SxsConfigModelC;

// The configuration of the cross-section survey, one General page; it reads and writes
// the settings in the configuration set of application 12100.
class SxsConfigControllerC : public ABL::AppConfigControllerC
{
public:
    // Without a model the controller makes one of its own.
    explicit SxsConfigControllerC(SxsConfigModelC* poModel);
    ~SxsConfigControllerC() override = default;

    SxsConfigModelC* GetSxsConfigModel() const;
    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;
};
} // namespace SXS
