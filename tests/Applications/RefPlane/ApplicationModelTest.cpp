#include "ModelFixture.h"
#include "REP_ApplSettingsAccessor.h"
#include "REP_PlaneDefPntsAccessor.h"

#include "ABL/ReportDbError.h"
#include "ODM/DbFaultC.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
using Model = REP::DefineReferencePlaneModelC;

class ApplicationModelTest : public ModelFixture
{
protected:
    // A wall facing south through y = 0 of four points, one off it by dOff, and the job
    // object a stored measurement hangs its description on.
    ODM::DbObjectC StoreWall(const wchar_t* pszName, double dOff)
    {
        m_vecWall = AddPoints({{0, 0, 0}, {10, 0, 0}, {10, dOff, 10}, {0, 0, 10}, {5, 0, 5}});
        return StoreDefinition(pszName);
    }
    // The plane of the definition model's points, stored under that name; a new model
    // follows.
    ODM::DbObjectC StoreDefinition(const wchar_t* pszName)
    {
        m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(pszName));
        EXPECT_TRUE(m_poModel->StorePlane());
        const ODM::DbObjectC oRecord = m_poModel->GetPlaneRecordRef();
        m_poModel = NewModel();
        return oRecord;
    }
    // The use flags of the latest records of the defining points, by their names.
    std::map<std::string, std::wstring> LatestUse(const ODM::DbObjectC& oApplication) const
    {
        std::map<std::string, std::wstring> mapUse;
        for (const ODM::DbGenericResultC& oRecord : m_poDb->ReadRecords(oApplication, "REPPlaneDefPnts"))
        {
            ODM::DbVariantC oFlag;
            EXPECT_TRUE(oRecord.GetField("_UseFlag", oFlag));
            mapUse[oRecord.GetCode()] = oFlag.GetWText();
        }
        return mapUse;
    }

    std::vector<ODM::DbObjectC> m_vecWall;
};
} // namespace

