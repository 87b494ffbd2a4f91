/*
 * Holds what the line and arc pages share: the input lines, the offered points, the checks and the
 * traffic with the map. Ids live in the model and are shown in their lines, while chosen points
 * live in the lines themselves and are copied to and from the exchange record when the map is
 * used. A page need not have every line, so lookups that give null are ordinary here. The model's
 * continue flag fixes the line id and the start point, and most methods that touch either ask for
 * it first.
 */
#include "DDN_SegmentPointPageDlg.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_SegmentPageController.h"
#include "DDN_Util.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "ABL/PointIdModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/FormatValue.h"
#include "MAT/Inverse.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
using Exchange = STO::ManageReferenceNewEditModelC;
// Each token belongs to the module it is looked up with: the end point id, the length and the
// refusal texts go with TEXTS, but the line id, its argument and the F5 text go with 0. Swapping
// the module would fetch another text.
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_LineId = 5175;
constexpr unsigned long TOK_LineIdArgument = 5141;
constexpr unsigned long TOK_EndPointId = 11;
constexpr unsigned long TOK_Length = 67;
constexpr unsigned long TOK_SamePoint = 68;
constexpr unsigned long TOK_SamePosition = 69;
constexpr unsigned long TOK_NotMeasJob = 48;
constexpr unsigned long TOK_Data = 6562;
constexpr long MSG_Invalid = 66;
constexpr long MSG_NoPoints = 463;
constexpr long MSG_NotUsable = 465;
constexpr long MSG_SamePoint = 5402;
constexpr long MSG_SamePosition = 5411;
constexpr long MSG_NotMeasJob = 5412;
} // namespace

// No lines are added here; the derived page picks its own through the Add methods. A null model
// ends the set-up before F5 gets its text.
SegmentPointPageDlgC::SegmentPointPageDlgC(DMDataNewModelC* poModel, STO::ManageReferenceNewEditModelC* poExchange)
    : m_poExchange(poExchange)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (poExchange == nullptr)
        UTL_ASSERT_TEXT("poExchangeModel != 0");
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(0, TOK_Data));
}

// The page attached itself to the subject of every line it added, and must be off those lists
// before it is gone, or a line could notify a destroyed page.
SegmentPointPageDlgC::~SegmentPointPageDlgC() { DetachAll(); }

DMDataNewModelC* SegmentPointPageDlgC::GetDataNewModel() const { return dynamic_cast<DMDataNewModelC*>(GetModel()); }

bool SegmentPointPageDlgC::IsContinued() const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    return poModel != nullptr && poModel->GetModelData()->m_bContinueLine;
}

// Null stands both for a line this page does not have and for a control of another type.
GUI::ComboLineCtrlC* SegmentPointPageDlgC::Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId)); }

ABL::DataManagementPointCtrlC* SegmentPointPageDlgC::PointLine(long lId) const
{
    // Null for a number or id line as well, which OnF5Pressed uses to tell whether the focus is on
    // a point line.
    return dynamic_cast<ABL::DataManagementPointCtrlC*>(GetCtrl(lId));
}

void SegmentPointPageDlgC::AddLineIdLine()
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_LineId);
    poLine->SetLabel(0, TOK_LineId);
    poLine->GetSubject().Attach(this);
    AddCtrl(poLine);
}

void SegmentPointPageDlgC::AddEndPointIdLine()
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_EndPointId);
    poLine->SetLabel(TEXTS, TOK_EndPointId);
    poLine->GetSubject().Attach(this);
    AddCtrl(poLine);
}

void SegmentPointPageDlgC::AddPointLine(long lId, unsigned long ulLabel)
{
    // Reads the job through the model without a test, so the constructor must have accepted a
    // model before this is called.
    auto* poLine = new ABL::DataManagementPointCtrlC(GetDataNewModel()->GetModelData()->m_poDatabase, lId);
    poLine->SetLabel(0, ulLabel);
    poLine->GetSubject().Attach(this);
    AddCtrl(poLine);
}

