/*
 * Shows the data job, a check box for using a DTM, and the DTM job with its layers, and turns
 * these choices into the framework's active jobs. Two observers follow the check box and the DTM
 * job line: the first shows or hides the DTM lines, and both refill the layer list from the
 * selected job's database. The controller calls StoreCtrls, then ActivateDataJob, ActivateDtmJob
 * and CheckCoordinateSystem, in that order. Each of the last three shows its own message before it
 * returns false, so the caller only has to stop.
 */
#include "REF_SelectJobDialog.h"

#include "REF_RefLineModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SystemStateC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "KRT/JobLoaderC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr unsigned long TOK_DATA_JOB = 5086;
constexpr unsigned long TOK_USE_DTM = 283;
constexpr unsigned long TOK_DTM_JOB = 10218;
constexpr unsigned long TOK_DTM_LAYER = 10219;
constexpr unsigned long TOK_DTM_NOT_ACTIVATED = 5204;
constexpr unsigned long TOK_COORD_SYSTEM_NAME = 359;
constexpr unsigned long TOK_COORD_SYSTEM_GNSS = 362;
constexpr unsigned long TOK_DATA_JOB_NOT_OPENED = 385;
constexpr long DIALOG_NUMBER = 429;
constexpr long MESSAGE_NUMBER = 6752;
constexpr unsigned short LINE_SPACE = 16;
constexpr unsigned short CHECKBOX_WIDTH = 320;
constexpr unsigned short LINE_WIDTH = 28;
constexpr unsigned short LAYER_WIDTH = 24;
constexpr int MEAS_SYS_GNSS = 1;
// The data job's coordinate-system types and the framework's kinds the GNSS receiver
// cannot work in.
constexpr int JOB_CS_NONE = ODM::DbJobC::CS_None;
constexpr int JOB_CS_WGS84 = ODM::DbJobC::CS_WGS84;

void ShowMessage(long lTextModule, unsigned long ulToken)
{
    ABL::MessageBoxC(1, MESSAGE_NUMBER, lTextModule, ulToken, GUI::MessageDialogC::BTN_Ok).Run();
}

// Gives the job box inside a combo line, or null when the line is missing or its box is of another
// type. The job's name and device can be read only through this type, so FillDtmLayers and
// ActivateDtmJob take null as no job selected.
const ABL::JobComboBoxC* JobBox(const GUI::ComboLineCtrlC* poLine)
{
    return poLine == nullptr ? nullptr : dynamic_cast<const ABL::JobComboBoxC*>(poLine->GetComboBoxInputCtrl());
}
} // namespace

SelectJobDialogC::SelectJobDialogC(RefLineModelC* poModel, long lTextModule)
    : m_lTextModule(lTextModule), m_oUseDtmObserver(this, &SelectJobDialogC::OnUseDtmChanged),
      m_oDtmJobObserver(this, &SelectJobDialogC::OnDtmJobChanged)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetDialogNumber(DIALOG_NUMBER);
}

SelectJobDialogC::~SelectJobDialogC()
{
    // The observers are members of this dialog and the controls know them by address. They are
    // detached here, while both sides still exist, so that no control can notify an observer that
    // is gone. Either control may be null, as when OnDialogCreated has not run.
    if (m_poUseDtmCtrl != nullptr)
    {
        m_poUseDtmCtrl->GetSubject().Detach(&m_oUseDtmObserver);
    }
    if (m_poDtmJobCtrl != nullptr)
    {
        m_poDtmJobCtrl->GetSubject().Detach(&m_oDtmJobObserver);
    }
}

void SelectJobDialogC::OnDialogCreated()
{
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    m_poStakeJobCtrl = poInfo->CreateDynCtrl(DYN_STAKE_JOB);
    if (m_poStakeJobCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("m_poStakeJobCtrl != 0");
    }
    else
    {
        m_poStakeJobCtrl->SetLabel(StringC(0, TOK_DATA_JOB));
        AddCtrl(m_poStakeJobCtrl);
    }
    if (InsertEmptyLine(LINE_SPACE) == nullptr)
    {
        UTL_ASSERT_TEXT("InsertEmptyLine()");
    }
    m_poUseDtmCtrl = new GUI::CheckBoxCtrlC(CTRL_UseDtm, CHECKBOX_WIDTH, StringC(m_lTextModule, TOK_USE_DTM));
    m_poUseDtmCtrl->GetSubject().Attach(&m_oUseDtmObserver);
    AddCtrl(m_poUseDtmCtrl);
    m_poDtmJobCtrl = poInfo->CreateDynCtrl(DYN_DTM_JOB);
    // Unlike the data job line, a DTM job line that cannot be created raises no assertion.
    // OnUseDtmChanged and FillDtmLayers then return at once, because they need all three DTM
    // controls.
    if (m_poDtmJobCtrl != nullptr)
    {
        m_poDtmJobCtrl->SetLabel(StringC(0, TOK_DTM_JOB));
        m_poDtmJobCtrl->SetWidth(LINE_WIDTH);
        m_poDtmJobCtrl->GetSubject().Attach(&m_oDtmJobObserver);
        AddCtrl(m_poDtmJobCtrl);
    }
    m_poDtmLayerCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_DtmLayer);
    m_poDtmLayerCtrl->SetLabel(StringC(0, TOK_DTM_LAYER));
    m_poDtmLayerCtrl->SetWidth(LAYER_WIDTH);
    AddCtrl(m_poDtmLayerCtrl);
}

