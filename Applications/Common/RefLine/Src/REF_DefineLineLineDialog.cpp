/*
 * Lets the user pick a line or area of the job by name and shows its type, length, start chainage
 * and height mode. The constructor builds the controls and attaches the page to the line list,
 * whose events arrive in Execute and lead to OnLineChanged. That method loads the feature, fills
 * the display lines and remembers its id and name, which StoreCtrls later writes to the model.
 * SelectLine takes the same path from code, with a flag that decides whether a change of line may
 * reset the model's direction. The height mode travels separately, through the configuration
 * model.
 */
#include "REF_DefineLineLineDialog.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "REF_ReflineLoader.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "GMP/PolycurveC.h"
#include "GTK_FeatureAccessor.h"
#include "GTK_Model.h"
#include "GTK_ReferenceComboBox.h"
#include "GTK_ReferenceComboLine.h"
#include "GTK_ReferencesListIterator.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_LINE = 276;
constexpr unsigned long TOK_TYPE = 277;
constexpr unsigned long TOK_LENGTH = 278;
// 102 of these texts is a column set of the toolkit's file chooser ("Name and time"):
// the start chainage takes its own caption.
constexpr unsigned long TOK_START_CHAINAGE = 430;
constexpr unsigned long TOK_HEIGHT_MODE = 128;
// Indexed by height mode minus one, since modes count from 1: mode 1 shows token 344 and mode 4,
// the terrain model, shows 347.
constexpr unsigned long TOK_HEIGHT_MODES[] = {344, 345, 346, 347};
constexpr short HEIGHT_MODE_DTM = 4;
constexpr unsigned short LINE_SPACE = 16;
// The common texts naming a line's kind.
constexpr unsigned long TOK_LINE_ARC = 10615;
constexpr unsigned long TOK_LINE_STRAIGHT = 10616;
constexpr unsigned long TOK_LINE_OTHER = 10617;
constexpr unsigned long TOK_LINE_AREA = 10618;
constexpr std::uint32_t ALL_TYPES = 0xFFFF;
// The chainage mode that counts distances along the line.
constexpr short CHAINAGE_MODE_DISTANCE = 1;

GUI::ComboLineCtrlC* NewLine(short nInput, long lId, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(REFLINE_TEXTS, ulToken);
    return poLine;
}

// A curve of one segment is named by that segment, and a single segment that is neither arc nor
// straight falls through to the general word. The area word needs more than one segment as well as
// an area geometry, so an area of one arc segment is still called an arc.
unsigned long TypeToken(const GMP::PolycurveC& oCurve)
{
    const size_t nSegments = oCurve.GetSegmentCount();
    if (nSegments == 1)
    {
        const auto eKind = oCurve.GetSegment(0)->GetGeometryType();
        if (eKind == GMP::GeometryBaseC::GT_CircularArcSegment)
        {
            return TOK_LINE_ARC;
        }
        if (eKind == GMP::GeometryBaseC::GT_LineSegment)
        {
            return TOK_LINE_STRAIGHT;
        }
    }
    const auto eType = oCurve.GetGeometryType();
    if (nSegments > 1 && (eType == GMP::GeometryBaseC::GT_Area2D || eType == GMP::GeometryBaseC::GT_Area3D))
    {
        return TOK_LINE_AREA;
    }
    return TOK_LINE_OTHER;
}

// A failed store is reported with its text, and the caller carries on with the remaining values.
void Check(bool bDone, const char* pszAssertion)
{
    if (!bDone)
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}
} // namespace

