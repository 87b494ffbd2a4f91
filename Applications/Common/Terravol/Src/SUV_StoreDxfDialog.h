#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace ABL
{
class MemoryDeviceCtrlC;
} // namespace ABL

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI

namespace SUV
{
class SurVolModelC;

// Where the triangulation goes as a DXF file: the job and surface it comes from, the memory
// device, the folder and a file name of at most 12 characters, which start as the
// surface's name each time the page is made.
class StoreDxfDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr size_t FILE_NAME_MAX = 12;

    explicit StoreDxfDialogC(SurVolModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    SurVolModelC* GetSurVolModel() const;
    GUI::ComboLineCtrlC* AddDisplayLine(long lId, unsigned long ulLabelTok, const char* pszAssertion);
    void AddFolderLine(long lChosen);
    void AddFileNameLine();

    GUI::ComboLineCtrlC* m_pJobCombo = nullptr;
    GUI::ComboLineCtrlC* m_pSurfaceNameCombo = nullptr;
    GUI::ComboLineCtrlC* m_pFolderCombo = nullptr;
    ABL::MemoryDeviceCtrlC* m_pMemoryDeviceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_pDxfFilenameCombo = nullptr;
};
} // namespace SUV
