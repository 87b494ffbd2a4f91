/*
 * Checks how the road task accessor maps typed getters and setters to the keyed fields of one
 * database record. The fixture creates a record and attaches the accessor to it, so a test can
 * write through the accessor and inspect the raw fields through m_oTask, or write raw fields and
 * read them through the accessor. The tests cover defaults, round trips with stored kinds and
 * units, undefined chainages, a bad line selector and numbers kept in foreign kinds.
 */
#include <cmath>
#include "CV_DbRoadTaskAccessor.h"
#include "GMP/UndefinedValue.h"
#include "RecordFixture.h"

namespace
{
class TaskAccessorTest : public RecordFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next lines already use m_poDb.
        RecordFixture::SetUp();
        const ODM::DbObjectC oApplication = m_poDb->FindApplications(ODM::DbApplicationC::AT_Corvane).front();
        m_oTask = m_poDb->CreateRecord(oApplication, CV::DbRoadTaskAccessorC::GetStaticTableName(), "Stl1.0");
        m_oAccessor.Attach(m_oTask.GetHandle());
    }

    // Fetches a raw field, bypassing the accessor. A missing key is reported by name and an
    // unfilled variant comes back; ASSERT_TRUE cannot be used here because it needs a function
    // returning void.
    ODM::DbVariantC Stored(const char* pszKey) const
    {
        ODM::DbVariantC oValue;
        EXPECT_TRUE(m_oTask.GetField(pszKey, oValue)) << pszKey;
        return oValue;
    }

    ODM::DbGenericResultC m_oTask;
    CV::DbRoadTaskAccessorC m_oAccessor;
};
} // namespace

TEST_F(TaskAccessorTest, AnEmptyRecordReadsTheTableDefaults)
{
    // The text starts non-empty, so the check proves that the getter overwrites its argument even
    // when the field is absent.
    StringC strName(L"x");
    m_oAccessor.GetTaskName(strName);
    EXPECT_TRUE(strName.IsEmpty());
    EXPECT_EQ(1, m_oAccessor.GetShiftHorz());
    EXPECT_EQ(1, m_oAccessor.GetShiftVert());
    EXPECT_EQ(0, m_oAccessor.GetSlopeMethod());
    EXPECT_FALSE(m_oAccessor.GetApplyShiftHoriz());
    // The default cut ratio is an angle in radians: atan(2.0) = 1.10714..., the same value
    // InitDefaults is expected to store.
    EXPECT_DOUBLE_EQ(1.1071487177940904, m_oAccessor.GetManSlpCutRatio().GetDbl());
    EXPECT_TRUE(m_oAccessor.GetManSlpFillRatio().IsValid());
    EXPECT_TRUE(m_oAccessor.GetManSlpHngHgt().IsValid());
    EXPECT_EQ(0.0, m_oAccessor.GetManSlpHngHgt().GetDbl());
    // The increment and the defined chainage have no default, unlike the manual slope values
    // above: an absent field reads as invalid, not as zero.
    EXPECT_FALSE(m_oAccessor.GetDefStaInc().IsValid());
    EXPECT_FALSE(m_oAccessor.GetDefSta().IsChainageValid());
    // Starts valid with scope 3, so both the value and the scope must be reset by the getter.
    KRT::ChainageC oChainage(5.0, 3);
    m_oAccessor.GetChainageBegHorz(oChainage);
    EXPECT_FALSE(oChainage.IsChainageValid());
    EXPECT_EQ(KRT::SCOPE_NONE, oChainage.GetScopeId());
    EXPECT_EQ(0u, m_oAccessor.GetLine(8).GetUniqueId());
    EXPECT_TRUE(m_oTask.GetFieldKeys().empty()) << "reading wrote nothing";
}

