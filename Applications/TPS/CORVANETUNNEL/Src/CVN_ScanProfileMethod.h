#pragma once
#include "CVN_TunnelSetoutMethod.h"

namespace CVN
{
// Method 552, the profile scan: the profile at a chainage measured point by point.
class ScanProfileMethodC : public TunnelSetoutMethodI
{
public:
    ScanProfileMethodC();

    // The scan's profile is the one through the instrument: its chainage (303, 45, 304), the
    // instrument's offset and height in it (316, 317) and the profile plane's bearing (315).
    // A station that cannot be related to the centreline resets them and says so.
    bool ComputeStationInProfile();
    // A measurement that answers an area limit request (F2 on the scan-area page) becomes
    // that limit, as chainage and as distance from the scan chainage.
    void ComputeActualValues() override;
    // The design section with the points scanned on the profile so far.
    void UpdatePlotData() override;

private:
    bool CalculateBackOrForwardDistance();
};
} // namespace CVN
