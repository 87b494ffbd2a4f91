/*
 * Lets the user edit a point filter setting, which is held by reference and must outlive the
 * dialog. The constructor builds the lines, UpdateCtrls fills them from the setting and StoreCtrls
 * writes them back. Both directions address the setting by the same slots: text 1 is the point id
 * and 2 the code; integers 1 to 4 are sort order, removed points, class and greatest count; real 3
 * is the radius. A change of slot or encoding in one method needs the same change in the other.
 */
#include "ABL/DMFilterDialogC.h"

#include "ABL/DMPointFilterSettingC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbDatabaseC.h"

namespace ABL
{
namespace
{
constexpr unsigned long TOK_Title = 10900;
// Pairs the id that the setting keeps with the text token shown for it. Because the id is stored
// and not the position, entries can be reordered freely.
struct EntryS
{
    short nId;
    unsigned long ulToken;
};
constexpr EntryS s_aKinds[] = {{DMPointFilterSettingC::FK_All, 10910},
                               {DMPointFilterSettingC::FK_Criteria, 10911},
                               {DMPointFilterSettingC::FK_Radius, 10912}};
constexpr EntryS s_aSorts[] = {{DMPointFilterSettingC::SO_UniqueId, 10913},
                               {DMPointFilterSettingC::SO_Newest, 10914},
                               {DMPointFilterSettingC::SO_Nearest, 10915}};
constexpr EntryS s_aRemoved[] = {{0, 10916}, {1, 10917}};

// The array arrives as a plain pointer, so nCount must be its true length; the callers take it
// from std::size.
void AddEntries(GUI::ComboLineCtrlC& oLine, const EntryS* pEntries, size_t nCount)
{
    for (size_t n = 0; n < nCount; ++n)
    {
        oLine.GetComboBoxInputCtrl()->AddItem(StringC(0, pEntries[n].ulToken), pEntries[n].nId);
    }
}
} // namespace

DMFilterDialogC::DMFilterDialogC(DMPointFilterSettingC& oSetting, const ODM::DbDatabaseC* poDatabase)
    : m_oSetting(oSetting), m_poDatabase(poDatabase)
{
    SetTitle(StringC(0, TOK_Title));
    AddEntries(*AddLine(CTRL_Kind, GUI::ComboLineCtrlC::IC_ComboBox, 10901), s_aKinds, std::size(s_aKinds));
    AddLine(CTRL_PointId, GUI::ComboLineCtrlC::IC_String, 10902);
    AddLine(CTRL_Code, GUI::ComboLineCtrlC::IC_String, 10903);
    AddEntries(*AddLine(CTRL_Sort, GUI::ComboLineCtrlC::IC_ComboBox, 10904), s_aSorts, std::size(s_aSorts));
    AddEntries(*AddLine(CTRL_Removed, GUI::ComboLineCtrlC::IC_ComboBox, 10905), s_aRemoved, std::size(s_aRemoved));
    AddLine(CTRL_Class, GUI::ComboLineCtrlC::IC_Integer, 10906);
    AddLine(CTRL_MaxCount, GUI::ComboLineCtrlC::IC_Integer, 10907);
    AddLine(CTRL_Reference, GUI::ComboLineCtrlC::IC_String, 10908);
    AddLine(CTRL_Radius, GUI::ComboLineCtrlC::IC_Distance, 10909);
}

// Returns the new line so that the constructor can fill its list. The id given here is the key by
// which Line finds it again.
GUI::ComboLineCtrlC* DMFilterDialogC::AddLine(long lId, short nInputType, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(0, ulLabelTok);
    AddCtrl(poLine);
    return poLine;
}

// Gives null for an unknown id or another type of control. UpdateCtrls and StoreCtrls use the
// result unchecked, so each id they name must be added in the constructor.
GUI::ComboLineCtrlC* DMFilterDialogC::Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId)); }

