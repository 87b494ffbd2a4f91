/*
 * Adds the design side of a staked point to the survey result record, writing through the base
 * accessor's field helpers. The design offset and the staked offset each refresh a stored
 * difference when they are set, so it follows whichever was written last. A design point type is
 * stored twice, as its number and as a text looked up at writing time, so reading the text needs
 * no lookup.
 */
#include "REF_DbStakeoutResultAccessor.h"

#include "DBR_FieldTable.h"
#include "ODM/DbApplicationC.h"

namespace REF::ACS
{
namespace
{
constexpr DBR::DbFieldS DESIGN_OFFSET = DBR::DoubleField("_DesignOffset", 1);
constexpr DBR::DbFieldS DELTA_OFFSET = DBR::DoubleField("_SAO_DeltaOffset", 1);
constexpr DBR::DbFieldS DESIGN_DIST_START = DBR::DoubleField("_DesignDistStart", 1);
constexpr DBR::DbFieldS DESIGN_DIST_END = DBR::DoubleField("_DesignDistEnd", 1);
constexpr DBR::DbFieldS DESIGN_HT_OFFSET = DBR::DoubleField("_DesignHtOffset", 1);
constexpr DBR::DbFieldS HZ_TYPE = DBR::LongField("_SAO_DPtTypEnum");
constexpr DBR::DbFieldS HZ_TYPE_TEXT = DBR::WTextField("_SAO_DPtTypStr");
constexpr DBR::DbFieldS VT_TYPE = DBR::LongField("_SAO_DPtVTypEnum");
constexpr DBR::DbFieldS VT_TYPE_TEXT = DBR::WTextField("_SAO_DPtVTypStr");

// The texts of the design-point classes (module 10010), horizontal and vertical.
struct TypeTextS
{
    long lType;
    unsigned long ulHorizontal;
    unsigned long ulVertical;
};
// Each class is a single bit, but is matched as a whole value. Only 4, 8, 16 and 32 have a
// vertical text of their own; the other rows repeat the same id.
constexpr TypeTextS g_aTypeTexts[] = {
    {1, 167, 167},     {2, 150, 150},     {4, 140, 168},       {8, 148, 169},       {16, 159, 170},
    {32, 162, 172},    {64, 164, 164},    {128, 156, 156},     {512, 137, 137},     {1024, 138, 138},
    {2048, 139, 139},  {4096, 142, 142},  {8192, 165, 165},    {16384, 145, 145},   {67108864, 152, 152},
    {134217728, 151, 151}, {268435456, 158, 158}, {536870912, 370, 370},
};
} // namespace

DbStakeoutResultAccessorC::DbStakeoutResultAccessorC(ODM::DbDatabaseC* poDatabase) : DbSurveyResultAccessorC(poDatabase)
{
}

double DbStakeoutResultAccessorC::GetDesignOffset() const { return DBR::DbFieldTableC::ReadDouble(*this, DESIGN_OFFSET); }

void DbStakeoutResultAccessorC::SetDesignOffset(double dOffset)
{
    SetDouble(DESIGN_OFFSET, dOffset);
    UpdateDeltaOffset();
}

// Wraps the base setter, because a staked offset stored by the base alone would leave the
// difference at its old value.
void DbStakeoutResultAccessorC::SetStakedOffset(double dOffset)
{
    DbSurveyResultAccessorC::SetStakedOffset(dOffset);
    UpdateDeltaOffset();
}

double DbStakeoutResultAccessorC::GetDeltaOffset() const { return DBR::DbFieldTableC::ReadDouble(*this, DELTA_OFFSET); }

double DbStakeoutResultAccessorC::GetDesignHtOffset() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, DESIGN_HT_OFFSET);
}

StringC DbStakeoutResultAccessorC::GetDesignPointTypeText(bool bVertical) const
{
    StringC strText;
    DBR::DbFieldTableC::ReadString(*this, bVertical ? VT_TYPE_TEXT : HZ_TYPE_TEXT, strText);
    return strText;
}

void DbStakeoutResultAccessorC::UpdateDeltaOffset()
{
    SetDouble(DELTA_OFFSET, GetDesignOffset() - GetStakedOffset());
}
void DbStakeoutResultAccessorC::SetDesignDistStart(double dDistance) { SetDouble(DESIGN_DIST_START, dDistance); }
void DbStakeoutResultAccessorC::SetDesignDistEnd(double dDistance) { SetDouble(DESIGN_DIST_END, dDistance); }
void DbStakeoutResultAccessorC::SetDesignHtOffset(double dOffset) { SetDouble(DESIGN_HT_OFFSET, dOffset); }

void DbStakeoutResultAccessorC::SetDesignPointType(long lType, bool bVertical)
{
    // The number is stored as given, even when no row of the table knows it.
    DBR::DbFieldTableC::Write(*this, bVertical ? VT_TYPE : HZ_TYPE, DBR::DbFieldTableC::MakeLong(bVertical ? VT_TYPE : HZ_TYPE, lType));
    // Only the classes the stepper and the stake-out assign are named; any other value,
    // a class this system never gives a design point, is stored as a station.
    StringC strText(ODM::DbApplicationC::AT_ReferenceLine, 167);
    for (const TypeTextS& oText : g_aTypeTexts)
    {
        // Class 8 gives text 148 horizontally and 169 vertically, while a combination such as 3
        // equals no row and keeps 167.
        if (oText.lType == lType)
        {
            strText = StringC(ODM::DbApplicationC::AT_ReferenceLine, bVertical ? oText.ulVertical : oText.ulHorizontal);
        }
    }
    const DBR::DbFieldS& oTextField = bVertical ? VT_TYPE_TEXT : HZ_TYPE_TEXT;
    DBR::DbFieldTableC::Write(*this, oTextField, DBR::DbFieldTableC::MakeString(oTextField, strText));
}
} // namespace REF::ACS
