#pragma once
#include "REP_Application.h"

#include "ABL/AppSystemInfoC.h"

#include <memory>

namespace REP
{
// What a sensor build's reference-plane application makes by the sensor's classes: its
// model on the measuring job, and the controller that measures to the plane.
template <class ModelT, class SurveyControllerT>
class SensorRefPlaneApplT : public RefPlaneApplC
{
public:
    void Start(long lApplicationId) override
    {
        SetApplModel(std::make_unique<ModelT>(
            ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)));
        RefPlaneApplC::Start(lApplicationId);
    }

protected:
    ModelT* GetSensorModel() const { return dynamic_cast<ModelT*>(GetApplModel()); }

    GUI::ControllerC* CreateMeasOnPlaneSurveyController() override { return new SurveyControllerT(GetSensorModel()); }
};
} // namespace REP
