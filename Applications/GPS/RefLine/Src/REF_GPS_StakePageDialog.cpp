#include "REF_GPS_StakePageDialog.h"

#include "REF_GPS_BullsEye.h"
#include "REF_GPS_StakeoutController.h"
#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_Models.h"

#include "REF_ConfigModel.h"
#include "REF_LineComputations.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"

#include "GUI/AppManagerC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "STO_ConfigModel.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF::GPS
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
// The value fields of a compact page, and the width of a distance line.
constexpr unsigned short COMPACT_WIDTH = 60;
// The rows of a portrait page; the bull's-eye goes below them.
constexpr short PORTRAIT_ROW = 37;
constexpr unsigned short LINE_WIDTH = 9;
constexpr long HEIGHT_MODE_DESIGN = 2;
constexpr long MODE_POSITION_ONLY = 0;
constexpr long MODE_DEFINED_HEIGHT = 2;
// A value typed differs from the model's beyond this.
constexpr double CHANGE_TOLERANCE = 1e-9;

bool IsChanged(const GUI::ComboLineCtrlC* poLine, const OptionalDoubleC& oModel)
{
    const GUI::ComboLineNumberInputC* poInput = poLine == nullptr ? nullptr : poLine->GetDistanceInputCtrl();
    if (poInput == nullptr)
        poInput = poLine == nullptr ? nullptr : poLine->GetChainageInputCtrl();
    if (poInput == nullptr || poInput->IsEmpty())
        return false;
    return !oModel.m_bValid || std::fabs(poInput->GetValue() - oModel.m_dValue) > CHANGE_TOLERANCE;
}

GUI::ComboLineNumberInputC* NumberInput(GUI::ComboLineCtrlC* poLine)
{
    if (poLine == nullptr)
        return nullptr;
    GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl();
    return poInput != nullptr ? poInput : poLine->GetChainageInputCtrl();
}
} // namespace

RefGpsStakePageDialogC::RefGpsStakePageDialogC(long, RefGpsStakeoutControllerC* poController,
                                               RefGpsStakeoutModelC* poModel)
    : REF::RefStakePageDialogC(), STO::GPS::GpsStakePageDialogC(poController, poModel, nullptr),
      m_oChangeObserver(this, &RefGpsStakePageDialogC::OnLineEvent)
{
}

RefGpsStakePageDialogC::~RefGpsStakePageDialogC() = default;

RefGpsStakeoutControllerC* RefGpsStakePageDialogC::GetRefController() const
{
    auto* poController = dynamic_cast<RefGpsStakeoutControllerC*>(GetStakeoutController());
    if (poController == nullptr)
        UTL_ASSERT_TEXT("0 != poStakeController");
    return poController;
}

RefGpsStakeoutModelC* RefGpsStakePageDialogC::GetRefModel() const
{
    auto* poModel = dynamic_cast<RefGpsStakeoutModelC*>(GetStakeoutModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poStakeModel");
    return poModel;
}

REF::RefLineModelC* RefGpsStakePageDialogC::GetRefLineModel() const
{
    RefGpsStakeoutModelC* poModel = GetRefModel();
    return poModel == nullptr ? nullptr : poModel->GetRefLineModel();
}

int RefGpsStakePageDialogC::GetBullsEyeMode(long lOrientation)
{
    switch (lOrientation)
    {
    case 0: return ABL::BullsEyeDrawCtrlC::OM_North;
    case 1: return ABL::BullsEyeDrawCtrlC::OM_Arrow;
    case 2:
    case 3:
    case 4: return ABL::BullsEyeDrawCtrlC::OM_ReferencePoint;
    case 6: return ABL::BullsEyeDrawCtrlC::OM_Alignment;
    case 10: return GBL::BullsEyeDrawCtrlC::OM_Sun;
    default: UTL_ASSERT_TEXT("false"); return ABL::BullsEyeDrawCtrlC::OM_North;
    }
}

bool RefGpsStakePageDialogC::IsDefinitionShown() const
{
    const REF::RefLineModelC* poLine = GetRefLineModel();
    const REF::ConfigModelC* poConfig = poLine == nullptr ? nullptr : poLine->GetConfigModel();
    return poConfig != nullptr && poConfig->GetGeneralFlag2() == 0 &&
           poLine->GetTask() != REF::ConfigModelC::TSK_GRIDSTAKE_LINE;
}

bool RefGpsStakePageDialogC::IsDesignHeightUsedByLayout() const
{
    const REF::RefLineModelC* poLine = GetRefLineModel();
    const REF::ConfigModelC* poConfig = poLine == nullptr ? nullptr : poLine->GetConfigModel();
    if (poConfig == nullptr)
        return false;
    const long lMode = poConfig->GetHeightMode();
    return lMode == HEIGHT_MODE_DESIGN ||
           (poConfig->GetGeneralFlag3() == 0 && IsDefinitionShown() && (lMode == 1 || lMode == 3));
}

void RefGpsStakePageDialogC::RemoveOwnLines()
{
    for (GUI::ComboLineCtrlC** ppLine :
         {&m_poDistanceCtrl, &m_poChainageCtrl, &m_poOffsetCtrl, &m_poMeasHeightCtrl, &m_poDesignHeightCtrl})
    {
        if (*ppLine != nullptr)
        {
            const long lId = (*ppLine)->GetId();
            if (!RemoveCtrl(lId))
                delete *ppLine;
            *ppLine = nullptr;
        }
    }
}

GUI::ComboLineCtrlC* RefGpsStakePageDialogC::NewLine(long lId, short nInputType, unsigned long ulLabel, bool bReadOnly)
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
    if (bReadOnly)
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    else
        poLine->GetSubject().Attach(&m_oChangeObserver);
    if (!InsertBeforeCtrl(poLine, LINE_DeltaA))
    {
        delete poLine;
        return nullptr;
    }
    return poLine;
}

