#pragma once

namespace IO
{
// Encodes the units pSource[0..nLastSource] as UTF-8 into pDestination[0..nLastDestination]
// (surrogate pairs joined, a lone surrogate replaced). The result is the index of the last
// unit encoded: all of them, or those before a full destination (-1 when none was); -1 too
// when a character needs more bytes than remain (the bytes written so far stay) and for an
// empty source.
int EncodeUtf8Units(const wchar_t* pSource, int nLastSource, char* pDestination, int nLastDestination);
} // namespace IO