GUI::ComboLineCtrlC* SegmentPointPageDlgC::AddNumberLine(long lId, short nKind, long lModule, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(nKind, lId);
    poLine->SetLabel(lModule, ulLabel);
    poLine->GetSubject().Attach(this);
    AddCtrl(poLine);
    return poLine;
}

void SegmentPointPageDlgC::AddLengthLine()
{
    GUI::ComboLineCtrlC* poLine = AddNumberLine(LINE_Length, GUI::ComboLineCtrlC::IC_Distance, TEXTS, TOK_Length);
    // A result, not an input: it takes no focus and stays empty until a length is passed to
    // ShowLength.
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    poLine->GetDistanceInputCtrl()->SetEmpty();
}

void SegmentPointPageDlgC::FixContinuedLines()
{
    if (!IsContinued())
        return;
    // Has an effect only on lines already added, so it belongs after the Add calls. The lines
    // still show their values.
    for (const long lId : {LINE_LineId, LINE_Start})
    {
        if (GUI::ComboLineCtrlC* poLine = Line(lId))
            poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
}

void SegmentPointPageDlgC::OnDialogActivated()
{
    if (!m_bFilled)
    {
        // Offered once: coming back from the map or the data management keeps what the
        // surveyor chose.
        m_bFilled = true;
        const DMDataNewModelC* poModel = GetDataNewModel();
        // The defaults have to be there before UpdateCtrls fills the lines. If the job has fewer
        // than three points, a null default does no harm, since Choose passes over it.
        if (poModel != nullptr)
            GetNewestPoints(3, poModel->GetModelData()->m_poDatabase, m_aoDefault[0], m_aoDefault[1], m_aoDefault[2]);
        UpdateCtrls();
    }
    GUI::StandardDialogC::OnDialogActivated();
}

// Copies from model to lines, the reverse of StoreIds; text typed but not yet stored is
// overwritten.
void SegmentPointPageDlgC::ShowIds()
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_LineId))
        poLine->GetStringInputCtrl()->SetString(poModel->GetLineIdModel()->GetPointId());
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_EndPointId))
        poLine->GetStringInputCtrl()->SetString(poModel->GetPointIdModel()->GetPointId());
}

void SegmentPointPageDlgC::StoreIds() const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    // A continued line's id names a feature the job already has, so the line's text never replaces
    // it in the model.
    if (const GUI::ComboLineCtrlC* poLine = Line(LINE_LineId); poLine != nullptr && !IsContinued())
        poModel->GetLineIdModel()->SetPointId(poLine->GetStringInputCtrl()->GetString());
    if (const GUI::ComboLineCtrlC* poLine = Line(LINE_EndPointId))
        poModel->GetPointIdModel()->SetPointId(poLine->GetStringInputCtrl()->GetString());
}

void SegmentPointPageDlgC::StoreCtrls()
{
    StoreIds();
    GUI::StandardDialogC::StoreCtrls();
}

void SegmentPointPageDlgC::Execute(long lEventId, long lLineId)
{
    // Ids go to the model as soon as they are entered, because CheckLineId and CheckEndPointId
    // read the model, and the tab controller checks before it calls StoreInput. The points and the
    // radius only affect the length shown; the other number lines cause nothing here.
    switch (lLineId)
    {
    case LINE_LineId:
    case LINE_EndPointId:
        if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
            StoreIds();
        break;
    case LINE_Start:
    case LINE_Second:
    case LINE_End:
        if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
            UpdateLength();
        break;
    case LINE_Radius:
        if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
            UpdateLength();
        break;
    default: break;
    }
}

ODM::DbObjectC SegmentPointPageDlgC::ChosenPoint(long lId) const
{
    const ABL::DataManagementPointCtrlC* poLine = PointLine(lId);
    // A line the page lacks gives a null reference, so an export can ask for all three points
    // whatever the page has.
    return poLine == nullptr ? ODM::DbObjectC() : poLine->GetSelectedPointRef();
}

