/*
 * Shows the stringlines in a table and changes the chosen one by function key. The position of the
 * table's iterator serves directly as the item index in the model. Both keys write to the model
 * only and then redraw the table from it.
 */
#include "CV_EditDataLayerDialog.h"

#include "CV_EditDataLayerDynCtrl.h"
#include "CV_EditDataLayerIterator.h"
#include "CV_EditDataModel.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_SET_CENTRELINE = 307;
constexpr unsigned long TOK_USE = 6701;
} // namespace

EditDataLayerDialogC::EditDataLayerDialogC(EditDataModelC* poModel)
{
    SetHelpId(CONTEXT_NUMBER, 0);
    SetModel(poModel);
}

EditDataLayerDialogC::~EditDataLayerDialogC() = default;

EditDataModelC* EditDataLayerDialogC::Model() const { return dynamic_cast<EditDataModelC*>(GetModel()); }

void EditDataLayerDialogC::OnDialogCreated()
{
    if (EditDataModelC* poModel = Model())
    {
        m_poList = new EditDataLayerDynCtrlC(poModel);
        SetTable(m_poList);
        m_poList->Redraw(0);
        m_poList->SelectInitialRow();
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_SET_CENTRELINE));
        SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(0, TOK_USE));
    }
    GUI::TableDialogC::OnDialogCreated();
}

bool EditDataLayerDialogC::CurrentPosition(unsigned short& unPosition) const
{
    // The list does not exist until OnDialogCreated has run with a model; until then the keys find
    // no position and do nothing.
    const EditDataLayerIteratorC* poIterator = m_poList == nullptr ? nullptr : m_poList->GetIterator();
    if (poIterator == nullptr || poIterator->IsEmpty())
    {
        return false;
    }
    unPosition = poIterator->GetPosition();
    return true;
}

void EditDataLayerDialogC::OnF4Pressed()
{
    EditDataModelC* poModel = Model();
    unsigned short unPosition = 0;
    if (poModel == nullptr || !CurrentPosition(unPosition))
    {
        return;
    }
    // Read before SetNewCentrelineId replaces it, because the old row is looked up by this id
    // further down.
    const std::uint32_t ulOld = poModel->GetNewCentrelineId();
    bool bChanged = false;
    EditDataModelC::StringlineItemC oItem;
    if (poModel->GetItem(unPosition, oItem) && oItem.ulId != ulOld)
    {
        poModel->SetNewCentrelineId(oItem.ulId);
        // The chainage page works on this line, so it follows the new centreline.
        poModel->SetChainageLineId(oItem.ulId);
        poModel->SetItemCentreline(unPosition, true);
        bChanged = true;
    }
    std::uint16_t unOld = 0;
    // Keeps the flag when F4 is pressed on the present centreline. Choosing row 3 with the old
    // centreline in row 1 sets 3 and clears 1; choosing row 1 again changes nothing, and the
    // redraw is skipped.
    if (poModel->FindItemIndex(ulOld, unOld) && unOld != unPosition)
    {
        poModel->SetItemCentreline(unOld, false);
        bChanged = true;
    }
    if (bChanged)
    {
        m_poList->Redraw(0);
    }
}

void EditDataLayerDialogC::OnF5Pressed()
{
    EditDataModelC* poModel = Model();
    unsigned short unPosition = 0;
    EditDataModelC::StringlineItemC oItem;
    if (poModel == nullptr || !CurrentPosition(unPosition) || !poModel->GetItem(unPosition, oItem))
    {
        return;
    }
    poModel->SetItemIncluded(unPosition, !oItem.bIncluded);
    m_poList->Redraw(0);
}
} // namespace CV
