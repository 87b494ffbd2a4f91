#pragma once
#include "Common/StringC.h"
#include "GMP/Point3DC.h"
#include "GUI/DrawCtrlC.h"
#include "SensorData/PositionC.h"

#include <array>
#include <string>
#include <vector>

namespace GMP
{
class SegmentC;
}

namespace ABL
{
// The framework's bull's-eye: the measured position against the point to stake, drawn in
// a square of a fixed size that its owner places. Its owner hands it the tolerances, the
// guidance mode, the orientation and the points; it draws from what was handed to it and
// keeps all of it for the screen. Changes of the configuration reach it through its change
// handler.
class BullsEyeDrawCtrlC : public GUI::DrawCtrlC
{
public:
    // The side of the square, in pixels.
    static constexpr unsigned short SIZE = 160;
    // Tolerance deltas that stand for none.
    static constexpr double NO_DELTA = 10000.0;

    enum PositionToleranceE : int
    {
        PT_None = 0,
        PT_Circle = 1,
        PT_AlongAcross = 2
    };
    // How the bull's-eye is turned: towards the station or away from it, north up, to a
    // reference point, along the alignment, or in the walking direction.
    enum OrientationModeE : int
    {
        OM_FromStation = 0,
        OM_ToStation = 1,
        OM_North = 2,
        OM_ReferencePoint = 4,
        OM_Alignment = 5,
        OM_Arrow = 6
    };
    enum ReferenceKindE : int
    {
        RK_None = 0,
        RK_Point,
        RK_Station,
        RK_Alignment
    };
    struct PositionToleranceS
    {
        int nKind = PT_None;
        double dA = 0.0;
        double dB = 0.0;
    };
    struct HeightToleranceS
    {
        bool bOn = false;
        double dA = 0.0;
        double dB = 0.0;
    };
    // One value of the display record.
    struct DisplayValueS
    {
        bool bValid = false;
        double dValue = 0.0;
    };
    // What the bull's-eye writes beside the graphic: the move along and across the line.
    struct DisplayRecordS
    {
        DisplayValueS oAlong;
        DisplayValueS oAcross;
    };
    // The orientation reference last handed over; an alignment is kept by its ends.
    struct ReferenceS
    {
        int nKind = RK_None;
        GMP::Point3DC oPoint;
        GMP::Point3DC oEnd;
        StringC strName;
    };
    struct PointS
    {
        GMP::Point3DC oPoint;
        bool bFlag = false;
        bool bSet = false;
    };
    // The differences the bull's-eye works out from the design position to the measured
    // one, each with whether it could be: the angle to turn and the distance along the
    // sight, the height (design less measured), east and north, in/out and left/right (in
    // the alignment's orientation the owner's along and across the line), the azimuth from
    // the measured to the design position and the azimuth from the station to the prism.
    enum DifferenceE : int
    {
        DIF_A = 0,
        DIF_B,
        DIF_Height,
        DIF_East,
        DIF_North,
        DIF_InOut,
        DIF_LeftRight,
        DIF_Azimuth,
        DIF_StationAzimuth,
        DIF_Count
    };
    struct DifferenceS
    {
        bool bValid = false;
        double dValue = 0.0;
    };
    using DifferencesT = std::array<DifferenceS, DIF_Count>;

    BullsEyeDrawCtrlC() = default;

    unsigned short GetSize() const { return SIZE; }
    // Takes a change (id, argument) to draw with next time.
    virtual void OnChange(long lChangeId, long lArgument);
    // How many changes arrived, and the last one (0 before the first).
    unsigned long GetChangeCount() const { return m_ulChangeCount; }
    long GetLastChangeId() const { return m_lLastChangeId; }

