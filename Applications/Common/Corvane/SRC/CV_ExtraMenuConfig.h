#pragma once
#include "CV_MenuConfig.h"

namespace CV
{
// The extras commands each set-out method offers while measuring, in list order. Only
// the command ids matter to the extras list; the build decides their base.
class StakeStringlineExtraMenuConfigC : public MenuConfigC
{
public:
    StakeStringlineExtraMenuConfigC();
};

class CheckStringlineExtraMenuConfigC : public MenuConfigC
{
public:
    CheckStringlineExtraMenuConfigC();
};

class StakeSlopeExtraMenuConfigC : public MenuConfigC
{
public:
    StakeSlopeExtraMenuConfigC();
};

class CheckSlopeExtraMenuConfigC : public MenuConfigC
{
public:
    CheckSlopeExtraMenuConfigC();
};

class StakeXSlopeExtraMenuConfigC : public MenuConfigC
{
public:
    StakeXSlopeExtraMenuConfigC();
};

class CheckXSlopeExtraMenuConfigC : public MenuConfigC
{
public:
    CheckXSlopeExtraMenuConfigC();
};

class StakeCrownExtraMenuConfigC : public MenuConfigC
{
public:
    StakeCrownExtraMenuConfigC();
};

class CheckCrownExtraMenuConfigC : public MenuConfigC
{
public:
    CheckCrownExtraMenuConfigC();
};

class StakeLayerExtraMenuConfigC : public MenuConfigC
{
public:
    StakeLayerExtraMenuConfigC();
};

class CheckLayerExtraMenuConfigC : public MenuConfigC
{
public:
    CheckLayerExtraMenuConfigC();
};

class CheckDTMExtraMenuConfigC : public MenuConfigC
{
public:
    CheckDTMExtraMenuConfigC();
};
} // namespace CV
