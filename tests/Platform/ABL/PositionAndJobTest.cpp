// Sensor positions, the converter, the mapping to geometry points, the job helper and the
// framework's message box.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/JobHelperC.h"
#include "ABL/JobOpenerC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using SensorData::PositionC;

// Each case changes only the coordinate kind, so the outcome depends on the kind alone. With a
// failure code of 61 set, the grid position comes out with its values unchanged, and each of the
// other four kinds ends in an ErrorC that carries 61.
TEST(ConverterTest, UnderAFailureOnDemandOnlyAGridPositionConvertsAndEveryFailureCarriesTheCode)
{
    struct CaseS
    {
        short nKind;
        bool bConverts;
    };
    const CaseS aCases[] = {{PositionC::CK_Grid, true},     {PositionC::CK_None, false}, {PositionC::CK_Geodetic, false},
                            {PositionC::CK_Cartesian, false}, {PositionC::CK_Local, false}};
    // The code is set through a static call, so it applies to each temporary ConverterC created in
    // the loop. It also outlives the test unless it is put back to 0 at the end, and later
    // conversions in the same process would then meet it.
    CVT::ConverterC::SetFailureCode(61);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nKind);
        const PositionC oIn(10.0, 20.0, 3.0, 3, oCase.nKind);
        PositionC oOut;
        if (oCase.bConverts)
        {
            CVT::ConverterC().Convert(oIn, oOut);
            EXPECT_EQ(10.0, oOut.GetEast());
            EXPECT_EQ(20.0, oOut.GetNorth());
            EXPECT_EQ(3.0, oOut.GetHeight());
            continue;
        }
        try
        {
            CVT::ConverterC().Convert(oIn, oOut);
            // Reached only when Convert returns normally. ADD_FAILURE is not fatal, so the
            // remaining kinds are still tried.
            ADD_FAILURE() << "no error thrown";
        }
        catch (const CVT::ErrorC& oError)
        {
            EXPECT_EQ(61, oError.GetErrorCode());
        }
    }
    CVT::ConverterC::SetFailureCode(0);
}

TEST(MapPosition2GeoPointTest, NeedsPlanCoordinatesAndKeepsAHeightOnlyInThreeDimensions)
{
    struct CaseS
    {
        PositionC oPosition;
        bool bMapped;
        // Read only when bMapped is true; the 0.0 in the refused rows is a filler.
        double dZ;
    };
    // The second row has a height of 3.0 but dimension 2, so Z must come out undefined. The last
    // row claims three dimensions, yet its missing north alone is enough to refuse the mapping.
    const CaseS aCases[] = {
        {PositionC(1.0, 2.0, 3.0, 3, PositionC::CK_Grid), true, 3.0},
        {PositionC(1.0, 2.0, 3.0, 2, PositionC::CK_Grid), true, GMP::UNDEFINED_DOUBLE},
        {PositionC(GMP::UNDEFINED_DOUBLE, GMP::UNDEFINED_DOUBLE, 3.0, 1, PositionC::CK_Grid), false, 0.0},
        {PositionC(1.0, GMP::UNDEFINED_DOUBLE, 3.0, 3, PositionC::CK_Grid), false, 0.0},
    };
    for (const CaseS& oCase : aCases)
    {
        // The point starts with real coordinates, so the IsEmpty check shows that a refused
        // mapping empties its output instead of leaving the old 9, 9, 9 in place.
        GMP::Point3DC oPoint(9.0, 9.0, 9.0);
        ASSERT_EQ(oCase.bMapped, ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oCase.oPosition, oPoint));
        EXPECT_EQ(!oCase.bMapped, oPoint.IsEmpty());
        if (oCase.bMapped)
        {
            EXPECT_EQ(1.0, oPoint.GetX());
            EXPECT_EQ(2.0, oPoint.GetY());
            // The exact comparison also serves the undefined height. It relies on UNDEFINED_DOUBLE
            // being equal to itself, which a NaN would not be.
            EXPECT_EQ(oCase.dZ, oPoint.GetZ());
            EXPECT_EQ(ABL::DBCommonFunctionsC::GetJobSpatialReference(), oPoint.GetSpatialReference());
        }
    }
}

