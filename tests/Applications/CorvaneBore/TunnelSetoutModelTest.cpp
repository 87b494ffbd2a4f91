// The tunnel set-out models: the profile-offset check before a store, the stake
// defaults, the result header by the task's shift and the check's point record.
#include "CVN_CheckModel.h"
#include "CVN_HeaderAccessor.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelData.h"
#include "CVN_TunnelObjectWizardModel.h"

#include "ABL/ReportDbError.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_SetoutValueItems.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

using TM = CVN::TunnelConfigModelC;

namespace
{
// Each test works on its own job in a temporary folder named by process id and test name, so
// parallel runs do not meet. The configuration and the tunnel task are different: they come from
// the shared model manager and outlive a test, so both ends of the fixture put settings back.
class TunnelSetoutModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("tunnelmodel_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oRoot);
        std::filesystem::create_directories(m_oRoot);
        // The settings folder and the data root are redirected before the connection and the job
        // are opened, so that what the test stores lands below its own root.
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "settings").string());
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"P1";
        m_oPoint = m_poJob->StorePoint(oPoint);
        // Reports are swallowed but still counted, and the count starts at zero here, so a test's
        // closing check of GetAssertionCount covers its own steps and not the job's creation.
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        Config()->SetDefaults();
        Task()->Reset(CVN::TunnelObjectWizardModelC::RESET_All);
    }
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        // The profile test installs an answer that captures locals of its loop by reference, so it
        // must not stay behind for a later box.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        Config()->SetDefaults();
        CV::ConfigContainerC::Instance()->SetCheckSetoutActive(false);
        UTL::SetReportSink(nullptr);
        // The job goes before its folder is removed, and while the connection it was given by
        // address still exists.
        m_poJob.reset();
        std::filesystem::remove_all(m_oRoot);
    }
    // The cast gives null if the manager holds another model under this id; callers use the result
    // unchecked.
    static TM* Config() { return dynamic_cast<TM*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration)); }
    static CVN::TunnelObjectWizardModelC* Task()
    {
        return dynamic_cast<CVN::TunnelObjectWizardModelC*>(
            CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard));
    }
    // A new application and record on each call, so a header field found by one case cannot stem
    // from the case before.
    ODM::DbObjectC NewJobRecord()
    {
        const ODM::DbObjectC oApplication = m_poJob->CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, 10040));
        return m_poJob->CreateRecord(oApplication, "CVJob").GetHandle();
    }
    // A null record counts as having no field. That is why a test that relies on a missing field
    // also reads other fields of the same record.
    static bool Has(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        return !oRecord.IsNull() && oRecord.GetField(pszKey, oValue);
    }
    // A missing field reads as -999.0, a value no test stores, so absence can be compared in the
    // same way as a number.
    static double Number(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        return oRecord.GetField(pszKey, oValue) ? oValue.GetDouble() : -999.0;
    }
    static std::wstring Text(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        return oRecord.GetField(pszKey, oValue) ? std::wstring(oValue.GetWText()) : L"<none>";
    }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection it points to, so it is also destroyed first if a test ends
    // early.
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
    ODM::DbObjectC m_oPoint;
};

