#pragma once
#include "CV_RoadMapMeasController.h"

namespace GUI
{
class BaseCtrlC;
}

namespace CVN
{
// The map page of the tunnel measuring screen: the road's map with the design point of the
// stake-out methods placed on the profile in the cross section, none for the profile scan,
// and the tunnel's delta values over the map where the task's layer has design profiles.
class TunnelMapMeasControllerC : public CV::RoadMapMeasControllerC
{
public:
    static constexpr long HELP_ID = 528;

    explicit TunnelMapMeasControllerC(ODM::DbDatabaseC* poRoadJobDatabase);
    ~TunnelMapMeasControllerC() override;

    void Setup() override;
    void AddMapCtrls() override;
    void GetDefinedPoint(GMP::RefCountPtrC<GMP::Point3DC>& spPoint) override;

    // The delta values of type 1: the road's box for the face stake-out and for a layer
    // without design profiles, else the tunnel's; null for another type.
    static GUI::BaseCtrlC* CreatePlotCtrl(int nPlotType);
};
} // namespace CVN
