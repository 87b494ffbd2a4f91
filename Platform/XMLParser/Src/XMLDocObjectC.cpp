/*
 * Keeps one element as a node of a tree: its name, attributes, text and children. The attribute
 * "name" lives in a field of its own, which the attribute methods and SetName share. Write passes
 * the node and then its children, recursively, to a WriterC, while Process hands the node to the
 * controller that Bind has set.
 */
#include "XML/XMLDocObjectC.h"
#include "XML/ControllerC.h"
#include "XML/WriterC.h"
#include <cwchar>

namespace XML
{
void XMLDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (pszName == nullptr)
    {
        return;
    }
    const wchar_t* pszText = pszValue != nullptr ? pszValue : L"";
    if (std::wcscmp(pszName, L"name") == 0)
    {
        m_oName = StringC(pszText);
        return;
    }
    m_vecAttributes.emplace_back(StringC(pszName), StringC(pszText));
}

// Null means that the attribute is absent; one set with a null value is found as an empty string.
const wchar_t* XMLDocObjectC::GetAttribute(const wchar_t* pszName) const
{
    if (pszName == nullptr)
    {
        return nullptr;
    }
    if (std::wcscmp(pszName, L"name") == 0)
    {
        return GetName();
    }
    for (const AttributeT& oAttribute : m_vecAttributes)
    {
        if (std::wcscmp(oAttribute.first.GetWStr(), pszName) == 0)
        {
            return oAttribute.second.GetWStr();
        }
    }
    return nullptr;
}

// False also when no controller was bound.
bool XMLDocObjectC::Process()
{
    return m_pController != nullptr && m_pController->ProcessElement(*this);
}

void XMLDocObjectC::OnChildEnd(RGCRefC<XMLDocObjectC> spChild)
{
    spChild.Release();
}

void XMLDocObjectC::OnChildStart(RGCRefC<XMLDocObjectC> spChild)
{
    spChild.Release();
}

void XMLDocObjectC::SetElementName(const wchar_t* pszName)
{
    // A new string is made instead of changing the old one, which other holders of the pointer may
    // still use.
    m_spElementName = std::make_shared<const std::wstring>(pszName != nullptr ? pszName : L"");
}

void XMLDocObjectC::SetName(const wchar_t* pszName)
{
    m_oName = StringC(pszName != nullptr ? pszName : L"");
}

const wchar_t* XMLDocObjectC::GetName() const
{
    return m_oName ? m_oName->GetWStr() : nullptr;
}

const wchar_t* XMLDocObjectC::GetText() const
{
    return m_oText ? m_oText->GetWStr() : nullptr;
}

void XMLDocObjectC::SetText(const wchar_t* pszText)
{
    if (pszText == nullptr)
    {
        m_oText.reset();
        return;
    }
    m_oText = StringC(pszText);
}

// The buffer is freed on return, and a null one clears the text.
void XMLDocObjectC::SetText(std::unique_ptr<wchar_t[]> pBuffer)
{
    SetText(pBuffer.get());
}

void XMLDocObjectC::Write(WriterC& oWriter) const
{
    oWriter.StartElement(GetElementName());
    if (m_oName)
    {
        // Comes first, whatever the order in which the attributes were set.
        oWriter.Attribute(L"name", m_oName->GetWStr());
    }
    for (const AttributeT& oAttribute : m_vecAttributes)
    {
        oWriter.Attribute(oAttribute.first.GetWStr(), oAttribute.second.GetWStr());
    }
    // The text goes ahead of all children, since its place between them is not kept. A null text
    // writes nothing.
    oWriter.Text(GetText());
    for (const RGCRefC<XMLDocObjectC>& spChild : m_vecChildren)
    {
        spChild->Write(oWriter);
    }
    oWriter.EndElement(GetElementName());
}

void XMLDocObjectC::Bind(ControllerC* pController, int nBranchDepth, bool bDefaultBuilt)
{
    m_pController = pController;
    m_nBranchDepth = nBranchDepth;
    m_bDefaultBuilt = bDefaultBuilt;
}

void XMLDocObjectC::AppendText(const std::wstring& strText)
{
    // Adding to an empty optional is undefined, so the first piece creates the text.
    if (!m_oText)
    {
        m_oText = StringC(strText);
        return;
    }
    *m_oText += StringC(strText);
}
} // namespace XML
