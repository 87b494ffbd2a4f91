#pragma once
// A read-only view of a JSON document the host wrote, with dotted paths ("screen.lines") and
// typed values: a string is read only from a JSON string, a number only from a JSON number, a
// flag only from true or false, so that a test tells a null from the text "null" and a number
// from its digits.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// Its own namespace, so that a test's helper of the same name as one of HostJson's (Find, After)
// is not made ambiguous by argument-dependent lookup.
namespace ScreenJson
{
class TreeDocument;

class Tree
{
public:
    using Json = nlohmann::json;
    using Entry = std::pair<std::string, Tree>;
    using value_type = Entry;
    using Iterator = std::vector<Entry>::const_iterator;
    using ReverseIterator = std::vector<Entry>::const_reverse_iterator;

    // An empty object, as a screen without the part asked for.
    Tree() : Tree(Json::object()) {}
    explicit Tree(Json oDocument);
    // A copy holds the document, also a copy of an entry met while iterating.
    Tree(const Tree& oOther);
    Tree(Tree&& oOther) noexcept = default;
    Tree& operator=(const Tree& oOther);
    Tree& operator=(Tree&& oOther) noexcept = default;
    ~Tree() = default;

    static Tree Parse(const std::string& strText) { return Tree(Json::parse(strText)); }

    const Json& Raw() const { return *m_poNode; }
    bool IsNull(const std::string& strPath) const
    {
        const Json* poNode = Find(strPath);
        return poNode != nullptr && poNode->is_null();
    }

    template <class T> T get(const std::string& strPath) const { return As<T>(At(strPath), strPath); }
    // The default only where the path is not there; a value of another type is still a fault.
    template <class T> T get(const std::string& strPath, const T& oDefault) const
    {
        const Json* poNode = Find(strPath);
        return poNode == nullptr ? oDefault : As<T>(*poNode, strPath);
    }
    std::string get(const std::string& strPath, const char* pszDefault) const
    {
        return get<std::string>(strPath, std::string(pszDefault));
    }
    template <class T> std::optional<T> get_optional(const std::string& strPath) const
    {
        const Json* poNode = Find(strPath);
        return poNode == nullptr ? std::nullopt : std::optional<T>(As<T>(*poNode, strPath));
    }
    template <class T> T get_value() const { return As<T>(*m_poNode, "value"); }
    // The default for a null.
    template <class T> T get_value(const T& oDefault) const
    {
        return m_poNode->is_null() ? oDefault : As<T>(*m_poNode, "value");
    }

    // A child stays in place while the document lives, as a reference into it.
    const Tree& get_child(const std::string& strPath) const;
    const Tree& get_child(const std::string& strPath, const Tree& oDefault) const;
    std::optional<Tree> get_child_optional(const std::string& strPath) const
    {
        const Json* poNode = Find(strPath);
        return poNode == nullptr ? std::nullopt : std::optional<Tree>(Tree(Owner(), poNode));
    }

    // The entries of an object or an array (an array's keys are empty); a value has none. They
    // stay in place while the document lives, as references into it.
    std::size_t size() const { return m_poNode->is_structured() ? m_poNode->size() : 0; }
    bool empty() const { return size() == 0; }
    std::size_t count(const std::string& strKey) const { return m_poNode->is_object() ? m_poNode->count(strKey) : 0; }
    Iterator begin() const;
    Iterator end() const;
    ReverseIterator rbegin() const { return ReverseIterator(end()); }
    ReverseIterator rend() const { return ReverseIterator(begin()); }
    const Entry& front() const { return *begin(); }
    const Entry& back() const { return *std::prev(end()); }

private:
    friend class TreeDocument;
    // An entry of the document's own list: it does not hold the document that holds it.
    Tree(const TreeDocument* poDocument, const Json* poNode) : m_poDocument(poDocument), m_poNode(poNode) {}
    Tree(std::shared_ptr<const TreeDocument> poOwner, const Json* poNode);