void RefGpsStakePageDialogC::LayoutControls()
{
    RefGpsStakeoutControllerC* poController = GetRefController();
    RefGpsStakeoutModelC* poModel = GetRefModel();
    REF::RefLineModelC* poLine = GetRefLineModel();
    if (poController == nullptr || poModel == nullptr || poLine == nullptr)
        return;
    RemoveOwnLines();
    auto* poBullsEye = new BullsEyeC(poModel);
    if (!SetBullsEyeCtrl(poBullsEye))
        delete poBullsEye;
    const bool bDefinition = IsDefinitionShown();
    const bool bDesignHeight = IsDesignHeightUsedByLayout();
    STO::ConfigModelC* poStoConfig = poModel->GetConfigModel();
    if (poStoConfig != nullptr)
        poStoConfig->SetUseDesignHeight(bDesignHeight ? STO::YES : STO::NO);
    m_bCompact = bDefinition && GUI::AppManagerC::Instance().IsLandscapeDisplay();
    m_bChainageShown = poLine->GetConfigModel()->GetChainageMode() == 0;
    if (bDefinition)
    {
        if (m_bChainageShown)
            m_poChainageCtrl = NewLine(LINE_Chainage, GUI::ComboLineCtrlC::IC_Chainage,
                                       m_bCompact ? TOK_CHAINAGE_SHORT : TOK_CHAINAGE, false);
        else
            m_poDistanceCtrl = NewLine(LINE_Distance, GUI::ComboLineCtrlC::IC_Distance,
                                       m_bCompact ? TOK_DISTANCE_SHORT : TOK_DISTANCE, false);
        m_poOffsetCtrl =
            NewLine(LINE_Offset, GUI::ComboLineCtrlC::IC_Distance, m_bCompact ? TOK_OFFSET_SHORT : TOK_OFFSET, false);
    }
    // The receiver's page has its own line of the design height: it gives way to the
    // line's design height where that is used.
    GUI::BaseCtrlC* poOwnHeight = GetCtrl(STO::GPS::GpsStakePageDialogC::LINE_DesignHeight);
    if (poOwnHeight != nullptr)
        poOwnHeight->SetVisible(!bDesignHeight);
    if (bDesignHeight)
    {
        m_poDesignHeightCtrl = NewLine(LINE_DefinedHeight, GUI::ComboLineCtrlC::IC_Distance, TOK_DESIGN_HEIGHT, true);
        SetDesignHeightCtrl(m_poDesignHeightCtrl);
    }
    else
    {
        SetDesignHeightCtrl(dynamic_cast<GUI::ComboLineCtrlC*>(poOwnHeight));
    }
    m_poMeasHeightCtrl = NewLine(LINE_MeasHeight, GUI::ComboLineCtrlC::IC_Distance, TOK_MEAS_HEIGHT, true);
    PlaceBullsEye();
    // Staking a single point the bull's-eye turns along the line.
    const GMP::RefCountPtrC<GMP::SegmentC> spSegment = poModel->GetDesignSegment();
    if (!REF::IsSegmentTask(poLine->GetTask()) && spSegment && GetBullsEyeCtrl() != nullptr)
        GetBullsEyeCtrl()->SetAlignment(*spSegment);
}

