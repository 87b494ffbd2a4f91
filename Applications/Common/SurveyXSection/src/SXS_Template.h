#pragma once
#include <memory>
#include <vector>
#include "Common/StringC.h"
#include "ODM/DbJobAttachmentC.h"
#include "SXS_TemplateAccessor.h"
#include "SXS_TemplateElement.h"

namespace SXS
{
// One named template: its elements in measuring order, numbered 1, 2, ... and the
// attribute settings stored with it. A copy takes the content, never the attachment
// state, so that a transient attachment has one owner.
class TemplateC
{
public:
    TemplateC() = default;
    virtual ~TemplateC();
    TemplateC(const TemplateC& oOther);
    TemplateC& operator=(const TemplateC& oOther);

    SxsResultE CheckDbxElements();

    // The template's attachment "SxsTemplate" + two-digit index.
    SxsResultE ReadTemplate(unsigned char ucTemplateIndex);
    SxsResultE WriteTemplate(unsigned char ucTemplateIndex);
    SxsResultE ReadJobAttachment(unsigned char ucTemplateIndex);
    SxsResultE AttachTemplateAccessor(unsigned char ucTemplateIndex);
    SxsResultE WriteJobAttachment();

    static StringC AttachmentName(unsigned char ucTemplateIndex);

    StringC m_strName;
    std::vector<TemplateElementC> m_vecElements;
    unsigned char m_ucAttributeNum = 0;
    bool m_bShowAttribute = false;
    bool m_bAttributeSettingsSet = false;
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    ODM::DbJobAttachmentC m_oRefJobAttachment;
    std::unique_ptr<ODM::DbJobAttachmentC> m_poJobAttachment;
    bool m_bJobAttachmentRead = false;
    bool m_bAccessorAttached = false;
    TemplateAccessorC m_oTemplateAccessor;

private:
    void CopyContent(const TemplateC& oOther);
    // Detaches the accessor and drops the transient copy.
    void ReleaseJobAttachment();
};
} // namespace SXS
