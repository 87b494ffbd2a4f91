/*
 * Builds the tracking screen's lines and keeps the operating range line current. Creating the
 * dialog runs CreateCtrls, which adds the six measurement and position lines through AddModelLine
 * and then the range line by hand. That last line alone is remembered in m_poRangeCtrl, because
 * UpdateOwnLines rewrites its text from the configuration model.
 */
#include "FFX_TPS_MainTrackGui.h"

#include "FFX_TPS_MainTrackModel.h"
#include "FFX_TPS_TpsConfigModel.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

#include <cstdio>

namespace FFX::TPS
{
namespace
{
constexpr unsigned short unLINE_Hz = 311;
constexpr unsigned short unLINE_V = 329;
constexpr unsigned short unLINE_SlopeDist = 323;
constexpr unsigned short unLINE_East = 305;
constexpr unsigned short unLINE_North = 312;
constexpr unsigned short unLINE_Height = 308;
constexpr unsigned short unLINE_SPACE = 16;
constexpr unsigned long ulTOK_Range = 5;
} // namespace

void MainTrackDialogC::OnDialogCreated()
{
    CreateCtrls();
}

// A line that could not be created is left out, so the dialog then goes on without it.
void MainTrackDialogC::AddModelLine(unsigned short unLineKind, long lLineId, const char* pszMissing)
{
    if (GUI::ComboLineCtrlC* poLine = CreateModelLine(unLineKind, lLineId, pszMissing))
    {
        AddCtrl(poLine);
    }
}

void MainTrackDialogC::CreateCtrls()
{
    AddModelLine(unLINE_Hz, LINE_Hz, "m_poHzAngleCtrl != 0");
    AddModelLine(unLINE_V, LINE_V, "m_poVAngleCtrl != 0");
    AddModelLine(unLINE_SlopeDist, LINE_SlopeDist, "m_poSDistCtrl != 0");
    InsertEmptyLine(unLINE_SPACE);
    AddModelLine(unLINE_East, LINE_East, "m_poEastingCtrl != 0");
    AddModelLine(unLINE_North, LINE_North, "m_poNorthingCtrl != 0");
    AddModelLine(unLINE_Height, LINE_Height, "m_poHeightCtrl != 0");
    InsertEmptyLine(unLINE_SPACE);
    m_poRangeCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_Range);
    m_poRangeCtrl->SetLabel(ApplType(), ulTOK_Range);
    // The range is for display only, so its input must not take the focus.
    m_poRangeCtrl->GetStringInputCtrl()->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poRangeCtrl);
}

void MainTrackDialogC::UpdateOwnLines(const MainTrackModelC& oModel)
{
    // Without the range line, its input or a configuration model, the text stays as it was.
    if (m_poRangeCtrl != nullptr && m_poRangeCtrl->GetStringInputCtrl() != nullptr && oModel.GetConfigModel() != nullptr)
    {
        uint16_t unMinimum = 0;
        uint16_t unMaximum = 0;
        oModel.GetConfigModel()->GetOperatingRange(unMinimum, unMaximum);
        char szRange[32];
        // The longest text, Range[65535-65535], takes 18 characters and a terminator, so 32 bytes
        // hold any pair of limits.
        std::snprintf(szRange, sizeof szRange, "Range[%d-%d]", unMinimum, unMaximum);
        m_poRangeCtrl->GetStringInputCtrl()->SetString(StringC::FromUtf8(szRange));
    }
}
} // namespace FFX::TPS
