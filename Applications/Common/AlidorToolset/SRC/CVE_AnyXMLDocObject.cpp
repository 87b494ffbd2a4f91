/*
 * Reads a design file's elements by recursion. Process pulls one child at a time from the
 * controller, runs the child's own Process between OnChildCreated and OnChildProcessed, and passes
 * a stop upward as its false result. Writing goes the other way: children and text are attached
 * directly to the object.
 */
#include "CVE_AnyXMLDocObject.h"
#include "XML/ControllerC.h"
#include <cwchar>
#include <memory>
#include <stdexcept>

namespace CVE
{
bool CVEAnyXMLDocObjectC::Process()
{
    m_bStop = false;
    OnBeginProcess();
    XML::ControllerC* pController = GetController();
    if (pController == nullptr)
    {
        throw std::runtime_error("Document object is not created by a ControllerC - process not possible.");
    }
    for (HandleT spChild = pController->ReadFirstChildOf(*this); spChild && !m_bStop;
         spChild = pController->ReadNextChildOf(*this))
    {
        if (KeepsChildren())
        {
            AppendChild(spChild);
        }
        OnChildCreated(spChild);
        if (!spChild->Process())
        {
            // A child's false result ends this loop too, so one Stop deep in the tree unwinds
            // through its ancestors; OnChildProcessed and OnEndProcess still run on the way out.
            m_bStop = true;
        }
        OnChildProcessed(spChild);
    }
    OnEndProcess();
    return !m_bStop;
}

void CVEAnyXMLDocObjectC::AddChild(HandleT spChild)
{
    AppendChild(spChild);
    spChild.Release();
}

void CVEAnyXMLDocObjectC::SetTextBuffer(wchar_t* pBuffer)
{
    SetText(std::unique_ptr<wchar_t[]>(pBuffer));
}

void CVEAnyXMLDocObjectC::SetTextCopy(const StringC& strText)
{
    auto* pBuffer = new wchar_t[strText.Length() + 1];
    // Length() + 1 takes the terminating zero along: "abc" copies four characters.
    std::wmemcpy(pBuffer, strText.GetWStr(), strText.Length() + 1);
    SetTextBuffer(pBuffer);
}

void CVEAnyXMLDocObjectC::Withdraw(std::initializer_list<const wchar_t*> lstElements)
{
    for (const wchar_t* pszElement : lstElements)
    {
        Register(pszElement, nullptr);
    }
}

bool IsName(const wchar_t* pszName, const wchar_t* pszKnown)
{
    return pszName != nullptr && std::wcscmp(pszName, pszKnown) == 0;
}

void CVEAnyXMLDocObjectC::Register(const wchar_t* pszElement, XML::CreatorT pfnCreator)
{
    if (XML::ControllerC* pController = GetController())
    {
        pController->RegisterCreator(pszElement, pfnCreator);
    }
}

XML::XMLDocObjectC* CreateAnyDocObject()
{
    return new CVEAnyXMLDocObjectC;
}
} // namespace CVE
