/*
 * Holds the tunnel's configuration items beside the road's, supplies their defaults and stores
 * them as a block behind the road record. One table drives declaring, defaulting, reading and
 * writing, so its order is also the stored layout: a marker, then nine values, each a short or a
 * double. Changing the order or the kind of an entry therefore changes how existing sets are read.
 * The constructor sets the identity and declares the items before loading, since values can go
 * only into declared items.
 */
#include "CVN_TunnelConfigModel.h"

#include "CVN_TunnelConfig.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

#include <string>
#include <vector>

namespace CVN
{
namespace
{
using TM = TunnelConfigModelC;
constexpr unsigned long TOK_TITLE = 724;

// The default is a double for both kinds of item; SetValue casts it back for a short one. The name
// serves the failure reports only.
struct TunnelItemS
{
    long lId;
    const char* pszName;
    double dDefault;
};

// In id order, the order of the set.
constexpr TunnelItemS s_aItems[] = {
    {TM::MI_nProfileDirectionType, "MI_nProfileDirectionType", TM::PD_CLOCKWISE},
    {TM::MI_nTunnelProfileType, "MI_nTunnelProfileType", TM::TP_Vertical},
    {TM::MI_dQualityProfileLimit, "MI_dQualityProfileLimit", 0.02},
    {TM::MI_nScanRotationType, "MI_nScanRotationType", TM::SRM_Distance},
    {TM::MI_nScanTightBehaviourType, "MI_nScanTightBehaviourType", TM::STORE_ALL},
    {TM::MI_dScanTightTolerance, "MI_dScanTightTolerance", 0.5},
    {TM::MI_dScanTightIgnore, "MI_dScanTightIgnore", 0.0},
    {TM::MI_nScanAreaMethodType, "MI_nScanAreaMethodType", TM::SAM_Chainage},
    {TM::MI_nJumboGuidanceType, "MI_nJumboGuidanceType", TM::JQ_ParalellToAlign}};

void Report(const std::string& strCall)
{
    // The line number reported is that of this call for every failure, so the item name in the
    // text is what tells them apart.
    UTL::ReportAssertion(strCall.c_str(), __FILE__, __LINE__);
}

// A short item travels as its value, a real one as itself or the empty marker.
bool SetValue(TM& oModel, long lId, double dValue)
{
    if (!TM::IsRealItem(lId))
    {
        return oModel.SetItemVal(lId, static_cast<short>(dValue));
    }
    // The empty marker turns into an empty item here and is not stored as if it were a number.
    return GMP::IsEmptyValue(dValue) ? oModel.SetItemEmpty(lId) : oModel.SetItemVal(lId, dValue);
}
} // namespace

// Must name every real item of the table. One left out would be declared and stored as a short,
// and SetValue would cut a default such as 0.5 down to 0.
bool TunnelConfigModelC::IsRealItem(long lId)
{
    return lId == MI_dQualityProfileLimit || lId == MI_dScanTightTolerance || lId == MI_dScanTightIgnore;
}

TunnelConfigModelC::TunnelConfigModelC()
{
    SetApplType(CVN_DbAppl);
    SetConfigNumber(CFG_SET_TunnelConfig);
    SetVersionNumber(CFG_VERSION_Tunnel);
    SetName(StringC(10040, TOK_TITLE));
    DeclareTunnelItems();
    if (!LoadConfigData())
    {
        UTL_ASSERT_TEXT("LoadConfigData()");
    }
}

TunnelConfigModelC::~TunnelConfigModelC() = default;

void TunnelConfigModelC::DeclareTunnelItems()
{
    for (const TunnelItemS& oItem : s_aItems)
    {
        const bool bReal = IsRealItem(oItem.lId);
        if (!DeclareItem(oItem.lId, bReal ? GUI::ModelC::VT_Real : GUI::ModelC::VT_Short))
        {
            Report(std::string("AddItem(") + oItem.pszName + (bReal ? ", VT_Real)" : ", VT_Short)"));
        }
    }
}

void TunnelConfigModelC::SetDefaults()
{
    for (const TunnelItemS& oItem : s_aItems)
    {
        UTL_VERIFY(SetValue(*this, oItem.lId, oItem.dDefault));
    }
    // These three are road items. Setting them here means that a set with a good road record but
    // no tunnel part still ends up with the tunnel's auto positioning, in place of the values just
    // read.
    UTL_VERIFY(SetItemVal(MI_bAutoPosition, true));
    UTL_VERIFY(SetItemVal(MI_nAutoPositionType, static_cast<short>(AUTOPOS_Advanced)));
    UTL_VERIFY(SetItemVal(MI_nAutoPositLayerOn, static_cast<short>(LASER_OnPoint)));
}

bool TunnelConfigModelC::ReadConfigData(ConfigSetArchiveC* poArchive)
{
    if (poArchive == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!RoadConfigModelC::ReadConfigData(poArchive))
    {
        SetDefaults();
        return false;
    }
    unsigned long ulVersion = 0;
    UTL_VERIFY(poArchive->GetVersionNumber(&ulVersion));
    long lMarker = 0;
    // The tests run in this order so that the marker is read only from a set of the tunnel
    // version. Without a tunnel part the road values are still good, hence defaults for the tunnel
    // items and a result of true.
    if (ulVersion != CFG_VERSION_Tunnel || !poArchive->ReadLong(lMarker) || lMarker != TUNNEL_PART_MARKER)
    {
        SetDefaults();
        return true;
    }
    // Everything is read before anything is taken over: a set cut short leaves no half.
    std::vector<double> vValues;
    for (const TunnelItemS& oItem : s_aItems)
    {
        double dValue = 0.0;
        short nValue = 0;
        const bool bRead = IsRealItem(oItem.lId) ? poArchive->ReadDouble(dValue) : poArchive->ReadShort(nValue);
        if (!bRead)
        {
            SetDefaults();
            return false;
        }
        // A short fits a double exactly, so one list can carry both kinds. If the sixth read
        // fails, the five values gathered so far are dropped and all nine items get their
        // defaults.
        vValues.push_back(IsRealItem(oItem.lId) ? dValue : nValue);
    }
    for (size_t n = 0; n < vValues.size(); ++n)
    {
        // The list is complete at this point, so position n in it belongs to table entry n.
        UTL_VERIFY(SetValue(*this, s_aItems[n].lId, vValues[n]));
    }
    return true;
}

bool TunnelConfigModelC::WriteTunnelConfigData(ConfigSetArchiveC& oArchive) const
{
    bool bWritten = oArchive.WriteLong(TUNNEL_PART_MARKER);
    for (const TunnelItemS& oItem : s_aItems)
    {
        if (IsRealItem(oItem.lId))
        {
            // A cleared item is stored as cleared, never as a value read before.
            double dValue = GMP::EmptyValue();
            if (!IsItemEmpty(oItem.lId) && !GetItemVal(oItem.lId, dValue))
            {
                Report(std::string("pCnfModel->GetItemVal(TunnelConfigModelC::") + oItem.pszName + ",dValue)");
                dValue = GMP::EmptyValue();
            }
            // The write stands before the && so that it is still carried out after an earlier
            // failure; bWritten stays false once any write has failed.
            bWritten = oArchive.WriteDouble(dValue) && bWritten;
            continue;
        }
        // A short is written even when the item cannot be read, which keeps the later values at
        // their places in the block.
        short nValue = static_cast<short>(oItem.dDefault);
        if (!GetItemVal(oItem.lId, nValue))
        {
            Report(std::string("pCnfModel->GetItemVal(TunnelConfigModelC::") + oItem.pszName + ",nValue)");
        }
        bWritten = oArchive.WriteShort(nValue) && bWritten;
    }
    return bWritten;
}

void TunnelConfigModelC::NotifyTunnelChange(TunnelConfigChangeE eChange)
{
    // Without a subject attached the change passes silently.
    if (GetNotifyData()->poSubject != nullptr)
    {
        GetNotifyData()->poSubject->Notify(eChange, 0);
    }
}
} // namespace CVN
