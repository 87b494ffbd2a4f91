/*
 * Shows the values of the model's selected line, taken from its node in the cross section at the
 * chainage. OnDialogCreated builds the rows once; after that UpdateCtrls, OnF5Pressed and Execute
 * adjust the model first and then call ShowLineInfo, which rewrites captions, line choice and
 * values from it. The selected line and the horizontal or vertical view are held in the model, not
 * here, so a redraw needs no state of the dialog beyond its row pointers.
 */
#include "CV_ViewDataLineInfoDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_Crosssection.h"
#include "CV_GeneralRoutines.h"
#include "CV_ViewDataModel.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long CONTEXT_NUMBER = 490;
constexpr unsigned long TOK_HORIZONTAL_KEY = 856;
constexpr unsigned long TOK_VERTICAL_KEY = 497;

// The two text tokens of a row whose meaning changes with the view; ShowCaptions picks one of them
// after each switch.
struct CaptionS
{
    unsigned long ulHorizontal;
    unsigned long ulVertical;
};
// Lines 5 to 8 name the alignment shown.
constexpr CaptionS TANGENT_CAPTION{492, 640};
constexpr CaptionS RADIUS_CAPTION{493, 500};
constexpr CaptionS TYPE_CAPTION{494, 501};
constexpr CaptionS OFFSET_CAPTION{495, 502};

StringC CorvaneText(unsigned long ulToken) { return StringC(ODM::DbApplicationC::AT_Corvane, ulToken); }

GUI::ComboLineCtrlC* NewLine(short nInputType, long lId, unsigned long ulCaption, GUI::BaseCtrlC::CtrlStateE eState)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(CorvaneText(ulCaption));
    poLine->SetCtrlState(eState);
    return poLine;
}

// Gives an empty value instead of 0.0 where the line does not exist, because 0 would read as a
// real coordinate.
KRT::ValueC Coordinate(double dValue, bool bOnLine)
{
    return bOnLine ? KRT::ValueC(dValue) : KRT::ValueC();
}
} // namespace

ViewDataLineInfoDialogC::ViewDataLineInfoDialogC(ViewDataModelC* poModel)
{
    SetHelpId(CONTEXT_NUMBER, 0);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ViewDataLineInfoDialogC::SetModel(poModel)");
    }
    if (poModel != nullptr)
    {
        // Starts in the horizontal view, which matches the captions OnDialogCreated gives rows 5
        // to 8.
        poModel->SetHorizontal(true);
    }
}

// The body runs before any base class is destroyed, so the links made with Attach are cut while
// the dialog is still whole.
ViewDataLineInfoDialogC::~ViewDataLineInfoDialogC() { DetachAll(); }

// Null when there is no model or when it is of another type, so callers test the result before
// using it.
ViewDataModelC* ViewDataLineInfoDialogC::Model() const { return dynamic_cast<ViewDataModelC*>(GetModel()); }

void ViewDataLineInfoDialogC::OnDialogCreated()
{
    const GUI::BaseCtrlC::CtrlStateE eShown = GUI::BaseCtrlC::CS_FocusUnable;
    m_pCtrlLine = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, LINE_Line, 488, GUI::BaseCtrlC::CS_ReadWrite);
    m_pCtrlEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Easting, 489, eShown);
    m_pCtrlNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Northing, 490, eShown);
    m_pCtrlHeight = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Height, 491, eShown);
    // The plain angle type is only a start: ShowCaptions replaces it with a horizontal angle or a
    // grade when the values are first shown.
    m_pCtrlTangent = NewLine(GUI::ComboLineCtrlC::IC_Angle, LINE_Tangent, TANGENT_CAPTION.ulHorizontal, eShown);
    m_pCtrlRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Radius, RADIUS_CAPTION.ulHorizontal, eShown);
    m_pCtrlType = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_Type, TYPE_CAPTION.ulHorizontal, eShown);
    m_pCtrlOffset = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Offset, OFFSET_CAPTION.ulHorizontal, eShown);
    for (GUI::ComboLineCtrlC* poLine : {m_pCtrlLine, m_pCtrlEasting, m_pCtrlNorthing, m_pCtrlHeight, m_pCtrlTangent,
                                        m_pCtrlRadius, m_pCtrlType, m_pCtrlOffset})
    {
        AddCtrl(poLine);
    }
    // Choices made in the line row arrive in Execute through this link; the other rows only
    // display and are not observed.
    m_pCtrlLine->GetSubject().Attach(this);
    SetFocus(LINE_Line);
    GUI::StandardDialogC::OnDialogCreated();
}

