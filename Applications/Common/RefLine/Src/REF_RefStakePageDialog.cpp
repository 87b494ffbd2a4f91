/*
 * Adds the line definition (distance or chainage, offset, design and measured height) to a
 * stake-out page and keeps it in step with the reference-line model. The class is mixed into a
 * framework page and finds that page, its model and its controller by casting. LayoutDefinition
 * creates the lines the configuration asks for, ShowDefinition fills them from the model, and
 * StoreDefinition writes typed values back when they differ. The line pointers are null while a
 * line is not on the page, and the helpers for showing and storing accept that. The compact flag
 * and the shown-chainage flag, set during layout, steer later labels, widths and swaps.
 */
#include "REF_RefStakePageDialog.h"

#include "REF_ConfigModel.h"
#include "REF_LineComputations.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_RefStakeoutController.h"
#include "REF_StakeoutModel.h"

#include "ABL/BullsEyeDrawCtrlC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "STO_ConfigModel.h"
#include "STO_StakePageDialog.h"
#include "STO_StakeoutModel.h"
#include "STO_StakeoutController.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_DISTANCE = 358;
constexpr unsigned long TOK_DISTANCE_SHORT = 369;
constexpr unsigned long TOK_CHAINAGE = 90;
constexpr unsigned long TOK_CHAINAGE_SHORT = 91;
constexpr unsigned long TOK_OFFSET = 55;
constexpr unsigned long TOK_OFFSET_SHORT = 365;
constexpr unsigned long TOK_DESIGN_HEIGHT = 71;
constexpr unsigned long TOK_MEAS_HEIGHT = 381;
constexpr unsigned long TOK_POINT_SHORT = 366;
// The framework pages' line of a stake point's id typed by hand.
constexpr long MANUAL_POINT_LINE = 2;
// The value fields of a compact page, and the width of a distance line.
constexpr unsigned short COMPACT_WIDTH = 60;
// The rows of a portrait page; the bull's-eye goes below them.
constexpr short PORTRAIT_ROW = 37;
constexpr unsigned short LINE_WIDTH = 9;
constexpr long HEIGHT_MODE_DESIGN = 2;
// The page's first line; the bull's-eye's is no row.
constexpr long FIRST_LINE = 1;
constexpr long BULLSEYE_LINE = 20;
// A value typed differs from the model's beyond this.
constexpr double CHANGE_TOLERANCE = 1e-9;

// A line has its number field either as a distance or as a chainage input; the distance input is
// asked for first. The result is null without a line or when it has neither input.
GUI::ComboLineNumberInputC* NumberInput(GUI::ComboLineCtrlC* poLine)
{
    if (poLine == nullptr)
        return nullptr;
    GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl();
    return poInput != nullptr ? poInput : poLine->GetChainageInputCtrl();
}

// An empty field is no change, so clearing a field leaves the model's value alone. A true answer
// also proves that the line has an input, which lets StoreDefinition use NumberInput without
// another check.
bool IsChanged(GUI::ComboLineCtrlC* poLine, const OptionalDoubleC& oModel)
{
    const GUI::ComboLineNumberInputC* poInput = NumberInput(poLine);
    if (poInput == nullptr || poInput->IsEmpty())
        return false;
    return !oModel.m_bValid || std::fabs(poInput->GetValue() - oModel.m_dValue) > CHANGE_TOLERANCE;
}
} // namespace

// The one observer serves every editable line; NewLine and SwapDistanceAndChainage attach it to
// the lines they make.
RefStakePageDialogC::RefStakePageDialogC() : m_oChangeObserver(this, &RefStakePageDialogC::OnLineEvent)
{
}

RefStakePageDialogC::~RefStakePageDialogC() = default;

// A cast across to the sibling base: it succeeds only when the complete object is also a framework
// stake page, and gives null otherwise. The const_cast lets const methods reach the page's
// non-const calls.
STO::StakePageDialogC* RefStakePageDialogC::GetPage() const
{
    return dynamic_cast<STO::StakePageDialogC*>(const_cast<RefStakePageDialogC*>(this));
}

