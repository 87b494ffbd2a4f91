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
        AppendChild(spChild);
        OnChildCreated(spChild);
        if (!spChild->Process())
        {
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

CVEAnyXMLDocObjectC::HandleT CVEAnyXMLDocObjectC::MakeTextElement(const wchar_t* pszTag, const StringC& strText)
{
    auto* pElement = new CVEAnyXMLDocObjectC;
    HandleT spElement(pElement);
    pElement->SetTag(pszTag);
    auto* pBuffer = new wchar_t[strText.Length() + 1];
    std::wmemcpy(pBuffer, strText.GetWStr(), strText.Length() + 1);
    pElement->SetTextBuffer(pBuffer);
    return spElement;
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
