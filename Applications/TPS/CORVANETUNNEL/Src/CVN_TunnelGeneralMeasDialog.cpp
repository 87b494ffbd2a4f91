/*
 * Runs the general measuring page of the tunnel, whose lines depend on the active method and, for
 * scan and profile check, on the settings. An entered value goes from its line into the scan model
 * or the task; for a scan limit the matching distance or chainage is then worked out along the
 * selected centreline. The way back runs through UpdateCtrls, which shows the model's values line
 * by line. When a setting changes, lines are exchanged, added or removed in place. The scan's
 * function key follows the focus, as it is offered only on a limit line.
 */
#include "CVN_TunnelGeneralMeasDialog.h"

#include "CVN_ActiveModels.h"
#include "CVN_ScanMeasCtrl.h"
#include "CVN_ScanModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelLineItems.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_MeasPageRoutines.h"
#include "CV_RoadComboLine.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "ABL/AppSystemInfoC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TextCtrlC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <initializer_list>
#include <limits>

namespace CVN
{
namespace
{
constexpr long METHOD_StakeFace = 51;
constexpr long METHOD_StakeProfile = 52;
constexpr long METHOD_CheckProfile = 551;
constexpr long METHOD_ScanProfile = 552;
constexpr long NOTIFY_ConfigChanged = 5021;
constexpr long CMD_Recompute = 5005;
constexpr unsigned short AT_ROAD = 10040;
constexpr long HELP_General = 524;
constexpr long HELP_ScanArea = 531;
constexpr unsigned long L_REFLECTOR_RADIUS_TOK = 726;
constexpr unsigned long L_BACK_INTERVAL_TOK = 740;
constexpr unsigned long L_FORWARD_INTERVAL_TOK = 742;
constexpr unsigned long T_AREA_TOK = 901;
constexpr unsigned long L_SCAN_CHAINAGE_TOK = 923;
constexpr unsigned long L_MANUAL_CHAINAGE_TOK = 933;
constexpr unsigned long K_AREA_LIMIT_TOK = 922;
constexpr unsigned long STATE_LowFlags = 0x3f;
constexpr unsigned short AREA_TEXT_WIDTH = 320;
constexpr int ITEM_ScanChainage = 303;
constexpr int ITEM_ManualChainage = 304;
constexpr int ITEM_BackInterval = 309;
constexpr int ITEM_ForwardInterval = 312;
constexpr double INTERVAL_MIN = 0.01;
constexpr double INTERVAL_MAX = 1000.0;
constexpr double INTERVAL_DEFAULT = 1.0;

using TGD = TunnelGeneralMeasDialogC;

long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

ScanModelC* ActiveScanModel()
{
    // Null when the active model is not a scan model, so callers outside the scan method cannot
    // count on a result.
    return dynamic_cast<ScanModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

short ScanAreaMethod(const TunnelConfigModelC& oConfig)
{
    return ReadShortItem(oConfig, TunnelConfigModelC::MI_nScanAreaMethodType,
                         "pConfModel->GetItemVal((short)TunnelConfigModelC::MI_nScanAreaMethodType,nScanAreaMethodType)");
}

// The lines by position for the scan, by the form of its limits.
long ScanLineAt(long lPosition, short nAreaMethod)
{
    // Any area method other than the chainage form gets the distance lines.
    const bool bChainages = nAreaMethod == TunnelConfigModelC::SAM_Chainage;
    const long alLines[] = {CV::GeneralMeasDialogC::LINE_PointId,
                            CV::GeneralMeasDialogC::LINE_DefinedChainage,
                            bChainages ? TGD::LINE_BackChainage : TGD::LINE_BackDistance,
                            bChainages ? TGD::LINE_ForwardChainage : TGD::LINE_ForwardDistance,
                            TGD::LINE_AreaText,
                            TGD::LINE_BackInterval,
                            TGD::LINE_ForwardInterval};
    // Positions count from 1, and 0 means there is no line there. With limits by chainage,
    // position 3 reads index 2 and gives LINE_BackChainage; position 8 lies past the seven entries
    // and gives 0.
    return lPosition >= 1 && lPosition <= static_cast<long>(std::size(alLines)) ? alLines[lPosition - 1] : 0;
}

GUI::ComboLineCtrlC* NewDistanceLine(unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance);
    poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, ulLabelTok);
    return poLine;
}

// A range of two valid limits, else none at all.
void SetRangeOrNone(GUI::ComboLineNumberInputC* poInput, const KRT::ValueC& oMin, const KRT::ValueC& oMax)
{
    if (poInput == nullptr)
    {
        return;
    }
    if (oMin.IsValid() && oMax.IsValid())
    {
        poInput->SetRangeStd(oMin.GetDbl(), oMax.GetDbl());
    }
    else
    {
        // An earlier range must not linger once the limits are unknown, so the widest one replaces
        // it. It takes lowest() because min() of a double is the smallest positive number and
        // would shut out zero and negative distances.
        poInput->SetRangeStd(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    }
}

// The number a distance or chainage line holds; invalid when it is empty.
KRT::ValueC EnteredNumber(const GUI::ComboLineCtrlC& oLine)
{
    // The distance input is preferred and the chainage input is the fallback, so one function
    // serves both kinds of line. A line with neither input counts as empty.
    const GUI::ComboLineNumberInputC* poInput =
        oLine.GetDistanceInputCtrl() != nullptr ? oLine.GetDistanceInputCtrl() : oLine.GetChainageInputCtrl();
    if (poInput == nullptr || poInput->IsEmpty())
    {
        return KRT::ValueC();
    }
    return KRT::ValueC(poInput->GetValue());
}

// The centreline's first and last chainage.
struct CentrelineExtentS
{
    KRT::ValueC oStart;
    KRT::ValueC oEnd;
};

// Asks the centreline for the chainages at length 0 and at its full length. An end that cannot be
// converted is reported and stays invalid, which later leaves the line without a range.
CentrelineExtentS CentrelineExtent(const KRT::StringlineC& oCentreline)
{
    CentrelineExtentS oExtent;
    KRT::ChainageC oChainage;
    if (oCentreline.GetChainage(KRT::ValueC(0.0), oChainage))
    {
        oExtent.oStart = oChainage.GetValue();
    }
    else
    {
        UTL_ASSERT_TEXT("spCentreline->GetChainage( oChainMin , oLengthMin )");
    }
    if (oCentreline.GetChainage(KRT::ValueC(oCentreline.GetLength()), oChainage))
    {
        oExtent.oEnd = oChainage.GetValue();
    }
    else
    {
        UTL_ASSERT_TEXT("spCentreline->GetChainage( oChainMax , oLengthMax )");
    }
    return oExtent;
}

// The scan area's limits turned from one form into the other: each step answers false when
// a conversion failed, which ends the chain.
class ScanAreaConversionC
{
public:
    // The scan chainage is read once here, so every step of a chain measures from the same
    // reference. The model and the centreline are held by reference and must outlive this object.
    ScanAreaConversionC(ScanModelC& oScan, const KRT::StringlineC& oCentreline)
        : m_oScan(oScan), m_oCentreline(oCentreline), m_oReference(oScan.GetChainage(ITEM_ScanChainage))
    {
    }

    // The limit chainage from its distance (308 or 311).
    bool ChainageFromDistance(int nDistanceItem, int nChainageItem)
    {
        const KRT::ValueC oDistance = m_oScan.GetDouble(nDistanceItem);
        // An empty distance is not a failure: it clears the chainage that belongs to it and lets
        // the chain go on.
        if (!oDistance.IsValid())
        {
            m_oScan.ResetItem(nChainageItem);
            return true;
        }
        KRT::ChainageC oChainage;
        KRT::ValueC oLength;
        // The distance is added to the reference's length along the centreline, not to its
        // chainage. With the reference at length 40 and a distance of -5, the limit is the
        // chainage found at length 35.
        if (!ReferenceLength(oLength) || !m_oCentreline.GetChainage(KRT::ValueC(oLength.GetDbl() + oDistance.GetDbl()), oChainage))
        {
            // The chainage is cleared on failure so that it cannot stay behind as a value that no
            // longer fits the distance.
            m_oScan.ResetItem(nChainageItem);
            return false;
        }
        m_oScan.SetChainage(nChainageItem, oChainage);
        return true;
    }

    // The limit chainage (305 or 306) put on the centreline, and its distance from it.
    bool DistanceFromChainage(int nChainageItem, int nDistanceItem)
    {
        const KRT::ChainageC oLimit = m_oScan.GetChainage(nChainageItem);
        // An empty limit also counts as done; the distance item is left as it is.
        if (!oLimit.IsValid())
        {
            m_oScan.ResetItem(nChainageItem);
            return true;
        }
        KRT::ValueC oLength;
        KRT::ChainageC oChainage;
        if (!ReferenceLength(oLength) ||
            !m_oCentreline.GetChainage(KRT::ValueC(oLength.GetDbl() + oLimit.GetDbl() - m_oReference.GetDbl()), oChainage))
        {
            m_oScan.ResetItem(nChainageItem);
            return false;
        }
        m_oScan.SetChainage(nChainageItem, oChainage);
        // The distance comes from the chainage the centreline returned, not from the one entered,
        // so the two stored values agree with each other.
        m_oScan.SetDouble(nDistanceItem, KRT::ValueC(oChainage.GetDbl() - m_oReference.GetDbl()));
        return true;
    }

private:
    bool ReferenceLength(KRT::ValueC& oLength) const
    {
        // The validity of the reference is tested first, so the centreline is never asked about an
        // unset scan chainage.
        return m_oReference.IsValid() && m_oCentreline.GetDistance(m_oReference, oLength) && oLength.IsValid();
    }

    ScanModelC& m_oScan;
    const KRT::StringlineC& m_oCentreline;
    const KRT::ChainageC m_oReference;
};
} // namespace

TunnelGeneralMeasDialogC::TunnelGeneralMeasDialogC(GUI::ControllerC* poController) : m_poController(poController)
{
    // The method is read once, when the page is made; the help page is not chosen again here if
    // the method changes later.
    SetHelpId(ActiveMethod() == METHOD_ScanProfile ? HELP_ScanArea : HELP_General, 0);
}

TunnelGeneralMeasDialogC::~TunnelGeneralMeasDialogC() = default;

long TunnelGeneralMeasDialogC::GetCtrlLineId(long lPosition)
{
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poConfig == nullptr || poTask == nullptr)
    {
        UTL_ASSERT_TEXT(poConfig == nullptr ? "pConfModel" : "poObjWizModel");
        return 0;
    }
    switch (ActiveMethod())
    {
    case METHOD_StakeFace:
    {
        const long alLines[] = {LINE_PointId, LINE_DefinedChainage};
        return lPosition >= 1 && lPosition <= 2 ? alLines[lPosition - 1] : 0;
    }
    case METHOD_StakeProfile:
    {
        const long alLines[] = {LINE_PointId, LINE_DefinedChainage, LINE_Increment};
        return lPosition >= 1 && lPosition <= 3 ? alLines[lPosition - 1] : 0;
    }
    case METHOD_CheckProfile:
    {
        // Without the reflector option the third slot holds 0, which ends the list just as a
        // position out of range does.
        const long alLines[] = {LINE_PointId, LINE_Height,
                                poTask->GetTunnelTask().bApplyReflectorRadius ? static_cast<long>(LINE_ReflectorRadius) : 0};
        return lPosition >= 1 && lPosition <= 3 ? alLines[lPosition - 1] : 0;
    }
    case METHOD_ScanProfile: return ScanLineAt(lPosition, ScanAreaMethod(*poConfig));
    default: UTL_ASSERT_TEXT("false"); return 0;
    }
}

