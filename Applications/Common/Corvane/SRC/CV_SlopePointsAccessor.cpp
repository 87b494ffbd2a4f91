/*
 * Describes the record of a staked slope point: its fields, their defaults and their accessors, on
 * top of the common point record. Eighteen fields share one table that is indexed by the enum and
 * used by both InitDefaults and the accessor pairs. The slope type and the reference offset stand
 * apart, with their own descriptors and hand-written setters. SlopeModelC fills the record through
 * these setters when a point is stored.
 */
#include "CV_SlopePointsAccessor.h"

namespace CV
{
namespace
{
// Each value is an index into s_aFields: F_SlopeRatio is 10 and must meet "_SlopeRatio". A field
// inserted in one list only would make all later accessors use the wrong column.
enum FieldE
{
    F_2ndLineName,
    F_CurrentRatio,
    F_HDiff2ndLine,
    F_HDiffSlope,
    F_HingeHDiff,
    F_HingeName,
    F_HingeOffset,
    F_OffsetSlope,
    F_SlopeDist2Hinge,
    F_SlopeTask,
    F_SlopeRatio,
    F_SquareOffset,
    F_TravelerHeights,
    F_Offset2ndLine,
    F_DefHngAbsOff,
    F_DefHngAbsHgt,
    F_DefHngRelHgt,
    F_SlpMan,
};

// The names are the keys under which the values are stored, so renaming one cuts the link to
// records already written. Ratios are plain quotients: 1.0 / 2.145 is about 0.466 and 1.0 / 2.0 is
// 0.5.
const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_2ndLineName", L"2ndStringLine"),
    DBR::DoubleField("_CurrentRatio", 9, 1.0 / 2.145),
    DBR::DoubleField("_HDiff2ndLine", 1, 12.45),
    DBR::DoubleField("_HDiffSlope", 1, 12.45),
    DBR::DoubleField("_HingeHDiff", 1, 12.45),
    DBR::WTextField("_HingeName", L"MyHingeStringline"),
    DBR::DoubleField("_HingeOffset", 1, 12.45),
    DBR::DoubleField("_OffsetSlope", 1, 12.45),
    DBR::DoubleField("_SlopeDist2Hinge", 1, 12.45),
    DBR::WTextField("_SlopeTask", L"MySlope"),
    DBR::DoubleField("_SlopeRatio", 9, 1.0 / 2.0),
    DBR::DoubleField("_SquareOffset", 1, 12.45),
    DBR::DoubleField("_TravelerHeights", 1, 1.0),
    DBR::DoubleField("_Offset2ndLine", 1, 12.45),
    DBR::DoubleField("_DefHngAbsOff", 1, 1.234),
    DBR::DoubleField("_DefHngAbsHgt", 1, 340.0),
    DBR::DoubleField("_DefHngRelHgt", 1, 1.234),
    DBR::WTextField("_SlpMan", L"Design"),
};

// Kept out of the table because its setter takes a byte and does not come from the pair macros.
const DBR::DbFieldS s_oSlopeType = DBR::ShortField("_SlopeType", 1);
// InitDefaults writes nothing for this field, so it is filled only through SetRefOffset.
const DBR::DbFieldS s_oRefOffset = DBR::DoubleField("dRefOffset", 1);
} // namespace

DbSlopePointsAccessorC::DbSlopePointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbSlopePointsAccessorC::GetTableName() const { return "CVSlopePoints"; }

