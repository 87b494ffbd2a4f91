/*
 * Lets the surveyor edit a manual slope directly on the active set-out model, without a copy in
 * the dialog. UpdateCtrls fills the lines from that model and StoreCtrls writes them back; the
 * height type and the cross-slope segment are written earlier, as soon as their choice changes.
 * The height type steers the rest: it decides which model item the height line shows and which
 * optional lines stand before the direction line. CreateCtrl builds both fixed and optional lines,
 * and the optional ones are filled on insertion, so the type must be in the model before
 * RebuildOptionalLines runs.
 */
#include "CV_ManualSlopeDlg.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SelectElementModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "KRT/DtmHeightResultC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>
#include <initializer_list>

namespace CV
{
namespace
{
constexpr long APPL_Road = ODM::DbApplicationC::AT_Corvane;
constexpr long CONTEXT_MANUAL_SLOPE = 509;
// The direction values serve both as entry ids in the direction box and as the number kept in
// MVI_DefSlpDir, so changing them changes the meaning of what the model holds.
constexpr long DIRECTION_LEFT = 0;
constexpr long DIRECTION_RIGHT = 1;
constexpr long MSG_OUTSIDE_DTM = 6606;
constexpr unsigned long TOK_OUTSIDE_DTM = 275;
constexpr long BUTTONS_OK = 2;
// Comes from the segment line and is passed on under the same number to the listeners of
// m_oNotifier.
constexpr long EVT_NOTIFY_LIST = 4;

struct HeightTypeTextS
{
    long lType;
    unsigned long ulTok;
};
// The order here is the order in the type box, which differs from the ids (0, 1, 4, 3, 2). Rows
// may be moved freely, but the ids are also written to the set-out model and the settings archive,
// so a changed id would give a stored type another meaning.
constexpr HeightTypeTextS HEIGHT_TYPES[] = {{ManualSlopeDlgC::SLOPEHT_ABSOLUTE, 292},
                                            {ManualSlopeDlgC::SLOPEHT_RELATIVE_TO_LINE, 523},
                                            {ManualSlopeDlgC::SLOPEHT_RELATIVE_SELECTED_SLOPE, 1033},
                                            {ManualSlopeDlgC::SLOPEHT_RELATIVE_TO_DTM, 524},
                                            {ManualSlopeDlgC::SLOPEHT_HOLDHINGE, 381}};

// For these methods the hold-hinge type is not offered, and UpdateHeightType may keep the type
// already in the model.
bool IsManualSlopeMethod(long lMethodId)
{
    return lMethodId == 4 || lMethodId == 504 || lMethodId == 8 || lMethodId == 509;
}

// Decides between the two height items of the model: relative types use MVI_DefHngRelHgt, the
// others MVI_DefHngAbsHgt. Hold-hinge counts as not relative and therefore shows the absolute
// height.
bool IsRelativeType(long lType)
{
    return lType == ManualSlopeDlgC::SLOPEHT_RELATIVE_TO_LINE || lType == ManualSlopeDlgC::SLOPEHT_RELATIVE_TO_DTM ||
           lType == ManualSlopeDlgC::SLOPEHT_RELATIVE_SELECTED_SLOPE;
}

// Whether the task's height type can be chosen in this task: the entry lists it.
bool IsTypeOffered(long lType)
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    switch (lType)
    {
    case ManualSlopeDlgC::SLOPEHT_RELATIVE_SELECTED_SLOPE:
    {
        // Without a wizard model the type stays on offer; with one it is refused when the middle
        // line comes from the data job.
        const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
        return poObjWizModel == nullptr ||
               poObjWizModel->GetSelectedLineId(ObjectWizardModelC::LINE_Mid).GetSource() != ElementIdentityC::SD_DataJob;
    }
    case ManualSlopeDlgC::SLOPEHT_RELATIVE_TO_DTM: return JobSelectionInfoC::Instance()->GetDTMJobDatabase() != nullptr;
    case ManualSlopeDlgC::SLOPEHT_HOLDHINGE: return !IsManualSlopeMethod(poContainer->GetActiveSetoutMethodId());
    // An unknown number ends here as false, which lets UpdateHeightType reject a stray value read
    // from the settings.
    default: return lType == ManualSlopeDlgC::SLOPEHT_ABSOLUTE || lType == ManualSlopeDlgC::SLOPEHT_RELATIVE_TO_LINE;
    }
}

// The caller receives a raw pointer and has to hand the line to the dialog.
GUI::ComboLineCtrlC* NewLine(short nInputType, unsigned long ulPromptTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType);
    poLine->SetLabel(APPL_Road, ulPromptTok);
    poLine->SetLabel(StringC(APPL_Road, ulPromptTok));
    return poLine;
}

