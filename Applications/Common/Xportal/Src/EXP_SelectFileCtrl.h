#pragma once
#include "GUI/ControllerC.h"

#include <memory>

namespace GUI
{
class EventCallbackC;
class TableDialogC;
} // namespace GUI

namespace EXP
{
class FileIteratorC;
class StyleSheetListDynCtrlC;

// The table of a folder's files: F1 (or a confirmed row) chooses the current file and
// closes with EC_KEY_CONT, F4 deletes it after the question, offered while there are rows.
class SelectFileCtrlC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Table = 1;

    explicit SelectFileCtrlC(FileIteratorC* poIterator);
    ~SelectFileCtrlC() override;

    void OnF1Pressed() override;
    void OnF4Pressed() override;
    GUI::TableDialogC* GetTableDialog() const { return m_poDialog; }

private:
    void ShowDeleteKey();

    FileIteratorC* m_poIterator;
    GUI::TableDialogC* m_poDialog = nullptr;     // dialog 1
    StyleSheetListDynCtrlC* m_poList = nullptr;  // the dialog's table
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
};
} // namespace EXP
