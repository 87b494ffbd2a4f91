#pragma once
#include "GMP/Point3DC.h"
#include "GMP/LineC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"
#include "UTL/ExecuteTesterI.h"

namespace ABL
{
class DbPointLayerC;
class GraphicsLayerC;
class MapDialogC;
} // namespace ABL

namespace SUV
{
class SurVolModelC;
class SurfaceC;

// The map page beside the points and result pages: the job's points, lines and areas, the
// points of the current surface, its boundary polygon and, on result maps, the edges of
// its triangulation; the volume's map fills its cut and its fill in colours of their own,
// its legend naming each with its volume. On an edit map a point of the surface is picked to move the points
// list to it; F4 turns it into a boundary point or back, F5 takes it out of the surface.
class SuvMapControllerC : public GUI::ControllerC, public OBS::CommandC
{
public:
    enum LayerIdE : long
    {
        LID_DbPoint = 1,
        LID_DbLine = 2,
        LID_DbArea = 3,
        LID_Lines = 4,
        LID_SurfacePoints = 5,
        LID_BoundaryPoints = 6
    };
    static constexpr long eMapViewDlg = 10;

    explicit SuvMapControllerC(bool bEditMap);
    ~SuvMapControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool TestControllerFlags(unsigned long ulFlag) const override;
    void Setup() override;
    virtual void FitResults();
    virtual void RefreshMap();
    virtual void UpdateMap();

    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void Execute(long lEventId, long lArgument) override;

    // The owning tabbed controller shows the map page.
    void OnMapPageShown();
    void AddLine(const GMP::Point3DC& oFromPt, const GMP::Point3DC& oToPt, unsigned short unLineWidth);
    void AddEdgeLine(GMP::RefCountPtrC<GMP::LineC> spLine, unsigned short unLineWidth);
    void UpdatePointLayers(SurfaceC& oSurface);
    void OnMapSelectionChanged(long lEventId, long lArgument);

    // The map of a volume's results.
    void SetVolumeMap() { m_bVolumeMap = true; }
    bool IsEditMap() const { return m_bEditMap; }
    bool IsBoundaryMap() const { return m_bBoundaryMap; }
    ABL::MapDialogC* GetMapDialog() const;

private:
    SurVolModelC* GetSurVolModel() const;
    SurfaceC* GetCurrentSurface() const;
    // F4 and F5 as far as a point of the surface is picked.
    void SetPointKeys(bool bPicked);
    // The layer whose points are picked on this map.
    ABL::DbPointLayerC* GetPickLayer() const;
    // Selects the job point of the list's current row on the pick layer; false when
    // there is none.
    bool SelectCurrentRowPoint();
    void ChangeCurrentPointKind();
    // The triangulation's parts in cut and in fill of the surface's last volume, or the
    // whole of a stockpile, with the legend of what was drawn.
    void DrawVolume(SurfaceC& oSurface);

    OBS::MemberCommandC<SuvMapControllerC> m_oSelectionObserver;
    bool m_bEditMap;
    bool m_bBoundaryMap = false;
    bool m_bVolumeMap = false;
    ABL::GraphicsLayerC* m_poLinesLayer = nullptr;
    ABL::DbPointLayerC* m_poSurfacePointLayer = nullptr;
    ABL::DbPointLayerC* m_poBoundaryPointLayer = nullptr;
};

// The map's toolbar key that fits the view to the surface's drawn results.
class MapCommandFitResultsC : public UTL::CommandI
{
public:
    explicit MapCommandFitResultsC(SuvMapControllerC* poTarget) : m_poTarget(poTarget) {}
    ~MapCommandFitResultsC() override { m_poTarget = nullptr; }

    void Execute() override { Run(); }
    // Whether the target was there to fit.
    bool Run();
    bool IsExecutable() override { return m_poTarget != nullptr; }

private:
    SuvMapControllerC* m_poTarget;
};
} // namespace SUV