void SegmentPointPageDlgC::Choose(long lId, const ODM::DbObjectC& oPoint) const
{
    ABL::DataManagementPointCtrlC* poLine = PointLine(lId);
    // A null reference leaves the present choice alone: importing a record without a second point
    // does not clear the second point line.
    if (poLine != nullptr && !oPoint.IsNull())
        poLine->SelectedPointRef(oPoint);
}

bool SegmentPointPageDlgC::ChooseLastEnd() const
{
    ABL::DataManagementPointCtrlC* poLine = PointLine(LINE_Start);
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poLine == nullptr || poModel == nullptr)
        return false;
    // The line takes no choice while it is fixed.
    const GUI::BaseCtrlC::CtrlStateE eState = poLine->GetCtrlState();
    // Opened for this one call only; the saved state is put back whether or not the point was
    // accepted, so the surveyor still cannot change it.
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    const bool bChosen = poLine->SelectedPointRef(poModel->GetModelData()->m_oRefLastEndPoint);
    poLine->SetCtrlState(eState);
    return bChosen;
}

void SegmentPointPageDlgC::ShowLength(bool bShown, double dLength) const
{
    GUI::ComboLineCtrlC* poLine = Line(LINE_Length);
    if (poLine == nullptr)
        return;
    // dLength counts only when bShown is true. An unknown length is shown as blank rather than as
    // 0.
    if (bShown)
        poLine->GetDistanceInputCtrl()->SetValue(dLength);
    else
        poLine->GetDistanceInputCtrl()->SetEmpty();
}

void SegmentPointPageDlgC::ExportPoints() const
{
    // All three references are written each time, null ones included, so a point no longer chosen
    // is not left over from an earlier export.
    m_poExchange->SetStartPointRef(ChosenPoint(LINE_Start));
    m_poExchange->SetSecondPointRef(ChosenPoint(LINE_Second));
    m_poExchange->SetEndPointRef(ChosenPoint(LINE_End));
    const GUI::BaseCtrlC* poFocus = GetFocusCtrl();
    // The focused line decides which point the map picks next. With the focus on LINE_End that is
    // AP_End; with it on LINE_Radius, or with no focus, it is AP_None.
    switch (poFocus == nullptr ? 0 : poFocus->GetId())
    {
    case LINE_Start: m_poExchange->SetActivePoint(Exchange::AP_Start); break;
    case LINE_End: m_poExchange->SetActivePoint(Exchange::AP_End); break;
    case LINE_Second: m_poExchange->SetActivePoint(Exchange::AP_Second); break;
    default: m_poExchange->SetActivePoint(Exchange::AP_None); break;
    }
}

void SegmentPointPageDlgC::ImportFromExchange()
{
    if (m_poExchange == nullptr)
        return;
    // The start of a continued line was set by the last segment, so a point picked on the map must
    // not replace it. The length comes last, once all points are in.
    if (!IsContinued())
        Choose(LINE_Start, m_poExchange->GetStartPointRef());
    Choose(LINE_Second, m_poExchange->GetSecondPointRef());
    Choose(LINE_End, m_poExchange->GetEndPointRef());
    FocusActivePoint(m_poExchange->GetActivePoint());
    UpdateLength();
}

void SegmentPointPageDlgC::FocusActivePoint(long lActive)
{
    // A start line that takes no focus is left out, as are lines this page does not have; AP_None
    // leaves the focus where it is.
    switch (lActive)
    {
    case Exchange::AP_Start:
        if (!IsContinued())
            SetFocus(LINE_Start);
        break;
    case Exchange::AP_Second:
        if (Line(LINE_Second) != nullptr)
            SetFocus(LINE_Second);
        break;
    case Exchange::AP_End:
        if (Line(LINE_End) != nullptr)
            SetFocus(LINE_End);
        break;
    default: break;
    }
}

// Returns the message number once the box is closed. That is not a CheckE value, so CheckPoints
// drops it and returns its own result.
long SegmentPointPageDlgC::Refuse(long lNumber, unsigned long ulToken, const StringC& strArgument)
{
    ABL::MessageBoxC oBox(0, lNumber, TEXTS, ulToken, GUI::MessageDialogC::BTN_Ok);
    if (!strArgument.IsEmpty())
        oBox.AddArgument(strArgument);
    oBox.Run();
    return lNumber;
}

