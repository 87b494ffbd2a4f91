// The volume task: the method page's layout and checks by method, the computation it starts,
// the result pages by method and the way back and on.
#include "PagesFixture.h"
#include "PlanArea.h"

#include "ABL/ConfigModelC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/ReportDbError.h"
#include "JobRefusal.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbVariantC.h"
#include "SUV_ComputeVolumeController.h"
#include "SUV_VolumeAppResultsAccessor.h"

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using SUV::VolumeC;
using Task = SUV::ComputeVolumeControllerC;

// The pile is a pyramid of 6 m on a square base of 10 m at height 0: 200 m³ above its base.
// A level at 3 m leaves 25 m³ of it above (fill) and 125 m³ of air below it (cut); a level
// at 1 m leaves 200 (5/6)³ m³ above and 100 m³ net, which the engine's split of a triangle at
// the level, on points kept to a tenth of a millimetre, gives to a few litres.
constexpr double PILE_VOLUME = 200.0;
// About 115.741 m³; with 100 m³ net the cut at this level is 15.741 m³.
constexpr double FILL_AT_1 = 200.0 * 125.0 / 216.0;
// In cubic metres, so ten litres. It is meant for fill and cut, while their difference is checked
// more tightly.
constexpr double SPLIT_TOLERANCE = 0.01;

class VolumePagesTest : public PagesFixture
{
protected:
    // Ids of the method page. The result pages number their own lines from 1 again, so the same
    // number there means another line: Text(1) is the method here and the surface's name on the
    // summary.
    static constexpr long LINE_Method = 1;
    static constexpr long LINE_Point = 4;
    static constexpr long LINE_Elevation = 5;

    void SetUp() override
    {
        PagesFixture::SetUp();
        const double aCorners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        // The corners become the points 11 to 14 and have height 0, which makes 0 the lowest
        // height of the surface.
        for (int n = 0; n < 4; ++n)
        {
            StorePoint(std::to_wstring(11 + n).c_str(), aCorners[n][0], aCorners[n][1], 0.0);
        }
        StorePoint(L"15", 5, 5, 6);
        // Stored in the job but not added to the surface. It lies well outside the pile and serves
        // as the reference at height 1.
        StorePoint(L"20", 50, 50, 1);
        AddSurfacePoints({L"11", L"12", L"13", L"14", L"15"});
        // The stored results are counted from the start of the test, so those of earlier tests are
        // dropped.
        ABL::ConfigModelC::ClearStores();
    }

    void Open()
    {
        Show(App::CTL_ComputeVolume, new Task(&Model()));
    }

    // The lines of the page shown in order: their ids, 0 for an empty line.
    static std::vector<long> LineIds()
    {
        std::vector<long> vlIds;
        for (size_t n = 0; n < Shown()->GetCtrlCount(); ++n)
        {
            const long lId = Shown()->GetCtrlAt(n)->GetId();
            vlIds.push_back(lId < 0 ? 0 : lId);
        }
        return vlIds;
    }

    // Null when the control is no combo line. Label, Text and Value use the line unchecked, so a
    // test calls them for lines that the shown page has.
    static GUI::ComboLineCtrlC* Line(long lId) { return dynamic_cast<GUI::ComboLineCtrlC*>(Shown()->GetCtrl(lId)); }
    static std::string Label(long lId) { return Line(lId)->GetLabel().ToUtf8(); }
    static std::string Text(long lId) { return Line(lId)->GetShownText().ToUtf8(); }
    // The number behind the line, free of the rounding and the unit in its text.
    static double Value(long lId)
    {
        return dynamic_cast<GUI::ComboLineNumberInputC*>(Line(lId)->GetInputCtrl())->GetValue();
    }

    // A page that defines no F4 gives "(none)", one that defines it without a caption gives an
    // empty text. The tests expect the second for methods 1 and 3.
    static std::string F4Caption()
    {
        GUI::FKeyDef oKey;
        return Shown()->GetFunctionKey(GUI::FKEY_F4, oKey) ? oKey.strLable.ToUtf8() : "(none)";
    }

    // The key goes to the line with the focus, hence the order. A failed focus ends this helper
    // and not the test.
    static void Choose(long lLine, long lEntry)
    {
        ASSERT_TRUE(Shown()->SetFocus(lLine));
        Press(GUI::KeyC::Select(lEntry));
    }

