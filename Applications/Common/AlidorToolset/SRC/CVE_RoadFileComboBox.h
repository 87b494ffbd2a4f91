#pragma once
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"

#include <memory>

namespace CVE
{
class CVEditorModelC;
class FileListIteratorC;
class RoadFileManagementControllerC;

// The box of the design-file line: the designs of the configuration's device, the file
// manager run as its sub-controller 0 when the surveyor opens it.
class RoadFileComboBoxC : public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    static constexpr long CTL_FileManager = 0;

    explicit RoadFileComboBoxC(CVEditorModelC* poModel);
    ~RoadFileComboBoxC() override;

    // The box's list, made on first use; the model's current file list from then on.
    GUI::ListIteratorC* GetListIterator() override;
    // The design worked on last, or the nearest name after it.
    virtual void SelectLastDesign();
    GUI::TableDialogC* GetListDialog() override;
    virtual void OpenFileManager();
    virtual unsigned long GetDevice();
    // The manager closed: the box lists the device and the design it showed last.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The entries from the list, its current row selected.
    void Refresh() override;
    // The entry chosen in the box becomes the list's current row.
    void TakeSelection();

private:
    CVEditorModelC* GetCVEModel() const;

    RoadFileManagementControllerC* m_poFileManager = nullptr; // owned as sub-controller 0
    std::unique_ptr<FileListIteratorC> m_pFileListIterator;
};
} // namespace CVE