TEST_F(TunnelSetoutModelTest, TheProfileCheckAsksOnlyForAnOffsetBeyondTheLimit)
{
    // The sign of the offset does not matter: -0.02 passes without a box, while 0.03 and -0.03
    // both bring it up. An offset of 0.5 passes too when the check is off.
    const struct
    {
        const char* pszName;
        bool bCheck;
        short nType;
        std::optional<double> oOffset;
        // Number of the function key that closes the box: 5 stores in spite of the offset, 0
        // declines. It has no effect in the cases where no box appears.
        unsigned short unAnswerKey;
        bool bAsked;
        bool bCancelled;
    } aCases[] = {{"check off", false, TM::QUAL_Profile, 0.5, 0, false, false},
                  {"offset at the limit", true, TM::QUAL_Profile, -0.02, 0, false, false},
                  {"no offset", true, TM::QUAL_Profile, std::nullopt, 0, false, false},
                  {"beyond, declined", true, TM::QUAL_Profile, 0.03, 0, true, true},
                  {"beyond, stored", true, TM::QUAL_Profile, -0.03, 5, true, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        ASSERT_TRUE(Config()->SetItemVal(TM::MI_bQualityCheck, oCase.bCheck));
        ASSERT_TRUE(Config()->SetItemVal(TM::MI_nQualityCheckType, oCase.nType));
        CVN::CheckModelC oModel;
        // Without an offset the value is left unset in the model, which is not the same as an
        // offset of zero.
        if (oCase.oOffset)
            oModel.SetDouble(CVN::MVI_ActProfileOffset, KRT::ValueC(*oCase.oOffset));
        long lNumber = 0;
        long lButtons = 0;
        std::wstring strText;
        // Stands in for the surveyor: it notes what the box shows and returns the key at once. The
        // three locals start anew for each case, so a number still at 0 means that no box came up.
        GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
            lNumber = oBox.GetMessageNumber();
            lButtons = oBox.GetButtons();
            strText = oBox.GetText().Std();
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(oCase.unAnswerKey));
        });
        // ConfirmTolerance returns true when the store is to be cancelled, not when the tolerance
        // is accepted. For 0.03 with key 0 it is true, for -0.03 with key 5 it is false.
        EXPECT_EQ(oCase.bCancelled, oModel.ConfirmTolerance());
        EXPECT_EQ(oCase.bAsked ? 6617 : 0, lNumber);
        if (oCase.bAsked)
        {
            EXPECT_EQ(34, lButtons);
            // The message must contain the label from the text database followed by a colon; the
            // rest of its wording is left open.
            EXPECT_NE(std::wstring::npos, strText.find(StringC(10040, 814).Std() + L": ")) << std::string(strText.begin(), strText.end());
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelSetoutModelTest, TheCheckApplicationKeepsNoStakeDefaults)
{
    // In check mode both calls refuse, and the missing archive file shows that the save wrote
    // nothing before it returned false.
    CV::ConfigContainerC::Instance()->SetCheckSetoutActive(true);
    CVN::CheckModelC oModel;
    EXPECT_FALSE(oModel.SaveApplDefaults());
    EXPECT_FALSE(oModel.LoadApplDefaults());
    EXPECT_FALSE(std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(10130, 10)));
    // Check mode is switched off again, so the refusal below can come only from the stored set.
    CV::ConfigContainerC::Instance()->SetCheckSetoutActive(false);
    ConfigSetArchiveC oOther(10130, 10, ConfigSetArchiveC::MODE_Write);
    oOther.SetVersionNumber(1);
    oOther.WriteBool(true);
    oOther.WriteShort(2);
    // The store has to succeed, otherwise the load would fail for want of a set and not because of
    // its version.
    ASSERT_TRUE(oOther.Store());
    EXPECT_FALSE(oModel.LoadApplDefaults()) << "a set of another version";
}

