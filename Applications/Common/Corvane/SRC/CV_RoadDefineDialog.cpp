/*
 * Supplies the lines of the define dialog for the road set-out methods, loads them from the models
 * and writes the surveyor's changes back. The active method id picks a list of line ids;
 * CreateCtrl builds the control of an id, InitCtrl fills it and OnCtrlChanged takes its events.
 * Task data lives in the object wizard, element selection and set-out models, which are fetched
 * again on each call, while the dialog itself remembers whether the hinge height was typed.
 * Filling and reacting are interlocked: filling a list ends in the choice handler, and a choice
 * fills the lines that depend on it. InitCtrl and OnCtrlChanged test the models for null once, and
 * the helpers below them rely on that.
 */
#include "CV_RoadDefineDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SelectElementModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ABL/AppSystemInfoC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>
#include <iterator>

namespace CV
{
namespace
{
// The text module in which the label and choice tokens below are looked up.
constexpr long ROAD_TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr long HELP_ID = 497;
constexpr unsigned short CHECK_BOX_WIDTH = 320;
constexpr long DTM_JOB_MODE = 2;
// Upper limit of the element count line; it fits a 32-bit signed integer.
constexpr int INTEGER_MAX = 2000000000;

// Tokens of module 10040.
constexpr unsigned long L_DEF_CHAINAGE_TOK = 625;
constexpr unsigned long L_DEF_CHAINAGE_INDIVIDUAL_TOK = 982;
constexpr unsigned long L_STRINGLINE_TOK = 448;
constexpr unsigned long L_LEFT_LINE_TOK = 260;
constexpr unsigned long L_RIGHT_LINE_TOK = 261;
constexpr unsigned long L_CROWN_TOK = 450;
constexpr unsigned long L_HINGE_LINE_TOK = 449;
constexpr unsigned long L_PROJ_2ND_LINE_TOK = 615;
constexpr unsigned long L_2ND_LINE_TOK = 966;
constexpr unsigned long L_MANUAL_HINGE_TOK = 616;
constexpr unsigned long L_REF_HINGE_LINE_TOK = 199;
constexpr unsigned long V_LEFT_STRINGLINE_TOK = 200;
constexpr unsigned long V_RIGHT_STRINGLINE_TOK = 201;
constexpr unsigned long L_HINGE_TYPE_TOK = 287;
constexpr unsigned long L_HINGE_OFFSET_TOK = 288;
constexpr unsigned long L_HINGE_HEIGHT_ABS_TOK = 297;
constexpr unsigned long L_HINGE_HEIGHT_REL_TOK = 289;
constexpr unsigned long L_SLOPE_DIRECTION_TOK = 978;
constexpr unsigned long V_LEFT_TOK = 223;
constexpr unsigned long V_RIGHT_TOK = 181;
constexpr unsigned long L_APPLY_CUT_TOK = 1023;
constexpr unsigned long L_CUT_TOK = 979;
constexpr unsigned long L_APPLY_FILL_TOK = 1024;
constexpr unsigned long L_FILL_TOK = 980;
constexpr unsigned long L_EXPAND_END_SLOPE_TOK = 204;
constexpr unsigned long L_DTM_TOK = 373;
constexpr unsigned long L_DTM_ELEMENTS_TOK = 206;
constexpr unsigned long L_CENTRELINE_TOK = 203;
// The hinge height types and their choice texts.
constexpr long SLOPEHT_ABSOLUTE = 0;
// These values serve both as the stored MVI_SlpHngTyp and as the combo box ids of the choices, so
// they must fit a short and must not be renumbered while stored tasks use them.
constexpr long SLOPEHT_RELATIVE_TO_LINE = 1;
constexpr long SLOPEHT_RELATIVE_TO_DTM = 3;
constexpr long SLOPEHT_RELATIVE_SELECTED_SLOPE = 4;
constexpr unsigned long V_ABSOLUTE_TOK = 292;
constexpr unsigned long V_RELATIVE_TO_LINE_TOK = 523;
constexpr unsigned long V_RELATIVE_TO_DTM_TOK = 524;
constexpr unsigned long V_RELATIVE_SURFACE_GRADE_TOK = 1033;

// Line lists by method.
constexpr long LINES_STRINGLINE[] = {3, 4, 5, 1, 8, 9};
// Each array holds line ids in the order in which GetCtrlLineId hands them out, so moving an entry
// moves the line in the dialog.
constexpr long LINES_SLOPE[] = {3, 4, 5, 7, 13};
constexpr long LINES_XSLOPE[] = {3, 4, 5, 7, 13, 8, 9};
constexpr long LINES_CROWN[] = {3, 4, 5, 6, 7, 13, 8, 9};
constexpr long LINES_LAYER[] = {3, 25, 22};
// The layer line has to stay the first entry: without an alignment job GetCtrlLineId starts one
// element later and counts one less. Index 1 then gives 5 instead of 3, and index 5 already gives
// LINE_End.
constexpr long LINES_INDIVIDUAL[] = {3, 5, 1, 8, 9};
constexpr long LINES_DTM[] = {23, 24};

// Read from the configuration on each call and not cached, so the dialog follows a change of the
// active method.
long ActiveMethod()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// Most methods go by two ids that the dialog treats alike. The second one cannot be calculated
// from the first: 4 pairs with 504, but 7 pairs with 508 and 8 with 509.
bool IsMethod(long lMethod, long lStake, long lCheck)
{
    return lMethod == lStake || lMethod == lCheck;
}

// These two methods have no line list in GetCtrlLineId, which answers LINE_End for them; their
// hinge and slope lines are still created, filled and handled by the code below.
bool IsManualSlopeMethod(long lMethod)
{
    return IsMethod(lMethod, 4, 504) || IsMethod(lMethod, 8, 509);
}

bool HasAlignJob()
{
    return JobSelectionInfoC::Instance()->GetAlignJobDatabase() != nullptr;
}

bool HasDtmJob()
{
    return JobSelectionInfoC::Instance()->GetDTMJobDatabase() != nullptr;
}

// May be null. InitCtrl, OnCtrlChanged and UpdateCtrlStates test for it; helpers such as
// InitChainageLine dereference it directly and must be reached through those.
ObjectWizardModelC* ObjWizModel()
{
    return ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}

SetoutModelC* ActiveSetoutModel()
{
    return ConfigContainerC::Instance()->GetActiveSetoutModel();
}

// The returned pointer does not own the layer; spLayer does, so the caller has to keep spLayer
// alive as long as it uses the result. Null means that no layer is selected or that it is not a
// road layer.
RoadLayerC* SelectedRoadLayer(const ObjectWizardModelC& oObjWizModel, GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    oObjWizModel.GetSelectedLayer(spLayer);
    return dynamic_cast<RoadLayerC*>(spLayer.Get());
}

// 0 stands for no layer. OnLayerChanged compares the value before and after the switch to see
// whether chainages still run along the same line.
std::uint32_t CentrelineIdOf(const ObjectWizardModelC& oObjWizModel)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oObjWizModel.GetSelectedLayer(spLayer);
    return spLayer ? spLayer->GetCentrelineId() : 0;
}

// The name of the selected layer's line of the identity; empty without one.
StringC LineName(const ObjectWizardModelC& oObjWizModel, const ElementIdentityC& oIdentity)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const RoadLayerC* poLayer = SelectedRoadLayer(oObjWizModel, spLayer);
    // The layer is asked for the line only when there is a road layer and the identity is valid;
    // otherwise an empty pointer leads to the empty name.
    const GMP::RefCountPtrC<KRT::StringlineC> spLine =
        poLayer == nullptr || !oIdentity.IsValid() ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetStringline(oIdentity);
    return spLine ? spLine->GetName() : StringC();
}

// Returns a newly allocated control that the caller takes over. Token 0 leaves the line without a
// label, which is what SelectionLabelOf yields for a method without a selection line.
GUI::ComboLineCtrlC* NewLine(short nInputType, unsigned long ulLabelToken)
{
    auto* poCtrl = new GUI::ComboLineCtrlC(nInputType);
    if (ulLabelToken != 0)
    {
        poCtrl->SetLabel(ROAD_TEXTS, ulLabelToken);
    }
    return poCtrl;
}

