/*
 * Carries what the user changes on the plane-definition pages from the controls into the model,
 * and points from the model back onto their lines. OnUserEvent sorts an event by kind, passes it
 * to the handler for that kind, then refreshes the page and the control states. The handlers keep
 * no state of their own: they fetch the model and the controls by id each time, and a control's id
 * is also the id of its model item. The Show and Reset methods run the other way, putting the
 * model's point on its line and clearing the line when that fails.
 */
#include "REP_UserEventHandler.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PlaneComboBoxCtrl.h"
#include "REP_PlaneComboLineCtrl.h"
#include "UTL/Report.h"

#include <string>

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
// These two ids belong to text lines that are only shown and hidden, so they are defined here and
// not among the model's items.
constexpr unsigned long LINE_LocalCoordsText = 20;
constexpr unsigned long LINE_PositiveSideText = 21;

// A null pointer or a control that is not a check box counts as not ticked.
bool IsTicked(const GUI::BaseCtrlC* poCtrl)
{
    const auto* poBox = dynamic_cast<const GUI::CheckBoxCtrlC*>(poCtrl);
    return poBox != nullptr && poBox->IsChecked();
}

// The point on the line; false when the job has no such point (or none is given).
bool ShowPointOn(ABL::DataManagementPointCtrlC& oLine, const ODM::DbObjectC& oPoint)
{
    // The null test comes first, so GetId is not asked of a null reference. The line is searched
    // by the key as decimal text: key 42 is looked up as "42".
    return !oPoint.IsNull() && oLine.SelectPoint(StringC(std::to_wstring(oPoint.GetId())), true);
}
} // namespace

// A model of another type also gives null here, so callers test the result before they use it.
DefineReferencePlaneModelC* UserEventHandlerC::GetPlaneModel() const
{
    auto* poModel = dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

// Null also when the id belongs to a control of another kind.
ABL::DataManagementPointCtrlC* UserEventHandlerC::GetPointCtrl(unsigned long ulCtrlId) const
{
    return dynamic_cast<ABL::DataManagementPointCtrlC*>(GetCtrl(ulCtrlId));
}

void UserEventHandlerC::OnUserEvent(long lEvent, unsigned long ulCtrlId)
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Events raised while the page is being refreshed are dropped, so that filling the controls
    // does not write back into the model.
    if (IsRefreshing())
    {
        return;
    }
    // Only the low 16 bits name the control: 0x00030014 becomes 0x14, which is 20.
    const unsigned long ulId = ulCtrlId & 0xFFFFUL;
    // A radio group announces its choice as a changed selection of its first button.
    const bool bRadio = lEvent == GUI::BaseCtrlC::EVT_Selected ||
                        (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged && (ulId == Model::MI_METHOD ||
                                                                         ulId == Model::MI_ORIENTATION_GRID_TYPE));
    if (bRadio)
    {
        // OnRadioSelected casts this control without a check of its own and relies on this test.
        if (dynamic_cast<GUI::RadioButtonCtrlC*>(GetCtrl(ulId)) == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        OnRadioSelected(*poModel, ulId);
    }
    else if (lEvent == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        OnValueEntered(*poModel, ulId);
    }
    else if (lEvent == GUI::BaseCtrlC::EVT_Toggled)
    {
        // The tick must be in the model before RefreshOffset runs below, because that method reads
        // MI_USE_OFFSET from the model and not from the check box.
        if (ulId == Model::MI_USE_OFFSET || ulId == Model::MI_USE_LOCAL_PLANE_COORD_SYS)
        {
            UTL_VERIFY(poModel->SetItemVal(static_cast<long>(ulId), IsTicked(GetCtrl(ulId))));
        }
        if (ulId != Model::MI_USE_LOCAL_PLANE_COORD_SYS && (ulId == Model::MI_USE_OFFSET || ulId == Model::MI_OFFSET_KIND ||
                                                           ulId == Model::MI_OFFSET_POINT) &&
            !RefreshOffset(*poModel))
        {
            return;
        }
    }
    else if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        // The two radio groups do not reach this switch, as bRadio has already caught their
        // changed choice. Other ids fall to the default and only cause the refresh below.
        switch (ulId)
        {
        case Model::MI_POSITIVE_POINT: OnPositivePointChanged(); break;
        case Model::MI_ORIENTATION_POINT: OnOrientationPointChanged(); break;
        case Model::MI_SELECTED_PLANE: OnPlaneSelected(*poModel); break;
        case Model::MI_USE_OFFSET:
        case Model::MI_OFFSET_KIND:
        case Model::MI_OFFSET_POINT:
            if (!RefreshOffset(*poModel))
            {
                return;
            }
            break;
        default: break;
        }
    }
    // The lines show what the model made of the change (an offset computed from its point).
    RefreshShownPage();
    // The states are worked out from the ticks and choices of the controls, so this follows the
    // refresh of the page.
    UpdateCtrlStates();
}

