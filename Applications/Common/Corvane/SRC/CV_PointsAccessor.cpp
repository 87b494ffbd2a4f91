/*
 * Maps the fields of the CVPoints table to typed getters and setters. One table of field
 * descriptions holds key and default, an enum indexes it, and macros generate each accessor pair
 * from an entry. The generated setters go through SetValue, which either writes the field at once
 * or, in buffered mode, queues the pair until WriteBufferedValues is called. A buffered accessor
 * therefore has to be flushed before it is destroyed; the destructor only reports what is left.
 */
#include "CV_PointsAccessor.h"

namespace CV
{
namespace
{
// These are positions in s_aFields, so both lists must keep the same order. F_CutFill is 11 and
// has to meet the twelfth entry, "_CutFill". An entry inserted in only one of the lists shifts the
// ones after it, and their accessors would then read and write neighbouring fields without any
// error from the compiler, as long as the index stays inside the table.
enum FieldE
{
    F_CentreLineGrade,
    F_CLineHeight,
    F_CLineRadius,
    F_CLineTangent,
    F_CLineType,
    F_ChainageInc,
    F_CurrentChainage,
    F_SqrOffVertAlign,
    F_LenOnVertAlign,
    F_ActHgtEndVtlPnt,
    F_DelHgtEndVtlPnt,
    F_CutFill,
    F_DefinedChainage,
    F_DeltaChainage,
    F_DeltaHeight,
    F_DeltaOffset,
    F_DesignPtEasting,
    F_DesPtEllHeight,
    F_DesPtNorthing,
    F_DesPtOrtHeight,
    F_HeightDiffCLine,
    F_NearestTangPt,
    F_NearestVtTangPt,
    F_OffsetCLine,
    F_StakeHeightDiff,
    F_StakeOffset,
    F_StakeDiff1D,
    F_StakeDiff2D,
    F_StakeDiff3D,
    F_StakeDiffEast,
    F_StakeDiffHeight,
    F_StakeDiffNorth,
    F_CurrDesEast,
    F_CurrDesNorth,
    F_CurrDesHeight,
    F_DirToPoint,
    F_DistToPoint,
    F_OffDirMethod,
    F_DefAngleToAlgn,
    F_ActAngleToAlgn,
    F_RoadScaleFactor,
    F_SquSlopeDist,
};

// The key is the name under which the value is stored, so changing one cuts the accessor off from
// records already written. The last argument of most entries is the default, for example 950.0 for
// "_CLineRadius". Six entries have none: the two end-of-vertical-point heights, the nearest
// vertical tangent point, the offset direction method and the two angles to the alignment. The
// same six are absent from the list in InitDefaults.
const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_CentreLineGrade", 9, 1.5408053219380187),
    DBR::DoubleField("_CLineHeight", 1, 340.0),
    DBR::DoubleField("_CLineRadius", 1, 950.0),
    DBR::DoubleField("_CLineTangent", 9, 54.0),
    DBR::ShortField("_CLineType", 2),
    DBR::DoubleField("_ChainageInc", 1, 10.0),
    DBR::DoubleField("_CurrentChainage", 1, 579.789),
    DBR::DoubleField("_SqrOffVertAlign", 1, 0.0),
    DBR::DoubleField("_LenOnVertAlign", 1, 0.0),
    DBR::DoubleField("_ActHgtEndVtlPnt", 1),
    DBR::DoubleField("_DelHgtEndVtlPnt", 1),
    DBR::TextField("_CutFill", "Cut"),
    DBR::DoubleField("_DefinedChainage", 1, 579.0),
    DBR::DoubleField("_DeltaChainage", 1, 12.45),
    DBR::DoubleField("_DeltaHeight", 1, 0.053),
    DBR::DoubleField("_DeltaOffset", 1, 12.45),
    DBR::DoubleField("_DesignPtEasting", 1, 750000.0),
    DBR::DoubleField("_DesPtEllHeight", 1, 297.0),
    DBR::DoubleField("_DesPtNorthing", 1, 250000.0),
    DBR::DoubleField("_DesPtOrtHeight", 1, 340.0),
    DBR::DoubleField("_HeightDiffCLine", 1, 12.45),
    DBR::DoubleField("_NearestTangPt", 1, 12.45),
    DBR::DoubleField("_NearestVtTangPt", 1),
    DBR::DoubleField("_OffsetCLine", 1, 12.45),
    DBR::DoubleField("_StakeHeightDiff", 1, 1.5),
    DBR::DoubleField("_StakeOffset", 1, 1.5),
    DBR::DoubleField("_StakeDiff1D", 1, 0.323),
    DBR::DoubleField("_StakeDiff2D", 1, 0.234),
    DBR::DoubleField("_StakeDiff3D", 1, 0.323),
    DBR::DoubleField("_StakeDiffEast", 1, 0.182),
    DBR::DoubleField("_StakeDiffHeight", 1, 0.102),
    DBR::DoubleField("_StakeDiffNorth", 1, 0.212),
    DBR::DoubleField("_CurrDesEast", 1, 0.0),
    DBR::DoubleField("_CurrDesNorth", 1, 0.0),
    DBR::DoubleField("_CurrDesHeight", 1, 0.0),
    DBR::DoubleField("_DirToPoint", 9, 0.0),
    DBR::DoubleField("_DistToPoint", 1, 0.0),
    DBR::ShortField("_OffDirMethod"),
    DBR::DoubleField("_DefAngleToAlgn", 9),
    DBR::DoubleField("_ActAngleToAlgn", 9),
    DBR::DoubleField("_RoadScaleFactor", 0, 1.0),
    DBR::DoubleField("_SquSlopeDist", 1, 0.0),
};
} // namespace

