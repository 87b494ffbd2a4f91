#include "ABL/DataManagementPointCtrlC.h"

#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"

#include <string>

namespace ABL
{
DataManagementPointCtrlC::DataManagementPointCtrlC(ODM::DbDatabaseC* poJob, long lId)
    : ComboLineCtrlC(IC_String, lId), m_poJob(poJob)
{
}

bool DataManagementPointCtrlC::IsPointOfJob(const StringC& strId) const
{
    // A trailing '*' would make the search a prefix search: no point has such an id.
    if (m_poJob == nullptr || strId.IsEmpty())
    {
        return true;
    }
    if (strId.Std().back() == L'*')
    {
        return false;
    }
    try
    {
        return !m_poJob->FindPoint(strId).IsNull();
    }
    catch (const ODM::DbErrorC&)
    {
        return false;
    }
}

bool DataManagementPointCtrlC::OnTextEntered(const StringC& strText)
{
    if (GetCtrlState() != CS_ReadWrite || !IsPointOfJob(strText) || !GetStringInputCtrl()->TakeText(strText))
    {
        return false;
    }
    GetSubject().Notify(EVT_ChoiceChanged, GetId());
    return true;
}
bool DataManagementPointCtrlC::OnSelectKey(long lPointId)
{
    return OnTextEntered(StringC(std::to_wstring(lPointId)));
}
} // namespace ABL