void UserEventHandlerC::OnPlaneSelected(DefineReferencePlaneModelC& oModel)
{
    auto* poLine = dynamic_cast<PlaneComboLineCtrlC*>(GetCtrl(Model::MI_SELECTED_PLANE));
    const PlaneComboBoxCtrlC* poList = poLine == nullptr ? nullptr : poLine->GetPlaneBox();
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!poList->HasSelection())
    {
        // No plane chosen: the definition refers to none (the one it had may have been deleted
        // in the table), and the page describes none.
        oModel.SetPlaneRecordRef(ODM::DbObjectC());
        // These items describe the plane chosen before, so they are emptied together with the
        // reference.
        for (const long lId : {Model::MI_NO_POINTS, Model::MI_LAST_STORED_POINT_ID, Model::MI_TIME, Model::MI_DATE})
        {
            oModel.SetItemEmpty(lId);
        }
        return;
    }
    // The selected id serves as the position in the list of planes, counted from zero: id 2 picks
    // the third plane. Box and list must therefore keep the same order.
    oModel.ChoosePlane(poList->GetPlanes().at(static_cast<size_t>(poList->GetSelectedId())));
}

// A group id stores the value of the whole group as a short, while any other button stores as a
// bool whether it is selected itself.
void UserEventHandlerC::OnRadioSelected(DefineReferencePlaneModelC& oModel, unsigned long ulId)
{
    const auto* poButton = static_cast<GUI::RadioButtonCtrlC*>(GetCtrl(ulId));
    const long lId = static_cast<long>(ulId);
    if (ulId == Model::MI_METHOD || ulId == Model::MI_ORIENTATION_GRID_TYPE)
    {
        if (!oModel.SetItemVal(lId, static_cast<short>(poButton->GetGroupValue())))
        {
            UTL_ASSERT_TEXT("poModel->SetItemVal(ulCtrlId, poRadioButtonCtrl->GetSelectedSibling())");
        }
    }
    else if (!oModel.SetItemVal(lId, poButton->IsSelected()))
    {
        UTL_ASSERT_TEXT("poModel->SetItemVal(ulCtrlId, poRadioButtonCtrl->IsSelected())");
    }
}

// Writes four items only: the plane id as text, and the two local origin coordinates and the
// offset as numbers. Other ids are ignored.
void UserEventHandlerC::OnValueEntered(DefineReferencePlaneModelC& oModel, unsigned long ulId)
{
    GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(ulId);
    if (poLine == nullptr)
    {
        return;
    }
    if (ulId == Model::MI_PLANE_ID)
    {
        if (const GUI::ComboLineStringInputC* poInput = poLine->GetStringInputCtrl();
            poInput != nullptr && !oModel.SetItemVal(Model::MI_PLANE_ID, poInput->GetString()))
        {
            UTL_ASSERT_TEXT("poModel->SetItemVal( DefineReferencePlaneModelC::MI_PLANE_ID, poStringInputCtrl->GetString() )");
        }
        return;
    }
    if (ulId != Model::MI_ORIGIN_LOCAL_COORD_X && ulId != Model::MI_ORIGIN_LOCAL_COORD_Z && ulId != Model::MI_OFFSET)
    {
        return;
    }
    const GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl();
    // An empty input is not written, so the model keeps its last number instead of receiving a
    // zero.
    if (poInput != nullptr && !poInput->IsEmpty() && !oModel.SetItemVal(static_cast<long>(ulId), poInput->GetValue()))
    {
        UTL_ASSERT_TEXT("poModel->SetItemVal( ulCtrlId, poCtrl->GetValueStd() )");
    }
}

