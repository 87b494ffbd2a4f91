/*
 * Holds what a profile scan works with and writes a point's scan fields into its record. Numbered
 * items such as chainages and distances are reached through the TunnelSetoutModelC accessors, with
 * ScanModelDataC attached as a store, while the state word, targets and measured section are
 * members here. AddMeasuredNode puts the last computed point into the section, and SetState tells
 * observers how the run stands. FillUpPointResult and StorePointResults share FillScanFields,
 * which reads the tunnel configuration.
 */
#include "CVN_ScanModel.h"

#include "CVN_AngularLimitsModel.h"
#include "CVN_PointsAccessor.h"
#include "CVN_ProfilesContainer.h"
#include "CVN_ScanModelData.h"
#include "CVN_TunnelConfig.h"
#include "CVN_TunnelConfigModel.h"
#include "CV_Crosssection.h"
#include "CV_SetoutValueItems.h"
#include "CV_HeaderAccessor.h"
#include "CV_ModelManager.h"
#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr int ITEM_BackChainage = 305;
constexpr int ITEM_FwdChainage = 306;
constexpr int ITEM_BackDistance = 308;
constexpr int ITEM_BackInterval = 309;
constexpr int ITEM_FwdDistance = 311;
constexpr int ITEM_FwdInterval = 312;
constexpr int ITEM_TempInterval = 345;
constexpr int ITEM_ScanChainage = 303;
constexpr int ITEM_ScanCurrentChainage = 304;
constexpr int ITEM_ProfileCount = 314;
constexpr int ITEM_UseTempInterval = 344;
constexpr long NOTIFY_ScanState = 0;

const TunnelConfigModelC* TunnelConfig()
{
    return dynamic_cast<const TunnelConfigModelC*>(
        CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration));
}

// The words the point record keeps for the profile plane.
const wchar_t* ScanModeText(short nProfileType)
{
    switch (nProfileType)
    {
    case 0: return L"Vertical";
    case 1: return L"Tilted";
    case 2: return L"Horizontal";
    default: UTL_ASSERT_TEXT("false"); return L"";
    }
}
} // namespace

ScanModelC::ScanModelC() : m_spSectionMeasured(new KRT::SectionC())
{
    AddSetoutData(new ScanModelDataC());
    // The iterator receives this model while it is still being built. The angular limits and the
    // profile store are set only afterwards, so the iterator's constructor cannot rely on them.
    m_poMeasPoints = std::make_unique<MeasPointsIteratorC>(this);
    m_oAngularLimits.SetModel(new AngularLimitsModelC());
    m_spProfiles = new ProfilesContainerC();
}

ScanModelC::~ScanModelC() = default;

MeasPointsIteratorC* ScanModelC::GetMeasPointsIterator() const
{
    if (!m_poMeasPoints)
    {
        UTL_ASSERT_TEXT("m_pMeasPointsIterator");
    }
    return m_poMeasPoints.get();
}

void ScanModelC::ResetScan()
{
    TunnelSetoutModelC::SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(0.0));
    TunnelSetoutModelC::SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(0.0));
    ResetItem(ITEM_ProfileCount);
    ResetItem(ITEM_UseTempInterval);
    // MVI_DefSta and the current chainage 304 restart from the scan's own chainage 303. If that is
    // invalid, this step leaves both as they were.
    const KRT::ChainageC oScanChainage = GetChainage(ITEM_ScanChainage);
    if (oScanChainage.IsValid())
    {
        TunnelSetoutModelC::SetChainage(CV::MVI_DefSta, oScanChainage);
        TunnelSetoutModelC::SetChainage(ITEM_ScanCurrentChainage, oScanChainage);
    }
    // Written directly, so no state observer is told. The word becomes 0, not the SCAN_Ready of a
    // new model.
    m_ulState = 0;
    m_lScanPhase = 1;
    m_bNewStart = true;
    m_bSkip = false;
    m_poMeasPoints->Clear();
    // Empties the section object in place, so a holder of the pointer from GetSectionMeasured sees
    // it emptied too.
    m_spSectionMeasured->Clear();
}

void ScanModelC::AddMeasuredNode(std::vector<std::pair<KRT::ValueC, KRT::ValueC>>* pvPlaces)
{
    const KRT::ValueC oOffset = GetDouble(CV::MVI_ActHosPntCtl);
    const KRT::ValueC oHeight = GetDouble(CV::MVI_ActHgt);
    if (!oOffset.IsValid() || !oHeight.IsValid())
    {
        return;
    }
    if (pvPlaces != nullptr)
    {
        pvPlaces->emplace_back(oOffset, oHeight);
        return;
    }
    AddMeasuredNodes({{oOffset, oHeight}});
}

void ScanModelC::AddMeasuredNodes(const std::vector<std::pair<KRT::ValueC, KRT::ValueC>>& vPlaces)
{
    for (const auto& [oOffset, oHeight] : vPlaces)
    {
        m_spSectionMeasured->AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(
            new CV::CrossSectionNodeC(nullptr, oOffset, oHeight, CV::CrossSectionNodeC::MARK_Scanned)));
    }
}

// Exchanges the pointer and copies no nodes. The new section must not be null, because
// AddMeasuredNodes and ResetScan use it without a test.
GMP::RefCountPtrC<KRT::SectionC> ScanModelC::SwapSectionMeasured(const GMP::RefCountPtrC<KRT::SectionC>& spSection)
{
    GMP::RefCountPtrC<KRT::SectionC> spBefore = m_spSectionMeasured;
    m_spSectionMeasured = spSection;
    return spBefore;
}

