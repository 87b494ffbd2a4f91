// The survey of cross sections with the total station: the walk started, stepped and
// stopped, the keys by measuring state, the points stored with their element's coding,
// the distance to the point stored for the element in the cross section before, the
// measuring-system change and the averaging messages.
#include "XsSurveyFixture.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABL/DMPointEditControllerC.h"
#include "ABL/DMPointEditModelC.h"
#include "ABLMap/MapDialogC.h"
#include "GBL/SurveyControllerC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_TemplateHelper.h"
#include "SXS_TemplateManagement.h"
#include "TBL/SurveyControllerC.h"

namespace
{
// The tests act as the surveyor does. F and ShiftF count the keys from 0, so F(3) is F4 and
// ShiftF(1) is SHIFT F2, and Key gives a key's label, with "-" for none and "(off)" for one
// switched off. Prism places the target of the simulated instrument. Results are read from the
// page's lines, the helper's walk and the records in the job.
class SurveyControllerTest : public XsSurveyFixture
{
protected:
    // This is the application's own helper, so a change made through it changes the walk the
    // survey is on. It can be asked for only after StartSurvey, when the application exists.
    SXS::TemplateHelperC& Helper() const { return *m_poAppl->GetTemplateHelper(); }
};

TEST_F(SurveyControllerTest, F4StartsAndStopsTheWalkOnTheChosenTemplate)
{
    StartSurvey({Walk(L"A", {Element(3, L"EP"), Element(3, L"EP")}),
                 Walk(L"B", {Element(3, L"EP"), Element(4, L"KERB"), Element(3, L"EP")})});
    EXPECT_EQ("A", Line(SXS::SurveyPageDialogC::LINE_Template)) << "the template chosen in the list";
    EXPECT_EQ("1/2", Line(SXS::SurveyPageDialogC::LINE_Element)) << "the start element before the walk";
    ASSERT_TRUE(Page()->GetCtrl(SXS::SurveyPageDialogC::LINE_Template)->OnSelect(1));
    EXPECT_EQ("B", Line(SXS::SurveyPageDialogC::LINE_Template));
    // Choosing a template sets the element line to its first element before any walk: B has three
    // elements, hence 1/3 after the 1/2 of A.
    EXPECT_EQ("1/3", Line(SXS::SurveyPageDialogC::LINE_Element));
    EXPECT_EQ("START", Key(GUI::FKEY_F4));
    EXPECT_EQ("-", Key(GUI::FKEY_SHIFT_F3));
    F(3);
    EXPECT_TRUE(Helper().IsStarted());
    EXPECT_EQ("STOP", Key(GUI::FKEY_F4));
    EXPECT_EQ("PREV", Key(GUI::FKEY_SHIFT_F3));
    EXPECT_EQ("NEXT", Key(GUI::FKEY_SHIFT_F4));
    // The template cannot be changed under a running walk: its line takes no focus until F4 stops
    // the walk and makes it writable again.
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Page()->GetCtrl(SXS::SurveyPageDialogC::LINE_Template)->GetCtrlState());
    ShiftF(3);
    EXPECT_EQ("2/3", Line(SXS::SurveyPageDialogC::LINE_Element));
    EXPECT_EQ("KERB", Line(SXS::SurveyPageDialogC::LINE_ThematicCode));
    ShiftF(2);
    EXPECT_EQ("1/3", Line(SXS::SurveyPageDialogC::LINE_Element));
    F(3);
    EXPECT_FALSE(Helper().IsStarted());
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, Page()->GetCtrl(SXS::SurveyPageDialogC::LINE_Template)->GetCtrlState());
    // Without a walk the step keys are gone and change nothing.
    EXPECT_EQ("-", Key(GUI::FKEY_SHIFT_F4));
    // The next start takes the template chosen then.
    ASSERT_TRUE(Page()->GetCtrl(SXS::SurveyPageDialogC::LINE_Template)->OnSelect(0));
    EXPECT_EQ("A", Line(SXS::SurveyPageDialogC::LINE_Template));
    EXPECT_EQ("1/2", Line(SXS::SurveyPageDialogC::LINE_Element));
    F(3);
    SXS::SurveyElementC oElement;
    // The element is asked of the helper and not read from the page, so the test sees which
    // template the walk really runs on.
    ASSERT_EQ(SXS::Sxs_Ok, Helper().GetCurrentElement(oElement));
    EXPECT_EQ(StringC(L"A"), oElement.m_strTemplateName);
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

