/*
 * Builds the page that turns the plane's grid along the fall line or towards a point, and shows
 * the model's current choice. The two directions are radio buttons whose values are the grid
 * types, and the page keeps a pointer to the first so that UpdateCtrls can set the group through
 * it. The origin point appears for information and cannot take the focus. As on the other plane
 * pages, the constructor needs a model to add lines and fills them at its end.
 */
#include "REP_OrientationPageDialog.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PageLines.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr unsigned long TOK_Title = 142;
constexpr unsigned long TOK_OriginPoint = 143;
constexpr unsigned long TOK_Instructions = 144;
constexpr unsigned long TOK_FallLine = 145;
constexpr unsigned long TOK_ByPoints = 146;
constexpr unsigned long TOK_OrientationPoint = 147;
constexpr unsigned long TOK_PointList = 68;
// The first radio button already carries the id of the grid type item, so the second gets one of
// its own and GetCtrl can tell them apart.
constexpr long LINE_ByPoints = 122;
} // namespace

OrientationPageDialog::OrientationPageDialog(DefineReferencePlaneModelC* poModel) : PlanePageDialogC(poModel)
{
    SetTitle(StringC(ODM::DbApplicationC::AT_ReferencePlane, TOK_Title));
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddCtrl(PageLines::ComboLine(GUI::ComboLineCtrlC::IC_String, Model::MI_SELECTED_ORIGIN_POINT_ID, TOK_OriginPoint,
                                 false));
    AddCtrl(PageLines::TextLine(0, TOK_Instructions));
    m_poFallLineRadioButton = PageLines::RadioButton(Model::MI_ORIENTATION_GRID_TYPE, OG_FallLine, TOK_FallLine);
    AddCtrl(m_poFallLineRadioButton);
    AddCtrl(PageLines::RadioButton(LINE_ByPoints, OG_ByPoint, TOK_ByPoints));
    ABL::DataManagementPointCtrlC* poPoint = PageLines::PointLine(*poModel, Model::MI_ORIENTATION_POINT, TOK_OrientationPoint,
                                                                   TOK_PointList);
    poPoint->SetIndentation(PageLines::INDENT);
    AddCtrl(poPoint);
    SetFocusLine(Model::FOCUS_Orientation, Model::MI_ORIENTATION_POINT);
    // The handler reads the lines of a tab never shown: they hold the model's values.
    UpdateCtrls();
}

void OrientationPageDialog::UpdateCtrls()
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    // The button pointer stays null when the constructor stopped for want of a model, so this test
    // also guards the unchecked casts and lookups below.
    if (poModel == nullptr || m_poFallLineRadioButton == nullptr)
    {
        return;
    }
    StringC strOrigin;
    poModel->GetItemVal(Model::MI_SELECTED_ORIGIN_POINT_ID, strOrigin);
    static_cast<GUI::ComboLineCtrlC*>(GetCtrl(Model::MI_SELECTED_ORIGIN_POINT_ID))->GetStringInputCtrl()->SetString(strOrigin);
    short nGridType = OG_FallLine;
    // The default is set again after a failed read, so the group does not depend on what the call
    // left in the variable.
    if (!poModel->GetItemVal(Model::MI_ORIENTATION_GRID_TYPE, nGridType))
    {
        nGridType = OG_FallLine;
    }
    // The value is matched against those given to the buttons: OG_ByPoint marks the second one,
    // although the call goes through the first.
    m_poFallLineRadioButton->SetGroupValue(nGridType);
    ShowPoint(Model::MI_ORIENTATION_POINT, poModel->GetOrientationPointRef());
}
} // namespace REP
