#pragma once
#include "GUI/ControllerC.h"

namespace GUIEx
{
class FileComboModelC;
class FileTableDialogC;

// The table page of the design-file picker: F1 takes the current file, F6 lists the same
// folder on the next memory device, ESC leaves the choice as it was.
class FileManagementControllerC : public GUI::ControllerC
{
public:
    static constexpr long DID_Files = 1;

    explicit FileManagementControllerC(FileComboModelC* pModel);

    void OnControllerActivated() override;
    void OnF1Pressed() override;
    void OnF6Pressed() override;

    // The title names the device; F6 is captioned with the device it goes to.
    void UpdateTitleAndKeys();
    FileTableDialogC* GetFileTable() const;

private:
    FileComboModelC* GetFileComboModel() const;
    // A folder that is not there is said on the screen: its table stays empty.
    void ReportMissingFolder() const;
};
} // namespace GUIEx
