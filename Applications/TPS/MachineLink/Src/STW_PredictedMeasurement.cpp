/*
 * Bridges short gaps between distance measurements with predicted ones. Real measurements are fed
 * in as horizontal distance over time, which also yields the period for the gap timer. When a
 * measurement is overdue, its substitute keeps the last direction, takes a predicted distance and
 * goes into the survey model as a sensor record. Times are in days for the predictor, in
 * milliseconds in the records.
 */
#include "STW_PredictedMeasurement.h"

#include "GUI/ClockC.h"
#include "STW_TimerTicks.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <cmath>

namespace STW
{
namespace
{
constexpr double dMS_A_DAY = 86400000.0;
constexpr double dSECONDS_A_DAY = 86400.0;
// A predicted position is sent only this long after the newest measurement.
constexpr double dPREDICTION_SPAN_S = 1.0;
} // namespace

double HorizontalDistanceOf(const TPI::MeasDataC& oRecord)
{
    // The sine is negative for a zenith angle beyond half a turn, such as 270 degrees, so the
    // absolute value keeps the distance positive.
    return std::abs(oRecord.m_dSlopeDistance * std::sin(oRecord.m_dV));
}

double DaysOf(const TPI::MeasDataC& oRecord)
{
    return static_cast<double>(oRecord.m_llTime) / dMS_A_DAY;
}

std::optional<unsigned long> AddToPrediction(PredictionC& oPrediction, const TPI::MeasDataC& oRecord)
{
    oPrediction.AddValue(HorizontalDistanceOf(oRecord), DaysOf(oRecord));
    // A negative average means that there is no interval to use yet, so the caller gets no timer
    // period.
    if (oPrediction.GetAverageInterval() < 0)
    {
        return std::nullopt;
    }
    // With measurements 100 ms apart on average the period is 200 ms, then turned into timer
    // ticks.
    return TimerTicks(2.0 * oPrediction.GetAverageInterval());
}

bool PredictMeasurement(PredictionC& oPrediction, int32_t lCoefficients, TPI::MeasDataC& oRecord)
{
    const double dNow = static_cast<double>(GUI::ClockC::Instance().GetMilliseconds()) / dMS_A_DAY;
    const double dLast = oPrediction.GetLastTime();
    // With an average interval of 200 ms, a prediction is made from 300 ms to 1000 ms after the
    // last measurement. For averages above about 667 ms the two limits leave no time at which one
    // is made.
    if (dNow < dLast + 1.5 * oPrediction.GetAverageInterval() / dMS_A_DAY ||
        (dNow - dLast) * dSECONDS_A_DAY > dPREDICTION_SPAN_S)
    {
        return false;
    }
    const TPI::InstrumentSetupC oSetup;
    double dHorizontal = 0.0;
    const double dSinV = std::sin(oRecord.m_dV);
    // A plumb sight has no horizontal distance to predict along; a failed fit predicts
    // nothing (it is not a position).
    if (oSetup.Get() == nullptr || std::abs(dSinV) < 1e-12 || !oPrediction.Predict(dNow, lCoefficients, dHorizontal) ||
        !(dHorizontal > 0.0))
    {
        // The distance test is written as a negation so that a NaN is refused along with zero and
        // negative values.
        return false;
    }
    // This reverses the horizontal distance formula: 50 m at a zenith angle of 30 degrees gives a
    // slope distance of 100 m.
    oRecord.m_dSlopeDistance = std::abs(dHorizontal / dSinV);
    oRecord.m_llTime = GUI::ClockC::Instance().GetMilliseconds();
    return true;
}

bool FillGap(TBL::SurveyModelC& oModel, PredictionC& oPrediction, int32_t lCoefficients)
{
    // The work is done on a copy, so the model sees nothing of a prediction that fails.
    TPI::MeasDataC oRecord = oModel.GetCurrentRecord();
    if (!PredictMeasurement(oPrediction, lCoefficients, oRecord))
    {
        return false;
    }
    oModel.OnSensorRecord(oRecord);
    return true;
}

bool IsWholeMeasurement(const TPI::MeasDataC& oRecord)
{
    // Two return codes count as success: zero and the accepted code. The validity flags must hold
    // as well.
    const bool bCode = oRecord.m_nRetCode == 0 || oRecord.m_nRetCode == TPI::RC_MeasAccepted;
    const bool bValid = bCode && oRecord.HasAngles() && oRecord.IsHorizontalDistValid() && oRecord.IsSlopeDistValid() &&
                        oRecord.IsHorizontalAngleValid() && oRecord.IsVerticalAngleValid();
    if (!bValid)
    {
        UTL_LOG(UTL::LOG_Debug, "Meas Data invalid: (RetCode=%d isAngleAvailable=%d)\n",
                oRecord.m_nRetCode, oRecord.HasAngles() ? 1 : 0);
        UTL_LOG(UTL::LOG_Debug,
                "Meas Data invalid: (IsHorizontalDistValid=%d IsSlopeDistValid=%d IsHorizontalAngleValid=%d "
                "MS_IsVerticalAngleValid=%d)\n",
                oRecord.IsHorizontalDistValid() ? 1 : 0, oRecord.IsSlopeDistValid() ? 1 : 0,
                oRecord.IsHorizontalAngleValid() ? 1 : 0, oRecord.IsVerticalAngleValid() ? 1 : 0);
    }
    return bValid;
}
} // namespace STW
