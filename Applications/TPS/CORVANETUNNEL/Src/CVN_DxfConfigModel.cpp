/*
 * Gives the DXF drawing settings their defaults and moves them to and from a configuration set.
 * Load and Save work through the values in one fixed order with matching types, since nothing in
 * these calls names a value, so a change to one chain has to be made in the other as well.
 * Whatever stops Load ends in SetDefaults, so the model holds a full group of settings in either
 * case.
 */
#include "CVN_DxfConfigModel.h"

#include "CVN_TunnelConfig.h"
#include "Common/ConfigSetArchiveC.h"

namespace CVN
{
DxfConfigModelC::DxfConfigModelC()
{
    SetApplType(CVN_DbAppl);
    SetConfigNumber(CFG_SET_DxfSettings);
    SetVersionNumber(CFG_VERSION_DxfSettings);
}

void DxfConfigModelC::SetDefaults()
{
    // A fresh object carries the member initialisers of the class, so the defaults stand in one
    // place: the vertical limit, say, goes back to 4.0 and unused. A new setting needs its own
    // line below, or it keeps its old value.
    const DxfConfigModelC oDefaults;
    m_bCutAreasDrawn = oDefaults.m_bCutAreasDrawn;
    m_bMeasProfileClosed = oDefaults.m_bMeasProfileClosed;
    m_bVertOffsetLimitUsed = oDefaults.m_bVertOffsetLimitUsed;
    m_bTunnelOffsetLimitUsed = oDefaults.m_bTunnelOffsetLimitUsed;
    m_dDrawingSize = oDefaults.m_dDrawingSize;
    m_dVertOffsetLimit = oDefaults.m_dVertOffsetLimit;
    m_dTunnelOffsetLimit = oDefaults.m_dTunnelOffsetLimit;
    m_lProfilesPerRow = oDefaults.m_lProfilesPerRow;
}

bool DxfConfigModelC::Load()
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_DxfSettings);
    unsigned long ulVersion = 0;
    bool bCutAreas = false;
    bool bClosed = false;
    long lPerRow = 0;
    bool bVertUsed = false;
    double dVert = 0.0;
    bool bTunnelUsed = false;
    double dTunnel = 0.0;
    // Everything is read before anything is taken over: a set cut short changes nothing.
    const bool bRead = oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion) &&
                       ulVersion == CFG_VERSION_DxfSettings && oArchive.ReadBool(bCutAreas) &&
                       oArchive.ReadBool(bClosed) && oArchive.ReadLong(lPerRow) && oArchive.ReadBool(bVertUsed) &&
                       oArchive.ReadDouble(dVert) && oArchive.ReadBool(bTunnelUsed) && oArchive.ReadDouble(dTunnel);
    if (!bRead)
    {
        SetDefaults();
        return false;
    }
    // The drawing size is not part of the set, so a successful load leaves it as it was.
    m_bCutAreasDrawn = bCutAreas;
    m_bMeasProfileClosed = bClosed;
    m_lProfilesPerRow = lPerRow;
    m_bVertOffsetLimitUsed = bVertUsed;
    m_dVertOffsetLimit = dVert;
    m_bTunnelOffsetLimitUsed = bTunnelUsed;
    m_dTunnelOffsetLimit = dTunnel;
    return true;
}

bool DxfConfigModelC::Save() const
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_DxfSettings, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION_DxfSettings);
    const bool bWritten = oArchive.WriteBool(m_bCutAreasDrawn) && oArchive.WriteBool(m_bMeasProfileClosed) &&
                          oArchive.WriteLong(m_lProfilesPerRow) && oArchive.WriteBool(m_bVertOffsetLimitUsed) &&
                          oArchive.WriteDouble(m_dVertOffsetLimit) && oArchive.WriteBool(m_bTunnelOffsetLimitUsed) &&
                          oArchive.WriteDouble(m_dTunnelOffsetLimit);
    // After a failed write Store is not called.
    return bWritten && oArchive.Store();
}
} // namespace CVN