// Gives each test its own directory, an open connection and an open, empty job "Points". If the
// assertion in SetUp fails, GoogleTest skips the test body but still calls TearDown.
class JobFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep test processes that run side by side out of each
        // other's directories.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("abl-position-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted earlier run may have left a directory of the same name; remove_all accepts a
        // path that does not exist.
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // Both roots are process-wide settings, so they are pointed at this test's directory
        // before the connection opens and the job is created.
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Points"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Points"));
    }
    void TearDown() override
    {
        // The singleton may still hold the address of m_oJob, which dies with the fixture, so the
        // entry is cleared first. Then the job closes before the connection it is attached to, and
        // the directory goes last, once nothing in it is open.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection so that it is destroyed before it; the job holds a pointer to
    // m_oConnection.
    ODM::DbDatabaseC m_oJob;
};

TEST_F(JobFixture, AStoredPointReadsAsAPositionAndTheJobsDefaultKindIsTheGrid)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"P1";
    oPoint.m_dEast = 100.5;
    oPoint.m_dNorth = 200.25;
    oPoint.m_dHeight = 7.0;
    // Kind and dimension are not set for this first point, so the grid and the 3 read back below
    // come from the defaults. The second point reuses the structure and differs only in those two
    // fields.
    const ODM::DbObjectC oGrid = m_oJob.StorePoint(oPoint);
    oPoint.m_nCoordSystemKind = PositionC::CK_Geodetic;
    oPoint.m_nDimension = 2;
    const ODM::DbObjectC oGeodetic = m_oJob.StorePoint(oPoint);

    PositionC oPosition;
    ASSERT_TRUE(ABL::DBCommonFunctionsC::ReadPointPosition(oGrid, oPosition));
    EXPECT_EQ(PositionC::CK_Grid, oPosition.GetCoordinateKind());
    EXPECT_EQ(3, oPosition.GetDimension());
    EXPECT_EQ(100.5, oPosition.GetEast());
    EXPECT_EQ(200.25, oPosition.GetNorth());
    EXPECT_EQ(7.0, oPosition.GetHeight());
    // The same oPosition is read into again, so kind and dimension must be overwritten, not kept
    // from the first point.
    ASSERT_TRUE(ABL::DBCommonFunctionsC::ReadPointPosition(oGeodetic, oPosition));
    EXPECT_EQ(PositionC::CK_Geodetic, oPosition.GetCoordinateKind());
    EXPECT_EQ(2, oPosition.GetDimension());
    EXPECT_FALSE(ABL::DBCommonFunctionsC::ReadPointPosition(ODM::DbObjectC(), oPosition));
}

TEST_F(JobFixture, ACopiedPointKeepsPositionClassCodeAndAnnotationButNoFlags)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"SRC";
    oPoint.m_dEast = 10.25;
    oPoint.m_dNorth = 20.5;
    // The height is never set; the copy must give it back as undefined, not as 0.
    oPoint.m_nDimension = 2;
    oPoint.m_nPointClass = 3;
    // Any value other than 0 would do here: it lets the check for 0 on the copy show that the
    // flags are dropped.
    oPoint.m_ulFlags = 0x41;
    oPoint.m_strCode = L"KERB";
    oPoint.m_strAnnotation = L"by the gate";
    const ODM::DbObjectC oSource = m_oJob.StorePoint(oPoint);
    m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Dest"), ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oDest(&m_oConnection);
    oDest.OpenJob(StringC(L"Dest"));
    oDest.StorePoint(ODM::DbPointS());  // the copy's unique id is the destination's own

    ODM::DbObjectC oCopy;
    ASSERT_TRUE(ABL::DBCommonFunctionsC::CopyTechPoint(&m_oJob, oSource, &oDest, StringC(L"COPY"), oCopy));
    // The returned reference must belong to the destination, because the copy is loaded through it
    // next.
    ASSERT_EQ(&oDest, oCopy.GetDatabase());
    ODM::DbPointS oRead;
    ASSERT_TRUE(oDest.LoadPoint(oCopy, oRead));
    EXPECT_EQ(StringC(L"COPY"), oRead.m_strId);
    EXPECT_EQ(10.25, oRead.m_dEast);
    EXPECT_EQ(20.5, oRead.m_dNorth);
    EXPECT_TRUE(ODM::IsUndefined(oRead.m_dHeight));
    EXPECT_EQ(2, oRead.m_nDimension);
    EXPECT_EQ(3, oRead.m_nPointClass);
    EXPECT_EQ(0ul, oRead.m_ulFlags);
    EXPECT_EQ(StringC(L"KERB"), oRead.m_strCode);
    EXPECT_EQ(StringC(L"by the gate"), oRead.m_strAnnotation);
    // The blank point stored first plus the copy make two.
    EXPECT_EQ(2ul, oDest.GetPointCount());

    // A reference of another job is read from the job it is said to come from.
    EXPECT_FALSE(ABL::DBCommonFunctionsC::CopyTechPoint(&oDest, ODM::DbObjectC(&m_oJob, ODM::OK_Point, 999), &oDest,
                                                        StringC(L"X"), oCopy));
    // oCopy still referred to the successful copy before this call, so this shows that a failed
    // copy resets its output to null.
    EXPECT_TRUE(oCopy.IsNull());
    EXPECT_FALSE(ABL::DBCommonFunctionsC::CopyTechPoint(&m_oJob, ODM::DbObjectC(), &oDest, StringC(L"X"), oCopy));

    // Only the reference is passed; the job to delete from is the one the reference belongs to.
    // Using the same reference again after the deletion reports "not found" instead of throwing.
    EXPECT_EQ(ABL::DBCommonFunctionsC::OD_DeleteSuccess, ABL::DBCommonFunctionsC::DeleteTechPoint(oSource));
    EXPECT_EQ(0ul, m_oJob.GetPointCount());
    EXPECT_EQ(ABL::DBCommonFunctionsC::OD_DeleteNotFound, ABL::DBCommonFunctionsC::DeleteTechPoint(oSource));
    oDest.Close();
}

