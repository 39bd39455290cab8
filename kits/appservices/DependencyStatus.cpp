/*
 * Maps each dependency-check result to its fixed English name, returned as a string literal that
 * callers never free.
 */
#include "kits/appservices/DependencyStatus.h"

namespace rw::appservices {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the listed enumerators, such as a cast integer; it keeps the
    // function returning a valid string.
    return "UnavailableOther";
}

}  // namespace rw::appservices
