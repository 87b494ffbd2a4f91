#pragma once
#include "CVI_StringsListCtrl.h"

#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace CVI
{
class LayerHandler;

// The table page of the stringlines page: the lines the stringlines model lists, with the
// layer's choices; the road and the rail table add their keys and their completeness rule.
class StringsTableDialog : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr int CHECK_Incomplete = 1;

    StringsTableDialog() = default;
    ~StringsTableDialog() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    // Non-zero, after its message, while the layer lacks the line that the job needs.
    virtual int CheckData(GUI::BaseCtrlC*& pCtrlWrong) = 0;

    StringsListCtrl* GetListCtrl() const { return m_pListCtrl; }
    StringsListIteratorC* GetListIterator() const { return m_pListIter.get(); }
    // The row the keys act on; -1 without one.
    int GetCurrentIndex() const;

protected:
    LayerHandler* GetLayerHandler() const;
    virtual StringsListCtrl* CreateList(StringsListIteratorC* pListIterator) const = 0;
    virtual void SetupKeys() = 0;
    void SetKey(unsigned short unIndex, long lModule, unsigned long ulToken);
    // The row's line given to the action, then the rows shown anew.
    void ForCurrentRow(void (LayerHandler::*pfnAction)(int));

private:
    StringsListCtrl* m_pListCtrl = nullptr;
    std::unique_ptr<StringsListIteratorC> m_pListIter;
};
} // namespace CVI
