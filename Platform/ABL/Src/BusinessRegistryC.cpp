/*
 * Keeps a single shared map from business id to business object: registering an id again replaces
 * its entry, removing an unknown id does nothing, and looking one up yields an empty pointer.
 */
#include "ABL/BusinessI.h"

namespace ABL
{
BusinessRegistryC& BusinessRegistryC::Instance()
{
    static BusinessRegistryC s_oRegistry;
    return s_oRegistry;
}

void BusinessRegistryC::Register(int nBusinessId, const boost::shared_ptr<BusinessI>& spBusiness)
{
    m_mapBusinesses[nBusinessId] = spBusiness;
}

void BusinessRegistryC::Unregister(int nBusinessId)
{
    m_mapBusinesses.erase(nBusinessId);
}

boost::shared_ptr<BusinessI> BusinessRegistryC::Get(int nBusinessId) const
{
    const auto it = m_mapBusinesses.find(nBusinessId);
    return it == m_mapBusinesses.end() ? boost::shared_ptr<BusinessI>() : it->second;
}
} // namespace ABL
