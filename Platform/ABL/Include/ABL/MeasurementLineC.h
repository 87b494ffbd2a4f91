#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's lines of the survey model's current measurement, shown as the
// instrument measured it: 311 the horizontal circle reading, 329 the zenith angle, 323 the
// slope distance (empty while the measurement has none), 309 the height difference from
// the instrument's axis to the target (slope distance by the cosine of the zenith angle).
// They take no input.
class MeasurementLineC : public SurveyModelLineC
{
public:
    enum ValueE
    {
        MV_Hz,
        MV_V,
        MV_SlopeDistance,
        MV_HeightDifference
    };
    MeasurementLineC(unsigned short unLineId, ValueE eValue, unsigned long ulLabelTok);
    void Refresh() override;

private:
    ValueE m_eValue;
};

// The three lines as the framework's line registry makes them.
class HzLineC : public MeasurementLineC
{
public:
    static constexpr unsigned short LINE_ID = 311;
    static constexpr unsigned long LABEL_TOK = 7111;
    HzLineC() : MeasurementLineC(LINE_ID, MV_Hz, LABEL_TOK) {}
};
class VLineC : public MeasurementLineC
{
public:
    static constexpr unsigned short LINE_ID = 329;
    static constexpr unsigned long LABEL_TOK = 7112;
    VLineC() : MeasurementLineC(LINE_ID, MV_V, LABEL_TOK) {}
};
class SlopeDistanceLineC : public MeasurementLineC
{
public:
    static constexpr unsigned short LINE_ID = 323;
    static constexpr unsigned long LABEL_TOK = 7113;
    SlopeDistanceLineC() : MeasurementLineC(LINE_ID, MV_SlopeDistance, LABEL_TOK) {}
};
class HeightDifferenceLineC : public MeasurementLineC
{
public:
    static constexpr unsigned short LINE_ID = 309;
    static constexpr unsigned long LABEL_TOK = 7117;
    HeightDifferenceLineC() : MeasurementLineC(LINE_ID, MV_HeightDifference, LABEL_TOK) {}
};
} // namespace ABL
