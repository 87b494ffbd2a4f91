// Editing a reference: the pages and their keys, deleting elements with the follow-on
// question, the name and chainages of the General page, storing into the line's own job,
// and the elements an editor hands back to the plan and profile controllers.
#include "GtkTestSupport.h"

#include "GTK_ElementsPageDialog.h"
#include "GTK_FeatureAccessor.h"
#include "GTK_GeneralPageDialog.h"
#include "GTK_HzReferenceController.h"
#include "GTK_Model.h"
#include "GTK_ReferenceDialog.h"
#include "GTK_ReferencesListIterator.h"
#include "GTK_SegmentListIterator.h"
#include "GTK_VertReferenceController.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/ReportDbError.h"
#include "GMP/Polyline2DC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "GUI/SingleControllerAppC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"

using namespace GtkTest;

namespace
{
using Controller = GTK::GtkReferenceControllerC;
// Edits stored references through the plan and profile controllers and checks the message boxes,
// the element list, the General page and what ends up in the job. Open stands the list on a line,
// loads its reference and runs a plan controller in an application of its own; F5 puts a profile
// controller on top of it. Message boxes are answered from a queue that Open empties, so answers
// are queued after it. The element list has a row for the start, one for each element and one for
// the end, so element i is at row i + 1.
constexpr double UNDEF = GMP::UNDEFINED_DOUBLE;
constexpr long MSG_DELETE = 8097;
constexpr long MSG_FOLLOWING = 8096;
constexpr long MSG_EXISTS = 65;
// The keys change their meaning between the two questions. In the deletion box F6 deletes and F1
// declines; in the follow-on box F1 moves all following elements, F4 fits the next one alone and
// F6 aborts.
const GUI::KeyC F1 = GUI::KeyC::Function(0);
const GUI::KeyC F4 = GUI::KeyC::Function(3);
const GUI::KeyC F6 = GUI::KeyC::Function(5);

// What a message box looked like when it came up. It is copied while the box is being answered,
// since the tests look at it after the box has gone.
struct BoxS
{
    long lNumber;
    std::string strText;
    // Whether each key of the box can be pressed, by index.
    std::map<unsigned short, bool> mapEnabled;
};

// Makes a transition that starts at the end point of oBefore and in its end direction, so the two
// join without a kink. EXPECT is used because the function returns a value.
GMP::TransitionCurveC Transition(GMP::TransitionCurveC::TransitionTypeE eType, const GMP::SegmentC& oBefore,
                                 double dEndRadius, double dLength)
{
    GMP::TransitionCurveC oCurve(eType);
    EXPECT_EQ(GMP::GMP_S_OK,
              oCurve.Create(oBefore.GetEndPoint(), oBefore.GetEndDirection(), UNDEF, dEndRadius, dLength, true));
    return oCurve;
}

class ReferenceEditingTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        m_poTransaction.reset(); // the controllers begin their own
        // Stands in for the user at each message box: it notes number, text and key states first,
        // then takes the next queued answer.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            BoxS oSeen{oBox.GetMessageNumber(), oBox.GetText().ToUtf8(), {}};
            for (const GUI::MessageDialogC::KeyS& oKey : oBox.GetKeys())
            {
                GUI::FKeyDef oDef;
                // A key for which the box gives no definition counts as enabled; just a definition
                // that says otherwise turns it off.
                oSeen.mapEnabled[oKey.unIndex] = !oBox.GetFunctionKey(oKey.unIndex, oDef) || oDef.bEnabled;
            }
            m_vecBoxes.push_back(oSeen);
            // With an empty queue the answer is F6, which agrees to a deletion but aborts the
            // follow-on question. A test that forgets an answer is therefore not held up, but may
            // see elements deleted.
            const GUI::KeyC oAnswer = m_vecAnswers.empty() ? F6 : m_vecAnswers.front();
            if (!m_vecAnswers.empty())
            {
                // Answers are used up from the front, so {F6, F1} gives F6 to the first box and F1
                // to the second.
                m_vecAnswers.erase(m_vecAnswers.begin());
            }
            return std::optional<GUI::KeyC>(oAnswer);
        });
        m_poModel = new GTK::GtkModelC;
        m_poModel->AddRef();
        m_poModel->SetDatabase(&m_oJob);
        m_poModel->m_bLinesArcsOnly = false;
        m_poModel->GetNotifier().Attach(&m_oObserver);
    }
    void TearDown() override
    {
        // Applications and list work on the model, so they go before it is detached, emptied and
        // released.
        Close();
        m_poModel->GetNotifier().Detach(&m_oObserver);
        m_poModel->SetDatabase(nullptr);
        m_poModel->Release();
        // The injected fault, the message and the registered job are not members of this fixture
        // and would carry over into the next test.
        ODM::DbFaultC::Clear();
        GUI::ClearInfoMessage();
        ABL::AppSystemInfoC::Instance()->ClearJob(0);
        // A test that ends early can leave the measurement job open. It is closed after ClearJob
        // has taken it out of the system info.
        if (m_oMeasJob.IsOpen())
        {
            m_oMeasJob.Close();
        }
        JobFixture::TearDown();
    }

    // A line of elements as a program writes it (a line of the line type the toolkit loads); with a start chainage also the toolkit's
    // record that a loaded reference leaves.
    ODM::DbObjectC StoreLine(ODM::DbDatabaseC& oJob, const wchar_t* pszName,
                             const std::vector<const GMP::SegmentC*>& vecElements, double dStart = UNDEF)
    {
        GMP::Polyline2DC oCurve;
        for (const GMP::SegmentC* poElement : vecElements)
        {
            oCurve.AddSegment(*poElement);
        }
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetShape(oCurve);
        oFeature.SetLineType(1);
        const ODM::DbObjectC oLine = oJob.InsertFeature(oFeature);
        // The start chainage is written through an accessor attached to the stored object, so the
        // feature must be inserted first.
        if (!GMP::IsUndefinedValue(dStart))
        {
            GTK::GtkFeatureAccessorC oAccessor(&oJob);
            oAccessor.Attach(oLine);
            oAccessor.SetStartChainage(dStart);
        }
        return oLine;
    }
    // North 100, a quarter arc, east 100: the plan most cases edit.
    ODM::DbObjectC StoreThreeElements(const wchar_t* pszName = L"Ref", double dStart = UNDEF)
    {
        // The arc of radius 50 and length 25 * PI turns by 90 degrees, from (0, 100) to (50, 150),
        // where the last line starts. The total length is 200 + 25 * PI, about 278.54.
        const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 100.0);
        const GMP::CircularArcC oArc = Arc(0.0, 100.0, 0.0, 50.0, 25.0 * PI, true);
        const GMP::LineC oEast = Line(50.0, 150.0, 150.0, 150.0);
        return StoreLine(m_oJob, pszName, {&oNorth, &oArc, &oEast}, dStart);
    }
    // A line with heights, as a key-in of 3D points writes it.
    ODM::DbObjectC Store3D(const wchar_t* pszName)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        // The two pieces are 50 long in plan, so the profile of this line runs from 0 to 100.
        oFeature.SetGeometry(ODM::DbFeatureC::GK_Line, {{0.0, 0.0, 10.0}, {0.0, 50.0, 12.0}, {0.0, 100.0, 11.0}});
        oFeature.SetLineType(1);
        return m_oJob.InsertFeature(oFeature);
    }
    // The chooser's part: the list stands on the line, the reference is loaded and the
    // plan controller runs.
    void Open(const wchar_t* pszName = L"Ref")
    {
        // Tests call Open once per case. Closing first drops the reference, list and recorded
        // boxes of the case before, along with queued answers, which is why answers are set after
        // Open.
        Close();
        m_poList = std::make_unique<GTK::GtkReferencesListIteratorC>(m_poModel);
        // The model gets a plain pointer; the list itself belongs to m_poList and is destroyed in
        // Close.
        m_poModel->m_poReferencesListIter = m_poList.get();
        ASSERT_TRUE(m_poList->SearchName(StringC(pszName), false));
        m_poModel->m_strLineName = StringC(pszName);
        // When loading fails, the text of the last message box is added to the failure, as that is
        // where the reason would be told.
        ASSERT_TRUE(m_poModel->CreateReferenceGeometry()) << (m_vecBoxes.empty() ? std::string() : m_vecBoxes.back().strText);
        m_poModel->m_eDesignState = GTK::DES_Horizontal;
        m_poController = new GTK::GtkHzReferenceControllerC(m_poModel);
        // A new id for each run lets HasEnded ask for the exit code of this application and not
        // for that of an earlier one.
        m_lAppId = ++s_lAppId;
        (new GUI::SingleControllerAppC(m_poController))->Run(m_lAppId);
        // A failed ASSERT leaves just this helper, so the tests wrap Open in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(nullptr, m_poModel->m_poSegmentListIter);
    }
    void Close()
    {
        // The applications end first, while the list and the reference they show still exist. The
        // controller goes with them, so its pointer is cleared next.
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poController = nullptr;
        m_poList.reset();
        m_poModel->DeleteReferenceGeometry();
        m_vecBoxes.clear();
        m_vecAnswers.clear();
        m_oObserver.m_vecEvents.clear();
    }
    bool HasEnded() const
    {
        // Closing is finished by queued events; they are handled first, otherwise a controller
        // that has just closed would still seem to run.
        GUI::AppManagerC::Instance().DispatchEvents();
        return GUI::AppManagerC::Instance().GetExitCode(m_lAppId).has_value();
    }
    // The controller whose screen is shown: the profile's while it runs.
    Controller* Shown() const
    {
        // The result is null when the deepest controller is not a reference controller, for
        // instance while a plain editor is on top.
        return dynamic_cast<Controller*>(GUI::AppManagerC::GetDeepestController(
            GUI::AppManagerC::Instance().GetActiveApplication()));
    }
    // Gives the alignment being edited: the plan at first, and the profile as long as its
    // controller runs.
    GTK::GtkReference2DC& Alignment() const { return *m_poModel->GetReference2D(); }
    void SelectRow(unsigned short nRow) const { ASSERT_TRUE(m_poModel->m_poSegmentListIter->SetSelectedId(nRow)); }
    std::vector<long> Numbers() const
    {
        std::vector<long> vecNumbers;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vecNumbers.push_back(oBox.lNumber);
        }
        return vecNumbers;
    }
    // Asks the controller on screen, so the answer depends on the active page and on whether plan
    // or profile is being edited. "-" stands for an empty slot.
    StringC KeyText(unsigned short unIndex) const
    {
        GUI::FKeyDef oKey;
        return Shown()->GetFunctionKey(unIndex, oKey) ? oKey.strLable : StringC(L"-");
    }
    // The page is always that of the plan controller. The cast is not checked, so lId must name a
    // combo line of the General page.
    GUI::ComboLineCtrlC& GeneralLine(long lId) const
    {
        return *dynamic_cast<GUI::ComboLineCtrlC*>(m_poController->GetReferenceDialog()->GetGeneralPage()->GetCtrl(lId));
    }
    // Reads the value from the input field and not from the reference, so a page that was not
    // refreshed is noticed.
    double Chainage(long lId) const { return GeneralLine(lId).GetChainageInputCtrl()->GetValue(); }
    // The editor the toolkit leaves to its users: it hands an element back and ends.
    void RunEditor(const GMP::SegmentC& oElement, long lExitCode)
    {
        Controller* poController = Shown();
        auto* poEditor = new GUI::ControllerC;
        // The editor is added to the controller on screen, since that is the one that has to react
        // when its child ends.
        ASSERT_TRUE(poController->AddController(Controller::CTL_Editor, poEditor, true));
        // The model gets a copy, so the caller's element stays untouched. It must be in place
        // before the editor closes, because the controller fetches it from there.
        m_poModel->m_pSegmentCopy = oElement.Clone();
        poEditor->Close(lExitCode);
        // The controller takes over the element while these events are handled; the tests check
        // the outcome straight after.
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    class ObserverC : public OBS::ObserverC
    {
    public:
        // Events are kept in the order they arrive, with their argument, so a test can compare the
        // whole sequence and also show that nothing was sent.
        void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vecEvents.emplace_back(lEventId, lArgument); }
        std::vector<std::pair<long, long>> m_vecEvents;
    };

    // Shared by the tests of the fixture and counted up by Open, so no two runs have the same
    // application id.
    static inline long s_lAppId = 71000;
    long m_lAppId = 0;
    GTK::GtkModelC* m_poModel = nullptr;
    std::unique_ptr<GTK::GtkReferencesListIteratorC> m_poList;
    GTK::GtkHzReferenceControllerC* m_poController = nullptr;
    ObserverC m_oObserver;
    std::vector<GUI::KeyC> m_vecAnswers;
    std::vector<BoxS> m_vecBoxes;
    ODM::DbDatabaseC m_oMeasJob;
};

