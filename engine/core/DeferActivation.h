#pragma once
// Inside the scope, Awake/OnEnable of components added or activated wait until the scope ends, so
// that a builder (or a test) can set fields first. Scene builders and CreateFrom run inside one.
namespace rw {

void BeginDeferActivation();
void EndDeferActivation();

class DeferActivation {
public:
    DeferActivation() { BeginDeferActivation(); }
    ~DeferActivation() { EndDeferActivation(); }
    DeferActivation(const DeferActivation&) = delete;
    DeferActivation& operator=(const DeferActivation&) = delete;
};

}  // namespace rw