TEST_F(SurveyControllerTest, F4WithoutTemplatesSaysSoAndOpensTheListOnceForGood)
{
    StartSurvey();
    // The job's templates go while the survey runs.
    WriteTemplates({});
    // Writing to the job does not reach the survey by itself; the helper works on the collection
    // it has read, so the templates are read again.
    m_poAppl->ReadTemplates(true);
    F(3);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(17, m_vBoxes[0].lNumber);
    auto* poList = dynamic_cast<SXS::TemplatesManagementControllerC*>(Survey()->GetActiveController());
    ASSERT_NE(nullptr, poList);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(poList, Survey()->GetController(SXS::SurveyControllerC::CTL_Template)) << "kept for the next time";
    // Closing and removing are two things here. Esc leaves no controller in front of the survey,
    // yet the list stays registered, and the next F4 brings up the same object after its message.
    EXPECT_EQ(nullptr, Survey()->GetActiveController());
    F(3);
    EXPECT_EQ(2u, m_vBoxes.size());
    EXPECT_EQ(poList, Survey()->GetActiveController()) << "the same list again";
    EXPECT_FALSE(Helper().IsStarted());
}

TEST_F(SurveyControllerTest, EachStoredPointCarriesItsElementsCodingAndMovesTheWalkOn)
{
    StartSurvey();
    F(3);
    EXPECT_EQ("asphalt", Line(SXS::SurveyPageDialogC::LINE_ThematicAttribute));
    // Taken before the first measurement, as the lower bound for the creation time of the first
    // point.
    const double dFirst = ODM::DbStorageC::Now();
    MeasureAndStore();
    EXPECT_EQ("2/3", Line(SXS::SurveyPageDialogC::LINE_Element));
    EXPECT_EQ("TOP", Line(SXS::SurveyPageDialogC::LINE_FreeCode));
    Prism(1010, 2005, 100);
    MeasureAndStore();
    Prism(1010, 2010, 100.5);
    MeasureAndStore();
    // The alternating walk turns: the second cross section starts at its last element,
    // with the distance to the point stored for it in the first.
    EXPECT_EQ("3/3", Line(SXS::SurveyPageDialogC::LINE_Element));
    // Only the north differs from the point stored for the third element, 2013 against 2010 at the
    // same height, so the distance has to read 3.000. Taken to the second point, at 2005, it would
    // be about 8.
    Prism(1010, 2013, 100.5);
    // F2 measures without storing, so the job still has three points when they are read below.
    F(1);
    // The simulated distance needs its time; the extra 100 ms let it finish before the line is
    // read.
    Wait(TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS + 100);
    EXPECT_EQ("3.000", Line(SXS::SurveyPageDialogC::LINE_DistToLast));
    const std::vector<RawPointS> vecPoints = RawPoints();
    ASSERT_EQ(3u, vecPoints.size());
    EXPECT_EQ("EP", vecPoints[0].strCode);
    EXPECT_EQ(3, vecPoints[0].lCodeType);
    EXPECT_EQ("asphalt", vecPoints[0].strAttr00);
    EXPECT_EQ("", vecPoints[1].strCode) << "a free code is no list code";
    EXPECT_EQ(0, vecPoints[1].lCodeType);
    EXPECT_EQ("", vecPoints[1].strAttr00) << "the element shows no attribute";
    EXPECT_EQ("KERB", vecPoints[2].strCode);
    EXPECT_EQ(4, vecPoints[2].lCodeType);
    // A free code goes into a record of its own and not into the point. That is why the second
    // point has an empty code of type 0 while TOP is found here.
    const auto vecFreeCodes = RawFreeCodes();
    ASSERT_EQ(1u, vecFreeCodes.size());
    EXPECT_EQ("TOP", vecFreeCodes[0].first);
    EXPECT_NEAR(vecPoints[1].dCreated + 0.1, vecFreeCodes[0].second, 1e-6) << "recorded after the point";
    EXPECT_GE(vecPoints[0].dCreated, dFirst);
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

TEST_F(SurveyControllerTest, TheFreeCodeTimeFollowsItsRecording)
{
    const struct
    {
        long lRec;
        double dOffset;
    } aCases[] = {{SXS::CRC_BeforeMeas, -0.1}, {SXS::CRC_AfterMeas, 0.1}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lRec);
        // The free code's time is set 0.1 to the side of the point's time that its recording asks
        // for: earlier for before measuring, later for after. Sorted by time, code and point stand
        // in that order.
        StartSurvey({Walk(L"F", {Element(2, L"TOP", oCase.lRec)})});
        F(3);
        MeasureAndStore();
        // The checks look at the last point and the last free code, so that records of an earlier
        // case in the job do not matter.
        const std::vector<RawPointS> vecPoints = RawPoints();
        const auto vecFreeCodes = RawFreeCodes();
        ASSERT_FALSE(vecPoints.empty());
        ASSERT_FALSE(vecFreeCodes.empty());
        EXPECT_NEAR(vecPoints.back().dCreated + oCase.dOffset, vecFreeCodes.back().second, 1e-6);
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(SurveyControllerTest, NothingIsStoredOutsideTheWalkOrWhenTheJobRefusesAndTheWalkStays)
{
    StartSurvey();
    // Outside the walk the measuring keys are there but switched off.
    EXPECT_EQ("ALL(off)", Key(GUI::FKEY_F1));
    EXPECT_EQ("REC(off)", Key(GUI::FKEY_F3));
    F(1);
    Wait(TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS + 100);
    // Store is also called directly, past the switched-off keys: outside a walk it refuses by
    // itself and returns false.
    EXPECT_FALSE(Survey()->Store());
    EXPECT_TRUE(RawPoints().empty());
    UTL::ClearAssertionReports();
    F(3);
    // The fault hits one store only. The first attempt leaves no point and the walk on 1/3; the
    // second, with nothing else changed, stores the point and moves on to 2/3.
    ODM::DbFaultC::FailAt("StorePoint");
    MeasureAndStore();
    EXPECT_TRUE(RawPoints().empty());
    EXPECT_EQ("1/3", Line(SXS::SurveyPageDialogC::LINE_Element)) << "the walk waits for a stored point";
    MeasureAndStore();
    EXPECT_EQ(1u, RawPoints().size());
    EXPECT_EQ("2/3", Line(SXS::SurveyPageDialogC::LINE_Element));
    // A walk whose element is gone stores nothing.
    Helper().GetTemplateCollection()->m_vecTemplates[0].m_vecElements.clear();
    // The walk still runs but its template has no elements any more, so there is no coding to
    // store with and the count stays at 1.
    MeasureAndStore();
    EXPECT_EQ(1u, RawPoints().size());
}

TEST_F(SurveyControllerTest, TheKeysFollowTheMeasuringState)
{
    StartSurvey();
    F(3);
    // The labels are joined in the order F1 to F6, then SHIFT F1 to SHIFT F6. Each is followed by
    // a space, so the expected texts end with one too.
    const auto Keys = [this]() {
        std::string strKeys;
        for (unsigned short un = 0; un < 12; ++un)
        {
            strKeys += Key(un) + " ";
        }
        return strKeys;
    };
    EXPECT_EQ("ALL DIST REC STOP SENSOR - - CONF PREV NEXT INDIV QUIT ", Keys());
    SetEdmMode(TPI::MeasDataC::EM_Tracking);
    F(0);
    // State 1 means that nothing is measuring, 2 is tracking and 3 is averaging. F1 both starts
    // and stops the measurement, and while one runs the sensor, configuration and quit keys are
    // gone.
    EXPECT_EQ(2, Survey()->GetState());
    EXPECT_EQ("STOP - REC - - - - - PREV NEXT INDIV - ", Keys());
    // Tracking is stopped before the mode is changed, so that the next F1 starts a measurement in
    // the averaging mode instead of ending the old one.
    F(0);
    SetEdmMode(TPI::MeasDataC::EM_Averaging);
    F(0);
    EXPECT_EQ(3, Survey()->GetState());
    // Averaging offers CLEAR on F2 and no REC, whereas tracking keeps REC, as a point can be
    // recorded while it runs.
    EXPECT_EQ("STOP CLEAR - STOP - - - - PREV NEXT INDIV - ", Keys());
    EXPECT_EQ(SXS::SurveyControllerC::DLG_DistAvg, Survey()->GetActiveDialogId());
    F(0);
    EXPECT_EQ(1, Survey()->GetState());
    EXPECT_EQ(SXS::SurveyControllerC::DLG_Survey, Survey()->GetActiveDialogId()) << "the averaging dialog closed";
    // Without the instrument's distance keys F1 and F2 keep what the running
    // measurement left them.
    TPI::SimulatedInstrumentC::Instance().SetCapability(2, false);
    SetEdmMode(TPI::MeasDataC::EM_Tracking);
    F(0);
    F(0);
    EXPECT_EQ(1, Survey()->GetState());
    EXPECT_EQ("STOP", Key(GUI::FKEY_F1));
    EXPECT_EQ("-", Key(GUI::FKEY_F2));
    EXPECT_EQ("REC", Key(GUI::FKEY_F3));
    // SHIFT F2 by the averaging mode.
    const struct
    {
        short nMode;
        const char* pszKey;
    } aModes[] = {{0, "Mean"}, {1, "AVG"}, {2, "CONF"}};
    for (const auto& oMode : aModes)
    {
        Survey()->GetPointStore()->SetAveragingMode(oMode.nMode);
        // The label is chosen when the keys are laid out, so the layout of state 1 is asked for
        // again after each change of mode.
        Survey()->SetMeasFunctionKeys(1);
        EXPECT_EQ(oMode.pszKey, Key(GUI::FKEY_SHIFT_F2));
    }
    // SHIFT F5 switches the point ids to the surveyor's own and back, the laser untouched.
    F(GUI::FKEY_SHIFT_F5);
    EXPECT_EQ("RUN", Key(GUI::FKEY_SHIFT_F5));
    EXPECT_FALSE(TPI::OrlaCoreFacade::IsLaserPointerOn());
    F(GUI::FKEY_SHIFT_F5);
    EXPECT_EQ("INDIV", Key(GUI::FKEY_SHIFT_F5));
}

TEST_F(SurveyControllerTest, EachActivationRecordsTheApplicationAndLeavingEndsTheWalk)
{
    TpsControllerC* poSurvey = StartSurvey();
    const ODM::DbObjectC oFirst = poSurvey->GetPointStore()->GetJobRecord();
    ASSERT_FALSE(oFirst.IsNull());
    ODM::DbApplicationC oApplication;
    ASSERT_TRUE(m_poDb->LoadApplication(oFirst, oApplication));
    EXPECT_EQ(StringC(L"ApplProfileShotTPS"), oApplication.GetName());
    EXPECT_EQ(12100, oApplication.GetType());
    // The application's record keeps the version number of the configuration in its flags.
    EXPECT_EQ(m_poAppl->GetConfigModel()->GetVersionNumber(), oApplication.GetFlags());
    EXPECT_EQ(oFirst, m_poAppl->GetTpsSurveyModel()->GetApplication());
    F(3);
    // Leaving the survey ends the walk; each return records the application anew.
    poSurvey->GetPointStore()->SetJobRecord(ODM::DbObjectC());
    // The two calls stand for another screen coming to the front and going again; the walk has
    // ended at the first of them.
    poSurvey->OnControllerDeactivated(0);
    EXPECT_FALSE(Helper().IsStarted());
    poSurvey->OnControllerActivated();
    EXPECT_EQ(oFirst, poSurvey->GetPointStore()->GetJobRecord());
    // The configuration opens over the survey while averaging is off.
    ShiftF(1);
    EXPECT_EQ(poSurvey->GetController(SXS::SurveyControllerC::CTL_SurveyConfig), poSurvey->GetActiveController());
}


TEST_F(SurveyControllerTest, F5MakesTheSurveysTheFrameworkHas)
{
    const struct
    {
        bool bGnss;
    } aCases[] = {{false}, {true}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.bGnss);
        // The factories sit in one container shared by all tests. The GNSS one is removed first,
        // so that the case without it does not depend on what ran before.
        ABL::ControllerFactoryContainerC::Instance()->Unregister(SXS::SurveyControllerC::GNSS_SURVEY_TYPE);
        TBL::SurveyControllerC::RegisterFactory();
        if (oCase.bGnss)
        {
            GBL::SurveyControllerC::RegisterFactory();
        }
        TpsControllerC* poSurvey = StartSurvey();
        F(4);
        // The GNSS survey is made only where its factory is registered. The total-station survey
        // comes in both cases and is the one in front.
        EXPECT_EQ(oCase.bGnss, poSurvey->GetController(SXS::SurveyControllerC::CTL_GpsSurvey) != nullptr);
        GUI::ControllerC* poTps = poSurvey->GetController(SXS::SurveyControllerC::CTL_TpsSurvey);
        ASSERT_NE(nullptr, poTps);
        EXPECT_EQ(poTps, poSurvey->GetActiveController());
        // Only the total-station survey is closed, and handling its close removes the GNSS survey
        // as well.
        poTps->Close(GUI::EC_KEY_ESC);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(nullptr, poSurvey->GetController(SXS::SurveyControllerC::CTL_TpsSurvey)) << "both go";
        EXPECT_EQ(nullptr, poSurvey->GetController(SXS::SurveyControllerC::CTL_GpsSurvey));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    // Both factories are taken out again, so that later tests do not find them registered.
    ABL::ControllerFactoryContainerC::Instance()->Unregister(SXS::SurveyControllerC::GNSS_SURVEY_TYPE);
    ABL::ControllerFactoryContainerC::Instance()->Unregister(SXS::SurveyControllerC::TPS_SURVEY_TYPE);
}

TEST_F(SurveyControllerTest, TheDistanceToLastNeedsAnElementItsStoredPointAndPositions)
{
    TpsControllerC* poSurvey = StartSurvey();
    // Stores a point and returns the reference to it, which is what an element keeps as its point
    // from the cross section before.
    const auto Stored = [this](double dEast, double dNorth, double dHeight, short nDimension) {
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"R";
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        oPoint.m_nDimension = nDimension;
        return m_poDb->StorePoint(oPoint);
    };
    // Against a point at 1000, 2000 this position is 3 east and 4 north, which gives 5. The height
    // is 1 above the 100 of the first case; a slope distance would be about 5.099, so the expected
    // 5.0 shows that the plan alone counts.
    const SensorData::PositionC oHere(1003, 2004, 101, 3, SensorData::PositionC::CK_Grid);
    double dDist = -1.0;
    EXPECT_FALSE(poSurvey->ComputeDistToLast(oHere, dDist)) << "no walk, no element";
    F(3);
    // The walk now supplies an element, but in the first cross section no point has been stored
    // for it yet.
    EXPECT_FALSE(poSurvey->ComputeDistToLast(oHere, dDist)) << "no point stored for the element";
    const struct
    {
        const char* pszCase;
        ODM::DbObjectC oStored;
        SensorData::PositionC oPosition;
        bool bResult;
        double dDist;
    } aCases[] = {
        {"plan and height (11)", Stored(1000, 2000, 100, 3), oHere, true, 5.0},
        {"plan only (10)", Stored(1000, 2000, ODM::DB_UNDEFINED_DOUBLE, 2), oHere, true, 5.0},
        {"one plan position (14)", Stored(1003, 2004, 90, 3), oHere, true, 0.0},
        {"a position without plan", Stored(1000, 2000, 100, 3),
         SensorData::PositionC(GMP::UNDEFINED_DOUBLE, GMP::UNDEFINED_DOUBLE, 101, 1, SensorData::PositionC::CK_Grid),
         false, 0.0},
        {"a stored point without plan", Stored(0, 0, 100, 1), oHere, false, 0.0}};
    // A missing height does not stop the distance, a missing plan position on either side does.
    // Two points at one plan position give 0 as a proper result, even with 11 between their
    // heights.
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        SXS::SurveyElementC oElement;
        ASSERT_EQ(SXS::Sxs_Ok, Helper().GetCurrentElement(oElement));
        // GetCurrentElement fills a local copy, so the changed reference counts only once
        // SetCurrentElement has handed it back to the helper.
        oElement.m_oRefMeasPoint = oCase.oStored;
        ASSERT_EQ(SXS::Sxs_Ok, Helper().SetCurrentElement(oElement));
        EXPECT_EQ(oCase.bResult, poSurvey->ComputeDistToLast(oCase.oPosition, dDist));
        EXPECT_NEAR(oCase.dDist, dDist, 1e-9);
    }
    // A point edited while another screen was in front is measured to where it is now.
    SXS::SurveyElementC oElement;
    ASSERT_EQ(SXS::Sxs_Ok, Helper().GetCurrentElement(oElement));
    oElement.m_oRefMeasPoint = Stored(1000, 2000, 100, 3);
    ASSERT_EQ(SXS::Sxs_Ok, Helper().SetCurrentElement(oElement));
    ASSERT_TRUE(poSurvey->ComputeDistToLast(oHere, dDist));
    ODM::DbPointS oMoved;
    ASSERT_TRUE(m_poDb->LoadPoint(oElement.m_oRefMeasPoint, oMoved));
    oMoved.m_dEast = 1003;
    m_poDb->UpdatePoint(oElement.m_oRefMeasPoint, oMoved);
    // The survey returns to the front before the distance is asked for again. The reference is the
    // same, but the point's east is now 1003, so of the 3 and 4 only the 4 in north is left.
    poSurvey->OnControllerActivated();
    ASSERT_TRUE(poSurvey->ComputeDistToLast(oHere, dDist));
    EXPECT_NEAR(4.0, dDist, 1e-9);
}

TEST_F(SurveyControllerTest, AnAveragedPointIsToldByModeCountAndLimit)
{
    // One element is enough here, as the point id decides which measurements belong together and
    // the element does not.
    TpsControllerC* poSurvey = StartSurvey({Walk(L"P", {Element(3, L"EP")})});
    F(3);
    ABL::PointStoreC& oStore = *poSurvey->GetPointStore();
    const struct
    {
        short nMode;
        int nMeasurements;
        double dSpread;
        const char* pszMessage;
    } aCases[] = {{0, 2, 0.2, "Averaging starts."},
                  {0, 2, 0.01, "2 measurements of the point: averaging cannot start."},
                  {1, 2, 0.2, "The point has two measurements: averaging starts."},
                  {1, 2, 0.01, "2 measurements of the point: averaging cannot start."},
                  {1, 3, 0.01, "3 measurements of the point. Averaging needs two."},
                  {2, 2, 0.2, "Point AV5 stored."}};
    int nCase = 0;
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(nCase);
        // Each case has a point id of its own, AV0 to AV5, so that no case counts the measurements
        // of another. The last case is number 5, hence the AV5 in its message.
        const StringC strId = StringC::Format(L"AV%d", nCase++);
        oStore.SetAveragingMode(oCase.nMode);
        for (int n = 0; n < oCase.nMeasurements; ++n)
        {
            // The spread is the step in east between measurements: 0.2 gives 1010 and 1010.2,
            // which is out of the limit, while 0.01 gives 1010, 1010.01 and 1010.02, which stays
            // within it.
            Prism(1010 + n * oCase.dSpread, 2000, 100);
            // The id is set anew before every measurement, so that all measurements of a case go
            // to one point whatever id the survey would take next.
            m_poAppl->GetTpsSurveyModel()->SetPointId(strId);
            MeasureAndStore();
        }
        EXPECT_EQ(oCase.pszMessage, Info());
        // Out of the limits the averaged point's editor opens.
        EXPECT_EQ(oCase.nMode < 2 && oCase.dSpread > 0.1,
                  poSurvey->GetActiveControllerId() == SXS::SurveyControllerC::CTL_PointEdit);
        // An open editor is closed again, so that the next case measures from the survey itself.
        if (poSurvey->GetActiveController() != nullptr)
        {
            Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        }
    }
}

