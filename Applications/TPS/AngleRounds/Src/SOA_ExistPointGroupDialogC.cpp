/*
 * Shows the job's point groups in a combo box, with the point count and creation date and time of
 * the chosen one. The iterator walks the stored groups and its position decides what is displayed;
 * the model holds the group that is loaded. UpdateCtrls and OnLineEvent keep the two in step by
 * placing the iterator first and then loading or displaying the group it stands on. Both objects
 * come from the caller and have to outlive their use here.
 */
#include "SOA_ExistPointGroupDialogC.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DateTime.h"
#include "GUI/TextCtrlC.h"
#include "ODM/DbObjectC.h"
#include "SOA_Defs.h"
#include "SOA_ManagePointListIteratorC.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long DIALOG_NUMBER = 675;
constexpr unsigned short TEXT_WIDTH = 320;

// Makes a line for display only: it cannot take the focus, so the user cannot edit it. The caller
// adds it to the page.
GUI::ComboLineCtrlC* ShownLine(long lId, long lModule, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(lModule, ulLabel);
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_pPointCountCtrl->SetCtrlState(CS_FocusUnable)");
    }
    return poLine;
}
} // namespace

ExistPointGroupDialogC::ExistPointGroupDialogC(PointsListsModelC* poModel, ManagePointListIteratorC* poIterator)
    : m_pModel(poModel), m_pIterator(poIterator), m_oObserver(this, &ExistPointGroupDialogC::OnLineEvent)
{
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_ExistTitle));
    SetDialogNumber(DIALOG_NUMBER);
    AddCtrl(new GUI::TextCtrlC(0, 0, TEXT_WIDTH, StringC(APPL_TYPE, PointGroupTexts::TXT_ExistInfo)));
    m_poGroupCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, ID_Group);
    m_poGroupCtrl->SetLabel(APPL_TYPE, PointGroupTexts::TXT_GroupLine);
    AddCtrl(m_poGroupCtrl);
    m_pPointCountCtrl = ShownLine(ID_PointCount, APPL_TYPE, PointGroupTexts::TXT_PointCount);
    m_pCreateDateCtrl = ShownLine(ID_Date, APPL_TYPE, PointGroupTexts::TXT_Date);
    m_pCreateTimeCtrl = ShownLine(ID_Time, APPL_TYPE, PointGroupTexts::TXT_Time);
    for (GUI::ComboLineCtrlC* poLine : {m_pPointCountCtrl, m_pCreateDateCtrl, m_pCreateTimeCtrl})
    {
        AddCtrl(poLine);
    }
    m_poGroupCtrl->GetSubject().Attach(&m_oObserver);
    // Comes last because it may write to the lines created above. Being called from the
    // constructor, it runs this class's version, and it can already load a group into the model.
    UpdateCtrls();
}

// The observer points back to this dialog, so it is detached before the members are destroyed.
ExistPointGroupDialogC::~ExistPointGroupDialogC() { m_oObserver.DetachAll(); }

// Displays the group the iterator stands on and loads nothing. Callers must have placed the
// iterator on an element, by GoToEnd or a successful Search.
void ExistPointGroupDialogC::ShowCurrentGroup()
{
    PointListInfoC oInfo;
    m_pIterator->GetListInfo(oInfo);
    const int64_t llCreated = m_pIterator->GetCreationTime();
    m_poGroupCtrl->GetComboBoxInputCtrl()->SelectText(oInfo.strName);
    m_pPointCountCtrl->GetStringInputCtrl()->SetString(StringC::Format(L"%u", static_cast<unsigned>(oInfo.unPointCount)));
    m_pCreateDateCtrl->GetStringInputCtrl()->SetString(GUI::DateText(llCreated, 0));
    m_pCreateTimeCtrl->GetStringInputCtrl()->SetString(GUI::TimeText(llCreated, 0));
}

void ExistPointGroupDialogC::UpdateCtrls()
{
    if (m_pModel == nullptr || m_pIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::ComboBoxDynCtrlC* poGroups = m_poGroupCtrl->GetComboBoxInputCtrl();
    poGroups->RemoveAll();
    m_pIterator->Requery();
    // The loop below adds an item before it first calls Next(), so an empty list must not enter
    // it. Three groups get the indexes 0, 1 and 2.
    if (!m_pIterator->IsEmpty())
    {
        m_pIterator->GoToEnd(false);
        short nIndex = 0;
        do
        {
            poGroups->AddItem(m_pIterator->GetElementStr(), nIndex++);
        } while (m_pIterator->Next());
        // The walk has left the iterator at the far end; it goes back so that the first group is
        // the one taken when none is loaded.
        m_pIterator->GoToEnd(false);
    }
    const StringC strLoaded = m_pModel->GetListInfo().strName;
    if (m_pIterator->IsEmpty())
    {
        GUI::StandardDialogC::UpdateCtrls();
        return;
    }
    // With nothing loaded yet, the first group is both shown and loaded, so that F1 acts on the
    // group the page displays.
    if (strLoaded.IsEmpty())
    {
        ShowCurrentGroup();
        ODM::DbObjectC oList;
        m_pIterator->GetCurrentListRef(oList);
        m_pModel->LoadList(oList);
    }
    else if (m_pIterator->Search(strLoaded, false))
    {
        // Search has moved the iterator to the loaded group, so a refresh keeps the user's choice
        // and does not load it again.
        ShowCurrentGroup();
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void ExistPointGroupDialogC::OnLineEvent(long lEvent, long lId)
{
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || lId != ID_Group || m_pIterator == nullptr)
    {
        return;
    }
    const StringC strName = m_poGroupCtrl->GetComboBoxInputCtrl()->GetSelectedText();
    // Search also places the iterator, which the two steps below rely on. If the name is not
    // found, the model keeps the group it had.
    if (!strName.IsEmpty() && m_pIterator->Search(strName, false))
    {
        ODM::DbObjectC oList;
        m_pIterator->GetCurrentListRef(oList);
        m_pModel->LoadList(oList);
        ShowCurrentGroup();
    }
}
} // namespace SOA
