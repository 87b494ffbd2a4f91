#pragma once
#include "Common/StringC.h"
#include "XML/DocObjectC.h"
#include "XML/RGCRefC.h"
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace XML
{
class ControllerC;
class WriterC;

// The object of one element: its name, its name attribute (kept apart from the others), the
// other attributes in file order, its text and its children. The notifications arrive in
// this order: the parent's OnChildStart, the attributes, OnStart, the children (each ending
// with OnChildEnd), OnEnd. This class keeps no children itself; the generic object does.
class XMLDocObjectC : public DocObjectC
{
public:
    using AttributeT = std::pair<StringC, StringC>;
    using AttributeIteratorT = std::vector<AttributeT>::const_iterator;
    using ChildIteratorT = std::vector<RGCRefC<XMLDocObjectC>>::const_iterator;

    XMLDocObjectC() = default;
    ~XMLDocObjectC() override = default;

    // "name" goes to the name attribute, every other attribute is kept in order.
    virtual void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue);
    // The value of a kept attribute (the name attribute too); null when there is none.
    virtual const wchar_t* GetAttribute(const wchar_t* pszName) const;
    bool Process() override;
    virtual void OnChildEnd(RGCRefC<XMLDocObjectC> spChild);
    virtual void OnChildStart(RGCRefC<XMLDocObjectC> spChild);
    virtual void OnEnd() {}
    virtual void OnStart() {}
    virtual AttributeIteratorT AttributesBegin() const { return m_vecAttributes.begin(); }
    virtual AttributeIteratorT AttributesEnd() const { return m_vecAttributes.end(); }
    virtual ChildIteratorT ChildrenBegin() const { return m_vecChildren.begin(); }
    virtual ChildIteratorT ChildrenEnd() const { return m_vecChildren.end(); }
    virtual void SetName(const wchar_t* pszName);
    virtual const wchar_t* GetName() const;
    virtual void SetElementName(const wchar_t* pszName);
    virtual const wchar_t* GetElementName() const { return m_spElementName ? m_spElementName->c_str() : L""; }
    // The controller gives every object of one element name the same text.
    void ShareElementName(std::shared_ptr<const std::wstring> spName) { m_spElementName = std::move(spName); }
    // How deep the element stands: the document element is at 0.
    virtual int GetBranchDepth() const { return m_nBranchDepth; }
    virtual ControllerC* GetController() const { return m_pController; }
    virtual const wchar_t* GetText() const;
    virtual void SetText(const wchar_t* pszText);
    // The element with its attributes (the name attribute first), its text and its children.
    virtual void Write(WriterC& oWriter) const;
    // The text from a zero-terminated buffer that the object takes over.
    virtual void SetText(std::unique_ptr<wchar_t[]> pBuffer);

    // Objects built in memory get their children this way.
    void AppendChild(RGCRefC<XMLDocObjectC> spChild) { m_vecChildren.push_back(std::move(spChild)); }
    size_t GetChildCount() const { return m_vecChildren.size(); }
    size_t GetAttributeCount() const { return m_vecAttributes.size(); }

    // Set by the controller that builds the object from a file.
    void Bind(ControllerC* pController, int nBranchDepth, bool bDefaultBuilt);
    bool IsDefaultBuilt() const { return m_bDefaultBuilt; }
    void AppendText(const std::wstring& strText);

private:
    ControllerC* m_pController = nullptr;
    std::shared_ptr<const std::wstring> m_spElementName;
    std::optional<StringC> m_oName;
    std::vector<AttributeT> m_vecAttributes;
    std::optional<StringC> m_oText;
    std::vector<RGCRefC<XMLDocObjectC>> m_vecChildren;
    int m_nBranchDepth = 0;
    bool m_bDefaultBuilt = false;
};
} // namespace XML