// The shared setters go through SetValue.
#define CV_DB_SHARED_DOUBLE_PAIR(Class, Name, Field)                                                              \
    double Class::Get##Name() const { return DBR::DbFieldTableC::ReadDouble(*this, Field); }                          \
    void Class::Set##Name(double dValue) { SetValue(Field.pszKey, DBR::DbFieldTableC::MakeDouble(Field, dValue)); }
// Same pattern for short values. Field is pasted into both bodies, so it has to be an expression
// that can be evaluated twice without effect, as the plain table entries are.
#define CV_DB_SHARED_SHORT_PAIR(Class, Name, Field)                                                               \
    short Class::Get##Name() const { return DBR::DbFieldTableC::ReadShort(*this, Field); }                            \
    void Class::Set##Name(short nValue) { SetValue(Field.pszKey, DBR::DbFieldTableC::MakeShort(Field, nValue)); }
// The text getter also hands over m_oTextHolders, a member of the accessor, which the number
// getters do without. Callers should treat the returned pointer as tied to this accessor and copy
// the text if they need it for longer.
#define CV_DB_SHARED_TEXT_PAIR(Class, Name, Field)                                                                \
    const char* Class::Get##Name() const { return DBR::DbFieldTableC::ReadText(*this, Field, m_oTextHolders); }      \
    void Class::Set##Name(const char* pszValue) { SetValue(Field.pszKey, DBR::DbFieldTableC::MakeText(Field, pszValue)); }

// With bBuffered set, setter calls collect in m_vecPointResult and reach the fields only through
// WriteBufferedValues; without it each call goes straight to SetField.
DbPointsAccessorC::DbPointsAccessorC(ODM::DbDatabaseC* poDatabase, bool bBuffered)
    : ODM::DbGenericResultAccessorC(poDatabase), m_bBuffered(bBuffered)
{
}

// Pairs still queued here are reported and then lost with the vector; nothing is written on the
// way out. An owner that wants to keep them calls WriteBufferedValues first, and one that never
// buffered always passes this check, because SetValue then leaves the vector empty.
DbPointsAccessorC::~DbPointsAccessorC()
{
    if (!m_vecPointResult.empty())
    {
        ::UTL::ReportAssertion("m_vecPointResult.size() == 0", "Applications/Common/Corvane/SRC/CV_PointsAccessor.cpp",
                               113);
    }
}

const char* DbPointsAccessorC::GetTableName() const { return "CVPoints"; }

