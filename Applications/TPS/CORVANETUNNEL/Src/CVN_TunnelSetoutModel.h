#pragma once
#include "CV_SetoutModel.h"

namespace CVN
{
class PointsAccessorC;

// The base of the tunnel set-out models: the road data objects the tunnel methods use and
// the tunnel values, the design cross section of the current position, the tunnel result
// header, the stake defaults of the tunnel and the profile-offset check before a store.
class TunnelSetoutModelC : public CV::SetoutModelC
{
public:
    // The stake defaults: set (10130, 10), version 0.
    static constexpr unsigned long CFG_SET_StakeDefaults = 10;
    static constexpr unsigned long CFG_VERSION_StakeDefaults = 0;

    TunnelSetoutModelC();
    ~TunnelSetoutModelC() override;

    // The header with the task's profile lines, name and tunnel shift, then the road's.
    bool StoreApplSettings() override;
    // True (the store is cancelled) only when the profile check finds the offset beyond
    // its limit and the surveyor declines the store; the road's check for the road's types.
    bool ConfirmTolerance() override;
    bool LoadApplDefaults() override;
    bool SaveApplDefaults() override;

    // The tunnel values of the current point that hold a value, into its record.
    bool StoreTunnelPointResults(PointsAccessorC& oAccessor) const;
    GMP::RefCountPtrC<CV::CrossSectionC> GetCrossSection() const;

private:
    GMP::RefCountPtrC<CV::CrossSectionC> m_spCrossSection;
};
} // namespace CVN