AngularLimitsModelC* ScanModelC::GetAngularLimitsModel() const
{
    return dynamic_cast<AngularLimitsModelC*>(m_oAngularLimits.GetModel());
}

void ScanModelC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    // Stored first and announced second, so that an observer reading the item back gets the new
    // value. The notice also goes out when the value is unchanged or invalid.
    TunnelSetoutModelC::SetDouble(nId, oValue);
    if (nId == ITEM_BackDistance || nId == ITEM_FwdDistance)
    {
        GetNotifier().Notify(nId, 0);
    }
}

void ScanModelC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    TunnelSetoutModelC::SetChainage(nId, oValue);
    if (nId == ITEM_BackChainage || nId == ITEM_FwdChainage)
    {
        GetNotifier().Notify(nId, 0);
    }
}

void ScanModelC::SetState(unsigned long ulSet, unsigned long ulClear, bool bAnnounce)
{
    // Clearing is applied last, so a flag in both masks ends up cleared: word 0x08 with set 0x40
    // and clear 0x48 becomes 0.
    m_ulState = (m_ulState | ulSet) & ~ulClear;
    // Clearing 0x40 or 0x80 alone stays quiet, but clearing both in one call (0xC0) matches
    // neither comparison and is announced.
    if (bAnnounce && (ulSet != 0 || (ulClear != SCAN_WaitBackPoint && ulClear != SCAN_WaitFwdPoint)))
    {
        m_oStateNotifier.Notify(NOTIFY_ScanState, static_cast<long>(m_ulState));
    }
}

void ScanModelC::SetScanAreaEnabled(bool bEnabled)
{
    m_bScanAreaEnabled = bEnabled;
    if (!bEnabled)
    {
        for (const int nId : {ITEM_BackDistance, ITEM_BackInterval, ITEM_FwdDistance, ITEM_FwdInterval})
        {
            ResetItem(nId);
        }
    }
}

// Returns false only without a tunnel configuration. An item that cannot be read raises an
// assertion, yet the accessor is still filled and the result is true.
bool ScanModelC::FillScanFields(PointsAccessorC& oAccessor) const
{
    const TunnelConfigModelC* poConfig = TunnelConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    short nProfileType = 0;
    if (!poConfig->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType, nProfileType))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType,nTunnelProfileType)");
    }
    oAccessor.SetScanMode(ScanModeText(nProfileType));
    double dChainLimit = 0.0;
    if (!poConfig->GetItemVal(TunnelConfigModelC::MI_dAutoPositChainLimit, dChainLimit))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RoadConfigModelC::MI_dAutoPositChainLimit,dAutoPositChainLimit)");
    }
    oAccessor.SetChainLimit(dChainLimit);
    return true;
}

bool ScanModelC::FillUpPointResult(PointsAccessorC& oAccessor)
{
    // The first step that returns false stops the rest, so after a failure the accessor can be
    // partly filled.
    if (!FillScanFields(oAccessor) || !StoreTunnelPointResults(oAccessor) || !FillPointRecord(oAccessor))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

bool ScanModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    // Tested before any record work starts, because the callback below discards the result of
    // FillScanFields.
    if (TunnelConfig() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    PointsAccessorC oAccessor(oPoint.GetDatabase());
    return StorePointRecords(oPoint, oAccessor, [&]() {
        FillScanFields(oAccessor);
        UTL_VERIFY(StoreTunnelPointResults(oAccessor));
    });
}

bool ScanModelC::ConfirmTolerance()
{
    const TunnelConfigModelC* poConfig = TunnelConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bCheck = false;
    UTL_VERIFY(poConfig->GetItemVal(TunnelConfigModelC::MI_bQualityCheck, bCheck));
    if (!bCheck)
    {
        return false;
    }
    // A manual scan does not count as running: 0x08 gives true, 0x28 (free profile plus manual)
    // gives false, and the check type is then not consulted.
    const bool bRunning = (m_ulState & (SCAN_FreeProfile | SCAN_TargetProfile)) != 0 && (m_ulState & SCAN_Manual) == 0;
    short nType = 0;
    if (bRunning && (!poConfig->GetItemVal(TunnelConfigModelC::MI_nQualityCheckType, nType) ||
                     nType != TunnelConfigModelC::QUAL_Profile))
    {
        return false;
    }
    return TunnelSetoutModelC::ConfirmTolerance();
}

bool ScanModelC::LoadApplDefaults()
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_ScanDefaults);
    // Starts at 1, which differs from the accepted version 0, so a version number left unwritten
    // cannot pass the comparison.
    unsigned long ulVersion = 1;
    double dInterval = 0.0;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_VERSION_ScanDefaults ||
        !oArchive.ReadDouble(dInterval))
    {
        return false;
    }
    SetDouble(ITEM_TempInterval, KRT::ValueC(dInterval));
    return true;
}

bool ScanModelC::SaveApplDefaults()
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_ScanDefaults, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION_ScanDefaults);
    // Store runs only if the interval was written. The version set above must equal the one
    // LoadApplDefaults accepts, or the saved interval is refused on loading.
    return oArchive.WriteDouble(GetDouble(ITEM_TempInterval).GetDbl()) && oArchive.Store();
}

void ScanModelC::SetMethodName(CV::DbHeaderAccessorC& oAccessor) { oAccessor.SetTaskType("Scan Profile"); }
} // namespace CVN