TEST_F(SurveyControllerTest, ShiftF2OpensTheConfigurationOrTheAveragedPointsEditorByTheAveragingMode)
{
    TpsControllerC* poSurvey = StartSurvey({Walk(L"P", {Element(3, L"EP")})});
    F(3);
    ABL::PointStoreC& oStore = *poSurvey->GetPointStore();
    // Averaging off: the configuration.
    ShiftF(1);
    EXPECT_EQ(SXS::SurveyControllerC::CTL_SurveyConfig, poSurvey->GetActiveControllerId());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    // Averaging on but nothing averaged yet: the surveyor is told, no editor opens.
    oStore.SetAveragingMode(ABL::PointStoreC::AVG_Confirm);
    m_poAppl->GetTpsSurveyModel()->SetPointId(StringC(L"M1"));
    MeasureAndStore();
    ShiftF(1);
    EXPECT_EQ(nullptr, poSurvey->GetActiveController());
    EXPECT_EQ("1 measurements of the point. Averaging needs two.", Info());
    // Two measurements: the editor on the averaged point, its position the average's.
    Prism(1010.01, 2000, 100);
    m_poAppl->GetTpsSurveyModel()->SetPointId(StringC(L"M1"));
    MeasureAndStore();
    ShiftF(1);
    auto* poEdit = dynamic_cast<ABL::DMPointEditControllerC*>(poSurvey->GetActiveController());
    ASSERT_NE(nullptr, poEdit);
    const ABL::DMPointEditModelC* poModel = poEdit->GetEditModel();
    EXPECT_EQ(ABL::DMPointEditModelC::MODE_AveragedPoint, poModel->GetMode());
    EXPECT_TRUE(poModel->IsPositionFixed());
    EXPECT_EQ(2u, poModel->GetAveragedPoints().size());
    // The editor works on the point the store holds as its stored one, with both measurements
    // listed for it.
    EXPECT_EQ(oStore.GetStoredPoint(), poModel->GetPoint());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    // Unlike the template list, the editor is removed when it closes, so the next SHIFT F2 makes a
    // new one.
    EXPECT_EQ(nullptr, poSurvey->GetController(SXS::SurveyControllerC::CTL_PointEdit)) << "the editor goes";
    EXPECT_EQ("AVG", Key(GUI::FKEY_SHIFT_F2));
    // Closed with fewer than two measurements left, SHIFT F2 offers the configuration.
    ShiftF(1);
    ASSERT_NE(nullptr, poSurvey->GetController(SXS::SurveyControllerC::CTL_PointEdit));
    // The point is deleted under the open editor. The label is settled when the editor closes,
    // from the measurements left by then, and so changes from AVG to CONF.
    m_poDb->DeletePoint(oStore.GetStoredPoint());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ("CONF", Key(GUI::FKEY_SHIFT_F2));
}