// Reports and returns null when there is no page or its model is not the reference-line kind, so
// callers must check the result.
StakeoutModelC* RefStakePageDialogC::GetRefStakeModel() const
{
    STO::StakePageDialogC* poPage = GetPage();
    auto* poModel = poPage == nullptr ? nullptr : dynamic_cast<StakeoutModelC*>(poPage->GetStakeoutModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poStakeModel");
    return poModel;
}

RefLineModelC* RefStakePageDialogC::GetRefLineModel() const
{
    StakeoutModelC* poModel = GetRefStakeModel();
    return poModel == nullptr ? nullptr : poModel->GetRefLineModel();
}

RefStakeoutControllerC* RefStakePageDialogC::GetRefStakeController() const
{
    STO::StakePageDialogC* poPage = GetPage();
    auto* poController =
        poPage == nullptr ? nullptr : dynamic_cast<RefStakeoutControllerC*>(poPage->GetStakeoutController());
    if (poController == nullptr)
        UTL_ASSERT_TEXT("0 != poStakeController");
    return poController;
}

// The grid stake-out shows no definition lines, whatever the configuration says. The first test
// also covers the line model, since a configuration is found only through it.
bool RefStakePageDialogC::IsDefinitionShown() const
{
    const RefLineModelC* poLine = GetRefLineModel();
    const ConfigModelC* poConfig = poLine == nullptr ? nullptr : poLine->GetConfigModel();
    return poConfig != nullptr && poConfig->GetGeneralFlag2() == 0 && poLine->GetTask() != ConfigModelC::TSK_GRIDSTAKE_LINE;
}

// Mode 2 uses the design height on any layout. Modes 1 and 3 use it only while the definition is
// shown and general flag 3 is 0, so in the grid stake-out they do not; other modes never do.
bool RefStakePageDialogC::IsDesignHeightUsedByLayout() const
{
    const RefLineModelC* poLine = GetRefLineModel();
    const ConfigModelC* poConfig = poLine == nullptr ? nullptr : poLine->GetConfigModel();
    if (poConfig == nullptr)
        return false;
    const long lMode = poConfig->GetHeightMode();
    return lMode == HEIGHT_MODE_DESIGN ||
           (poConfig->GetGeneralFlag3() == 0 && IsDefinitionShown() && (lMode == 1 || lMode == 3));
}

void RefStakePageDialogC::RemoveOwnLines()
{
    STO::StakePageDialogC* poPage = GetPage();
    for (GUI::ComboLineCtrlC** ppLine :
         {&m_poDistanceCtrl, &m_poChainageCtrl, &m_poOffsetCtrl, &m_poMeasHeightCtrl, &m_poDesignHeightCtrl})
    {
        // A line the page has removed is not deleted here; one it does not remove, or one left
        // without a page, is. Clearing the pointer makes a second call harmless and lets the next
        // layout start from nothing.
        if (*ppLine != nullptr)
        {
            if (poPage == nullptr || !poPage->RemoveCtrl((*ppLine)->GetId()))
                delete *ppLine;
            *ppLine = nullptr;
        }
    }
}

// Builds one line and puts it in front of the given one, so the order of calls is the order on the
// page. The page must exist, and m_bCompact must already be set because it chooses the width. Null
// means that the page refused the line.
GUI::ComboLineCtrlC* RefStakePageDialogC::NewLine(long lId, short nInputType, unsigned long ulLabel, bool bReadOnly,
                                                  long lBeforeLine)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(REFLINE_TEXTS, ulLabel);
    const bool bLandscape = GUI::AppManagerC::Instance().IsLandscapeDisplay();
    // The measured height keeps the landscape layout on every screen.
    const auto eFormat = bLandscape || lId == LINE_MeasHeight ? GUI::ComboLineCtrlC::VF_Landscape
                                                              : GUI::ComboLineCtrlC::VF_Portrait;
    if (!poLine->SetViewFormat(eFormat))
        UTL_ASSERT_TEXT("m_poOffsetCtrl->SetViewFormat(eViewFormat)");
    if (!poLine->SetWidth(m_bCompact ? COMPACT_WIDTH : LINE_WIDTH))
        UTL_ASSERT_TEXT("m_poOffsetCtrl->SetWidth((unsigned short)nComboLineWidth)");
    // Read-only lines cannot take the focus and are not observed; only lines the surveyor can type
    // in report events.
    if (bReadOnly)
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    else
        poLine->GetSubject().Attach(&m_oChangeObserver);
    // The page did not take the line, so it is still owned here and has to be deleted.
    if (!GetPage()->InsertBeforeCtrl(poLine, lBeforeLine))
    {
        delete poLine;
        return nullptr;
    }
    return poLine;
}