TEST_F(ReferenceEditingTest, PagesTitlesAndKeysFollowTheReferenceAndThePage)
{
    StoreThreeElements(L"Plan");
    Store3D(L"Heights");
    const struct
    {
        const wchar_t* pszName;
        bool bProfileKey;
    } aCases[] = {{L"Plan", false}, {L"Heights", true}};
    for (const auto& oCase : aCases)
    {
        ASSERT_NO_FATAL_FAILURE(Open(oCase.pszName));
        GTK::GtkReferenceDialogC* poDialog = m_poController->GetReferenceDialog();
        ASSERT_EQ(3, poDialog->GetPageCount());
        EXPECT_EQ(StringC(0, 8677), poDialog->GetPageTitle(0));
        EXPECT_EQ(StringC(0, 8732), poDialog->GetPageTitle(1));
        EXPECT_EQ(StringC(0, 5046), poDialog->GetPageTitle(2));
        EXPECT_EQ(StringC(0, 8730), poDialog->GetTitle());
        EXPECT_EQ(StringC(0, 5459), KeyText(0));
        // The profile key on F5 appears just for a line with heights.
        EXPECT_EQ(oCase.bProfileKey ? StringC(0, 8739) : StringC(L"-"), KeyText(4));
        for (unsigned short unKey : {1, 2, 3, 6, 7, 9})
        {
            EXPECT_EQ(StringC(L"-"), KeyText(unKey)) << unKey;
        }
        poDialog->SetActivePage(1);
        EXPECT_EQ(StringC(0, 5459), KeyText(0));
        // On the second page the profile key is gone even for the line with heights, so the keys
        // depend on the page and not on the reference alone.
        EXPECT_EQ(StringC(L"-"), KeyText(4));
        // The map page draws the reference element by element.
        poDialog->SetActivePage(2);
        ABL::MapDialogC* poMap = m_poController->GetMapDialog();
        ASSERT_NE(nullptr, poMap);
        // The map is itself the third page and not a dialog placed inside one.
        EXPECT_EQ(poDialog->GetPage(2), poMap);
        const auto* poGraphics =
            dynamic_cast<const ABL::GraphicsLayerC*>(poMap->GetLayer(GTK::GtkMapViewControllerC::LID_Graphics));
        ASSERT_NE(nullptr, poGraphics);
        EXPECT_EQ(m_poModel->m_poReference->GetSegmentCount(), poGraphics->GetDrawingCount());
    }
}

