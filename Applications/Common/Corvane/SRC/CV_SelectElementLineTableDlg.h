#pragma once
#include "CV_ElementIdentity.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
class SelectElementLineDynCtrlC;
class SelectElementModelC;

// The lines page of the element selection (dialog 34): the data job's lines and none. A
// chosen line is loaded into the selected layer as an additional stringline and becomes
// the task's stringline (the second line for selection type 5) when the page stores its
// controls; none takes a loaded data-job line away again, but never a design line.
class SelectElementLineTableDlgC : public GUI::ModelHandlerC, public GUI::TableDialogC
{
public:
    static constexpr long DLG_SelectElementLine = 34;

    explicit SelectElementLineTableDlgC(SelectElementModelC* poModel);
    ~SelectElementLineTableDlgC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    SelectElementLineDynCtrlC* GetTableCtrl() const { return m_poTableCtrl; }

private:
    SelectElementModelC* GetSelectModel() const;
    // The task's line kind the page works on.
    int LineKind() const;
    void OnTableEvent(long lEventId, long lArgument);

    SelectElementLineDynCtrlC* m_poTableCtrl = nullptr;
    OBS::MemberCommandC<SelectElementLineTableDlgC> m_oTableObserver;
    bool m_bSelectionChanged = false;
    ElementIdentityC m_oSelectedLine;
};
} // namespace CV
