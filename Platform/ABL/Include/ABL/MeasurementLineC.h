#pragma once
#include "ABL/SurveyModelLineC.h"

namespace GUI
{
class ComboLineNumberInputC;
}

namespace ABL
{
// The framework's lines of the survey model's current measurement, shown as the
// instrument measured it: 311 the horizontal circle reading, 329 the zenith angle, 323 the
// slope distance (empty while the measurement has none), 309 the height difference from
// the instrument's axis to the target (slope distance by the cosine of the zenith angle),
// 310 the horizontal distance (slope distance by the sine of the zenith angle, its size),
// and of the measured position: 305 easting, 312 northing, 308 height (empty while the
// position has no plan, or for the height none). They take no input.
class MeasurementLineC : public SurveyModelLineC
{
public:
    enum ValueE
    {
        MV_Hz,
        MV_V,
        MV_SlopeDistance,
        MV_HeightDifference,
        MV_HorizontalDistance,
        MV_East,
        MV_North,
        MV_Height
    };
    MeasurementLineC(unsigned short unLineId, ValueE eValue, unsigned long ulLabelTok);
    void Refresh() override;

private:
    void ShowPosition(GUI::ComboLineNumberInputC& oInput) const;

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
class HorizontalDistanceLineC : public MeasurementLineC
{
public:
    static constexpr unsigned short LINE_ID = 310;
    static constexpr unsigned long LABEL_TOK = 7125;
    HorizontalDistanceLineC() : MeasurementLineC(LINE_ID, MV_HorizontalDistance, LABEL_TOK) {}
};
class EastLineC : public MeasurementLineC
{
public:
    static constexpr unsigned short LINE_ID = 305;
    static constexpr unsigned long LABEL_TOK = 7123;
    EastLineC() : MeasurementLineC(LINE_ID, MV_East, LABEL_TOK) {}
};
class NorthLineC : public MeasurementLineC
{
public:
    static constexpr unsigned short LINE_ID = 312;
    static constexpr unsigned long LABEL_TOK = 7124;
    NorthLineC() : MeasurementLineC(LINE_ID, MV_North, LABEL_TOK) {}
};
class HeightLineC : public MeasurementLineC
{
public:
    static constexpr unsigned short LINE_ID = 308;
    static constexpr unsigned long LABEL_TOK = 5718;
    HeightLineC() : MeasurementLineC(LINE_ID, MV_Height, LABEL_TOK) {}
};
} // namespace ABL