// A text line for display: it cannot take the focus, and its content comes later from SetLineText.
GUI::ComboLineCtrlC* NewOutputLine(unsigned long ulLabelToken)
{
    GUI::ComboLineCtrlC* poCtrl = NewLine(GUI::ComboLineCtrlC::IC_String, ulLabelToken);
    poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poCtrl;
}

// A choice line of fixed entries (text token, id).
GUI::ComboLineCtrlC* NewChoiceLine(unsigned long ulLabelToken, std::initializer_list<std::pair<unsigned long, short>> vEntries)
{
    // The id given with each entry is what GetSelectedId returns later, and the handlers store
    // that id unchanged in the models. The ids must therefore equal the stored values.
    GUI::ComboLineCtrlC* poCtrl = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, ulLabelToken);
    for (const auto& oEntry : vEntries)
    {
        poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(ROAD_TEXTS, oEntry.first), oEntry.second);
    }
    return poCtrl;
}

// The list starts empty. InitSelectionLine fills it, because its entries depend on the selected
// layer.
GUI::ComboLineCtrlC* NewListLine(unsigned long ulLabelToken)
{
    GUI::ComboLineCtrlC* poCtrl = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, ulLabelToken);
    poCtrl->GetComboBoxInputCtrl()->SetStyleOption(GUI::ComboBoxDynCtrlC::STYLE_List);
    return poCtrl;
}

GUI::BaseCtrlC* NewCheckBox(unsigned long ulLabelToken)
{
    return new GUI::CheckBoxCtrlC(0, 0, CHECK_BOX_WIDTH, StringC(ROAD_TEXTS, ulLabelToken));
}

// Methods 7 and 8 differ here although both work on a single line: 7 is labelled like method 1, 8
// like the other manual slope method.
unsigned long SelectionLabelOf(long lMethod)
{
    if (IsMethod(lMethod, 1, 501) || IsMethod(lMethod, 7, 508))
    {
        return L_STRINGLINE_TOK;
    }
    if (IsMethod(lMethod, 2, 502) || IsMethod(lMethod, 3, 503))
    {
        return L_LEFT_LINE_TOK;
    }
    if (IsMethod(lMethod, 5, 505))
    {
        return L_CROWN_TOK;
    }
    return IsManualSlopeMethod(lMethod) ? L_HINGE_LINE_TOK : 0;
}

// The roles whose names lines 6 and 7 show, by method; -1 for none.
int LeftRoleOf(long lMethod)
{
    // Unlike RightRoleOf this has no case for method 4, so a left name line under that method
    // would run into the assertion of InitLineName.
    if (IsMethod(lMethod, 2, 502))
    {
        return ObjectWizardModelC::LINE_LftSlope;
    }
    if (IsMethod(lMethod, 3, 503))
    {
        return ObjectWizardModelC::LINE_LftXSlope;
    }
    return IsMethod(lMethod, 5, 505) ? ObjectWizardModelC::LINE_LftCrown : -1;
}

int RightRoleOf(long lMethod)
{
    if (IsMethod(lMethod, 2, 502))
    {
        return ObjectWizardModelC::LINE_RgtSlope;
    }
    // Method 4 shares the right cross-slope role with method 3, since its hinge can be related to
    // a cross-slope pair.
    if (IsMethod(lMethod, 3, 503) || IsMethod(lMethod, 4, 504))
    {
        return ObjectWizardModelC::LINE_RgtXSlope;
    }
    return IsMethod(lMethod, 5, 505) ? ObjectWizardModelC::LINE_RgtCrown : -1;
}

// Lets callers ask for the neighbours of an item without checking the index first: for item 0 the
// left neighbour has index -1 and gives an empty pointer. Past the upper end the result is
// whatever GetListItem leaves in the empty pointer, so callers that ask for neighbours test it.
ListItemPtrT ItemAt(const ListItemCollectionC& oEntry, int nIndex)
{
    ListItemPtrT spItem;
    if (nIndex >= 0)
    {
        oEntry.GetListItem(static_cast<unsigned>(nIndex), spItem);
    }
    return spItem;
}

// The elements (triangles) of the selected DTM; 0 without one.
size_t DtmElementCount(const ObjectWizardModelC& oObjWizModel)
{
    // The cast turns a negative index into a very large one, so the single comparison below
    // rejects an index on either side of the valid range.
    const size_t nIndex = static_cast<size_t>(oObjWizModel.GetSelectedDTMIndex());
    if (nIndex >= oObjWizModel.GetDTMCount())
    {
        return 0;
    }
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    oObjWizModel.GetDTM(spDtm, nIndex);
    return spDtm ? spDtm->GetTriangleCount() : 0;
}

// Does nothing for a line whose input is not a string input.
void SetLineText(GUI::ComboLineCtrlC& oCtrl, const StringC& strText)
{
    if (GUI::ComboLineStringInputC* poInput = oCtrl.GetStringInputCtrl())
    {
        poInput->SetString(strText);
    }
}

// Gives null for a line with another kind of input. The callers use the result without a test, so
// they may pass only lines created with a number type such as IC_Distance or IC_BGrade.
GUI::ComboLineNumberInputC* NumberInput(GUI::ComboLineCtrlC& oCtrl)
{
    return dynamic_cast<GUI::ComboLineNumberInputC*>(oCtrl.GetInputCtrl());
}

// Shows a set-out value, an invalid one replaced by the default and stored.
double StoredOrDefault(SetoutModelC& oSetoutModel, int nItem, double dDefault)
{
    const KRT::ValueC oValue = oSetoutModel.GetDouble(nItem);
    if (oValue.IsValid())
    {
        return oValue.GetDbl();
    }
    // Writing the default back keeps the model equal to the display, even when the surveyor leaves
    // the line untouched and no event follows.
    oSetoutModel.SetDouble(nItem, KRT::ValueC(dDefault));
    return dDefault;
}
} // namespace

RoadDefineDialogC::RoadDefineDialogC()
{
    SetHelpId(HELP_ID);
}

RoadDefineDialogC::~RoadDefineDialogC() = default;

// The index counts from 1. With the two entries of LINES_DTM, index 1 gives 23, index 2 gives 24,
// and 0 or 3 gives LINE_End.
long RoadDefineDialogC::LineAt(const long* plLines, size_t nCount, unsigned short unIndex)
{
    return unIndex >= 1 && unIndex <= nCount ? plLines[unIndex - 1] : LINE_End;
}

// Translates a position in the dialog into a line id for the active method. A method without a
// list gets LINE_End for every index.
long RoadDefineDialogC::GetCtrlLineId(unsigned short unIndex)
{
    const long lMethod = ActiveMethod();
    if (IsMethod(lMethod, 1, 501))
    {
        return LineAt(LINES_STRINGLINE, std::size(LINES_STRINGLINE), unIndex);
    }
    if (IsMethod(lMethod, 2, 502))
    {
        return LineAt(LINES_SLOPE, std::size(LINES_SLOPE), unIndex);
    }
    if (IsMethod(lMethod, 3, 503))
    {
        return LineAt(LINES_XSLOPE, std::size(LINES_XSLOPE), unIndex);
    }
    if (IsMethod(lMethod, 5, 505))
    {
        return LineAt(LINES_CROWN, std::size(LINES_CROWN), unIndex);
    }
    if (IsMethod(lMethod, 6, 506))
    {
        return LineAt(LINES_LAYER, std::size(LINES_LAYER), unIndex);
    }
    if (IsMethod(lMethod, 7, 508))
    {
        // Without an alignment job the layer line is left out.
        return HasAlignJob() ? LineAt(LINES_INDIVIDUAL, std::size(LINES_INDIVIDUAL), unIndex)
                             : LineAt(LINES_INDIVIDUAL + 1, std::size(LINES_INDIVIDUAL) - 1, unIndex);
    }
    // The DTM method is recognised by this single id; there is no second id to compare here.
    if (lMethod == 507)
    {
        return LineAt(LINES_DTM, std::size(LINES_DTM), unIndex);
    }
    return LINE_End;
}

