#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace GTK
{
class GtkFileListCtrlC;
class GtkFileListIteratorC;
class GtkFileModelC;

// The table of the files of one memory device in the file chooser.
class GtkFileMainDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    GtkFileMainDialogC(unsigned long ulDevice, GtkFileModelC* poModel);
    ~GtkFileMainDialogC() override;

    void OnDialogActivated() override;
    using GUI::TableDialogC::Refresh;
    void Refresh(bool bReread);
    GtkFileListIteratorC* GetListIterator() const { return m_poIterator.get(); }
    unsigned long GetMemoryDevice() const { return m_ulDevice; }
    void SetPendingName(const StringC& strName) { m_strPendingName = strName; }

private:
    GtkFileListCtrlC* m_poListCtrl = nullptr; // the dialog's table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
    std::unique_ptr<GtkFileListIteratorC> m_poIterator;
    unsigned long m_ulDevice;
    StringC m_strPendingName;
};
} // namespace GTK
