#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"

namespace CVE
{
class AssignmentsPageDialogC;
class CVEditorModelC;
class XSectionsControllerC;

// The page of the template assignments (page id 1).
class XSectionsDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
{
public:
    enum PageIdE : long
    {
        PAGE_Assignments = 1,
    };

    XSectionsDialogC(CVEditorModelC* poModel, XSectionsControllerC* poController);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnPageChanged(short nIndex) override;
    // The assignment list shown anew (its rows read again with bRebuild), its current row kept.
    void RefreshList(bool bRebuild);
    AssignmentsPageDialogC* GetAssignmentsPage() const { return m_pAssignmentsPage; }

private:
    AssignmentsPageDialogC* m_pAssignmentsPage = nullptr;
    XSectionsControllerC* m_pXSectionsController = nullptr;
};
} // namespace CVE
