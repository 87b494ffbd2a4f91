/*
 * Takes a line id and a typed point list and turns the list into the polyline held in the shared
 * model data. ParsePointList does the reading: it runs when the list is entered, when the tab
 * controller turns to the map, and once more from CheckInput before a store. The line id is kept
 * in the line id model, so an entered id is copied there and CheckInput takes it from there, not
 * from the field. The entry mode decides whether a line is new or extended, and with it which
 * lines the page has and which checks apply.
 */
#include "DDN_PolyLineManentryPageDlg.h"

#include "DDN_Application.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_PointList.h"
#include "DDN_Util.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/DisplaySettingsCommandFactoryC.h"
#include "ABL/MessageC.h"
#include "ABL/PointIdModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_PointList = 33;
constexpr unsigned long TOK_Length = 67;
constexpr unsigned long TOK_LineId = 5175;
constexpr unsigned long TOK_Conf = 5116;
constexpr unsigned long TOK_LineIdArgument = 5141;
constexpr unsigned long TOK_StartPoint = 4854;
constexpr long MSG_Invalid = 66;
constexpr long DIALOG_NUMBER = 650;

GUI::ComboLineCtrlC* MakeLine(short nKind, long lId, long lModule, unsigned long ulLabel, bool bReadOnly)
{
    auto* poLine = new GUI::ComboLineCtrlC(nKind, lId);
    poLine->SetLabel(lModule, ulLabel);
    if (bReadOnly)
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}
} // namespace

PolyLineManentryPageDlg::PolyLineManentryPageDlg(DMDataNewModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    SetDialogNumber(DIALOG_NUMBER);
    // IsExtension reads the entry mode through the model, so SetModel has to come first; without
    // it the answer would be false and an extended line's id could be edited.
    GUI::ComboLineCtrlC* poId = MakeLine(GUI::ComboLineCtrlC::IC_String, LINE_LineId, 0, TOK_LineId, IsExtension());
    // Only the id and the list are observed: their entered values arrive in Execute, while the
    // start point and the length are for display.
    poId->GetSubject().Attach(this);
    AddCtrl(poId);
    GUI::ComboLineCtrlC* poList = MakeLine(GUI::ComboLineCtrlC::IC_String, LINE_PointList, TEXTS, TOK_PointList, false);
    poList->GetSubject().Attach(this);
    AddCtrl(poList);
    if (IsExtension())
        AddCtrl(MakeLine(GUI::ComboLineCtrlC::IC_String, LINE_StartPoint, 0, TOK_StartPoint, true));
    GUI::ComboLineCtrlC* poLength = MakeLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Length, TEXTS, TOK_Length, true);
    poLength->GetDistanceInputCtrl()->SetEmpty();
    AddCtrl(poLength);
}

// Ends the observation of the id and list fields, which hold this dialog as their observer.
PolyLineManentryPageDlg::~PolyLineManentryPageDlg() { DetachAll(); }

DMDataNewModelC* PolyLineManentryPageDlg::GetDataNewModel() const { return dynamic_cast<DMDataNewModelC*>(GetModel()); }

bool PolyLineManentryPageDlg::IsExtension() const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    return poModel != nullptr && poModel->GetModelData()->m_lEntryMode == DMDataNewApplC::EM_ExtendLine;
}

GUI::ComboLineCtrlC* PolyLineManentryPageDlg::Line(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}

void PolyLineManentryPageDlg::UpdateCtrls()
{
    GUI::StandardDialogC::UpdateCtrls();
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    if (oData.m_poPolyline != nullptr)
        oData.m_poPolyline->Clear();
    Line(LINE_LineId)->GetStringInputCtrl()->SetString(poModel->GetLineIdModel()->GetPointId());
    // The start point line is added for an extension only; for a new line the lookup gives null
    // and nothing is filled in.
    if (GUI::ComboLineCtrlC* poStart = Line(LINE_StartPoint))
    {
        StringC strId;
        GetPointId(strId, oData.m_oRefLastEndPoint);
        poStart->GetStringInputCtrl()->SetString(strId);
    }
}

