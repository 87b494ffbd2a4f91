// The tunnel methods: the container's four methods with their info pages, extras and models,
// and the design point at the design chainage on the profile as the stake definition puts
// it, the definition's errors told and put back in range.
#include "CVN_CheckModel.h"
#include "CVN_Layer.h"
#include "CVN_ScanModel.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelData.h"
#include "CVN_TunnelLoader.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CVN_TunnelSetoutMethod.h"
#include "CVN_TunnelSetoutMethodContainer.h"
#include "TunnelMethods.h"

#include "ABL/LineSpace.h"
#include "CV_InfoPageConfig.h"
#include "CV_MenuConfig.h"
#include "CV_ModelManager.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"
#include "Common/TextDatabaseC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "LandXmlToJbX/JobWriterC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "OBS/SubjectC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace
{
using TM = CVN::TunnelConfigModelC;
constexpr double CENTRE_HEIGHT = 100.0;
constexpr std::uint32_t CENTRE_ID = 1;
// The length of one roof slope, from (-5, 4) to (0, 6): the root of 5² + 2², about 5.385. The
// whole profile is 4 + 5.385 + 5.385 + 4 = 18.770 m long.
const double ROOF = std::sqrt(29.0);

// The two coordinates mean what the caller needs: east and north for the plan, chainage and height
// for the grade, offset and height for a profile.
GMP::LineC Line(double x1, double y1, double x2, double y2)
{
    return GMP::LineC(GMP::Point3DC(x1, y1), GMP::Point3DC(x2, y2));
}

// A design profile as the loading makes it: walls of 4 m and a roof peaking 6 m up.
GMP::RefCountPtrC<KRT::StringlineC> Profile(std::uint32_t ulId, double dStation)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName("P" + std::to_string(ulId));
    spLine->SetStartChainage(dStation);
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve(new GMP::Polyline2DC());
    // The order of the segments fixes both the element numbers, 1 to 4, and the direction of the
    // distance along the profile: from the foot of the left wall over the crown to the foot of the
    // right wall. The curve stays open, with no floor.
    for (const GMP::LineC& oLine : {Line(-5, 0, -5, 4), Line(-5, 4, 0, 6), Line(0, 6, 5, 4), Line(5, 4, 5, 0)})
        EXPECT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(oLine));
    spLine->SetProfileCurve(spCurve);
    return GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get());
}

// The items a model announces, in order.
class AnnouncedC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lItem, long) override { m_vecItems.push_back(lItem); }
    std::vector<long> m_vecItems;
};

// A message box as the modal answer caught it, copied because the box itself is only lent to the
// callback.
struct ShownS
{
    long lNumber = 0;
    std::wstring strText;
};