TEST_F(ReferenceEditingTest, TheProfileIsEditedByAControllerOfItsOwnAndThePlanComesBackAfter)
{
    Store3D(L"Heights");
    ASSERT_NO_FATAL_FAILURE(Open(L"Heights"));
    // Kept to compare later: coming back from the profile must bring this very list back, not a
    // new one with equal rows.
    GTK::GtkSegmentListIteratorC* poPlanList = m_poModel->m_poSegmentListIter;
    m_poController->OnF5Pressed();
    Controller* poProfile = Shown();
    ASSERT_NE(nullptr, dynamic_cast<GTK::GtkVertReferenceControllerC*>(poProfile));
    EXPECT_EQ(poProfile, m_poController->GetController(Controller::CTL_Vertical));
    EXPECT_EQ(GTK::DES_Vertical, m_poModel->m_eDesignState);
    EXPECT_TRUE(m_poModel->GetReference2D()->IsVerticalAlignment());
    // While the profile is edited the plan's list is set aside in the model, and the current
    // pointer belongs to the profile's own list.
    EXPECT_EQ(poPlanList, m_poModel->m_poSavedSegmentListIter);
    ASSERT_NE(poPlanList, m_poModel->m_poSegmentListIter);
    const GTK::GtkReferenceDialogC* poDialog = poProfile->GetReferenceDialog();
    ASSERT_EQ(2, poDialog->GetPageCount());
    EXPECT_EQ(StringC(0, 8740), poDialog->GetPageTitle(0));
    EXPECT_EQ(StringC(0, 8733), poDialog->GetPageTitle(1));
    EXPECT_EQ(StringC(0, 8731), poDialog->GetTitle());
    // The profile's rows advance along the chainage: 50 and 50 of ground.
    EXPECT_EQ(4, m_poModel->m_poSegmentListIter->GetItemCount());
    // Row 3 is the end row, behind the start row and two grade lines: 50 + 50 = 100.
    EXPECT_NEAR(100.0, m_poModel->m_poSegmentListIter->GetRowDataAt(3)->m_dChainage, 1e-9);
    poProfile->OnF5Pressed();
    EXPECT_EQ(StringC(L"Not implemented yet."), GUI::GetInfoMessage());
    // ESC ends the profile controller alone; the plan controller below it keeps running and gets
    // the screen back.
    ASSERT_TRUE(poProfile->Close(GUI::EC_KEY_ESC));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(m_poController, Shown());
    EXPECT_EQ(nullptr, m_poController->GetController(Controller::CTL_Vertical));
    EXPECT_EQ(GTK::DES_Horizontal, m_poModel->m_eDesignState);
    EXPECT_EQ(poPlanList, m_poModel->m_poSegmentListIter);
    // The saved pointer must be empty again, so that the plan's list is held in one place.
    EXPECT_EQ(nullptr, m_poModel->m_poSavedSegmentListIter);
    EXPECT_FALSE(m_poModel->GetReference2D()->IsVerticalAlignment());
}

