/*
 * Shows the configuration model on one page and takes the values back when asked. CreateCtrls
 * builds the lines, RefreshCtrls fills them from the model on creation and on each activation, and
 * StoreCtrls writes them back when the controller has found the rod's geometry in order. While the
 * page is active, two commands follow the choices: the reflector count shows or hides the lines
 * that need a third reflector, and the display mask switches the controller's F3 key. Until
 * StoreCtrls runs, a changed choice affects the screen and not the model.
 */
#include "THP_ConfigDialog.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "THP_ConfigController.h"
#include "THP_ConfigModel.h"
#include "THP_Model.h"
#include "UTL/Report.h"

namespace THP
{
namespace
{
constexpr long MODULE = ConfigModelC::APP_ID;
constexpr unsigned long TOK_Title = 12;
constexpr unsigned long TOK_Tolerance = 18;
constexpr unsigned long TOK_DelAuxPoints = 19;
constexpr unsigned long TOK_NoOfRefl = 20;
constexpr unsigned long TOK_AutoPosRefl3 = 21;
constexpr unsigned long TOK_RodLength = 22;
constexpr unsigned long TOK_DistR1R2 = 23;
constexpr unsigned long TOK_DistR1R3 = 24;
constexpr unsigned long TOK_Yes = 25;
constexpr unsigned long TOK_No = 26;
constexpr unsigned long TOK_Two = 33;
constexpr unsigned long TOK_Three = 34;
// The upper limit of every distance line, the tolerance included.
constexpr double MAX_DISTANCE = 100.0;
constexpr unsigned short DISTANCE_WIDTH = 9;
constexpr unsigned short CHOICE_WIDTH = 24;
// The choices' ids: the first of a yes/no pair is yes; the reflector count is its id.
constexpr short CHOICE_First = 0;
// On the reflector line id 0 means two reflectors and id 1 means three; RefreshCtrls and
// GetNoOfReflShown translate between id and count.
constexpr short CHOICE_Second = 1;
} // namespace

ConfigDialogC::ConfigDialogC(THPModelC* poThpModel, ConfigControllerC* poController)
    : m_oNoOfReflCommand(this, &ConfigDialogC::OnNoOfReflChanged),
      m_oDisplayMaskCommand(this, &ConfigDialogC::OnDisplayMaskChanged), m_poThpModel(poThpModel),
      m_poController(poController)
{
    SetTitle(StringC(MODULE, TOK_Title));
    SetDialogNumber(DIALOG_NUMBER);
    // The model must be set before CreateCtrls, which takes its values from there and makes no
    // lines without it.
    if (poThpModel != nullptr && !SetModel(poThpModel->GetConfigModel()))
    {
        UTL_ASSERT_TEXT("SetModel(poConfigModel)");
    }
    CreateCtrls();
}

ConfigDialogC::~ConfigDialogC()
{
    // Both commands call into this dialog, so they are detached before it is destroyed.
    m_oNoOfReflCommand.DetachAll();
    m_oDisplayMaskCommand.DetachAll();
}

ConfigModelC* ConfigDialogC::GetConfigModel() const
{
    if (GetModel() == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
    }
    return dynamic_cast<ConfigModelC*>(GetModel());
}

GUI::ComboLineCtrlC* ConfigDialogC::AddDistanceLine(long lId, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lId);
    poLine->SetLabel(MODULE, ulToken);
    poLine->SetWidth(DISTANCE_WIDTH);
    poLine->GetDistanceInputCtrl()->SetRange(0.0, MAX_DISTANCE);
    AddCtrl(poLine);
    return poLine;
}

GUI::ComboLineCtrlC* ConfigDialogC::AddChoiceLine(long lId, unsigned long ulToken, unsigned long ulFirst,
                                                  unsigned long ulSecond)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(MODULE, ulToken);
    poLine->SetWidth(CHOICE_WIDTH);
    // The order of the tokens decides the meaning: the first gets id 0 and the second id 1, so
    // yes/no lines must pass yes first and the reflector line two first.
    poLine->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, ulFirst), CHOICE_First);
    poLine->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, ulSecond), CHOICE_Second);
    AddCtrl(poLine);
    return poLine;
}

