/*
 * Assembles the player as a tree of game objects and wires the parts to each other. Both entry
 * points create a root and pass it to one shared fill routine, so a template and a live rig get
 * the same contents. That routine works downwards: body and input, shadow, camera, weapon set,
 * then an object for each slot that has a catalogue entry. Links from the body to the camera and
 * weapon set are made last, once both ends exist.
 */
#include "content/player/PlayerRig.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/art/SoundArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DeferActivation.h"
#include "engine/physics/Physics.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "game/field/ControlSettings.h"
#include "game/field/InputControl.h"
#include "game/field/SmoothMouseLook.h"
#include "game/progress/Selection.h"
#include "game/progress/PrefKey.h"
#include "kits/fps/Fps.h"

namespace rw {

GameObject* PlayerRig::CreateTemplate(const std::vector<WeaponStats>& catalogue) {
    DeferActivation defer;
    GameObject* root = GameObject::CreateTemplate("Player");
    Fill(root, catalogue);
    return root;
}

GameObject* PlayerRig::Create(const std::vector<WeaponStats>& catalogue, Vector3 feet) {
    // Held until the function returns, so the components first wake with the position, fields and
    // links already set.
    DeferActivation defer;
    GameObject* root = GameObject::Create("Player");
    root->transform().SetPosition(feet);
    Fill(root, catalogue);
    return root;
}

void PlayerRig::Fill(GameObject* root, const std::vector<WeaponStats>& catalogue) {
    root->SetTag("Player");
    root->SetLayer(kPlayerLayer);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // Half of the 1.8 height, which puts the capsule's lowest point at y 0: the root's position is
    // therefore the feet, as Create takes it.
    capsule->SetCenter({0, 0.9f, 0});
    // A kinematic body is not moved by gravity or forces, which leaves the player's movement to
    // scripts.
    root->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* player = root->AddComponent<FpsPlayer>();
    auto* input = root->AddComponent<InputControl>();
    auto* walker = root->AddComponent<FpsWalker>();
    // Every layer except the player's own: 1u << 8 is 256, and the complement clears just that
    // bit, so the walker is not stopped by its own capsule.
    walker->collideMask = ~(1u << kPlayerLayer);

    // The player is never drawn, but stands in the light: a mesh with no faces, only a body's
    // bounds, casts the soft shadow under the feet.
    static const auto body = [] {
        // Runs once, on the first fill; later rigs share the same mesh, so it must not be changed
        // for one of them.
        auto m = std::make_shared<Mesh>();
        m->name = "PlayerShadow";
        m->boundsMin = {-0.35f, 0, -0.25f};
        m->boundsMax = {0.35f, 1.8f, 0.25f};
        return m;
    }();
    auto* shadow = GameObject::Create("Shadow", root)->AddComponent<MeshRenderer>();
    shadow->mesh = body;
    shadow->blobShadow = true;

    GameObject* cam = GameObject::Create("Camera", root);
    cam->SetTag("MainCamera");
    cam->transform().SetLocalPosition({0, 1.6f, 0});
    cam->AddComponent<Camera>();
    cam->AddComponent<SmoothMouseLook>();
    auto* control = cam->AddComponent<FpsCameraControl>();
    cam->AddComponent<ControlSettings>();

    GameObject* weaponsObject = GameObject::Create("Weapons", cam);
    auto* weapons = weaponsObject->AddComponent<PlayerWeapons>();
    weapons->input = input;
    weapons->player = player;
    weapons->view = cam;
    weapons->ownedKeyPrefix = std::string(PrefKey::WeaponsUnLock);
    weapons->startSlot = Selection::selectWeapon;

    for (int slot = 0; slot < PlayerWeapons::kSlotCount; ++slot) {
        // Slots 0 and 1 both take entry 0, and from there slot n takes entry n - 1. With four
        // entries, slots 0 to 4 get a weapon and the higher ones are skipped without a SetSlot
        // call; an empty catalogue fills none.
        int index = slot == 0 ? 0 : slot - 1;
        if (index >= static_cast<int>(catalogue.size())) continue;
        GameObject* g = GameObject::Create("Weapon" + std::to_string(slot), weaponsObject);
        g->transform().SetLocalPosition({0.25f, -0.25f, 0.5f});
        auto* audio = g->AddComponent<AudioSource>();
        audio->playOnAwake = false;
        // Half placed: the gun at the right shoulder leans a little right, as it does to the shooter.
        audio->PlaceInWorld(2, 300);
        audio->spatialBlend = 0.5f;
        auto* w = g->AddComponent<FpsWeapon>();
        w->ApplyStats(catalogue[index]);
        // Goes by the entry's own index field, not its place in the catalogue. The clamp keeps the
        // sound number in 0..9, so an index of 12 would use sound 9.
        w->fireSound = SoundArt::WeaponShot(std::clamp(catalogue[index].index, 0, 9));
        w->reloadSound = SoundArt::WeaponReload(std::clamp(catalogue[index].index, 0, 9));
        w->emptySound = SoundArt::Get("DryFire");
        // The eye, at 1.6 m, is inside the 1.8 m capsule, so without this mask a shot could hit
        // the shooter.
        w->hitMask = ~(1u << kPlayerLayer);
        GameObject* model = GameObject::Create("Model", g);
        model->AddComponent<MeshRenderer>();
        w->model = model;
        // Weapons 0 and 1 are always unlocked; slot 0 is the fallback for a locked choice.
        weapons->SetSlot(slot, w, slot <= 2);
    }

    walker->input = input;
    walker->view = cam;
    player->cameraObject = cam;
    control->playerObj = root;
    control->weapons = weapons;
}

}  // namespace rw