// Null when the dialog's model is of another type. The entry points InitCtrl and OnCtrlChanged
// check this, the helpers they call do not.
SelectElementModelC* RoadDefineDialogC::GetSelectModel() const
{
    return dynamic_cast<SelectElementModelC*>(GetModel());
}

// Null both for a line that does not exist and for one that is a check box, so it suits only the
// ids that CreateCtrl builds as combo lines.
GUI::ComboLineCtrlC* RoadDefineDialogC::GetComboLine(long lLineId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lLineId));
}

// Hands an event to the observers of the dialog's subject, for reactions that the dialog does not
// carry out itself.
void RoadDefineDialogC::Notify(long lCode, long lParameter)
{
    GetSubject().Notify(lCode, lParameter);
}

// ---- Creating the lines --------------------------------------------------------------

GUI::BaseCtrlC* RoadDefineDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    // Lines are flush left by default; the second line below is the exception.
    unIndentation = 0;
    const long lMethod = ActiveMethod();
    switch (lLineId)
    {
    case LINE_Layer:
        return DefineDialogC::CreateCtrl(lLineId, unIndentation);
    case LINE_DefChainage: {
        GUI::ComboLineCtrlC* poCtrl = NewLine(GUI::ComboLineCtrlC::IC_Chainage,
                                              IsMethod(lMethod, 8, 509) ? L_DEF_CHAINAGE_INDIVIDUAL_TOK : L_DEF_CHAINAGE_TOK);
        // An empty chainage is a legal state meaning that none is defined. OnChainageEntered
        // treats it as a request to clear the defined chainage.
        poCtrl->GetChainageInputCtrl()->SetEmptyAllowed(true);
        poCtrl->GetChainageInputCtrl()->SetEmpty();
        return poCtrl;
    }
    case LINE_Selection:
        return NewListLine(SelectionLabelOf(lMethod));
    case LINE_LeftName:
        return NewOutputLine(L_LEFT_LINE_TOK);
    case LINE_RightName:
    case LINE_XSlopeRightName:
        return NewOutputLine(L_RIGHT_LINE_TOK);
    case LINE_Proj2ndLine:
        return NewCheckBox(L_PROJ_2ND_LINE_TOK);
    case LINE_2ndLine:
        // Indented because it belongs to the projection check box, whose state decides in
        // UpdateCtrlStates whether this line is enabled.
        unIndentation = GetCtrlLineHeight();
        return NewListLine(L_2ND_LINE_TOK);
    case LINE_XSlopePair:
        return NewListLine(L_LEFT_LINE_TOK);
    case LINE_ManualHinge:
        return NewCheckBox(L_MANUAL_HINGE_TOK);
    // The entry ids are the RHL_ values themselves, so the chosen id goes straight to
    // SetRefHingeLine.
    case LINE_RefHingeLine:
        return NewChoiceLine(L_REF_HINGE_LINE_TOK, {{V_LEFT_STRINGLINE_TOK, ObjectWizardModelC::RHL_Left},
                                                    {V_RIGHT_STRINGLINE_TOK, ObjectWizardModelC::RHL_Right}});
    // Starts with the absolute type alone. InitHingeTypeLine adds the relative types once it is
    // known whether a reference node and a DTM job exist.
    case LINE_HingeType:
        return NewChoiceLine(L_HINGE_TYPE_TOK, {{V_ABSOLUTE_TOK, SLOPEHT_ABSOLUTE}});
    case LINE_HingeOffset:
        return NewLine(GUI::ComboLineCtrlC::IC_Distance, L_HINGE_OFFSET_TOK);
    case LINE_HingeHeight: {
        const SetoutModelC* poSetoutModel = ActiveSetoutModel();
        // Without a set-out model the absolute label is used. InitHingeHeightLine sets the label
        // again, so it follows a later change of the type.
        const bool bAbsolute = poSetoutModel == nullptr || poSetoutModel->GetLong(MVI_SlpHngTyp) == SLOPEHT_ABSOLUTE;
        return NewLine(GUI::ComboLineCtrlC::IC_Distance, bAbsolute ? L_HINGE_HEIGHT_ABS_TOK : L_HINGE_HEIGHT_REL_TOK);
    }
    // The ids 0 for left and 1 for right are the values stored in MVI_DefSlpDir.
    case LINE_SlopeDirection:
        return NewChoiceLine(L_SLOPE_DIRECTION_TOK, {{V_LEFT_TOK, 0}, {V_RIGHT_TOK, 1}});
    case LINE_ApplyCutSlope:
        return NewCheckBox(L_APPLY_CUT_TOK);
    case LINE_CutSlope:
        return NewLine(GUI::ComboLineCtrlC::IC_BGrade, L_CUT_TOK);
    case LINE_ApplyFillSlope:
        return NewCheckBox(L_APPLY_FILL_TOK);
    case LINE_FillSlope:
        return NewLine(GUI::ComboLineCtrlC::IC_BGrade, L_FILL_TOK);
    case LINE_ExpandEndSlope:
        return NewCheckBox(L_EXPAND_END_SLOPE_TOK);
    case LINE_Dtm:
        return CreateDtmCtrl();
    case LINE_DtmElements: {
        // Shows a count and takes no input. The 0 set here stays visible when there is no DTM job,
        // because InitCtrl then leaves the line alone.
        GUI::ComboLineCtrlC* poCtrl = NewLine(GUI::ComboLineCtrlC::IC_Integer, L_DTM_ELEMENTS_TOK);
        poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        if (!poCtrl->GetIntegerInputCtrl()->SetRange(0, INTEGER_MAX))
        {
            UTL_ASSERT_TEXT("poCtrl->GetIntegerInputCtrl()->SetRange(0, 2000000000)");
        }
        poCtrl->GetIntegerInputCtrl()->SetValue(0);
        return poCtrl;
    }
    case LINE_Centreline:
        return NewOutputLine(L_CENTRELINE_TOK);
    default:
        return nullptr;
    }
}

GUI::BaseCtrlC* RoadDefineDialogC::CreateDtmCtrl()
{
    GUI::ComboLineCtrlC* poCtrl = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, L_DTM_TOK);
    GUI::ComboBoxDynCtrlC* poBox = poCtrl->GetComboBoxInputCtrl();
    ObjectWizardModelC* poObjWizModel = ObjWizModel();
    StringC strName;
    // The order matters: the model is tested before it is used, and the DTMs are read from the
    // database before a name is asked for. Asking for name 0 makes sure that there is at least one
    // DTM to list.
    if (ABL::AppSystemInfoC::Instance()->IsJobActive(DTM_JOB_MODE, true) && poObjWizModel != nullptr &&
        poObjWizModel->GetDTMFromDb() && poObjWizModel->GetDTMName(strName, 0))
    {
        // Runs until no name is returned for the index. The DTM index becomes the entry id, which
        // lets InitDtmLine select by index and OnCtrlChanged pass the chosen id to SetSelectedDTM.
        for (size_t nIndex = 0; poObjWizModel->GetDTMName(strName, nIndex); ++nIndex)
        {
            if (static_cast<short>(nIndex) != poBox->AddItem(strName, static_cast<short>(nIndex)))
            {
                UTL_ASSERT_TEXT("(short)iIndex == poCtrl->GetComboBoxInputCtrl()->AddItem(strDtmName, (short)iIndex)");
            }
        }
    }
    else if (IsManualSlopeMethod(ActiveMethod()))
    {
        // With nothing to relate a hinge height to, the manual slope methods show the line greyed
        // out.
        poCtrl->GreyOut(true);
    }
    // With one entry or none there is nothing to choose, so the line cannot take the focus.
    if (poBox->GetItemCount() < 2)
    {
        poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    return poCtrl;
}

// ---- Filling the lines ---------------------------------------------------------------