    std::shared_ptr<const TreeDocument> Owner() const;
    const Json* Find(const std::string& strPath) const
    {
        const Json* poNode = m_poNode;
        for (std::size_t nFrom = 0; poNode != nullptr && nFrom <= strPath.size();)
        {
            const std::size_t nDot = std::min(strPath.find('.', nFrom), strPath.size());
            const std::string strKey = strPath.substr(nFrom, nDot - nFrom);
            // An empty name stands for an array's first entry ("screen.lines..value").
            if (strKey.empty() && poNode->is_array())
            {
                poNode = poNode->empty() ? nullptr : &poNode->front();
            }
            else
            {
                const auto it = poNode->is_object() ? poNode->find(strKey) : poNode->cend();
                poNode = it == poNode->cend() ? nullptr : &*it;
            }
            nFrom = nDot + 1;
        }
        return poNode;
    }
    const Json& At(const std::string& strPath) const
    {
        const Json* poNode = Find(strPath);
        if (poNode == nullptr)
        {
            throw std::out_of_range("no \"" + strPath + "\" in " + m_poNode->dump().substr(0, 200));
        }
        return *poNode;
    }
    template <class T> static T As(const Json& oValue, const std::string& strPath)
    {
        bool bFits = false;
        if constexpr (std::is_same_v<T, std::string>)
        {
            bFits = oValue.is_string();
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            bFits = oValue.is_boolean();
        }
        else if constexpr (std::is_integral_v<T>)
        {
            bFits = oValue.is_number_integer() && (std::is_signed_v<T> || oValue.get<long long>() >= 0);
        }
        else
        {
            static_assert(std::is_floating_point_v<T>, "a string, a flag or a number");
            bFits = oValue.is_number();
        }
        if (!bFits)
        {
            throw std::domain_error("\"" + strPath + "\" is " + oValue.dump().substr(0, 200) + ", not of the type read");
        }
        return oValue.get<T>();
    }

    // Empty only in an entry of the document's list.
    std::shared_ptr<const TreeDocument> m_poOwner;
    const TreeDocument* m_poDocument = nullptr;
    const Json* m_poNode = nullptr;
};

// A parsed document and the entries of each of its nodes, listed when first iterated.
class TreeDocument : public std::enable_shared_from_this<TreeDocument>
{
public:
    explicit TreeDocument(Tree::Json oJson) : m_oJson(std::move(oJson)) {}
    const Tree::Json& Root() const { return m_oJson; }
    const Tree& Node(const Tree::Json& oNode) const
    {
        return m_mapNodes.try_emplace(&oNode, Tree(this, &oNode)).first->second;
    }
    const std::vector<Tree::Entry>& Entries(const Tree::Json& oNode) const
    {
        auto [it, bNew] = m_mapEntries.try_emplace(&oNode);
        if (bNew && oNode.is_structured())
        {
            it->second.reserve(oNode.size());
            for (auto itChild = oNode.cbegin(); itChild != oNode.cend(); ++itChild)
            {
                it->second.emplace_back(oNode.is_object() ? itChild.key() : std::string(), Tree(this, &*itChild));
            }
        }
        return it->second;
    }

private:
    Tree::Json m_oJson;
    mutable std::unordered_map<const Tree::Json*, std::vector<Tree::Entry>> m_mapEntries;
    mutable std::unordered_map<const Tree::Json*, Tree> m_mapNodes;
};

inline Tree::Tree(Json oDocument) : m_poOwner(std::make_shared<const TreeDocument>(std::move(oDocument)))
{
    m_poDocument = m_poOwner.get();
    m_poNode = &m_poOwner->Root();
}
inline Tree::Tree(std::shared_ptr<const TreeDocument> poOwner, const Json* poNode)
    : m_poOwner(std::move(poOwner)), m_poDocument(m_poOwner.get()), m_poNode(poNode)
{
}
inline Tree::Tree(const Tree& oOther) : m_poOwner(oOther.Owner()), m_poDocument(oOther.m_poDocument), m_poNode(oOther.m_poNode)
{
}
inline Tree& Tree::operator=(const Tree& oOther)
{
    if (this != &oOther)
    {
        m_poOwner = oOther.Owner();
        m_poDocument = oOther.m_poDocument;
        m_poNode = oOther.m_poNode;
    }
    return *this;
}
inline std::shared_ptr<const TreeDocument> Tree::Owner() const
{
    return m_poOwner ? m_poOwner : m_poDocument->shared_from_this();
}
inline const Tree& Tree::get_child(const std::string& strPath) const { return m_poDocument->Node(At(strPath)); }
inline const Tree& Tree::get_child(const std::string& strPath, const Tree& oDefault) const
{
    const Json* poNode = Find(strPath);
    return poNode == nullptr ? oDefault : m_poDocument->Node(*poNode);
}
inline Tree::Iterator Tree::begin() const { return m_poDocument->Entries(*m_poNode).cbegin(); }
inline Tree::Iterator Tree::end() const { return m_poDocument->Entries(*m_poNode).cend(); }
} // namespace ScreenJson

namespace HostJson
{
using ScreenJson::Tree;
} // namespace HostJson