void DMFilterDialogC::UpdateCtrls()
{
    Line(CTRL_Kind)->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(m_oSetting.GetKind()));
    Line(CTRL_PointId)->GetStringInputCtrl()->SetString(m_oSetting.GetText(1));
    Line(CTRL_Code)->GetStringInputCtrl()->SetString(m_oSetting.GetText(2));
    Line(CTRL_Sort)->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(m_oSetting.GetInt(1)));
    // The list knows only the ids 0 and 1, so each value other than 0 selects 1.
    Line(CTRL_Removed)->GetComboBoxInputCtrl()->SetSelectedId(m_oSetting.GetInt(2) != 0 ? 1 : 0);
    // The class is kept plus one, 0 for any class, which the line shows empty.
    if (m_oSetting.GetInt(3) > 0)
    {
        // A kept 3 shows class 2, and a kept 1 shows class 0.
        Line(CTRL_Class)->GetIntegerInputCtrl()->SetValue(static_cast<double>(m_oSetting.GetInt(3) - 1));
    }
    else
    {
        Line(CTRL_Class)->GetIntegerInputCtrl()->SetEmpty();
    }
    Line(CTRL_MaxCount)->GetIntegerInputCtrl()->SetValue(static_cast<double>(m_oSetting.GetInt(4)));
    Line(CTRL_Reference)->GetStringInputCtrl()->SetString(m_oSetting.GetRefPointId());
    Line(CTRL_Radius)->GetDistanceInputCtrl()->SetValue(m_oSetting.GetReal(3));
    // The base class runs last, when the lines already hold the new values.
    GUI::StandardDialogC::UpdateCtrls();
}

// Writes straight into the caller's setting, so there is no way back to the old values afterwards.
void DMFilterDialogC::StoreCtrls()
{
    m_oSetting.SetKind(Line(CTRL_Kind)->GetComboBoxInputCtrl()->GetSelectedId());
    m_oSetting.SetText(1, Line(CTRL_PointId)->GetStringInputCtrl()->GetString());
    m_oSetting.SetText(2, Line(CTRL_Code)->GetStringInputCtrl()->GetString());
    m_oSetting.SetInt(1, Line(CTRL_Sort)->GetComboBoxInputCtrl()->GetSelectedId());
    m_oSetting.SetInt(2, Line(CTRL_Removed)->GetComboBoxInputCtrl()->GetSelectedId());
    const GUI::ComboLineNumberInputC* poClass = Line(CTRL_Class)->GetIntegerInputCtrl();
    const long lClass = static_cast<long>(poClass->GetValue());
    // The reverse of UpdateCtrls: class 2 is kept as 3 and class 0 as 1. An empty line is asked
    // for separately, since class 0 is a valid entry and must not turn into any class; a negative
    // number does count as any class.
    m_oSetting.SetInt(3, poClass->IsEmpty() || lClass < 0 ? 0 : lClass + 1);
    const long lCount = static_cast<long>(Line(CTRL_MaxCount)->GetIntegerInputCtrl()->GetValue());
    // Negative counts are kept as 0.
    m_oSetting.SetInt(4, lCount < 0 ? 0 : lCount);
    m_oSetting.SetReal(3, Line(CTRL_Radius)->GetDistanceInputCtrl()->GetValue());
    const StringC strReference = Line(CTRL_Reference)->GetStringInputCtrl()->GetString();
    // The typed id is looked up in the job. An empty text, a dialog without a database and an id
    // that no point has lead to the same null object.
    const ODM::DbObjectC oRef = strReference.IsEmpty() || m_poDatabase == nullptr ? ODM::DbObjectC()
                                                                                   : m_poDatabase->FindPoint(strReference);
    // Id and text are set as a pair: a text that matches no point is dropped and the reference
    // becomes 0, so the setting never names a point that was not found.
    m_oSetting.SetReference(oRef.IsNull() ? 0 : oRef.GetId(), oRef.IsNull() ? StringC() : strReference);
}
} // namespace ABL
