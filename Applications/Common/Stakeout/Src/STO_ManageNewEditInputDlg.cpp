/*
 * Runs the input page on which a reference line or arc is entered, or a stored one is shown. The
 * lines of all methods are created once; those of the selected method are on the page and the
 * others wait in m_mapIdle, which owns them meanwhile. Input goes to the model through
 * StoreToModel, and UpdateLength reads the resulting geometry back from the model to show its
 * length in the job's grid. A new reference has point choosers, while a stored one has plain text
 * lines filled from its record and shape. F5 may switch the measurement job until data management
 * closes.
 */
#include "STO_ManageNewEditInputDlg.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementControllerC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/JobComboBoxC.h"
#include "GUI/AppC.h"
#include "STO_ManageNewEditInputController.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "CVT/ConverterC.h"
#include "GMP/CircularArcC.h"
#include "GMP/PolycurveC.h"
#include "GMP/ProjectedCoordinateSystemC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/SeparatorCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
using Lines = ACS::ManageReferenceLinesAccessorC;
using Arcs = ACS::ManageReferenceArcsAccessorC;

constexpr long TEXTS = 10005;
constexpr unsigned long TOK_RefId = 132;
constexpr unsigned long TOK_Method = 6453;
constexpr unsigned long TOK_StartPt = 120;
constexpr unsigned long TOK_EndPt = 121;
constexpr unsigned long TOK_AzimuthGon = 4016;
constexpr unsigned long TOK_Azimuth = 5047;
constexpr unsigned long TOK_HDistGrid = 122;
constexpr unsigned long TOK_Grade = 142;
constexpr unsigned long TOK_DHeight = 5717;
constexpr unsigned long TOK_SecondPt = 124;
constexpr unsigned long TOK_Radius = 5799;
constexpr unsigned long TOK_LineLength = 154;
constexpr unsigned long TOK_ArcLength = 155;
constexpr unsigned long TOK_PointGone = 110;
constexpr unsigned long TOK_Data = 102;
constexpr unsigned long TOK_JobNotOpened = 103;
constexpr long MSG_PointGone = 5413;
// Below 0, as the dialog's own spacers: no line of the page has such an id.
constexpr long ID_Separator1 = -100;
constexpr long ID_Separator2 = -101;

// One entry of the method list: the text shown and the id that GetMethod returns once it is
// selected. The order in the arrays below is the order in which the entries are added.
struct MethodS
{
    unsigned long ulText;
    short nId;
};
constexpr MethodS s_aLineMethods[] = {{126, Lines::RLM_TwoPoints}, {127, Lines::RLM_AzimuthGrade},
                                      {128, Lines::RLM_AzimuthDHeight}};
constexpr MethodS s_aArcMethods[] = {{130, Arcs::RAM_Radius}, {131, Arcs::RAM_ThreePoints}};

GUI::ComboLineCtrlC* NewLine(short nInput, long lId, long lModule, unsigned long ulPrompt)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(lModule, ulPrompt);
    return poLine;
}

// The reference in the grid of its job, where its length is the one staked out: one given
// in another system (latitude and longitude) is projected there, and without a job grid it
// has no length to show.
template <class SegmentT>
bool ProjectToGrid(SegmentT& oSegment, const std::string& strJobGrid)
{
    const GMP::RefCountPtrC<GMP::SpatialReferenceC> spReference = oSegment.GetSpatialReference();
    if (oSegment.IsEmpty() || !spReference)
        return false;
    // A reference already projected on a local datum counts as being in the job's grid and is
    // measured as it is, so it needs no job definition.
    if (spReference->GetSystemKind() == GMP::SpatialReferenceC::SK_Projected &&
        spReference->GetDatumKind() == GMP::SpatialReferenceC::DK_Local)
        return true;
    const GMP::RefCountPtrC<GMP::SpatialReferenceC> spJobGrid(new GMP::ProjectedCoordinateSystemC(strJobGrid));
    return !strJobGrid.empty() && oSegment.Project(spJobGrid) == GMP::GMP_S_OK;
}

// Finds the number input of a line whatever its kind, trying distance, then azimuth, then grade.
// Callers can so read and write a value by line id alone; a null line gives null.
GUI::ComboLineNumberInputC* Number(GUI::ComboLineCtrlC* poLine)
{
    if (poLine == nullptr)
        return nullptr;
    if (GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl())
        return poInput;
    if (GUI::ComboLineNumberInputC* poInput = poLine->GetAngleAzInputCtrl())
        return poInput;
    return poLine->GetGradeInputCtrl();
}
} // namespace

ManageNewEditInputDlgC::ManageNewEditInputDlgC(ManageReferenceNewEditModelC* poModel)
{
    if (!UTL_VERIFY(0 != poModel))
        return;
    SetModel(poModel);
    LayoutControls();
}