GUI::BaseCtrlC* TunnelGeneralMeasDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    GUI::BaseCtrlC* poCtrl = nullptr;
    switch (lLineId)
    {
    case LINE_DefinedChainage:
        poCtrl = CV::GeneralMeasDialogC::CreateCtrl(lLineId, unIndentation);
        // The base class has made this line, so it is returned directly and does not pass through
        // the id and subject steps at the end. While scanning it starts out unable to take the
        // focus; UpdateScanLine opens it for a manual chainage.
        if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl); poLine != nullptr && ActiveMethod() == METHOD_ScanProfile)
        {
            poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
            poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, L_SCAN_CHAINAGE_TOK);
        }
        return poCtrl;
    case LINE_ReflectorRadius: poCtrl = NewDistanceLine(L_REFLECTOR_RADIUS_TOK); break;
    case LINE_BackDistance:
    case LINE_BackChainage:
    case LINE_ForwardDistance:
    case LINE_ForwardChainage:
    {
        // The limit lines are made under the id of their model item, not under the line id; the
        // line id is set on the control afterwards.
        const long lFactoryId = lLineId == LINE_BackDistance      ? SCAN_ITEM_BackDistance
                                : lLineId == LINE_BackChainage    ? SCAN_ITEM_BackChainage
                                : lLineId == LINE_ForwardDistance ? SCAN_ITEM_ForwardDistance
                                                                  : SCAN_ITEM_ForwardChainage;
        poCtrl = ABL::AppSystemInfoC::Instance()->CreateComboLine(static_cast<unsigned short>(lFactoryId), AT_ROAD);
        break;
    }
    case LINE_BackInterval:
    case LINE_ForwardInterval:
    {
        GUI::ComboLineCtrlC* poLine = NewDistanceLine(lLineId == LINE_BackInterval ? L_BACK_INTERVAL_TOK : L_FORWARD_INTERVAL_TOK);
        poLine->GetDistanceInputCtrl()->SetRangeStd(INTERVAL_MIN, INTERVAL_MAX);
        poLine->GetDistanceInputCtrl()->SetValue(INTERVAL_DEFAULT);
        // An interval may be emptied although its range starts at 0.01; TakeScanInput then resets
        // the item instead of storing a number.
        poLine->GetInputCtrl()->SetEmptyAllowed(true);
        poCtrl = poLine;
        break;
    }
    case LINE_AreaText:
    {
        auto* poText = new GUI::TextCtrlC(0, 0, AREA_TEXT_WIDTH);
        poText->SetText(StringC(ODM::DbApplicationC::AT_Corvane, T_AREA_TOK));
        poText->SetId(LINE_AreaText);
        return poText;
    }
    default: return CV::GeneralMeasDialogC::CreateCtrl(lLineId, unIndentation);
    }
    // The factory's result is tested before use. A null goes back to the caller with nothing
    // attached, and SwapLine then keeps the old line.
    if (poCtrl != nullptr)
    {
        poCtrl->SetId(lLineId);
        // Each control attached here has to be detached again before it is deleted, as SwapLine
        // does.
        AttachSubject(&poCtrl->GetSubject());
    }
    return poCtrl;
}