// Rebuilds the page's own lines from the current configuration and answers whether the design
// height is used; false is also the answer when a model or the page is missing.
bool RefStakePageDialogC::LayoutDefinition(long lBeforeLine)
{
    StakeoutModelC* poModel = GetRefStakeModel();
    RefLineModelC* poLine = GetRefLineModel();
    STO::StakePageDialogC* poPage = GetPage();
    if (poModel == nullptr || poLine == nullptr || poPage == nullptr)
        return false;
    // The old lines go first: the new ones reuse their ids, and the member pointers are about to
    // be overwritten.
    RemoveOwnLines();
    const bool bDefinition = IsDefinitionShown();
    const bool bDesignHeight = IsDesignHeightUsedByLayout();
    // The framework's configuration is told the same answer that decides below whether the design
    // height line is made, so both agree.
    if (STO::StakeoutModelC* poStoModel = poPage->GetStakeoutModel(); poStoModel != nullptr)
        poStoModel->GetConfigModel()->SetUseDesignHeight(bDesignHeight ? STO::YES : STO::NO);
    // Both flags are set before the first NewLine, which reads the compact one. Without the
    // definition lines a landscape page is not compact either.
    m_bCompact = bDefinition && GUI::AppManagerC::Instance().IsLandscapeDisplay();
    m_bChainageShown = poLine->GetConfigModel()->GetChainageMode() == 0;
    if (bDefinition)
    {
        if (m_bChainageShown)
            m_poChainageCtrl = NewLine(LINE_Chainage, GUI::ComboLineCtrlC::IC_Chainage,
                                       m_bCompact ? TOK_CHAINAGE_SHORT : TOK_CHAINAGE, false, lBeforeLine);
        else
            m_poDistanceCtrl = NewLine(LINE_Distance, GUI::ComboLineCtrlC::IC_Distance,
                                       m_bCompact ? TOK_DISTANCE_SHORT : TOK_DISTANCE, false, lBeforeLine);
        m_poOffsetCtrl = NewLine(LINE_Offset, GUI::ComboLineCtrlC::IC_Distance,
                                 m_bCompact ? TOK_OFFSET_SHORT : TOK_OFFSET, false, lBeforeLine);
    }
    // Called for a page that is not compact too, since that call puts the framework's label back.
    LabelCompactLine(MANUAL_POINT_LINE, TOK_POINT_SHORT);
    if (bDesignHeight)
    {
        m_poDesignHeightCtrl = NewLine(LINE_DefinedHeight, GUI::ComboLineCtrlC::IC_Distance, TOK_DESIGN_HEIGHT, true,
                                       lBeforeLine);
        // The framework page is handed the line as its design height control, while
        // m_poDesignHeightCtrl keeps pointing to the same object.
        poPage->SetDesignHeightCtrl(m_poDesignHeightCtrl);
    }
    m_poMeasHeightCtrl = NewLine(LINE_MeasHeight, GUI::ComboLineCtrlC::IC_Distance, TOK_MEAS_HEIGHT, true, lBeforeLine);
    return bDesignHeight;
}

void RefStakePageDialogC::LabelCompactLine(long lLine, unsigned long ulCompactToken)
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetPage()->GetCtrl(lLine));
    if (poLine == nullptr)
        return;
    // The framework's label is saved once, before it is first replaced. Reading it again on a
    // later layout would save the compact label as if it were the original.
    auto itLabel = m_mapFrameworkLabels.find(lLine);
    if (itLabel == m_mapFrameworkLabels.end())
    {
        std::pair<long, unsigned long> oLabel;
        if (!poLine->GetLabel(oLabel.first, oLabel.second))
            return;
        itLabel = m_mapFrameworkLabels.emplace(lLine, oLabel).first;
    }
    if (!m_bCompact)
    {
        poLine->SetLabel(itLabel->second.first, itLabel->second.second);
        return;
    }
    poLine->SetLabel(REFLINE_TEXTS, ulCompactToken);
    if (!poLine->SetWidth(COMPACT_WIDTH))
        UTL_ASSERT_TEXT("poLine->SetWidth((unsigned short)nComboLineWidth)");
}

