/*
 * Lays out the stake page and keeps it in step with the display and the road configuration.
 * LayoutCtrls removes the old controls, asks the subclass for line ids and has CreateCtrl build a
 * control for each id that is not a gap. A repeated layout sets m_bLaidOutAgain, and the next
 * UpdateCtrls empties the new value lines and clears the flag. Two observers, one on the
 * configuration model and one on the application, call OnConfigChanged and OnApplicationEvent.
 */
#include "CV_StakeMeasDialog.h"

#include "ABL/BullsEyeDrawCtrlC.h"
#include "ABL/SystemStateC.h"
#include "CV_ChainageOutComboLine.h"
#include "CV_ConfigContainer.h"
#include "CV_DelValFourComboLine.h"
#include "CV_DelValOneComboLine.h"
#include "CV_DelValThreeComboLine.h"
#include "CV_DelValTwoComboLine.h"
#include "CV_DistanceOutComboLine.h"
#include "CV_MeasPageRoutines.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppManagerC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long RCC_KnownPointOrientation = 5011;

// The numbers are shared with the subclasses through GetLineId and also serve as control ids, by
// which lines are found and removed. 0 is taken as the end of the list, and 11 is the bull's-eye.
enum StakeLineE : long
{
    LINE_Gap = 1,
    LINE_HalfGap = 2,
    LINE_Chainage = 3,
    LINE_Offset = 4,
    LINE_DelValOne = 5,
    LINE_DelValTwo = 6,
    LINE_DelValThree = 7,
    LINE_DelValFour = 8,
    // The framework's line of the 3D coordinate quality.
    LINE_CoordQuality = 9,
    LINE_DistToTangent = 10
};

constexpr unsigned long TOK_ChainageLandscape = 567;
constexpr unsigned long TOK_Chainage = 22;
constexpr unsigned long TOK_OffsetLine = 722;
constexpr unsigned long TOK_Offset = 23;
constexpr unsigned long TOK_DelValTwo = 25;
constexpr unsigned long TOK_DistToTangentLine = 12;
constexpr unsigned long TOK_DistToTangent = 27;
constexpr unsigned long TOK_CoordQuality = 355;
constexpr unsigned short FRAMEWORK_LINE_CoordQuality = 154;

bool IsLandscape()
{
    return GUI::AppManagerC::Instance().IsLandscapeDisplay();
}

// The control of a line with its caption; null for an id without a line.
RoadComboLineC* MakeLine(long lLineId)
{
    const RoadComboLineC::ScaleModeE eScale = RoadComboLineC::SCALE_Factor;
    RoadComboLineC* poCtrl = nullptr;
    unsigned long ulCaption = 0;
    switch (lLineId)
    {
    case LINE_Chainage:
        poCtrl = new ChainageOutComboLineC(TOK_ChainageLandscape, MVI_ActSta, eScale);
        ulCaption = IsLandscape() ? TOK_ChainageLandscape : TOK_Chainage;
        break;
    case LINE_Offset:
        poCtrl = new DistanceOutComboLineC(TOK_OffsetLine, MVI_ActHosPntCtl, eScale);
        ulCaption = TOK_Offset;
        break;
    case LINE_DelValOne: poCtrl = new DelValOneComboLineC(); break;
    case LINE_DelValTwo:
        poCtrl = new DelValTwoComboLineC();
        ulCaption = TOK_DelValTwo;
        break;
    case LINE_DelValThree: poCtrl = new DelValThreeComboLineC(); break;
    case LINE_DelValFour: poCtrl = new DelValFourComboLineC(); break;
    case LINE_DistToTangent:
        poCtrl = new DistanceOutComboLineC(TOK_DistToTangentLine, MVI_DelStaNeaHzTng, eScale);
        ulCaption = TOK_DistToTangent;
        break;
    // The gaps and the coordinate quality end here too; the latter is built by
    // CreateCoordQualityLine.
    default: return nullptr;
    }
    poCtrl->SetId(lLineId);
    // The first, third and fourth difference lines leave the caption at 0 and get no label here.
    if (ulCaption != 0)
    {
        poCtrl->SetLabel(ODM::DbApplicationC::AT_Corvane, ulCaption);
    }
    return poCtrl;
}
} // namespace