// An empty id is refused before fnTaken is used, so the job is never searched for an empty name.
// The focus is set only on a refusal.
long SegmentPointPageDlgC::CheckNewId(long lLine, const StringC& strId, const StringC& strWhat,
                                      const std::function<bool()>& fnTaken, GUI::BaseCtrlC** ppoFocus) const
{
    if (strId.IsEmpty())
    {
        *ppoFocus = Line(lLine);
        ABL::MessageC(MSG_Invalid, 0, strWhat).Show();
        return CHK_Missing;
    }
    // An id that cannot be looked up is not offered as free; the job's error has said why. A
    // taken one is said (65): a refusal without a word would leave the surveyor guessing.
    const std::optional<bool> oTaken = IsIdTaken(fnTaken);
    // An empty optional equals neither false nor true: a failed lookup passes both comparisons by,
    // shows no message here and ends as CHK_Invalid. Testing it as a plain bool would mix up
    // "unknown" and "free".
    if (oTaken == false)
        return CHK_Valid;
    *ppoFocus = Line(lLine);
    if (oTaken == true)
        ABL::MessageC(ABL::MessageC::MSG_Exists, 0, strId).Show();
    return CHK_Invalid;
}

long SegmentPointPageDlgC::CheckEndPointId(GUI::BaseCtrlC** ppoFocus) const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    // Taken from the model, not from the line, so it is the id last stored by StoreIds or set by
    // the generator.
    const StringC strId = poModel->GetPointIdModel()->GetPointId();
    const ODM::DbDatabaseC* poJob = poModel->GetModelData()->m_poDatabase;
    return CheckNewId(LINE_EndPointId, strId, StringC(TEXTS, TOK_EndPointId),
                      [&] { return !poJob->FindPoint(strId).IsNull(); }, ppoFocus);
}

long SegmentPointPageDlgC::CheckLineId(GUI::BaseCtrlC** ppoFocus) const
{
    // The id of a continued line is in the job by definition, and the lookup below would always
    // refuse it.
    if (IsContinued())
        return CHK_Valid;
    const DMDataNewModelC* poModel = GetDataNewModel();
    const StringC strId = poModel->GetLineIdModel()->GetPointId();
    const ODM::DbDatabaseC* poJob = poModel->GetModelData()->m_poDatabase;
    return CheckNewId(LINE_LineId, strId, StringC(0, TOK_LineIdArgument),
                      [&] { return !poJob->FindFeature(strId).IsNull(); }, ppoFocus);
}