void RoadDefineDialogC::InitCtrl(long lLineId)
{
    // A missing control is normal here: the handlers ask for dependent lines without checking
    // whether the active method shows them. OnLayerChanged, for example, refreshes the cross-slope
    // pair for method 1, whose list may not contain it.
    if (GetCtrl(lLineId) == nullptr)
    {
        return;
    }
    ObjectWizardModelC* poObjWizModel = ObjWizModel();
    SetoutModelC* poSetoutModel = ActiveSetoutModel();
    // The one test on which the Init helpers rely; they dereference the models without looking
    // again.
    if (GetSelectModel() == nullptr || poSetoutModel == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lMethod = ActiveMethod();
    switch (lLineId)
    {
    case LINE_Layer:
        DefineDialogC::InitCtrl(lLineId);
        return;
    case LINE_DefChainage:
        InitChainageLine();
        return;
    case LINE_Selection:
        InitSelectionLine(lLineId, lMethod, true);
        return;
    case LINE_XSlopePair:
        // The pair list takes its entries from method 3 whatever method is active, and
        // OnSelectionChosen must look them up in the same place.
        InitSelectionLine(lLineId, 3, true);
        return;
    case LINE_2ndLine:
        // Method 0 stands for the entry of the second line. Its ends are kept, because the second
        // line needs no neighbours.
        InitSelectionLine(lLineId, 0, false);
        return;
    case LINE_LeftName:
    case LINE_RightName:
    case LINE_XSlopeRightName:
        InitLineName(lLineId);
        return;
    case LINE_Proj2ndLine:
        static_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lLineId))->SetChecked(poObjWizModel->GetProj2ndLine());
        // Setting the box does not by itself update the lines that hang on it. Passing through the
        // toggle handler stores the same value again and enables or greys the second line.
        OnCtrlChanged(GUI::BaseCtrlC::EVT_Toggled, lLineId);
        return;
    case LINE_RefHingeLine:
        InitRefHingeLine();
        return;
    case LINE_ExpandEndSlope:
        static_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lLineId))->SetChecked(poObjWizModel->GetExpandEndSlope());
        return;
    case LINE_Dtm:
        InitDtmLine();
        return;
    case LINE_DtmElements:
        // Without a DTM job the line keeps the 0 from its creation.
        if (HasDtmJob())
        {
            GetComboLine(lLineId)->GetIntegerInputCtrl()->SetValue(static_cast<double>(DtmElementCount(*poObjWizModel)));
        }
        return;
    case LINE_Centreline: {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        const RoadLayerC* poLayer = SelectedRoadLayer(*poObjWizModel, spLayer);
        const GMP::RefCountPtrC<KRT::StringlineC> spCentreline =
            poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetCentreline();
        SetLineText(*GetComboLine(lLineId), spCentreline ? spCentreline->GetName() : StringC());
        return;
    }
    case LINE_ManualHinge:
        static_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lLineId))->SetChecked(poSetoutModel->GetBool(MVI_ApplyDefHng));
        // The box governs the hinge lines, so their enabled states are brought in line as soon as
        // it is filled.
        UpdateCtrlStates();
        return;
    case LINE_HingeType:
        InitHingeTypeLine();
        return;
    case LINE_HingeOffset:
        // The offset is stored scaled and shown unscaled. OnCtrlChanged applies ScaleDistance on
        // the way back, so the two conversions have to stay paired.
        NumberInput(*GetComboLine(lLineId))
            ->SetValue(UnscaleDistance(KRT::ValueC(StoredOrDefault(*poSetoutModel, MVI_DefHngAbsOff, 0.0))).GetDbl());
        return;
    case LINE_HingeHeight:
        InitHingeHeightLine();
        return;
    case LINE_SlopeDirection:
        // The stored direction must be one of the two ids offered by CreateCtrl; another value
        // leads to the assertion.
        if (!GetComboLine(lLineId)->GetComboBoxInputCtrl()->SetSelectedId(
                static_cast<short>(poSetoutModel->GetLong(MVI_DefSlpDir))))
        {
            UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)poSetoutModel->GetLong(MVI_DefSlpDir))");
        }
        return;
    case LINE_ApplyCutSlope:
    case LINE_ApplyFillSlope: {
        const bool bCut = lLineId == LINE_ApplyCutSlope;
        const bool bApply = poSetoutModel->GetBool(bCut ? MVI_ApplyDefRatSlpCut : MVI_ApplyDefRatSlpFil);
        static_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lLineId))->SetChecked(bApply);
        // The value line follows its box from the first showing on.
        if (GUI::BaseCtrlC* poValue = GetCtrl(bCut ? LINE_CutSlope : LINE_FillSlope))
        {
            poValue->GreyOut(!bApply);
        }
        return;
    }
    case LINE_CutSlope:
        InitSlopeValueLine(lLineId, MVI_DefRatSlpCut);
        return;
    case LINE_FillSlope:
        InitSlopeValueLine(lLineId, MVI_DefRatSlpFil);
        return;
    default:
        return;
    }
}

// Fills the chainage line for the selected layer and drops a defined chainage that the layer does
// not cover. The range is set before the value, so the input already has its limits when the value
// arrives.
void RoadDefineDialogC::InitChainageLine()
{
    ObjectWizardModelC& oObjWizModel = *ObjWizModel();
    SelectElementModelC& oModel = *GetSelectModel();
    GUI::ComboLineNumberInputC* poInput = GetComboLine(LINE_DefChainage)->GetChainageInputCtrl();
    const size_t nLayer = static_cast<size_t>(oObjWizModel.GetSelectedLayerIndex());
    double dStart = 0.0;
    oObjWizModel.GetChainageBegin(dStart, nLayer);
    const KRT::ValueC oStart(dStart);
    double dMin = 0.0;
    double dMax = 0.0;
    bool bRange = oObjWizModel.GetChainageMinMax(dMin, dMax, nLayer);
    if (bRange)
    {
        // The limits are converted with the same start as the defined chainage below, so that the
        // later comparison is between numbers of the same kind.
        dMin = UnscaleChainage(KRT::ValueC(dMin), oStart).GetDbl();
        dMax = UnscaleChainage(KRT::ValueC(dMax), oStart).GetDbl();
        if (!poInput->SetRange(dMin, dMax))
        {
            UTL_ASSERT_TEXT("poCtrl->GetChainageInputCtrl()->SetRangeStd(dChainageMin, dChainageMax)");
            // When the input refuses the range, the check against it is skipped as well, and a
            // defined chainage is shown as it is.
            bRange = false;
        }
    }
    const KRT::ChainageC oChainage = oModel.GetDefinedChainage();
    if (!oChainage.IsValid())
    {
        poInput->SetEmpty();
        return;
    }
    const double dShown = UnscaleChainage(oChainage.GetValue(), oStart).GetDbl();
    // For a layer that runs from 100 to 500 as shown, a defined chainage shown as 620 is removed
    // from the model and the line is emptied. OnLayerChanged then finds no valid chainage and
    // sends NOTIFY_NoChainage instead of NOTIFY_ChainageDefined.
    if (bRange && (dShown < dMin || dShown > dMax))
    {
        // A chainage the layer does not have is no longer the task's.
        oModel.SetDefinedChainage(KRT::ChainageC());
        poInput->SetEmpty();
        return;
    }
    poInput->SetValue(dShown);
}

