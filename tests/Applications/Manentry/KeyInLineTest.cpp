// New line: by two points, or from a start point by azimuth, distance and zenith angle or
// height difference with the end point computed and stored; F1 and F4, the ids offered,
// the input refused row by row, the store as one transaction, and the values kept for
// the next start.
#include "DDN_LineNewPageController.h"
#include "DDN_Util.h"

#include "ABL/DMPointNewControllerC.h"

#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ConfigC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"

#include "KeyInEntryFixture.h"


namespace
{
// Every test names the entry by this number when it opens, looks up or leaves it, so all of them
// run against the same method controller.
constexpr long ENTRY = DDN::DMDataNewApplC::CTL_LINE_METHOD;

// Gives each test a job with two points and no line. The order in which they are stored matters:
// the newest, B, is offered as the start and A as the end.
class KeyInLineTest : public KeyInEntryFixture
{
protected:
    void SetUp() override
    {
        KeyInEntryFixture::SetUp();
        // A and B lie 30 east and 40 north apart, which makes the length shown 50.000. Their
        // heights differ by 2, so a slope length would show as 50.040 instead.
        m_oA = Point(L"A", 0.0, 0.0, 10.0);
        m_oB = Point(L"B", 30.0, 40.0, 12.0);
    }
    // The only segment of the line feature.
    GMP::LineC StoredLine(const wchar_t* pszName) const
    {
        const ODM::DbFeatureC oFeature = Feature(pszName);
        // The raw pointers below reach into this shape, so it is held here until the segment has
        // been copied into the return value.
        const auto spShape = oFeature.GetShape();
        const auto* poPolyline = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get());
        // Anything but a polyline of exactly one segment gives a default line, so a wrong shape
        // does not end in a null access.
        if (poPolyline == nullptr || poPolyline->GetSegmentCount() != 1)
            return GMP::LineC();
        const auto* poLine = dynamic_cast<const GMP::LineC*>(poPolyline->GetSegment(0));
        return poLine == nullptr ? GMP::LineC() : *poLine;
    }

    ODM::DbObjectC m_oA;
    ODM::DbObjectC m_oB;
};

