/*
 * Keeps the tunnel settings of a task in two records, a current one that GetTunnelTask hands out
 * for editing and a saved one to fall back on, and moves them between these, the task record and
 * the defaults set. Loading a task fills both records; loading the defaults fills the current one
 * only. Which fields a task record gets or gives depends on the setout method active at that
 * moment, so the task's method has to be active before a store or a load.
 */
#include "CVN_TunnelObjectWizardModel.h"

#include "CVN_Layer.h"
#include "CVN_TaskAccessor.h"
#include "CVN_TunnelConfig.h"
#include "CV_ConfigContainer.h"
#include "Common/ConfigSetArchiveC.h"
#include "KRT/LayerC.h"
#include "UTL/Report.h"

#include <new>

namespace CVN
{
// Owned by the model through a raw pointer from its constructor to its destructor. The saved
// record changes on a reset, a load or a save, and RestoreTaskData copies it back over the current
// one.
struct TunnelTaskRecordsS
{
    TunnelTaskDataS oCurrent;
    TunnelTaskDataS oSaved;
};

namespace
{
constexpr long AT_Corvane = 10040;
constexpr unsigned long TOK_TASK_TYPE = 771;
constexpr long METHOD_Face = 51;
constexpr long METHOD_Profile = 52;
constexpr long METHOD_Check = 551;
constexpr long METHOD_Scan = 552;

// The defaults come from a fresh record, so the member initialisers of TunnelTaskDataS are the one
// place that sets them: the method goes back to 1 and both shifts to 0.0. A shift field added to
// the struct has to be listed here and in ResetMethod.
void ResetShift(TunnelTaskDataS& oData)
{
    const TunnelTaskDataS oDefaults;
    oData.bApplyShift = oDefaults.bApplyShift;
    oData.lShiftMethod = oDefaults.lShiftMethod;
    oData.dShift = oDefaults.dShift;
    oData.dShiftEnd = oDefaults.dShiftEnd;
    oData.oShiftBegin = oDefaults.oShiftBegin;
    oData.oShiftEnd = oDefaults.oShiftEnd;
}

// Works the other way round from ResetShift: the six shift fields are carried into a fresh record
// and everything else falls to its default, the drilling-pattern option included. A field not
// listed here is therefore reset.
void ResetMethod(TunnelTaskDataS& oData)
{
    TunnelTaskDataS oReset;
    oReset.bApplyShift = oData.bApplyShift;
    oReset.lShiftMethod = oData.lShiftMethod;
    oReset.dShift = oData.dShift;
    oReset.dShiftEnd = oData.dShiftEnd;
    oReset.oShiftBegin = oData.oShiftBegin;
    oReset.oShiftEnd = oData.oShiftEnd;
    oData = oReset;
}

// The saved copy takes every setting but the drilling-pattern option.
void CopyTask(const TunnelTaskDataS& oFrom, TunnelTaskDataS& oTo)
{
    // The target's own option survives in both directions. With the option true in the current
    // record and false in the saved one, a save leaves false there and a restore leaves true in
    // the current.
    const bool bOption = oTo.bDrillPatternOption;
    oTo = oFrom;
    oTo.bDrillPatternOption = bOption;
}

long ActiveMethod() { return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId(); }
} // namespace

TunnelObjectWizardModelC::TunnelObjectWizardModelC() : m_poRecords(new TunnelTaskRecordsS()) {}

TunnelObjectWizardModelC::~TunnelObjectWizardModelC() { delete m_poRecords; }

TunnelTaskDataS& TunnelObjectWizardModelC::GetTunnelTask() { return m_poRecords->oCurrent; }
const TunnelTaskDataS& TunnelObjectWizardModelC::GetTunnelTask() const { return m_poRecords->oCurrent; }

void TunnelObjectWizardModelC::Reset(int nMode)
{
    ObjectWizardModelC::Reset(nMode);
    // Both records are reset, or a later restore would bring the old settings back.
    for (TunnelTaskDataS* poData : {&m_poRecords->oCurrent, &m_poRecords->oSaved})
    {
        switch (nMode)
        {
        case RESET_All: *poData = TunnelTaskDataS(); break;
        case RESET_Method: ResetMethod(*poData); break;
        case RESET_Shift: ResetShift(*poData); break;
        default: break;
        }
    }
}

void TunnelObjectWizardModelC::StoreTaskExtra(CV::DbRoadTaskAccessorC* poAccessor)
{
    ObjectWizardModelC::StoreTaskExtra(poAccessor);
    auto* poTask = dynamic_cast<TaskAccessorC*>(poAccessor);
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (GetLayerCount() > 0)
    {
        GetSelectedLayer(spLayer);
    }
    // Only a tunnel layer holds profiles: any other counts as one of a single line.
    const auto* poLayer = dynamic_cast<const TunnelLayerC*>(spLayer.Get());
    if (spLayer.Get() != nullptr && poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    // Type 0 is a tunnel layer with more than one stringline, 1 is everything else: three lines
    // give 0, while one line, no layer or a layer of another kind gives 1.
    poTask->SetTaskTypeTunnel(poLayer != nullptr && poLayer->GetStringlineCount() > 1 ? 0 : 1);
    const TunnelTaskDataS& oData = m_poRecords->oCurrent;
    poTask->SetApplyShiftTun(oData.bApplyShift);
    poTask->SetShiftTunMethod(static_cast<short>(oData.lShiftMethod));
    poTask->SetShiftTunnel(oData.dShift);
    poTask->SetShiftEndTunnel(oData.dShiftEnd);
    poTask->SetChBegShfTunnel(oData.oShiftBegin.GetDbl());
    poTask->SetChEndShfTunnel(oData.oShiftEnd.GetDbl());
    // Fields of the other methods are not touched in the record. Method 52 has none of its own and
    // takes the default branch.
    switch (ActiveMethod())
    {
    case METHOD_Face:
        poTask->SetApplyJumboGuid(oData.bApplyJumboGuidance);
        poTask->SetJumboLength(oData.dJumboLength);
        poTask->SetJumboLenghtTol(oData.dJumboLengthTolerance);
        poTask->SetJumboDriLength(oData.dJumboDrillLength);
        poTask->SetCheckJumboPos(oData.bCheckJumboPosition);
        break;
    case METHOD_Check:
        poTask->SetApplyReflRadius(oData.bApplyReflectorRadius);
        poTask->SetReflRadius(oData.dReflectorRadius);
        break;
    case METHOD_Scan:
        poTask->SetScanTask(static_cast<short>(oData.lScanTask));
        poTask->SetScanMode(static_cast<short>(oData.lScanMode));
        poTask->SetScanInterval(oData.dScanInterval);
        poTask->SetScanHandleOn(oData.bScanHandleOn);
        poTask->SetScanHandleT(static_cast<short>(oData.lScanHandleType));
        break;
    default: break;
    }
}

void TunnelObjectWizardModelC::LoadTaskExtra(CV::DbRoadTaskAccessorC* poAccessor)
{
    ObjectWizardModelC::LoadTaskExtra(poAccessor);
    const auto* poTask = dynamic_cast<const TaskAccessorC*>(poAccessor);
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The record is filled field by field, so settings of methods other than the active one keep
    // what they held: reading a check task leaves the scan interval as it was.
    TunnelTaskDataS& oData = m_poRecords->oCurrent;
    oData.bApplyShift = poTask->GetApplyShiftTun();
    oData.lShiftMethod = poTask->GetShiftTunMethod();
    oData.dShift = poTask->GetShiftTunnel();
    oData.dShiftEnd = poTask->GetShiftEndTunnel();
    oData.oShiftBegin = KRT::ChainageC(poTask->GetChBegShfTunnel());
    oData.oShiftEnd = KRT::ChainageC(poTask->GetChEndShfTunnel());
    switch (ActiveMethod())
    {
    case METHOD_Face:
        oData.bApplyJumboGuidance = poTask->GetApplyJumboGuid();
        oData.dJumboLength = poTask->GetJumboLength();
        oData.dJumboLengthTolerance = poTask->GetJumboLenghtTol();
        oData.dJumboDrillLength = poTask->GetJumboDriLength();
        oData.bCheckJumboPosition = poTask->GetCheckJumboPos();
        break;
    case METHOD_Check:
        oData.bApplyReflectorRadius = poTask->GetApplyReflRadius();
        oData.dReflectorRadius = poTask->GetReflRadius();
        break;
    case METHOD_Scan:
        oData.lScanTask = poTask->GetScanTask();
        oData.lScanMode = poTask->GetScanMode();
        oData.dScanInterval = poTask->GetScanInterval();
        oData.bScanHandleOn = poTask->GetScanHandleOn();
        oData.lScanHandleType = poTask->GetScanHandleT();
        break;
    default: break;
    }
    // A later restore returns to the task as it was read.
    CopyTask(oData, m_poRecords->oSaved);
}

void TunnelObjectWizardModelC::SaveTaskData()
{
    ObjectWizardModelC::SaveTaskData();
    CopyTask(m_poRecords->oCurrent, m_poRecords->oSaved);
}

void TunnelObjectWizardModelC::RestoreTaskData()
{
    ObjectWizardModelC::RestoreTaskData();
    CopyTask(m_poRecords->oSaved, m_poRecords->oCurrent);
}

bool TunnelObjectWizardModelC::LoadExtraDefaults()
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_TaskDefaults);
    unsigned long ulVersion = 0;
    // The set is read by position, so one written under another version number is refused instead
    // of being read into the wrong fields.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_VERSION_TaskDefaults)
    {
        return false;
    }
    // Starting from the current record keeps what the set does not hold: the shift and the check
    // of the jumbo position.
    TunnelTaskDataS oRead = m_poRecords->oCurrent;
    short nScanTask = 0;
    short nScanHandleType = 0;
    short nScanMode = 0;
    // Everything is read before anything is taken over: a set cut short changes nothing.
    const bool bRead = oArchive.ReadBool(oRead.bApplyJumboGuidance) && oArchive.ReadDouble(oRead.dJumboDrillLength) &&
                       oArchive.ReadDouble(oRead.dJumboLength) && oArchive.ReadDouble(oRead.dJumboLengthTolerance) &&
                       oArchive.ReadBool(oRead.bDrillPatternOption) && oArchive.ReadBool(oRead.bApplyReflectorRadius) &&
                       oArchive.ReadDouble(oRead.dReflectorRadius) && oArchive.ReadShort(nScanTask) &&
                       oArchive.ReadDouble(oRead.dScanInterval) && oArchive.ReadBool(oRead.bScanHandleOn) &&
                       oArchive.ReadShort(nScanHandleType) && oArchive.ReadShort(nScanMode);
    if (!bRead)
    {
        return false;
    }
    oRead.lScanTask = nScanTask;
    oRead.lScanHandleType = nScanHandleType;
    oRead.lScanMode = nScanMode;
    // The saved record is not changed, so a restore after this brings back the earlier settings,
    // apart from the drilling-pattern option.
    m_poRecords->oCurrent = oRead;
    return true;
}