ManageNewEditInputDlgC::~ManageNewEditInputDlgC()
{
    // The dialog attached itself to the point, method and radius lines. Detaching in the
    // destructor's body comes before the members are destroyed, among them m_mapIdle with the
    // lines it still owns.
    DetachAll();
}

ManageReferenceNewEditModelC* ManageNewEditInputDlgC::GetModel() const
{
    return dynamic_cast<ManageReferenceNewEditModelC*>(GUI::ModelHandlerC::GetModel());
}

// Looks on the page first and then among the idle lines, so a value can be read or set on a line
// the current method doesn't show. The dialog or the map keeps ownership of the result.
GUI::ComboLineCtrlC* ManageNewEditInputDlgC::GetLine(long lId) const
{
    if (auto* poShown = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId)))
        return poShown;
    const auto it = m_mapIdle.find(lId);
    return it == m_mapIdle.end() ? nullptr : it->second.get();
}

// Gives null for a stored reference, whose points are plain text lines, as well as for an id that
// has no line. Callers use this to skip point selection there.
ABL::DataManagementPointCtrlC* ManageNewEditInputDlgC::Chooser(long lId) const
{
    return dynamic_cast<ABL::DataManagementPointCtrlC*>(GetLine(lId));
}

ODM::DbObjectC ManageNewEditInputDlgC::ChosenPoint(long lId) const
{
    const ABL::DataManagementPointCtrlC* poChooser = Chooser(lId);
    return poChooser == nullptr ? ODM::DbObjectC() : poChooser->GetSelectedPointRef();
}

bool ManageNewEditInputDlgC::IsLine() const
{
    const ManageReferenceNewEditModelC* poModel = GetModel();
    return poModel == nullptr || poModel->IsArc() == 0;
}

bool ManageNewEditInputDlgC::IsNewReference() const
{
    const ManageReferenceNewEditModelC* poModel = GetModel();
    return poModel != nullptr && poModel->IsNew();
}

// Answers 0 while there is no method line; ShowMethodLines replaces a 0 by a default method.
long ManageNewEditInputDlgC::GetMethod() const
{
    const GUI::ComboLineCtrlC* poMethod = GetLine(LINE_Method);
    return poMethod == nullptr ? 0 : poMethod->GetComboBoxInputCtrl()->GetSelectedId();
}