TEST_F(TaskAccessorTest, EveryFieldKindRoundTrips)
{
    m_oAccessor.SetTaskName(L"Kerb Nord");
    m_oAccessor.SetTaskCreator(L"Jürg");
    m_oAccessor.SetShiftHorz(2);
    m_oAccessor.SetBeforeAfterVert(3);
    m_oAccessor.SetExpandEndSlope(true);
    m_oAccessor.SetTravellerHeight(1.25);
    m_oAccessor.SetSelectedLayer(4);
    // This id is above 2147483647, the largest signed 32-bit number, so a detour through a signed
    // 32-bit type would spoil it.
    m_oAccessor.SetShiftChainClId(4000000000ul);
    // Each selector gets its own id, 100 to 108, so two selectors sharing or swapping a field
    // would show up when reading back.
    for (unsigned short unLine = 0; unLine < 9; ++unLine)
    {
        m_oAccessor.SetLine(100 + unLine, unLine);
    }
    m_oAccessor.SetChainageEndVert(KRT::ChainageC(1234.567, 2));
    m_oAccessor.SetDefSta(KRT::ChainageC(99.5, 1));
    m_oAccessor.SetDefStaInc(KRT::ValueC(20.0));
    m_oAccessor.SetManSlpFillRatio(KRT::ValueC(0.75));
    m_oAccessor.SetManSlpHngHgtDif(KRT::ValueC(-0.3));

    // A second accessor on the same record proves that the values travel through the record and
    // not through state kept in the first accessor.
    CV::DbRoadTaskAccessorC oReader;
    oReader.Attach(m_oTask.GetHandle());
    StringC strText;
    oReader.GetTaskName(strText);
    EXPECT_EQ(StringC(L"Kerb Nord"), strText);
    oReader.GetTaskCreator(strText);
    EXPECT_EQ(StringC(L"Jürg"), strText);
    EXPECT_EQ(2, oReader.GetShiftHorz());
    EXPECT_EQ(3, oReader.GetBeforeAfterVert());
    EXPECT_TRUE(oReader.GetExpandEndSlope());
    EXPECT_EQ(1.25, oReader.GetTravellerHeight());
    EXPECT_EQ(4, oReader.GetSelectedLayer());
    EXPECT_EQ(4000000000ul, oReader.GetShiftChainClId());
    for (unsigned short unLine = 0; unLine < 9; ++unLine)
    {
        const CV::ElementIdentityC oLine = oReader.GetLine(unLine);
        EXPECT_EQ(100u + unLine, oLine.GetUniqueId());
        // SetLine was given only an id, so the source is supplied by the accessor.
        EXPECT_EQ(CV::ElementIdentityC::SD_RoadJob, oLine.GetSource());
    }
    KRT::ChainageC oChainage;
    oReader.GetChainageEndVert(oChainage);
    EXPECT_EQ(1234.567, oChainage.GetDbl());
    EXPECT_EQ(2, oChainage.GetScopeId());
    EXPECT_EQ(99.5, oReader.GetDefSta().GetDbl());
    EXPECT_EQ(1, oReader.GetDefSta().GetScopeId());
    EXPECT_EQ(20.0, oReader.GetDefStaInc().GetDbl());
    EXPECT_EQ(0.75, oReader.GetManSlpFillRatio().GetDbl());
    EXPECT_EQ(-0.3, oReader.GetManSlpHngHgtDif().GetDbl());

    // A round trip alone would not notice a changed storage format, so the kind and unit of sample
    // fields are checked too. A chainage is spread over several fields: its scope has a field of
    // its own, and _DefSta also has a validity flag.
    const struct
    {
        const char* pszKey;
        short nKind;
        short nUnit;
    } aKinds[] = {{"_TaskName", ODM::VT_WText, 0},       {"_ShiftHorz", ODM::VT_Short, 0},
                  {"_ExpandEndSlope", ODM::VT_Bool, 0},  {"_TravellerHeight", ODM::VT_Double, 1},
                  {"_SelectedLayer", ODM::VT_UShort, 0}, {"_SelectLineMid", ODM::VT_UniqueId, 0},
                  {"_LineRgtCrown", ODM::VT_UniqueId, 0}, {"_ChngEndVtScope", ODM::VT_UShort, 0},
                  {"_DefStaValid", ODM::VT_Bool, 0},     {"_ManSlpFillRatio", ODM::VT_Double, 0},
                  {"_ManSlpHngHgtDif", ODM::VT_Double, 1}, {"_DefStaInc", ODM::VT_Double, 1}};
    for (const auto& oKind : aKinds)
    {
        const ODM::DbVariantC oValue = Stored(oKind.pszKey);
        EXPECT_EQ(oKind.nKind, oValue.GetKind()) << oKind.pszKey;
        EXPECT_EQ(oKind.nUnit, oValue.GetUnit()) << oKind.pszKey;
    }
}

TEST_F(TaskAccessorTest, InvalidChainagesAreStoredAsTheUndefinedMarkerWithoutScope)
{
    m_oAccessor.SetChainageBegHorz(KRT::ChainageC());
    EXPECT_EQ(GMP::UNDEFINED_DOUBLE, Stored("_ChainageBegHorz").GetDouble());
    // 65535 is the largest unsigned short and stands for "no scope" in the record.
    EXPECT_EQ(65535, Stored("_ChngBegHzScope").GetUShort());
    KRT::ChainageC oChainage(1.0, 1);
    m_oAccessor.GetChainageBegHorz(oChainage);
    EXPECT_FALSE(oChainage.IsChainageValid());

    // The field stays in the record holding the marker; setting an invalid value does not remove
    // it.
    m_oAccessor.SetDefStaInc(KRT::ValueC());
    EXPECT_EQ(GMP::UNDEFINED_DOUBLE, Stored("_DefStaInc").GetDouble());
    EXPECT_FALSE(m_oAccessor.GetDefStaInc().IsValid());
}

