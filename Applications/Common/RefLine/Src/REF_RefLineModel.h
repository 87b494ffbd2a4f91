#pragma once
#include "REF_OptionalDouble.h"

#include "ABL/GridConverterC.h"
#include "ABL/JobHelperC.h"
#include "GMP/Point3DC.h"
#include "GUI/GModelC.h"
#include "KRT/StringlineC.h"
#include "UTL/Report.h"

#include <initializer_list>
#include <string>

namespace GTK
{
class GtkModelC;
}

namespace SAO
{
class SaoModelC;
}

namespace REF
{
class ConfigModelC;

// The state of the current reference-line work, shared by every controller and dialog of
// the application: the chosen line and segment, the task, the defined position, the slope
// and the stepping increments. Each item change is announced by its id so that bound
// controls refresh themselves.
class RefLineModelC : public GUI::GModelC
{
public:
    enum ItemIdE
    {
        MI_LINE_INDEX = 1,
        MI_LINE_NAME = 2,
        MI_LINE_START_CHAINAGE = 3,
        MI_LINE_LENGTH = 4,
        MI_APPLY_SHIFTS = 5,
        MI_LEFTRIGHT_SHIFT = 6,
        MI_VERTICAL_SHIFT = 7,
        MI_ROTATION_ANGLE = 8,
        MI_REVERSE_LINE = 9,
        MI_SEGMENT_INDEX = 10,
        MI_NUMBER_OF_SEGMENTS = 11,
        MI_SEGMENT_START_DIST = 12,
        MI_SEGMENT_REF_DIST = 13,
        MI_SEGMENT_LENGTH = 14,
        MI_SLOPE_RATIO_DEFINED = 15,
        MI_SLOPE_HINGE_HZ_OFFSET = 16,
        MI_SLOPE_HINGE_VT_OFFSET = 17,
        MI_DEFINED_CHAINAGE = 18,
        MI_DEFINED_DIST_ALONG_LINE = 19,
        MI_LINE_OFFSET = 20,
        MI_DEFINED_VERTICAL_OFFSET = 21,
        MI_USE_INCREMENTS = 22,
        MI_INCREMENT_VALUE = 23,
        MI_ACTION_AFTER_STORING = 24,
        MI_USE_DIFFERENT_INCREMENTS = 25,
        MI_CURVE_INCREMENT_VALUE = 26,
        MI_RADIUS_LIMIT = 27,
        MI_BASE_DIST_ALONG_LINE = 28,
        MI_POINT_TYPE_OFFSET = 29,
        MI_START_POINT_HEIGHT = 30,
        MI_GRID_ALONG_BEGIN = 31,
        MI_GRID_INCREMENT_ALONG = 32,
        MI_GRID_INCREMENT_ACROSS = 33,
        MI_GRID_NEXT_LINE_MODE = 34,
        MI_GRID_POINTID_MODE = 35,
        MI_DELTA_DIST_ALONG_LINE = 36,
        MI_DELTA_CHAINAGE = 37,
        MI_DELTA_OFFSET = 38,
        MI_DELTA_HEIGHT = 39,
        MI_CHAINAGE = 40,
        MI_LINE_HEIGHT_DIFF = 41,
        MI_DIST_ALONG_LINE = 42,
        MI_DEFINED_OFFSET = 43,
        MI_LINE_TYPE = 44,
        MI_DIRECTION_TO_DESIGN = 45,
        MI_DIST_TO_DESIGN = 46,
        MI_DESIGN_EASTING = 47,
        MI_DESIGN_NORTHING = 48,
        MI_DEFINED_HEIGHT = 49,
        MI_MEAS_EASTING = 50,
        MI_MEAS_NORTHING = 51,
        MI_MEAS_HEIGHT = 52,
        MI_CUT_FILL = 53,
        MI_SLOPE_RATIO_MEAS = 54,
        MI_SLOPE_DIST_HINGE = 55,
        MI_SLOPE_DIST_LINE = 56,
        MI_SLOPE_HEIGHT_DIFF = 57,
        MI_MEAS_OFFSET_TO_HINGE = 58,
        MI_MEAS_HT_DIFF_TO_HINGE = 59,
        MI_DIST_TO_START_POINT = 60,
        MI_DIST_TO_END_POINT = 61,
        MI_DIST_ALONG_LINE_TO_END = 62,
        MI_PERP_DIST_TO_POINT = 63,
        MI_PERP_LINE_HEIGHT_DIFF = 64,
        MI_PERP_DIST_TO_START = 65,
        MI_DESIGN_POINT_TYPE = 66,
        MI_DESIGN_POINT_VERT_TYPE = 67,
        MI_DTM_HEIGHT = 68,
        MI_DTM_HEIGHT_DIFF = 69,
        MI_DTM_LAYER = 70
    };
    // The stake stepper's state after a position was defined explicitly.
    static constexpr long STEPPER_DEFINED_POSITION = 4;

