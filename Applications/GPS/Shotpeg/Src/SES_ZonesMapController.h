#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class GraphicsLayerC;
class MapDialogC;
}
namespace GMP
{
class EnvelopeC;
}
namespace GUI
{
class MultiTextValueCtrlC;
}

namespace SES
{
class ShotpegModelC;

// The zones of the zone selection's list on a map over the measurement job's drawing: a
// zone tapped becomes the list's current row, the current zone is shown selected with its
// id and type under the map, and F4 zooms to it.
class ZonesMapControllerC : public GUI::ControllerC
{
public:
    static constexpr long LID_Cad = 32;
    static constexpr long LID_Zones = 8;
    static constexpr long LID_Points = 1;
    static constexpr long LID_Peg = 100;
    static constexpr short MTC_ZoneId = 1;
    static constexpr short MTC_ZoneType = 2;

    explicit ZonesMapControllerC(long lMapDlgID);

    void Setup() override;
    // The page is shown: the zones drawn and fitted the first time, the current zone
    // selected every time.
    void OnShow();
    void OnF4Pressed() override;
    void OnControllerDeactivated(long) override {}
    bool TestControllerFlags(unsigned long ulFlag) const override { return (ulFlag & CF_Page) != 0; }

    ABL::MapDialogC* GetMapDialog() const;
    ABL::GraphicsLayerC* GetZoneLayer() const { return m_poZoneLayer; }

private:
    ShotpegModelC* GetShotpegModel() const;
    // The data job's points (the line's only, when a line is used) and the peg where the
    // zones were met: where storing stopped, else the point to stake.
    void AddPointAndPegLayers(ABL::MapDialogC& oMapDialog);
    void DrawZones();
    void SelectCurrentZone();
    void ShowZone(long lRow);
    void OnMapSelection(long lEventId, long lArgument);
    // The extent enlarged on every side by that part of its size; false when it is empty.
    bool ZoomTo(GMP::EnvelopeC oExtent, double dMargin);

    long m_lMapDlgID;
    bool m_bFirstShow = true;
    GUI::MultiTextValueCtrlC* m_poMultiTextCtrl = nullptr;
    ABL::GraphicsLayerC* m_poZoneLayer = nullptr;
    OBS::MemberCommandC<ZonesMapControllerC> m_oSelectionObserver;
};
} // namespace SES
