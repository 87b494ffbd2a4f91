#pragma once
#include "GUI/GModelC.h"
#include "GUI/ModelHandlerC.h"

namespace REP::TPS
{
class RepTpsRefPlaneModelC;
class ScanConfiguratorC;

// The settings of a grid scan while the scan-settings dialogs edit them: how the area is
// outlined, the spacing (on the plane in metres, on a surface as angles or as distances at
// a reference range), the point ids, the measuring mode and the boundary. Loaded from the
// task's scan configurator and the model, checked, and written back into both.
class DefScanParamModelC : public GUI::GModelC
{
public:
    enum ItemE : long
    {
        MI_Method = 1,
        MI_ResDefMethod = 2,
        MI_ResDefRange = 3,
        MI_ResAngleHz = 4,
        MI_ResAngleV = 5,
        MI_ResDistHz = 6,
        MI_ResDistV = 7,
        MI_Area = 8,
        MI_EstPnts = 9,
        MI_ScanBoundary = 10,
        MI_StartPntId = 11,
        MI_PntIdInc = 12,
        MI_MeasMode = 13
    };
    enum AreaDefMethodE : short
    {
        ADM_Rectangular = 0,
        ADM_Polygon = 1
    };
    enum ResDefMethodE : short
    {
        RES_AngleBased = 0,
        RES_DistBased = 1
    };
    enum ScanMeasModeE : short
    {
        SMM_Standard = 0,
        SMM_Fast = 1
    };

    explicit DefScanParamModelC(RepTpsRefPlaneModelC* poRefPlaneModel);

    void LoadParams();
    bool ActivateParams();
    bool BackupParams();
    bool RestoreParams();
    // The spacings of the other kind follow at the reference range; the area and, when
    // asked, the estimated count follow the configurator.
    void UpdateDependentItems(bool bUpdateEstimate);
    bool IsScanOnPlane() const;
    // The telescope's direction as outline point unIndex; the points from there on go.
    bool AddAreaPoint(unsigned short unIndex);
    // Each refusal says why in a message box.
    bool CheckScanArea();
    bool CheckSpacings();
    // Asks whether to go on with more points than are counted.
    bool ConfirmPointCount();
    bool CheckPointIds();

private:
    ScanConfiguratorC* GetConfigurator() const;
    short GetShort(long lId) const;
    double GetReal(long lId) const;
    // The spacings as the configurator takes them: distances on a plane, angles on a surface.
    void GetSpacings(double& dSpacing1, double& dSpacing2) const;
    void SetReal(long lId, double dValue);

    GUI::ModelHandlerC m_oRefPlaneModelHandler;
    RepTpsRefPlaneModelC& m_roRefPlaneModel;
    bool m_bEstPntsLimitReached = false;
};
} // namespace REP::TPS
