// The toolkit model and the data manager.
#include "GtkTestSupport.h"

#include "GTK_DataManager.h"
#include "GTK_Model.h"

using namespace GtkTest;

namespace
{
TEST(ModelTest, ANewModelServesTheReferenceLineDefaults)
{
    GTK::GtkModelC oModel;
    EXPECT_EQ(GTK::DSC_Job, oModel.m_nImportDataSource);
    EXPECT_EQ(GTK::DSC_Job, oModel.m_nSavedImportDataSource);
    EXPECT_EQ(GTK::DES_Initial, oModel.m_eDesignState);
    EXPECT_EQ(ABL::JobHelperC::JUT_MeasJob, oModel.m_eJobUsage);
    EXPECT_TRUE(oModel.m_bLinesArcsOnly);
    EXPECT_TRUE(oModel.m_bExcludeAreas);
    EXPECT_TRUE(oModel.m_bRoadJobsReadOnly);
    EXPECT_FALSE(oModel.m_bExclude3D);
    // The default device is compared with what the system info answers at run time, so no fixed
    // device is assumed here.
    EXPECT_EQ(ABL::AppSystemInfoC::Instance()->GetDefaultDevice(), oModel.m_eDevice);
    EXPECT_EQ(nullptr, oModel.m_poReference);
    EXPECT_FALSE(oModel.m_oJobHelper.IsOpen());
    // A new model counts no references. One on the stack ends with its scope, while one made with
    // new needs an AddRef before its Release.
    EXPECT_EQ(0L, oModel.GetRefCount());
}

TEST(ModelTest, TheReferenceToWorkOnFollowsTheDesignState)
{
    struct CaseS
    {
        bool b3D;
        std::uint32_t eState;
        int nExpected; // 0 none, 1 the reference, 2 its profile
    };
    // Horizontal and import states give the reference itself. The vertical state gives the
    // profile, which only a 3D reference has, so the 2D case expects null and one assertion.
    const CaseS aCases[] = {{false, GTK::DES_Horizontal, 1}, {false, GTK::DES_Vertical, 0},
                            {true, GTK::DES_Horizontal, 1},  {true, GTK::DES_Vertical, 2},
                            {true, GTK::DES_Import, 1}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.b3D) + " " + std::to_string(oCase.eState));
        GTK::GtkModelC oModel;
        GTK::GtkReference3DC* po3D = oCase.b3D ? new GTK::GtkReference3DC(GTK::RT_Line3D) : nullptr;
        // The cast makes the base class the common type of both branches.
        oModel.m_poReference = po3D != nullptr ? static_cast<GTK::GtkReferenceGeometryC*>(po3D)
                                               : new GTK::GtkReference2DC(GTK::RT_Line2D, false);
        oModel.m_eDesignState = oCase.eState;
        // Made after the set-up, so that the count covers the call of GetReference2D alone.
        AssertionCounter oAssertions;
        const GTK::GtkReference2DC* poResult = oModel.GetReference2D();
        if (oCase.nExpected == 0)
        {
            EXPECT_EQ(nullptr, poResult);
            EXPECT_EQ(1UL, oAssertions.Count());
        }
        else
        {
            EXPECT_EQ(oCase.nExpected == 2 ? po3D->GetVerticalAlignment()
                                           : dynamic_cast<GTK::GtkReference2DC*>(oModel.m_poReference),
                      poResult);
        }
        // po3D and poResult point into the deleted geometry from here on and must not be used
        // again.
        oModel.DeleteReferenceGeometry();
        EXPECT_EQ(nullptr, oModel.m_poReference);
    }
    GTK::GtkModelC oEmpty;
    // Deleting without a reference is allowed. It runs before the counter is made, so the one
    // assertion below belongs to GetReference2D.
    oEmpty.DeleteReferenceGeometry();
    AssertionCounter oAssertions;
    EXPECT_EQ(nullptr, oEmpty.GetReference2D());
    EXPECT_EQ(1UL, oAssertions.Count());
}

