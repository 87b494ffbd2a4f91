/*
 * Shows the staked points as a table and passes the table's events on to the observers of its
 * change source. The constructor puts the row iterator on the shared cut-sheet model, where the
 * controllers read it too. Because the table works on that iterator, it is built after it and
 * deleted before it.
 */
#include "SAO_CutSheetListDialog.h"

#include "REF_RefLineModel.h"
#include "SAO_ResultRecord.h"
#include "SAO_SaoModel.h"
#include "SAO_StakedPointsListCtrl.h"
#include "SAO_StakedPointsListIterator.h"

#include "UTL/Report.h"

namespace SAO
{
SaoCutSheetListDialogC::SaoCutSheetListDialogC(GUI::ModelC* pModel)
    : GUI::TableDialogC(CONTEXT_NUMBER), m_oListCallback([this](long lEvent) { m_oListChangeSource.Notify(lEvent, 0); })
{
    SetModel(pModel);
    SaoModelC* poSaoModel = GetSaoModel();
    if (poSaoModel == nullptr)
    {
        return;
    }
    // Only one list dialog at a time can serve a model, as the iterator has a single place there.
    if (poSaoModel->m_poStakedPointsListIter == nullptr)
    {
        poSaoModel->m_poStakedPointsListIter = new SaoStakedPointsListIteratorC(dynamic_cast<REF::RefLineModelC*>(pModel));
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    m_poListCtrl = new SaoStakedPointsListCtrlC(poSaoModel);
    SetTable(m_poListCtrl);
    m_poListCtrl->SetEventCallback(&m_oListCallback);
}

SaoCutSheetListDialogC::~SaoCutSheetListDialogC()
{
    // The table first: it walks the list.
    delete ReleaseTable();
    m_poListCtrl = nullptr;
    // The model must outlive the dialog, since the iterator is reached through it.
    if (SaoModelC* poSaoModel = GetSaoModel())
    {
        delete poSaoModel->m_poStakedPointsListIter;
        poSaoModel->m_poStakedPointsListIter = nullptr;
    }
}

bool SaoCutSheetListDialogC::SetModel(GUI::ModelC* pModel)
{
    if (dynamic_cast<REF::RefLineModelC*>(pModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GUI::ModelHandlerC::SetModel(pModel);
    return true;
}

SaoModelC* SaoCutSheetListDialogC::GetSaoModel() const
{
    return GetSaoModelOf(GetModel());
}
} // namespace SAO
