/*
 * Lets the user choose the content of the sixteen info lines and the display mask. All line boxes
 * offer the same list, in which an entry's id is the index of its description in the settings, so
 * UpdateCtrls and StoreCtrls simply pass indices back and forth. The list depends on the task and
 * is refilled only when the task changes. StoreCtrls writes the mask choices to both the REF and
 * the STO settings, whereas the F4 and F5 keys change the REF settings at once and then reload the
 * page.
 */
#include "REF_InfoPageDialog.h"

#include "REF_ConfigModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DisplayMaskCtrlC.h"
#include "ABL/SystemStateC.h"
#include "ABL/ValueItemEntryC.h"
#include "STO_ConfigModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/FunctionKeyI.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr unsigned long TOK_TASK_LABEL = 6453;
constexpr unsigned long TOK_STAKE = 284;
constexpr unsigned long TOK_SURVEY = 285;
constexpr unsigned long TOK_LINE = 286;
constexpr unsigned long TOK_LINE_AND_SLOPE = 287;
constexpr unsigned long K_CLEAR_TOK = 5590;
constexpr unsigned long K_DEFAULT_TOK = 5591;
// One caption per line in the order shown. The constructor indexes this array with the counter of
// m_apoLineCtrls, so it needs at least as many entries as there are line controls, 16 now.
constexpr unsigned long LINE_TOKENS[] = {5593, 5594, 5595, 5596, 5601, 5600, 5599, 5597,
                                         5598, 5602, 5605, 5606, 5607, 5604, 5603, 5608};
constexpr unsigned short REFLECTOR_HEIGHT = 321;
constexpr unsigned short ANTENNA_HEIGHT = 240;
constexpr int MEAS_SYS_GNSS = 1;

// Survey tasks without and with a slope (groups A, B), stake tasks (C, D); 0 for another.
int TaskGroup(long lTask)
{
    // ShowTaskName relies on this numbering: up to 2 is survey and above is stake, odd is without
    // slope and even is with slope. A new group has to fit that pattern, and a new task needs a
    // case here to get a name.
    switch (lTask)
    {
    case ConfigModelC::TSK_MEAS_TO_LINE:
    case ConfigModelC::TSK_MEAS_SEGMENT:
    case ConfigModelC::TSK_MEAS_QUICKLINE:
        return 1;
    case ConfigModelC::TSK_MEAS_LINE_SLOPE:
    case ConfigModelC::TSK_MEAS_SEGMENT_SLOPE:
        return 2;
    case ConfigModelC::TSK_STAKE_TO_LINE:
    case ConfigModelC::TSK_GRIDSTAKE_LINE:
    case ConfigModelC::TSK_STAKE_SEGMENT:
    case ConfigModelC::TSK_STAKE_QUICKLINE:
        return 3;
    case ConfigModelC::TSK_STAKE_LINE_SLOPE:
    case ConfigModelC::TSK_STAKE_SEGMENT_SLOPE:
        return 4;
    default:
        return 0;
    }
}
} // namespace

InfoPageDialogC::InfoPageDialogC(long lTextModule, ConfigModelC* poModel)
    : ConfigPageDialogC(lTextModule, poModel), m_poUseDisplayMaskCtrl(NewCheckBox(LINE_UseDisplayMask, 124)),
      m_pEdtTaskName(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_TaskName))
{
    Watch(m_poUseDisplayMaskCtrl);
    AddCtrl(m_poUseDisplayMaskCtrl);
    if (const STO::ConfigModelC* poStake = GetStoConfigModel())
    {
        // Made only when stake settings exist. Otherwise the pointer stays null, which is why it
        // is checked before each use in this class and why GetDisplayMaskCtrl can return null.
        m_poDisplayMaskCtrl = new ABL::DisplayMaskCtrlC(poStake);
        AddCtrl(m_poDisplayMaskCtrl);
    }
    m_pEdtTaskName->SetLabel(0, TOK_TASK_LABEL);
    m_pEdtTaskName->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_pEdtTaskName);
    for (size_t n = 0; n < m_apoLineCtrls.size(); ++n)
    {
        // The control ids run on from LINE_First, so indices 0 to 15 become ids 10 to 25, clear of
        // the other lines' ids.
        m_apoLineCtrls[n] = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LINE_First + static_cast<long>(n));
        m_apoLineCtrls[n]->SetLabel(0, LINE_TOKENS[n]);
        AddCtrl(m_apoLineCtrls[n]);
    }
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, K_CLEAR_TOK));
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(0, K_DEFAULT_TOK));
}

void InfoPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled && lLineId == LINE_UseDisplayMask)
    {
        OnDisplayMaskChanged();
    }
}

void InfoPageDialogC::OnDisplayMaskChanged()
{
    if (m_poDisplayMaskCtrl != nullptr)
    {
        SetEnabled(m_poDisplayMaskCtrl, m_poUseDisplayMaskCtrl->IsChecked());
    }
}

void InfoPageDialogC::ShowTaskName(long lTask)
{
    const int nGroup = TaskGroup(lTask);
    if (nGroup == 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Joins two words by the group number: TSK_STAKE_LINE_SLOPE is group 4, which is above 2 and
    // even, and so gives the stake text followed by the line-and-slope text.
    StringC strTaskName(m_lTextModule, nGroup <= 2 ? TOK_SURVEY : TOK_STAKE);
    strTaskName += L" ";
    strTaskName += StringC(m_lTextModule, nGroup % 2 == 1 ? TOK_LINE : TOK_LINE_AND_SLOPE);
    if (!m_pEdtTaskName->GetStringInputCtrl()->SetString(strTaskName))
    {
        UTL_ASSERT_TEXT("m_pEdtTaskName->GetStringInputCtrl()->SetString(strTaskName)");
    }
}

void InfoPageDialogC::FillLineChoices(const ConfigModelC& oModel)
{
    for (GUI::ComboLineCtrlC* poLine : m_apoLineCtrls)
    {
        // The boxes are emptied first, or the former task's entries would stay beside the new
        // ones.
        poLine->GetComboBoxInputCtrl()->RemoveAll();
    }
    const bool bGnss = ABL::SystemStateC::Instance()->IsMeasSysActive(MEAS_SYS_GNSS);
    for (unsigned short unInfoIndex = 0; unInfoIndex < oModel.GetInfoDescriptionCount(); ++unInfoIndex)
    {
        bool bActive = false;
        ConfigModelC::ItemTypeE eItemType = ConfigModelC::IT_ABL_TYPE;
        unsigned short usItemId = 0;
        unsigned short usInputControlType = 0;
        long lApplId = 0;
        unsigned short usItemTok = 0;
        if (!oModel.GetInfoDescription(unInfoIndex, bActive, eItemType, usItemId, usInputControlType, lApplId,
                                       usItemTok))
        {
            UTL_ASSERT_TEXT("poModel->GetInfoDescription(unInfoIndex, bActive, eItemType, usItemId, "
                            "eInputControlType, ulApplId, usItemTok)");
            // Skipping a description does not shift the others, because entry ids come from
            // unInfoIndex and not from a count of added entries.
            continue;
        }
        // Inactive descriptions leave gaps in the ids: if only index 1 of three is inactive, the
        // boxes hold ids 0 and 2.
        if (!bActive)
        {
            continue;
        }
        // Framework ids 0 and 1 are the empty lines, which keep the caption token of their
        // description. Higher ids take their caption from the framework's value item.
        if (eItemType == ConfigModelC::IT_ABL_TYPE && usItemId > 1)
        {
            // The same replacement as on the info page itself, so the caption offered here matches
            // the line shown there.
            if (usItemId == REFLECTOR_HEIGHT && bGnss)
            {
                usItemId = ANTENNA_HEIGHT;
            }
            const ABL::ValueItemEntryC* poEntry =
                ABL::AppSystemInfoC::Instance()->GetValueItem(usItemId, static_cast<unsigned short>(lApplId));
            // Without an entry the token from the description stays in use, and the choice is
            // still offered.
            if (poEntry == nullptr)
            {
                UTL_ASSERT_TEXT("false");
            }
            else
            {
                usItemTok = poEntry->GetTextTok();
            }
        }
        else if (eItemType != ConfigModelC::IT_ABL_TYPE && eItemType != ConfigModelC::IT_USER_TYPE)
        {
            UTL_ASSERT_TEXT("false");
        }
        for (GUI::ComboLineCtrlC* poLine : m_apoLineCtrls)
        {
            if (poLine->GetComboBoxInputCtrl()->AddItem(StringC(lApplId, usItemTok), static_cast<short>(unInfoIndex)) ==
                GUI::ComboBoxDynCtrlC::NO_ENTRY)
            {
                UTL_ASSERT_TEXT("-1 != poComboBox->AddItem(StringC(ulApplId, usItemTok), (short)unInfoIndex)");
            }
        }
    }
}

void InfoPageDialogC::UpdateCtrls()
{
    ConfigPageDialogC::UpdateCtrls();
    const ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    m_poUseDisplayMaskCtrl->SetChecked(poModel->GetInfoPageFlag() == STO::YES);
    if (m_poDisplayMaskCtrl != nullptr)
    {
        m_poDisplayMaskCtrl->SelectMask(poModel->GetDisplayMaskName());
    }
    // Has to follow SetChecked, because it enables the mask control by the state of the check box.
    OnDisplayMaskChanged();
    const long lTask = poModel->GetTask();
    ShowTaskName(lTask);
    // Filling sixteen lists is skipped while the task stays the same. The captions, including the
    // choice between reflector and antenna height, therefore date from the last fill.
    if (lTask != m_lFilledTask)
    {
        FillLineChoices(*poModel);
        m_lFilledTask = lTask;
    }
    // The selections are set on each update, and only after the lists are filled, since an id can
    // be selected only once its entry exists.
    for (size_t nLine = 0; nLine < m_apoLineCtrls.size(); ++nLine)
    {
        unsigned short unInfoIndex = 0;
        if (!poModel->GetInfoPageLineDescription(nLine, unInfoIndex))
        {
            UTL_ASSERT_TEXT("poModel->GetInfoPageLineDescription(unLineIndex, unInfoIndex)");
        }
        else if (!m_apoLineCtrls[nLine]->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(unInfoIndex)))
        {
            UTL_ASSERT_TEXT("poComboBox->SetSelectedId(unInfoIndex)");
        }
    }
}

void InfoPageDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    STO::ConfigModelC* poStake = GetStoConfigModel();
    const short sUseMask = YesNo(m_poUseDisplayMaskCtrl);
    // The REF settings decide whether the flag has changed; the copy in the STO settings is
    // written only together with them.
    if (sUseMask != poModel->GetInfoPageFlag())
    {
        poModel->GetModelBase()->SetModified(true);
        poModel->SetInfoPageFlag(sUseMask);
        if (poStake != nullptr)
        {
            poStake->SetUseDisplayMask(sUseMask);
        }
    }
    if (m_poDisplayMaskCtrl != nullptr && m_poDisplayMaskCtrl->GetSelectedMask() != poModel->GetDisplayMaskName())
    {
        const StringC strMask = m_poDisplayMaskCtrl->GetSelectedMask();
        poModel->GetModelBase()->SetModified(true);
        poModel->SetDisplayMaskName(strMask);
        poStake->SetDisplayMask(strMask);
    }
    for (size_t nLine = 0; nLine < m_apoLineCtrls.size(); ++nLine)
    {
        const short nIndex = m_apoLineCtrls[nLine]->GetComboBoxInputCtrl()->GetSelectedId();
        // The test for a negative id comes first, so that "nothing selected" never reaches the
        // cast, where -1 would turn into 65535. Such a line is reported and keeps its stored
        // description.
        if (nIndex < 0 || !poModel->SetInfoPageLineDescription(nLine, static_cast<unsigned short>(nIndex)))
        {
            UTL_ASSERT_TEXT("poModel->SetInfoPageLineDescription(unLineIndex, unInfoIndex)");
        }
    }
}

void InfoPageDialogC::OnF4Pressed()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Changes the settings directly, not just the page, so the lines are cleared before anything
    // is stored from the controls.
    if (!poModel->SetInfoPageClear())
    {
        UTL_ASSERT_TEXT("poModel->SetInfoPageClear()");
    }
    UpdateCtrls();
}

void InfoPageDialogC::OnF5Pressed()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (!poModel->SetInfoPageDefault())
    {
        UTL_ASSERT_TEXT("poModel->SetInfoPageDefault()");
    }
    // The reload is needed because the boxes still hold the old selections, which the next
    // StoreCtrls would write back over the default.
    UpdateCtrls();
}
} // namespace REF
