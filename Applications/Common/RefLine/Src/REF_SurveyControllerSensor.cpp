// What the sensor builds' surveys of the line share: the set-up with the sensor's dialog,
// its quick codes, the first position shown, the sensor's settings on the line's record, that record, the settings key named after the point averaging, the
// averaged point's view and the averaging's end on a lone point, the point-id switch's key,
// the steps of the store and
// the averaging after it.
#include "REF_SurveyController.h"

#include "REF_ConfigModel.h"
#include "REF_DbApplSettingsAccessor.h"
#include "REF_RefLineUtil.h"
#include "REF_SurveyDialog.h"
#include "REF_SurveyPageDialog.h"

#include "ABL/ConfigModelC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/AppC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;
constexpr long HEIGHT_MODE_DTM = 4;
constexpr unsigned long TOK_AVG_AUTO = 35;
constexpr unsigned long TOK_AVG_CONFIRM = 36;
constexpr unsigned long TOK_CONF = 5116;
constexpr unsigned long TXT_AVERAGE_OUT_OF_LIMIT = 5408;
constexpr unsigned long TXT_TWO_MEASUREMENTS_APART = 5318;
constexpr unsigned long TXT_AVERAGING_COUNT = 5409;
constexpr unsigned long TXT_MEASUREMENTS_COUNT = 5317;
// The id generator's flag of a changed mode of the ids.
constexpr long ID_MODE_CHANGED = 4;

void ShowCount(unsigned long ulText, unsigned long ulCount)
{
    GUI::ShowInfoText(StringC::Format(StringC(0, ulText).GetWStr(), static_cast<int>(ulCount)));
}
} // namespace

void SurveyControllerC::SetUpWithDialog(GUI::BaseDialogC* poDialog)
{
    if (!AddDialog(DLG_SURVEY, poDialog))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SURVEY, poMainDlg)");
        return;
    }
    if (!SetActiveDialog(DLG_SURVEY, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_SURVEY, false)");
    }
    if (auto* poSurvey = dynamic_cast<SurveyDialogC*>(poDialog))
    {
        poSurvey->GetQuickCodeHandler().GetSubject().Attach(&m_oStoredPointCommand);
    }
    SurveyControllerC::Setup();
}

void SurveyControllerC::OnPointStored(long lEventId, long)
{
    auto* poDialog = dynamic_cast<SurveyDialogC*>(GetDialog(DLG_SURVEY));
    ABL::QuickCodeHandlerC* poCodes = poDialog != nullptr ? &poDialog->GetQuickCodeHandler() : nullptr;
    if (lEventId != ABL::QuickCodeHandlerC::EVT_ValidCode || poCodes == nullptr)
    {
        return;
    }
    poCodes->Dispatch(
        [this, poCodes]()
        {
            TakeQuickCode(*poCodes);
            OnF1Pressed();
        });
}

void SurveyControllerC::TakeQuickCode(ABL::QuickCodeHandlerC& oCodes)
{
    m_strQuickCode = oCodes.GetCode();
    oCodes.Release();
}

void SurveyControllerC::ShowActivatedSurvey(const std::function<GUI::ControllerC*()>& fnSettings)
{
    if (GetController(CTL_CONFIG) == nullptr && !AddController(CTL_CONFIG, fnSettings()))
    {
        UTL_ASSERT_TEXT("AddController(0, poConfigController)");
    }
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig != nullptr && poConfig->GetHeightMode() == HEIGHT_MODE_DTM)
    {
        LoadTerrainModel();
    }
    OnPositionUpdate();
    RefreshDisplay();
    UpdateMeasKeys();
}

void SurveyControllerC::ActivateLineRecord(ABL::PointStoreC& oStore,
                                           const std::function<ODM::DbObjectC(long lLineUse)>& fnRecord)
{
    if (!oStore.IsActive())
    {
        oStore.Activate(true);
    }
    RefLineModelC* poLine = GetRefLineModel();
    if (poLine != nullptr)
    {
        AttachLineRecord(oStore, fnRecord(GetLineUseNumber(*poLine)), poLine);
    }
}

void SurveyControllerC::OnIdGeneratorEvent(long lFlags, long)
{
    if ((lFlags & ID_MODE_CHANGED) != 0)
    {
        UpdateMeasKeys();
    }
}

ABL::MeasuredStoreC::StepsS SurveyControllerC::StoreSteps(const ABL::PointStoreC& oStore)
{
    ABL::MeasuredStoreC::StepsS oSteps;
    // The result is that of the position stored, also when its distance has just come.
    // The point takes the quick code that measured it, once; a point stored by its key none.
    oSteps.fnCheck = [this] {
        OnPositionUpdate();
        if (ABL::SurveyModelC* poModel = GetAblSurveyModel())
            poModel->SetPointCode(m_strQuickCode);
        m_strQuickCode = StringC();
        return true;
    };
    // The point and its reference-line result go into the job together: when either cannot
    // be written neither stays, and the same point id is offered again.
    oSteps.fnRecords = [this](const ODM::DbObjectC& oPoint) { return StoreSurveyResult(oPoint); };
    oSteps.fnStored = [this, &oStore](const ABL::AveragedPointReportC*) {
        if (oStore.IsAveragingInUse())
        {
            CheckAveraging(oStore);
        }
        if (SurveyPageDialogC* poPage = GetSurveyPage())
        {
            poPage->RefreshPointId();
            poPage->UpdateCtrls();
        }
        UpdateMeasKeys();
    };
    return oSteps;
}

