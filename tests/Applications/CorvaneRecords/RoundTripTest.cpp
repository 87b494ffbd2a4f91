/*
 * Checks the link between each named setter and getter and the key, kind and unit under which the
 * value is stored. Macros turn one line per field into a case holding three small functions,
 * AllTables groups these cases by table, and the test runs them through the common accessor base.
 * A field's position in its list is also the seed of its test value, so the writing pass and the
 * reading pass need the same order. The first pass writes and checks field by field. The job is
 * then closed and reopened, and the second pass reads everything back through new accessors.
 */
#include <functional>
#include "CV_2ndDTMPointsAccessor.h"
#include "CV_2ndLinePointsAccessor.h"
#include "CV_CrownHeaderAccessor.h"
#include "CV_CrownPointsAccessor.h"
#include "CV_DTMHeaderAccessor.h"
#include "CV_DTMPointsAccessor.h"
#include "CV_LayerHeaderAccessor.h"
#include "CV_LayerPointsAccessor.h"
#include "CV_SlopeHeaderAccessor.h"
#include "CV_SlopePointsAccessor.h"
#include "CV_StringlineHeaderAccessor.h"
#include "CV_StringlinePointsAccessor.h"
#include "CV_XSlopeHeaderAccessor.h"
#include "CV_XSlopePointsAccessor.h"
#include "RecordFixture.h"

