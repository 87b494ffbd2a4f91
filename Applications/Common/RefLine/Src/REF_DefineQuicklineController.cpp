/*
 * Makes a new straight line in the job from two chosen points and hands it to the reference line
 * model as the line in use. Setup opens the job and adds an input page and a map page; the two
 * points are copied across whenever the user changes between these pages. F1 then runs the whole
 * chain: read the points, build and perhaps rotate the line, find a free name, store it, look it
 * up again by that name, write it to the model and close. A step that fails ends the chain before
 * the model is written.
 */
#include "REF_DefineQuicklineController.h"

#include "REF_ConfigModel.h"
#include "REF_DefineLinePageController.h"
#include "REF_DefineQuicklineDialog.h"
#include "REF_DefineQuicklineMapController.h"
#include "REF_DefinitionKeys.h"
#include "REF_Quickline.h"
#include "REF_RefLineAppl.h"
#include "REF_RefLineModel.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceNewEditModel.h"

#include "ABL/DataManagementControllerC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "ABL/StoredObjectManagement.h"
#include "GMP/LineC.h"
#include "GMP/PolycurveC.h"
#include "GTK_Model.h"
#include "GUI/FormatValue.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbNewestLine.h"
#include "UTL/Report.h"

#include <cmath>
#include <map>
#include <string>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr long STAKEOUT_TEXTS = 10005;
constexpr unsigned long TOK_TITLE = 376;
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_RL_SHIFTS_TOK = 280;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long TT_RL_LINE_TOK = 281;
constexpr unsigned long TT_MAP_TOK = 4058;
constexpr unsigned long TOK_STRAIGHT = 10616;
constexpr unsigned long TOK_POINT_MISSING = 115;
constexpr unsigned long TOK_SAME_POINT = 112;
constexpr unsigned long TOK_TOO_SHORT = 114;
constexpr long MSG_PLAIN = 6752;
constexpr long MSG_KIND_PLAIN = 1;
constexpr long MSG_KIND_ERROR = 0;
constexpr unsigned long TOK_NOT_FOUND = 431;
constexpr long BUTTONS_OK = 2;
// The length must be greater than this, so a line of exactly 0.001 is refused. The same value is
// shown in the message for a line that is too short.
constexpr double MIN_LENGTH = 0.001;
constexpr double MIN_ROTATION = 1e-10;
// Serves as a stop mark and is not given out as a number: the search ends on reaching it and
// CreateQuicklineName then fails, so the highest usable name is QuickLn999998.
constexpr long LAST_NUMBER = 999999;
// Has to match the digit count of LAST_NUMBER. It also keeps the text handed to std::stol short
// enough to fit a long.
constexpr size_t LAST_NUMBER_DIGITS = 6;
constexpr long QUICKLINE_FEATURE_TYPE = 4;
constexpr std::uint32_t ALL_TYPES = 0xFFFF;
// The database error of the quickline that cannot be found again.
constexpr long DB_ERROR_NOT_FOUND = 7777;

// QuicklineNumber has to read back what is written here, so a change of the prefix or the number
// format must be made in both. For example, 12 gives "QuickLn12".
StringC QuicklineName(long lNumber)
{
    return StringC(L"QuickLn" + std::to_wstring(lNumber));
}

// The tested call is made by the caller as the argument, so it runs in any case. A false result is
// reported with the given text, and Check itself returns nothing for the caller to act on.
void Check(bool bDone, const char* pszAssertion)
{
    if (!bDone)
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}

