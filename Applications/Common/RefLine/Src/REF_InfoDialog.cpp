/*
 * Builds the page's lines from the settings and keeps their values current. Framework lines come
 * ready-made from ABL and are only added to the dialog, while lines for the model's own items are
 * also remembered in m_vecItemLines, the list that UpdateCtrls walks at each refresh. Everything
 * that depends on the settings is decided while the lines are created, so a change of settings
 * takes effect through Rebuild, which drops all lines and creates them again.
 */
#include "REF_InfoDialog.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;
constexpr unsigned short ID_SPACE_FULL = 0;
constexpr unsigned short ID_SPACE_HALF = 1;
constexpr unsigned short ID_REFLECTOR_HEIGHT = 321;
constexpr unsigned short ID_ANTENNA_HEIGHT = 240;
constexpr unsigned short ID_UNFOCUSED = 149;
constexpr int MEAS_SYS_GNSS = 1;
constexpr long HEIGHT_MODE_DTM = 4;
constexpr unsigned long TOK_DTM = 347;
constexpr unsigned long TOK_HEIGHT = 105;
constexpr unsigned long TOK_DELTA_HEIGHT = 361;
constexpr unsigned long TOK_DTM_LAYER = 10219;

// Picks the items whose lines AddItemLine hides or shows by the chainage mode.
bool IsChainageItem(unsigned short usItemId)
{
    return usItemId == RefLineModelC::MI_DEFINED_CHAINAGE || usItemId == RefLineModelC::MI_DELTA_CHAINAGE ||
           usItemId == RefLineModelC::MI_CHAINAGE;
}