void ConfigDialogC::CreateCtrls()
{
    ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    m_poDisplayMask = new ABL::DisplayMaskCtrlC(poConfig);
    m_poDisplayMask->SetId(LINE_DisplayMask);
    AddCtrl(m_poDisplayMask);
    m_poTolerance = AddDistanceLine(LINE_Tolerance, TOK_Tolerance);
    m_poDelAuxPoints = AddChoiceLine(LINE_DelAuxPoints, TOK_DelAuxPoints, TOK_Yes, TOK_No);
    m_poNoOfRefl = AddChoiceLine(LINE_NoOfRefl, TOK_NoOfRefl, TOK_Two, TOK_Three);
    m_poAutoPosRefl3 = AddChoiceLine(LINE_AutoPosRefl3, TOK_AutoPosRefl3, TOK_Yes, TOK_No);
    m_poRodLength = AddDistanceLine(LINE_RodLength, TOK_RodLength);
    m_poDistR1R2 = AddDistanceLine(LINE_DistR1R2, TOK_DistR1R2);
    m_poDistR1R3 = AddDistanceLine(LINE_DistR1R3, TOK_DistR1R3);
    for (GUI::ComboLineCtrlC* poLine : {m_poRodLength, m_poDistR1R2, m_poDistR1R3})
    {
        // Emptied before RefreshCtrls, which does not write a zero rod distance: a distance not
        // yet entered then shows as an empty line and not as 0. The tolerance is left out because
        // 0 is shown for it.
        poLine->GetDistanceInputCtrl()->SetEmpty();
    }
    RefreshCtrls();
    FocusRodDataWhenAsked();
}

void ConfigDialogC::ShowDistance(GUI::ComboLineCtrlC* poLine, double dValue, bool bEmptyWhenZero)
{
    // A tolerance of 0.0 comes with false and is written; a rod length of 0.0 comes with true and
    // the line is left as it is; 1.25 is written in both cases.
    if (dValue != 0.0 || !bEmptyWhenZero)
    {
        poLine->GetDistanceInputCtrl()->SetValue(dValue);
    }
}

void ConfigDialogC::RefreshCtrls()
{
    ConfigModelC* poConfig = GetConfigModel();
    // The display mask is the first control CreateCtrls makes, so its pointer stands for the whole
    // set of lines here and in StoreCtrls.
    if (poConfig == nullptr || m_poDisplayMask == nullptr)
    {
        return;
    }
    m_poDisplayMask->SelectMask(poConfig->GetConfigSetName());
    ShowDistance(m_poTolerance, poConfig->m_dMeasToler, false);
    m_poDelAuxPoints->GetComboBoxInputCtrl()->SetSelectedId(poConfig->m_bDelAuxPoints ? CHOICE_First : CHOICE_Second);
    // A count of 3 selects the second choice, any other count the first.
    m_poNoOfRefl->GetComboBoxInputCtrl()->SetSelectedId(poConfig->m_nNoOfRefl == 3 ? CHOICE_Second : CHOICE_First);
    m_poAutoPosRefl3->GetComboBoxInputCtrl()->SetSelectedId(poConfig->m_bAutoPosRefl3 ? CHOICE_First
                                                                                       : CHOICE_Second);
    ShowReflectorLines(poConfig->m_nNoOfRefl);
    ShowDistance(m_poRodLength, poConfig->m_dRodLength, true);
    ShowDistance(m_poDistR1R2, poConfig->m_dDistR1R2, true);
    ShowDistance(m_poDistR1R3, poConfig->m_dDistR1R3, true);
}

void ConfigDialogC::ShowReflectorLines(short nReflectors)
{
    const ConfigModelC* poConfig = GetConfigModel();
    const bool bThree = nReflectors == 3;
    m_poDistR1R3->SetVisible(bThree);
    // Automatic positioning of the third reflector needs both a third reflector and an instrument
    // that can search or lock on a prism. The count is passed in because it comes from the model
    // on a refresh and from the page after a change of choice.
    m_poAutoPosRefl3->SetVisible(bThree && poConfig != nullptr && poConfig->m_bInstrCanPosition);
}

