#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace CVL
{
class SelectFixPointModelC;
class SelectFixPtDynListCtrlC;

// The dialog of the fix-point table; a row confirmed on the list reads the list anew.
class SelectFixPtDynTableDlgC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long CONTEXT_Number = 519;

    explicit SelectFixPtDynTableDlgC(SelectFixPointModelC* poModel);

    SelectFixPtDynListCtrlC* GetDynListCtrl() const;

private:
    GUI::EventCallbackC m_oListObserver;
    SelectFixPtDynListCtrlC* m_pDynListCtrl = nullptr;
};
} // namespace CVL
