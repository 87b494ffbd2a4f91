/*
 * An input line that holds a point of the job, chosen by typing its id, by stepping through a
 * filtered list or from a point list opened on top. These ways meet in Take, which sets the text
 * and the reference together and notifies the observers. The list is loaded when first needed and
 * kept until it is reloaded or the job changes. The text alone doesn't make the input valid:
 * IsInputValid needs a reference that can still be loaded.
 */
#include "ABL/DataManagementPointCtrlC.h"

#include "ABL/DMSettingsC.h"
#include "ABL/DataManagementControllerC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"

#include <algorithm>
#include <string>

namespace ABL
{
namespace
{
constexpr unsigned long TOK_NoSuchPoint = 5221;
constexpr unsigned long TOK_PickerTitle = 4961;
constexpr long CTL_PointList = 0;
} // namespace

DataManagementPointCtrlC::DataManagementPointCtrlC(ODM::DbDatabaseC* poJob, long lId)
    : ComboLineCtrlC(IC_String, lId), m_poJob(poJob)
{
}

ODM::DbObjectC DataManagementPointCtrlC::FindJobPoint(const StringC& strId) const
{
    // A trailing '*' would make the search a prefix search: no point has such an id.
    if (m_poJob == nullptr || strId.IsEmpty() || strId.Std().back() == L'*')
    {
        return {};
    }
    return m_poJob->FindPoint(strId);
}

// The reference changes only after the line has accepted the text, so a refusal leaves the old
// selection whole. The notification comes last, so that observers already find the new point.
bool DataManagementPointCtrlC::Take(const StringC& strId, const ODM::DbObjectC& oPoint)
{
    if (GetCtrlState() != CS_ReadWrite || !GetStringInputCtrl()->TakeText(strId))
    {
        return false;
    }
    m_oSelected = oPoint;
    GetSubject().Notify(EVT_ChoiceChanged, GetId());
    return true;
}

// Without a job, or with an empty text, no search is made and Take receives a null reference.
// Entering an empty text is thus the way to clear the selection. An id that isn't found is refused
// and the former point stays.
bool DataManagementPointCtrlC::OnTextEntered(const StringC& strText)
{
    ODM::DbObjectC oPoint;
    if (m_poJob != nullptr && !strText.IsEmpty())
    {
        try
        {
            oPoint = FindJobPoint(strText);
        }
        catch (const ODM::DbErrorC&)
        {
            return false;
        }
        if (oPoint.IsNull())
        {
            // A refusal without a word leaves the surveyor guessing at a typing error.
            GUI::ShowInfoText(StringC::Format(StringC(0, TOK_NoSuchPoint).GetWStr(), strText.GetWStr()));
            return false;
        }
    }
    return Take(strText, oPoint);
}

bool DataManagementPointCtrlC::OnSelectKey(long lPointId)
{
    return OnTextEntered(StringC(std::to_wstring(lPointId)));
}

// With bUnique the text is the database's own number for the point, otherwise it is the point id.
// "57" then means either the record with number 57 or the point named "57". The line shows the
// point id in both cases, as it is taken from the loaded record.
bool DataManagementPointCtrlC::SelectPoint(const StringC& strId, bool bUnique)
{
    if (m_poJob == nullptr || strId.IsEmpty())
    {
        return false;
    }
    ODM::DbObjectC oPoint;
    if (!bUnique)
    {
        oPoint = FindJobPoint(strId);
    }
    else if (std::all_of(strId.Std().begin(), strId.Std().end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
    {
        oPoint = m_poJob->FindPointByUniqueId(std::stoul(strId.Std()));
    }
    ODM::DbPointS oData;
    if (oPoint.IsNull() || !m_poJob->LoadPoint(oPoint, oData))
    {
        return false;
    }
    return Take(oData.m_strId, oPoint);
}

void DataManagementPointCtrlC::ReloadList()
{
    m_vecList.clear();
    m_bListLoaded = false;
    if (m_poJob != nullptr)
    {
        m_vecList = m_poJob->FindPoints(m_oFilter);
        // The flag is set after the search has returned. If the search throws, the list counts as
        // not loaded and the next use tries again.
        m_bListLoaded = true;
    }
}

const std::vector<ODM::DbObjectC>& DataManagementPointCtrlC::GetListedPoints()
{
    if (!m_bListLoaded)
    {
        ReloadList();
    }
    return m_vecList;
}

// Steps through the list without starting over. With A, B and C listed, no selection leads to A
// and A leads to B, while C returns false and stays selected. A selected point that the filter
// leaves out also returns false.
bool DataManagementPointCtrlC::SelectNext()
{
    if (m_poJob == nullptr)
    {
        return false;
    }
    if (!m_bListLoaded)
    {
        ReloadList();
    }
    auto itNext = m_vecList.begin();
    if (!m_oSelected.IsNull())
    {
        itNext = std::find(m_vecList.begin(), m_vecList.end(), m_oSelected);
        if (itNext != m_vecList.end())
        {
            ++itNext;
        }
    }
    ODM::DbPointS oData;
    if (itNext == m_vecList.end() || !m_poJob->LoadPoint(*itNext, oData))
    {
        return false;
    }
    return Take(oData.m_strId, *itNext);
}

// This is the decimal form that SelectPoint reads when bUnique is true.
StringC DataManagementPointCtrlC::GetUniqueId() const
{
    return m_oSelected.IsNull() ? StringC() : StringC(std::to_wstring(m_oSelected.GetId()));
}

// References and the list belong to the job they came from, so a change of job drops them together
// with the text. Setting the same job again keeps the selection. Observers are not notified here.
void DataManagementPointCtrlC::SetJob(ODM::DbDatabaseC* poJob)
{
    if (poJob == m_poJob)
    {
        return;
    }
    m_poJob = poJob;
    m_oSelected = ODM::DbObjectC();
    m_vecList.clear();
    m_bListLoaded = false;
    GetStringInputCtrl()->SetString(StringC());
}

// The reference goes through SelectPoint as decimal text, 57 as "57", so the record is loaded and
// its point id can be shown.
bool DataManagementPointCtrlC::SelectedPointRef(const ODM::DbObjectC& oPoint)
{
    return !oPoint.IsNull() && SelectPoint(StringC::Format(L"%lu", oPoint.GetId()), true);
}

// Opens the point list in one-point mode. It returns false without a job, when the line can't be
// edited or when the list can't be added or activated.
bool DataManagementPointCtrlC::OpenPointList()
{
    if (m_poJob == nullptr || GetCtrlState() != CS_ReadWrite)
    {
        return false;
    }
    DMSettingsC oSettings;
    oSettings.SetSelection(DMSettingsC::SEL_OnePoint);
    auto* poPicker = new DataManagementControllerC(m_poJob, nullptr, 0, 0, &oSettings);
    poPicker->SetTitle(StringC(0, TOK_PickerTitle));
    if (!AddController(CTL_PointList, poPicker))
    {
        return false;
    }
    if (!m_oSelected.IsNull())
    {
        // The current point is marked beforehand, so accepting the list without another choice
        // keeps it.
        poPicker->MarkPoint(GetStringInputCtrl()->GetString());
    }
    // The line is no node of the controller tree: it runs the chooser as a host while
    // its screen is shown.
    ActivateAsHost();
    return SetActiveController(CTL_PointList, true);
}

void DataManagementPointCtrlC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    const auto* poPicker = dynamic_cast<const DataManagementControllerC*>(GetController(lCtrlId));
    // The choice is read before the base class handles the closing, so nothing below depends on
    // the list still existing afterwards.
    const ODM::DbObjectC oChosen = poPicker == nullptr ? ODM::DbObjectC() : poPicker->GetSelectedPoint();
    GUI::AppBaseC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // Leaving the list in another way, or accepting it with nothing marked, keeps the point
    // selected so far.
    if (lExitCode == GUI::EC_KEY_CONT && !oChosen.IsNull())
    {
        SelectedPointRef(oChosen);
    }
}

GUI::ApplicationC* DataManagementPointCtrlC::GetApplication() const
{
    return GUI::AppManagerC::Instance().GetActiveApplication();
}

// The point is loaded again on each call, so one that can no longer be loaded from the job makes
// the input invalid even though its id still stands in the line.
bool DataManagementPointCtrlC::IsInputValid() const
{
    ODM::DbPointS oData;
    return m_poJob != nullptr && !m_oSelected.IsNull() && m_poJob->LoadPoint(m_oSelected, oData);
}
} // namespace ABL