void RefStakePageDialogC::PlaceBullsEye(ABL::BullsEyeDrawCtrlC* poBullsEye) const
{
    STO::StakePageDialogC* poPage = GetPage();
    if (poBullsEye == nullptr || poPage == nullptr)
        return;
    short nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
    poPage->GetClientRect(nLeft, nTop, nRight, nBottom);
    // In landscape the bull's-eye ends at the right edge: with nRight 319 and a size of 100 it
    // starts at 220 and covers 220 to 319.
    int nX = nRight - poBullsEye->GetSize() + 1;
    int nY = nTop + 2;
    if (!GUI::AppManagerC::Instance().IsLandscapeDisplay())
    {
        // In portrait it is centred below the lines: from 0 to 239 a size of 100 starts at 70, and
        // five visible lines put it 185 below the top. The lines must therefore be laid out before
        // this is called.
        nX = nLeft + (nRight - nLeft + 1 - poBullsEye->GetSize()) / 2;
        nY = nTop + PORTRAIT_ROW * static_cast<int>(CountLines());
    }
    // An odd position moves to the even one next to it, 71 to 70.
    nX -= nX % 2;
    if (!poBullsEye->SetPosition(static_cast<short>(nX), static_cast<short>(nY)))
        UTL_ASSERT_TEXT("GetBullsEyeCtrl()->SetPosition(nDrawCtrlPosX, nPosY)");
}

size_t RefStakePageDialogC::CountLines() const
{
    const STO::StakePageDialogC* poPage = GetPage();
    size_t nLines = 0;
    // Walks the ids rather than a list, so ids above LINE_MeasHeight are not counted and unused
    // ids simply find no control. The page is not checked here; PlaceBullsEye has done that.
    for (long lId = FIRST_LINE; lId <= LINE_MeasHeight; ++lId)
    {
        const GUI::BaseCtrlC* poLine = poPage->GetCtrl(lId);
        nLines += poLine != nullptr && poLine->IsVisible() && lId != BULLSEYE_LINE ? 1 : 0;
    }
    return nLines;
}

void RefStakePageDialogC::AlignBullsEye(ABL::BullsEyeDrawCtrlC* poBullsEye) const
{
    const StakeoutModelC* poModel = GetRefStakeModel();
    const RefLineModelC* poLine = GetRefLineModel();
    if (poBullsEye == nullptr || poModel == nullptr || poLine == nullptr)
        return;
    // Only whole-line tasks align the bull's-eye with the design segment; for a segment task, or
    // without a design segment, its alignment stays as it is.
    const GMP::RefCountPtrC<GMP::SegmentC> spSegment = poModel->GetDesignSegment();
    if (!IsSegmentTask(poLine->GetTask()) && spSegment)
        poBullsEye->SetAlignment(*spSegment);
}

// Copies one model item to a line and touches the field only when it differs by more than 1e-9 or
// its emptiness does. Lines that are not on the page are skipped, so callers need not know which
// ones exist.
void RefStakePageDialogC::ShowItem(GUI::ComboLineCtrlC* poLine, long lItem) const
{
    GUI::ComboLineNumberInputC* poInput = NumberInput(poLine);
    const RefLineModelC* poModel = GetRefLineModel();
    if (poInput == nullptr || poModel == nullptr)
        return;
    const OptionalDoubleC oValue = poModel->GetItemValue(lItem);
    if (!oValue.m_bValid)
    {
        if (!poInput->IsEmpty())
            poInput->SetEmpty();
        return;
    }
    if (poInput->IsEmpty() || std::fabs(poInput->GetValue() - oValue.m_dValue) > CHANGE_TOLERANCE)
        poInput->SetValue(oValue.m_dValue);
}

