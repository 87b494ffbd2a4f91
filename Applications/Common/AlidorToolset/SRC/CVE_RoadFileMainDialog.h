#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace CVE
{
class FileListCtrlC;
class FileListIteratorC;

// The table of the design files of one memory device in the file manager.
class RoadFileMainDialogC : public GUI::TableDialogC
{
public:
    explicit RoadFileMainDialogC(unsigned long ulDevice);
    ~RoadFileMainDialogC() override;

    void OnDialogActivated() override;
    FileListIteratorC* GetListIterator() const { return m_poIterator.get(); }
    unsigned long GetDevice() const { return m_ulDevice; }
    void SelectName(const StringC& strName);
    void UpdateList(bool bReread);
    // Searched (nearest) when the dialog is next shown.
    void SetNameToSelect(const StringC& strName) { m_strNameToSelect = strName; }

private:
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
    std::unique_ptr<FileListIteratorC> m_poIterator;
    FileListCtrlC* m_poListCtrl = nullptr; // the dialog's table, owned by the dialog
    unsigned long m_ulDevice;
    StringC m_strNameToSelect;
};
} // namespace CVE