// Every test works on the shared configuration, task and method container. SetUp gives them a
// known layer and catches the message boxes; a test then calls Start, fills the active method's
// model and lets the method compute the design point from it.
class TunnelSetoutMethodTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        Config()->SetDefaults();
        // A centreline running east along y = 0, level at 100 m, with the profile at 0 and 200.
        m_spLayer = new CVN::TunnelLayerC();
        GMP::RefCountPtrC<CV::RoadStringlineC> spCentre(new CV::RoadStringlineC());
        spCentre->SetUniqueId(CENTRE_ID);
        spCentre->SetStringlineName("CL");
        ASSERT_TRUE(spCentre->AddHorizontalElement(Line(0.0, 0.0, 1000.0, 0.0)));
        // Chainage runs along x and height along y. With a level grade, the height above the
        // centreline is simply the point's height less 100.
        ASSERT_TRUE(spCentre->AddVerticalElement(Line(0.0, CENTRE_HEIGHT, 1000.0, CENTRE_HEIGHT)));
        ASSERT_TRUE(m_spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spCentre.Get())));
        m_spLayer->SetCentrelineId(CENTRE_ID);
        m_spLayer->SetCentreline(CV::ElementIdentityC(CENTRE_ID, CV::ElementIdentityC::SD_RoadJob));
        ASSERT_TRUE(m_spLayer->AddStringline(Profile(2, 0.0)));
        ASSERT_TRUE(m_spLayer->AddStringline(Profile(3, 200.0)));
        // The collection is emptied first so that the new layer gets index 0, the one selected
        // below.
        Task()->GetData()->m_oLayerCollection.Clear();
        Task()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        ASSERT_TRUE(Task()->SetSelectedLayer(0));
        // Each box is recorded and answered with Enter, so no test waits for a key. The callback
        // holds this fixture's address and must be removed before the fixture goes, which TearDown
        // does.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecShown.push_back({oBox.GetMessageNumber(), oBox.GetText().Std()});
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
    }
    void TearDown() override
    {
        TunnelMethods::Container()->SetActiveSetoutMethod(0);
        Task()->GetData()->m_oLayerCollection.Clear();
        Config()->SetDefaults();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        UTL::SetReportSink(nullptr);
    }
    static TM* Config() { return dynamic_cast<TM*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration)); }
    static CVN::TunnelObjectWizardModelC* Task()
    {
        return dynamic_cast<CVN::TunnelObjectWizardModelC*>(
            CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard));
    }
    // The method made active at the design chainage, its model reset.
    static CVN::TunnelSetoutMethodI* Start(long lMethod, double dChainage)
    {
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value.
        EXPECT_TRUE(TunnelMethods::Activate(lMethod));
        auto* poMethod = dynamic_cast<CVN::TunnelSetoutMethodI*>(TunnelMethods::Container()->GetActiveSetoutMethod());
        // A method keeps its model between cases, so entries of the case before would still count
        // without the reset. The chainage is set after it so that the reset can't take it away.
        poMethod->GetSetoutModel()->ResetData(0);
        poMethod->GetSetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(dChainage));
        return poMethod;
    }
    // This follows the active method, so it is the right model only after Start, and another one
    // once a different method is activated.
    static CV::SetoutModelC& Model() { return *TunnelMethods::Container()->GetActiveSetoutMethod()->GetSetoutModel(); }
    // The design point's offset right of the centreline and height above it.
    static void ExpectDesignPoint(double dChainage, double dOffset, double dHeight)
    {
        // Running east, right of the centreline lies south.
        EXPECT_NEAR(dChainage, Model().GetDouble(CV::MVI_DefEst).GetDbl(), 1e-9);
        // The line starts at east 0, so the chainage is the east coordinate. An offset of 5 to the
        // right gives north -5.
        EXPECT_NEAR(-dOffset, Model().GetDouble(CV::MVI_DefNor).GetDbl(), 1e-9);
        EXPECT_NEAR(CENTRE_HEIGHT + dHeight, Model().GetDouble(CV::MVI_DefHgt).GetDbl(), 1e-9);
    }

    GMP::RefCountPtrC<CVN::TunnelLayerC> m_spLayer;
    std::vector<ShownS> m_vecShown;
};

