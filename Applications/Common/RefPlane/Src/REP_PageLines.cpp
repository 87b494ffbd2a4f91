/*
 * Creates the lines the plane pages are made of and shows positions and offsets in them. The
 * creating functions return new controls that belong to nobody until the caller passes them to a
 * dialog's AddCtrl. For positions, AddCoordinateLines places and labels three lines,
 * FollowCoordinateOrder rearranges them after a change of the order, and ShowCoordinates fills
 * them. All values end in ShowResult, which switches a line between a distance and a text when a
 * value appears or disappears.
 */
#include "REP_PageLines.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "GMP/Point3DC.h"
#include "GUI/CoordinateOrderC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_RefPlaneModel.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"

namespace REP::PageLines
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned short LINE_WIDTH = 320;
constexpr double DISTANCE_LIMIT = 999999.999;
// Grid coordinates of any zone fit.
constexpr double COORDINATE_LIMIT = 1.0e10;
constexpr const wchar_t* NO_VALUE = L"-----";
constexpr unsigned long TOK_LocalX = 77;
constexpr unsigned long TOK_LocalY = 78;
constexpr unsigned long TOK_LocalZ = 79;
constexpr unsigned long P_EASTING_TOK = 5631;
constexpr unsigned long P_NORTHING_TOK = 5630;
constexpr unsigned long P_HEIGHT_TOK = 5718;

// Marking the values valid also turns lines that read "-----" back into distance lines.
void SetCoordinates(const CoordinateLinesS& oLines, double dEastOrX, double dNorthOrY, double dHeightOrZ)
{
    ShowResult(*oLines.poEastingOrX, {true, dEastOrX});
    ShowResult(*oLines.poNorthingOrY, {true, dNorthOrY});
    ShowResult(*oLines.poHeightOrZ, {true, dHeightOrZ});
}
} // namespace

// The input type chosen here decides which input control the caller may fetch afterwards, such as
// GetDistanceInputCtrl for IC_Distance. A line that is not editable is shown but cannot take the
// focus.
GUI::ComboLineCtrlC* ComboLine(short nInput, long lId, unsigned long ulPrompt, bool bEditable)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(MODULE, ulPrompt);
    poLine->SetCtrlState(bEditable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

GUI::ComboLineCtrlC* DistanceLine(long lId, unsigned long ulPrompt)
{
    GUI::ComboLineCtrlC* poLine = ComboLine(GUI::ComboLineCtrlC::IC_Distance, lId, ulPrompt, true);
    // The range is symmetric about zero because the sign tells the side: -2.5 is as valid an entry
    // as 2.5.
    poLine->GetDistanceInputCtrl()->SetRangeStd(-DISTANCE_LIMIT, DISTANCE_LIMIT);
    return poLine;
}

GUI::BaseCtrlC* TextLine(long lId, unsigned long ulToken)
{
    auto* poText = new GUI::BaseCtrlC(lId);
    poText->SetText(StringC(MODULE, ulToken));
    poText->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poText;
}

GUI::CheckBoxCtrlC* CheckBox(long lId, unsigned long ulLabel)
{
    return new GUI::CheckBoxCtrlC(lId, LINE_WIDTH, StringC(MODULE, ulLabel));
}

// lId names the control in its dialog, while lValue is what the button stands for in its group.
// The orientation page therefore gives its two buttons different ids and a grid type each as
// value.
GUI::RadioButtonCtrlC* RadioButton(long lId, long lValue, unsigned long ulText)
{
    auto* poButton = new GUI::RadioButtonCtrlC(0, 0, LINE_WIDTH, StringC(), lId);
    poButton->SetValue(lValue);
    poButton->SetLabel(StringC(MODULE, ulText));
    return poButton;
}

ABL::DataManagementPointCtrlC* PointLine(DefineReferencePlaneModelC& oModel, long lId, unsigned long ulPrompt,
                                         unsigned long ulListKey)
{
    auto* poLine = new ABL::DataManagementPointCtrlC(oModel.GetDatabase(), lId);
    poLine->SetLabel(StringC(MODULE, ulPrompt));
    poLine->SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(MODULE, ulListKey));
    return poLine;
}

GUI::ComboLineCtrlC* ResultLine(long lId, unsigned long ulPrompt)
{
    GUI::ComboLineCtrlC* poLine = ComboLine(GUI::ComboLineCtrlC::IC_Distance, lId, ulPrompt, false);
    // Coordinates need more room than typed distances: a northing of 5200000 exceeds
    // DISTANCE_LIMIT but lies well within this range.
    poLine->GetDistanceInputCtrl()->SetRangeStd(-COORDINATE_LIMIT, COORDINATE_LIMIT);
    return poLine;
}

