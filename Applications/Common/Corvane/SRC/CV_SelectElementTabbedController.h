#pragma once
#include "GUI/TabbedControllerC.h"

#include <cstdint>

namespace CV
{
class SelectElementModelC;

// The element selection (sub-controllers 2015 to 2017 of the road define controller):
// tabbed pages over the element selection model, the data job's lines (stringline and
// second line), the design lines of the selected layer and the plan. The model works on
// a copy of the task while the screen is up; CONT checks the choice and writes it into
// the task, ESC drops it. The page last shown comes back (configuration set 17). The
// caller sets the model's active selection type before it activates the screen.
class SelectElementTabbedControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr unsigned long CFG_SET = 17;
    static constexpr unsigned long TOK_NO_LINE = 958;
    static constexpr unsigned long TOK_LINE_UNDEFINED = 960;
    static constexpr unsigned long TOK_NO_HEIGHT = 644;

    explicit SelectElementTabbedControllerC(SelectElementModelC* poModel);
    ~SelectElementTabbedControllerC() override;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    // Whether the chosen lines can be taken: a reference line is chosen and, at a defined
    // chainage, lies there (warned about, not refused, when a manual slope has no height
    // there).
    virtual bool CheckSelection();

    void OnF1Pressed() override;
    void OnShiftF5Pressed() override;

    bool ReadCfgSetData();
    bool StoreCfgSetData();
    std::uint8_t GetActivePageIndex() const { return m_nActivePage; }

private:
    SelectElementModelC* GetSelectModel() const;
    void AddPages(SelectElementModelC* poModel);

    std::uint8_t m_nActivePage = 0;
};
} // namespace CV