TEST_F(ApplicationModelTest, SettingsOutliveTheApplication)
{
    EXPECT_EQ(REP::TSK_MeasOnPlane, m_poApplication->GetTask());
    EXPECT_EQ(1u, m_poApplication->GetDefineMethod());
    EXPECT_TRUE(m_poApplication->GetPlaneId().IsEmpty());
    m_poApplication->SetTask(REP::TSK_ScanPlane);
    m_poApplication->SetDefineMethod(0);
    m_poApplication->SetPlaneId(StringC(L"Wall1"));
    m_oModel.SetModel(nullptr);
    m_poApplication.reset();
    m_poApplication = std::make_unique<ProbeRefPlaneModelC>(m_poDb.get());
    EXPECT_EQ(REP::TSK_ScanPlane, m_poApplication->GetTask());
    EXPECT_EQ(0u, m_poApplication->GetDefineMethod());
    EXPECT_EQ(StringC(L"Wall1"), m_poApplication->GetPlaneId());
    // Another version is ignored whole.
    {
        ConfigSetArchiveC oArchive(10035, 1, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(2);
        oArchive.WriteULong(3);
        oArchive.WriteULong(0);
        oArchive.WriteString(StringC(L"Other"));
        ASSERT_TRUE(oArchive.Store());
    }
    ProbeRefPlaneModelC oAnother(m_poDb.get());
    EXPECT_EQ(REP::TSK_MeasOnPlane, oAnother.GetTask());
    EXPECT_TRUE(oAnother.GetPlaneId().IsEmpty());
}

TEST_F(ApplicationModelTest, TheActivePlaneAndTheOffsetsOfASelectedPoint)
{
    const ODM::DbObjectC oRecord = StoreWall(L"Wall1", 0.1);
    EXPECT_FALSE(m_poApplication->LoadPlane(ODM::DbObjectC()));
    ASSERT_TRUE(m_poApplication->LoadPlane(oRecord));
    EXPECT_EQ(StringC(L"Wall1"), m_poApplication->GetPlaneId());
    EXPECT_TRUE(m_poApplication->IsGlobalCoordSys());
    EXPECT_TRUE(m_poApplication->GetPlane().IsVertical());
    int nChanges = 0;
    struct CounterC : OBS::ObserverC
    {
        int* pnCount;
        void OnNotify(OBS::SubjectC*, long lEvent, long) override { *pnCount += lEvent == 0 ? 1 : 100; }
    } oCounter;
    oCounter.pnCount = &nChanges;
    m_poApplication->GetChangeEvent().Attach(&oCounter);
    m_poApplication->SetSelectedTechPt(StorePoint(L"S", 5, -2, 1), true);
    EXPECT_EQ(1, nChanges);
    const REP::OffsetResultS& oDistance = m_poApplication->GetOffsetResult(1, 1);
    EXPECT_TRUE(oDistance.bValid);
    EXPECT_NEAR(2.0, std::fabs(oDistance.dValue), 0.02);
    // A vertical plane has no height difference.
    EXPECT_FALSE(m_poApplication->GetOffsetResult(0, 1).bValid);
    // Selected without loading: the results stay, the change is announced.
    m_poApplication->SetSelectedTechPt(ODM::DbObjectC(), false);
    EXPECT_EQ(2, nChanges);
    EXPECT_TRUE(m_poApplication->GetOffsetResult(1, 1).bValid);
    m_poApplication->GetChangeEvent().Detach(&oCounter);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    EXPECT_FALSE(m_poApplication->GetOffsetResult(2, 0).bValid);
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(ApplicationModelTest, TheDescriptionStoredWithAMeasurement)
{
    const ODM::DbObjectC oRecord = StoreWall(L"Wall1", 0.5);
    ASSERT_TRUE(m_poApplication->LoadPlane(oRecord));
    const ODM::DbObjectC oMeasured = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 1, 10035));
    ASSERT_TRUE(m_poApplication->CreateDbApplSettings(oMeasured));
    REP::ApplSettingsAccessorC oSettings(m_poDb.get());
    oSettings.Attach(oMeasured);
    EXPECT_STREQ("Measure to Plane", oSettings.GetTaskName());
    EXPECT_STREQ(L"Wall1", oSettings.GetPlaneId());
    // The tolerance goes into the limit of the distance from the plane.
    EXPECT_EQ(0.05, oSettings.GetDeltaDLimit());
    EXPECT_EQ(5, oSettings.GetNoOfPoints());
    EXPECT_GT(oSettings.GetStdDev(), 0.0);
    EXPECT_STREQ(L"P1", oSettings.GetOriginPntId());
    EXPECT_NEAR(0.0, oSettings.GetOriginY(), 0.3);
    // One record per defining point, flagged beyond the limit.
    int nOut = 0;
    const std::vector<ODM::DbGenericResultC> vecDefPoints = m_poDb->ReadRecords(oMeasured, "REPPlaneDefPnts");
    ASSERT_EQ(5u, vecDefPoints.size());
    for (const ODM::DbGenericResultC& oDefPoint : vecDefPoints)
    {
        ODM::DbVariantC oFlag, oDistance;
        ASSERT_TRUE(oDefPoint.GetField("_OutOfLimit", oFlag));
        ASSERT_TRUE(oDefPoint.GetField("_DeltaDFromPlane", oDistance));
        const bool bOut = StringC(oFlag.GetWText()) == StringC(L"Yes");
        EXPECT_EQ(std::fabs(oDistance.GetDouble()) > 0.05, bOut);
        nOut += bOut ? 1 : 0;
    }
    EXPECT_GE(nOut, 1);
    // Listed from the measurement's record, each named by its place in the plane and of
    // kind value 2, in columns of their own.
    const std::vector<ODM::DbGenericResultC> vecListed = m_poDb->ListApplicationRecords(oMeasured);
    ASSERT_EQ(5u, vecListed.size());
    for (size_t k = 0; k < vecListed.size(); ++k)
    {
        EXPECT_EQ("Def Point " + std::to_string(k + 1), vecListed[k].GetResultType());
        EXPECT_EQ(oMeasured.GetId(), vecListed[k].GetApplicationRef().GetId());
        short nKind = 0;
        short nValue = -1;
        vecListed[k].GetStatus(nKind, nValue);
        EXPECT_EQ(std::make_pair(short{2}, short{0}), std::make_pair(nKind, nValue));
    }
    // The surface scan writes its name only.
    m_poApplication->SetTask(REP::TSK_ScanSurface);
    const ODM::DbObjectC oScan = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 1, 10035));
    ASSERT_TRUE(m_poApplication->CreateDbApplSettings(oScan));
    REP::ApplSettingsAccessorC oScanSettings(m_poDb.get());
    oScanSettings.Attach(oScan);
    EXPECT_STREQ("Scan Surface", oScanSettings.GetTaskName());
    EXPECT_STREQ(L"", oScanSettings.GetPlaneId());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A measurement without a record (the job refused it) gets no description and asserts
