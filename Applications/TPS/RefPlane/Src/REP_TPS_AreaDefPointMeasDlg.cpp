/*
 * Guides the surveyor from corner to corner while live angle lines show where the telescope
 * points. The dialog records nothing itself: it reads the controller's corner count through a
 * reference and chooses instruction, title, info line and F5 from it. The controller therefore has
 * to refresh the dialog after each change of the count. Title and F5 go to the surrounding tabbed
 * dialog if there is one, else to the dialog itself.
 */
#include "REP_TPS_AreaDefPointMeasDlg.h"
#include "ABL/AppSystemInfoC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/TextCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "REP_TPS_DefScanParamModel.h"
#include "UTL/Report.h"

namespace REP::TPS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr long NUMBER = 597;
constexpr unsigned long TOK_Finish = 5045;
// Compared with the corners already recorded, so F5 appears when the surveyor is about to aim at
// the fourth.
constexpr unsigned short POLYGON_CORNERS = 3;

// The texts of the corner to aim at: instruction (module, token), info and title.
struct CornerTextsS
{
    long lInstructionModule;
    unsigned long ulInstruction;
    unsigned long ulInfo;
    unsigned long ulTitle;
};
constexpr CornerTextsS FIRST_Plane{MODULE, 84, 9833, 9831};
constexpr CornerTextsS FIRST_Surface{0, 9835, 9833, 9831};
constexpr CornerTextsS OPPOSITE_Plane{MODULE, 85, 9834, 9832};
constexpr CornerTextsS OPPOSITE_Surface{0, 9836, 9834, 9832};
constexpr unsigned long TOK_PolygonInstruction = 9872;
constexpr unsigned long TOK_PolygonTitle = 9869;
constexpr unsigned long TOK_PolygonFirstInfo = 9870;
constexpr unsigned long TOK_PolygonNextInfo = 9871;
} // namespace

// The reference to unIndex is kept, not its value, so the variable must outlive the dialog;
// binding a temporary here would leave it dangling.
AreaDefPointMeasDlgC::AreaDefPointMeasDlgC(GUI::ModelC* poSurveyModel, const unsigned short& unIndex,
                                           GUI::TabbedDialogC* poTabbedDlg, GUI::FunctionKeyEventI* poController,
                                           bool bScanOnPlane)
    : ScanParamDialogC(bScanOnPlane), m_unIndex(unIndex), m_poTabbedDlg(poTabbedDlg), m_poController(poController),
      m_bScanOnPlane(bScanOnPlane)
{
    SetDialogNumber(NUMBER);
    // Only a first text; UpdateCtrls replaces it once the method is known.
    m_poInstructionCtrl = AddInstruction(MODULE, FIRST_Plane.ulInstruction);
    AddEmptyLine();
    for (const long lLine : {LINE_Hz, LINE_V})
    {
        GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(
            static_cast<unsigned short>(lLine), ABL::AppSystemInfoC::FRAMEWORK_APPL, poSurveyModel);
        if (poLine == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            // A line that cannot be created is left out and the other one is still added.
            continue;
        }
        poLine->SetId(lLine);
        AddCtrl(poLine);
    }
}

void AreaDefPointMeasDlgC::UpdateCtrls()
{
    ScanParamDialogC::UpdateCtrls();
    const DefScanParamModelC* poModel = GetScanModel();
    short nMethod = DefScanParamModelC::ADM_Rectangular;
    if (poModel == nullptr || !poModel->GetItemVal(DefScanParamModelC::MI_Method, nMethod))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bPolygon = nMethod == DefScanParamModelC::ADM_Polygon;
    // The frame is the dialog whose title and keys the user sees; on a tabbed page that is the
    // tabbed dialog.
    GUI::BaseDialogC& oFrame = m_poTabbedDlg != nullptr ? static_cast<GUI::BaseDialogC&>(*m_poTabbedDlg) : *this;
    if (bPolygon)
    {
        // The index counts from zero, the texts from one: with two corners recorded the title
        // names corner 3.
        const int nCorner = m_unIndex + 1;
        m_poInstructionCtrl->SetText(StringC::Format(StringC(MODULE, TOK_PolygonInstruction).GetWStr(), nCorner));
        oFrame.SetTitle(StringC::Format(StringC(MODULE, TOK_PolygonTitle).GetWStr(), nCorner));
        SetMessageLine(StringC(MODULE, nCorner == 1 ? TOK_PolygonFirstInfo : TOK_PolygonNextInfo));
    }
    else
    {
        // Any index but 0 gives the texts of the opposite corner, as a rectangle needs only two.
        const CornerTextsS& oTexts = m_unIndex == 0 ? (m_bScanOnPlane ? FIRST_Plane : FIRST_Surface)
                                                    : (m_bScanOnPlane ? OPPOSITE_Plane : OPPOSITE_Surface);
        m_poInstructionCtrl->SetText(StringC(oTexts.lInstructionModule, oTexts.ulInstruction));
        oFrame.SetTitle(StringC(MODULE, oTexts.ulTitle));
        SetMessageLine(StringC(MODULE, oTexts.ulInfo));
    }
    if (bPolygon && m_unIndex >= POLYGON_CORNERS)
    {
        GUI::FKeyDef oFinish = GUI::TextKey(0, TOK_Finish);
        oFinish.poReceiver = m_poController;
        oFrame.SetFunctionKey(GUI::FKEY_F5, oFinish);
    }
    else
    {
        // Needed when a corner is taken back or the method changes: going from three corners to
        // two must remove the F5 set before.
        oFrame.ClearFunctionKey(GUI::FKEY_F5);
    }
}
} // namespace REP::TPS