TEST_F(SurveyControllerTest, TheTargetFollowsThePrismOnlyWhileTheSurveyIsInFront)
{
    TpsControllerC* poSurvey = StartSurvey();
    ABL::MapDialogC* poMap = poSurvey->GetMapDialog();
    ASSERT_NE(nullptr, poMap);
    auto* poTrack = dynamic_cast<ABL::TrackLayerC*>(poMap->GetLayer(SXS::MapViewControllerC::LID_Track));
    ASSERT_NE(nullptr, poTrack);
    EXPECT_FALSE(poTrack->HasTrackingObject(SXS::MapViewControllerC::TRACK_Target));
    // Reads the east of the target from the track layer; 0.0 stands for no point there, which none
    // of the expected values can be confused with.
    const auto East = [poTrack]() {
        const auto* poPoint = dynamic_cast<const GMP::Point3DC*>(
            poTrack->GetTrackingGeometry(SXS::MapViewControllerC::TRACK_Target).Get());
        return poPoint == nullptr ? 0.0 : poPoint->GetX();
    };
    // F2 measures without storing, so the walk does not move on and only the target on the map
    // changes.
    const auto Measure = []() {
        F(1);
        Wait(TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS + 100);
    };
    F(3);
    Measure();
    const ABL::TrackLayerC::ObjectS* poTarget = poTrack->GetTrackingObject(SXS::MapViewControllerC::TRACK_Target);
    ASSERT_NE(nullptr, poTarget);
    EXPECT_EQ(127u, poTarget->unBitmap);
    EXPECT_NEAR(1010.0, East(), 1e-6);
    Prism(1012, 2000, 100);
    Measure();
    EXPECT_NEAR(1012.0, East(), 1e-6) << "moved, not added again";
    // With the configuration in front the target stays.
    ShiftF(1);
    // The prism moves on by 2 while the configuration covers the survey. A target that followed
    // would read 1014; the 1012 is the position measured last with the survey in front.
    Prism(1014, 2000, 100);
    Measure();
    EXPECT_NEAR(1012.0, East(), 1e-6);
}

TEST_F(SurveyControllerTest, WithoutAMapPageNothingIsTracked)
{
    TpsControllerC* poSurvey = StartSurvey();
    short nIndex = 0;
    ASSERT_NE(nullptr, Tabs()->GetDialogForId(SXS::SurveyDialogC::PAGE_Map, nIndex));
    // RemovePage wants the page's position and not its id; GetDialogForId has just filled it into
    // nIndex.
    ASSERT_TRUE(Tabs()->RemovePage(nIndex));
    EXPECT_EQ(nullptr, poSurvey->GetMapDialog());
    // The point is a proper geometry, so the refusal below can only come from the missing map
    // page.
    GMP::RefCountPtrC<GMP::Point3DC> spPoint(new GMP::Point3DC(1000, 2000, 100));
    EXPECT_FALSE(poSurvey->UpdateTrackObject(SXS::MapViewControllerC::TRACK_Target,
                                             ABL::TrackLayerC::GeometryPtrT(spPoint.Get()), nullptr, 127));
    // Removing reports false as well: without a map dialog there is no track layer to look in.
    EXPECT_FALSE(poSurvey->RemoveTrackObject(SXS::MapViewControllerC::TRACK_Target));
}
} // namespace
