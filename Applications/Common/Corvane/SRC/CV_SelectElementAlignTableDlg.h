#pragma once
#include "CV_ElementIdentity.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"

#include <array>

namespace CV
{
class SelectElementAlignListCtrlC;
class SelectElementModelC;

// The alignment page of the element selection (dialog 33): the design lines that can
// serve the active selection type, with offset, height and height difference to the
// centreline at the selected cross section. A chosen row picks the line, the two lines
// of a slope or cross slope, or the three lines of a crown around it; the choice goes to
// the model when the page stores its controls. The column view shown is remembered
// (configuration set 20) when the selection ends with CONT.
class SelectElementAlignTableDlgC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long DLG_SelectElementAlign = 33;
    static constexpr unsigned long CFG_SET = 20;

    explicit SelectElementAlignTableDlgC(SelectElementModelC* poModel);
    ~SelectElementAlignTableDlgC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    bool ReadCfgSetData();
    bool StoreCfgSetData();

    SelectElementAlignListCtrlC* GetTableCtrl() const { return m_poTable; }

private:
    static constexpr size_t LINE_COUNT = 9;

    SelectElementModelC* GetSelectModel() const;
    void DefineColumns(bool bNamesOnly);
    void AddItemRow(const SelectElementModelC& oModel, unsigned unIndex, bool bNamesOnly, const KRT::ValueC& oRefHeight);
    void SelectReferenceRow(const SelectElementModelC& oModel);
    void OnTableEvent(long lEventId, long lArgument);
    // The identities of the active type from the items around the chosen one; false
    // (all stay cleared) when an item the type needs is missing.
    bool TakeChosenLines(const SelectElementModelC& oModel, int nIndex);

    SelectElementAlignListCtrlC* m_poTable = nullptr;
    OBS::MemberCommandC<SelectElementAlignTableDlgC> m_oTableObserver;
    short m_nTableConfig = 0;
    bool m_bSelectionChanged = false;
    // In line-kind order, LINE_Mid to LINE_RgtCrown.
    std::array<ElementIdentityC, LINE_COUNT> m_aoIds;
};
} // namespace CV
