#include "game/frontend/WeaponSelection.h"

#include "engine/prefs/Prefs.h"
#include "game/frontend/MainMenuController.h"
#include "game/progress/PrefKey.h"

namespace rw {

using Sel = MainMenuController;

void WeaponSelection::Awake() { instance = Handle<WeaponSelection>(this); }

void WeaponSelection::OnDestroy() {
    if (instance.get() == this) instance = {};
}

bool WeaponSelection::IsUnlocked(int i) { return Prefs::GetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, i), 0) == 1; }

void WeaponSelection::OnEnable() {
    if (WeaponStand) WeaponStand->SetActive(true);
    showModel(Sel::selectWeapon - 1);
}

void WeaponSelection::OnDisable() {
    showModel(-1);
    if (WeaponStand) WeaponStand->SetActive(false);
}

void WeaponSelection::weaponBtnClick(int i) {
    CurrentIndex = i;
    if (IsUnlocked(i)) Sel::selectWeapon = i + 1;
    showModel(i);
    if (Sel::Instance) Sel::Instance->BtnClickSound();
}

void WeaponSelection::showModel(int i) {
    for (size_t k = 0; k < WeaponsObject.size(); ++k)
        if (WeaponsObject[k]) WeaponsObject[k]->SetActive(static_cast<int>(k) == i);
    if (WeaponNameText && i >= 0 && i < static_cast<int>(WeaponNames.size())) WeaponNameText->text = WeaponNames[i];
}

}  // namespace rw
