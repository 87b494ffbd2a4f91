// The sectors of a profile scan with angular limits: the table (keys by its rows, F1 only
// with a sector switched on, new sectors named after the last one, switching, deleting one
// or all), the entry of a sector with the laser pointer (F3 takes the telescope's reading
// into the focused angle line, the checks of F1), and the job's records after each step.
#include "CVN_AngularLimitisCtrl.h"
#include "CVN_AngularLimitsDynListCtrl.h"
#include "CVN_AngularLimitsIterator.h"
#include "CVN_AngularLimitsModel.h"
#include "CVN_AngularLimitsTableDlg.h"
#include "CVN_MeasLimitsCtrl.h"
#include "CVN_MeasLimitsDlg.h"
#include "CVN_ScanModel.h"
#include "CVN_ScanPhysicalLimits.h"
#include "SqlRows.h"
#include "TunnelMeasFixture.h"

#include "ABL/ReportDbError.h"
#include "CPI/ResultCodes.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "MAT/Angle.h"
#include "ODM/DbFaultC.h"
#include "TPI/SensorC.h"

namespace
{
using namespace TunnelMeasTest;

// The dialog lines and the simulated instrument hold radians, while the tests state angles in gon,
// 400 to the circle. Gon(100.0) gives pi / 2.
double Gon(double dGon)
{
    return MAT::ConvertAngle(dGon, MAT::AU_Gon, MAT::AU_Radian);
}

// Function keys are counted from zero, so F1 is 0 and F5 is 4. Shift+F5 has a number of its own,
// 10, and goes through Press like the plain keys.
constexpr unsigned short F1 = 0;
constexpr unsigned short F2 = 1;
constexpr unsigned short F3 = 2;
constexpr unsigned short F4 = 3;
constexpr unsigned short F5 = 4;
constexpr unsigned short SHIFT_F5 = 10;
// Values a test queues in m_vunAnswers before it presses a key that asks a question.
constexpr unsigned short ANSWER_No = 0;
constexpr unsigned short ANSWER_Yes = 5;

// Each test works on a fresh job in local memory with the table of sectors on top of it. Keys go
// in through Press. The outcome is read in three places: the model (Rows), the job's records
// (StoredNames) and the message boxes collected in m_vBoxes.
class ScanSectorsTest : public TunnelMeasFixture
{
protected:
    // Armed database faults are cleared before the job is created, so that a fault left by an
    // earlier test cannot hit the set-up. The job must be open before the configuration points to
    // it.
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        ODM::DbFaultC::Clear();
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Tun"), ODM::DEV_LocalMemory));
        m_poTunnelJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poTunnelJob->OpenJob(StringC(L"Tun"));
        JobConfig()->GetData()->m_poDatabase = m_poTunnelJob.get();
        // The configuration gets a bare pointer marked as borrowed; m_poTunnelJob stays the owner.
        JobConfig()->GetData()->m_bBorrowed = true;
        ASSERT_TRUE(TunnelMethods::Activate(552));
        // Starting with the laser off lets a test see the entry switch it on and put it back
        // afterwards.
        TPI::Sensor()->DeactivateLaserPointer();
    }
    // The order matters: the applications go first, while the model and the job they work on still
    // exist. The configuration then lets go of the database before the owner destroys it, so no
    // dangling pointer stays behind.
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        ODM::DbFaultC::Clear();
        JobConfig()->GetData()->m_poDatabase = nullptr;
        JobConfig()->GetData()->m_bBorrowed = false;
        m_poTunnelJob.reset();
        TunnelMeasFixture::TearDown();
    }
    static CV::JobConfigI* JobConfig() { return CV::ConfigContainerC::Instance()->GetActiveConfig()->GetJobConfig(); }
    // The reference cast throws std::bad_cast if the active model is not a scan model, so this is
    // for use after SetUp has activated the method.
    static CVN::AngularLimitsModelC& Limits()
    {
        return *dynamic_cast<CVN::ScanModelC&>(Model()).GetAngularLimitsModel();
    }
    // A failed ASSERT in here returns from this helper only, and the calling test runs on. The
    // same holds for EnterSector.
    void Open()
    {
        m_poApplication = new GUI::ApplicationC();
        m_poTable = new CVN::AngularLimitisCtrlC(&Limits());
        ASSERT_TRUE(m_poApplication->AddController(2019, m_poTable, true));
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 10056);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // Events are dispatched right after the key, so dialogs opened or closed by it are settled
    // when the test looks at them.
    static void Press(unsigned short unKey)
    {
        GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(unKey));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // Gives nullopt when nothing on screen takes the key, which differs from a key with an empty
    // caption. An expression such as Caption(F3) || Caption(F4) therefore asks whether at least
    // one of the keys is offered.
    std::optional<std::string> Caption(unsigned short unKey) const
    {
        GUI::FKeyDef oDef;
        GUI::FunctionKeyEventI* poReceiver = nullptr;
        if (!GUI::AppManagerC::ResolveFunctionKey(m_poApplication, unKey, oDef, poReceiver))
        {
            return std::nullopt;
        }
        return oDef.strLable.ToUtf8();
    }
    // Null whenever the deepest controller is not the entry, for instance when the table is on top
    // again. The tests use this to tell whether the entry is open.
    CVN::MeasLimitsCtrlC* Entry() const
    {
        return dynamic_cast<CVN::MeasLimitsCtrlC*>(GUI::AppManagerC::GetDeepestController(m_poApplication));
    }
    // Needs an open entry, as the result of Entry() is dereferenced unchecked.
    CVN::MeasLimitsDlgC& EntryDlg() const { return *Entry()->GetMeasLimitsDlg(); }
    // Null for a control that is not a combo line, such as the check box LINE_Active.
    GUI::ComboLineCtrlC* Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(EntryDlg().GetCtrl(lId)); }
    // A new sector through F2: its two limits aimed at and taken with F3.
    void EnterSector(double dStartGon, double dEndGon)
    {
        Press(F2);
        ASSERT_NE(nullptr, Entry());
        // The second value is the vertical angle, the one F3 records. The first F3 fills the start
        // line and moves the focus to the end line, so the second F3 needs no focus change. F1
        // then stores the sector.
        TPI::SimulatedInstrumentC::Instance().SetDirection(0.0, Gon(dStartGon));
        Press(F3);
        TPI::SimulatedInstrumentC::Instance().SetDirection(0.0, Gon(dEndGon));
        Press(F3);
        Press(F1);
    }
    // One string for each sector in list order, the name followed by + when switched on and - when
    // off, so "1-" is sector 1 switched off.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> vRows;
        for (const CVN::AngularSectorC& oSector : Limits().GetSectors())
        {
            vRows.push_back(oSector.m_strName.ToUtf8() + (oSector.m_bActive ? "+" : "-"));
        }
        return vRows;
    }
    // Reads the job with SQL, past the model, so a difference between list and records would show.
    // Ordering by record id gives the order of storing.
    std::vector<std::string> StoredNames() const
    {
        return SqlRows::Column(m_poTunnelJob->GetJobPath(),
                               "SELECT f.value FROM records r JOIN fields f ON f.record_id = r.id WHERE "
                               "r.table_name = 'ScanAngLimit' AND f.key = '_LimitId' ORDER BY r.id");
    }
    std::vector<long> Boxes() const
    {
        std::vector<long> vTexts;
        for (const BoxS& oBox : m_vBoxes)
        {
            vTexts.push_back(oBox.lNumber);
        }
        return vTexts;
    }

    std::unique_ptr<ODM::DbDatabaseC> m_poTunnelJob;
    GUI::ApplicationC* m_poApplication = nullptr;
    CVN::AngularLimitisCtrlC* m_poTable = nullptr;
};