// Goes from cheap to costly: every line must have a usable choice, no job point may be chosen
// twice, the points must be readable, and no two may share a position. vecRead is filled for the
// caller and should be used only after CHK_Valid.
long SegmentPointPageDlgC::CheckPoints(const std::vector<long>& vecLines, GUI::BaseCtrlC** ppoFocus,
                                        std::vector<GMP::Point3DC>& vecRead) const
{
    std::vector<ODM::DbObjectC> vecPoints;
    for (const long lId : vecLines)
    {
        const ABL::DataManagementPointCtrlC* poLine = PointLine(lId);
        if (poLine == nullptr || poLine->GetSelectedPointRef().IsNull() || !poLine->IsInputValid())
        {
            *ppoFocus = Line(LINE_Start);
            ABL::MessageC(MSG_NoPoints, 0).Show();
            return CHK_Missing;
        }
        vecPoints.push_back(poLine->GetSelectedPointRef());
    }
    for (size_t i = 0; i < vecPoints.size(); ++i)
    {
        // Starting at i + 1 takes each pair once and never a point with itself: three points give
        // 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < vecPoints.size(); ++j)
        {
            // Compares the job objects before anything is read, so one point chosen twice gets its
            // own message rather than the one about equal positions.
            if (vecPoints[i].GetId() == vecPoints[j].GetId())
            {
                *ppoFocus = Line(LINE_Start);
                Refuse(MSG_SamePoint, TOK_SamePoint);
                return CHK_Invalid;
            }
        }
    }
    // Here no single line is at fault, so *ppoFocus keeps the null that
    // SegmentPageControllerC::CheckInput gave it.
    if (!ReadJobPoints(vecPoints, vecRead))
    {
        ABL::MessageC(MSG_NotUsable, 0).Show();
        return CHK_Invalid;
    }
    for (size_t i = 0; i < vecRead.size(); ++i)
    {
        for (size_t j = i + 1; j < vecRead.size(); ++j)
        {
            // Different job points can still lie on one spot and would give no usable segment.
            // With COINCIDENCE at 0.001, two points 0.0004 apart in plan count as identical and
            // are refused, with the limit quoted in the message.
            const long lCompared = MAT::ComparePoints(vecRead[i], vecRead[j], 1, 0, COINCIDENCE, COINCIDENCE);
            if (lCompared == MAT::MAT_IdenticalPoints)
            {
                *ppoFocus = Line(LINE_Start);
                Refuse(MSG_SamePosition, TOK_SamePosition, GUI::DistanceToString(COINCIDENCE));
                return CHK_Invalid;
            }
            // Any result besides identical or distinct means the comparison itself gave no answer,
            // so the pair is refused rather than let through.
            if (lCompared != MAT::MAT_DistinctPoints)
            {
                ABL::MessageC(MSG_NotUsable, 0).Show();
                return CHK_Invalid;
            }
        }
    }
    return CHK_Valid;
}

void SegmentPointPageDlgC::OnF5Pressed()
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The point entry stores into the data job, so it opens only while that is also the
    // measurement job.
    if (!poModel->IsMeasJobActive())
    {
        Refuse(MSG_NotMeasJob, TOK_NotMeasJob);
        return;
    }
    const GUI::BaseCtrlC* poFocus = GetFocusCtrl();
    // Remembered now because the focus may have moved by the time the entry closes. Pressed on
    // LINE_Second the new point goes there; pressed on LINE_Radius it goes to LINE_Start.
    m_lF5Line = PointLine(poFocus == nullptr ? 0 : poFocus->GetId()) != nullptr ? poFocus->GetId() : LINE_Start;
    ODM::DbObjectC oUnused;
    // Cleared first, so that in a job without points it stays null and whatever is stored next
    // counts as new.
    m_oNewestBeforeF5 = ODM::DbObjectC();
    GetNewestPoints(1, poModel->GetModelData()->m_poDatabase, m_oNewestBeforeF5, oUnused, oUnused);
    if (auto* poController = dynamic_cast<SegmentPageControllerC*>(GetController()))
        poController->OpenPointEntry();
}

void SegmentPointPageDlgC::OnPointEntryClosed()
{
    // The lists were filled before the entry opened, so they are reloaded before a new point is
    // chosen in one of them.
    for (const long lId : {LINE_Start, LINE_Second, LINE_End})
    {
        if (ABL::DataManagementPointCtrlC* poLine = PointLine(lId))
            poLine->ReloadList();
    }
    // A point stored there is the job's newest: it comes chosen where F5 was pressed, and
    // the id lines offer the ids that are free now.
    ShowIds();
    const DMDataNewModelC* poModel = GetDataNewModel();
    ODM::DbObjectC oNewest;
    ODM::DbObjectC oUnused;
    // The newest point is chosen only if it is really new. If P5 was newest before and still is,
    // the entry was left without a store and the choice stays; if it is now P6, or the job was
    // empty before, it is chosen. The fixed start of a continued line is never replaced.
    if (poModel != nullptr && (m_lF5Line != LINE_Start || !IsContinued()) &&
        GetNewestPoints(1, poModel->GetModelData()->m_poDatabase, oNewest, oUnused, oUnused) &&
        (m_oNewestBeforeF5.IsNull() || oNewest.GetId() != m_oNewestBeforeF5.GetId()))
    {
        Choose(m_lF5Line, oNewest);
        SetFocus(m_lF5Line);
    }
    UpdateLength();
}
} // namespace DDN