DefineLineLineDialogC::DefineLineLineDialogC(RefLineModelC* poModel)
{
    // Returning here leaves m_poGtkModel and m_poLineCtrl null, which is why SelectLine and
    // OnLineChanged test them.
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
        return;
    }
    SetDialogNumber(DIALOG_NUMBER);
    m_poGtkModel = poModel->GetGtkModel();
    // The toolkit model gets its database, the current line name and the area setting before the
    // line control is built on it.
    m_poGtkModel->SetDatabase(poModel->GetJobHelper()->GetDatabase());
    poModel->GetItemVal(RefLineModelC::MI_LINE_NAME, m_poGtkModel->m_strLineName);
    // Areas are offered as well as lines.
    m_poGtkModel->m_bExcludeAreas = false;
    m_poLineCtrl = new GTK::GtkReferenceComboLineC(m_poGtkModel, false);
    m_poLineCtrl->SetId(CTL_Line);
    m_poLineCtrl->SetLabel(REFLINE_TEXTS, TOK_LINE);
    // From here on the list's events reach Execute; the destructor undoes this with DetachAll.
    m_poLineCtrl->GetSubject().Attach(this);
    AddCtrl(m_poLineCtrl);
    GUI::ComboLineCtrlC* poType = NewLine(GUI::ComboLineCtrlC::IC_String, CTL_LineType, TOK_TYPE);
    poType->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poType);
    AddSpacer();
    GUI::ComboLineCtrlC* poLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTL_Length, TOK_LENGTH);
    poLength->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poLength);
    GUI::ComboLineCtrlC* poStart = NewLine(GUI::ComboLineCtrlC::IC_Chainage, CTL_StartChainage, TOK_START_CHAINAGE);
    poStart->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poStart);
    InsertEmptyLine(LINE_SPACE);
    GUI::ComboLineCtrlC* poHeight = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, CTL_HeightMode, TOK_HEIGHT_MODE);
    // The terrain model's heights only with a DTM job.
    const short nModes = poModel->IsDtmUsed() ? HEIGHT_MODE_DTM : HEIGHT_MODE_DTM - 1;
    for (short nMode = 1; nMode <= nModes; ++nMode)
    {
        poHeight->GetComboBoxInputCtrl()->AddItem(StringC(REFLINE_TEXTS, TOK_HEIGHT_MODES[nMode - 1]), nMode);
    }
    AddCtrl(poHeight);
}

DefineLineLineDialogC::~DefineLineLineDialogC()
{
    // The page is an observer of its line control, so it has to let go before it is destroyed;
    // otherwise an event could reach a dead object.
    DetachAll();
}

// Gives null for an id that is not on the page or is not a combo line. The callers here use the
// result untested, so they may only ask for ids the constructor has added.
GUI::ComboLineCtrlC* DefineLineLineDialogC::GetCtrlLine(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}

void DefineLineLineDialogC::Execute(long lEventId, long lCtrlId)
{
    // Both picking from the list and typing a name lead to a new lookup; events of the other
    // controls are ignored.
    if (lCtrlId == CTL_Line &&
        (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged || lEventId == GUI::BaseCtrlC::EVT_ValueEntered))
    {
        OnLineChanged();
    }
}

