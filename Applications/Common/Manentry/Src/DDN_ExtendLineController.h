#pragma once
#include "GUI/TabbedControllerC.h"

namespace GUI
{
class ApplicationC;
}

namespace DDN
{
class DMDataNewModelC;
class ExtendLinePageControllerC;
class ExtendMapViewControllerC;

// Extend line: the job's line to extend chosen in a list or tapped on the map page, its
// length and end point shown; F1 goes on to polyline entry, which appends to it.
class ExtendLineControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr short PAGE_Input = 0;
    static constexpr short PAGE_Map = 1;

    ExtendLineControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);

    void Setup() override;
    long CheckInput();
    void OnF1Pressed() override;
    // The input page shows the line the map page picked.
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    ExtendLinePageControllerC* GetPageController() const { return m_poPageController; }
    ExtendMapViewControllerC* GetMapController() const { return m_poMapController; }

private:
    void TakeOverMapChoice();

    ExtendLinePageControllerC* m_poPageController = nullptr;
    ExtendMapViewControllerC* m_poMapController = nullptr;
};
} // namespace DDN