TEST_F(JobFixture, TheJobHelperOpensByUsageOrByNameAndClosesWhatItOpened)
{
    ABL::JobHelperC oHelper;
    EXPECT_FALSE(oHelper.IsOpen());
    // Opening by usage needs a job registered in AppSystemInfoC, and none has been set yet.
    EXPECT_FALSE(oHelper.Open(ABL::JobHelperC::JUT_MeasJob));
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                            ODM::DEV_LocalMemory);
    ASSERT_TRUE(oHelper.Open(ABL::JobHelperC::JUT_MeasJob));
    // By usage the helper hands out the registered database object itself, not a second one opened
    // on the same job.
    EXPECT_EQ(&m_oJob, oHelper.GetDatabase());
    EXPECT_FALSE(oHelper.Open(ABL::JobHelperC::JUT_DataJob));
    EXPECT_FALSE(oHelper.Open(ABL::JobHelperC::JUT_Undefined));

    m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Other"), ODM::DEV_LocalMemory));
    // By name the helper opens a database of its own, which it then has to close.
    ASSERT_TRUE(oHelper.Open(StringC(L"Other"), ODM::DEV_LocalMemory));
    ASSERT_NE(nullptr, oHelper.GetDatabase());
    EXPECT_TRUE(oHelper.GetDatabase()->IsOpen());
    EXPECT_TRUE(ODM::DbDatabaseC::IsJobFileOpen(oHelper.GetDatabase()->GetJobPath()));
    // Copied now, because the helper's database is not available to ask after Close.
    const std::string strPath = oHelper.GetDatabase()->GetJobPath();
    oHelper.Close();
    EXPECT_FALSE(oHelper.IsOpen());
    EXPECT_FALSE(ODM::DbDatabaseC::IsJobFileOpen(strPath));
    EXPECT_FALSE(oHelper.Open(StringC(L"Missing"), ODM::DEV_LocalMemory));
    // The helper had m_oJob in use by usage before it switched to "Other". Neither that switch nor
    // Close may close a job the helper did not open.
    EXPECT_TRUE(m_oJob.IsOpen());
}

