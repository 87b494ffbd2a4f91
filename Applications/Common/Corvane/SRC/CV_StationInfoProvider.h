#pragma once
#include "ABL/StationInfoProviderI.h"

#include <boost/shared_ptr.hpp>

namespace CV
{
// The road application's answer to the map's questions about the measured position: in
// the plan view its northing and easting, in the cross-section view its height and its
// offset from the centreline. Everything else is the framework's own provider's.
class StationInfoProviderC : public ABL::StationInfoProviderI
{
public:
    // The map's plot views.
    enum ViewModeE : int
    {
        VIEW_None = 0,
        VIEW_Plan = 1,
        VIEW_CrossSection = 2
    };

    StationInfoProviderC();
    ~StationInfoProviderC() override;

    long Initialise(long lMode, long lFlags) override;
    long SetDatabase(ODM::DbDatabaseC* poDatabase, long lFlags) override;
    StringC GetStationText(long lItem, long lFlags) override;
    // Only the plan view shows the framework's station symbol.
    long GetStationSymbol(long lItem, long lFlags) override;
    bool GetPosition(SensorData::PositionC& oPosition, long lFlags) override;
    long GetOrientation(long lItem, long lFlags) override;
    long GetInstrumentHeight(long lItem, long lFlags) override;
    long GetTargetHeight(long lItem, long lFlags) override;

    void SetViewMode(int nViewMode) { m_nViewMode = nViewMode; }

private:
    boost::shared_ptr<ABL::StationInfoProviderI> m_spPlatformProvider;
    int m_nViewMode = VIEW_None;
};
} // namespace CV
