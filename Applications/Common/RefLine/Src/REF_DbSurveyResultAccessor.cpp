/*
 * Reads and writes the stored result of a point measured against the reference line, one table
 * field at a time. Several setters also maintain dependent fields: chainages, coordinates and
 * height corrections are stored together with the differences, texts or design height derived from
 * them, so a direct field write would leave those behind. Getters come in two kinds: some return a
 * plain value, others return false when the field is absent. A measured position passes through a
 * grid conversion when GNSS is active, and then through the same coordinate setters as other
 * values.
 */
#include "REF_DbSurveyResultAccessor.h"

#include "DBR_FieldTable.h"
#include "ABL/GpsSurveyModelAccessorI.h"
#include "ABL/GridConverterC.h"
#include "ABL/SystemStateC.h"
#include "GMP/Point3DC.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"

#include <string>

#include <cmath>

namespace REF::ACS
{
namespace
{
// The positions and differences are lengths.
constexpr DBR::DbFieldS STAKED_OFFSET = DBR::DoubleField("_StakedOffset", 1);
// The string is the key under which the table holds the value, so changing one cuts the accessor
// off from values already stored. The second argument tells lengths (1) from angles (2).
constexpr DBR::DbFieldS DESIGN_CHAINAGE = DBR::DoubleField("_DesignChainage", 1);
constexpr DBR::DbFieldS STAKED_CHAINAGE = DBR::DoubleField("_StakedChainage", 1);
constexpr DBR::DbFieldS DELTA_CHAINAGE = DBR::DoubleField("_SAO_DeltaChain", 1);
constexpr DBR::DbFieldS DESIGN_CHAINAGE_TEXT = DBR::WTextField("_SAO_DChainStr");
constexpr DBR::DbFieldS STAKED_CHAINAGE_TEXT = DBR::WTextField("_SAO_ChainStr");
constexpr DBR::DbFieldS DELTA_CHAINAGE_TEXT = DBR::WTextField("_SAO_DeltaChStr");
constexpr DBR::DbFieldS ORTHO_HEIGHT = DBR::DoubleField("_SAO_OrthoHeight", 1);
constexpr DBR::DbFieldS DELTA_HEIGHT = DBR::DoubleField("_SAO_DeltaHt", 1);
constexpr DBR::DbFieldS ABS_DELTA_HEIGHT = DBR::DoubleField("_SAO_AbsDeltaHt", 1);
constexpr DBR::DbFieldS STAKED_DIST_START = DBR::DoubleField("_StakedDistStart", 1);
constexpr DBR::DbFieldS STAKED_DIST_END = DBR::DoubleField("_StakedDistEnd", 1);
constexpr DBR::DbFieldS STAKED_HT_OFFSET = DBR::DoubleField("_StakedHtOffset", 1);
// Slopes are angles from the horizontal.
constexpr DBR::DbFieldS MEASURED_SLOPE = DBR::DoubleField("_MeasuredSlope", 2);
constexpr DBR::DbFieldS MEASURED_SD_HINGE = DBR::DoubleField("_MeasuredSDHing", 1);
constexpr DBR::DbFieldS MEASURED_HD_HINGE = DBR::DoubleField("_MeasuredHDHing", 1);
constexpr DBR::DbFieldS DESIGN_SLOPE = DBR::DoubleField("_DesginSlp", 2);
constexpr DBR::DbFieldS DESIGN_HINGE_H = DBR::DoubleField("_DesignHingeH", 1);
constexpr DBR::DbFieldS DESIGN_HINGE_V = DBR::DoubleField("_DesignHingeV", 1);
constexpr DBR::DbFieldS MEAS_HT_DIFF_HINGE = DBR::DoubleField("_MeasHtDiffHing", 1);
// A narrow text field, unlike the WTextField entries, which is why its setter converts to UTF-8
// and uses MakeText instead of MakeString.
constexpr DBR::DbFieldS SLOPE_CUT_FILL = DBR::TextField("_SlopeCutFill");
constexpr DBR::DbFieldS DELTA_HT_SLOPE = DBR::DoubleField("_DeltaHtSlope", 1);
constexpr DBR::DbFieldS DELTA_PERP_DIST = DBR::DoubleField("_DeltaPerpDist", 1);
constexpr DBR::DbFieldS DELTA_SPAT_DIST = DBR::DoubleField("_DeltaSpatDist", 1);
constexpr DBR::DbFieldS DELTA_HT_START = DBR::DoubleField("_DeltaHtStart", 1);
constexpr DBR::DbFieldS DELTA_PERP_HT_LINE = DBR::DoubleField("_DeltaPerpHtLine", 1);
constexpr DBR::DbFieldS DESIGN_NORTH = DBR::DoubleField("_SAO_DNorth", 1);
constexpr DBR::DbFieldS MEASURED_NORTH = DBR::DoubleField("_SAO_North", 1);
constexpr DBR::DbFieldS DELTA_NORTH = DBR::DoubleField("_SAO_DeltaNorth", 1);
constexpr DBR::DbFieldS DESIGN_EAST = DBR::DoubleField("_SAO_DEast", 1);
constexpr DBR::DbFieldS MEASURED_EAST = DBR::DoubleField("_SAO_East", 1);
constexpr DBR::DbFieldS DELTA_EAST = DBR::DoubleField("_SAO_DeltaEast", 1);
constexpr DBR::DbFieldS POINT_3D_CQ = DBR::WTextField("_SAO_Point3DCQ");
constexpr DBR::DbFieldS INSTR_GROUP = DBR::WTextField("_SAO_InstrGroup");
constexpr DBR::DbFieldS BASE_PT_NORTH = DBR::DoubleField("_BasePtNorth", 1);
constexpr DBR::DbFieldS BASE_PT_EAST = DBR::DoubleField("_BasePtEast", 1);
constexpr DBR::DbFieldS DESIGN_ORTHO_HEIGHT = DBR::DoubleField("_SAO_DOrthoHt", 1);
constexpr DBR::DbFieldS VERT_OFF_COR = DBR::DoubleField("_SAO_VertOffCor", 1);
constexpr int MEAS_SYS_GNSS = 1;
// These three text ids are looked up under module 0, whereas the cut and fill ids below belong to
// the reference line application. The same number under the other module would be a different
// lookup.
constexpr unsigned long TOK_GROUP_TPS = 5670;
constexpr unsigned long TOK_GROUP_GNSS = 5672;
constexpr unsigned long TOK_NO_QUALITY = 5866;
constexpr DBR::DbFieldS REF_ORTHO_HEIGHT = DBR::DoubleField("_SAO_RefOrthoHt", 1);
constexpr unsigned long TOK_CUT = 99;
constexpr unsigned long TOK_FILL = 100;
// The framework's chainage text.
constexpr short CHAINAGE_FORMAT = 0;
} // namespace

DbSurveyResultAccessorC::DbSurveyResultAccessorC(ODM::DbDatabaseC* poDatabase) : GenDbAccessorC(poDatabase) {}

// The stake-out accessor does not override this, so both kinds of result are kept in one table.
const char* DbSurveyResultAccessorC::GetTableName() const { return "RefLineSurveyResult"; }

double DbSurveyResultAccessorC::GetStakedOffset() const { return DBR::DbFieldTableC::ReadDouble(*this, STAKED_OFFSET); }

void DbSurveyResultAccessorC::SetStakedOffset(double dOffset) { SetDouble(STAKED_OFFSET, dOffset); }

// Returns false when the chosen chainage is absent and leaves dChainage as it was, so a real
// chainage of 0 can be told from a missing one.
bool DbSurveyResultAccessorC::GetChainage(bool bDesign, double& dChainage) const
{
    return GetDouble(bDesign ? DESIGN_CHAINAGE : STAKED_CHAINAGE, dChainage);
}

// Stores the number, its text and, once both chainages exist, the difference with its text. With
// design 120.0 stored first there is no difference yet; staked 118.5 then makes it 1.5. The order
// of the two calls does not matter.
void DbSurveyResultAccessorC::SetChainage(double dChainage, bool bDesign)
{
    SetDouble(bDesign ? DESIGN_CHAINAGE : STAKED_CHAINAGE, dChainage);
    UpdateDeltaChainage();
    SetChainageText(bDesign ? DESIGN_CHAINAGE_TEXT : STAKED_CHAINAGE_TEXT, dChainage);
    double dDelta = 0.0;
    // Reads back what UpdateDeltaChainage stored, so this has to come after it; without a stored
    // difference no text is written.
    if (GetDeltaChainage(dDelta))
    {
        SetChainageText(DELTA_CHAINAGE_TEXT, dDelta);
    }
}

bool DbSurveyResultAccessorC::GetDeltaChainage(double& dDelta) const { return GetDouble(DELTA_CHAINAGE, dDelta); }

bool DbSurveyResultAccessorC::GetOrthoHeight(double& dHeight) const { return GetDouble(ORTHO_HEIGHT, dHeight); }

void DbSurveyResultAccessorC::SetOrthoHeight(double dHeight) { SetDouble(ORTHO_HEIGHT, dHeight); }

bool DbSurveyResultAccessorC::GetDeltaHt(double& dDelta) const { return GetDouble(DELTA_HEIGHT, dDelta); }

// Keeps the unsigned height difference in step with the signed one: -0.035 is stored beside 0.035.
void DbSurveyResultAccessorC::SetDeltaHt(double dDelta)
{
    SetDouble(DELTA_HEIGHT, dDelta);
    SetDouble(ABS_DELTA_HEIGHT, std::fabs(dDelta));
}

void DbSurveyResultAccessorC::SetStakedDistStart(double dDistance) { SetDouble(STAKED_DIST_START, dDistance); }
void DbSurveyResultAccessorC::SetStakedDistEnd(double dDistance) { SetDouble(STAKED_DIST_END, dDistance); }
void DbSurveyResultAccessorC::SetStakedHtOffset(double dOffset) { SetDouble(STAKED_HT_OFFSET, dOffset); }
void DbSurveyResultAccessorC::SetMeasuredSlope(double dSlope) { SetDouble(MEASURED_SLOPE, dSlope); }
void DbSurveyResultAccessorC::SetMeasuredSDHing(double dDistance) { SetDouble(MEASURED_SD_HINGE, dDistance); }
void DbSurveyResultAccessorC::SetMeasuredHDHing(double dDistance) { SetDouble(MEASURED_HD_HINGE, dDistance); }
void DbSurveyResultAccessorC::SetDesignSlope(double dSlope) { SetDouble(DESIGN_SLOPE, dSlope); }
void DbSurveyResultAccessorC::SetDesignHingeH(double dOffset) { SetDouble(DESIGN_HINGE_H, dOffset); }
void DbSurveyResultAccessorC::SetDesignHingeV(double dOffset) { SetDouble(DESIGN_HINGE_V, dOffset); }
void DbSurveyResultAccessorC::SetMeasHtDiffHing(double dDelta) { SetDouble(MEAS_HT_DIFF_HINGE, dDelta); }
void DbSurveyResultAccessorC::SetDeltaHtSlope(double dDelta) { SetDouble(DELTA_HT_SLOPE, dDelta); }
void DbSurveyResultAccessorC::SetDeltaPerpDist(double dDistance) { SetDouble(DELTA_PERP_DIST, dDistance); }
void DbSurveyResultAccessorC::SetDeltaSpatDist(double dDistance) { SetDouble(DELTA_SPAT_DIST, dDistance); }
void DbSurveyResultAccessorC::SetDeltaHtStart(double dDelta) { SetDouble(DELTA_HT_START, dDelta); }
void DbSurveyResultAccessorC::SetDeltaPerpHtLine(double dDelta) { SetDouble(DELTA_PERP_HT_LINE, dDelta); }
void DbSurveyResultAccessorC::SetBasePtEast(double dEast) { SetDouble(BASE_PT_EAST, dEast); }
void DbSurveyResultAccessorC::SetBasePtNorth(double dNorth) { SetDouble(BASE_PT_NORTH, dNorth); }

void DbSurveyResultAccessorC::SetSlopeCutFill(double dDelta)
{
    // Only the sign counts: -0.02 gives the cut text, 0.02 and exactly 0 give the fill text. The
    // text is fixed at the time of writing, and the size of the difference is not kept here.
    const std::string strText = StringC(ODM::DbApplicationC::AT_ReferenceLine, dDelta < 0.0 ? TOK_CUT : TOK_FILL).ToUtf8();
    DBR::DbFieldTableC::Write(*this, SLOPE_CUT_FILL, DBR::DbFieldTableC::MakeText(SLOPE_CUT_FILL, strText.c_str()));
}

double DbSurveyResultAccessorC::GetNorth(bool bDesign) const
{
    return DBR::DbFieldTableC::ReadDouble(*this, bDesign ? DESIGN_NORTH : MEASURED_NORTH);
}

// The difference is design minus measured and is renewed on each call. A missing side counts as 0,
// unlike with chainages, so the difference means something only after both sides are set: measured
// 500.0 alone gives -500.0, and design 500.2 then gives 0.2.
void DbSurveyResultAccessorC::SetNorth(double dNorth, bool bDesign)
{
    SetDouble(bDesign ? DESIGN_NORTH : MEASURED_NORTH, dNorth);
    SetDouble(DELTA_NORTH, GetNorth(true) - GetNorth(false));
}

double DbSurveyResultAccessorC::GetEast(bool bDesign) const
{
    return DBR::DbFieldTableC::ReadDouble(*this, bDesign ? DESIGN_EAST : MEASURED_EAST);
}

void DbSurveyResultAccessorC::SetEast(double dEast, bool bDesign)
{
    SetDouble(bDesign ? DESIGN_EAST : MEASURED_EAST, dEast);
    SetDouble(DELTA_EAST, GetEast(true) - GetEast(false));
}

void DbSurveyResultAccessorC::SetPoint3DCQ(const StringC& strQuality)
{
    DBR::DbFieldTableC::Write(*this, POINT_3D_CQ, DBR::DbFieldTableC::MakeString(POINT_3D_CQ, strQuality));
}

void DbSurveyResultAccessorC::SetInstrGroup(const StringC& strGroup)
{
    DBR::DbFieldTableC::Write(*this, INSTR_GROUP, DBR::DbFieldTableC::MakeString(INSTR_GROUP, strGroup));
}

// Gives a plain value without telling whether the field exists; the overload with an output
// argument reports absence.
double DbSurveyResultAccessorC::GetDesignOrthoHeight() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, DESIGN_ORTHO_HEIGHT);
}