// Exchanges the distance line for the chainage line, or back, after the chainage mode has changed
// (0 shows the chainage), without laying out the whole page again.
void RefStakePageDialogC::SwapDistanceAndChainage()
{
    const RefLineModelC* poLine = GetRefLineModel();
    STO::StakePageDialogC* poPage = GetPage();
    if (poLine == nullptr || poPage == nullptr || (m_poDistanceCtrl == nullptr && m_poChainageCtrl == nullptr))
        return;
    const bool bChainage = poLine->GetConfigModel()->GetChainageMode() == 0;
    if (bChainage == m_bChainageShown)
        return;
    // A reference to the member itself, so that setting it to null below clears the pointer of the
    // line that has gone.
    GUI::ComboLineCtrlC*& poOld = bChainage ? m_poDistanceCtrl : m_poChainageCtrl;
    auto* poNew = new GUI::ComboLineCtrlC(bChainage ? GUI::ComboLineCtrlC::IC_Chainage : GUI::ComboLineCtrlC::IC_Distance,
                                          bChainage ? LINE_Chainage : LINE_Distance);
    poNew->SetLabel(REFLINE_TEXTS, bChainage ? (m_bCompact ? TOK_CHAINAGE_SHORT : TOK_CHAINAGE)
                                             : (m_bCompact ? TOK_DISTANCE_SHORT : TOK_DISTANCE));
    // Format and width come from the old line, so the new one fits the same place on the page.
    poNew->SetViewFormat(poOld->GetViewFormat());
    poNew->SetWidth(poOld->GetWidth());
    poNew->GetSubject().Attach(&m_oChangeObserver);
    // On failure the old line stays and m_bChainageShown is unchanged, so the next ShowDefinition
    // tries the exchange again.
    if (!poPage->ReplaceCtrl(poOld, poNew))
    {
        delete poNew;
        return;
    }
    // Once replaced, the old line belongs to this code and is deleted here.
    delete poOld;
    poOld = nullptr;
    poNew->SetId(bChainage ? LINE_Chainage : LINE_Distance);
    (bChainage ? m_poChainageCtrl : m_poDistanceCtrl) = poNew;
    m_bChainageShown = bChainage;
}

void RefStakePageDialogC::ShowDefinition()
{
    const RefStakeoutControllerC* poController = GetRefStakeController();
    const RefLineModelC* poLine = GetRefLineModel();
    if (poController == nullptr || poLine == nullptr)
        return;
    GUI::ComboLineNumberInputC* poDesignHeight = NumberInput(m_poDesignHeightCtrl);
    // In the position-only state the design height field is left as it is; in other states it
    // follows the model, and an item without a value empties it.
    if (poDesignHeight != nullptr && poController->GetPageState() != RefStakeoutControllerC::PS_POSITION_ONLY)
    {
        const OptionalDoubleC oHeight = poLine->GetItemValue(RefLineModelC::MI_DEFINED_HEIGHT);
        if (oHeight.m_bValid)
            poDesignHeight->SetValue(oHeight.m_dValue);
        else
            poDesignHeight->SetEmpty();
    }
    ShowItem(m_poMeasHeightCtrl, RefLineModelC::MI_MEAS_HEIGHT);
    // The exchange comes before the values: it decides which of the two lines exists, and a new
    // line has to be filled by the calls below.
    SwapDistanceAndChainage();
    ShowItem(m_poDistanceCtrl, RefLineModelC::MI_DEFINED_DIST_ALONG_LINE);
    ShowItem(m_poChainageCtrl, RefLineModelC::MI_DEFINED_CHAINAGE);
    ShowItem(m_poOffsetCtrl, RefLineModelC::MI_DEFINED_OFFSET);
}

// Writes back only what was typed, so storing an untouched page changes nothing in the model.
void RefStakePageDialogC::StoreDefinition()
{
    RefLineModelC* poLine = GetRefLineModel();
    if (poLine == nullptr)
        return;
    const OptionalDoubleC oDistance = poLine->GetItemValue(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE);
    const OptionalDoubleC oChainage = poLine->GetItemValue(RefLineModelC::MI_DEFINED_CHAINAGE);
    // Distance and chainage are stored as a pair, the typed one as it is and the other converted
    // from it. With 12.5 in the model a field showing 12.5 is skipped, while 13 is stored together
    // with its chainage.
    if (IsChanged(m_poDistanceCtrl, oDistance))
    {
        const double dDistance = NumberInput(m_poDistanceCtrl)->GetValue();
        poLine->SetDefinedDistance(dDistance, DistanceToChainage(poLine, dDistance));
    }
    else if (IsChanged(m_poChainageCtrl, oChainage))
    {
        const double dChainage = NumberInput(m_poChainageCtrl)->GetValue();
        poLine->SetDefinedDistance(ChainageToDistance(poLine, dChainage), dChainage);
    }
    // IsChanged has to come first: it ends the condition when the offset line is missing or empty,
    // before NumberInput is used.
    if (IsChanged(m_poOffsetCtrl, poLine->GetItemValue(RefLineModelC::MI_DEFINED_OFFSET)) &&
        !poLine->SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, NumberInput(m_poOffsetCtrl)->GetValue()))
    {
        UTL_ASSERT_TEXT("poRefLineModel->SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, dControlValue)");
    }
}