void ManageNewEditInputDlgC::Execute(long lEventId, long lLineId)
{
    switch (lLineId)
    {
    case LINE_Method:
        // The layout follows on any event of the method line, since LayoutControls creates only
        // what is missing and then shows the lines of the selected method. The length is worked
        // out again only when the choice has changed.
        LayoutControls();
        if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
            UpdateLength();
        break;
    case LINE_StartPt:
    case LINE_EndPt:
    case LINE_SecondPt:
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

// Fetches up to three points to preselect: one for the start, one for the second or end point and
// one for the end of a three point arc. A job without points leaves the defaults as they were.
void ManageNewEditInputDlgC::InitDefaultPoints()
{
    const ManageReferenceNewEditModelC* poModel = GetModel();
    if (!UTL_VERIFY(0 != poModel) || poModel->GetDatabase() == nullptr)
        return;
    try
    {
        ODM::DbPointFilterS oFilter;
        oFilter.m_ulMaxCount = 3;
        const std::vector<ODM::DbObjectC> vecPoints = poModel->GetDatabase()->FindPoints(oFilter);
        if (vecPoints.empty())
            return;
        // With fewer than three points the last one fills the remaining places: points A and B
        // give A, B, B, and a single A gives A, A, A. The index size() - 1 relies on the return
        // for an empty vector above.
        for (size_t n = 0; n < 3; ++n)
            m_aoDefault[n] = vecPoints[std::min(n, vecPoints.size() - 1)];
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
}

// A new reference gets a chooser on the model's database, with the default selected if there is
// one. A stored reference gets a text line that can't take the focus, which ShowStoredReference
// fills. Both kinds report their events to this dialog.
GUI::ComboLineCtrlC* ManageNewEditInputDlgC::CreatePointLine(long lId, unsigned long ulPrompt,
                                                              const ODM::DbObjectC& oDefault)
{
    const ManageReferenceNewEditModelC* poModel = GetModel();
    GUI::ComboLineCtrlC* poLine = nullptr;
    if (IsNewReference())
    {
        auto* poChooser = new ABL::DataManagementPointCtrlC(poModel->GetDatabase(), lId);
        if (!oDefault.IsNull())
            poChooser->SelectedPointRef(oDefault);
        poLine = poChooser;
    }
    else
    {
        poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    poLine->SetLabel(TEXTS, ulPrompt);
    poLine->GetSubject().Attach(this);
    return poLine;
}

// Creates the lines of every method, not just the selected one, and parks them in m_mapIdle.
// Changing the method later only moves them, so values already typed survive a change there and
// back.
void ManageNewEditInputDlgC::CreateLines()
{
    const bool bNew = IsNewReference();
    const bool bLine = IsLine();
    // Hands the line to m_mapIdle, which owns it until ShowMethodLines puts it on the page. Lines
    // of a stored reference, and the computed length in either case, are for display and can't
    // take the focus.
    auto Keep = [this, bNew](GUI::ComboLineCtrlC* poLine, bool bDisplayOnly) {
        if (bDisplayOnly || !bNew)
            poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        m_mapIdle[poLine->GetId()].reset(poLine);
    };
    Keep(CreatePointLine(LINE_EndPt, TOK_EndPt, m_aoDefault[1]), false);
    const bool bGon = GUI::ConfigC::Instance()->GetAngleUnit() == GUI::ConfigC::AU_Gon;
    Keep(NewLine(GUI::ComboLineCtrlC::IC_AngleAz, LINE_Azimuth, 0, bGon ? TOK_AzimuthGon : TOK_Azimuth), false);
    GUI::ComboLineCtrlC* poDist = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_HDistGrid, TEXTS, TOK_HDistGrid);
    poDist->GetDistanceInputCtrl()->SetRange(MIN_HDIST, 50000.0);
    Keep(poDist, false);
    Keep(NewLine(GUI::ComboLineCtrlC::IC_GradeB, LINE_Grade, TEXTS, TOK_Grade), false);
    GUI::ComboLineCtrlC* poHeight = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_DHeight, 0, TOK_DHeight);
    poHeight->GetDistanceInputCtrl()->SetRange(-100.0, 100.0);
    Keep(poHeight, false);
    Keep(CreatePointLine(LINE_SecondPt, TOK_SecondPt, m_aoDefault[1]), false);
    GUI::ComboLineCtrlC* poRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Radius, 0, TOK_Radius);
    // Negative values are allowed because the sign tells the direction of the arc:
    // ShowStoredReference shows a clockwise arc as positive and any other as negative.
    poRadius->GetDistanceInputCtrl()->SetRange(-100000.0, 100000.0);
    poRadius->GetSubject().Attach(this);
    Keep(poRadius, false);
    Keep(NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Length, TEXTS, bLine ? TOK_LineLength : TOK_ArcLength), true);
    if (bNew)
    {
        poDist->GetDistanceInputCtrl()->SetValue(100.0);
        poRadius->GetDistanceInputCtrl()->SetValue(100.0);
    }
}

// Can be called repeatedly: each block is built only if its first line is missing, and just the
// choice of method lines is made anew. The constructor calls it for the full build, Execute after
// an event on the method line. The method line has to be there before GetMethod is asked further
// down.
void ManageNewEditInputDlgC::LayoutControls()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    if (!UTL_VERIFY(0 != poModel) || !UTL_VERIFY(0 != poModel->GetFeature()))
        return;
    const bool bLine = IsLine();
    if (GetCtrl(LINE_RefId) == nullptr)
    {
        GUI::ComboLineCtrlC* poId = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_RefId, TEXTS, TOK_RefId);
        poId->GetStringInputCtrl()->SetCharsCountMax(16);
        poId->GetStringInputCtrl()->SetString(poModel->GetFeature()->GetName());
        AddCtrl(poId);
        AddCtrl(new GUI::SeparatorCtrlC(ID_Separator1));
    }
    if (GetCtrl(LINE_Method) == nullptr)
    {
        GUI::ComboLineCtrlC* poMethod = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, LINE_Method, 0, TOK_Method);
        // Both branches are copied into vectors because the two arrays have different lengths,
        // three and two, and a conditional expression needs one common type for the loop.
        for (const MethodS& oMethod : bLine ? std::vector<MethodS>(std::begin(s_aLineMethods), std::end(s_aLineMethods))
                                            : std::vector<MethodS>(std::begin(s_aArcMethods), std::end(s_aArcMethods)))
            poMethod->GetComboBoxInputCtrl()->AddItem(StringC(TEXTS, oMethod.ulText), oMethod.nId);
        long lMethod = bLine ? poModel->GetLineMethod() : poModel->GetArcMethod();
        if (!poModel->IsNew())
        {
            Lines oLines;
            Arcs oArcs;
            // Only the accessor that fits the kind of reference is attached to the stored record,
            // and the method is then read from that same one.
            ODM::DbGenericResultAccessorC& oRecord = bLine ? static_cast<ODM::DbGenericResultAccessorC&>(oLines) : oArcs;
            oRecord.Attach(poModel->GetStoredRecord());
            lMethod = bLine ? oLines.GetMethodLines() : oArcs.GetMethodArcs();
            poMethod->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        }
        if (!poMethod->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(lMethod)))
            UTL_ASSERT_TEXT(bLine ? "m_poMethodCtrl->GetComboBoxInputCtrl()->SetSelectedId(eRLM)"
                                  : "m_poMethodCtrl->GetComboBoxInputCtrl()->SetSelectedId(eRAM)");
        // Attached after the selection above, so that setting the initial method can't lead
        // through Execute back into this function while the page is half built.
        poMethod->GetSubject().Attach(this);
        AddCtrl(poMethod);
        AddCtrl(new GUI::SeparatorCtrlC(ID_Separator2));
    }
    if (GetCtrl(LINE_StartPt) == nullptr)
    {
        // The defaults have to be loaded first, because CreatePointLine selects them while it
        // creates the choosers.
        if (poModel->IsNew())
            InitDefaultPoints();
        AddCtrl(CreatePointLine(LINE_StartPt, TOK_StartPt, m_aoDefault[0]));
        CreateLines();
        if (poModel->IsNew())
            SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(TEXTS, TOK_Data));
    }
    const long lMethod = GetMethod();
    // The second and the end point both start with the default at index 1, which gives a three
    // point arc the same point twice. The first time that method is laid out, the end moves to
    // index 2: with points A, B and C the arc runs A, B, C. Clearing the flag keeps a later change
    // of method from overwriting the surveyor's own choice.
    if (poModel->IsNew() && !bLine && lMethod == Arcs::RAM_ThreePoints && m_bArcEndDefaultPending)
    {
        m_bArcEndDefaultPending = false;
        if (!m_aoDefault[2].IsNull())
            Chooser(LINE_EndPt)->SelectedPointRef(m_aoDefault[2]);
    }
    ShowMethodLines(lMethod);
}

