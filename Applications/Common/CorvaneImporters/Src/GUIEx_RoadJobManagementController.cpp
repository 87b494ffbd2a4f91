#include "GUIEx_RoadJobManagementController.h"
#include "GUIEx_RoadJobComboModel.h"

#include "GTK_DeviceDialogs.h"
#include "GTK_RoadJobsModel.h"
#include "UTL/Report.h"

namespace GUIEx
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long IMPORTER_TEXTS = 14001;
constexpr unsigned long TOK_ROAD_JOBS = 55;
constexpr unsigned long TOK_RAIL_JOBS = 56;
constexpr unsigned long TOK_NEW_ROAD_JOB = 8694;
constexpr unsigned long TOK_NEW_RAIL_JOB = 8693;
constexpr unsigned long TOK_NEW_TUNNEL_JOB = 8692;
} // namespace

RoadJobManagementControllerC::RoadJobManagementControllerC(unsigned long ulDeviceOnStart,
                                                           RoadJobComboModelC* poComboModel)
    : GTK::RoadJobManagementControllerC(ulDeviceOnStart, poComboModel, true)
{
    GUI::ControllerC* poNew = GetController(eRoadJobManagementNew);
    const StringC strTitle = poComboModel == nullptr ? StringC() : GetNewJobTitle(poComboModel->GetJobType());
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

StringC RoadJobManagementControllerC::GetNewJobTitle(int nJobType)
{
    switch (nJobType)
    {
    case 1: return StringC(COMMON_TEXTS, TOK_NEW_ROAD_JOB);
    case 2: return StringC(COMMON_TEXTS, TOK_NEW_RAIL_JOB);
    case 3: return StringC(COMMON_TEXTS, TOK_NEW_TUNNEL_JOB);
    default: UTL_ASSERT_TEXT("false"); return StringC();
    }
}

void RoadJobManagementControllerC::UpdateTitleAndKeys(long lDialogId)
{
    GTK::RoadJobManagementControllerC::UpdateTitleAndKeys(lDialogId);
    const GTK::DeviceDialogS* poDevice = GTK::FindDeviceDialog(lDialogId);
    const GTK::RoadJobsModelC* poModel = GetRoadJobsModel();
    const auto* poComboModel = poModel == nullptr ? nullptr : dynamic_cast<const RoadJobComboModelC*>(poModel->m_pGtkModel);
    if (poDevice == nullptr || poComboModel == nullptr)
    {
        return;
    }
    SetTitle(GetKindText(poComboModel->GetJobType()) + StringC(L" ") + StringC(COMMON_TEXTS, poDevice->ulTitleToken));
}
} // namespace GUIEx
