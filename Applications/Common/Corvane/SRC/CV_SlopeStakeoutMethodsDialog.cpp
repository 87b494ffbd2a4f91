/*
 * Shows the slope stake-out settings with a set of lines that depends on the task's current
 * method. The table s_aMethods drives it: GetLineId reads from it which lines appear, CreateCtrl
 * builds the control for a line id, and UpdateCtrls fills the controls from the task. The dialog
 * keeps no copy of the settings, so OnCtrlEvent writes each edit to the task and then refreshes or
 * rebuilds where other lines are affected. A change of method goes through RebuildLines, which
 * calls UpdateCtrls again once the new lines stand.
 */
#include "CV_SlopeStakeoutMethodsDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadDrawCtrl.h"
#include "CV_SlopeTypeSelection.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <vector>

namespace CV
{
namespace
{
constexpr long HELP_ID = 499;
constexpr unsigned short CHECK_BOX_WIDTH = 320;

// The order of these ids matters: CreateCtrl, OnCtrlEvent, UpdateCtrls and RebuildLines test or
// loop over ranges of them. A new line must fall inside the right ranges, for example between
// LINE_RailOverBatter and LINE_Traveller if it takes a distance.
enum LineE : unsigned short
{
    LINE_ApplyAdvSlope = 3,
    LINE_Method = 4,
    LINE_BatterSide = 5,
    LINE_RailOverBatter = 6,
    LINE_RefOffset = 7,
    LINE_RailOverGround = 8,
    LINE_Traveller = 9,
    LINE_Picture = 10
};

// One row per method: its list text, the LineE ids it shows from top to bottom, and its picture
// for a cut and for a fill. Rows without LINE_BatterSide carry the same picture twice, as the side
// makes no difference there.
struct MethodS
{
    unsigned long ulListToken;
    std::vector<unsigned short> vecLines;
    int nPictureCut;
    int nPictureFill;
};

// The methods in the order the list offers them.
const MethodS s_aMethods[] = {
    {82, {3, 4, 7, 10}, 147, 147},         {83, {3, 4, 5, 6, 8, 10}, 146, 145},
    {877, {3, 4, 5, 6, 8, 10}, 937, 938},  {262, {3, 4, 7, 9, 10}, 168, 168},
    {878, {3, 4, 7, 9, 10}, 939, 939},     {540, {3, 4, 10}, 148, 148},
};
// A method beyond the six still shows the switch and the list to choose another.
const std::vector<unsigned short> s_vecUnknownMethodLines = {3, 4};
constexpr int PICTURE_UNKNOWN = 147;

ObjectWizardModelC* GetTask()
{
    return ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}

// The method number is the index into s_aMethods, so reordering the rows would change the meaning
// of numbers held in tasks. METHOD_COUNT must not exceed the number of rows. A negative or too
// large number gives null, which callers treat as an unknown method.
const MethodS* FindMethod(long lMethod)
{
    return lMethod >= 0 && lMethod < SlopeTypeSelectionC::METHOD_COUNT ? &s_aMethods[lMethod] : nullptr;
}

GUI::ComboLineCtrlC* NewComboLine(short nInputType, unsigned long ulLabelToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType);
    poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, ulLabelToken);
    return poLine;
}

StringC RoadText(unsigned long ulToken)
{
    return StringC(ODM::DbApplicationC::AT_Corvane, ulToken);
}
} // namespace

SlopeStakeoutMethodsDialogC::SlopeStakeoutMethodsDialogC()
{
    SetHelpId(HELP_ID);
    SetTitle(GetPanelTitle(DLG_SlopeStakeoutMethods));
}

