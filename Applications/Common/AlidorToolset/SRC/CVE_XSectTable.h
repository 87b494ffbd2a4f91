#pragma once
#include "CVE_XSecTemplate.h"
#include "GTK_GapRecord.h"
#include <memory>

namespace CVE
{
// A template placed at a station: it applies from there on.
struct XSecAssignmentC
{
    double m_dStation = XSecTemplateC::STATION_NOT_SET;
    XSecTemplateC* m_pTemplate = nullptr;
};

// The templates of a design in name order and their assignments in station order.
class XSectTableC
{
public:
    void Clear();
    std::uint16_t AddTemplate(XSecTemplateC oTemplate);
    void ReplaceTemplate(std::uint16_t nIndex, const XSecTemplateC& oTemplate);
    void RemoveTemplate(std::uint16_t nIndex);
    std::uint16_t AssignTemplate(double dStation, XSecTemplateC* pTemplate);
    std::uint16_t ReplaceAssignment(std::uint16_t nIndex, double dStation, XSecTemplateC* pTemplate);
    void RemoveAssignment(std::uint16_t nIndex);
    void RenameAllVertices();
    void CommitHeights();
    bool AllTemplatesSingleLayer() const;
    void EnsureLayer1Names();
    // Consecutive assignments must have compatible templates; the first that has not is
    // reported by the index of the later one.
    void CheckAssignments(bool bSingleLayer, GTK::GtkGapRecordC& oResult);
    XSecTemplateC* FindTemplate(const StringC& strName) const;

    const std::vector<std::unique_ptr<XSecTemplateC>>& GetTemplates() const { return m_vecTemplates; }
    const std::vector<XSecAssignmentC>& GetAssignments() const { return m_vecAssignments; }

    StringC m_strName;

private:
    std::vector<XSecAssignmentC> m_vecAssignments;
    std::vector<std::unique_ptr<XSecTemplateC>> m_vecTemplates;
};
} // namespace CVE
