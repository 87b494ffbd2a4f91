#pragma once
#include "GUI/TabbedControllerC.h"

namespace GUI
{
class ApplicationC;
}

namespace DDN
{
class DMDataNewModelC;
class ManentryMapViewControllerC;
class PolyLineManentryPageControllerC;

// A polyline typed as a point list: the input page and the map page drawing it. F1 reads
// the list again and stores it in one transaction, as a new line feature or as segments
// appended to the line extended, and closes.
class PolyLineManentryTabControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr short PAGE_Input = 0;
    static constexpr short PAGE_Map = 1;

    PolyLineManentryTabControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);

    void Setup() override;
    long CheckInput();
    // False, nothing stored, when the input is refused, the line extended is gone or has
    // no plan polyline to append to (said so), or the job refused the store (said so).
    bool StoreLine();
    void OnF1Pressed() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    PolyLineManentryPageControllerC* GetPageController() const { return m_poPageController; }

private:
    DMDataNewModelC* GetDataNewModel() const;

    PolyLineManentryPageControllerC* m_poPageController = nullptr;
    ManentryMapViewControllerC* m_poMapController = nullptr;
};
} // namespace DDN
