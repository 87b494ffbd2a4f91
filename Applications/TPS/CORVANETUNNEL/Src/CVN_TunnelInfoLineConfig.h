#pragma once
#include "CV_InfoPageConfig.h"

namespace CVN
{
// The info pages of the tunnel methods: every one offers the road's centreline and point
// values and the tunnel's profile values; they differ in the sixteen lines shown until the
// surveyor chooses others (kept by the method's id).
class StakeFaceInfoLineConfigC : public CV::InfoPageConfigC
{
public:
    StakeFaceInfoLineConfigC();
};

class StakeProfInfoLineConfigC : public CV::InfoPageConfigC
{
public:
    StakeProfInfoLineConfigC();
};

class CheckProfileInfoLineConfigC : public CV::InfoPageConfigC
{
public:
    CheckProfileInfoLineConfigC();
};

class ScanProfileInfoLineConfigC : public CV::InfoPageConfigC
{
public:
    ScanProfileInfoLineConfigC();
};
} // namespace CVN