    // Holds a reference on the configuration model (which may be null) for its lifetime.
    explicit RefLineModelC(ConfigModelC* poConfigModel);
    ~RefLineModelC() override;

    ConfigModelC* GetConfigModel() const { return m_poConfigModel; }
    // The line's settings as those of a sensor build; null (reported) without a line or when
    // the settings are another build's.
    template <class SensorConfigModelT>
    static SensorConfigModelT* SensorConfigModelOf(const RefLineModelC* poModel)
    {
        auto* poConfigModel = poModel == nullptr ? nullptr : dynamic_cast<SensorConfigModelT*>(poModel->GetConfigModel());
        if (poConfigModel == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poConfigModel");
        }
        return poConfigModel;
    }

    // Made on first use; the model keeps the one reference for its lifetime.
    GTK::GtkModelC* GetGtkModel();
    // Made on first use with the configuration model and the settings stored last; the
    // model keeps the one reference for its lifetime.
    SAO::SaoModelC* GetSaoModel();
    ABL::GridConverterC* GetGridConverter() { return &m_oGridConverter; }
    ABL::JobHelperC* GetJobHelper() { return &m_oJobHelper; }

    bool IsDtmUsed() const { return m_bDtmUsed; }
    void SetDtmUsed(bool bUsed) { m_bDtmUsed = bUsed; }
    bool IsLineHeightUsed() const { return m_bLineHeight; }
    // Whether the flow moves on (the last controller ended with continue); the point
    // definition presets its design height only then.
    bool IsMovingForward() const { return m_bMovingForward; }
    void SetMovingForward(bool bForward) { m_bMovingForward = bForward; }
    long GetTask() const { return m_lTask; }
    void SetTask(long lTask) { m_lTask = lTask; }
    long GetApplMode() const { return m_lApplMode; }
    void SetApplMode(long lMode) { m_lApplMode = lMode; }
    long GetSlopeType() const { return m_lSlopeType; }
    void SetSlopeType(long lType) { m_lSlopeType = lType; }
    long GetStepperState() const { return m_lStepperState; }
    void SetStepperState(long lState) { m_lStepperState = lState; }
    const OptionalDoubleC* GetDataBlock() const { return &m_oDataBlock; }
    void SetDataBlock(const OptionalDoubleC& oValue) { m_oDataBlock = oValue; }
    // The foot of the last measured position on the line, with the line's height; empty
    // before the first and after a position that could not be carried onto the line.
    GMP::Point3DC GetBasePoint() const { return m_oBasePoint; }
    void SetBasePoint(const GMP::Point3DC& oPoint) { m_oBasePoint = oPoint; }
    // The design point given by coordinates (a corner of an offset line, an arc's centre);
    // empty while the design point follows the distance along the line and the offset.
    void GetDefinedPoint(GMP::Point3DC& oPoint) const { oPoint = m_oDefinedPoint; }
    void SetDefinedPoint(const GMP::Point3DC& oPoint) { m_oDefinedPoint = oPoint; }
    void ClearDefinedPoint() { m_oDefinedPoint = GMP::Point3DC(); }
    // The line as the stake stepper loaded it last from a job, kept for its next steps.
    struct StepLineS
    {
        GMP::RefCountPtrC<KRT::StringlineC> spLine;
        std::string strJobPath;
        unsigned long ulLineId = 0;
    };
    StepLineS& GetStepLine() { return m_oStepLine; }

    double GetDefinedChainage() const;
    double GetDefinedDistAlong() const;
    void SetDefinedDistance(double dDistAlong, double dChainage);
    void SetDesignPosition(double dNorth, double dEast);
    void ClearDesignPosition();
    bool GetApplyShifts() const;
    void SetApplyShifts(bool bUse);
    double GetDefinedOffset() const;
    double GetDefinedVerticalOffset() const;
    bool HasDefinedOffset() const;
    double GetChainage() const;
    void SetChainage(double dChainage);

