/*
 * Shows the rows of a PointListIteratorC as a table and ties the iterator's lifetime to that of a
 * points page. The iterator decides which points are listed and whether the use column exists; the
 * list formats the iterator's current row when FillRow is called. CreateForPage and ReleaseForPage
 * belong together, because the list's destructor leaves the iterator alone and the model holds a
 * plain pointer to it.
 */
#include "SUV_PointListCtrl.h"

#include "GUI/ControllerC.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "SUV_PointListIterator.h"
#include "SUV_Points.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
// Column titles and the words in the use column are all looked up by token under this application
// type.
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long P_SUV_POINT_ID_TOK = 45;
constexpr unsigned long P_SUV_HEIGHT_TOK = 47;
constexpr unsigned long P_SUV_CODE_TOK = 50;
constexpr unsigned long P_SUV_BNDY_TOK = 55;
constexpr unsigned long TOK_UseBoundary = 56;
constexpr unsigned long TOK_UseSurface = 57;
constexpr unsigned long TOK_ConfigTitle = 40;
} // namespace

PointListCtrlC::PointListCtrlC(PointListIteratorC* poIterator, long lId)
    : GUI::ListDynCtrlC(poIterator, lId), m_poIterator(poIterator)
{
    // Must follow the initialisation of m_poIterator, which DefineColumns asks whether the use
    // column is wanted.
    DefineColumns();
}

PointListCtrlC::~PointListCtrlC()
{
    m_poIterator = nullptr;
}

PointListCtrlC* PointListCtrlC::CreateForPage(SurVolModelC& oModel, bool bBoundaryOnly)
{
    auto* poIterator = new PointListIteratorC(&oModel, bBoundaryOnly);
    oModel.m_poPointListIterator = poIterator;
    return new PointListCtrlC(poIterator);
}

void PointListCtrlC::ReleaseForPage(GUI::ControllerC& oPage, long lDialogId, PointListCtrlC* poList)
{
    // Read the iterator from the list first: RemoveDialog takes the list with it, and poList must
    // not be used afterwards. A null list gives a null iterator, and deleting that does nothing.
    PointListIteratorC* poIterator = poList == nullptr ? nullptr : poList->GetIterator();
    if (auto* poModel = dynamic_cast<SurVolModelC*>(oPage.GetModel()))
    {
        poModel->m_poPointListIterator = nullptr;
    }
    oPage.RemoveDialog(lDialogId);
    // Deleted last, because until the dialog is gone its list still points at these rows.
    delete poIterator;
}

void PointListCtrlC::DefineColumns()
{
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bUseColumn = !m_poIterator->IsBoundaryOnly();
    ColumnConfigC ConfigCols1;
    ConfigCols1.SetTitle(StringC(APPL_TYPE, TOK_ConfigTitle));
    if (!ConfigCols1.AddCol(AL_LEFT, colPointId))
    {
        UTL_ASSERT_TEXT("ConfigCols1.AddCol(AL_LEFT, colPointId)");
    }
    // For a boundary list the test stops before AddCol, so leaving the column out raises no
    // assertion. The other columns keep their ids: height is 2 whether the table shows id, use,
    // height, code or just id, height, code.
    if (bUseColumn && !ConfigCols1.AddCol(AL_LEFT, colPointUse))
    {
        UTL_ASSERT_TEXT("ConfigCols1.AddCol(AL_LEFT, colPointUse)");
    }
    if (!ConfigCols1.AddCol(AL_LEFT, colPointHeight))
    {
        UTL_ASSERT_TEXT("ConfigCols1.AddCol(AL_LEFT, colPointHeight)");
    }
    if (!ConfigCols1.AddCol(AL_LEFT, colPointCode))
    {
        UTL_ASSERT_TEXT("ConfigCols1.AddCol(AL_LEFT, colPointCode)");
    }
    // The configuration above sets which columns appear and in what order; these calls give the
    // same column ids their titles. Both groups must use the same condition for colPointUse.
    if (!AddCol(StringC(APPL_TYPE, P_SUV_POINT_ID_TOK), colPointId))
    {
        UTL_ASSERT_TEXT("AddCol(StringC(ODM::DbApplicationC::AT_SV_Surfaces_Volumes, P_SUV_POINT_ID_TOK), colPointId)");
    }
    if (bUseColumn && !AddCol(StringC(APPL_TYPE, P_SUV_BNDY_TOK), colPointUse))
    {
        UTL_ASSERT_TEXT("AddCol(StringC(ODM::DbApplicationC::AT_SV_Surfaces_Volumes, P_SUV_BNDY_TOK), colPointUse)");
    }
    if (!AddCol(StringC(APPL_TYPE, P_SUV_HEIGHT_TOK), colPointHeight))
    {
        UTL_ASSERT_TEXT("AddCol(StringC(ODM::DbApplicationC::AT_SV_Surfaces_Volumes, P_SUV_HEIGHT_TOK), colPointHeight)");
    }
    if (!AddCol(StringC(APPL_TYPE, P_SUV_CODE_TOK), colPointCode))
    {
        UTL_ASSERT_TEXT("AddCol(StringC(ODM::DbApplicationC::AT_SV_Surfaces_Volumes, P_SUV_CODE_TOK), colPointCode)");
    }
    AddConfig(ConfigCols1);
    SetConfig(0);
}

bool PointListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const PointRowDataC* poRow = m_poIterator->GetCurrentPointRow();
    // A row without a point asserts and leaves its cells unset, yet counts as handled; false is
    // returned just for a missing iterator.
    if (poRow == nullptr || poRow->m_poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return true;
    }
    const SuvPointC& oPoint = *poRow->m_poPoint;
    oRow.SetCellText(colPointId, nRowIndex, oPoint.GetPointId());
    // Must match the condition in DefineColumns, since a boundary list has no colPointUse cell to
    // write to.
    if (!m_poIterator->IsBoundaryOnly())
    {
        const bool bSurface = oPoint.GetKind() == SuvPointC::PK_Surface;
        oRow.SetCellText(colPointUse, nRowIndex, StringC(APPL_TYPE, bSurface ? TOK_UseSurface : TOK_UseBoundary));
    }
    oRow.SetCellText(colPointHeight, nRowIndex, GUI::FormatValue(oPoint.GetCoords().GetZ(), GUI::VK_Distance));
    oRow.SetCellText(colPointCode, nRowIndex, oPoint.GetCode());
    return true;
}

PointListIteratorC* PointListCtrlC::GetRowIterator() const
{
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poIterator;
}

void PointListCtrlC::Refresh(bool bRebuild)
{
    if (m_poIterator == nullptr)
    {
        return;
    }
    // The rows are reloaded before the redraw, as FillRow reads them from the iterator.
    m_poIterator->Reload(bRebuild);
    Redraw(0);
}
} // namespace SUV