void TunnelGeneralMeasDialogC::OnConfigChanged(long lChangeId, long)
{
    // The form of the scan limits or the reflector option may be what changed, and both decide
    // which lines the page has.
    if (lChangeId == NOTIFY_ConfigChanged)
    {
        RebuildLines();
    }
}

void TunnelGeneralMeasDialogC::OnModelItemChanged(long lItemId, long)
{
    const GUI::BaseCtrlC* poFocus = GetFocusCtrl();
    if (poFocus == nullptr)
    {
        return;
    }
    // When the back limit changes while its line has the focus, the focus moves on to the forward
    // limit of the same form. With the focus anywhere else it stays put.
    if (lItemId == SCAN_ITEM_BackDistance && poFocus == GetCtrl(LINE_BackDistance) && GetCtrl(LINE_ForwardDistance) != nullptr)
    {
        SetFocus(LINE_ForwardDistance);
    }
    else if (lItemId == SCAN_ITEM_BackChainage && poFocus == GetCtrl(LINE_BackChainage) &&
             GetCtrl(LINE_ForwardChainage) != nullptr)
    {
        SetFocus(LINE_ForwardChainage);
    }
}

void TunnelGeneralMeasDialogC::OnCommand(long lEventId, long lArgument)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        switch (ActiveMethod())
        {
        case METHOD_ScanProfile:
        {
            if (ActiveTunnelConfig() == nullptr || ActiveTunnelTask() == nullptr || ActiveScanModel() == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                return;
            }
            ScanModelC& oScan = *ActiveScanModel();
            const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = CV::GetSelectedCentreline();
            // The input must be in the model before the conversion, which reads the model and not
            // the lines. It is therefore stored even when no centreline is selected.
            TakeScanInput(lArgument);
            if (spCentreline.Get() == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                return;
            }
            ScanAreaConversionC oConversion(oScan, *spCentreline);
            bool bDone = true;
            switch (lArgument)
            {
            case LINE_BackDistance:
                // A new back distance renews both limit chainages from their distances and then
                // takes the back distance again from its chainage. The && stops at the first step
                // that fails, so later steps never work with a limit that was just reset.
                bDone = oConversion.ChainageFromDistance(SCAN_ITEM_BackDistance, SCAN_ITEM_BackChainage) &&
                        oConversion.ChainageFromDistance(SCAN_ITEM_ForwardDistance, SCAN_ITEM_ForwardChainage) &&
                        oConversion.DistanceFromChainage(SCAN_ITEM_BackChainage, SCAN_ITEM_BackDistance);
                break;
            case LINE_ForwardDistance:
                bDone = oConversion.ChainageFromDistance(SCAN_ITEM_ForwardDistance, SCAN_ITEM_ForwardChainage) &&
                        oConversion.DistanceFromChainage(SCAN_ITEM_BackChainage, SCAN_ITEM_BackDistance);
                break;
            case LINE_BackChainage:
                bDone = oConversion.DistanceFromChainage(SCAN_ITEM_BackChainage, SCAN_ITEM_BackDistance);
                break;
            case LINE_ForwardChainage:
                bDone = oConversion.DistanceFromChainage(SCAN_ITEM_ForwardChainage, SCAN_ITEM_ForwardDistance);
                break;
            default: break;
            }
            if (!bDone)
            {
                // After a failed conversion the base class does not hear of the entry. Intervals
                // and other lines have no conversion, leave bDone true and pass on to it.
                return;
            }
            break;
        }
        case METHOD_CheckProfile:
            if (lArgument == LINE_ReflectorRadius)
            {
                TakeReflectorRadius();
            }
            break;
        default: break;
        }
    }
    CV::GeneralMeasDialogC::OnCommand(lEventId, lArgument);
}

