#pragma once
// The weapon screen, as far as the road through the menu needs it: the weapon models on the stand,
// exactly one shown (the selected weapon when the screen opens), and a weapon picked by index, which
// becomes the selection when it is unlocked. Registers itself in `instance`. Main thread.
#include <vector>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace rw {

class WeaponSelection : public Component {
    RW_COMPONENT(WeaponSelection)

public:
    static inline Handle<WeaponSelection> instance;

    std::vector<Handle<GameObject>> WeaponsObject;  // one model per weapon; its length is the catalogue size
    int CurrentIndex = 0;                           // the weapon on show after a pick
    Handle<GameObject> WeaponStand;                 // the stand and its camera, shown with the screen
    std::vector<std::string> WeaponNames;           // index = weapon
    Handle<Text> WeaponNameText;                    // the name of the weapon on show

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void weaponBtnClick(int i);
    static bool IsUnlocked(int i);

private:
    void showModel(int i);
};

}  // namespace rw
