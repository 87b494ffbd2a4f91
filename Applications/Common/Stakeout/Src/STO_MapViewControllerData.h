#pragma once
#include "Common/StringC.h"
#include "OBS/MemberCommandC.h"
#include "SensorData/PositionC.h"

#include <memory>

namespace ABL
{
class DbAreaLayerC;
class DbLineLayerC;
class DbPointLayerC;
class GraphicsLayerC;
} // namespace ABL
namespace GUI
{
class MultiTextValueCtrlC;
} // namespace GUI
namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
} // namespace ODM

namespace STO
{
class MapViewControllerC;
class StakeoutModelC;

// The state of a map view beside its controller: which jobs the map shows, the layers it
// keeps at hand, the design position last drawn, the distance text and the observers of
// the model and the map.
class MapViewControllerDataC
{
public:
    using NotifyT = OBS::MemberCommandC<MapViewControllerC>::MemberT;

    MapViewControllerDataC(MapViewControllerC* poController, NotifyT pfnDesign, NotifyT pfnSelection);
    ~MapViewControllerDataC();
    MapViewControllerDataC(const MapViewControllerDataC&) = delete;
    MapViewControllerDataC& operator=(const MapViewControllerDataC&) = delete;

    // Opens the data job named by the values handed over on its device; false (nothing
    // kept) when it cannot be opened.
    bool OpenDataJob(const StringC& strName, short nDevice);

    // The controller's model, when it is a stake-out model.
    StakeoutModelC* poStakeoutModel = nullptr;
    bool bUseDataJob = true;
    bool bShowMeasJob = false;
    ODM::DbDatabaseC* poMeasJob = nullptr;
    ODM::DbDatabaseC* poDataJob = nullptr;
    ABL::DbPointLayerC* m_poMeasPointLayer = nullptr;
    ABL::DbLineLayerC* m_poMeasDbLineLayer = nullptr;
    ABL::DbAreaLayerC* m_poMeasDbAreaLayer = nullptr;
    ABL::GraphicsLayerC* m_poDesignGrapicsLayer = nullptr;
    SensorData::PositionC oLastDesignPos;
    GUI::MultiTextValueCtrlC* poDistCut = nullptr;
    // Target and arrow are taken off once when the position is lost, not at every update;
    // each map view keeps its own mark, so that one view's lost position leaves another's
    // target alone.
    bool bTrackRemoved = false;
    OBS::MemberCommandC<MapViewControllerC> oDesignObserver;
    OBS::MemberCommandC<MapViewControllerC> oSelectionObserver;

private:
    // A data job handed over by name that is not the current data job.
    std::unique_ptr<ODM::DbConnectionC> m_poOwnConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poOwnDataJob;
};
} // namespace STO
