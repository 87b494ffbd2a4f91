// The cut-sheet model: its settings kept between runs, the results of the reference-line
// survey and stake-out that it reads, and the "STA…" annotation of a stored point.
#include "CutSheetFixture.h"
#include "REF_DbStakeoutResultAccessor.h"
#include "REF_DbSurveyResultAccessor.h"
#include "REF_RefLineModel.h"
#include "RefLineTestSupport.h"
#include "SAO_DeltaHeight.h"
#include "SAO_SaoModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbVariantC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{
// Tests here put a point and its result record straight into the measurement job and then let a
// SaoModelC read them, so no survey or stake-out has to run. StorePoint writes through the
// accessor that belongs to the application id, and the same id must go to CreateAnnotation,
// because it decides how the stored height difference is read. Annotation0 loads the point again,
// so a check sees what reached the job and not what the model returned. The settings tests pass
// values from one model to another through the archive folder that the fixture moves into its
// temporary directory.
class CutSheetModelTest : public CutSheetTest::CutSheetFixture
{
protected:
    // What a store wrote for a point; a missing value leaves its field out.
    struct ResultS
    {
        std::optional<double> oStakedChainage;
        double dOffset = 0.0;
        std::optional<double> oDeltaHt;
        std::optional<double> oOrthoHeight;
    };

    // Point and result record go into the job in one transaction. Unlike the fixture's AddPoint,
    // this makes no application object that refers to the point: CreateAnnotation is handed the
    // point reference and the application id directly. The points all have the id P1, so tests
    // tell them apart by the returned reference.
    ODM::DbObjectC StorePoint(long lApplicationId, const ResultS& oResult, const wchar_t* pszAnnotation = L"")
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(L"P1");
        oPoint.m_strAnnotation = StringC(pszAnnotation);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        const ODM::DbObjectC oRef = m_oMeas.StorePoint(oPoint);
        REF::ACS::DbSurveyResultAccessorC oSurvey;
        REF::ACS::DbStakeoutResultAccessorC oStake;
        // Only the chosen accessor is attached, so the other one writes nothing. An id other than
        // APPL_SURVEY takes the stake-out accessor.
        REF::ACS::DbSurveyResultAccessorC& oRecord = lApplicationId == SAO::APPL_SURVEY ? oSurvey : oStake;
        oRecord.Attach(oRef);
        if (oResult.oStakedChainage)
        {
            // The flag selects the side of the value: false writes the measured chainage, true the
            // design one. CreateAnnotation needs the measured one and gives an empty text without
            // it.
            oRecord.SetChainage(*oResult.oStakedChainage, false);
        }
        oRecord.SetStakedOffset(oResult.dOffset);
        if (oResult.oDeltaHt)
        {
            oRecord.SetDeltaHt(*oResult.oDeltaHt);
        }
        if (oResult.oOrthoHeight)
        {
            oRecord.SetOrthoHeight(*oResult.oOrthoHeight);
        }
        oTransaction.Commit();
        return oRef;
    }

    StringC Annotation0(const ODM::DbObjectC& oPoint)
    {
        ODM::DbPointS oStored;
        // A failed load is reported here, so a missing point cannot pass for one with an empty
        // annotation.
        EXPECT_TRUE(m_oMeas.LoadPoint(oPoint, oStored));
        return oStored.m_strAnnotation;
    }

};