    void SetPositionTolerance(int nKind, double dA, double dB) { m_oPositionTolerance = {nKind, dA, dB}; }
    const PositionToleranceS& GetPositionTolerance() const { return m_oPositionTolerance; }
    void SetHeightTolerance(bool bOn, double dA, double dB) { m_oHeightTolerance = {bOn, dA, dB}; }
    const HeightToleranceS& GetHeightTolerance() const { return m_oHeightTolerance; }
    void SetPolarMode(bool bPolar) { m_bPolar = bPolar; }
    bool GetPolarMode() const { return m_bPolar; }
    void SetOrientationMode(int nMode) { m_nOrientationMode = nMode; }
    int GetOrientationMode() const { return m_nOrientationMode; }
    // The differences drawn beside the graphic (the owner may hand over its own).
    const DifferencesT& GetDifferences() const { return m_aDifferences; }
    void SetDifferences(const DifferencesT& aDifferences) { m_aDifferences = aDifferences; }
    // The differences from the measured to the design position; those seen from a station
    // only where the sensor's bull's-eye knows one.
    virtual void UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent);
    // The same for any station (a position without plan for none): the angle to turn (into
    // (-pi, pi]) and the distance along the sight need the station, in/out and left/right
    // the sight to the prism.
    static DifferencesT ComputeDifferences(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent,
                                           const SensorData::PositionC& oStation);
    // The graphic's range along and across: the ring reaches the larger; NO_DELTA in both
    // for none (the range is then the usual one).
    void SetRange(double dAlong, double dAcross)
    {
        m_dRangeAlong = dAlong;
        m_dRangeAcross = dAcross;
    }
    double GetRangeAlong() const { return m_dRangeAlong; }
    double GetRangeAcross() const { return m_dRangeAcross; }
    void SetNearestHalfMeter(bool bOn) { m_bNearestHalfMeter = bOn; }
    bool GetNearestHalfMeter() const { return m_bNearestHalfMeter; }
    // The differences the along/across tolerance is tested with; NO_DELTA for none.
    void SetToleranceDeltas(double dAlong, double dAcross)
    {
        m_dDeltaAlong = dAlong;
        m_dDeltaAcross = dAcross;
    }
    double GetToleranceDeltaAlong() const { return m_dDeltaAlong; }
    double GetToleranceDeltaAcross() const { return m_dDeltaAcross; }
    void SetReferencePoint(const GMP::Point3DC& oPoint, const StringC& strName);
    void SetStationReference(const GMP::Point3DC& oPoint, const StringC& strName);
    void SetAlignment(const GMP::SegmentC& oSegment);
    const ReferenceS& GetReference() const { return m_oReference; }
    void SetTargetPoint(const GMP::Point3DC& oPoint, bool bFlag) { m_oTarget = {oPoint, bFlag, true}; }
    const PointS& GetTargetPoint() const { return m_oTarget; }
    void SetCurrentPoint(const GMP::Point3DC& oPoint, bool bFlag) { m_oCurrent = {oPoint, bFlag, true}; }
    // No measured point is drawn until the next one is set.
    void ClearCurrentPoint() { m_oCurrent = PointS(); }
    const PointS& GetCurrentPoint() const { return m_oCurrent; }
    DisplayRecordS GetDisplayRecord() const { return m_oDisplayRecord; }
    void SetDisplayRecord(const DisplayRecordS& oRecord) { m_oDisplayRecord = oRecord; }
    // The display set-up (which parts of the graphic are drawn) and the automatic range.
    void SetDisplayFlags(int nFirst, int nSecond, int nThird, int nFourth);
    const int* GetDisplayFlags() const { return m_anDisplayFlags; }
    void SetAutoRange(bool bOn) { m_bAutoRange = bOn; }
    // The settings' switch of the bull's-eye: off, the graphic is not shown (the page's own
    // lines still give the values).
    void SetOption(bool bOn) { SetVisible(bOn); }
    bool GetOption() const { return IsVisible(); }
    bool GetAutoRange() const { return m_bAutoRange; }

    const char* GetKind() const override { return "bullseye"; }
    std::string DescribeDrawing() const override;
    // The design point in the middle, the measured point around it in the graphic's
    // orientation, the position tolerance and the values beside.
    std::string ToSvg() const override;

protected:
    // What a subclass adds to the description: further JSON members, each led by a comma.
    virtual std::string DescribeMore() const { return std::string(); }
    // The direction (counter-clockwise from east) that points up in the graphic; a
    // subclass's own modes turn it their way.
    virtual double GetUpDirection() const;
    // The station the sight runs from in the station orientations; null for none.
    virtual const GMP::Point3DC* GetSightStation() const;
    // The orientation reference as the picture marks it: a triangle on the ring pointing to
    // it (down for a station measured from), with its name beside it, and the same triangle
    // in the legend with the word for its kind.
    struct ReferenceMarkS
    {
        std::string strName;
        std::string strWord;
        bool bDown = false;
    };
    // False when the orientation has no reference to mark.
    virtual bool GetReferenceMark(ReferenceMarkS& oMark) const;

private:
    // The picture's other pieces: the value lines and the key of the symbols.
    std::vector<std::string> ValueLines(bool bBoth, double dDistance) const;
    // The values of the differences handed over; empty while none is valid.
    std::vector<std::string> DifferenceLines() const;
    bool HasRange() const { return m_dRangeAlong != NO_DELTA || m_dRangeAcross != NO_DELTA; }
    std::string Legend(double dTop, bool bMeasured, bool bTarget, const ReferenceMarkS* poReference) const;
    static std::string OrientationArrow(const ReferenceMarkS& oMark);

    unsigned long m_ulChangeCount = 0;
    long m_lLastChangeId = 0;
    PositionToleranceS m_oPositionTolerance;
    HeightToleranceS m_oHeightTolerance;
    bool m_bPolar = false;
    int m_nOrientationMode = OM_North;
    bool m_bNearestHalfMeter = false;
    double m_dDeltaAlong = NO_DELTA;
    double m_dDeltaAcross = NO_DELTA;
    ReferenceS m_oReference;
    PointS m_oTarget;
    PointS m_oCurrent;
    DisplayRecordS m_oDisplayRecord;
    int m_anDisplayFlags[4] = {0, 0, 0, 0};
    bool m_bAutoRange = false;
    DifferencesT m_aDifferences{};
    double m_dRangeAlong = NO_DELTA;
    double m_dRangeAcross = NO_DELTA;
};
} // namespace ABL
