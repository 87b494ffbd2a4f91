#pragma once
#include "REF_ConfigModel.h"
#include "STO_ConfigModel.h"

#include "GUI/ControllerC.h"

namespace RefLineTest
{
// A sensor build's settings: the stake-out settings and the reference-line settings in one model.
class BuildConfigModelC : public STO::ConfigModelC, public REF::ConfigModelC
{
public:
    long GetStakeMode() const override { return m_lStakeMode; }
    void SetStakeMode(long lMode) override { m_lStakeMode = lMode; }

private:
    long m_lStakeMode = 1;
};

// The controller a page goes back to, keeping the exit code it went back with.
class OpenerC : public GUI::ControllerC
{
public:
    void OnActiveControllerClosed(long, long lExitCode) override { m_lExitCode = lExitCode; }
    long m_lExitCode = -1;
};
} // namespace RefLineTest
