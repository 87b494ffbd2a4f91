#include "CV_BaseMeasDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr int LOG_LEVEL_WARNING = 6;
} // namespace

MeasDialogObserversC::MeasDialogObserversC(BaseMeasDialogC* poDialog)
    : oConfigObserver(poDialog, &BaseMeasDialogC::OnConfigChanged),
      oSetoutObserver(poDialog, &BaseMeasDialogC::OnModelItemChanged)
{
}

BaseMeasDialogC::BaseMeasDialogC() : m_poObservers(std::make_unique<MeasDialogObserversC>(this))
{
    if (!GUI::ModelHandlerC::SetModel(ModelManagerC::Instance()->GetModel(MODEL_Road)))
    {
        UTL_ASSERT_TEXT("BaseMeasDialogC::SetModel(ModelManagerC::Instance()->GetModel(MODEL_Road))");
    }
}

// The observers, a member, go before the lines of the dialog base: nothing reaches the
// page while its lines are deleted.
BaseMeasDialogC::~BaseMeasDialogC() = default;

void BaseMeasDialogC::Execute(long, long)
{
}

void BaseMeasDialogC::OnCtrlsCreated()
{
}

void BaseMeasDialogC::OnConfigChanged(long, long)
{
}

void BaseMeasDialogC::OnModelItemChanged(long, long)
{
}

void BaseMeasDialogC::UpdateCtrlStates()
{
}

void BaseMeasDialogC::OnDialogCreated()
{
    SetTitle(GetPanelTitle(static_cast<unsigned long>(GetDialogNumber())));
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    if (SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel())
    {
        poSetoutModel->GetNotifier().Attach(&m_poObservers->oSetoutObserver);
    }
    if (RoadConfigModelC* poRoadCfgModel = poContainer->GetActiveRoadConfigModel())
    {
        poRoadCfgModel->GetSubject()->Attach(&m_poObservers->oConfigObserver);
    }
    for (long lPosition = 1;; ++lPosition)
    {
        const long lLineId = GetCtrlLineId(lPosition);
        if (lLineId == 0)
        {
            break;
        }
        if (lLineId == 1)
        {
            InsertEmptyLine(EMPTY_LINE_SPACE);
        }
        else if (lLineId == 2)
        {
            AddSpacer();
        }
        else
        {
            unsigned short unIndentation = 0;
            if (GUI::BaseCtrlC* poCtrl = CreateCtrl(lLineId, unIndentation))
            {
                AddCtrl(poCtrl, lLineId, unIndentation);
            }
        }
    }
    OnCtrlsCreated();
    GUI::StandardDialogC::OnDialogCreated();
}

void BaseMeasDialogC::UpdateCtrls()
{
    GUI::StandardDialogC::UpdateCtrls();
    UpdateCtrlStates();
}

bool BaseMeasDialogC::AddCtrl(GUI::BaseCtrlC* poCtrl, long lLineId, unsigned short unIndentation)
{
    if (poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poCtrl->SetId(lLineId);
    // The dialog owns the control from here on, and deletes one it refuses.
    if (!GUI::StandardDialogC::AddCtrl(poCtrl))
    {
        UTL_ASSERT_TEXT("false");
        UTL_LOG(LOG_LEVEL_WARNING, "Control not added; control with given id already exists\n");
        return false;
    }
    if (unIndentation > 0)
    {
        poCtrl->SetIndent(unIndentation);
    }
    return true;
}

GUI::ComboLineCtrlC* BaseMeasDialogC::GetComboLineCtrl(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}

GUI::CheckBoxCtrlC* BaseMeasDialogC::GetCheckBoxCtrl(long lId) const
{
    return dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lId));
}
} // namespace CV