void TunnelGeneralMeasDialogC::TakeScanInput(long lLineId)
{
    // The scan model is not tested here; OnCommand has made sure of it before calling.
    ScanModelC& oScan = *ActiveScanModel();
    const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(lLineId);
    if (poLine == nullptr)
    {
        return;
    }
    // An emptied line gives an invalid value, which below resets the item and does not store a
    // zero.
    const KRT::ValueC oValue = EnteredNumber(*poLine);
    int nItem = 0;
    switch (lLineId)
    {
    case LINE_BackDistance: nItem = SCAN_ITEM_BackDistance; break;
    case LINE_BackInterval: nItem = ITEM_BackInterval; break;
    case LINE_ForwardDistance: nItem = SCAN_ITEM_ForwardDistance; break;
    case LINE_ForwardInterval: nItem = ITEM_ForwardInterval; break;
    case LINE_BackChainage:
    case LINE_ForwardChainage:
    {
        const int nChainageItem = lLineId == LINE_BackChainage ? SCAN_ITEM_BackChainage : SCAN_ITEM_ForwardChainage;
        if (oValue.IsValid())
        {
            oScan.SetChainage(nChainageItem, KRT::ChainageC(oValue, 0));
        }
        else
        {
            oScan.ResetItem(nChainageItem);
        }
        return;
    }
    // Lines that are not scan inputs, such as the point id, leave the model untouched.
    default: return;
    }
    if (oValue.IsValid())
    {
        oScan.SetDouble(nItem, oValue);
    }
    else
    {
        oScan.ResetItem(nItem);
    }
}