GUI::ComboLineNumberInputC* NumberInput(const GUI::ComboLineCtrlC* poLine)
{
    return poLine == nullptr ? nullptr : dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
}

// An empty line gives a default-constructed value instead of 0, so StoreCtrls does not turn a
// blank field into a real height or slope of zero.
KRT::ValueC LineValue(const GUI::ComboLineCtrlC* poLine)
{
    const GUI::ComboLineNumberInputC* poInput = NumberInput(poLine);
    return poInput == nullptr || poInput->IsEmpty() ? KRT::ValueC() : KRT::ValueC(poInput->GetValue());
}

// The reverse of LineValue: an invalid value empties the field, after an assertion, so that no
// number from an earlier fill stays visible.
void ShowValue(GUI::ComboLineCtrlC& oLine, const KRT::ValueC& oValue)
{
    GUI::ComboLineNumberInputC* poInput = NumberInput(&oLine);
    if (poInput == nullptr)
    {
        return;
    }
    if (oValue.IsValid())
    {
        poInput->SetValue(oValue.GetDbl());
        return;
    }
    UTL_ASSERT_TEXT("false");
    poInput->SetEmpty();
}

// The type stored by the last change of the type line; -1 without a usable archive.
long StoredHeightType()
{
    ConfigSetArchiveC oCfgSetArchive(APPL_Road, ManualSlopeDlgC::CFG_SET_HEIGHT_TYPE);
    unsigned long ulVersion = 0;
    short nType = -1;
    // The tests rely on their order: the version is read from an open archive, and the type is
    // read once the version matches. Settings written under another CFG_VERSION thus count as
    // absent.
    if (!oCfgSetArchive.IsOpen() || !oCfgSetArchive.GetVersionNumber(&ulVersion) ||
        ulVersion != ManualSlopeDlgC::CFG_VERSION || !oCfgSetArchive.ReadShort(nType))
    {
        return -1;
    }
    return nType;
}

void StoreHeightType(long lType)
{
    ConfigSetArchiveC oCfgSetArchive(APPL_Road, ManualSlopeDlgC::CFG_SET_HEIGHT_TYPE, ConfigSetArchiveC::MODE_Write);
    // The version goes in before the type because StoredHeightType reads them in this order.
    oCfgSetArchive.SetVersionNumber(ManualSlopeDlgC::CFG_VERSION);
    oCfgSetArchive.WriteShort(static_cast<short>(lType));
    // A store the medium refuses shows its cause in the settings' error box.
    oCfgSetArchive.Store();
}

// The returned pointer refers to the layer held by spLayer, so the caller must keep spLayer alive
// while using it. The result is null when the selected layer is not a road layer.
RoadLayerC* SelectedLayer(const ObjectWizardModelC& oObjWizModel, GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    oObjWizModel.GetSelectedLayer(spLayer);
    return dynamic_cast<RoadLayerC*>(spLayer.Get());
}

// The line whose height the hinge takes from the DTM.
int HingeLineKind(const ObjectWizardModelC& oObjWizModel)
{
    // Methods 2 and 502 take a slope line as the hinge, the side given by GetRefHingeLine: with
    // method 502 a result of 0 picks LINE_LftSlope and 1 picks LINE_RgtSlope. Other methods use
    // the middle line.
    const long lMethod = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if (lMethod != 2 && lMethod != 502)
    {
        return ObjectWizardModelC::LINE_Mid;
    }
    return oObjWizModel.GetRefHingeLine() != 0 ? ObjectWizardModelC::LINE_RgtSlope : ObjectWizardModelC::LINE_LftSlope;
}
} // namespace

