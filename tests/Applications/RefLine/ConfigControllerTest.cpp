/*
 * Checks how the reference-line controller moves a configuration between its model and a settings
 * archive. The fixture supplies a settings folder, a model and a controller; ChangeEverything
 * moves the model off its defaults and Store writes it as set 0 with version 2. Tests then read
 * that set, or a broken one, and look at the model. Reading ends in one of three ways: the stored
 * values, the full defaults, or, for a selector the controller does not know, an untouched model.
 */
#include "REF_ConfigController.h"
#include "RefLineTestSupport.h"

#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using RefLineTest::BuildConfigModelC;

// The model is made anew in each SetUp and handed to the controller; no test deletes it. Tests
// that need an independent reader make a second model and controller, the others read back into
// the same one.
class RefConfigControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        m_oSettings.emplace("refline-controller");
        m_poModel = new BuildConfigModelC();
        m_oController.SetModel(m_poModel);
    }
    void TearDown() override
    {
        m_oSettings.reset();
    }
    // Every stored field away from its default.
    static void ChangeEverything(BuildConfigModelC& oModel)
    {
        oModel.SetInfoPageFlag(0);
        oModel.SetDisplayMaskName(StringC(L"KerbLines"));
        oModel.SetChainageMode(0);
        oModel.SetGeneralFlag2(0);
        oModel.SetGeneralFlag4(0);
        oModel.SetOrientation(11);
        oModel.SetStakeMode(3);
        oModel.SetBeep(0);
        oModel.SetBeepDistType(2);
        oModel.SetBeepDist(1.25);
        oModel.SetBullsEyeOption(1);
        oModel.SetAuxLong1(77);
        oModel.SetAuxLong2(-5);
        oModel.SetAuxShort1(9);
        oModel.SetAuxShort2(8);
        oModel.SetAuxShort3(7);
        oModel.SetAuxDouble1(3.5);
        oModel.SetAuxDouble2(4.5);
        // The task has to be set before the next call, because a line description goes into the
        // layout of the current task. Task 7 shares its layout with task 9, which the round trip
        // relies on.
        oModel.SetTask(7);
        oModel.SetInfoPageLineDescription(12, 30);
        oModel.SetCheckActive(true);
        oModel.SetCheckType(1);
        oModel.m_dTolerance1 = 0.011;
        oModel.m_dTolerance2 = 0.012;
        oModel.m_dTolerance3 = 0.013;
        oModel.m_dTolerance4 = 0.014;
        // The mixed pattern lets the round trip notice flags that come back shifted by one place.
        oModel.SetDesignFlags(true, false, true, false, false, true);
        oModel.SetGeneralFlag3(0);
    }
    void Store()
    {
        // The module and set number here must match those of the archives opened for reading in
        // the tests.
        ConfigSetArchiveC oOut(10010, 0, ConfigSetArchiveC::MODE_Write);
        oOut.SetVersionNumber(2);
        ASSERT_TRUE(m_oController.StoreConfigData(0, &oOut));
        // StoreConfigData only fills the archive; this call puts the set where a later archive can
        // read it.
        ASSERT_TRUE(oOut.Store());
    }

    std::optional<RefLineTest::SettingsFolderC> m_oSettings;
    BuildConfigModelC* m_poModel = nullptr;
    REF::ConfigControllerC m_oController{0};
};

TEST_F(RefConfigControllerTest, NoArchiveGivesTheDefaults)
{
    ChangeEverything(*m_poModel);
    // A missing archive counts as success and resets the model, unlike a damaged one, which resets
    // it too but returns false.
    EXPECT_TRUE(m_oController.ReadConfigData(0, nullptr));
    EXPECT_EQ(1, m_poModel->GetChainageMode());
    EXPECT_EQ(1, m_poModel->GetGeneralFlag3());
    EXPECT_EQ(3, m_poModel->m_sCheckType);
    EXPECT_EQ(7, m_poModel->GetOrientation());
    EXPECT_EQ(1, m_poModel->GetStakeMode());
    EXPECT_DOUBLE_EQ(0.5, m_poModel->GetBeepDist());
    EXPECT_EQ(STO::YES, m_poModel->GetBullsEyeOption());
    EXPECT_EQ(STO::NO, m_poModel->GetPosCheck());
    EXPECT_FALSE(m_poModel->IsLogEnabled());
    EXPECT_EQ(1, m_poModel->GetUseDisplayMask());
    EXPECT_TRUE(m_poModel->GetDisplayMask().IsEmpty());
}