void SurveyControllerC::CheckAveraging(const ABL::PointStoreC& oStore)
{
    const unsigned long ulCount = oStore.GetAveragingCount();
    const bool bOutOfLimit = oStore.IsAverageOutOfLimit();
    if (oStore.GetAveragingMode() == ABL::PointStoreC::AVG_Automatic)
    {
        if (bOutOfLimit)
        {
            GUI::AppC::ShowMessage(StringC(0, TXT_AVERAGE_OUT_OF_LIMIT));
            OnShiftF2Pressed();
        }
        else if (ulCount > 1)
        {
            ShowCount(TXT_AVERAGING_COUNT, ulCount);
        }
    }
    else if (oStore.GetAveragingMode() == ABL::PointStoreC::AVG_Confirm && ulCount > 1)
    {
        // Two measurements too far apart are shown before a third is taken.
        if (ulCount == 2 && bOutOfLimit)
        {
            GUI::AppC::ShowMessage(StringC(0, TXT_TWO_MEASUREMENTS_APART));
            OnShiftF2Pressed();
        }
        else
        {
            ShowCount(ulCount == 2 ? TXT_AVERAGING_COUNT : TXT_MEASUREMENTS_COUNT, ulCount);
        }
    }
}

void SurveyControllerC::StoreSensorSettings(ABL::AppConfigModelC* poSensorConfig, const ABL::PointStoreC& oStore)
{
    const ODM::DbObjectC oApplication = oStore.GetJobRecord();
    if (poSensorConfig != nullptr && !oApplication.IsNull())
    {
        ABL::ConfigModelC::StoreWithResult(poSensorConfig, oApplication.GetDatabase(), oApplication);
    }
}

void SurveyControllerC::AttachLineRecord(ABL::PointStoreC& oStore, const ODM::DbObjectC& oRecord, RefLineModelC* poLine)
{
    oStore.SetJobRecord(oRecord);
    // The cut sheet, its export and the results viewer find the line's points from the record.
    oStore.SetPointRefsOnJobRecord(true);
    // A refusal of the job has shown its box, or shows it at the first store.
    CreateDbApplSettings(oStore.GetJobRecord(), poLine);
}

void SurveyControllerC::SetSettingsKey(short nAveragingMode, bool bEnabled)
{
    const StringC strCaption = nAveragingMode == ABL::PointStoreC::AVG_Automatic ? StringC(REFLINE_TEXTS, TOK_AVG_AUTO)
                               : nAveragingMode == ABL::PointStoreC::AVG_Confirm ? StringC(REFLINE_TEXTS, TOK_AVG_CONFIRM)
                                                                                 : StringC(0, TOK_CONF);
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {strCaption, 0xFFFF, bEnabled, this});
}

// The key switches the point ids (OnShiftF5Pressed), in either sensor's survey: it takes
// the id mode's own captions, the common 5735 and 5736 the key-in pages show, and not the
// reflector's or antenna's 5733 and 5732, which are the laser pointer's words here and would
// name a switch the key does not make.
void SurveyControllerC::SetIdModeKey()
{
    const ABL::IdGeneratorC* poIds = GetPointIdGenerator();
    if (poIds == nullptr)
    {
        ClearFunctionKey(GUI::FKEY_SHIFT_F5);
        return;
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F5, {ABL::IdGeneratorC::IdModeKeyCaption(poIds->GetIdMode()), 0xFFFF, true, this});
}

void SurveyControllerC::OpenSettingsOrAveragedPoint(const ABL::PointStoreC& oStore, long lCtrlId,
                                                    const std::function<GUI::ControllerC*()>& fnCreateView)
{
    if (oStore.GetAveragingMode() == ABL::PointStoreC::AVG_Off)
    {
        SurveyControllerC::OnShiftF2Pressed();
        return;
    }
    if (GetController(lCtrlId) == nullptr && !AddController(lCtrlId, fnCreateView()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_AVERAGE, poController)");
        return;
    }
    if (!SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_AVERAGE, true)");
    }
}

void SurveyControllerC::OnAveragedPointClosed(ABL::PointStoreC& oStore, long lExitCode)
{
    if (lExitCode != GUI::EC_KEY_CONT || oStore.GetAveragingCount() >= 2)
    {
        return;
    }
    SetSettingsKey(ABL::PointStoreC::AVG_Off);
    GUI::AppC::UpdateFunctionKeys();
    oStore.SetAveragingMode(ABL::PointStoreC::AVG_Off);
}
} // namespace REF
