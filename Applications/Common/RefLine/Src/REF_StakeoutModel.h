#pragma once
#include "REF_OptionalDouble.h"

#include "GMP/RefCountPtrC.h"
#include "GMP/SegmentC.h"

namespace GUI
{
class ModelC;
}

namespace REF
{
class RefLineModelC;

// The reference-line part of the builds' stake-out models: the values of staking to the
// line are items of the reference-line model, which this part declares and reads and
// writes by name; it keeps what the stake-out computes beside them (the staked distances,
// the segments of the design and the measured point).
class StakeoutModelC
{
public:
    explicit StakeoutModelC(RefLineModelC* poRefLineModel);
    StakeoutModelC(const StakeoutModelC&) = delete;
    StakeoutModelC& operator=(const StakeoutModelC&) = delete;
    virtual ~StakeoutModelC();

    RefLineModelC* GetRefLineModel() const { return m_poRefLineModel; }
    // This object as the framework model of the same build object; null (reported) when
    // it is none.
    GUI::ModelC* GetModelBase();
    bool IsGridStake() const;
    void SetOptionalItem(long lId, const OptionalDoubleC& oValue);

    bool GetApplyShifts() const;
    void SetApplyShifts(bool bApply);
    double GetLeftRightShift() const;
    void SetLeftRightShift(double dOffsAcross);
    double GetVerticalShift() const;
    void SetVerticalShift(double dOffsVertical);

    OptionalDoubleC GetGridAlongBegin() const;
    OptionalDoubleC GetGridIncrementAlong() const;
    OptionalDoubleC GetGridIncrementAcross() const;
    OptionalDoubleC GetDefinedHeight() const;
    void SetDefinedHeight(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDeltaOffset() const;
    void SetDeltaOffset(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDeltaDistAlongLine() const;
    // The chainage difference is the same value.
    void SetDeltaDistAlongLine(const OptionalDoubleC& oValue);
    OptionalDoubleC GetLineOffset() const;
    void SetLineOffset(const OptionalDoubleC& oValue);
    OptionalDoubleC GetDefinedOffset() const;
    OptionalDoubleC GetDefinedDistAlongLine() const;
    OptionalDoubleC GetDeltaHeight() const;
    // Design minus measured, with its cut/fill text: ground below the design is fill
    // ("F"), above it cut ("C"); an undefined value empties both.
    void SetDeltaHeight(const OptionalDoubleC& oValue);
    OptionalDoubleC GetLineHeightDiff() const;
    void SetLineHeightDiff(const OptionalDoubleC& oValue);
    // Valid only with a defined distance and a line length.
    OptionalDoubleC GetDefinedDistToEnd() const;
    short GetGridNextLineMode() const;
    short GetGridPointIdMode() const;

    bool IsDesignHeightValid() const { return m_bDesignHeightValid; }
    void SetDesignHeightValid(bool bValid) { m_bDesignHeightValid = bValid; }
    OptionalDoubleC GetStakedDistStart() const { return m_oStakedDistStart; }
    void SetStakedDistStart(const OptionalDoubleC& oValue) { m_oStakedDistStart = oValue; }
    OptionalDoubleC GetStakedDistEnd() const { return m_oStakedDistEnd; }
    void SetStakedDistEnd(const OptionalDoubleC& oValue) { m_oStakedDistEnd = oValue; }
    OptionalDoubleC GetDesignHtOffset() const { return m_oDesignHtOffset; }
    void SetDesignHtOffset(const OptionalDoubleC& oValue) { m_oDesignHtOffset = oValue; }
    OptionalDoubleC GetDeltaHtStart() const { return m_oDeltaHtStart; }
    void SetDeltaHtStart(const OptionalDoubleC& oValue) { m_oDeltaHtStart = oValue; }
    GMP::RefCountPtrC<GMP::SegmentC> GetDesignSegment() const { return m_spDesignSegment; }
    // Takes the segment; the argument is left empty.
    void SetDesignSegment(GMP::RefCountPtrC<GMP::SegmentC>& spSegment);
    GMP::RefCountPtrC<GMP::SegmentC> GetMeasuredSegment() const { return m_spMeasuredSegment; }
    void SetMeasuredSegment(GMP::RefCountPtrC<GMP::SegmentC>& spSegment);

private:
    OptionalDoubleC Get(long lId) const;

    RefLineModelC* m_poRefLineModel;
    bool m_bDesignHeightValid = false;
    GMP::RefCountPtrC<GMP::SegmentC> m_spDesignSegment;
    OptionalDoubleC m_oStakedDistStart;
    OptionalDoubleC m_oStakedDistEnd;
    OptionalDoubleC m_oDesignHtOffset;
    OptionalDoubleC m_oDeltaHtStart;
    GMP::RefCountPtrC<GMP::SegmentC> m_spMeasuredSegment;
};
} // namespace REF
