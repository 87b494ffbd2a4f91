#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class GraphicsLayerC;
class MapDialogC;
} // namespace ABL

namespace CVI
{
class LayerHandler;

// The map page of the stringlines page: one curve per listed line on graphics layer 1,
// lines picked by a tap (on a road layer several at once: the lines imported), the roles
// given through the context menu.
class MapController : public GUI::ControllerC
{
public:
    enum ModeE
    {
        MODE_Road = 1,
        MODE_Rail = 2
    };
    static constexpr long DID_Map = 1;
    static constexpr long LID_Stringlines = 1;

    explicit MapController(ModeE eMode);
    ~MapController() override;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    // From the map: (4, 0) nothing picked any more; (0, 8) the selection changed.
    void OnMapSelection(long lKind, long lDetail);

    ABL::MapDialogC* GetMapDialog() const;
    ABL::GraphicsLayerC* GetMapLayer() const;

private:
    LayerHandler* GetLayerHandler() const;
    void AddContextMenu(LayerHandler& oModel);

    ModeE m_eMode;
    OBS::MemberCommandC<MapController> m_oSelectionConnection;
    unsigned long m_nLastSelCount = 0;
};
} // namespace CVI