    // The text replaces what the line held, so an empty one clears it.
    static void Type(long lLine, const wchar_t* pszText)
    {
        ASSERT_TRUE(Shown()->SetFocus(lLine));
        Press(GUI::KeyC::Text(StringC(pszText)));
    }

    // Null once the task has left the running application.
    static GUI::ControllerC* TaskPage()
    {
        auto* poTask = dynamic_cast<GUI::ControllerC*>(Running()->GetController(App::CTL_ComputeVolume));
        return poTask == nullptr ? nullptr : poTask->GetController(Task::CVC_VolumeMethod);
    }

    // Null while no results are open, which is how the tests see that a computation was refused or
    // left.
    static GUI::ControllerC* ResultPages()
    {
        auto* poTask = dynamic_cast<GUI::ControllerC*>(Running()->GetController(App::CTL_ComputeVolume));
        return poTask == nullptr ? nullptr : poTask->GetController(Task::CVC_VolumeResults);
    }

    // Counts the volume records in the job itself, whatever the pages show.
    size_t VolumeRecords() const { return m_poDb->FindApplications(16004).size(); }

    static ODM::DbVariantC Field(const ODM::DbObjectC& oRecord, const char* pszKey)
    {
        SUV::ACS::VolumeAppResultsAccessorC oAccessor;
        oAccessor.Attach(oRecord);
        ODM::DbVariantC oValue;
        EXPECT_TRUE(oAccessor.GetField(pszKey, oValue)) << pszKey;
        return oValue;
    }
};

