// Staking to the line with the GNSS receiver: one epoch of the rover through the grid
// conversion, the antenna correction, the bull's-eye's differences, the line's values, the
// map and the stake page, on a line of 5000 elements and on a 50 m straight, beside the
// receiver's epoch interval (1 s): it must take below a twentieth of it.
#include "StakeBenchJob.h"

#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_StakeoutController.h"

#include "Kesta/ReceiverC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);
using SensorData::PositionC;

// The job in a local transverse Mercator system with its origin at the line's start.
class GnssStakeJobC : public RefLineBench::StakeBenchJobC<REF::GPS::ConfigModelC, REF::GPS::RefGpsStakeoutModelC,
                                                          GBL::SurveyModelC, REF::GPS::RefGpsStakeoutControllerC>
{
public:
    explicit GnssStakeJobC(bool bLong)
        : StakeBenchJobC(bLong, [](ODM::DbDatabaseC& oJob, double) {
              oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"),
                                           "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=0 +y_0=0 +datum=WGS84 +units=m");
          })
    {
    }
    // The rover's epoch beside the design point, in the grid.
    void Epoch(double dShift)
    {
        m_poStake->SetPositionRecord(PositionC(m_dDefined + dShift, -1.5, 100.0, 3, PositionC::CK_Grid));
    }
};

void BM_GnssStakeEpoch(benchmark::State& oState)
{
    GnssStakeJobC oJob(oState.range(0) == 1);
    const double dOursUs =
        oJob.TimeRefreshes(oState, [&oJob](double dShift) { oJob.Epoch(dShift); }, "the epoch was not evaluated");
    oState.counters["ours_us"] = dOursUs;
    oState.counters["share_of_epoch"] = dOursUs / (1000.0 * Kesta::ReceiverC::EPOCH_INTERVAL_MS);
    if (dOursUs > 1000.0 * Kesta::ReceiverC::EPOCH_INTERVAL_MS / 20.0)
        oState.SkipWithError("an epoch takes a twentieth of the epoch interval or more");
}
BENCHMARK(BM_GnssStakeEpoch)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
} // namespace
