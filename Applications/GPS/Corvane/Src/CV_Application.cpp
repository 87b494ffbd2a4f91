// The GNSS build's part of the road application: its constructor with the GNSS road
// model, its destructor, and the framework's command 10040 that starts it.
#include "CV_Application.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "CV_GpsRoadModel.h"
#include "CV_MeasController.h"
#include "CV_PreselectedTaskStart.h"

namespace CV
{
namespace
{
// A receiver measures with no start flag, and the task's DTM selection is left as the
// object wizard has it.
const PreselectedStartS s_oPreselectedStart = {&CreateMeasController<MeasControllerC>,
                                               "AddController(CTL_ID_ROAD_TABBED, new MeasControllerC(), true)", false,
                                               true};

// The framework's command 10040 that starts the stake application; built at library load.
constexpr long CMD_ROAD = 10040;
ABL::ApplicationCommandFactoryC<RoadApplicationC, CMD_ROAD, 2, 5259, 0, CMD_ROAD, ABL::DefaultExecuteTesterC>
    s_oRoadCommandFactory;
} // namespace

RoadApplicationC::RoadApplicationC(bool bCheck) : RoadApplicationBaseC(bCheck)
{
    SetUpBuild(new GpsRoadModelC(), s_oPreselectedStart);
}

// No total-station information lives in this build.
RoadApplicationC::~RoadApplicationC() = default;
} // namespace CV
