/*
 * Passes each vibration to the current backend and logs its length in one process-wide list, which
 * vibrations() exposes by reference and clearRecord() empties.
 */
#include "engine/Device.hpp"

#include "engine/backend/Backend.hpp"

namespace engine {

namespace {

std::vector<double>& record()
{
    static std::vector<double>* r = new std::vector<double>;
    return *r;
}

} // namespace

void Device::vibrate(double seconds)
{
    record().push_back(seconds);
    Backend::current().vibrate(seconds);
}

const std::vector<double>& Device::vibrations() { return record(); }

void Device::clearRecord() { record().clear(); }

} // namespace engine
