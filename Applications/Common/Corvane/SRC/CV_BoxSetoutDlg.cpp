/*
 * Lets the user define a set-out point by two distances from a reference point: the first along a
 * direction, the second at right angles to its right. The set-out model holds both the box items
 * and the defined point, and the lines are filled from it. While the box is off, the lines follow
 * the defined point; F3 stores them, switches the box on and replaces the defined point by the
 * computed one. F3 again restores the saved base chainage and offset, and F2 takes the current
 * defined chainage and offset as the new base. The active set-out method recomputes after such
 * changes.
 */
#include "CV_BoxSetoutDlg.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FunctionKeyI.h"
#include "KRT/Functions.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <numbers>

namespace CV
{
namespace
{
constexpr long APPL_Road = ODM::DbApplicationC::AT_Corvane;
constexpr long CV_OK = 0;
constexpr long BUTTONS_OK = 2;
constexpr unsigned long TOK_TAKE_BASE = 432;
constexpr unsigned long TOK_BOX_ON = 429;
constexpr unsigned long TOK_BOX_OFF = 431;
constexpr long CONTEXT_NUMBER = 507;

// Null for a missing line as well as for one whose input is not numeric, so the helpers below need
// no checks of their own.
GUI::ComboLineNumberInputC* NumberInput(const GUI::ComboLineCtrlC* poLine)
{
    return poLine == nullptr ? nullptr : dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
}

// A line without a numeric input counts as empty, which makes F3 refuse to switch the box on.
bool IsEmpty(const GUI::ComboLineCtrlC* poLine)
{
    const GUI::ComboLineNumberInputC* poInput = NumberInput(poLine);
    return poInput == nullptr || poInput->IsEmpty();
}

// An empty line gives an invalid value rather than 0, so the model can tell "not entered" from a
// real zero.
KRT::ValueC LineValue(const GUI::ComboLineCtrlC* poLine)
{
    return IsEmpty(poLine) ? KRT::ValueC() : KRT::ValueC(NumberInput(poLine)->GetValue());
}

void ShowValue(GUI::ComboLineCtrlC* poLine, const KRT::ValueC& oValue)
{
    if (poLine != nullptr)
    {
        ShowNumberOrNothing(*poLine, oValue);
    }
}

// The direction line shows an azimuth; the items hold direction angles.
KRT::ValueC ToShownAngle(const KRT::ValueC& oDirection)
{
    return oDirection.IsValid() ? KRT::ValueC(MAT::ConvertAzimuthDirection(oDirection.GetDbl())) : KRT::ValueC();
}
} // namespace

// The model is fetched once and kept for the life of the dialog. It may be null, which is why the
// methods test it before use; the set-out method, in contrast, is fetched anew each time.
BoxSetoutDlgC::BoxSetoutDlgC() : m_poSetoutModel(ConfigContainerC::Instance()->GetActiveSetoutModel())
{
    SetDialogNumber(DLG_BoxSetout);
    SetTitle(GetPanelTitle(DLG_BoxSetout));
    SetHelpId(CONTEXT_NUMBER, 0);
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(APPL_Road, TOK_TAKE_BASE));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(APPL_Road, TOK_BOX_ON));
}

BoxSetoutDlgC::~BoxSetoutDlgC() = default;

// The dialog takes over the line with AddCtrl; the pointer returned is only for access and must
// not be deleted by the caller.
GUI::ComboLineCtrlC* BoxSetoutDlgC::AddLine(long lId, short nInputType, unsigned long ulPromptTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(APPL_Road, ulPromptTok);
    poLine->SetLabel(StringC(APPL_Road, ulPromptTok));
    AddCtrl(poLine);
    return poLine;
}

