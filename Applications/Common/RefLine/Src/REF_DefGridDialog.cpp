/*
 * Builds the lines of the grid page and moves their values between the controls and the model.
 * BuildLines makes the controls, with the begin shown as a distance or as a chainage; UpdateCtrls
 * fills them from the model, and StoreCtrls writes back what differs and marks the model modified.
 * Typed values arrive through Execute, and changed settings through OnSettingsChanged, which
 * builds the lines anew and refills them. The model holds the begin as a distance along the
 * segment, so the chainage exists only in the control and is converted on the way in and out.
 */
#include "REF_DefGridDialog.h"

#include "REF_ConfigModel.h"
#include "REF_LineComputations.h"
#include "REF_RefLineModel.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_BEGIN = 73;
constexpr unsigned long TOK_BEGIN_CHAINAGE = 90;
constexpr unsigned long TOK_INFO = 307;
constexpr unsigned long TOK_INCREMENT_ACROSS = 75;
constexpr unsigned long TOK_INCREMENT_ALONG = 74;
constexpr unsigned long TOK_NEXT_LINE_MODE = 76;
constexpr unsigned long TOK_POINT_ID_MODE = 77;
constexpr unsigned short LINE_SPACE = 16;
constexpr double DISTANCE_LIMIT = 1000000.0;
constexpr double CHAINAGE_LIMIT = 1000000000.0;
constexpr double INCREMENT_ALONG_LIMIT = 1000.0;
constexpr double CHANGE_TOLERANCE = 1e-10;
// The settings' other change of how stations are shown.
constexpr long CHG_STATION_DISPLAY = 5104;

constexpr unsigned short INCREMENT_WIDTH = 28;

// Makes a line for a distance or a chainage whose input accepts values from -dLimit to dLimit. The
// line belongs to no dialog until the caller adds it.
GUI::ComboLineCtrlC* NewValueLine(short nInput, long lId, unsigned long ulToken, double dLimit)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(REFLINE_TEXTS, ulToken);
    GUI::ComboLineNumberInputC* poInput =
        nInput == GUI::ComboLineCtrlC::IC_Chainage ? poLine->GetChainageInputCtrl() : poLine->GetDistanceInputCtrl();
    poInput->SetRangeStd(-dLimit, dLimit);
    return poLine;
}

GUI::ComboLineCtrlC* NewModeLine(long lId, unsigned long ulToken, std::initializer_list<std::pair<unsigned long, short>> oEntries)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(REFLINE_TEXTS, ulToken);
    for (const auto& [ulText, nValue] : oEntries)
    {
        // The value given with each text becomes the entry's id, and that id is what the model
        // stores as the mode.
        poLine->GetComboBoxInputCtrl()->AddItem(StringC(REFLINE_TEXTS, ulText), nValue);
    }
    return poLine;
}

GUI::ComboLineNumberInputC* NumberOf(const GUI::ComboLineCtrlC* poLine)
{
    // A line has one of the two inputs; this relies on the chainage getter returning null for a
    // distance line.
    return poLine->GetChainageInputCtrl() != nullptr ? poLine->GetChainageInputCtrl() : poLine->GetDistanceInputCtrl();
}

void Show(GUI::ComboLineCtrlC* poLine, const OptionalDoubleC& oValue, double dBase = 0.0)
{
    // Without a valid value the control keeps what it shows. The base turns a stored distance into
    // a chainage: 25 with a base of 1000 is shown as 1025.
    if (poLine != nullptr && oValue.m_bValid)
    {
        NumberOf(poLine)->SetValue(oValue.m_dValue + dBase);
    }
}

// Writes a value that differs from the item's, marking the model changed.
void Take(RefLineModelC& oModel, long lItem, const GUI::ComboLineCtrlC* poLine, double dBase = 0.0)
{
    // StoreCtrls passes both begin lines although only one of them is built, so a null line is
    // normal here.
    if (poLine == nullptr)
    {
        return;
    }
    // The reverse of Show: 1025 in the control less a base of 1000 gives the distance 25.
    const double dValue = NumberOf(poLine)->GetValue() - dBase;
    const OptionalDoubleC oStored = oModel.GetItemValue(lItem);
    // An item without a valid value is written whatever the control holds. Otherwise a difference
    // below the tolerance counts as no change, so storing an untouched 10.0 again leaves the
    // modified flag alone.
    if (!oStored.m_bValid || std::fabs(oStored.m_dValue - dValue) >= CHANGE_TOLERANCE)
    {
        oModel.SetModified(true);
        oModel.SetItemVal(lItem, dValue);
    }
}
} // namespace