ManualSlopeDlgC::ManualSlopeDlgC(SelectElementModelC* poModel)
{
    SetModel(poModel);
    SetDialogNumber(DLG_ManualSlope);
    SetHelpId(CONTEXT_MANUAL_SLOPE, 0);
    SetTitle(GetPanelTitle(DLG_ManualSlope));
}

ManualSlopeDlgC::~ManualSlopeDlgC() = default;

SelectElementModelC* ManualSlopeDlgC::GetSelectModel() const
{
    // Null when the dialog has no model or one of another class; the callers test for it.
    return dynamic_cast<SelectElementModelC*>(GetModel());
}

void ManualSlopeDlgC::OnDialogCreated()
{
    // The order of this list is the order on the panel. The optional lines are left out because
    // they depend on the height type; they are later put before CTRL_Direction, that is, directly
    // below the hinge height.
    for (const long lCtrlId :
         {CTRL_HingeLine, CTRL_HingeOffset, CTRL_HeightType, CTRL_HingeHeight, CTRL_Direction, CTRL_CutSlope, CTRL_FillSlope})
    {
        long lExtra = 0;
        if (GUI::BaseCtrlC* poCtrl = CreateCtrl(lCtrlId, lExtra))
        {
            AddCtrl(poCtrl, lCtrlId, lExtra);
        }
    }
    StandardDialogC::OnDialogCreated();
}

bool ManualSlopeDlgC::AddCtrl(GUI::BaseCtrlC* poCtrl, long lCtrlId, long lExtra)
{
    // The id must be set before the base class sees the line, since a refusal is reported as an id
    // already in use.
    poCtrl->SetId(lCtrlId);
    // The dialog deletes a line it refuses.
    if (!StandardDialogC::AddCtrl(poCtrl))
    {
        UTL_ASSERT_TEXT("false");
        UTL_LOG(6, "Control not added; control with given id already exists\n");
        // The line is gone at this point, so a caller must not touch poCtrl after a false result.
        return false;
    }
    // No line of this dialog carries an extra.
    static_cast<void>(lExtra);
    return true;
}