TEST_F(ScanSectorsTest, ASectorTakenWithTheLaserIsStoredAndContinueNeedsOneSwitchedOn)
{
    Open();
    EXPECT_FALSE(Caption(F3) || Caption(F4) || Caption(F5)) << "an empty table";
    EXPECT_EQ("NEW", Caption(F2).value_or(""));
    // F1 tells two refusals apart: text 902 when there is no sector at all, and text 903 further
    // down when there are sectors but none is switched on.
    Press(F1);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(StringC(10040, 902).ToUtf8(), m_vBoxes[0].strText);
    EXPECT_TRUE(m_poApplication->GetController(2019) != nullptr) << "the table stays";
    Press(F2);
    ASSERT_NE(nullptr, Entry());
    EXPECT_TRUE(TPI::Sensor()->IsLaserPointerOn());
    EXPECT_EQ(StringC(L"1"), Line(CVN::MeasLimitsDlgC::LINE_Name)->GetStringInputCtrl()->GetString());
    EXPECT_EQ(CVN::MeasLimitsDlgC::LINE_AngleStart, EntryDlg().GetFocusedLine());
    EXPECT_EQ("REC", Caption(F3).value_or(""));
    TPI::SimulatedInstrumentC::Instance().SetDirection(0.0, Gon(60.0));
    Press(F3);
    EXPECT_EQ(CVN::MeasLimitsDlgC::LINE_AngleEnd, EntryDlg().GetFocusedLine()) << "on to the end line";
    // The end may be the larger number: going down from 60 gon through zero to 340 gon covers 60 -
    // 340 + 400 = 120 gon.
    TPI::SimulatedInstrumentC::Instance().SetDirection(0.0, Gon(340.0));
    Press(F3);
    EXPECT_NEAR(Gon(340.0), Line(CVN::MeasLimitsDlgC::LINE_AngleEnd)->GetAngleInputCtrl()->GetValue(), 1e-12);
    Press(F1);
    EXPECT_EQ(nullptr, Entry());
    EXPECT_FALSE(TPI::Sensor()->IsLaserPointerOn()) << "switched off as it was";
    EXPECT_EQ((std::vector<std::string>{"1+"}), Rows());
    // The record exists as soon as the entry is closed, before the table is left.
    EXPECT_EQ((std::vector<std::string>{"1"}), StoredNames());
    EXPECT_EQ("DEL", Caption(F4).value_or(""));
    // On the table F5 flips the switch of the current sector. The second press below turns it on
    // again, which lets F1 continue.
    Press(F5);
    EXPECT_EQ((std::vector<std::string>{"1-"}), Rows());
    // The boxes pile up over the test, so they are cleared to count only those of the next key.
    m_vBoxes.clear();
    Press(F1);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(StringC(10040, 903).ToUtf8(), m_vBoxes[0].strText);
    Press(F5);
    Press(F1);
    EXPECT_FALSE(GUI::AppManagerC::Instance().IsRunning(10056)) << "continued: the table ended its application";
    const CVN::AngularSectorC& oSector = Limits().GetSectors()[0];
    EXPECT_NEAR(Gon(60.0), oSector.m_dAngleStart, 1e-12);
    // The first sector has no predecessor to copy from and gets the spacing 0.5.
    EXPECT_DOUBLE_EQ(0.5, oSector.m_dDistIncrement);
    // The query names no table, so a single row means that just one record in the whole job
    // carries _MeasStatus.
    EXPECT_EQ((std::vector<std::string>{"1"}),
              SqlRows::Column(m_poTunnelJob->GetJobPath(), "SELECT f.value FROM records r JOIN fields f ON "
                                                         "f.record_id = r.id WHERE f.key = '_MeasStatus'"));
}