DefGridDialogC::DefGridDialogC(RefLineModelC* poModel) : m_oSettingsCommand(this, &DefGridDialogC::OnSettingsChanged)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetDialogNumber(DIALOG_NUMBER);
}

DefGridDialogC::~DefGridDialogC()
{
    // Both registrations end here, the dialog's with its value lines and the command's with the
    // settings' notifier; a later notification would otherwise reach a destroyed object.
    DetachAll();
    m_oSettingsCommand.DetachAll();
}

void DefGridDialogC::BuildLines()
{
    // The dialog lets go of the old lines before they are removed, since it is attached to
    // subjects that belong to them.
    DetachAll();
    RemoveAllCtrls();
    // Only one begin line is built below, so the other pointer must not keep pointing to a removed
    // control. The remaining pointers are all set again.
    m_poBeginDistanceCtrl = nullptr;
    m_poBeginChainageCtrl = nullptr;
    const RefLineModelC* poModel = GetRefLineModel();
    // Without a model or its settings the page falls back to the distance line.
    const ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    // Setting 0 shows chainages.
    const bool bChainage = poConfig != nullptr && poConfig->GetChainageMode() == 0;
    if (bChainage)
    {
        m_poBeginChainageCtrl =
            NewValueLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_BeginChainage, TOK_BEGIN_CHAINAGE, CHAINAGE_LIMIT);
        AddCtrl(m_poBeginChainageCtrl);
        AddSpacer();
    }
    else
    {
        m_poBeginDistanceCtrl = NewValueLine(GUI::ComboLineCtrlC::IC_Distance, LINE_BeginDistance, TOK_BEGIN, DISTANCE_LIMIT);
        AddCtrl(m_poBeginDistanceCtrl);
    }
    m_poInfoCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, 0);
    m_poInfoCtrl->SetLabel(REFLINE_TEXTS, TOK_INFO);
    // The line is for display only; UpdateCtrls puts a blank in it.
    m_poInfoCtrl->SetCtrlState(GUI::BaseCtrlC::CS_Disabled);
    AddCtrl(m_poInfoCtrl);
    m_poIncrementAcrossCtrl =
        NewValueLine(GUI::ComboLineCtrlC::IC_Distance, LINE_IncrementAcross, TOK_INCREMENT_ACROSS, DISTANCE_LIMIT);
    AddCtrl(m_poIncrementAcrossCtrl);
    m_poIncrementAlongCtrl =
        NewValueLine(GUI::ComboLineCtrlC::IC_Distance, LINE_IncrementAlong, TOK_INCREMENT_ALONG, INCREMENT_ALONG_LIMIT);
    AddCtrl(m_poIncrementAlongCtrl);
    // The two increments share the framework's width of a distance line.
    m_poIncrementAcrossCtrl->SetWidth(INCREMENT_WIDTH);
    m_poIncrementAlongCtrl->SetWidth(INCREMENT_WIDTH);
    AddSpacer();
    // An entry counts by its value, not its place: here the first one listed stands for mode 1,
    // while in the point id list below the first stands for 0.
    m_poNextLineModeCtrl = NewModeLine(LINE_NextLineMode, TOK_NEXT_LINE_MODE, {{78, 1}, {79, 0}});
    AddCtrl(m_poNextLineModeCtrl);
    InsertEmptyLine(LINE_SPACE);
    m_poPointIdModeCtrl = NewModeLine(LINE_PointIdMode, TOK_POINT_ID_MODE, {{80, 0}, {81, 1}});
    AddCtrl(m_poPointIdModeCtrl);
    // One of the two begin pointers is null on each pass. The mode lines are not attached, so a
    // choice in them sends nothing to Execute and waits for the next StoreCtrls.
    for (GUI::ComboLineCtrlC* poLine :
         {m_poBeginDistanceCtrl, m_poBeginChainageCtrl, m_poIncrementAcrossCtrl, m_poIncrementAlongCtrl})
    {
        if (poLine != nullptr)
        {
            poLine->GetSubject().Attach(this);
        }
    }
    SetFocus(bChainage ? LINE_BeginChainage : LINE_BeginDistance);
}