// Names the lines a method needs below the start point, in the order they are added to the page.
// ShowMethodLines uses the same list for taking lines off, so both directions stay matched. An
// unknown method, 0 included, has no lines.
std::vector<long> ManageNewEditInputDlgC::MethodLines(long lMethod) const
{
    if (IsLine())
    {
        switch (lMethod)
        {
        case Lines::RLM_TwoPoints: return {LINE_EndPt, LINE_Length};
        case Lines::RLM_AzimuthGrade: return {LINE_Azimuth, LINE_HDistGrid, LINE_Grade};
        case Lines::RLM_AzimuthDHeight: return {LINE_Azimuth, LINE_HDistGrid, LINE_DHeight};
        default: return {};
        }
    }
    switch (lMethod)
    {
    case Arcs::RAM_ThreePoints: return {LINE_SecondPt, LINE_EndPt, LINE_Length};
    case Arcs::RAM_Radius: return {LINE_EndPt, LINE_Radius, LINE_Length};
    default: return {};
    }
}

// Swaps the lines of the method shown before for those of the given one. Going from RLM_TwoPoints
// to RLM_AzimuthGrade, the end point and length lines go back to m_mapIdle, then azimuth, distance
// and grade are added. Releasing comes first because the methods share lines, such as the length
// of both arc methods, and a shared line must be idle to be added again.
void ManageNewEditInputDlgC::ShowMethodLines(long lMethod)
{
    for (const long lId : MethodLines(IsLine() ? m_lShownLineMethod : m_lShownArcMethod))
    {
        GUI::BaseCtrlC* poReleased = ReleaseCtrl(lId);
        if (poReleased == nullptr)
            UTL_ASSERT_TEXT("RemoveCtrl(line)");
        else
            m_mapIdle[lId].reset(static_cast<GUI::ComboLineCtrlC*>(poReleased));
    }
    m_lShownLineMethod = 0;
    m_lShownArcMethod = 0;
    if (lMethod == 0)
    {
        UTL_ASSERT_TEXT("false");
        lMethod = IsLine() ? static_cast<long>(Lines::RLM_TwoPoints) : static_cast<long>(Arcs::RAM_Radius);
    }
    for (const long lId : MethodLines(lMethod))
    {
        auto it = m_mapIdle.find(lId);
        if (it != m_mapIdle.end())
        {
            // Ownership passes to the page before the entry is erased, so the erase destroys an
            // empty pointer and not the control.
            AddCtrl(it->second.release());
            m_mapIdle.erase(it);
        }
    }
    (IsLine() ? m_lShownLineMethod : m_lShownArcMethod) = lMethod;
}

