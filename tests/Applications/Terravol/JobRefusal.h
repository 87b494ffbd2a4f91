#pragma once
// A job that refuses a write, by case: a medium that fills up (no operation named: every field
// write fails from now on) or the nth check point of one job-database operation.
#include <string>
#include "FullMedium.h"
#include "ODM/DbFaultC.h"

struct JobRefusalS
{
    const char* pszOperation;
    unsigned nOccurrence;

    void Arm() const
    {
        if (pszOperation == nullptr)
        {
            FullMedium::Fill("SetField");
        }
        else
        {
            ODM::DbFaultC::FailAt(pszOperation, nOccurrence);
        }
    }

    std::string Name() const { return pszOperation == nullptr ? "full" : pszOperation + std::to_string(nOccurrence); }
};
