#pragma once
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"

#include <functional>
#include <memory>

namespace EXP
{
class FileIteratorC;
class SelectFileCtrlC;

// The box of one file of a folder by a pattern: its entries are the folder's files, read
// once; opening it shows their table, whose choice becomes the box's, and leaving the table
// otherwise keeps the choice it had.
class SelectFileComboBoxDynCtrlC : public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    static constexpr long CTL_Table = 1;

    // strFolder with its closing separator.
    SelectFileComboBoxDynCtrlC(const StringC& strFolder, const StringC& strPattern);
    ~SelectFileComboBoxDynCtrlC() override;

    GUI::ListIteratorC* GetListIterator() override;
    // The iterator without making it.
    FileIteratorC* GetFileIterator() const { return m_poIterator.get(); }
    GUI::TableDialogC* GetListDialog() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The entries from the list, the list's current file selected.
    void Refresh() override;
    // Told whenever the table closed, whatever the box then shows.
    void SetChosenHandler(std::function<void()> fnChosen) { m_fnChosen = std::move(fnChosen); }

private:
    std::unique_ptr<FileIteratorC> m_poIterator;
    StringC m_strLastSelectedFile;
    StringC m_strFolder;
    StringC m_strPattern;
    std::function<void()> m_fnChosen;
};
} // namespace EXP