StakeMeasDialogC::StakeMeasDialogC()
    : m_oConfigObserver(this, &StakeMeasDialogC::OnConfigChanged),
      m_oApplicationObserver(this, &StakeMeasDialogC::OnApplicationEvent)
{
    SetDialogNumber(PAGE_ID);
    // Without an active configuration model the page is still built, but its configuration
    // observer stays unattached.
    if (RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel())
    {
        poRoadCfgModel->GetSubject()->Attach(&m_oConfigObserver);
    }
}

StakeMeasDialogC::~StakeMeasDialogC() = default;

void StakeMeasDialogC::Execute(long, long)
{
}

// Rebuilds the page from nothing, so it can run again after a display change. Redrawing is
// suspended meanwhile, and both ways out must resume it.
void StakeMeasDialogC::LayoutCtrls()
{
    SuspendRedraw();
    for (long lIndex = 1;; ++lIndex)
    {
        const long lLineId = GetLineId(lIndex);
        if (lLineId == 0)
        {
            break;
        }
        RemoveCtrl(lLineId);
    }
    // A bull's-eye from an earlier run marks this as a repeated layout. The first layout leaves
    // the flag false, so the first UpdateCtrls empties nothing. The pointer is cleared along with
    // the control so that nothing reaches the removed one.
    if (m_pBullsEyeCtrl != nullptr)
    {
        RemoveCtrl(BULLS_EYE_ID);
        m_pBullsEyeCtrl = nullptr;
        m_bLaidOutAgain = true;
    }
    auto* poRoadModel = dynamic_cast<RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    if (poRoadModel != nullptr)
    {
        m_pBullsEyeCtrl = poRoadModel->CreateBullsEye();
    }
    // The old lines are already gone at this point, so without a bull's-eye the page stays without
    // lines as well.
    if (m_pBullsEyeCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        ResumeRedraw();
        return;
    }
    m_pBullsEyeCtrl->SetId(BULLS_EYE_ID);

    short nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
    GetClientRect(nLeft, nTop, nRight, nBottom);
    // The right edge counts as part of the area: 0 to 319 is a width of 320.
    const int nWidth = nRight - nLeft + 1;
    const int nSize = m_pBullsEyeCtrl->GetSize();
    const bool bOneColumn = IsLandscape();
    // With a width of 320 and a bull's-eye of 100, one column gives lines of 320 - 100 - 20 = 200
    // and puts the bull's-eye at x = 220. Two columns give lines of 150, starting at x = 10 and x
    // = 170, and centre the bull's-eye at 160 - 50 = 110.
    const int nLineWidth = bOneColumn ? nWidth - nSize - 20 : static_cast<int>((nWidth - 20) * 0.5);
    int nDrawCtrlPosX = bOneColumn ? nLeft + nWidth - nSize : nLeft + nWidth / 2 - nSize / 2;
    // In two columns 113 is the first row's 2 plus three steps of 37. Rows at 2, 39 and 76
    // therefore fit above the bull's-eye, and a fourth would start level with its top.
    const int nDrawCtrlPosY = bOneColumn ? nTop + 2 : nTop + 113;
    const int nStep = bOneColumn ? 40 : 37;
    // Moves an odd x one pixel to the left, so the bull's-eye starts at an even one: 219 becomes
    // 218.
    if (nDrawCtrlPosX % 2 != 0)
    {
        --nDrawCtrlPosX;
    }

    int nPosX = nLeft + 10;
    int nPosY = nTop + 2;
    int nCreated = 0;
    // The list is walked in the subclass's order, which is therefore the order on the screen.
    for (long lIndex = 1;; ++lIndex)
    {
        const long lLineId = GetLineId(lIndex);
        if (lLineId == 0)
        {
            break;
        }
        if (lLineId == LINE_Gap || lLineId == LINE_HalfGap)
        {
            // Two columns leave no room for gaps.
            if (bOneColumn)
            {
                nPosY += lLineId == LINE_Gap ? nStep : nStep / 2;
            }
            continue;
        }
        GUI::BaseCtrlC* poCtrl = CreateCtrl(lLineId, CAPTION_WIDTH, static_cast<unsigned short>(nLineWidth),
                                            static_cast<short>(nPosX), static_cast<short>(nPosY));
        // A line that yields no control takes no room: the position and the count stay, and the
        // next line moves up into its place. The coordinate quality does this while GNSS is not
        // measuring.
        if (poCtrl == nullptr || !AddCtrl(poCtrl))
        {
            continue;
        }
        ++nCreated;
        // In two columns the first control has a row to itself, and the following ones pair up.
        // With the chainage first, it stands at y = 2, controls 2 and 3 share y = 39, and 4 and 5
        // share y = 76. An even count moves to the right column, an odd one starts the next row.
        // The chainage always ends its row.
        if (bOneColumn || lLineId == LINE_Chainage || nCreated % 2 != 0)
        {
            nPosX = nLeft + 10;
            nPosY += nStep;
        }
        else
        {
            nPosX += nLineWidth + 10;
        }
    }
    if (!m_pBullsEyeCtrl->SetPosition(static_cast<short>(nDrawCtrlPosX), static_cast<short>(nDrawCtrlPosY)))
    {
        UTL_ASSERT_TEXT("m_pBullsEyeCtrl->SetPosition(nDrawCtrlPosX, nDrawCtrlPosY)");
    }
    // If the page does not take the bull's-eye, the pointer must not stay set, since
    // OnConfigChanged and GetBullsEyeCtrl rely on it.
    if (!AddCtrl(m_pBullsEyeCtrl))
    {
        m_pBullsEyeCtrl = nullptr;
    }
    ResumeRedraw();
}