    double GetSlopeRatioDefined() const;
    void SetSlopeRatioDefined(double dSlopeGrade);
    double GetSlopeRatioDefinedComplement() const;
    double GetSlopeHingeHzOffset() const;
    void SetSlopeHingeHzOffset(double dHingeOffset);
    double GetSlopeHingeVtOffset() const;
    void SetSlopeHingeVtOffset(double dHingeOffset);
    OptionalDoubleC GetSlopeRatioMeas() const { return GetItemValue(MI_SLOPE_RATIO_MEAS); }
    void SetSlopeRatioMeas(const OptionalDoubleC& oValue) { SetItemValue(MI_SLOPE_RATIO_MEAS, oValue); }
    OptionalDoubleC GetSlopeRatioMeasComplement() const;
    void SetSlopeRatioMeasComplement(const OptionalDoubleC& oValue);
    OptionalDoubleC GetSlopeDistHinge() const { return GetItemValue(MI_SLOPE_DIST_HINGE); }
    void SetSlopeDistHinge(const OptionalDoubleC& oValue) { SetItemValue(MI_SLOPE_DIST_HINGE, oValue); }
    OptionalDoubleC GetSlopeDistLine() const { return GetItemValue(MI_SLOPE_DIST_LINE); }
    void SetSlopeDistLine(const OptionalDoubleC& oValue) { SetItemValue(MI_SLOPE_DIST_LINE, oValue); }

    short GetGridNextLineMode() const;
    void SetGridNextLineMode(short sMode);
    short GetGridPointIdMode() const;
    void SetGridPointIdMode(short sMode);

    bool IsReverseLine() const;
    void SetReverseLine(bool bRev);
    void ToggleReverseLine();
    // The chosen segment (counted from 1 in the direction of use) as the index of the
    // segment in the line's stored order.
    unsigned long GetSegmentIndex() const;

    // An item another part of the application declares on the model, with the text its
    // failure is reported with.
    struct ItemDeclarationS
    {
        long lId;
        GUI::ModelC::ValueTypeE eType;
        const char* pszAssertion;
    };
    // Declares each item that the model does not hold yet (a second survey or stake-out
    // model on the same line finds them there).
    void DeclareMissingItems(std::initializer_list<ItemDeclarationS> oItems);
// An item of the list, reported by the declaration's call when it fails.
#define REF_LINE_ITEM(id, type)                                                                                        \
    REF::RefLineModelC::ItemDeclarationS                                                                               \
    {                                                                                                                  \
        REF::RefLineModelC::id, GUI::ModelC::type,                                                                     \
            "m_poRefLineModel->AddItem(RefLineModelC::" #id ", RefLineModelC::" #type ")"                               \
    }

    OptionalDoubleC GetItemValue(long lId) const;
    // False when the item is not declared (or is of another type). Inline: a reduction sets
    // its items through it for every position.
    bool SetItemValue(long lId, const OptionalDoubleC& oValue)
    {
        return oValue.m_bValid ? SetItemVal(lId, oValue.m_dValue) : SetItemEmpty(lId);
    }

private:
    void DeclareItems();
    double GetReal(long lId, const char* pszAssertion) const;
    void SetReal(long lId, double dValue, const char* pszAssertion);
    short GetShortItem(long lId, const char* pszAssertion) const;
    void SetShortItem(long lId, short sValue, const char* pszAssertion);

    ConfigModelC* m_poConfigModel = nullptr;
    GTK::GtkModelC* m_poGtkModel = nullptr;
    SAO::SaoModelC* m_poSaoModel = nullptr;
    ABL::GridConverterC m_oGridConverter;
    ABL::JobHelperC m_oJobHelper;
    bool m_bDtmUsed = false;
    bool m_bLineHeight = true;
    bool m_bMovingForward = true;
    long m_lApplMode = 0;
    long m_lTask = 1;
    long m_lStepperState = 0;
    long m_lSlopeType = 0;
    OptionalDoubleC m_oDataBlock;
    GMP::Point3DC m_oBasePoint;
    GMP::Point3DC m_oDefinedPoint;
    StepLineS m_oStepLine;
};
} // namespace REF
