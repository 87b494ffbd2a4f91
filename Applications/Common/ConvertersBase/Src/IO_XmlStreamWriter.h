#pragma once
#include "IO_StreamWriter.h"
#include <string>
#include <vector>

namespace IO
{
// Writes XML as it goes, without a tree: one start tag a line, empty elements as
// "<name ... />", text right after its start tag, each end tag on a line of its own. It
// keeps the pending end of the innermost element and the end tags of the open ones.
class XmlStreamWriterC : public StreamWriterC
{
public:
    explicit XmlStreamWriterC(const char* pszPath);
    explicit XmlStreamWriterC(const StringC& strPath);
    // In memory: the text as the file would hold it (GetText).
    XmlStreamWriterC();
    ~XmlStreamWriterC() override;

    void Finish() override;
    // Written as they are: wide text as UTF-8, narrow bytes unchanged.
    virtual void WriteText(const wchar_t* psz) { WriteString(psz); }
    virtual void WriteRaw(const char* psz) { WriteString(psz); }

    void OpenTag(const char* pszName);
    void Attribute(const char* pszName, const char* pszValue);
    void Attribute(const char* pszName, const wchar_t* pszValue);
    // Six decimals; a value that is not finite (or undefined) is refused with an IOException.
    void AttributeDouble(const char* pszName, const double& dValue);
    // A station, which the reader compares with the ends of elements: six decimals or as many
    // more as the value needs to read back the same, in whatever unit the file has.
    void AttributeStation(const char* pszName, const double& dValue);
    void Text(const wchar_t* psz);
    void TextPair(const double& dFirst, const double& dSecond);
    void CloseTag();
    void CloseAll();

private:
    void CloseStartTag();
    void WriteEscaped(const wchar_t* psz, bool bAttribute);
    static std::string Number(const char* pszWhat, double dValue, bool bExact = false);
    void NumberAttribute(const char* pszName, const std::string& strValue);

    std::vector<std::string> m_vecOpen;
    std::string m_strLastTagEnding;
};
} // namespace IO