// The setters are called step by step because the derived fields depend on what is already there:
// a difference may appear only once both of its sides are known.
TEST_F(CutSheetModelTest, ResultRecordsKeepTheirDifferencesBesideTheValues)
{
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin();
    ODM::DbPointS oPoint;
    oPoint.m_strId = StringC(L"S1");
    const ODM::DbObjectC oRef = m_oMeas.StorePoint(oPoint);
    REF::ACS::DbStakeoutResultAccessorC oRecord;
    oRecord.Attach(oRef);
    // The stake-out record lives in the table named after the survey, so code that lists records
    // by this table name finds the results of both applications.
    EXPECT_STREQ("RefLineSurveyResult", oRecord.GetTableName());
    // The -1.0 is a marker no getter would produce here. It shows that a getter returning false
    // does not touch its output.
    double dValue = -1.0;
    EXPECT_FALSE(oRecord.GetChainage(false, dValue)) << "no field yet";
    EXPECT_FALSE(oRecord.GetDeltaHt(dValue));
    EXPECT_EQ(-1.0, dValue) << "left as it was";

    // The design side goes in first, so the difference must still be missing after this call. The
    // text field is written along with the number, as kilometres plus metres: 1050.0 gives
    // 1+050.000.
    oRecord.SetChainage(1050.0, true);
    ODM::DbVariantC oField;
    EXPECT_FALSE(oRecord.GetDeltaChainage(dValue)) << "only the design chainage is there";
    EXPECT_FALSE(oRecord.GetField("_SAO_DeltaChStr", oField));
    ASSERT_TRUE(oRecord.GetField("_SAO_DChainStr", oField));
    EXPECT_STREQ(L"1+050.000", oField.GetWText());
    // The second side completes the pair: 1050.0 - 1049.75 = 0.25, kept as a number and as the
    // text 0+000.250.
    oRecord.SetChainage(1049.75, false);
    ASSERT_TRUE(oRecord.GetDeltaChainage(dValue));
    EXPECT_DOUBLE_EQ(0.25, dValue) << "design minus measured";
    ASSERT_TRUE(oRecord.GetField("_SAO_ChainStr", oField));
    EXPECT_STREQ(L"1+049.750", oField.GetWText());
    ASSERT_TRUE(oRecord.GetField("_SAO_DeltaChStr", oField));
    EXPECT_STREQ(L"0+000.250", oField.GetWText());

    // The sign is kept in the difference itself, while a second field holds the magnitude: -0.125
    // gives 0.125.
    oRecord.SetDeltaHt(-0.125);
    ASSERT_TRUE(oRecord.GetField("_SAO_AbsDeltaHt", oField));
    EXPECT_DOUBLE_EQ(0.125, oField.GetDouble());

    // The offset difference is design minus staked, like the chainage. It can be read with one
    // side missing: 0 - 1.5 = -1.5, and once the design offset is there, 2.0 - 1.5 = 0.5.
    oRecord.SetStakedOffset(1.5);
    EXPECT_DOUBLE_EQ(-1.5, oRecord.GetDeltaOffset()) << "no design offset counts 0";
    oRecord.SetDesignOffset(2.0);
    EXPECT_DOUBLE_EQ(0.5, oRecord.GetDeltaOffset());
    oTransaction.Commit();
}

// One stored height difference with the sign its application gives it, the same difference turned
// to design minus measured, and the mark that follows from that.
struct SignRowS
{
    long lApplicationId;
    double dStored;
    double dDesignMinusMeasured;
    // The mark starts with a blank because it is put directly behind the text before it in an
    // annotation.
    const wchar_t* pszMark;
};

// A stake-out already stores design minus measured, so its value passes unchanged. A survey stores
// measured minus line and has to be negated: 0.1 becomes -0.1, which is a cut. Only a value above
// zero is a fill, so 0.0 is marked C for both applications.
TEST_F(CutSheetModelTest, EveryRecordsHeightDifferenceReadsAsDesignMinusMeasured)
{
    const SignRowS aRows[] = {
        {SAO::APPL_STAKEOUT, 0.1, 0.1, L" F"},  {SAO::APPL_STAKEOUT, -0.1, -0.1, L" C"},
        {SAO::APPL_SURVEY, 0.1, -0.1, L" C"},   {SAO::APPL_SURVEY, -0.1, 0.1, L" F"},
        {SAO::APPL_STAKEOUT, 0.0, 0.0, L" C"},  {SAO::APPL_SURVEY, 0.0, 0.0, L" C"},
    };
    for (const SignRowS& oRow : aRows)
    {
        const double dDifference = SAO::DesignMinusMeasured(oRow.dStored, oRow.lApplicationId);
        EXPECT_DOUBLE_EQ(oRow.dDesignMinusMeasured, dDifference) << oRow.lApplicationId << " " << oRow.dStored;
        EXPECT_STREQ(oRow.pszMark, SAO::CutFillMark(dDifference)) << oRow.lApplicationId << " " << oRow.dStored;
    }
}

