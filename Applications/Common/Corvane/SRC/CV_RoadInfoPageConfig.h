/*
 * Declares a family of layout classes that add nothing to InfoPageConfigC except a default
 * constructor. With no overrides or data members of their own, whatever sets one layout apart has
 * to be put in place while it is constructed, and after that it is used through the base class.
 * Stake and Check classes are siblings, not derived from each other, so a change to one
 * constructor does not reach its counterpart.
 */
#pragma once
#include "CV_InfoPageConfig.h"

namespace CV
{
// The info-page layouts of the road set-out methods: each fixes its items, their order in
// the display-mask editor, and the default lines.
class StakeStringlineInfoPageConfigC : public InfoPageConfigC
{
public:
    StakeStringlineInfoPageConfigC();
};

class CheckStringlineInfoPageConfigC : public InfoPageConfigC
{
public:
    CheckStringlineInfoPageConfigC();
};

class StakeIndivStringlineInfoPageConfigC : public InfoPageConfigC
{
public:
    StakeIndivStringlineInfoPageConfigC();
};

class CheckIndivStringlineInfoPageConfigC : public InfoPageConfigC
{
public:
    CheckIndivStringlineInfoPageConfigC();
};

class StakeXSlopeInfoPageConfigC : public InfoPageConfigC
{
public:
    StakeXSlopeInfoPageConfigC();
};

class CheckXSlopeInfoPageConfigC : public InfoPageConfigC
{
public:
    CheckXSlopeInfoPageConfigC();
};

class StakeSlopeInfoPageConfigC : public InfoPageConfigC
{
public:
    StakeSlopeInfoPageConfigC();
};

class CheckSlopeInfoPageConfigC : public InfoPageConfigC
{
public:
    CheckSlopeInfoPageConfigC();
};

class StakeManualSlopeInfoPageConfigC : public InfoPageConfigC
{
public:
    StakeManualSlopeInfoPageConfigC();
};

class CheckManualSlopeInfoPageConfigC : public InfoPageConfigC
{
public:
    CheckManualSlopeInfoPageConfigC();
};

// Derives from the common base and not from StakeManualSlopeInfoPageConfigC, so the two layouts
// are kept in step by hand.
class StakeIndivManualSlopeInfoPageConfigC : public InfoPageConfigC
{
public:
    StakeIndivManualSlopeInfoPageConfigC();
};

class CheckIndivManualSlopeInfoPageConfigC : public InfoPageConfigC
{
public:
    CheckIndivManualSlopeInfoPageConfigC();
};

class StakeCrownInfoPageConfigC : public InfoPageConfigC
{
public:
    StakeCrownInfoPageConfigC();
};

class CheckCrownInfoPageConfigC : public InfoPageConfigC
{
public:
    CheckCrownInfoPageConfigC();
};

class StakeLayerInfoPageConfigC : public InfoPageConfigC
{
public:
    StakeLayerInfoPageConfigC();
};

class CheckLayerInfoPageConfigC : public InfoPageConfigC
{
public:
    CheckLayerInfoPageConfigC();
};

// The one Check class here without a Stake counterpart.
class CheckDTMInfoPageConfigC : public InfoPageConfigC
{
public:
    CheckDTMInfoPageConfigC();
};

} // namespace CV
