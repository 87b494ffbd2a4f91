#pragma once
#include "CNV_Progress.h"

// The readers report progress as they go; a benchmark has nobody to show it to.
class QuietProgressC : public CNV::ProgressI
{
public:
    void SetProgress(float) override {}
    void SetStatus(const int&) override {}
    bool IsCancelled() override { return false; }
};
