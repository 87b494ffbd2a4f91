/*
 * Takes inclinations from set-out model notifications into two series and turns them into a new
 * bias, which is stored on F1. LoadBias supplies the old bias first, since the calculation needs
 * it. From then on m_ulFlags decides what a reading or a press of F1 does: it goes from 0x1
 * (waiting) to 0x2 (first series), 0x7 (waiting again), 0x6 (second series) and 0xF (computed). F1
 * opens a series, and the reading after its last one closes it through CloseSeries.
 */
#include "CVL_InclinometerAdjustmentDlg.h"

#include "CVL_K700Config.h"
#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_RailbugRLMAbsoluteConector.h"
#include "CVL_RulesConnector.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_SetoutModel.h"
#include "GMP/UndefinedValue.h"
#include "GUI/AppBaseC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FormatValue.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TextCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <numeric>

namespace CVL
{
namespace
{
constexpr double PI = 3.14159265358979323846;
constexpr unsigned long TOK_TITLE = 1117;
constexpr unsigned long TOK_SERIES_STARTS = 1118;
constexpr unsigned long TOK_SERIES_DONE = 1119;
constexpr unsigned long TOK_FIRST_SERIES = 1120;
constexpr unsigned long TOK_SECOND_SERIES = 1121;
constexpr unsigned long TOK_CURRENT_BIAS = 1122;
constexpr unsigned long TOK_NEW_BIAS = 1123;
constexpr unsigned long TOK_CONFIRM = 1124;
// The F1 texts are looked up with 0 in place of the AT_Corvane module that the texts above use.
constexpr unsigned long TOK_KEY_MEASURE = 6699;
constexpr unsigned long TOK_KEY_STORE = 5645;
constexpr unsigned short TEXT_WIDTH = 40;
constexpr long CONFIRM_KIND = 2;
constexpr long CONFIRM_BUTTONS = 12;
// The answer of the button set 12 that leaves the question.
constexpr long ANSWER_NO = 8;

// Adds the bias back to the mean, because the readings come with the old bias already taken off.
// The list must not be empty, as its size is the divisor; Calculate checks that before it calls.
double MeanPlus(const std::vector<double>& vdReadings, double dBias)
{
    return std::accumulate(vdReadings.begin(), vdReadings.end(), 0.0) / static_cast<double>(vdReadings.size()) + dBias;
}

// Null when no configuration is active or the active one is not a rail configuration, so callers
// test it before use.
const RailConfigC* ActiveRailConfig()
{
    return dynamic_cast<const RailConfigC*>(CV::ConfigContainerC::Instance()->GetActiveConfig());
}
} // namespace

InclinometerAdjustmentDlgC::InclinometerAdjustmentDlgC()
    : m_dNewBias(GMP::UNDEFINED_DOUBLE), m_oObserver(this, &InclinometerAdjustmentDlgC::OnSetoutModelChanged)
{
    const RailConfigC* poConfig = ActiveRailConfig();
    RulesConnectorC* poOwner = poConfig == nullptr ? nullptr : poConfig->GetRulesConnector();
    auto* poConnector = poOwner == nullptr ? nullptr
                                           : dynamic_cast<RailbugRLMAbsoluteConectorC*>(
                                                 poOwner->GetConnector(RailbugRLMAbsoluteConectorC::DEVICE_MODEL));
    // Without a connector m_poConfig stays null and the dialog still comes up; LoadBias then
    // returns false.
    if (poConnector == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else
    {
        m_poConfig = poConnector->GetConfigFile();
    }
    CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The notifier is kept so that the destructor detaches from the very subject attached to here,
    // even if another model is active by then. It stays null after the early return above, and
    // nothing is detached.
    m_poNotifier = &poModel->GetNotifier();
    m_poNotifier->Attach(&m_oObserver);
}

InclinometerAdjustmentDlgC::~InclinometerAdjustmentDlgC()
{
    // The notifier must let go of m_oObserver before that member is destroyed with the dialog, or
    // a later notification would reach a dead object.
    if (m_poNotifier != nullptr)
    {
        m_poNotifier->Detach(&m_oObserver);
    }
    // A device the adjustment connected for its readings is let go with it; one that was
    // connected before stays with whoever connected it.
    if (m_poConnectedOwner != nullptr)
    {
        m_poConnectedOwner->Disconnect();
    }
}

bool InclinometerAdjustmentDlgC::LoadBias()
{
    if (m_poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    StringC strPath;
    if (!K700ConfigC::GetFilePath(strPath) || !m_poConfig->Read(strPath))
    {
        return false;
    }
    // The file holds degrees, while the dialog calculates and displays radians: 0.5 becomes about
    // 0.008727. WriteNewBias converts back.
    m_dCurrentBias = m_poConfig->GetBias() * PI / 180.0;
    return true;
}

void InclinometerAdjustmentDlgC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    SetTitle(StringC(ODM::DbApplicationC::AT_Corvane, TOK_TITLE));
    AddCtrl(CreateCtrl(LINE_Instruction));
    AddSpacer();
    AddCtrl(CreateCtrl(LINE_CurrentBias));
    AddCtrl(CreateCtrl(LINE_NewBias));
    UpdateFunctionKeys();
}

GUI::BaseCtrlC* InclinometerAdjustmentDlgC::CreateCtrl(long lId)
{
    if (lId == LINE_Instruction)
    {
        auto* poText = new GUI::TextCtrlC(0, 0, TEXT_WIDTH);
        poText->SetId(LINE_Instruction);
        return poText;
    }
    if (lId != LINE_CurrentBias && lId != LINE_NewBias)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Angle, lId);
    poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, lId == LINE_CurrentBias ? TOK_CURRENT_BIAS : TOK_NEW_BIAS);
    // Both bias lines only display values, so they cannot take the focus.
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

void InclinometerAdjustmentDlgC::UpdateCtrls()
{
    if (GUI::BaseCtrlC* poText = GetCtrl(LINE_Instruction))
    {
        // FLAG_Computed is tested first because FLAG_FirstComplete is still set by then; the other
        // way round, the second series' instruction would stay after the end.
        poText->SetText((m_ulFlags & FLAG_Computed) != 0      ? StringC()
                        : (m_ulFlags & FLAG_FirstComplete) != 0 ? StringC(ODM::DbApplicationC::AT_Corvane, TOK_SECOND_SERIES)
                                                                : StringC(ODM::DbApplicationC::AT_Corvane, TOK_FIRST_SERIES));
    }
    if (auto* poCurrent = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_CurrentBias)))
    {
        poCurrent->GetAngleInputCtrl()->SetValue(m_dCurrentBias);
    }
    if (auto* poNew = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_NewBias)))
    {
        // Until Calculate has succeeded the new bias is undefined, and the line is shown empty
        // rather than with a number.
        if (GMP::IsUndefined(m_dNewBias))
        {
            poNew->GetAngleInputCtrl()->SetEmpty();
        }
        else
        {
            poNew->GetAngleInputCtrl()->SetValue(m_dNewBias);
        }
    }
}

