#pragma once
#include "GUI/ControllerC.h"

namespace ABL
{
class MapDialogC;
}
namespace GMP
{
class EnvelopeC;
}

namespace THP
{
class THPModelC;

// The map of the hidden point survey: the job's points, the measured reflectors, the rod
// line R1-R2, the arrowed line on to the hidden point, and the instrument's target. The
// survey controller shows it as the last page of its dialog, the result controller as a
// tab of its own; the map dialog belongs to that dialog.
class MapViewControllerC : public GUI::ControllerC
{
public:
    enum LayerIdE : long
    {
        LID_Points = 1,
        LID_Graphics = 2,
        LID_Track = 3
    };
    static constexpr long TRACK_Target = 0;
    // The share of the graphics' width and height added on either side when the view is fitted.
    static constexpr double ZOOM_MARGIN = 0.15;

    MapViewControllerC() = default;
    void SetMapDialog(ABL::MapDialogC* poMapDialog) { m_poMapDialog = poMapDialog; }

    bool SetModel(GUI::ModelC* poModel) override;
    void Setup() override;
    void OnControllerActivated() override;
    virtual ABL::MapDialogC* GetMapDialog();
    THPModelC* GetThpModel() const;

    // Draws the reflectors measured so far, the rod line and, once computed, the hidden
    // point with the line to it.
    void UpdateGraphics();
    // The view to the graphics, widened on every side by the margin.
    void ZoomToGraphics();
    // The instrument's current position as the target; nothing without one.
    void UpdateTarget();
    bool RemoveTrackObject(long lTrackId);
    // The extent the view is fitted to for the graphics' extent.
    static GMP::EnvelopeC WidenedExtent(const GMP::EnvelopeC& oExtent);

private:
    ABL::MapDialogC* m_poMapDialog = nullptr;
};
} // namespace THP
