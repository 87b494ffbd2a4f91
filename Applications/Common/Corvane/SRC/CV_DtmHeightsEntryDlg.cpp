/*
 * Lets the user choose DTMs for use, as a second surface and for display, each through a check box
 * that enables its own list. OnDialogCreated builds the pairs and fills the lists, UpdateCtrls
 * loads them from the setout model, and StoreCtrls writes them back and notifies listeners. The
 * entry ids in the lists are the DTM indexes of the object wizard model, and those indexes are
 * what the setout model keeps. In the check method only the display pair exists, so the other
 * controls have to be tested for null.
 */
#include "CV_DtmHeightsEntryDlg.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_InfoPageConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CV_PreselectedTaskStart.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ABL/SystemStateC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/JobInfoC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long APPL_Road = ODM::DbApplicationC::AT_Corvane;
constexpr long METHOD_CHECK_DTM = 507;
constexpr unsigned long TOK_DTM_JOB = 529;
constexpr unsigned long TOK_USE_DTM = 648;
constexpr unsigned long TOK_USE_2ND_DTM = 649;
constexpr unsigned long TOK_SHOW_DTM = 650;
constexpr unsigned long TOK_DTM = 373;
constexpr unsigned short CHECKBOX_WIDTH = 320;
constexpr long CONTEXT_DTM_HEIGHTS = 512;

GUI::ComboLineCtrlC* NewDtmLine(long lId)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, lId);
    auto* poBox = new GUI::ComboBoxDynCtrlC();
    if (!poLine->SetInputCtrl(poBox, GUI::ComboLineCtrlC::IC_ComboBoxDyn))
    {
        // The line did not take the box, so it is still owned here and has to be deleted.
        delete poBox;
    }
    poLine->SetLabel(APPL_Road, TOK_DTM);
    poLine->SetLabel(StringC(APPL_Road, TOK_DTM));
    return poLine;
}

short SelectedIndex(const GUI::ComboLineCtrlC& oLine)
{
    const GUI::ComboBoxDynCtrlC* poBox = oLine.GetComboBoxInputCtrl();
    // Callers look up a DTM name only for results from 0 up.
    return poBox == nullptr ? GUI::ComboBoxDynCtrlC::NO_ENTRY : poBox->GetSelectedId();
}

void SelectIndex(GUI::ComboLineCtrlC* poLine, long lIndex)
{
    if (poLine != nullptr && poLine->GetComboBoxInputCtrl() != nullptr)
    {
        // The box takes a short, so indexes above 32767 would not survive the cast.
        poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(lIndex));
    }
}

void SetChecked(GUI::CheckBoxCtrlC* poBox, bool bChecked)
{
    if (poBox != nullptr)
    {
        poBox->SetChecked(bChecked);
    }
}
} // namespace

DtmHeightsEntryDlgC::DtmHeightsEntryDlgC()
{
    SetDialogNumber(DLG_DtmHeightsEntry);
    SetTitle(GetPanelTitle(DLG_DtmHeightsEntry));
    SetHelpId(CONTEXT_DTM_HEIGHTS, 0);
}

DtmHeightsEntryDlgC::~DtmHeightsEntryDlgC() = default;

void DtmHeightsEntryDlgC::AddBoxAndLine(long lBoxId, unsigned long ulBoxTok, GUI::CheckBoxCtrlC*& poBox,
                                        GUI::ComboLineCtrlC*& poLine)
{
    // The new controls are also handed back through the reference parameters, which is how the
    // dialog's members get set.
    poBox = new GUI::CheckBoxCtrlC(lBoxId, CHECKBOX_WIDTH, StringC(APPL_Road, ulBoxTok));
    poBox->GetSubject().Attach(this);
    AddCtrl(poBox);
    // The list id is derived from the box id: CTRL_UseDtm gives CTRL_Dtm. The other two boxes must
    // lie the same distance above their lists, or the lists get wrong ids.
    poLine = NewDtmLine(lBoxId - (CTRL_UseDtm - CTRL_Dtm));
    poLine->GetSubject().Attach(this);
    AddCtrl(poLine);
}

void DtmHeightsEntryDlgC::OnDialogCreated()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const JobSelectionInfoC* poJobs = JobSelectionInfoC::Instance();
    if (poContainer->GetActiveSetoutModel() == nullptr || poJobs->GetDTMJobDatabase() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // The base class still has to finish creation, though no controls were added.
        StandardDialogC::OnDialogCreated();
        return;
    }
    auto* poJobLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_DtmJob);
    poJobLine->SetLabel(APPL_Road, TOK_DTM_JOB);
    poJobLine->SetLabel(StringC(APPL_Road, TOK_DTM_JOB));
    poJobLine->GetStringInputCtrl()->SetString(poJobs->GetDTMJobInfo().GetName());
    // The job name is for information only and cannot be edited here.
    poJobLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poJobLine);
    // The check method offers neither the first nor the second DTM. Their four pointers are then
    // not set here, and the later steps rely on finding them null.
    if (poContainer->GetActiveSetoutMethodId() != METHOD_CHECK_DTM)
    {
        AddBoxAndLine(CTRL_UseDtm, TOK_USE_DTM, m_pUseDtm, m_pDtmLayer);
        InsertEmptyLine(0);
        AddBoxAndLine(CTRL_Use2ndDtm, TOK_USE_2ND_DTM, m_pUse2ndDtm, m_pDtm2ndLayer);
    }
    InsertEmptyLine(0);
    AddBoxAndLine(CTRL_ShowDtm, TOK_SHOW_DTM, m_pShowDtm, m_pDtmDisplayLayer);
    // The names can be filled in only now, when all the lists of this method exist.
    AddDtmNames();
    StandardDialogC::OnDialogCreated();
}