double DbSurveyResultAccessorC::GetDeltaNorth() const { return DBR::DbFieldTableC::ReadDouble(*this, DELTA_NORTH); }
double DbSurveyResultAccessorC::GetDeltaEast() const { return DBR::DbFieldTableC::ReadDouble(*this, DELTA_EAST); }

StringC DbSurveyResultAccessorC::GetPoint3DCQ() const
{
    StringC strText;
    DBR::DbFieldTableC::ReadString(*this, POINT_3D_CQ, strText);
    return strText;
}

StringC DbSurveyResultAccessorC::GetInstrGroup() const
{
    StringC strText;
    DBR::DbFieldTableC::ReadString(*this, INSTR_GROUP, strText);
    return strText;
}

bool DbSurveyResultAccessorC::GetBasePtNorth(double& dNorth) const { return GetDouble(BASE_PT_NORTH, dNorth); }
bool DbSurveyResultAccessorC::GetBasePtEast(double& dEast) const { return GetDouble(BASE_PT_EAST, dEast); }
bool DbSurveyResultAccessorC::GetMeasuredPosition(double& dNorth, double& dEast) const
{
    return GetPair(MEASURED_NORTH, MEASURED_EAST, dNorth, dEast);
}

bool DbSurveyResultAccessorC::GetDesignPosition(double& dNorth, double& dEast) const
{
    return GetPair(DESIGN_NORTH, DESIGN_EAST, dNorth, dEast);
}