void FocusUnable(GUI::BaseCtrlC& oCtrl)
{
    if (!oCtrl.SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("poCtrl->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
}
} // namespace

InfoDialogC::InfoDialogC(RefLineModelC* poModel, GUI::ModelC* poComboLineSource)
    : m_poComboLineSource(poComboLineSource)
{
    // The model has to be set first, because CreateLines reaches the settings through
    // GetRefLineModel and builds nothing without them.
    SetModel(poModel);
    CreateLines();
}

InfoDialogC::~InfoDialogC() = default;

void InfoDialogC::OnDialogCreated()
{
    const RefLineModelC* poModel = GetRefLineModel();
    // Without a model or settings CreateLines has built no lines, so the base class's creation
    // step is skipped as well.
    if (poModel == nullptr || poModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::StandardDialogC::OnDialogCreated();
}

void InfoDialogC::Rebuild()
{
    RemoveAllCtrls();
    // The vector holds plain pointers to the controls just removed, so it is emptied with them;
    // otherwise the next UpdateCtrls would walk lines that are no longer on the page. The new
    // lines carry no values until UpdateCtrls runs at the end.
    m_vecItemLines.clear();
    CreateLines();
    UpdateCtrls();
}

void InfoDialogC::CreateLines()
{
    const RefLineModelC* poModel = GetRefLineModel();
    const ConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    for (size_t nLine = 0; nLine < ConfigModelC::GetInfoPageLineCount(); ++nLine)
    {
        ConfigModelC::ItemTypeE eType = static_cast<ConfigModelC::ItemTypeE>(0);
        unsigned short usItemId = 0;
        unsigned short usInputType = 0;
        long lApplId = 0;
        unsigned short usToken = ConfigModelC::NO_CAPTION;
        if (!poConfig->GetInfoPageLineItem(nLine, eType, usItemId, usInputType, lApplId, usToken))
        {
            UTL_ASSERT_TEXT("pConfigModel->GetInfoPageLineDescription(unIndex, eItemType, usItemId, eInputControlType, "
                            "ulApplId, usItemTok)");
        }
        if (eType == ConfigModelC::IT_ABL_TYPE)
        {
            // Ids 0 and 1 stand for gaps, not values: 0 inserts an empty line of LINE_SPACE_FULL
            // (12), 1 one of LINE_SPACE_HALF (6).
            if (usItemId == ID_SPACE_FULL || usItemId == ID_SPACE_HALF)
            {
                if (InsertEmptyLine(usItemId == ID_SPACE_FULL ? LINE_SPACE_FULL : LINE_SPACE_HALF) == nullptr)
                {
                    UTL_ASSERT_TEXT(usItemId == ID_SPACE_FULL ? "0 != InsertEmptyLine(LINE_SPACE_FULL)"
                                                              : "0 != InsertEmptyLine(LINE_SPACE_HALF)");
                }
                continue;
            }
            // With GNSS active the entry for the reflector height shows the antenna height
            // instead, so id 321 becomes 240. Only the local copy changes, and the settings keep
            // 321.
            if (usItemId == ID_REFLECTOR_HEIGHT && ABL::SystemStateC::Instance()->IsMeasSysActive(MEAS_SYS_GNSS))
            {
                usItemId = ID_ANTENNA_HEIGHT;
            }
            GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(
                usItemId, ABL::AppSystemInfoC::FRAMEWORK_APPL, m_poComboLineSource);
            // A line the framework cannot make is logged and left out, and the lines after it are
            // still built.
            if (poLine == nullptr)
            {
                UTL_LOG(6, "Create comboLine: Id: %d failed\n", usItemId);
                UTL_ASSERT_TEXT("false");
                continue;
            }
            if (usItemId == ID_UNFOCUSED)
            {
                FocusUnable(*poLine);
            }
            AddCtrl(poLine);
        }
        else if (eType == ConfigModelC::IT_USER_TYPE)
        {
            // Only the low 16 bits of the application id are used as the text module, so 0x10005
            // would give module 5.
            AddItemLine(usItemId, usInputType, lApplId & 0xFFFF, usToken);
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    // These three lines come after the configured ones and take none of their places. The first
    // two captions are joined from two texts, which is why they are passed as a finished string;
    // the third uses a single token.
    if (poConfig->GetHeightMode() == HEIGHT_MODE_DTM)
    {
        const StringC strDtm(REFLINE_TEXTS, TOK_DTM);
        AddItemLine(RefLineModelC::MI_DTM_HEIGHT, GUI::ComboLineCtrlC::IC_Distance, 0, 0,
                    strDtm + StringC(L" ") + StringC(REFLINE_TEXTS, TOK_HEIGHT));
        AddItemLine(RefLineModelC::MI_DTM_HEIGHT_DIFF, GUI::ComboLineCtrlC::IC_Distance, 0, 0,
                    strDtm + StringC(L" ") + StringC(REFLINE_TEXTS, TOK_DELTA_HEIGHT));
        AddItemLine(RefLineModelC::MI_DTM_LAYER, GUI::ComboLineCtrlC::IC_String, 0, TOK_DTM_LAYER);
    }
}

void InfoDialogC::AddItemLine(unsigned short usItemId, unsigned short usInputType, long lModule, unsigned long ulLabel,
                              const StringC& strLabel)
{
    // The item id doubles as the control id, by which UpdateItemLine later finds the value. A
    // non-empty strLabel takes precedence over lModule and ulLabel.
    const RefLineModelC* poModel = GetRefLineModel();
    auto* poLine = new GUI::ComboLineCtrlC(static_cast<short>(usInputType), usItemId);
    if (strLabel.IsEmpty())
    {
        poLine->SetLabel(lModule, ulLabel);
    }
    else
    {
        poLine->SetLabel(strLabel);
    }
    FocusUnable(*poLine);
    // A chainage line is kept while the settings show distances, only hidden.
    if (IsChainageItem(usItemId) && poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        // Decided once, at creation. UpdateCtrls does not look at the mode again, so a changed
        // mode shows only after Rebuild.
        poLine->SetVisible(poModel->GetConfigModel()->GetChainageMode() != 1);
    }
    AddCtrl(poLine);
    m_vecItemLines.push_back(poLine);
}

void InfoDialogC::UpdateCtrls()
{
    if (const RefLineModelC* poModel = GetRefLineModel())
    {
        for (GUI::ComboLineCtrlC* poLine : m_vecItemLines)
        {
            UpdateItemLine(*poLine, *poModel);
        }
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void InfoDialogC::UpdateItemLine(GUI::ComboLineCtrlC& oLine, const RefLineModelC& oModel) const
{
    const long lId = oLine.GetId();
    // An item the model does not have leaves the line as it is, without emptying it.
    if (!oModel.HasItem(lId))
    {
        return;
    }
    if (GUI::ComboLineStringInputC* poText = oLine.GetStringInputCtrl())
    {
        StringC strValue;
        // An empty item and a failed read both blank the line, so that no text from an earlier
        // refresh stays on the page.
        if (oModel.IsItemEmpty(lId) || !oModel.GetItemVal(lId, strValue))
        {
            strValue.Empty();
        }
        poText->SetString(strValue);
        return;
    }
    auto* poNumber = dynamic_cast<GUI::ComboLineNumberInputC*>(oLine.GetInputCtrl());
    // A line whose input is neither text nor a number is left untouched.
    if (poNumber == nullptr)
    {
        return;
    }
    const OptionalDoubleC oValue = oModel.GetItemValue(lId);
    // Validity is kept apart from the value: a valid 0.0 is shown as zero, while an invalid value
    // empties the field.
    if (oValue.m_bValid)
    {
        poNumber->SetValue(oValue.m_dValue);
    }
    else
    {
        poNumber->SetEmpty();
    }
}
} // namespace REF
