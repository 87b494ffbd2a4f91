#include "ABL/DataManagementPointCtrlC.h"

#include "GUI/ComboLineStringInputC.h"

namespace ABL
{
DataManagementPointCtrlC::DataManagementPointCtrlC(ODM::DbDatabaseC* poJob, long lId)
    : ComboLineCtrlC(IC_String, lId), m_poJob(poJob)
{
}

bool DataManagementPointCtrlC::OnTextEntered(const StringC& strText)
{
    if (GetCtrlState() != CS_ReadWrite || !GetStringInputCtrl()->TakeText(strText))
    {
        return false;
    }
    GetSubject().Notify(EVT_ChoiceChanged, GetId());
    return true;
}
} // namespace ABL