bool DbSurveyResultAccessorC::GetBasePoint(double& dNorth, double& dEast) const
{
    return GetPair(BASE_PT_NORTH, BASE_PT_EAST, dNorth, dEast);
}

bool DbSurveyResultAccessorC::GetPair(const DBR::DbFieldS& oNorth, const DBR::DbFieldS& oEast, double& dNorth,
                                      double& dEast) const
{
    // Both values go into locals first, so when only one coordinate is stored the caller's pair
    // stays untouched instead of half changed.
    double dReadNorth = 0.0;
    double dReadEast = 0.0;
    if (!GetDouble(oNorth, dReadNorth) || !GetDouble(oEast, dReadEast))
    {
        return false;
    }
    dNorth = dReadNorth;
    dEast = dReadEast;
    return true;
}

bool DbSurveyResultAccessorC::GetVertOffCor(double& dCorrection) const { return GetDouble(VERT_OFF_COR, dCorrection); }

// The position is taken by value because the grid conversion works on it, and the caller's copy
// keeps its original coordinates. Without a usable plan position no coordinates are written and
// earlier ones remain, but the instrument group and the quality text are still set.
void DbSurveyResultAccessorC::SetMeasuredPosition(SensorData::PositionC oPosition, ABL::GridConverterC& oConverter,
                                                  const ABL::GpsSurveyModelAccessorI* poGnss)
{
    const bool bGnss = ABL::SystemStateC::Instance()->IsMeasSysActive(MEAS_SYS_GNSS);
    bool bUsable = oPosition.HasPlan();
    // The conversion runs only for GNSS with plan coordinates present; total station coordinates
    // are used as they come. A failed conversion must clear bUsable, or unconverted values would
    // be stored as east and north.
    if (bUsable && bGnss && !oConverter.Convert(oPosition))
    {
        UTL_ASSERT_TEXT("bMesPosValid");
        bUsable = false;
    }
    if (bUsable)
    {
        SetEast(oPosition.GetEast(), false);
        SetNorth(oPosition.GetNorth(), false);
        // Height is optional: a two-dimensional, undefined or non-finite one is skipped, while
        // east and north stay stored.
        if (oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oPosition.GetHeight()) && std::isfinite(oPosition.GetHeight()))
        {
            SetOrthoHeight(oPosition.GetHeight());
        }
    }
    SetInstrGroup(StringC(0, bGnss ? TOK_GROUP_GNSS : TOK_GROUP_TPS));
    // The total station's coordinates carry no quality of their own.
    double dQuality = 0.0;
    if (!bGnss)
    {
        SetPoint3DCQ(GUI::FormatDistance(0.0, 0));
    }
    else if (bUsable && poGnss != nullptr && poGnss->GetCoordQuality(dQuality))
    {
        // Needs a usable position as well as a quality, so a failed conversion never shows a
        // figure for coordinates that were not stored.
        SetPoint3DCQ(GUI::FormatDistance(dQuality, 0));
    }
    else
    {
        SetPoint3DCQ(StringC(0, TOK_NO_QUALITY));
    }
}