GUI::BaseCtrlC* StakeMeasDialogC::CreateCtrl(long lLineId, unsigned short unCaptionWidth, unsigned short unLineWidth,
                                             short nPosX, short nPosY)
{
    // This line comes from the framework and is no RoadComboLineC, so it takes its own path before
    // MakeLine, which would return null for it.
    if (lLineId == LINE_CoordQuality)
    {
        return CreateCoordQualityLine(unCaptionWidth, unLineWidth, nPosX, nPosY);
    }
    RoadComboLineC* poCtrl = MakeLine(lLineId);
    if (poCtrl == nullptr)
    {
        return nullptr;
    }
    // On a landscape display the chainage uses the portrait format at the full line width and gets
    // no caption width. The other lines use the landscape format with a fixed caption width.
    if (lLineId == LINE_Chainage && IsLandscape())
    {
        if (!poCtrl->SetViewFormat(GUI::ComboLineCtrlC::VF_Portrait))
        {
            UTL_ASSERT_TEXT("poCtrl->SetViewFormat(GUI::ComboLineCtrlC::VF_Portrait)");
        }
        if (!poCtrl->SetWidth(unLineWidth))
        {
            UTL_ASSERT_TEXT("poCtrl->SetWidth((unsigned short)nComboLineWidth)");
        }
    }
    else
    {
        if (!poCtrl->SetViewFormat(GUI::ComboLineCtrlC::VF_Landscape))
        {
            UTL_ASSERT_TEXT("poCtrl->SetViewFormat(GUI::ComboLineCtrlC::VF_Landscape)");
        }
        poCtrl->SetCaptionWidth(unCaptionWidth);
        // In two columns the chainage keeps its own width, as it shares its row with no other
        // line; the rest are cut to the column.
        if (lLineId != LINE_Chainage && !poCtrl->SetWidth(unLineWidth))
        {
            UTL_ASSERT_TEXT("poCtrl->SetWidth((unsigned short)nComboLineWidth)");
        }
    }
    if (!poCtrl->SetPosition(nPosX, nPosY))
    {
        UTL_ASSERT_TEXT("poCtrl->SetPosition(nPosX, nPosY)");
    }
    return poCtrl;
}

