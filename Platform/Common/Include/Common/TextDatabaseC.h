#pragma once
#include <map>
#include <string>
#include <utility>

// The framework's text database: texts by (module, token). Module 0 holds the common
// texts, every application its own module (10040 the road application).
// Read from UTF-8 text files with one "module<TAB>token<TAB>text" a line; '#' starts
// a comment line, "\n" in a text stands for a line break.
class TextDatabaseC
{
public:
    static TextDatabaseC& Instance();

    // Loads every *.txt file of the folder; later entries replace earlier ones.
    bool LoadFolder(const std::string& strFolder);
    bool LoadFile(const std::string& strPath);
    void Add(long lModule, unsigned long ulToken, const std::wstring& strText);
    void Clear();

    // False when the token has no text.
    bool Find(long lModule, unsigned long ulToken, std::wstring& strText) const;
    // The token's text, or "[module:token]" so that screens stay readable.
    std::wstring Get(long lModule, unsigned long ulToken) const;
    // Raised by every change of the texts: a text made from them before a change of this
    // number is to be made again.
    unsigned long GetRevision() const { return m_ulRevision; }

private:
    std::map<std::pair<long, unsigned long>, std::wstring> m_texts;
    unsigned long m_ulRevision = 0;
};
