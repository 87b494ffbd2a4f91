/*
 * Shows the hidden point as a column of lines filled from the THP model. CreateLines lays the
 * lines out for the display's coordinate order and notes that order in the model; RefreshValues
 * then fills them, so it has to run after CreateLines and pair the coordinates the same way. While
 * the dialog is active it listens for a change of the coordinate order and runs both steps again
 * when the model holds a valid hidden point.
 */
#include "THP_HptResultPage.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SurveyModelLineC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ConfigC.h"
#include "THP_ConfigModel.h"
#include "THP_Model.h"
#include "UTL/Report.h"

namespace THP
{
namespace
{
constexpr long MODULE = ConfigModelC::APP_ID;
constexpr unsigned long TOK_PointId = 27;
constexpr unsigned long TOK_Hz = 51;
constexpr unsigned long TOK_V = 52;
constexpr unsigned long TOK_SlopeDist = 53;
constexpr unsigned long TOK_HtDiff = 54;
constexpr unsigned long TOK_North = 55;
constexpr unsigned long TOK_East = 56;
constexpr unsigned long TOK_Elev = 57;
constexpr unsigned short KIND_PointId = 150;
constexpr unsigned short VALUE_WIDTH = 9;
constexpr const wchar_t* NO_VALUE = L"-----";
} // namespace

HptResultPageDialogC::HptResultPageDialogC(THPModelC* poThpModel)
    : m_oSettingsCommand(this, &HptResultPageDialogC::OnSettingsChanged)
{
    SetDialogNumber(DIALOG_NUMBER);
    // The model has to be set before CreateLines, which reads it back through GetThpModel and adds
    // no line when it is null.
    if (!SetModel(poThpModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poThpModel)");
    }
    CreateLines();
}

HptResultPageDialogC::~HptResultPageDialogC()
{
    // The notifier would otherwise keep a pointer to a command that dies with this dialog.
    m_oSettingsCommand.DetachAll();
}

THPModelC* HptResultPageDialogC::GetThpModel() const
{
    return dynamic_cast<THPModelC*>(GetModel());
}

GUI::ComboLineCtrlC* HptResultPageDialogC::AddValueLine(long lId, short nInputType, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(MODULE, ulToken);
    poLine->SetWidth(VALUE_WIDTH);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poLine);
    return poLine;
}

void HptResultPageDialogC::CreateLines()
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poThpModel");
        return;
    }
    // The method also runs on a live page after a change of order; without this the new lines
    // would join the old ones under the same ids.
    RemoveAllCtrls();
    const long lOrder = GUI::ConfigC::Instance()->GetCoordinateOrder();
    // OnSettingsChanged compares the display's order with this one to see whether the layout is
    // out of date.
    poModel->SetCoordOrder(lOrder);
    GUI::ComboLineCtrlC* poPointId =
        ABL::AppSystemInfoC::Instance()->CreateComboLine(KIND_PointId, ABL::AppSystemInfoC::FRAMEWORK_APPL, poModel);
    if (poPointId == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poPointId->SetId(LINE_PointId);
    poPointId->SetLabel(MODULE, TOK_PointId);
    AddCtrl(poPointId);
    AddValueLine(LINE_Hz, GUI::ComboLineCtrlC::IC_AngleHz, TOK_Hz);
    AddValueLine(LINE_V, GUI::ComboLineCtrlC::IC_Angle, TOK_V);
    AddValueLine(LINE_SlopeDist, GUI::ComboLineCtrlC::IC_Distance, TOK_SlopeDist);
    AddValueLine(LINE_HtDiff, GUI::ComboLineCtrlC::IC_Distance, TOK_HtDiff);
    // With CO_EastingFirst, LINE_First is labelled East and LINE_Second North, and
    // SetNorthFirst(false) makes RefreshValues put the east coordinate into LINE_First. Labels and
    // values agree only as long as both come from this one flag.
    const bool bEastFirst = lOrder == GUI::ConfigC::CO_EastingFirst;
    AddValueLine(LINE_First, GUI::ComboLineCtrlC::IC_Distance, bEastFirst ? TOK_East : TOK_North);
    AddValueLine(LINE_Second, GUI::ComboLineCtrlC::IC_Distance, bEastFirst ? TOK_North : TOK_East);
    AddValueLine(LINE_Elev, GUI::ComboLineCtrlC::IC_Distance, TOK_Elev);
    poModel->SetNorthFirst(!bEastFirst);
}