// Handles the two events that decide how the design height is used, and answers false for other
// events or when a model, controller or page is missing.
bool RefStakePageDialogC::TakeDesignHeight(long lEvent)
{
    RefStakeoutControllerC* poController = GetRefStakeController();
    StakeoutModelC* poModel = GetRefStakeModel();
    STO::StakePageDialogC* poPage = GetPage();
    if (poController == nullptr || poModel == nullptr || poPage == nullptr)
        return false;
    if (lEvent == EVT_PositionOnly)
    {
        poController->SetPageState(RefStakeoutControllerC::PS_POSITION_ONLY);
    }
    else if (lEvent == EVT_HeightTyped && NumberInput(m_poDesignHeightCtrl) != nullptr)
    {
        // The height goes both to the reference-line side and to the framework's design position,
        // so the two do not part.
        const double dHeight = NumberInput(m_poDesignHeightCtrl)->GetValue();
        poModel->SetDefinedHeight(OptionalDoubleC{true, dHeight});
        STO::StakeoutModelC* poStoModel = poPage->GetStakeoutModel();
        // This is a copy, so the changed height and kind take effect only when it is set back
        // below. The framework model cannot be null here, because GetRefStakeModel has just cast
        // the same pointer.
        SensorData::PositionC oDesign = poStoModel->GetDesignPos();
        oDesign.SetHeight(dHeight);
        oDesign.SetHeightKind(2);
        poStoModel->SetDesignPos(oDesign);
        poController->SetPageState(RefStakeoutControllerC::PS_DEFINED_HEIGHT);
    }
    else
    {
        return false;
    }
    // The refresh follows the change of page state, which ShowDefinition reads to decide whether
    // to touch the design height field.
    if (STO::StakeoutControllerC* poStoController = poPage->GetStakeoutController())
        poStoController->UpdateBullsEye();
    poPage->UpdateCtrls();
    return true;
}

void RefStakePageDialogC::OnDefinitionChanged(long lEvent)
{
    RefStakeoutControllerC* poController = GetRefStakeController();
    STO::StakePageDialogC* poPage = GetPage();
    if (lEvent != EVT_HeightTyped || poController == nullptr || poPage == nullptr)
        return;
    // The typed values are stored before the controller is told of the change, and the controls
    // are refreshed last so that they show what the controller made of it.
    poPage->StoreCtrls();
    poController->OnDefinitionChanged();
    poPage->UpdateCtrls();
}

// True means that the change has been dealt with here; false leaves an unknown change id to the
// caller.
bool RefStakePageDialogC::TakeModelChange(long lChangeId)
{
    STO::StakePageDialogC* poPage = GetPage();
    STO::StakeoutModelC* poModel = poPage == nullptr ? nullptr : poPage->GetStakeoutModel();
    const STO::ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    switch (lChangeId)
    {
    // Staking to a line checks its own tolerances before a store.
    case 5016:
        // The height check is expected to be off; a configuration that has it on is reported, and
        // the change still counts as handled. The next case does the same for the position check.
        if (poConfig != nullptr && poConfig->GetHtCheck() != STO::NO)
            UTL_ASSERT_TEXT("GetModel()->GetConfigModel()->GetHtCheck() == STO::NO");
        return true;
    case 5017:
        if (poConfig != nullptr && poConfig->GetPosCheck() != STO::NO)
            UTL_ASSERT_TEXT("GetModel()->GetConfigModel()->GetPosCheck() == STO::NO");
        return true;
    case ConfigModelC::CHG_HEIGHT_MODE:
    case ConfigModelC::CHG_STAKE_LAYOUT:
    // The height mode decides through IsDesignHeightUsedByLayout which lines exist, so refreshing
    // values would not be enough and the controls are laid out again.
    case ConfigModelC::CHG_CHECK: LayoutControls(); return true;
    default: return false;
    }
}
} // namespace REF
