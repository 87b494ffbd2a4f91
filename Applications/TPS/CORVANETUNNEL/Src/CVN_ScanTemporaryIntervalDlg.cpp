/*
 * Lets the surveyor switch a temporary scan interval on and set its spacing. UpdateCtrls copies
 * both values from the active scan model into the controls and StoreCtrls writes them back, so
 * edits stay in the controls until the controller stores them. The check box reports its switching
 * through Execute, which greys the interval line or frees it.
 */
#include "CVN_ScanTemporaryIntervalDlg.h"

#include "CVN_ScanModel.h"
#include "CV_ConfigContainer.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr int MVI_ScanUseTempInterval = 344;
constexpr int MVI_ScanTempInterval = 345;
constexpr unsigned long TOK_Title = 904;
constexpr unsigned long TOK_UseTempInterval = 905;
constexpr unsigned long TOK_TempInterval = 906;
constexpr unsigned short CHECK_WIDTH = 320;
constexpr double INTERVAL_Max = 4000.0;
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;

// The model is looked up at each use and may be null when another kind of setout is active;
// callers then leave the controls and the model untouched.
ScanModelC* ActiveScanModel()
{
    auto* poModel = dynamic_cast<ScanModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}
} // namespace

ScanTemporaryIntervalDlgC::ScanTemporaryIntervalDlgC()
{
    SetTitle(StringC(TEXTS, TOK_Title));
    SetHelpId(CONTEXT_Number, 0);
    m_poUseTempIntervalCtrl = new GUI::CheckBoxCtrlC(LINE_UseTempInterval, CHECK_WIDTH, StringC(TEXTS, TOK_UseTempInterval));
    // Without this attachment Execute would not hear of the check box being switched.
    m_poUseTempIntervalCtrl->GetSubject().Attach(this);
    AddCtrl(m_poUseTempIntervalCtrl);
    m_poTempIntervalCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_TempInterval);
    m_poTempIntervalCtrl->SetLabel(TEXTS, TOK_TempInterval);
    m_poTempIntervalCtrl->GetDistanceInputCtrl()->SetRange(0.0, INTERVAL_Max);
    AddCtrl(m_poTempIntervalCtrl);
}

void ScanTemporaryIntervalDlgC::UpdateCtrls()
{
    const ScanModelC* poModel = ActiveScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    m_poUseTempIntervalCtrl->SetChecked(poModel->GetBool(MVI_ScanUseTempInterval));
    m_poTempIntervalCtrl->GetDistanceInputCtrl()->SetValue(poModel->GetDouble(MVI_ScanTempInterval).GetDbl());
    // The line's state is set here as well, so that it is right on first display, before any
    // toggle.
    UpdateIntervalLineState();
}

void ScanTemporaryIntervalDlgC::StoreCtrls()
{
    ScanModelC* poModel = ActiveScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    poModel->SetBool(MVI_ScanUseTempInterval, m_poUseTempIntervalCtrl->IsChecked());
    // The spacing is stored even while the interval is off, so it is there again when switched on.
    poModel->SetDouble(MVI_ScanTempInterval, KRT::ValueC(m_poTempIntervalCtrl->GetDistanceInputCtrl()->GetValue()));
}

void ScanTemporaryIntervalDlgC::Execute(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled)
    {
        UpdateIntervalLineState();
    }
}

void ScanTemporaryIntervalDlgC::UpdateIntervalLineState()
{
    m_poTempIntervalCtrl->GreyOut(!m_poUseTempIntervalCtrl->IsChecked());
}
} // namespace CVN
