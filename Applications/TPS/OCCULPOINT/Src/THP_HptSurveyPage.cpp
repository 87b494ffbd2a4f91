/*
 * Builds the lines of the survey page and keeps the rod length in step with the configuration in
 * both directions. A value entered in the rod line runs through OnCtrlEvent and StoreCtrls into
 * the configuration model; the model's stored event comes back through OnConfigEvent to
 * RefreshRodLength. The other lines are made by the framework on the same model. A timer, running
 * only between activation and deactivation, redraws those of them that are measurement lines.
 */
#include "THP_HptSurveyPage.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MeasurementLineC.h"
#include "ABL/SurveyModelLineC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "THP_ConfigModel.h"
#include "THP_Model.h"
#include "UTL/Report.h"

namespace THP
{
namespace
{
constexpr long MODULE = ConfigModelC::APP_ID;
constexpr unsigned long REFRESH_MS = 200;
constexpr unsigned long TOK_RodLength = 22;
constexpr unsigned long TOK_PointId = 27;
constexpr unsigned short SEPARATOR_SPACE = 16;
constexpr unsigned short DISTANCE_WIDTH = 9;
// The framework's lines of the page, by their kinds.
constexpr unsigned short KIND_PointId = 150;
constexpr unsigned short KIND_Hz = 311;
constexpr unsigned short KIND_V = 329;
constexpr unsigned short KIND_SlopeDist = 323;
constexpr unsigned short KIND_HtDiff = 309;
} // namespace

HptSurveyPageDialogC::HptSurveyPageDialogC(THPModelC* poThpModel)
    : m_oCtrlCommand(this, &HptSurveyPageDialogC::OnCtrlEvent),
      m_oConfigCommand(this, &HptSurveyPageDialogC::OnConfigEvent),
      m_oTimerCommand(this, &HptSurveyPageDialogC::OnRefreshTimer)
{
    // The model has to be set before CreateCtrls runs, which takes it from GetThpModel and leaves
    // the page without lines if there is none.
    m_oRefreshTimer.GetSubject().Attach(&m_oTimerCommand);
    if (!SetModel(poThpModel))
    {
        UTL_ASSERT_TEXT("SetModel(poThpModel)");
    }
    CreateCtrls();
    if (poThpModel != nullptr && poThpModel->GetConfigModel() != nullptr)
    {
        poThpModel->GetConfigModel()->GetSubject().Attach(&m_oConfigCommand);
    }
}

HptSurveyPageDialogC::~HptSurveyPageDialogC()
{
    // The page does not own the configuration model, so its subject must not keep a command that
    // points to a destroyed page.
    m_oCtrlCommand.DetachAll();
    m_oConfigCommand.DetachAll();
    m_oTimerCommand.DetachAll();
}

THPModelC* HptSurveyPageDialogC::GetThpModel() const
{
    // Null without a model or with one of another type, so callers test the result.
    return dynamic_cast<THPModelC*>(GetModel());
}

void HptSurveyPageDialogC::CreateCtrls()
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poThpModel");
        return;
    }
    // The order of the entries is the order on the page. The separators form three groups: the
    // point id, the two angles, then the slope distance with the height difference.
    const struct
    {
        unsigned short unKind;
        long lId;
        bool bSeparatorBefore;
    } aLines[] = {{KIND_PointId, LINE_PointId, false},
                  {KIND_Hz, LINE_Hz, true},
                  {KIND_V, LINE_V, false},
                  {KIND_SlopeDist, LINE_SlopeDist, true},
                  {KIND_HtDiff, LINE_HtDiff, false}};
    for (const auto& oLine : aLines)
    {
        GUI::ComboLineCtrlC* poLine =
            ABL::AppSystemInfoC::Instance()->CreateComboLine(oLine.unKind, ABL::AppSystemInfoC::FRAMEWORK_APPL, poModel);
        // A line that cannot be made ends the page here. The rod line is then never created and
        // its pointer stays null, which is why RefreshRodLength and StoreCtrls test it.
        if (poLine == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        if (oLine.bSeparatorBefore)
        {
            InsertEmptyLine(SEPARATOR_SPACE);
        }
        poLine->SetId(oLine.lId);
        AddCtrl(poLine);
    }
    if (auto* poPointId = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_PointId)))
    {
        poPointId->SetLabel(MODULE, TOK_PointId);
    }
    m_poRodLengthCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_RodLength);
    m_poRodLengthCtrl->SetLabel(MODULE, TOK_RodLength);
    m_poRodLengthCtrl->SetWidth(DISTANCE_WIDTH);
    // The field stays empty only without a configuration model; otherwise RefreshRodLength fills
    // it below.
    m_poRodLengthCtrl->GetDistanceInputCtrl()->SetEmpty();
    AddCtrl(m_poRodLengthCtrl);
    m_poRodLengthCtrl->GetSubject().Attach(&m_oCtrlCommand);
    RefreshRodLength();
}

void HptSurveyPageDialogC::RefreshRodLength()
{
    const THPModelC* poModel = GetThpModel();
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr && m_poRodLengthCtrl != nullptr)
    {
        m_poRodLengthCtrl->GetDistanceInputCtrl()->SetValue(poModel->GetConfigModel()->m_dRodLength);
    }
}

void HptSurveyPageDialogC::StoreCtrls()
{
    THPModelC* poModel = GetThpModel();
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr && m_poRodLengthCtrl != nullptr)
    {
        poModel->GetConfigModel()->m_dRodLength = m_poRodLengthCtrl->GetDistanceInputCtrl()->GetValue();
    }
}

void HptSurveyPageDialogC::UpdateCtrls()
{
    for (size_t n = 0; n < GetCtrlCount(); ++n)
    {
        // The rod line is a plain combo line, so the cast passes over it and a length being typed
        // is not overwritten.
        if (auto* poLine = dynamic_cast<ABL::SurveyModelLineC*>(GetCtrlAt(n)))
        {
            poLine->Refresh();
        }
    }
}

void HptSurveyPageDialogC::RefreshMeasurementLines()
{
    for (size_t n = 0; n < GetCtrlCount(); ++n)
    {
        if (auto* poLine = dynamic_cast<ABL::MeasurementLineC*>(GetCtrlAt(n)))
        {
            poLine->Refresh();
        }
    }
}

void HptSurveyPageDialogC::OnDialogActivated()
{
    // Picks up a rod length changed without a stored event; StoreCtrls itself writes the field
    // without announcing it.
    RefreshRodLength();
    // The timer counts in ticks. The division is whole-numbered, so a tick of 50 ms would give 200
    // / 50 = 4, and a tick longer than 200 ms would give 0.
    constexpr unsigned long REFRESH_TICKS = REFRESH_MS / GUI::TimerC::TickLength;
    m_oRefreshTimer.Start(REFRESH_TICKS, REFRESH_TICKS);
    GUI::StandardDialogC::OnDialogActivated();
}

void HptSurveyPageDialogC::OnDialogDeactivated()
{
    m_oRefreshTimer.Stop();
    GUI::StandardDialogC::OnDialogDeactivated();
}

void HptSurveyPageDialogC::OnRefreshTimer(long, long)
{
    RefreshMeasurementLines();
}

void HptSurveyPageDialogC::OnCtrlEvent(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        StoreCtrls();
    }
}

void HptSurveyPageDialogC::OnConfigEvent(long lEventId, long)
{
    if (lEventId == ConfigModelC::EVT_Stored)
    {
        RefreshRodLength();
    }
}
} // namespace THP