void TunnelGeneralMeasDialogC::TakeReflectorRadius()
{
    TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    CV::SetoutMethodI* poMethod = CV::ConfigContainerC::Instance()->GetActiveSetoutMethod();
    const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_ReflectorRadius);
    if (poTask == nullptr || poMethod == nullptr || poLine == nullptr || poLine->GetDistanceInputCtrl() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The radius has to be in the task before the method is told to recompute, or the result would
    // still rest on the old one.
    poTask->GetTunnelTask().dReflectorRadius = poLine->GetDistanceInputCtrl()->GetValue();
    poMethod->OnCommand(CMD_Recompute, 0);
}

void TunnelGeneralMeasDialogC::UpdateLine(long lLineId)
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A line the page does not have at present is passed over, which lets UpdateCtrls go through
    // the lines of all methods without asking which one is active.
    if (GetCtrl(lLineId) == nullptr)
    {
        return;
    }
    if (ActiveMethod() == METHOD_ScanProfile)
    {
        ScanModelC* poScan = ActiveScanModel();
        if (poScan == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        UpdateScanLine(*poScan, lLineId);
    }
    if (lLineId == LINE_ReflectorRadius)
    {
        if (GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(lLineId); poLine != nullptr && poLine->GetDistanceInputCtrl() != nullptr)
        {
            poLine->GetDistanceInputCtrl()->SetValue(poTask->GetTunnelTask().dReflectorRadius);
        }
    }
}

