#pragma once

namespace STO
{
// The input methods the reference entry offers first: the ones used last, kept for the
// next entry in the stake-out archive 4.
class ManageReferenceConfigSetC
{
public:
    static constexpr long APPL_TYPE = 10005;
    static constexpr unsigned long SET_NUMBER = 4;
    static unsigned long GetVersionNo() { return 1; }

    // A missing archive, or one of another version, leaves the defaults.
    void Load();
    void Store();

    long m_lLastLineMethod = 1;
    long m_lLastArcMethod = 2;
};
} // namespace STO
