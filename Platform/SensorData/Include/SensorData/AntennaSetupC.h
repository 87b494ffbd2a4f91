#pragma once

namespace SensorData
{
// The receiver's antenna set-up: the height measured to the antenna (vertically to its
// reference point, or slant to the rim of its ground plane), the phase centre's offset
// above the reference point and the antenna's radius. A handle is a copy: it reads the
// receiver's set-up when it is made, its setters change the copy, and Set with mode 1
// hands it back to the receiver.
class AntennaSetupC
{
public:
    enum MeasureKindE
    {
        MK_Vertical = 0,
        MK_Slant = 1
    };
    // Set's mode that makes the copy the receiver's set-up.
    static constexpr int SET_Current = 1;

    AntennaSetupC();
    // Reads the receiver's set-up into the copy.
    void Read();
    // Mode 1 makes the copy the receiver's set-up; false for another mode or a set-up that
    // gives no height (a negative one, a slant height shorter than the radius).
    bool Set(int nMode) const;

    double GetMeasuredHeight() const { return m_oValues.dMeasuredHeight; }
    void SetMeasuredHeight(double dHeight) { m_oValues.dMeasuredHeight = dHeight; }
    MeasureKindE GetMeasureKind() const { return m_oValues.eMeasureKind; }
    void SetMeasureKind(MeasureKindE eKind) { m_oValues.eMeasureKind = eKind; }
    double GetOffset() const { return m_oValues.dOffset; }
    void SetOffset(double dOffset) { m_oValues.dOffset = dOffset; }
    double GetRadius() const { return m_oValues.dRadius; }
    void SetRadius(double dRadius) { m_oValues.dRadius = dRadius; }
    // The phase centre's height above the pole foot; negative when the set-up gives none.
    float GetVerticalHeight() const;

    // The set-up of a receiver as it is switched on: 2 m vertical, no offset, no radius.
    static void ResetCurrent();

    struct ValuesS
    {
        double dMeasuredHeight = 2.0;
        MeasureKindE eMeasureKind = MK_Vertical;
        double dOffset = 0.0;
        double dRadius = 0.0;
    };

private:
    ValuesS m_oValues;
};
} // namespace SensorData