void RefGpsStakePageDialogC::PlaceBullsEye()
{
    GBL::BullsEyeDrawCtrlC* poBullsEye = GetBullsEyeCtrl();
    if (poBullsEye == nullptr)
        return;
    short nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
    GetClientRect(nLeft, nTop, nRight, nBottom);
    // Landscape: at the right edge beside the lines; portrait: centred below them.
    int nX = nRight - poBullsEye->GetSize() + 1;
    int nY = nTop + 2;
    if (!GUI::AppManagerC::Instance().IsLandscapeDisplay())
    {
        nX = nLeft + (nRight - nLeft + 1 - poBullsEye->GetSize()) / 2;
        nY = nTop + PORTRAIT_ROW * static_cast<int>(CountLines());
    }
    nX -= nX % 2;
    if (!poBullsEye->SetPosition(static_cast<short>(nX), static_cast<short>(nY)))
        UTL_ASSERT_TEXT("GetBullsEyeCtrl()->SetPosition(nDrawCtrlPosX, nPosY)");
}

size_t RefGpsStakePageDialogC::CountLines() const
{
    size_t nLines = 0;
    for (long lId = LINE_PointId; lId <= LINE_MeasHeight; ++lId)
    {
        const GUI::BaseCtrlC* poLine = GetCtrl(lId);
        nLines += poLine != nullptr && poLine->IsVisible() && lId != LINE_BullsEye ? 1 : 0;
    }
    return nLines;
}

void RefGpsStakePageDialogC::OnDialogActivated()
{
    LayoutControls();
    STO::GPS::GpsStakePageDialogC::OnDialogActivated();
}

