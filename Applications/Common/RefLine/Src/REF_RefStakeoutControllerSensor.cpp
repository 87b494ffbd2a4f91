// What the sensor builds' stake-outs to the line share: the task's set-up and end, the
// grid's next point with its id, the line's record on the store, the defined point changed
// on the stake page, the info page laid out anew and the keys both stake pages show alike.
#include "REF_RefStakeoutController.h"

#include "REF_ConfigModel.h"
#include "REF_DbApplSettingsAccessor.h"
#include "REF_InfoDialog.h"
#include "REF_RefLineModel.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "STO_StakeoutController.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr long STAKE_TEXTS = 10005;
constexpr unsigned long TOK_GRID_POINT = 83;
constexpr unsigned long TOK_GRID_LINE = 84;
constexpr unsigned long TOK_DIST_BACK = 294;
constexpr unsigned long TOK_DIST_ON = 293;
constexpr unsigned long TOK_CHAINAGE_BACK = 183;
constexpr unsigned long TOK_CHAINAGE_ON = 184;
constexpr unsigned long TOK_CONFIG = 8;
constexpr unsigned long TOK_AVERAGING_CONFIRM = 108;
constexpr unsigned long TOK_AVERAGING_MEAN = 109;
} // namespace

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

void RefStakeoutControllerC::SetUpKeepingPointId(const std::function<void()>& fnFrameworkSetup)
{
    ABL::SurveyModelC* poSurvey = GetSurveyModel();
    const StringC strOffered = poSurvey != nullptr ? poSurvey->GetPointId() : StringC();
    fnFrameworkSetup();
    if (poSurvey != nullptr && !strOffered.IsEmpty())
        poSurvey->SetPointId(strOffered);
}

void RefStakeoutControllerC::SetStepKeys()
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    if (poController == nullptr)
        return;
    const auto fnKey = [poController](unsigned short unIndex, unsigned long ulToken) {
        poController->SetupFunctionKey(unIndex, GUI::TextKey(REFLINE_TEXTS, ulToken));
    };
    const ConfigModelC* poConfig = GetConfigModel();
    const bool bChainage = poConfig != nullptr && poConfig->GetChainageMode() == 0;
    if (IsGridTask())
    {
        fnKey(GUI::FKEY_F4, TOK_GRID_POINT);
        fnKey(GUI::FKEY_F5, TOK_GRID_LINE);
    }
    else if (IsStepping())
    {
        fnKey(GUI::FKEY_F4, bChainage ? TOK_CHAINAGE_BACK : TOK_DIST_BACK);
        fnKey(GUI::FKEY_F5, bChainage ? TOK_CHAINAGE_ON : TOK_DIST_ON);
    }
}

bool RefStakeoutControllerC::StepByKeyF4(ABL::IdGeneratorC* poIdGenerator)
{
    if (IsGridTask())
        NextGridPointWithGridId(poIdGenerator);
    else if (IsStepping())
        StepBackward();
    else
        return false;
    return true;
}

bool RefStakeoutControllerC::StepByKeyF5(ABL::IdGeneratorC* poIdGenerator)
{
    if (IsGridTask())
        NextGridLine(poIdGenerator);
    else if (IsStepping())
        StepForward();
    else
        return false;
    return true;
}

void RefStakeoutControllerC::SetSettingsKey(short nAveragingMode)
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    if (poController == nullptr)
        return;
    const unsigned long ulToken = nAveragingMode == ABL::PointStoreC::AVG_Automatic ? TOK_AVERAGING_MEAN
                                  : nAveragingMode == ABL::PointStoreC::AVG_Confirm ? TOK_AVERAGING_CONFIRM
                                                                                    : TOK_CONFIG;
    poController->SetupFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(STAKE_TEXTS, ulToken));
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

bool RefStakeoutControllerC::AttachLineRecord(ABL::PointStoreC& oStore)
{
    oStore.SetPointRefsOnJobRecord(true);
    if (!CreateDbApplSettings(oStore.GetJobRecord(), m_poRefLineModel))
    {
        UTL_ASSERT_TEXT("REF::CreateDbApplSettings(GetMeasResults()->GetApplication(), poModel->GetRefLineModel())");
        return false;
    }
    return true;
}

long RefStakeoutControllerC::EndStakeout(long lExitCode)
{
    ABL::SurveyModelC* poSurvey = GetSurveyModel();
    if (IsGridTask() && poSurvey != nullptr)
        poSurvey->SetPointId(GetSavedPointId());
    return lExitCode == EC_StoredNext || lExitCode == EC_SkippedNext ? static_cast<long>(GUI::EC_KEY_CONT) : lExitCode;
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