void DefineLineLineDialogC::SelectLine(const StringC& strName, bool bResetReverse)
{
    if (m_poGtkModel == nullptr || m_poLineCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poGtkModel->m_strLineName = strName;
    // The list is made on first need.
    m_poLineCtrl->GetReferenceBox()->GetListIterator();
    // The list announces the choice as it makes it: the flag is set before.
    m_bResetReverse = bResetReverse;
    // The box is filled afresh from the list standing on the name, which may be new to it.
    m_poLineCtrl->GetReferenceBox()->SelectModelReference();
    m_poLineCtrl->GetComboBoxInputCtrl()->SelectText(strName);
    // Set a second time because a notification during the selection runs OnLineChanged, which puts
    // the flag back to true. Without this the explicit call below could reset a direction the
    // caller asked to keep.
    m_bResetReverse = bResetReverse;
    OnLineChanged();
}

// Looks the name up first and loads the feature in a second step. Each step has its own catch, so
// a database error is shown to the user and does not leave this method.
void DefineLineLineDialogC::OnLineChanged()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || m_poGtkModel == nullptr || m_poLineCtrl == nullptr)
    {
        return;
    }
    const StringC strName = m_poLineCtrl->GetComboBoxInputCtrl()->GetSelectedText();
    ODM::DbObjectC oLine;
    try
    {
        oLine = GTK::GtkModelC::FindLineByName(strName, m_poGtkModel->m_poDatabase, ALL_TYPES);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
    // Reached for an unknown name and also after a database error in the lookup. The page keeps
    // showing the previous line with its id and name, and the flag is set back for the next
    // change.
    if (oLine.IsNull())
    {
        m_bResetReverse = true;
        return;
    }
    try
    {
        // The guard spans the whole block, so the shape, the length and the start chainage are
        // read under one transaction.
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        ODM::DbFeatureC oFeature;
        m_poGtkModel->m_poDatabase->LoadFeature(oLine, oFeature);
        // The counted pointer has to outlive poCurve, which only borrows the shape.
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
        const auto* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
        if (poCurve == nullptr)
        {
            UTL_ASSERT_TEXT("false");
        }
        else
        {
            GetCtrlLine(CTL_LineType)->GetStringInputCtrl()->SetString(StringC(0, TypeToken(*poCurve)));
            GetCtrlLine(CTL_Length)->GetDistanceInputCtrl()->SetValue(
                ReflineLoaderC::GetLineLength(*m_poGtkModel->m_poDatabase, oFeature, *poCurve));
            // The name is taken from the loaded feature rather than from the text in the list, and
            // it is the one StoreCtrls hands on.
            m_strSelectedLineName = oFeature.GetName();
            // The previous id is needed below to tell a real change of line from a refresh of the
            // same one, and 0 means that this page has not shown a line yet.
            const unsigned long ulOldId = m_ulSelectedLineId;
            m_ulSelectedLineId = oLine.GetId();
            // The first line a fresh page finds keeps the direction only when it is the model's
            // own line; any other, also after a job change or a reversal left with ESC, starts
            // forward, as does every change of line after it.
            long lModelLine = 0;
            poModel->GetItemVal(RefLineModelC::MI_LINE_INDEX, lModelLine);
            const bool bModelsOwn =
                ulOldId == 0 && lModelLine != 0 && static_cast<unsigned long>(lModelLine) == m_ulSelectedLineId;
            if (m_bResetReverse && m_ulSelectedLineId != ulOldId && !bModelsOwn)
            {
                poModel->SetReverseLine(false);
            }
            ShowStartChainage(oLine, m_strSelectedLineName);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
    // The flag holds for one change only: a request to keep the direction must not carry over to
    // the user's next choice.
    m_bResetReverse = true;
}

void DefineLineLineDialogC::ShowStartChainage(const ODM::DbObjectC& oLine, const StringC& strName)
{
    // The list stands on the line shown, for the choosers that open on it.
    if (m_poGtkModel->m_poReferencesListIter != nullptr)
    {
        m_poGtkModel->m_poReferencesListIter->SearchName(strName, false);
    }
    // Read from the line's own record: a line the toolkit cannot take as a reference
    // (transition curves) is still shown without a complaint while the surveyor browses.
    GTK::GtkFeatureAccessorC oAccessor(m_poGtkModel->m_poDatabase);
    oAccessor.Attach(oLine);
    GetCtrlLine(CTL_StartChainage)->GetChainageInputCtrl()->SetValue(oAccessor.GetStartChainage());
}

void DefineLineLineDialogC::UpdateCtrls()
{
    GUI::StandardDialogC::UpdateCtrls();
    const RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || poModel->GetConfigModel() == nullptr)
    {
        return;
    }
    const ConfigModelC* poConfig = poModel->GetConfigModel();
    // In distance mode the start chainage is disabled; in the other modes it is shown normally but
    // still cannot take the focus.
    GetCtrlLine(CTL_StartChainage)
        ->SetCtrlState(poConfig->GetChainageMode() == CHAINAGE_MODE_DISTANCE ? GUI::BaseCtrlC::CS_Disabled
                                                                              : GUI::BaseCtrlC::CS_FocusUnable);
    GetCtrlLine(CTL_HeightMode)->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poConfig->GetHeightMode()));
    auto* poList = dynamic_cast<GTK::GtkReferencesListIteratorC*>(m_poLineCtrl->GetComboBoxInputCtrl()->GetListIterator());
    // An outdated list is refreshed before OnLineChanged reads the selected text from it.
    if (poList != nullptr && poList->IsListOutdated())
    {
        poList->Refresh(true);
    }
    OnLineChanged();
}

