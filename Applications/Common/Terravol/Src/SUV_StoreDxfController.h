#pragma once
#include "GUI/ControllerC.h"

namespace SUV
{
class StoreDxfDialogC;
class SurVolModelC;

// Writes the triangulation of the current surface to a DXF file: F1 takes the page's
// choices, asks before overwriting, and closes once the file is written; a failed write
// keeps the page for another device, folder or name.
class StoreDxfControllerC : public GUI::ControllerC
{
public:
    static constexpr long DXF_Dialog = 1;

    explicit StoreDxfControllerC(SurVolModelC* poModel);
    ~StoreDxfControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;

    // The file name of a name as entered: ".dxf" appended unless it ends so exactly.
    static StringC MakeFileName(const StringC& strEntered);

private:
    SurVolModelC* GetSurVolModel() const;
    // The path of the file in the controller's form: the device's folder, "Data\" when the
    // surveyor chose the data folder, the file name.
    static StringC MakeFilePath(const SurVolModelC& oModel, const StringC& strFileName);

    StoreDxfDialogC* m_pDxfDlg = nullptr;
};
} // namespace SUV