GUI::BaseCtrlC* StakeMeasDialogC::CreateCoordQualityLine(unsigned short unCaptionWidth, unsigned short unLineWidth,
                                                         short nPosX, short nPosY)
{
    // The receiver's quality, only while the receiver measures.
    if (!ABL::SystemStateC::Instance()->IsMeasSysActive(ABL::SystemStateC::SENSOR_GNSS))
    {
        return nullptr;
    }
    GUI::ModelC* poRoadModel = ModelManagerC::Instance()->GetModel(MODEL_Road);
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    // The framework knows the line by its own number, 154, and takes its values from the model
    // passed along.
    GUI::ComboLineCtrlC* poCtrl = CreateFrameworkLine(FRAMEWORK_LINE_CoordQuality, poRoadModel);
    if (poCtrl == nullptr)
    {
        return nullptr;
    }
    // The page's own id is needed here, because LayoutCtrls removes lines by the ids from
    // GetLineId.
    poCtrl->SetId(LINE_CoordQuality);
    poCtrl->SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_CoordQuality);
    if (!poCtrl->SetViewFormat(GUI::ComboLineCtrlC::VF_Landscape))
    {
        UTL_ASSERT_TEXT("poCtrl->SetViewFormat(GUI::ComboLineCtrlC::VF_Landscape)");
    }
    poCtrl->SetCaptionWidth(unCaptionWidth);
    if (!poCtrl->SetWidth(unLineWidth))
    {
        UTL_ASSERT_TEXT("poCtrl->SetWidth((unsigned short)nComboLineWidth)");
    }
    if (!poCtrl->SetPosition(nPosX, nPosY))
    {
        UTL_ASSERT_TEXT("poCtrl->SetPosition(nPosX, nPosY)");
    }
    return poCtrl;
}

void StakeMeasDialogC::OnDialogCreated()
{
    // The controls are laid out before the observer is attached, so a display event finds a page
    // that has already been built.
    LayoutCtrls();
    GUI::AppManagerC::Instance().GetApplicationSubject().Attach(&m_oApplicationObserver);
    GUI::GeneralDialogC::OnDialogCreated();
}

void StakeMeasDialogC::UpdateCtrls()
{
    // The lines follow the set-out model while the page is hidden: showing the page again
    // keeps what the last measurement gave them.
    if (m_bLaidOutAgain)
    {
        EmptyValueLines();
        m_bLaidOutAgain = false;
    }
    if (RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel())
    {
        short nOrientation = -1;
        ReadOrientationType(*poRoadCfgModel, nOrientation);
        if (nOrientation == RoadConfigModelC::ORIENTATE_KnownPoint)
        {
            // This goes to all observers of the configuration. If this page is among them, its own
            // OnConfigChanged takes no action on this id.
            poRoadCfgModel->GetSubject()->Notify(RCC_KnownPointOrientation, 0);
        }
    }
    GUI::GeneralDialogC::UpdateCtrls();
}

void StakeMeasDialogC::EmptyValueLines()
{
    // The coordinate quality is left out, as it is not a RoadComboLineC. Lines the subclass does
    // not use are not found and are skipped.
    for (const long lId : {LINE_Chainage, LINE_Offset, LINE_DelValOne, LINE_DelValTwo, LINE_DelValThree,
                           LINE_DelValFour, LINE_DistToTangent})
    {
        auto* poCtrl = dynamic_cast<RoadComboLineC*>(GetCtrl(lId));
        if (poCtrl != nullptr && !poCtrl->SetEmpty())
        {
            UTL_ASSERT_TEXT("poCtrl->SetEmpty()");
        }
    }
}

void StakeMeasDialogC::OnConfigChanged(long lChangeId, long lArgument)
{
    // Checked before the change id, so a missing bull's-eye is reported whatever the change was.
    if (m_pBullsEyeCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lChangeId == RCC_ConfigClosed)
    {
        m_pBullsEyeCtrl->OnChange(lChangeId, lArgument);
        m_pBullsEyeCtrl->Redraw();
    }
}

void StakeMeasDialogC::OnApplicationEvent(long lEventId, long)
{
    if (lEventId == GUI::AppManagerC::EVT_DisplayChanged)
    {
        // The layout must come first: it sets the flag by which UpdateCtrls empties the new lines,
        // which hold no measurement yet.
        LayoutCtrls();
        UpdateCtrls();
    }
}

// Null if the page has no control of that id, or if the control is not a combo line.
GUI::ComboLineCtrlC* StakeMeasDialogC::GetComboLineCtrl(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}
} // namespace CV
