#pragma once
// A measurement job written as the profile scan stores its points, and in the forms others
// leave: the scan's application object (sub-application 10131) with its header, each
// point with its staked raw record naming the object and its set-out record "CVPoints";
// a point may lack the set-out record or some of its fields, be removed, or belong to
// another object.
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"

#include <optional>
#include <string>

namespace ScanJob
{
struct PointS
{
    std::string strId;
    double dDefinedChainage = 0.0;
    double dOffset = 0.0;
    double dHeight = 0.0;
    double dCLineHeight = 100.0;
    std::optional<double> oDelta = std::nullopt;
    bool bPointRecord = true;
    bool bRemoved = false;
    double dTime = 46000.0;
    short nRecordKind = 110;
};

// The scan object of a sub-application (the scan's own is 10131), its header naming the layer.
inline ODM::DbObjectC WriteScan(ODM::DbDatabaseC& oJob, const std::wstring& strLayer, long lSubApplication = 10131)
{
    ODM::DbApplicationC oApplication(StringC(L"ApplCorvane"), 2, lSubApplication);
    oApplication.SetFlags(1301);
    const ODM::DbObjectC oScan = oJob.CreateApplication(oApplication);
    ODM::DbGenericResultC oHeader = oJob.CreateRecord(oScan, "CVHeader", "", 46000.0);
    oHeader.SetField("_LayerName", ODM::DbVariantC(ODM::VT_WText, strLayer.c_str(), -1));
    return oScan;
}

inline ODM::DbObjectC WritePoint(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oScan, const PointS& oPoint)
{
    ODM::DbPointS oStored;
    oStored.m_strId = StringC::FromUtf8(oPoint.strId);
    oStored.m_dEast = oPoint.dDefinedChainage;
    oStored.m_dNorth = -oPoint.dOffset;
    oStored.m_dHeight = oPoint.dHeight;
    oStored.m_dCreated = oPoint.dTime;
    oStored.m_dModified = oPoint.dTime;
    oStored.m_nPointClass = 35;
    oStored.m_ulFlags = oPoint.bRemoved ? static_cast<unsigned long>(ODM::PF_Removed) : 0UL;
    const ODM::DbObjectC oRef = oJob.StorePoint(oStored);
    ODM::DbGenericResultC oMeas = oJob.CreateRecord(oRef, "TpsMeasurement", "", oPoint.dTime);
    oMeas.SetField("RecordKind", ODM::DbVariantC(ODM::VT_Short, oPoint.nRecordKind, 0));
    oMeas.SetField("JobRecord", ODM::DbVariantC(ODM::VT_UniqueId, oScan.GetId(), 0));
    if (!oPoint.bPointRecord)
    {
        return oRef;
    }
    ODM::DbGenericResultC oRecord = oJob.CreateRecord(oRef, "CVPoints", "", oPoint.dTime);
    auto fnLength = [&](const char* pszKey, double dValue) {
        oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, ODM::UK_Length));
    };
    fnLength("_DefinedChainage", oPoint.dDefinedChainage);
    fnLength("_CurrentChainage", oPoint.dDefinedChainage + 0.0004);
    fnLength("_OffsetCLine", oPoint.dOffset);
    fnLength("_CLineHeight", oPoint.dCLineHeight);
    fnLength("_SqrOffVertAlign", oPoint.dHeight - oPoint.dCLineHeight);
    if (oPoint.oDelta)
    {
        fnLength("_DeltaTunnelSurf", *oPoint.oDelta);
    }
    return oRef;
}
} // namespace ScanJob
