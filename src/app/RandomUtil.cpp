/*
 * Seeds the shared generator with one device value during static initialization.
 */
#include "app/RandomUtil.h"

namespace {

std::mt19937 seededFromDevice() {
    std::random_device device("/dev/urandom");
    return std::mt19937(static_cast<std::mt19937::result_type>(device()));
}

} // namespace

std::mt19937 RandomUtil::mt = seededFromDevice();
