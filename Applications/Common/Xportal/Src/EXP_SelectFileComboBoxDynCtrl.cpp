/*
 * Keeps one file iterator behind both the box's entries and the table opened from it. The
 * iterator's current element is the state they share: Refresh() walks it and puts it back, the
 * table works on it, and the closing handler reads the choice from it.
 */
#include "EXP_SelectFileComboBoxDynCtrl.h"

#include "EXP_FileIterator.h"
#include "EXP_SelectFileCtrl.h"
#include "GUI/TableDialogC.h"
#include "UTL/Report.h"

namespace EXP
{
SelectFileComboBoxDynCtrlC::SelectFileComboBoxDynCtrlC(const StringC& strFolder, const StringC& strPattern)
    : m_strFolder(strFolder), m_strPattern(strPattern)
{
    // Called for its side effect: it makes the iterator and fills the entries at once.
    GetListIterator();
}

// The table's controller holds a bare pointer to the iterator, so it is deleted here, before the
// members are destroyed.
SelectFileComboBoxDynCtrlC::~SelectFileComboBoxDynCtrlC() { DeleteControllers(); }

GUI::ListIteratorC* SelectFileComboBoxDynCtrlC::GetListIterator()
{
    if (!m_poIterator)
    {
        m_poIterator = std::make_unique<FileIteratorC>(m_strFolder, m_strPattern);
        Refresh();
    }
    return m_poIterator.get();
}

void SelectFileComboBoxDynCtrlC::Refresh()
{
    if (!m_poIterator)
    {
        return;
    }
    // The loop below moves the iterator, so the current name is noted first and searched for again
    // afterwards.
    const StringC strCurrent = m_poIterator->GetElementStr();
    RemoveAll();
    m_poIterator->GoToEnd(false);
    for (unsigned short n = 0; n < m_poIterator->GetItemCount(); ++n, m_poIterator->Next())
    {
        AddItem(m_poIterator->GetElementStr(), static_cast<short>(n));
    }
    m_poIterator->Search(strCurrent, FileIteratorC::SM_Equal);
    SelectText(strCurrent);
}

GUI::TableDialogC* SelectFileComboBoxDynCtrlC::GetListDialog()
{
    if (dynamic_cast<SelectFileCtrlC*>(GetController(CTL_Table)) == nullptr)
    {
        AddController(CTL_Table, new SelectFileCtrlC(m_poIterator.get()), false);
    }
    if (!SetActiveController(CTL_Table, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(1, true)");
        return nullptr;
    }
    // Remembered as the choice to fall back on when the table is left without EC_KEY_CONT.
    m_strLastSelectedFile = GetSelectedText();
    if (!m_strLastSelectedFile.IsEmpty())
    {
        m_poIterator->Search(m_strLastSelectedFile, FileIteratorC::SM_Equal);
    }
    return static_cast<SelectFileCtrlC*>(GetController(CTL_Table))->GetTableDialog();
}

void SelectFileComboBoxDynCtrlC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // Files deleted in the table leave the box too.
    const StringC strChosen = lExitCode == GUI::EC_KEY_CONT && m_poIterator ? m_poIterator->GetElementStr()
                                                                            : m_strLastSelectedFile;
    // Rebuilds the entries after strChosen was read, so a deleted file is gone before the text is
    // selected again.
    Refresh();
    if (!SelectText(strChosen) && !strChosen.IsEmpty())
    {
        UTL_ASSERT_TEXT("SetSelectedStr(m_strLastSelectedFile)");
    }
    m_poIterator->Search(GetSelectedText(), FileIteratorC::SM_Equal);
    if (m_fnChosen)
    {
        m_fnChosen();
    }
}
} // namespace EXP