void DtmHeightsEntryDlgC::AddDtmNames()
{
    ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // This loads the DTMs and so has to precede the count. A failure is reported, and the loop
    // then runs over whatever the model counts.
    if (!poObjWizModel->GetDTMFromDb())
    {
        UTL_ASSERT_TEXT("poObjWizModel->GetDTMFromDb()");
    }
    for (size_t unIndex = 0; unIndex < poObjWizModel->GetDTMCount(); ++unIndex)
    {
        StringC strDtmName;
        if (!poObjWizModel->GetDTMName(strDtmName, unIndex))
        {
            UTL_ASSERT_TEXT("poObjWizModel->GetDTMName(strDtmName, unIndex)");
        }
        // Each DTM goes into every existing list under its own index, even if its name could not
        // be read, so the ids stay in step with the model. With three DTMs the ids are 0, 1 and 2,
        // and choosing the last stores 2, which GetDTMName later takes to find the name.
        for (GUI::ComboLineCtrlC* poLine : {m_pDtmLayer, m_pDtm2ndLayer, m_pDtmDisplayLayer})
        {
            if (poLine != nullptr && poLine->GetComboBoxInputCtrl()->AddItem(strDtmName, static_cast<short>(unIndex)) !=
                                         static_cast<short>(unIndex))
            {
                UTL_ASSERT_TEXT("(short)unIndex == GetComboBoxInputCtrl()->AddItem(strDtmName, (short)unIndex)");
            }
        }
    }
}

void DtmHeightsEntryDlgC::OnDialogActivated()
{
    StandardDialogC::OnDialogActivated();
    for (const long lBoxId : {CTRL_UseDtm, CTRL_Use2ndDtm, CTRL_ShowDtm})
    {
        // A toggle is played for each box to bring its list into the matching state before the
        // user touches anything. Boxes that were not created are skipped by the null test in
        // OnCtrlEvent.
        OnCtrlEvent(GUI::BaseCtrlC::EVT_Toggled, lBoxId);
    }
}

void DtmHeightsEntryDlgC::Execute(long lEventId, long lArgument)
{
    OnCtrlEvent(lEventId, lArgument);
}

void DtmHeightsEntryDlgC::OnCtrlEvent(long lEventId, long lCtrlId)
{
    if (lEventId != GUI::BaseCtrlC::EVT_Toggled)
    {
        return;
    }
    // An id that belongs to none of the three boxes yields null twice and is ignored.
    const auto* poBox = lCtrlId == CTRL_UseDtm      ? m_pUseDtm
                        : lCtrlId == CTRL_Use2ndDtm ? m_pUse2ndDtm
                        : lCtrlId == CTRL_ShowDtm   ? m_pShowDtm
                                                    : nullptr;
    GUI::ComboLineCtrlC* poLine = lCtrlId == CTRL_UseDtm      ? m_pDtmLayer
                                  : lCtrlId == CTRL_Use2ndDtm ? m_pDtm2ndLayer
                                  : lCtrlId == CTRL_ShowDtm   ? m_pDtmDisplayLayer
                                                              : nullptr;
    if (poBox != nullptr && poLine != nullptr)
    {
        // Disabling a list does not clear its selection here, so checking the box again offers the
        // same entry.
        poLine->SetCtrlState(poBox->IsChecked() ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
    }
}

void DtmHeightsEntryDlgC::UpdateCtrls()
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetChecked(m_pUseDtm, poSetoutModel->GetUseDtm());
    SelectIndex(m_pDtmLayer, poSetoutModel->GetLong(MVI_IdxManDtm));
    SetChecked(m_pUse2ndDtm, poSetoutModel->GetUse2ndDtm());
    SelectIndex(m_pDtm2ndLayer, poSetoutModel->GetLong(MVI_Idx2ndDtm));
    SetChecked(m_pShowDtm, poSetoutModel->GetShowDtm());
    // A task the framework preselected brings its own DTM: that one is shown.
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    // -1 means that no task DTM applies, because no task is preselected or there is no wizard
    // model.
    const long lTaskDtm = ABL::SystemStateC::Instance()->GetPreselectedTaskCode() != 0 && poObjWizModel != nullptr
                              ? PreselectedDtmIndex(*poObjWizModel)
                              : -1;
    // A task DTM of 2 wins over a stored display index of 0; with -1 the stored 0 is selected. In
    // the first case StoreCtrls later sees 2 against 0 and reports a display change.
    SelectIndex(m_pDtmDisplayLayer, lTaskDtm >= 0 ? lTaskDtm : poSetoutModel->GetDisplayDtmIndex());
    StandardDialogC::UpdateCtrls();
}