void RefGpsStakePageDialogC::ShowItem(GUI::ComboLineCtrlC* poLine, long lItem)
{
    GUI::ComboLineNumberInputC* poInput = NumberInput(poLine);
    const REF::RefLineModelC* poModel = GetRefLineModel();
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

void RefGpsStakePageDialogC::SwapDistanceAndChainage()
{
    const REF::RefLineModelC* poLine = GetRefLineModel();
    if (poLine == nullptr || (m_poDistanceCtrl == nullptr && m_poChainageCtrl == nullptr))
        return;
    const bool bChainage = poLine->GetConfigModel()->GetChainageMode() == 0;
    if (bChainage == m_bChainageShown)
        return;
    GUI::ComboLineCtrlC*& poOld = bChainage ? m_poDistanceCtrl : m_poChainageCtrl;
    auto* poNew = new GUI::ComboLineCtrlC(bChainage ? GUI::ComboLineCtrlC::IC_Chainage : GUI::ComboLineCtrlC::IC_Distance,
                                          bChainage ? LINE_Chainage : LINE_Distance);
    poNew->SetLabel(REFLINE_TEXTS, bChainage ? (m_bCompact ? TOK_CHAINAGE_SHORT : TOK_CHAINAGE)
                                             : (m_bCompact ? TOK_DISTANCE_SHORT : TOK_DISTANCE));
    poNew->SetViewFormat(poOld->GetViewFormat());
    poNew->SetWidth(poOld->GetWidth());
    poNew->GetSubject().Attach(&m_oChangeObserver);
    if (!ReplaceCtrl(poOld, poNew))
    {
        delete poNew;
        return;
    }
    delete poOld;
    poOld = nullptr;
    poNew->SetId(bChainage ? LINE_Chainage : LINE_Distance);
    (bChainage ? m_poChainageCtrl : m_poDistanceCtrl) = poNew;
    m_bChainageShown = bChainage;
}

void RefGpsStakePageDialogC::UpdateCtrls()
{
    RefGpsStakeoutControllerC* poController = GetRefController();
    RefGpsStakeoutModelC* poModel = GetRefModel();
    REF::RefLineModelC* poLine = GetRefLineModel();
    if (poController == nullptr || poModel == nullptr || poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::ComboLineNumberInputC* poDesignHeight = NumberInput(m_poDesignHeightCtrl);
    if (poDesignHeight != nullptr && poController->GetHeightMode() != MODE_POSITION_ONLY)
    {
        const OptionalDoubleC oHeight = poLine->GetItemValue(REF::RefLineModelC::MI_DEFINED_HEIGHT);
        if (oHeight.m_bValid)
            poDesignHeight->SetValue(oHeight.m_dValue);
        else
            poDesignHeight->SetEmpty();
    }
    ShowItem(m_poMeasHeightCtrl, REF::RefLineModelC::MI_MEAS_HEIGHT);
    SwapDistanceAndChainage();
    ShowItem(m_poDistanceCtrl, REF::RefLineModelC::MI_DEFINED_DIST_ALONG_LINE);
    ShowItem(m_poChainageCtrl, REF::RefLineModelC::MI_DEFINED_CHAINAGE);
    ShowItem(m_poOffsetCtrl, REF::RefLineModelC::MI_DEFINED_OFFSET);
    STO::GPS::GpsStakePageDialogC::UpdateCtrls();
    // Turned by the settings first; then along the line.
    const GMP::RefCountPtrC<GMP::SegmentC> spSegment = poModel->GetDesignSegment();
    if (GetBullsEyeCtrl() != nullptr && !REF::IsSegmentTask(poLine->GetTask()) && spSegment)
        GetBullsEyeCtrl()->SetAlignment(*spSegment);
}

void RefGpsStakePageDialogC::StoreCtrls()
{
    REF::RefLineModelC* poLine = GetRefLineModel();
    if (poLine == nullptr)
        return;
    const OptionalDoubleC oDistance = poLine->GetItemValue(REF::RefLineModelC::MI_DEFINED_DIST_ALONG_LINE);
    const OptionalDoubleC oChainage = poLine->GetItemValue(REF::RefLineModelC::MI_DEFINED_CHAINAGE);
    if (IsChanged(m_poDistanceCtrl, oDistance))
    {
        const double dDistance = NumberInput(m_poDistanceCtrl)->GetValue();
        poLine->SetDefinedDistance(dDistance, REF::DistanceToChainage(poLine, dDistance));
    }
    else if (IsChanged(m_poChainageCtrl, oChainage))
    {
        const double dChainage = NumberInput(m_poChainageCtrl)->GetValue();
        poLine->SetDefinedDistance(REF::ChainageToDistance(poLine, dChainage), dChainage);
    }
    if (IsChanged(m_poOffsetCtrl, poLine->GetItemValue(REF::RefLineModelC::MI_DEFINED_OFFSET)) &&
        !poLine->SetItemVal(REF::RefLineModelC::MI_DEFINED_OFFSET, NumberInput(m_poOffsetCtrl)->GetValue()))
    {
        UTL_ASSERT_TEXT("poRefLineModel->SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, dControlValue)");
    }
    STO::GPS::GpsStakePageDialogC::StoreCtrls();
}

void RefGpsStakePageDialogC::UpdateDesignHeight(long lEvent, long)
{
    RefGpsStakeoutControllerC* poController = GetRefController();
    RefGpsStakeoutModelC* poModel = GetRefModel();
    if (poController == nullptr || poModel == nullptr)
        return;
    if (lEvent == EVT_PositionOnly)
    {
        poController->SetHeightMode(MODE_POSITION_ONLY);
    }
    else if (lEvent == EVT_HeightTyped && NumberInput(m_poDesignHeightCtrl) != nullptr)
    {
        const double dHeight = NumberInput(m_poDesignHeightCtrl)->GetValue();
        poModel->SetDefinedHeight(OptionalDoubleC{true, dHeight});
        SensorData::PositionC oDesign = poModel->GetDesignPos();
        oDesign.SetHeight(dHeight);
        oDesign.SetHeightKind(2);
        poModel->SetDesignPos(oDesign);
        poController->SetHeightMode(MODE_DEFINED_HEIGHT);
    }
    else
    {
        return;
    }
    poController->UpdateBullsEye();
    UpdateCtrls();
}

void RefGpsStakePageDialogC::OnDefinitionChanged(long lEvent)
{
    RefGpsStakeoutControllerC* poController = GetRefController();
    if (lEvent != EVT_HeightTyped || poController == nullptr)
        return;
    StoreCtrls();
    poController->OnDefinitionChanged();
    UpdateCtrls();
}

void RefGpsStakePageDialogC::OnModelChanged(long lChangeId, long lArgument)
{
    STO::ConfigModelC* poConfig = GetRefModel() == nullptr ? nullptr : GetRefModel()->GetConfigModel();
    switch (lChangeId)
    {
    // Staking to a line checks its own tolerances before a store.
    case 5016:
        if (poConfig != nullptr && poConfig->GetHtCheck() != STO::NO)
            UTL_ASSERT_TEXT("GetModel()->GetConfigModel()->GetHtCheck() == STO::NO");
        return;
    case 5017:
        if (poConfig != nullptr && poConfig->GetPosCheck() != STO::NO)
            UTL_ASSERT_TEXT("GetModel()->GetConfigModel()->GetPosCheck() == STO::NO");
        return;
    case REF::ConfigModelC::CHG_HEIGHT_MODE:
    case REF::ConfigModelC::CHG_STAKE_LAYOUT:
    case REF::ConfigModelC::CHG_CHECK: LayoutControls(); return;
    default: STO::GPS::GpsStakePageDialogC::OnModelChanged(lChangeId, lArgument); return;
    }
}
} // namespace REF::GPS
