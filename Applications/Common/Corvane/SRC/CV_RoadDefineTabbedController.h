#pragma once
#include "GUI/TabbedControllerC.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
class RoadDefineControllerC;

// The define screen (2018) of the line-based methods (stringline, manual slope,
// individual stringline and individual manual slope): tabbed pages whose first is the
// road define controller. It assembles the pages, hands F1 to the define controller and
// keeps a page up to date when it is shown; the define logic is the first page's.
class RoadDefineTabbedControllerC : public OBS::CommandC, public GUI::TabbedControllerC
{
public:
    static constexpr unsigned long TT_CV_ROAD_DEF_HINGE_OFFSET_TOK = 573;

    RoadDefineTabbedControllerC();
    ~RoadDefineTabbedControllerC() override;

    void Execute(long lEventId, long lArgument) override {}
    // The define controller asks to show a page (the hinge-offset page): it is brought to
    // the front, or refreshed when it is in front already.
    virtual void OnDefineNotify(long lPageIndex, long lValue);

    void Setup() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;

    // The first page's define controller; null before the set-up.
    RoadDefineControllerC* GetDefineController() const;

private:
    OBS::MemberCommandC<RoadDefineTabbedControllerC> m_oDefineObserver;
};
} // namespace CV
