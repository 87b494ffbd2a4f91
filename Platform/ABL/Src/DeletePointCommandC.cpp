/*
 * Deletes the selected job point once the user has said yes. The selection is looked up anew in
 * both IsExecutable and Execute, so nothing about it is kept between the calls.
 */
#include "ABL/DeletePointCommandC.h"

#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapSelection.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GUI/MapDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"

namespace ABL
{
DeletePointCommandC::DeletePointCommandC(const boost::shared_ptr<SelectionInfoI>& spSelectionInfo)
    : m_spSelectionInfo(spSelectionInfo)
{
}

bool DeletePointCommandC::IsExecutable()
{
    GUI::MapDialogC* poMap = m_spSelectionInfo ? m_spSelectionInfo->GetMapDialog() : nullptr;
    // Without selection info or a map the optional stays empty, and the command is not executable.
    const std::optional<SelectedJobPointS> oSelected = poMap == nullptr ? std::nullopt : FindSelectedJobPoint(*poMap);
    return oSelected && !oSelected->poLayer->GetDatabase()->IsReadOnly();
}

void DeletePointCommandC::Execute()
{
    // This test is what allows the map, the selected point and the database to be dereferenced
    // below.
    if (!IsExecutable())
        return;
    GUI::MapDialogC& oMap = *m_spSelectionInfo->GetMapDialog();
    const SelectedJobPointS oSelected = *FindSelectedJobPoint(oMap);
    MessageBoxC oQuestion(2, MSG_DeletePoint, 0, MSG_DeletePoint, GUI::MessageDialogC::BTN_Yes | GUI::MessageDialogC::BTN_No);
    oQuestion.AddArgument(oSelected.oPoint.m_strId);
    if (oQuestion.Run() != GUI::MessageDialogC::BTN_Yes)
        return;
    ODM::DbDatabaseC& oJob = *oSelected.poLayer->GetDatabase();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        oJob.DeletePoint(oSelected.oRef);
        oTransaction.Commit();
        // Selection and map follow only after the commit; if the deletion throws, both stay as
        // they were and the error is shown.
        oSelected.poLayer->GetSelection().Clear();
        oMap.RefreshMap();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ShowDbErrorMessage(oError);
    }
}
} // namespace ABL