TEST_F(RefConfigControllerTest, StoredSetComesBackWhole)
{
    ChangeEverything(*m_poModel);
    Store();
    // Reads into a fresh model, so each changed value below must have passed through the archive.
    BuildConfigModelC* poRead = new BuildConfigModelC();
    REF::ConfigControllerC oReader(0);
    oReader.SetModel(poRead);
    ConfigSetArchiveC oIn(10010, 0);
    ASSERT_TRUE(oReader.ReadConfigData(0, &oIn));

    EXPECT_EQ(0, poRead->GetInfoPageFlag());
    EXPECT_EQ(StringC(L"KerbLines"), poRead->GetDisplayMaskName());
    EXPECT_EQ(0, poRead->GetChainageMode());
    EXPECT_EQ(0, poRead->GetGeneralFlag2());
    EXPECT_EQ(0, poRead->GetGeneralFlag3());
    EXPECT_EQ(0, poRead->GetGeneralFlag4());
    EXPECT_EQ(11, poRead->GetOrientation());
    EXPECT_EQ(3, poRead->GetStakeMode());
    EXPECT_EQ(0, poRead->GetBeep());
    EXPECT_EQ(2, poRead->GetBeepDistType());
    EXPECT_DOUBLE_EQ(1.25, poRead->GetBeepDist());
    EXPECT_EQ(1, poRead->GetBullsEyeOption());
    EXPECT_EQ(77, poRead->GetAuxLong1());
    EXPECT_EQ(-5, poRead->GetAuxLong2());
    EXPECT_EQ(9, poRead->GetAuxShort1());
    EXPECT_EQ(8, poRead->GetAuxShort2());
    EXPECT_EQ(7, poRead->GetAuxShort3());
    EXPECT_DOUBLE_EQ(3.5, poRead->GetAuxDouble1());
    EXPECT_DOUBLE_EQ(4.5, poRead->GetAuxDouble2());
    EXPECT_EQ(*m_poModel->GetInfoPageItems(7), *poRead->GetInfoPageItems(7));
    // The line was changed under task 7. Seeing 30 under task 9 shows that the shared layout was
    // restored for the whole group.
    EXPECT_EQ(30, (*poRead->GetInfoPageItems(9))[12]);
    EXPECT_TRUE(poRead->m_bCheckActive);
    EXPECT_EQ(1, poRead->m_sCheckType);
    EXPECT_DOUBLE_EQ(0.011, poRead->m_dTolerance1);
    EXPECT_DOUBLE_EQ(0.012, poRead->m_dTolerance2);
    EXPECT_DOUBLE_EQ(0.013, poRead->m_dTolerance3);
    EXPECT_DOUBLE_EQ(0.014, poRead->m_dTolerance4);
    bool ab[6] = {};
    poRead->GetDesignFlags(&ab[0], &ab[1], &ab[2], &ab[3], &ab[4], &ab[5]);
    EXPECT_TRUE(ab[0] && !ab[1] && ab[2] && !ab[3] && !ab[4] && ab[5]);
    // The stake-out shows the reference-line display mask.
    EXPECT_EQ(0, poRead->GetUseDisplayMask());
    EXPECT_EQ(StringC(L"KerbLines"), poRead->GetDisplayMask());
}

TEST_F(RefConfigControllerTest, LongDisplayMaskNameIsReadBackWhole)
{
    // Twenty characters, well above the six to which ConfigMaskC cuts its own name; this name has
    // no such limit.
    m_poModel->SetDisplayMaskName(StringC(L"Kerb and gully lines"));
    Store();
    // Emptied first, since the same model is read back and would otherwise pass with the name it
    // already had.
    m_poModel->SetDisplayMaskName(StringC());
    ConfigSetArchiveC oIn(10010, 0);
    ASSERT_TRUE(m_oController.ReadConfigData(0, &oIn));
    EXPECT_EQ(StringC(L"Kerb and gully lines"), m_poModel->GetDisplayMaskName());
}