// Refills a line list from the selected layer, selects the reference line and then runs the choice
// handler. lMethodForEntry names the method whose entry is used, and bSkipEnds leaves out end
// lines that lack a neighbour.
void RoadDefineDialogC::InitSelectionLine(long lLineId, long lMethodForEntry, bool bSkipEnds)
{
    SelectElementModelC& oModel = *GetSelectModel();
    ListItemCollectionPtrT spEntry;
    if (lMethodForEntry == 0)
    {
        oModel.FindSelectionEntry(spEntry, SELTYPE_2ndLine);
        if (!spEntry)
        {
            // The second line's entry is expected to exist, hence the assertion. A method without
            // an entry is accepted silently in the other branch.
            UTL_ASSERT_TEXT("false");
            return;
        }
    }
    else
    {
        oModel.GetSelectionEntryForMethod(spEntry, lMethodForEntry);
        if (!spEntry)
        {
            return;
        }
    }
    GUI::ComboLineCtrlC* poCtrl = GetComboLine(lLineId);
    GUI::ComboBoxDynCtrlC* poBox = poCtrl->GetComboBoxInputCtrl();
    poBox->RemoveAll();
    const int nType = spEntry->GetSelectionType();
    // The items are created and a default is chosen before the count and the reference line are
    // read below; reading them earlier would give the state of the previous layer.
    oModel.CreateListItems(nType);
    oModel.SetDefaultSelection(nType);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const RoadLayerC* poLayer = SelectedRoadLayer(*ObjWizModel(), spLayer);
    // Every offered line has the neighbours its method needs.
    const unsigned nCount = spEntry->GetItemCount();
    // With five items, a type that is both crown and edge offers items 1 to 3, an edge type offers
    // 0 to 3 and a crown type 1 to 4. The test for a count above zero keeps the unsigned
    // subtraction from wrapping when the list is empty.
    const unsigned nFirst = bSkipEnds && spEntry->IsCrownType() ? 1 : 0;
    const unsigned nEnd = bSkipEnds && spEntry->IsEdgeType() && nCount > 0 ? nCount - 1 : nCount;
    // Without a road layer the names cannot be resolved, and the list stays empty.
    for (unsigned i = nFirst; i < nEnd && poLayer != nullptr; ++i)
    {
        ListItemPtrT spItem;
        spEntry->GetListItem(i, spItem);
        const GMP::RefCountPtrC<KRT::StringlineC> spStringline = poLayer->GetStringline(spItem->GetIdentity());
        // The entry id is the item's own id and not its position, because skipped ends and
        // unresolved lines shift the positions. OnSelectionChosen turns the id back into an index.
        if (spStringline && poBox->AddItem(spStringline->GetName(), spItem->GetItemId()) == GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->AddItem(spStringline->GetStringlineName(), spItem->GetItemId()) == "
                            "spItem->GetItemId()");
        }
    }
    ElementIdentityC oReference;
    oModel.GetReferenceLineId(oReference, nType);
    int nIndex = -1;
    // When the reference line is not among the items, no entry is selected here.
    if (spEntry->GetIndexForUniqueIdentity(oReference, nIndex))
    {
        const ListItemPtrT spItem = ItemAt(*spEntry, nIndex);
        if (!poBox->SetSelectedId(spItem->GetItemId()))
        {
            UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->SetSelectedId(spItem->GetItemId())");
        }
    }
    // Treats the preselected line like a choice of the surveyor, so the line roles in the model
    // match what is shown. The choice handler must not fill a selection line in turn, or the two
    // would call each other without end.
    OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, lLineId);
}

void RoadDefineDialogC::InitLineName(long lLineId)
{
    const long lMethod = ActiveMethod();
    // The left and right names depend on the method, whereas the third line shows the right
    // cross-slope line under any method.
    const int nRole = lLineId == LINE_LeftName ? LeftRoleOf(lMethod)
                      : lLineId == LINE_RightName ? RightRoleOf(lMethod)
                                                  : static_cast<int>(ObjectWizardModelC::LINE_RgtXSlope);
    ElementIdentityC oIdentity;
    if (nRole < 0)
    {
        UTL_ASSERT_TEXT("false");
    }
    else
    {
        GetSelectModel()->GetSelectedLineId(oIdentity, nRole);
    }
    SetLineText(*GetComboLine(lLineId), LineName(*ObjWizModel(), oIdentity));
}

// Finds the height of the method's reference line at the selected cross section. dHeight is
// written only on success. The callers that use the height pass bVertical as true;
// InitHingeTypeLine passes false and uses just the result.
bool RoadDefineDialogC::FindReferenceNode(bool bVertical, double& dHeight) const
{
    GMP::RefCountPtrC<CrossSectionC> spSection;
    ObjWizModel()->GetSelectedCrossSection(spSection);
    ElementIdentityC oReference;
    GetSelectModel()->GetReferenceLineId(oReference, SelectElementModelC::GetSelectionType(ActiveMethod()));
    NodeCollectionT oNodes;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // Exactly one node is required, since with two the height would be ambiguous. The order of the
    // tests matters: section and node are each checked or fetched before they are used.
    if (!spSection || spSection->FindNodes(oReference, oNodes) != 1 || !oNodes.GetItem(0, spNode) ||
        IsLineUndefined(spNode, bVertical))
    {
        return false;
    }
    dHeight = spNode->GetHeight().GetDbl();
    return true;
}

void RoadDefineDialogC::InitRefHingeLine()
{
    ObjectWizardModelC& oObjWizModel = *ObjWizModel();
    if (!GetComboLine(LINE_RefHingeLine)->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(oObjWizModel.GetRefHingeLine())))
    {
        UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->SetSelectedId(poObjWizModel->GetRefHingeLine())");
    }
    const long lMethod = ActiveMethod();
    double dHeight = 0.0;
    // Presets the absolute hinge height with that of the reference line. As ChooseSlopePair fills
    // this line last, the height follows a newly chosen pair; without a usable node the stored
    // height stays.
    if ((IsMethod(lMethod, 2, 502) || IsManualSlopeMethod(lMethod)) && FindReferenceNode(true, dHeight))
    {
        ActiveSetoutModel()->SetDouble(MVI_DefHngAbsHgt, KRT::ValueC(dHeight));
    }
}

void RoadDefineDialogC::InitDtmLine()
{
    if (!HasDtmJob())
    {
        return;
    }
    GUI::ComboLineCtrlC* poCtrl = GetComboLine(LINE_Dtm);
    if (!poCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(ObjWizModel()->GetSelectedDTMIndex())))
    {
        UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)poObjWizModel->GetSelectedDTMIndex())");
    }
    // The DTM choice matters to a manual slope only while the hinge height relates to the DTM.
    // This step only greys the line; UpdateCtrlStates is the one that enables it again.
    if (IsManualSlopeMethod(ActiveMethod()) && ActiveSetoutModel()->GetLong(MVI_SlpHngTyp) != SLOPEHT_RELATIVE_TO_DTM)
    {
        poCtrl->GreyOut(true);
    }
}

void RoadDefineDialogC::InitHingeTypeLine()
{
    SetoutModelC& oSetoutModel = *ActiveSetoutModel();
    GUI::ComboLineCtrlC* poCtrl = GetComboLine(LINE_HingeType);
    GUI::ComboBoxDynCtrlC* poBox = poCtrl->GetComboBoxInputCtrl();
    double dHeight = 0.0;
    const bool bNode = FindReferenceNode(false, dHeight);
    const bool bDtm = HasDtmJob();
    // The surface grade type needs the reference node and is limited to method 4; method 8 does
    // not get it.
    const bool bSurfaceGrade = bNode && IsMethod(ActiveMethod(), 4, 504);
    // The types offered in their order; a stored type that is not offered falls back.
    poBox->RemoveAll();
    // The absolute type is offered unconditionally, which gives the fallback below a valid target.
    poBox->AddItem(StringC(ROAD_TEXTS, V_ABSOLUTE_TOK), SLOPEHT_ABSOLUTE);
    const struct
    {
        bool bOffered;
        long lType;
        unsigned long ulToken;
    } aTypes[] = {{bNode, SLOPEHT_RELATIVE_TO_LINE, V_RELATIVE_TO_LINE_TOK},
                  {bDtm, SLOPEHT_RELATIVE_TO_DTM, V_RELATIVE_TO_DTM_TOK},
                  {bSurfaceGrade, SLOPEHT_RELATIVE_SELECTED_SLOPE, V_RELATIVE_SURFACE_GRADE_TOK}};
    // If type 3, relative to DTM, is stored and the DTM job is gone, the row is not offered and
    // the stored type becomes 0. The selection after the loop then finds the absolute entry
    // instead of a missing one.
    for (const auto& oType : aTypes)
    {
        if (oType.bOffered)
        {
            poBox->AddItem(StringC(ROAD_TEXTS, oType.ulToken), static_cast<short>(oType.lType));
        }
        else if (oSetoutModel.GetLong(MVI_SlpHngTyp) == oType.lType)
        {
            oSetoutModel.SetLong(MVI_SlpHngTyp, SLOPEHT_ABSOLUTE);
        }
    }
    // The state is set in both directions, because an earlier filling with a single entry may have
    // taken the focus away from the line.
    poCtrl->SetCtrlState(poBox->GetItemCount() > 1 ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
    if (!poBox->SetSelectedId(static_cast<short>(oSetoutModel.GetLong(MVI_SlpHngTyp))))
    {
        UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)poSetoutModel->GetLong(MVI_SlpHngTyp))");
    }
}

