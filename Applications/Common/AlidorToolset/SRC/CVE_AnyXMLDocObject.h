#pragma once
#include "XML/AnyXMLDocObjectC.h"
#include "XML/ControllerC.h"
#include "XML/RGCRefC.h"
#include <initializer_list>

namespace CVE
{
// The document object of every element of a design file. Reading pulls the element's
// children from the controller that built it, one at a time, so that each object sees its
// children created, processed and done in file order; writing builds the tree with AddChild.
class CVEAnyXMLDocObjectC : public XML::AnyXMLDocObjectC
{
public:
    using HandleT = XML::RGCRefC<XML::XMLDocObjectC>;

    // Throws std::runtime_error for an object that no controller built.
    bool Process() override;
    virtual void OnChildProcessed(HandleT spChild) { spChild.Release(); }
    virtual void OnChildCreated(HandleT spChild) { spChild.Release(); }
    virtual void OnEndProcess() {}
    virtual void OnBeginProcess() {}
    void SetTag(const wchar_t* pszTag) { SetElementName(pszTag); }
    const wchar_t* GetTag() const { return GetElementName(); }
    virtual void AddChild(HandleT spChild);
    // The element's text for writing, in a buffer of new[] that the object takes over.
    virtual void SetTextBuffer(wchar_t* pBuffer);

    // The text for writing, copied into a buffer of its own.
    void SetTextCopy(const StringC& strText);

protected:
    // Ends the reading of this element's further children and those of every element
    // around it.
    void Stop() { m_bStop = true; }
    bool IsStopped() const { return m_bStop; }
    // Reading keeps every child under its parent. Objects that take what they need from each
    // child when it is done let it go then, so that a large design is not held in memory
    // a second time as its elements.
    virtual bool KeepsChildren() const { return true; }
    // Creates child objects by name while this object reads; a null creator withdraws one.
    void Register(const wchar_t* pszElement, XML::CreatorT pfnCreator);
    void Withdraw(std::initializer_list<const wchar_t*> lstElements);

private:
    bool m_bStop = false;
};

// The plain object of every element that no creator is registered for.
XML::XMLDocObjectC* CreateAnyDocObject();

// The creator of a reading object of class T.
template <class T>
XML::XMLDocObjectC* Create()
{
    return new T;
}

// Element and attribute names and keywords compare exactly; null is no name.
bool IsName(const wchar_t* pszName, const wchar_t* pszKnown);
} // namespace CVE