GUI::BaseCtrlC* SlopeStakeoutMethodsDialogC::CreateCtrl(unsigned short unLineId, bool& bIndent)
{
    if (GetTask() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    bIndent = unLineId >= LINE_Method && unLineId <= LINE_Traveller;
    switch (unLineId)
    {
    case LINE_ApplyAdvSlope:
    {
        auto* poBox = new GUI::CheckBoxCtrlC(0, 0, CHECK_BOX_WIDTH, StringC());
        poBox->SetLabel(RoadText(645));
        return poBox;
    }
    case LINE_Method:
    {
        GUI::ComboLineCtrlC* poLine = NewComboLine(GUI::ComboLineCtrlC::IC_ComboBox, 147);
        FillMethodList(*poLine->GetComboBoxInputCtrl());
        return poLine;
    }
    case LINE_BatterSide:
    {
        GUI::ComboLineCtrlC* poLine = NewComboLine(GUI::ComboLineCtrlC::IC_ComboBox, 232);
        poLine->GetComboBoxInputCtrl()->AddItem(RoadText(233), ObjectWizardModelC::BATTER_Cut);
        poLine->GetComboBoxInputCtrl()->AddItem(RoadText(234), ObjectWizardModelC::BATTER_Fill);
        return poLine;
    }
    case LINE_RailOverBatter: return NewComboLine(GUI::ComboLineCtrlC::IC_Distance, 235);
    case LINE_RefOffset: return NewComboLine(GUI::ComboLineCtrlC::IC_Distance, 237);
    case LINE_RailOverGround: return NewComboLine(GUI::ComboLineCtrlC::IC_Distance, 236);
    case LINE_Traveller: return NewComboLine(GUI::ComboLineCtrlC::IC_Distance, 238);
    // The picture follows the last value line in the page's column of lines, which the
    // framework lays out: it needs no place of its own.
    case LINE_Picture: return new RoadDrawCtrlC();
    default: return nullptr;
    }
}

unsigned short SlopeStakeoutMethodsDialogC::GetLineId(unsigned short unPosition)
{
    const ObjectWizardModelC* poTask = GetTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("poModel");
        return 0;
    }
    const MethodS* poMethod = FindMethod(poTask->GetSlopeMethod());
    const std::vector<unsigned short>& vecLines = poMethod != nullptr ? poMethod->vecLines : s_vecUnknownMethodLines;
    return unPosition >= 1 && unPosition <= vecLines.size() ? vecLines[unPosition - 1] : 0;
}

void SlopeStakeoutMethodsDialogC::FillMethodList(GUI::ComboBoxDynCtrlC& oList)
{
    // Emptied first: the list is filled at every refresh.
    oList.RemoveAll();
    // Each entry carries the method number as its id, not its place in the list. If only methods 1
    // and 4 are offered, the two entries have ids 1 and 4, so a selected id can go straight to
    // SetSlopeMethod.
    for (long lMethod = 0; lMethod < SlopeTypeSelectionC::METHOD_COUNT; ++lMethod)
    {
        if (SlopeTypeSelectionC::IsOffered(lMethod) &&
            oList.AddItem(RoadText(s_aMethods[lMethod].ulListToken), static_cast<short>(lMethod)) == GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            UTL_ASSERT_TEXT("false");
        }
    }
}

