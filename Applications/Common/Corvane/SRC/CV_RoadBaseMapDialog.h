#pragma once
#include "ABLMap/MapDialogC.h"

namespace CV
{
// The map dialog of the road map pages: the road job's lines, the data job's lines where
// the method stakes them, the CAD drawings of the data (else measurement) job, and the
// graphics and tracking layers of the plots. The draw-all-layers setting is the road
// configuration's.
class RoadBaseMapDialogC : public ABL::MapDialogC
{
public:
    RoadBaseMapDialogC(ODM::DbDatabaseC* poRoadJobDatabase, long eMapSelection);

    void OnMapSettingsChanged() override;
    void Activate() override;
};
} // namespace CV
