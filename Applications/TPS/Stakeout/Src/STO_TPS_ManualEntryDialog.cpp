/*
 * Lays out the page for a point entered by hand and keeps its three numbers in one static record
 * that all instances share. UpdateCtrls copies that record into the lines and StoreCtrls copies
 * the lines back, while Validate and GetEntries read the lines themselves, not the record. Each
 * number travels as an optional, so that an empty line and a typed 0 stay apart.
 */
#include "STO_TPS_ManualEntryDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "STO_TPS_StakeoutModel.h"
#include "UTL/Report.h"

namespace STO::TPS
{
namespace
{
constexpr unsigned long TOK_Title = 80;
constexpr unsigned long TOK_Direction = 81;
constexpr unsigned long TOK_Distance = 82;
constexpr unsigned long TOK_Height = 16;
constexpr unsigned long TOK_NoPointId = 85;
constexpr unsigned long TOK_NoDirection = 86;
constexpr unsigned long TOK_NoDistance = 87;
// The framework's message of an invalid entry; it names the entry.
constexpr long MSG_Invalid = 66;
constexpr unsigned short EMPTY_LINE = 16;

// Null for a missing line as well as for one whose input is not a number, so that ValueOf and Show
// need a single test for both.
GUI::ComboLineNumberInputC* NumberOf(const GUI::ComboLineCtrlC* poLine)
{
    return poLine == nullptr ? nullptr : dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
}
} // namespace

ManualEntryDialogC::ManualEntryDialogC(long lApplType, TpsStakeoutModelC* poModel) : m_lApplType(lApplType)
{
    SetTitle(StringC(lApplType, TOK_Title));
    if (poModel == nullptr || !SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poStakeModel)");
}

ManualEntryDialogC::~ManualEntryDialogC() = default;

// Hands out a reference to the static itself: StoreCtrls assigns through it, and a copy would lose
// what was typed.
ManualEntryValuesS& ManualEntryDialogC::Remembered()
{
    static ManualEntryValuesS s_oValues;
    return s_oValues;
}

void ManualEntryDialogC::OnDialogCreated()
{
    // The framework builds this line on the dialog's model, so the constructor's SetModel has to
    // come first. Without the line the page still gets its value lines, but Validate then refuses
    // the entry.
    GUI::ComboLineCtrlC* poPointId =
        ABL::AppSystemInfoC::Instance()->CreateComboLine(LINE_PointId, static_cast<unsigned short>(m_lApplType), GetModel());
    if (poPointId == nullptr)
        UTL_ASSERT_TEXT("0 != m_poPtIdCtrl");
    else
        AddCtrl(poPointId);
    InsertEmptyLine(EMPTY_LINE);
    const std::pair<long, short> aLines[] = {{LINE_Direction, GUI::ComboLineCtrlC::IC_AngleHz},
                                             {LINE_Distance, GUI::ComboLineCtrlC::IC_Distance},
                                             {LINE_Height, GUI::ComboLineCtrlC::IC_Distance}};
    // Runs parallel to aLines: the same index gives a line its id, its input type and its label.
    const unsigned long aulLabels[] = {TOK_Direction, TOK_Distance, TOK_Height};
    for (size_t n = 0; n < 3; ++n)
    {
        auto* poLine = new GUI::ComboLineCtrlC(aLines[n].second, aLines[n].first);
        poLine->SetLabel(m_lApplType, aulLabels[n]);
        NumberOf(poLine)->SetEmpty();
        AddCtrl(poLine);
    }
    GUI::StandardDialogC::OnDialogCreated();
}

GUI::ComboLineCtrlC* ManualEntryDialogC::ValueLine(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}

std::optional<double> ManualEntryDialogC::ValueOf(const GUI::ComboLineCtrlC* poLine)
{
    const GUI::ComboLineNumberInputC* poInput = NumberOf(poLine);
    if (poInput == nullptr || poInput->IsEmpty())
        return std::nullopt;
    return poInput->GetValue();
}

void ManualEntryDialogC::Show(GUI::ComboLineCtrlC* poLine, const std::optional<double>& oValue)
{
    GUI::ComboLineNumberInputC* poInput = NumberOf(poLine);
    if (poInput == nullptr)
        return;
    // A value the input does not accept empties the line, so that it does not go on showing an
    // older number.
    if (!oValue || !poInput->SetValue(*oValue))
        poInput->SetEmpty();
}

void ManualEntryDialogC::UpdateCtrls()
{
    const ManualEntryValuesS& oValues = Remembered();
    Show(ValueLine(LINE_Direction), oValues.oDirection);
    Show(ValueLine(LINE_Distance), oValues.oDistance);
    Show(ValueLine(LINE_Height), oValues.oHeight);
    GUI::StandardDialogC::UpdateCtrls();
}

void ManualEntryDialogC::StoreCtrls()
{
    // Replaces all three values, empty ones included: a height cleared on the page is forgotten,
    // not offered again.
    Remembered() = GetEntries();
    GUI::StandardDialogC::StoreCtrls();
}

ManualEntryValuesS ManualEntryDialogC::GetEntries() const
{
    // The order must follow the members of ManualEntryValuesS. All three have the same type, so
    // swapped entries would still compile.
    return {ValueOf(ValueLine(LINE_Direction)), ValueOf(ValueLine(LINE_Distance)), ValueOf(ValueLine(LINE_Height))};
}

// The result is false in every case, so that Validate can return the call directly.
bool ManualEntryDialogC::Refuse(long lLineId, unsigned long ulWhat)
{
    ABL::MessageBoxC oMessage(0, MSG_Invalid, 0, MSG_Invalid);
    oMessage.AddArgument(StringC(m_lApplType, ulWhat));
    oMessage.Run();
    if (GUI::BaseCtrlC* poLine = GetCtrl(lLineId))
        poLine->SetFocus();
    return false;
}

// Checks that entries are present, not how large they are: a distance of 0 passes. The height is
// not checked, because a point may be staked in plan only.
bool ManualEntryDialogC::Validate()
{
    const GUI::BaseCtrlC* poPointId = GetCtrl(LINE_PointId);
    if (poPointId == nullptr || poPointId->GetShownText().IsEmpty())
        return Refuse(LINE_PointId, TOK_NoPointId);
    const ManualEntryValuesS oEntries = GetEntries();
    if (!oEntries.oDirection)
        return Refuse(LINE_Direction, TOK_NoDirection);
    if (!oEntries.oDistance)
        return Refuse(LINE_Distance, TOK_NoDistance);
    return true;
}
} // namespace STO::TPS