// A null result means that the line cannot be offered now, for instance the DTM line without a DTM
// job, and the callers then leave it out. The id is set here as well, so the line is complete
// before it is added.
GUI::BaseCtrlC* ManualSlopeDlgC::CreateCtrl(long lCtrlId, long& lExtra)
{
    lExtra = 0;
    GUI::ComboLineCtrlC* poLine = nullptr;
    switch (lCtrlId)
    {
    case CTRL_HingeLine:
    case CTRL_SegmentRight:
        poLine = NewLine(GUI::ComboLineCtrlC::IC_String, lCtrlId == CTRL_HingeLine ? 449 : 261);
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        break;
    case CTRL_HingeOffset: poLine = NewLine(GUI::ComboLineCtrlC::IC_Distance, 288); break;
    case CTRL_HingeHeight: poLine = NewLine(GUI::ComboLineCtrlC::IC_Distance, 297); break;
    case CTRL_HeightType:
        poLine = NewLine(GUI::ComboLineCtrlC::IC_ComboBoxDyn, 287);
        for (const HeightTypeTextS& oType : HEIGHT_TYPES)
        {
            if (IsTypeOffered(oType.lType))
            {
                poLine->GetComboBoxInputCtrl()->AddItem(StringC(APPL_Road, oType.ulTok), static_cast<short>(oType.lType));
            }
        }
        // Attaching makes a change of type arrive in Execute, which sets off the rebuild of the
        // optional lines.
        poLine->GetSubject().Attach(this);
        break;
    case CTRL_Dtm:
    {
        if (JobSelectionInfoC::Instance()->GetDTMJobDatabase() == nullptr)
        {
            return nullptr;
        }
        ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        if (poObjWizModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        // A failed load is reported but does not stop the line: the list then holds as many
        // entries as GetDTMCount gives.
        if (!poObjWizModel->GetDTMFromDb())
        {
            UTL_ASSERT_TEXT("poObjWizModel->GetDTMFromDb()");
        }
        poLine = NewLine(GUI::ComboLineCtrlC::IC_ComboBoxDyn, 373);
        for (size_t unIndex = 0; unIndex < poObjWizModel->GetDTMCount(); ++unIndex)
        {
            StringC strDtmName;
            if (!poObjWizModel->GetDTMName(strDtmName, unIndex))
            {
                UTL_ASSERT_TEXT("poObjWizModel->GetDTMName(strDtmName, unIndex)");
            }
            // The entry id has to equal the DTM index. UpdateCtrl selects the entry by
            // GetSelectedDTMIndex, and StoreHingeDtm passes the chosen id back to SetSelectedDTM
            // as an index.
            if (poLine->GetComboBoxInputCtrl()->AddItem(strDtmName, static_cast<short>(unIndex)) !=
                static_cast<short>(unIndex))
            {
                UTL_ASSERT_TEXT("(short)unIndex == poCtrl->GetComboBoxInputCtrl()->AddItem(strDtmName, (short)unIndex)");
            }
        }
        break;
    }
    case CTRL_Direction:
        poLine = NewLine(GUI::ComboLineCtrlC::IC_ComboBoxDyn, 978);
        poLine->GetComboBoxInputCtrl()->AddItem(StringC(APPL_Road, 223), DIRECTION_LEFT);
        poLine->GetComboBoxInputCtrl()->AddItem(StringC(APPL_Road, 181), DIRECTION_RIGHT);
        break;
    case CTRL_CutSlope:
    case CTRL_FillSlope:
        poLine = NewLine(GUI::ComboLineCtrlC::IC_Grade, lCtrlId == CTRL_CutSlope ? 979 : 980);
        break;
    case CTRL_Segment:
        poLine = NewLine(GUI::ComboLineCtrlC::IC_ComboBoxDyn, 260);
        // RebuildOptionalLines detaches the dialog again before it removes this line.
        poLine->GetSubject().Attach(this);
        break;
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
    poLine->SetId(lCtrlId);
    return poLine;
}

void ManualSlopeDlgC::OnDialogActivated()
{
    StandardDialogC::OnDialogActivated();
    // Brings the optional lines into step with the type now in the model: type 3 gets the DTM
    // line, type 4 the two segment lines, and the other types none.
    RebuildOptionalLines();
}

void ManualSlopeDlgC::UpdateCtrls()
{
    // Runs over ids 1 to 8. The type (3) must come before the height (4), because UpdateHeightType
    // may replace MVI_SlpHngTyp, which UpdateHingeHeight reads to choose its label and value. The
    // segment lines, 9 and 10, lie outside this range and are filled by InsertOptionalLine.
    for (long lCtrlId = CTRL_HingeLine; lCtrlId <= CTRL_FillSlope; ++lCtrlId)
    {
        UpdateCtrl(lCtrlId);
    }
    StandardDialogC::UpdateCtrls();
}

void ManualSlopeDlgC::UpdateCtrl(long lCtrlId)
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    if (poSetoutModel == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lCtrlId));
    // A missing line is normal, as the loop in UpdateCtrls also asks for the DTM line when it is
    // not shown. The private update methods called below use their line without testing it and
    // depend on this check.
    if (poLine == nullptr)
    {
        return;
    }
    switch (lCtrlId)
    {
    case CTRL_HingeLine:
        if (!poLine->GetStringInputCtrl()->SetString(poSetoutModel->GetStr(MVI_NamHng)))
        {
            UTL_ASSERT_TEXT("poCtrl->GetStringInputCtrl()->SetString(poSetoutModel->GetStr(MVI_NamHng))");
        }
        break;
    case CTRL_HingeOffset:
        // With hold-hinge the offset is not the surveyor's to enter, so the line is locked but
        // still shows the model's value.
        poLine->SetCtrlState(poSetoutModel->GetLong(MVI_SlpHngTyp) == SLOPEHT_HOLDHINGE ? GUI::BaseCtrlC::CS_Disabled
                                                                                         : GUI::BaseCtrlC::CS_ReadWrite);
        ShowValue(*poLine, poSetoutModel->GetDouble(MVI_DefHngAbsOff));
        break;
    case CTRL_HeightType: UpdateHeightType(); break;
    case CTRL_HingeHeight: UpdateHingeHeight(); break;
    case CTRL_Dtm:
    {
        // With fewer than two DTMs there is nothing to choose, and the line does not take the
        // focus.
        const bool bChoice = poLine->GetComboBoxInputCtrl()->GetItemCount() > 1;
        poLine->SetCtrlState(bChoice ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
        if (bChoice)
        {
            poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poObjWizModel->GetSelectedDTMIndex()));
        }
        break;
    }
    case CTRL_Direction:
        if (!poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poSetoutModel->GetLong(MVI_DefSlpDir))))
        {
            UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)poSetoutModel->GetLong(MVI_DefSlpDir))");
        }
        break;
    case CTRL_CutSlope:
    case CTRL_FillSlope:
    {
        const int nItem = lCtrlId == CTRL_CutSlope ? MVI_DefRatSlpCut : MVI_DefRatSlpFil;
        KRT::ValueC oSlope = poSetoutModel->GetDouble(nItem);
        // An invalid slope is replaced by atan(2), about 1.107 rad or 63.4 degrees. The acute
        // angle is written back to the model, so merely showing the line can already change
        // MVI_DefRatSlpCut or MVI_DefRatSlpFil.
        oSlope = GetAcuteAngle(oSlope.IsValid() ? oSlope : KRT::ValueC(std::atan(2.0)));
        poSetoutModel->SetDouble(nItem, oSlope);
        ShowValue(*poLine, oSlope);
        break;
    }
    case CTRL_Segment: UpdateSegmentList(); break;
    case CTRL_SegmentRight: UpdateSegmentRight(); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void ManualSlopeDlgC::UpdateHeightType()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_HeightType));
    // The model's type is kept only if a manual-slope method is active and MVI_ApplyDefHng is set.
    // Otherwise the type last stored is taken, provided it can be chosen now: a stored 3 without a
    // DTM job becomes 0 (absolute), and so does the -1 of an unusable archive.
    if (!IsManualSlopeMethod(poContainer->GetActiveSetoutMethodId()) || !poSetoutModel->GetBool(MVI_ApplyDefHng))
    {
        const long lStored = StoredHeightType();
        poSetoutModel->SetLong(MVI_SlpHngTyp, lStored >= 0 && IsTypeOffered(lStored) ? lStored : SLOPEHT_ABSOLUTE);
    }
    poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poSetoutModel->GetLong(MVI_SlpHngTyp)));
}