bool TunnelObjectWizardModelC::SaveExtraDefaults()
{
    const TunnelTaskDataS& oData = m_poRecords->oCurrent;
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_TaskDefaults, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION_TaskDefaults);
    // Order and types have to match the reads in LoadExtraDefaults; a change to either needs a new
    // CFG_VERSION_TaskDefaults, or old sets would be misread. The first failed write ends the
    // chain, and Store is then not called.
    const bool bWritten =
        oArchive.WriteBool(oData.bApplyJumboGuidance) && oArchive.WriteDouble(oData.dJumboDrillLength) &&
        oArchive.WriteDouble(oData.dJumboLength) && oArchive.WriteDouble(oData.dJumboLengthTolerance) &&
        oArchive.WriteBool(oData.bDrillPatternOption) && oArchive.WriteBool(oData.bApplyReflectorRadius) &&
        oArchive.WriteDouble(oData.dReflectorRadius) && oArchive.WriteShort(static_cast<short>(oData.lScanTask)) &&
        oArchive.WriteDouble(oData.dScanInterval) && oArchive.WriteBool(oData.bScanHandleOn) &&
        oArchive.WriteShort(static_cast<short>(oData.lScanHandleType)) &&
        oArchive.WriteShort(static_cast<short>(oData.lScanMode));
    return bWritten && oArchive.Store();
}

std::string TunnelObjectWizardModelC::GetTaskTypeShortName(long lMethodId)
{
    switch (lMethodId)
    {
    case METHOD_Face:
    case METHOD_Profile:
    case METHOD_Check:
    case METHOD_Scan: return "CVN";
    default: UTL_ASSERT_TEXT("false"); return std::string();
    }
}

CV::DbRoadTaskAccessorC* TunnelObjectWizardModelC::CreateTaskAccessor()
{
    // Null when memory runs out. The model keeps no pointer to the accessor; StoreTaskExtra and
    // LoadTaskExtra expect an accessor of this type.
    return new (std::nothrow) TaskAccessorC();
}

void TunnelObjectWizardModelC::GetTaskTypeText(StringC& strTaskTypeStr)
{
    strTaskTypeStr.LoadTxt(AT_Corvane, TOK_TASK_TYPE);
}
} // namespace CVN