// The answer tells whether the point can still be used, not whether there is a text: a removed
// point gives its id together with false, so the page can still show which point it was. A null
// reference, a failed load or a database error gives false and an empty text.
bool ManageNewEditInputDlgC::GetPointIdText(const ODM::DbObjectC& oPoint, StringC& strId) const
{
    strId = StringC();
    if (oPoint.IsNull() || oPoint.GetDatabase() == nullptr)
        return false;
    try
    {
        ODM::DbPointS oData;
        if (!oPoint.GetDatabase()->LoadPoint(oPoint, oData))
            return false;
        strId = oData.m_strId;
        return (oData.m_ulFlags & ODM::PF_Removed) == 0;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// Finds the start or end point of a stored arc by position, from the first or last vertex of its
// geometry. The answer is a null object if there are no vertices, no database or no point at that
// place.
ODM::DbObjectC ManageNewEditInputDlgC::ArcVertexPoint(bool bEnd) const
{
    const ManageReferenceNewEditModelC* poModel = GetModel();
    const std::vector<ODM::DbVertexS>& vecVertices = poModel->GetFeature()->GetGeometry();
    if (vecVertices.empty() || poModel->GetDatabase() == nullptr)
        return ODM::DbObjectC();
    const ODM::DbVertexS& oVertex = bEnd ? vecVertices.back() : vecVertices.front();
    ODM::DbPointFilterS oFilter;
    oFilter.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
    oFilter.m_dEast = oVertex.m_dEast;
    oFilter.m_dNorth = oVertex.m_dNorth;
    oFilter.m_ulMaxCount = 1;
    for (const ODM::DbPointS& oPoint : poModel->GetDatabase()->LoadPoints(oFilter))
    {
        // The nearest point may still be another one, so it has to agree in both east and north. A
        // difference of 0.0000005 is accepted, one of 0.00001 is not; the height isn't compared.
        if (std::fabs(oPoint.m_dEast - oVertex.m_dEast) < 1e-6 && std::fabs(oPoint.m_dNorth - oVertex.m_dNorth) < 1e-6)
            return poModel->GetDatabase()->FindPointByUniqueId(oPoint.m_ulUniqueId);
    }
    return ODM::DbObjectC();
}

// Collects the point references first and writes their ids in one loop at the end. For a line,
// points and values come from the record, limited to those its method uses. For an arc, the record
// gives just the method and the second point; the end points come from the vertices and the radius
// from the shape.
void ManageNewEditInputDlgC::ShowStoredReference()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    ODM::DbFeatureC* poFeature = poModel->GetFeature();
    std::vector<std::pair<long, ODM::DbObjectC>> vecPoints;
    if (IsLine())
    {
        Lines oRecord;
        oRecord.Attach(poModel->GetStoredRecord());
        ODM::DbObjectC oPoint;
        vecPoints.emplace_back(LINE_StartPt, oRecord.GetStartPt(oPoint));
        const long lMethod = oRecord.GetMethodLines();
        if (lMethod == Lines::RLM_TwoPoints)
            vecPoints.emplace_back(LINE_EndPt, oRecord.GetEndPt(oPoint));
        if (lMethod == Lines::RLM_AzimuthGrade || lMethod == Lines::RLM_AzimuthDHeight)
        {
            Number(GetLine(LINE_Azimuth))->SetValue(oRecord.GetAzimuth());
            Number(GetLine(LINE_HDistGrid))->SetValue(oRecord.GetHDistGrid());
        }
        if (lMethod == Lines::RLM_AzimuthGrade)
            Number(GetLine(LINE_Grade))->SetValue(oRecord.GetGrade());
        if (lMethod == Lines::RLM_AzimuthDHeight)
            Number(GetLine(LINE_DHeight))->SetValue(oRecord.GetDHeight());
    }
    else
    {
        Arcs oRecord;
        oRecord.Attach(poModel->GetStoredRecord());
        vecPoints.emplace_back(LINE_StartPt, ArcVertexPoint(false));
        vecPoints.emplace_back(LINE_EndPt, ArcVertexPoint(true));
        ODM::DbObjectC oPoint;
        if (oRecord.GetMethodArcs() == Arcs::RAM_ThreePoints)
            vecPoints.emplace_back(LINE_SecondPt, oRecord.GetSecondPt(oPoint));
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = poFeature->GetShape();
        const auto* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
        const auto* poArc = poCurve == nullptr || poCurve->GetSegmentCount() == 0
                                ? nullptr
                                : dynamic_cast<const GMP::CircularArcC*>(poCurve->GetSegment(0));
        // The sign carries the direction: a clockwise arc of radius 50 is shown as 50, the
        // opposite one as -50. The value is also set for a three point arc, whose radius line is
        // idle, since GetLine finds idle lines too.
        if (UTL_VERIFY(0 != poArc))
            Number(GetLine(LINE_Radius))->SetValue(poArc->IsClockwise() ? poArc->GetRadius() : -poArc->GetRadius());
    }
    bool bPointGone = false;
    for (const auto& [lId, oPoint] : vecPoints)
    {
        StringC strId;
        const bool bUsable = GetPointIdText(oPoint, strId);
        GUI::ComboLineCtrlC* poLine = GetLine(lId);
        poLine->GetStringInputCtrl()->SetString(strId);
        // A point that is gone has its line disabled, while a usable one merely can't take the
        // focus. The message follows after the loop, so it appears once even when several points
        // are gone.
        poLine->SetCtrlState(bUsable ? GUI::BaseCtrlC::CS_FocusUnable : GUI::BaseCtrlC::CS_Disabled);
        bPointGone = bPointGone || !bUsable;
    }
    if (bPointGone)
        ABL::MessageBoxC(3, MSG_PointGone, TEXTS, TOK_PointGone, GUI::MessageDialogC::BTN_Ok).Run();
}

void ManageNewEditInputDlgC::UpdateCtrls()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    if (!UTL_VERIFY(0 != poModel) || !UTL_VERIFY(0 != poModel->GetFeature()))
        return;
    GUI::ComboLineStringInputC* poId = GetLine(LINE_RefId)->GetStringInputCtrl();
    // The page is filled when it is first shown: what the surveyor typed stays when it is
    // shown again, and a point gone from the job is told once.
    if (!m_bStoredShown)
    {
        m_bStoredShown = true;
        if (poModel->IsNew())
        {
            poId->SetString(poModel->GetProposedId());
            poId->SetUserModified(true);
        }
        else
        {
            poId->SetString(poModel->GetFeature()->GetName());
            ShowStoredReference();
        }
    }
    // RefreshFromModel ends with UpdateLength itself, so the length is worked out once on either
    // path.
    if (m_bRefreshPending)
    {
        m_bRefreshPending = false;
        RefreshFromModel();
    }
    else
    {
        UpdateLength();
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void ManageNewEditInputDlgC::StoreToModel()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    if (!UTL_VERIFY(0 != poModel) || poModel->GetFeature() == nullptr || !UTL_VERIFY(0 != GetLine(LINE_Method)))
        return;
    // The references and the data of the second point are cleared before the method stores its
    // own. Otherwise a change from two points to an azimuth method would leave the earlier end
    // point in the model.
    poModel->SetPointLayerOff(!poModel->IsNew());
    poModel->SetStartPointRef(ODM::DbObjectC());
    poModel->SetEndPointRef(ODM::DbObjectC());
    poModel->SetSecondPointRef(ODM::DbObjectC());
    poModel->SetSecondPointDescriptor(SensorData::PositionC());
    poModel->SetSecondPointCoordinates(GMP::Point3DC());
    if (IsLine())
        StoreLine();
    else if (!StoreArc())
        return;
    // Notes which point line has the focus, so that RefreshFromModel can return it there. Focus on
    // any other line, or on none, is kept as AP_None.
    const GUI::BaseCtrlC* poFocus = GetFocusCtrl();
    const long lFocus = poFocus == nullptr ? 0 : poFocus->GetId();
    poModel->SetActivePoint(lFocus == LINE_StartPt    ? ManageReferenceNewEditModelC::AP_Start
                            : lFocus == LINE_SecondPt ? ManageReferenceNewEditModelC::AP_Second
                            : lFocus == LINE_EndPt    ? ManageReferenceNewEditModelC::AP_End
                                                      : ManageReferenceNewEditModelC::AP_None);
}

// A stored reference takes its points from the record, because its lines hold only text and have
// no chooser to ask. Azimuth, distance, grade and height difference are read from the lines in
// both cases; ShowStoredReference has filled them for a stored reference.
void ManageNewEditInputDlgC::StoreLine()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    const long lMethod = GetMethod();
    poModel->SetLineMethod(lMethod);
    Lines oRecord;
    if (!poModel->IsNew())
        oRecord.Attach(poModel->GetStoredRecord());
    ODM::DbObjectC oPoint;
    const ODM::DbObjectC oStart = poModel->IsNew() ? ChosenPoint(LINE_StartPt) : oRecord.GetStartPt(oPoint);
    switch (lMethod)
    {
    case Lines::RLM_TwoPoints:
        poModel->SetStartPointRef(oStart);
        poModel->SetEndPointRef(poModel->IsNew() ? ChosenPoint(LINE_EndPt) : oRecord.GetEndPt(oPoint));
        break;
    case Lines::RLM_AzimuthGrade:
    case Lines::RLM_AzimuthDHeight:
        poModel->SetStartPointRef(oStart);
        poModel->SetAzimuth(Number(GetLine(LINE_Azimuth))->GetValue());
        poModel->SetHDistGrid(Number(GetLine(LINE_HDistGrid))->GetValue());
        if (lMethod == Lines::RLM_AzimuthGrade)
            poModel->SetGrade(Number(GetLine(LINE_Grade))->GetValue());
        else
            poModel->SetDHeight(Number(GetLine(LINE_DHeight))->GetValue());
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// The end points of a stored arc are searched by position again, as in ShowStoredReference, while
// its second point comes from the record.
bool ManageNewEditInputDlgC::StoreArc()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    const long lMethod = GetMethod();
    poModel->SetArcMethod(lMethod);
    Arcs oRecord;
    if (!poModel->IsNew())
        oRecord.Attach(poModel->GetStoredRecord());
    ODM::DbObjectC oPoint;
    poModel->SetStartPointRef(poModel->IsNew() ? ChosenPoint(LINE_StartPt) : ArcVertexPoint(false));
    poModel->SetEndPointRef(poModel->IsNew() ? ChosenPoint(LINE_EndPt) : ArcVertexPoint(true));
    switch (lMethod)
    {
    case Arcs::RAM_ThreePoints:
        poModel->SetSecondPointRef(poModel->IsNew() ? ChosenPoint(LINE_SecondPt) : oRecord.GetSecondPt(oPoint));
        if (!poModel->GetSecondPointRef().IsNull())
        {
            ODM::DbPointS oData;
            // The model receives the second point's coordinates with a description of their
            // system, datum and height kind. If the point can't be loaded, both keep the empty
            // values StoreToModel has just set.
            if (poModel->GetDatabase() != nullptr && poModel->GetDatabase()->LoadPoint(poModel->GetSecondPointRef(), oData))
            {
                SensorData::PositionC oDescriptor;
                oDescriptor.SetCoordinateKind(oData.m_nCoordSystemKind);
                oDescriptor.SetGeodeticDatum(oData.m_nDatumKind);
                oDescriptor.SetHeightKind(oData.m_nHeightKind);
                poModel->SetSecondPointDescriptor(oDescriptor);
                poModel->SetSecondPointCoordinates(GMP::Point3DC(oData.m_dEast, oData.m_dNorth, oData.m_dHeight));
            }
        }
        break;
    case Arcs::RAM_Radius: poModel->SetRadius(Number(GetLine(LINE_Radius))->GetValue()); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    return true;
}

// Brings the points held in the model back into the choosers. A null reference leaves the
// chooser's selection alone, and a stored reference, which has no choosers, is passed over. The
// length comes last so that it is worked out from the points just selected.
void ManageNewEditInputDlgC::RefreshFromModel()
{
    const ManageReferenceNewEditModelC* poModel = GetModel();
    if (!UTL_VERIFY(0 != poModel))
        return;
    const std::pair<long, ODM::DbObjectC> aoPoints[] = {{LINE_StartPt, poModel->GetStartPointRef()},
                                                        {LINE_EndPt, poModel->GetEndPointRef()},
                                                        {LINE_SecondPt, poModel->GetSecondPointRef()}};
    for (const auto& [lId, oPoint] : aoPoints)
    {
        ABL::DataManagementPointCtrlC* poChooser = Chooser(lId);
        if (poChooser != nullptr && !oPoint.IsNull() && !poChooser->SelectedPointRef(oPoint))
            UTL_ASSERT_TEXT("poChooser->SelectedPointRef(oRef)");
    }
    switch (poModel->GetActivePoint())
    {
    case ManageReferenceNewEditModelC::AP_Start: SetFocus(LINE_StartPt); break;
    case ManageReferenceNewEditModelC::AP_Second: SetFocus(LINE_SecondPt); break;
    case ManageReferenceNewEditModelC::AP_End: SetFocus(LINE_EndPt); break;
    default: break;
    }
    UpdateLength();
}

// Does nothing unless the length line is on the page, which the azimuth methods don't have.
// Otherwise it has the reference built, takes the geometry from the model and measures it in the
// job's grid.
void ManageNewEditInputDlgC::UpdateLength()
{
    GUI::ComboLineCtrlC* poLength = GetLine(LINE_Length);
    if (poLength == nullptr || !poLength->HasParent())
        return;
    BuildReference(false);
    const ManageReferenceNewEditModelC* poModel = GetModel();
    GMP::LineC oLine;
    GMP::CircularArcC oArc;
    const bool bDefined = poModel != nullptr && (IsLine() ? poModel->GetLineGeometry(oLine) : poModel->GetArcGeometry(oArc));
    const std::string strJobGrid = bDefined ? CVT::ConverterC::GetJobDefinition(poModel->GetDatabase()) : std::string();
    const bool bInGrid = bDefined && (IsLine() ? ProjectToGrid(oLine, strJobGrid) : ProjectToGrid(oArc, strJobGrid));
    const double dLength = IsLine() ? oLine.GetLength() : oArc.GetLength();
    // The line is emptied rather than left alone when there is no length, so a value from an
    // earlier choice of points can't stay beside the new one.
    if (bInGrid && !GMP::IsUndefined(dLength))
        poLength->GetDistanceInputCtrl()->SetValue(dLength);
    else
        poLength->GetDistanceInputCtrl()->SetEmpty();
}

// Opens data management for a new reference, first making the reference's job the measurement job
// if it is another. The previous job's info and device are kept in members, because they are
// needed only when OnDataManagementClosed switches back.
void ManageNewEditInputDlgC::OnF5Pressed()
{
    const ManageReferenceNewEditModelC* poModel = GetModel();
    auto* poHost = dynamic_cast<ManageNewEditInputControllerC*>(GUI::AppC::GetActiveController());
    if (!UTL_VERIFY(0 != poModel) || poHost == nullptr || !poModel->IsNew())
        return;
    // The point line F5 was pressed on takes the point chosen there, and the focus back.
    GUI::BaseCtrlC* poFocus = GetFocusCtrl();
    // 0 stands for F5 pressed away from a point line; the point chosen in data management is then
    // not put into any line.
    m_lF5Line = dynamic_cast<ABL::DataManagementPointCtrlC*>(poFocus) != nullptr ? poFocus->GetId() : 0;
    ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    if (poModel->GetDatabase() != poFramework->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob))
    {
        // Set first, so that the close brings the job before back whatever happens between.
        m_bJobSwitched = true;
        m_oSysMeasJobDbInfo = poFramework->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob);
        m_eSysMeasJobDevice = poFramework->GetJobDevice(ABL::AppSystemInfoC::JM_MeasJob);
        const ODM::JobInfoC oTempJobDbInfo =
            poModel->GetDatabase() == nullptr ? ODM::JobInfoC() : poModel->GetDatabase()->GetJobInfo();
        if (poModel->GetDatabase() == nullptr ||
            !ABL::JobComboBoxC::ActivateJob(&oTempJobDbInfo, oTempJobDbInfo.GetDevice(), ABL::AppSystemInfoC::JM_MeasJob))
        {
            // The points of another job than this page shows would be edited, and the close
            // would bring back a job saved for nothing.
            m_bJobSwitched = false;
            GUI::AppC::ShowMessage(StringC(TEXTS, TOK_JobNotOpened));
            return;
        }
    }
    if (!poHost->AddController(ManageNewEditInputControllerC::CTL_DataManagement,
                               new ABL::DataManagementControllerC(nullptr, nullptr, 0, 0, nullptr), true))
        UTL_ASSERT_TEXT("AddController(CTL_DataManagement)");
}

