#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace UTL
{
// Reads the next line of the stream (without its '\n') holding at most nMaxBytes of it: of a
// longer line strLine keeps the first nMaxBytes and the rest is skipped unread. Yields the
// length the line had, or nothing at the end of the input (the stream's bad() tells a
// failed read).
std::optional<size_t> ReadBoundedLine(std::istream& oStream, size_t nMaxBytes, std::string& strLine);
} // namespace UTL