void SlopeStakeoutMethodsDialogC::OnCtrlEvent(long lEvent, unsigned short unLineId)
{
    ObjectWizardModelC* poTask = GetTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The rail distances are held separately for cut and fill; the side chosen now decides which
    // of the two an entry below changes.
    const bool bFill = poTask->GetCutFillSide() == ObjectWizardModelC::BATTER_Fill;
    if (lEvent == GUI::BaseCtrlC::EVT_Toggled && unLineId == LINE_ApplyAdvSlope)
    {
        poTask->SetApplyAdvSlope(GetCheckBoxCtrl(LINE_ApplyAdvSlope)->IsChecked());
        UpdateCtrls();
    }
    else if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged && (unLineId == LINE_Method || unLineId == LINE_BatterSide))
    {
        const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(unLineId);
        if (poLine == nullptr || poLine->GetComboBoxInputCtrl() == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        const long lSelected = poLine->GetComboBoxInputCtrl()->GetSelectedId();
        if (unLineId == LINE_BatterSide)
        {
            poTask->SetCutFillSide(lSelected);
            // Both sides use the same lines, so a refresh is enough: it swaps in the other side's
            // distances and picture.
            UpdateCtrls();
        }
        else if (lSelected != poTask->GetSlopeMethod())
        {
            poTask->SetSlopeMethod(lSelected);
            RebuildLines();
        }
    }
    else if (lEvent == GUI::BaseCtrlC::EVT_ValueEntered && unLineId >= LINE_RailOverBatter && unLineId <= LINE_Traveller)
    {
        const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(unLineId);
        if (poLine == nullptr || poLine->GetDistanceInputCtrl() == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        const double dValue = poLine->GetDistanceInputCtrl()->GetValue();
        switch (unLineId)
        {
        case LINE_RailOverBatter: bFill ? poTask->SetRailOvBattFill(dValue) : poTask->SetRailOvBattCut(dValue); break;
        case LINE_RailOverGround: bFill ? poTask->SetRailOvGrndFill(dValue) : poTask->SetRailOvGrndCut(dValue); break;
        // Entered as measured on the ground, kept as a design distance.
        case LINE_RefOffset: poTask->SetRefOffset(ScaleDistance(dValue).GetDbl()); break;
        // The range test above admits ids 6 to 9 and the cases take 6, 7 and 8, which leaves only
        // LINE_Traveller here.
        default: poTask->SetTravellerHeight(dValue); break;
        }
    }
}

void SlopeStakeoutMethodsDialogC::UpdateCtrls()
{
    ObjectWizardModelC* poTask = GetTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bApply = poTask->GetApplyAdvSlope();
    if (GUI::CheckBoxCtrlC* poBox = GetCheckBoxCtrl(LINE_ApplyAdvSlope))
    {
        poBox->SetChecked(bApply);
    }
    for (unsigned short unLine = LINE_Method; unLine <= LINE_Picture; ++unLine)
    {
        // Lines that the current method does not show have no control and are passed over.
        if (GUI::BaseCtrlC* poCtrl = GetCtrl(unLine))
        {
            poCtrl->GreyOut(!bApply);
        }
    }
    const GUI::ComboLineCtrlC* poMethodLine = GetComboLineCtrl(LINE_Method);
    // With the switch off, the list is not refilled and the task keeps its method, even one that
    // is no longer offered.
    if (bApply && poMethodLine != nullptr && poMethodLine->GetComboBoxInputCtrl() != nullptr)
    {
        GUI::ComboBoxDynCtrlC& oList = *poMethodLine->GetComboBoxInputCtrl();
        FillMethodList(oList);
        // A method no longer offered, or none of the six, gives way to the first offered.
        if (!oList.SetSelectedId(static_cast<short>(poTask->GetSlopeMethod())))
        {
            // The method set here has to be in the list just filled, because RebuildLines calls
            // this function again and would otherwise end up at this point once more.
            poTask->SetSlopeMethod(SlopeTypeSelectionC::GetFirstOffered());
            RebuildLines();
            // The nested call has already refreshed the new lines, so nothing is left to do for
            // this one.
            return;
        }
    }
    const bool bFill = poTask->GetCutFillSide() == ObjectWizardModelC::BATTER_Fill;
    // In s_aMethods the two rail lines occur only together with the side line, so they are filled
    // only when that one exists.
    if (const GUI::ComboLineCtrlC* poSide = GetComboLineCtrl(LINE_BatterSide))
    {
        poSide->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poTask->GetCutFillSide()));
        if (const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_RailOverBatter))
        {
            poLine->GetDistanceInputCtrl()->SetValue(bFill ? poTask->GetRailOvBattFill() : poTask->GetRailOvBattCut());
        }
        if (const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_RailOverGround))
        {
            poLine->GetDistanceInputCtrl()->SetValue(bFill ? poTask->GetRailOvGrndFill() : poTask->GetRailOvGrndCut());
        }
    }
    if (const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_RefOffset))
    {
        // Reverses the scaling done on entry, so the user sees the distance as measured on the
        // ground.
        poLine->GetDistanceInputCtrl()->SetValue(UnscaleDistance(poTask->GetRefOffset()).GetDbl());
    }
    if (const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_Traveller))
    {
        poLine->GetDistanceInputCtrl()->SetValue(poTask->GetTravellerHeight());
    }
    if (auto* poPicture = dynamic_cast<RoadDrawCtrlC*>(GetCtrl(LINE_Picture)))
    {
        const MethodS* poMethod = FindMethod(poTask->GetSlopeMethod());
        if (poMethod == nullptr)
        {
            UTL_ASSERT_TEXT("false");
        }
        poPicture->SetBitmapIndex(poMethod == nullptr ? PICTURE_UNKNOWN : (bFill ? poMethod->nPictureFill : poMethod->nPictureCut));
        poPicture->Redraw();
    }
    RoadBaseDialogC::UpdateCtrls();
}

// The new method must be in the task before this is called, since GetLineId and UpdateCtrls both
// read it from there.
void SlopeStakeoutMethodsDialogC::RebuildLines()
{
    SuspendRedraw();
    // The switch and the method list stay, because every method has them as its first two lines.
    // The loop covers all the other ids, whichever of them the previous method showed.
    for (unsigned short unLine = LINE_BatterSide; unLine <= LINE_Picture; ++unLine)
    {
        RemoveLine(unLine);
    }
    CreateCtrls(LINE_ApplyAdvSlope);
    // The lines just created hold no task values yet; this fills them, greys them if needed and
    // sets the picture before drawing resumes.
    UpdateCtrls();
    ResumeRedraw();
}
} // namespace CV