// The height mode is saved whenever the page is left, independently of StoreCtrls, which does not
// touch it.
void DefineLineLineDialogC::OnDialogDeactivated()
{
    GUI::StandardDialogC::OnDialogDeactivated();
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        poModel->GetConfigModel()->SetHeightMode(GetCtrlLine(CTL_HeightMode)->GetComboBoxInputCtrl()->GetSelectedId());
    }
}

void DefineLineLineDialogC::StoreCtrls()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return;
    }
    const StringC strType = GetCtrlLine(CTL_LineType)->GetStringInputCtrl()->GetString();
    const double dLength = GetCtrlLine(CTL_Length)->GetDistanceInputCtrl()->GetValue();
    const double dStartChainage = GetCtrlLine(CTL_StartChainage)->GetChainageInputCtrl()->GetValue();
    // The old index must be read before the new one is written just below, or the comparison
    // further down would always find the same line.
    long lOldIndex = 0;
    poModel->GetItemVal(RefLineModelC::MI_LINE_INDEX, lOldIndex);
    Check(poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(m_ulSelectedLineId)),
          "SetItemVal(MI_LINE_INDEX, m_ulSelectedLineId)");
    Check(poModel->SetItemVal(RefLineModelC::MI_LINE_NAME, m_strSelectedLineName),
          "SetItemVal(MI_LINE_NAME, m_oSelectedLineName)");
    Check(poModel->SetItemVal(RefLineModelC::MI_LINE_TYPE, strType), "SetItemVal(MI_LINE_TYPE, oLineType)");
    Check(poModel->SetItemVal(RefLineModelC::MI_LINE_LENGTH, dLength), "SetItemVal(MI_LINE_LENGTH, dLength)");
    Check(poModel->SetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, dStartChainage),
          "SetItemVal(MI_LINE_START_CHAINAGE, dStartChainage)");
    double dDistAlong = 0.0;
    if (static_cast<unsigned long>(lOldIndex) == m_ulSelectedLineId)
    {
        // The same line again: the defined point stays where it was along it.
        dDistAlong = poModel->GetDefinedDistAlong();
    }
    else
    {
        // A different line starts from its beginning, at segment 1 with no offsets, because the
        // old values were measured along another line.
        Check(poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 1L), "SetItemVal(MI_SEGMENT_INDEX, 1)");
        Check(poModel->SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, 0.0), "SetItemVal(MI_DEFINED_OFFSET, 0.0)");
        Check(poModel->SetItemVal(RefLineModelC::MI_DEFINED_VERTICAL_OFFSET, 0.0),
              "SetItemVal(MI_DEFINED_VERTICAL_OFFSET, 0.0)");
        Check(poModel->SetItemVal(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE, 0.0),
              "SetItemVal(MI_DEFINED_DIST_ALONG_LINE, 0.0)");
    }
    // For a line starting at chainage 100 with the point 25 along it, this stores 125 when the
    // same line is confirmed, and 100 when the line is new.
    Check(poModel->SetItemVal(RefLineModelC::MI_DEFINED_CHAINAGE, dStartChainage + dDistAlong),
          "SetItemVal(MI_DEFINED_CHAINAGE, dStartChainage + dDistAlong)");
}
} // namespace REF