TEST_F(ReferenceEditingTest, DeletingAsksWhatItDeletesAndWhetherTheFollowingElementsMoveAlong)
{
    StoreThreeElements();
    struct CaseS
    {
        const char* pszName;
        unsigned short nRow;
        std::vector<GUI::KeyC> vecAnswers;
        std::vector<long> vecBoxes;
        unsigned short nElementsAfter;
        bool bAdjustAfter;
    };
    // Rows 0 and 4 are start and end and hold no element, so no question comes up. Row 2 is the
    // arc, which has an element behind it and therefore brings the second question after the first
    // is confirmed. Aborting that second question keeps the arc as well, so the count stays at 3.
    const CaseS aCases[] = {
        {"start row", 0, {}, {}, 3, false},
        {"end row", 4, {}, {}, 3, false},
        {"deletion declined", 2, {F1}, {MSG_DELETE}, 3, false},
        {"all following move along", 2, {F6, F1}, {MSG_DELETE, MSG_FOLLOWING}, 2, true},
        {"only the next is fitted", 2, {F6, F4}, {MSG_DELETE, MSG_FOLLOWING}, 2, false},
        {"follow-on aborted", 2, {F6, F6}, {MSG_DELETE, MSG_FOLLOWING}, 3, false},
    };
    for (const CaseS& oCase : aCases)
    {
        ASSERT_NO_FATAL_FAILURE(Open());
        GUI::ClearInfoMessage();
        SelectRow(oCase.nRow);
        m_vecAnswers = oCase.vecAnswers;
        m_poController->OnF4Pressed();
        EXPECT_EQ(oCase.vecBoxes, Numbers()) << oCase.pszName;
        EXPECT_EQ(oCase.nElementsAfter, Alignment().GetSegmentCount()) << oCase.pszName;
        // Start and end rows come on top of the elements: 3 elements make 5 rows, 2 make 4.
        EXPECT_EQ(oCase.nElementsAfter + 2, m_poModel->m_poSegmentListIter->GetItemCount()) << oCase.pszName;
        const bool bEdge = oCase.nRow == 0 || oCase.nRow == 4;
        // The message appears for the edge rows alone. It was cleared after Open, so it cannot
        // come from an earlier case.
        EXPECT_EQ(bEdge ? StringC(0, 8735) : StringC(), GUI::GetInfoMessage()) << oCase.pszName;
        EXPECT_EQ(oCase.bAdjustAfter, m_poController->IsAdjustFollowing()) << oCase.pszName;
    }
    // The question names the element and where it starts.
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectRow(2);
    m_vecAnswers = {F1};
    m_poController->OnF4Pressed();
    ASSERT_EQ(1u, m_vecBoxes.size());
    // The line was stored without a start chainage and counts from 0; the arc begins behind the
    // 100 of the first line.
    EXPECT_EQ("Delete the Arc at 0+100.000?", m_vecBoxes[0].strText);
    // The last element has nothing behind it: only the deletion is asked, and the answer
    // about the following elements given before stays.
    m_vecBoxes.clear();
    // The arc was kept, so three elements are left here. Deleting the first with F1 on the
    // follow-on question switches the moving along on, which the next deletion has to leave alone.
    SelectRow(1);
    m_vecAnswers = {F6, F1};
    m_poController->OnF4Pressed();
    ASSERT_TRUE(m_poController->IsAdjustFollowing());
    m_vecBoxes.clear();
    // Two elements remain, so row 2 is now the last one. A follow-on question here would show up
    // as a second number.
    SelectRow(2);
    m_vecAnswers = {F6};
    m_poController->OnF4Pressed();
    EXPECT_EQ(std::vector<long>{MSG_DELETE}, Numbers());
    EXPECT_EQ(1u, Alignment().GetSegmentCount());
    EXPECT_TRUE(m_poController->IsAdjustFollowing());
}

