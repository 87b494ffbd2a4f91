#pragma once
#include "CV_MenuConfig.h"

namespace CVN
{
// The extras commands a tunnel method offers while measuring, in list order.
// Face stake-out: equalise the chainage, check the jumbo position; the automatic run joins
// them with its command.
class StakeFaceExtraMenuConfigC : public CV::MenuConfigC
{
public:
    StakeFaceExtraMenuConfigC();
};

// Profile stake-out: equalise the chainage.
class StakeProfileExtraMenuConfigC : public CV::MenuConfigC
{
public:
    StakeProfileExtraMenuConfigC();
};

// Profile scan: the measured profiles' editor; their export joins it with its command.
class ScanExtraMenuConfigC : public CV::MenuConfigC
{
public:
    ScanExtraMenuConfigC();
};
} // namespace CVN
