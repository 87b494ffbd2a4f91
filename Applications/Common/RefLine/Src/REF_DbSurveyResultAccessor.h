#pragma once
#include "REF_GenDbAccessor.h"

#include "Common/StringC.h"

namespace ABL
{
class GpsSurveyModelAccessorI;
class GridConverterC;
}
namespace GMP
{
class Point3DC;
}
namespace SensorData
{
class PositionC;
}
namespace DBR
{
struct DbFieldS;
}

namespace REF::ACS
{
// The result a point measured to the reference line keeps in the measurement job: where
// it lies against the line and its heights. The height difference is the survey's,
// measured minus the line.
class DbSurveyResultAccessorC : public GenDbAccessorC
{
public:
    explicit DbSurveyResultAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;

    // 0 when absent.
    double GetStakedOffset() const;
    void SetStakedOffset(double dOffset);
    // The design (bDesign) or the measured chainage; false, out unchanged, when absent.
    bool GetChainage(bool bDesign, double& dChainage) const;
    // Also keeps the chainage as text and, once both are there, their difference (design
    // minus measured) as a number and as text.
    void SetChainage(double dChainage, bool bDesign);
    // False, out unchanged, when absent.
    bool GetDeltaChainage(double& dDelta) const;
    // The measured orthometric height; false, out unchanged, when absent.
    bool GetOrthoHeight(double& dHeight) const;
    void SetOrthoHeight(double dHeight);
    // False, out unchanged, when absent.
    bool GetDeltaHt(double& dDelta) const;
    // Keeps its size beside it.
    void SetDeltaHt(double dDelta);
    void SetStakedDistStart(double dDistance);
    void SetStakedDistEnd(double dDistance);
    void SetStakedHtOffset(double dOffset);
    void SetMeasuredSlope(double dSlope);
    void SetMeasuredSDHing(double dDistance);
    void SetMeasuredHDHing(double dDistance);
    void SetDesignSlope(double dSlope);
    void SetDesignHingeH(double dOffset);
    void SetDesignHingeV(double dOffset);
    void SetMeasHtDiffHing(double dDelta);
    // "C" below the slope, "F" on or above it.
    void SetSlopeCutFill(double dDelta);
    void SetDeltaHtSlope(double dDelta);
    void SetDeltaPerpDist(double dDistance);
    void SetDeltaSpatDist(double dDistance);
    void SetDeltaHtStart(double dDelta);
    void SetDeltaPerpHtLine(double dDelta);
    // The design (bDesign) or the measured coordinate; each keeps the difference design
    // minus measured beside it (an absent one counts 0).
    double GetNorth(bool bDesign) const;
    void SetNorth(double dNorth, bool bDesign);
    double GetEast(bool bDesign) const;
    void SetEast(double dEast, bool bDesign);
    void SetPoint3DCQ(const StringC& strQuality);
    void SetInstrGroup(const StringC& strGroup);
    void SetBasePtEast(double dEast);
    void SetBasePtNorth(double dNorth);
    // The readers of the stored point's values, for the cut sheet and the results viewer.
    // 0 when absent.
    double GetDesignOrthoHeight() const;
    double GetDeltaNorth() const;
    double GetDeltaEast() const;
    // Empty when absent.
    StringC GetPoint3DCQ() const;
    StringC GetInstrGroup() const;
    // False, out unchanged, when absent.
    bool GetBasePtNorth(double& dNorth) const;
    bool GetBasePtEast(double& dEast) const;
    // The measured and the design position and the foot on the line as pairs; false, outs
    // unchanged, when the record lacks either coordinate.
    bool GetMeasuredPosition(double& dNorth, double& dEast) const;
    bool GetDesignPosition(double& dNorth, double& dEast) const;
    bool GetBasePoint(double& dNorth, double& dEast) const;
    bool GetVertOffCor(double& dCorrection) const;
    // The measured position of the stored point, in the grid (a receiver's brought there by
    // the converter; one that cannot be is left out, reported), with the instrument group
    // and the coordinate quality of the sensor.
    // A GNSS position's 3D quality comes from the receiver's survey model when it is given.
    void SetMeasuredPosition(SensorData::PositionC oPosition, ABL::GridConverterC& oConverter,
                             const ABL::GpsSurveyModelAccessorI* poGnss = nullptr);
    // The foot of the measured point on the line, when there is one.
    void SetBasePoint(const GMP::Point3DC& oBase);
    // The fields with a default, written as a new record is made.
    void InitDefaults() override;

    // The design height is the reference's height plus the vertical offset corrections;
    // each of these setters works it out anew.
    void SetRefOrthoHeight(double dHeight);
    void SetVertOffCor(double dCorrection);
    // Whether the result has a design height of its own; out unchanged when not.
    bool GetDesignOrthoHeight(double& dHeight) const;

protected:
    // False, out unchanged, when absent.
    bool GetDouble(const DBR::DbFieldS& oField, double& dValue) const;
    void SetDouble(const DBR::DbFieldS& oField, double dValue);

private:
    bool GetPair(const DBR::DbFieldS& oNorth, const DBR::DbFieldS& oEast, double& dNorth, double& dEast) const;
    void UpdateDesignOrthoHeight();
    bool UpdateDeltaChainage();
    void SetChainageText(const DBR::DbFieldS& oField, double dChainage);
};
} // namespace REF::ACS