void SelectJobDialogC::UpdateCtrls()
{
    // Runs the check box handler by hand, so that visibility and layer list match the box even
    // though nobody has toggled it. The handler ignores both arguments.
    OnUseDtmChanged(GUI::BaseCtrlC::EVT_Toggled, CTRL_UseDtm);
}

void SelectJobDialogC::StoreCtrls()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return;
    }
    // With the box clear an empty layer name is stored, so a layer picked earlier does not stay in
    // the model while the DTM is off.
    poModel->SetItemVal(RefLineModelC::MI_DTM_LAYER, IsDtmChecked() ? GetDtmLayerName() : StringC());
}

void SelectJobDialogC::OnUseDtmChanged(long, long)
{
    if (m_poUseDtmCtrl == nullptr || m_poDtmJobCtrl == nullptr || m_poDtmLayerCtrl == nullptr)
    {
        return;
    }
    const bool bUse = m_poUseDtmCtrl->IsChecked();
    m_poDtmJobCtrl->SetVisible(bUse);
    m_poDtmLayerCtrl->SetVisible(bUse);
    // The list is read only when the box is ticked, which spares opening the DTM job's database
    // while its lines are hidden.
    if (bUse)
    {
        FillDtmLayers();
    }
}

void SelectJobDialogC::OnDtmJobChanged(long, long)
{
    FillDtmLayers();
}

