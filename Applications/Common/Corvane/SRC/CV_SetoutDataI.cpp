/*
 * Gives the default behaviour of a group of set-out values: every typed read, write and single
 * reset is refused, so a derived class overrides just the kinds it holds. The exception is GetStr,
 * which answers the task-name ids from the active object wizard model. GetTaskLineName and
 * AssignName help derived classes to fetch names.
 */
#include "CV_SetoutDataI.h"

#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"

namespace CV
{
bool SetoutDataI::GetChainage(int, KRT::ChainageC&) const
{
    return false;
}

bool SetoutDataI::SetChainage(int, const KRT::ChainageC&)
{
    return false;
}

bool SetoutDataI::GetDouble(int, KRT::ValueC&) const
{
    return false;
}

bool SetoutDataI::SetDouble(int, const KRT::ValueC&)
{
    return false;
}

bool SetoutDataI::GetLong(int, long&) const
{
    return false;
}

bool SetoutDataI::SetLong(int, long)
{
    return false;
}

bool SetoutDataI::GetBool(int, bool&) const
{
    return false;
}

bool SetoutDataI::SetBool(int, bool)
{
    return false;
}

// The six ids share one answer, the name of the active task. A derived class that overrides this
// method must pass on the ids it does not know, or it stops answering task names.
bool SetoutDataI::GetStr(int nId, StringC& strValue) const
{
    switch (nId)
    {
    case MVI_NamTskDtm:
    case MVI_NamTskCrn:
    case MVI_NamTskLay:
    case MVI_NamTskSlp:
    case MVI_NamTskStl:
    case MVI_NamTskXsl: break;
    default: return false;
    }
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        return false;
    }
    strValue = poModel->GetTaskName();
    return true;
}

bool SetoutDataI::SetStr(int, const StringC&)
{
    return false;
}

bool SetoutDataI::GetLine(int, GMP::LineC&) const
{
    return false;
}

bool SetoutDataI::SetLine(int, const GMP::LineC&)
{
    return false;
}

bool SetoutDataI::GetPoint(int, GMP::Point3DC&) const
{
    return false;
}

bool SetoutDataI::SetPoint(int, const GMP::Point3DC&)
{
    return false;
}

bool SetoutDataI::GetIntersectResults(int, IntersectResultCollectionT&) const
{
    return false;
}

bool SetoutDataI::SetIntersectResults(int, const IntersectResultCollectionT&)
{
    return false;
}

bool SetoutDataI::ResetItem(int)
{
    return false;
}

// The base class holds no values, so there is nothing to clear.
void SetoutDataI::ResetAll()
{
}

bool SetoutDataI::GetTaskLineName(int nLineKind, StringC& strName)
{
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        return false;
    }
    GMP::RefCountPtrC<KRT::StringlineC> spLine;
    poModel->GetSelectedStringline(spLine, nLineKind);
    // The pointer starts empty and is handed over to be filled, so an empty one here means that no
    // line of this kind was found. strName is written only after this check, so a refusal leaves
    // it untouched.
    if (!spLine)
    {
        return false;
    }
    strName = spLine->GetName();
    return true;
}

void SetoutDataI::AssignName(const std::string& strUtf8Name, StringC& strName)
{
    strName = StringC::FromUtf8(strUtf8Name);
}
} // namespace CV