TEST_F(ScanSectorsTest, NewSectorsFollowTheLastInTheListAndTakeItsSpacing)
{
    // The list is filled through the model, before the table opens. Only the name changes for the
    // second sector; its spacing carries over from the first.
    Limits().ResetCurrentAngLimit();
    Limits().SetLimitId(StringC(L"7"));
    Limits().SetAngleStart(1.0);
    Limits().SetAngleEnd(0.5);
    Limits().SetDistIncrement(0.3);
    ASSERT_TRUE(Limits().StoreNewAngLimit());
    Limits().SetLimitId(StringC(L"3"));
    ASSERT_TRUE(Limits().StoreNewAngLimit());
    Open();
    EnterSector(90.0, 80.0);
    // The name counts on from the last row and not from the highest number: after 7 and 3 comes 4,
    // not 8.
    EXPECT_EQ((std::vector<std::string>{"7-", "3-", "4+"}), Rows());
    EXPECT_DOUBLE_EQ(0.3, Limits().GetSectors()[2].m_dDistIncrement);
}

TEST_F(ScanSectorsTest, TheEntryRefusesWhatNoScanCanUse)
{
    Open();
    // This sector gets the name 1, which the third case below tries to use again.
    EnterSector(60.0, 40.0);
    ASSERT_EQ(1u, Limits().GetSectors().size());
    // lText is the number of the expected message, 0 when the entry must be accepted. Measured
    // downwards from start to end, 5.0 to 1.0 spans 4.0 rad and is refused, while 1.0 to 5.0 wraps
    // round and spans 1.0 - 5.0 + 2 pi = 2.28 rad. The last two cases show that an empty spacing
    // is refused only for a sector switched on.
    const struct
    {
        double dStart;
        double dEnd;
        const wchar_t* pszName;
        bool bActive;
        bool bIncrement;
        long lText;
    } aCases[] = {{5.0, 1.0, L"9", true, true, 926}, {1.0, 5.0, L"9", true, true, 0}, {1.0, 0.5, L"1", true, true, 5699},
                  {1.0, 0.5, L"8", true, false, 760}, {1.0, 0.5, L"7", false, false, 0}};
    // The cases build on each other. The second reuses the name 9, which is free only because the
    // refused first case stored nothing. The last one leaves sector 7 as the current row for the
    // edit after the loop.
    for (const auto& oCase : aCases)
    {
        Press(F2);
        ASSERT_NE(nullptr, Entry());
        Line(CVN::MeasLimitsDlgC::LINE_Name)->GetStringInputCtrl()->SetString(StringC(oCase.pszName));
        Line(CVN::MeasLimitsDlgC::LINE_AngleStart)->GetAngleInputCtrl()->SetValue(oCase.dStart);
        Line(CVN::MeasLimitsDlgC::LINE_AngleEnd)->GetAngleInputCtrl()->SetValue(oCase.dEnd);
        dynamic_cast<GUI::CheckBoxCtrlC*>(EntryDlg().GetCtrl(CVN::MeasLimitsDlgC::LINE_Active))->SetChecked(oCase.bActive);
        if (!oCase.bIncrement)
        {
            Line(CVN::MeasLimitsDlgC::LINE_DistIncrement)->GetDistanceInputCtrl()->SetEmpty();
        }
        m_vBoxes.clear();
        const size_t nBefore = Limits().GetSectors().size();
        Press(F1);
        if (oCase.lText == 0)
        {
            EXPECT_TRUE(m_vBoxes.empty()) << oCase.pszName;
            EXPECT_EQ(nBefore + 1, Limits().GetSectors().size()) << oCase.pszName;
            continue;
        }
        ASSERT_EQ(1u, m_vBoxes.size()) << oCase.lText;
        // Text 5699 carries a placeholder for the name already taken; the other texts are compared
        // as they are.
        const StringC strText = oCase.lText == 5699 ? StringC::InsertArguments(StringC(10040, 5699), {StringC(L"1")})
                                                    : StringC(10040, static_cast<unsigned long>(oCase.lText));
        EXPECT_EQ(strText.ToUtf8(), m_vBoxes[0].strText);
        ASSERT_NE(nullptr, Entry()) << "the entry stays";
        // Esc closes the entry without storing, so that F2 of the next case reaches the table
        // again.
        GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(nBefore, Limits().GetSectors().size()) << "leaving changes nothing";
    }
    // An edited sector may keep its name.
    Press(F3);
    ASSERT_NE(nullptr, Entry());
    EXPECT_EQ(StringC(L"7"), Line(CVN::MeasLimitsDlgC::LINE_Name)->GetStringInputCtrl()->GetString());
    EXPECT_TRUE(EntryDlg().GetCtrl(CVN::MeasLimitsDlgC::LINE_DistIncrement)->IsGreyedOut()) << "an unscanned sector";
    EXPECT_TRUE(EntryDlg().SetFocus(CVN::MeasLimitsDlgC::LINE_Name));
    EXPECT_FALSE(Caption(F3) || Caption(F5)) << "no angle line focused";
    m_vBoxes.clear();
    Press(F1);
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_EQ(nullptr, Entry());
}

