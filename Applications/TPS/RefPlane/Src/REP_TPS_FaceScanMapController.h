#pragma once
#include "REP_RepMapController.h"

namespace REP::TPS
{
class RepTpsRefPlaneModelC;

// The map of a running scan: only the points stored since the page was shown last, and on
// the plane the command that fits the view to the scan area.
class FaceScanMapControllerC : public RepMapControllerC
{
public:
    static constexpr long DLG_Map = 16;
    // How long the window of the points shown stays open after the activation (days).
    static constexpr double WINDOW_DAYS = 365.0;

    explicit FaceScanMapControllerC(RepTpsRefPlaneModelC* poModel);

    void OnControllerActivated() override;
    // Fits the view to the two corners of the plane scan's area; nothing for a surface.
    virtual void FitToScanArea();

protected:
    bool IsLayerWanted(int nKind) const override;
    ODM::DbDatabaseC* GetDatabase() const override;

private:
    RepTpsRefPlaneModelC* m_poTpsModel;
};
} // namespace REP::TPS
