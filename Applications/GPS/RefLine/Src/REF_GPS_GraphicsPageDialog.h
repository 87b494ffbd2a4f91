#pragma once
#include "REF_OrientPointPageDialog.h"

namespace REF::GPS
{
class ConfigModelC;

// The Graphics page with the GNSS receiver's orientations: none, the grid, north, a point
// of the design job or of the measurement job, the line, the stake-out point's direction.
class RefGpsGraphicsPageDialogC : public REF::OrientPointPageDialogC
{
public:
    RefGpsGraphicsPageDialogC(long lTextModule, ConfigModelC* poModel);
};
} // namespace REF::GPS