TEST_F(TunnelSetoutMethodTest, TheContainerHoldsTheFourMethodsInTheirOrderEachWithItsPagesAndModel)
{
    // A container of its own shows what the constructor sets up, independent of the method active
    // in the configuration's container.
    const CVN::TunnelSetoutMethodContainerC oContainer;
    // Each row holds the id, the text number of the name, the controllers of the extras menu and
    // the info lines shown by default. The rows stand in the container's order, in which 552 comes
    // before 551.
    const struct
    {
        long lId;
        unsigned short unNameTok;
        std::vector<long> vecExtras;
        std::vector<long> vecLines;
    } aCases[] = {
        {51, 748, {5048, 5080, 5083}, {49, 53, 54, 55, 180, 181, 328}},
        {52, 749, {5048}, {49, 53, 54, 55, 180, 181, 328}},
        {552, 751, {5082, 5084}, {49, 53, 54, 55, 328, 96, 97, 98}},
        {551, 750, {}, {49, 53, 54, 328, 329, 330, 96, 97, 98, 57}},
    };
    ASSERT_EQ(4u, oContainer.GetSetoutMethodCount());
    for (unsigned short unIndex = 0; unIndex < 4; ++unIndex)
    {
        const auto& oCase = aCases[unIndex];
        SCOPED_TRACE(oCase.lId);
        const CV::SetoutMethodI* poMethod = oContainer.GetSetoutMethod(unIndex);
        ASSERT_NE(nullptr, dynamic_cast<const CVN::TunnelSetoutMethodI*>(poMethod));
        EXPECT_EQ(oCase.lId, poMethod->GetSetoutMethodId());
        EXPECT_TRUE(poMethod->IsStringlineMethod());
        const CV::InfoPageConfigC* poInfo = poMethod->GetInfoPageConfig();
        EXPECT_EQ(oCase.unNameTok, poInfo->GetNameTok());
        ASSERT_EQ(36u, poInfo->GetInfoMaskItemCount());
        EXPECT_EQ(CV::MVI_NamTskStl, poInfo->GetInfoMaskItem(0)->m_lCombolineId);
        EXPECT_EQ(0u, poInfo->GetInfoMaskItem(27)->m_ulApplId) << "the spaces are no item of the road";
        EXPECT_EQ(CVN::MVI_ActProfileOffset, poInfo->GetInfoMaskItem(29)->m_lCombolineId);
        EXPECT_EQ(814, poInfo->GetInfoMaskItem(29)->m_unItemTok);
        EXPECT_EQ(CVN::MVI_ActVosRotPntCtl, poInfo->GetInfoMaskItem(35)->m_lCombolineId);
        EXPECT_EQ(896, poInfo->GetInfoMaskItem(35)->m_unItemTok);
        for (unsigned short unLine = 0; unLine < CV::INFO_PAGE_LINES; ++unLine)
        {
            long lDefault = -1;
            ASSERT_TRUE(poInfo->GetDfltInfoLineId(unLine, lDefault));
            // Lines past the end of the listed defaults must be half line spaces, so an extra
            // default line fails here too.
            EXPECT_EQ(unLine < oCase.vecLines.size() ? oCase.vecLines[unLine] : ABL::SMC_TYP_LineSpaceHalf, lDefault)
                << unLine;
        }
        const CV::MenuConfigC* poExtras = poMethod->GetExtrasMenuConfig();
        std::vector<long> vecExtras;
        // A method may have no extras menu at all. The null check turns that into an empty list,
        // which is what the row for 551 expects.
        for (unsigned short unItem = 0; poExtras != nullptr && unItem < poExtras->GetItemCount(); ++unItem)
            vecExtras.push_back(poExtras->GetItem(unItem)->m_lControllerId);
        EXPECT_EQ(oCase.vecExtras, vecExtras);
    }
    EXPECT_NE(nullptr, dynamic_cast<CVN::StakeModelC*>(oContainer.GetSetoutMethod(0)->GetSetoutModel()));
    EXPECT_NE(nullptr, dynamic_cast<CVN::StakeModelC*>(oContainer.GetSetoutMethod(1)->GetSetoutModel()));
    EXPECT_NE(nullptr, dynamic_cast<CVN::ScanModelC*>(oContainer.GetSetoutMethod(2)->GetSetoutModel()));
    EXPECT_NE(nullptr, dynamic_cast<CVN::CheckModelC*>(oContainer.GetSetoutMethod(3)->GetSetoutModel()));
    // With a shared model, an entry made for method 51 would turn up in method 52.
    EXPECT_NE(oContainer.GetSetoutMethod(0)->GetSetoutModel(), oContainer.GetSetoutMethod(1)->GetSetoutModel())
        << "each method has a model of its own";
    // The configuration's container activates by id, whatever the position.
    for (const long lId : {551L, 51L, 552L, 52L})
    {
        ASSERT_TRUE(TunnelMethods::Activate(lId));
        EXPECT_EQ(lId, TunnelMethods::Container()->GetActiveSetoutMethod()->GetSetoutMethodId());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelSetoutMethodTest, TheStakeDefinitionPutsTheDesignPointOnTheProfile)
{
    // Type 1 measures along the profile: 2 m ends on the left wall at (-5, 2), and 4 + 5.385 m is
    // the wall and one slope, the crown at (0, 6). Type 2 takes a fraction of an element: half of
    // element 2, from (-5, 4) to (0, 6), is (-2.5, 5). Type 3 starts at the top, negative to the
    // left, so one slope back is (-5, 4). A negative profile offset goes inwards, from -5 to -4.
    const struct
    {
        const char* pszCase;
        long lType;
        double dAlong, dFromTop, dProfileOffset;
        long lElement;
        double dFraction;
        double dOffset, dHeight;
    } aCases[] = {
        {"along the left wall", 1, 2.0, 0.0, 0.0, 1, 0.0, -5.0, 2.0},
        {"along, 1 m inside", 1, 2.0, 0.0, -1.0, 1, 0.0, -4.0, 2.0},
        {"along to the crown", 1, 4.0 + ROOF, 0.0, 0.0, 1, 0.0, 0.0, 6.0},
        {"element 2 halfway", 2, 0.0, 0.0, 0.0, 2, 0.5, -2.5, 5.0},
        {"element 4 at its end", 2, 0.0, 0.0, 0.0, 4, 1.0, 5.0, 0.0},
        {"the top", 3, 0.0, 0.0, 0.0, 1, 0.0, 0.0, 6.0},
        {"a roof behind the top", 3, 0.0, -ROOF, 0.0, 1, 0.0, -5.0, 4.0},
        {"a roof ahead of the top", 3, 0.0, ROOF, 0.0, 1, 0.0, 5.0, 4.0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Chainage 50 lies between the profiles at 0 and 200. Both have the same shape, so the
        // expected points hold there too.
        Start(52, 50.0);
        Model().SetBool(CV::MVI_ApplyDefOff, true);
        Model().SetLong(324, oCase.lType);
        Model().SetDouble(320, KRT::ValueC(oCase.dAlong));
        Model().SetDouble(321, KRT::ValueC(oCase.dProfileOffset));
        Model().SetLong(322, oCase.lElement);
        Model().SetDouble(323, KRT::ValueC(oCase.dFraction));
        Model().SetDouble(334, KRT::ValueC(oCase.dFromTop));
        ASSERT_EQ(0, TunnelMethods::Container()->GetActiveSetoutMethod()->OnChainageChanged(true));
        // The definition is first turned into an offset and a height in the model, and the
        // coordinates follow from those. Checking both shows which of the two steps went wrong.
        EXPECT_NEAR(oCase.dOffset, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl(), 1e-9);
        EXPECT_NEAR(oCase.dHeight, Model().GetDouble(CV::MVI_DefVosPntStk).GetDbl(), 1e-9);
        ExpectDesignPoint(50.0, oCase.dOffset, oCase.dHeight);
        // An upright profile leaves the rotation without a value, which is not the same as a
        // rotation of 0.
        EXPECT_FALSE(Model().GetDouble(CVN::MVI_DesignRotation).IsValid()) << "the layer's profiles are upright";
    }
    EXPECT_TRUE(m_vecShown.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelSetoutMethodTest, OffsetsEnteredOrTakenFromTheJobStayAndAnUnknownDefinitionStakesTheCentreline)
{
    // Types 0 and 4 use the offsets already in the model, so 1.5 and 2.5 come back unchanged. Type
    // 7 is no known definition: the same entries are passed over and the point falls on the
    // centreline.
    for (const auto& [lType, dOffset, dHeight] : {std::tuple{0L, 1.5, 2.5}, std::tuple{4L, 1.5, 2.5}, std::tuple{7L, 0.0, 0.0}})
    {
        SCOPED_TRACE(lType);
        Start(52, 120.0);
        Model().SetBool(CV::MVI_ApplyDefOff, true);
        Model().SetLong(324, lType);
        Model().SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(1.5));
        Model().SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(2.5));
        ASSERT_EQ(0, TunnelMethods::Container()->GetActiveSetoutMethod()->OnChainageChanged(false));
        ExpectDesignPoint(120.0, dOffset, dHeight);
    }
    EXPECT_TRUE(m_vecShown.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelSetoutMethodTest, ADefinitionOffTheProfileIsToldPutBackInRangeAndStakesTheCentreline)
{
    // A distance beyond either end is put back to the nearer one: 40 becomes 18.770, -5 becomes 0,
    // and 12 from the top becomes 4 + 5.385 = 9.385, with the sign kept on the left. An element
    // number out of range becomes the last one, 4, and that holds for 0 as well as for 7.
    const struct
    {
        const char* pszCase;
        long lType;
        double dAlong, dFromTop;
        long lElement;
        long lMessage;
        std::wstring strText;
        int nItem;
        double dCorrected;
    } aCases[] = {
        {"along beyond the end", 1, 40.0, 0.0, 1, 7012, L"The distance along the profile is at most 18.770.", 320,
         8.0 + 2.0 * ROOF},
        {"along before the start", 1, -5.0, 0.0, 1, 7026, L"The distance along the profile is at least 0.000.", 320, 0.0},
        {"an element past the last", 2, 0.0, 0.0, 7, 7009,
         L"The profile has 4 elements: the element number counts from 1 up to that.", 322, 4.0},
        {"element 0", 2, 0.0, 0.0, 0, 7009, L"The profile has 4 elements: the element number counts from 1 up to that.",
         322, 4.0},
        {"from the top beyond the right end", 3, 0.0, 12.0, 1, 7018,
         L"The distance from the top lies beyond the profile on that side.", 334, 4.0 + ROOF},
        {"from the top beyond the left end", 3, 0.0, -12.0, 1, 7018,
         L"The distance from the top lies beyond the profile on that side.", 334, -4.0 - ROOF},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Both records are emptied for each case, since the checks below expect one box and no
        // assertion from this case alone.
        UTL::ClearAssertionReports();
        m_vecShown.clear();
        CVN::TunnelSetoutMethodI* poMethod = Start(52, 50.0);
        Model().SetBool(CV::MVI_ApplyDefOff, true);
        Model().SetLong(324, oCase.lType);
        Model().SetDouble(320, KRT::ValueC(oCase.dAlong));
        Model().SetLong(322, oCase.lElement);
        Model().SetDouble(334, KRT::ValueC(oCase.dFromTop));
        // An offset other than zero shows that a refused definition does not fall back on the
        // offset already in the model: the point expected below is on the centreline.
        Model().SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(1.5));
        AnnouncedC oWatch;
        // Attached only after the entries are made, so that the list holds what the computation
        // announces and not the set-up. It is detached again before the local observer goes out of
        // scope.
        Model().GetNotifier().Attach(&oWatch);
        EXPECT_EQ(0, poMethod->OnChainageChanged(false)) << "the design point is still computed";
        Model().GetNotifier().Detach(&oWatch);
        ASSERT_EQ(1u, m_vecShown.size());
        EXPECT_EQ(oCase.lMessage, m_vecShown[0].lNumber);
        EXPECT_EQ(oCase.strText, m_vecShown[0].strText);
        // The element number is stored as an integer and the distances as doubles, so the item
        // decides which getter is used.
        const double dCorrected =
            oCase.nItem == 322 ? static_cast<double>(Model().GetLong(322)) : Model().GetDouble(oCase.nItem).GetDbl();
        EXPECT_NEAR(oCase.dCorrected, dCorrected, 1e-9);
        // The corrected entry is announced first, then east, north and height. Comparing the whole
        // list also shows that nothing else is announced and nothing twice.
        EXPECT_EQ((std::vector<long>{oCase.nItem, CV::MVI_DefEst, CV::MVI_DefNor, CV::MVI_DefHgt}), oWatch.m_vecItems);
        ExpectDesignPoint(50.0, 0.0, 0.0);
        EXPECT_TRUE(poMethod->IsProfileErrorReported());
        // The surveyor's entry is refused on the screen, with nothing for the log.
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
}

TEST_F(TunnelSetoutMethodTest, TheScanComputesWithTheDefinedOffsetsAndLeavesTheSurveyorsChoice)
{
    // The offsets are used whether or not the flag is set, so both passes expect the same point,
    // and the flag must read afterwards as it was set before.
    for (const bool bApply : {false, true})
    {
        SCOPED_TRACE(bApply);
        CVN::TunnelSetoutMethodI* poMethod = Start(552, 80.0);
        Model().SetBool(CV::MVI_ApplyDefOff, bApply);
        Model().SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(-2.0));
        Model().SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(3.0));
        ASSERT_EQ(0, poMethod->OnChainageChanged(false));
        ExpectDesignPoint(80.0, -2.0, 3.0);
        EXPECT_EQ(bApply, Model().GetBool(CV::MVI_ApplyDefOff));
        // Off the centreline the computation fails: the choice is back all the same.
        Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(2000.0));
        // 2000 lies past the centreline's end at 1000. The result is 2 where a computed point
        // gives 0, and this way out must restore the flag as well.
        EXPECT_EQ(2, poMethod->OnChainageChanged(false));
        EXPECT_EQ(bApply, Model().GetBool(CV::MVI_ApplyDefOff));
    }
    EXPECT_TRUE(m_vecShown.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelSetoutMethodTest, TheCheckStakesItsOffsetsOnlyWhileTheyAreApplied)
{
    CVN::TunnelSetoutMethodI* poMethod = Start(551, 60.0);
    Model().SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(1.5));
    Model().SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(2.5));
    ASSERT_TRUE(Model().GetBool(CV::MVI_ApplyDefOff)) << "applied until switched off";
    ASSERT_EQ(0, poMethod->OnChainageChanged(false));
    ExpectDesignPoint(60.0, 1.5, 2.5);
    // Here the flag does decide, unlike in the scan: the offsets stay in the model, but the point
    // moves to the centreline.
    Model().SetBool(CV::MVI_ApplyDefOff, false);
    ASSERT_EQ(0, poMethod->OnChainageChanged(false));
    ExpectDesignPoint(60.0, 0.0, 0.0);
    EXPECT_TRUE(m_vecShown.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelSetoutMethodTest, TheTunnelShiftIsConstantAndOnlyWhileApplied)
{
    CVN::TunnelSetoutMethodI* poMethod = Start(52, 50.0);
    CVN::TunnelTaskDataS& oData = Task()->GetTunnelTask();
    // The task data is shared and no reset in this fixture covers it, so the test keeps a copy and
    // puts it back at the end.
    const CVN::TunnelTaskDataS oKept = oData;
    oData.dShift = 0.3;
    // The amount alone does nothing: until the shift is switched on the method answers 0.
    EXPECT_EQ(0.0, poMethod->GetTunnelShift(KRT::ChainageC(50.0)));
    oData.bApplyShift = true;
    // Asked at 500 instead of 50, and still 0.3: the chainage plays no part in a constant shift.
    EXPECT_EQ(0.3, poMethod->GetTunnelShift(KRT::ChainageC(500.0)));
    // The shift moves the point out from the profile like the profile offset.
    Model().SetBool(CV::MVI_ApplyDefOff, true);
    Model().SetLong(324, 1);
    Model().SetDouble(320, KRT::ValueC(2.0));
    ASSERT_EQ(0, poMethod->OnChainageChanged(false));
    // 2 m along the profile is (-5, 2) on the left wall. The shift of 0.3 pushes it outwards to
    // -5.3, and the height stays because the wall is vertical.
    ExpectDesignPoint(50.0, -5.3, 2.0);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // This shift method is answered with 0 and one assertion. The count was checked to be 0 just
    // before, so the assertion comes from this call.
    oData.lShiftMethod = 0;
    EXPECT_EQ(0.0, poMethod->GetTunnelShift(KRT::ChainageC(50.0))) << "no linear shift is offered";
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    oData = oKept;
}

