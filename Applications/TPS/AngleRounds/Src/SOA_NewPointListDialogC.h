#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace SOA
{
// The naming page of a new point group: a name of at most 16 characters, proposed by its
// controller.
class NewPointListDialogC : public GUI::StandardDialogC
{
public:
    static constexpr long ID_Name = 1;
    static constexpr size_t MAX_NAME_CHARS = 16;

    NewPointListDialogC();
    ~NewPointListDialogC() override;
    NewPointListDialogC(const NewPointListDialogC&) = delete;
    NewPointListDialogC& operator=(const NewPointListDialogC&) = delete;

    const StringC& GetGroupName() const { return m_strGroupName; }
    // The name the line shows and the page keeps.
    void SetGroupName(const StringC& strName);

private:
    void OnNameEvent(long lEvent, long lArgument);

    GUI::ComboLineCtrlC* m_poNameLine;
    StringC m_strGroupName;
    OBS::MemberCommandC<NewPointListDialogC> m_oObserver;
};
} // namespace SOA
