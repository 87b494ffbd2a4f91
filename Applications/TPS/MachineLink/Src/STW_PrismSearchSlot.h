#pragma once
#include <memory>

namespace GUI
{
class ControllerC;
}

namespace STW
{
// The prism search sub-controller of a tracking controller: one search at a time under the
// id given, registered and activated. A search asked for while the one before is closing
// starts once that one has gone; one asked for while another runs is refused.
class PrismSearchSlotC
{
public:
    PrismSearchSlotC(GUI::ControllerC& oOwner, long lCtrlId) : m_oOwner(oOwner), m_lCtrlId(lCtrlId) {}
    ~PrismSearchSlotC();
    PrismSearchSlotC(const PrismSearchSlotC&) = delete;
    PrismSearchSlotC& operator=(const PrismSearchSlotC&) = delete;

    // Takes the search over.
    void Start(GUI::ControllerC* poSearch);
    // The closed search removed; true when a waiting search took its place. That search
    // aims the telescope itself, so the turn back the closed one asked for is dropped, before
    // it starts: one that fails at its start asks for its own.
    bool OnClosed(bool& bTurnBack);
    // The search registered, as that kind of search; null for none or another kind.
    template <class SearchT>
    SearchT* Get() const
    {
        return dynamic_cast<SearchT*>(GetSearch());
    }

private:
    GUI::ControllerC* GetSearch() const;

    GUI::ControllerC& m_oOwner;
    long m_lCtrlId;
    std::unique_ptr<GUI::ControllerC> m_poPending;
};
} // namespace STW
