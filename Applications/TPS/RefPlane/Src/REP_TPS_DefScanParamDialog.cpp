/*
 * Builds the page on which the grid of the scan is set, with a live display of the resulting point
 * count. The lines are fixed at construction: a plane scan takes spacings and shows the area, a
 * surface scan takes either angles or a range with spacings. The page keeps no values of its own,
 * since each control carries the id of a model item under which the controller stores its edits.
 * Changing the method therefore means building a new page.
 */
#include "REP_TPS_DefScanParamDialog.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/FunctionKeyI.h"
#include "ODM/DbApplicationC.h"
#include "REP_TPS_DefScanParamModel.h"
#include <numbers>

namespace REP::TPS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr long NUMBER_Plane = 689;
constexpr long NUMBER_Surface = 601;
constexpr unsigned long TOK_InstructionSurface = 9839;
constexpr unsigned long TOK_InstructionPlane = 87;
constexpr unsigned long TOK_Method = 9838;
constexpr unsigned long TOK_AngleBased = 9843;
constexpr unsigned long TOK_DistBased = 9844;
// Angles are in radians, and pi / 200 converts from gon: 0.0001 gon is about 0.00000157 rad. The
// upper limit is a full circle.
constexpr double SMALLEST_ANGLE = 0.0001 * std::numbers::pi / 200.0;
constexpr double LARGEST_ANGLE = 2.0 * std::numbers::pi;
constexpr double SMALLEST_DISTANCE = 0.001;
constexpr double LARGEST_DISTANCE = 9999.999;
constexpr unsigned long TOK_Distance = 5729;
constexpr unsigned short CHECKBOX_WIDTH = 320;

struct LineS
{
    // Control id and model item id in one; the controller hands it to SetItemVal, so an id that is
    // no model item would break the edit.
    long lId;
    long lModule;
    unsigned long ulLabel;
};
constexpr LineS ANGLE_LINES[] = {{DefScanParamModelC::MI_ResAngleHz, 0, 9845}, {DefScanParamModelC::MI_ResAngleV, 0, 9846}};
constexpr LineS DISTANCE_LINES_Surface[] = {{DefScanParamModelC::MI_ResDefRange, 0, 9840},
                                            {DefScanParamModelC::MI_ResDistHz, 0, 9841},
                                            {DefScanParamModelC::MI_ResDistV, 0, 9842}};
// There is no range line here, unlike in the surface table.
constexpr LineS DISTANCE_LINES_Plane[] = {{DefScanParamModelC::MI_ResDistHz, MODULE, 88},
                                          {DefScanParamModelC::MI_ResDistV, MODULE, 89}};
constexpr LineS AREA{DefScanParamModelC::MI_Area, MODULE, 90};
constexpr LineS COUNT{DefScanParamModelC::MI_EstPnts, 0, 9847};
constexpr unsigned long TOK_Boundary = 9848;
} // namespace

DefScanParamDialogC::DefScanParamDialogC(bool bScanOnPlane, bool bDistBased, GUI::FunctionKeyEventI* poController)
    : ScanParamDialogC(bScanOnPlane)
{
    SetDialogNumber(bScanOnPlane ? NUMBER_Plane : NUMBER_Surface);
    AddInstruction(bScanOnPlane ? MODULE : 0, bScanOnPlane ? TOK_InstructionPlane : TOK_InstructionSurface);
    AddEmptyLine();
    // Only a surface scan offers the choice between angles and distances; for a plane bDistBased
    // has no effect.
    if (!bScanOnPlane)
    {
        auto* poMethod = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, DefScanParamModelC::MI_ResDefMethod);
        poMethod->SetLabel(0, TOK_Method);
        // The item ids are the RES_ values themselves, so the selected id can be stored as the
        // method.
        poMethod->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_AngleBased), DefScanParamModelC::RES_AngleBased);
        poMethod->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_DistBased), DefScanParamModelC::RES_DistBased);
        AddCtrl(poMethod);
        AddEmptyLine();
    }
    if (bScanOnPlane)
    {
        for (const LineS& oLine : DISTANCE_LINES_Plane)
        {
            AddNumberLine(GUI::ComboLineCtrlC::IC_Distance, oLine.lId, oLine.lModule, oLine.ulLabel, SMALLEST_DISTANCE,
                          LARGEST_DISTANCE);
        }
        // The area is for display only, so it needs no limits.
        AddDisplayLine(GUI::ComboLineCtrlC::IC_Float, AREA.lId, AREA.lModule, AREA.ulLabel);
    }
    else if (bDistBased)
    {
        for (const LineS& oLine : DISTANCE_LINES_Surface)
        {
            AddNumberLine(GUI::ComboLineCtrlC::IC_Distance, oLine.lId, oLine.lModule, oLine.ulLabel, SMALLEST_DISTANCE,
                          LARGEST_DISTANCE);
        }
        GUI::FKeyDef oMeasure = GUI::TextKey(0, TOK_Distance);
        // The page does not measure; F2 goes to the controller, which writes the distance into the
        // range line's item. The key is set only here because the angle lines need no range.
        oMeasure.poReceiver = poController;
        SetFunctionKey(GUI::FKEY_F2, oMeasure);
    }
    else
    {
        // Reached for a surface scan by angles, with one line for Hz and one for V.
        for (const LineS& oLine : ANGLE_LINES)
        {
            AddNumberLine(GUI::ComboLineCtrlC::IC_Angle, oLine.lId, oLine.lModule, oLine.ulLabel, SMALLEST_ANGLE,
                          LARGEST_ANGLE);
        }
    }
    AddEmptyLine();
    // The count is shown in all three layouts, as a string and not open to input.
    AddDisplayLine(GUI::ComboLineCtrlC::IC_String, COUNT.lId, COUNT.lModule, COUNT.ulLabel);
    AddEmptyLine();
    // The check box has a model item's id too; toggling it makes the controller store the state
    // and update the count.
    AddCtrl(new GUI::CheckBoxCtrlC(DefScanParamModelC::MI_ScanBoundary, CHECKBOX_WIDTH, StringC(0, TOK_Boundary)));
}
} // namespace REP::TPS