TEST_F(TunnelSetoutMethodTest, AFaceStakedByItsDrillingPatternTakesThePointOnTheJumbosLine)
{
    // The defined point is (50, -1, 102), and the measured one lies 3 m from it in plan. The line
    // runs on those 3 m: to east 53 when the actual chainage 70 is past the face at 60, and back
    // to 47 when it is 45. A quarter turn left sends them north, from -1 to 2, and a vertical
    // correction with tangent 0.1 adds 0.3 to the height.
    const struct
    {
        const char* pszCase;
        bool bPattern;
        double dActual;
        double dHzCorrection, dVtCorrection;
        double dEast, dNorth, dHeight;
    } aCases[] = {
        {"parallel guidance: the defined point", false, 70.0, 0.0, 0.0, 50.0, -1.0, 102.0},
        {"ahead of the face", true, 70.0, 0.0, 0.0, 53.0, -1.0, 102.0},
        {"behind the face the line turns back", true, 45.0, 0.0, 0.0, 47.0, -1.0, 102.0},
        {"turned a quarter left and raised", true, 70.0, 0.5 * 3.141592653589793, std::atan(0.1), 50.0, 2.0, 102.3},
        {"a vertical correction of a right angle is none", true, 70.0, 0.0, 0.5 * 3.141592653589793, 53.0, -1.0, 102.0},
    };
    CVN::TunnelTaskDataS& oData = Task()->GetTunnelTask();
    const CVN::TunnelTaskDataS oKept = oData;
    // Both switches stay on for every case, so the guidance type in the configuration alone
    // decides between the defined point and the point on the line.
    oData.bApplyJumboGuidance = true;
    oData.bDrillPatternOption = true;
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        ASSERT_TRUE(Config()->SetItemVal(TM::MI_nJumboGuidanceType,
                                         static_cast<short>(oCase.bPattern ? TM::JQ_DrillingPattern : TM::JQ_ParalellToAlign)));
        CVN::TunnelSetoutMethodI* poMethod = Start(51, 50.0);
        Model().SetBool(CV::MVI_ApplyDefOff, true);
        Model().SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(1.0));
        Model().SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(2.0));
        Model().SetChainage(338, KRT::ChainageC(60.0));
        Model().SetChainage(CV::MVI_ActSta, KRT::ChainageC(oCase.dActual));
        // Three metres from the defined point across the plan.
        Model().SetPoint(CV::MVI_ActPnt, GMP::Point3DC(47.0, -1.0, 101.0));
        Model().SetDouble(346, KRT::ValueC(oCase.dHzCorrection));
        // The height changes by the distance times the tangent of this angle. A right angle has no
        // usable tangent, and the last case expects the height to stay at 102.
        Model().SetDouble(347, KRT::ValueC(oCase.dVtCorrection));
        ASSERT_EQ(0, poMethod->OnChainageChanged(false));
        EXPECT_NEAR(oCase.dEast, Model().GetDouble(CV::MVI_DefEst).GetDbl(), 1e-9);
        EXPECT_NEAR(oCase.dNorth, Model().GetDouble(CV::MVI_DefNor).GetDbl(), 1e-9);
        EXPECT_NEAR(oCase.dHeight, Model().GetDouble(CV::MVI_DefHgt).GetDbl(), 1e-9);
        const KRT::ValueC oJumboOffset = Model().GetDouble(348);
        // The offset on the jumbo's line has a value only when the drilling pattern is in use.
        // With parallel guidance it must be invalid, not zero.
        EXPECT_EQ(oCase.bPattern, oJumboOffset.IsValid());
        if (oCase.bPattern)
        {
            EXPECT_NEAR(-oCase.dNorth, oJumboOffset.GetDbl(), 1e-9) << "right of the centreline";
        }
    }
    oData = oKept;
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelSetoutMethodTest, OnALevelCentrelineAPerpendicularProfileNeedsNoConversion)
{
    CVN::TunnelSetoutMethodI* poMethod = Start(52, 50.0);
    KRT::ValueC oResult;
    // Height 0 is refused here and leaves the result without a value, while the height conversion
    // below accepts 0 and returns 0. Callers can't treat the two alike.
    EXPECT_FALSE(poMethod->ComputeChainageShift(KRT::ChainageC(50.0), KRT::ValueC(0.0), oResult)) << "no height";
    EXPECT_FALSE(oResult.IsValid());
    ASSERT_TRUE(poMethod->ComputeChainageShift(KRT::ChainageC(50.0), KRT::ValueC(4.0), oResult));
    EXPECT_NEAR(0.0, oResult.GetDbl(), 1e-12);
    ASSERT_TRUE(poMethod->ConvertHgtDiffPerpToHgtDiffVertical(KRT::ChainageC(50.0), KRT::ValueC(0.0), oResult));
    EXPECT_EQ(0.0, oResult.GetDbl());
    ASSERT_TRUE(poMethod->ConvertHgtDiffPerpToHgtDiffVertical(KRT::ChainageC(50.0), KRT::ValueC(4.0), oResult));
    EXPECT_NEAR(4.0, oResult.GetDbl(), 1e-12);
    // A value that was never set is refused, unlike a height of 0. The next call has a good height
    // and fails on the chainage alone, past the centreline's end at 1000.
    EXPECT_FALSE(poMethod->ConvertHgtDiffPerpToHgtDiffVertical(KRT::ChainageC(50.0), KRT::ValueC(), oResult));
    EXPECT_FALSE(poMethod->ConvertHgtDiffPerpToHgtDiffVertical(KRT::ChainageC(5000.0), KRT::ValueC(4.0), oResult))
        << "off the centreline";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A point above an inclined centreline in the plane square to it lies back along the line
// on a rising grade and ahead on a falling one, and higher than its offset in that plane.
TEST_F(TunnelSetoutMethodTest, OnAGradeAPerpendicularProfileMovesThePointAlongTheLineAndRaisesIt)
{
    // The sign of the grade turns the shift along the line round but leaves the height conversion
    // the same, so both directions are needed to tell the two apart.
    for (const double dGrade : {0.1, -0.1})
    {
        SCOPED_TRACE(dGrade);
        // This layer has a centreline and no profiles, which is enough: both conversions depend on
        // the grade at the chainage only.
        GMP::RefCountPtrC<CVN::TunnelLayerC> spLayer(new CVN::TunnelLayerC());
        GMP::RefCountPtrC<CV::RoadStringlineC> spCentre(new CV::RoadStringlineC());
        spCentre->SetUniqueId(CENTRE_ID);
        ASSERT_TRUE(spCentre->AddHorizontalElement(Line(0.0, 0.0, 1000.0, 0.0)));
        ASSERT_TRUE(spCentre->AddVerticalElement(Line(0.0, CENTRE_HEIGHT, 1000.0, CENTRE_HEIGHT + 1000.0 * dGrade)));
        ASSERT_TRUE(spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spCentre.Get())));
        spLayer->SetCentrelineId(CENTRE_ID);
        spLayer->SetCentreline(CV::ElementIdentityC(CENTRE_ID, CV::ElementIdentityC::SD_RoadJob));
        Task()->GetData()->m_oLayerCollection.Clear();
        Task()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        ASSERT_TRUE(Task()->SetSelectedLayer(0));
        CVN::TunnelSetoutMethodI* poMethod = Start(52, 50.0);
        const double dAngle = std::atan(dGrade);
        KRT::ValueC oResult;
        ASSERT_TRUE(poMethod->ComputeChainageShift(KRT::ChainageC(50.0), KRT::ValueC(4.0), oResult));
        // For a grade of 0.1 the sine is about 0.0995, so a point 4 m up moves 0.398 m back. At
        // -0.1 it moves as far ahead.
        EXPECT_NEAR(-4.0 * std::sin(dAngle), oResult.GetDbl(), 1e-9);
        ASSERT_TRUE(poMethod->ConvertHgtDiffPerpToHgtDiffVertical(KRT::ChainageC(50.0), KRT::ValueC(4.0), oResult));
        // 4 divided by the cosine is about 4.020 m on either grade, so the vertical height is
        // always the larger one.
        EXPECT_NEAR(4.0 / std::cos(dAngle), oResult.GetDbl(), 1e-9);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelSetoutMethodTest, WithoutADesignPositionOrLayerNothingIsStaked)
{
    CVN::TunnelSetoutMethodI* poMethod = Start(52, -10.0);
    // A chainage before the start is an ordinary result for the surveyor's input: 2 is returned,
    // the point stays without a value and nothing is asserted.
    EXPECT_EQ(2, poMethod->OnChainageChanged(false)) << "before the centreline";
    EXPECT_FALSE(Model().GetDouble(CV::MVI_DefEst).IsValid());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    Task()->GetData()->m_oLayerCollection.Clear();
    // The chainage is valid again, so the missing layer is the only reason left for the second
    // failure. That one does count as a program error and is asserted.
    Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0));
    EXPECT_EQ(2, poMethod->OnChainageChanged(false));
    EXPECT_EQ(2u, UTL::GetAssertionCount()) << "the task's and the method's";
    EXPECT_TRUE(m_vecShown.empty());
}

