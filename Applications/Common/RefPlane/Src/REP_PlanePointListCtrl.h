#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"
#include "REP_Math.h"

namespace REP
{
class DefineReferencePlaneModelC;

// The table of the defining points of a plane: the point id, the origin's mark, the point's
// signed distance from the plane fitted through the points in use (a mark beside it beyond
// the configured tolerance) and whether it is used. Every change of the points refits the
// plane and fills the rows again; points out of use are measured against it too.
class PlanePointListCtrlC : public GUI::ListDynCtrlC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        colErrorFlag = 0,
        colPointId = 1,
        colOrigin = 2,
        colDeltaDist = 3,
        colUse = 4,
    };

    explicit PlanePointListCtrlC(DefineReferencePlaneModelC* poModel, long lId = 1);
    ~PlanePointListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    const REP_PlaneC& GetPlane() const { return m_oPlane; }
    // The application's text that says why the rows have no distances; 0 while they have.
    unsigned long GetNoPlaneReason() const { return m_ulNoPlaneReason; }
    // Refits the plane and fills the rows again.
    void Update();

private:
    DefineReferencePlaneModelC* GetPlaneModel() const;
    void DefineColumns();
    void OnPointsChanged(long lEvent, long lArgument);
    void Refit();
    // The distance and its flag of the current point.
    void FillDistance(short nRowIndex, GUI::ListMultiColCtrlC& oRow, const GMP::Point3DC& oPoint) const;

    REP_PlaneC m_oPlane;
    unsigned long m_ulNoPlaneReason = 0;
    OBS::MemberCommandC<PlanePointListCtrlC> m_oPointsObserver;
};
} // namespace REP
