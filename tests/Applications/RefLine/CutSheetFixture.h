#pragma once
// A measurement job "Meas" and the job "Lines" the line comes from, the reference-line
// model on that line, and the records the reference-line survey and stake-out leave for
// each point they store: the application object with its settings record naming the line,
// the point with its result record, and the object's reference to the point.
#include "REF_DbApplSettingsAccessor.h"
#include "REF_DbStakeoutResultAccessor.h"
#include "REF_RefLineModel.h"
#include "RefLineTestSupport.h"
#include "SAO_DeltaHeight.h"

#include "ABL/AppSystemInfoC.h"
#include "GTK_FeatureAccessor.h"
#include "ODM/DbFeatureC.h"
#include "ABL/PointStoreC.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace CutSheetTest
{
// What a store wrote for one point; a missing value leaves its field out.
struct StakedS
{
    StakedS(const wchar_t* pszPointName, std::optional<double> oStakedChainage = std::nullopt, double dStakedOffset = 0.0,
            std::optional<double> oStoredDeltaHt = std::nullopt, std::optional<double> oHeight = std::nullopt,
            std::optional<double> oDesign = std::nullopt, const wchar_t* pszPointCode = L"")
        : pszName(pszPointName), oChainage(oStakedChainage), dOffset(dStakedOffset), oDeltaHt(oStoredDeltaHt),
          oOrthoHeight(oHeight), oDesignHeight(oDesign), pszCode(pszPointCode)
    {
    }
    const wchar_t* pszName;
    std::optional<double> oChainage;
    double dOffset = 0.0;
    std::optional<double> oDeltaHt;
    std::optional<double> oOrthoHeight;
    std::optional<double> oDesignHeight;
    const wchar_t* pszCode = L"";
};

class CutSheetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        ODM::DbFaultC::Clear();
        m_oDir = std::filesystem::temp_directory_path() /
                 ("refline-cutsheet-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir / "settings");
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "settings").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oMeas.Attach(&m_oConnection);
        m_oMeas.OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        m_oLines.Attach(&m_oConnection);
        m_oLines.OpenJob(StringC(L"Lines"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC* poSystem = ABL::AppSystemInfoC::Instance();
        poSystem->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oMeas, m_oMeas.GetJobInfo(), ODM::DEV_LocalMemory);
        poSystem->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oLines, m_oLines.GetJobInfo(), ODM::DEV_LocalMemory);
        m_poModel = new REF::RefLineModelC(new RefLineTest::BuildConfigModelC());
        m_poModel->AddRef();
        ASSERT_TRUE(m_poModel->GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob));
        ChooseLine(7, L"L1");
    }
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        m_poModel->Release();
        ABL::AppSystemInfoC* poSystem = ABL::AppSystemInfoC::Instance();
        poSystem->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        poSystem->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        m_oMeas.Close();
        m_oLines.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    void ChooseLine(long lFeatureId, const wchar_t* pszName)
    {
        ASSERT_TRUE(m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, lFeatureId));
        ASSERT_TRUE(m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_NAME, StringC(pszName)));
    }

    // A line of the line job with the toolkit's record of its chainages and length.
    ODM::DbObjectC AddLine(const wchar_t* pszName, double dStart, double dEnd, double dLength)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetType(4);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        const ODM::DbObjectC oStored = m_oLines.InsertFeature(oFeature);
        GTK::GtkFeatureAccessorC oRecord(&m_oLines);
        oRecord.Attach(oStored);
        oRecord.SetStartChainage(dStart);
        oRecord.SetEndChainage(dEnd);
        oRecord.SetLength(dLength);
        oTransaction.Commit();
        return oStored;
    }

    // The application object a survey (10011) or stake-out (10012) makes for its use of a
    // line, with the settings record naming the line and the job it comes from.
    ODM::DbObjectC AddApplication(long lApplicationId, const wchar_t* pszLine = L"L1",
                                  const wchar_t* pszCtrlJob = L"Lines")
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        const ODM::DbObjectC oApplication =
            m_oMeas.CreateApplication(ODM::DbApplicationC(StringC(L"ApplRefLine"), 1, lApplicationId));
        REF::ACS::DbApplSettingsAccessorC oSettings(&m_oMeas);
        oSettings.Attach(oApplication);
        oSettings.SetCtrlJobName(StringC(pszCtrlJob));
        oSettings.SetRefLineID(StringC(pszLine));
        oTransaction.Commit();
        return oApplication;
    }

    // A point stored under the application object with its result record.
    ODM::DbObjectC AddPoint(const ODM::DbObjectC& oApplication, long lApplicationId, const StakedS& oStaked)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(oStaked.pszName);
        oPoint.m_strCode = StringC(oStaked.pszCode);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        const ODM::DbObjectC oRef = m_oMeas.StorePoint(oPoint);
        std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> poResult = SAO::CreateResultAccessor(lApplicationId);
        poResult->Attach(oRef);
        if (oStaked.oChainage)
        {
            poResult->SetChainage(*oStaked.oChainage, false);
        }
        // The stake-out keeps the offset's difference to the design beside it.
        if (auto* poStakeout = dynamic_cast<REF::ACS::DbStakeoutResultAccessorC*>(poResult.get()))
        {
            poStakeout->SetStakedOffset(oStaked.dOffset);
        }
        else
        {
            poResult->SetStakedOffset(oStaked.dOffset);
        }
        if (oStaked.oDeltaHt)
        {
            poResult->SetDeltaHt(*oStaked.oDeltaHt);
        }
        if (oStaked.oOrthoHeight)
        {
            poResult->SetOrthoHeight(*oStaked.oOrthoHeight);
        }
        if (oStaked.oDesignHeight)
        {
            poResult->SetField("_SAO_DOrthoHt", ODM::DbVariantC(ODM::VT_Double, *oStaked.oDesignHeight, 1));
        }
        m_oMeas.CreateRecord(oApplication, ABL::PointStoreC::JOB_POINT_TABLE).SetPointRef(oRef);
        oTransaction.Commit();
        return oRef;
    }

    std::filesystem::path m_oDir;
    std::string m_strSettings;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oMeas;
    ODM::DbDatabaseC m_oLines;
    REF::RefLineModelC* m_poModel = nullptr;
};
} // namespace CutSheetTest