// The layer of a tunnel job that turns its profiles by 0.1 about the centreline: written as
// the import writes one, loaded by the tunnel loader, the roof profiles added to it.
class RotatedProfileTest : public TunnelSetoutMethodTest
{
protected:
    static constexpr double ANGLE = 0.1;

    void SetUp() override
    {
        // The base set-up comes first because it supplies the texts, the message capture and the
        // configuration. The layer it selects is replaced below by the loaded one.
        TunnelSetoutMethodTest::SetUp();
        m_oRoot = std::filesystem::temp_directory_path() / ("tunnelmethod_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oRoot);
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Tunnel"), ODM::DbDatabaseC::OM_OpenOrCreate);
        using D = LandXmlToJbX::LandXmlDesignC;
        D oDesign;
        D::AlignmentS oCentre;
        oCentre.strName = "CL";
        oCentre.dLength = 1000.0;
        D::HzElementS oLine;
        oLine.dLength = 1000.0;
        oLine.oEnd.dEast = 1000.0;
        oCentre.vecHz.push_back(oLine);
        D::VtElementS oGrade;
        oGrade.dLength = 1000.0;
        // Only the start height is given and the grade is left at its default. The expected
        // heights below count on a level centreline at 100.
        oGrade.dStartHeight = CENTRE_HEIGHT;
        oCentre.vecVt.push_back(oGrade);
        oDesign.m_vecAlignments.push_back(oCentre);
        D::LayerS oLayer;
        oLayer.strName = "Lining";
        oLayer.strCentreline = "CL";
        oLayer.vecExcluded.push_back("CL");
        oLayer.bRotateProfiles = true;
        // A single entry carries the angle, and the test expects the same turn at chainage 50.
        oLayer.vecSuperelevations = {{0.0, ANGLE, 0.0, 0.0}};
        oDesign.m_vecLayers.push_back(oLayer);
        LandXmlToJbX::JobWriterC(*m_poJob).WriteRoadDesign(oDesign, nullptr);
        CVN::TunnelLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        ASSERT_TRUE(oLoader.LoadLayers(m_poJob.get(), m_poJob->GetJobPath(), oLayers, false));
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        ASSERT_TRUE(oLayers.GetItem(0, spLayer));
        m_spLayer = spLayer.DynamicCast<CVN::TunnelLayerC>();
        ASSERT_TRUE(m_spLayer);
        ASSERT_TRUE(m_spLayer->AddStringline(Profile(1000, 0.0)));
        ASSERT_TRUE(m_spLayer->AddStringline(Profile(1001, 200.0)));
        // The base set-up's layer is still at index 0. It has to go before the loaded one can take
        // that index and be selected.
        Task()->GetData()->m_oLayerCollection.Clear();
        Task()->GetData()->m_oLayerCollection.AddItem(spLayer);
        ASSERT_TRUE(Task()->SetSelectedLayer(0));
    }
    void TearDown() override
    {
        // The base part empties the collection first, then this class drops its layer, the job and
        // the connection. The job points to the connection and goes before it is closed, and the
        // folder is deleted last, when nothing uses it.
        TunnelSetoutMethodTest::TearDown();
        m_spLayer.Release();
        m_poJob.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oRoot);
    }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
};

