#pragma once
#include "REF_GPS_ConfigController.h"
#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_StakeoutController.h"
#include "REF_GPS_SurveyController.h"
#include "REF_SensorRefLineAppl.h"

namespace REF::GPS
{
// The reference-line applications with the GNSS receiver: the receiver's settings and
// their pages, and its measuring controllers on the application's measuring model.
class GpsRefLineApplC : public REF::SensorRefLineApplT<ConfigModelC, GpsConfigControllerC, RefGpsSurveyModelC,
                                                       GpsSurveyControllerC, RefGpsStakeoutModelC, RefGpsStakeoutControllerC>
{
};

// Measuring to a reference line with the GNSS receiver (10011).
class GpsRefLineSurveyApplC : public GpsRefLineApplC
{
public:
    static constexpr long APP_ID = 10011;

    void Start(long lApplicationId) override;
    GUI::ModelC* CreateSurveyModel(RefLineModelC* poRefLineModel) override;
};

// Staking out to a reference line with the GNSS receiver (10012).
class GpsRefLineStakeoutApplC : public GpsRefLineApplC
{
public:
    static constexpr long APP_ID = 10012;

    void Start(long lApplicationId) override;
    // The receiver's survey model inside the stake-out model is the one the framework sees.
    GUI::ModelC* CreateSurveyModel(RefLineModelC* poRefLineModel) override;
};
} // namespace REF::GPS

extern "C" __attribute__((visibility("default"))) int Start10011(int nArg1, int nArg2);
extern "C" __attribute__((visibility("default"))) int Start10012(int nArg1, int nArg2);
