#pragma once
#include "GUI/ModelHandlerC.h"
#include "UTL/ExecuteTesterI.h"

namespace CVI
{
class LayerHandler;
class MapController;

// A command of the stringlines map's context menu: the line picked last takes a role, its
// properties open, or the selection is cleared.
class UseAsCmd : public UTL::CommandI, public GUI::ModelHandlerC
{
public:
    enum CmdE
    {
        CMD_UseAsCenterline = 100,
        CMD_UseAsTrackCL = 101,
        CMD_UseAsChainageCL = 102,
        CMD_UseAsRailLeft = 103,
        CMD_UseAsRailRight = 104,
        CMD_Properties = 105,
        CMD_ClearSelection = 107
    };

    UseAsCmd(int nCmdId, LayerHandler* pModel, MapController* pOwner);
    ~UseAsCmd() override;

    void Execute() override;
    bool IsExecutable() override;

private:
    LayerHandler* GetLayerHandler() const;

    MapController* m_pOwner;
    int m_nCmdId;
};
} // namespace CVI
