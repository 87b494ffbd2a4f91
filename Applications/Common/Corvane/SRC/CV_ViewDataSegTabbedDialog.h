#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"

namespace CV
{
class ViewSegDataDialogC;
class ViewSegDataModelC;

// The segment view's two pages, the horizontal and the vertical element; its F4 switches
// the shown page between the element's start and end. It opens on the page last shown.
class ViewDataSegTabbedDialogC : public GUI::ModelHandlerC, public GUI::TabbedDialogC
{
public:
    explicit ViewDataSegTabbedDialogC(ViewSegDataModelC* poModel);
    ~ViewDataSegTabbedDialogC() override;

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void OnPageChanged(short nIndex) override;
    void OnF4Pressed() override;

private:
    ViewSegDataDialogC* ActiveSegPage() const;
    void ShowPageState(const ViewSegDataDialogC& oPage);
};
} // namespace CV