void ConfigDialogC::FocusRodDataWhenAsked()
{
    // The request is used once: Start of the application sets it when the rod data are incomplete,
    // and it is cleared here so that later activations leave the focus alone.
    if (m_poThpModel != nullptr && m_poThpModel->IsFocusRodData())
    {
        SetFocus(LINE_RodLength);
        m_poThpModel->SetFocusRodData(false);
    }
}

void ConfigDialogC::OnDialogActivated()
{
    // The lines are filled while the commands are not yet attached on a first activation, so
    // setting the choices does not call back into the dialog.
    RefreshCtrls();
    // Detaching first keeps a second activation without a deactivation between from attaching the
    // commands twice.
    m_oNoOfReflCommand.DetachAll();
    m_oDisplayMaskCommand.DetachAll();
    m_poNoOfRefl->GetSubject().Attach(&m_oNoOfReflCommand);
    m_poDisplayMask->GetSubject().Attach(&m_oDisplayMaskCommand);
    FocusRodDataWhenAsked();
}

void ConfigDialogC::OnDialogDeactivated()
{
    m_oNoOfReflCommand.DetachAll();
    m_oDisplayMaskCommand.DetachAll();
}

short ConfigDialogC::GetNoOfReflShown() const
{
    // Without the line the answer is 2, the smaller of the two valid counts.
    return m_poNoOfRefl != nullptr && m_poNoOfRefl->GetComboBoxInputCtrl()->GetSelectedId() == CHOICE_Second ? 3 : 2;
}

double ConfigDialogC::GetDistanceShown(long lLine) const
{
    const auto* poLine = dynamic_cast<const GUI::ComboLineCtrlC*>(GetCtrl(lLine));
    // A line that is missing or has no distance input counts as 0.0, which the controller's check
    // of the rod treats as a missing distance.
    return poLine == nullptr || poLine->GetDistanceInputCtrl() == nullptr ? 0.0
                                                                          : poLine->GetDistanceInputCtrl()->GetValue();
}

bool ConfigDialogC::IsMaskSelected() const
{
    return m_poDisplayMask != nullptr && !m_poDisplayMask->GetSelectedMask().IsEmpty();
}

void ConfigDialogC::StoreCtrls()
{
    ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr || m_poDisplayMask == nullptr)
    {
        return;
    }
    poConfig->SetDisplayMaskName(m_poDisplayMask->GetSelectedMask());
    poConfig->m_dMeasToler = GetDistanceShown(LINE_Tolerance);
    poConfig->m_bDelAuxPoints = m_poDelAuxPoints->GetComboBoxInputCtrl()->GetSelectedId() == CHOICE_First;
    // The count must be stored before the next assignment, which reads it back from the model.
    poConfig->m_nNoOfRefl = GetNoOfReflShown();
    // The hidden line may still have yes selected; with two reflectors, or an instrument that
    // cannot position, false is stored all the same.
    poConfig->m_bAutoPosRefl3 = poConfig->m_nNoOfRefl == 3 && poConfig->m_bInstrCanPosition &&
                                m_poAutoPosRefl3->GetComboBoxInputCtrl()->GetSelectedId() == CHOICE_First;
    poConfig->m_dRodLength = GetDistanceShown(LINE_RodLength);
    poConfig->m_dDistR1R2 = GetDistanceShown(LINE_DistR1R2);
    // R1R3 is taken over whatever the count is, so a distance entered earlier is not reset by
    // choosing two reflectors.
    poConfig->m_dDistR1R3 = GetDistanceShown(LINE_DistR1R3);
    // Sent last, so that a listener finds all the new values in the model.
    poConfig->GetSubject().Notify(ConfigModelC::EVT_Stored, 0);
}

void ConfigDialogC::OnNoOfReflChanged(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        // The lines follow the count on the page, since the model still holds the old one until
        // StoreCtrls.
        ShowReflectorLines(GetNoOfReflShown());
    }
}

void ConfigDialogC::OnDisplayMaskChanged(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged && m_poController != nullptr)
    {
        // An empty mask name means that none is chosen, and the controller then clears F3.
        m_poController->SetMaskKey(IsMaskSelected());
    }
}
} // namespace THP
