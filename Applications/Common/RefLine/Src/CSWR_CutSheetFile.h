#pragma once
#include <cstdio>
#include <functional>
#include <string>

namespace CSWR
{
// The file a cut sheet is written to, replaced only whole: the text goes into a temporary
// file beside the target, which takes the target's place once every line was written,
// flushed, synced to disk and closed. Any failure removes the temporary and leaves the
// target as it was.
class CutSheetFileC
{
public:
    // How the temporary is opened for writing: fopen unless a test puts another device
    // (a full one) in its place.
    using OpenFnT = std::function<std::FILE*(const std::string& strPath)>;

    CutSheetFileC() = default;
    CutSheetFileC(const CutSheetFileC&) = delete;
    CutSheetFileC& operator=(const CutSheetFileC&) = delete;
    // An open file is discarded.
    ~CutSheetFileC();

    // False when a file is open already or the temporary cannot be made.
    bool Open(const std::string& strTarget);
    bool IsOpen() const { return m_poStream != nullptr; }
    // Writes the line and a newline; a failed write fails the file.
    void WriteLine(const std::string& strLine);
    // Flushes, closes and puts the file in the target's place; false, the temporary
    // removed, when any write, the flush, the close or the rename failed.
    bool Commit();
    // Closes and removes the temporary.
    void Discard();

    static void SetOpenFunction(OpenFnT fnOpen);
    // The temporary of a target.
    static std::string TemporaryOf(const std::string& strTarget) { return strTarget + ".part"; }

private:
    std::FILE* m_poStream = nullptr;
    std::string m_strTarget;
    bool m_bFailed = false;
};
} // namespace CSWR