TEST_F(RotatedProfileTest, TheDesignPointIsFoundOnTheProfileTurnedAtTheDesignChainage)
{
    CVN::TunnelSetoutMethodI* poMethod = Start(52, 50.0);
    Model().SetBool(CV::MVI_ApplyDefOff, true);
    // Type 3 with distance 0 asks for the top itself, so the result depends on nothing but where
    // the turn puts the crown.
    Model().SetLong(324, 3);
    Model().SetDouble(334, KRT::ValueC(0.0));
    ASSERT_EQ(0, poMethod->OnChainageChanged(true));
    ASSERT_TRUE(Model().GetDouble(CVN::MVI_DesignRotation).IsValid()) << "the design section's turn is kept";
    EXPECT_NEAR(ANGLE, Model().GetDouble(CVN::MVI_DesignRotation).GetDbl(), 1e-12);
    // The top lies on the tilted axis: the crown turned with the profile, not where the
    // upright axis meets the turned roof.
    ExpectDesignPoint(50.0, 6.0 * std::sin(ANGLE), 6.0 * std::cos(ANGLE));

    // Along the profile the turn carries the point with it.
    Model().SetLong(324, 1);
    Model().SetDouble(320, KRT::ValueC(2.0));
    ASSERT_EQ(0, poMethod->OnChainageChanged(false));
    // The point 2 m up the left wall, (-5, 2), turns to about (-4.775, 2.489). The distance is
    // measured on the profile itself, so the turn doesn't change it.
    ExpectDesignPoint(50.0, -5.0 * std::cos(ANGLE) + 2.0 * std::sin(ANGLE), 5.0 * std::sin(ANGLE) + 2.0 * std::cos(ANGLE));
    EXPECT_TRUE(m_vecShown.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
