#pragma once
#include <string>
#include "ODM/DbErrorC.h"

class StringC;

namespace ODM
{
// One program at a time writes into a job: a job opened for writing holds a lock on its
// file for as long as some database of this process has it open so. Another program (a
// second host on the same medium: "another device") cannot take it meanwhile.
//
// Of two programs that want the same jobs, one gets them all: a program refused one job
// takes no other for writing while it reads the refused one, so that two hosts holding a
// road and a measurement job crosswise, each unable to store, cannot happen.
class DbWriterLockC
{
public:
    // Takes the lock for this process, or counts one more holder; false when another
    // program holds it, or while this process reads another job it was refused. Every
    // false answer is a refusal, kept until Forget. A file that cannot be locked at all
    // (a medium without locks) counts as taken.
    static bool Take(const std::string& strPath);
    // The error of a write into a job another program holds.
    static DbErrorC OpenElsewhere(const StringC& strName);
    // The same for a job of this process that was refused: it names the job held
    // elsewhere that kept this one from being taken.
    static DbErrorC OpenElsewhere(const StringC& strName, const std::string& strPath);
    // The last holder of this process lets it go.
    static void Release(const std::string& strPath);
    // A database that was refused the job no longer reads it.
    static void Forget(const std::string& strPath);
    // True while another program has the job open for writing.
    static bool IsHeldElsewhere(const std::string& strPath);
};
} // namespace ODM