void DbSurveyResultAccessorC::SetBasePoint(const GMP::Point3DC& oBase)
{
    // An empty point leaves any earlier base point in place. X is east and Y is north.
    if (!oBase.IsEmpty())
    {
        SetBasePtEast(oBase.GetX());
        SetBasePtNorth(oBase.GetY());
    }
}

// Sets offsets, distances and height differences to 0. Chainages, coordinates, slopes and hinge
// values are not written, so in a new record their absence can still be detected.
void DbSurveyResultAccessorC::InitDefaults()
{
    for (const DBR::DbFieldS* poField : {&STAKED_OFFSET, &STAKED_DIST_START, &STAKED_DIST_END})
    {
        SetDouble(*poField, 0.0);
    }
    // Goes through the setter, not the loops, so that the absolute difference becomes 0 too.
    SetDeltaHt(0.0);
    for (const DBR::DbFieldS* poField :
         {&STAKED_HT_OFFSET, &DELTA_HT_SLOPE, &DELTA_PERP_DIST, &DELTA_SPAT_DIST, &DELTA_HT_START, &DELTA_PERP_HT_LINE})
    {
        SetDouble(*poField, 0.0);
    }
}

// On failure dValue is not touched. UpdateDesignOrthoHeight relies on this to let a missing part
// count as the 0.0 it started with.
bool DbSurveyResultAccessorC::GetDouble(const DBR::DbFieldS& oField, double& dValue) const
{
    ODM::DbVariantC oValue;
    if (!GetField(oField.pszKey, oValue))
    {
        return false;
    }
    dValue = oValue.GetDouble();
    return true;
}

