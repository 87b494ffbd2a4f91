/*
 * Shows the computed points in a table and lets F3 switch whether a target's point is accepted.
 * The list is created on first request, but gets its columns and becomes the dialog's table only
 * at the first activation. From then on m_bListAdded is true, and refreshing, F3 and the
 * destructor all depend on that flag. The accepted state lives in the model's target; the cell
 * only shows it.
 */
#include "SOA_PointsOffsetPageC.h"

#include "GUI/ColumnDefsC.h"
#include "GUI/MessageDialogC.h"
#include "SOA_Defs.h"
#include "SOA_PointsOffsetDynList.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <utility>
#include <vector>

namespace SOA
{
namespace
{
constexpr long HELP_PointsPage = 680;
constexpr unsigned long K_ACCEPT_TOK = 10157;
constexpr unsigned long TXT_NeedsDistances = 212;
constexpr long KIND_Warning = 3;
constexpr unsigned long TXT_Differences = 324;
constexpr unsigned long TXT_Positions = 325;
constexpr unsigned long TXT_Heights = 326;
using Align = GUI::ListMultiColCtrlC;
} // namespace

PointsOffsetPageC::PointsOffsetPageC(SetsModelC* poSetsModel)
{
    SetModel(poSetsModel);
    SetHelpId(HELP_PointsPage);
    GUI::FKeyDef oKey = GUI::TextKey(0, K_ACCEPT_TOK);
    // Makes this page the receiver of the key, so that F3 arrives in OnF3Pressed.
    oKey.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F3, oKey);
}

PointsOffsetPageC::~PointsOffsetPageC()
{
    // Covers a page that was never activated; if the list was never requested either, the pointer
    // is null and the delete does nothing.
    if (!m_bListAdded)
    {
        delete m_poList;
    }
}

PointsOffsetDynList* PointsOffsetPageC::GetPointsOffsetDynList()
{
    if (m_poList == nullptr)
    {
        m_poList = new PointsOffsetDynList(dynamic_cast<SetsModelC*>(GetModel()));
    }
    return m_poList;
}

void PointsOffsetPageC::BuildColumns()
{
    PointsOffsetDynList& oList = *GetPointsOffsetDynList();
    const struct
    {
        short nColumn;
        long lModule;
        unsigned long ulHeader;
    } aColumns[] = {{C_PointID, APPL_TYPE, ResultTexts::TT_SOA_POINTID_TOK}, {C_DeltEast, APPL_TYPE, 205},
                    {C_DeltNorth, APPL_TYPE, 206},  {C_East, 0, 5631},
                    {C_North, 0, 5630},             {C_Height, 0, 5718},
                    {C_ACCEPT, 0, K_ACCEPT_TOK}};
    for (const auto& oColumn : aColumns)
    {
        if (!oList.AddCol(StringC(oColumn.lModule, oColumn.ulHeader), oColumn.nColumn))
        {
            UTL_ASSERT_TEXT("GetPointsOffsetDynList()->AddCol(StringC(ODM::DbApplicationC::AT_AngleRounds, "
                            "TT_SOA_POINTID_TOK), C_PointID)");
        }
    }
    // Each set starts with the point id on the left and ends with the accept column, so the effect
    // of F3 is visible in all three. The heights set, for example, becomes C_PointID, C_Height,
    // C_ACCEPT. The differences come first and are thus the set chosen by SetConfig(0).
    const std::pair<unsigned long, std::vector<short>> aSets[] = {
        {TXT_Differences, {C_DeltEast, C_DeltNorth, C_ACCEPT}},
        {TXT_Positions, {C_East, C_North, C_ACCEPT}},
        {TXT_Heights, {C_Height, C_ACCEPT}}};
    for (const auto& [ulName, vColumns] : aSets)
    {
        GUI::ColumnDefsC oSet(APPL_TYPE, ulName);
        oSet.AddCol(Align::AL_LEFT, C_PointID);
        for (const short nColumn : vColumns)
        {
            oSet.AddCol(Align::AL_RIGHT, nColumn);
        }
        oList.AddConfig(oSet);
    }
    if (!oList.SetConfig(0))
    {
        UTL_ASSERT_TEXT("GetPointsOffsetDynList()->SetConfig(0)");
    }
}

void PointsOffsetPageC::OnDialogActivated()
{
    // The dialog can be activated again, for instance after a child page; the columns and sets
    // must be added only once.
    if (!m_bListAdded)
    {
        BuildColumns();
        // The dialog owns the list from here on, also when it refuses it.
        m_bListAdded = true;
        if (!SetTable(GetPointsOffsetDynList()))
        {
            UTL_ASSERT_TEXT("SetTable(poList)");
        }
    }
    GUI::TableDialogC::OnDialogActivated();
}

void PointsOffsetPageC::UpdateCtrls()
{
    // Before the first activation the list has no columns, and asking for it here would create it
    // too early.
    if (m_bListAdded)
    {
        GetPointsOffsetDynList()->Refresh(true);
    }
    GUI::TableDialogC::UpdateCtrls();
}

void PointsOffsetPageC::OnF3Pressed()
{
    auto* poModel = dynamic_cast<SetsModelC*>(GetModel());
    // With no table yet there is no selection, so F3 ends below without creating the list.
    const short nRowId = m_bListAdded ? GetPointsOffsetDynList()->GetSelectedId() : GUI::ListMultiColCtrlC::NO_ROW;
    if (poModel == nullptr || nRowId == GUI::ListMultiColCtrlC::NO_ROW)
    {
        return;
    }
    // Rows count from 0 and targets from 1: row 0 is target 1, row 4 is target 5.
    const auto unTarget = static_cast<unsigned short>(nRowId + 1);
    if (!poModel->HasDistance(unTarget))
    {
        GUI::MessageDialogC oWarning;
        oWarning.SetMessageId(KIND_Warning, ResultTexts::MSG_NoDistance);
        oWarning.SetText(StringC(APPL_TYPE, TXT_NeedsDistances));
        oWarning.Run();
        return;
    }
    // A removed target is passed over without a message, unlike one that lacks a distance.
    if (poModel->IsRemoved(LIST_Target, unTarget))
    {
        return;
    }
    // The new state is the opposite of what the cell shows: a cell with No gives true, and Yes is
    // written.
    const bool bAccept = GetPointsOffsetDynList()->GetCellText(C_ACCEPT, nRowId) != StringC(0, ResultTexts::V_YES_TOK);
    if (!GetPointsOffsetDynList()->SetCellText(C_ACCEPT, nRowId,
                                               StringC(0, bAccept ? ResultTexts::V_YES_TOK : ResultTexts::V_NO_TOK)))
    {
        UTL_ASSERT_TEXT("GetPointsOffsetDynList()->SetCellText(C_ACCEPT, nRowId, strAccept)");
    }
    // FillRow reads this flag, so for a target with a computed position the choice is still shown
    // after a Refresh.
    poModel->GetTarget(unTarget)->m_bComputePoint = bAccept;
}
} // namespace SOA