TEST_F(KeyInLineTest, TwoPointsStoreOneLineFeatureAndF4OffersTheNextId)
{
    ASSERT_NE(nullptr, Open(ENTRY, DDN::LM_TwoPoints));
    Page* poPage = InputPage(ENTRY);
    ASSERT_NE(nullptr, poPage);
    // The job's newest points offered, the length between them shown.
    EXPECT_EQ(L"1", Shown(poPage, Page::LINE_LineId));
    // B was stored after A, so the start takes the newest point and the end the one before it.
    EXPECT_EQ(L"B", Shown(poPage, Page::LINE_Start));
    EXPECT_EQ(L"A", Shown(poPage, Page::LINE_End));
    EXPECT_EQ(L"50.000", Shown(poPage, Page::LINE_Length));
    // Function counts from zero: Function(3) is F4, Function(0) is F1 and Function(4) is F5.
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ("Line 1 stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(L"2", Shown(poPage, Page::LINE_LineId)) << "the next id, the entry kept";
    // Nothing is typed between the two presses. The second line therefore has the same geometry as
    // the first and differs only by its id, which the entry accepts.
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ("Line 2 stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(2u, LineCount());
    EXPECT_EQ(2u, PointCount()) << "no point made";
    // The second line is the one read back: running from B (east 30) to A (east 0), it shows that
    // start and end survived the first store in their order.
    const GMP::LineC oLine = StoredLine(L"2");
    EXPECT_NEAR(30.0, oLine.GetFromPoint().GetX(), 1e-9);
    EXPECT_NEAR(0.0, oLine.GetToPoint().GetX(), 1e-9);
    // F4 leaves the surveyor on the input tab, ready for the next line; F1 below stores as well
    // but then closes the entry.
    EXPECT_EQ(DDN::SegmentTabControllerC::PAGE_Input, Entry(ENTRY)->GetTabbedDialog()->GetActivePageIndex());
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ("Line 3 stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(nullptr, Methods(ENTRY)->GetController(DDN::MethodControllerC::CTL_Entry)) << "F1 ends the entry";
    EXPECT_NE(nullptr, dynamic_cast<GUI::MenuDialogC*>(GUI::AppC::GetActiveController()->GetActiveDialog()))
        << "back to the menu";
    EXPECT_TRUE(m_vlBoxes.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// From A (height 10) east (100 gon) over 25 m: the end point at the height the zenith
// angle (typed in the configured angle unit) or the height difference gives; a level line
// both ways; a start without height ends without.
TEST_F(KeyInLineTest, ALineByDirectionStoresItsEndPointAndRunsToIt)
{
    // N has no height and serves the last case only. Its east of 100 is what the start coordinate
    // is adjusted for further down.
    Point(L"N", 100.0, 0.0, GMP::UNDEFINED_DOUBLE);
    // With a zenith angle z the end height is the start height plus distance / tan(z). From 10
    // over 25 m, 50 gon (45 degrees) gives 10 + 25 = 35, 135 degrees gives 10 - 25 = -15, and 100
    // gon adds nothing. A height difference is simply added: 10 - 2.5 = 7.5.
    const struct
    {
        const char* pszName;
        long lMethod;
        const wchar_t* pszStart;
        const wchar_t* pszVertical;
        double dEndHeight;
        // The default lets the gon rows leave the unit out; only the row in degrees names one.
        GUI::ConfigC::AngleUnitE eUnit = GUI::ConfigC::AU_Gon;
    } aoCases[] = {
        {"a level zenith angle of 100 gon", DDN::LM_AzimuthZenith, L"A", L"100", 10.0},
        {"height difference 0: the same level line", DDN::LM_AzimuthDHeight, L"A", L"0", 10.0},
        {"a zenith angle of 50 gon rises by the distance", DDN::LM_AzimuthZenith, L"A", L"50", 35.0},
        {"a zenith angle of 135 degrees falls by the distance", DDN::LM_AzimuthZenith, L"A", L"135", -15.0,
         GUI::ConfigC::AU_DecimalDegrees},
        {"a fall", DDN::LM_AzimuthDHeight, L"A", L"-2.5", 7.5},
        {"a start without height", DDN::LM_AzimuthDHeight, L"N", L"2.5", GMP::UNDEFINED_DOUBLE},
    };
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // The unit is set before the entry opens, so that the rows are both shown and read in it.
        GUI::ConfigC::Instance()->SetAngleUnit(oCase.eUnit);
        ASSERT_NE(nullptr, Open(ENTRY, oCase.lMethod));
        Page* poPage = InputPage(ENTRY);
        // The start has to be typed in each round, because the end point stored in the round
        // before is by then the job's newest point.
        Type(poPage, Page::LINE_Start, oCase.pszStart);
        const bool bGon = oCase.eUnit == GUI::ConfigC::AU_Gon;
        // 100 gon and 90 degrees are the same direction, due east, so the expected coordinates
        // hold for both units.
        Type(poPage, Page::LINE_Azimuth, bGon ? L"100" : L"90");
        Type(poPage, Page::LINE_Distance, L"25");
        // The two methods differ in their last row: one takes the zenith angle, the other the
        // height difference.
        Type(poPage, oCase.lMethod == DDN::LM_AzimuthZenith ? Page::LINE_Zenith : Page::LINE_HeightDifference,
             oCase.pszVertical);
        const std::wstring strUnit = bGon ? L" gon" : L" \u00b0";
        EXPECT_EQ((bGon ? L"100.0000" : L"90.0000") + strUnit, Shown(poPage, Page::LINE_Azimuth))
            << "the azimuth shows its unit";
        if (oCase.lMethod == DDN::LM_AzimuthZenith)
        {
            // Appending the decimals to the typed text works because the zenith angles in the
            // table are whole numbers.
            EXPECT_EQ(std::wstring(oCase.pszVertical) + L".0000" + strUnit, Shown(poPage, Page::LINE_Zenith))
                << "the zenith angle shows its unit";
        }
        // Both ids are read before F1, which closes the entry and its page; afterwards they are
        // the only way to find what was stored.
        const std::wstring strEnd = Shown(poPage, Page::LINE_EndPointId);
        const std::wstring strLine = Shown(poPage, Page::LINE_LineId);
        const size_t nPoints = PointCount();
        Press(GUI::KeyC::Function(0));
        // Exactly one point is added per line. The test stops here otherwise, since the checks
        // below read that point.
        ASSERT_EQ(nPoints + 1, PointCount());
        const ODM::DbPointS oEnd = StoredPoint(strEnd.c_str());
        const double dStartEast = std::wstring(oCase.pszStart) == L"N" ? 100.0 : 0.0;
        // The 25 m are not reduced by the zenith angle. At 50 gon a slope distance of 25 would
        // reach only 17.68 east, yet 25 is expected in all cases.
        EXPECT_NEAR(dStartEast + 25.0, oEnd.m_dEast, 1e-9) << "over the horizontal distance";
        EXPECT_NEAR(0.0, oEnd.m_dNorth, 1e-9);
        // An undefined height is a marker and not a measurement, so it is tested with IsUndefined
        // and not by nearness.
        if (GMP::IsUndefined(oCase.dEndHeight))
            EXPECT_TRUE(GMP::IsUndefined(oEnd.m_dHeight)) << oEnd.m_dHeight;
        else
            EXPECT_NEAR(oCase.dEndHeight, oEnd.m_dHeight, 1e-9);
        const GMP::LineC oLine = StoredLine(strLine.c_str());
        EXPECT_NEAR(oEnd.m_dEast, oLine.GetToPoint().GetX(), 1e-9) << "the line runs to the stored point";
        // The entry also remembers the end point it stored, and the reference must be to the very
        // point found under the offered id.
        EXPECT_EQ(m_poDb->FindPoint(StringC(strEnd)).GetId(), Data().m_oRefLastEndPoint.GetId());
        // The configuration is one shared instance, so the unit goes back to gon before the next
        // round or test uses it.
        GUI::ConfigC::Instance()->SetAngleUnit(GUI::ConfigC::AU_Gon);
    }
    EXPECT_TRUE(m_vlBoxes.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInLineTest, F4TwiceByDirectionGivesConsecutiveLineAndPointIds)
{
    ASSERT_NE(nullptr, Open(ENTRY, DDN::LM_AzimuthZenith));
    Page* poPage = InputPage(ENTRY);
    // An id ending in 9 shows that the number is counted up as a whole: E9 is followed by E10 and
    // then E11, not by a changed last character.
    Type(poPage, Page::LINE_EndPointId, L"E9");
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ(L"E10", Shown(poPage, Page::LINE_EndPointId));
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ(L"E11", Shown(poPage, Page::LINE_EndPointId));
    // Two stores move the line id from 1 to 3 in step with the point id. The last id of each kind
    // is only offered, hence two lines in the job.
    EXPECT_EQ(L"3", Shown(poPage, Page::LINE_LineId));
    EXPECT_FALSE(m_poDb->FindPoint(StringC(L"E9")).IsNull());
    EXPECT_FALSE(m_poDb->FindPoint(StringC(L"E10")).IsNull());
    EXPECT_EQ(2u, LineCount());
}

// Every refusal in the order of the checks: what the surveyor is told, the line focused,
// and nothing stored.
TEST_F(KeyInLineTest, TheInputIsRefusedRowByRowAndNothingIsStored)
{
    // C is 0.0005 east of B, under the limit of 0.001, but has an id of its own. It is refused for
    // its distance, not for being the same point.
    Point(L"C", 30.0005, 40.0, 12.0);
    Point(L"L1", 5.0, 5.0, 1.0);
    // Each row types one bad value over an otherwise usable entry. lBox is the number of the
    // message box expected and lFocus the row focused afterwards. Faults in the pair of points
    // lead to the start row, even where the end row was the one typed.
    const struct
    {
        const char* pszName;
        long lMethod;
        long lLine;
        const wchar_t* pszText;
        long lBox;
        long lFocus;
    } aoCases[] = {
        {"an empty end point id", DDN::LM_AzimuthZenith, Page::LINE_EndPointId, L"", 66, Page::LINE_EndPointId},
        {"an end point id the job holds", DDN::LM_AzimuthDHeight, Page::LINE_EndPointId, L"A", 65,
         Page::LINE_EndPointId},
        {"an empty line id", DDN::LM_TwoPoints, Page::LINE_LineId, L"", 66, Page::LINE_LineId},
        {"a line id the job holds", DDN::LM_TwoPoints, Page::LINE_LineId, L"L0", 65, Page::LINE_LineId},
        {"no end point", DDN::LM_TwoPoints, Page::LINE_End, L"", 463, Page::LINE_Start},
        {"the same point twice", DDN::LM_TwoPoints, Page::LINE_End, L"B", 5402, Page::LINE_Start},
        {"two points 0.5 mm apart", DDN::LM_TwoPoints, Page::LINE_End, L"C", 5411, Page::LINE_Start},
    };
    ASSERT_NE(nullptr, StartMenu());
    GMP::Polyline2DC oTaken;
    GMP::LineC oSegment;
    oSegment.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(1.0, 1.0));
    oTaken.AddSegment(oSegment);
    // L0 is stored directly, without the entry, to give the case of the taken line id something to
    // collide with. It is also the one line counted after each refusal.
    ASSERT_FALSE(DDN::StoreNewLine(StringC(L"L0"), oSegment, m_poDb.get()).IsNull());
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // The entry is opened anew for each row, so a bad value from one case cannot cause the
        // refusal in the next.
        ASSERT_NE(nullptr, Open(ENTRY, oCase.lMethod));
        Page* poPage = InputPage(ENTRY);
        // B is the start throughout: typing B as the end gives the same point twice, and typing C
        // gives the pair that lies too close.
        Type(poPage, Page::LINE_Start, L"B");
        Type(poPage, oCase.lLine, oCase.pszText);
        // Starting from the start row, the four id cases show that the refusal itself moves the
        // focus; in the three point cases it must stay there.
        poPage->SetFocus(Page::LINE_Start);
        m_vlBoxes.clear();
        const size_t nPoints = PointCount();
        Press(GUI::KeyC::Function(0));
        // Comparing the whole list allows one box only, so the checks must stop at the first
        // refusal.
        EXPECT_EQ(std::vector<long>{oCase.lBox}, m_vlBoxes);
        ASSERT_NE(nullptr, Entry(ENTRY)) << "the entry stays";
        ASSERT_NE(nullptr, poPage->GetFocusCtrl());
        EXPECT_EQ(oCase.lFocus, poPage->GetFocusCtrl()->GetId());
        EXPECT_EQ(nPoints, PointCount());
        EXPECT_EQ(1u, LineCount());
        // The first Esc leads from the entry back to the choice of method, the second leaves that
        // too, so the next round can open from the menu.
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        EXPECT_NE(nullptr, Methods(ENTRY)->GetDialog(DDN::MethodControllerC::DLG_Method));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    }
    // The texts are not cleared between rounds, so the last one belongs to the last row, and it
    // must carry the limit filled in.
    EXPECT_EQ("Two of the points lie within 0.001 of each other.", m_vecBoxTexts.back());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The end point and the line are one store: a line the job refuses takes the point back,
// and neither id moves on.
TEST_F(KeyInLineTest, ALineTheJobRefusesLeavesNeitherItNorItsEndPoint)
{
    ASSERT_NE(nullptr, Open(ENTRY, DDN::LM_AzimuthDHeight));
    Page* poPage = InputPage(ENTRY);
    const std::wstring strEnd = Shown(poPage, Page::LINE_EndPointId);
    // The two rounds break the store at different depths: when the line is inserted, and at a
    // commit, when the point and line have already been written.
    for (const char* pszOperation : {"InsertFeature", "Commit"})
    {
        SCOPED_TRACE(pszOperation);
        m_vlBoxes.clear();
        // InsertFeature fails at its first call, Commit only at its third, so the earlier commits
        // of the same store go through and still have to be undone.
        ODM::DbFaultC::FailAt(pszOperation, std::string(pszOperation) == "Commit" ? 3 : 1);
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ(std::vector<long>{9997}, m_vlBoxes) << "the database error shown";
        // Only A and B remain, so the end point written before the line is gone again.
        EXPECT_EQ(2u, PointCount());
        EXPECT_EQ(0u, LineCount());
        EXPECT_EQ(strEnd, Shown(poPage, Page::LINE_EndPointId));
        EXPECT_EQ(L"1", Shown(poPage, Page::LINE_LineId));
        // Without a stored line the reference must stay null; otherwise a later append would aim
        // at a line that does not exist.
        EXPECT_TRUE(Data().m_oRefLastNewLine.IsNull());
        ODM::DbFaultC::Clear();
    }
    // The entry stayed open through both failures with its values untouched, so F1 alone repeats
    // the store: A, B and the end point make three.
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(3u, PointCount()) << "the same store goes through afterwards";
    EXPECT_EQ(1u, LineCount());
    EXPECT_FALSE(m_poDb->FindPoint(StringC(strEnd)).IsNull());
}

// A polyline's segments go onto the line this run created, not onto the job's newest.
TEST_F(KeyInLineTest, AppendingGoesOntoTheLineThisRunCreated)
{
    ASSERT_NE(nullptr, StartMenu());
    GMP::LineC oSegment;
    oSegment.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0));
    // With no line remembered, appending reports false and does not start a line of its own.
    EXPECT_FALSE(DDN::AppendToLastLine(oSegment, Data())) << "no line yet";
    // The reference is set by hand, because StoreNewLine is given the database but not the data
    // that remembers the line.
    Data().m_oRefLastNewLine = DDN::StoreNewLine(StringC(L"Own"), oSegment, m_poDb.get());
    const ODM::DbObjectC oLater = DDN::StoreNewLine(StringC(L"Later"), oSegment, m_poDb.get());
    ASSERT_FALSE(oLater.IsNull()) << "the job's newest line is another";
    GMP::LineC oNext;
    oNext.Create(GMP::Point3DC(10.0, 0.0), GMP::Point3DC(10.0, 10.0));
    EXPECT_TRUE(DDN::AppendToLastLine(oNext, Data()));
    // Counts the segments by name; a shape that is not a polyline counts as 0 and so fails the
    // comparison instead of crashing.
    const auto Segments = [this](const wchar_t* pszName) {
        const auto spShape = Feature(pszName).GetShape();
        const auto* poPolyline = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get());
        return poPolyline == nullptr ? 0 : poPolyline->GetSegmentCount();
    };
    EXPECT_EQ(2, Segments(L"Own"));
    EXPECT_EQ(1, Segments(L"Later"));
    // The reference still names the deleted line. The append must notice that it is gone and not
    // fall back to Later, which keeps its one segment.
    m_poDb->DeleteFeature(Data().m_oRefLastNewLine);
    EXPECT_FALSE(DDN::AppendToLastLine(oNext, Data())) << "its line gone";
    EXPECT_EQ(1, Segments(L"Later"));
}

TEST_F(KeyInLineTest, TheNumbersStoredLastAreOfferedAtTheNextStart)
{
    ASSERT_NE(nullptr, Open(ENTRY, DDN::LM_AzimuthDHeight));
    Page* poPage = InputPage(ENTRY);
    EXPECT_EQ(L"0.0000 gon", Shown(poPage, Page::LINE_Azimuth)) << "no settings kept: the defaults";
    EXPECT_EQ(L"100.000", Shown(poPage, Page::LINE_Distance));
    // All three values differ from what a fresh entry offers, so finding them again cannot be a
    // coincidence of defaults.
    Type(poPage, Page::LINE_Azimuth, L"50");
    Type(poPage, Page::LINE_Distance, L"12.5");
    Type(poPage, Page::LINE_HeightDifference, L"-1.25");
    Press(GUI::KeyC::Function(0));
    // Deleting the application removes the live pages, so the values shown next can only come from
    // what was kept at the store. The fixture's pointer is cleared because it would refer to the
    // deleted application.
    GUI::AppManagerC::Instance().DeleteApplications();
    m_poApp = nullptr;
    ASSERT_NE(nullptr, Open(ENTRY, DDN::LM_AzimuthDHeight));
    poPage = InputPage(ENTRY);
    EXPECT_EQ(L"50.0000 gon", Shown(poPage, Page::LINE_Azimuth));
    EXPECT_EQ(L"12.500", Shown(poPage, Page::LINE_Distance));
    EXPECT_EQ(L"-1.250", Shown(poPage, Page::LINE_HeightDifference));
    // This method takes no zenith angle, so none was stored and the row has nothing to offer.
    EXPECT_EQ(L"(none)", Shown(poPage, Page::LINE_Zenith));
}

TEST_F(KeyInLineTest, F5EntersANewPointOnlyInTheMeasurementJobAndChoosesIt)
{
    ASSERT_NE(nullptr, Open(ENTRY, DDN::LM_TwoPoints));
    // The point entry comes and goes with F5, Esc and F1, so it is looked up at each use; null
    // means that none is open.
    const auto PointEntry = [this] {
        return dynamic_cast<ABL::DMPointNewControllerC*>(
            Entry(ENTRY)->GetPageController()->GetController(DDN::SegmentPageControllerC::CTL_NewPoint));
    };
    ODM::DbConnectionC oOther;
    oOther.Open(ABL::AppSystemInfoC::eLocalMemory);
    ODM::DbDatabaseC oMeas(&oOther);
    oMeas.OpenJob(StringC(L"Other"), ODM::DbDatabaseC::OM_OpenOrCreate);
    // While the measurement job is a different database from the one keyed into, F5 must refuse
    // with a box and open nothing.
    UseAsJob(ABL::AppSystemInfoC::JM_MeasJob, &oMeas);
    Press(GUI::KeyC::Function(4));
    EXPECT_EQ(std::vector<long>{5412}, m_vlBoxes);
    EXPECT_EQ(nullptr, PointEntry());
    UseAsJob(ABL::AppSystemInfoC::JM_MeasJob, m_poDb.get());
    // The focused row decides which point the new one replaces, so the focus is put on the end
    // before F5.
    InputPage(ENTRY)->SetFocus(Page::LINE_End);
    Press(GUI::KeyC::Function(4));
    ASSERT_NE(nullptr, PointEntry());
    EXPECT_EQ(L"B1", PointEntry()->Line(ABL::DMPointNewControllerC::LINE_Id)->GetShownText().Std()) << "the next free id";
    // Left without a store, nothing changes.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(L"A", Shown(InputPage(ENTRY), Page::LINE_End));
    Press(GUI::KeyC::Function(4));
    // Only the coordinates are typed; the id stays as offered, which is why B1 is expected in the
    // end row.
    ASSERT_TRUE(PointEntry()->Line(ABL::DMPointNewControllerC::LINE_East)->OnTextEntered(StringC(L"70")));
    ASSERT_TRUE(PointEntry()->Line(ABL::DMPointNewControllerC::LINE_North)->OnTextEntered(StringC(L"80")));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(nullptr, PointEntry());
    EXPECT_EQ(L"B1", Shown(InputPage(ENTRY), Page::LINE_End)) << "the new point chosen where F5 was pressed";
    EXPECT_EQ(Page::LINE_End, InputPage(ENTRY)->GetFocusCtrl()->GetId());
    EXPECT_EQ(L"B", Shown(InputPage(ENTRY), Page::LINE_Start));
    UseAsJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
