#pragma once
#include "GUI/TableDialogC.h"
#include "KRT/ChainageC.h"

#include <cstdint>
#include <vector>

namespace GUI
{
class ListMultiColCtrlC;
}

namespace CV
{
// The table of the scopes that hold an entered chainage (dialog 16): number, ahead (the
// first scope's start), end and back chainage of each, in two column sets; the row ids
// are the scope ids. CONT (F1) ends it with the selected scope.
class SelectScopeDialogC : public GUI::TableDialogC
{
public:
    enum ColumnE : short
    {
        COL_Number = 0,
        COL_Ahead = 1,
        COL_End = 2,
        COL_Back = 3
    };
    static constexpr short NO_PRESELECTION = -1;

    explicit SelectScopeDialogC(const std::vector<KRT::ScopeC>& vScopes, short nPreselectedScopeId = NO_PRESELECTION);
    ~SelectScopeDialogC() override;

    std::uint16_t GetSelectedScopeId() const;
    void OnF1Pressed() override;

private:
    void DefineColumns();
    void AddScopeRow(const KRT::ScopeC& oScope, short nPosition);

    GUI::ListMultiColCtrlC* m_poListMultiColCtrl;
};
} // namespace CV