TEST_F(ReferenceEditingTest, TheFollowOnKeyOfFittingTheNextElementIsOffBeforeATransition)
{
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 100.0);
    const GMP::CircularArcC oArc = Arc(0.0, 100.0, 0.0, 300.0, 40.0, true);
    const GMP::TransitionCurveC oClothoid = Transition(GMP::TransitionCurveC::TT_Clothoid, oNorth, 300.0, 40.0);
    const GMP::TransitionCurveC oCubic = Transition(GMP::TransitionCurveC::TT_CubicParabola, oNorth, 300.0, 40.0);
    const GMP::TransitionCurveC oBloss = Transition(GMP::TransitionCurveC::TT_Bloss, oNorth, 300.0, 40.0);
    const struct
    {
        const wchar_t* pszName;
        const GMP::SegmentC* poNext;
        bool bNextOnly;
    } aCases[] = {{L"Arc", &oArc, true}, {L"Clothoid", &oClothoid, false}, {L"Cubic", &oCubic, false},
                  {L"Bloss", &oBloss, false}};
    for (const auto& oCase : aCases)
    {
        const GMP::LineC oStart = Line(0.0, -10.0, 0.0, 0.0);
        // Row 2 is the line to the north and the element under test comes right behind it, so it
        // is the one the follow-on question would have to fit.
        StoreLine(m_oJob, oCase.pszName, {&oStart, &oNorth, oCase.poNext});
        ASSERT_NO_FATAL_FAILURE(Open(oCase.pszName));
        SelectRow(2);
        // The deletion is confirmed to bring up the second box, which is then aborted. The
        // reference stays whole and still has 3 elements at the end.
        m_vecAnswers = {F6, F6};
        m_poController->OnF4Pressed();
        ASSERT_EQ(2u, m_vecBoxes.size());
        EXPECT_EQ(MSG_FOLLOWING, m_vecBoxes[1].lNumber);
        // The slots 0, 3 and 5 are F1, F4 and F6. Moving all along and aborting stay possible in
        // each case; F4 alone depends on the next element.
        EXPECT_TRUE(m_vecBoxes[1].mapEnabled.at(0));
        EXPECT_EQ(oCase.bNextOnly, m_vecBoxes[1].mapEnabled.at(3)) << StringC(oCase.pszName).ToUtf8();
        EXPECT_TRUE(m_vecBoxes[1].mapEnabled.at(5));
        EXPECT_EQ(3u, Alignment().GetSegmentCount());
    }
    // In a profile every element can be fitted.
    Store3D(L"Heights");
    ASSERT_NO_FATAL_FAILURE(Open(L"Heights"));
    m_poController->OnF5Pressed();
    SelectRow(1);
    m_vecAnswers = {F6, F6};
    // The profile controller is on top now, so the key goes to Shown() and not to the plan
    // controller.
    Shown()->OnF4Pressed();
    ASSERT_EQ(2u, m_vecBoxes.size());
    EXPECT_TRUE(m_vecBoxes[1].mapEnabled.at(3));
}

TEST_F(ReferenceEditingTest, ANameIsRefusedWhenAnotherLineOfTheReferencesJobHasIt)
{
    StoreThreeElements(L"Ref");
    StoreThreeElements(L"Other");
    // The measurement job is another job with lines of its own.
    m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
    m_oMeasJob.Attach(&m_oConnection);
    m_oMeasJob.OpenJob(StringC(L"Meas"));
    const GMP::LineC oShort = Line(0.0, 0.0, 5.0, 0.0);
    StoreLine(m_oMeasJob, L"MeasOnly", {&oShort});
    // Registers the second job in the system info. If names were checked there and not in the
    // reference's own job, "MeasOnly" would be refused.
    ABL::AppSystemInfoC::Instance()->SetJob(0, &m_oMeasJob, ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory),
                                           ABL::AppSystemInfoC::eLocalMemory);
    const struct
    {
        const wchar_t* pszTyped;
        const wchar_t* pszName;
        std::vector<long> vecBoxes;
    } aCases[] = {{L"Ref", L"Ref", {}},
                  {L"Other", L"Ref", {MSG_EXISTS}},
                  {L"MeasOnly", L"MeasOnly", {}},
                  {L"New", L"New", {}}};
    for (const auto& oCase : aCases)
    {
        ASSERT_NO_FATAL_FAILURE(Open());
        m_vecAnswers = {GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)};
        ASSERT_TRUE(GeneralLine(GTK::GtkGeneralPageDialogC::LINE_Name).OnTextEntered(StringC(oCase.pszTyped)));
        const std::string strTyped = StringC(oCase.pszTyped).ToUtf8();
        EXPECT_EQ(oCase.vecBoxes, Numbers()) << strTyped;
        // After a refusal the old name is back in the reference, and the input field below must
        // not go on showing the rejected text.
        EXPECT_EQ(StringC(oCase.pszName), m_poModel->m_poReference->GetName()) << strTyped;
        EXPECT_EQ(StringC(oCase.pszName), GeneralLine(GTK::GtkGeneralPageDialogC::LINE_Name).GetShownText()) << strTyped;
        if (!oCase.vecBoxes.empty())
        {
            EXPECT_EQ("Other already exists.", m_vecBoxes[0].strText);
        }
    }
}