// Brings the offset kind and the offset point in the model into line with the controls. The use
// flag is taken from the model, so it has to be stored before the call.
bool UserEventHandlerC::RefreshOffset(DefineReferencePlaneModelC& oModel)
{
    bool bUse = false;
    oModel.GetItemVal(Model::MI_USE_OFFSET, bUse);
    short nKind = OD_ByDistance;
    oModel.GetItemVal(Model::MI_OFFSET_KIND, nKind);
    // A choice in the list overrides the kind held by the model and is stored there; without a
    // list or a choice the model's kind stands.
    if (GUI::ComboLineCtrlC* poKind = GetComboLineCtrl(Model::MI_OFFSET_KIND);
        poKind != nullptr && poKind->GetComboBoxInputCtrl() != nullptr && poKind->GetComboBoxInputCtrl()->HasSelection())
    {
        nKind = poKind->GetComboBoxInputCtrl()->GetSelectedId();
        UTL_VERIFY(oModel.SetItemVal(Model::MI_OFFSET_KIND, nKind));
    }
    // The point reference is kept only while an offset through a point is in use. Changing from
    // OD_ByPoint to OD_ByDistance, or clearing the tick, sets it to null.
    if (!bUse || nKind != OD_ByPoint)
    {
        oModel.SetOffsetPointRef(ODM::DbObjectC());
        return true;
    }
    ABL::DataManagementPointCtrlC* poPoint = GetPointCtrl(Model::MI_OFFSET_POINT);
    if (poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oModel.SetOffsetPointRef(poPoint->GetSelectedPoint());
    return true;
}

// Each of the three steps returns by itself when a control it needs is absent, so missing offset
// lines do not keep the orientation line from being updated.
void UserEventHandlerC::UpdateCtrlStates()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    UpdateOffsetStates(*poModel);
    UpdateLocalCoordStates();
    UpdateOrientationStates();
}

void UserEventHandlerC::UpdateOffsetStates(DefineReferencePlaneModelC& oModel)
{
    GUI::BaseCtrlC* poBox = GetCtrl(Model::MI_USE_OFFSET);
    GUI::ComboLineCtrlC* poKind = GetComboLineCtrl(Model::MI_OFFSET_KIND);
    GUI::ComboLineCtrlC* poValue = GetComboLineCtrl(Model::MI_OFFSET);
    ABL::DataManagementPointCtrlC* poPoint = GetPointCtrl(Model::MI_OFFSET_POINT);
    // All the controls are checked before the first is changed, so the group is not left half
    // updated.
    if (dynamic_cast<GUI::CheckBoxCtrlC*>(poBox) == nullptr || poKind == nullptr || poValue == nullptr ||
        poPoint == nullptr || poKind->GetComboBoxInputCtrl() == nullptr)
    {
        return;
    }
    const bool bUse = IsTicked(poBox);
    poKind->SetVisible(bUse);
    poValue->SetVisible(bUse);
    // The tick is stored here as well because UpdateCtrlStates can be called from outside, without
    // a toggle event before it.
    UTL_VERIFY(oModel.SetItemVal(Model::MI_USE_OFFSET, bUse));
    const short nKind = poKind->GetComboBoxInputCtrl()->HasSelection() ? poKind->GetComboBoxInputCtrl()->GetSelectedId()
                                                                        : short(OD_None);
    // With the box ticked, OD_ByPoint shows the kind, the value and the point line; with it
    // unticked the same kind hides all three, since the point line follows bUse too.
    switch (nKind)
    {
    // An offset through a point is computed from it, never typed.
    case OD_ByPoint:
        poValue->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        poPoint->SetVisible(bUse);
        break;
    case OD_ByDistance:
        poValue->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
        poPoint->SetVisible(false);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        poPoint->SetVisible(false);
        break;
    }
}

