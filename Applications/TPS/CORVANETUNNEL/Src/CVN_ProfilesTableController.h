#pragma once
#include "GUI/ControllerC.h"

namespace CVN
{
class ProfilesTableDlgC;

// The profiles editor's first page: the table of the measured profiles.
class ProfilesTableControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_PROFILES = 1;

    ProfilesTableControllerC();

    ProfilesTableDlgC* GetTableDlg() const { return m_poDialog; }

private:
    ProfilesTableDlgC* m_poDialog = nullptr;
};
} // namespace CVN
