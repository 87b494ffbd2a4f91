#pragma once
#include "GUI/ActivateSelectionI.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"

#include <memory>

namespace GUIEx
{
class FileComboModelC;
class FileListIteratorC;
class FileManagementControllerC;

// The box of a design-file picker: the files of its model's folder, and the table of them
// with the device switch as its sub-controller while the user chooses.
class FileComboBoxDynCtrlC : public GUI::ComboBoxDynCtrlC, public GUI::ControllerC, public GUI::ActivateSelectionI
{
public:
    static constexpr long CID_FileManagenent = 1;
    // The entry of no file, first in the box while the field may stay without one.
    static constexpr short ID_NoFile = -2;

    explicit FileComboBoxDynCtrlC(FileComboModelC* pModel);
    ~FileComboBoxDynCtrlC() override;

    // Made, and searched, on first use.
    GUI::ListIteratorC* GetListIterator() override;
    GUI::TableDialogC* ActivateSelection() override;
    GUI::TableDialogC* GetListDialog() override { return ActivateSelection(); }
    // CONT keeps what the table chose; any other end restores the folder and the file.
    void OnActiveControllerClosed(long lCtrlID, long lExitCode) override;
    // The entries from the list, its current file selected.
    void Refresh() override;
    // The list stands on the entry the box shows.
    void SelectListRow();
    // 1 while a file is needed and none is chosen, else 0.
    int CheckInput() const;
    FileComboModelC* GetFileComboModel() const;

private:
    std::unique_ptr<FileListIteratorC> m_poList;
    FileManagementControllerC* m_pManagementController = nullptr; // owned as a sub-controller
    // The device too, so that the title and F6 go on from the folder shown.
    int m_nSavedDevice = 0;
    StringC m_strSavedDirectory;
    StringC m_strSavedFile;
};
} // namespace GUIEx
