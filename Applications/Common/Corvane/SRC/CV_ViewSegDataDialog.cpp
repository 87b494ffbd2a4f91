/*
 * Shows one boundary, start or end, of the current element of one alignment, in eight lines that
 * cannot take the focus. The lines are built once when the dialog is created, and UpdateCtrls
 * refills them from the model. F2 and F3 move the model's current element and F4 flips the
 * boundary; a successful step or a flip then refreshes through UpdateCtrls. The element position
 * lives in the model, while the choice of start or end lives in the dialog and survives a step.
 */
#include "CV_ViewSegDataDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_GeneralRoutines.h"
#include "CV_ViewSegDataModel.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// These two are help ids, not text tokens. Their values also occur as caption tokens below, but
// the two uses are independent.
constexpr long HELP_HORIZONTAL = 492;
constexpr long HELP_VERTICAL = 493;
constexpr unsigned long TOK_START_TITLE = 507;
constexpr unsigned long TOK_END_TITLE = 508;
constexpr unsigned long TOK_PREV = 504;
constexpr unsigned long TOK_NEXT = 503;
constexpr size_t NAME_CHARS_MAX = 16;

// Text tokens for a line whose caption depends on the alignment: alignment 0 takes the first, any
// other the second.
struct CaptionS
{
    unsigned long ulHorizontal;
    unsigned long ulVertical;
};
constexpr CaptionS TANGENT_CAPTION{492, 640};
constexpr CaptionS RADIUS_CAPTION{493, 500};
constexpr CaptionS TYPE_CAPTION{494, 501};

StringC CorvaneText(unsigned long ulToken) { return StringC(ODM::DbApplicationC::AT_Corvane, ulToken); }

// The line returned is not yet part of a dialog; OnDialogCreated passes it to AddCtrl.
GUI::ComboLineCtrlC* NewLine(short nInputType, long lId, unsigned long ulCaption)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(CorvaneText(ulCaption));
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

// Turns the undefined marker into an empty value, so that the marker is not displayed as a number.
KRT::ValueC Defined(double dValue) { return GMP::IsUndefined(dValue) ? KRT::ValueC() : KRT::ValueC(dValue); }

void ShowText(GUI::ComboLineCtrlC& oLine, const StringC& strText)
{
    if (!oLine.GetStringInputCtrl()->SetString(strText))
    {
        UTL_ASSERT_TEXT("SetString");
    }
}
} // namespace

ViewSegDataDialogC::ViewSegDataDialogC(ViewSegDataModelC* poModel, int nAlignment) : m_nAlignment(nAlignment)
{
    SetHelpId(nAlignment == 0 ? HELP_HORIZONTAL : HELP_VERTICAL, 0);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ViewSegDataDialogC::SetModel(poViewSegDataModel)");
    }
}

ViewSegDataDialogC::~ViewSegDataDialogC() = default;

// Null when the model set is of another type or there is none; callers test for it.
ViewSegDataModelC* ViewSegDataDialogC::Model() const { return dynamic_cast<ViewSegDataModelC*>(GetModel()); }

void ViewSegDataDialogC::OnDialogCreated()
{
    SetTitle(CorvaneText(TOK_START_TITLE));
    const bool bHorizontal = m_nAlignment == 0;
    const auto fnCaption = [bHorizontal](const CaptionS& oCaption) {
        return bHorizontal ? oCaption.ulHorizontal : oCaption.ulVertical;
    };
    m_pCtrlLineName = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_Name, 488);
    m_pCtrlLineName->GetStringInputCtrl()->SetCharsCountMax(NAME_CHARS_MAX);
    m_pCtrlChainage = NewLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_Chainage, 474);
    m_pCtrlEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Easting, 489);
    m_pCtrlNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Northing, 490);
    m_pCtrlHeight = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Height, 491);
    // The input type has to match what ShowModel supplies: an azimuth for the horizontal
    // alignment, a grade for the vertical one.
    m_pCtrlTangent = NewLine(bHorizontal ? GUI::ComboLineCtrlC::IC_Angle : GUI::ComboLineCtrlC::IC_GradeB, LINE_Tangent,
                             fnCaption(TANGENT_CAPTION));
    m_pCtrlRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Radius, fnCaption(RADIUS_CAPTION));
    m_pCtrlType = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_Type, fnCaption(TYPE_CAPTION));
    for (GUI::ComboLineCtrlC* poLine : {m_pCtrlLineName, m_pCtrlChainage, m_pCtrlEasting, m_pCtrlNorthing, m_pCtrlHeight,
                                        m_pCtrlTangent, m_pCtrlRadius, m_pCtrlType})
    {
        AddCtrl(poLine);
    }
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_PREV));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_NEXT));
    GUI::StandardDialogC::OnDialogCreated();
}

