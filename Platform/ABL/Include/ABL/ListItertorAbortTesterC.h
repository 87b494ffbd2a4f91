#pragma once

namespace ABL
{
// Asked by a list's query between its elements whether the user cancelled a long walk;
// the host's lists are read at once and never cancelled.
class ListItertorAbortTesterC
{
public:
    virtual ~ListItertorAbortTesterC() = default;
    virtual bool IsAborted() const { return false; }
};
} // namespace ABL