void UserEventHandlerC::UpdateLocalCoordStates()
{
    GUI::BaseCtrlC* poBox = GetCtrl(Model::MI_USE_LOCAL_PLANE_COORD_SYS);
    GUI::BaseCtrlC* apoLines[] = {GetComboLineCtrl(Model::MI_SELECTED_ORIGIN_POINT_ID),
                                  GetComboLineCtrl(Model::MI_ORIGIN_LOCAL_COORD_X),
                                  GetComboLineCtrl(Model::MI_ORIGIN_LOCAL_COORD_Z),
                                  GetCtrl(LINE_LocalCoordsText),
                                  GetCtrl(LINE_PositiveSideText),
                                  GetPointCtrl(Model::MI_POSITIVE_POINT)};
    if (dynamic_cast<GUI::CheckBoxCtrlC*>(poBox) == nullptr)
    {
        return;
    }
    // One missing line ends the method before any is changed, so the six are shown or hidden
    // together or not at all.
    for (const GUI::BaseCtrlC* poLine : apoLines)
    {
        if (poLine == nullptr)
        {
            return;
        }
    }
    const bool bLocal = IsTicked(poBox);
    for (GUI::BaseCtrlC* poLine : apoLines)
    {
        poLine->SetVisible(bLocal);
    }
}

void UserEventHandlerC::UpdateOrientationStates()
{
    const auto* poFallLine = dynamic_cast<GUI::RadioButtonCtrlC*>(GetCtrl(Model::MI_ORIENTATION_GRID_TYPE));
    ABL::DataManagementPointCtrlC* poPoint = GetPointCtrl(Model::MI_ORIENTATION_POINT);
    if (poFallLine != nullptr && poPoint != nullptr)
    {
        // The point line is needed only while the first button of the grid type group is not the
        // selected one.
        poPoint->SetVisible(!poFallLine->IsSelected());
    }
}

// Call this after the model has its new point, so that observers reading the model find the new
// one.
void UserEventHandlerC::AnnouncePointsChanged(DefineReferencePlaneModelC& oModel)
{
    if (OBS::SubjectC* poSubject = oModel.GetPointsSubject())
    {
        poSubject->Notify(0, 0);
        return;
    }
    UTL_ASSERT_TEXT("false");
}

void UserEventHandlerC::OnPositivePointChanged()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    ABL::DataManagementPointCtrlC* poLine = GetPointCtrl(Model::MI_POSITIVE_POINT);
    if (poLine == nullptr)
    {
        return;
    }
    poModel->SetPositiveSidePointRef(poLine->GetSelectedPoint());
    AnnouncePointsChanged(*poModel);
}

// Unlike a change of the positive point, this one is not announced on the points subject.
void UserEventHandlerC::OnOrientationPointChanged()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (ABL::DataManagementPointCtrlC* poLine = GetPointCtrl(Model::MI_ORIENTATION_POINT))
    {
        poModel->SetOrientationPointRef(poLine->GetSelectedPoint());
    }
}

void UserEventHandlerC::ShowOrientationPoint()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    ABL::DataManagementPointCtrlC* poLine = GetPointCtrl(Model::MI_ORIENTATION_POINT);
    if (poLine == nullptr || ShowPointOn(*poLine, poModel->GetOrientationPointRef()))
    {
        return;
    }
    // The line is cleared first because the next call reads the line's selection back into the
    // model.
    poLine->OnTextEntered(StringC());
    OnOrientationPointChanged();
}

// Stores the line's point in the model and announces it even when the model's point could be
// shown, whereas ShowPositivePoint does nothing more in that case.
void UserEventHandlerC::ResetPositivePoint()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    ABL::DataManagementPointCtrlC* poLine = GetPointCtrl(Model::MI_POSITIVE_POINT);
    if (poLine == nullptr)
    {
        return;
    }
    if (!ShowPointOn(*poLine, poModel->GetPositiveSidePointRef()))
    {
        poLine->OnTextEntered(StringC());
    }
    OnPositivePointChanged();
}

void UserEventHandlerC::ShowPositivePoint()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    ABL::DataManagementPointCtrlC* poLine = GetPointCtrl(Model::MI_POSITIVE_POINT);
    // When the line can show the model's point the two already agree, so nothing is stored or
    // announced.
    if (poLine == nullptr || ShowPointOn(*poLine, poModel->GetPositiveSidePointRef()))
    {
        return;
    }
    ResetPositivePoint();
    AnnouncePointsChanged(*poModel);
}
} // namespace REP