TEST_F(TaskAccessorTest, ADefinedChainageMarkedInvalidReadsUndefinedDespiteItsValue)
{
    // The value 250.0 and scope 2 are both usable, so only the false flag can make the chainage
    // undefined.
    m_oTask.SetField("_DefPlotSta", ODM::DbVariantC(ODM::VT_Double, 250.0, 1));
    m_oTask.SetField("_DefPlotStaValid", ODM::DbVariantC(ODM::VT_Bool, false, 0));
    m_oTask.SetField("_DefPlotStaSpeId", ODM::DbVariantC(ODM::VT_UShort, static_cast<unsigned short>(2), 0));
    EXPECT_FALSE(m_oAccessor.GetDefPlotSta().IsChainageValid());
    EXPECT_EQ(KRT::SCOPE_NONE, m_oAccessor.GetDefPlotSta().GetScopeId());
    m_oTask.RemoveField("_DefPlotStaValid");
    EXPECT_FALSE(m_oAccessor.GetDefPlotSta().IsChainageValid()) << "no validity field, no value";
    // The setter has to write the flag again, otherwise the scope would still read as SCOPE_NONE.
    m_oAccessor.SetDefPlotSta(KRT::ChainageC(250.0, 2));
    EXPECT_EQ(2, m_oAccessor.GetDefPlotSta().GetScopeId());
}

TEST_F(TaskAccessorTest, ALineSelectorBeyondTheNineLinesAssertsAndWritesNothing)
{
    // Valid selectors are 0 to 8, so 9 is the first one outside. The getter falls back to id 0,
    // and the getter and setter report one assertion each, which makes the two expected below.
    EXPECT_EQ(0u, m_oAccessor.GetLine(9).GetUniqueId());
    m_oAccessor.SetLine(77, 9);
    EXPECT_EQ(2ul, UTL::GetAssertionCount());
    EXPECT_EQ("false", UTL::GetAssertionReports()[0].strExpression);
    EXPECT_TRUE(m_oTask.GetFieldKeys().empty());
}

TEST_F(TaskAccessorTest, DefaultsWriteTheTaskFieldsButNotTheSetOutValues)
{
    m_oAccessor.InitDefaults();
    // The total guards the whole default list: adding or dropping a default field means changing
    // this number as well as the list of absent keys.
    EXPECT_EQ(49u, m_oTask.GetFieldKeys().size());
    ODM::DbVariantC oValue;
    for (const char* pszKey : {"_TaskDescrip1", "_TaskDescrip2", "_TaskCreator", "_ShiftChainClId", "_DefPlotSta",
                               "_DefSta", "_DefStaInc", "_DefHosStkRef", "_DefVosStkRef"})
    {
        EXPECT_FALSE(m_oTask.GetField(pszKey, oValue)) << pszKey;
    }
    EXPECT_EQ(1, Stored("_ShiftVert").GetShort());
    // The default chainage is a real 0.0 without a scope, which differs from the undefined marker
    // stored for an invalid chainage.
    EXPECT_EQ(0.0, Stored("_ChainageEndHorz").GetDouble());
    EXPECT_EQ(65535, Stored("_ChngEndHzScope").GetUShort());
    EXPECT_DOUBLE_EQ(std::atan(2.0), Stored("_ManSlpCutRatio").GetDouble());
    EXPECT_EQ(0, Stored("_LineMidCrown").GetLong());
    EXPECT_EQ(0ul, UTL::GetAssertionCount());
}

// Another writer may keep a number in another kind than ours: an enumeration or an index
// as a long or a double, a flag as a short, a line id as a long, a length as an integer.
// The task reads the same values.
TEST_F(TaskAccessorTest, NumbersStoredInOtherKindsReadTheSame)
{
    m_oTask.SetField("_ShiftHorz", ODM::DbVariantC(ODM::VT_Long, 3L, 0));
    m_oTask.SetField("_SlopeMethod", ODM::DbVariantC(ODM::VT_Double, 2.0, 0));
    m_oTask.SetField("_ApplyShiftVert", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(1), 0));
    m_oTask.SetField("_SelectedLayer", ODM::DbVariantC(ODM::VT_Long, 2L, 0));
    // Selector 2 reads this key, so the id is expected from GetLine(2) below.
    m_oTask.SetField("_LineLftSlope", ODM::DbVariantC(ODM::VT_Long, 4711L, 0));
    m_oTask.SetField("_RefOffset", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(-2), 0));
    // All three parts of the chainage use foreign kinds at once; a flag of 1 that was not taken as
    // true would make the whole chainage invalid.
    m_oTask.SetField("_DefSta", ODM::DbVariantC(ODM::VT_Long, 250L, 0));
    m_oTask.SetField("_DefStaValid", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(1), 0));
    m_oTask.SetField("_DefStaScopeId", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(3), 0));
    EXPECT_EQ(3, m_oAccessor.GetShiftHorz());
    EXPECT_EQ(2, m_oAccessor.GetSlopeMethod());
    EXPECT_TRUE(m_oAccessor.GetApplyShiftVert());
    EXPECT_EQ(2, m_oAccessor.GetSelectedLayer());
    EXPECT_EQ(4711u, m_oAccessor.GetLine(2).GetUniqueId());
    EXPECT_EQ(-2.0, m_oAccessor.GetRefOffset());
    const KRT::ChainageC oDefined = m_oAccessor.GetDefSta();
    ASSERT_TRUE(oDefined.IsChainageValid());
    EXPECT_EQ(250.0, oDefined.GetDbl());
    EXPECT_EQ(3, oDefined.GetScopeId());
}
