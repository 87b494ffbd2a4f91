#pragma once
#include "Common/StringC.h"
#include "GUI/ControllerC.h"

namespace STO
{
class ManageReferenceDlgC;
class ManageReferenceModelC;
class ManageReferenceNewEditControllerC;

// The table of a job's reference lines or arcs: F1 takes the reference the table stands
// on, F2 enters a new one, F3 edits it and F4 deletes it after a question.
class ManageReferenceControllerC : public GUI::ControllerC
{
public:
    static constexpr long ID_NewController = 1;
    static constexpr long ID_EditController = 2;
    static constexpr long ID_Dialog = 3;

    ManageReferenceModelC* GetManageModel() const;
    ManageReferenceDlgC* GetManageDialog() const { return m_poManageDlg; }

    void Setup() override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override { DeleteReference(); }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    void UpdateFKeys();
    void DeleteReference();

private:
    // The entry on a fresh model of the table's job and kind, started under the id.
    ManageReferenceNewEditControllerC* StartEntry(long lId, bool bNew);
    // After an entry stored its reference: the list reads the job again, on that name.
    void ShowStored(const StringC& strName);

    ManageReferenceDlgC* m_poManageDlg = nullptr;
    ManageReferenceNewEditControllerC* m_poNewController = nullptr;
    ManageReferenceNewEditControllerC* m_poEditController = nullptr;
    StringC m_strEditedName;
};
} // namespace STO