void DefGridDialogC::OnDialogCreated()
{
    BuildLines();
    const RefLineModelC* poModel = GetRefLineModel();
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        // Attached here and not in BuildLines, which runs again with each change of the display
        // and would repeat the registration.
        poModel->GetConfigModel()->GetNotifier().Attach(&m_oSettingsCommand);
    }
    GUI::StandardDialogC::OnDialogCreated();
}

void DefGridDialogC::OnSettingsChanged(long lChangeId, long)
{
    if (lChangeId == ConfigModelC::CHG_CHAINAGE_MODE || lChangeId == CHG_STATION_DISPLAY)
    {
        // The new lines start without the model's values, hence the update right after. What was
        // typed before survives only because it is already in the model.
        BuildLines();
        UpdateCtrls();
    }
}

void DefGridDialogC::Execute(long lEventId, long lCtrlId)
{
    // The test relies on the enum's order: ids 1 to 4 are the two begin lines and the two
    // increments, while the modes, 5 and 6, lie outside.
    if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered && lCtrlId >= LINE_BeginDistance && lCtrlId <= LINE_IncrementAcross)
    {
        // One typed value stores the whole page, including the modes selected at that moment.
        StoreCtrls();
    }
}

double DefGridDialogC::ChainageBase() const
{
    RefLineModelC* poModel = GetRefLineModel();
    // The chainage of distance 0 is that of the segment's start. Without a model the base is 0,
    // and a chainage equals its distance.
    return poModel == nullptr ? 0.0 : DistanceToChainage(poModel, 0.0);
}

void DefGridDialogC::UpdateCtrls()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const OptionalDoubleC oBegin = poModel->GetItemValue(RefLineModelC::MI_GRID_ALONG_BEGIN);
    // Both forms of the begin are offered, and Show passes over the one that was not built.
    Show(m_poBeginDistanceCtrl, oBegin);
    Show(m_poBeginChainageCtrl, oBegin, ChainageBase());
    if (m_poInfoCtrl != nullptr)
    {
        m_poInfoCtrl->GetStringInputCtrl()->SetString(StringC(L" "));
    }
    Show(m_poIncrementAlongCtrl, poModel->GetItemValue(RefLineModelC::MI_GRID_INCREMENT_ALONG));
    Show(m_poIncrementAcrossCtrl, poModel->GetItemValue(RefLineModelC::MI_GRID_INCREMENT_ACROSS));
    // The modes are there once the step's set-up has read them.
    if (poModel->IsItemEmpty(RefLineModelC::MI_GRID_NEXT_LINE_MODE))
    {
        return;
    }
    if (m_poNextLineModeCtrl != nullptr &&
        !m_poNextLineModeCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetGridNextLineMode()))
    {
        UTL_ASSERT_TEXT("m_poLineModeCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eNextLineMode)");
    }
    if (m_poPointIdModeCtrl != nullptr &&
        !m_poPointIdModeCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetGridPointIdMode()))
    {
        UTL_ASSERT_TEXT("m_poPtIdModeCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)ePtIdMode)");
    }
}

void DefGridDialogC::StoreCtrls()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Both calls aim at the same item, but only the line that exists writes to it; the chainage
    // line first takes off the base it was shown with.
    Take(*poModel, RefLineModelC::MI_GRID_ALONG_BEGIN, m_poBeginDistanceCtrl);
    Take(*poModel, RefLineModelC::MI_GRID_ALONG_BEGIN, m_poBeginChainageCtrl, ChainageBase());
    Take(*poModel, RefLineModelC::MI_GRID_INCREMENT_ALONG, m_poIncrementAlongCtrl);
    Take(*poModel, RefLineModelC::MI_GRID_INCREMENT_ACROSS, m_poIncrementAcrossCtrl);
    if (m_poNextLineModeCtrl != nullptr)
    {
        const short nMode = m_poNextLineModeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
        // A negative id is treated as no selection and leaves the model's mode as it is. An
        // unchanged mode does not set the flag, so by itself it causes no write to the archive on
        // F1.
        if (nMode >= 0 && nMode != poModel->GetGridNextLineMode())
        {
            poModel->SetGridNextLineMode(nMode);
            poModel->SetModified(true);
        }
    }
    if (m_poPointIdModeCtrl != nullptr)
    {
        const short nMode = m_poPointIdModeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
        if (nMode >= 0 && nMode != poModel->GetGridPointIdMode())
        {
            poModel->SetGridPointIdMode(nMode);
            poModel->SetModified(true);
        }
    }
}
} // namespace REF