void DbSurveyResultAccessorC::SetDouble(const DBR::DbFieldS& oField, double dValue)
{
    DBR::DbFieldTableC::Write(*this, oField, DBR::DbFieldTableC::MakeDouble(oField, dValue));
}

// Returns false and writes nothing until both chainages are stored; SetChainage depends on this to
// hold back the difference text.
bool DbSurveyResultAccessorC::UpdateDeltaChainage()
{
    double dDesign = 0.0;
    double dStaked = 0.0;
    if (!GetChainage(true, dDesign) || !GetChainage(false, dStaked))
    {
        return false;
    }
    SetDouble(DELTA_CHAINAGE, dDesign - dStaked);
    return true;
}

void DbSurveyResultAccessorC::SetChainageText(const DBR::DbFieldS& oField, double dChainage)
{
    const StringC strText = GUI::FormatChainage(dChainage, CHAINAGE_FORMAT);
    DBR::DbFieldTableC::Write(*this, oField, DBR::DbFieldTableC::MakeString(oField, strText));
}

// The design height as the corrections make it.

bool DbSurveyResultAccessorC::GetDesignOrthoHeight(double& dHeight) const
{
    return GetDouble(DESIGN_ORTHO_HEIGHT, dHeight);
}

// A new reference height drops any earlier correction, so SetVertOffCor has to be called after
// this. Reference 100.00 gives design height 100.00, and a correction of 0.25 then makes it
// 100.25.
void DbSurveyResultAccessorC::SetRefOrthoHeight(double dHeight)
{
    SetDouble(REF_ORTHO_HEIGHT, dHeight);
    SetDouble(VERT_OFF_COR, 0.0);
    UpdateDesignOrthoHeight();
}

void DbSurveyResultAccessorC::SetVertOffCor(double dCorrection)
{
    // Replaces the previous correction and does not add to it: 0.25 followed by 0.10 on reference
    // 100.00 gives 100.10.
    SetDouble(VERT_OFF_COR, dCorrection);
    UpdateDesignOrthoHeight();
}

void DbSurveyResultAccessorC::UpdateDesignOrthoHeight()
{
    double dReference = 0.0;
    double dCorrection = 0.0;
    const bool bReference = GetDouble(REF_ORTHO_HEIGHT, dReference);
    const bool bCorrection = GetDouble(VERT_OFF_COR, dCorrection);
    if (bReference || bCorrection)
    {
        // Always computed from the stored reference, never from the last design height, so
        // repeated corrections cannot pile up.
        SetDouble(DESIGN_ORTHO_HEIGHT, dReference + dCorrection);
    }
}
} // namespace REF::ACS