// The number of a quickline's name ("QuickLn" and the number as QuicklineName writes it,
// without leading zeros); 0 for any other name.
long QuicklineNumber(const StringC& strName)
{
    const std::wstring& strText = strName.Std();
    static const std::wstring s_strPrefix = L"QuickLn";
    // For a text shorter than the prefix this unsigned subtraction wraps to a huge value. That
    // does no harm, because the prefix and length tests below come first and reject such a text.
    const size_t nDigits = strText.size() - s_strPrefix.size();
    // The order matters: the length test must precede the look at the first digit, which would
    // otherwise read past the digits. "QuickLn12" passes and gives 12, while "QuickLn",
    // "QuickLn07", "QuickLn1a" and "QuickLn1234567" all give 0.
    if (!strText.starts_with(s_strPrefix) || strText.size() <= s_strPrefix.size() ||
        nDigits > LAST_NUMBER_DIGITS || strText[s_strPrefix.size()] == L'0' ||
        strText.find_first_not_of(L"0123456789", s_strPrefix.size()) != std::wstring::npos)
    {
        return 0;
    }
    return std::stol(strText.substr(s_strPrefix.size()));
}

// The job's lines under quickline names by their numbers, the first line of each name as
// a search by name finds it: the names are read in one query, not one query a number.
std::map<long, ODM::DbLineNameS> QuicklineNames(const ODM::DbDatabaseC& oJob)
{
    std::map<long, ODM::DbLineNameS> mapLines;
    for (ODM::DbLineNameS& oLine : ODM::ListLineNames(oJob, ALL_TYPES))
    {
        const long lNumber = QuicklineNumber(oLine.strName);
        if (lNumber > 0)
        {
            // emplace leaves an existing entry alone, so with two lines of the same name the one
            // listed first is kept.
            mapLines.emplace(lNumber, std::move(oLine));
        }
    }
    return mapLines;
}

// One pass of the name rule; true when a line was let go on the way.
bool NamePass(ODM::DbDatabaseC* poJob, long& lNumber)
{
    bool bReleased = false;
    const std::map<long, ODM::DbLineNameS> mapLines = QuicklineNames(*poJob);
    lNumber = 1;
    auto it = mapLines.find(lNumber);
    // With number 1 free there is nothing to let go, so no transaction is opened.
    if (it == mapLines.end())
    {
        return false;
    }
    // The lines are handed to the data management in one transaction: a thousand
    // quicklines would otherwise each open one of their own.
    ABL::DbTransactionGuardC oTransaction(1, 0);
    for (; it != mapLines.end() && lNumber < LAST_NUMBER; it = mapLines.find(++lNumber))
    {
        // A line of another feature type under such a name is left untouched but still blocks its
        // number. A result of 0 from ManageStoredObject is what counts here as let go.
        if (it->second.lFeatureType == QUICKLINE_FEATURE_TYPE && ABL::ManageStoredObject(poJob, it->second.oLine, 0) == 0)
        {
            bReleased = true;
        }
    }
    // An error thrown in the loop skips this commit and is caught in CreateQuicklineName.
    oTransaction.Commit();
    return bReleased;
}
} // namespace

DefineQuicklineControllerC::DefineQuicklineControllerC(RefLineApplC* poApplication, RefLineModelC* poModel)
    : m_poApplication(poApplication)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(REFLINE_TEXTS, K_RL_SHIFTS_TOK));
}

DefineQuicklineControllerC::~DefineQuicklineControllerC()
{
    // The controllers go first, since the map page was given the edit model whose reference is
    // released below.
    DeleteControllers();
    if (m_poNewEditModel != nullptr)
    {
        m_poNewEditModel->Release();
    }
}

RefLineModelC* DefineQuicklineControllerC::GetRefLineModel() const
{
    // Gives null when no model is set or it is of another type, so callers test the result before
    // use.
    return dynamic_cast<RefLineModelC*>(GetModel());
}