// The common point fields get their defaults first, then the slope fields. A new table field needs
// a row here as well as its enum value, descriptor and accessor pair.
void DbSlopePointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    // The rows hold only member pointers and field addresses and no state of an object, so one
    // static table serves every accessor.
    static const DBR::DbDefaultS<DbSlopePointsAccessorC> s_aoDefaults[] = {
        {&DbSlopePointsAccessorC::Set2ndLineName, &s_aFields[F_2ndLineName]},
        {&DbSlopePointsAccessorC::SetCurrentRatio, &s_aFields[F_CurrentRatio]},
        {&DbSlopePointsAccessorC::SetHDiff2ndLine, &s_aFields[F_HDiff2ndLine]},
        {&DbSlopePointsAccessorC::SetHDiffSlope, &s_aFields[F_HDiffSlope]},
        {&DbSlopePointsAccessorC::SetHingeHDiff, &s_aFields[F_HingeHDiff]},
        {&DbSlopePointsAccessorC::SetHingeName, &s_aFields[F_HingeName]},
        {&DbSlopePointsAccessorC::SetHingeOffset, &s_aFields[F_HingeOffset]},
        {&DbSlopePointsAccessorC::SetOffsetSlope, &s_aFields[F_OffsetSlope]},
        {&DbSlopePointsAccessorC::SetSlopeDist2Hinge, &s_aFields[F_SlopeDist2Hinge]},
        {&DbSlopePointsAccessorC::SetSlopeTask, &s_aFields[F_SlopeTask]},
        {&DbSlopePointsAccessorC::SetSlopeRatio, &s_aFields[F_SlopeRatio]},
        {&DbSlopePointsAccessorC::SetSquareOffset, &s_aFields[F_SquareOffset]},
        {&DbSlopePointsAccessorC::SetTravelerHeights, &s_aFields[F_TravelerHeights]},
        {&DbSlopePointsAccessorC::SetOffset2ndLine, &s_aFields[F_Offset2ndLine]},
        {&DbSlopePointsAccessorC::SetDefHngAbsOff, &s_aFields[F_DefHngAbsOff]},
        {&DbSlopePointsAccessorC::SetDefHngAbsHgt, &s_aFields[F_DefHngAbsHgt]},
        {&DbSlopePointsAccessorC::SetDefHngRelHgt, &s_aFields[F_DefHngRelHgt]},
        {&DbSlopePointsAccessorC::SetSlpMan, &s_aFields[F_SlpMan]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
    // Set by hand because the slope type has no row in the defaults table.
    SetSlopeType(1);
}

// These four names have no entry in s_aFields, unlike the pairs below, so the slope record
// describes no column for the design point's coordinates.
DBR_DOUBLE_SILENT_STUB(DbSlopePointsAccessorC, DesignPtEasting)
DBR_DOUBLE_SILENT_STUB(DbSlopePointsAccessorC, DesPtEllHeight)
DBR_DOUBLE_SILENT_STUB(DbSlopePointsAccessorC, DesPtNorthing)
DBR_DOUBLE_SILENT_STUB(DbSlopePointsAccessorC, DesPtOrtHeight)

DBR_WTEXT_PAIR(DbSlopePointsAccessorC, 2ndLineName, s_aFields[F_2ndLineName])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, CurrentRatio, s_aFields[F_CurrentRatio])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, HDiff2ndLine, s_aFields[F_HDiff2ndLine])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, HDiffSlope, s_aFields[F_HDiffSlope])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, HingeHDiff, s_aFields[F_HingeHDiff])
DBR_WTEXT_PAIR(DbSlopePointsAccessorC, HingeName, s_aFields[F_HingeName])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, HingeOffset, s_aFields[F_HingeOffset])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, OffsetSlope, s_aFields[F_OffsetSlope])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, SlopeDist2Hinge, s_aFields[F_SlopeDist2Hinge])
DBR_WTEXT_PAIR(DbSlopePointsAccessorC, SlopeTask, s_aFields[F_SlopeTask])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, SlopeRatio, s_aFields[F_SlopeRatio])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, SquareOffset, s_aFields[F_SquareOffset])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, TravelerHeights, s_aFields[F_TravelerHeights])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, Offset2ndLine, s_aFields[F_Offset2ndLine])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, DefHngAbsOff, s_aFields[F_DefHngAbsOff])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, DefHngAbsHgt, s_aFields[F_DefHngAbsHgt])
DBR_DOUBLE_PAIR(DbSlopePointsAccessorC, DefHngRelHgt, s_aFields[F_DefHngRelHgt])
DBR_WTEXT_PAIR(DbSlopePointsAccessorC, SlpMan, s_aFields[F_SlpMan])

void DbSlopePointsAccessorC::SetSlopeType(unsigned char ucSlopeType)
{
    // The byte is widened to the short that the field is declared with. The same descriptor must
    // go to both calls, so that the value is built for the field it is written to.
    DBR::DbFieldTableC::Write(*this, s_oSlopeType, DBR::DbFieldTableC::MakeShort(s_oSlopeType, ucSlopeType));
}

// The key has no leading underscore; records carry it in that form.
void DbSlopePointsAccessorC::SetRefOffset(double dValue)
{
    // SlopeModelC calls this only for slope methods 0, 3 and 4, so whoever reads the records must
    // not count on a reference offset for each point.
    DBR::DbFieldTableC::Write(*this, s_oRefOffset, DBR::DbFieldTableC::MakeDouble(s_oRefOffset, dValue));
}
} // namespace CV
