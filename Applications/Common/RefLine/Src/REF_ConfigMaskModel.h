#pragma once
#include "GUI/ModelC.h"
#include "REF_ConfigMask.h"

#include <memory>

namespace REF
{
// The model that owns the display mask of the active measuring system. Each model owns
// its own record: a copy gets a copy of the record, an assignment copies into its own.
class ConfigMaskModelC : public GUI::ModelC
{
public:
    explicit ConfigMaskModelC(long lTextModule);
    ConfigMaskModelC(const ConfigMaskModelC& oOther);
    ConfigMaskModelC& operator=(const ConfigMaskModelC& oOther);
    ~ConfigMaskModelC() override = default;

    long GetTextModule() const { return m_lTextModule; }
    ConfigMaskC& GetConfigMask() { return *m_poConfigMask; }
    const ConfigMaskC& GetConfigMask() const { return *m_poConfigMask; }

private:
    long m_lTextModule;
    std::unique_ptr<ConfigMaskC> m_poConfigMask;
};
} // namespace REF
