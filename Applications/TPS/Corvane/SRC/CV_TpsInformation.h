#pragma once

namespace CV
{
// Information of the total-station build shared by its controllers for one run.
class TpsInformationC
{
public:
    static TpsInformationC* Instance();
    // Deletes the singleton when it exists.
    static void DeleteInstance();

    TpsInformationC(const TpsInformationC&) = delete;
    TpsInformationC& operator=(const TpsInformationC&) = delete;

private:
    TpsInformationC() = default;
    ~TpsInformationC() = default;
};
} // namespace CV