void ShowResult(GUI::ComboLineCtrlC& oLine, const OffsetResultS& oValue)
{
    // A value that does not exist (nothing measured, no height difference to a vertical
    // plane) reads "-----", as on the other pages; a blank line would look like one lost.
    const short nType = oValue.bValid ? GUI::ComboLineCtrlC::IC_Distance : GUI::ComboLineCtrlC::IC_String;
    // The input is exchanged just when the kind of value changes, so repeated updates of the same
    // kind merely set the value. For a line going from 1.25 to no value and back to 1.30, the type
    // changes to string, then to distance again. State and range are set anew after a change, and
    // the range comes before the value.
    if (oLine.GetInputType() != nType)
    {
        oLine.SetInputInputControlType(nType);
        oLine.SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        if (oValue.bValid)
        {
            oLine.GetDistanceInputCtrl()->SetRangeStd(-COORDINATE_LIMIT, COORDINATE_LIMIT);
        }
    }
    if (oValue.bValid)
    {
        oLine.GetDistanceInputCtrl()->SetValue(oValue.dValue);
    }
    else
    {
        oLine.GetStringInputCtrl()->SetString(StringC(NO_VALUE));
    }
}

// The lines must be in the dialog before FollowCoordinateOrder can move them. The height comes
// last in either order.
void AddCoordinateLines(GUI::StandardDialogC& oDialog, const CoordinateLinesS& oLines, bool bGrid)
{
    if (GUI::CoordinateOrderC::Instance()->IsNorthFirst())
    {
        oDialog.AddCtrl(oLines.poNorthingOrY);
        oDialog.AddCtrl(oLines.poEastingOrX);
    }
    else
    {
        oDialog.AddCtrl(oLines.poEastingOrX);
        oDialog.AddCtrl(oLines.poNorthingOrY);
    }
    oDialog.AddCtrl(oLines.poHeightOrZ);
    // Grid prompts are taken from module 0, local ones from this application. bGrid has to agree
    // with IsGlobalCoordSys of the model later given to ShowCoordinates, since the labels follow
    // the one and the values the other.
    const long lModule = bGrid ? 0 : MODULE;
    oLines.poEastingOrX->SetLabel(lModule, bGrid ? P_EASTING_TOK : TOK_LocalX);
    oLines.poNorthingOrY->SetLabel(lModule, bGrid ? P_NORTHING_TOK : TOK_LocalY);
    oLines.poHeightOrZ->SetLabel(lModule, bGrid ? P_HEIGHT_TOK : TOK_LocalZ);
}

void FollowCoordinateOrder(GUI::StandardDialogC& oDialog, const CoordinateLinesS& oLines)
{
    // The dialog keeps owning the line it moves.
    const bool bNorthFirst = GUI::CoordinateOrderC::Instance()->IsNorthFirst();
    // The line that belongs in front is the one moved. With easting above northing and north now
    // first, the northing is taken out and inserted before the easting. If the order is already
    // right, the same steps put the line back where it was.
    GUI::ComboLineCtrlC* poMoved = bNorthFirst ? oLines.poNorthingOrY : oLines.poEastingOrX;
    const GUI::ComboLineCtrlC* poFixed = bNorthFirst ? oLines.poEastingOrX : oLines.poNorthingOrY;
    // Releasing takes the line out of the dialog without destroying it, so the pointers in oLines
    // stay usable and the same object can be inserted again.
    if (oDialog.ReleaseCtrl(poMoved->GetId()) == nullptr)
    {
        UTL_ASSERT_TEXT(bNorthFirst ? "RemoveCtrl(m_poNorthingOrYCtrl)" : "RemoveCtrl(m_poEastingOrXCtrl)");
        return;
    }
    if (!oDialog.InsertBeforeCtrl(poMoved, poFixed->GetId()))
    {
        UTL_ASSERT_TEXT(bNorthFirst ? "InsertBeforeCtrl(m_poEastingOrXCtrl, m_poNorthingOrYCtrl)"
                                    : "InsertBeforeCtrl(m_poNorthingOrYCtrl, m_poEastingOrXCtrl)");
    }
}

void ShowCoordinates(const CoordinateLinesS& oLines, const RefPlaneModelC& oModel,
                     const SensorData::PositionC& oPosition, bool bComplete)
{
    // Without plan coordinates all three lines are set to the "no value" text, the height
    // included, so no figures of an earlier position remain.
    if (!bComplete)
    {
        for (GUI::ComboLineCtrlC* poLine : {oLines.poEastingOrX, oLines.poNorthingOrY, oLines.poHeightOrZ})
        {
            ShowResult(*poLine, OffsetResultS());
        }
        return;
    }
    // A plane shown in the global system needs no conversion: east, north and height go to the
    // lines as they are.
    if (oModel.IsGlobalCoordSys())
    {
        SetCoordinates(oLines, oPosition.GetEast(), oPosition.GetNorth(), oPosition.GetHeight());
        return;
    }
    GMP::Point3DC oLocal;
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oLocal))
    {
        UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oGmpPt)");
    }
    // The point is transformed in place, so the getters below return X, Y and Z in the plane's own
    // system.
    oModel.GetPlane().TransformToLocal(oLocal);
    SetCoordinates(oLines, oLocal.GetX(), oLocal.GetY(), oLocal.GetZ());
}
} // namespace REP::PageLines
