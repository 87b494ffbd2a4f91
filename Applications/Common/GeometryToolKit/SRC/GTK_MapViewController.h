#pragma once
#include "GTK_Execute.h"

#include "GMP/CurveC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ControllerC.h"

namespace ABL
{
class MapDialogC;
}
namespace GMP
{
class EnvelopeC;
class SegmentC;
}

namespace GTK
{
class GtkModelC;

// The map of the controllers that edit a reference: the measurement job's points, lines,
// areas and drawings behind the reference, drawn element by element with the element
// under edit on top; the map fits the drawing and shows a plan or a profile.
class GtkMapViewControllerC : public GUI::ControllerC, public OBS::CommandC
{
public:
    enum LayerIdE : long
    {
        LID_DbPoint = 1,
        LID_DbLine = 2,
        LID_DbArea = 3,
        LID_Graphics = 4,
        LID_Track = 5,
        LID_CAD = 6,
    };
    // The colour of the elements not under edit while one is.
    static constexpr unsigned long GREY = 0x4210;

    GtkMapViewControllerC();
    ~GtkMapViewControllerC() override;

    virtual ABL::MapDialogC* GetMapDialog() = 0;
    // Fills the extent with the drawing (the element under edit while one is) and zooms
    // the map to it with a margin across.
    virtual void ZoomToExtent(GMP::EnvelopeC& rExtent);
    // The job's layers as the design state wants them, and the reference drawn anew.
    virtual void Redraw();
    // Beside the observer's own, which hands a notification to Execute.
    using OBS::CommandC::OnNotify;
    virtual void OnNotify(long lEventId, long lArgument);

    void Setup() override;
    bool TestControllerFlags(unsigned long ulFlags) const override;
    void Execute(long lEventId, long lArgument) override;

    GtkModelC* GetGtkModel() const;
    void DrawGeometry(const GMP::SegmentC* poSegment, unsigned long ulColour);
    void FitToDrawing(bool bRedraw);
    // The whole drawing anew, fitted: what the map page shows when it opens.
    void RedrawAndFit();

private:
    CommandCallbacksS m_oCallbacks;
    // The element drawn last; the map zooms to it while an element is under edit.
    GMP::RefCountPtrC<GMP::CurveC> m_pLastGeometry;
};
} // namespace GTK
