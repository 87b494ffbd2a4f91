/*
 * Builds a read-only page from the tie-point result held in the configuration model. The
 * constructor binds the model and the keys, OnDialogCreated adds the lines, and UpdateCtrls copies
 * the stored verdict and differences into them, so the lines must exist before values can show. A
 * line that could not be made stays a null pointer and is passed over. Nothing is computed or
 * written back here.
 */
#include "STW_TiepointCheckResultDialog.h"

#include "GUI/AppBaseC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/CoordinateOrderC.h"
#include "STW_ConfigModel.h"
#include "STW_ConfigPageLines.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Title = 46;
constexpr unsigned long L_SW_STATION_OK_TOK = 40;
constexpr unsigned long L_SW_STATION_OUT_OF_TOL_TOK = 41;
constexpr unsigned long ulTOK_DiffOri = 42;
constexpr unsigned long ulTOK_DiffEast = 43;
constexpr unsigned long ulTOK_DiffNorth = 44;
constexpr unsigned long ulTOK_DiffHeight = 45;
constexpr unsigned long ulTOK_Ok = 5457;
constexpr unsigned short unSTATUS_WIDTH = 320;
constexpr int32_t lSTATUS_Ok = 1;
// The lines are numbered top to bottom, the status text first.
constexpr long ID_DiffOri = 2;
constexpr long ID_DiffEast = 3;
constexpr long ID_DiffNorth = 4;
constexpr long ID_DiffHeight = 5;

// The line cannot take the focus, so the surveyor reads the value but does not edit it. Null when
// AddConfigLine gave no line.
GUI::ComboLineCtrlC* AddShownLine(GUI::StandardDialogC& oDialog, short nKind, unsigned long ulLabel, long lId)
{
    GUI::ComboLineCtrlC* poLine = AddConfigLine(oDialog, nKind, ulLabel, lId);
    if (poLine != nullptr)
    {
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    return poLine;
}

void Show(GUI::ComboLineCtrlC* poLine, GUI::ComboLineNumberInputC* poInput, double dValue)
{
    if (poLine != nullptr && poInput != nullptr)
    {
        poInput->SetValue(dValue);
    }
}
} // namespace

TiepointCheckResultDialogC::TiepointCheckResultDialogC(ConfigModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_Title));
    // The page's set-up key is not for the result: its slot stays empty.
    GUI::FKeyDef oBlank;
    oBlank.bEnabled = false;
    SetFunctionKey(GUI::FKEY_F2, oBlank);
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, ulTOK_Ok));
}

void TiepointCheckResultDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    m_poCtrlStatus = new GUI::TextCtrlC(0, 0, unSTATUS_WIDTH);
    // A control the dialog did not take is forgotten, so that UpdateCtrls does not write to it.
    if (!AddCtrl(m_poCtrlStatus))
    {
        m_poCtrlStatus = nullptr;
    }
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlDiffOri = AddShownLine(*this, GUI::ComboLineCtrlC::IC_Angle, ulTOK_DiffOri, ID_DiffOri);
    if (m_poCtrlDiffOri != nullptr && !m_poCtrlDiffOri->GetAngleInputCtrl()->SetDecimalPlaces(3))
    {
        UTL_ASSERT_TEXT("m_poCtrlDiffOri->GetAngleInputCtrl()->SetDecimalPlaces(3)");
    }
    InsertEmptyLine(unLINE_SPACE);
    // The ids belong to the coordinates, not to the places: from top to bottom they run 2, 4, 3, 5
    // with north first and 2, 3, 4, 5 with east first.
    if (GUI::CoordinateOrderC::Instance()->IsNorthFirst())
    {
        m_poCtrlDiffNorth = AddShownLine(*this, GUI::ComboLineCtrlC::IC_Distance, ulTOK_DiffNorth, ID_DiffNorth);
        m_poCtrlDiffEast = AddShownLine(*this, GUI::ComboLineCtrlC::IC_Distance, ulTOK_DiffEast, ID_DiffEast);
    }
    else
    {
        m_poCtrlDiffEast = AddShownLine(*this, GUI::ComboLineCtrlC::IC_Distance, ulTOK_DiffEast, ID_DiffEast);
        m_poCtrlDiffNorth = AddShownLine(*this, GUI::ComboLineCtrlC::IC_Distance, ulTOK_DiffNorth, ID_DiffNorth);
    }
    m_poCtrlDiffHeight = AddShownLine(*this, GUI::ComboLineCtrlC::IC_Distance, ulTOK_DiffHeight, ID_DiffHeight);
}

void TiepointCheckResultDialogC::UpdateCtrls()
{
    const auto* poModel = dynamic_cast<const ConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        UTL_ASSERT_TEXT("false");
        return;
    }
    const ConfigModelC::TiepointResultS oResult = poModel->GetTiepointResult();
    // Status 0 means there is no verdict to show: the page is left before a line or the base class
    // is updated.
    if (oResult.lStatus == 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poCtrlStatus != nullptr)
    {
        // Status 1 picks text 40; any other status that gets here, such as 2, picks text 41.
        m_poCtrlStatus->SetText(StringC(ConfigModelC::APP_ID,
                                        oResult.lStatus == lSTATUS_Ok ? L_SW_STATION_OK_TOK : L_SW_STATION_OUT_OF_TOL_TOK));
    }
    // The input control is asked for only when its line exists; otherwise Show gets null twice and
    // does nothing. The values go in as the model holds them, with no conversion here.
    Show(m_poCtrlDiffOri, m_poCtrlDiffOri ? m_poCtrlDiffOri->GetAngleInputCtrl() : nullptr, oResult.dOriDiff);
    Show(m_poCtrlDiffEast, m_poCtrlDiffEast ? m_poCtrlDiffEast->GetDistanceInputCtrl() : nullptr, oResult.dEastDiff);
    Show(m_poCtrlDiffNorth, m_poCtrlDiffNorth ? m_poCtrlDiffNorth->GetDistanceInputCtrl() : nullptr, oResult.dNorthDiff);
    Show(m_poCtrlDiffHeight, m_poCtrlDiffHeight ? m_poCtrlDiffHeight->GetDistanceInputCtrl() : nullptr, oResult.dHeightDiff);
    GUI::StandardDialogC::UpdateCtrls();
}

void TiepointCheckResultDialogC::OnF4Pressed()
{
    Close(GUI::EC_KEY_CONT);
}
} // namespace STW
