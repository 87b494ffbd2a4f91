#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
class ViewDataModelC;
class ViewSegDataModelC;

// The segment view of the road data (id 2024), started from the view-data screen for its
// selected line; F1 leaves it.
class ViewSegDataControllerC : public GUI::ControllerC
{
public:
    explicit ViewSegDataControllerC(ViewDataModelC* poViewDataModel);
    ~ViewSegDataControllerC() override;

    void Setup() override;
    void OnF1Pressed() override;

    ViewSegDataModelC* GetSegDataModel() const { return m_poModel; }

private:
    ViewSegDataModelC* m_poModel = nullptr;
};
} // namespace CV
