#pragma once
#include "CV_HeaderAccessorBase.h"

namespace CV
{
// "CVHeader": the job names, the task type and the layer; base of the method headers.
class DbHeaderAccessorC : public DbHeaderAccessorBaseC
{
public:
    explicit DbHeaderAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Slots 16 to 19.
    virtual const char* GetTaskType() const;  // 16: "_TaskType"
    virtual void SetTaskType(const char* pszValue);  // 17
    virtual const wchar_t* GetLayerName() const;  // 18: "_LayerName"
    virtual void SetLayerName(const wchar_t* pszValue);  // 19
};
} // namespace CV
