/*
 * Fills a multi-column list with one row per scope and lets the user pick one. The constructor
 * does the whole set-up in a fixed order: columns and column sets, rows, configuration, handing
 * the list to the table dialog, preselection, keys. F1 closes the dialog, and GetSelectedScopeId
 * reads the choice back from the list. Rows are identified by scope id, so the number shown to the
 * user is only a position.
 */
#include "CV_SelectScopeDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_SelectScopeController.h"
#include "GUI/AppBaseC.h"
#include "GUI/FormatValue.h"
#include "GUI/ListMultiColCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
using GUI::ListMultiColCtrlC;

constexpr unsigned long TT_CV_NR_TOK = 77;
constexpr unsigned long TT_CV_EQN_AHEAD_TOK = 74;
constexpr unsigned long TT_CV_EQN_END_TOK = 75;
constexpr unsigned long TT_CV_EQN_BACK_TOK = 73;
// The titles of the two column views; 108 and 109 are the telescope positioning's labels.
constexpr unsigned long TOK_CONFIG_END = 1910;
constexpr unsigned long TOK_CONFIG_BACK = 1911;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long TABLE_CTRL_ID = 1;

StringC Text(unsigned long ulToken)
{
    return StringC(ODM::DbApplicationC::AT_Corvane, ulToken);
}

StringC Chainage(double dChainage)
{
    if (GMP::IsUndefined(dChainage))
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    return GUI::FormatChainage(dChainage, 0);
}
} // namespace

SelectScopeDialogC::SelectScopeDialogC(const std::vector<KRT::ScopeC>& vScopes, short nPreselectedScopeId)
    : GUI::TableDialogC(-1), m_poListMultiColCtrl(new ListMultiColCtrlC(TABLE_CTRL_ID))
{
    SetDialogNumber(SelectScopeBaseC::DLG_SelectScope);
    SetTitle(GetPanelTitle(SelectScopeBaseC::DLG_SelectScope));
    DefineColumns();
    // Numbers count from 1 in list order and are independent of the scope ids: scopes with ids 0
    // and 3 are shown as 1 and 2, yet selecting the second returns 3.
    short nPosition = 1;
    for (const KRT::ScopeC& oScope : vScopes)
    {
        AddScopeRow(oScope, nPosition++);
    }
    if (!m_poListMultiColCtrl->SetConfig(0))
    {
        UTL_ASSERT_TEXT("m_poListMultiColCtrl->SetConfig(0)");
    }
    ListMultiColCtrlC* poList = m_poListMultiColCtrl;
    // A refused table clears the member, so from here on the list may be null; the preselection,
    // the destructor and GetSelectedScopeId test for that.
    if (!SetTable(poList))
    {
        m_poListMultiColCtrl = nullptr;
    }
    // NO_PRESELECTION skips the selection. The null test stands before the call, so a missing list
    // is reported like a failed selection and is not dereferenced.
    if (nPreselectedScopeId != NO_PRESELECTION && (m_poListMultiColCtrl == nullptr ||
                                                   !m_poListMultiColCtrl->SetSelectedId(nPreselectedScopeId)))
    {
        UTL_ASSERT_TEXT("m_poListMultiColCtrl->SetSelectedId((short)unScopeIdCurr)");
    }
    GUI::FKeyDef oEmpty;
    // Keys 1 to 10 are blanked first and F1 is labelled afterwards; in the other order the loop
    // would wipe the CONT label.
    for (unsigned short unIndex = 1; unIndex <= 10; ++unIndex)
    {
        SetFunctionKey(unIndex, oEmpty);
    }
    GUI::FKeyDef oCont;
    oCont.strLable = StringC(0, K_CONT_TOK);
    SetFunctionKey(GUI::FKEY_F1, oCont);
}

SelectScopeDialogC::~SelectScopeDialogC()
{
    // The list is deleted here only while the dialog does not own it as a control; otherwise its
    // release is left to that owner.
    if (m_poListMultiColCtrl != nullptr && !IsCtrlOwned(m_poListMultiColCtrl))
    {
        delete m_poListMultiColCtrl;
    }
}