void ManualSlopeDlgC::UpdateHingeHeight()
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_HingeHeight));
    const long lType = poSetoutModel->GetLong(MVI_SlpHngTyp);
    // The label must follow the type, since the same line takes a relative or an absolute height.
    const unsigned long ulTok = IsRelativeType(lType) ? 289 : 297;
    poLine->SetLabel(APPL_Road, ulTok);
    poLine->SetLabel(StringC(APPL_Road, ulTok));
    // The check relies on the type ids running without gaps from 0 to 4. A type of 5, for example,
    // leaves the line open for input with its value untouched.
    if (lType > SLOPEHT_RELATIVE_SELECTED_SLOPE || lType < SLOPEHT_ABSOLUTE)
    {
        UTL_ASSERT_TEXT("false");
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
        return;
    }
    poLine->SetCtrlState(lType == SLOPEHT_HOLDHINGE ? GUI::BaseCtrlC::CS_Disabled : GUI::BaseCtrlC::CS_ReadWrite);
    ShowValue(*poLine, poSetoutModel->GetDouble(IsRelativeType(lType) ? MVI_DefHngRelHgt : MVI_DefHngAbsHgt));
}

void ManualSlopeDlgC::UpdateSegmentList()
{
    SelectElementModelC* poModel = GetSelectModel();
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    ListItemCollectionPtrT spEntry;
    if (poModel != nullptr)
    {
        // OnSegmentChosen fetches the entry with the same number 3; both must agree, because the
        // item ids put into the box here are looked up in that entry there.
        poModel->GetSelectionEntryForMethod(spEntry, 3);
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_Segment));
    if (poModel == nullptr || poObjWizModel == nullptr || !spEntry)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::ComboBoxDynCtrlC* poBox = poLine->GetComboBoxInputCtrl();
    poBox->RemoveAll();
    // The items are created and the default is set before the count and the reference line are
    // read below.
    poModel->CreateListItems(SELTYPE_XSlope);
    poModel->SetDefaultSelection(SELTYPE_XSlope);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const RoadLayerC* poLayer = SelectedLayer(*poObjWizModel, spLayer);
    const unsigned unCount = spEntry->GetItemCount();
    // An entry stands for the segment from its line to the next one.
    const unsigned unFirst = spEntry->IsCrownType() ? 1 : 0;
    // With five items, a crown type starts at 1 and an edge type ends before 4, so an entry of
    // both types offers items 1 to 3. The test for a count above 0 keeps the unsigned subtraction
    // from wrapping to a huge number on an empty entry.
    const unsigned unEnd = spEntry->IsEdgeType() && unCount > 0 ? unCount - 1 : unCount;
    // Without a road layer no names can be found, so the box stays empty.
    for (unsigned unIndex = unFirst; poLayer != nullptr && unIndex < unEnd; ++unIndex)
    {
        ListItemPtrT spItem;
        if (!spEntry->GetListItem(unIndex, spItem))
        {
            continue;
        }
        const GMP::RefCountPtrC<KRT::StringlineC> spStringline = poLayer->GetStringline(spItem->GetIdentity());
        if (spStringline)
        {
            // The item's own id becomes the entry id, not the loop index, as items may have been
            // skipped. OnSegmentChosen turns it back into an index with GetIndexForListId.
            poBox->AddItem(spStringline->GetName(), spItem->GetItemId());
        }
    }
    ElementIdentityC oReference;
    poModel->GetReferenceLineId(oReference, SELTYPE_XSlope);
    int nIndex = -1;
    ListItemPtrT spItem;
    // The short-circuit order matters: nIndex starts at -1 and is cast to unsigned only after the
    // lookup has succeeded, and spItem is used only after it has been fetched.
    if (!spEntry->GetIndexForUniqueIdentity(oReference, nIndex) ||
        !spEntry->GetListItem(static_cast<unsigned>(nIndex), spItem) || !poBox->SetSelectedId(spItem->GetItemId()))
    {
        UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->SetSelectedId(spItem->GetItemId())");
    }
}