void ViewDataLineInfoDialogC::UpdateCtrls()
{
    if (ViewDataModelC* poModel = Model())
    {
        poModel->SelectDefaultLine();
    }
    ShowLineInfo();
}

void ViewDataLineInfoDialogC::OnF5Pressed()
{
    if (ViewDataModelC* poModel = Model())
    {
        poModel->SetHorizontal(!poModel->IsHorizontal());
    }
    ShowLineInfo();
}

void ViewDataLineInfoDialogC::Execute(long lEventId, long lArgument)
{
    ViewDataModelC* poModel = Model();
    // The argument is the id of the row that changed. Everything but a new choice in the line row
    // is dropped.
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged || lArgument != LINE_Line || poModel == nullptr ||
        m_pCtrlLine == nullptr)
    {
        return;
    }
    ListItemPtrT spItem;
    const short nIndex = m_pCtrlLine->GetComboBoxInputCtrl()->GetSelectedId();
    // The id of a choice is the line's index in the model, as FillLineChoice assigned it. A
    // negative one must be stopped before the cast, since -1 would turn into a huge size_t.
    if (nIndex >= 0 && poModel->GetLineItem(static_cast<size_t>(nIndex), spItem) && spItem)
    {
        poModel->SetSelectedLineId(spItem->GetUniqueId());
    }
    ShowLineInfo();
}

void ViewDataLineInfoDialogC::ShowCaptions(bool bHorizontal)
{
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(ODM::DbApplicationC::AT_Corvane,
                                         bHorizontal ? TOK_HORIZONTAL_KEY : TOK_VERTICAL_KEY));
    const auto fnCaption = [bHorizontal](const CaptionS& oCaption) {
        return CorvaneText(bHorizontal ? oCaption.ulHorizontal : oCaption.ulVertical);
    };
    // This row changes its input type along with its caption, because a plan direction is an angle
    // and a profile direction a grade. The caption is replaced only when the type call returns
    // true.
    if (m_pCtrlTangent->SetInputInputControlType(bHorizontal ? GUI::ComboLineCtrlC::IC_AngleHz
                                                             : GUI::ComboLineCtrlC::IC_GradeB))
    {
        m_pCtrlTangent->SetLabel(fnCaption(TANGENT_CAPTION));
    }
    m_pCtrlRadius->SetLabel(fnCaption(RADIUS_CAPTION));
    m_pCtrlType->SetLabel(fnCaption(TYPE_CAPTION));
    m_pCtrlOffset->SetLabel(fnCaption(OFFSET_CAPTION));
}

void ViewDataLineInfoDialogC::ShowLineInfo()
{
    // OnDialogCreated makes all rows together, so this one test stands for the rest; a call that
    // comes earlier does nothing.
    if (m_pCtrlLine == nullptr)
    {
        return;
    }
    // Paired with ResumeRedraw at the end. A return added in between would leave the dialog
    // suspended.
    SuspendRedraw();
    ViewDataModelC* poModel = Model();
    GMP::RefCountPtrC<CrossSectionC> spSection;
    if (poModel != nullptr)
    {
        ShowCaptions(poModel->IsHorizontal());
        poModel->GetSelectedCrossSection(spSection);
    }
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // A section can only have come from the model, so poModel needs no further test in this branch
    // or the next.
    if (spSection)
    {
        FillLineChoice(*poModel, *spSection);
        spNode = ViewDataModelC::FindFirstNode(*spSection, poModel->GetSelectedLineId());
    }
    if (spNode)
    {
        ShowNode(*poModel, *spSection, spNode);
    }
    else
    {
        // Reached without a model, without a section, or when the selected line has no node in the
        // section.
        ClearAll();
    }
    ResumeRedraw();
}

void ViewDataLineInfoDialogC::FillLineChoice(ViewDataModelC& oModel, CrossSectionC& oSection)
{
    GUI::ComboBoxDynCtrlC* poChoice = m_pCtrlLine->GetComboBoxInputCtrl();
    poChoice->RemoveAll();
    // Choice 0 is shown if the selected line is not in the list; the model's selection is left as
    // it is.
    short nSelected = 0;
    for (size_t i = 0; i < oModel.GetLineItemCount(); ++i)
    {
        ListItemPtrT spItem;
        if (!oModel.GetLineItem(i, spItem) || !spItem)
        {
            continue;
        }
        // Items keep their model index even when one is skipped: if item 1 of three is missing,
        // the ids are 0 and 2, and Execute can still pass them straight to GetLineItem.
        poChoice->AddItem(spItem->GetName(), static_cast<short>(i));
        if (spItem->GetUniqueId() == oModel.GetSelectedLineId())
        {
            // The section has a selection of its own, which is brought in step with the model
            // here; this is why oSection is not const.
            oSection.SelectNode(spItem->GetIdentity());
            nSelected = static_cast<short>(i);
        }
    }
    poChoice->SetSelectedId(nSelected);
    m_pCtrlLine->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
}