// One annotation case: what the record holds, the height arguments of the call and the whole text
// expected.
struct AnnotationRowS
{
    long lApplicationId;
    double dOffset;
    std::optional<double> oDeltaHt;
    std::optional<double> oOrthoHeight;
    // When set, the cut or fill comes from dGivenHeight minus oOrthoHeight and oDeltaHt plays no
    // part. When not set, dGivenHeight is ignored.
    bool bUseGivenHeight;
    double dGivenHeight;
    const wchar_t* pszExpected;
};

// Offset and height difference are written as magnitudes, with the sign turned into a letter. An
// offset of -2.5 gives L2.500 and 1.2 gives R1.200; zero falls on the L side. With a given height
// the subtraction is the same for both applications, without the survey's change of sign: 101.0 -
// 100.5 gives F0.500 and 100.0 - 100.25 gives C0.250.
TEST_F(CutSheetModelTest, TheAnnotationNamesChainageOffsetSideAndCutOrFillByApplication)
{
    const AnnotationRowS aRows[] = {
        {SAO::APPL_STAKEOUT, -2.5, -0.123, std::nullopt, false, 0.0, L"STA1+234.567 L2.500 C0.123"},
        {SAO::APPL_STAKEOUT, 1.2, 0.05, std::nullopt, false, 0.0, L"STA1+234.567 R1.200 F0.050"},
        // A surveyed point 0.05 above the line lies above the design: cut, as in a stake-out.
        {SAO::APPL_SURVEY, 1.2, 0.05, std::nullopt, false, 0.0, L"STA1+234.567 R1.200 C0.050"},
        {SAO::APPL_SURVEY, -1.2, -0.05, std::nullopt, false, 0.0, L"STA1+234.567 L1.200 F0.050"},
        {SAO::APPL_STAKEOUT, 0.0, 0.0, std::nullopt, false, 0.0, L"STA1+234.567 L0.000 C0.000"},
        // The given design height against the measured one; the stored difference is not read.
        {SAO::APPL_STAKEOUT, 1.0, -9.0, 100.5, true, 101.0, L"STA1+234.567 R1.000 F0.500"},
        {SAO::APPL_SURVEY, 1.0, -9.0, 100.25, true, 100.0, L"STA1+234.567 R1.000 C0.250"},
        // No difference to read: no cut or fill.
        {SAO::APPL_STAKEOUT, 1.0, std::nullopt, std::nullopt, false, 0.0, L"STA1+234.567 R1.000"},
        {SAO::APPL_SURVEY, 1.0, 0.2, std::nullopt, true, 100.0, L"STA1+234.567 R1.000"},
    };
    // One model serves all rows, so a height or text left over from one point would show up in the
    // next.
    SAO::SaoModelC oModel;
    for (const AnnotationRowS& oRow : aRows)
    {
        const ODM::DbObjectC oPoint =
            StorePoint(oRow.lApplicationId, {1234.567, oRow.dOffset, oRow.oDeltaHt, oRow.oOrthoHeight});
        EXPECT_EQ(oRow.pszExpected, oModel
                                        .CreateAnnotation(oPoint, oRow.lApplicationId, false, oRow.bUseGivenHeight,
                                                          oRow.dGivenHeight)
                                        .Std())
            << oRow.lApplicationId << " " << oRow.dOffset;
        EXPECT_TRUE(Annotation0(oPoint).IsEmpty()) << "nothing stored without bStore";
    }
    // A record without height fields is a normal case: the text gets shorter, but no assertion may
    // be raised.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Storing and returning are separate results. The built text comes back in the first two cases,
// but it is written to the point only where annotation 0 is still empty. Without a measured
// chainage there is no text at all, even though offset and height difference are present.
TEST_F(CutSheetModelTest, StoringGivesAnUnannotatedPointItsAnnotationAndKeepsAnother)
{
    SAO::SaoModelC oModel;
    const ODM::DbObjectC oFresh = StorePoint(SAO::APPL_STAKEOUT, {10.0, 0.5, 0.01, std::nullopt});
    EXPECT_EQ(L"STA0+010.000 R0.500 F0.010", oModel.CreateAnnotation(oFresh, SAO::APPL_STAKEOUT, true, false, 0.0).Std());
    EXPECT_EQ(L"STA0+010.000 R0.500 F0.010", Annotation0(oFresh).Std());

    const ODM::DbObjectC oMarked = StorePoint(SAO::APPL_STAKEOUT, {10.0, 0.5, 0.01, std::nullopt}, L"staked");
    EXPECT_EQ(L"STA0+010.000 R0.500 F0.010", oModel.CreateAnnotation(oMarked, SAO::APPL_STAKEOUT, true, false, 0.0).Std());
    EXPECT_EQ(L"staked", Annotation0(oMarked).Std()) << "annotation 0 kept";

    const ODM::DbObjectC oNoChainage = StorePoint(SAO::APPL_SURVEY, {std::nullopt, 0.5, 0.01, std::nullopt});
    EXPECT_TRUE(oModel.CreateAnnotation(oNoChainage, SAO::APPL_SURVEY, true, false, 0.0).IsEmpty());
    EXPECT_TRUE(Annotation0(oNoChainage).IsEmpty()) << "nothing stored without a staked chainage";
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CutSheetModelTest, AnotherApplicationOrAJobErrorIsReportedAndKeepsTheTextBuilt)
{
    SAO::SaoModelC oModel;
    const ODM::DbObjectC oPoint = StorePoint(SAO::APPL_STAKEOUT, {10.0, 0.5, 0.01, std::nullopt});
    // The id belongs to neither kind of result, so the model asserts once and builds nothing. The
    // exact count holds because the fixture clears the reports before each test.
    EXPECT_TRUE(oModel.CreateAnnotation(oPoint, 10013, true, false, 0.0).IsEmpty());
    ASSERT_EQ(1u, UTL::GetAssertionReports().size());
    EXPECT_EQ("false", UTL::GetAssertionReports()[0].strExpression);

    // The fixture does not reset this counter, so the test compares against its value just before
    // the fault.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    // The fault hits only the write of the point. The text is complete by then and is still
    // returned, while the failed store is reported once. Loading the point afterwards uses another
    // call, so the armed fault does not disturb that check; TearDown clears it.
    ODM::DbFaultC::FailAt("UpdatePoint");
    EXPECT_EQ(L"STA0+010.000 R0.500 F0.010", oModel.CreateAnnotation(oPoint, SAO::APPL_STAKEOUT, true, false, 0.0).Std());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "the user is told";
    EXPECT_TRUE(Annotation0(oPoint).IsEmpty()) << "the store was not committed";
}

TEST_F(CutSheetModelTest, SettingsComeBackAsStoredAndAnUnreadableSetLeavesTheDefaults)
{
    // Each test has its own empty settings folder, so nothing has been saved here yet. That counts
    // as a successful load with the defaults: no line name, 10.0, XML and the default device.
    SAO::SaoModelC oFresh;
    ASSERT_TRUE(oFresh.LoadSettings()) << "no archive yet";
    EXPECT_TRUE(oFresh.GetLineName().IsEmpty());
    EXPECT_EQ(10.0, oFresh.GetStoredValue4());
    EXPECT_EQ(SAO::SaoModelC::FORMAT_XML, oFresh.GetExportFormat());
    EXPECT_EQ(ABL::AppSystemInfoC::Instance()->GetDefaultDevice(), oFresh.GetMemoryDevice());

    SAO::SaoModelC oModel;
    // The umlaut shows that the archive keeps characters beyond ASCII.
    oModel.SetLineName(StringC(L"Böschung Ost"));
    oModel.SetLastChainage(1234.5);
    oModel.SetLastOffset(-2.25);
    oModel.SetStoredValue3(3.0);
    oModel.SetStoredValue4(4.5);
    // 65537 is 65536 + 1, one more than 16 bits can hold, so only the low part, 1, comes back.
    oModel.SetFolderIndex(65537);
    oModel.SetExportFormat(SAO::SaoModelC::FORMAT_CSV);
    oModel.SetMemoryDevice(8);
    ASSERT_TRUE(oModel.SaveSettings());
    // A second model does the loading, so the values checked can only come from the archive.
    SAO::SaoModelC oLoaded;
    ASSERT_TRUE(oLoaded.LoadSettings());
    EXPECT_EQ(L"Böschung Ost", oLoaded.GetLineName().Std());
    EXPECT_EQ(1234.5, oLoaded.GetLastChainage());
    EXPECT_EQ(-2.25, oLoaded.GetLastOffset());
    EXPECT_EQ(4.5, oLoaded.GetStoredValue4());
    EXPECT_EQ(1, oLoaded.GetFolderIndex()) << "kept in 16 bits";
    EXPECT_EQ(SAO::SaoModelC::FORMAT_CSV, oLoaded.GetExportFormat());
    EXPECT_EQ(8UL, oLoaded.GetMemoryDevice());

    // A set that breaks off after the reals.
    ConfigSetArchiveC oShort(SAO::SaoModelC::SETTINGS_APPL_TYPE, SAO::SaoModelC::SETTINGS_ARCHIVE,
                             ConfigSetArchiveC::MODE_Write);
    // The version number is the current one and the fields written are well formed, so the missing
    // rest is the only thing wrong with this set.
    oShort.SetVersionNumber(SAO::SaoModelC::SETTINGS_VERSION);
    oShort.WriteString(StringC(L"Cut"));
    // The numbers differ from the defaults and from the values loaded before, so a partly read set
    // would be noticed.
    for (double dValue : {1.0, 2.0, 3.0, 4.0})
    {
        oShort.WriteDouble(dValue);
    }
    ASSERT_TRUE(oShort.Store());
    // Loading succeeds although the set is broken. oLoaded still holds the values of the good set
    // at this point, and they have to give way to the defaults instead of staying.
    ASSERT_TRUE(oLoaded.LoadSettings());
    EXPECT_TRUE(oLoaded.GetLineName().IsEmpty()) << "nothing of the broken set is taken";
    EXPECT_EQ(0.0, oLoaded.GetLastChainage());
    EXPECT_EQ(10.0, oLoaded.GetStoredValue4());
    EXPECT_EQ(SAO::SaoModelC::FORMAT_XML, oLoaded.GetExportFormat());
}

// The set is saved by an independent model before the line model exists, so the name L7 can only
// arrive through the archive. Later calls must return the same cut-sheet model, as callers share
// its state.
TEST_F(CutSheetModelTest, TheLineModelMakesOneCutSheetModelOnItsSettingsWithTheStoredSet)
{
    SAO::SaoModelC oStored;
    oStored.SetLineName(StringC(L"L7"));
    ASSERT_TRUE(oStored.SaveSettings());
    auto* poConfig = new RefLineTest::BuildConfigModelC();
    auto* poLineModel = new REF::RefLineModelC(poConfig);
    poLineModel->AddRef();
    SAO::SaoModelC* poSao = poLineModel->GetSaoModel();
    ASSERT_NE(nullptr, poSao);
    EXPECT_EQ(poSao, poLineModel->GetSaoModel());
    EXPECT_EQ(poConfig, poSao->GetConfigModel());
    EXPECT_EQ(L"L7", poSao->GetLineName().Std());
    // The test releases only the line model; it neither deletes the configuration it passed in nor
    // the cut-sheet model it was given.
    poLineModel->Release();
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
