#pragma once
#include "REF_OrientPointPageDialog.h"

namespace REF::TPS
{
class ConfigModelC;

// The Graphics page with the total station's orientations: to the line, the stake-out
// point, the station, north, a point of the design job or one of the measurement job.
// The stake mode is free only for the orientations to the station and the stake-out point.
class RefTpsGraphicsPageDialogC : public REF::OrientPointPageDialogC
{
public:
    RefTpsGraphicsPageDialogC(long lTextModule, ConfigModelC* poModel);

    void OnOrientationChanged(long lEventId, long lArgument) override;
};
} // namespace REF::TPS