void DefineQuicklineControllerC::Setup()
{
    SetTitle(StringC(REFLINE_TEXTS, TOK_TITLE));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::JobHelperC* poJob = poModel->GetJobHelper();
    // A helper that is already open is closed first, so that the job is opened anew as the data
    // job. The edit model below takes its database from this opening.
    if (poJob->IsOpen())
    {
        poJob->Close();
    }
    poJob->Open(ABL::JobHelperC::JUT_DataJob);
    m_poInputDialog = new DefineQuicklineDialogC(poModel);
    Check(AddPage(new DefineLinePageControllerC(DLG_INPUT_TAB, m_poInputDialog), StringC(REFLINE_TEXTS, TT_RL_LINE_TOK)),
          "AddPage(pLineController, StringC(ODM::DbApplicationC::AT_ReferenceLine, TT_RL_LINE_TOK))");
    m_poNewEditModel = new STO::ManageReferenceNewEditModelC();
    // This reference belongs to the controller and is paired with the Release in the destructor.
    // It lets OnActivePageChanged and OnF1Pressed use the model without depending on the map page.
    m_poNewEditModel->AddRef();
    m_poNewEditModel->SetDatabase(poJob->GetDatabase());
    m_poNewEditModel->SetArc(0);
    m_poNewEditModel->SetLineMethod(STO::ACS::ManageReferenceLinesAccessorC::RLM_TwoPoints);
    Check(AddPage(new DefineQuicklineMapControllerC(m_poNewEditModel), StringC(0, TT_MAP_TOK)),
          "AddPage(pMapController, StringC(0, TT_MAP_TOK))");
    GUI::TabbedControllerC::Setup();
    SelectPage(PAGE_Line);
}

void DefineQuicklineControllerC::OnControllerActivated()
{
    // A quickline is always used forward.
    if (RefLineModelC* poModel = GetRefLineModel())
    {
        poModel->SetReverseLine(false);
    }
    GUI::TabbedControllerC::OnControllerActivated();
}

void DefineQuicklineControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    // The start point control stands for both point controls: once it exists, the end point
    // control is used without a test of its own.
    if (m_poInputDialog != nullptr && m_poNewEditModel != nullptr && m_poInputDialog->GetStartPointCtrl() != nullptr)
    {
        if (nNewPage == PAGE_Map && nPreviousPage == PAGE_Line)
        {
            m_poNewEditModel->SetStartPointRef(m_poInputDialog->GetStartPointCtrl()->GetSelectedPointRef());
            m_poNewEditModel->SetEndPointRef(m_poInputDialog->GetEndPointCtrl()->GetSelectedPointRef());
        }
        else if (nNewPage == PAGE_Line && nPreviousPage == PAGE_Map)
        {
            m_poInputDialog->GetStartPointCtrl()->SelectedPointRef(m_poNewEditModel->GetStartPointRef());
            m_poInputDialog->GetEndPointCtrl()->SelectedPointRef(m_poNewEditModel->GetEndPointRef());
            // Comes after both points are set, so that the distance is worked out from the new
            // pair.
            m_poInputDialog->UpdateDistance();
        }
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

void DefineQuicklineControllerC::OnF1Pressed()
{
    // Each page holds its own copy of the points until the page changes, so the points are taken
    // from the page in front. Without a tabbed dialog the input page is assumed.
    const bool bLinePage = GetTabbedDialog() == nullptr || GetTabbedDialog()->GetActivePageIndex() == PAGE_Line;
    ODM::DbObjectC oStart;
    ODM::DbObjectC oEnd;
    if (bLinePage && m_poInputDialog != nullptr && m_poInputDialog->GetStartPointCtrl() != nullptr)
    {
        oStart = m_poInputDialog->GetStartPointCtrl()->GetSelectedPointRef();
        oEnd = m_poInputDialog->GetEndPointCtrl()->GetSelectedPointRef();
    }
    else if (m_poNewEditModel != nullptr)
    {
        oStart = m_poNewEditModel->GetStartPointRef();
        oEnd = m_poNewEditModel->GetEndPointRef();
    }
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ODM::DbDatabaseC* poJob = poModel->GetJobHelper()->GetDatabase();
    GMP::LineC oLine;
    bool bValid = false;
    // Missing or equal points are sorted out before any geometry is built, and bValid then stays
    // false. The transaction guard lives only in this block, so it has ended before the naming
    // opens its own.
    if (!oStart.IsNull() && !oEnd.IsNull() && !(oStart == oEnd) && poJob != nullptr)
    {
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        bValid = MakeLineFromPoints(oStart, oEnd, oLine) && oLine.GetLength() > MIN_LENGTH;
    }
    double dRotation = 0.0;
    if (bValid && poModel->HasItem(RefLineModelC::MI_APPLY_SHIFTS) && poModel->GetApplyShifts() && poModel->GetItemVal(RefLineModelC::MI_ROTATION_ANGLE, dRotation) &&
        std::fabs(dRotation) >= MIN_ROTATION)
    {
        // The line turns about its own start point: the start stays in place, the end swings
        // round, and the length written to the model later is not changed by it.
        oLine.Rotate(dRotation, GMP::Point2DC(oLine.GetFromPoint().GetX(), oLine.GetFromPoint().GetY()));
    }
    StringC strName;
    // Tested before a name is sought, because that search may let go of older quicklines, which
    // must not happen for a line that cannot be made.
    if (!bValid)
    {
        ReportNotMade(!oStart.IsNull() && !oEnd.IsNull(), oStart == oEnd);
        return;
    }
    // The line is stored only when a name was found; on failure of either step the dialog stays
    // open and the model keeps its values.
    if (!CreateQuicklineName(poJob, strName) || !StoreLineFeature(strName, oLine, poJob))
    {
        return;
    }
    const unsigned long ulIndex = GetQuicklineIndex(poJob, strName);
    if (ulIndex == 0)
    {
        // Measuring on no line would follow: the surveyor is told, and the line stays in
        // the job for the Line page.
        ABL::MessageBoxC oBox(MSG_KIND_ERROR, DB_ERROR_NOT_FOUND, REFLINE_TEXTS, TOK_NOT_FOUND, BUTTONS_OK);
        oBox.AddArgument(strName);
        oBox.Run();
        return;
    }
    WriteQuickline(*poModel, ulIndex, strName, oLine.GetLength());
    if (m_poInputDialog != nullptr)
    {
        m_poInputDialog->StoreHeightMode();
    }
    Check(Close(GUI::EC_KEY_CONT), "Close(EC_KEY_CONT)");
}

void DefineQuicklineControllerC::ReportNotMade(bool bPoints, bool bSamePoint)
{
    // The missing point is tested first, because two empty references may also compare as equal
    // and would otherwise be reported as the same point.
    const unsigned long ulToken = !bPoints ? TOK_POINT_MISSING : bSamePoint ? TOK_SAME_POINT : TOK_TOO_SHORT;
    ABL::MessageBoxC oBox(MSG_KIND_PLAIN, MSG_PLAIN, STAKEOUT_TEXTS, ulToken, BUTTONS_OK);
    if (ulToken == TOK_TOO_SHORT)
    {
        oBox.AddArgument(GUI::DistanceToString(MIN_LENGTH));
    }
    oBox.Run();
}

void DefineQuicklineControllerC::WriteQuickline(RefLineModelC& oModel, unsigned long ulIndex, const StringC& strName,
                                                double dLength)
{
    Check(oModel.SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulIndex)),
          "pReflineModel->SetItemVal(pReflineModel->MI_LINE_INDEX, ulLineIndex)");
    Check(oModel.SetItemVal(RefLineModelC::MI_LINE_NAME, strName),
          "pReflineModel->SetItemVal(pReflineModel->MI_LINE_NAME, oNewLineId)");
    Check(oModel.SetItemVal(RefLineModelC::MI_LINE_TYPE, StringC(0, TOK_STRAIGHT)),
          "pReflineModel->SetItemVal(pReflineModel->MI_LINE_TYPE, StringC(0, V_GTK_LINETYPE_STRAIGHT_TOK))");
    Check(oModel.SetItemVal(RefLineModelC::MI_LINE_LENGTH, dLength),
          "pReflineModel->SetItemVal(pReflineModel->MI_LINE_LENGTH, oLine.GetLength())");
    Check(oModel.SetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, 0.0),
          "pReflineModel->SetItemVal(pReflineModel->MI_LINE_START_CHAINAGE, 0.0)");
    // The segment index can be fixed at 1, as GetQuicklineIndex accepts only a curve with exactly
    // one segment.
    Check(oModel.SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 1L),
          "pReflineModel->SetItemVal(pReflineModel->MI_SEGMENT_INDEX, (unsigned int) 1L)");
    // Clears the point defined on the line used before, so that its offsets and distance are not
    // carried over to the new line. With the start chainage at 0, distance 0 and chainage 0 are
    // the same place.
    for (const long lItem : {long(RefLineModelC::MI_DEFINED_OFFSET), long(RefLineModelC::MI_DEFINED_VERTICAL_OFFSET),
                             long(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE), long(RefLineModelC::MI_DEFINED_CHAINAGE)})
    {
        Check(oModel.SetItemVal(lItem, 0.0), "pReflineModel->SetItemVal(pReflineModel->MI_DEFINED_OFFSET, 0.0)");
    }
}