void DbPointsAccessorC::InitDefaults()
{
    // Each row pairs a setter with the table entry that holds its default. The list is static and
    // holds no accessor's state, so it is built once and serves every instance. The setters named
    // here end in SetValue, so in buffered mode a default set through them is queued like any
    // other value and needs the same flush. A new field with a default needs a row here as well as
    // its enum, table and macro lines.
    static const DBR::DbDefaultS<DbPointsAccessorC> s_aoDefaults[] = {
        {&DbPointsAccessorC::SetCentreLineGrade, &s_aFields[F_CentreLineGrade]},
        {&DbPointsAccessorC::SetCLineHeight, &s_aFields[F_CLineHeight]},
        {&DbPointsAccessorC::SetCLineRadius, &s_aFields[F_CLineRadius]},
        {&DbPointsAccessorC::SetCLineTangent, &s_aFields[F_CLineTangent]},
        {&DbPointsAccessorC::SetCLineType, &s_aFields[F_CLineType]},
        {&DbPointsAccessorC::SetChainageInc, &s_aFields[F_ChainageInc]},
        {&DbPointsAccessorC::SetCurrentChainage, &s_aFields[F_CurrentChainage]},
        {&DbPointsAccessorC::SetCutFill, &s_aFields[F_CutFill]},
        {&DbPointsAccessorC::SetDefinedChainage, &s_aFields[F_DefinedChainage]},
        {&DbPointsAccessorC::SetDeltaChainage, &s_aFields[F_DeltaChainage]},
        {&DbPointsAccessorC::SetDeltaHeight, &s_aFields[F_DeltaHeight]},
        {&DbPointsAccessorC::SetDeltaOffset, &s_aFields[F_DeltaOffset]},
        {&DbPointsAccessorC::SetDesignPtEasting, &s_aFields[F_DesignPtEasting]},
        {&DbPointsAccessorC::SetDesPtEllHeight, &s_aFields[F_DesPtEllHeight]},
        {&DbPointsAccessorC::SetDesPtNorthing, &s_aFields[F_DesPtNorthing]},
        {&DbPointsAccessorC::SetDesPtOrtHeight, &s_aFields[F_DesPtOrtHeight]},
        {&DbPointsAccessorC::SetHeightDiffCLine, &s_aFields[F_HeightDiffCLine]},
        {&DbPointsAccessorC::SetNearestTangPt, &s_aFields[F_NearestTangPt]},
        {&DbPointsAccessorC::SetOffsetCLine, &s_aFields[F_OffsetCLine]},
        {&DbPointsAccessorC::SetStakeHeightDiff, &s_aFields[F_StakeHeightDiff]},
        {&DbPointsAccessorC::SetStakeOffset, &s_aFields[F_StakeOffset]},
        {&DbPointsAccessorC::SetStakeDiff1D, &s_aFields[F_StakeDiff1D]},
        {&DbPointsAccessorC::SetStakeDiff2D, &s_aFields[F_StakeDiff2D]},
        {&DbPointsAccessorC::SetStakeDiff3D, &s_aFields[F_StakeDiff3D]},
        {&DbPointsAccessorC::SetStakeDiffEast, &s_aFields[F_StakeDiffEast]},
        {&DbPointsAccessorC::SetStakeDiffHeight, &s_aFields[F_StakeDiffHeight]},
        {&DbPointsAccessorC::SetStakeDiffNorth, &s_aFields[F_StakeDiffNorth]},
        {&DbPointsAccessorC::SetCurrDesEast, &s_aFields[F_CurrDesEast]},
        {&DbPointsAccessorC::SetCurrDesNorth, &s_aFields[F_CurrDesNorth]},
        {&DbPointsAccessorC::SetCurrDesHeight, &s_aFields[F_CurrDesHeight]},
        {&DbPointsAccessorC::SetDirToPoint, &s_aFields[F_DirToPoint]},
        {&DbPointsAccessorC::SetDistToPoint, &s_aFields[F_DistToPoint]},
        {&DbPointsAccessorC::SetSquSlopeDist, &s_aFields[F_SquSlopeDist]},
        {&DbPointsAccessorC::SetSqrOffVertAlign, &s_aFields[F_SqrOffVertAlign]},
        {&DbPointsAccessorC::SetLenOnVertAlign, &s_aFields[F_LenOnVertAlign]},
        {&DbPointsAccessorC::SetRoadScaleFactor, &s_aFields[F_RoadScaleFactor]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

bool DbPointsAccessorC::SetValue(const char* pszKey, const ODM::DbVariantC& oValue)
{
    // Duplicate keys are not merged. Two calls of SetCutFill, first with "Cut" and then with
    // "Fill", queue two pairs, and the flush writes them in that order, so the later one is set
    // last. The true returned below also covers a pair that is merely queued and does not mean the
    // field has been written.
    if (m_bBuffered)
    {
        // The key is kept whole: a key longer than a field key may be is refused when the
        // pairs are written, where a cut one would put the value under another field.
        m_vecPointResult.emplace_back(pszKey, oValue);
    }
    else
    {
        SetField(pszKey, oValue);
    }
    return true;
}

void DbPointsAccessorC::WriteBufferedValues()
{
    // The queue is moved into a local before anything is written, so a pair added while the loop
    // runs goes to the member vector and cannot invalidate the iteration. It would wait for the
    // next flush.
    const std::vector<std::pair<std::string, ODM::DbVariantC>> vecPending = std::move(m_vecPointResult);
    // A moved-from vector is only guaranteed to be in a valid state, so it is cleared explicitly;
    // the destructor's check and later buffering both count on it being empty.
    m_vecPointResult.clear();
    for (const auto& oPair : vecPending)
    {
        // SetField is called directly because SetValue would put the pair back in the queue while
        // m_bBuffered is set. With an empty queue the loop does nothing, so a second flush is
        // harmless.
        SetField(oPair.first.c_str(), oPair.second);
    }
}

// Each line defines one getter and one setter, here GetCentreLineGrade and SetCentreLineGrade. The
// name and the index are given separately and nothing checks that they agree, so both must name
// the same field. The macro must also fit the kind of the entry: short for CLineType and
// OffDirMethod, text for CutFill, double for the rest.
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, CentreLineGrade, s_aFields[F_CentreLineGrade])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, CLineHeight, s_aFields[F_CLineHeight])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, CLineRadius, s_aFields[F_CLineRadius])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, CLineTangent, s_aFields[F_CLineTangent])
CV_DB_SHARED_SHORT_PAIR(DbPointsAccessorC, CLineType, s_aFields[F_CLineType])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, ChainageInc, s_aFields[F_ChainageInc])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, CurrentChainage, s_aFields[F_CurrentChainage])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, SqrOffVertAlign, s_aFields[F_SqrOffVertAlign])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, LenOnVertAlign, s_aFields[F_LenOnVertAlign])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, ActHgtEndVtlPnt, s_aFields[F_ActHgtEndVtlPnt])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DelHgtEndVtlPnt, s_aFields[F_DelHgtEndVtlPnt])
CV_DB_SHARED_TEXT_PAIR(DbPointsAccessorC, CutFill, s_aFields[F_CutFill])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DefinedChainage, s_aFields[F_DefinedChainage])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DeltaChainage, s_aFields[F_DeltaChainage])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DeltaHeight, s_aFields[F_DeltaHeight])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DeltaOffset, s_aFields[F_DeltaOffset])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DesignPtEasting, s_aFields[F_DesignPtEasting])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DesPtEllHeight, s_aFields[F_DesPtEllHeight])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DesPtNorthing, s_aFields[F_DesPtNorthing])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DesPtOrtHeight, s_aFields[F_DesPtOrtHeight])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, HeightDiffCLine, s_aFields[F_HeightDiffCLine])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, NearestTangPt, s_aFields[F_NearestTangPt])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, NearestVtTangPt, s_aFields[F_NearestVtTangPt])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, OffsetCLine, s_aFields[F_OffsetCLine])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, StakeHeightDiff, s_aFields[F_StakeHeightDiff])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, StakeOffset, s_aFields[F_StakeOffset])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, StakeDiff1D, s_aFields[F_StakeDiff1D])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, StakeDiff2D, s_aFields[F_StakeDiff2D])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, StakeDiff3D, s_aFields[F_StakeDiff3D])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, StakeDiffEast, s_aFields[F_StakeDiffEast])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, StakeDiffHeight, s_aFields[F_StakeDiffHeight])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, StakeDiffNorth, s_aFields[F_StakeDiffNorth])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, CurrDesEast, s_aFields[F_CurrDesEast])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, CurrDesNorth, s_aFields[F_CurrDesNorth])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, CurrDesHeight, s_aFields[F_CurrDesHeight])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DirToPoint, s_aFields[F_DirToPoint])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DistToPoint, s_aFields[F_DistToPoint])
CV_DB_SHARED_SHORT_PAIR(DbPointsAccessorC, OffDirMethod, s_aFields[F_OffDirMethod])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, DefAngleToAlgn, s_aFields[F_DefAngleToAlgn])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, ActAngleToAlgn, s_aFields[F_ActAngleToAlgn])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, RoadScaleFactor, s_aFields[F_RoadScaleFactor])
CV_DB_SHARED_DOUBLE_PAIR(DbPointsAccessorC, SquSlopeDist, s_aFields[F_SquSlopeDist])
} // namespace CV
