#include "TBL/SurveyControllerC.h"

#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/FormatValue.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbStorageC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/OrlaCoreFacade.h"

#include <tuple>

namespace TBL
{
namespace
{
constexpr long DLG_Survey = 1;
constexpr unsigned short FKEY_F1 = 0;
constexpr unsigned short FKEY_F2 = 1;
constexpr unsigned short FKEY_F3 = 2;
constexpr unsigned short FKEY_F5 = 4;
constexpr unsigned short FKEY_F6 = 5;
constexpr unsigned long TOK_All = 7120;
constexpr unsigned long TOK_Dist = 7121;
constexpr unsigned long TOK_Rec = 7122;
constexpr unsigned long TOK_PointId = 10891;
constexpr unsigned long TOK_Code = 4962;
constexpr unsigned long TOK_East = 7123;
constexpr unsigned long TOK_North = 7124;
constexpr unsigned long TOK_Height = 4963;

enum LineE : long
{
    LINE_PointId = 1,
    LINE_Code = 2,
    LINE_East = 3,
    LINE_North = 4,
    LINE_Height = 5
};

GUI::ComboLineCtrlC* AddLine(GUI::StandardDialogC& oDialog, long lId, unsigned long ulLabelTok, bool bEditable)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(0, ulLabelTok);
    if (!bEditable)
    {
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    oDialog.AddCtrl(poLine);
    return poLine;
}

StringC Typed(const GUI::ComboLineCtrlC* poLine)
{
    return poLine->GetStringInputCtrl()->GetString();
}
} // namespace

void SurveyControllerC::RegisterFactory()
{
    ABL::ControllerFactoryContainerC* poContainer = ABL::ControllerFactoryContainerC::Instance();
    poContainer->Register(TYPE_NUMBER, [](long, long) -> GUI::ControllerC* { return new SurveyControllerC(); });
}

SurveyControllerC::SurveyControllerC() : m_poSurveyModel(new SurveyModelC())
{
    GUI::ControllerC::SetModel(m_poSurveyModel);
    MeasurementC::SetSurveyModel(m_poSurveyModel);
    m_poDialog = new GUI::StandardDialogC();
    m_poPointIdLine = AddLine(*m_poDialog, LINE_PointId, TOK_PointId, true);
    m_poCodeLine = AddLine(*m_poDialog, LINE_Code, TOK_Code, true);
    m_apoCoordLines[0] = AddLine(*m_poDialog, LINE_East, TOK_East, false);
    m_apoCoordLines[1] = AddLine(*m_poDialog, LINE_North, TOK_North, false);
    m_apoCoordLines[2] = AddLine(*m_poDialog, LINE_Height, TOK_Height, false);
    AddDialog(DLG_Survey, m_poDialog, true);
}

SurveyControllerC::~SurveyControllerC()
{
    StopMeasurement();
}

void SurveyControllerC::SetKeys()
{
    SetFunctionKey(FKEY_F1, {StringC(0, TOK_All), 0xFFFF, true, this});
    SetFunctionKey(FKEY_F2, {StringC(0, TOK_Dist), 0xFFFF, true, this});
    SetFunctionKey(FKEY_F3, {StringC(0, TOK_Rec), 0xFFFF, true, this});
    for (const auto& [unKey, lId, oKey] : {std::tuple<unsigned short, long, GUI::FKeyDef>{FKEY_F5, m_poSurveyModel->GetModeKeyId(),
                                                                                     m_poSurveyModel->GetModeKey()},
                                           {FKEY_F6, m_poSurveyModel->GetEndKeyId(), m_poSurveyModel->GetEndKey()}})
    {
        if (lId == 0)
        {
            ClearFunctionKey(unKey);
            continue;
        }
        GUI::FKeyDef oDef = oKey;
        oDef.poReceiver = this;
        SetFunctionKey(unKey, oDef);
    }
}

void SurveyControllerC::OnControllerActivated()
{
    ABL::PointStoreC* poStore = GetPointStore();
    if (!poStore->IsActive())
    {
        GetIdGenerator()->Reset();
        poStore->Activate(true);
    }
    MeasurementC::PrepareActivation();
    m_poDialog->SetTitle(GetTitle());
    m_poCodeLine->GetStringInputCtrl()->SetString(m_poSurveyModel->GetCodePreset());
    SetKeys();
    ShowPointId();
    ShowLines();
    GUI::ControllerC::OnControllerActivated();
}

void SurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    m_bStoreWhenMeasured = false;
    MeasurementC::Deactivate(lExitCode);
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void SurveyControllerC::ShowPointId()
{
    m_poPointIdLine->GetStringInputCtrl()->SetString(m_poSurveyModel->GetPointId());
}

void SurveyControllerC::ShowLines()
{
    const SensorData::PositionC oPosition = m_poSurveyModel->GetPositionRecord();
    const double adValues[] = {oPosition.GetEast(), oPosition.GetNorth(), oPosition.GetHeight()};
    for (size_t n = 0; n < 3; ++n)
    {
        m_apoCoordLines[n]->GetStringInputCtrl()->SetString(
            oPosition.HasPlan() ? GUI::FormatValue(adValues[n], GUI::VK_Distance) : StringC());
    }
}

void SurveyControllerC::OnF1Pressed()
{
    m_bStoreWhenMeasured = StartDist();
}

void SurveyControllerC::OnF2Pressed()
{
    StartDist();
}

void SurveyControllerC::OnF3Pressed()
{
    Store();
}

void SurveyControllerC::OnF5Pressed()
{
    if (m_poSurveyModel->GetModeKeyId() != 0)
    {
        Close(m_poSurveyModel->GetModeKeyId());
    }
}

void SurveyControllerC::OnF6Pressed()
{
    if (m_poSurveyModel->GetEndKeyId() != 0)
    {
        Close(m_poSurveyModel->GetEndKeyId());
    }
}

void SurveyControllerC::OnSensorRecord(long lEvent)
{
    MeasurementC::OnSensorRecord(lEvent);
    ShowLines();
}

void SurveyControllerC::OnMeasurementEvent(long lEvent, long lParameter)
{
    (void)lParameter;
    if (lEvent == MEV_Completed && m_bStoreWhenMeasured)
    {
        Store();
    }
    if (lEvent != MEV_Record)
    {
        m_bStoreWhenMeasured = false;
    }
}

bool SurveyControllerC::Store()
{
    const StringC strTyped = Typed(m_poPointIdLine);
    if (!strTyped.IsEmpty() && !(strTyped == m_poSurveyModel->GetPointId()))
    {
        m_poSurveyModel->SetPointId(strTyped);
    }
    if (!CanStore())
    {
        ShowWhyNotStorable();
        return false;
    }
    if (!GetIdGenerator()->GenerateNextPointIdBeforeStore() || !StoreMeasurement())
    {
        return false;
    }
    const StringC strCode = Typed(m_poCodeLine);
    m_poSurveyModel->SetPointCode(strCode);
    ABL::PointStoreC* poStore = GetPointStore();
    poStore->SetTimeStamp(ODM::DbStorageC::Now());
    if (!poStore->StorePoint(m_poSurveyModel->GetRecordsWriter()))
    {
        return false;
    }
    poStore->FinishStore();
    TPI::OrlaCoreFacade::AfterStore();
    AfterStore();
    GetIdGenerator()->AfterStore();
    ShowPointId();
    ShowStored();
    m_poSurveyModel->NotifyPointStored(poStore->GetStoredPoint(), strCode);
    return true;
}
} // namespace TBL
