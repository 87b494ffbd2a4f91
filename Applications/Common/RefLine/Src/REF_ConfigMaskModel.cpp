/*
 * Builds and copies a model together with its mask record, which is loaded for the measuring
 * system active at construction.
 */
#include "REF_ConfigMaskModel.h"

namespace REF
{
ConfigMaskModelC::ConfigMaskModelC(long lTextModule)
    : m_lTextModule(lTextModule),
      m_poConfigMask(std::make_unique<ConfigMaskC>(lTextModule, ConfigMaskC::GetActiveMaskNumber(), true))
{
}

ConfigMaskModelC::ConfigMaskModelC(const ConfigMaskModelC& oOther)
    : UTL::RefCounterC(oOther), GUI::ModelC(oOther), m_lTextModule(oOther.m_lTextModule),
      m_poConfigMask(std::make_unique<ConfigMaskC>(*oOther.m_poConfigMask))
{
}

ConfigMaskModelC& ConfigMaskModelC::operator=(const ConfigMaskModelC& oOther)
{
    if (this != &oOther)
    {
        // The record's contents are assigned, not its pointer, so references from GetConfigMask
        // stay valid.
        GUI::ModelC::operator=(oOther);
        m_lTextModule = oOther.m_lTextModule;
        *m_poConfigMask = *oOther.m_poConfigMask;
    }
    return *this;
}
} // namespace REF