bool DtmHeightsEntryDlgC::StoreFirstDtm()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    // StoreCtrls has already checked the model and written the flag from the box, so this reads
    // the new choice. A false result makes StoreCtrls stop.
    if (poSetoutModel->GetUseDtm())
    {
        const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
        if (poObjWizModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        const short nIndex = SelectedIndex(*m_pDtmLayer);
        StringC strDtmName;
        if (nIndex >= 0 && !poObjWizModel->GetDTMName(strDtmName, static_cast<size_t>(nIndex)))
        {
            UTL_ASSERT_TEXT("poObjWizModel->GetDTMName(strDtmName, unIndex)");
        }
        // Name and index are written together so that they describe the same DTM. With no valid
        // selection the name stays as constructed.
        poSetoutModel->SetStr(MVI_NamManDtm, strDtmName);
        poSetoutModel->SetLong(MVI_IdxManDtm, nIndex);
        return true;
    }
    // Without a DTM there is nothing to recompute during a check or while no valid chainage is
    // defined.
    if (poContainer->IsCheckSetoutActive() || !poSetoutModel->GetChainage(MVI_DefSta).IsValid())
    {
        return true;
    }
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The method handles the chainage again before it recomputes, now with the DTM switched off.
    // The second DTM and the display choice are not stored yet at this point.
    poMethod->OnChainageChanged(false);
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
    return true;
}

bool DtmHeightsEntryDlgC::StoreSecondDtm()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    InfoPageConfigC* poInfoPage = poContainer->GetActiveInfoPageConfig();
    // The info page is required in both cases, since it is told when the second DTM is switched
    // off as well as on.
    if (poInfoPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poSetoutModel->GetUse2ndDtm())
    {
        poInfoPage->GetSubject().Notify(EVT_SECOND_DTM, 0);
        return true;
    }
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    const short nIndex = SelectedIndex(*m_pDtm2ndLayer);
    StringC strDtmName;
    // Unlike for the first DTM, a missing wizard model does not stop the storing; the index is
    // kept and only the name lookup is left out.
    if (poObjWizModel != nullptr && nIndex >= 0 && !poObjWizModel->GetDTMName(strDtmName, static_cast<size_t>(nIndex)))
    {
        UTL_ASSERT_TEXT("poObjWizModel->GetDTMName(strDtmName, unIndex)");
    }
    poSetoutModel->SetStr(MVI_Nam2ndDtm, strDtmName);
    poSetoutModel->SetLong(MVI_Idx2ndDtm, nIndex);
    poSetoutModel->SetUse2ndDtm(true);
    // The argument is 1 with a second DTM and 0 without. It is sent after the model is written, so
    // listeners can read the new name and index.
    poInfoPage->GetSubject().Notify(EVT_SECOND_DTM, 1);
    return true;
}

void DtmHeightsEntryDlgC::StoreCtrls()
{
    SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Each flag is written before its store method runs, because that method branches on the flag
    // in the model.
    if (m_pUseDtm != nullptr)
    {
        poSetoutModel->SetUseDtm(m_pUseDtm->IsChecked());
    }
    if (m_pDtmLayer != nullptr && !StoreFirstDtm())
    {
        // A failed step also skips the later settings and the base class's StoreCtrls.
        return;
    }
    if (m_pUse2ndDtm != nullptr)
    {
        poSetoutModel->SetUse2ndDtm(m_pUse2ndDtm->IsChecked());
    }
    if (m_pDtm2ndLayer != nullptr && !StoreSecondDtm())
    {
        return;
    }
    bool bChanged = false;
    if (m_pShowDtm != nullptr)
    {
        // The comparison has to come before the write, or no change would ever be seen.
        bChanged = poSetoutModel->GetShowDtm() != m_pShowDtm->IsChecked();
        poSetoutModel->SetShowDtm(m_pShowDtm->IsChecked());
    }
    if (m_pDtmDisplayLayer != nullptr)
    {
        const short nIndex = SelectedIndex(*m_pDtmDisplayLayer);
        // An earlier change of the check box is kept: switching the display off with index 1
        // unchanged still leaves bChanged true. The index is stored even when the box is
        // unchecked.
        bChanged = bChanged || static_cast<short>(poSetoutModel->GetDisplayDtmIndex()) != nIndex;
        poSetoutModel->SetDisplayDtmIndex(nIndex);
    }
    if (bChanged)
    {
        // One notification covers both settings, and none is sent if neither changed.
        poSetoutModel->GetNotifier().Notify(EVT_DISPLAY_DTM, 0);
    }
    StandardDialogC::StoreCtrls();
}
} // namespace CV
