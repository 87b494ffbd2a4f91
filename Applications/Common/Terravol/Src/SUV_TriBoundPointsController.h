#pragma once
#include "GUI/ControllerC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
class DataManagementControllerC;
} // namespace ABL

namespace SUV
{
class BoundaryPointC;
class ExtraMenuC;
class PointListCtrlC;
class SurVolModelC;
class SurfaceC;
class SuvPointC;
class TriBoundPointsDialogC;

// The boundary points page: job points join the boundary after the point of the current
// row (or at its end), boundary points move along the boundary or leave it, and the
// extras menu works on the whole boundary.
class TriBoundPointsControllerC : public GUI::ControllerC
{
public:
    enum SubControllerE : long
    {
        TBPC_AddOnePoint = 1,
        TBPC_AddAllPoints = 2
    };
    static constexpr long DLG_Points = 1;
    static constexpr long DLG_ExtraMenu = 2;
    // The answers of the removal questions, by the key that gave them.
    enum RemovalChoiceE : long
    {
        RC_Keep = 0,
        RC_MakeSurface = 3,
        RC_Remove = 5
    };

    // Whether a boundary point leaves the boundary, becomes a surface point or stays.
    static long AskPointRemoval();

    explicit TriBoundPointsControllerC(SurVolModelC* poModel);
    ~TriBoundPointsControllerC() override;

    void OnActiveDialogClosed(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    virtual void ReloadList(bool bRebuild);
    virtual void UpdateList();
    virtual void ExecuteExtraCommand(short nItemId);

    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;

    PointListCtrlC* GetList() const { return m_pList; }

private:
    SurVolModelC* GetSurVolModel() const;
    SurfaceC* GetCurrentSurface() const;
    // The boundary point of the list's current row; null without one.
    BoundaryPointC* GetCurrentBoundaryPoint() const;
    void OpenPicker(long lId);
    void AddPickedPoint(SurfaceC& oSurface);
    void AddPickedPoints(SurfaceC& oSurface);
    // One picked point into the boundary after the insert point; a surface point of the
    // surface joins the boundary after the second point (at its end for null) instead.
    // The point the boundary holds for it, or null; the status of AddPoint, or the joining.
    SuvPointC* AddToBoundary(SurfaceC& oSurface, const ODM::DbObjectC& oJobPoint, BoundaryPointC* poInsertAfter,
                             BoundaryPointC* poSurfacePointAfter, int& nStatus);
    void MoveCurrentPoint(bool bTowardsFirst);
    // A choice box of the three answers.
    static long AskRemoval(long lNumber, unsigned long ulToken);
    void RemoveAllBoundaryPoints(SurfaceC& oSurface);
    void ReorderBoundary(SurfaceC& oSurface, short nItemId);

    TriBoundPointsDialogC* m_pDialog = nullptr;
    PointListCtrlC* m_pList = nullptr;
    ABL::DataManagementControllerC* m_pAddPointController = nullptr;
    ExtraMenuC* m_pExtraMenu = nullptr;
};
} // namespace SUV