TEST(ModelTest, ADestroyedModelLeavesWhatOthersOwnAndReportsIt)
{
    int nIterator = 0;
    auto* poModel = new GTK::GtkModelC;
    poModel->AddRef();
    // The address of a plain int stands in for an iterator that somebody else owns. It serves only
    // as a non-null pointer: a destructor that followed or deleted it would touch this stack
    // variable.
    poModel->m_poReferencesListIter = reinterpret_cast<GTK::GtkReferencesListIteratorC*>(&nIterator);
    poModel->m_poReference = new GTK::GtkReference2DC(GTK::RT_Area2D, false);
    AssertionCounter oAssertions;
    // The count falls from one to zero, which destroys the model with both pointers still set;
    // poModel is invalid afterwards. The whole destruction may raise just one assertion.
    EXPECT_EQ(0L, poModel->Release());
    EXPECT_EQ(1UL, oAssertions.Count());

    GTK::GtkModelC oModel;
    // Earlier code may have logged already, so the test compares with the count read just before
    // the call.
    const unsigned long ulLogs = UTL::GetLogCount();
    EXPECT_EQ(1, oModel.ReportResult(0x80004005L));
    EXPECT_EQ(ulLogs + 1, UTL::GetLogCount());
    int nNotified = 0;
    struct ObserverS : OBS::CommandC
    {
        int* pnCount;
        // The comparison adds 1 only for event 5101 with argument 0, which also pins the value of
        // CMD_START_CHAINAGE_SHIFTED.
        void Execute(long lEventId, long lArgument) override { *pnCount += lEventId == 5101 && lArgument == 0; }
    } oObserver;
    oObserver.pnCount = &nNotified;
    oModel.GetNotifier().Attach(&oObserver);
    oModel.GetNotifier().Notify(GTK::GtkModelC::CMD_START_CHAINAGE_SHIFTED, 0);
    EXPECT_EQ(1, nNotified);
    // The observer is declared after the model and so is destroyed before it. Detaching keeps the
    // notifier from holding a pointer to a dead object.
    oModel.GetNotifier().Detach(&oObserver);
    oModel.SetStartChainageShift(2.5);
    EXPECT_EQ(2.5, oModel.GetStartChainageShift());
}

TEST(ModelTest, GeometryTypesMapToTheirFilterBits)
{
    // Up to 12 a type gives the bit of its own number, as 4 gives 0x10, except that 7 shares 0x20
    // with 5 and 0x80 stays unused. Type 13 has no bit, and from 14 on the shift is one less (14
    // gives 1 << 13, or 0x2000). Types 18 and 20 have none either, so 19 gives 1 << 17.
    const std::pair<int, std::uint32_t> aCases[] = {
        {0, 0x1},     {1, 0x2},     {2, 0x4},     {3, 0x8},      {4, 0x10},     {5, 0x20},     {6, 0x40},
        {7, 0x20},    {8, 0x100},   {9, 0x200},   {10, 0x400},   {11, 0x800},   {12, 0x1000},  {13, 0},
        {14, 0x2000}, {15, 0x4000}, {16, 0x8000}, {17, 0x10000}, {18, 0},       {19, 0x20000}, {20, 0},
    };
    for (const auto& [nType, ulMask] : aCases)
    {
        SCOPED_TRACE(nType);
        EXPECT_EQ(ulMask, GTK::GtkModelC::GetGeometryTypeMask(nType));
    }
}

TEST(DataManagerTest, OneManagerThatSavesNothing)
{
    GTK::GtkDataManagerC* poManager = GTK::GtkDataManagerC::Instance();
    EXPECT_EQ(poManager, GTK::GtkDataManagerC::Instance());
    EXPECT_EQ(1, poManager->GetTransitionKind());
    GTK::GtkModelC oModel;
    EXPECT_EQ(0, poManager->SaveReference(&oModel));
    // The counter starts after the save of a real model, so its one assertion comes from the null
    // pointer.
    AssertionCounter oAssertions;
    EXPECT_EQ(0, poManager->SaveReference(nullptr));
    EXPECT_EQ(1UL, oAssertions.Count());
    poManager->SetTransitionKind(2);
    EXPECT_EQ(2, poManager->GetTransitionKind());
    // The manager is one object for the whole process, so the kind goes back to 1 for tests that
    // run later.
    poManager->SetTransitionKind(1);
}
} // namespace

namespace
{
TEST(ModelTest, APlanTakesTheHeightsOfItsPointsOnce)
{
    GTK::GtkModelC oModel;
    GtkTest::AssertionCounter oAssertions;
    // Without a reference the conversion fails and asserts once.
    EXPECT_FALSE(oModel.MakeReference3D());
    EXPECT_EQ(1UL, oAssertions.Count());
    for (const int nType : {GTK::RT_Line2D, GTK::RT_Area2D})
    {
        SCOPED_TRACE(nType);
        auto* poPlan = new GTK::GtkReference2DC(nType, false);
        // The segment climbs from height 10 to 12, so the plan has heights to take over.
        const GMP::LineC oRise(GMP::Point3DC(0.0, 0.0, 10.0), GMP::Point3DC(0.0, 100.0, 12.0));
        ASSERT_EQ(GTK::RES_OK, poPlan->AppendSegment(&oRise));
        poPlan->SetName(StringC(L"L"));
        oModel.m_poReference = poPlan;
        ASSERT_TRUE(oModel.MakeReference3D());
        // This relies on each 3D type being numbered one above its 2D type. The result is read
        // through the model, since the conversion may have replaced poPlan.
        EXPECT_EQ(nType + 1, oModel.m_poReference->GetReferenceType());
        EXPECT_EQ(StringC(L"L"), oModel.m_poReference->GetName());
        // The pointer is kept to show that the refused second conversion leaves the same object in
        // place.
        const GTK::GtkReferenceGeometryC* po3D = oModel.m_poReference;
        EXPECT_FALSE(oModel.MakeReference3D());
        EXPECT_EQ(po3D, oModel.m_poReference);
        // The next round assigns m_poReference directly, so the old reference must be gone by
        // then.
        oModel.DeleteReferenceGeometry();
    }
}
} // namespace
