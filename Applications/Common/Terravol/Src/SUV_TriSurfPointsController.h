#pragma once
#include "GUI/ControllerC.h"

namespace ABL
{
class DataManagementControllerC;
} // namespace ABL

namespace SUV
{
class PointListCtrlC;
class SurVolModelC;
class SurfaceC;
class TriSurfPointsDialogC;

// The points page of a surface: job points are picked into the surface one at a time or
// several at once, a point switches between surface and boundary point, one or all
// points leave the surface.
class TriSurfPointsControllerC : public GUI::ControllerC
{
public:
    enum SubControllerE : long
    {
        TSPC_AddOnePoint = 1,
        TSPC_AddAllPoints = 2
    };

    explicit TriSurfPointsControllerC(SurVolModelC* poModel);
    ~TriSurfPointsControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    virtual void UpdateList();
    virtual void ReloadList(bool bRebuild);

    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

    PointListCtrlC* GetList() const { return m_pList; }

private:
    SurVolModelC* GetSurVolModel() const;
    SurfaceC* GetCurrentSurface() const;
    void OpenPicker(long lId);
    void AddPickedPoint();
    void AddPickedPoints();

    TriSurfPointsDialogC* m_pDialog = nullptr;
    PointListCtrlC* m_pList = nullptr;
    ABL::DataManagementControllerC* m_pAddPointController = nullptr;
};
} // namespace SUV
