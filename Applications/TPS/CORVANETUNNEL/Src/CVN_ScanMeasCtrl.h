#pragma once
#include "CVN_TunnelMeasController.h"

namespace CVN
{
// The measuring controller of the profile scan (552); the scan's own measuring comes with
// the profile scan, until then it measures as the tunnel controller does.
class ScanMeasCtrlC : public TunnelMeasControllerC
{
public:
    ScanMeasCtrlC();

    // The area limit whose line has the focus on the scan-area page is the one the next
    // distance measurement gives; then it measures.
    void MeasureScanAreaLimit();
};
} // namespace CVN
