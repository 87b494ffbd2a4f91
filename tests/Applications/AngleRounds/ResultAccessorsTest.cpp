// The result tables' accessors: what their defaults write, with kinds and units.
#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbVariantC.h"
#include "SOA_SetsAverageAccessorC.h"
#include "SOA_SetsComputedPointAccessorC.h"
#include "SOA_SetsResidualAccessorC.h"
#include "SOA_SetsResultAccessorC.h"

#include <functional>
#include <memory>
#include <numbers>

namespace
{
// One expected field. The value is held as a double for integer and id kinds too, because the test
// reads them all back through GetDouble.
struct FieldS
{
    const char* pszKey;
    short nKind;
    short nUnit;
    double dValue;
};

struct DefaultsCaseS
{
    const char* pszTable;
    // A factory instead of a finished accessor, so that a table's accessor is built when its row
    // is run and destroyed before the next one.
    std::function<std::unique_ptr<ODM::DbGenericResultAccessorC>()> fnMake;
    // The fields listed here are the ones checked; a further field that InitDefaults writes goes
    // unnoticed.
    std::vector<FieldS> vFields;
};

class ResultAccessorsTest : public TpsJobFixture
{
protected:
    // Each call creates an application record of its own as owner, so the returned record starts
    // without fields left by an earlier table. The record name "Result" is the same for all
    // tables, since the accessors work on the attached record.
    ODM::DbGenericResultC NewRecord()
    {
        const ODM::DbObjectC oOwner = m_oJob.CreateApplication(ODM::DbApplicationC(StringC(L"ApplSets"), 2, 10090));
        return m_oJob.CreateRecord(oOwner, "Result");
    }
};

// AccessorT has to derive from DbGenericResultAccessorC: the unique_ptr made here is converted to
// one of the base class on return.
template <class AccessorT> std::function<std::unique_ptr<ODM::DbGenericResultAccessorC>()> Make()
{
    return [] { return std::make_unique<AccessorT>(); };
}

constexpr double PI = std::numbers::pi;
constexpr short U_Angle = ODM::UK_Angle;
constexpr short U_Length = ODM::UK_Length;
// Shared by the horizontal and the vertical result table, so a changed default in one of them
// alone fails its row.
const std::vector<FieldS> RESULT_Angle = {{"_SingleError", ODM::VT_Double, U_Angle, 0.0001},
                                          {"_MeanError", ODM::VT_Double, U_Angle, 0.000015},
                                          {"_ActivePoints", 4, 0, 7},
                                          {"_ActiveSets", 4, 0, 4}};
const std::vector<FieldS> RESIDUAL_Length = {{"_CurrentSet", 4, 0, 2},
                                             {"_MeanObs", ODM::VT_Double, U_Length, PI * 0.5 - 0.0002},
                                             {"_Residual", ODM::VT_Double, U_Length, 0.0001}};

TEST_F(ResultAccessorsTest, EveryTableWritesItsDefaultsWithTheirKindsAndUnits)
{
    using namespace SOA::ACS;
    const DefaultsCaseS aCases[] = {
        {"SetsHzResult", Make<SetsHzResultAccessorC>(), RESULT_Angle},
        {"SetsVResult", Make<SetsVResultAccessorC>(), RESULT_Angle},
        {"SetsDistResult", Make<SetsDistResultAccessorC>(),
         {{"_SingleError", ODM::VT_Double, U_Length, 0.0001}, {"_MeanError", ODM::VT_Double, U_Length, 0.000015}}},
        {"SetsHzAverage", Make<SetsHzAverageAccessorC>(), {{"_Average", ODM::VT_Double, U_Angle, PI * 0.5 + 0.1}}},
        {"SetsVAverage", Make<SetsVAverageAccessorC>(), {{"_Average", ODM::VT_Double, U_Angle, PI * 0.5 + 0.1}}},
        {"SetsDistAverage", Make<SetsDistAverageAccessorC>(), {{"_Average", ODM::VT_Double, U_Length, PI * 0.5 + 0.1}}},
        {"SetsHzResidual", Make<SetsHzResidualAccessorC>(), {{"_MeanObs", ODM::VT_Double, U_Angle, PI * 0.5 - 0.0002}}},
        {"SetsVResidual", Make<SetsVResidualAccessorC>(), {{"_Residual", ODM::VT_Double, U_Angle, 0.0001}}},
        {"SetsDistResidual", Make<SetsDistResidualAccessorC>(), RESIDUAL_Length},
        {"SetsComputePnts", Make<SetsComputedPointAccessorC>(), {{"_CompPointId", ODM::VT_UniqueId, 0, 0}}},
    };
    for (const DefaultsCaseS& oCase : aCases)
    {
        // The same field keys recur in several tables, so a failure message needs the table name
        // to be traced to its row.
        SCOPED_TRACE(oCase.pszTable);
        const std::unique_ptr<ODM::DbGenericResultAccessorC> poAccessor = oCase.fnMake();
        EXPECT_STREQ(oCase.pszTable, poAccessor->GetTableName());
        ODM::DbGenericResultC oRecord = NewRecord();
        // The defaults are read back from oRecord itself, so the accessor must be bound to this
        // record before InitDefaults writes them.
        poAccessor->Attach(oRecord);
        poAccessor->InitDefaults();
        for (const FieldS& oField : oCase.vFields)
        {
            ODM::DbVariantC oValue;
            // A missing field ends the whole test here, and the tables after it are not checked; a
            // wrong kind, unit or value is reported and the loop goes on.
            ASSERT_TRUE(oRecord.GetField(oField.pszKey, oValue)) << oField.pszKey;
            EXPECT_EQ(oField.nKind, oValue.GetKind()) << oField.pszKey;
            EXPECT_EQ(oField.nUnit, oValue.GetUnit()) << oField.pszKey;
            EXPECT_DOUBLE_EQ(oField.dValue, oValue.GetDouble()) << oField.pszKey;
        }
    }
}

TEST_F(ResultAccessorsTest, AComputedPointRecordReadsItsIdAndKeepsAnEmptyReference)
{
    SOA::ACS::SetsComputedPointAccessorC oAccessor;
    ODM::DbGenericResultC oRecord = NewRecord();
    oAccessor.Attach(oRecord);
    // Reading an id whose field was not written yet gives 0, not a failure.
    EXPECT_EQ(0u, oAccessor.GetCompPointId()) << "no field yet";
    // 70000 does not fit in 16 bits: an id cut to that width would come back as 70000 - 65536 =
    // 4464.
    oAccessor.SetCompPointId(70000);
    EXPECT_EQ(70000u, oAccessor.GetCompPointId());
    oAccessor.SetRefPointId(StringC());
    ODM::DbVariantC oValue;
    // An empty reference is still written as a text field. The field must exist and hold empty
    // text, which differs from a field that is absent.
    ASSERT_TRUE(oRecord.GetField("_RefPointId", oValue));
    EXPECT_EQ(ODM::VT_WText, oValue.GetKind());
    EXPECT_EQ(StringC(), StringC(oValue.GetWText()));
}
} // namespace