// Called for every close of data management, with a null object if no point was chosen. The
// measurement job is switched back first, and only if OnF5Pressed changed it.
void ManageNewEditInputDlgC::OnDataManagementClosed(const ODM::DbObjectC& oChosen)
{
    if (m_bJobSwitched)
    {
        m_bJobSwitched = false;
        if (!ABL::JobComboBoxC::ActivateJob(&m_oSysMeasJobDbInfo, m_eSysMeasJobDevice, ABL::AppSystemInfoC::JM_MeasJob))
            UTL_ASSERT_TEXT("ABL::JobComboBoxC::ActivateJob(&m_oSysMeasJobDbInfo, m_eSysMeasJobDevice, "
                            "ABL::AppSystemInfoC::JM_MeasJob)");
    }
    InitDefaultPoints();
    // The choosers read their lists again before the chosen point is selected below, as it may
    // have been created in data management and be missing from the lists they had. For a line the
    // second point's chooser is idle, but GetLine still finds it.
    for (const long lId : {LINE_StartPt, LINE_SecondPt, LINE_EndPt})
    {
        if (ABL::DataManagementPointCtrlC* poChooser = Chooser(lId))
            poChooser->ReloadList();
    }
    // The focus goes back to the line F5 was pressed on even without a choice; its selection is
    // changed only by a point that isn't null.
    if (ABL::DataManagementPointCtrlC* poChooser = m_lF5Line == 0 ? nullptr : Chooser(m_lF5Line))
    {
        if (!oChosen.IsNull() && !poChooser->SelectedPointRef(oChosen))
            UTL_ASSERT_TEXT("poF5PointCtrl->SelectedPointRef(oChosen)");
        poChooser->SetFocus();
    }
    m_lF5Line = 0;
    UpdateLength();
}
} // namespace STO
