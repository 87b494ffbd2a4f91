#include "DbWriterLockC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
std::string g_strJobPath;

void ReleaseAtExit()
{
    ODM::DbWriterLockC::Release(g_strJobPath);
    std::filesystem::remove(g_strJobPath);
}

// A job a library closes while the program ends (a job kept by a static object) lets its
// lock go after the locks' own bookkeeping would otherwise have been destroyed.
TEST(WriterLockTest, AJobClosedAsTheProgramEndsLetsItsLockGo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The job is the ending process's own, made and removed there: a threadsafe death
            // test runs the whole test again in that process, which never comes back to it.
            g_strJobPath = (std::filesystem::temp_directory_path() /
                            ("writer-lock-" + std::to_string(getpid()) + ".job")).string();
            std::ofstream(g_strJobPath) << "job";
            // Registered before the first lock: runs after the program's later statics end.
            std::atexit(ReleaseAtExit);
            for (int i = 0; i < 64; ++i)
            {
                ODM::DbWriterLockC::Take(g_strJobPath + std::to_string(i));
            }
            ODM::DbWriterLockC::Take(g_strJobPath);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
} // namespace