void ManualSlopeDlgC::UpdateSegmentRight()
{
    const SelectElementModelC* poModel = GetSelectModel();
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_SegmentRight));
    if (poModel == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The right-hand line follows from the choice in the segment box and is only displayed. An id
    // of 0 is treated as no line and gives an empty text.
    ElementIdentityC oRight;
    poModel->GetSelectedLineId(oRight, ObjectWizardModelC::LINE_RgtXSlope);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const RoadLayerC* poLayer = SelectedLayer(*poObjWizModel, spLayer);
    const GMP::RefCountPtrC<KRT::StringlineC> spStringline =
        poLayer == nullptr || oRight.GetUniqueId() == 0 ? GMP::RefCountPtrC<KRT::StringlineC>()
                                                        : poLayer->GetStringline(oRight);
    if (!poLine->GetStringInputCtrl()->SetString(spStringline ? spStringline->GetName() : StringC()))
    {
        UTL_ASSERT_TEXT("poCtrl->GetStringInputCtrl()->SetString(spStringline->GetStringlineName())");
    }
}

// Receives the events of the lines the dialog is attached to; the argument is taken as the id of
// the line.
void ManualSlopeDlgC::Execute(long lEventId, long lArgument)
{
    OnCtrlEvent(lEventId, lArgument);
}

void ManualSlopeDlgC::OnCtrlEvent(long lEventId, long lCtrlId)
{
    if (lCtrlId == CTRL_HeightType && lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        OnHeightTypeChanged();
    }
    else if (lCtrlId == CTRL_Segment && lEventId == EVT_NOTIFY_LIST)
    {
        // The dialog does not act on this event itself but leaves it to whoever listens to its
        // notifier.
        m_oNotifier.Notify(EVT_NOTIFY_LIST, CTRL_Segment);
    }
    else if (lCtrlId == CTRL_Segment && lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        OnSegmentChosen();
    }
}

