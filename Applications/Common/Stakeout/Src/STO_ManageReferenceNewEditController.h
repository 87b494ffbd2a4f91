#pragma once
#include "GUI/TabbedControllerC.h"

namespace STO
{
class ManageNewEditInputControllerC;
class ManageNewEditInputDlgC;
class ManageReferenceNewEditModelC;
class RefLineMapViewControllerC;

// The entry of a new reference line or arc, or the edit of one, on its model: the input
// page and the map page, where the points are picked. F1 checks the input, builds the
// reference and stores it in one transaction, then closes with EC_KEY_CONT; leaving
// otherwise stores nothing. The method used is offered first the next time.
class ManageReferenceNewEditControllerC : public GUI::TabbedControllerC
{
public:
    ManageReferenceNewEditControllerC() = default;

    ManageReferenceNewEditModelC* GetModel() const;
    void Setup() override;
    void OnF1Pressed() override;
    // The map page shows what the input page holds; the input page, shown again, the
    // points picked on the map.
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;

    long ValidateInput();
    void LoadLastMethod();
    void SaveLastMethod();
    bool RebuildReference();
    ManageNewEditInputControllerC* GetInputController() const { return m_poInputController; }
    RefLineMapViewControllerC* GetMapViewController() const { return m_poMapViewController; }

private:
    ManageNewEditInputDlgC* GetInputDialog() const;
    // Inserts the new feature or renames the stored one; false after a database error,
    // which is shown, with nothing committed.
    bool StoreReference();

    ManageNewEditInputControllerC* m_poInputController = nullptr;
    RefLineMapViewControllerC* m_poMapViewController = nullptr;
};
} // namespace STO