void ViewSegDataDialogC::UpdateCtrls()
{
    // The line pointers are null until OnDialogCreated has run, so an earlier update skips filling
    // them and goes straight to the base class.
    if (const ViewSegDataModelC* poModel = Model(); poModel != nullptr && m_pCtrlLineName != nullptr)
    {
        ShowModel(*poModel);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void ViewSegDataDialogC::ShowModel(const ViewSegDataModelC& oModel)
{
    ShowText(*m_pCtrlLineName, oModel.GetStringlineName());

    KRT::ValueC oChainage;
    const KRT::ChainageC& oBoundary = oModel.GetBoundaryChainage(m_nAlignment, m_bShowStart);
    KRT::ChainageInfoC oInfo;
    // An invalid boundary chainage, as on the open side of an element before or after the line,
    // leaves oChainage empty and the chainage range unread.
    if (oBoundary.IsValid())
    {
        if (!oModel.GetChainageInfo(oInfo))
        {
            UTL_ASSERT_TEXT("poModel->GetChainageInfo(oChainageInfo)");
        }
        oChainage = UnscaleChainage(oBoundary.GetValue(), oInfo.GetStartChainage());
    }
    ShowNumberOrNothing(*m_pCtrlChainage, oChainage);

    GMP::Point3DC oPoint;
    oModel.GetBoundaryPoint(oPoint, m_nAlignment, m_bShowStart);
    // Each coordinate is tested by itself: the model can give a plan position whose height alone
    // is undefined.
    ShowNumberOrNothing(*m_pCtrlEasting, Defined(oPoint.GetX()));
    ShowNumberOrNothing(*m_pCtrlNorthing, Defined(oPoint.GetY()));
    ShowNumberOrNothing(*m_pCtrlHeight, Defined(oPoint.GetZ()));

    // A plan direction is shown as an azimuth; the grade line takes the vertical angle as it is.
    KRT::ValueC oTangent = oModel.GetBoundaryDirection(m_nAlignment, m_bShowStart);
    if (m_nAlignment == 0 && oTangent.IsValid())
    {
        oTangent = KRT::ValueC(MAT::ConvertAzimuthDirection(oTangent.GetDbl()));
    }
    ShowNumberOrNothing(*m_pCtrlTangent, oTangent);
    ShowNumberOrNothing(*m_pCtrlRadius, UnscaleDistance(oModel.GetBoundaryRadius(m_nAlignment, m_bShowStart)));

    StringC strSegmentType;
    GetSegmentTypeText(oModel.GetSegmentType(m_nAlignment, m_bShowStart), strSegmentType);
    ShowText(*m_pCtrlType, strSegmentType);

    const int nStatus = oModel.GetExtStatus(m_nAlignment);
    // Before the line there is nothing further back and after it nothing further on; in a gap both
    // keys stay enabled. On a first or last element with status EXT_None the key is enabled too,
    // but the model refuses the step.
    EnableFunctionKey(GUI::FKEY_F2, nStatus != KRT::EXT_Invalid && nStatus != KRT::EXT_Before);
    EnableFunctionKey(GUI::FKEY_F3, nStatus != KRT::EXT_Invalid && nStatus != KRT::EXT_After);
}

// A refused step returns before the refresh, leaving display and messages alone. After a
// successful one the controls are updated first, and the message then depends on the status just
// reached; an ordinary element gives none.
void ViewSegDataDialogC::Step(bool bForward)
{
    ViewSegDataModelC* poModel = Model();
    if (poModel == nullptr || !(bForward ? poModel->NextElement(m_nAlignment) : poModel->PrevElement(m_nAlignment)))
    {
        return;
    }
    UpdateCtrls();
    switch (poModel->GetExtStatus(m_nAlignment))
    {
    case KRT::EXT_Before:
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, 509);
        break;
    case KRT::EXT_InGap:
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, 511);
        break;
    case KRT::EXT_After:
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, 510);
        break;
    default:
        break;
    }
}

void ViewSegDataDialogC::OnF2Pressed() { Step(false); }

void ViewSegDataDialogC::OnF3Pressed() { Step(true); }

void ViewSegDataDialogC::OnF4Pressed()
{
    // The title is chosen from the old flag, before it flips: with the start showing, the end
    // title is set.
    SetTitle(CorvaneText(m_bShowStart ? TOK_END_TITLE : TOK_START_TITLE));
    m_bShowStart = !m_bShowStart;
    UpdateCtrls();
}
} // namespace CV
