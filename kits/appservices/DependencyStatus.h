#pragma once
// What the app-services check says about the device: whether everything the services need is
// there, or why not.
namespace rw::appservices {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,  // before any check has run
};

const char* DependencyStatusName(DependencyStatus status);  // "Available", "UnavailableMissing", ...

}  // namespace rw::appservices