TEST_F(ReferenceEditingTest, StartAndEndChainageMoveTogetherAndTheRowsFollow)
{
    StoreThreeElements(L"Ref", 100.0);
    const double dLength = 200.0 + 25.0 * PI;
    const struct
    {
        long lLine;
        double dTyped;
        double dStart;
    } aCases[] = {{GTK::GtkGeneralPageDialogC::LINE_Start, 250.0, 250.0},
                  {GTK::GtkGeneralPageDialogC::LINE_End, 1000.0, 1000.0 - dLength},
                  {GTK::GtkGeneralPageDialogC::LINE_Start, 100.0, 100.0}};
    for (const auto& oCase : aCases)
    {
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_NEAR(100.0, Chainage(GTK::GtkGeneralPageDialogC::LINE_Start), 1e-9);
        ASSERT_TRUE(GeneralLine(oCase.lLine).OnTextEntered(StringC::Format(L"%d", static_cast<int>(oCase.dTyped))));
        EXPECT_NEAR(oCase.dStart, m_poModel->m_poReference->GetStartChainage(), 1e-6);
        EXPECT_NEAR(oCase.dStart, Chainage(GTK::GtkGeneralPageDialogC::LINE_Start), 1e-6);
        EXPECT_NEAR(oCase.dStart + dLength, Chainage(GTK::GtkGeneralPageDialogC::LINE_End), 1e-6);
        EXPECT_NEAR(dLength, m_poModel->m_poReference->GetLength(), 1e-9);
        const GTK::GtkSegmentListIteratorC& oList = *m_poModel->m_poSegmentListIter;
        // The rows have to follow the new start: the start row has it unchanged, and the arc in
        // row 2 begins 100 further on.
        EXPECT_NEAR(oCase.dStart, oList.GetRowDataAt(0)->m_dChainage, 1e-6);
        EXPECT_NEAR(oCase.dStart + 100.0, oList.GetRowDataAt(2)->m_dChainage, 1e-6);
    }
}

TEST_F(ReferenceEditingTest, StoreWritesChainagesAndNameIntoTheLinesOwnJobAndCloses)
{
    const double dLength = 200.0 + 25.0 * PI;
    const struct
    {
        const char* pszName;
        double dTypedStart;
        const wchar_t* pszTypedName;
        std::vector<std::pair<long, long>> vecEvents;
    } aCases[] = {{"unchanged", UNDEF, nullptr, {}},
                  {"start moved", 130.0, nullptr, {{GTK::GtkModelC::CMD_START_CHAINAGE_SHIFTED, 0}}},
                  {"renamed", UNDEF, L"Renamed", {}}};
    for (const auto& oCase : aCases)
    {
        // The measurement job has a line of the same name, which is not the one edited.
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oMeasJob.Attach(&m_oConnection);
        m_oMeasJob.OpenJob(StringC(L"Meas"));
        const GMP::LineC oShort = Line(0.0, 0.0, 5.0, 0.0);
        // Same name but another length and a start of 5, so a store that went to the wrong job
        // would change values checked below.
        const ODM::DbObjectC oMeasLine = StoreLine(m_oMeasJob, L"Ref", {&oShort}, 5.0);
        ABL::AppSystemInfoC::Instance()->SetJob(0, &m_oMeasJob, ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory),
                                               ABL::AppSystemInfoC::eLocalMemory);
        const ODM::DbObjectC oLine = StoreThreeElements(L"Ref", 100.0);
        ASSERT_NO_FATAL_FAILURE(Open());
        if (!GMP::IsUndefinedValue(oCase.dTypedStart))
        {
            GeneralLine(GTK::GtkGeneralPageDialogC::LINE_Start).OnTextEntered(StringC::Format(L"%d", static_cast<int>(oCase.dTypedStart)));
        }
        if (oCase.pszTypedName != nullptr)
        {
            GeneralLine(GTK::GtkGeneralPageDialogC::LINE_Name).OnTextEntered(StringC(oCase.pszTypedName));
        }
        m_poController->OnF1Pressed();
        EXPECT_TRUE(HasEnded()) << oCase.pszName;
        // The controller ends with the code of the CONT key. The 0 stands in when there is no exit
        // code, so a missing one fails here without a crash.
        EXPECT_EQ(GUI::EC_KEY_CONT, GUI::AppManagerC::Instance().GetExitCode(m_lAppId).value_or(0)) << oCase.pszName;
        EXPECT_EQ(oCase.vecEvents, m_oObserver.m_vecEvents) << oCase.pszName;
        const double dStart = GMP::IsUndefinedValue(oCase.dTypedStart) ? 100.0 : oCase.dTypedStart;
        // The results are read back from the job through a new accessor, not from the reference in
        // memory, which would have the typed values even without a store.
        GTK::GtkFeatureAccessorC oAccessor(&m_oJob);
        oAccessor.Attach(oLine);
        double dEnd = 0.0;
        double dStoredLength = 0.0;
        EXPECT_NEAR(dStart, oAccessor.GetStartChainage(), 1e-9) << oCase.pszName;
        EXPECT_TRUE(oAccessor.GetEndChainage(dEnd));
        EXPECT_NEAR(dStart + dLength, dEnd, 1e-9) << oCase.pszName;
        EXPECT_TRUE(oAccessor.GetLength(dStoredLength));
        EXPECT_NEAR(dLength, dStoredLength, 1e-9) << oCase.pszName;
        EXPECT_FALSE(oAccessor.GetArea3D());
        ODM::DbFeatureC oFeature;
        ASSERT_TRUE(m_oJob.LoadFeature(oLine, oFeature));
        const StringC strName(oCase.pszTypedName != nullptr ? oCase.pszTypedName : L"Ref");
        EXPECT_EQ(strName, oFeature.GetName()) << oCase.pszName;
        // The list of references must have the new name as well, since its row was read before the
        // renaming.
        EXPECT_EQ(strName, m_poList->GetRowData()->m_strName) << oCase.pszName;
        GTK::GtkFeatureAccessorC oMeasAccessor(&m_oMeasJob);
        oMeasAccessor.Attach(oMeasLine);
        EXPECT_NEAR(5.0, oMeasAccessor.GetStartChainage(), 1e-12) << oCase.pszName;
        ODM::DbFeatureC oMeasFeature;
        ASSERT_TRUE(m_oMeasJob.LoadFeature(oMeasLine, oMeasFeature));
        EXPECT_EQ(StringC(L"Ref"), oMeasFeature.GetName());
        // The controller is closed before its line and the jobs are removed. Both are made again
        // for the next case, so neither the job "Meas" nor a second "Ref" may be left behind.
        Close();
        ABL::AppSystemInfoC::Instance()->ClearJob(0);
        m_oJob.DeleteFeature(oLine);
        m_oMeasJob.Close();
        m_oConnection.DeleteJob(StringC(L"Meas"));
    }
}

