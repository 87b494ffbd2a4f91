// What the sensor builds' stake-outs to the line share: the task's set-up and end, the
// grid's next point with its id, the line's record on the store, the defined point changed
// on the stake page and the info page laid out anew.
#include "REF_RefStakeoutController.h"

#include "REF_ConfigModel.h"
#include "REF_DbApplSettingsAccessor.h"
#include "REF_InfoDialog.h"
#include "REF_RefLineModel.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/TabbedDialogC.h"
#include "STO_StakeoutController.h"
#include "UTL/Report.h"

namespace REF
{
bool RefStakeoutControllerC::IsGridTask() const
{
    return m_poRefLineModel != nullptr && m_poRefLineModel->GetTask() == ConfigModelC::TSK_GRIDSTAKE_LINE;
}

bool RefStakeoutControllerC::HasGridIds() const
{
    short nMode = 1;
    return IsGridTask() && m_poRefLineModel->GetItemVal(RefLineModelC::MI_GRID_POINTID_MODE, nMode) && nMode == 0;
}

bool RefStakeoutControllerC::IsStepping() const
{
    bool bStepping = false;
    return m_poRefLineModel != nullptr && m_poRefLineModel->GetItemVal(RefLineModelC::MI_USE_INCREMENTS, bStepping) &&
           bStepping;
}

void RefStakeoutControllerC::SetUpPointAndIds(ABL::IdGeneratorC& oIdGenerator)
{
    ABL::SurveyModelC* poSurvey = GetSurveyModel();
    SetSavedPointId(poSurvey != nullptr ? poSurvey->GetPointId() : StringC());
    SetupStakeout();
    if (!IsGridTask())
    {
        oIdGenerator.Reset();
    }
    else if (!HasGridIds() && poSurvey != nullptr)
    {
        StringC strNext;
        if (oIdGenerator.GetNextPtID(strNext))
            poSurvey->SetPointId(strNext);
    }
}

bool RefStakeoutControllerC::NextGridPointWithGridId(ABL::IdGeneratorC* poIdGenerator)
{
    if (IsGridTask())
        NextGridPoint();
    if (!HasGridIds())
        return false;
    UpdateGridPointId(poIdGenerator);
    return true;
}

void RefStakeoutControllerC::AttachLineRecord(ABL::PointStoreC& oStore)
{
    oStore.SetPointRefsOnJobRecord(true);
    if (!CreateDbApplSettings(oStore.GetJobRecord(), m_poRefLineModel))
        UTL_ASSERT_TEXT("REF::CreateDbApplSettings(GetMeasResults()->GetApplication(), poModel->GetRefLineModel())");
}

long RefStakeoutControllerC::EndStakeout(long lExitCode)
{
    ABL::SurveyModelC* poSurvey = GetSurveyModel();
    if (IsGridTask() && poSurvey != nullptr)
        poSurvey->SetPointId(GetSavedPointId());
    return lExitCode == EC_StoredNext || lExitCode == EC_SkippedNext ? GUI::EC_KEY_CONT : lExitCode;
}

void RefStakeoutControllerC::OnDefinitionChanged()
{
    UpdateDesignPointType();
    ComputeDesignPoint();
    UpdateStakePointText();
    if (STO::StakeoutControllerC* poController = GetStakeoutController())
    {
        poController->UpdateBullsEye();
        poController->UpdateDisplay();
    }
}

void RefStakeoutControllerC::UpdateStakePointText()
{
    if (IsGridTask())
        UpdateGridText();
    else
        UpdateDesignPointTypeText();
}

void RefStakeoutControllerC::RebuildInfoPage()
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    auto* poDialog = poController == nullptr ? nullptr : dynamic_cast<GUI::TabbedDialogC*>(
                                                             poController->GetDialog(STO::StakeoutControllerC::DLG_STAKEOUT));
    if (poDialog == nullptr || m_poRefLineModel == nullptr)
        return;
    short nIndex = 0;
    if (auto* poInfo = dynamic_cast<InfoDialogC*>(poDialog->GetDialogForId(PAGE_Info, nIndex)))
        poInfo->Rebuild();
}
} // namespace REF