void InclinometerAdjustmentDlgC::UpdateFunctionKeys()
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, (m_ulFlags & FLAG_Computed) != 0 ? TOK_KEY_STORE : TOK_KEY_MEASURE));
    GUI::FKeyDef oNone;
    SetFunctionKey(GUI::FKEY_F4, oNone);
}

void InclinometerAdjustmentDlgC::OnSetoutModelChanged(long lItemId, long)
{
    if (lItemId != MVI_ActMeasInclination)
    {
        return;
    }
    const CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oReading = poModel->GetDouble(MVI_ActMeasInclination);
    // An invalid reading, or one that arrives while no series is running, is dropped and does not
    // count towards the fifteen.
    if (!oReading.IsValid() || (m_ulFlags & FLAG_Ignoring) != 0)
    {
        return;
    }
    // The reading after the fifteenth closes the series; it is not one of them.
    if ((m_ulFlags & FLAG_FirstStarted) != 0 && (m_ulFlags & FLAG_FirstComplete) == 0)
    {
        if (m_vdFirst.size() >= SERIES_SIZE)
        {
            CloseSeries(FLAG_FirstComplete);
            return;
        }
        m_vdFirst.push_back(oReading.GetDbl());
    }
    else if ((m_ulFlags & FLAG_FirstComplete) != 0 && (m_ulFlags & FLAG_Computed) == 0)
    {
        if (m_vdSecond.size() >= SERIES_SIZE)
        {
            // Calculated before the series is closed, because CloseSeries refreshes the controls
            // and the new bias has to be there to be shown.
            if (!Calculate())
            {
                UTL_ASSERT_TEXT("Calculate()");
            }
            CloseSeries(FLAG_Computed);
            return;
        }
        m_vdSecond.push_back(oReading.GetDbl());
    }
}

