/*
 * Lets the user choose how the receiver is initialised and keeps the choice for whoever opened the
 * controller. Two ways need nothing more: choosing them sets the result and closes with CONT. The
 * known point way first opens a second page for the point, its accuracy and the antenna height. F1
 * there checks the input, and only a complete, accepted input sets the result and closes.
 */
#include "GBL/InitMenuPanelControllerC.h"

#include "ABL/AntennaHeightLineC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/AppC.h"
#include "GUI/MenuDialogC.h"
#include "Kesta/ReceiverC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "SensorData/AntennaSetupC.h"
#include "UTL/Report.h"

namespace GBL
{
namespace
{
// The common text of the CONT key.
constexpr unsigned long TOK_K_CONT = 5459;
} // namespace

InitMenuPanelControllerC::InitMenuPanelControllerC() : m_oMenuObserver(this, &InitMenuPanelControllerC::OnMenuEvent)
{
    SetTitle(StringC(0, TXT_Title));
}

void InitMenuPanelControllerC::Setup()
{
    auto* poMenu = new GUI::MenuDialogC();
    poMenu->SetTitle(StringC(0, TXT_Title));
    // Each item carries the receiver's own way number as its value, so the handler can pass it on
    // as the result without a table.
    poMenu->AddItem(StringC(0, TXT_OnTheMove), Kesta::ReceiverC::INIT_OnTheMove);
    poMenu->AddItem(StringC(0, TXT_Static), Kesta::ReceiverC::INIT_Static);
    poMenu->AddItem(StringC(0, TXT_KnownPoint), Kesta::ReceiverC::INIT_KnownPoint);
    poMenu->GetSelectionSubject().Attach(&m_oMenuObserver);
    if (!AddDialog(DLG_Menu, poMenu, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Menu, poMenu, true)");
    }
}

void InitMenuPanelControllerC::OnMenuEvent(long lCode, long lValue)
{
    if (lCode != GUI::MenuDialogC::EVT_EntryChosen)
    {
        return;
    }
    if (lValue == Kesta::ReceiverC::INIT_KnownPoint)
    {
        // No result is set yet: it follows when F1 accepts the page, so leaving the page does not
        // count as a choice.
        ShowKnownPointPage();
        return;
    }
    m_lResult = lValue;
    Close(GUI::EC_KEY_CONT);
}

void InitMenuPanelControllerC::ShowKnownPointPage()
{
    auto* poPage = new GUI::StandardDialogC();
    poPage->SetTitle(StringC(0, TXT_KnownPoint));
    auto* poId = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_PointId);
    poId->SetLabel(0, TXT_PointId);
    poPage->AddCtrl(poId);
    auto* poAccuracy = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_Accuracy);
    poAccuracy->SetLabel(0, TXT_Accuracy);
    poAccuracy->GetDistanceInputCtrl()->SetRange(0.0, 100.0);
    poAccuracy->GetDistanceInputCtrl()->SetValue(DEFAULT_ACCURACY);
    poPage->AddCtrl(poAccuracy);
    auto* poAntenna = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_AntennaHeight);
    poAntenna->SetLabel(0, ABL::AntennaHeightLineC::LABEL_TOK);
    poAntenna->GetDistanceInputCtrl()->SetRange(0.0, 100.0);
    // Offers the height as measured, not the vertical one, because the input is read back as a
    // measured height too.
    poAntenna->GetDistanceInputCtrl()->SetValue(SensorData::AntennaSetupC().GetMeasuredHeight());
    poPage->AddCtrl(poAntenna);
    GUI::FKeyDef oCont = GUI::TextKey(0, TOK_K_CONT);
    // The key's press has to come to this controller, where OnF1Pressed takes the page's input.
    oCont.poReceiver = this;
    poPage->SetFunctionKey(0, oCont);
    if (!AddDialog(DLG_KnownPoint, poPage, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_KnownPoint, poPage, true)");
    }
    poPage->SetFocus(LINE_PointId);
}

void InitMenuPanelControllerC::OnF1Pressed()
{
    // F1 does nothing while the menu is the active dialog. When the input is refused the page
    // stays open, so the user can correct it.
    if (GetActiveDialogId() == DLG_KnownPoint && TakeKnownPoint())
    {
        m_lResult = Kesta::ReceiverC::INIT_KnownPoint;
        Close(GUI::EC_KEY_CONT);
    }
}

// Reads the page and checks everything before writing a member. Any refusal returns false after a
// report and leaves the known point values of an earlier call as they were.
bool InitMenuPanelControllerC::TakeKnownPoint()
{
    const auto* poPage = dynamic_cast<const GUI::StandardDialogC*>(GetDialog(DLG_KnownPoint));
    const auto* poId = poPage == nullptr ? nullptr : dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(LINE_PointId));
    const auto* poAccuracy =
        poPage == nullptr ? nullptr : dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(LINE_Accuracy));
    const auto* poAntenna =
        poPage == nullptr ? nullptr : dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(LINE_AntennaHeight));
    if (poId == nullptr || poAccuracy == nullptr || poAntenna == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const StringC strId = poId->GetStringInputCtrl()->GetString();
    const ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    ODM::DbPointS oPoint;
    try
    {
        // No measurement job or an empty id gives a null reference. The test below then stops at
        // IsNull, so the job pointer is not followed when it is null.
        const ODM::DbObjectC oRef = poJob == nullptr || strId.IsEmpty() ? ODM::DbObjectC() : poJob->FindPoint(strId);
        if (oRef.IsNull() || !poJob->LoadPoint(oRef, oPoint))
        {
            GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TXT_NoSuchPoint), {strId}));
            return false;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
    const GUI::ComboLineNumberInputC* poHeight = poAntenna->GetDistanceInputCtrl();
    // An empty line means no height given, which differs from a height of 0 and is accepted as
    // undefined.
    const double dAntennaHeight = poHeight->IsEmpty() ? GMP::UNDEFINED_DOUBLE : poHeight->GetValue();
    SensorData::AntennaSetupC oSetup;
    oSetup.SetMeasuredHeight(dAntennaHeight);
    // The entered height is measured in the way of the antenna set-up, and a negative vertical
    // height marks one that cannot be reduced to the vertical. An undefined height skips this
    // test, since it has nothing to reduce.
    if (!GMP::IsUndefined(dAntennaHeight) && oSetup.GetVerticalHeight() < 0.0F)
    {
        GUI::AppC::ShowMessage(StringC(0, TXT_NoAntennaHeight));
        return false;
    }
    m_strKnownPointId = strId;
    // The position keeps the stored point's own dimension, so a point without a height does not
    // gain one here.
    m_oKnownPosition = SensorData::PositionC(oPoint.m_dEast, oPoint.m_dNorth, oPoint.m_dHeight, oPoint.m_nDimension,
                                             SensorData::PositionC::CK_Grid);
    m_dKnownAccuracy = poAccuracy->GetDistanceInputCtrl()->GetValue();
    m_dKnownAntennaHeight = dAntennaHeight;
    return true;
}
} // namespace GBL
