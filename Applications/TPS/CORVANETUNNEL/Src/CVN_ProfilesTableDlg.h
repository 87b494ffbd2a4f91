#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/TableDialogC.h"

namespace CVN
{
class ProfilesDynCtrlC;

// The profiles page's table: a row chosen becomes the store's selected profile, compared
// with the design and announced; F4 deletes the selected profile after asking. The column
// set shown is kept in set (10130, 8) when the editor is left with CONT.
class ProfilesTableDlgC : public GUI::TableDialogC
{
public:
    static constexpr long CONTEXT_Number = 549;
    static constexpr unsigned long CFG_SET_Columns = 8;

    ProfilesTableDlgC();

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void OnF4Pressed() override;

    bool ReadCfgSetData();
    // The column set shown now into set (10130, 8).
    bool StoreCfgSetData();
    ProfilesDynCtrlC* GetTableCtrl() const { return m_poTableCtrl; }

private:
    void OnTableCtrlNotify(long lEvent);

    GUI::EventCallbackC m_oCallback;
    unsigned short m_unConfig = 0;
    ProfilesDynCtrlC* m_poTableCtrl = nullptr;
};
} // namespace CVN
