#pragma once
#include "GUI/TableDialogC.h"

namespace GUI
{
class ControllerC;
}

namespace CVE_COG
{
class LastInverseDynListCtrl;
class LastInverseModelC;

// The stored inverses; F4 deletes the current one after the question.
class LastInverseTableDialogC : public GUI::TableDialogC
{
public:
    LastInverseTableDialogC(LastInverseModelC* poModel, GUI::ControllerC* poController);

    void OnDialogActivated() override;
    void OnF4Pressed() override;
    // F3 and F4 only while there are stored inverses.
    void UpdateFunctionKeys();
    LastInverseDynListCtrl* GetList() const { return m_poList; }

private:
    LastInverseModelC* m_poModel;
    GUI::ControllerC* m_poController;
    LastInverseDynListCtrl* m_poList;
};
} // namespace CVE_COG
