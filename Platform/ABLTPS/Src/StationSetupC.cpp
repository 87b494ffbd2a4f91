#include "TBL/StationSetupC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/FormatValue.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "TBL/SurveyModelC.h"
#include "TBL/TpsSensorHelperC.h"
#include "TPI/InstrumentSetupC.h"

#include <algorithm>
#include <cmath>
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

// Within a millimetre the set-up stands on the stored point; a point without a height
// agrees in plan.
bool Agrees(const ODM::DbPointS& oStored, const SensorData::PositionC& oStation)
{
    const double dHeight = ODM::IsUndefined(oStored.m_dHeight) ? 0.0 : oStored.m_dHeight - oStation.GetHeight();
    return std::hypot(oStored.m_dEast - oStation.GetEast(), oStored.m_dNorth - oStation.GetNorth(), dHeight) <=
           StationSetupC::AGREEMENT;
}

StringC RefusalText(const ODM::DbPointS& oStored)
{
    return StringC::InsertArguments(StringC(0, StationSetupC::TXT_PointElsewhere),
                                    {oStored.m_strId, GUI::FormatDistance(oStored.m_dEast, 0),
                                     GUI::FormatDistance(oStored.m_dNorth, 0), GUI::FormatDistance(oStored.m_dHeight, 0)});
}

// The set-up record on the job's point of that id, made when the job holds none; null when
// the job holds it elsewhere (oStored then is that point): a record there would hang the
// measurements on coordinates other than the instrument's.
ODM::DbObjectC WriteSetup(ODM::DbDatabaseC& oJob, const StringC& strPointId, const SensorData::PositionC& oStation,
                          float fInstrumentHeight, double dOrientation, short nSetupKind, ODM::DbPointS& oStored)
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
        oNew.m_nPointClass = StationSetupC::CLASS_Station;
        oPoint = oJob.StorePoint(oNew);
    }
    else if (oJob.LoadPoint(oPoint, oStored) && !Agrees(oStored, oStation))
    {
        return ODM::DbObjectC();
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

bool StationSetupC::Apply(const StringC& strPointId, const SensorData::PositionC& oStation, float fInstrumentHeight,
                          double dOrientation, short nSetupKind)
{
    ODM::DbObjectC oRecord;
    if (ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob))
    {
        try
        {
            ODM::DbPointS oStored;
            oRecord = WriteSetup(*poJob, strPointId, oStation, fInstrumentHeight, dOrientation, nSetupKind, oStored);
            if (oRecord.IsNull() && !oStored.m_strId.IsEmpty())
            {
                GUI::AppC::ShowMessage(RefusalText(oStored));
                return false;
            }
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
    TPI::InstrumentSetupC::SetCurrent(oStation, fInstrumentHeight, dOrientation, strPointId);
    TpsSensorHelperC::Register();
    // A copy: a survey model may go while the others hear of the set-up.
    const std::vector<SurveyModelC*> vpoModels = Models();
    for (SurveyModelC* poModel : vpoModels)
    {
        poModel->SetStationRecord(oRecord);
        poModel->NotifyDataChanged();
    }
    GetSubject().Notify(EVT_StationSetUp, 0);
    // A station set up anew is a new measuring system for the running applications.
    GUI::AppManagerC::Instance().AnnounceMeasSysChanged(EVT_StationSetUp);
    return true;
}

OBS::SubjectC& StationSetupC::GetSubject()
{
    static OBS::SubjectC s_oSubject;
    return s_oSubject;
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