// Shows the height that belongs to the stored hinge type and sets the matching label. The absolute
// height and the relative height have separate items in the model, so changing the type does not
// convert one into the other.
void RoadDefineDialogC::InitHingeHeightLine()
{
    SetoutModelC& oSetoutModel = *ActiveSetoutModel();
    GUI::ComboLineCtrlC* poCtrl = GetComboLine(LINE_HingeHeight);
    const long lType = oSetoutModel.GetLong(MVI_SlpHngTyp);
    double dShown = 0.0;
    if (lType == SLOPEHT_ABSOLUTE)
    {
        poCtrl->SetLabel(ROAD_TEXTS, L_HINGE_HEIGHT_ABS_TOK);
        double dNodeHeight = 0.0;
        // The node's height is taken over only if this is not a controller refresh, no height was
        // typed and the node has a usable height. Without the first two conditions a value entered
        // by the surveyor would be overwritten on refilling.
        if (!GetSelectModel()->IsControllerRefresh() && !m_bHingeHeightEdited && FindReferenceNode(true, dNodeHeight))
        {
            oSetoutModel.SetDouble(MVI_DefHngAbsHgt, KRT::ValueC(dNodeHeight));
            dShown = dNodeHeight;
        }
        else
        {
            dShown = StoredOrDefault(oSetoutModel, MVI_DefHngAbsHgt, 0.0);
        }
    }
    else if (lType == SLOPEHT_RELATIVE_TO_LINE || lType == SLOPEHT_RELATIVE_TO_DTM || lType == SLOPEHT_RELATIVE_SELECTED_SLOPE)
    {
        // The three relative types share one stored height, so a switch among them keeps the
        // number.
        poCtrl->SetLabel(ROAD_TEXTS, L_HINGE_HEIGHT_REL_TOK);
        dShown = StoredOrDefault(oSetoutModel, MVI_DefHngRelHgt, 0.0);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    // Heights are shown as stored, and OnCtrlChanged stores them as entered; the scaling used for
    // the hinge offset is not applied in either direction.
    NumberInput(*poCtrl)->SetValue(dShown);
}

void RoadDefineDialogC::InitSlopeValueLine(long lLineId, int nItem)
{
    // Without a stored slope 1:2 is offered (the angle whose tangent is 2).
    SetoutModelC& oSetoutModel = *ActiveSetoutModel();
    // The slope is stored as an angle in radians; the default is about 1.107.
    const double dSlope = StoredOrDefault(oSetoutModel, nItem, std::atan(2.0));
    oSetoutModel.SetDouble(nItem, KRT::ValueC(dSlope));
    NumberInput(*GetComboLine(lLineId))->SetValue(dSlope);
}

// ---- Reacting to the lines -----------------------------------------------------------

void RoadDefineDialogC::OnCtrlChanged(long lEventId, long lLineId)
{
    // Serves both the events of the controls and direct calls from the filling code. Each case
    // acts on the event ids it knows and ignores the others.
    ObjectWizardModelC* poObjWizModel = ObjWizModel();
    SetoutModelC* poSetoutModel = ActiveSetoutModel();
    if (GetSelectModel() == nullptr || poSetoutModel == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::BaseCtrlC* poCtrl = GetCtrl(lLineId);
    if (poCtrl == nullptr)
    {
        // Filling and choosing call this for hinge lines that the current page may lack, so those
        // are passed over silently. The lines listed here are expected to exist when an event
        // arrives for them.
        switch (lLineId)
        {
        case LINE_Layer:
        case LINE_DefChainage:
        case LINE_Proj2ndLine:
        case LINE_2ndLine:
        case LINE_XSlopePair:
        case LINE_RefHingeLine:
        case LINE_ExpandEndSlope:
        case LINE_Dtm:
            UTL_ASSERT_TEXT("false");
            break;
        default:
            break;
        }
        return;
    }
    const bool bChoice = lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged;
    const bool bListKey = lEventId == GUI::BaseCtrlC::EVT_ListKey;
    // Null for lines that are not check boxes; only the check box cases below use it.
    auto* poCheckBox = dynamic_cast<GUI::CheckBoxCtrlC*>(poCtrl);
    switch (lLineId)
    {
    case LINE_Layer:
        if (bChoice)
        {
            OnLayerChanged();
        }
        return;
    case LINE_DefChainage:
        if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
        {
            OnChainageEntered();
        }
        return;
    case LINE_Selection:
    case LINE_2ndLine:
    case LINE_XSlopePair:
        // A key pressed on the list changes nothing here; the observers get the line id and decide
        // what to open.
        if (bListKey)
        {
            Notify(NOTIFY_ListKey, lLineId);
        }
        else if (bChoice)
        {
            OnSelectionChosen(lLineId);
        }
        return;
    case LINE_Proj2ndLine:
        if (lEventId == GUI::BaseCtrlC::EVT_Toggled)
        {
            // The model is changed first, because UpdateCtrlStates reads the state from it and not
            // from the box.
            poObjWizModel->SetProj2ndLine(poCheckBox->IsChecked());
            UpdateCtrlStates();
        }
        return;
    case LINE_RefHingeLine:
        if (bChoice)
        {
            poObjWizModel->SetRefHingeLine(GetComboLine(lLineId)->GetComboBoxInputCtrl()->GetSelectedId());
        }
        return;
    case LINE_ExpandEndSlope:
        if (lEventId == GUI::BaseCtrlC::EVT_Toggled)
        {
            poObjWizModel->SetExpandEndSlope(poCheckBox->IsChecked());
        }
        return;
    case LINE_Dtm:
        if (bChoice && HasDtmJob())
        {
            if (!poObjWizModel->SetSelectedDTM(static_cast<unsigned short>(GetComboLine(lLineId)->GetComboBoxInputCtrl()->GetSelectedId())))
            {
                UTL_ASSERT_TEXT("poObjWizModel->SetSelectedDTM((unsigned short)poCtrl->GetComboBoxInputCtrl()->GetSelectedId())");
            }
            // The number of elements belongs to the DTM just selected, so it is refreshed after
            // the model has switched.
            InitCtrl(LINE_DtmElements);
        }
        return;
    case LINE_ManualHinge:
        if (lEventId == GUI::BaseCtrlC::EVT_Toggled)
        {
            // Stored before the update for the same reason as the projection box: the enabled
            // states are derived from the model.
            poSetoutModel->SetBool(MVI_ApplyDefHng, poCheckBox->IsChecked());
            UpdateCtrlStates();
        }
        return;
    case LINE_HingeType:
        if (bChoice)
        {
            OnHingeTypeChosen();
        }
        return;
    case LINE_HingeOffset:
        if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
        {
            poSetoutModel->SetDouble(MVI_DefHngAbsOff, ScaleDistance(KRT::ValueC(NumberInput(*GetComboLine(lLineId))->GetValue())));
        }
        return;
    case LINE_HingeHeight:
        if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
        {
            // The stored type decides which of the two heights receives the value, so a new type
            // must be stored before this case runs for it.
            const long lType = poSetoutModel->GetLong(MVI_SlpHngTyp);
            const KRT::ValueC oHeight(NumberInput(*GetComboLine(lLineId))->GetValue());
            if (lType == SLOPEHT_ABSOLUTE)
            {
                poSetoutModel->SetDouble(MVI_DefHngAbsHgt, oHeight);
            }
            else if (lType == SLOPEHT_RELATIVE_TO_LINE || lType == SLOPEHT_RELATIVE_TO_DTM ||
                     lType == SLOPEHT_RELATIVE_SELECTED_SLOPE)
            {
                poSetoutModel->SetDouble(MVI_DefHngRelHgt, oHeight);
            }
            // From now on InitHingeHeightLine keeps the stored height and does not replace it with
            // that of the node.
            m_bHingeHeightEdited = true;
        }
        return;
    case LINE_SlopeDirection:
        if (bChoice)
        {
            poSetoutModel->SetLong(MVI_DefSlpDir, GetComboLine(lLineId)->GetComboBoxInputCtrl()->GetSelectedId());
        }
        return;
    case LINE_ApplyCutSlope:
    case LINE_ApplyFillSlope: {
        const bool bCut = lLineId == LINE_ApplyCutSlope;
        poSetoutModel->SetBool(bCut ? MVI_ApplyDefRatSlpCut : MVI_ApplyDefRatSlpFil, poCheckBox->IsChecked());
        // The value line is greyed but its stored slope is kept, so it is there again when the box
        // is ticked.
        if (GUI::BaseCtrlC* poValue = GetCtrl(bCut ? LINE_CutSlope : LINE_FillSlope))
        {
            poValue->GreyOut(!poCheckBox->IsChecked());
        }
        return;
    }
    case LINE_CutSlope:
    case LINE_FillSlope:
        if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
        {
            poSetoutModel->SetDouble(lLineId == LINE_CutSlope ? MVI_DefRatSlpCut : MVI_DefRatSlpFil,
                                     KRT::ValueC(NumberInput(*GetComboLine(lLineId))->GetValue()));
        }
        return;
    default:
        return;
    }
}

void RoadDefineDialogC::OnLayerChanged()
{
    ObjectWizardModelC& oObjWizModel = *ObjWizModel();
    // Has to be read before the base class handles the choice, because that call switches the
    // selected layer.
    const std::uint32_t ulOldCentreline = CentrelineIdOf(oObjWizModel);
    DefineDialogC::OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_Layer);
    const bool bSameCentreline = ulOldCentreline == CentrelineIdOf(oObjWizModel);
    const long lMethod = ActiveMethod();
    // Filling the chainage line may drop a chainage outside the new layer's range, so validity is
    // tested afterwards and the observers hear of the actual result.
    const auto fnChainageNotification = [this]() {
        InitCtrl(LINE_DefChainage);
        if (GetSelectModel()->GetDefinedChainage().IsValid())
        {
            Notify(NOTIFY_ChainageDefined, LINE_DefChainage);
        }
        else
        {
            Notify(NOTIFY_NoChainage, LINE_Layer);
        }
    };
    const bool bLineMethod = IsMethod(lMethod, 1, 501) || IsMethod(lMethod, 3, 503) || IsMethod(lMethod, 5, 505);
    if (bLineMethod)
    {
        InitCtrl(LINE_Selection);
        InitCtrl(LINE_2ndLine);
    }
    if (bLineMethod || IsMethod(lMethod, 4, 504))
    {
        InitCtrl(LINE_XSlopePair);
        InitCtrl(LINE_XSlopeRightName);
    }
    if (bLineMethod || IsMethod(lMethod, 4, 504) || IsMethod(lMethod, 2, 502))
    {
        // On another centreline the old chainage refers to a different line, so the observers are
        // told of that change and the chainage is not confirmed. With the same centreline it keeps
        // its meaning and needs just the range check.
        if (!bSameCentreline)
        {
            Notify(NOTIFY_CentrelineChanged, LINE_Layer);
        }
        else
        {
            fnChainageNotification();
        }
    }
    else if (IsMethod(lMethod, 6, 506))
    {
        InitCtrl(LINE_Centreline);
    }
    else if (IsMethod(lMethod, 7, 508))
    {
        InitCtrl(LINE_Selection);
        InitCtrl(LINE_2ndLine);
    }
    else if (IsMethod(lMethod, 8, 509))
    {
        // Method 8 checks the chainage without comparing centrelines, since its chainages run
        // along the individual line chosen in the list and not along a line fixed by the layer.
        fnChainageNotification();
        InitCtrl(LINE_Selection);
        InitCtrl(LINE_XSlopePair);
        InitCtrl(LINE_RightName);
        InitCtrl(LINE_XSlopeRightName);
    }
    // The results computed for the layer before do not hold for this one.
    if (CrossSectionsT* poSections = ActiveSetoutModel()->GetCrossSections())
    {
        poSections->Clear();
    }
}

// Takes the entered chainage into the model and announces it; clearing the field removes the
// chainage together with what depended on it.
void RoadDefineDialogC::OnChainageEntered()
{
    ObjectWizardModelC& oObjWizModel = *ObjWizModel();
    SelectElementModelC& oModel = *GetSelectModel();
    GUI::ComboLineNumberInputC* poInput = GetComboLine(LINE_DefChainage)->GetChainageInputCtrl();
    if (poInput->IsEmpty())
    {
        oModel.SetDefinedChainage(KRT::ChainageC());
        // The cross sections belong to the chainage just removed. The lists are filled again after
        // this, so that their content no longer rests on the old section.
        oObjWizModel.GetCrossSectionCollection()->Clear();
        InitCtrl(LINE_Selection);
        // Method 1 works with one line and has no left and right names to refresh.
        if (!IsMethod(ActiveMethod(), 1, 501))
        {
            InitCtrl(LINE_LeftName);
            InitCtrl(LINE_RightName);
        }
        return;
    }
    double dStart = 0.0;
    oObjWizModel.GetChainageBegin(dStart, static_cast<size_t>(oObjWizModel.GetSelectedLayerIndex()));
    KRT::ChainageC oChainage = oModel.GetDefinedChainage();
    // Only the value is replaced: the copy of the defined chainage supplies the scope id, which
    // would be lost with a new object. The layer's start used here is the one InitChainageLine
    // used for display, so an unchanged value converts back to itself.
    oChainage.Set(ScaleChainage(KRT::ValueC(poInput->GetValue()), KRT::ValueC(dStart)), oChainage.GetScopeId());
    oModel.SetDefinedChainage(oChainage);
    Notify(NOTIFY_ChainageDefined, LINE_DefChainage);
}

// Turns the chosen list entry into line roles in the selection model. Neighbouring roles are found
// through the index, which relies on the items standing in order across the road.
void RoadDefineDialogC::OnSelectionChosen(long lLineId)
{
    SelectElementModelC& oModel = *GetSelectModel();
    const long lMethod = ActiveMethod();
    ListItemCollectionPtrT spEntry;
    if (lLineId == LINE_2ndLine)
    {
        oModel.FindSelectionEntry(spEntry, SELTYPE_2ndLine);
    }
    else
    {
        // Must pick the same entry as InitSelectionLine did when filling the list, or the chosen
        // id would be looked up among other items.
        oModel.GetSelectionEntryForMethod(spEntry, lLineId == LINE_XSlopePair ? 3 : lMethod);
    }
    int nIndex = -1;
    // Ends here when there is no entry or the selected id belongs to none of its items, and leaves
    // the roles as they were.
    if (!spEntry || !spEntry->GetIndexForListId(GetComboLine(lLineId)->GetComboBoxInputCtrl()->GetSelectedId(), nIndex))
    {
        return;
    }
    const ListItemCollectionC& oEntry = *spEntry;
    const auto fnSet = [&oModel, &oEntry](int nItem, int nRole) {
        const ListItemPtrT spItem = ItemAt(oEntry, nItem);
        // A neighbour that does not exist leaves its role unchanged.
        if (spItem)
        {
            oModel.SetSelectedLine(spItem->GetIdentity(), nRole);
        }
        return static_cast<bool>(spItem);
    };
    if (lLineId == LINE_2ndLine)
    {
        fnSet(nIndex, ObjectWizardModelC::LINE_2nd);
        return;
    }
    if (lLineId == LINE_XSlopePair || IsMethod(lMethod, 3, 503))
    {
        // The list shows the left line of each pair, and the next item is the right one: entry 2
        // sets items 2 and 3. Skipping the last item of an edge type while filling keeps the right
        // one available.
        fnSet(nIndex, ObjectWizardModelC::LINE_LftXSlope);
        fnSet(nIndex + 1, ObjectWizardModelC::LINE_RgtXSlope);
        InitCtrl(LINE_RightName);
        return;
    }
    if (IsMethod(lMethod, 1, 501))
    {
        fnSet(nIndex, ObjectWizardModelC::LINE_Mid);
    }
    else if (IsMethod(lMethod, 2, 502))
    {
        ChooseSlopePair(oEntry, nIndex);
    }
    else if (IsMethod(lMethod, 4, 504))
    {
        fnSet(nIndex, ObjectWizardModelC::LINE_Mid);
        // A new hinge line can have a node or lack one, so the offered types are determined again.
        // The call that follows also clears the mark of a typed height, which lets the new line's
        // own height be taken over.
        InitCtrl(LINE_HingeType);
        OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_HingeType);
    }
    else if (IsMethod(lMethod, 5, 505))
    {
        // The three crown roles are set together or not at all; otherwise a middle line could be
        // combined with neighbours of the previous choice.
        if (ItemAt(oEntry, nIndex - 1) && ItemAt(oEntry, nIndex + 1))
        {
            fnSet(nIndex - 1, ObjectWizardModelC::LINE_LftCrown);
            fnSet(nIndex, ObjectWizardModelC::LINE_MidCrown);
            fnSet(nIndex + 1, ObjectWizardModelC::LINE_RgtCrown);
        }
        InitCtrl(LINE_LeftName);
        InitCtrl(LINE_RightName);
    }
    else if (IsMethod(lMethod, 7, 508) || IsMethod(lMethod, 8, 509))
    {
        fnSet(nIndex, ObjectWizardModelC::LINE_Mid);
        // The individual-line methods count chainages along the chosen line.
        ObjectWizardModelC& oObjWizModel = *ObjWizModel();
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        RoadLayerC* poLayer = SelectedRoadLayer(oObjWizModel, spLayer);
        const ListItemPtrT spItem = ItemAt(oEntry, nIndex);
        if (poLayer != nullptr)
        {
            poLayer->SetCentreline(spItem->GetIdentity());
            // Only a line from the road job supplies its id; for a line from another source the
            // centreline id is 0, the value that also stands for none.
            const std::uint32_t ulIdSelected =
                spItem->GetSource() != ElementIdentityC::SD_RoadJob ? 0 : spItem->GetUniqueId();
            poLayer->SetCentrelineId(ulIdSelected);
            if (poLayer->GetCentrelineId() != ulIdSelected)
            {
                UTL_ASSERT_TEXT("poLayer->SetCentrelineId(ulIdSelected)");
            }
        }
        if (IsMethod(lMethod, 8, 509))
        {
            InitCtrl(LINE_HingeType);
            // Start and range of the chainages come with the chosen line, so the chainage line is
            // filled again after the centreline was replaced.
            InitCtrl(LINE_DefChainage);
            OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_HingeType);
        }
        oObjWizModel.SetCentrelineChanged(true);
    }
}

