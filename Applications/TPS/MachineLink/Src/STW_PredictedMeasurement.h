#pragma once
#include "STW_Prediction.h"
#include "TPI/MeasDataC.h"

#include <cstdint>
#include <optional>

namespace TBL
{
class SurveyModelC;
}

namespace STW
{
// The horizontal distance of a measurement, from its slope distance and zenith angle, and
// its time in days.
double HorizontalDistanceOf(const TPI::MeasDataC& oRecord);
double DaysOf(const TPI::MeasDataC& oRecord);
// Feeds the measurement into the predictor; once the history is full, the period in timer
// ticks of the gap filler: twice the average interval of the measurements.
std::optional<unsigned long> AddToPrediction(PredictionC& oPrediction, const TPI::MeasDataC& oRecord);
// The last measurement's substitute now: its direction kept, the horizontal distance
// predicted for now with that many coefficients. False, the record unchanged, while the
// next measurement is not yet overdue (1.5 average intervals), once the last one is more
// than a second old, without a set-up, for a plumb sight or when the fit predicts nothing.
bool PredictMeasurement(PredictionC& oPrediction, int32_t lCoefficients, TPI::MeasDataC& oRecord);
// The model's current measurement replaced by its substitute now; false, nothing changed,
// when there is none yet.
bool FillGap(TBL::SurveyModelC& oModel, PredictionC& oPrediction, int32_t lCoefficients);
// Angles and distances of the measurement all valid and its code one of success; what is
// missing is logged.
bool IsWholeMeasurement(const TPI::MeasDataC& oRecord);
} // namespace STW