namespace
{
using AccessorT = ODM::DbGenericResultAccessorC;

// The step of an eighth is exact in binary, so the getters can be compared with == and no
// tolerance. Field 3, for example, gets 1000.375. The values differ from field to field, which
// exposes two swapped keys, and are never 0.0, which is how an absent field reads.
double DoubleOf(int n) { return 1000.0 + n * 0.125; }
// The added 1 keeps the first field of a list away from 0, the value an absent short reads as. The
// short in the CVPoints list has index 4 and so gets 5.
short ShortOf(int n) { return static_cast<short>(n + 1); }
// The letter outside ASCII makes the test fail if wide text is narrowed or wrongly converted on
// its way to the store and back. Field 0 gets "Wörd 0".
std::wstring WTextOf(int n) { return L"Wörd " + std::to_wstring(n); }
// Narrow text keeps to ASCII, so no character encoding is involved.
std::string TextOf(int n) { return "Text " + std::to_string(n); }

// One field as the table defines it: key, kind, unit kind, and its named pair.
struct FieldCaseS
{
    // The exact key in the store. The test uses it to read the record directly, so a setter and
    // getter that share the same wrong key are still caught.
    const char* pszKey;
    short nKind;
    // Expected unit kind of the stored value. It is 0 for shorts, for texts and for doubles
    // without a unit, such as the scale factor.
    short nUnit;
    // The number passed here and to the next function is the index of the field in its table, from
    // which both work out the same test value.
    std::function<void(AccessorT&, int)> fnSet;
    std::function<bool(AccessorT&, int)> fnReadsValue;
    // Tells whether the getter gives the result for a missing field: zero for numbers, an empty
    // text that is not null for texts.
    std::function<bool(AccessorT&)> fnReadsAbsent;
};

// The lambdas receive the base type and cast it down with static_cast, which checks nothing at run
// time. Cls must therefore be the class that the table's fnMake creates, or one of its bases. Name
// is pasted onto Set and Get, so it may begin with a digit: 2ndLineName becomes Set2ndLineName.
// The comparisons are exact, which works because DoubleOf yields values that a double holds
// without rounding.
#define DBL(Cls, Name, Key, Unit)                                                                  \
    FieldCaseS{Key, ODM::VT_Double, Unit, [](AccessorT& a, int n) { static_cast<Cls&>(a).Set##Name(DoubleOf(n)); }, \
               [](AccessorT& a, int n) { return static_cast<Cls&>(a).Get##Name() == DoubleOf(n); },               \
               [](AccessorT& a) { return static_cast<Cls&>(a).Get##Name() == 0.0; }}
// Shorts have no unit argument, since the expected unit kind is fixed at 0.
#define SHT(Cls, Name, Key)                                                                        \
    FieldCaseS{Key, ODM::VT_Short, 0, [](AccessorT& a, int n) { static_cast<Cls&>(a).Set##Name(ShortOf(n)); },     \
               [](AccessorT& a, int n) { return static_cast<Cls&>(a).Get##Name() == ShortOf(n); },                \
               [](AccessorT& a) { return static_cast<Cls&>(a).Get##Name() == 0; }}
// The setter gets a pointer into a temporary string that dies at the end of the statement, so the
// text must have been taken over by the time the setter returns. In the value check the right side
// is a std::wstring, so == compares characters and not addresses. The absent check tests for null
// before it looks at the first character, so a null result counts as a failure instead of crashing
// the test.
#define WTX(Cls, Name, Key)                                                                                        \
    FieldCaseS{Key, ODM::VT_WText, 0,                                                                              \
               [](AccessorT& a, int n) { static_cast<Cls&>(a).Set##Name(WTextOf(n).c_str()); },                   \
               [](AccessorT& a, int n) { return static_cast<Cls&>(a).Get##Name() == WTextOf(n); },                \
               [](AccessorT& a) {                                                                                  \
                   const wchar_t* psz = static_cast<Cls&>(a).Get##Name();                                          \
                   return psz != nullptr && *psz == L'\0';                                                         \
               }}
// The narrow counterpart, with the same rule about the temporary text. It is used for keys such as
// _CutFill and _TaskType, which are stored as VT_Text. Picking the wide macro for one of them
// would fail the check of the kind.
#define NTX(Cls, Name, Key)                                                                                        \
    FieldCaseS{Key, ODM::VT_Text, 0, [](AccessorT& a, int n) { static_cast<Cls&>(a).Set##Name(TextOf(n).c_str()); }, \
               [](AccessorT& a, int n) { return static_cast<Cls&>(a).Get##Name() == TextOf(n); },                 \
               [](AccessorT& a) {                                                                                  \
                   const char* psz = static_cast<Cls&>(a).Get##Name();                                             \
                   return psz != nullptr && *psz == '\0';                                                          \
               }}

struct TableCaseS
{
    // Compared with the accessor's GetTableName and also used to look up the record, so a wrong
    // name fails in both places.
    const char* pszTable;
    // Called once in each pass, so the reading pass starts with an accessor that has never seen
    // the written values.
    std::function<std::unique_ptr<AccessorT>()> fnMake;
    bool bOnJobRecord;  // headers hang on the task's job record, point tables on the point
    // The order matters, because the index of a field determines its test value. Inserting a field
    // in the middle is harmless, as both passes build their lists from the same function.
    std::vector<FieldCaseS> vecFields;
};

template <class T>
std::function<std::unique_ptr<AccessorT>()> Make()
{
    // Default construction gives an unbuffered accessor, so a value can be looked up in the store
    // right after its setter.
    return [] { return std::make_unique<T>(); };
}

using namespace CV;

std::vector<TableCaseS> AllTables()
{
    // CVPoints lists 42 fields. The other point tables list the fields they add or treat in their
    // own way and not the shared ones: CVCrownPoints lists 20, although its defaults write 54.
    // Fields that a table only stubs must stay out, because they would not be stored and some of
    // them report an assertion. The slope type and reference offset of CVSlopePoints are tested
    // with the other accessor behaviour instead. The same key may occur in several tables, as
    // _CutFill does, because each table has its own record.
    return {
        {"CVPoints", Make<DbPointsAccessorC>(), false,
         {DBL(DbPointsAccessorC, CentreLineGrade, "_CentreLineGrade", 9),
          DBL(DbPointsAccessorC, CLineHeight, "_CLineHeight", 1),
          DBL(DbPointsAccessorC, CLineRadius, "_CLineRadius", 1),
          DBL(DbPointsAccessorC, CLineTangent, "_CLineTangent", 9), SHT(DbPointsAccessorC, CLineType, "_CLineType"),
          DBL(DbPointsAccessorC, ChainageInc, "_ChainageInc", 1),
          DBL(DbPointsAccessorC, CurrentChainage, "_CurrentChainage", 1),
          DBL(DbPointsAccessorC, SqrOffVertAlign, "_SqrOffVertAlign", 1),
          DBL(DbPointsAccessorC, LenOnVertAlign, "_LenOnVertAlign", 1),
          DBL(DbPointsAccessorC, ActHgtEndVtlPnt, "_ActHgtEndVtlPnt", 1),
          DBL(DbPointsAccessorC, DelHgtEndVtlPnt, "_DelHgtEndVtlPnt", 1), NTX(DbPointsAccessorC, CutFill, "_CutFill"),
          DBL(DbPointsAccessorC, DefinedChainage, "_DefinedChainage", 1),
          DBL(DbPointsAccessorC, DeltaChainage, "_DeltaChainage", 1),
          DBL(DbPointsAccessorC, DeltaHeight, "_DeltaHeight", 1),
          DBL(DbPointsAccessorC, DeltaOffset, "_DeltaOffset", 1),
          DBL(DbPointsAccessorC, DesignPtEasting, "_DesignPtEasting", 1),
          DBL(DbPointsAccessorC, DesPtEllHeight, "_DesPtEllHeight", 1),
          DBL(DbPointsAccessorC, DesPtNorthing, "_DesPtNorthing", 1),
          DBL(DbPointsAccessorC, DesPtOrtHeight, "_DesPtOrtHeight", 1),
          DBL(DbPointsAccessorC, HeightDiffCLine, "_HeightDiffCLine", 1),
          DBL(DbPointsAccessorC, NearestTangPt, "_NearestTangPt", 1),
          DBL(DbPointsAccessorC, NearestVtTangPt, "_NearestVtTangPt", 1),
          DBL(DbPointsAccessorC, OffsetCLine, "_OffsetCLine", 1),
          DBL(DbPointsAccessorC, StakeHeightDiff, "_StakeHeightDiff", 1),
          DBL(DbPointsAccessorC, StakeOffset, "_StakeOffset", 1),
          DBL(DbPointsAccessorC, StakeDiff1D, "_StakeDiff1D", 1), DBL(DbPointsAccessorC, StakeDiff2D, "_StakeDiff2D", 1),
          DBL(DbPointsAccessorC, StakeDiff3D, "_StakeDiff3D", 1),
          DBL(DbPointsAccessorC, StakeDiffEast, "_StakeDiffEast", 1),
          DBL(DbPointsAccessorC, StakeDiffHeight, "_StakeDiffHeight", 1),
          DBL(DbPointsAccessorC, StakeDiffNorth, "_StakeDiffNorth", 1),
          DBL(DbPointsAccessorC, CurrDesEast, "_CurrDesEast", 1), DBL(DbPointsAccessorC, CurrDesNorth, "_CurrDesNorth", 1),
          DBL(DbPointsAccessorC, CurrDesHeight, "_CurrDesHeight", 1),
          DBL(DbPointsAccessorC, DirToPoint, "_DirToPoint", 9), DBL(DbPointsAccessorC, DistToPoint, "_DistToPoint", 1),
          SHT(DbPointsAccessorC, OffDirMethod, "_OffDirMethod"),
          DBL(DbPointsAccessorC, DefAngleToAlgn, "_DefAngleToAlgn", 9),
          DBL(DbPointsAccessorC, ActAngleToAlgn, "_ActAngleToAlgn", 9),
          DBL(DbPointsAccessorC, RoadScaleFactor, "_RoadScaleFactor", 0),
          DBL(DbPointsAccessorC, SquSlopeDist, "_SquSlopeDist", 1)}},
        {"CV2ndLinPoints", Make<Db2ndLinePointsAccessorC>(), false,
         {WTX(Db2ndLinePointsAccessorC, 2nd_Lin_Name, "_2nd_Lin_Name"),
          DBL(Db2ndLinePointsAccessorC, 2nd_Lin_Act_Ch, "_2nd_Lin_Act_Ch", 1),
          DBL(Db2ndLinePointsAccessorC, 2nd_Lin_Act_Hos, "_2nd_Lin_Act_Hos", 1),
          DBL(Db2ndLinePointsAccessorC, 2nd_Lin_Act_Vos, "_2nd_Lin_Act_Vos", 1),
          DBL(Db2ndLinePointsAccessorC, 2nd_Lin_Def_Hos, "_2nd_Lin_Def_Hos", 1),
          DBL(Db2ndLinePointsAccessorC, 2nd_Lin_Def_Vos, "_2nd_Lin_Def_Vos", 1)}},
        {"CV2ndDTMPoints", Make<Db2ndDTMPointsAccessorC>(), false,
         {DBL(Db2ndDTMPointsAccessorC, CentreLineGrade, "_CentreLineGrade", 9),
          NTX(Db2ndDTMPointsAccessorC, CutFill, "_CutFill"),
          DBL(Db2ndDTMPointsAccessorC, 2nd_DTM_Height, "_2nd_DTM_Height", 1),
          DBL(Db2ndDTMPointsAccessorC, 2nd_DTM_H_Diff, "_2nd_DTM_H_Diff", 1),
          WTX(Db2ndDTMPointsAccessorC, 2nd_DTM_Name, "_2nd_DTM_Name"),
          DBL(Db2ndDTMPointsAccessorC, 2nd_DTM_FlDir, "_2nd_DTM_FlDir", 9),
          DBL(Db2ndDTMPointsAccessorC, 2nd_DTM_FlRat, "_2nd_DTM_FlRat", 0)}},
        {"CVDTMPoints", Make<DbDTMPointsAccessorC>(), false,
         {DBL(DbDTMPointsAccessorC, StakeHeightDiff, "_StakeHeightDiff", 1),
          DBL(DbDTMPointsAccessorC, DTMHeight, "_DTMHeight", 1),
          DBL(DbDTMPointsAccessorC, DTMHeightDiff, "_DTMHeightDiff", 1),
          DBL(DbDTMPointsAccessorC, DTMDelHgt, "_DTMDelHgt", 1), WTX(DbDTMPointsAccessorC, DTMName, "_DTMName"),
          DBL(DbDTMPointsAccessorC, FlowDirection, "_FlowDirection", 9),
          DBL(DbDTMPointsAccessorC, FlowRatio, "_FlowRatio", 0)}},
        {"CVCrownPoints", Make<DbCrownPointsAccessorC>(), false,
         {WTX(DbCrownPointsAccessorC, ActXSlope, "_ActXSlope"),
          DBL(DbCrownPointsAccessorC, ActXSlopeRatio, "_ActXSlopeRatio", 9),
          DBL(DbCrownPointsAccessorC, HDiffLStrline, "_HDiffLStrline", 1),
          DBL(DbCrownPointsAccessorC, HDiffRStrline, "_HDiffRStrline", 1),
          DBL(DbCrownPointsAccessorC, HDiffMStrline, "_HDiffMStrline", 1),
          DBL(DbCrownPointsAccessorC, HeightDiffCrown, "_HeightDiffCrown", 1),
          WTX(DbCrownPointsAccessorC, LStrlineName, "_LStrlineName"),
          WTX(DbCrownPointsAccessorC, RStrlineName, "_RStrlineName"),
          WTX(DbCrownPointsAccessorC, MStrlineName, "_MStrlineName"),
          DBL(DbCrownPointsAccessorC, LXSlopeHDiff, "_LXSlopeHDiff", 1),
          DBL(DbCrownPointsAccessorC, LXSlopeRatio, "_LXSlopeRatio", 9),
          DBL(DbCrownPointsAccessorC, LXSlopeWidth, "_LXSlopeWidth", 1),
          DBL(DbCrownPointsAccessorC, RXSlopeHDiff, "_RXSlopeHDiff", 1),
          DBL(DbCrownPointsAccessorC, RXSlopeRatio, "_RXSlopeRatio", 9),
          DBL(DbCrownPointsAccessorC, RXSlopeWidth, "_RXSlopeWidth", 1),
          DBL(DbCrownPointsAccessorC, OffsetLStrline, "_OffsetLStrline", 1),
          DBL(DbCrownPointsAccessorC, OffsetRStrline, "_OffsetRStrline", 1),
          DBL(DbCrownPointsAccessorC, OffsetMStrline, "_OffsetMStrline", 1),
          DBL(DbCrownPointsAccessorC, DeltaHeightLeft, "_DeltaHeightLeft", 1),
          DBL(DbCrownPointsAccessorC, DeltaHeightRght, "_DeltaHeightRght", 1)}},
        {"CVStringlinePoints", Make<DbStringlinePointsAccessorC>(), false,
         {DBL(DbStringlinePointsAccessorC, HDiffStrline, "_HDiffStrline", 1),
          DBL(DbStringlinePointsAccessorC, OffsetStrline, "_OffsetStrline", 1),
          WTX(DbStringlinePointsAccessorC, StrlineName, "_StrlineName")}},
        {"CVSlopePoints", Make<DbSlopePointsAccessorC>(), false,
         {WTX(DbSlopePointsAccessorC, 2ndLineName, "_2ndLineName"),
          DBL(DbSlopePointsAccessorC, CurrentRatio, "_CurrentRatio", 9),
          DBL(DbSlopePointsAccessorC, HDiff2ndLine, "_HDiff2ndLine", 1),
          DBL(DbSlopePointsAccessorC, HDiffSlope, "_HDiffSlope", 1),
          DBL(DbSlopePointsAccessorC, HingeHDiff, "_HingeHDiff", 1),
          WTX(DbSlopePointsAccessorC, HingeName, "_HingeName"),
          DBL(DbSlopePointsAccessorC, HingeOffset, "_HingeOffset", 1),
          DBL(DbSlopePointsAccessorC, OffsetSlope, "_OffsetSlope", 1),
          DBL(DbSlopePointsAccessorC, SlopeDist2Hinge, "_SlopeDist2Hinge", 1),
          WTX(DbSlopePointsAccessorC, SlopeTask, "_SlopeTask"),
          DBL(DbSlopePointsAccessorC, SlopeRatio, "_SlopeRatio", 9),
          DBL(DbSlopePointsAccessorC, SquareOffset, "_SquareOffset", 1),
          DBL(DbSlopePointsAccessorC, TravelerHeights, "_TravelerHeights", 1),
          DBL(DbSlopePointsAccessorC, Offset2ndLine, "_Offset2ndLine", 1),
          DBL(DbSlopePointsAccessorC, DefHngAbsOff, "_DefHngAbsOff", 1),
          DBL(DbSlopePointsAccessorC, DefHngAbsHgt, "_DefHngAbsHgt", 1),
          DBL(DbSlopePointsAccessorC, DefHngRelHgt, "_DefHngRelHgt", 1),
          WTX(DbSlopePointsAccessorC, SlpMan, "_SlpMan")}},
        {"CVXSlopePoints", Make<DbXSlopePointsAccessorC>(), false,
         {DBL(DbXSlopePointsAccessorC, HDiffRefStrline, "_HDiffRefStrline", 1),
          DBL(DbXSlopePointsAccessorC, HDiffRStrline, "_HDiffRStrline", 1),
          DBL(DbXSlopePointsAccessorC, HDiffLStrline, "_HDiffLStrline", 1),
          DBL(DbXSlopePointsAccessorC, HDiffXSlope, "_HDiffXSlope", 1),
          DBL(DbXSlopePointsAccessorC, OffsetXSlope, "_OffsetXSlope", 1),
          WTX(DbXSlopePointsAccessorC, RefStrlineName, "_RefStrlineName"),
          WTX(DbXSlopePointsAccessorC, XSlopeTask, "_XSlopeTask"),
          DBL(DbXSlopePointsAccessorC, XSlopeRatio, "_XSlopeRatio", 9),
          DBL(DbXSlopePointsAccessorC, XSlopeWidth, "_XSlopeWidth", 1),
          WTX(DbXSlopePointsAccessorC, LStrlineName, "_LStrlineName"),
          DBL(DbXSlopePointsAccessorC, OffsetLStrline, "_OffsetLStrline", 1),
          DBL(DbXSlopePointsAccessorC, OffsetRStrline, "_OffsetRStrline", 1),
          DBL(DbXSlopePointsAccessorC, OffsetRfStrline, "_OffsetRfStrline", 1),
          WTX(DbXSlopePointsAccessorC, RtStrlineName, "_RtStrlineName"),
          DBL(DbXSlopePointsAccessorC, SquareOffset, "_SquareOffset", 1),
          DBL(DbXSlopePointsAccessorC, XSlopeHgtDiff, "_XSlopeHgtDiff", 1)}},
        {"CVLayerPoints", Make<DbLayerPointsAccessorC>(), false,
         {DBL(DbLayerPointsAccessorC, HDiffLStrline, "_HDiffLStrline", 1),
          DBL(DbLayerPointsAccessorC, HDiffRStrline, "_HDiffRStrline", 1),
          DBL(DbLayerPointsAccessorC, LayerHeightDiff, "_LayerHeightDiff", 1),
          WTX(DbLayerPointsAccessorC, LStrlineName, "_LStrlineName"),
          DBL(DbLayerPointsAccessorC, OffsetFromLayer, "_OffsetFromLayer", 1),
          DBL(DbLayerPointsAccessorC, OffsetLStrline, "_OffsetLStrline", 1),
          DBL(DbLayerPointsAccessorC, OffsetRStrline, "_OffsetRStrline", 1),
          WTX(DbLayerPointsAccessorC, RStrlineName, "_RStrlineName"),
          DBL(DbLayerPointsAccessorC, SquareOffset, "_SquareOffset", 1),
          DBL(DbLayerPointsAccessorC, XSlopeRatio, "_XSlopeRatio", 9)}},
        {"RoadHeaderBase", Make<DbHeaderAccessorBaseC>(), true,
         {WTX(DbHeaderAccessorBaseC, DTM_JobName, "_DTM_JobName"),
          WTX(DbHeaderAccessorBaseC, ProjectName, "_ProjectName"),
          WTX(DbHeaderAccessorBaseC, RoadJobName, "_RoadJobName"),
          WTX(DbHeaderAccessorBaseC, TunnelJobName, "_TunnelJobName"),
          WTX(DbHeaderAccessorBaseC, RailJobName, "_RailJobName"),
          WTX(DbHeaderAccessorBaseC, CtrlJobName, "_CtrlJobName")}},
        {"CVHeader", Make<DbHeaderAccessorC>(), true,
         {WTX(DbHeaderAccessorC, CtrlJobName, "_CtrlJobName"), NTX(DbHeaderAccessorC, TaskType, "_TaskType"),
          WTX(DbHeaderAccessorC, LayerName, "_LayerName")}},
        {"CVDTMHeader", Make<DbDTMHeaderAccessorC>(), true,
         {WTX(DbDTMHeaderAccessorC, DTM_JobName, "_DTM_JobName"), NTX(DbDTMHeaderAccessorC, TaskType, "_TaskType"),
          WTX(DbDTMHeaderAccessorC, DTMJobName, "_DTMJobName"), WTX(DbDTMHeaderAccessorC, DTMTask, "_DTMTask")}},
        {"CVCrownHeader", Make<DbCrownHeaderAccessorC>(), true,
         {NTX(DbCrownHeaderAccessorC, TaskType, "_TaskType"),
          WTX(DbCrownHeaderAccessorC, LStrlineName, "_LStrlineName"),
          WTX(DbCrownHeaderAccessorC, RStrlineName, "_RStrlineName"),
          WTX(DbCrownHeaderAccessorC, MStrlineName, "_MStrlineName"),
          WTX(DbCrownHeaderAccessorC, CrownTask, "_CrownTask")}},
        {"CVStringlineHeader", Make<DbStringlineHeaderAccessorC>(), true,
         {WTX(DbStringlineHeaderAccessorC, StringlineName, "_StringlineName"),
          WTX(DbStringlineHeaderAccessorC, StringlineTask, "_StringlineTask")}},
        {"CVSlopeHeader", Make<DbSlopeHeaderAccessorC>(), true,
         {WTX(DbSlopeHeaderAccessorC, 2ndLineName, "_2ndLineName"), WTX(DbSlopeHeaderAccessorC, HingeName, "_HingeName"),
          WTX(DbSlopeHeaderAccessorC, SlopeTask, "_SlopeTask")}},
        {"CVXSlopeHeader", Make<DbXSlopeHeaderAccessorC>(), true,
         {WTX(DbXSlopeHeaderAccessorC, LStrlineName, "_LStrlineName"),
          WTX(DbXSlopeHeaderAccessorC, RStrlineName, "_RStrlineName"),
          WTX(DbXSlopeHeaderAccessorC, XSlopeTask, "_XSlopeTask")}},
        {"CVLayerHeader", Make<DbLayerHeaderAccessorC>(), true,
         {WTX(DbLayerHeaderAccessorC, LayerTask, "_LayerTask"),
          WTX(DbLayerHeaderAccessorC, LStrlineName, "_LStrlineName"),
          WTX(DbLayerHeaderAccessorC, RStrlineName, "_RStrlineName")}},
    };
}
} // namespace

using RoundTripTest = RecordFixture;

// Each field in turn is written through its setter into a fresh record: it arrives under
// its key with its kind and unit kind, reads back through its getter, survives
// reopening, and every field not written yet stays absent.
TEST_F(RoundTripTest, EveryTableWritesEachFieldUnderItsKeyKindAndUnit)
{
    // The vector returned by AllTables is a temporary, but the range-based loop keeps it alive
    // until the loop ends, so references into it stay valid.
    for (const TableCaseS& oTable : AllTables())
    {
        SCOPED_TRACE(oTable.pszTable);
        auto poAccessor = oTable.fnMake();
        // A wrong name is reported without ending the test. The later lookup of the record under
        // the expected name would then stop it.
        EXPECT_STREQ(oTable.pszTable, poAccessor->GetTableName());
        if (oTable.bOnJobRecord)
        {
            // The accessor must be bound before the first getter or setter. Headers take the job
            // record itself, while point tables take the handle of the point, and the lookups
            // below choose the same parent through bOnJobRecord.
            poAccessor->AttachRecord(m_oJobRecord);
        }
        else
        {
            poAccessor->Attach(m_oPoint.GetHandle());
        }
        const std::vector<FieldCaseS>& vecFields = oTable.vecFields;
        for (size_t n = 0; n < vecFields.size(); ++n)
        {
            SCOPED_TRACE(vecFields[n].pszKey);
            // Starts at n, so the field about to be written and those after it must still read as
            // absent. With three fields the rounds check 0, 1 and 2, then 1 and 2, then 2. A
            // setter that also writes a later field is caught in the next round. In the first
            // round no record exists yet, so the getters must cope with that as well.
            for (size_t m = n; m < vecFields.size(); ++m)
            {
                EXPECT_TRUE(vecFields[m].fnReadsAbsent(*poAccessor)) << vecFields[m].pszKey << " not absent";
            }
            vecFields[n].fnSet(*poAccessor, static_cast<int>(n));
            ODM::DbVariantC oStored;
            // The lookup goes past the accessor and straight to the stored record. It has to be an
            // ASSERT, because without a stored value the checks of kind and unit would judge an
            // empty variant.
            ASSERT_TRUE(Record(oTable.pszTable, oTable.bOnJobRecord).GetField(vecFields[n].pszKey, oStored));
            EXPECT_EQ(vecFields[n].nKind, oStored.GetKind());
            EXPECT_EQ(vecFields[n].nUnit, oStored.GetUnit());
            // Read through the same accessor that wrote the value. Whether it also lasts in the
            // store is left to the second pass.
            EXPECT_TRUE(vecFields[n].fnReadsValue(*poAccessor, static_cast<int>(n)));
        }
        // The count catches a setter that writes an extra key which is in no list. It also catches
        // two fields that share a key, since the record would then hold one field fewer than the
        // list.
        EXPECT_EQ(vecFields.size(), Record(oTable.pszTable, oTable.bOnJobRecord).GetFieldKeys().size());
    }
    // Closing and reopening the job forces the second pass to read what was really stored, not
    // what the open job still held in memory.
    m_poDb->Close();
    // No mode is passed here, whereas the fixture asked for the job to be created if it did not
    // exist. By now it does exist.
    m_poDb->OpenJob(StringC(L"Road"));
    // The old handles date from before the job was closed. They are rebuilt from their kind and
    // id, which still identify the same objects, and are stored in the fixture's members because
    // Record uses those too.
    m_oPoint = ODM::DbObjectC(m_poDb.get(), m_oPoint.GetKind(), m_oPoint.GetId());
    m_oJobRecord = ODM::DbObjectC(m_poDb.get(), m_oJobRecord.GetKind(), m_oJobRecord.GetId());
    // Builds the lists anew. They come out in the same order as before, so index n again stands
    // for the value written to that field.
    for (const TableCaseS& oTable : AllTables())
    {
        SCOPED_TRACE(oTable.pszTable);
        // The accessor of the first pass is gone, so no text or value held in it can make a getter
        // succeed here.
        auto poAccessor = oTable.fnMake();
        if (oTable.bOnJobRecord)
        {
            poAccessor->AttachRecord(m_oJobRecord);
        }
        else
        {
            poAccessor->Attach(m_oPoint.GetHandle());
        }
        // All fields of a table are read after all have been written. This is where a setter that
        // damaged an earlier field shows up, since the first pass never goes back to fields before
        // n.
        for (size_t n = 0; n < oTable.vecFields.size(); ++n)
        {
            EXPECT_TRUE(oTable.vecFields[n].fnReadsValue(*poAccessor, static_cast<int>(n))) << oTable.vecFields[n].pszKey;
        }
    }
    // Covers both passes, as the log was last emptied in SetUp. Neither the use of the listed
    // fields nor the destruction of the accessors may report anything.
    EXPECT_EQ(0ul, UTL::GetAssertionCount());
}