// Assigns the left and right slope lines and lets the rule for the reference hinge line run, but
// only when the pair has really changed.
void RoadDefineDialogC::ChooseSlopePair(const ListItemCollectionC& oEntry, int nIndex)
{
    SelectElementModelC& oModel = *GetSelectModel();
    const ListItemPtrT spLeft = ItemAt(oEntry, nIndex);
    const ListItemPtrT spRight = ItemAt(oEntry, nIndex + 1);
    if (!spLeft || !spRight)
    {
        return;
    }
    ElementIdentityC oCurrentLeft;
    ElementIdentityC oCurrentRight;
    oModel.GetSelectedLineId(oCurrentLeft, ObjectWizardModelC::LINE_LftSlope);
    oModel.GetSelectedLineId(oCurrentRight, ObjectWizardModelC::LINE_RgtSlope);
    // InitSelectionLine comes through here on each refill. Without this exit the rule below would
    // run again for an unchanged pair and could override the reference hinge line that the
    // surveyor has chosen.
    if (oCurrentLeft.GetUniqueId() == spLeft->GetUniqueId() && oCurrentRight.GetUniqueId() == spRight->GetUniqueId())
    {
        return;
    }
    oModel.SetSelectedLine(spLeft->GetIdentity(), ObjectWizardModelC::LINE_LftSlope);
    oModel.SetSelectedLine(spRight->GetIdentity(), ObjectWizardModelC::LINE_RgtSlope);
    InitCtrl(LINE_RightName);
    // The rule works on the model, so it has to run before the reference hinge line is filled,
    // which also presets the absolute hinge height.
    ApplyRefHingeLineRule(*ObjWizModel(), spLeft->GetOffset().GetDbl(), spRight->GetOffset().GetDbl());
    InitCtrl(LINE_RefHingeLine);
}