bool DefineQuicklineControllerC::CreateQuicklineName(ODM::DbDatabaseC* poJob, StringC& strName)
{
    // On success strName holds a name that was free at the last pass. It is also filled when the
    // numbers have run out, so the return value decides whether it may be used.
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    long lNumber = 1;
    try
    {
        // A line let go frees its number for the second pass.
        if (NamePass(poJob, lNumber))
        {
            // The result is not needed here: only lNumber counts. If 1 to 3 were taken and 2 was
            // let go, the first pass ended at 4 and this one, reading the names again, ends at 2.
            NamePass(poJob, lNumber);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
    strName = QuicklineName(lNumber);
    return lNumber < LAST_NUMBER;
}

// Returns the id of the stored line, or 0 when it is not found, cannot be loaded, is not a
// polycurve of one segment, or the database raises an error. All these cases meet at the assertion
// at the end, and OnF1Pressed tells the user.
unsigned long DefineQuicklineControllerC::GetQuicklineIndex(ODM::DbDatabaseC* poJob, const StringC& strName)
{
    try
    {
        const ODM::DbObjectC oLine = GTK::GtkModelC::FindLineByName(strName, poJob, ALL_TYPES);
        if (!oLine.IsNull())
        {
            const ABL::DbTransactionGuardC oTransaction(1, 0);
            ODM::DbFeatureC oFeature;
            const bool bLoaded = poJob->LoadFeature(oLine, oFeature);
            // Holds the shape while poCurve points into it. After a failed load it is null, the
            // cast then gives null too, and the test below covers both cases.
            const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = bLoaded ? oFeature.GetShape() : nullptr;
            const auto* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
            if (poCurve != nullptr && poCurve->GetSegmentCount() == 1)
            {
                return oLine.GetId();
            }
        }
    }
    catch (const ODM::DbErrorC&)
    {
    }
    UTL_ASSERT_TEXT("false");
    return 0;
}

void DefineQuicklineControllerC::OnF3Pressed()
{
    OpenShifts(*this, CTL_Shifts, GetRefLineModel(), true);
}

void DefineQuicklineControllerC::OnShiftF2Pressed()
{
    OpenConfig(*this, CTL_Config, m_poApplication, GetRefLineModel());
}

void DefineQuicklineControllerC::OpenDataManagement()
{
    // The controller is created only when none is present, which relies on
    // OnActiveControllerClosed removing it after each use.
    if (GetController(CTL_DataManagement) == nullptr &&
        !AddController(CTL_DataManagement, new ABL::DataManagementControllerC(nullptr, nullptr, 0, 0, nullptr)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_DataManagement)");
        return;
    }
    Check(SetActiveController(CTL_DataManagement, true), "SetActiveController(CTL_DataManagement, true)");
}

void DefineQuicklineControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // The base class handles the closing first; only then is the closed controller removed, so
    // that the next opening starts with a new one.
    GUI::TabbedControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_Config)
    {
        RemoveController(CTL_Config);
    }
    else if (lCtrlId == CTL_DataManagement)
    {
        RemoveController(CTL_DataManagement);
        if (m_poInputDialog != nullptr)
        {
            // Done once the data management is gone, so the input dialog restores its job after
            // that controller has finished with it.
            m_poInputDialog->RestoreMeasJob();
        }
    }
}
} // namespace REF
