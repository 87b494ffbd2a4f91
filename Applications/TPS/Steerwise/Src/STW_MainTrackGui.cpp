/*
 * Builds the lines of the tracking screen once the dialog is created and keeps easting and
 * northing in the order the framework's settings ask for. A command attached to the settings'
 * notifier moves one of the two lines when that order changes. The measuring rate starts as a text
 * and turns into a number at the first refresh that reaches UpdateOwnLines.
 */
#include "STW_MainTrackGui.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ConfigC.h"
#include "STW_MainTrackModel.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned short unLINE_Hz = 311;
constexpr unsigned short unLINE_V = 329;
constexpr unsigned short unLINE_HDist = 310;
constexpr unsigned short unLINE_East = 305;
constexpr unsigned short unLINE_North = 312;
constexpr unsigned short unLINE_Height = 308;
constexpr unsigned short unLINE_SPACE = 16;
constexpr unsigned long ulTOK_MeasFrequency = 6;
constexpr unsigned long ulTOK_NoFrequency = 16;
constexpr unsigned short unFREQUENCY_DECIMALS = 1;
} // namespace

bool MainTrackDialogC::IsNorthFirst()
{
    return GUI::ConfigC::Instance()->GetCoordinateOrder() == GUI::ConfigC::CO_NorthingFirst;
}

MainTrackDialogC::MainTrackDialogC(long lApplType, MainTrackModelC* poMainTrackModel)
    : TrackDialogC(lApplType, poMainTrackModel), m_oOrderCommand(this, &MainTrackDialogC::UpdateCoordinateOrder)
{
}

MainTrackDialogC::~MainTrackDialogC()
{
    // The notifier belongs to the framework's settings and not to this dialog, so a command left
    // attached would call into a destroyed object at the next change of order.
    m_oOrderCommand.DetachAll();
}

void MainTrackDialogC::OnDialogCreated()
{
    // The lines are made before the command is attached, so a change of order finds them in place.
    CreateCtrls();
    GUI::ConfigC::Instance()->GetCoordinateOrderNotifier().Attach(&m_oOrderCommand);
}

GUI::ComboLineCtrlC* MainTrackDialogC::CreatePlainLine(long lLineId)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lLineId);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    // The line and its input field each have a focus state of their own, and both are switched off
    // to make the line display only.
    poLine->GetStringInputCtrl()->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

void MainTrackDialogC::CreateCtrls()
{
    AddCtrl(CreatePlainLine(LINE_Top));
    m_poHzAngleCtrl = CreateModelLine(unLINE_Hz, LINE_Hz, "m_poHzAngleCtrl != 0");
    m_poVAngleCtrl = CreateModelLine(unLINE_V, LINE_V, "m_poVAngleCtrl != 0");
    m_poHDistCtrl = CreateModelLine(unLINE_HDist, LINE_HDist, "m_poHDistCtrl != 0");
    for (GUI::ComboLineCtrlC* poLine : {m_poHzAngleCtrl, m_poVAngleCtrl, m_poHDistCtrl})
    {
        // A line that could not be created is left out and the others are still shown.
        if (poLine != nullptr)
        {
            AddCtrl(poLine);
        }
    }
    InsertEmptyLine(unLINE_SPACE);
    m_poEastingCtrl = CreateModelLine(unLINE_East, LINE_East, "m_poEastingCtrl != 0");
    m_poNorthingCtrl = CreateModelLine(unLINE_North, LINE_North, "m_poNorthingCtrl != 0");
    if (m_poEastingCtrl != nullptr && m_poNorthingCtrl != nullptr)
    {
        // Remembers the order on the screen, against which UpdateCoordinateOrder compares the
        // setting. With northing first it is false, and the northing line is added above the
        // easting line.
        m_bEastFirst = !IsNorthFirst();
        AddCtrl(m_bEastFirst ? m_poEastingCtrl : m_poNorthingCtrl);
        AddCtrl(m_bEastFirst ? m_poNorthingCtrl : m_poEastingCtrl);
    }
    else
    {
        // One without the other would leave a position half shown.
        delete m_poEastingCtrl;
        delete m_poNorthingCtrl;
        // Neither line has been handed to AddCtrl here, hence the deletes; the null pointers then
        // make UpdateCoordinateOrder return at once.
        m_poEastingCtrl = m_poNorthingCtrl = nullptr;
    }
    m_poHeightCtrl = CreateModelLine(unLINE_Height, LINE_Height, "m_poHeightCtrl != 0");
    if (m_poHeightCtrl != nullptr)
    {
        AddCtrl(m_poHeightCtrl);
    }
    InsertEmptyLine(unLINE_SPACE);
    m_poMeasFrequencyCtrl = CreatePlainLine(LINE_MeasFrequency);
    m_poMeasFrequencyCtrl->SetLabel(ApplType(), ulTOK_MeasFrequency);
    m_poMeasFrequencyCtrl->GetStringInputCtrl()->SetString(StringC(ApplType(), ulTOK_NoFrequency));
    AddCtrl(m_poMeasFrequencyCtrl);
}

void MainTrackDialogC::UpdateCoordinateOrder(long, long)
{
    if (m_poEastingCtrl == nullptr || m_poNorthingCtrl == nullptr)
    {
        return;
    }
    const bool bNorthFirst = IsNorthFirst();
    // Nothing moves when the screen already agrees: easting shown first (true) and northing not
    // wanted first (!false, so true) are equal.
    if (m_bEastFirst == !bNorthFirst)
    {
        return;
    }
    // The lower of the two lines is the one to move, and it goes in front of the upper one. With
    // easting on top, northing is released and inserted before easting.
    GUI::ComboLineCtrlC* poMoved = m_bEastFirst ? m_poNorthingCtrl : m_poEastingCtrl;
    const GUI::ComboLineCtrlC* poFixed = m_bEastFirst ? m_poEastingCtrl : m_poNorthingCtrl;
    ReleaseCtrl(poMoved->GetId());
    InsertBeforeCtrl(poMoved, poFixed->GetId());
    m_bEastFirst = !bNorthFirst;
}

void MainTrackDialogC::UpdateOwnLines(const MainTrackModelC& oModel)
{
    if (m_poMeasFrequencyCtrl != nullptr)
    {
        // Only the first refresh finds no value field. It swaps the text field for a numeric one,
        // which needs its own focus state because CreatePlainLine set that of the text field only.
        if (m_poMeasFrequencyCtrl->GetValueInputCtrl() == nullptr)
        {
            m_poMeasFrequencyCtrl->SetInputInputControlType(GUI::ComboLineCtrlC::IC_Value);
            m_poMeasFrequencyCtrl->GetValueInputCtrl()->SetDecimalPlaces(unFREQUENCY_DECIMALS);
            m_poMeasFrequencyCtrl->GetValueInputCtrl()->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        }
        m_poMeasFrequencyCtrl->GetValueInputCtrl()->SetValue(oModel.GetMeasFrequency());
    }
}
} // namespace STW