TEST_F(RefConfigControllerTest, SetThatBreaksOffGivesTheDefaultsInFull)
{
    // A set whose first fields are there and whose tail is missing, or whose name is a number.
    for (int nCase = 0; nCase < 2; ++nCase)
    {
        {
            // The inner block ends this archive before the next one opens the same set. Case 0
            // stops after four fields; case 1 has a double where the name belongs.
            ConfigSetArchiveC oOut(10010, 0, ConfigSetArchiveC::MODE_Write);
            oOut.WriteUShort(0);
            if (nCase == 0)
            {
                oOut.WriteString(StringC(L"Mask"));
                oOut.WriteUShort(0);
                oOut.WriteUShort(0);
            }
            else
            {
                oOut.WriteDouble(2.0);
            }
            ASSERT_TRUE(oOut.Store());
        }
        // Set again in each pass, because the failed read of the pass before has put the
        // orientation back to 7.
        m_poModel->SetOrientation(11);
        ConfigSetArchiveC oIn(10010, 0);
        EXPECT_FALSE(m_oController.ReadConfigData(0, &oIn)) << nCase;
        // The set starts with 0 for this flag, so 1 shows that a field already read is not kept
        // once a later one fails.
        EXPECT_EQ(1, m_poModel->GetInfoPageFlag()) << nCase;
        EXPECT_TRUE(m_poModel->GetDisplayMaskName().IsEmpty()) << nCase;
        EXPECT_EQ(1, m_poModel->GetChainageMode()) << nCase;
        EXPECT_EQ(1, m_poModel->GetGeneralFlag2()) << nCase;
        EXPECT_EQ(7, m_poModel->GetOrientation()) << nCase;
        EXPECT_EQ(1, m_poModel->GetUseDisplayMask()) << nCase;
    }
}

TEST_F(RefConfigControllerTest, SelectorAboveOneTouchesNothing)
{
    ChangeEverything(*m_poModel);
    // With selector 0 a null archive would bring the defaults, 1 and 7. That 0 and 11 remain shows
    // that the selector is checked before anything is reset.
    EXPECT_FALSE(m_oController.ReadConfigData(2, nullptr));
    EXPECT_EQ(0, m_poModel->GetChainageMode());
    EXPECT_EQ(11, m_poModel->GetOrientation());
    ConfigSetArchiveC oOut(10010, 0, ConfigSetArchiveC::MODE_Write);
    EXPECT_FALSE(m_oController.StoreConfigData(2, &oOut));
}

TEST_F(RefConfigControllerTest, OnlyVersionTwoBothWaysIsAccepted)
{
    ConfigSetArchiveC oArchive;
    // An old or newer stored version is an ordinary case and is refused silently. A current
    // version other than 2 means that the caller disagrees with the controller, so it is refused
    // with one report.
    const struct
    {
        unsigned long ulStored;
        unsigned long ulCurrent;
        bool bAccepted;
        size_t nReports;
    } aRows[] = {{2, 2, true, 0}, {1, 2, false, 0}, {3, 2, false, 0}, {2, 1, false, 1}, {2, 3, false, 1}};
    for (const auto& oRow : aRows)
    {
        UTL::ClearAssertionReports();
        EXPECT_EQ(oRow.bAccepted, m_oController.AcceptsConfigVersion(0, &oArchive, oRow.ulStored, oRow.ulCurrent));
        EXPECT_EQ(oRow.nReports, UTL::GetAssertionReports().size());
    }
    // The versions match here, so the refusal comes from the null archive alone.
    EXPECT_FALSE(m_oController.AcceptsConfigVersion(0, nullptr, 2, 2));
}

TEST_F(RefConfigControllerTest, DtmIsUsedByHeightModeFour)
{
    for (long lMode : {1L, 2L, 3L, 4L})
    {
        m_poModel->SetHeightMode(lMode);
        EXPECT_EQ(lMode == 4, m_oController.IsDtmUsed());
    }
    // Without a model the answer is false with one report. The text compared is the asserted
    // condition itself, so rewording that condition in ModelHandlerC breaks this test.
    REF::ConfigControllerC oBare(0);
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oBare.IsDtmUsed());
    ASSERT_EQ(1u, UTL::GetAssertionReports().size());
    EXPECT_EQ("ModelHandlerC::GetModel() != 0", UTL::GetAssertionReports()[0].strExpression);
}
} // namespace
