#pragma once
#include "GUI/GControllerC.h"
#include "TBL/MeasurementC.h"
#include "TPI/InstrumentSetupC.h"

namespace ABL
{
class VideoDialogC;
}

namespace REP::TPS
{
class DefScanParamModelC;
class RepTpsRefPlaneModelC;

// The scan settings in five dialogs: how the area is outlined, its corners aimed at with
// the telescope, the grid, the point ids and the measuring mode. Every edit goes through to
// the task's configurator at once, so that the count shown is the configurator's; continue
// keeps the settings, any other way out restores those the dialogs opened with. F2 measures
// the reference range of a surface scan without a prism. With the instrument's camera the
// corners are aimed at beside its image, whose page measures a distance on F2.
class DefScanParamControllerC : public TBL::MeasurementC, public GUI::GControllerC
{
public:
    static constexpr long DLG_ScanAreaDefMethod = 10;
    static constexpr long DLG_MeasScanAreaPnts = 11;
    static constexpr long DLG_DefScanResolution = 12;
    static constexpr long DLG_DefScanPointIdInc = 13;
    static constexpr long DLG_DefScanMeasMode = 14;
    static constexpr long CTL_MeasStart = 4;
    // The platform's video service of the instrument's camera.
    static constexpr long VIDEO_FACILITY = 514;

    explicit DefScanParamControllerC(RepTpsRefPlaneModelC* poModel);
    ~DefScanParamControllerC() override;

    void OnMeasurementEvent(long lEvent, long lParameter) override;
    // The video page's F2 stops the distance while it runs, else measures one.
    void SetMeasFunctionKeys(int nState) override;
    void OnActiveDialogClosed(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    // Back takes the last corner away, then the dialog before.
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnCtrlValueChanged(long lEventId, long lLineId) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF5Pressed() override;

    GUI::BaseDialogC* CreateDefScanResDlg();
    unsigned short GetAreaDefPointIndex() const { return m_unAreaDefPointIndex; }

private:
    DefScanParamModelC* GetScanModel() const;
    RepTpsRefPlaneModelC* GetTpsModel() const;
    // Whether the instrument offers a choice of measuring mode, asked anew each time.
    static bool HasMeasModeChoice();
    void AddDialogs();
    // The area-point dialog alone, or as the first page of a tabbed dialog beside the
    // camera's image.
    GUI::BaseDialogC* CreateAreaPointDialog(bool bOnPlane);
    // The area-point dialog itself, also as the tabbed dialog's page; null without one.
    GUI::BaseDialogC* GetAreaPointDialog() const;
    void CloseActiveDialog();
    void RefreshActiveDialog();
    // After a corner recorded or dropped, also while the camera's page is shown.
    void RefreshAreaPointDialog();
    // The dialog's own part of leaving it, then the one before or after it, or the end.
    void LeaveDialog(long lDialogId, long lExitCode);
    void RebuildResolutionDialog();
    // The edited setting goes through to the configurator and the count follows.
    void WriteThrough(DefScanParamModelC& oModel);
    void RestoreConfig();

    unsigned short m_unAreaDefPointIndex = 0;
    GUI::ModelHandlerC m_oRepModelHandler;
    DefScanParamModelC& m_roDefScanModel;
    TPI::MeasConfigC m_oConfigBackupSingleDist;
    bool m_bConfigSwitched = false;
    // The tabbed dialog owns it; null without a camera.
    ABL::VideoDialogC* m_poVideoDlg = nullptr;
};
} // namespace REP::TPS