void TunnelGeneralMeasDialogC::UpdateScanLine(ScanModelC& oScan, long lLineId)
{
    GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(lLineId);
    if (poLine == nullptr)
    {
        return;
    }
    if (lLineId == LINE_DefinedChainage)
    {
        // In manual state the line shows the manual chainage and can be edited; otherwise it shows
        // the scan chainage and cannot take the focus.
        const bool bManual = (oScan.GetScanState() & ScanModelC::SCAN_Manual) != 0;
        poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, bManual ? L_MANUAL_CHAINAGE_TOK : L_SCAN_CHAINAGE_TOK);
        poLine->SetCtrlState(bManual ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
        if (bManual)
        {
            SetFocus(LINE_DefinedChainage);
        }
        const KRT::ChainageC oChainage = oScan.GetChainage(bManual ? ITEM_ManualChainage : ITEM_ScanChainage);
        CV::ShowNumberOrNothing(*poLine, oChainage.GetValue());
        // A run's defined chainage is the profile it measures, not the one through the station.
        const bool bRunning =
            (oScan.GetScanState() & (ScanModelC::SCAN_TargetProfile | ScanModelC::SCAN_FreeProfile)) != 0;
        // The value was set by the program, so the line's observers are told as if it had been
        // entered. An invalid chainage is shown as nothing and not announced.
        if (oChainage.IsValid() && (bManual || !bRunning))
        {
            poLine->GetSubject().Notify(GUI::BaseCtrlC::EVT_ValueEntered, LINE_DefinedChainage);
        }
        return;
    }
    // This test relies on the ids of the six limit and interval lines lying between
    // LINE_BackDistance and LINE_ForwardChainage. A line with an id outside that span is neither
    // filled nor locked here.
    if (lLineId < LINE_BackDistance || lLineId > LINE_ForwardChainage)
    {
        return;
    }
    CentrelineExtentS oExtent;
    // Only the limits are bounded by the centreline; the intervals keep the range they were
    // created with.
    if (lLineId != LINE_BackInterval && lLineId != LINE_ForwardInterval)
    {
        if (const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = CV::GetSelectedCentreline())
        {
            oExtent = CentrelineExtent(*spCentreline);
        }
    }
    switch (lLineId)
    {
    case LINE_BackDistance:
    case LINE_ForwardDistance:
    {
        const KRT::ChainageC oDefined = oScan.GetChainage(CV::MVI_DefSta);
        KRT::ValueC oMin;
        KRT::ValueC oMax;
        // The centreline's ends are turned into distances from the defined chainage. For a
        // centreline from 100 to 500 and a defined chainage of 180, the range is -80 to 320. If
        // one of the three is invalid, no range applies.
        if (oExtent.oStart.IsValid() && oExtent.oEnd.IsValid() && oDefined.IsValid())
        {
            oMin = KRT::ValueC(oExtent.oStart.GetDbl() - oDefined.GetDbl());
            oMax = KRT::ValueC(oExtent.oEnd.GetDbl() - oDefined.GetDbl());
        }
        SetRangeOrNone(poLine->GetDistanceInputCtrl(), oMin, oMax);
        CV::ShowNumberOrNothing(*poLine, oScan.GetDouble(lLineId == LINE_BackDistance ? SCAN_ITEM_BackDistance : SCAN_ITEM_ForwardDistance));
        break;
    }
    case LINE_BackInterval: CV::ShowNumberOrNothing(*poLine, oScan.GetDouble(ITEM_BackInterval)); break;
    case LINE_ForwardInterval: CV::ShowNumberOrNothing(*poLine, oScan.GetDouble(ITEM_ForwardInterval)); break;
    case LINE_BackChainage:
    case LINE_ForwardChainage:
    {
        SetRangeOrNone(poLine->GetChainageInputCtrl(), oExtent.oStart, oExtent.oEnd);
        CV::ShowNumberOrNothing(
            *poLine, oScan.GetChainage(lLineId == LINE_BackChainage ? SCAN_ITEM_BackChainage : SCAN_ITEM_ForwardChainage)
                         .GetValue());
        break;
    }
    default: break;
    }
    // The limits and intervals share this lock: all of them can be edited only while the model has
    // the scan area enabled.
    poLine->SetCtrlState(oScan.IsScanAreaEnabled() ? GUI::BaseCtrlC::CS_ReadWrite : CS_Locked);
}

void TunnelGeneralMeasDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    // Settings may have changed while another dialog was active, so the lines are brought into
    // step before the page is used again.
    RebuildLines();
    // The focus may come back to the line it left, which tells nothing: the key is set here too.
    if (ActiveMethod() == METHOD_ScanProfile)
    {
        UpdateScanAreaKey();
    }
}

void TunnelGeneralMeasDialogC::SetCurrentLine(long lLineId)
{
    CV::GeneralMeasDialogC::SetCurrentLine(lLineId);
    if (ActiveMethod() == METHOD_ScanProfile)
    {
        // The key depends on which line has the focus, so it is set again after the base class has
        // changed the line.
        UpdateScanAreaKey();
    }
}

void TunnelGeneralMeasDialogC::OnF2Pressed()
{
    if (ActiveMethod() != METHOD_ScanProfile)
    {
        return;
    }
    // The measurement belongs to the scan controller, so the page must have been made with one;
    // any other controller is reported and nothing is measured.
    auto* poScanController = dynamic_cast<ScanMeasCtrlC*>(m_poController);
    if (poScanController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poScanController->MeasureScanAreaLimit();
}

bool TunnelGeneralMeasDialogC::IsAreaLineFocused() const
{
    if (ActiveMethod() != METHOD_ScanProfile)
    {
        return false;
    }
    const ScanModelC* poScan = ActiveScanModel();
    if (poScan == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GUI::BaseCtrlC* poFocus = GetFocusCtrl();
    // A limit line counts only while the scan area is enabled, so a locked line does not offer the
    // key.
    if (poFocus == nullptr || !poScan->IsScanAreaEnabled())
    {
        return false;
    }
    const long lFocusId = poFocus->GetId();
    // The interval lines are left out, as the key measures a limit and not an interval.
    return lFocusId == LINE_BackDistance || lFocusId == LINE_BackChainage || lFocusId == LINE_ForwardDistance ||
           lFocusId == LINE_ForwardChainage;
}

// Only a scan that is ready and not yet running offers to measure an area limit.
void TunnelGeneralMeasDialogC::UpdateScanAreaKey()
{
    const ScanModelC* poScan = ActiveScanModel();
    if (poScan == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The masked state must equal SCAN_Ready exactly; another of the masked flags set beside it is
    // enough to leave. F2 then stays as it was set before.
    if ((poScan->GetScanState() & STATE_LowFlags) != ScanModelC::SCAN_Ready)
    {
        return;
    }
    GUI::FKeyDef oKey;
    // The key starts disabled and is set in either case, so moving from a limit line to another
    // line takes the earlier offer away.
    oKey.bEnabled = false;
    oKey.poReceiver = this;
    if (IsAreaLineFocused())
    {
        oKey.strLable = StringC(AT_ROAD, K_AREA_LIMIT_TOK);
        oKey.bEnabled = true;
    }
    SetFunctionKey(GUI::FKEY_F2, oKey);
}

void TunnelGeneralMeasDialogC::UpdateCtrls()
{
    // The base class updates first, so what the tunnel shows in its own lines is written last.
    CV::GeneralMeasDialogC::UpdateCtrls();
    for (const long lLineId : {LINE_ReflectorRadius, LINE_BackDistance, LINE_BackInterval, LINE_BackChainage,
                               LINE_ForwardDistance, LINE_ForwardInterval, LINE_ForwardChainage})
    {
        UpdateLine(lLineId);
    }
    // The defined chainage comes last because its update may move the focus to it and announce a
    // value; by then the other lines already show the model's values.
    UpdateLine(LINE_DefinedChainage);
}

void TunnelGeneralMeasDialogC::RebuildLines()
{
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    if (poConfig == nullptr || ActiveTunnelTask() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (ActiveMethod())
    {
    case METHOD_ScanProfile:
        // Both old lines are exchanged for those of the form now set. If that form is already
        // shown, the old ids are not on the page and SwapLine does nothing, so this may run any
        // number of times.
        if (ScanAreaMethod(*poConfig) == TunnelConfigModelC::SAM_Distance)
        {
            SwapLine(LINE_BackChainage, LINE_BackDistance);
            SwapLine(LINE_ForwardChainage, LINE_ForwardDistance);
        }
        else
        {
            SwapLine(LINE_BackDistance, LINE_BackChainage);
            SwapLine(LINE_ForwardDistance, LINE_ForwardChainage);
        }
        break;
    case METHOD_CheckProfile: RebuildReflectorLine(); break;
    default: break;
    }
}

void TunnelGeneralMeasDialogC::SwapLine(long lOldId, long lNewId)
{
    GUI::BaseCtrlC* poOld = GetCtrl(lOldId);
    if (poOld == nullptr)
    {
        return;
    }
    unsigned short unIndentation = 0;
    // The new line is made before the old one is touched, so the page stays unchanged if it cannot
    // be made. CreateCtrl has already attached its subject, which is why a failed exchange must
    // detach it.
    GUI::BaseCtrlC* poNew = CreateCtrl(lNewId, unIndentation);
    if (poNew == nullptr)
    {
        return;
    }
    // The old line is detached while it still exists, as it is deleted once the exchange succeeds.
    DetachSubject(&poOld->GetSubject());
    if (!ReplaceCtrl(poOld, poNew))
    {
        // The old line stays where it was and hears the page again.
        DetachSubject(&poNew->GetSubject());
        AttachSubject(&poOld->GetSubject());
        delete poNew;
        return;
    }
    // The dialog hands the old line back and gives the new one its id.
    delete poOld;
    poNew->SetId(lNewId);
    // A fresh line holds neither the model's value nor its range or lock; this fills them in.
    UpdateLine(lNewId);
}

void TunnelGeneralMeasDialogC::RebuildReflectorLine()
{
    // The task is used without a test because RebuildLines has already checked it; another caller
    // would have to do the same.
    const bool bApply = ActiveTunnelTask()->GetTunnelTask().bApplyReflectorRadius;
    GUI::BaseCtrlC* poLine = GetCtrl(LINE_ReflectorRadius);
    // Acts only when the option and the page disagree, so repeated calls neither add a second line
    // nor remove one that is gone.
    if (!bApply && poLine != nullptr)
    {
        // The subject is reached through the line, so it is detached before the line is removed.
        DetachSubject(&poLine->GetSubject());
        RemoveCtrl(LINE_ReflectorRadius);
    }
    else if (bApply && poLine == nullptr)
    {
        unsigned short unIndentation = 0;
        if (AddCtrl(CreateCtrl(LINE_ReflectorRadius, unIndentation), LINE_ReflectorRadius, unIndentation))
        {
            // The stored radius is shown only after the line has been added, since UpdateLine
            // finds it by its id on the page.
            UpdateLine(LINE_ReflectorRadius);
        }
    }
}
} // namespace CVN
