#pragma once
#include "ABL/PointStoreC.h"

#include <functional>

namespace ABL
{
class AveragedPointReportC;
class IdGeneratorC;

// The one way a measured point goes into the measurement job, for both sensors and every
// application that stores what it measured:
// 1. the measurement can be stored: taken, and not stored before (else the surveyor is told
//    why, and nothing is stored);
// 2. the application's check (a tolerance, a difference check), which may hold it back;
// 3. the point id the screen shows is the id stored (IdGeneratorC);
// 4. the sensor's recording step (the application record the point belongs to);
// 5. the point with the sensor's and the application's records in the transaction of step 4
//    (the application record made for the point goes with it): all or nothing, a
//    job-database error in the framework's error box;
// 6. the next point id, then the sensor's steps after a store (the measurement is used up);
// 7. the information line names the stored point, then the application goes on.
class MeasuredStoreC
{
public:
    // What an application adds to the store; every step may be left empty.
    struct StepsS
    {
        // After step 1: false holds the store back (the check has told the surveyor why).
        std::function<bool()> fnCheck;
        // The application's records of the point, in the point's own transaction.
        PointStoreC::RecordsWriterT fnRecords;
        // Writes the point with the records given where the application must wrap the
        // sensor's write (its own records before the point, in one transaction); it calls
        // the writer handed to it. Empty: the sensor's write alone.
        std::function<bool(const std::function<bool(const PointStoreC::RecordsWriterT&)>& fnSensorWrite,
                           const PointStoreC::RecordsWriterT& fnRecords)>
            fnWritePoint;
        // After the store, once the next id is set; the averaging report of the stored id
        // (taken while the id was still the stored one) or null.
        std::function<void(const AveragedPointReportC* poAveraging)> fnStored;
        // The information line names the stored point (an application that says more itself
        // turns it off).
        bool bConfirm = true;
        // The application gives the point ids itself (a grid's ids): the id generator's steps
        // before and after the store are left to it.
        bool bOwnIds = false;
    };

    // What the sensor's measurement does at the steps of the store.
    class SensorI
    {
    public:
        virtual ~SensorI() = default;
        // Step 1: a measurement not stored yet; ShowWhyNotStored tells the surveyor otherwise.
        virtual bool CanStoreMeasured() = 0;
        virtual void ShowWhyNotStored() = 0;
        // Step 4; false stops the store.
        virtual bool PrepareMeasuredStore() = 0;
        // Step 5: the point with the sensor's own records and those given.
        virtual bool WriteMeasuredPoint(const PointStoreC::RecordsWriterT& fnRecords) = 0;
        // Step 6, once the next point id is set.
        virtual void AfterMeasuredStore() = 0;
        virtual PointStoreC* GetMeasuredPointStore() = 0;
        virtual IdGeneratorC* GetMeasuredIdGenerator() = 0;
    };

    // True when the point was stored.
    static bool Store(SensorI& oSensor, const StepsS& oSteps);
};
} // namespace ABL