bool SelectJobDialogC::IsDtmChecked() const
{
    if (m_poUseDtmCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return m_poUseDtmCtrl->IsChecked();
}

StringC SelectJobDialogC::GetDtmLayerName() const
{
    // An empty list gives an empty name. FillDtmLayers relies on this on its first run, when there
    // is no earlier choice to restore.
    if (m_poDtmLayerCtrl == nullptr || m_poDtmLayerCtrl->GetComboBoxInputCtrl()->IsEmpty())
    {
        return StringC();
    }
    return m_poDtmLayerCtrl->GetComboBoxInputCtrl()->GetSelectedText();
}

// Rebuilds the layer list from the selected DTM job and tries to keep the surveyor's choice. The
// job is opened through a local helper just for reading, and the framework's DTM job stays as it
// is until ActivateDtmJob. Without a selected job, or when the job cannot be opened, the list ends
// up empty.
void SelectJobDialogC::FillDtmLayers()
{
    if (m_poUseDtmCtrl == nullptr || m_poDtmJobCtrl == nullptr || m_poDtmLayerCtrl == nullptr)
    {
        return;
    }
    GUI::ComboBoxDynCtrlC* poLayers = m_poDtmLayerCtrl->GetComboBoxInputCtrl();
    // Has to be read before RemoveAll, which takes the selection away with the entries.
    const StringC strChosen = GetDtmLayerName();
    poLayers->RemoveAll();
    const ABL::JobComboBoxC* poJobBox = JobBox(m_poDtmJobCtrl);
    const ODM::JobInfoC* poJobInfo = poJobBox == nullptr ? nullptr : poJobBox->GetSelectedJobInfo();
    if (poJobInfo != nullptr)
    {
        ABL::JobHelperC oJob;
        if (!oJob.Open(poJobInfo->GetJobName(), poJobBox->GetDevice()) || oJob.GetDatabase() == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poDbDatabase");
        }
        else
        {
            try
            {
                KRT::DtmCollectionT oDtms;
                KRT::JobLoaderC().LoadDtms(oJob.GetDatabase(), oDtms);
                for (size_t nIndex = 0; nIndex < oDtms.GetItemCount(); ++nIndex)
                {
                    GMP::RefCountPtrC<KRT::DtmC> spDtm;
                    if (!oDtms.GetItem(nIndex, spDtm) || !spDtm)
                    {
                        UTL_ASSERT_TEXT("oDtmCollection.GetItem(iIndex, spDtm)");
                        // A model that cannot be fetched is passed over and the rest are still
                        // listed. Ids are positions in the collection, so they can have gaps: if
                        // model 0 of three is skipped, the entries carry the ids 1 and 2.
                        continue;
                    }
                    if (poLayers->AddItem(StringC::FromUtf8(spDtm->GetName()), static_cast<short>(nIndex)) ==
                        GUI::ComboBoxDynCtrlC::NO_ENTRY)
                    {
                        UTL_ASSERT_TEXT("-1 != m_poDtmLayerCtrl->GetComboBoxInputCtrl()->AddItem(spDtm->GetDtmName())");
                    }
                }
            }
            catch (const ODM::DbErrorC& oError)
            {
                // The error ends here, after its message. The code below still runs and brings
                // selection and control state in line with whatever the list holds.
                ABL::ShowDbErrorMessage(oError);
            }
        }
    }
    if (!strChosen.IsEmpty())
    {
        // The choice is restored by name, since an id is only a position and can mean another
        // layer in another job.
        poLayers->SelectText(strChosen);
    }
    // When the old name is not in the new list, the first entry is taken. Its id is asked for
    // instead of assuming 0, because skipped models can make the first id higher.
    if (!poLayers->HasSelection() && poLayers->GetItemCount() > 0)
    {
        poLayers->SetSelectedId(poLayers->GetItemId(0));
    }
    // With no entry or just one there is nothing to choose, so the line cannot take the focus;
    // from two entries on it can be edited.
    m_poDtmLayerCtrl->SetCtrlState(poLayers->GetItemCount() < 2 ? GUI::BaseCtrlC::CS_FocusUnable
                                                               : GUI::BaseCtrlC::CS_ReadWrite);
}

bool SelectJobDialogC::ActivateDataJob()
{
    GUI::ComboBoxDynCtrlC* poBox = m_poStakeJobCtrl == nullptr ? nullptr : m_poStakeJobCtrl->GetComboBoxInputCtrl();
    // CommitSelection does the actual switch of the data job. Without a job line there is nothing
    // to commit, and the result is true.
    if (poBox == nullptr || poBox->CommitSelection())
    {
        return true;
    }
    ShowMessage(m_lTextModule, TOK_DATA_JOB_NOT_OPENED);
    return false;
}

// The DTM job line is hidden while the box is clear: its job is then not opened at all.
bool SelectJobDialogC::ActivateDtmJob()
{
    if (!IsDtmChecked())
    {
        // Clearing the box has to take effect too: a DTM job activated earlier is dropped here, or
        // it would stay active.
        ABL::ClearDtmJob();
        return true;
    }
    const ABL::JobComboBoxC* poJobBox = JobBox(m_poDtmJobCtrl);
    if (poJobBox != nullptr && ABL::ActivateDtmJob(poJobBox->GetSelectedJobInfo(), poJobBox->GetDevice(), GetDtmLayerName()))
    {
        return true;
    }
    ShowMessage(0, TOK_DTM_NOT_ACTIVATED);
    return false;
}

// Compares the data job's coordinate system with the active one by kind and by name. It opens the
// framework's data job, not the selection in the box, so ActivateDataJob must have succeeded
// before.
bool SelectJobDialogC::CheckCoordinateSystem()
{
    int nJobType = JOB_CS_NONE;
    StringC strJobName;
    ABL::JobHelperC oDataJob;
    if (oDataJob.Open(ABL::JobHelperC::JUT_DataJob) && oDataJob.GetDatabase() != nullptr)
    {
        try
        {
            const ODM::DbJobC oJob = oDataJob.GetDatabase()->GetJob();
            nJobType = oJob.GetCoordSystemType();
            // The name is taken only from a job with a system of its own. For the types none and
            // WGS84 it stays empty, so the comparison below passes only if the active name is
            // empty too.
            strJobName = nJobType == JOB_CS_NONE || nJobType == JOB_CS_WGS84 ? StringC() : oJob.GetCoordSystemName();
        }
        catch (const ODM::DbErrorC& oError)
        {
            // A job whose system cannot be read is not taken on as if it had none.
            ABL::ShowDbErrorMessage(oError);
            return false;
        }
    }
    const ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    const int nKind = poInfo->GetActiveCoordSystemKind();
    const StringC strActiveName = poInfo->GetActiveCoordSystemName();
    // When neither side has a system the names are not compared. With kind 0 and job type none the
    // names may differ and the job is still accepted; with kind 0 and a job that has a named
    // system, bNoSystems is false and the names must match.
    const bool bNoSystems = (nKind == 0 || nKind == 1) && nJobType == JOB_CS_NONE;
    const bool bNamesDiffer = !bNoSystems && strJobName != strActiveName;
    // With GNSS active, matching names are not enough: both the job and the framework need a
    // system that is neither missing nor WGS84. This test comes before the name test, so when both
    // fail only the GNSS message is shown.
    if (ABL::SystemStateC::Instance()->IsMeasSysActive(MEAS_SYS_GNSS) &&
        (nKind == ABL::AppSystemInfoC::CSK_WGS84 || nJobType == JOB_CS_WGS84 || nKind == 0 || nKind == 1 ||
         nJobType == JOB_CS_NONE))
    {
        ShowMessage(m_lTextModule, TOK_COORD_SYSTEM_GNSS);
        return false;
    }
    if (bNamesDiffer)
    {
        ShowMessage(m_lTextModule, TOK_COORD_SYSTEM_NAME);
        return false;
    }
    return true;
}
} // namespace REF
