#pragma once
#include <boost/shared_ptr.hpp>

#include <map>

namespace ABL
{
// A service of the framework that applications fetch by its business id.
class BusinessI
{
public:
    virtual ~BusinessI() = default;
};

// The framework's services by business id; an id without a registered service answers
// an empty pointer.
class BusinessRegistryC
{
public:
    // The total station's set-up (ABL::TpsSensorHelperI).
    static constexpr int BUSINESS_TpsSensorHelper = 6;
    // The station information provider of the maps.
    static constexpr int BUSINESS_StationInfo = 34;
    // The scanning instrument's scans (SBL::ScanningHelperI), while the instrument scans.
    static constexpr int BUSINESS_ScanningHelper = 38;

    static BusinessRegistryC& Instance();

    void Register(int nBusinessId, const boost::shared_ptr<BusinessI>& spBusiness);
    void Unregister(int nBusinessId);
    boost::shared_ptr<BusinessI> Get(int nBusinessId) const;

private:
    BusinessRegistryC() = default;

    std::map<int, boost::shared_ptr<BusinessI>> m_mapBusinesses;
};
} // namespace ABL
