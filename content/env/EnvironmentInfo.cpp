/*
 * Looks up the root object by name on each call, caching nothing.
 */
#include "content/env/EnvironmentInfo.h"

namespace rw {

EnvironmentInfo* EnvironmentInfo::Find() {
    GameObject* root = GameObject::Find("Environment");
    return root ? root->GetComponent<EnvironmentInfo>() : nullptr;
}

}  // namespace rw
