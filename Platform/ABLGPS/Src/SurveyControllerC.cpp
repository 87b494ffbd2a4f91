#include "GBL/SurveyControllerC.h"

#include "ABL/ControllerFactoryContainerC.h"
#include "GUI/AppC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/FormatValue.h"
#include "GUI/StandardDialogC.h"

#include <tuple>

namespace GBL
{
namespace
{
constexpr long DLG_Survey = 1;
constexpr unsigned short FKEY_F1 = 0;
constexpr unsigned short FKEY_F5 = 4;
constexpr unsigned short FKEY_F6 = 5;
// F1's caption in states 1, 2 and 3.
constexpr unsigned long TOK_Occupy = 6416;
constexpr unsigned long TOK_Stop = 5734;
constexpr unsigned long TOK_Store = 5645;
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
    Interrupt();
    MeasurementC::SetSurveyModel(nullptr);
}

void SurveyControllerC::SetMeasFunctionKeys(int nState)
{
    const unsigned long aulCaptions[] = {TOK_Occupy, TOK_Stop, TOK_Store};
    if (nState < MS_Idle || nState > MS_Finished)
    {
        return;
    }
    SetFunctionKey(FKEY_F1, {StringC(0, aulCaptions[nState - MS_Idle]), 0xFFFF, true, this});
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
    if (GetActiveDialogId() != NO_DIALOG)
    {
        GUI::AppC::UpdateFunctionKeys();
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
    m_poDialog->SetTitle(GetTitle());
    m_poCodeLine->GetStringInputCtrl()->SetString(m_poSurveyModel->GetCodePreset());
    SetMeasFunctionKeys(GetState());
    ShowPointId();
    ShowLines();
    GUI::ControllerC::OnControllerActivated();
}

void SurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    // An occupation belongs to the screen it was started on.
    if (GetState() == MS_Occupying)
    {
        Interrupt();
    }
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
        const bool bShown = oPosition.HasPlan() && !GMP::IsUndefined(adValues[n]);
        m_apoCoordLines[n]->GetStringInputCtrl()->SetString(bShown ? GUI::FormatValue(adValues[n], GUI::VK_Distance)
                                                                   : StringC());
    }
}

void SurveyControllerC::OnF1Pressed()
{
    switch (GetState())
    {
    case MS_Idle: StartOccupation(); break;
    case MS_Occupying: StopOccupation(); break;
    case MS_Finished: Store(); break;
    default: break;
    }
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

long SurveyControllerC::OnPositionEvent(long lEvent, long lPositionId)
{
    const long lResult = MeasurementC::OnPositionEvent(lEvent, lPositionId);
    ShowLines();
    return lResult;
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
        GUI::AppC::ShowMessage(StringC(0, TXT_NoGridPosition));
        return false;
    }
    m_poSurveyModel->SetPointCode(Typed(m_poCodeLine));
    // A point the job refused keeps the occupation and its id for the next F1.
    if (!GetIdGenerator()->GenerateNextPointIdBeforeStore() || !StorePoint(m_poSurveyModel->GetRecordsWriter()))
    {
        return false;
    }
    const StringC strStored = GetPointStore()->GetStoredPointId();
    AdvancePointId();
    ResetToIdle();
    ShowPointId();
    GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TXT_Stored), {strStored}));
    return true;
}
} // namespace GBL