void SelectScopeDialogC::DefineColumns()
{
    // Both sets share the number and ahead columns and differ in the third, end or back. They name
    // columns by ColumnE id, the same ids under which aColumns adds them to the list, so a new
    // column needs an entry in both places.
    ListMultiColCtrlC::ColumnConfigC oConfigCols1;
    if (!oConfigCols1.AddCol(ListMultiColCtrlC::AL_LEFT, COL_Number) || !oConfigCols1.AddCol(ListMultiColCtrlC::AL_LEFT, COL_Ahead) ||
        !oConfigCols1.AddCol(ListMultiColCtrlC::AL_LEFT, COL_End))
    {
        UTL_ASSERT_TEXT("oConfigCols1.AddCol(AL_LEFT, COL_Number)");
    }
    oConfigCols1.SetTitle(Text(TOK_CONFIG_END));
    ListMultiColCtrlC::ColumnConfigC oConfigCols2;
    if (!oConfigCols2.AddCol(ListMultiColCtrlC::AL_LEFT, COL_Number) || !oConfigCols2.AddCol(ListMultiColCtrlC::AL_LEFT, COL_Ahead) ||
        !oConfigCols2.AddCol(ListMultiColCtrlC::AL_LEFT, COL_Back))
    {
        UTL_ASSERT_TEXT("oConfigCols2.AddCol(AL_LEFT, COL_Number)");
    }
    oConfigCols2.SetTitle(Text(TOK_CONFIG_BACK));
    const struct
    {
        unsigned long ulToken;
        ColumnE eColumn;
        const char* pszAssert;
    } aColumns[] = {
        {TT_CV_NR_TOK, COL_Number, "m_poListMultiColCtrl->AddCol(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_NR_TOK), COL_Number)"},
        {TT_CV_EQN_AHEAD_TOK, COL_Ahead,
         "m_poListMultiColCtrl->AddCol(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_EQN_AHEAD_TOK), COL_Ahead)"},
        {TT_CV_EQN_END_TOK, COL_End, "m_poListMultiColCtrl->AddCol(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_EQN_END_TOK), COL_End)"},
        {TT_CV_EQN_BACK_TOK, COL_Back,
         "m_poListMultiColCtrl->AddCol(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_EQN_BACK_TOK), COL_Back)"},
    };
    for (const auto& oColumn : aColumns)
    {
        if (!m_poListMultiColCtrl->AddCol(Text(oColumn.ulToken), oColumn.eColumn))
        {
            UTL_ASSERT_TEXT(oColumn.pszAssert);
        }
    }
    if (!m_poListMultiColCtrl->AddConfig(oConfigCols1) || !m_poListMultiColCtrl->AddConfig(oConfigCols2))
    {
        UTL_ASSERT_TEXT("m_poListMultiColCtrl->AddConfig(oConfigCols1)");
    }
}

void SelectScopeDialogC::AddScopeRow(const KRT::ScopeC& oScope, short nPosition)
{
    const auto nRow = static_cast<short>(oScope.GetScopeId());
    // Without its row the cells cannot be filled, so the scope is left out. Its number is already
    // used up: if the second of three fails, the list shows 1 and 3.
    if (!m_poListMultiColCtrl->AddRow(nRow))
    {
        UTL_ASSERT_TEXT("m_poListMultiColCtrl->AddRow((short)unScopeId)");
        return;
    }
    // Scope 0 has no back chainage to show, so it gets a dash text there and its start chainage in
    // the ahead column.
    const bool bFirst = oScope.GetScopeId() == 0;
    const StringC strAhead = bFirst ? Chainage(oScope.GetStartChainage()) : Chainage(oScope.dAheadChainage);
    const StringC strBack = bFirst ? StringC(L"----") : Chainage(oScope.dBackChainage);
    if (!m_poListMultiColCtrl->SetCellText(COL_Number, nRow, StringC::Format(L"%hd", nPosition)))
    {
        UTL_ASSERT_TEXT("m_poListMultiColCtrl->SetCellText(COL_Number, (short)unScopeId, strTemp)");
    }
    if (!m_poListMultiColCtrl->SetCellText(COL_Ahead, nRow, strAhead))
    {
        UTL_ASSERT_TEXT("m_poListMultiColCtrl->SetCellText(COL_Ahead, (short)unScopeId, strTemp)");
    }
    if (!m_poListMultiColCtrl->SetCellText(COL_End, nRow, Chainage(oScope.GetEndChainage())))
    {
        UTL_ASSERT_TEXT("m_poListMultiColCtrl->SetCellText(COL_End, (short)unScopeId, strTemp)");
    }
    if (!m_poListMultiColCtrl->SetCellText(COL_Back, nRow, strBack))
    {
        UTL_ASSERT_TEXT("m_poListMultiColCtrl->SetCellText(COL_Back, (short)unScopeId, strTemp)");
    }
}

std::uint16_t SelectScopeDialogC::GetSelectedScopeId() const
{
    return m_poListMultiColCtrl == nullptr ? KRT::SCOPE_NONE : static_cast<std::uint16_t>(m_poListMultiColCtrl->GetSelectedId());
}

void SelectScopeDialogC::OnF1Pressed()
{
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace CV