void InclinometerAdjustmentDlgC::CloseSeries(unsigned long ulFlag)
{
    // The flags change before anything is refreshed, since both updates read them, and before the
    // message, so that readings arriving from here on are ignored.
    m_ulFlags |= FLAG_Ignoring | ulFlag;
    UpdateCtrls();
    UpdateFunctionKeys();
    GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_SERIES_DONE);
}

bool InclinometerAdjustmentDlgC::Calculate()
{
    if (m_vdFirst.size() < SERIES_SIZE || m_vdSecond.size() < SERIES_SIZE)
    {
        return false;
    }
    // Turning the device reverses the sign of the track's own tilt but not of the bias, so the
    // tilt cancels out in the mean. With a tilt of 0.005, an old bias of 0.010 and a true one of
    // 0.012, the series read 0.007 and -0.003; with 0.010 added back they are 0.017 and 0.007, and
    // half their sum is 0.012.
    m_dNewBias = (MeanPlus(m_vdFirst, m_dCurrentBias) + MeanPlus(m_vdSecond, m_dCurrentBias)) * 0.5;
    return true;
}

void InclinometerAdjustmentDlgC::OnF1Pressed()
{
    const RailConfigC* poConfig = ActiveRailConfig();
    RulesConnectorC* poOwner = poConfig == nullptr ? nullptr : poConfig->GetRulesConnector();
    if (CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration) == nullptr || poOwner == nullptr ||
        CV::ConfigContainerC::Instance()->GetActiveSetoutModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Checked at each press, so a connection lost between the series is opened again before the
    // next step.
    if (!poOwner->IsConnected())
    {
        // The device tells what went wrong when it cannot be connected.
        if (!poOwner->Connect())
        {
            return;
        }
        m_poConnectedOwner = poOwner;
    }
    if ((m_ulFlags & FLAG_FirstStarted) == 0)
    {
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_SERIES_STARTS);
        // Readings count only from here, after the message: the flags go from 0x1 to 0x2.
        m_ulFlags = (m_ulFlags & ~(FLAG_Ignoring | FLAG_FirstStarted)) | FLAG_FirstStarted;
    }
    else if ((m_ulFlags & FLAG_FirstComplete) != 0 && (m_ulFlags & FLAG_Computed) == 0 && (m_ulFlags & FLAG_Ignoring) != 0)
    {
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_SERIES_STARTS);
        m_ulFlags &= ~FLAG_Ignoring;
    }
    else if ((m_ulFlags & FLAG_Computed) != 0)
    {
        WriteNewBias();
    }
}

void InclinometerAdjustmentDlgC::WriteNewBias()
{
    if (m_poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GMP::IsUndefined(m_dNewBias))
    {
        return;
    }
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(CONFIRM_KIND, TOK_CONFIRM);
    oBox.SetText(StringC::InsertArguments(StringC(ODM::DbApplicationC::AT_Corvane, TOK_CONFIRM),
                                          {GUI::FormatAngle(m_dNewBias)}));
    oBox.SetButtons(CONFIRM_BUTTONS);
    // Only ANSWER_NO stops here; every other answer goes on to the writing.
    if (oBox.Run() == ANSWER_NO)
    {
        return;
    }
    StringC strPath;
    // When the path or the write fails the dialog stays open with its flags unchanged, so F1 can
    // try to store again.
    if (K700ConfigC::GetFilePath(strPath) && m_poConfig->WriteBias(strPath, m_dNewBias * 180.0 / PI))
    {
        Close(GUI::EC_KEY_CONT);
    }
}
} // namespace CVL