TEST_F(TunnelSetoutModelTest, TheHeaderNamesTheProfileLinesTheTaskAndItsTunnelShift)
{
    // With the shift off the text is None, yet the value 0.08 is still written. Method 4 has no
    // name here, and then neither text nor value is stored; its expected text is the fallback of
    // Text.
    const struct
    {
        bool bApply;
        long lMethod;
        const wchar_t* pszShift;
        bool bShiftValue;
    } aCases[] = {{false, 1, L"None", true}, {true, 0, L"Linear", true}, {true, 1, L"Constant", true}, {true, 4, L"<none>", false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        // The shift is set in the shared task, not in the check model, and must be in place before
        // StoreApplSettings takes it into the header.
        Task()->GetTunnelTask().bApplyShift = oCase.bApply;
        Task()->GetTunnelTask().lShiftMethod = oCase.lMethod;
        Task()->GetTunnelTask().dShift = 0.08;
        CVN::CheckModelC oModel;
        oModel.SetJobRecord(NewJobRecord());
        EXPECT_TRUE(oModel.StoreApplSettings());
        CVN::HeaderAccessorC oAccessor;
        oAccessor.Attach(oModel.GetJobRecord());
        const ODM::DbGenericResultC oHeader = *oAccessor.GetResult();
        EXPECT_EQ(L"StringLine1", Text(oHeader, "_StrLinProfBack"));
        EXPECT_EQ(L"StringLine2", Text(oHeader, "_StrLinProfAhead"));
        EXPECT_EQ(oCase.pszShift, Text(oHeader, "_ShiftTunnelTask"));
        EXPECT_EQ(oCase.bShiftValue ? 0.08 : -999.0, Number(oHeader, "_ShiftTunnel"));
        // This field is read as narrow text, so the wide helper Text is not used for it.
        EXPECT_EQ("Check Profile", [&] {
            ODM::DbVariantC oValue;
            return oHeader.GetField("_TaskType", oValue) ? std::string(oValue.GetText()) : std::string("<none>");
        }());
    }
    // A model that was never given a job record has nowhere to put the header and must say so by
    // its return value.
    CVN::CheckModelC oUnbound;
    EXPECT_FALSE(oUnbound.StoreApplSettings()) << "no job record";
}

TEST_F(TunnelSetoutModelTest, ACheckPointKeepsTheReflectorWhenAppliedAndTheTunnelValuesThatHoldOne)
{
    CVN::CheckModelC oModel;
    oModel.SetDouble(CVN::MVI_ActProfileOffset, KRT::ValueC(-0.012));
    oModel.SetDouble(CVN::MVI_ActDistAlongProfile, KRT::ValueC(14.2));
    // Only values set in the model become fields: two were set, so the rotation stays absent
    // instead of being stored as zero.
    ASSERT_TRUE(oModel.StorePointResults(m_oPoint));
    ODM::DbGenericResultC oRecord = m_poJob->FindRecord(m_oPoint, "CVPoints");
    EXPECT_EQ(-0.012, Number(oRecord, "_DeltaTunnelSurf"));
    EXPECT_EQ(14.2, Number(oRecord, "_ActDistAlogProf"));
    EXPECT_FALSE(Has(oRecord, "_ActHosRotPntCtl")) << "no rotation";
    EXPECT_FALSE(Has(oRecord, "_ReflectorRad")) << "the task applies no reflector radius";

    Task()->GetTunnelTask().bApplyReflectorRadius = true;
    Task()->GetTunnelTask().dReflectorRadius = 0.035;
    // A second point gets a record of its own, so the radius found there cannot be mixed up with
    // the first store, made while the radius was not applied.
    ODM::DbPointS oSecond;
    oSecond.m_strId = L"P2";
    const ODM::DbObjectC oPoint2 = m_poJob->StorePoint(oSecond);
    ASSERT_TRUE(oModel.StorePointResults(oPoint2));
    EXPECT_EQ(0.035, Number(m_poJob->FindRecord(oPoint2, "CVPoints"), "_ReflectorRad"));
    // A null point handle is refused by the return value alone, without an assertion.
    EXPECT_FALSE(oModel.StorePointResults(ODM::DbObjectC()));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelSetoutModelTest, ADatabaseErrorCommitsNothingOfTheCheckPoint)
{
    CVN::CheckModelC oModel;
    oModel.SetDouble(CVN::MVI_ActProfileOffset, KRT::ValueC(0.004));
    // Armed only now, after the fixture has stored the job and the point, so that the fault meets
    // the commit of the check point.
    ODM::DbFaultC::FailAt("Commit", 1);
    UTL::ClearAssertionReports();
    // The count of reported database errors is a running total, so the test compares it with its
    // value before the store.
    const unsigned long ulReported = ABL::GetDbErrorReportCount();
    EXPECT_FALSE(oModel.StorePointResults(m_oPoint));
    EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CVPoints").IsNull());
    // The refusal is the surveyor's to know, told once by its box; it is no assertion.
    EXPECT_EQ(ulReported + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
