/*
 * Adapts the GTK road job management to the importers, with their own page texts and titles that
 * follow the job type. The type comes from the combo model, which is reached through the base
 * class's road jobs model. The F1 and F4 handlers wrap those of the base and hand the selected job
 * to ABL's job management: F1 before the base acts, F4 after it and only if the list has become
 * shorter.
 */
#include "GUIEx_RoadJobManagementController.h"
#include "GUIEx_RoadJobComboModel.h"

#include "GTK_DeviceDialogs.h"
#include "GTK_RoadJobKinds.h"
#include "GTK_RoadJobsModel.h"
#include "ABL/DatabaseDynListC.h"
#include "ABL/JobManagementControllerC.h"
#include "UTL/Report.h"

namespace GUIEx
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long IMPORTER_TEXTS = 14001;
constexpr unsigned long TOK_ROAD_JOBS = 55;
constexpr unsigned long TOK_RAIL_JOBS = 56;
// The importer names the page with its own text and the lines with common texts of their own.
constexpr GTK::RoadJobPageTextsS PAGE_TEXTS{IMPORTER_TEXTS, 8677, COMMON_TEXTS, 8695, 6565, 6566, 6567};
} // namespace

RoadJobManagementControllerC::RoadJobManagementControllerC(unsigned long ulDeviceOnStart,
                                                           RoadJobComboModelC* poComboModel)
    : GTK::RoadJobManagementControllerC(ulDeviceOnStart, poComboModel, true, PAGE_TEXTS)
{
    GUI::ControllerC* poNew = GetController(eRoadJobManagementNew);
    const StringC strTitle = poComboModel == nullptr ? StringC() : GetNewJobTitle(poComboModel->GetJobType());
    // The page for a new job keeps the title it has when there is no such page, no combo model or
    // no text for the job type.
    if (poNew != nullptr && !strTitle.IsEmpty())
    {
        poNew->SetTitle(strTitle);
    }
}

StringC RoadJobManagementControllerC::GetKindText(int nJobType)
{
    switch (nJobType)
    {
    case 1: return StringC(IMPORTER_TEXTS, TOK_ROAD_JOBS);
    case 2: return StringC(IMPORTER_TEXTS, TOK_RAIL_JOBS);
    case 3: return StringC(L"TunnelJob[FIXME]");
    default: return StringC(L"SurveyJobs[FIXME]");
    }
}

// An unknown job type gives an empty text, which the constructor takes as leave the title alone.
StringC RoadJobManagementControllerC::GetNewJobTitle(int nJobType)
{
    const GTK::RoadJobKindS* poKind = GTK::FindRoadJobKind(static_cast<short>(nJobType));
    if (poKind == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    return StringC(COMMON_TEXTS, poKind->ulNewJobToken);
}

// Null when the base has no road jobs model or when that model holds another type of combo model.
const RoadJobComboModelC* RoadJobManagementControllerC::GetComboModel() const
{
    const GTK::RoadJobsModelC* poModel = GetRoadJobsModel();
    return poModel == nullptr ? nullptr : dynamic_cast<const RoadJobComboModelC*>(poModel->m_pGtkModel);
}

// Collects the dialog, its selected job and the job mode first, and calls SetDatabase only when
// all are there. Otherwise it returns false and changes nothing.
bool RoadJobManagementControllerC::ActivateSelectedJob() const
{
    const GTK::RoadJobMainDialogC* poDialog = GetActiveMainDialog();
    const RoadJobComboModelC* poComboModel = GetComboModel();
    const ODM::JobInfoC* poJob = poDialog == nullptr ? nullptr : poDialog->GetDatabaseList()->GetSelectedJobInfo();
    // -1 stands for a missing combo model and is refused below together with any negative mode
    // from GetJobMode.
    const long lJobMode = poComboModel == nullptr ? -1 : ABL::GetJobMode(poComboModel->GetJobType());
    if (poJob == nullptr || lJobMode < 0)
    {
        return false;
    }
    ABL::JobManagementControllerC::SetDatabase(poJob, poDialog->GetDevice(), lJobMode, nullptr);
    return true;
}

void RoadJobManagementControllerC::OnF1Pressed()
{
    // The result is not looked at: F1 goes on to the base even when no job is selected.
    ActivateSelectedJob();
    GTK::RoadJobManagementControllerC::OnF1Pressed();
}

void RoadJobManagementControllerC::OnF4Pressed()
{
    const GTK::RoadJobMainDialogC* poDialog = GetActiveMainDialog();
    // Counted before the base acts, as its handler returns nothing that tells whether a job went.
    const size_t nBefore = poDialog == nullptr ? 0 : poDialog->GetDatabaseList()->GetRowCount();
    GTK::RoadJobManagementControllerC::OnF4Pressed();
    // Going from 5 rows to 4 means a job was removed, so the job now selected is activated in its
    // place. With 5 rows before and after, the active job is left alone.
    if (poDialog != nullptr && poDialog->GetDatabaseList()->GetRowCount() < nBefore)
    {
        ActivateSelectedJob();
    }
}

void RoadJobManagementControllerC::UpdateTitleAndKeys(long lDialogId)
{
    // The base goes first because it also sets the keys, and the title set below must replace its
    // own.
    GTK::RoadJobManagementControllerC::UpdateTitleAndKeys(lDialogId);
    const GTK::DeviceDialogS* poDevice = GTK::FindDeviceDialog(lDialogId);
    const RoadJobComboModelC* poComboModel = GetComboModel();
    // The base's title stays when the dialog belongs to no device or there is no combo model.
    if (poDevice == nullptr || poComboModel == nullptr)
    {
        return;
    }
    SetTitle(GetKindText(poComboModel->GetJobType()) + StringC(L" ") + StringC(COMMON_TEXTS, poDevice->ulTitleToken));
}
} // namespace GUIEx