TEST_F(VolumePagesTest, TheLinesBelowTheMethodFollowTheMethod)
{
    struct CaseS
    {
        long lMethod;
        std::vector<long> vlLines;
        // Null where the method has no elevation line to look at.
        const char* pszElevationLabel;
        bool bElevationEditable;
        const char* pszF4;
    };
    Open();
    EXPECT_EQ("Volume", Shown()->GetTitle().ToUtf8());
    EXPECT_EQ(376, Shown()->GetHelpId());
    EXPECT_EQ("Pile", Text(2));
    // The methods change in both directions, so lines have to be added and taken away. Method 2
    // comes a second time after method 1, which has no reference line, to show that its line and
    // the F4 caption return.
    for (const CaseS& oCase : {CaseS{3, {2, 3, 0, 1, 0, 0, LINE_Point, LINE_Elevation}, "Height", false, ""},
                               CaseS{2, {2, 3, 0, 1, 0, 0, LINE_Elevation}, "Elevation", true, "LOWEST"},
                               CaseS{1, {2, 3, 0, 1, 0, 0}, nullptr, false, ""},
                               CaseS{2, {2, 3, 0, 1, 0, 0, LINE_Elevation}, "Elevation", true, "LOWEST"}})
    {
        SCOPED_TRACE(oCase.lMethod);
        Choose(LINE_Method, oCase.lMethod);
        // The choice reaches the model at once, without waiting for continue.
        EXPECT_EQ(oCase.lMethod, Model().m_nVolumeMethod);
        EXPECT_EQ(oCase.vlLines, LineIds());
        EXPECT_EQ(oCase.pszF4, F4Caption());
        if (oCase.pszElevationLabel != nullptr)
        {
            EXPECT_EQ(oCase.pszElevationLabel, Label(LINE_Elevation));
            // The elevation can be edited for method 2; for method 3 it is the height of the point
            // and the line cannot take the focus.
            EXPECT_EQ(oCase.bElevationEditable, Line(LINE_Elevation)->CanFocus());
        }
    }
    EXPECT_EQ(LINE_Elevation, Shown()->GetFocusCtrl()->GetId()) << "the elevation is typed at once";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(VolumePagesTest, ContinueChecksTheReferenceOfTheMethod)
{
    struct CaseS
    {
        const char* pszName;
        long lMethod;
        // Null leaves the line alone, while an empty text clears it.
        const wchar_t* pszElevation;
        // Zero stands for no point chosen.
        long lPoint;
        std::vector<long> vlMessages;
        // The line continue moves to when it refuses; not looked at where no message is expected.
        long lFocus;
        double dReference;
    };
    for (const CaseS& oCase :
         {CaseS{"stockpile", 1, nullptr, 0, {}, 0, 0.0}, CaseS{"typed elevation", 2, L"3", 0, {}, 0, 3.0},
          CaseS{"cleared elevation", 2, L"", 0, {6424}, LINE_Elevation, 0.0},
          CaseS{"chosen point", 3, nullptr, 20, {}, 0, 1.0},
          CaseS{"no point chosen", 3, nullptr, 0, {6424}, LINE_Point, 0.0}})
    {
        SCOPED_TRACE(oCase.pszName);
        Open();
        // Messages of the case before are dropped, as the whole list is compared.
        m_vBoxes.clear();
        // The method comes first, because the elevation and point lines appear only with it.
        Choose(LINE_Method, oCase.lMethod);
        if (oCase.pszElevation != nullptr)
        {
            Type(LINE_Elevation, oCase.pszElevation);
        }
        if (oCase.lPoint != 0)
        {
            Choose(LINE_Point, oCase.lPoint);
        }
        // The records of earlier cases stay in the job, so the check is for the difference and not
        // for a fixed count.
        const size_t nRecords = VolumeRecords();
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ(oCase.vlMessages, Numbers());
        if (oCase.vlMessages.empty())
        {
            EXPECT_NE(nullptr, ResultPages());
            EXPECT_EQ(nRecords + 1, VolumeRecords());
            EXPECT_DOUBLE_EQ(oCase.dReference, Surface().GetVolume()->GetReferenceHeight());
        }
        else
        {
            EXPECT_EQ(nRecords, VolumeRecords()) << "nothing computed";
            // The focus is read from the page shown, which has to be the method page for the next
            // check to mean anything.
            ASSERT_EQ(nullptr, ResultPages());
            EXPECT_EQ(oCase.lFocus, Shown()->GetFocusCtrl()->GetId());
        }
        Running()->RemoveController(App::CTL_ComputeVolume);
        // The point's id is kept in the model and outlives the page. Left in place, the 20 of one
        // case would serve as the point of the next, which wants none.
        Model().m_strElevationPointId.Empty();
    }
}

TEST_F(VolumePagesTest, AVolumeAgainstAPointNeedsAPointChosen)
{
    Open();
    Choose(LINE_Method, VolumeC::VM_SurfaceToPoint);
    // Continue with the reference height still 0: the height alone would do for a computation, so
    // the refusal has to come from the missing point.
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(6424, m_vBoxes[0].lNumber);
    EXPECT_EQ(0u, VolumeRecords()) << "no volume against height 0 with no point";
    ASSERT_EQ(TaskPage(), Deepest());

    Choose(LINE_Point, 20);
    EXPECT_EQ(1.0, Value(LINE_Elevation));
    // A point without a height after one with: refused as no point is, not stored with the
    // height of the point before.
    Choose(LINE_Point, 4);
    // The id is emptied while the height of 1.0 stays behind. Whether there is a reference is
    // therefore decided by the id and never by the height.
    EXPECT_EQ("", Model().m_strElevationPointId.ToUtf8());
    EXPECT_EQ(1.0, Model().m_dReferenceHeight);
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(2u, m_vBoxes.size());
    EXPECT_EQ(6424, m_vBoxes[1].lNumber);
    EXPECT_EQ(0u, VolumeRecords());
    EXPECT_EQ(LINE_Point, Shown()->GetFocusCtrl()->GetId());
    // Choosing the valid point again has to clear the refused state completely.
    Choose(LINE_Point, 20);
    EXPECT_EQ(1.0, Value(LINE_Elevation));
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(1u, VolumeRecords());
    const ODM::DbObjectC oRecord = m_poDb->FindApplications(16004).front();
    EXPECT_EQ(StringC(L"20"), StringC(Field(oRecord, "_S_V_RefPointID").GetWText()));
    EXPECT_EQ(StringC(L"Surface to point"), StringC(Field(oRecord, "_S_V_Method").GetWText()));
    EXPECT_EQ(1.0, Field(oRecord, "_S_V_RefHeight").GetDouble());
    EXPECT_NEAR(FILL_AT_1, Field(oRecord, "_S_V_VolumeFill").GetDouble(), SPLIT_TOLERANCE);
    // One store for the one computation; the two refused ones must not have added any.
    EXPECT_EQ(1u, ABL::ConfigModelC::GetStoreCount());
    EXPECT_TRUE(oRecord == ABL::ConfigModelC::GetLastStoredResult()) << "the volume goes with the configuration";
}

// A job that refuses the volume (its record, an input or a result; a full or write-protected
// medium) is told once; no results are shown, no volume record stays and nothing is asserted.
TEST_F(VolumePagesTest, AVolumeTheJobRefusesIsToldOnceAndShowsNoResults)
{
    Open();
    Choose(LINE_Method, VolumeC::VM_SurfaceToElevation);
    Type(LINE_Elevation, L"1");
    Press(GUI::KeyC::Function(0));
    // A first success proves that the job accepts this volume, so that the refusals below come
    // from the armed faults.
    ASSERT_NE(nullptr, ResultPages()) << "the job took the first";
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    ASSERT_EQ(TaskPage(), Deepest());
    // Taken after the success: its record stays, and a refused volume must not add another.
    const size_t nRecords = VolumeRecords();
    // The triangulation's results go first (15 fields), then the volume's record and fields;
    // on a full medium the first write is refused already.
    for (const JobRefusalS& oRefusal :
         {JobRefusalS{"CreateApplication", 1}, JobRefusalS{"SetField", 18}, JobRefusalS{nullptr, 0}})
    {
        // The 18th field is the third of the volume's own after the triangulation's 15. Its record
        // exists by then and has to be removed again, whereas a refused CreateApplication leaves
        // none to remove.
        SCOPED_TRACE(oRefusal.Name());
        UTL::ClearAssertionReports();
        // The report counter runs on, so one more than before means told once.
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        oRefusal.Arm();
        Press(GUI::KeyC::Function(0));
        // Disarmed before the checks, as counting the records uses the job too.
        ODM::DbFaultC::Clear();
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "told once";
        EXPECT_EQ(nullptr, ResultPages());
        EXPECT_EQ(nRecords, VolumeRecords());
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
}

// Of two points of one id the one chosen on the line is the reference, not the newest.
TEST_F(VolumePagesTest, TheReferenceIsThePointChosenOnTheLine)
{
    // The older point is fetched before the newer one takes over its id; a search by id afterwards
    // could not be relied on for it.
    const ODM::DbObjectC oOlder = m_poDb->FindPoint(L"20");
    StorePoint(L"20", 60, 60, 2);
    Open();
    Choose(LINE_Method, VolumeC::VM_SurfaceToPoint);
    auto* poLine = dynamic_cast<ABL::DataManagementPointCtrlC*>(Shown()->GetCtrl(LINE_Point));
    ASSERT_NE(nullptr, poLine);
    // The line is given the object itself, as the id would fit both points. Their heights, 1 and
    // 2, tell which one was used.
    ASSERT_TRUE(poLine->SelectedPointRef(oOlder));
    EXPECT_EQ(1.0, Value(LINE_Elevation));
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(1u, VolumeRecords());
    const ODM::DbObjectC oRecord = m_poDb->FindApplications(16004).front();
    EXPECT_EQ(1.0, Field(oRecord, "_S_V_RefHeight").GetDouble());
    // The record's id is the same for both points, so the height above it is the proof.
    EXPECT_EQ(StringC(L"20"), StringC(Field(oRecord, "_S_V_RefPointID").GetWText()));
}

TEST_F(VolumePagesTest, F4TakesTheLowestPointOfTheSurface)
{
    Open();
    Choose(LINE_Method, VolumeC::VM_SurfaceToElevation);
    // A value other than 0 is typed first, so that the 0 afterwards can come from F4 alone.
    Type(LINE_Elevation, L"7.5");
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ(0.0, Value(LINE_Elevation));
    // F4 writes the height into the model at once, unlike typing.
    EXPECT_EQ(0.0, Model().m_dReferenceHeight);

    // Leaving the method and coming back rebuilds the line from the model, which still holds the 0
    // of F4, so the typed 7.5 is lost.
    Type(LINE_Elevation, L"7.5");
    Choose(LINE_Method, VolumeC::VM_Stockpile);
    Choose(LINE_Method, VolumeC::VM_SurfaceToElevation);
    EXPECT_EQ(0.0, Value(LINE_Elevation)) << "a typed elevation is the model's only on continue";
}

TEST_F(VolumePagesTest, TheMethodChosenLastIsTheOneTheNextStartOpensWith)
{
    Open();
    Choose(LINE_Method, VolumeC::VM_SurfaceToElevation);
    // The application is deleted and a new one started, so the method cannot survive in the old
    // model and has to be read back from where the choice was saved.
    GUI::AppManagerC::Instance().DeleteApplications();
    ASSERT_EQ(1, ABL::RunApplication(new PagesApplicationC(), new ABL::DefaultExecuteTesterC(), App::APP_ID, 0, 0));
    GUI::AppManagerC::Instance().DispatchEvents();
    // Checked before the page is opened and again after, since filling the method line while
    // building must not count as a choice.
    EXPECT_EQ(VolumeC::VM_SurfaceToElevation, Model().m_nVolumeMethod);
    Open();
    EXPECT_EQ(VolumeC::VM_SurfaceToElevation, Model().m_nVolumeMethod) << "building the page keeps the method";
    EXPECT_EQ("Surface to elevation", Text(LINE_Method));
    EXPECT_NE(nullptr, Line(LINE_Elevation));
}

TEST_F(VolumePagesTest, TheSummaryShowsWhatTheMethodComputed)
{
    struct CaseS
    {
        long lMethod;
        const wchar_t* pszElevation;
        long lPoint;
        std::vector<long> vlLines;
        const char* pszSurfaceLabel;
        // Null for the stockpile, whose summary has neither elevation nor cut and fill lines.
        const char* pszElevationLabel;
        double dCut, dFill, dTotal;
    };
    for (const CaseS& oCase : {CaseS{1, nullptr, 0, {1, 0, 0, 4, 5}, "Surface", nullptr, 0, 0, PILE_VOLUME},
                               CaseS{2, L"3", 0, {1, 3, 0, 4, 6, 7, 5}, "Top surface", "Elevation", 125, 25, 100},
                               CaseS{3, nullptr, 20, {1, 2, 3, 4, 6, 7, 5}, "Top surface", "Height",
                                     FILL_AT_1 - 100, FILL_AT_1, 100}})
    {
        SCOPED_TRACE(oCase.lMethod);
        Open();
        Choose(LINE_Method, oCase.lMethod);
        if (oCase.pszElevation != nullptr)
        {
            Type(LINE_Elevation, oCase.pszElevation);
        }
        if (oCase.lPoint != 0)
        {
            Choose(LINE_Point, oCase.lPoint);
        }
        Press(GUI::KeyC::Function(0));
        ASSERT_NE(nullptr, ResultPages());
        EXPECT_EQ("Volume Results", Tabs()->GetTitle().ToUtf8());
        EXPECT_EQ(oCase.vlLines, LineIds());
        EXPECT_EQ(oCase.pszSurfaceLabel, Label(1));
        EXPECT_EQ("Pile", Text(1));
        EXPECT_DOUBLE_EQ(100.0, Value(4));
        // The total holds to 1e-6 although fill and cut get a hundredth: an error in the split at
        // the level moves both by the same amount and drops out of their difference.
        EXPECT_NEAR(oCase.dTotal, Value(5), 1e-6);
        EXPECT_EQ("100.000 m\u00b2", Text(4)) << "the area with its unit";
        EXPECT_TRUE(Text(5).ends_with(" m\u00b3")) << Text(5);
        for (size_t n = 0; n < Shown()->GetCtrlCount(); ++n)
        {
            EXPECT_FALSE(Shown()->GetCtrlAt(n)->CanFocus()) << "nothing to edit on the results";
        }
        if (oCase.pszElevationLabel != nullptr)
        {
            EXPECT_EQ(oCase.pszElevationLabel, Label(3));
            EXPECT_NEAR(oCase.dCut, Value(6), SPLIT_TOLERANCE);
            EXPECT_NEAR(oCase.dFill, Value(7), SPLIT_TOLERANCE);
        }
        // The point's id and height are on lines of their own, and the height is the one read from
        // point 20.
        if (oCase.lPoint != 0)
        {
            EXPECT_EQ("20", Text(2));
            EXPECT_EQ(1.0, Value(3));
        }

        // To the details, where the lines are numbered from 1 anew: lowest and highest point,
        // average thickness and perimeter. The thickness is 200 / 100 = 2 m for the stockpile and
        // 1 m for the other two.
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
        EXPECT_EQ((std::vector<long>{1, 2, 0, 3, 0, 4}), LineIds());
        EXPECT_EQ(0.0, Value(1));
        EXPECT_EQ(6.0, Value(2));
        EXPECT_NEAR(oCase.dTotal / 100.0, Value(3), 1e-9) << "average thickness";
        EXPECT_NEAR(40.0, Value(4), 1e-9) << "perimeter";
        // The task is removed so that the next case opens it afresh.
        Running()->RemoveController(App::CTL_ComputeVolume);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(VolumePagesTest, BackReturnsToTheMethodAsLeftAndContinueEndsTheTask)
{
    Open();
    Choose(LINE_Method, VolumeC::VM_SurfaceToElevation);
    Type(LINE_Elevation, L"3");
    Press(GUI::KeyC::Function(0));
    GUI::ControllerC* poFirstResults = ResultPages();
    ASSERT_NE(nullptr, poFirstResults);

    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(nullptr, ResultPages());
    EXPECT_EQ(TaskPage(), Deepest());
    // The page was kept while the results were shown, so it comes back with the elevation as
    // typed.
    EXPECT_EQ(3.0, Value(LINE_Elevation));
    EXPECT_EQ("Surface to elevation", Text(LINE_Method));

    // Another level makes a stale result visible: the fill has to go from 25 to about 115.741 m³.
    Type(LINE_Elevation, L"1");
    Press(GUI::KeyC::Function(0));
    ASSERT_NE(nullptr, ResultPages());
    EXPECT_NEAR(FILL_AT_1, Value(7), SPLIT_TOLERANCE) << "computed again";
    EXPECT_EQ(2u, VolumeRecords()) << "one record per computation";

    // The key that computes on the method page leaves the whole task when pressed on the results.
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(App::CTL_SurfaceTask, ActiveId()) << "continue on the results ends the task";
    EXPECT_EQ(nullptr, Running()->GetController(App::CTL_ComputeVolume));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(VolumePagesTest, TheResultMapFitsOnceAfterEachComputation)
{
    Open();
    // The second run shows that a computation asks for the fit again after the first map has used
    // it up.
    for (int nRun = 0; nRun < 2; ++nRun)
    {
        SCOPED_TRACE(nRun);
        Press(GUI::KeyC::Function(0));
        ASSERT_NE(nullptr, ResultPages());
        // The flag is the request to fit: set by the computation, untouched by the summary and the
        // details, and cleared when the map is reached.
        EXPECT_TRUE(Model().m_bFitMap);
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
        EXPECT_TRUE(Model().m_bFitMap) << "the details do not fit the map";
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
        EXPECT_EQ(2, Tabs()->GetActivePageIndex());
        EXPECT_FALSE(Model().m_bFitMap) << "fitted on the way to the map";
        // Back from the map leads straight to the method page, not through the other result pages.
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        ASSERT_EQ(TaskPage(), Deepest());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The plan area of the picture's polygons of a fill colour, in square pixels.
double FilledArea(const std::string& strSvg, const std::string& strColour)
{
    double dArea = 0.0;
    // Matches polygons whose attributes come in exactly this order, points, fill, fill-opacity; a
    // change in how the map writes them would make the area 0.
    const std::regex oPolygon("<polygon points=\"([^\"]+)\" fill=\"" + strColour + "\" fill-opacity");
    for (auto it = std::sregex_iterator(strSvg.begin(), strSvg.end(), oPolygon); it != std::sregex_iterator(); ++it)
    {
        std::vector<std::pair<double, double>> vecCorners;
        std::istringstream in((*it)[1].str());
        // The numbers in the picture have decimal points, so they are read without regard to the
        // locale in force.
        in.imbue(std::locale::classic());
        // Reads pairs such as "10.5,20": ignore(1) steps over the character between x and y, and
        // the blank before the next pair is skipped by the extraction. The loop ends with the
        // text.
        for (double dX = 0.0, dY = 0.0; in >> dX && in.ignore(1) && in >> dY;)
        {
            vecCorners.emplace_back(dX, dY);
        }
        dArea += PlanArea(vecCorners);
    }
    return dArea;
}

// The volume's map is no picture of the surface again: the pyramid cut by a level at 3 m
// shows its top square of 25 m² as the fill and the ring of 75 m² round it as the cut, each
// in a colour of its own that the legend names with its volume; a stockpile is its volume
// whole.
TEST_F(VolumePagesTest, TheVolumesMapShowsTheCutAndTheFillWithTheirVolumes)
{
    const std::string strCut = "#bd0000";
    const std::string strFill = "#0000ff";
    const std::string strPile = "#008100";
    // The two methods must not share colours: the areas in the other method's colours have to be
    // exactly 0.
    for (const long lMethod : {VolumeC::VM_SurfaceToElevation, VolumeC::VM_Stockpile})
    {
        SCOPED_TRACE(lMethod);
        Open();
        Choose(LINE_Method, lMethod);
        if (lMethod == VolumeC::VM_SurfaceToElevation)
        {
            Type(LINE_Elevation, L"3");
        }
        Press(GUI::KeyC::Function(0));
        ASSERT_NE(nullptr, ResultPages());
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
        auto* poMap = dynamic_cast<ABL::MapDialogC*>(Shown());
        ASSERT_NE(nullptr, poMap);
        const std::string strSvg = poMap->ToSvg();
        if (lMethod == VolumeC::VM_SurfaceToElevation)
        {
            // The split at the level may leave the cut just under 125 m³, as 124.999, so both 124
            // and 125 are accepted; the fill has the same room at 25.
            EXPECT_TRUE(std::regex_search(strSvg, std::regex(">cut 12[45]\\.[0-9]{3} m\u00b3</text>"))) << strSvg;
            EXPECT_TRUE(std::regex_search(strSvg, std::regex(">fill 2[45]\\.[0-9]{3} m\u00b3</text>"))) << strSvg;
            const double dCut = FilledArea(strSvg, strCut);
            // An empty area would make the ratio below meaningless, so the test stops here.
            ASSERT_GT(dCut, 0.0) << strSvg;
            // A ratio needs no knowledge of the map's scale: 25 m² of fill to 75 m² of cut is 1 /
            // 3 in pixels as well.
            EXPECT_NEAR(1.0 / 3.0, FilledArea(strSvg, strFill) / dCut, 1e-3);
            EXPECT_EQ(0.0, FilledArea(strSvg, strPile));
        }
        else
        {
            EXPECT_NE(std::string::npos, strSvg.find(">stockpile 200.000 m\u00b3</text>")) << strSvg;
            EXPECT_GT(FilledArea(strSvg, strPile), 0.0);
            EXPECT_EQ(0.0, FilledArea(strSvg, strCut) + FilledArea(strSvg, strFill));
        }
        Running()->RemoveController(App::CTL_ComputeVolume);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(VolumePagesTest, BackOnTheMethodPageEndsTheTask)
{
    Open();
    // Leaving before any computation returns to the surface task and writes nothing to the job.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(App::CTL_SurfaceTask, ActiveId());
    EXPECT_EQ(nullptr, Running()->GetController(App::CTL_ComputeVolume));
    EXPECT_EQ(0u, VolumeRecords());
}

TEST_F(VolumePagesTest, WithoutASurfaceContinueDoesNothing)
{
    // With its one surface deleted the page still opens, with an empty name, and continue has
    // nothing to compute.
    ASSERT_TRUE(Model().m_oSurfaceManager.DeleteSurface(StringC(L"Pile")));
    Open();
    EXPECT_EQ("", Text(2));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(nullptr, ResultPages());
    EXPECT_EQ(0u, VolumeRecords());
}

TEST_F(VolumePagesTest, TheTaskTakesTheSurfaceNamedLastOrElseTheLastOne)
{
    ASSERT_TRUE(Model().m_oSurfaceManager.AddSurface(StringC(L"North"), 1, StringC(L"0.8.9")));
    ASSERT_TRUE(Model().m_oSurfaceManager.AddSurface(StringC(L"South"), 1, StringC(L"0.8.9")));
    for (const auto& [pszLast, pszCurrent] :
         {std::pair<const wchar_t*, const char*>{L"North", "North"}, {L"Gone", "South"}})
    {
        // The current surface is set to Pile, which is neither expected result, so the answer has
        // to come from the last name. North exists and is taken; Gone does not, and South, added
        // last, takes its place.
        Model().m_oSurfaceManager.SetCurrentSurface(StringC(L"Pile"));
        Model().m_oSurfaceManager.SetLastSurfaceName(StringC(pszLast));
        Open();
        EXPECT_EQ(pszCurrent, Text(2));
        Running()->RemoveController(App::CTL_ComputeVolume);
        // For Gone the stored name becomes South, so the next start finds a surface that exists.
        EXPECT_EQ(pszCurrent, Model().m_oSurfaceManager.GetLastSurfaceName().ToUtf8()) << "the page stores it back";
    }
}
} // namespace