void ManualSlopeDlgC::OnHeightTypeChanged()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_HeightType));
    if (poSetoutModel == nullptr || poContainer->GetActiveObjectWizardModel() == nullptr || poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lType = poLine->GetComboBoxInputCtrl()->GetSelectedId();
    // The type is remembered at the moment of choice and does not wait for StoreCtrls.
    StoreHeightType(lType);
    // The model must have the new type before the two calls below, since both read it from there
    // and not from the box.
    poSetoutModel->SetLong(MVI_SlpHngTyp, lType);
    UpdateCtrl(CTRL_HingeHeight);
    RebuildOptionalLines();
}

void ManualSlopeDlgC::OnSegmentChosen()
{
    SelectElementModelC* poModel = GetSelectModel();
    ListItemCollectionPtrT spEntry;
    if (poModel != nullptr)
    {
        poModel->GetSelectionEntryForMethod(spEntry, 3);
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_Segment));
    if (poModel == nullptr || !spEntry || poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    int nIndex = -1;
    ListItemPtrT spLeft;
    ListItemPtrT spRight;
    // The segment runs from the chosen item to its successor: index 2 selects items 2 and 3. Both
    // are fetched before either is set, so a choice without a successor leaves the old pair of
    // lines whole.
    if (spEntry->GetIndexForListId(poLine->GetComboBoxInputCtrl()->GetSelectedId(), nIndex) &&
        spEntry->GetListItem(static_cast<unsigned>(nIndex), spLeft) &&
        spEntry->GetListItem(static_cast<unsigned>(nIndex + 1), spRight))
    {
        poModel->SetSelectedLine(spLeft->GetIdentity(), ObjectWizardModelC::LINE_LftXSlope);
        poModel->SetSelectedLine(spRight->GetIdentity(), ObjectWizardModelC::LINE_RgtXSlope);
    }
    // Refreshed even when the pair was not changed, so the line shows what the selection model
    // really holds.
    UpdateCtrl(CTRL_SegmentRight);
}

void ManualSlopeDlgC::InsertOptionalLine(long lCtrlId, long lBeforeId)
{
    // A line already on the panel is left as it is, including its contents.
    if (GetCtrl(lCtrlId) != nullptr)
    {
        return;
    }
    long lExtra = 0;
    GUI::BaseCtrlC* poCtrl = CreateCtrl(lCtrlId, lExtra);
    if (poCtrl == nullptr)
    {
        return;
    }
    poCtrl->SetId(lCtrlId);
    if (!InsertBeforeCtrl(poCtrl, lBeforeId))
    {
        UTL_ASSERT_TEXT("InsertBeforeCtrl(pFixControl,poNewCtrl)");
        return;
    }
    // Filling has to follow the insertion, because UpdateCtrl finds the line through GetCtrl.
    UpdateCtrl(lCtrlId);
}

void ManualSlopeDlgC::RebuildOptionalLines()
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Any way out after this point must call ResumeRedraw, as the early return below does.
    SuspendRedraw();
    if (GUI::BaseCtrlC* poSegment = GetCtrl(CTRL_Segment))
    {
        // Must happen before the removal, while the line can still be reached by its id.
        poSegment->GetSubject().Detach(this);
    }
    // The optional lines are taken out whatever the type was before, so the switch below need not
    // know the previous state and the lines are filled anew.
    for (const long lCtrlId : {CTRL_Dtm, CTRL_Segment, CTRL_SegmentRight})
    {
        RemoveCtrl(lCtrlId);
    }
    // The direction line is the anchor for the insertions; without it there is no place for an
    // optional line.
    if (GetCtrl(CTRL_Direction) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        ResumeRedraw();
        return;
    }
    switch (poSetoutModel->GetLong(MVI_SlpHngTyp))
    {
    case SLOPEHT_RELATIVE_TO_DTM: InsertOptionalLine(CTRL_Dtm, CTRL_Direction); break;
    case SLOPEHT_RELATIVE_SELECTED_SLOPE:
        // Both lines go directly before the direction line, so the order of these calls is their
        // order on the panel: left line first, right line below it.
        InsertOptionalLine(CTRL_Segment, CTRL_Direction);
        InsertOptionalLine(CTRL_SegmentRight, CTRL_Direction);
        break;
    case SLOPEHT_ABSOLUTE:
    case SLOPEHT_RELATIVE_TO_LINE:
    case SLOPEHT_HOLDHINGE: break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    ResumeRedraw();
}