TEST_F(ReferenceEditingTest, AFailedStoreIsReportedAndTheReferenceStaysOpen)
{
    const ODM::DbObjectC oLine = StoreThreeElements(L"Ref", 100.0);
    ASSERT_NO_FATAL_FAILURE(Open());
    GeneralLine(GTK::GtkGeneralPageDialogC::LINE_Start).OnTextEntered(StringC(L"130"));
    GeneralLine(GTK::GtkGeneralPageDialogC::LINE_Name).OnTextEntered(StringC(L"Renamed"));
    // Both counts are taken after the edits and before the store, so that what is counted belongs
    // to F1 alone.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    const AssertionCounter oAssertions;
    // Makes the update of the feature fail once: the second F1 further down succeeds without the
    // fault being cleared.
    ODM::DbFaultC::FailAt("UpdateFeature");
    m_poController->OnF1Pressed();
    EXPECT_FALSE(HasEnded());
    EXPECT_EQ(m_poController, Shown());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(0u, oAssertions.Count()) << "a refusal the box tells is no broken invariant";
    EXPECT_TRUE(m_oObserver.m_vecEvents.empty());
    // The failed store leaves no shift behind in the model, just as no event was sent.
    EXPECT_NEAR(0.0, m_poModel->GetStartChainageShift(), 1e-12);
    GTK::GtkFeatureAccessorC oAccessor(&m_oJob);
    oAccessor.Attach(oLine);
    // Start chainage and name still have their old values in the job, so a failed store leaves no
    // half of the edit behind.
    EXPECT_NEAR(100.0, oAccessor.GetStartChainage(), 1e-12);
    ODM::DbFeatureC oFeature;
    ASSERT_TRUE(m_oJob.LoadFeature(oLine, oFeature));
    EXPECT_EQ(StringC(L"Ref"), oFeature.GetName());
    EXPECT_EQ(StringC(L"Ref"), m_poList->GetRowData()->m_strName);
    // Once the job takes it, the same F1 stores.
    m_poController->OnF1Pressed();
    EXPECT_TRUE(HasEnded());
    // Attached again so that the values are those of the second store and not those read after the
    // failed one.
    oAccessor.Attach(oLine);
    EXPECT_NEAR(130.0, oAccessor.GetStartChainage(), 1e-12);
}

TEST_F(ReferenceEditingTest, AnEditorsElementReplacesOrIsInsertedAtTheCurrentRow)
{
    StoreThreeElements();
    const GMP::LineC oSameNorth = Line(0.0, 0.0, 0.0, 100.0);
    const GMP::LineC oLongerNorth = Line(0.0, 0.0, 0.0, 110.0);
    const GMP::LineC oLead = Line(0.0, -20.0, 0.0, 0.0);
    const GMP::LineC oTail = Line(150.0, 150.0, 170.0, 150.0);
    struct CaseS
    {
        const char* pszName;
        unsigned short nRow;
        bool bInsert;
        const GMP::SegmentC* poElement;
        std::vector<GUI::KeyC> vecAnswers;
        std::vector<long> vecBoxes;
        std::vector<double> vecLengths;
        unsigned short nCursor;
    };
    const double dArc = 25.0 * PI;
    // An element equal to the old one asks nothing, and neither does one appended at the end, as
    // nothing follows it. The others ask about the elements behind. Inserting at the start row
    // makes the new element row 1; inserting at row 3, the last element, places it behind that one
    // at row 4.
    const CaseS aCases[] = {
        {"unchanged middle element", 1, false, &oSameNorth, {}, {}, {100.0, dArc, 100.0}, 1},
        {"longer first element, all follow", 1, false, &oLongerNorth, {F1}, {MSG_FOLLOWING}, {110.0, dArc, 100.0}, 1},
        {"follow-on aborted", 1, false, &oLongerNorth, {F6}, {MSG_FOLLOWING}, {100.0, dArc, 100.0}, 1},
        {"inserted at the start", 0, true, &oLead, {F1}, {MSG_FOLLOWING}, {20.0, 100.0, dArc, 100.0}, 1},
        {"appended behind the last", 3, true, &oTail, {}, {}, {100.0, dArc, 100.0, 20.0}, 4},
    };
    for (const CaseS& oCase : aCases)
    {
        ASSERT_NO_FATAL_FAILURE(Open());
        SelectRow(oCase.nRow);
        if (oCase.bInsert)
        {
            m_poController->BeginSegmentInsert();
            EXPECT_TRUE(m_poModel->m_bInsertMode);
        }
        else
        {
            // F3 sets up a replacement of the current row, whereas the other branch turns on
            // insert mode. The same editor result is then handled in two ways.
            m_poController->OnF3Pressed();
        }
        // Queued after the editing has begun and before the editor hands its element back, which
        // is when the follow-on question can come.
        m_vecAnswers = oCase.vecAnswers;
        RunEditor(*oCase.poElement, GUI::EC_KEY_CONT);
        EXPECT_EQ(oCase.vecBoxes, Numbers()) << oCase.pszName;
        ASSERT_EQ(oCase.vecLengths.size(), Alignment().GetSegmentCount()) << oCase.pszName;
        for (unsigned short i = 0; i < Alignment().GetSegmentCount(); ++i)
        {
            EXPECT_NEAR(oCase.vecLengths[i], Alignment().GetSegment(i)->GetLength(), 1e-6) << oCase.pszName << " " << i;
        }
        EXPECT_EQ(oCase.vecLengths.size() + 2, m_poModel->m_poSegmentListIter->GetItemCount()) << oCase.pszName;
        EXPECT_EQ(oCase.nCursor, m_poModel->m_poSegmentListIter->GetSelectedId()) << oCase.pszName;
        // Once the element is taken over or dropped, the model must not go on pointing to the
        // copy, and insert mode must not reach into the next edit.
        EXPECT_EQ(nullptr, m_poModel->m_pSegmentCopy);
        EXPECT_FALSE(m_poModel->m_bInsertMode);
        EXPECT_EQ(nullptr, m_poController->GetController(Controller::CTL_Editor));
        EXPECT_EQ(m_poController, Shown());
    }
}

