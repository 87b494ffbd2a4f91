#pragma once
#include "GUI/ControllerC.h"

namespace GTK
{
class GtkFileMainDialogC;
class GtkFileModelC;

// The full-screen file chooser: a table of files for each memory device that is there,
// switched with F6; F1 chooses the current file, F3 copies it with its companion files to
// the local memory, F4 deletes it, SHIFT F6 quits.
class GtkFileManagementControllerC : public GUI::ControllerC
{
public:
    // The dialog of each device: 4096 local memory, 4097 PC card, 4098 SD card, 4099 USB.
    static constexpr long DLG_LocalMemory = 4096;
    static constexpr long DLG_USB = 4099;
    // A device dialog closed to switch the device.
    static constexpr long EC_NextDevice = 1001;

    GtkFileManagementControllerC(GtkFileModelC* poModel, bool bOption);
    ~GtkFileManagementControllerC() override;

    void OnActiveDialogClosed(long lExitCode) override;
    void OnControllerActivated() override;
    virtual void UpdateTitleAndNextDevice(long lDialogId);
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF6Pressed() override;
    void OnShiftF6Pressed() override;

    static unsigned long DialogToDevice(long lDialogId);
    static long DeviceToDialog(unsigned long ulDevice);
    unsigned long GetCurrentDevice() const { return m_ulDevice; }
    long GetNextDialog() const { return m_lNextDialog; }

private:
    GtkFileModelC* GetFileModel() const;
    GtkFileMainDialogC* GetActiveFileDialog() const;
    void SetKeys();
    // Copies one file of the current row's name; false when it could not be copied.
    static bool CopyCompanion(const StringC& strSourceBase, const StringC& strTargetBase, const StringC& strExtension);

    unsigned long m_ulDevice = 0;
    long m_lNextDialog = DLG_LocalMemory;
};
} // namespace GTK
