/*
 * Builds a dialog page from line ids supplied by the subclass and passes the notifications of its
 * controls on to OnCtrlEvent. One observer serves all added controls, so the line id in the
 * notification tells them apart.
 */
#include "CV_RoadBaseDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned short LINE_END = 0;
constexpr unsigned short LINE_EMPTY = 1;
constexpr unsigned short LINE_SEPARATOR = 2;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;
constexpr unsigned short LINE_INDENT = 28;
} // namespace

RoadBaseDialogC::RoadBaseDialogC() : m_oLineObserver(this, &RoadBaseDialogC::Execute)
{
}

RoadBaseDialogC::~RoadBaseDialogC() = default;

void RoadBaseDialogC::OnCtrlsCreated()
{
}

// Positions run upwards without a limit of their own, so the subclass's GetLineId must return 0 at
// some point. A line whose control could not be made is left out and the page continues.
void RoadBaseDialogC::CreateCtrls(unsigned short unFirstPosition)
{
    for (unsigned short unPosition = unFirstPosition;; ++unPosition)
    {
        const unsigned short unLineId = GetLineId(unPosition);
        if (unLineId == LINE_END)
        {
            return;
        }
        if (unLineId == LINE_EMPTY)
        {
            InsertEmptyLine(EMPTY_LINE_HEIGHT);
            continue;
        }
        if (unLineId == LINE_SEPARATOR)
        {
            AddSpacer();
            continue;
        }
        bool bIndent = false;
        GUI::BaseCtrlC* poCtrl = CreateCtrl(unLineId, bIndent);
        if (poCtrl == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poWidget");
            continue;
        }
        // The id is set before the control is added, because the dialog tells controls apart by
        // it.
        poCtrl->SetId(unLineId);
        // A refused control (a second one of an id) is deleted by the dialog.
        if (!AddCtrl(poCtrl))
        {
            continue;
        }
        if (bIndent)
        {
            poCtrl->SetIndentation(LINE_INDENT);
        }
        poCtrl->GetSubject().Attach(&m_oLineObserver);
    }
}

void RoadBaseDialogC::OnCtrlEvent(long, unsigned short)
{
}

void RoadBaseDialogC::OnDialogCreated()
{
    SetTitle(GetPanelTitle(static_cast<unsigned long>(GetId())));
    CreateCtrls(1);
    OnCtrlsCreated();
    // The base class is called last, when the lines already exist.
    GUI::StandardDialogC::OnDialogCreated();
}

void RoadBaseDialogC::Execute(long lEventId, long lArgument)
{
    OnCtrlEvent(lEventId, static_cast<unsigned short>(lArgument));
}

GUI::ComboLineCtrlC* RoadBaseDialogC::GetComboLineCtrl(unsigned short unLineId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(unLineId));
}

GUI::CheckBoxCtrlC* RoadBaseDialogC::GetCheckBoxCtrl(unsigned short unLineId) const
{
    return dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(unLineId));
}

bool RoadBaseDialogC::RemoveLine(unsigned short unLineId)
{
    GUI::BaseCtrlC* poCtrl = GetCtrl(unLineId);
    if (poCtrl == nullptr)
    {
        return false;
    }
    // The observer is detached first, while the control still exists; RemoveCtrl deletes it.
    poCtrl->GetSubject().Detach(&m_oLineObserver);
    return RemoveCtrl(unLineId);
}
} // namespace CV
