#include "CV_SlopePointsAccessor.h"

namespace CV
{
namespace
{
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

const DbFieldS s_aFields[] = {
    WTextField("_2ndLineName", L"2ndStringLine"),
    DoubleField("_CurrentRatio", 9, 1.0 / 2.145),
    DoubleField("_HDiff2ndLine", 1, 12.45),
    DoubleField("_HDiffSlope", 1, 12.45),
    DoubleField("_HingeHDiff", 1, 12.45),
    WTextField("_HingeName", L"MyHingeStringline"),
    DoubleField("_HingeOffset", 1, 12.45),
    DoubleField("_OffsetSlope", 1, 12.45),
    DoubleField("_SlopeDist2Hinge", 1, 12.45),
    WTextField("_SlopeTask", L"MySlope"),
    DoubleField("_SlopeRatio", 9, 1.0 / 2.0),
    DoubleField("_SquareOffset", 1, 12.45),
    DoubleField("_TravelerHeights", 1, 1.0),
    DoubleField("_Offset2ndLine", 1, 12.45),
    DoubleField("_DefHngAbsOff", 1, 1.234),
    DoubleField("_DefHngAbsHgt", 1, 340.0),
    DoubleField("_DefHngRelHgt", 1, 1.234),
    WTextField("_SlpMan", L"Design"),
};

const DbFieldS s_oSlopeType = ShortField("_SlopeType", 1);
const DbFieldS s_oRefOffset = DoubleField("dRefOffset", 1);
} // namespace

DbSlopePointsAccessorC::DbSlopePointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbSlopePointsAccessorC::GetTableName() const { return "CVSlopePoints"; }

void DbSlopePointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    static const DbDefaultS<DbSlopePointsAccessorC> s_aoDefaults[] = {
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
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
    SetSlopeType(1);
}

CV_DB_DOUBLE_SILENT_STUB(DbSlopePointsAccessorC, DesignPtEasting)
CV_DB_DOUBLE_SILENT_STUB(DbSlopePointsAccessorC, DesPtEllHeight)
CV_DB_DOUBLE_SILENT_STUB(DbSlopePointsAccessorC, DesPtNorthing)
CV_DB_DOUBLE_SILENT_STUB(DbSlopePointsAccessorC, DesPtOrtHeight)

CV_DB_WTEXT_PAIR(DbSlopePointsAccessorC, 2ndLineName, s_aFields[F_2ndLineName])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, CurrentRatio, s_aFields[F_CurrentRatio])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, HDiff2ndLine, s_aFields[F_HDiff2ndLine])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, HDiffSlope, s_aFields[F_HDiffSlope])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, HingeHDiff, s_aFields[F_HingeHDiff])
CV_DB_WTEXT_PAIR(DbSlopePointsAccessorC, HingeName, s_aFields[F_HingeName])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, HingeOffset, s_aFields[F_HingeOffset])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, OffsetSlope, s_aFields[F_OffsetSlope])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, SlopeDist2Hinge, s_aFields[F_SlopeDist2Hinge])
CV_DB_WTEXT_PAIR(DbSlopePointsAccessorC, SlopeTask, s_aFields[F_SlopeTask])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, SlopeRatio, s_aFields[F_SlopeRatio])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, SquareOffset, s_aFields[F_SquareOffset])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, TravelerHeights, s_aFields[F_TravelerHeights])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, Offset2ndLine, s_aFields[F_Offset2ndLine])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, DefHngAbsOff, s_aFields[F_DefHngAbsOff])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, DefHngAbsHgt, s_aFields[F_DefHngAbsHgt])
CV_DB_DOUBLE_PAIR(DbSlopePointsAccessorC, DefHngRelHgt, s_aFields[F_DefHngRelHgt])
CV_DB_WTEXT_PAIR(DbSlopePointsAccessorC, SlpMan, s_aFields[F_SlpMan])

void DbSlopePointsAccessorC::SetSlopeType(unsigned char ucSlopeType)
{
    DbFieldTableC::Write(*this, s_oSlopeType, DbFieldTableC::MakeShort(s_oSlopeType, ucSlopeType));
}

// The key has no leading underscore; records carry it in that form.
void DbSlopePointsAccessorC::SetRefOffset(double dValue)
{
    DbFieldTableC::Write(*this, s_oRefOffset, DbFieldTableC::MakeDouble(s_oRefOffset, dValue));
}
} // namespace CV