void HptResultPageDialogC::SetValue(long lId, double dValue, bool bShown)
{
    // The line is missing when CreateLines stopped early; the value is then dropped.
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
    if (poLine == nullptr)
    {
        return;
    }
    // Without a hidden point the line says there is no value.
    const short nValueType = lId == LINE_Hz  ? GUI::ComboLineCtrlC::IC_AngleHz
                             : lId == LINE_V ? GUI::ComboLineCtrlC::IC_Angle
                                             : GUI::ComboLineCtrlC::IC_Distance;
    const short nType = bShown ? nValueType : static_cast<short>(GUI::ComboLineCtrlC::IC_String);
    // A line changes its input type only when it goes from a number to the dashes or back. The
    // dashes need a string input, the value its angle or distance input. The focus state is set
    // again after the change, so that the line stays read only.
    if (poLine->GetInputType() != nType)
    {
        poLine->SetInputInputControlType(nType);
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    if (!bShown)
    {
        poLine->GetStringInputCtrl()->SetString(StringC(NO_VALUE));
        return;
    }
    if (auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()))
    {
        poInput->SetValue(dValue);
    }
}

void HptResultPageDialogC::RefreshValues()
{
    THPModelC* poModel = GetThpModel();
    // The getters below read the model's current element, so an empty points vector has nothing to
    // show.
    if (poModel == nullptr || poModel->GetPointsVecSize() == 0)
    {
        UTL_ASSERT_TEXT("0 != poThpModel");
        return;
    }
    const bool bShown = poModel->IsComputedPoint();
    const bool bNorthFirst = poModel->IsNorthFirst();
    SetValue(LINE_Hz, poModel->GetHz(), bShown);
    SetValue(LINE_V, poModel->GetV(), bShown);
    SetValue(LINE_SlopeDist, poModel->GetSlopeDist(), bShown);
    SetValue(LINE_HtDiff, poModel->GetHtDiff(), bShown);
    SetValue(LINE_First, bNorthFirst ? poModel->GetCoordNorth() : poModel->GetCoordEast(), bShown);
    SetValue(LINE_Second, bNorthFirst ? poModel->GetCoordEast() : poModel->GetCoordNorth(), bShown);
    SetValue(LINE_Elev, poModel->GetCoordElev(), bShown);
}

StringC HptResultPageDialogC::GetPointId() const
{
    const auto* poLine = dynamic_cast<const GUI::ComboLineCtrlC*>(GetCtrl(LINE_PointId));
    // Takes the text the line shows, or an empty string when there is no such line.
    return poLine == nullptr ? StringC() : poLine->GetShownText();
}

void HptResultPageDialogC::RefreshPointId()
{
    if (auto* poLine = dynamic_cast<ABL::SurveyModelLineC*>(GetCtrl(LINE_PointId)))
    {
        poLine->Refresh();
    }
}

void HptResultPageDialogC::OnDialogActivated()
{
    // Detaching first keeps a single attachment even if the dialog is activated twice in a row.
    m_oSettingsCommand.DetachAll();
    GUI::ConfigC::Instance()->GetCoordinateOrderNotifier().Attach(&m_oSettingsCommand);
    GUI::StandardDialogC::OnDialogActivated();
}

void HptResultPageDialogC::OnDialogDeactivated()
{
    m_oSettingsCommand.DetachAll();
    GUI::StandardDialogC::OnDialogDeactivated();
}

void HptResultPageDialogC::OnSettingsChanged(long, long)
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // New lines come up without values, so a rebuild is always followed by a refresh. An event
    // that leaves the order as it was, or comes without a valid hidden point, changes nothing.
    if (poModel->IsHiddenPointValid() && GUI::ConfigC::Instance()->GetCoordinateOrder() != poModel->GetCoordOrder())
    {
        CreateLines();
        RefreshValues();
    }
}
} // namespace THP
