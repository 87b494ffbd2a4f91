#include "TBL/StationSetupC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbTransactionC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"

#include <algorithm>
#include <vector>

namespace TBL
{
namespace
{
std::vector<SurveyModelC*>& Models()
{
    // Never destroyed: survey models held by other static objects unregister at process exit,
    // possibly after this list would have been destroyed.
    static auto* s_pvpoModels = new std::vector<SurveyModelC*>;
    return *s_pvpoModels;
}

ODM::DbObjectC WriteSetup(ODM::DbDatabaseC& oJob, const StringC& strPointId, const SensorData::PositionC& oStation,
                          float fInstrumentHeight, double dOrientation, short nSetupKind)
{
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    ODM::DbObjectC oPoint = oJob.FindPoint(strPointId);
    if (oPoint.IsNull())
    {
        ODM::DbPointS oNew;
        oNew.m_strId = strPointId;
        oNew.m_dEast = oStation.GetEast();
        oNew.m_dNorth = oStation.GetNorth();
        oNew.m_dHeight = oStation.GetHeight();
        oNew.m_nCoordSystemKind = SensorData::PositionC::CK_Grid;
        oPoint = oJob.StorePoint(oNew);
    }
    ODM::DbGenericResultC oRecord = oJob.CreateRecord(oPoint, StationSetupC::STATION_TABLE);
    oRecord.SetField("PointId", ODM::DbVariantC(ODM::VT_WText, strPointId.GetWStr(), -1));
    oRecord.SetField("SetupKind", ODM::DbVariantC(ODM::VT_Short, nSetupKind, 0));
    oRecord.SetField("InstrHeight", ODM::DbVariantC(ODM::VT_Double, static_cast<double>(fInstrumentHeight), ODM::UK_Length));
    oRecord.SetField("Orientation", ODM::DbVariantC(ODM::VT_Double, dOrientation, ODM::UK_Angle));
    oTransaction.Commit();
    return oRecord.GetHandle();
}
} // namespace

ODM::DbObjectC StationSetupC::Apply(const StringC& strPointId, const SensorData::PositionC& oStation,
                                    float fInstrumentHeight, double dOrientation, short nSetupKind)
{
    TPI::InstrumentSetupC::SetCurrent(oStation, fInstrumentHeight, dOrientation, strPointId);
    ODM::DbObjectC oRecord;
    if (ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob))
    {
        try
        {
            oRecord = WriteSetup(*poJob, strPointId, oStation, fInstrumentHeight, dOrientation, nSetupKind);
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
    // A copy: a survey model may go while the others hear of the set-up.
    const std::vector<SurveyModelC*> vpoModels = Models();
    for (SurveyModelC* poModel : vpoModels)
    {
        poModel->SetStationRecord(oRecord);
        poModel->NotifyDataChanged();
    }
    return oRecord;
}

void StationSetupC::Register(SurveyModelC* poModel)
{
    Models().push_back(poModel);
}

void StationSetupC::Unregister(SurveyModelC* poModel)
{
    std::erase(Models(), poModel);
}
} // namespace TBL