// A job of a description stays open while its opener lives; one that is not there throws.
TEST_F(JobFixture, TheJobOpenerHoldsTheJobOfADescriptionOpenWhileItLives)
{
    m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Other"), ODM::DEV_LocalMemory));
    // Declared outside the block so that the path can still be checked after the opener is
    // destroyed.
    std::string strPath;
    {
        const ABL::JobOpenerC oOpener(ODM::JobInfoC(StringC(L"Other"), ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        ASSERT_NE(nullptr, oOpener.GetDatabase());
        EXPECT_EQ(StringC(L"Other"), oOpener.GetDatabase()->GetJobInfo().GetName());
        strPath = oOpener.GetDatabase()->GetJobPath();
        EXPECT_TRUE(ODM::DbDatabaseC::IsJobFileOpen(strPath));
    }
    EXPECT_FALSE(ODM::DbDatabaseC::IsJobFileOpen(strPath));
    // Unlike JobHelperC::Open, which returns false for a missing job, the constructor has no
    // result to return and so throws.
    EXPECT_THROW(ABL::JobOpenerC(ODM::JobInfoC(StringC(L"Missing"), ODM::DEV_LocalMemory), ODM::DEV_LocalMemory),
                 ODM::DbErrorC);
    EXPECT_TRUE(m_oJob.IsOpen());
}

TEST(MessageBoxTest, PutsItsArgumentsIntoTheTextAndEnterAnswersTheDefaultKey)
{
    TextDatabaseC::Instance().Add(10010, 99001, L"Overwrite %s in %s?");
    std::wstring strShown;
    // Stands in for the user: it records the text and answers Enter. It captures a local by
    // reference, so it is removed again before the test ends.
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
        strShown = oBox.GetText().Std();
        return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    });
    ABL::MessageBoxC oBox(2, 8091, 10010, 99001, 12, 8);
    // The first argument itself contains %s. Arguments must fill only the placeholders of the
    // original text; scanning the result again would put "Job" into the first argument and give
    // "Overwrite Job line in %s?".
    oBox.AddArgument(StringC(L"%s line"));
    oBox.AddArgument(StringC(L"Job"));
    // Enter returns 8, the last constructor argument.
    EXPECT_EQ(8, oBox.Run());
    EXPECT_EQ(L"Overwrite %s line in Job?", strShown);
    EXPECT_EQ(2, oBox.GetMessageKind());
    EXPECT_EQ(8091, oBox.GetMessageNumber());
    GUI::AppManagerC::Instance().SetModalAnswer({});
    GUI::AppManagerC::Instance().ClearFatalError();
}
TEST(MessageBoxTest, StandardMessagesTakeTheirArgumentAndOwnButtons)
{
    TextDatabaseC::Instance().Add(0, 65, L"%s already exists.");
    TextDatabaseC::Instance().Add(0, 67, L"Delete %s?");
    std::vector<std::wstring> vShown;
    std::vector<long> vButtons;
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
        vShown.push_back(oBox.GetText().Std());
        vButtons.push_back(oBox.GetButtons());
        // The answer depends on the buttons: the box with button value 12 gets function key 5, any
        // other box gets Enter. One handler can so serve both the notice and the delete question.
        return std::optional<GUI::KeyC>(oBox.GetButtons() == 12 ? GUI::KeyC::Function(5)
                                                                : GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    });
    EXPECT_EQ(GUI::MessageDialogC::BTN_Ok, ABL::MessageC(ABL::MessageC::MSG_Exists, 0, StringC(L"Task1")).Show(true));
    EXPECT_EQ(ABL::MessageC::ANSWER_Confirm, ABL::MessageC(ABL::MessageC::MSG_DeleteAsk, 0, StringC(L"Task1")).Show(true));
    EXPECT_EQ((std::vector<std::wstring>{L"Task1 already exists.", L"Delete Task1?"}), vShown);
    EXPECT_EQ((std::vector<long>{GUI::MessageDialogC::BTN_Ok, 12}), vButtons);
    GUI::AppManagerC::Instance().SetModalAnswer({});
    GUI::AppManagerC::Instance().ClearFatalError();
}

TEST(AppSystemInfoTest, AJobIsActiveWhenOpenAndNotInAnErrorState)
{
    ABL::AppSystemInfoC& oInfo = *ABL::AppSystemInfoC::Instance();
    EXPECT_FALSE(oInfo.IsJobActive(2, true));
    ODM::JobInfoC oJobInfo;
    oJobInfo.SetName(StringC(L"Terrain"));
    // With a null database the mode has a job description but no open job. It then counts as
    // active only when the second argument is false.
    oInfo.SetJob(2, nullptr, oJobInfo, 1);
    EXPECT_FALSE(oInfo.IsJobActive(2, true));
    EXPECT_TRUE(oInfo.IsJobActive(2, false));
    // Clearing makes even the weaker question false, and leaves the shared singleton without this
    // job for later tests.
    oInfo.ClearJob(2);
    EXPECT_FALSE(oInfo.IsJobActive(2, false));
}
} // namespace
