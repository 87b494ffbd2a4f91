#pragma once
#include "ABLMap/MapDialogC.h"

namespace CVE
{
class MapViewControllerC;

// The map page of an editor controller: its graphics, track and CAD layers over the
// measurement job.
class MapViewDialogC : public ABL::MapDialogC
{
public:
    MapViewDialogC(bool bTemplateView, MapViewControllerC* poController);

    void OnDialogActivated() override;
    // Fitting the view fits the controller's drawing.
    void OnFitCommand() override;
    // The framework's centre key (KEY_CENTRE): the element under edit, else the drawing,
    // in the middle of the view; false when there is nothing to centre on.
    bool CenterMap();
    static constexpr long KEY_CENTRE = 200;

private:
    bool m_bTemplateView = false;
    MapViewControllerC* m_poController = nullptr;
};
} // namespace CVE
