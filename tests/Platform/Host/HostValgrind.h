#pragma once
// Whether the host's walks can run under valgrind here.
#include <cstdlib>
#include <string>

namespace HostValgrind
{
// Why a walk cannot run under valgrind; empty when it can.
inline std::string WhyNot()
{
#ifdef FIELD_SANITIZE
    return "the build checks itself (" FIELD_SANITIZE "); valgrind cannot run it";
#else
    return std::system("command -v valgrind >/dev/null 2>&1") == 0 ? std::string() : "valgrind is not installed";
#endif
}
} // namespace HostValgrind