// nothing; a job that refuses the description says so to the surveyor.
TEST_F(ApplicationModelTest, ADescriptionTheJobRefusesIsToldAndNoRecordAssertsNothing)
{
    ASSERT_TRUE(m_poApplication->LoadPlane(StoreWall(L"Wall1", 0.5)));
    EXPECT_FALSE(m_poApplication->CreateDbApplSettings(ODM::DbObjectC()));
    const ODM::DbObjectC oMeasured = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 1, 10035));
    std::vector<long> vlTold;
    ABL::SetDbErrorMessageHandler([&vlTold](long lCode, const StringC&) { vlTold.push_back(lCode); });
    ODM::DbFaultC::FailAt("SetField");
    EXPECT_FALSE(m_poApplication->CreateDbApplSettings(oMeasured));
    ABL::SetDbErrorMessageHandler(ABL::DbErrorMessageHandlerT());
    EXPECT_EQ(std::vector<long>{900}, vlTold);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Measuring writes the plane's description each time it becomes active, after every
// comparison with a job point too: the defining points go onto the record once for each
// definition, and again only when the definition differs from the one written last.
TEST_F(ApplicationModelTest, TheDefiningPointsGoOntoTheRecordOncePerDefinition)
{
    AddPoints({{0, 0, 0}, {10, 0, 0}, {0, 0, 10}});
    const ODM::DbObjectC oThree = StoreDefinition(L"Three");
    const ODM::DbObjectC oWall = StoreWall(L"Wall1", 0.1);
    const ODM::DbObjectC oMeasured = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 2, 10036));
    const auto Choose = [this](const ODM::DbObjectC& oPlane) { return [this, oPlane] { m_poApplication->LoadPlane(oPlane); }; };
    const struct
    {
        const char* pszStep;
        std::function<void()> fnBefore;
        size_t nRecords;
    } aSteps[] = {
        {"measuring on the plane of three", Choose(oThree), 3},
        {"back from a comparison", [] {}, 3},
        {"back from another comparison", [] {}, 3},
        {"measuring on the wall", Choose(oWall), 8},
        {"back from a comparison on the wall", [] {}, 8},
        {"the wall's last point taken out of use",
         [&] {
             m_poModel->LoadPlane(oWall);
             m_poModel->GetMultipointIterator()->GoToEntry(4);
             m_poModel->ToggleCurrentPoint();
             EXPECT_TRUE(m_poModel->StorePlane());
             m_poApplication->LoadPlane(oWall);
         },
         13},
        {"back from a comparison on the changed wall", [] {}, 13},
        {"the plane of three again", Choose(oThree), 16},
    };
    for (const auto& oStep : aSteps)
    {
        oStep.fnBefore();
        ASSERT_TRUE(m_poApplication->CreateDbApplSettings(oMeasured)) << oStep.pszStep;
        EXPECT_EQ(oStep.nRecords, m_poDb->ReadRecords(oMeasured, "REPPlaneDefPnts").size()) << oStep.pszStep;
    }
    // The latest records are the definition in use, whose number of points the settings
    // give; the changed wall's fifth point is the one out of use.
    REP::ApplSettingsAccessorC oSettings(m_poDb.get());
    oSettings.Attach(oMeasured);
    EXPECT_STREQ(L"Three", oSettings.GetPlaneId());
    EXPECT_EQ(3, oSettings.GetNoOfPoints());
    const std::map<std::string, std::wstring> mapUse = LatestUse(oMeasured);
    EXPECT_EQ(L"Yes", mapUse.at("Def Point 1"));
    EXPECT_EQ(L"No", mapUse.at("Def Point 5"));
    // Another measurement's record has a description of its own.
    const ODM::DbObjectC oOther = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 2, 10036));
    ASSERT_TRUE(m_poApplication->CreateDbApplSettings(oOther));
    EXPECT_EQ(3u, m_poDb->ReadRecords(oOther, "REPPlaneDefPnts").size());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
