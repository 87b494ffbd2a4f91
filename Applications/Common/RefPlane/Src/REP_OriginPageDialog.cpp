/*
 * Builds the page for the plane's local system and fills it from the model: the origin point, its
 * X and Z on the plane, and a point on the positive side. One class serves two forms, with or
 * without the check box that switches the local system, and the constructor's flag decides which.
 * The flag affects the layout alone; UpdateCtrls finds out for itself whether the box is there.
 * The constructor ends with UpdateCtrls, so the lines must all have been added by then.
 */
#include "REP_OriginPageDialog.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PageLines.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr unsigned long TOK_Title = 118;
constexpr unsigned long TOK_UseLocal = 130;
constexpr unsigned long TOK_OriginPoint = 138;
constexpr unsigned long TOK_EnterLocalCoords = 33;
constexpr unsigned long TOK_OriginX = 34;
constexpr unsigned long TOK_OriginZ = 35;
constexpr unsigned long TOK_PositiveSideText = 65;
constexpr unsigned long TOK_PositivePoint = 66;
constexpr unsigned long TOK_PointList = 68;
// The two text lines show no model item but still need ids, because the indentation loop reaches
// them through GetCtrl.
constexpr long LINE_LocalCoordsText = 20;
constexpr long LINE_PositiveSideText = 21;
constexpr unsigned short LINE_SPACE = 16;
constexpr long CONTEXT_NewPlane = 359;
constexpr long CONTEXT_StoredPlane = 595;
// The lines that belong to the local system, shown only while it is used.
constexpr long LOCAL_LINES[] = {Model::MI_SELECTED_ORIGIN_POINT_ID, LINE_LocalCoordsText, Model::MI_ORIGIN_LOCAL_COORD_X,
                                Model::MI_ORIGIN_LOCAL_COORD_Z, LINE_PositiveSideText, Model::MI_POSITIVE_POINT};

// A missing coordinate counts as 0.0, so the distance lines show a number even before an origin
// has been entered. The offset page instead leaves its field empty.
double ValueOf(const DefineReferencePlaneModelC& oModel, long lId)
{
    double dValue = 0.0;
    return oModel.GetItemVal(lId, dValue) ? dValue : 0.0;
}
} // namespace

OriginPageDialog::OriginPageDialog(DefineReferencePlaneModelC* poModel, bool bWithLocalCoordSysCheckBox)
    : PlanePageDialogC(poModel), m_bWithCheckBox(bWithLocalCoordSysCheckBox)
{
    SetTitle(StringC(ODM::DbApplicationC::AT_ReferencePlane, TOK_Title));
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetContextNumber(CONTEXT_NewPlane, CONTEXT_StoredPlane);
    if (m_bWithCheckBox)
    {
        AddCtrl(PageLines::CheckBox(Model::MI_USE_LOCAL_PLANE_COORD_SYS, TOK_UseLocal));
    }
    AddCtrl(PageLines::ComboLine(GUI::ComboLineCtrlC::IC_String, Model::MI_SELECTED_ORIGIN_POINT_ID, TOK_OriginPoint,
                                 false));
    InsertEmptyLine(LINE_SPACE);
    AddCtrl(PageLines::TextLine(LINE_LocalCoordsText, TOK_EnterLocalCoords));
    AddCtrl(PageLines::DistanceLine(Model::MI_ORIGIN_LOCAL_COORD_X, TOK_OriginX));
    AddCtrl(PageLines::DistanceLine(Model::MI_ORIGIN_LOCAL_COORD_Z, TOK_OriginZ));
    InsertEmptyLine(LINE_SPACE);
    AddCtrl(PageLines::TextLine(LINE_PositiveSideText, TOK_PositiveSideText));
    AddCtrl(PageLines::PointLine(*poModel, Model::MI_POSITIVE_POINT, TOK_PositivePoint, TOK_PointList));
    if (m_bWithCheckBox)
    {
        // The indentation marks the lines as belonging to the check box, so the form without the
        // box keeps them at the margin. GetCtrl's result is used unchecked: an id put into
        // LOCAL_LINES must belong to a line added above.
        for (long lId : LOCAL_LINES)
        {
            GetCtrl(lId)->SetIndentation(PageLines::INDENT);
        }
    }
    SetFocusLine(Model::FOCUS_PositiveSide, Model::MI_POSITIVE_POINT);
    // The handler reads the lines of a tab never shown: they hold the model's values.
    UpdateCtrls();
}

void OriginPageDialog::UpdateCtrls()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    const bool bLocal = poModel->UseLocalPlaneCoordSys();
    // The cast yields null when the page was built without the check box, and the remaining lines
    // are updated all the same.
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(Model::MI_USE_LOCAL_PLANE_COORD_SYS)))
    {
        poBox->SetChecked(bLocal);
    }
    StringC strOrigin;
    poModel->GetItemVal(Model::MI_SELECTED_ORIGIN_POINT_ID, strOrigin);
    // The cast and the string input rely on the constructor having made this line with IC_String;
    // a change of type there has to be followed here.
    static_cast<GUI::ComboLineCtrlC*>(GetCtrl(Model::MI_SELECTED_ORIGIN_POINT_ID))->GetStringInputCtrl()->SetString(strOrigin);
    // The conversions to long give the braced list a single element type, which the loop needs.
    for (long lId : {long(Model::MI_ORIGIN_LOCAL_COORD_X), long(Model::MI_ORIGIN_LOCAL_COORD_Z)})
    {
        static_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId))->GetDistanceInputCtrl()->SetValue(ValueOf(*poModel, lId));
    }
    ShowPoint(Model::MI_POSITIVE_POINT, poModel->GetPositiveSidePointRef());
}
} // namespace REP