// Expects the set-out model, the method and the wizard model to exist; StoreCtrls checks them
// before calling. It stores the chosen DTM and tests whether the hinge lies on it, but does not
// store the computed height.
void ManualSlopeDlgC::StoreHingeDtm()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    const SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    if (const auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_Dtm)))
    {
        // The choice must be stored before the height is computed, since ComputeDtmHeight below is
        // given the selected index.
        if (!poObjWizModel->SetSelectedDTM(static_cast<unsigned short>(poLine->GetComboBoxInputCtrl()->GetSelectedId())))
        {
            UTL_ASSERT_TEXT("poObjWizModel->SetSelectedDTM((unsigned short)poCtrl->GetComboBoxInputCtrl()->GetSelectedId())");
        }
    }
    const GMP::RefCountPtrC<CrossSectionC> spSection = poSetoutModel->GetSelectedCrossSection();
    if (!spSection)
    {
        return;
    }
    NodeCollectionT oNodes;
    // Exactly one node must match the hinge line. With none or several the position is not
    // settled, and the method ends without changing the warning state.
    if (spSection->FindNodes(poObjWizModel->GetSelectedLineId(HingeLineKind(*poObjWizModel)), oNodes) != 1)
    {
        return;
    }
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    if (!oNodes.GetItem(0, spNode) || IsLineUndefined(spNode, false))
    {
        return;
    }
    KRT::DtmHeightResultC oResult;
    poMethod->ComputeDtmHeight(spNode->GetBasePoint(), oResult, poObjWizModel->GetSelectedDTMIndex());
    const bool bOutside = !oResult.GetHeight().IsValid();
    // The message appears once per stay outside the DTM: the first store outside warns and sets
    // the flag, further ones are silent, and a store inside clears it, so leaving the DTM again
    // warns again.
    if (bOutside && !poSetoutModel->IsOutsideDtmWarned())
    {
        ShowMessage(MSG_OUTSIDE_DTM, TOK_OUTSIDE_DTM, BUTTONS_OK, 0);
    }
    poSetoutModel->SetOutsideDtmWarned(bOutside);
}

void ManualSlopeDlgC::StoreCtrls()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    if (poSetoutModel == nullptr || poContainer->GetActiveSetoutMethod() == nullptr ||
        poContainer->GetActiveObjectWizardModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Read from the model and not from the type line, because OnHeightTypeChanged has already
    // written it there.
    const long lType = poSetoutModel->GetLong(MVI_SlpHngTyp);
    if (lType == SLOPEHT_RELATIVE_TO_DTM)
    {
        StoreHingeDtm();
    }
    const auto* poHeight = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_HingeHeight));
    // Hold-hinge leaves both height items alone, as its height line is locked. For the other types
    // just the item that matches the type is written, so the other keeps its value for a later
    // switch.
    if (poHeight != nullptr && lType != SLOPEHT_HOLDHINGE)
    {
        poSetoutModel->SetDouble(IsRelativeType(lType) ? MVI_DefHngRelHgt : MVI_DefHngAbsHgt, LineValue(poHeight));
    }
    if (const auto* poOffset = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_HingeOffset)))
    {
        poSetoutModel->SetDouble(MVI_DefHngAbsOff, LineValue(poOffset));
    }
    if (const auto* poDirection = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_Direction)))
    {
        poSetoutModel->SetLong(MVI_DefSlpDir, poDirection->GetComboBoxInputCtrl()->GetSelectedId());
    }
    if (const auto* poCut = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_CutSlope)))
    {
        poSetoutModel->SetDouble(MVI_DefRatSlpCut, LineValue(poCut));
    }
    if (const auto* poFill = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_FillSlope)))
    {
        poSetoutModel->SetDouble(MVI_DefRatSlpFil, LineValue(poFill));
    }
    StandardDialogC::StoreCtrls();
}
} // namespace CV
