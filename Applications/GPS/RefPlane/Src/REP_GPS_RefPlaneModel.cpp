#include "REP_GPS_RefPlaneModel.h"

namespace REP::GPS
{
RefPlaneModelC::RefPlaneModelC(ODM::DbDatabaseC* poDatabase) : REP::RefPlaneModelC(poDatabase), GBL::SurveyModelC(0)
{
    // The application's own reference: the controllers' handlers never let it go.
    AddRef();
    SetTask(TSK_MeasOnPlane);
}
} // namespace REP::GPS
