// The total-station build's part of the road application: its constructor with the road
// model of the total station, and its destructor.
#include "CV_Application.h"

#include "CV_MeasController.h"
#include "CV_PreselectedTaskStart.h"
#include "CV_TpsInformation.h"
#include "CV_TpsRoadModel.h"

namespace CV
{
namespace
{
const PreselectedStartS s_oPreselectedStart = {&CreateMeasController<MeasControllerC>,
                                               "AddController(CTL_ID_ROAD_TABBED, new MeasControllerC(), true)", true,
                                               false};
} // namespace

RoadApplicationC::RoadApplicationC(bool bCheck) : RoadApplicationBaseC(bCheck)
{
    SetUpBuild(new TpsRoadModelC(), s_oPreselectedStart);
}

RoadApplicationC::~RoadApplicationC()
{
    TpsInformationC::DeleteInstance();
}
} // namespace CV