TEST_F(ScanSectorsTest, TheLaserLeftOnBeforeStaysOn)
{
    // Must be on before the entry opens, because closing the entry restores the state found and
    // does not simply switch the laser off.
    ASSERT_EQ(CPI::RC_OK, TPI::Sensor()->ActivateLaserPointer());
    Open();
    EnterSector(60.0, 40.0);
    EXPECT_TRUE(TPI::Sensor()->IsLaserPointerOn());
}

TEST_F(ScanSectorsTest, DeletingOneOrAllChangesTheJobOrSaysWhyNot)
{
    Open();
    EnterSector(60.0, 40.0);
    EnterSector(30.0, 20.0);
    ASSERT_EQ((std::vector<std::string>{"1", "2"}), StoredNames());
    m_vunAnswers = {ANSWER_No};
    Press(F4);
    EXPECT_EQ((std::vector<std::string>{"1+", "2+"}), Rows()) << "answered no";
    // The job refuses the deletion: the row stays, as the record does, and the error shows.
    const unsigned long ulErrors = ABL::GetDbErrorReportCount();
    // An armed fault strikes once: it is armed anew for the deletion of all, and the F4 after that
    // succeeds without a Clear.
    ODM::DbFaultC::FailAt("Commit");
    m_vunAnswers = {ANSWER_Yes};
    Press(F4);
    EXPECT_EQ((std::vector<std::string>{"1+", "2+"}), Rows());
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), StoredNames());
    // Compared with the count read before the key, so errors reported earlier do not matter.
    EXPECT_EQ(ulErrors + 1, ABL::GetDbErrorReportCount());
    // A refused deletion of all stores no default beside the old sectors.
    ODM::DbFaultC::FailAt("Commit");
    m_vunAnswers = {ANSWER_Yes};
    Press(SHIFT_F5);
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), StoredNames());
    EXPECT_EQ((std::vector<std::string>{"1+", "2+"}), Rows());
    m_vunAnswers = {ANSWER_Yes};
    Press(F4);
    EXPECT_EQ((std::vector<std::string>{"1+"}), Rows()) << "the current row, the last one";
    EXPECT_EQ((std::vector<std::string>{"1"}), StoredNames());
    m_vunAnswers = {ANSWER_Yes};
    // Deleting all leaves one default sector, again named 1 and switched on. Rows and names thus
    // read the same as before, and only the start angle below shows that the old sector at 60 gon
    // was replaced.
    Press(SHIFT_F5);
    EXPECT_EQ((std::vector<std::string>{"1+"}), Rows());
    EXPECT_EQ((std::vector<std::string>{"1"}), StoredNames());
    const CVN::ScanPhysicalLimitsC oLimits;
    EXPECT_DOUBLE_EQ(oLimits.GetStartZenith(), Limits().GetSectors()[0].m_dAngleStart);
    m_vunAnswers = {ANSWER_Yes};
    Press(F4);
    // Unlike the deletion of all, F4 puts no default in place of the last sector.
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Caption(F3) || Caption(F4) || Caption(F5)) << "the only sector deleted";
}