void ViewDataLineInfoDialogC::ShowNode(const ViewDataModelC& oModel, const CrossSectionC& oSection,
                                       const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode)
{
    const KRT::SectionNodeC& oNode = *spNode;
    KRT::ValueC oCentrelineHeight;
    const KRT::StringlineC* poCentrelineKey = nullptr;
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oModel.GetSelectedLayer(spLayer);
    if (spLayer)
    {
        if (const GMP::RefCountPtrC<KRT::SectionNodeC> spCentre =
                ViewDataModelC::FindFirstNode(oSection, spLayer->GetCentrelineId()))
        {
            // Without a profile at this chainage the centreline height stays empty, but the key
            // below is still taken, so the centreline can be recognised.
            if (spCentre->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None)
            {
                oCentrelineHeight = spCentre->GetHeight();
            }
            poCentrelineKey = spCentre->GetStringlineKey();
        }
    }
    // Compares the stringline objects, not their ids. The null test keeps a node without a key
    // from passing as the centreline when none was found.
    const bool bCentreline = poCentrelineKey != nullptr && poCentrelineKey == oNode.GetStringlineKey();
    const GMP::Point3DC& oPoint = oNode.GetBasePoint();
    // Plan and profile are judged separately: a line with only a plan alignment here shows easting
    // and northing but no height.
    const bool bOnPlan = oNode.GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None;
    const bool bOnProfile = oNode.GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None;
    ShowNumberOrNothing(*m_pCtrlEasting, Coordinate(oPoint.GetX(), bOnPlan && !oPoint.IsEmpty()));
    ShowNumberOrNothing(*m_pCtrlNorthing, Coordinate(oPoint.GetY(), bOnPlan && !oPoint.IsEmpty()));
    ShowNumberOrNothing(*m_pCtrlHeight, bOnProfile ? oNode.GetHeight() : KRT::ValueC());

    const bool bHorizontal = oModel.IsHorizontal();
    const KRT::AlignmentE eAlignment = bHorizontal ? KRT::ALN_Horizontal : KRT::ALN_Vertical;
    KRT::ValueC oTangent;
    KRT::ValueC oRadius;
    KRT::ValueC oOffset;
    int nType = 0;
    // In the vertical view an undefined line skips this block, leaving the three values empty and
    // the element type 0.
    if (bHorizontal || !IsLineUndefined(spNode, true))
    {
        oTangent = oNode.GetDirection(eAlignment);
        oRadius = oNode.GetRadius(eAlignment);
        nType = oNode.GetElementType(eAlignment);
        if (bCentreline)
        {
            // Set outright instead of computed, so the centreline shows zero even when its height
            // is empty.
            oOffset = KRT::ValueC(0.0);
        }
        else
        {
            // In plan this is the node's offset with the scale factor removed; in profile it is a
            // height difference, for example 102.50 - 102.10 = 0.40, which is not scaled.
            oOffset = bHorizontal ? UnscaleDistance(oNode.GetOffset()) : oNode.GetHeight() - oCentrelineHeight;
        }
    }
    // A plan direction is shown as an azimuth; the grade line takes the vertical angle as it is.
    if (bHorizontal && oTangent.IsValid())
    {
        oTangent = KRT::ValueC(MAT::ConvertAzimuthDirection(oTangent.GetDbl()));
    }
    ShowNumberOrNothing(*m_pCtrlTangent, oTangent);
    ShowNumberOrNothing(*m_pCtrlRadius, UnscaleDistance(oRadius));
    StringC strType;
    GetSegmentTypeText(nType, strType);
    m_pCtrlType->GetStringInputCtrl()->SetString(strType);
    ShowNumberOrNothing(*m_pCtrlOffset, oOffset);
}

// Empties the values but leaves captions and view alone. The line row cannot take the focus until
// FillLineChoice makes it writable again.
void ViewDataLineInfoDialogC::ClearAll()
{
    m_pCtrlLine->GetComboBoxInputCtrl()->RemoveAll();
    m_pCtrlLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    for (GUI::ComboLineCtrlC* poLine : {m_pCtrlEasting, m_pCtrlNorthing, m_pCtrlHeight, m_pCtrlTangent, m_pCtrlRadius,
                                        m_pCtrlOffset})
    {
        ShowNumberOrNothing(*poLine, KRT::ValueC());
    }
    m_pCtrlType->GetStringInputCtrl()->SetString(StringC());
}
} // namespace CV
