#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class FileListIteratorC;
class RoadFileMainDialogC;

// The design file manager: a table of design files for each memory device, switched with
// F6; F1 opens the current design, F2 makes a new one, F3 edits its properties (a rename
// among them), F4 deletes it, SHIFT F5 shows the backups (F1 there restores one), SHIFT F6
// quits.
class RoadFileManagementControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_Project = 1;
    // A device dialog closed to switch the device.
    static constexpr long EC_NextDevice = 1001;

    RoadFileManagementControllerC(unsigned long ulDevice, CVEditorModelC* poModel, bool bEmbedded);
    ~RoadFileManagementControllerC() override;

    void OnActiveDialogClosed(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    // Back from the backups leads to the designs, not out of the manager.
    bool OnControllerEvent(bool bCloseRequest) override;
    // Title and F6 for the dialog shown, and the dialog F6 leads to.
    virtual void UpdateDeviceKey(long lDialogId);
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF6Pressed() override;
    void OnShiftF5Pressed() override;
    void OnShiftF6Pressed() override;

    unsigned long GetDevice() const { return m_eDevice; }
    long GetNextAvailableDialog() const { return m_eNextAvailableDialog; }

private:
    CVEditorModelC* GetCVEModel() const;
    // The active table, made the model's current list; null (reported) when there is none.
    RoadFileMainDialogC* TakeActiveDialog();
    bool IsBackupView() const;
    void UpdateEditKeys();
    void OpenProject(bool bNewDesign);
    void ShowDesigns();

    unsigned long m_eDevice;
    long m_eNextAvailableDialog = 4096;
};
} // namespace CVE