TEST_F(ReferenceEditingTest, ElementKindsThatTheAlignmentDoesNotTakeAreRefused)
{
    StoreThreeElements();
    Store3D(L"Heights");
    GMP::Parabola2C oParabola;
    ASSERT_EQ(GMP::GMP_S_OK, oParabola.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(100.0, 0.0), 0.01, -0.01));
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 100.0);
    const GMP::TransitionCurveC oClothoid = Transition(GMP::TransitionCurveC::TT_Clothoid, oNorth, 300.0, 40.0);
    const struct
    {
        const wchar_t* pszName;
        bool bProfile;
        // A parabola belongs to a profile and a transition to a plan, so each is given to the
        // alignment that does not take it.
        const GMP::SegmentC* poElement;
    } aCases[] = {{L"Ref", false, &oParabola}, {L"Heights", true, &oClothoid}};
    for (const auto& oCase : aCases)
    {
        ASSERT_NO_FATAL_FAILURE(Open(oCase.pszName));
        if (oCase.bProfile)
        {
            m_poController->OnF5Pressed();
        }
        const unsigned short nBefore = Alignment().GetSegmentCount();
        SelectRow(1);
        m_poModel->m_bElementChanged = true;
        // An answer is ready that would agree to moving the following elements, so the unchanged
        // count is not due to an aborted question.
        m_vecAnswers = {F1};
        const AssertionCounter oAssertions;
        RunEditor(*oCase.poElement, GUI::EC_KEY_CONT);
        // At least one assertion is asked for, not an exact number, as the refusal may be noticed
        // at more than one place.
        EXPECT_GE(oAssertions.Count(), 1u);
        EXPECT_EQ(nBefore, Alignment().GetSegmentCount());
        // The refused element stays in the model after its editor has gone, which is why the
        // pointer is checked before its kind.
        ASSERT_NE(nullptr, m_poModel->m_pSegmentCopy);
        EXPECT_EQ(oCase.poElement->GetGeometryType(), m_poModel->m_pSegmentCopy->GetGeometryType());
        EXPECT_EQ(nullptr, Shown()->GetController(Controller::CTL_Editor));
        // The refused element stays with the model until its owner takes it away.
        delete m_poModel->m_pSegmentCopy;
        m_poModel->m_pSegmentCopy = nullptr;
    }
}

TEST_F(ReferenceEditingTest, EditingStartsOnElementRowsOnly)
{
    StoreThreeElements();
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct
    {
        unsigned short nRow;
        StringC strNote;
        bool bChangedAfter;
    } aCases[] = {{0, StringC(), true}, {2, StringC(), false}, {4, StringC(0, 8738), true}};
    for (const auto& oCase : aCases)
    {
        GUI::ClearInfoMessage();
        SelectRow(oCase.nRow);
        // The flag serves as a marker: F3 resets it when editing begins. On the start and end rows
        // it stays set, which shows that nothing was begun.
        m_poModel->m_bElementChanged = true;
        m_poController->OnF3Pressed();
        EXPECT_EQ(oCase.strNote, GUI::GetInfoMessage()) << oCase.nRow;
        EXPECT_EQ(oCase.bChangedAfter, m_poModel->m_bElementChanged) << oCase.nRow;
    }
    m_poModel->m_bElementChanged = false;
    // Nothing is inserted behind the end.
    GUI::ClearInfoMessage();
    SelectRow(4);
    m_poController->OnF2Pressed();
    EXPECT_EQ(StringC(0, 8734), GUI::GetInfoMessage());
}

TEST_F(ReferenceEditingTest, TheElementListIsBuiltAgainWhenTheModelOrTheFrameworkSaysTheElementsChanged)
{
    StoreThreeElements();
    // Both subjects can report changed elements. A stored line, or an item number the controller
    // does not know, must leave the list as it is.
    const struct
    {
        bool bApplicationWide;
        long lItem;
        bool bRebuilt;
    } aCases[] = {{false, Controller::ITEM_ELEMENTS, true},
                  {false, Controller::ITEM_REFERENCE, true},
                  {true, Controller::ITEM_REFERENCE, true},
                  {false, GTK::GtkModelC::CMD_LINE_STORED, false},
                  {true, 15, false}};
    for (const auto& oCase : aCases)
    {
        ASSERT_NO_FATAL_FAILURE(Open());
        // Removes the element behind the controller's back, so the list goes on showing 5 rows
        // until a notification makes it read the alignment again.
        ASSERT_EQ(GTK::RES_OK, Alignment().RemoveSegment(2, false));
        OBS::SubjectC& oSubject = oCase.bApplicationWide ? GUI::AppManagerC::Instance().GetApplicationSubject()
                                                         : m_poModel->GetNotifier();
        oSubject.Notify(oCase.lItem, 0);
        // Two elements plus start and end give 4 rows after a rebuild; 5 means that the old list
        // is still standing.
        EXPECT_EQ(oCase.bRebuilt ? 4 : 5, m_poModel->m_poSegmentListIter->GetItemCount()) << oCase.lItem;
    }
}
} // namespace