void PolyLineManentryPageDlg::Execute(long lEventId, long lLineId)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ValueEntered)
        return;
    // The result of the reading is not needed here, as CheckInput reads the list again before a
    // store. An entered id goes to the line id model, where the check and the store look for it.
    if (lLineId == LINE_PointList)
        ParsePointList();
    else if (lLineId == LINE_LineId && GetDataNewModel() != nullptr)
        GetDataNewModel()->GetLineIdModel()->SetPointId(Line(LINE_LineId)->GetShownText());
}

long PolyLineManentryPageDlg::ParsePointList()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    // Any result other than PLR_Valid counts as a refusal for CheckInput, so a page without a
    // model cannot be stored.
    if (poModel == nullptr)
        return PLR_Empty;
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    PointListC oList(oData.m_poDatabase, *oData.m_poPolyline);
    const StringC strList = Line(LINE_PointList)->GetShownText();
    // An extension passes its end point and the id shown for it, so that a list may start with a
    // separator: with end point 7, ".8" reads as the straight from 7 to 8.
    const long lResult = IsExtension()
                             ? oList.ParseExtension(strList, oData.m_oRefLastEndPoint, Line(LINE_StartPoint)->GetShownText())
                             : oList.Parse(strList);
    GUI::ComboLineNumberInputC* poLength = Line(LINE_Length)->GetDistanceInputCtrl();
    // The length is emptied on every fault, so that the value of an earlier list does not stay
    // beside one that was refused.
    if (lResult == PLR_Valid)
        poLength->SetValue(oData.m_poPolyline->GetLength());
    else
        poLength->SetEmpty();
    return lResult;
}

// Checks the id first, then the list, and hands back the field at fault for the caller to focus.
// An extension skips the id check: its id belongs to the line already in the job and would be
// refused as taken.
long PolyLineManentryPageDlg::CheckInput(GUI::BaseCtrlC** ppoFocus)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        return CHK_Invalid;
    }
    if (!IsExtension())
    {
        const StringC strId = poModel->GetLineIdModel()->GetPointId();
        if (strId.IsEmpty())
        {
            ABL::MessageC(MSG_Invalid, 0, StringC(0, TOK_LineIdArgument)).Show();
            *ppoFocus = Line(LINE_LineId);
            return CHK_NoId;
        }
        const ODM::DbDatabaseC* poJob = poModel->GetModelData()->m_poDatabase;
        // The answer has three states: true for an id in use, false for a free one, empty when the
        // job could not tell. Comparing with false refuses both the first and the last; testing
        // the optional itself would refuse a free id too, since it then holds a value.
        const std::optional<bool> oTaken = IsIdTaken([&] { return !poJob->FindFeature(strId).IsNull(); });
        if (oTaken != false)
        {
            // Said as the line page says it: a refusal without a word would look like nothing;
            // a job error has said why already.
            if (oTaken == true)
                ABL::MessageC(ABL::MessageC::MSG_Exists, 0, strId).Show();
            *ppoFocus = Line(LINE_LineId);
            return CHK_Invalid;
        }
    }
    // Read afresh although the entry has done so before: UpdateCtrls empties the polyline, and the
    // store takes whatever it holds after this call.
    if (ParsePointList() != PLR_Valid)
    {
        *ppoFocus = Line(LINE_PointList);
        return CHK_Invalid;
    }
    *ppoFocus = nullptr;
    return CHK_Valid;
}
void PolyLineManentryPageDlg::SetCurrentLine(long lLineId)
{
    // The key is touched only when the focus moves onto the list or off it. Going from the list to
    // the id clears it; a further call for the id finds both flags false and returns.
    const bool bOnList = lLineId == LINE_PointList;
    if (bOnList == m_bConfKeyShown)
        return;
    if (bOnList)
        SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, TOK_Conf));
    else
        ClearFunctionKey(GUI::FKEY_SHIFT_F2);
    m_bConfKeyShown = bOnList;
}

// The settings are a screen of their own over this one; the list keeps the focus meanwhile.
void PolyLineManentryPageDlg::OnShiftF2Pressed()
{
    if (!ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(ABL::CMD_CONF_DSP_AUDIO_TXT_ID))
        UTL_ASSERT_TEXT("ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(ABL::CMD_CONF_DSP_AUDIO_TXT_ID)");
}
} // namespace DDN