void BoxSetoutDlgC::OnDialogCreated()
{
    m_poBaseChainage = AddLine(CTRL_BaseChainage, GUI::ComboLineCtrlC::IC_Distance, 421);
    // The base lines cannot take the focus: their values come from the model, through F2 or a
    // recomputation, and are not typed in.
    if (!m_poBaseChainage->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_poBaseChainage->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    m_poBaseOffset = AddLine(CTRL_BaseOffset, GUI::ComboLineCtrlC::IC_Distance, 422);
    if (!m_poBaseOffset->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_poBaseOffset->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    InsertEmptyLine(0);
    m_poFirstDistance = AddLine(CTRL_FirstDistance, GUI::ComboLineCtrlC::IC_Distance, 423);
    m_poSecondDistance = AddLine(CTRL_SecondDistance, GUI::ComboLineCtrlC::IC_Distance, 424);
    InsertEmptyLine(0);
    m_poEasting = AddLine(CTRL_Easting, GUI::ComboLineCtrlC::IC_Distance, 425);
    m_poNorthing = AddLine(CTRL_Northing, GUI::ComboLineCtrlC::IC_Distance, 426);
    m_poHeight = AddLine(CTRL_Height, GUI::ComboLineCtrlC::IC_Distance, 427);
    m_poDirection = AddLine(CTRL_Direction, GUI::ComboLineCtrlC::IC_Angle, 428);
    // Only easting and northing report their changes, because these two together move the base.
    // The other lines are read when F3 or F1 needs them.
    m_poEasting->GetSubject().Attach(&m_oEastingCommand);
    m_poNorthing->GetSubject().Attach(&m_oNorthingCommand);
    StandardDialogC::OnDialogCreated();
}

// False until OnDialogCreated has made the lines, and also without a set-out model.
bool BoxSetoutDlgC::HasAllLines() const
{
    return m_poSetoutModel != nullptr && m_poBaseChainage != nullptr && m_poBaseOffset != nullptr &&
           m_poFirstDistance != nullptr && m_poSecondDistance != nullptr && m_poEasting != nullptr &&
           m_poNorthing != nullptr && m_poHeight != nullptr && m_poDirection != nullptr;
}

void BoxSetoutDlgC::UpdateCtrls()
{
    // With the box on, the defined point is already the box point, so loading the defaults would
    // overwrite the stored reference with it.
    if (m_poSetoutModel != nullptr && m_poSetoutModel->GetBool(MVI_BoxOn))
    {
        ShowStoredBox();
    }
    else
    {
        LoadDefaults();
    }
    RefreshF3Label();
    StandardDialogC::UpdateCtrls();
}

void BoxSetoutDlgC::ShowStoredBox()
{
    if (!HasAllLines())
    {
        return;
    }
    ShowValue(m_poBaseChainage, m_poSetoutModel->GetChainage(MVI_BoxSta).GetValue());
    ShowValue(m_poBaseOffset, m_poSetoutModel->GetDouble(MVI_BoxHos));
    ShowValue(m_poFirstDistance, m_poSetoutModel->GetDouble(MVI_BoxVal1));
    ShowValue(m_poSecondDistance, m_poSetoutModel->GetDouble(MVI_BoxVal2));
    ShowValue(m_poEasting, m_poSetoutModel->GetDouble(MVI_BoxVal3));
    ShowValue(m_poNorthing, m_poSetoutModel->GetDouble(MVI_BoxVal4));
    ShowValue(m_poHeight, m_poSetoutModel->GetDouble(MVI_BoxVal5));
    ShowValue(m_poDirection, ToShownAngle(m_poSetoutModel->GetDouble(MVI_BoxAng)));
}

// Not a pure display step: it fills the lines from the defined point and then writes the box items
// through StoreValues.
void BoxSetoutDlgC::LoadDefaults()
{
    if (!HasAllLines())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a valid defined chainage the lines are emptied, so values of an earlier point do not
    // remain and F3 asks for complete input.
    const bool bDefined = m_poSetoutModel->GetChainage(MVI_DefSta).IsValid();
    ShowValue(m_poBaseChainage, bDefined ? m_poSetoutModel->GetChainage(MVI_DefSta).GetValue() : KRT::ValueC());
    ShowValue(m_poBaseOffset, bDefined ? m_poSetoutModel->GetDouble(MVI_DefHosPntStk) : KRT::ValueC());
    ShowValue(m_poEasting, bDefined ? m_poSetoutModel->GetDouble(MVI_DefEst) : KRT::ValueC());
    ShowValue(m_poNorthing, bDefined ? m_poSetoutModel->GetDouble(MVI_DefNor) : KRT::ValueC());
    ShowValue(m_poHeight, bDefined ? m_poSetoutModel->GetDouble(MVI_DefHgt) : KRT::ValueC());
    ShowValue(m_poDirection, bDefined ? ToShownAngle(m_poSetoutModel->GetDouble(MVI_DefTngCtl)) : KRT::ValueC());
    // Distances entered earlier are kept. If there are none, 0 is shown, which puts the box point
    // on the reference point itself.
    const KRT::ValueC oFirst = m_poSetoutModel->GetDouble(MVI_BoxVal1);
    const KRT::ValueC oSecond = m_poSetoutModel->GetDouble(MVI_BoxVal2);
    ShowValue(m_poFirstDistance, oFirst.IsValid() ? oFirst : KRT::ValueC(0.0));
    ShowValue(m_poSecondDistance, oSecond.IsValid() ? oSecond : KRT::ValueC(0.0));
    StoreValues();
}

void BoxSetoutDlgC::StoreValues()
{
    if (!HasAllLines())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Base chainage and offset are copied from the defined items instead of being read from their
    // lines. This keeps them for F3, which needs them to return from the box point.
    m_poSetoutModel->SetChainage(MVI_BoxSta, m_poSetoutModel->GetChainage(MVI_DefSta));
    m_poSetoutModel->SetDouble(MVI_BoxHos, m_poSetoutModel->GetDouble(MVI_DefHosPntStk));
    m_poSetoutModel->SetDouble(MVI_BoxVal1, LineValue(m_poFirstDistance));
    m_poSetoutModel->SetDouble(MVI_BoxVal2, LineValue(m_poSecondDistance));
    m_poSetoutModel->SetDouble(MVI_BoxVal3, LineValue(m_poEasting));
    m_poSetoutModel->SetDouble(MVI_BoxVal4, LineValue(m_poNorthing));
    m_poSetoutModel->SetDouble(MVI_BoxVal5, LineValue(m_poHeight));
    m_poSetoutModel->SetDouble(MVI_BoxAng, ToShownAngle(LineValue(m_poDirection)));
}

// Expects the reference point and the direction in the model already, so StoreValues must have run
// before; only the two distances are read from the lines.
void BoxSetoutDlgC::ComputeBoxPoint()
{
    if (m_poSetoutModel == nullptr || m_poFirstDistance == nullptr || m_poSecondDistance == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poSetoutModel->SetDouble(MVI_BoxVal1, LineValue(m_poFirstDistance));
    m_poSetoutModel->SetDouble(MVI_BoxVal2, LineValue(m_poSecondDistance));
    const GMP::Point3DC oReference(m_poSetoutModel->GetDouble(MVI_BoxVal3).GetDbl(),
                                   m_poSetoutModel->GetDouble(MVI_BoxVal4).GetDbl(),
                                   m_poSetoutModel->GetDouble(MVI_BoxVal5).GetDbl());
    const KRT::ValueC oDirection = m_poSetoutModel->GetDouble(MVI_BoxAng);
    // Along the direction, then across it to the right (offsets are positive right).
    const GMP::Point3DC oAlong = KRT::ComputePolarPoint(oReference, oDirection, m_poSetoutModel->GetDouble(MVI_BoxVal1));
    // A quarter turn is subtracted because direction angles grow anticlockwise. With reference
    // (100, 200), direction 0 and distances 3 and 2, the first step gives (103, 200) and the
    // second, towards -90 degrees, gives (103, 198).
    const GMP::Point3DC oBox = KRT::ComputePolarPoint(
        oAlong, oDirection - KRT::ValueC(std::numbers::pi / 2.0), m_poSetoutModel->GetDouble(MVI_BoxVal2));
    // An empty result leaves the defined point untouched and announces nothing.
    if (oBox.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poSetoutModel->SetDouble(MVI_DefEst, oBox.GetX());
    m_poSetoutModel->SetDouble(MVI_DefNor, oBox.GetY());
    m_poSetoutModel->SetDouble(MVI_DefHgt, oBox.GetZ());
    RecomputeFromDefinedPoint();
    // Announced last, so listeners read the items after the method has recomputed them.
    m_poSetoutModel->GetNotifier().Notify(MVI_DefStaOut, 0);
}

void BoxSetoutDlgC::RecomputeFromDefinedPoint()
{
    SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The recompute command follows only when the method could work from the defined point; on
    // another result it is left out.
    if (poMethod->ComputeFromDefinedPoint() == CV_OK)
    {
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
}

void BoxSetoutDlgC::OnF2Pressed()
{
    if (m_poSetoutModel != nullptr)
    {
        m_poSetoutModel->SetChainage(MVI_BoxSta, m_poSetoutModel->GetChainage(MVI_DefSta));
        m_poSetoutModel->SetDouble(MVI_BoxHos, m_poSetoutModel->GetDouble(MVI_DefHosPntStk));
        SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
        if (poMethod == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The method is told first, so that LoadDefaults reads the defined items as they stand
        // after its reaction.
        poMethod->OnChainageChanged(true);
        LoadDefaults();
        m_poSetoutModel->SetBool(MVI_BoxOn, false);
    }
    RefreshF3Label();
}

void BoxSetoutDlgC::OnF3Pressed()
{
    if (m_poSetoutModel != nullptr && m_poSetoutModel->GetBool(MVI_BoxOn))
    {
        // Switching off: the base saved by StoreValues becomes the defined chainage and offset
        // again, and the method works from these instead of the box point.
        m_poSetoutModel->SetChainage(MVI_DefSta, m_poSetoutModel->GetChainage(MVI_BoxSta));
        m_poSetoutModel->SetDouble(MVI_DefHosPntStk, m_poSetoutModel->GetDouble(MVI_BoxHos));
        m_poSetoutModel->SetBool(MVI_ApplyDefOff, true);
        SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
        if (poMethod == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        poMethod->OnChainageChanged(true);
        // The notifications wait until the method has handled the change, so a listener does not
        // see the new chainage with an old result.
        for (const int nItem : {MVI_DefSta, MVI_DefHosPntStk, MVI_ApplyDefOff})
        {
            m_poSetoutModel->GetNotifier().Notify(nItem, 0);
        }
        LoadDefaults();
        m_poSetoutModel->SetBool(MVI_BoxOn, false);
    }
    else if (m_poSetoutModel != nullptr)
    {
        // All six inputs must be filled, as the computation has no substitute for a missing one.
        // On the first empty line the message appears and the box stays off.
        for (const GUI::ComboLineCtrlC* poLine :
             {m_poFirstDistance, m_poSecondDistance, m_poEasting, m_poNorthing, m_poHeight, m_poDirection})
        {
            if (IsEmpty(poLine))
            {
                ShowMessage(MSG_BOX_INCOMPLETE, TOK_BOX_INCOMPLETE, BUTTONS_OK, 0);
                return;
            }
        }
        // The order matters: StoreValues saves the base and the reference from the present defined
        // point, and only then does ComputeBoxPoint replace that point.
        StoreValues();
        m_poSetoutModel->SetBool(MVI_BoxOn, true);
        ComputeBoxPoint();
    }
    RefreshF3Label();
}

void BoxSetoutDlgC::OnEastingChanged(long lEventId, long)
{
    OnCoordinateChanged(lEventId, m_poEasting, m_poNorthing, MVI_DefEst, MVI_BoxVal3);
}

void BoxSetoutDlgC::OnNorthingChanged(long lEventId, long)
{
    OnCoordinateChanged(lEventId, m_poNorthing, m_poEasting, MVI_DefNor, MVI_BoxVal4);
}

// Shared by both coordinate lines. The entered value goes to the defined point and to the box
// reference alike, so the two agree.
void BoxSetoutDlgC::OnCoordinateChanged(long lEventId, GUI::ComboLineCtrlC* poLine, GUI::ComboLineCtrlC* poOther,
                                        int nDefinedItem, int nBoxItem)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ValueEntered)
    {
        return;
    }
    if (m_poSetoutModel == nullptr || poLine == nullptr || poOther == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oValue = LineValue(poLine);
    m_poSetoutModel->SetDouble(nDefinedItem, oValue);
    m_poSetoutModel->SetDouble(nBoxItem, oValue);
    // One coordinate alone fixes no point. If easting is entered while northing is empty, it is
    // only stored; the entry of northing then starts the recomputation.
    if (!IsEmpty(poOther))
    {
        RecomputeFromDefinedPoint();
        // Read after the recomputation, so that the base shown belongs to the point just entered.
        m_poSetoutModel->SetChainage(MVI_BoxSta, m_poSetoutModel->GetChainage(MVI_DefSta));
        m_poSetoutModel->SetDouble(MVI_BoxHos, m_poSetoutModel->GetDouble(MVI_DefHosPntStk));
        ShowStoredBox();
    }
    RefreshF3Label();
}

// The label names what the next press does: off while the box is on, otherwise on. It has to be
// called after each change of MVI_BoxOn.
void BoxSetoutDlgC::RefreshF3Label()
{
    const bool bBoxOn = m_poSetoutModel != nullptr && m_poSetoutModel->GetBool(MVI_BoxOn);
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(APPL_Road, bBoxOn ? TOK_BOX_OFF : TOK_BOX_ON));
}
} // namespace CV
