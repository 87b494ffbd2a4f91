#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace GUIEx
{
class FileComboModelC;
class FileListCtrlC;

// The table of the files of the picker's folder; a row confirmed chooses it as CONT does.
class FileTableDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    explicit FileTableDialogC(FileComboModelC* pModel);
    ~FileTableDialogC() override;

    // The folder searched again with bReload, and the table shown anew.
    void RefreshList(bool bReload);
    FileListCtrlC* GetListCtrl() const { return m_pListCtrl; }

private:
    void OnRowEvent(long lEvent);

    FileListCtrlC* m_pListCtrl = nullptr; // the dialog's table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_oRowEventConnection;
};
} // namespace GUIEx
