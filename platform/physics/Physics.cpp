/*
 * Finds colliders that have begun to overlap, and answers ray and overlap queries by visiting all
 * enabled colliders. OnContacts finds the present contacts, compares them with the previous ones
 * and announces only the new. Serials given out in Add identify the partners, so sorting and
 * comparing contacts never follows an old pointer. The constructor loads the pairs of layers that
 * meet and connects world picking to the pointer.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/data/Assets.h"
#include "platform/physics/Picking.h"
#include "platform/scene/Scene.h"
#include "platform/ui/pointer/PointerRouter.h"

Physics::Physics() {
    PointerRouter::Current().pickInWorld = Picking::NodeAt;
    const Data settings = Assets::Load("physics");
    settings.AllowKeys({"meets"});
    for (const auto& [name, partners] : settings["meets"].Entries()) {
        const int layer = Layers::Number(name);
        const auto others = Decode<Layers>(partners);
        for (int other = 0; other < Layers::kCount; ++other) {
            // The smaller number goes first, so the set holds one entry whether layer 1 names 3, 3
            // names 1, or both. A layer may also meet itself.
            if (others.Has(other)) _meetingLayers.insert(std::minmax(layer, other));
        }
    }
}

Physics& Physics::Current() {
    return Scene::Current().System<Physics>();
}

std::optional<Physics::Hit> Physics::Raycast(const Ray& ray, float maxDistance, Layers layers) {
    return Raycast(ray, maxDistance, [&](const Collider& collider) { return layers.Has(collider.node->layer); });
}

std::optional<Physics::Hit> Physics::Raycast(const Ray& ray, float maxDistance,
                                             const std::function<bool(const Collider&)>& counts) {
    std::optional<Hit> nearest;
    Current().ForEachCollider([&](const Collider& collider) {
        if (!counts(collider)) return;
        const std::optional<float> distance = collider.WorldShape().Raycast(ray);
        if (!distance || *distance > maxDistance) return;
        // At equal distances the collider visited first stays.
        if (!nearest || *distance < nearest->distance) nearest = {collider.node, *distance};
    });
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, Layers layers) {
    const CollisionShape ball = CollisionShape::Sphere(center, radius);
    std::vector<Collider*> touched;
    Current().ForEachCollider([&](Collider& collider) {
        if (layers.Has(collider.node->layer) && collider.WorldShape().Overlaps(ball)) touched.push_back(&collider);
    });
    return touched;
}

void Physics::Add(Collider& collider) {
    // A collider that is switched off and on gets a new number, so a contact it had before counts
    // as new.
    collider._serial = ++_lastSerial;
    _colliders.Add(collider);
}

void Physics::OnContacts(const Frame&) {
    // FindContacts runs before the exchange, so it can still use the old list's size to reserve
    // room.
    const std::vector<Contact> before = std::exchange(_contacts, FindContacts());
    std::vector<Contact> entered;
    // Both lists must be sorted by serials for this. Contacts that last are in both and stay
    // silent, and those that ended are dropped without notice.
    std::ranges::set_difference(_contacts, before, std::back_inserter(entered), {}, &Contact::serials,
                                &Contact::serials);
    for (const Contact& contact : entered) Announce(contact);
}

std::vector<Physics::Contact> Physics::FindContacts() {
    // Clearing the lists rather than replacing them keeps their memory for the next search.
    for (std::vector<Collider*>& colliders : _byLayer) colliders.clear();
    _colliders.ForEach([this](Collider& collider) { _byLayer.at(collider.node->layer).push_back(&collider); });

    std::vector<Contact> contacts;
    contacts.reserve(_contacts.size());
    for (const auto& [layer, otherLayer] : _meetingLayers) FindContactsBetween(layer, otherLayer, contacts);
    // Contacts arrive grouped by pair of layers, so they must be sorted before OnContacts can
    // compare them.
    std::ranges::sort(contacts, {}, &Contact::serials);
    return contacts;
}

void Physics::FindContactsBetween(int layer, int otherLayer, std::vector<Contact>& contacts) const {
    if (_byLayer[layer].empty() || _byLayer[otherLayer].empty()) return;
    // Brings every shape up to date once, so that the inner loop can read the stored shape without
    // checking its version each time.
    for (const Collider* other : _byLayer[otherLayer]) other->WorldShape();
    for (Collider* one : _byLayer[layer]) {
        const CollisionShape& shape = one->WorldShape();
        for (Collider* other : _byLayer[otherLayer]) {
            // Within one layer each pair would come up twice.
            if (other == one) break;
            // Colliders on the same node make no contact with each other.
            if (!shape.Overlaps(other->_shape) || one->node == other->node) continue;
            // Ordering by serial gives a pair the same key in every frame, whatever order the
            // lists are in.
            const auto [older, newer] = std::ranges::minmax(one, other, {}, &Collider::_serial);
            contacts.push_back({{older->_serial, newer->_serial}, older, newer});
        }
    }
}

void Physics::Announce(const Contact& contact) {
    const auto& [serials, older, newer] = contact;
    // A handler called for an earlier contact may have switched a collider off, or off and on
    // again. The second case shows only in the serial.
    const auto remains = [](const Collider* collider, uint64_t serial) {
        return collider->IsRunning() && collider->_serial == serial;
    };
    if (!remains(older, serials.first) || !remains(newer, serials.second)) return;
    older->node->NotifyTriggerEnter(*newer->node);
    newer->node->NotifyTriggerEnter(*older->node);
}
