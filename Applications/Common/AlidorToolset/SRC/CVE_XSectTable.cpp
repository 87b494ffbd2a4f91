/*
 * Owns the templates of a design, sorted by name, and the list that assigns them to stations in
 * ascending order. Assignments hold plain pointers to templates owned here through unique_ptr, so
 * inserting a template moves no object and leaves those pointers valid. CheckAssignments walks
 * neighbouring assignments to see whether their templates fit together, and the remaining methods
 * pass bulk work on to templates and layers.
 */
#include "CVE_XSectTable.h"

#include "UTL/Report.h"
#include <algorithm>
#include <unordered_map>
#include <utility>

namespace CVE
{
void XSectTableC::Clear()
{
    m_strName.Empty();
    // Assignments go before the templates they point to.
    m_vecAssignments.clear();
    m_vecTemplates.clear();
}

std::uint16_t XSectTableC::AddTemplate(XSecTemplateC oTemplate)
{
    // Inserts before the first greater name, so a template with an equal name goes after those
    // already held.
    const auto it = std::find_if(m_vecTemplates.begin(), m_vecTemplates.end(),
                                 [&](const auto& p) { return oTemplate.m_strName < p->m_strName; });
    const auto itNew = m_vecTemplates.insert(it, std::make_unique<XSecTemplateC>(std::move(oTemplate)));
    return static_cast<std::uint16_t>(itNew - m_vecTemplates.begin());
}

void XSectTableC::ReplaceTemplate(std::uint16_t nIndex, const XSecTemplateC& oTemplate)
{
    if (nIndex >= m_vecTemplates.size())
    {
        UTL_ASSERT_TEXT("m_vecXSecTemplates.size()>unIndex");
        return;
    }
    // A copy, because the template that holds the name is destroyed by the erase below.
    const StringC strOld = m_vecTemplates[nIndex]->m_strName;
    std::vector<XSecAssignmentC*> vecNoted;
    for (XSecAssignmentC& oAssignment : m_vecAssignments)
    {
        // Assignments are matched by template name, which has to be read while the old template
        // still exists. The noted addresses stay good because nothing below resizes
        // m_vecAssignments.
        if (oAssignment.m_pTemplate != nullptr && oAssignment.m_pTemplate->m_strName == strOld)
        {
            oAssignment.m_pTemplate = nullptr;
            vecNoted.push_back(&oAssignment);
        }
    }
    m_vecTemplates.erase(m_vecTemplates.begin() + nIndex);
    // The new template is sorted in by its own name, so it may end up at another index than
    // nIndex.
    XSecTemplateC* pNew = m_vecTemplates[AddTemplate(oTemplate)].get();
    for (XSecAssignmentC* pAssignment : vecNoted)
    {
        pAssignment->m_pTemplate = pNew;
    }
}

void XSectTableC::RemoveTemplate(std::uint16_t nIndex)
{
    if (nIndex < m_vecTemplates.size())
    {
        m_vecTemplates.erase(m_vecTemplates.begin() + nIndex);
    }
}

std::uint16_t XSectTableC::AssignTemplate(double dStation, XSecTemplateC* pTemplate)
{
    // The pointer itself must belong to this table; an equal template held elsewhere is refused.
    if (pTemplate == nullptr || std::none_of(m_vecTemplates.begin(), m_vecTemplates.end(),
                                             [pTemplate](const auto& p) { return p.get() == pTemplate; }))
    {
        UTL_ASSERT_TEXT("0!=pXSecTemplate");
        return 0;
    }
    size_t nPosition = 0;
    // Searches from the back for the last station below dStation and inserts after it, or at the
    // front if there is none. With stations 0, 100, 200, a second 100 goes to index 1, ahead of
    // the existing one.
    for (size_t k = m_vecAssignments.size(); k > 0; --k)
    {
        if (m_vecAssignments[k - 1].m_dStation < dStation)
        {
            nPosition = k;
            break;
        }
    }
    m_vecAssignments.insert(m_vecAssignments.begin() + static_cast<std::ptrdiff_t>(nPosition), {dStation, pTemplate});
    return static_cast<std::uint16_t>(nPosition);
}

std::uint16_t XSectTableC::ReplaceAssignment(std::uint16_t nIndex, double dStation, XSecTemplateC* pTemplate)
{
    // Removed first, so that the returned index is counted without the old assignment.
    RemoveAssignment(nIndex);
    return AssignTemplate(dStation, pTemplate);
}

void XSectTableC::RemoveAssignment(std::uint16_t nIndex)
{
    if (nIndex < m_vecAssignments.size())
    {
        m_vecAssignments.erase(m_vecAssignments.begin() + nIndex);
    }
}

// This can also add vertices, as RenameVertices supplies a missing centre line.
void XSectTableC::RenameAllVertices()
{
    for (const auto& pTemplate : m_vecTemplates)
    {
        for (XSecLayerC& oLayer : pTemplate->m_vecLayers)
        {
            oLayer.RenameVertices();
        }
    }
}

// MoveVertices and ShiftHeights change m_dHeight alone; this carries the result over to the height
// meant for the file.
void XSectTableC::CommitHeights()
{
    for (const auto& pTemplate : m_vecTemplates)
    {
        for (XSecLayerC& oLayer : pTemplate->m_vecLayers)
        {
            for (XSecVertexC& oVertex : oLayer.m_vecXSectsVertices)
            {
                oVertex.m_dWrittenHeight = oVertex.m_dHeight;
            }
        }
    }
}

// Templates without layers pass too, and an empty table gives true.
bool XSectTableC::AllTemplatesSingleLayer() const
{
    return std::all_of(m_vecTemplates.begin(), m_vecTemplates.end(),
                       [](const auto& p) { return p->m_vecLayers.size() <= 1; });
}

void XSectTableC::EnsureLayer1Names()
{
    for (const auto& pTemplate : m_vecTemplates)
    {
        pTemplate->EnsureLayer1();
    }
}

void XSectTableC::CheckAssignments(bool bSingleLayer, GTK::GtkGapRecordC& oResult)
{
    oResult.m_bFailed = false;
    oResult.m_nIndex = 0;
    // Names come first because IsCompatible compares only layers of the same name; two single
    // layers named differently would pass without a look at their shape.
    if (bSingleLayer)
    {
        EnsureLayer1Names();
    }
    // A design assigns few templates many times over: each pair is compared once.
    struct PairHashS
    {
        size_t operator()(const std::pair<const XSecTemplateC*, const XSecTemplateC*>& oPair) const
        {
            // The shift makes the order of the pair count and keeps a template paired with itself
            // from always hashing to 0.
            return std::hash<const void*>()(oPair.first) ^ (std::hash<const void*>()(oPair.second) << 1);
        }
    };
    std::unordered_map<std::pair<const XSecTemplateC*, const XSecTemplateC*>, bool, PairHashS> mapCompared;
    // Reports the later assignment of the first pair that does not fit: for templates A, A, B with
    // A and B incompatible, index 2. A failure therefore never reports index 0.
    for (size_t i = 1; i < m_vecAssignments.size(); ++i)
    {
        const XSecTemplateC* pBefore = m_vecAssignments[i - 1].m_pTemplate;
        const XSecTemplateC* pThis = m_vecAssignments[i].m_pTemplate;
        if (pBefore == nullptr || pThis == nullptr)
        {
            continue;
        }
        // The value true is a placeholder, replaced at once when the pair is new.
        const auto [it, bNew] = mapCompared.try_emplace({pBefore, pThis}, true);
        if (bNew)
        {
            it->second = pBefore->IsCompatible(*pThis);
        }
        if (!it->second)
        {
            oResult.m_bFailed = true;
            oResult.m_nIndex = static_cast<std::uint32_t>(i);
            return;
        }
    }
}

// Null when no template has the name. The table keeps ownership, and the pointer stays valid until
// that template is removed, replaced or cleared.
XSecTemplateC* XSectTableC::FindTemplate(const StringC& strName) const
{
    const auto it = std::find_if(m_vecTemplates.begin(), m_vecTemplates.end(),
                                 [&](const auto& p) { return p->m_strName == strName; });
    return it == m_vecTemplates.end() ? nullptr : it->get();
}
} // namespace CVE