// Switches the hinge type. The order is fixed: store the type, rebuild the lines that depend on
// it, store the height now shown, and clear the mark of a typed height.
void RoadDefineDialogC::OnHingeTypeChosen()
{
    SetoutModelC& oSetoutModel = *ActiveSetoutModel();
    const long lChosen = GetComboLine(LINE_HingeType)->GetComboBoxInputCtrl()->GetSelectedId();
    if (lChosen != oSetoutModel.GetLong(MVI_SlpHngTyp))
    {
        // Label, height and entered values are all handled by the stored type, so it has to be in
        // place before the rebuild and the call below.
        oSetoutModel.SetLong(MVI_SlpHngTyp, lChosen);
        RebuildHingeCtrls();
        // The value the height line shows now is the new type's.
        OnCtrlChanged(GUI::BaseCtrlC::EVT_ValueEntered, LINE_HingeHeight);
    }
    // Has to come last, because the call above passes through the case for an entered height and
    // sets the mark although nobody typed anything.
    m_bHingeHeightEdited = false;
}

// ---- Enabled states ------------------------------------------------------------------

void RoadDefineDialogC::UpdateCtrlStates()
{
    // Derives the enabled states from the models alone, so it can be called at any time and in any
    // order after a model change.
    const ObjectWizardModelC* poObjWizModel = ObjWizModel();
    const SetoutModelC* poSetoutModel = ActiveSetoutModel();
    if (poObjWizModel == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Lines that the current page does not have are skipped.
    const auto fnEnable = [this](long lLineId, bool bEnable) {
        if (GUI::BaseCtrlC* poCtrl = GetCtrl(lLineId))
        {
            poCtrl->GreyOut(!bEnable);
        }
    };
    fnEnable(LINE_2ndLine, poObjWizModel->GetProj2ndLine());
    const long lMethod = ActiveMethod();
    const bool bManualSlope = IsManualSlopeMethod(lMethod);
    const bool bManualHinge = bManualSlope && poSetoutModel->GetBool(MVI_ApplyDefHng);
    // Limited to the manual slope methods, so that the DTM list of the DTM method is not greyed by
    // a rule about hinges.
    if (bManualSlope)
    {
        fnEnable(LINE_Dtm, bManualHinge && poSetoutModel->GetLong(MVI_SlpHngTyp) == SLOPEHT_RELATIVE_TO_DTM);
    }
    // These lines describe a hinge defined by hand. For other methods bManualHinge is false, so
    // any of them that exists is greyed.
    for (const long lLineId : {LINE_HingeType, LINE_XSlopePair, LINE_XSlopeRightName, LINE_HingeOffset, LINE_HingeHeight})
    {
        fnEnable(lLineId, bManualHinge);
    }
}

void RoadDefineDialogC::OnDialogActivated()
{
    DefineDialogC::OnDialogActivated();
    // The stored hinge type may have changed while another page was in front. The enabled states
    // follow the rebuild, because greying reaches only the controls that exist at that moment.
    RebuildHingeCtrls();
    UpdateCtrlStates();
}
} // namespace CV