// Without the profile's direction F5 keeps the horizontal reading the instrument measures,
// as F3 takes its vertical one: disconnected it measures none, says so and leaves the
// telescope where it points.
TEST_F(ScanSectorsTest, F5WithoutTheProfilesDirectionKeepsTheMeasuredHorizontalReading)
{
    Model().ResetItem(315);
    Open();
    Press(F2);
    ASSERT_NE(nullptr, Entry());
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.SetDirection(1.0, Gon(60.0));
    Press(F3);
    oInstrument.SetDirection(1.0, Gon(40.0));
    Press(F3);
    // The telescope is moved off the recorded 40 gon, so that a turn to the end line's angle could
    // not go unnoticed.
    oInstrument.SetDirection(1.0, Gon(100.0));
    oInstrument.SetConnected(false);
    Press(F5);
    // The clock is moved on by hand, which gives the measurement and a possible turn time to
    // finish before the checks.
    GUI::AppManagerC::Instance().AdvanceClock(5000);
    EXPECT_EQ("The angle measurement failed.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_NEAR(Gon(100.0), oInstrument.GetV(), 1e-9) << "not turned";
    oInstrument.SetConnected(true);
    // The failed attempt leaves the entry open with its angles, so the same key works once the
    // instrument is back.
    Press(F5);
    GUI::AppManagerC::Instance().AdvanceClock(5000);
    EXPECT_NEAR(Gon(40.0), oInstrument.GetV(), 1e-9) << "to the end line's angle";
    EXPECT_NEAR(1.0, oInstrument.GetHz(), 1e-9);
}
} // namespace
